//------------------------------------------------------------------------------
//  tests/framework/graphics/offscreenrenderertest.cc
//
//  The offscreen renderers on the recording device: names, sizes and
//  formats, the texture's refresh state, and a render of every kind that
//  leaves the section, the scene server and the device camera as it found
//  them while the passes it names render into its texture.
//------------------------------------------------------------------------------
#include "foundation/factory.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx2/ntexture2.h"
#include "graphics/guioffscreenrenderer.h"
#include "graphics/lightentity.h"
#include "graphics/offscreenentityrenderer.h"
#include "graphics/offscreenlevelrenderer.h"
#include "offscreenfixture.h"
#include "resource/nresourceserver.h"

#include <gtest/gtest.h>

namespace Probe
{
/// an entity that remembers the device's view while it renders
class ViewProbe : public Graphics::Entity
{
    FrameworkDeclareClass(ViewProbe);

public:
    // Does not call the base Render, so the probe only records and hands nothing to the scene. The
    // view has to be read here, during the render, because the renderer gives the old one back
    // afterwards.
    void Render() override
    {
        this->seenView = nGfxServer2::Instance()->GetTransform(nGfxServer2::View);
        this->rendered = true;
    }

    matrix44 seenView;
    // Tells a probe that was rendered from one that was not; the matrix above means something only
    // once this is true.
    bool rendered = false;
};
FrameworkImplementClass(Probe::ViewProbe, Graphics::Entity);
} // namespace Probe

namespace
{
class OffscreenRendererTest : public OffscreenTest
{
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        // Open makes the renderers from a class name, so each kind must be known to the factory
        // before a test asks for it.
        Graphics::GuiOffscreenRenderer::RegisterWithFactory();
        Graphics::OffscreenLevelRenderer::RegisterWithFactory();
        Graphics::OffscreenEntityRenderer::RegisterWithFactory();
    }

    /// a renderer of a kind made by class name, on the section "offscreen", open
    Ptr<Graphics::OffscreenRendererBase> Open(const char* className)
    {
        Foundation::Factory* factory = Foundation::Factory::Instance();
        // The cast is unchecked, so the class name must be that of a kind derived from
        // OffscreenRendererBase.
        Graphics::OffscreenRendererBase* renderer = static_cast<Graphics::OffscreenRendererBase*>(factory->Create(className));
        renderer->SetSectionName("offscreen");
        // Size and section are set before Open, because Open creates the texture with the size the
        // renderer has at that moment.
        renderer->SetWidth(16);
        renderer->SetHeight(8);
        renderer->Open();
        return renderer;
    }

    /// the recording device
    Gfx::RecordingDevice* Device() const
    {
        // The static cast holds because the fixture's engine runs on the recording device; with
        // another device behind it the script and the log would not exist.
        return static_cast<Gfx::RecordingDevice*>(this->engine->Gfx()->GetD3D9Device());
    }
};

/// the kinds that render a section, made by class name
class OffscreenKindTest : public OffscreenRendererTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        OffscreenRendererTest::SetUp();
        // The level kind needs a level to render. The other kinds get the same one, so that all of
        // them run the test under equal conditions.
        this->NewLevel(1, Box(vector3(-100.0f, -100.0f, -100.0f), vector3(100.0f, 100.0f, 100.0f)));
    }
};
} // namespace

