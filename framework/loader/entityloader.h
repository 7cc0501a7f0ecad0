// Minimal: attached to the loader server; loads nothing yet.
#pragma once
//------------------------------------------------------------------------------
//  Loader::EntityLoader
//
//  Loads the game entities of a level.
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Loader
{
class EntityLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(EntityLoader);

protected:
    /// destructor
    virtual ~EntityLoader();
};
} // namespace Loader
