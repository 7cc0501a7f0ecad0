//------------------------------------------------------------------------------
//  tests/framework/forest2/forestfixture.cc
//------------------------------------------------------------------------------
#include "forestfixture.h"
#include "graphics/cameraentity.h"
#include "scene/nsceneserver.h"

// Sets up physics and temporary tree files on top of the graphics fixture, and gives tests small
// trees and a complete tree frame. TearDown closes a tree level that is still open, then drops
// physics, the files and finally the graphics. RenderInstances leaves the scene collected, and
// AttachedContexts reads the result from the scene server.
void
ForestTest::SetUp()
{
    GraphicsTest::SetUp();
    ASSERT_TRUE(this->materials.Enter());
    this->physicsServer = Physics::Server::Create();
    this->physicsServer->Open();
    this->physicsLevel = Physics::Level::Create();
    this->physicsServer->SetLevel(this->physicsLevel);
    this->trees = std::make_unique<TreeFixtures>();
}

void
ForestTest::TearDown()
{
    // A test may already have closed the level itself.
    if (this->treeServer->IsLevelOpen())
    {
        this->treeServer->CloseLevel();
    }
    // The server lets go of the level before the fixture drops its own reference.
    this->physicsServer->SetLevel(nullptr);
    this->physicsLevel = nullptr;
    this->physicsServer->Close();
    this->physicsServer = nullptr;
    // the temporary folders leave in the reverse order of entering
    this->trees.reset();
    this->materials.Leave();
    GraphicsTest::TearDown();
}

void
ForestTest::OpenLevel(const bbox3& box)
{
    // The graphics level comes first because rendering takes its camera from it.
    this->NewLevel(2, box);
    this->treeServer->OpenLevel(box);
}

void
ForestTest::BillboardTree(const char* name, int numVertices)
{
    const std::string mesh = this->trees->WriteMesh(std::string(name) + "_bb", numVertices);
    TreeFixtures::BuildBillboardTree(std::string("trees/") + name, mesh,
                                     Box(vector3(-0.5f, 0.0f, -0.5f), vector3(0.5f, 1.0f, 0.5f)));
}

void
ForestTest::LodTree(const char* name, const std::vector<float>& thresholds)
{
    // Ends up one longer than thresholds: two thresholds give the meshes _lod0, _lod1 and, last,
    // _bb for the billboard.
    std::vector<std::string> meshes;
    for (size_t i = 0; i < thresholds.size(); i++)
    {
        meshes.push_back(this->trees->WriteMesh(std::string(name) + "_lod" + std::to_string(i), 6));
    }
    meshes.push_back(this->trees->WriteMesh(std::string(name) + "_bb", 4));
    TreeFixtures::BuildTree(std::string("trees/") + name, thresholds, meshes,
                            Box(vector3(-0.5f, 0.0f, -0.5f), vector3(0.5f, 1.0f, 0.5f)));
}

matrix44
ForestTest::Placed(const vector3& position, float scale)
{
    matrix44 m;
    // Scaling must come before the translation, or it would scale the position too: 300 with scale
    // 2 would land at 600.
    m.Scale(vector3(scale, scale, scale));
    m.Translate(position);
    return m;
}

void
ForestTest::RenderInstance(Forest2::TreeInstance* instance, const vector3& cameraPos)
{
    this->RenderInstances({ instance }, cameraPos);
}

void
ForestTest::RenderInstances(const std::vector<Forest2::TreeInstance*>& instances, const vector3& cameraPos)
{
    this->level->GetCamera()->SetTransform(At(cameraPos));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(this->level->BeginRender());
    this->treeServer->BeginRender();
    const Util::Array<nRenderContext*> noLights;
    for (Forest2::TreeInstance* instance : instances)
    {
        instance->Render(cameraPos, noLights);
    }
    this->treeServer->EndRender();
    // the scene stays collected, not drawn
    nSceneServer::Instance()->EndScene();
    nSceneServer::Instance()->PresentScene();
}

std::vector<nRenderContext*>
ForestTest::AttachedContexts()
{
    nSceneServer* sceneServer = nSceneServer::Instance();
    std::vector<nRenderContext*> contexts;
    for (int i = 0; i < sceneServer->GetNumRoots(); i++)
    {
        // A root entry is an index into the groups, so the context is reached in two steps.
        contexts.push_back(sceneServer->GetGroupAt(sceneServer->GetRootAt(i)).renderContext);
    }
    return contexts;
}
