//------------------------------------------------------------------------------
//  loader/entityloaderbase.cc
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"
#include "attr/typedattrid.h"
#include "db2/valuetable.h"

#include <cstring>

namespace Loader
{
// Gives the level loaders a common interface, an error slot and the test that decides whether a
// row belongs to the active layers. CheckLayers settles the cases without layers and leaves the
// rest to IsInLayers, which cuts the list into names and compares each one.
FrameworkImplementClass(Loader::EntityLoaderBase, Foundation::RefCounted);

EntityLoaderBase::~EntityLoaderBase()
{
}

bool
EntityLoaderBase::Load(const Util::Array<nString>& /*activeLayers*/)
{
    return false;
}

const Db2::DataError&
EntityLoaderBase::GetError() const
{
    return this->error;
}

/// true when an active layer name equals the character range exactly
static bool
IsActiveLayer(const char* name, int length, const Util::Array<nString>& activeLayers)
{
    for (int i = 0; i < activeLayers.Size(); i++)
    {
        const nString& active = activeLayers[i];
        // The name is a range inside a longer string with no terminator of its own, so the lengths
        // must agree before the bytes are compared; a mere prefix is no match.
        if ((active.Length() == length) && (0 == std::memcmp(active.Get(), name, length)))
        {
            return true;
        }
    }
    return false;
}

bool
EntityLoaderBase::IsInLayers(const nString& layers, const Util::Array<nString>& activeLayers)
{
    const char* cur = layers.Get();
    while (*cur)
    {
        // For "a;;bc" the lengths are 1, 0 and 2; the empty name is skipped.
        int length = (int)std::strcspn(cur, ";");
        if ((length > 0) && IsActiveLayer(cur, length, activeLayers))
        {
            return true;
        }
        cur += length;
        if (*cur)
        {
            // Steps over the separator only, never past the string's terminator.
            cur++;
        }
    }
    return false;
}

bool
EntityLoaderBase::CheckLayers(Db2::ValueTable* table, IndexT rowIndex, const Util::Array<nString>& activeLayers)
{
    static const Attr::StringAttrId layersId("_Layers");
    if (!table->HasColumn(layersId))
    {
        return true;
    }
    const nString& layers = table->GetString(layersId, rowIndex);
    return layers.IsEmpty() || IsInLayers(layers, activeLayers);
}
} // namespace Loader
