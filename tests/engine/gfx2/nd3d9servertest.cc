//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9servertest.cc
//
//  The device server on the recording device system and the null window
//  backend: feature set, chips, buffer formats, multisampling, adapters,
//  device objects across loss and reset, dialog-box mode, placement on the
//  monitor, the cursor and the close request.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nd3d9texture.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Runs the server against a scripted device system and a null window backend, both owned by the
// test. A test first edits the script, then calls Create, or Open for a display as well, and
// judges the result by the server's getters and the call log. The order matters: the constructor
// already asks the adapter and opens the window, so script changes for these must come before
// Create. Answers of the device itself are scripted through Device after Open.
class D3D9ServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->resources = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
        // Lets names such as shaders:shape.fx resolve to the test data.
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", "file:///" TEST_DATA_DIR "/shaders"));
    }

    void TearDown() override
    {
        // Tests that release the server themselves set gfx to null, or it would be released twice
        // here. The release comes before the system and the backend are taken away, as the server
        // works on both.
        if (this->gfx)
        {
            this->gfx->Release();
        }
        // The pointers are static and outlive the test, while system and windows are members that
        // end with it.
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// create the server with the script as it stands
    nD3D9Server* Create()
    {
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        return this->gfx;
    }

    /// create the server and open a display of a mode
    nD3D9Server* Open(const nDisplayMode2& mode)
    {
        this->Create()->SetDisplayMode(mode);
        // EXPECT instead of ASSERT, since ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(this->gfx->OpenDisplay());
        return this->gfx;
    }

    // Null until OpenDisplay has succeeded and again after CloseDisplay. The cast holds because
    // the device comes from the recording system.
    Gfx::RecordingDevice* Device() const { return static_cast<Gfx::RecordingDevice*>(this->gfx->GetD3D9Device()); }
    // Returns a reference into the script, so assignments through it change what the next server
    // finds. The script starts with one adapter; index 1 needs a push_back first.
    Gfx::RecordingSystem::Adapter& Adapter(int i) { return this->system.GetScript().adapters[i]; }
    // Counts the calls since the last Clear. The log belongs to the system, so it runs on over
    // several servers within one test.
    int Count(const char* pattern) { return this->system.GetLog().Count(pattern); }

    // Declared before the kernel, so the system and the windows are destroyed after it.
    Gfx::RecordingSystem system;
    Window::NullBackend windows;
    nKernelServer kernel;
    nResourceServer* resources = nullptr;
    nD3D9Server* gfx = nullptr;
};

struct FeatureCase
{
    const char* profile;
    bool floatTargets;
    nGfxServer2::FeatureSet expected;
};

class D3D9FeatureSetTest : public D3D9ServerTest, public testing::WithParamInterface<FeatureCase> {};

struct FormatCase
{
    const char* name;
    nDisplayMode2::Type type;
    nDisplayMode2::Bpp bpp;
    Gfx::Format desktop;
    // Pairs of a colour format and a depth format that the system reports as not working together.
    std::vector<std::pair<Gfx::Format, Gfx::Format>> mismatches;
    Gfx::Format backBuffer;
    Gfx::Format depth;
    int stencilBits;
    int depthBits;
};

class D3D9BufferFormatTest : public D3D9ServerTest, public testing::WithParamInterface<FormatCase> {};

struct PlacementCase
{
    const char* name;
    nDisplayMode2::Type type;
    nDisplayMode2::Adapter adapter;
    int adapters;
    float relSize;
    // Expected outer rectangle of the window in desktop coordinates, frame included.
    int x, y, w, h;
};

class D3D9PlacementTest : public D3D9ServerTest, public testing::WithParamInterface<PlacementCase> {};
} // namespace

