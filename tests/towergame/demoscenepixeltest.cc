//------------------------------------------------------------------------------
//  tests/towergame/demoscenepixeltest.cc
//
//  The generated demo set drawn on the OpenGL device (EGL surfaceless,
//  Mesa) at 32 × 32 through its own render path: its ground and effects as
//  the levels place them, lit by the levels' lights. The expectations
//  compare a pixel of one frame with the same pixel of another, so they
//  hold whatever the exact colours of the set are.
//------------------------------------------------------------------------------
#include "../framework/graphics/graphicsfixture.h"
#include "graphics/cameraentity.h"
#include "graphics/lightentity.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "particle/nparticleserver2.h"
#include "support/demoprogram.h"
#include "support/glgfx.h"
#include "support/headlessglsystem.h"
#include "support/tempfolder.h"
#include "vfx/graphicseffect.h"
#include "vfx/vfxserver.h"
#include "effects.h"
#include "worldtables.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace
{
const int Size = 32;

/// the brightness of a pixel's B, G, R bytes
int
Luminance(const std::vector<uint8_t>& pixels, std::pair<int, int> at)
{
    const size_t i = (size_t)(at.second * Size + at.first) * 4;
    return (pixels[i] + 2 * pixels[i + 1] + pixels[i + 2]) / 4;
}

/// the summed differences of the B, G, R bytes of a pixel of one frame and a pixel of another
int
Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, std::pair<int, int> atA,
           std::pair<int, int> atB)
{
    const size_t i = (size_t)(atA.second * Size + atA.first) * 4;
    const size_t j = (size_t)(atB.second * Size + atB.first) * 4;
    return std::abs(a[i] - b[j]) + std::abs(a[i + 1] - b[j + 1]) + std::abs(a[i + 2] - b[j + 2]);
}

