//------------------------------------------------------------------------------
//  tests/framework/graphics/graphicsfixture.cc
//------------------------------------------------------------------------------
#include "graphicsfixture.h"
#include "loader/levelloader.h"

// Brings up the kernel, the engine servers and the graphics server for one test, takes them down
// again and offers factories for scene content. The kernel is created first and deleted last,
// since the engine servers are built on it. Node and NewEntity meet through the name alone: the
// node "/res/gfx/test/x" is the resource "test/x", so a test creates the node under the name its
// entity uses. NewLevel keeps the level in a member, which TearDown releases before it closes the
// server.
void
GraphicsTest::SetUp()
{
    this->kernel = new nKernelServer;
    this->engine = std::make_unique<EngineGfxServers>(this->kernel, this->deviceSystem);
    this->gameTime = Game::GameTimeSource::Create();
    this->debugManager = Managers::DebugManager::Create();
    this->treeServer = Forest2::TreeServer::Create();
    this->server = Graphics::Server::Create();
    nDisplayMode2 mode;
    mode.SetWidth((ushort)this->displayWidth);
    mode.SetHeight((ushort)this->displayHeight);
    mode.SetDialogBoxMode(true);
    this->server->SetDisplayMode(mode);
    // The default path comes from the engine object, so it can be filled in only once that exists.
    if (this->renderPath.empty())
    {
        this->renderPath = this->engine->RenderPath();
    }
    this->server->SetRenderPath(this->renderPath.c_str());
    ASSERT_TRUE(this->server->Open());
}

void
GraphicsTest::TearDown()
{
    // the level goes with the server's last reference, while the resource manager is still there
    this->level = nullptr;
    // A test may have closed the server itself, or Open may have failed in SetUp.
    if (this->server->IsOpen())
    {
        this->server->Close();
    }
    this->server = nullptr;
    this->treeServer = nullptr;
    this->debugManager = nullptr;
    this->gameTime = nullptr;
    this->engine.reset();
    delete this->kernel;
    this->kernel = nullptr;
}

nTransformNode*
GraphicsTest::Node(const char* name, const bbox3& localBox)
{
    std::string path = std::string("/res/gfx/test/") + name;
    // The cast matches the class name passed to New; both have to change together.
    nTransformNode* node = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", path.c_str()));
    node->SetLocalBox(localBox);
    return node;
}

Ptr<Graphics::Entity>
GraphicsTest::NewEntity(const char* name, const vector3& position)
{
    Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
    entity->SetResourceName(nString("test/") + name);
    entity->SetTransform(At(position));
    return entity;
}

Ptr<Graphics::Level>
GraphicsTest::NewLevel(int depth, const bbox3& box)
{
    int numCells = 0;
    this->level = Graphics::Level::Create();
    this->level->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(depth, box, numCells));
    this->server->SetLevel(this->level);
    return this->level;
}

matrix44
GraphicsTest::At(const vector3& position)
{
    matrix44 m;
    m.Translate(position);
    return m;
}

bbox3
GraphicsTest::Box(const vector3& vmin, const vector3& vmax)
{
    bbox3 box;
    // The corners are set directly, because the constructor expects a centre and half-extents.
    box.vmin = vmin;
    box.vmax = vmax;
    return box;
}

void
GraphicsTest::AdvanceGameTime(double seconds)
{
    this->gameTime->UpdateTime(seconds);
}