// All kinds draw from one counter: if the base gets number 4, the next two get 5 and 6, whatever
// their class. The first number is read and not assumed, as renderers made earlier in the process
// have moved the counter on.
TEST_F(OffscreenRendererTest, NamesCountOnAcrossKinds)
{
    Ptr<Graphics::OffscreenRendererBase> base = Graphics::OffscreenRendererBase::Create();
    Ptr<Graphics::GuiOffscreenRenderer> gui = Graphics::GuiOffscreenRenderer::Create();
    Ptr<Graphics::OffscreenLevelRenderer> levelKind = Graphics::OffscreenLevelRenderer::Create();
    const nString prefix = "CorrindelOffscreen";
    // An ASSERT, because the next line skips the length of the prefix and would read the wrong
    // characters in a name without it.
    ASSERT_EQ(base->GetName().FindStringIndex(prefix, 0), 0) << base->GetName().Get();
    const int n = atoi(base->GetName().Get() + prefix.Length());
    EXPECT_GE(n, 1);
    EXPECT_STREQ(gui->GetName().Get(), (prefix + nString::FromInt(n + 1)).Get());
    EXPECT_STREQ(levelKind->GetName().Get(), (prefix + nString::FromInt(n + 2)).Get());
}

TEST_F(OffscreenRendererTest, DefaultsAndSizesClampToTheDisplay)
{
    Ptr<Graphics::OffscreenRendererBase> renderer = Graphics::OffscreenRendererBase::Create();
    EXPECT_EQ(renderer->GetWidth(), 160);
    EXPECT_EQ(renderer->GetHeight(), 96);
    EXPECT_EQ(renderer->GetFormat(), nTexture2::A8R8G8B8);
    EXPECT_STREQ(renderer->GetSectionName().Get(), "default");
    EXPECT_FALSE(renderer->IsOpen());
    // A size beyond the display is cut down to the display and not refused; zero, in contrast,
    // trips an assertion.
    renderer->SetWidth(5000);
    renderer->SetHeight(5000);
    EXPECT_EQ(renderer->GetWidth(), this->displayWidth);
    EXPECT_EQ(renderer->GetHeight(), this->displayHeight);
    // A smaller size is taken as it is, even after one that was clamped.
    renderer->SetWidth(20);
    renderer->SetHeight(10);
    EXPECT_EQ(renderer->GetWidth(), 20);
    EXPECT_EQ(renderer->GetHeight(), 10);
}

TEST_F(OffscreenRendererTest, OpenCreatesAnEmptyTargetByNameAndCloseReleasesIt)
{
    Ptr<Graphics::OffscreenRendererBase> renderer = Graphics::OffscreenRendererBase::Create();
    renderer->SetName("offscreenByName");
    renderer->SetWidth(12);
    renderer->SetHeight(6);
    renderer->SetFormat(nTexture2::X8R8G8B8);
    renderer->Open();
    nTexture2* target = renderer->GetRenderTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_STREQ(target->GetName(), "offscreenByName");
    EXPECT_EQ(target->GetWidth(), 12);
    EXPECT_EQ(target->GetHeight(), 6);
    EXPECT_EQ(target->GetFormat(), nTexture2::X8R8G8B8);
    // The texture is made without content, which is why the renderer asks for a refresh right
    // after opening.
    EXPECT_EQ(target->GetUsage(), nTexture2::RenderTargetColor | nTexture2::CreateEmpty);
    EXPECT_FALSE(target->GetUseMultiSampling());
    EXPECT_TRUE(renderer->NeedsRefresh());
    renderer->Close();
    EXPECT_FALSE(renderer->IsOpen());
    EXPECT_EQ(renderer->GetRenderTarget(), nullptr);
    // The pointer above could be null while the texture lives on, so the resource server is asked
    // by name to show that it is really gone.
    EXPECT_EQ(nResourceServer::Instance()->FindResource("offscreenByName", nResource::Texture), nullptr);
}

TEST_F(OffscreenRendererTest, DestructionClosesAnOpenRenderer)
{
    Ptr<Graphics::OffscreenRendererBase> renderer = Graphics::OffscreenRendererBase::Create();
    renderer->SetName("closedByDestruction");
    renderer->Open();
    // Drops the last reference without a Close; the destructor has to release the texture, or the
    // name would still be found.
    renderer = nullptr;
    EXPECT_EQ(nResourceServer::Instance()->FindResource("closedByDestruction", nResource::Texture), nullptr);
}

