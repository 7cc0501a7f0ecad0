//------------------------------------------------------------------------------
//  tests/framework/graphics/servertest.cc
//
//  The framework graphics server on the recording device: opening with its
//  feature set and animation table, the black first picture, the frame's
//  shadow settings, dialog-box mode, the debug views, the class distance
//  table and level changes.
//------------------------------------------------------------------------------
#include "graphics/cameraentity.h"
#include "graphics/resourcemanager.h"
#include "graphics/visibilityserver.h"
#include "graphicsfixture.h"
#include "kernel/nfileserver2.h"
#include "scene/nsceneserver.h"
#include "shadow2/nshadowserver2.h"
#include "support/printcapture.h"
#include "support/tempfolder.h"
#include "variable/nvariableserver.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{
/// a closed server over the engine servers, for the tests of Open itself
class ServerOpenTest : public testing::Test
{
protected:
    // The kernel comes first, then the engine servers that live on it. "data:" is pointed at a
    // folder with an empty tables directory, so the animation table is missing unless a test
    // writes it. The server is created but left closed, so that each test can set it up before
    // calling Open.
    void SetUp() override
    {
        this->kernel = new nKernelServer;
        this->engine = std::make_unique<EngineGfxServers>(this->kernel);
        ASSERT_TRUE(this->folder.Enter("serveropen"));
        std::filesystem::create_directories(this->folder.Path() / "data/tables");
        nFileServer2::Instance()->SetAssign("data", (this->folder.Path().string() + "/data/").c_str());
        this->server = Graphics::Server::Create();
        this->server->SetRenderPath(this->engine->RenderPath().c_str());
    }

    // Things go in the reverse order of their making: the graphics server before the engine
    // servers it uses, and the kernel after both.
    void TearDown() override
    {
        // IsOpen decides, not the result of Open: a test may have closed the server itself, and a
        // failed Open leaves it open.
        if (this->server->IsOpen())
        {
            this->server->Close();
        }
        this->server = nullptr;
        this->engine.reset();
        delete this->kernel;
        this->folder.Leave();
    }

    nKernelServer* kernel = nullptr;
    std::unique_ptr<EngineGfxServers> engine;
    TempFolder folder;
    Ptr<Graphics::Server> server;
};

// The complete line Open prints when the table file is missing, including the line break.
const char* const AnimsWarning = "Graphics::Server::Open(): Warning, data:tables/anims.xml doesn't exist!\n";
} // namespace

TEST_F(ServerOpenTest, OpenShowsABlackFirstPictureAndCreatesItsServices)
{
    // The capture has to exist before Open, because the warning is printed during that call.
    PrintCapture prints;
    ASSERT_TRUE(this->server->Open());
    EXPECT_TRUE(prints.Contains(AnimsWarning)) << prints.Text();
    EXPECT_TRUE(nSceneServer::Instance()->IsOpen());
    EXPECT_TRUE(nSceneServer::Instance()->GetObeyLightLinks());
    EXPECT_TRUE(Graphics::ResourceManager::Instance()->IsOpen());
    EXPECT_TRUE(Graphics::VisibilityServer::Instance()->IsOpen());
    // Receives the reason when the log does not match, for the failure message.
    std::string why;
    // colour, depth and stencil; opaque black; depth 1; stencil 0
    EXPECT_TRUE(this->engine->Recording().GetLog().Matches(
        { "BeginScene()", "Clear(0x7, 0xff000000, 1, 0)", "EndScene()", "Present()" }, &why))
        << why;
    this->server->Close();
    EXPECT_FALSE(this->server->IsOpen());
    // The two services end differently: the scene server is closed but its instance can still be
    // asked, while the resource manager's instance is gone altogether.
    EXPECT_FALSE(nSceneServer::Instance()->IsOpen());
    EXPECT_FALSE(Graphics::ResourceManager::HasInstance());
}

