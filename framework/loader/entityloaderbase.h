#pragma once
//------------------------------------------------------------------------------
//  Loader::EntityLoaderBase
//
//  Base of the objects that turn a level's instance rows into world
//  objects, each for its own categories, with the layer check they share.
//------------------------------------------------------------------------------
#include "db2/dataerror.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Db2
{
class ValueTable;
}

namespace Loader
{
class EntityLoaderBase : public Foundation::RefCounted
{
    FrameworkDeclareClass(EntityLoaderBase);

public:
    /// load the rows of the active layers; the base loads nothing and returns false
    virtual bool Load(const Util::Array<nString>& activeLayers);
    /// the row the last Load refused and why, empty when it refused none
    const Db2::DataError& GetError() const;

    /// true when one of the ";"-separated layers is active
    static bool IsInLayers(const nString& layers, const Util::Array<nString>& activeLayers);
    /// true when the row has no layers or one of them is active
    static bool CheckLayers(Db2::ValueTable* table, IndexT rowIndex, const Util::Array<nString>& activeLayers);

protected:
    /// destructor
    virtual ~EntityLoaderBase();

    Db2::DataError error;
};
} // namespace Loader
