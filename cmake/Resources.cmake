find_program(LLVM_RC llvm-rc REQUIRED)

# Compiles the resource script NAME.rc to NAME.res in the build tree, and embeds those bytes in the
# target as the result of the given function. Further arguments are files that the script reads.
function(target_resources target script function)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script STEM name)
    cmake_path(GET script PARENT_PATH folder)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(platform ${PROJECT_SOURCE_DIR}/platform)
    set(embed ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embed.cmake)

    # Left to itself, llvm-rc would need clang as its preprocessor.
    add_custom_command(
        OUTPUT ${out}.res ${out}.res.cpp
        BYPRODUCTS ${out}.rc.i
        COMMAND ${CMAKE_CXX_COMPILER} -E -P -x c++ -I ${platform} ${script} -o ${out}.rc.i
        COMMAND ${LLVM_RC} -no-preprocess -I ${folder} -FO ${out}.res -- ${out}.rc.i
        COMMAND ${CMAKE_COMMAND} -D INPUT=${out}.res -D FUNCTION=${function} -P ${embed}
        DEPENDS ${script} ${platform}/core/resource_constants.h ${embed} ${ARGN}
        VERBATIM)
    target_sources(${target} PRIVATE ${out}.res.cpp)
endfunction()