TEST_F(ServerOpenTest, FeatureSetNamesAreMatchedCaseSensitively)
{
    const struct
    {
        const char* name;
        // The override the graphics server should hold after Open. "DX9" in capitals is not
        // recognised and gives InvalidFeatureSet.
        nGfxServer2::FeatureSet code;
        const char* printed;
    } cases[] = {
        { "dx9", nGfxServer2::DX9, "'dx9'" },
        { "dx9low", nGfxServer2::DX9LOW, "'dx9low'" },
        { "dx9flt", nGfxServer2::DX9FLT, "'dx9flt'" },
        { "DX9", nGfxServer2::InvalidFeatureSet, "'invalid'" },
    };
    nGfxServer2* gfx = nGfxServer2::Instance();
    for (const auto& c : cases)
    {
        PrintCapture prints;
        // Start from an override other than the expected one, so that a match can only come from
        // the calls below. The DX9FLT case starts from DX9, the others from DX9FLT.
        gfx->SetFeatureSetOverride(nGfxServer2::DX9FLT == c.code ? nGfxServer2::DX9 : nGfxServer2::DX9FLT);
        // Drops anything the preparation printed, so the message found later belongs to this case.
        prints.Clear();
        this->server->SetFeatureSet(c.name);
        // Open succeeds for the unknown name too; the name is turned into the invalid code rather
        // than refused.
        ASSERT_TRUE(this->server->Open());
        EXPECT_EQ(gfx->GetFeatureSetOverride(), c.code) << c.name;
        EXPECT_TRUE(prints.Contains(std::string("nGfxServer2: set feature set override to ") + c.printed + "\n"))
            << c.name << ": " << prints.Text();
        // The same server is opened again for the next case, so it has to be closed first.
        this->server->Close();
    }
    // no name: no override and no message
    PrintCapture prints;
    // A value that Open has to leave as it is, since no feature set is asked for.
    gfx->SetFeatureSetOverride(nGfxServer2::DX9LOW);
    prints.Clear();
    this->server->SetFeatureSet("");
    ASSERT_TRUE(this->server->Open());
    EXPECT_EQ(gfx->GetFeatureSetOverride(), nGfxServer2::DX9LOW);
    EXPECT_FALSE(prints.Contains("feature set override")) << prints.Text();
}

TEST_F(ServerOpenTest, AnExistingAnimationTableFileIsOpenedWithoutWarning)
{
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before Open looks for it. Its content is not XML, and Open still succeeds.
    std::ofstream(this->folder.Path() / "data/tables/anims.xml") << "x";
    PrintCapture prints;
    ASSERT_TRUE(this->server->Open());
    EXPECT_FALSE(prints.Contains("anims.xml")) << prints.Text();
}

TEST_F(ServerOpenTest, ADisplayThatCannotOpenFailsOpenAndLeavesItOpenForClose)
{
    // The recording device is told to fail its creation, which makes the display fail inside Open.
    this->engine->Recording().GetScript().createDeviceResult = Gfx::NotAvailable;
    EXPECT_FALSE(this->server->Open());
    // A caller has to call Close even after Open returned false, as the server counts as open from
    // then on.
    EXPECT_TRUE(this->server->IsOpen());
    EXPECT_FALSE(nSceneServer::Instance()->IsOpen());
    this->server->Close();
    EXPECT_FALSE(this->server->IsOpen());
}

TEST_F(GraphicsTest, BeginRenderSetsTheShadowDistances)
{
    this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    // The value before the first frame; BeginRender replaces it with the sum of the two shadow
    // distances.
    EXPECT_FLOAT_EQ(nShadowServer2::Instance()->GetMaxShadowDistance(), 30.0f);
    ASSERT_TRUE(this->server->BeginRender());
    nVariableServer* vars = nVariableServer::Instance();
    // The variable is looked up once after the first BeginRender, and the same pointer is read
    // again after the second.
    nVariable* distances = vars->GetGlobalVariableContext().GetVariable(vars->GetVariableHandleByName("ShadowDistances"));
    ASSERT_NE(distances, nullptr);
    const vector4 value = distances->GetVector4();
    EXPECT_EQ(value.x, 10.0f);
    EXPECT_EQ(value.y, 5.0f);
    // 10 + 5 = 15.
    EXPECT_FLOAT_EQ(nShadowServer2::Instance()->GetMaxShadowDistance(), 15.0f);
    this->server->Render();
    this->server->EndRender();

    // a game whose camera stands farther off sets its own
    this->server->SetShadowDistances(60.0f, 20.0f);
    ASSERT_TRUE(this->server->BeginRender());
    EXPECT_EQ(distances->GetVector4().x, 60.0f);
    EXPECT_EQ(distances->GetVector4().y, 20.0f);
    EXPECT_FLOAT_EQ(nShadowServer2::Instance()->GetMaxShadowDistance(), 80.0f);
    this->server->Render();
    this->server->EndRender();
}

TEST_F(GraphicsTest, DialogBoxModeSkipsTheFrame)
{
    this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->engine->Gfx()->EnterDialogBoxMode();
    // Cleared so that the count below covers nothing but the refused BeginRender.
    this->engine->Recording().GetLog().Clear();
    // When BeginRender returns false no frame was begun, so Render and EndRender are not called.
    EXPECT_FALSE(this->server->BeginRender());
    // Still the value from before any frame: BeginRender gave up before it set the shadow
    // distances.
    EXPECT_FLOAT_EQ(nShadowServer2::Instance()->GetMaxShadowDistance(), 30.0f);
    EXPECT_EQ(this->engine->Recording().GetLog().Count("BeginScene()"), 0);
    this->engine->Gfx()->LeaveDialogBoxMode();
    EXPECT_TRUE(this->server->BeginRender());
    this->server->Render();
    this->server->EndRender();
}

