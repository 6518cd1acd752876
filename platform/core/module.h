// An executable's resources, in the form that the resource compiler writes them.
#pragma once

#include "core/byte_reader.h"
#include "core/icon.h"
#include "core/types.h"

#include <map>
#include <optional>

namespace core {

class Module {
public:
    // The bytes must outlive the module.
    explicit Module(Bytes resources) : m_resources(resources) {}

    // The first resource of that type and number, in whichever language.
    std::optional<Bytes> find(UINT type, UINT id) const;

    // Null if the group is missing or damaged. The module owns the icon.
    HICON loadIcon(UINT id);

private:
    Bytes m_resources;
    std::map<UINT, Icon> m_icons;
};

} // namespace core