// Goes through the texture's states in turn: empty after opening, valid after a render, empty
// again after a reset, valid once more and finally lost. Both empty and lost must ask for a
// refresh.
TEST_F(OffscreenRendererTest, NeedsRefreshAfterOpenAndAfterADeviceLossButNotAfterARender)
{
    Ptr<Graphics::OffscreenRendererBase> renderer = this->Open("Graphics::GuiOffscreenRenderer");
    EXPECT_TRUE(renderer->NeedsRefresh());
    renderer->Render();
    EXPECT_FALSE(renderer->NeedsRefresh());
    // the device drops the content while lost and makes the target again, empty, at the reset
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset };
    EXPECT_TRUE(this->engine->Gfx()->TestResetDevice());
    EXPECT_EQ(renderer->GetRenderTarget()->GetState(), nResource::Empty);
    EXPECT_TRUE(renderer->NeedsRefresh());
    renderer->Render();
    EXPECT_FALSE(renderer->NeedsRefresh());
    // The state is set by hand, because after the reset above the texture was already empty and
    // the lost state never showed.
    renderer->GetRenderTarget()->SetState(nResource::Lost);
    EXPECT_TRUE(renderer->NeedsRefresh());
}

// With the device lost, the frame does not begin and nothing is cleared or drawn. The target still
// counts as valid afterwards, so NeedsRefresh does not ask for another try, and the passes and the
// camera are given back on this path too.
TEST_F(OffscreenRendererTest, ARenderWhoseFrameCannotBeginStillLeavesAValidTarget)
{
    Ptr<Graphics::OffscreenRendererBase> renderer = this->Open("Graphics::GuiOffscreenRenderer");
    const Snapshot before = this->Take();
    Gfx::RecordingDevice* device = this->Device();
    // Set only after Open, so that the texture is created on a working device and just the render
    // meets the loss.
    device->GetScript().cooperativeLevels = { Gfx::DeviceLost };
    this->engine->Recording().GetLog().Clear();
    renderer->Render();
    EXPECT_EQ(this->engine->Recording().GetLog().Count("Clear(*"), 0);
    EXPECT_FALSE(renderer->NeedsRefresh());
    EXPECT_TRUE(this->Take() == before);
}

// A plain TEST without the fixture: the setters check their arguments without an engine. Each
// renderer is created inside the death statement, so it exists in the child process only.
TEST(OffscreenRendererDeathTest, RefusesCompressedFormatsAndEmptySizes)
{
    // In this style the child starts the test program afresh and runs up to the statement, instead
    // of going on from a copy of a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // One text serves all five formats, since a failed assertion prints its whole expression and
    // that expression contains the check for DXT1.
    const char* formatAssertion = "f != nTexture2::DXT1";
    for (int format : { (int)nTexture2::DXT1, (int)nTexture2::DXT2, (int)nTexture2::DXT3, (int)nTexture2::DXT4,
                        (int)nTexture2::DXT5 })
    {
        EXPECT_DEATH(Graphics::OffscreenRendererBase::Create()->SetFormat(format), formatAssertion) << format;
    }
    EXPECT_DEATH(Graphics::OffscreenRendererBase::Create()->SetWidth(0), "w > 0");
    EXPECT_DEATH(Graphics::OffscreenRendererBase::Create()->SetHeight(0), "h > 0");
    EXPECT_DEATH(Graphics::OffscreenRendererBase::Create()->SetName(""), "n.IsValid");
}