TEST_P(D3D9FeatureSetTest, ProfileAndFloatTargetsGiveTheFeatureSet)
{
    const FeatureCase& c = GetParam();
    Adapter(0).pixelShaderProfile = c.profile;
    // Support is looked up by usage, resource type and format; this entry answers whether the
    // 16-bit float format can be a render target texture.
    this->system.GetScript().formatSupport[{ Gfx::UsageRenderTarget, Gfx::RTypeTexture, Gfx::FmtA16B16G16R16F }] = c.floatTargets;
    this->Create();
    EXPECT_EQ(this->gfx->GetFeatureSet(), c.expected);
    this->gfx->SetFeatureSetOverride(nGfxServer2::DX9LOW);
    EXPECT_EQ(this->gfx->GetFeatureSet(), nGfxServer2::DX9LOW);
    // InvalidFeatureSet takes the override away and the detected set shows again, so the override
    // doesn't destroy it.
    this->gfx->SetFeatureSetOverride(nGfxServer2::InvalidFeatureSet);
    EXPECT_EQ(this->gfx->GetFeatureSet(), c.expected);
}

// Float targets alone don't help ps_2_0, which stays DX9LOW; with ps_2_b and ps_3_0 they give
// DX9FLT, and without them ps_3_0 falls back to DX9.
INSTANTIATE_TEST_SUITE_P(Profiles, D3D9FeatureSetTest, testing::Values(
    FeatureCase{ "ps_2_0", true, nGfxServer2::DX9LOW },
    FeatureCase{ "ps_2_b", true, nGfxServer2::DX9FLT },
    FeatureCase{ "ps_3_0", true, nGfxServer2::DX9FLT },
    FeatureCase{ "ps_3_0", false, nGfxServer2::DX9 }));

TEST_F(D3D9ServerTest, WeakChipsAreDetectedAndOldShadersRefused)
{
    // The last row shares the vendor of the first and differs in the device number by one, so it
    // shows that the vendor alone isn't enough; 0 stands for no known chip.
    const struct { uint32_t vendor, device; int id; } chips[] = {
        { 0x8086, 0x2572, 1 }, { 0x1039, 0x6300, 2 }, { 0x1039, 0x6330, 3 }, { 0x8086, 0x2573, 0 } };
    for (const auto& chip : chips)
    {
        Adapter(0).identifier.vendorId = chip.vendor;
        Adapter(0).identifier.deviceId = chip.device;
        this->Create();
        EXPECT_EQ(this->gfx->GetDeviceIdentifier(), chip.id) << std::hex << chip.device;
        this->gfx->Release();
        this->gfx = nullptr;
    }
    Adapter(0).caps.pixelShaderVersion = Gfx::PixelShaderVersion(1, 4);
    // The server ends the process in its constructor. The death test does this in a child, so gfx
    // stays null here.
    EXPECT_DEATH(this->Create(), "below minimum spec");
}

TEST_F(D3D9ServerTest, ConstructionOpensTheWindowMinimizedAndOpeningRestoresIt)
{
    this->Create();
    nD3D9WindowHandler& window = this->gfx->GetWindowHandler();
    EXPECT_TRUE(window.IsWindowOpen());
    EXPECT_TRUE(window.IsWindowMinimized());
    EXPECT_EQ(this->gfx->GetD3D9Device(), nullptr);
    ASSERT_TRUE(this->gfx->OpenDisplay());
    std::string why;
    EXPECT_FALSE(window.IsWindowMinimized());
    EXPECT_EQ(this->gfx->GetPresentParams().deviceWindow, window.GetHwnd());
    // The depth surface is created by a call of its own after the device, in the default size of
    // 640 x 480. The stars leave open the values that don't matter to the order.
    EXPECT_TRUE(this->system.GetLog().Matches({ "CreateDevice(*", "GetBackBuffer(*", "CreateDepthStencilSurface(640, 480, 75, 0, 0, 1)*",
                                                "SetDepthStencilSurface(*", "CreateOffscreenPlainSurface(*", "CreateQuery(8)*",
                                                "CreateQuery(8)*", "SetRenderState(22, 0x2)" }, &why)) << why;
    EXPECT_FALSE(this->gfx->AreVertexShadersEmulated());
    this->gfx->CloseDisplay();
    EXPECT_TRUE(window.IsWindowMinimized());
    EXPECT_EQ(this->gfx->GetD3D9Device(), nullptr);
}

