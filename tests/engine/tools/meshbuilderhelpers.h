#pragma once
//------------------------------------------------------------------------------
//  Small builders and checks shared by the mesh builder tests.
//------------------------------------------------------------------------------
#include "tools/nmeshbuilder.h"

#include <gtest/gtest.h>

namespace MeshBuilderHelpers
{
/// a vertex carrying only a position
inline nMeshBuilder::Vertex
At(float x, float y, float z)
{
    nMeshBuilder::Vertex v;
    v.SetCoord(vector3(x, y, z));
    return v;
}

/// a triangle of three vertex indices in a group
inline nMeshBuilder::Triangle
Tri(int i0, int i1, int i2, int groupId = 0)
{
    nMeshBuilder::Triangle t;
    t.SetVertexIndices(i0, i1, i2);
    t.SetGroupId(groupId);
    return t;
}

/// expect a triangle's vertex indices
inline void
ExpectIndices(const nMeshBuilder::Triangle& t, int i0, int i1, int i2)
{
    int a, b, c;
    t.GetVertexIndices(a, b, c);
    EXPECT_EQ(a, i0);
    EXPECT_EQ(b, i1);
    EXPECT_EQ(c, i2);
}
} // namespace MeshBuilderHelpers
