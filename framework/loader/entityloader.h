#pragma once
//------------------------------------------------------------------------------
//  Loader::EntityLoader
//
//  Loads the game entities of a level: the instance rows of every category
//  but those of trees, environment objects and visibility volumes.
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Game
{
class Entity;
}

namespace Loader
{
class EntityLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(EntityLoader);

public:
    /// create and attach an entity for every row of the active layers; true
    bool Load(const Util::Array<nString>& activeLayers) override;
    /// true when a category's rows become game entities
    static bool IsEntityCategory(const nString& categoryName);

protected:
    /// destructor
    virtual ~EntityLoader();

private:
    /// show which entity is loading
    static void ReportProgress(Game::Entity* gameEntity);
};
} // namespace Loader