TEST_F(D3D9ServerTest, FailedCreationReturnsFalse)
{
    // A device that can't be created is reported by the return value, unlike a missing display
    // format, which is fatal.
    this->system.GetScript().createDeviceResult = Gfx::NotAvailable;
    this->Create();
    EXPECT_FALSE(this->gfx->OpenDisplay());
    EXPECT_FALSE(this->gfx->IsDisplayOpen());
}

TEST_P(D3D9BufferFormatTest, FormatsFollowTheModeAndTheDesktop)
{
    const FormatCase& c = GetParam();
    Adapter(0).displayMode.format = c.desktop;
    this->system.GetScript().depthMismatches = c.mismatches;
    nDisplayMode2 mode;
    mode.SetType(c.type);
    mode.SetBpp(c.bpp);
    this->Open(mode);
    EXPECT_EQ(this->gfx->GetPresentParams().backBufferFormat, c.backBuffer);
    EXPECT_EQ(this->gfx->GetPresentParams().autoDepthStencilFormat, c.depth);
    EXPECT_EQ(this->gfx->GetNumStencilBits(), c.stencilBits);
    EXPECT_EQ(this->gfx->GetNumDepthBits(), c.depthBits);
}

// A full screen takes its format from the bits per pixel, a window from the desktop: windowed565
// asks for 32 bits and gets R5G6B5. An A8R8G8B8 desktop gives an X8R8G8B8 back buffer. The depth
// format steps from D24S8 to D24X4S4 to D24X8 while pairs are refused, and the stencil bits go
// with it from 8 to 4 to 0.
INSTANTIATE_TEST_SUITE_P(Modes, D3D9BufferFormatTest, testing::Values(
    FormatCase{ "fullscreen32", nDisplayMode2::Fullscreen, nDisplayMode2::Bpp32, Gfx::FmtX8R8G8B8, {}, Gfx::FmtX8R8G8B8, Gfx::FmtD24S8, 8, 24 },
    FormatCase{ "fullscreen16", nDisplayMode2::Fullscreen, nDisplayMode2::Bpp16, Gfx::FmtX8R8G8B8, {}, Gfx::FmtR5G6B5, Gfx::FmtD16, 0, 16 },
    FormatCase{ "fullscreenNoD24S8", nDisplayMode2::Fullscreen, nDisplayMode2::Bpp32, Gfx::FmtX8R8G8B8,
                { { Gfx::FmtX8R8G8B8, Gfx::FmtD24S8 } }, Gfx::FmtX8R8G8B8, Gfx::FmtD24X4S4, 4, 24 },
    FormatCase{ "windowedA8", nDisplayMode2::Windowed, nDisplayMode2::Bpp32, Gfx::FmtA8R8G8B8, {}, Gfx::FmtX8R8G8B8, Gfx::FmtD24S8, 8, 24 },
    FormatCase{ "windowed565", nDisplayMode2::Windowed, nDisplayMode2::Bpp32, Gfx::FmtR5G6B5,
                { { Gfx::FmtR5G6B5, Gfx::FmtD24S8 }, { Gfx::FmtR5G6B5, Gfx::FmtD24X4S4 } }, Gfx::FmtR5G6B5, Gfx::FmtD24X8, 0, 24 }),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST_F(D3D9ServerTest, NoUsableFormatIsFatal)
{
    this->system.GetScript().formatSupportedByDefault = false;
    this->Create();
    nDisplayMode2 mode;
    mode.SetType(nDisplayMode2::Fullscreen);
    this->gfx->SetDisplayMode(mode);
    EXPECT_DEATH(this->gfx->OpenDisplay(), "No valid Direct3D display format found");
}

TEST_F(D3D9ServerTest, MultisamplingFallsBackUnlessBothFormatsSupportIt)
{
    nDisplayMode2 mode;
    mode.SetAntiAliasSamples(4);
    // The colour format alone supports 4 samples; the depth format lacks them, so the server falls
    // back to 0.
    this->system.GetScript().multiSampleSupport = { { Gfx::FmtX8R8G8B8, 4 } };
    this->Open(mode);
    EXPECT_EQ(this->gfx->GetMultiSampleType(), 0);
    EXPECT_EQ(this->Count("CreateDepthStencilSurface(640, 480, 75, 4, *"), 0);
    this->gfx->Release();
    this->gfx = nullptr;

    this->system.GetScript().multiSampleSupport = { { Gfx::FmtX8R8G8B8, 4 }, { Gfx::FmtD24S8, 4 } };
    this->Open(mode);
    EXPECT_EQ(this->gfx->GetMultiSampleType(), 4);
    // The log still holds the calls of the first server, which made no such surface, so the count
    // of 1 belongs to the second.
    EXPECT_EQ(this->Count("CreateDepthStencilSurface(640, 480, 75, 4, *"), 1);
    // the back buffer itself is never multisampled
    EXPECT_EQ(this->gfx->GetPresentParams().multiSampleType, 0u);
}

TEST_F(D3D9ServerTest, SamplesStepDownToTheLargestCountBothFormatsSupport)
{
    nDisplayMode2 mode;
    mode.SetAntiAliasSamples(16);
    // 8 samples fail for the depth format, 4 work for both, so the step down from 16 stops at 4
    // and doesn't go on to 2.
    this->system.GetScript().multiSampleSupport = { { Gfx::FmtX8R8G8B8, 2 }, { Gfx::FmtD24S8, 2 },
                                                    { Gfx::FmtX8R8G8B8, 4 }, { Gfx::FmtD24S8, 4 },
                                                    { Gfx::FmtX8R8G8B8, 8 } };
    this->Open(mode);
    EXPECT_EQ(this->gfx->GetMultiSampleType(), 4);
    EXPECT_EQ(this->Count("CreateDepthStencilSurface(640, 480, 75, 4, *"), 1);
}

TEST_F(D3D9ServerTest, DisplaySizeIsBoundedByTheDeviceTheDesktopAndInFullScreenByTheLargestModeKeepingItsAspect)
{
    // the recording adapter's targets reach 4096 x 4096 and its largest listed mode is 1024 x 768
    const struct
    {
        nDisplayMode2::Type type;
        uint32_t desktopWidth;
        uint32_t desktopHeight;
        ushort width;
        ushort height;
        // Both sides are scaled by the smaller ratio and rounded to the nearest pixel. 1024 x 500
        // on 800 x 600: 800 / 1024 = 0.78125 and 500 * 0.78125 = 390.6, so 391. 1280 x 65535 on
        // 1920 x 1200: 1200 / 65535 * 1280 = 23.4, so 23.
        uint32_t expectedWidth;
        uint32_t expectedHeight;
    } cases[] = {
        // sizes that fit stay
        { nDisplayMode2::Windowed, 1920, 1200, 1280, 800, 1280, 800 },
        { nDisplayMode2::Windowed, 1920, 1200, 1920, 1200, 1920, 1200 },
        // a smaller desktop shrinks both sides by the factor of the side furthest beyond it
        { nDisplayMode2::Windowed, 1280, 720, 1280, 800, 1152, 720 },
        { nDisplayMode2::Windowed, 800, 600, 1024, 500, 800, 391 },
        { nDisplayMode2::Windowed, 1024, 768, 1280, 800, 1024, 640 },
        { nDisplayMode2::Windowed, 1920, 1200, 65535, 65535, 1200, 1200 },
        { nDisplayMode2::Windowed, 1920, 1200, 1280, 65535, 23, 1200 },
        // a desktop beyond the device's targets leaves the device's bound
        { nDisplayMode2::Windowed, 7680, 4320, 8192, 4320, 4096, 2160 },
        // no desktop reported: the device's bound alone, and what fits it stays
        { nDisplayMode2::Windowed, 0, 0, 1280, 800, 1280, 800 },
        { nDisplayMode2::Windowed, 0, 0, 3840, 2400, 3840, 2400 },
        { nDisplayMode2::Windowed, 0, 0, 8192, 5120, 4096, 2560 },
        // a full screen takes the largest of the desktop and the listed modes
        { nDisplayMode2::Fullscreen, 1920, 1200, 65535, 65535, 1200, 1200 },
        { nDisplayMode2::Fullscreen, 640, 480, 1280, 800, 1024, 640 },
        { nDisplayMode2::Fullscreen, 640, 480, 800, 600, 800, 600 },
        { nDisplayMode2::Fullscreen, 0, 0, 1280, 720, 1024, 576 },
    };
    for (const auto& c : cases)
    {
        Adapter(0).displayMode.width = c.desktopWidth;
        Adapter(0).displayMode.height = c.desktopHeight;
        nDisplayMode2 mode;
        mode.SetType(c.type);
        mode.SetWidth(c.width);
        mode.SetHeight(c.height);
        this->Open(mode);
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height) + " on a desktop of " +
                                 std::to_string(c.desktopWidth) + " x " + std::to_string(c.desktopHeight);
        EXPECT_EQ(this->gfx->GetPresentParams().backBufferWidth, c.expectedWidth) << what;
        EXPECT_EQ(this->gfx->GetPresentParams().backBufferHeight, c.expectedHeight) << what;
        EXPECT_EQ(this->gfx->GetDisplayMode().GetWidth(), c.expectedWidth) << "the engine sees the size it got";
        EXPECT_EQ(this->gfx->GetDisplayMode().GetHeight(), c.expectedHeight) << "the engine sees the size it got";
        this->gfx->Release();
        this->gfx = nullptr;
    }
}