class DemoScenePixelTest : public GraphicsTest
{
protected:
    static void SetUpTestSuite()
    {
        Folder = new TempFolder;
        ASSERT_TRUE(Folder->Enter("demoscene"));
        Set = Folder->Path() / "game";
        std::string output;
        ASSERT_EQ(DemoProgram::Generate(Set, "", &output), 0) << output;
    }

    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }

    void SetUp() override
    {
        this->deviceSystem = &this->glSystem;
        this->displayWidth = Size;
        this->displayHeight = Size;
        // the set's render path with its shader folder named absolutely
        std::ifstream in(Set / "export/shaders/dx9hdr_renderpath.xml");
        std::stringstream text;
        text << in.rdbuf();
        std::string xml = text.str();
        const std::string shaderPath = "home:export/shaders";
        ASSERT_NE(xml.find(shaderPath), std::string::npos);
        xml.replace(xml.find(shaderPath), shaderPath.size(), "file:///" + (Set / "export/shaders").string());
        const std::filesystem::path file = Folder->Path() / "renderpath.xml";
        std::ofstream(file) << xml;
        this->renderPath = "file:///" + file.string();
        GraphicsTest::SetUp();
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
        for (const char* assign : { "anims", "gfxlib", "meshes", "textures" })
        {
            const std::string path = (Set / "export" / assign).string();
            nFileServer2::Instance()->SetAssign(assign, (path + "/").c_str());
            IO::AssignRegistry::Instance()->SetAssign(IO::Assign(assign, ("file:///" + path).c_str()));
        }
        this->NewLevel(2, Box(vector3(-300.0f, -100.0f, -300.0f), vector3(300.0f, 100.0f, 300.0f)));
    }

    void TearDown() override
    {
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

    /// place a graphics resource of the set
    Ptr<Graphics::Entity> Place(const std::string& resource, const vector3& position)
    {
        Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
        entity->SetResourceName(resource.c_str());
        entity->SetTransform(At(position));
        this->level->AttachEntity(entity);
        return entity;
    }

    /// the lights a level's table holds, placed as the game places them
    void Light(const std::string& levelName)
    {
        for (const DemoData::WorldTables::Light& data : DemoData::WorldTables::Lights())
        {
            if (data.level != levelName)
            {
                continue;
            }
            const float degrees = 3.14159265f / 180.0f;
            matrix44 m;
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

    /// put the camera at a position looking at a point
    void Look(const vector3& from, const vector3& at)
    {
        matrix44 m;
        m.SetPosition(from);
        m.LookAt(at, vector3(0.0f, 1.0f, 0.0f));
        nCamera2 camera(60.0f, 1.0f, 0.5f, 500.0f);
        this->level->GetCamera()->SetCamera(camera);
        this->level->GetCamera()->SetTransform(m);
    }

    /// the pixel (column, row) onto which the camera projects a world point
    std::pair<int, int> Projected(const vector3& p)
    {
        Graphics::CameraEntity* camera = this->level->GetCamera();
        const vector4 clip = camera->GetViewProjection().TransformVector4(vector4(p, 1.0f));
        return { (int)std::floor((clip.x / clip.w + 1.0f) * 0.5f * Size),
                 (int)std::floor((1.0f - clip.y / clip.w) * 0.5f * Size) };
    }

    /// render a frame at a time and read it back
    std::vector<uint8_t> Frame(double t)
    {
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

    static TempFolder* Folder;
    static std::filesystem::path Set;
    HeadlessGLSystem glSystem;
    Ptr<VFX::VfxServer> vfxServer;
    std::vector<Ptr<Graphics::LightEntity>> lights;
};

TempFolder* DemoScenePixelTest::Folder = nullptr;
std::filesystem::path DemoScenePixelTest::Set;
} // namespace

TEST_F(DemoScenePixelTest, ASmokeRoundsCloudHidesItsImpactForItsLifetimeAndThenGoes)
{
    this->Light("level01");
    this->Place("levels/level01_ground", vector3(0.0f, 0.0f, 0.0f));
    this->Look(vector3(0.0f, 8.0f, 18.0f), vector3(0.0f, 0.0f, 0.0f));
    nParticleServer2::Instance()->Open();
    this->vfxServer = VFX::VfxServer::Create();
    this->vfxServer->Open();
    const std::pair<int, int> impact = this->Projected(vector3(0.0f, 0.5f, 0.0f));
    const int ground = Luminance(this->Frame(0.5), impact);

    const DemoData::Effects::Effect& smoke = DemoData::Effects::Find("projectile_smokebomb");
    Ptr<VFX::GraphicsEffect> effect = VFX::GraphicsEffect::Create();
    effect->SetResourceName(("effects/" + smoke.name).c_str());
    effect->SetDuration(smoke.seconds);
    effect->SetTransform(At(vector3(0.0f, 0.0f, 0.0f)));
    this->vfxServer->SetTime(1.0);
    this->vfxServer->AttachEffect(effect);
    double t = 1.0;
    for (; t < 1.0 + smoke.seconds; t += 0.5)
    {
        this->AdvanceGameTime(0.5);
        const std::vector<uint8_t> pixels = this->Frame(t);
        if (t >= 2.0)
        {
            EXPECT_GT(std::abs(Luminance(pixels, impact) - ground), 40) << "the impact shows through at " << t;
        }
    }
    for (; t < 1.0 + smoke.seconds + 6.0; t += 0.5)
    {
        this->AdvanceGameTime(0.5);
        this->Frame(t);
    }
    EXPECT_TRUE(effect->IsFinished());
    EXPECT_EQ(this->level->GetNumDelayedRemovals(), 0);
    EXPECT_NEAR(Luminance(this->Frame(t), impact), ground, 2) << "the cloud is gone";
}

TEST_F(DemoScenePixelTest, TheTornlobersSkinnedBodyMovesItsLimbsAsItRuns)
{
    // the game's engine start creates the animation server that the skin animator asks for the clip; the kernel
    // releases it at the end
    nKernelServer::Instance()->New("nanimationserver", "/sys/servers/anim");
    this->Light("level01");
    this->Place("tornlobers/Esmeralda", vector3(0.0f, 0.0f, 0.0f));
    // from the sunlit side, where the swinging legs and arms change the outline
    this->Look(vector3(-6.0f, 1.5f, 0.0f), vector3(0.0f, 1.4f, 0.0f));
    // a new character shows the first pose of its clip in its first frame, and runs from the second on
    this->Frame(2.0);
    const std::vector<uint8_t> legsTogether = this->Frame(2.5);
    const std::vector<uint8_t> sameTime = this->Frame(2.5);
    const std::vector<uint8_t> legsApart = this->Frame(2.75);
    const std::pair<int, int> chest = this->Projected(vector3(0.0f, 1.65f, 0.0f));
    EXPECT_GT(Difference(legsTogether, legsTogether, chest, { 0, 0 }), 40) << "the body stands out from the sky";
    EXPECT_EQ(legsTogether, sameTime) << "a pose is a function of the clip's time";
    int changed = 0;
    for (int y = 0; y < Size; y++)
    {
        for (int x = 0; x < Size; x++)
        {
            changed += (Difference(legsTogether, legsApart, { x, y }, { x, y }) > 40) ? 1 : 0;
        }
    }
    EXPECT_GE(changed, 6) << "a quarter of a stride later the limbs stand elsewhere";
}
