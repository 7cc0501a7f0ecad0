//------------------------------------------------------------------------------
//  tests/framework/properties/propsfixture.cc
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "attr/attributetable.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "support/audiobanks.h"
#include "support/graphicsworld.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace PropsTest
{
// Builds and takes down the world that the property tests run in, on top of the physics fixture.
// Setup brings up the kernel first, then the physics world, graphics, file assigns, audio and
// effects; teardown lets them go with the kernel last. In between, tests make scene nodes and
// physics files, then build entities whose attribute table and properties are filled in before the
// entity reaches the manager. The nodes belong to the kernel made here, so none may be used after
// teardown.
void
PropsFixture::SetUp()
{
    this->kernel = new nKernelServer;
    PhysicsFixture::SetUp();
    this->engine = std::make_unique<EngineGfxServers>(this->kernel);
    this->debugManager = Managers::DebugManager::Create();
    this->treeServer = Forest2::TreeServer::Create();
    this->graphicsServer = GraphicsWorld::OpenServer(*this->engine, 64, 48);
    ASSERT_TRUE(this->graphicsServer.isvalid());
    this->graphicsLevel = GraphicsWorld::NewLevel(this->graphicsServer, 2, 500.0f);
    this->camera = Graphics::CameraEntity::Create();
    this->graphicsLevel->SetCamera(this->camera);

    const std::filesystem::path physicsDir = this->materials.DataFolder() / "physics";
    std::filesystem::create_directories(physicsDir);
    // The same folder is registered twice, with the file server as a plain path ending in a slash
    // and with the assign registry as a file URL without one, so that "physics:" names resolve
    // through both.
    nFileServer2::Instance()->SetAssign("physics", (physicsDir.string() + "/").c_str());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physicsDir.string()).c_str()));

    this->inputTime = Game::InputTimeSource::Create();
    ASSERT_TRUE(this->audio.Enter(this->kernel, AudioBanks::EffectCues({ "creak", "hum", "sfx/engine" })));
    this->audioServer = this->audio.server;
    this->vfxServer = VFX::VfxServer::Create();
    this->vfxServer->Open();
    this->postEffectsServer = PostEffects::PostEffectsServer::Create();
}

void
PropsFixture::TearDown()
{
    // Entities go first, while the graphics, audio and effects servers their properties may use
    // are still open.
    this->entityManager->RemoveAllEntities();
    this->vfxServer->Close();
    this->vfxServer = nullptr;
    this->postEffectsServer = nullptr;
    // This second reference to the audio server is dropped before the audio world that supplied it
    // is left.
    this->audioServer = nullptr;
    this->audio.Leave();
    this->inputTime = nullptr;
    this->graphicsLevel->SetCamera(nullptr);
    this->camera = nullptr;
    this->graphicsServer->SetLevel(nullptr);
    this->graphicsLevel = nullptr;
    this->graphicsServer->Close();
    this->graphicsServer = nullptr;
    this->treeServer = nullptr;
    this->debugManager = nullptr;
    this->engine.reset();
    PhysicsFixture::TearDown();
    delete this->kernel;
    this->kernel = nullptr;
}

Ptr<Game::Entity>
PropsFixture::MakeEntity(std::initializer_list<Game::Property*> props, std::initializer_list<Attr::Attribute> attrs,
    const matrix44& transform, bool attach)
{
    static const Attr::Matrix44AttrId transformId(nString("Transform"));
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    table->BeginAddColumns();
    table->AddColumn(transformId);
    for (const Attr::Attribute& attr : attrs)
    {
        table->AddColumn(attr.GetAttrId());
    }
    // The column set is closed before the row is added; with two further attributes the table has
    // three columns and one row.
    table->EndAddColumns();
    IndexT row = table->AddRow();
    table->SetMatrix44(transformId, row, transform);
    for (const Attr::Attribute& attr : attrs)
    {
        table->SetAttr(attr, row);
    }
    Ptr<Game::Entity> entity = Game::Entity::Create();
    entity->SetCategory("Test");
    entity->SetAttrTable(table);
    entity->SetAttrTableRowIndex(row);
    for (Game::Property* prop : props)
    {
        entity->AttachProperty(prop);
    }
    if (attach)
    {
        this->entityManager->AttachEntity(entity);
    }
    return entity;
}

void
PropsFixture::Remove(Game::Entity* entity)
{
    this->entityManager->RemoveEntity(entity);
    // Running a frame here completes the removal before the call returns, so callers may then give
    // up resources the entity was using.
    this->entityManager->OnFrame();
}

void
PropsFixture::WritePhysics(const char* name, const char* xml)
{
    // The temporary stream closes at the end of this statement, so the file is complete on return;
    // "door" gives door.xml in the physics folder, replacing an earlier one.
    std::ofstream(this->materials.DataFolder() / "physics" / (std::string(name) + ".xml")) << xml;
}

nTransformNode*
PropsFixture::Node(const char* path)
{
    std::string full = std::string("/res/gfx/test/") + path;
    return static_cast<nTransformNode*>(this->kernel->New("ntransformnode", full.c_str()));
}

matrix44
PropsFixture::At(const vector3& position)
{
    matrix44 m;
    m.Translate(position);
    return m;
}

void
PropsFixture::AdvanceInputTime(double seconds)
{
    this->inputTime->UpdateTime(seconds);
}
} // namespace PropsTest