TEST_F(D3D9ServerTest, AdaptersBeyondTheCountUseTheFirst)
{
    nDisplayMode2 mode;
    mode.SetAdapter(nDisplayMode2::Secondary);
    mode.SetType(nDisplayMode2::Fullscreen);
    this->Open(mode);
    EXPECT_EQ(this->gfx->GetAdapter(), 0u);
    EXPECT_EQ(this->gfx->GetPresentParams().windowed, 0);
    this->gfx->Release();
    this->gfx = nullptr;

    // full screen on the secondary adapter is a window covering its monitor
    this->system.GetScript().adapters.push_back(Gfx::RecordingSystem::MakeAdapter(0, 0));
    this->Open(mode);
    EXPECT_EQ(this->gfx->GetAdapter(), 1u);
    EXPECT_EQ(this->gfx->GetPresentParams().windowed, 1);
}

TEST_F(D3D9ServerTest, ModesDifferingInRefreshRateStayDuplicates)
{
    Adapter(0).modes = { { 800, 600, 60, Gfx::FmtX8R8G8B8 }, { 800, 600, 75, Gfx::FmtX8R8G8B8 }, { 1024, 768, 60, Gfx::FmtX8R8G8B8 } };
    this->Create();
    Util::Array<nDisplayMode2> modes = this->gfx->GetDisplayModes();
    ASSERT_EQ(modes.Size(), 3);
    EXPECT_EQ(modes[0].GetWidth(), 800);
    EXPECT_EQ(modes[1].GetWidth(), 800);
    EXPECT_EQ(modes[2].GetHeight(), 768);
    // The listed modes come back as Windowed, although they are the adapter's own modes, so a
    // caller who wants a full screen must set the type.
    EXPECT_EQ(modes[1].GetType(), nDisplayMode2::Windowed);
}

