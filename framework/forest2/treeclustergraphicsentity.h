#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeClusterGraphicsEntity
//
//  Shows one tree cluster in the graphics level: its box is the cluster's
//  box, so the level culls the cluster like a shape; when the camera sees
//  it, the cluster renders its instances for the level's camera, lit by
//  the lights that touch the entity. It loads no resource of its own.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "forest2/treecluster.h"
#include "graphics/entity.h"

namespace Forest2
{
class TreeClusterGraphicsEntity : public Graphics::Entity
{
    FrameworkDeclareClass(TreeClusterGraphicsEntity);

public:
    /// constructor, no cluster
    TreeClusterGraphicsEntity();
    /// a shape entity
    Type GetType() const override;
    /// activate with the cluster's box
    void OnActivate() override;
    /// drop the cluster, then deactivate
    void OnDeactivate() override;
    /// let the cluster render its instances for the current camera
    void Render() override;
    /// draw the world box of every instance in the cell's colour
    void RenderDebug() override;
    /// set the cluster (before the entity is attached)
    void SetTreeCluster(const Ptr<TreeCluster>& cluster);
    /// the cluster
    const Ptr<TreeCluster>& GetTreeCluster() const;

protected:
    /// destructor, the entity must have given up its cluster
    virtual ~TreeClusterGraphicsEntity();
    /// nothing to load: the box comes from the cluster
    void ValidateResource() override;

private:
    Ptr<TreeCluster> treeCluster;
    Util::Array<nRenderContext*> lightLinks;
};
} // namespace Forest2