TEST_F(GraphicsTest, DebugFlagsChooseTheDebugViews)
{
    this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->Node("unit", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    Ptr<Graphics::Entity> entity = this->NewEntity("unit", vector3(0.0f, 0.0f, -10.0f));
    this->level->AttachEntity(entity);
    for (int flags : { 0x100, 0x1 })
    {
        // Switches the flag on, and the same call at the end of the pass switches it off again, so
        // each pass runs with its own flag alone.
        this->debugManager->ToggleDebugFlag(flags);
        ASSERT_TRUE(this->server->BeginRender());
        this->server->Render();
        // Cleared after the normal picture, so only the draw calls of RenderDebug are counted.
        this->engine->Recording().GetLog().Clear();
        this->server->RenderDebug();
        // the level's view draws one box shape per shape entity; the visibility view draws none yet
        EXPECT_EQ(this->engine->Recording().GetLog().Count("DrawIndexedPrimitive(*"), (0x1 == flags) ? 1 : 0)
            << std::hex << flags;
        this->server->EndRender();
        this->debugManager->ToggleDebugFlag(flags);
    }
    this->level->RemoveEntity(entity);
}

TEST_F(GraphicsTest, ClassDistancesBelongToTheExactClass)
{
    // None of the expected results is -1, so the first check would notice values that were left
    // unwritten.
    float nearDist = -1.0f, farDist = -1.0f, minSize = -1.0f;
    this->server->GetEntityClassDistances(&Graphics::Entity::RTTI, nearDist, farDist, minSize);
    // A class without an entry gets near 0, far 1000 and minimum size 0. The tolerance of 0 makes
    // the comparison exact.
    EXPECT_TRUE(vector3(nearDist, farDist, minSize).IsEqual(vector3(0.0f, 1000.0f, 0.0f), 0.0f));
    this->server->SetEntityClassDistances(&Graphics::Entity::RTTI, 5.0f, 200.0f, 0.1f);
    // A second call for the same class replaces the whole entry.
    this->server->SetEntityClassDistances(&Graphics::Entity::RTTI, 6.0f, 300.0f, 0.2f);
    this->server->GetEntityClassDistances(&Graphics::Entity::RTTI, nearDist, farDist, minSize);
    EXPECT_TRUE(vector3(nearDist, farDist, minSize).IsEqual(vector3(6.0f, 300.0f, 0.2f), 0.0f));
    // a derived class does not inherit the entry
    this->server->GetEntityClassDistances(&Graphics::CameraEntity::RTTI, nearDist, farDist, minSize);
    EXPECT_TRUE(vector3(nearDist, farDist, minSize).IsEqual(vector3(0.0f, 1000.0f, 0.0f), 0.0f));

    // activation takes the exact class's triple
    this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->Node("unit", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    Ptr<Graphics::Entity> entity = this->NewEntity("unit", vector3(0.0f, 0.0f, -10.0f));
    // The distances are read from the entity only after attaching, because that is when it takes
    // them from its class's entry.
    this->level->AttachEntity(entity);
    EXPECT_EQ(entity->GetFarDistance(), 300.0f);
    EXPECT_EQ(entity->GetNearDistance(), 6.0f);
    EXPECT_EQ(entity->GetMinScreenSize(), 0.2f);
    this->level->RemoveEntity(entity);
}

TEST_F(GraphicsTest, SetLevelDropsTheVisibilityBoxesAndSwitchesTheCamera)
{
    // Without a level there is no camera.
    EXPECT_EQ(this->server->GetCamera(), nullptr);
    Ptr<Graphics::Level> first = this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    Graphics::VisibilityServer* vis = Graphics::VisibilityServer::Instance();
    vis->BeginAttachBoxes();
    // Boxes are added between BeginAttachBoxes and EndAttachBoxes.
    vis->AttachBox(Graphics::VisibilityBox::Create());
    vis->EndAttachBoxes();
    ASSERT_EQ(vis->GetBoxes().Size(), 1);
    // Making the second level also makes it current, which empties the box list. The pointer to
    // the first level keeps that level alive, so its camera can still be compared below.
    Ptr<Graphics::Level> second = this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    EXPECT_EQ(vis->GetBoxes().Size(), 0);
    EXPECT_EQ(this->server->GetCamera(), second->GetCamera());
    EXPECT_NE(first->GetCamera(), second->GetCamera());
}
