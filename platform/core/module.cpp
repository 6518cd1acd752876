/*
 * Finds resources by walking the module's records in order, and builds icons from a group and the
 * images it names.
 */
#include "core/module.h"

#include "core/resource_constants.h"

#include <utility>

namespace core {

std::optional<Bytes> Module::find(UINT type, UINT id) const
{
    ByteReader file(m_resources);
    while (file.ok()) {
        const std::size_t dataSize = file.dword();
        const std::size_t headerSize = file.dword(); // these two fields included
        // A header size below 8 wraps round to a huge count, which bytes() refuses, and the search
        // ends.
        ByteReader header(file.bytes(headerSize - 2 * sizeof(DWORD)));
        const Bytes data = file.bytes(dataSize);
        // The header holds the type before the id, so the order of these tests matters.
        if (file.ok() && header.name().number == type && header.name().number == id)
            return data;
        file.alignToDword();
    }
    return std::nullopt;
}

HICON Module::loadIcon(UINT id)
{
    ByteReader group(find(RT_GROUP_ICON, id).value_or(Bytes{}));
    group.skip(4); // reserved, type

    Icon icon;
    for (int count = group.word(); count > 0; --count) {
        group.skip(12); // size and colours, which the image states again
        auto image = decodeIconImage(find(RT_ICON, group.word()).value_or(Bytes{}));
        if (!image)
            return nullptr;
        icon.images.push_back(std::move(*image));
    }
    if (icon.images.empty())
        return nullptr;
    // Loading the same id again keeps the icon already stored and returns its address.
    return &m_icons.try_emplace(id, std::move(icon)).first->second;
}

} // namespace core