// Runs once for each kind. The first render has one pass recoloured and one disabled, the second
// has both enabled; the number of Clear calls in the log shows which passes really ran.
TEST_P(OffscreenKindTest, ARenderRedirectsTheMainTargetAndGivesEverythingBack)
{
    Ptr<Graphics::OffscreenRendererBase> renderer = this->Open(GetParam());
    // Red with alpha 0 is packed as 0x00ff0000, alpha first. That cannot be confused with the
    // pass's own colour of 0.25 0.5 0.75 and alpha 1.
    renderer->SetPassClearColor("colour", vector4(1.0f, 0.0f, 0.0f, 0.0f));
    // A clear colour for a pass the section does not have is passed over, unlike an enabled flag,
    // which ends the program.
    renderer->SetPassClearColor("missing", vector4(0.0f, 0.0f, 1.0f, 1.0f));
    renderer->SetPassEnabled("aside", false);
    this->MoveDeviceCamera();
    // The scene server is put on another section than the one rendered, so a renderer that leaves
    // "offscreen" set fails the comparison.
    nSceneServer::Instance()->SetRenderPathSection("default");
    // Taken after the camera and the section were changed, so these values and not the initial
    // ones must come back.
    const Snapshot before = this->Take();
    Gfx::CallLog& log = this->engine->Recording().GetLog();
    log.Clear();
    renderer->Render();
    EXPECT_TRUE(this->Take() == before);
    EXPECT_FALSE(renderer->NeedsRefresh());
    // Of the three passes, "colour" clears, "toggle" has no clear values and "aside" is disabled,
    // which leaves one.
    EXPECT_EQ(log.Count("Clear(*"), 1) << "the disabled aside pass clears nothing\n" << log.ToString();
    EXPECT_EQ(log.Count("Clear(*, 0x00ff0000, *"), 1) << "the colour pass clears to the renderer's colour\n"
                                                       << log.ToString();
    // a render whose clear colours and enabled flags change nothing lets aside clear again
    renderer->SetPassEnabled("aside", true);
    log.Clear();
    renderer->Render();
    EXPECT_EQ(log.Count("Clear(*"), 2) << log.ToString();
}

// These names go to the factory as they stand, so each must match a class registered in SetUp. The
// base class is not among them; a new kind needs an entry here and a registration there.
INSTANTIATE_TEST_SUITE_P(Kinds, OffscreenKindTest,
                         testing::Values("Graphics::GuiOffscreenRenderer", "Graphics::OffscreenLevelRenderer",
                                         "Graphics::OffscreenEntityRenderer"));

TEST_F(OffscreenRendererTest, GuiKindConsumesItsEntitiesWithEveryRender)
{
    this->Node("panel", Box(vector3(-1.0f, -1.0f, -1.0f), vector3(1.0f, 1.0f, 1.0f)));
    Ptr<Graphics::Entity> panel = this->NewEntity("panel", vector3(0.0f, 0.0f, 0.0f));
    // The entity is in no level, and this kind leaves activation to its caller, so the test
    // activates it here and deactivates it at the end.
    panel->OnActivate();
    Ptr<Graphics::GuiOffscreenRenderer> renderer = Graphics::GuiOffscreenRenderer::Create();
    renderer->SetSectionName("offscreen");
    renderer->Open();
    renderer->AddEntity(panel);
    renderer->Render();
    // The scene keeps its roots after the render until the next one begins, so they can be counted
    // here.
    EXPECT_EQ(nSceneServer::Instance()->GetNumRoots(), 1);
    // The list is good for one render: whoever wants the panel in the next picture has to add it
    // again.
    EXPECT_TRUE(renderer->GetEntities().IsEmpty());
    renderer->Render();
    EXPECT_EQ(nSceneServer::Instance()->GetNumRoots(), 0) << "the list was not refilled";
    panel->OnDeactivate();
}

