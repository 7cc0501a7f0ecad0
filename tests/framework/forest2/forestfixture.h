#pragma once
//------------------------------------------------------------------------------
//  ForestTest
//
//  The graphics fixture with an open physics server and level, tree
//  resources written in a temporary folder, and helpers to open a tree
//  level and run tree frames.
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "forest2/treeserver.h"
#include "physics/level.h"
#include "physics/server.h"
#include "support/materialsfile.h"
#include "support/treefixtures.h"

#include <memory>
#include <vector>

class ForestTest : public GraphicsTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a graphics level of cells over a box, made current, and the tree level over the same box
    void OpenLevel(const bbox3& box);
    /// a billboard-only tree "trees/<name>" of n billboard vertices and a unit box standing on the origin
    void BillboardTree(const char* name, int numVertices);
    /// a tree "trees/<name>" with mesh levels for thresholds and a 4-vertex billboard
    void LodTree(const char* name, const std::vector<float>& thresholds);
    /// a uniform scale and a translation
    static matrix44 Placed(const vector3& position, float scale = 1.0f);
    /// one tree frame in a scene: the level's camera at a position, the instance rendered there
    void RenderInstance(Forest2::TreeInstance* instance, const vector3& cameraPos);
    /// one tree frame in a scene: the level's camera at a position, the instances rendered there
    void RenderInstances(const std::vector<Forest2::TreeInstance*>& instances, const vector3& cameraPos);
    /// the render contexts attached to the scene server since its last BeginScene
    static std::vector<nRenderContext*> AttachedContexts();

    MaterialsFile::Data materials;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> physicsLevel;
    std::unique_ptr<TreeFixtures> trees;
};
