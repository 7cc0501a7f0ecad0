#pragma once
//------------------------------------------------------------------------------
//  Loader::VisibilityClusterLoader
//
//  Loads the visibility clusters of a level (category "VisibilityCluster"):
//  each row names its boxes and the environment objects whose graphics
//  entities the cluster holds. Runs after the environment loader.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "loader/entityloaderbase.h"
#include "mathlib/matrix44.h"
#include "util/array.h"

namespace Graphics
{
class Entity;
}

namespace Loader
{
class VisibilityClusterLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(VisibilityClusterLoader);

public:
    /// set up a cluster for every row, whatever its layers; false with the first refused row in GetError
    bool Load(const Util::Array<nString>& activeLayers) override;

    /// why a row's counts or blobs cannot be read (no boxes or objects, a blob shorter than its count),
    /// empty for a usable row
    static nString CheckRow(Db2::ValueTable* table, IndexT rowIndex);

    /// the box transforms of a row; a blob shorter than its count is a data error
    static Util::Array<matrix44> ReadBoxTransforms(Db2::ValueTable* table, IndexT rowIndex);
    /// the graphics entities of a row's environment objects; missing objects are reported
    static Util::Array<Ptr<Graphics::Entity>> ReadEntities(Db2::ValueTable* table, IndexT rowIndex);

protected:
    /// destructor
    virtual ~VisibilityClusterLoader();

private:
    /// set up the cluster of a usable row; an unusable one is recorded as the loader's error
    void LoadCluster(Db2::ValueTable* table, IndexT rowIndex);
};
} // namespace Loader
