//------------------------------------------------------------------------------
//  tests/towergame/demoscenetest.cc
//------------------------------------------------------------------------------
#include "demoscenetest.h"
#include "graphics/cameraentity.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "particle/nparticleserver2.h"
#include "support/demoprogram.h"
#include "support/glgfx.h"
#include "worldtables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Draws the generated demo set in frames of Size by Size pixels and gives tests the bytes to
// compare. The set is generated once for the suite; each test then gets its own device, assigns
// and level. A test lights the level, places resources and aims the camera, and Frame renders at a
// given time and returns the picture, which the measuring functions index by column and row. The
// effect, particle and database servers take part only if a test brings them up, and TearDown
// closes those it finds before the graphics go.
TempFolder* DemoScenePixelTest::Folder = nullptr;
std::filesystem::path DemoScenePixelTest::Set;

// The ASSERTs leave this function at the first failure, so Set is named only once the folder has
// been entered.
void
DemoScenePixelTest::SetUpTestSuite()
{
    Folder = new TempFolder;
    ASSERT_TRUE(Folder->Enter("demoscene"));
    Set = Folder->Path() / "game";
    std::string output;
    ASSERT_EQ(DemoProgram::Generate(Set, "", &output), 0) << output;
}

void
DemoScenePixelTest::TearDownTestSuite()
{
    delete Folder;
    Folder = nullptr;
}

void
DemoScenePixelTest::SetUp()
{
    // The device system, display size and render path are members set ahead of
    // GraphicsTest::SetUp. The pixel functions rely on the display being Size by Size.
    this->deviceSystem = &this->glSystem;
    this->displayWidth = Size;
    this->displayHeight = Size;
    // the set's render path with its shader folder named absolutely
    std::ifstream in(Set / "export/shaders/dx9hdr_renderpath.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    const std::string shaderPath = "home:export/shaders";
    // Without this check a missing path would make replace throw, as npos is no valid position.
    ASSERT_NE(xml.find(shaderPath), std::string::npos);
    xml.replace(xml.find(shaderPath), shaderPath.size(), "file:///" + (Set / "export/shaders").string());
    const std::filesystem::path file = Folder->Path() / "renderpath.xml";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // GraphicsTest::SetUp runs.
    std::ofstream(file) << xml;
    this->renderPath = "file:///" + file.string();
    GraphicsTest::SetUp();
    ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
    const std::pair<const char*, std::filesystem::path> assigns[] = {
        { "anims", Set / "export/anims" },   { "gfxlib", Set / "export/gfxlib" },
        { "meshes", Set / "export/meshes" }, { "textures", Set / "export/textures" },
        { "data", Set / "data" },            { "export", Set / "export" },
    };
    // Each name is registered twice in different forms: the file server gets a plain path ending
    // in a slash, the assign registry a file URI without one.
    for (const auto& [assign, folder] : assigns)
    {
        const std::string path = folder.string();
        nFileServer2::Instance()->SetAssign(assign, (path + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign(assign, ("file:///" + path).c_str()));
    }
    this->NewLevel(2, Box(vector3(-300.0f, -100.0f, -300.0f), vector3(300.0f, 100.0f, 300.0f)));
}

void
DemoScenePixelTest::TearDown()
{
    // Bubbles are deactivated first, while the managers and servers they were created with still
    // exist.
    this->RemoveAmbienceBubbles();
    if (this->postEffects.isvalid())
    {
        if (this->postEffects->IsOpen())
        {
            this->postEffects->Close();
        }
        this->postEffects = nullptr;
    }
    if (this->categoryManager.isvalid() && this->categoryManager->IsActive())
    {
        this->categoryManager->OnDeactivate();
    }
    this->categoryManager = nullptr;
    this->factoryManager = nullptr;
    if (this->dbServer.isvalid())
    {
        this->dbServer->CloseAllDatabases();
        this->dbServer = nullptr;
    }
    if (this->vfxServer.isvalid())
    {
        this->vfxServer->Close();
        this->vfxServer = nullptr;
    }
    if (nParticleServer2::Instance()->IsOpen())
    {
        nParticleServer2::Instance()->Close();
    }
    this->lights.clear();
    GraphicsTest::TearDown();
}

// Weighs the four-byte pixel's first three bytes 1:2:1 and drops the fraction: 100, 200, 50 gives
// 550 / 4 = 137. The position must lie within 0 to Size - 1 both ways, as nothing checks it.
int
DemoScenePixelTest::Luminance(const std::vector<uint8_t>& pixels, std::pair<int, int> at)
{
    const size_t i = (size_t)(at.second * Size + at.first) * 4;
    return (pixels[i] + 2 * pixels[i + 1] + pixels[i + 2]) / 4;
}

// Sums the differences of three channels, so the result runs from 0 to 765: (10, 20, 30) against
// (15, 10, 30) gives 15. Passing one frame as both a and b compares two places in it.
int
DemoScenePixelTest::Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, std::pair<int, int> atA,
                               std::pair<int, int> atB)
{
    const size_t i = (size_t)(atA.second * Size + atA.first) * 4;
    const size_t j = (size_t)(atB.second * Size + atB.first) * 4;
    return std::abs(a[i] - b[j]) + std::abs(a[i + 1] - b[j + 1]) + std::abs(a[i + 2] - b[j + 2]);
}

// Luminance has already cut each pixel to a whole number, so the mean can lie up to 0.75 below the
// exact one.
double
DemoScenePixelTest::MeanLuminance(const std::vector<uint8_t>& pixels)
{
    double sum = 0.0;
    for (int row = 0; row < Size; row++)
    {
        for (int column = 0; column < Size; column++)
        {
            sum += Luminance(pixels, { column, row });
        }
    }
    return sum / (Size * Size);
}

//------------------------------------------------------------------------------
int
DemoScenePixelTest::LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // A failed EXPECT does not stop the function, so the loop is bounded by the shorter frame.
    EXPECT_EQ(a.size(), b.size());
    int largest = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); i++)
    {
        // Skips the fourth byte of each pixel, which Luminance and Difference leave out too.
        if (3 != i % 4)
        {
            largest = std::max(largest, std::abs((int)a[i] - (int)b[i]));
        }
    }
    return largest;
}

