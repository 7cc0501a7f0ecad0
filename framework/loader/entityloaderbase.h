// Minimal: the loader interface; the layer checks come with the attribute tables.
#pragma once
//------------------------------------------------------------------------------
//  Loader::EntityLoaderBase
//
//  Base of the objects that turn a level's instance rows into world
//  objects, each for its own categories.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Loader
{
class EntityLoaderBase : public Foundation::RefCounted
{
    FrameworkDeclareClass(EntityLoaderBase);

public:
    /// load the rows of the active layers; the base loads nothing and returns false
    virtual bool Load(const Util::Array<nString>& activeLayers);

protected:
    /// destructor
    virtual ~EntityLoaderBase();
};
} // namespace Loader
