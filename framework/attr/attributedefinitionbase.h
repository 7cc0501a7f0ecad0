// Minimal: only the release of the registry, journaled; the definitions come with the attribute system.
#pragma once
//------------------------------------------------------------------------------
//  Attr::AttributeDefinitionBase
//
//  Base of the attribute definitions: name, value type, access mode and
//  default of one attribute id, registered by name.
//------------------------------------------------------------------------------

namespace Attr
{
class AttributeDefinitionBase
{
public:
    /// release the registry of the definitions
    static void DestroyRegistry();
};
} // namespace Attr
