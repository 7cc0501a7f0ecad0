//------------------------------------------------------------------------------
//  vegetation/grasspatchentity.cc
//------------------------------------------------------------------------------
#include "vegetation/grasspatchentity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"

namespace Vegetation
{
/// how far a row's box reaches past its plants, against rounding between this test and the rasteriser's clipping
static const float RowMargin = 0.05f;

GrassPatchEntity::GrassPatchEntity()
{
}

GrassPatchEntity::~GrassPatchEntity()
{
}

void
GrassPatchEntity::SetLocalBox(const bbox3& box)
{
    this->localBox = box;
    this->globalBoxDirty = true;
}

void
GrassPatchEntity::SetRows(nMesh2* m, std::vector<Row> r)
{
    this->mesh = m;
    this->rows = std::move(r);
}

void
GrassPatchEntity::Render()
{
    if (this->GetVisible())
    {
        this->SelectVisibleRows(Graphics::Server::Instance()->GetCamera());
    }
    Entity::Render();
}

void
GrassPatchEntity::SelectVisibleRows(Graphics::Entity* camera)
{
    if (!camera || !this->mesh.isvalid() || this->rows.empty() || (this->mesh->GetNumGroups() < 1))
    {
        return;
    }
    const bbox3& local = this->GetLocalBox();
    int first = -1;
    int last = -1;
    for (int i = 0; i < (int)this->rows.size(); i++)
    {
        const Row& row = this->rows[i];
        bbox3 box;
        box.vmin.Set(row.minX - RowMargin, local.vmin.y - RowMargin, row.minZ - RowMargin);
        box.vmax.Set(row.maxX + RowMargin, local.vmax.y + RowMargin, row.maxZ + RowMargin);
        box.Transform(this->GetTransform());
        if (Outside != camera->GetBoxClipStatus(box))
        {
            first = (first < 0) ? i : first;
            last = i;
        }
    }
    nMeshGroup& group = this->mesh->GetGroup(0);
    if (first < 0)
    {
        group.firstIndex = this->rows.front().firstIndex;
        group.numIndices = 0;
        return;
    }
    group.firstIndex = this->rows[first].firstIndex;
    group.numIndices = this->rows[last].firstIndex + this->rows[last].numIndices - this->rows[first].firstIndex;
}
} // namespace Vegetation
