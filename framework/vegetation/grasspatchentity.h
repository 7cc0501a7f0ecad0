#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassPatchEntity
//
//  The graphics entity of a grass patch: a plain shape entity whose local
//  box the patch stretches to the ground it stands on. When it renders, it
//  narrows the index range of its mesh to the rows of plants that the
//  current camera can see: the rows lie one after another in the index
//  buffer, so the range keeps the drawing order of the plants it holds.
//------------------------------------------------------------------------------
#include "graphics/entity.h"
#include "gfx2/nmesh2.h"
#include "kernel/nref.h"

#include <vector>

namespace Vegetation
{
class GrassPatchEntity : public Graphics::Entity
{
    FrameworkDeclareUnrecordedClass(GrassPatchEntity);

public:
    /// one row of plants: its run of indices and the ground it covers in local x and z
    struct Row
    {
        int firstIndex = 0;
        int numIndices = 0;
        float minX = 0.0f;
        float maxX = 0.0f;
        float minZ = 0.0f;
        float maxZ = 0.0f;
    };

    /// constructor
    GrassPatchEntity();

    /// set the local box; the world box goes stale
    void SetLocalBox(const bbox3& box);
    /// the mesh whose first group draws the patch and its rows in index order
    void SetRows(nMesh2* mesh, std::vector<Row> rows);
    /// narrow the drawn index range to the rows the current camera sees, then render
    void Render() override;
    /// narrow the mesh's first group to the rows whose box a camera does not see as outside
    void SelectVisibleRows(Graphics::Entity* camera);

protected:
    /// destructor
    virtual ~GrassPatchEntity();

private:
    nRef<nMesh2> mesh;
    std::vector<Row> rows;
};
} // namespace Vegetation
