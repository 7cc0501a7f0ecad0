#pragma once
//------------------------------------------------------------------------------
//  TreeFixtures
//
//  Tree resources made in the test: billboard-ready meshes and collide
//  meshes written by the engine's nvx2 writer into a temporary folder that
//  "meshes:" names while the object lives, and tree scenes in the graphics
//  resource pool ("/res/gfx/<category>/<name>": a root with a box, a model
//  node, an LOD node with thresholds and one transform node per level, each
//  with a shape node drawing a mesh).
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "mathlib/bbox3.h"
#include "scene/nlodnode.h"
#include "scene/nshapenode.h"
#include "support/tempfolder.h"
#include "tools/nmeshbuilder.h"

#include <string>
#include <vector>

class TreeFixtures
{
public:
    /// the optional source components that a billboard skips
    enum Extras
    {
        NoExtras = 0,
        WithUv1AndColor = 1,
    };

    /// enter a temporary folder and assign "meshes:" to it
    TreeFixtures();
    /// restore "meshes:"
    ~TreeFixtures();

    /// a mesh of n vertices (a fan of n - 2 triangles) with position, normal, uv0, tangent and binormal; its name
    std::string WriteMesh(const std::string& name, int numVertices, Extras extras = NoExtras);
    /// a billboard-ready quad facing +z from (-h, -h, 0) to (h, h, 0), two triangles; its name
    std::string WriteQuad(const std::string& name, float h);
    /// a billboard-ready mesh of n separate triangles (3 n vertices, 3 n indices); its name
    std::string WriteTriangles(const std::string& name, int numTriangles);
    /// a mesh with the given vertex positions and triangles and only positions; its name
    std::string WritePositions(const std::string& name, const std::vector<vector3>& positions,
                               const std::vector<int>& indices);
    /// the collide mesh of an id: a fixture of the independent Python collide mesh writer ("quad": 40 x 40 at
    /// y = 0, 4 vertices, 2 triangles; "hexa": 6 vertices, 4 triangles) saved as "<id>_c_0.nvx2"
    void WriteCollideMesh(const std::string& collideId, const std::string& fixture);
    /// a tree scene: thresholds + 1 levels drawing the meshes (the last one the billboard); a plain
    /// object "foreign" precedes level `foreignBefore` when that is not -1
    static nSceneNode* BuildTree(const std::string& resourceName, const std::vector<float>& thresholds,
                                 const std::vector<std::string>& meshes, const bbox3& box, int foreignBefore = -1);
    /// a tree scene with one billboard level drawing a mesh
    static nSceneNode* BuildBillboardTree(const std::string& resourceName, const std::string& mesh, const bbox3& box);

private:
    /// save a builder of billboard-ready vertices and triangles
    static std::string Save(nMeshBuilder& builder, const std::string& name);
    /// a billboard-ready vertex: position, normal, uv0, tangent, binormal and the optional extras
    static nMeshBuilder::Vertex BillboardVertex(const vector3& position, int i, Extras extras);

    TempFolder folder;
};