Ptr<Graphics::Entity>
DemoScenePixelTest::Place(const std::string& resource, const vector3& position)
{
    Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
    entity->SetResourceName(resource.c_str());
    entity->SetTransform(At(position));
    this->level->AttachEntity(entity);
    return entity;
}

// Attaches the lights whose table row names this level. An unknown name adds none and reports
// nothing, and a second call with the same name adds them again.
void
DemoScenePixelTest::Light(const std::string& levelName)
{
    for (const DemoData::WorldTables::Light& data : DemoData::WorldTables::Lights())
    {
        if (data.level != levelName)
        {
            continue;
        }
        const float degrees = 3.14159265f / 180.0f;
        matrix44 m;
        // Pitch comes before yaw; rotations do not commute, so swapping them would aim the light
        // elsewhere.
        m.RotateX(-data.pitch * degrees);
        m.RotateY(data.yaw * degrees);
        m.SetPosition(data.position);
        nLight light;
        light.SetType(data.type);
        light.SetDiffuse(data.colour);
        light.SetRange(data.range);
        light.SetAmbient(data.ambient);
        light.SetCastShadows(data.castShadows);
        light.SetShadowIntensity(1.0f);
        Ptr<Graphics::LightEntity> entity = Graphics::LightEntity::Create();
        entity->SetLight(light);
        entity->SetTransform(m);
        this->level->AttachEntity(entity);
        this->lights.push_back(entity);
    }
}

void
DemoScenePixelTest::Look(const vector3& from, const vector3& at, float fieldOfView)
{
    matrix44 m;
    // The eye position has to be in the matrix before LookAt, which is given only the target and
    // the up vector.
    m.SetPosition(from);
    m.LookAt(at, vector3(0.0f, 1.0f, 0.0f));
    // The aspect ratio of 1 matches the square display.
    nCamera2 camera(fieldOfView, 1.0f, 0.5f, 500.0f);
    this->level->GetCamera()->SetCamera(camera);
    this->level->GetCamera()->SetTransform(m);
}

std::pair<int, int>
DemoScenePixelTest::Projected(const vector3& p)
{
    Graphics::CameraEntity* camera = this->level->GetCamera();
    const vector4 clip = camera->GetViewProjection().TransformVector4(vector4(p, 1.0f));
    // Rounding with floor keeps a point just beyond the left or top edge at -1; a plain cast would
    // move it onto pixel 0.
    return { (int)std::floor((clip.x / clip.w + 1.0f) * 0.5f * Size),
             (int)std::floor((1.0f - clip.y / clip.w) * 0.5f * Size) };
}

std::vector<uint8_t>
DemoScenePixelTest::Frame(double t)
{
    // Both servers get the same time, so effects and scene agree within the frame.
    this->server->SetTime(t);
    if (this->vfxServer.isvalid())
    {
        this->vfxServer->SetTime(t);
        this->vfxServer->BeginScene();
    }
    EXPECT_TRUE(this->server->BeginRender());
    this->server->Render();
    this->server->EndRender();
    if (this->vfxServer.isvalid())
    {
        this->vfxServer->EndScene();
    }
    return ReadBackBuffer(this->engine->Gfx());
}

// Returns null after recording a failure unless the level has exactly one bubble. ADD_FAILURE lets
// the test run on, so the caller has to check the result.
Ptr<Game::Entity>
DemoScenePixelTest::AmbienceBubble(const std::string& levelName)
{
    // The databases and managers are set up on the first call and reused by later ones in the same
    // test. Their paths need the export assign made in SetUp.
    if (!this->dbServer.isvalid())
    {
        this->dbServer = Db2::DbServer::Create();
        EXPECT_TRUE(this->dbServer->OpenStaticDatabase("export:db/static.db4"));
        EXPECT_TRUE(this->dbServer->OpenGameDatabase("export:db/game.db4"));
        this->factoryManager = Managers::FactoryManager::Create();
        EXPECT_TRUE(this->factoryManager->ParseBluePrints());
        this->categoryManager = Managers::CategoryManager::Create();
        this->categoryManager->OnActivate();
    }
    const nString category("AmbienceBubble");
    this->categoryManager->LoadLevelInstances(levelName.c_str());
    if (!this->categoryManager->HasInstanceTable(category))
    {
        ADD_FAILURE() << "the set has no ambience bubbles";
        return nullptr;
    }
    const Ptr<Db2::ValueTable>& table = this->categoryManager->GetInstanceTable(category);
    if (table->GetNumRows() != 1)
    {
        ADD_FAILURE() << "the level " << levelName << " has " << table->GetNumRows() << " ambience bubbles";
        return nullptr;
    }
    Ptr<Game::Entity> entity =
        this->factoryManager->CreateEntityByCategory(category, table, 0, Game::Entity::LivePool);
    entity->OnActivate();
    // Kept so that RemoveAmbienceBubbles can undo the activation above.
    this->bubbles.push_back(entity);
    return entity;
}

// Emptying the list keeps a bubble from being deactivated twice when a test calls this itself and
// TearDown calls it again.
void
DemoScenePixelTest::RemoveAmbienceBubbles()
{
    for (const Ptr<Game::Entity>& bubble : this->bubbles)
    {
        bubble->OnDeactivate();
    }
    this->bubbles.clear();
}