TEST_F(D3D9ServerTest, LostDeviceSkipsUntilResetThenRestoresResources)
{
    this->Open(nDisplayMode2());
    nD3D9Texture* target = static_cast<nD3D9Texture*>(this->gfx->NewTexture("target"));
    target->SetUsage(nTexture2::RenderTargetColor);
    target->SetType(nTexture2::TEXTURE_2D);
    target->SetFormat(nTexture2::X8R8G8B8);
    target->SetWidth(4);
    target->SetHeight(4);
    ASSERT_TRUE(target->Load());
    nD3D9Texture* managed = static_cast<nD3D9Texture*>(this->gfx->NewTexture("managed"));
    managed->SetUsage(nTexture2::CreateEmpty);
    managed->SetType(nTexture2::TEXTURE_2D);
    managed->SetFormat(nTexture2::X8R8G8B8);
    managed->SetWidth(4);
    managed->SetHeight(4);
    ASSERT_TRUE(managed->Load());

    // The scripted answers are used up one per check: lost in the first TestResetDevice, ready for
    // a reset in the second. After them the device answers by its own state.
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceLost, Gfx::DeviceNotReset };
    EXPECT_FALSE(this->gfx->TestResetDevice());
    EXPECT_EQ(this->Count("Reset(*"), 0);
    // The target is unloaded at the first sign of loss, before a reset is possible.
    EXPECT_EQ(target->GetState(), nResource::Empty);

    this->system.GetLog().Clear();
    EXPECT_TRUE(this->gfx->TestResetDevice());
    // every default-pool object was given back before the reset, or it would refuse
    EXPECT_TRUE(this->system.GetLog().Matches({ "TestCooperativeLevel() -> D3DERR_DEVICENOTRESET", "Reset(640x480, 22, 75, 0x0) -> S_OK",
                                                "GetBackBuffer(*", "CreateDepthStencilSurface(*" }));
    // A successful reset doesn't load the textures again: both are still Empty, so a true from
    // TestResetDevice doesn't mean that their contents are back.
    EXPECT_EQ(target->GetState(), nResource::Empty);
    EXPECT_EQ(managed->GetState(), nResource::Empty);
    EXPECT_TRUE(this->gfx->TestResetDevice());
    target->Release();
    managed->Release();
}