TEST_F(OffscreenRendererTest, GuiKindSeesThroughTheInverseOfTheDeviceProjection)
{
    Ptr<Graphics::GuiOffscreenRenderer> renderer = Graphics::GuiOffscreenRenderer::Create();
    renderer->SetSectionName("offscreen");
    renderer->Open();
    nCamera2 camera(45.0f, 2.0f, 0.5f, 100.0f);
    nGfxServer2::Instance()->SetCamera(camera);
    // Worked out before the render from the same camera that was given to the device. The renderer
    // must arrive at the same matrix on its own and set it as the view.
    matrix44 expected = camera.GetProjection();
    expected.InvertSimple();
    Ptr<Probe::ViewProbe> probe = Probe::ViewProbe::Create();
    renderer->AddEntity(probe);
    renderer->Render();
    // Stops here if the probe was not reached, because the comparison below would then look at a
    // matrix nobody filled.
    ASSERT_TRUE(probe->rendered);
    for (int i = 0; i < 16; i++)
    {
        // The single index is split into row and column: i = 6 gives row 1, column 2. Printed on
        // failure, it names the element.
        EXPECT_FLOAT_EQ(probe->seenView.m[i / 4][i % 4], expected.m[i / 4][i % 4]) << i;
    }
}

// The result belongs in the texture. A Present here would show an unfinished back buffer on the
// screen, while EndScene is still needed to close the frame.
TEST_F(OffscreenRendererTest, GuiKindEndsItsFrameWithoutPresenting)
{
    Ptr<Graphics::GuiOffscreenRenderer> renderer = Graphics::GuiOffscreenRenderer::Create();
    renderer->SetSectionName("offscreen");
    renderer->Open();
    Gfx::CallLog& log = this->engine->Recording().GetLog();
    log.Clear();
    renderer->Render();
    EXPECT_EQ(log.Count("Present(*"), 0) << "the frame is not presented";
    EXPECT_EQ(log.Count("EndScene()"), 1) << log.ToString();
}

TEST_F(OffscreenRendererTest, UnknownSectionIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ptr<Graphics::OffscreenRendererBase> renderer = this->Open("Graphics::GuiOffscreenRenderer");
    // The new name is taken without complaint, even on an open renderer; it is looked up only when
    // Render runs, and that is where the program ends.
    renderer->SetSectionName("nowhere");
    EXPECT_DEATH(renderer->Render(), "OffscreenRendererBase: invalid render path section 'nowhere'!");
}

TEST_F(OffscreenRendererTest, EnabledFlagOfAnUnknownPassDies)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ptr<Graphics::OffscreenRendererBase> renderer = this->Open("Graphics::GuiOffscreenRenderer");
    renderer->SetPassEnabled("missing", true);
    // The render saves the old flag of each pass it finds. With one flag requested and no pass
    // "missing" the counts are 1 and 0, so the assertion fails.
    EXPECT_DEATH(renderer->Render(), "this->passEnabledFlags.Size\\(\\) == this->passEnabledRestoreFlags.Size\\(\\)");
}

