//------------------------------------------------------------------------------
//  forest2/treeclustergraphicsentity.cc
//------------------------------------------------------------------------------
#include "forest2/treeclustergraphicsentity.h"
#include "forest2/treeinstance.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/cell.h"
#include "graphics/level.h"
#include "graphics/server.h"

namespace Forest2
{
// Links a tree cluster to the graphics level. SetTreeCluster has to come before activation, which
// takes over the cluster's box; Render then gathers the render contexts of the linked lights and
// passes them with the level's camera to the cluster. Deactivation lets go of the cluster, so a
// new activation needs SetTreeCluster again.
FrameworkImplementClass(Forest2::TreeClusterGraphicsEntity, Graphics::Entity);

TreeClusterGraphicsEntity::TreeClusterGraphicsEntity() :
    lightLinks(16, 16)
{
}

TreeClusterGraphicsEntity::~TreeClusterGraphicsEntity()
{
    // OnDeactivate clears the pointer, so an entity that was given a cluster but never deactivated
    // stops here.
    n_assert(!this->treeCluster.isvalid());
}

Graphics::Entity::Type
TreeClusterGraphicsEntity::GetType() const
{
    return Shape;
}

void
TreeClusterGraphicsEntity::SetTreeCluster(const Ptr<TreeCluster>& cluster)
{
    this->treeCluster = cluster;
}

const Ptr<TreeCluster>&
TreeClusterGraphicsEntity::GetTreeCluster() const
{
    return this->treeCluster;
}

void
TreeClusterGraphicsEntity::OnActivate()
{
    n_assert_text(!this->IsActive(), "!this->active");
    n_assert(this->treeCluster.isvalid());
    Graphics::Entity::OnActivate();
    // Set after the base class has activated, so the cluster's box is the one that stands. The
    // flag below marks the world box as out of date with it.
    this->localBox = this->treeCluster->GetBoundingBox();
    this->globalBoxDirty = true;
}

void
TreeClusterGraphicsEntity::ValidateResource()
{
}

void
TreeClusterGraphicsEntity::OnDeactivate()
{
    n_assert_text(this->IsActive(), "this->active");
    n_assert(this->treeCluster.isvalid());
    // From here on Render and RenderDebug must not run, as both use the cluster without a null
    // test.
    this->treeCluster = nullptr;
    Graphics::Entity::OnDeactivate();
}

void
TreeClusterGraphicsEntity::Render()
{
    if (!this->GetVisible())
    {
        return;
    }
    // The array is a member reused from frame to frame; without the clear, lights of earlier
    // frames would stay in it. Its pointers refer to contexts owned by the linked entities.
    this->lightLinks.Clear();
    const int numLights = this->GetNumLinks(LightLink);
    for (int i = 0; i < numLights; i++)
    {
        this->lightLinks.Append(&this->GetLinkAt(LightLink, i)->GetRenderContext());
    }
    Graphics::Entity* observer = Graphics::Server::Instance()->GetLevel()->GetCamera();
    this->treeCluster->Render(observer, this->lightLinks);
}

void
TreeClusterGraphicsEntity::RenderDebug()
{
    // The colour comes from the cell, so the entity must still be in one.
    n_assert(this->GetCell());
    const vector4& color = this->GetCell()->GetDebugColor();
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    for (int groupIndex = 0; groupIndex < this->treeCluster->GetNumGroups(); groupIndex++)
    {
        const TreeCluster::Group& group = this->treeCluster->GetGroupAt(groupIndex);
        for (int i = 0; i < group.Size(); i++)
        {
            gfxServer->DrawShape(nGfxServer2::Box, group[i]->GetGlobalBox().ToMatrix(), color);
        }
    }
}
} // namespace Forest2
