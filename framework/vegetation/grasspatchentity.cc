//------------------------------------------------------------------------------
//  vegetation/grasspatchentity.cc
//------------------------------------------------------------------------------
#include "vegetation/grasspatchentity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"

#include <algorithm>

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
GrassPatchEntity::SetRowGround(int row, float lowest, float highest)
{
    n_assert((row >= 0) && (row < (int)this->rows.size()));
    this->rows[row].lowestGround = lowest;
    this->rows[row].highestGround = highest;
}

bbox3
GrassPatchEntity::GetRowBox(int index) const
{
    n_assert((index >= 0) && (index < (int)this->rows.size()));
    const Row& row = this->rows[index];
    // a plant's height drawn anywhere from none to full: its foot on the ground and its full height both lie inside
    bbox3 box;
    box.vmin.Set(row.minX - RowMargin, row.lowestGround + std::min(row.minY, 0.0f) - RowMargin, row.minZ - RowMargin);
    box.vmax.Set(row.maxX + RowMargin, row.highestGround + std::max(row.maxY, 0.0f) + RowMargin, row.maxZ + RowMargin);
    return box;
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
GrassPatchEntity::SelectVisibleRows(Graphics::CameraEntity* camera)
{
    if (!camera || !this->mesh.isvalid() || this->rows.empty() || (this->mesh->GetNumGroups() < 1))
    {
        return;
    }
    // the rows' local boxes in the clip space the vertices are drawn in: the rasteriser's own test
    const matrix44 modelViewProjection = this->GetTransform() * camera->GetViewProjection();
    int first = -1;
    int last = -1;
    for (int i = 0; i < (int)this->rows.size(); i++)
    {
        if (bbox3::Outside != this->GetRowBox(i).GetClipStatus(modelViewProjection))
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