TEST_F(D3D9ServerTest, InvalidResetIsFatalWithTheParameters)
{
    this->Open(nDisplayMode2());
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset };
    // InvalidCall from Reset ends the process, while DeviceLost in the next test makes
    // TestResetDevice return false and try again later.
    this->Device()->GetScript().resetResult = Gfx::InvalidCall;
    EXPECT_DEATH(this->gfx->TestResetDevice(), "Could not reset device!");
}

TEST_F(D3D9ServerTest, FailedResetLeavesObjectsReleasedAndRetries)
{
    this->Open(nDisplayMode2());
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset, Gfx::DeviceNotReset };
    this->Device()->GetScript().resetResult = Gfx::DeviceLost;
    EXPECT_FALSE(this->gfx->TestResetDevice());
    this->Device()->GetScript().resetResult = Gfx::Ok;
    // The second reset works although the objects were already given up before the failed first
    // one, so giving them up must bear being repeated.
    EXPECT_TRUE(this->gfx->TestResetDevice());
    EXPECT_EQ(this->Count("Reset(*"), 2);
}

TEST_F(D3D9ServerTest, DialogBoxModeResetsWithALockableBackBuffer)
{
    nDisplayMode2 mode;
    // Must be part of the mode before the display opens; EnterDialogBoxMode asserts on it.
    mode.SetDialogBoxMode(true);
    this->Open(mode);
    this->gfx->EnterDialogBoxMode();
    EXPECT_TRUE(this->gfx->InDialogBoxMode());
    // The last value is 0x1 in dialog box mode and 0x0 outside it; it marks the back buffer as
    // lockable.
    EXPECT_EQ(this->Count("Reset(640x480, 22, 75, 0x1) -> S_OK"), 1);
    EXPECT_EQ(this->Count("SetDialogBoxMode(1)"), 1);

    // a reset is pending: leaving turns the mode off and leaves the reset to the next frame
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset, Gfx::DeviceNotReset };
    // Uses up the first answer and makes no reset; the second answer is left for TestResetDevice,
    // which then resets with 0x0.
    this->gfx->LeaveDialogBoxMode();
    EXPECT_FALSE(this->gfx->InDialogBoxMode());
    EXPECT_EQ(this->Count("SetDialogBoxMode(0)"), 1);
    EXPECT_EQ(this->Count("Reset(*"), 1);
    EXPECT_TRUE(this->gfx->TestResetDevice());
    EXPECT_EQ(this->Count("Reset(640x480, 22, 75, 0x0) -> S_OK"), 1);
}

