#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassPatchEntity
//
//  The graphics entity of a grass patch: a plain shape entity whose local
//  box the patch stretches to the ground it stands on. When it renders, it
//  narrows the index range of its mesh to the rows of plants that the
//  current camera can see: the rows lie one after another in the index
//  buffer, so the range keeps the drawing order of the plants it holds.
//  A row's box holds its plants as the grass shader draws them: at their
//  x and z, raised by the ground heights written into their vertices, each
//  plant's height scaled by a factor from 0 (grown out of sight) to 1.
//------------------------------------------------------------------------------
#include "graphics/entity.h"
#include "gfx2/nmesh2.h"
#include "kernel/nref.h"

#include <vector>

namespace Graphics
{
class CameraEntity;
}

namespace Vegetation
{
class GrassPatchEntity : public Graphics::Entity
{
    FrameworkDeclareUnrecordedClass(GrassPatchEntity);

public:
    /// one row of plants: its runs of indices and vertices, the ground it covers in local x and z, the plants'
    /// heights over their feet and the ground heights its vertices stand on
    struct Row
    {
        int firstIndex = 0;
        int numIndices = 0;
        int firstVertex = 0;
        int numVertices = 0;
        float minX = 0.0f;
        float maxX = 0.0f;
        float minY = 0.0f;
        float maxY = 0.0f;
        float minZ = 0.0f;
        float maxZ = 0.0f;
        float lowestGround = 0.0f;
        float highestGround = 0.0f;
    };

    /// constructor
    GrassPatchEntity();

    /// set the local box; the world box goes stale
    void SetLocalBox(const bbox3& box);
    /// the mesh whose first group draws the patch and its rows in index order
    void SetRows(nMesh2* mesh, std::vector<Row> rows);
    /// the rows in index order
    const std::vector<Row>& GetRows() const;
    /// the lowest and highest ground height written into a row's vertices
    void SetRowGround(int row, float lowest, float highest);
    /// the box in local space that holds a row's plants as drawn
    bbox3 GetRowBox(int row) const;
    /// narrow the drawn index range to the rows the current camera sees, then render
    void Render() override;
    /// narrow the mesh's first group to the rows whose box lies not wholly outside a camera's view volume
    void SelectVisibleRows(Graphics::CameraEntity* camera);

protected:
    /// destructor
    virtual ~GrassPatchEntity();

private:
    nRef<nMesh2> mesh;
    std::vector<Row> rows;
};

//------------------------------------------------------------------------------
inline const std::vector<GrassPatchEntity::Row>&
GrassPatchEntity::GetRows() const
{
    return this->rows;
}
} // namespace Vegetation