TEST_F(OffscreenRendererTest, LevelKindSeesTheLevelThroughItsOwnCameraAndGivesTheLevelsCameraBack)
{
    this->NewLevel(1, Box(vector3(-100.0f, -100.0f, -100.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->Node("unit", Box(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    // the level's camera at the origin looks down -z and sees nothing; the entity lies behind it
    Ptr<Graphics::Entity> behind = this->NewEntity("unit", vector3(0.0f, 0.0f, 20.0f));
    this->level->AttachEntity(behind);
    Graphics::CameraEntity* levelCamera = this->level->GetCamera();
    Ptr<Graphics::OffscreenLevelRenderer> renderer = Graphics::OffscreenLevelRenderer::Create();
    renderer->SetSectionName("offscreen");
    renderer->Open();
    Graphics::CameraEntity* own = renderer->GetCameraEntity();
    ASSERT_NE(own, nullptr);
    matrix44 turned;
    // Half a turn about y makes the camera look down +z, where the entity lies at z = 20.
    turned.RotateY(3.14159265f);
    own->SetTransform(turned);
    renderer->Render();
    // One root proves that the picture was taken through the renderer's camera; through the
    // level's camera there would be none.
    EXPECT_EQ(nSceneServer::Instance()->GetNumRoots(), 1) << "the renderer's camera, turned round, sees the entity";
    // The level holds its own camera again, active, while the renderer's camera is active only
    // during the render.
    EXPECT_EQ(this->level->GetCamera(), levelCamera);
    EXPECT_TRUE(levelCamera->IsActive());
    EXPECT_FALSE(own->IsActive());
    renderer->Close();
    EXPECT_EQ(renderer->GetCameraEntity(), nullptr);
}

namespace
{
class OffscreenEntityRendererTest : public OffscreenRendererTest
{
protected:
    void SetUp() override
    {
        OffscreenRendererTest::SetUp();
        this->Node("unit", Box(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
        this->renderer = Graphics::OffscreenEntityRenderer::Create();
        this->renderer->SetSectionName("offscreen");
        this->renderer->Open();
    }

    // The renderer is a member and would otherwise live until the fixture's destructor, after the
    // base TearDown. Its closing releases a texture, so it has to go while the engine is still
    // there.
    void TearDown() override
    {
        this->renderer = nullptr;
        OffscreenRendererTest::TearDown();
    }

    /// a point light without a cell
    static Ptr<Graphics::LightEntity> NewLight()
    {
        Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
        nLight description;
        description.SetType(nLight::Point);
        // The light stays at the origin, so a range of 100 easily covers the entities placed at z
        // = -5.
        description.SetRange(100.0f);
        light->SetLight(description);
        return light;
    }

    /// the number of links of both types
    static int Links(Graphics::Entity* entity)
    {
        // Counts both types, since a camera link left behind would be as wrong as a light link.
        return entity->GetNumLinks(Graphics::Entity::CameraLink) + entity->GetNumLinks(Graphics::Entity::LightLink);
    }

    Ptr<Graphics::OffscreenEntityRenderer> renderer;
};
} // namespace

// The flag asks for activation, but an entity in a cell belongs to its level and is left alone in
// both directions. Three entities cover this: one in a cell, one without a cell and with the flag,
// and one without the flag.
TEST_F(OffscreenEntityRendererTest, ActivatesAndDeactivatesOnlyEntitiesWithoutACell)
{
    this->NewLevel(1, Box(vector3(-100.0f, -100.0f, -100.0f), vector3(100.0f, 100.0f, 100.0f)));
    Ptr<Graphics::Entity> inLevel = this->NewEntity("unit", vector3(0.0f, 0.0f, -5.0f));
    Ptr<Graphics::Entity> loose = this->NewEntity("unit", vector3(0.0f, 0.0f, -5.0f));
    Ptr<Graphics::Entity> passive = this->NewEntity("unit", vector3(0.0f, 0.0f, -5.0f));

    this->level->AttachEntity(inLevel);
    ASSERT_NE(inLevel->GetCell(), nullptr);
    this->renderer->AddEntity(inLevel, true);
    this->renderer->AddEntity(loose, true);
    this->renderer->AddEntity(passive, false);
    EXPECT_TRUE(loose->IsActive());
    EXPECT_FALSE(passive->IsActive());
    // Asks for deactivation although the level holds the entity; if that were obeyed, the entity
    // would go inactive while still in its cell.
    this->renderer->RemoveEntity(inLevel, true);
    EXPECT_TRUE(inLevel->IsActive()) << "the level deactivates what its cells hold";
    this->renderer->RemoveEntity(loose, true);
    EXPECT_FALSE(loose->IsActive());
    this->renderer->RemoveEntity(passive, false);
    EXPECT_TRUE(this->renderer->GetEntities().IsEmpty());

    Ptr<Graphics::LightEntity> light = NewLight();
    // Lights take no flag; one without a cell is activated when added and deactivated when
    // removed.
    this->renderer->AddLight(light);
    EXPECT_TRUE(light->IsActive());
    this->renderer->RemoveLight(light);
    EXPECT_FALSE(light->IsActive());
}

// No level is made here: the renderer works from its own lists and links camera, lights and
// entities itself for the length of one render.
TEST_F(OffscreenEntityRendererTest, RendersTheVisibleEntitiesLitAndLeavesNoLinks)
{
    Ptr<Graphics::Entity> visible = this->NewEntity("unit", vector3(0.0f, 0.0f, -5.0f));
    Ptr<Graphics::Entity> hidden = this->NewEntity("unit", vector3(0.0f, 0.0f, -5.0f));
    hidden->SetVisible(false);
    Ptr<Graphics::LightEntity> light = NewLight();
    this->renderer->AddEntity(visible, true);
    this->renderer->AddEntity(hidden, true);
    this->renderer->AddLight(light);
    this->renderer->Render();
    nSceneServer* scene = nSceneServer::Instance();
    ASSERT_EQ(scene->GetNumRoots(), 2) << "the light and the visible entity";
    // A root is an index into the scene's groups, so each one takes two steps to reach. The light
    // comes first, before the entity it lights.
    EXPECT_EQ(scene->GetGroupAt(scene->GetRootAt(0)).renderContext, &light->GetRenderContext());
    EXPECT_EQ(scene->GetGroupAt(scene->GetRootAt(1)).renderContext, &visible->GetRenderContext());
    // The link between the render contexts is still there after the render, unlike the links
    // between the entities checked below.
    ASSERT_EQ(visible->GetRenderContext().GetNumLinks(), 1) << "lit by the light";
    EXPECT_EQ(visible->GetRenderContext().GetLinkAt(0), &light->GetRenderContext());
    EXPECT_TRUE(visible->GetRenderContext().GetFlag(nRenderContext::ShapeVisible));
    // The casts bring the camera and the light to the common base pointer, as all elements of the
    // list must have one type.
    for (Graphics::Entity* entity : { (Graphics::Entity*)this->renderer->GetCameraEntity(), (Graphics::Entity*)light.get(),
                                      visible.get(), hidden.get() })
    {
        EXPECT_EQ(Links(entity), 0) << entity->GetType();
    }
}

TEST_F(OffscreenEntityRendererTest, CloseRemovesEverythingFromTheLastAndDeactivatesTheLooseOnes)
{
    Ptr<Graphics::Entity> first = this->NewEntity("unit", vector3(0.0f, 0.0f, -5.0f));
    Ptr<Graphics::Entity> second = this->NewEntity("unit", vector3(0.0f, 0.0f, -5.0f));
    Ptr<Graphics::LightEntity> light = NewLight();
    this->renderer->AddEntity(first, true);
    this->renderer->AddEntity(second, true);
    this->renderer->AddLight(light);
    // Nothing was removed beforehand, so Close has to empty both lists and deactivate what it
    // activated. The test's own pointers keep the three alive for the checks.
    this->renderer->Close();
    EXPECT_TRUE(this->renderer->GetEntities().IsEmpty());
    EXPECT_TRUE(this->renderer->GetLights().IsEmpty());
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_FALSE(light->IsActive());
    EXPECT_EQ(this->renderer->GetCameraEntity(), nullptr);
}

// Each failing call runs in a child process, so the list in this process still holds the entity
// exactly once and the last line can remove it in the normal way.
TEST_F(OffscreenEntityRendererTest, AddingTwiceOrRemovingAStrangerDies)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ptr<Graphics::Entity> entity = this->NewEntity("unit", vector3(0.0f, 0.0f, -5.0f));
    this->renderer->AddEntity(entity, false);
    EXPECT_DEATH(this->renderer->AddEntity(entity, false), "-1 == this->graphicsEntities.FindIndex\\(entity\\)");
    // The stranger is created inside the statement and has never been added, so the search yields
    // -1 and the assertion stops the removal before that index is used.
    EXPECT_DEATH(this->renderer->RemoveEntity(this->NewEntity("unit", vector3(0.0f, 0.0f, 0.0f)), false), "-1 != index");
    EXPECT_DEATH(this->renderer->RemoveLight(NewLight()), "-1 != index");
    this->renderer->RemoveEntity(entity, false);
}