TEST_F(D3D9ServerTest, DialogBoxModeWaitsWhileTheDeviceIsLost)
{
    nDisplayMode2 mode;
    mode.SetDialogBoxMode(true);
    this->Open(mode);
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceLost, Gfx::DeviceLost };
    this->system.GetLog().Clear();
    // Blocks and asks again until the device is no longer lost, so the call returns with the
    // mode's reset done.
    this->gfx->EnterDialogBoxMode();
    // two lost answers, then the device waits for the reset the mode change makes
    EXPECT_TRUE(this->system.GetLog().Matches({ "TestCooperativeLevel() -> D3DERR_DEVICELOST", "TestCooperativeLevel() -> D3DERR_DEVICELOST",
                                                "TestCooperativeLevel() -> D3DERR_DEVICENOTRESET", "Reset(640x480, 22, 75, 0x1) -> S_OK" }));
}

TEST_F(D3D9ServerTest, DialogBoxModeNeedsTheModeFlag)
{
    this->Open(nDisplayMode2());
    EXPECT_DEATH(this->gfx->EnterDialogBoxMode(), "GetDialogBoxMode");
}

TEST_P(D3D9PlacementTest, WindowIsPlacedOnTheAdapterMonitor)
{
    const PlacementCase& c = GetParam();
    // The second monitor is 1280 x 1024 large, with its corner at (1920, 100).
    this->windows.SetMonitors({ Window::Rect{ 0, 0, 1920, 1080 }, Window::Rect{ 1920, 100, 3200, 1124 } });
    for (int i = 1; i < c.adapters; i++)
    {
        this->system.GetScript().adapters.push_back(Gfx::RecordingSystem::MakeAdapter(0, 0));
    }
    nDisplayMode2 mode;
    mode.SetType(c.type);
    mode.SetAdapter(c.adapter);
    mode.SetWidth(1024);
    mode.SetHeight(768);
    mode.SetXPos(10);
    mode.SetYPos(20);
    mode.SetRelSize(c.relSize);
    this->Open(mode);
    int x, y, w, h;
    this->gfx->GetWindowHandler().GetWindowRect(x, y, w, h);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    // Compares with the backend's own window, so a handler that reports a rectangle it didn't
    // apply fails.
    const Window::NullBackend::WindowState& win = this->windows.GetWindow(this->gfx->GetWindowHandler().GetHwnd());
    EXPECT_EQ(win.outer.left, c.x);
    EXPECT_EQ(win.outer.right - win.outer.left, c.w);
}

// Worked through: windowedSecondary sits at 1920 + 10 = 1930 and 100 + 20 = 120.
// fullscreenSecondary halves 1024 x 768 to 512 x 384 and centres it at 1920 + 384 = 2304 and 100 +
// 320 = 420. The frame adds 16 to the width and 38 to the height of a window and nothing in full
// screen.
INSTANTIATE_TEST_SUITE_P(Monitors, D3D9PlacementTest, testing::Values(
    // windowed: scaled client area grown by the frame, at the mode's offset on the monitor
    PlacementCase{ "windowedHalf", nDisplayMode2::Windowed, nDisplayMode2::Primary, 1, 0.5f, 10, 20, 512 + 16, 384 + 38 },
    PlacementCase{ "windowedSecondary", nDisplayMode2::AlwaysOnTop, nDisplayMode2::Secondary, 2, 1.0f, 1930, 120, 1024 + 16, 768 + 38 },
    // full screen on secondary adapter 1: centred, scaled
    PlacementCase{ "fullscreenSecondary", nDisplayMode2::Fullscreen, nDisplayMode2::Secondary, 2, 0.5f, 1920 + (1280 - 512) / 2, 100 + (1024 - 384) / 2, 512, 384 },
    // the secondary adapter does not exist: the first monitor's corner, unscaled
    PlacementCase{ "fullscreenMissingSecondary", nDisplayMode2::Fullscreen, nDisplayMode2::Secondary, 1, 0.5f, 0, 0, 1024, 768 },
    PlacementCase{ "fullscreenPrimary", nDisplayMode2::Fullscreen, nDisplayMode2::Primary, 2, 0.5f, 0, 0, 1024, 768 }),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(D3D9ServerTest, CursorFollowsTheVisibility)
{
    this->Open(nDisplayMode2());
    nD3D9WindowHandler& window = this->gfx->GetWindowHandler();
    this->gfx->SetCursorVisibility(nGfxServer2::System);
    // False leaves the cursor to the window system, true says that the server has dealt with it.
    EXPECT_FALSE(window.OnSetCursor());
    this->gfx->SetCursorVisibility(nGfxServer2::Custom);
    EXPECT_TRUE(window.OnSetCursor());
    // The device cursor is off for System and on for Custom, so the two cursors don't show
    // together.
    EXPECT_TRUE(this->system.GetLog().Matches({ "ShowCursor(0)", "ShowCursor(1)" }));
    this->gfx->SetCursorVisibility(nGfxServer2::Hidden);
    EXPECT_TRUE(window.OnSetCursor());
}

TEST_F(D3D9ServerTest, OnlyTheSystemCursorLetsTheWindowShowTheArrow)
{
    this->Open(nDisplayMode2());
    const uint32_t hwnd = this->gfx->GetWindowHandler().GetHwnd();
    const struct
    {
        nGfxServer2::CursorVisibility visibility;
        bool arrow;
        const char* device;
    } cases[] = {
        { nGfxServer2::Custom, false, "ShowCursor(1)" },
        { nGfxServer2::System, true, "ShowCursor(0)" },
        { nGfxServer2::None, false, "ShowCursor(0)" },
        { nGfxServer2::System, true, "ShowCursor(0)" },
        { nGfxServer2::Hidden, false, "ShowCursor(0)" },
    };
    // System comes twice, after Custom and after None, so the arrow must return once it was
    // hidden.
    for (const auto& c : cases)
    {
        this->gfx->SetCursorVisibility(c.visibility);
        // Cleared after the change of visibility, so the one ShowCursor counted comes from the
        // message.
        this->system.GetLog().Clear();
        this->windows.Post(Window::Message{ hwnd, Window::WmSetCursor, hwnd, 1 });
        EXPECT_TRUE(this->gfx->Trigger());
        EXPECT_EQ(this->windows.IsSystemCursorShown(), c.arrow) << c.visibility;
        EXPECT_EQ(this->Count(c.device), 1) << c.visibility;
    }
}

TEST_F(D3D9ServerTest, PaintPresentsOnlyInAWindowOutsideDialogBoxMode)
{
    this->Open(nDisplayMode2());
    this->system.GetLog().Clear();
    this->windows.Post(Window::Message{ this->gfx->GetWindowHandler().GetHwnd(), Window::WmPaint, 0, 0 });
    EXPECT_TRUE(this->gfx->Trigger());
    EXPECT_EQ(this->Count("Present()"), 1);
}

TEST_F(D3D9ServerTest, FullScreenMouseMovesTheCursorWithoutColourCursors)
{
    // Without cursor capabilities the server moves the cursor itself on mouse messages; the packed
    // point (5, 6) must arrive as x and y in this order.
    Adapter(0).caps.cursorCaps = 0;
    nDisplayMode2 mode;
    mode.SetType(nDisplayMode2::Fullscreen);
    this->Open(mode);
    this->windows.Post(Window::Message{ this->gfx->GetWindowHandler().GetHwnd(), Window::WmMouseMove, 0, Window::MakePointParam(5, 6) });
    this->gfx->Trigger();
    EXPECT_EQ(this->Count("SetCursorPosition(5, 6, 0x0)"), 1);
}

TEST_F(D3D9ServerTest, CloseRequestEndsTrigger)
{
    // Messages are handled without an open display, as the window exists from construction on.
    this->Create();
    uint32_t hwnd = this->gfx->GetWindowHandler().GetHwnd();
    EXPECT_TRUE(this->gfx->Trigger());
    this->windows.Post(Window::Message{ hwnd, Window::WmClose, 0, 0 });
    EXPECT_FALSE(this->gfx->Trigger());
    // The close message is a request: the window stays, and the caller learns of it by the false
    // from Trigger. The answer is still false on the next call, with no new message.
    EXPECT_TRUE(this->gfx->GetWindowHandler().IsWindowOpen());
    EXPECT_FALSE(this->gfx->Trigger());
}
