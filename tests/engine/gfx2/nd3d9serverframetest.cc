//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9serverframetest.cc
//
//  The frame side of the device server: the call orders of the frame, the
//  throttle, clearing, targets, scissor, clip planes, the cursor and the
//  shared shader parameters on the recording device; cleared pixels and
//  screenshots on the GL device.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/gl/glsystem.h"
#include "gfx/image/ddswriter.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx/surface.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nd3d9texture.h"
#include "gfx2/nshader2.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "support/printcapture.h"
#include "support/python.h"
#include "support/tempfolder.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
/// a server on a device system, the null window backend and the frame test effects
class FrameServer
{
public:
    // The system and the window backend go in as static pointers, so both must be set before
    // Open() creates the server. Neither is owned: the caller keeps the system alive for longer
    // than this object.
    explicit FrameServer(Gfx::System* system)
    {
        nD3D9Server::SetSystem(system);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->resources = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
        // Points "shaders:" at the test effects before Open() runs, so the display opens with the
        // parameters these effects declare.
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", "file:///" TEST_DATA_DIR "/frameshaders"));
    }

    ~FrameServer()
    {
        // Null when a test never called Open(). The release comes while the system and the backend
        // are still set, because closing the server may need both.
        if (this->gfx)
        {
            this->gfx->Release();
        }
        // The static pointers would otherwise outlive what they point to: the backend is a member
        // of this object and the system belongs to the fixture.
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// create the server and open a display of a mode
    nD3D9Server* Open(const nDisplayMode2& mode)
    {
        // Call this once per FrameServer: the pointer is overwritten here, and the destructor
        // releases only the last one. Callers use the returned pointer but do not release it.
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        this->gfx->SetDisplayMode(mode);
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void. A failed open
        // therefore still returns the server, and a caller that depends on the display has to
        // check it.
        EXPECT_TRUE(this->gfx->OpenDisplay());
        return this->gfx;
    }

    /// one frame with an empty scene
    void EmptyFrame()
    {
        // ASSERT returns from this helper only. The calling test goes on after a failure here,
        // though it is still marked as failed.
        ASSERT_TRUE(this->gfx->BeginFrame());
        ASSERT_TRUE(this->gfx->BeginScene());
        this->gfx->EndScene();
        this->gfx->PresentScene();
        this->gfx->EndFrame();
    }

    // Declared before the kernel so that it is destroyed after it: members go in reverse order,
    // and the kernel's objects may still use the backend.
    Window::NullBackend windows;
    nKernelServer kernel;
    nResourceServer* resources = nullptr;
    nD3D9Server* gfx = nullptr;
};

// Runs the server on a recording device and checks the text lines of its call log. The display is
// not opened in SetUp(), so that a test can first script capabilities and format support, which
// take effect while the device is created.
class D3D9FrameTest : public testing::Test
{
protected:
    nD3D9Server* Open(const nDisplayMode2& mode = nDisplayMode2()) { return this->server.Open(mode); }
    // Valid only after Open(), since the server pointer is null until then. The cast holds because
    // this fixture always installs a RecordingSystem.
    Gfx::RecordingDevice* Device() const { return static_cast<Gfx::RecordingDevice*>(this->server.gfx->GetD3D9Device()); }
    Gfx::CallLog& Log() { return this->system.GetLog(); }
    int Count(const char* pattern) { return this->Log().Count(pattern); }

    /// the names after "-> " of the log lines matching a pattern, in order
    std::vector<std::string> CreatedNames(const char* pattern)
    {
        std::vector<std::string> names;
        for (const std::string& line : this->Log().GetLines())
        {
            if (Gfx::CallLog::MatchLine(pattern, line.c_str()))
            {
                // Skips the three characters of "-> ", so "CreateQuery(8) -> x" gives "x". The
                // pattern must match only lines with a result: without an arrow, find() gives
                // npos, and adding 3 wraps round to 2, which would cut the line at a meaningless
                // place.
                names.push_back(line.substr(line.find("-> ") + 3));
            }
        }
        return names;
    }

    /// the name of the last object created by a matching call
    std::string Created(const char* pattern)
    {
        std::vector<std::string> names = this->CreatedNames(pattern);
        // An empty name means that nothing matched. The last match is taken, so an object created
        // again hides the earlier one.
        return names.empty() ? std::string() : names.back();
    }

    /// the effect parameters set since the log was cleared, in order
    std::vector<std::string> EffectSets()
    {
        std::vector<std::string> sets;
        for (const std::string& line : this->Log().GetLines())
        {
            // rfind() with position 0 looks at the start of the line only, which makes it a prefix
            // test.
            if (0 == line.rfind("EffectSet(", 0))
            {
                // Drops the 10 characters of "EffectSet(" and the closing bracket:
                // "EffectSet(Time)" has 15 characters, so 4 are kept from position 10, giving
                // "Time".
                sets.push_back(line.substr(10, line.size() - 11));
            }
        }
        return sets;
    }

    /// a loaded render target
    nD3D9Texture* Target(const char* name, int w, int h, bool multisampled)
    {
        // The caller holds a reference and has to Release() it. The result can be null, so tests
        // check it before they use it.
        return static_cast<nD3D9Texture*>(this->server.gfx->NewRenderTarget(name, w, h, nTexture2::X8R8G8B8, nTexture2::RenderTargetColor, multisampled));
    }

    Gfx::RecordingSystem system;
    // Must stay below the system: it takes the system's address on construction, and its
    // destructor runs first, while the system still exists.
    FrameServer server{ &this->system };
};

TEST_F(D3D9FrameTest, FrameAndSceneCallsInOrder)
{
    this->Open();
    // Opening the display already draws a frame, so its calls are dropped before the frame under
    // test.
    this->Log().Clear();
    this->server.EmptyFrame();
    // Matches() wants these lines in this order but accepts others between them, so the first and
    // the last texture stage stand for the whole range.
    EXPECT_TRUE(this->Log().Matches({ "TestCooperativeLevel() -> S_OK", "EffectSet(Time)", "EffectSet(DisplayResolution)",
                                      "EffectSet(HalfPixelSize)", "BeginScene()", "SetProgram(null)", "SetIndices(null)",
                                      "SetStreamSource(0, null, 0, 0)", "SetTexture(0, null)", "SetTexture(7, null)",
                                      "EndScene()", "Issue(*", "GetData(*", "Present()" }))
        << this->Log().ToString();
    EXPECT_FALSE(this->server.gfx->InBeginFrame());
}

TEST_F(D3D9FrameTest, FailedDeviceBeginSceneLeavesTheSceneClosed)
{
    this->Open();
    ASSERT_TRUE(this->server.gfx->BeginFrame());
    // Opens a scene on the device behind the server's back. The server's own BeginScene() is then
    // the second without an EndScene(), which the device refuses.
    this->Device()->BeginScene();
    PrintCapture printed;
    EXPECT_FALSE(this->server.gfx->BeginScene());
    EXPECT_FALSE(this->server.gfx->InBeginScene());
    EXPECT_TRUE(printed.Contains("nD3D9Server: BeginScene() on d3d device failed!"));
    // Closes the scene opened directly on the device; the server never counted it as its own and
    // so would not end it.
    this->Device()->EndScene();
    this->server.gfx->EndFrame();
}

TEST_F(D3D9FrameTest, LostDeviceSkipsTheFrameWithoutEndFrame)
{
    this->Open();
    // Scripts the next answer to TestCooperativeLevel(). With a lost device BeginFrame() returns
    // false and opens no frame, so the caller must not call EndFrame().
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceLost };
    EXPECT_FALSE(this->server.gfx->BeginFrame());
    EXPECT_FALSE(this->server.gfx->InBeginFrame());
}

TEST_F(D3D9FrameTest, ThrottlePollsThePreviousFramesQueryAcrossALoss)
{
    // the opening frame issued query 0; the reset of the next frame makes new queries
    this->Open();
    // Makes an issued query answer "busy" twice before it is done, so waiting for one takes three
    // GetData() calls.
    this->Device()->GetScript().queryBusyPolls = 2;
    // This answer makes the next BeginFrame() reset the device, which replaces both queries.
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset };
    this->server.EmptyFrame();
    std::vector<std::string> queries = this->CreatedNames("CreateQuery(8) -> *");
    // Two queries come from opening and two from the reset, so entries 2 and 3 are the pair in use
    // now. ASSERT guards the indexing below.
    ASSERT_EQ(queries.size(), 4u) << this->Log().ToString();
    const std::string& q0 = queries[2];
    const std::string& q1 = queries[3];
    // the index survived the loss: query 1 is issued, query 0 (never issued) answers at once
    EXPECT_TRUE(this->Log().Matches({ "Reset(*", "Issue(" + q1 + ", 0x1)", "GetData(" + q0 + ", 0, 0x1)", "Present()" })) << this->Log().ToString();
    // Counts over the whole log since opening, so the new query 0 has not been issued at all up to
    // this point.
    EXPECT_EQ(this->Count(("Issue(" + q0 + "*").c_str()), 0);

    this->Log().Clear();
    // The roles swap in this frame: query 0 is issued and query 1, issued a frame earlier, is
    // waited for. The CPU can thus run at most about one frame ahead of the device.
    this->server.EmptyFrame();
    // the previous frame's query is polled until it is done, then the frame is presented
    EXPECT_TRUE(this->Log().Matches({ "Issue(" + q0 + ", 0x1)", "GetData(" + q1 + ", 0, 0x1)", "GetData(" + q1 + ", 0, 0x1)",
                                      "GetData(" + q1 + ", 0, 0x1)", "Present()" }))
        << this->Log().ToString();
    // Two busy answers and the final one make three polls; a fourth would mean polling on after
    // the query is done.
    EXPECT_EQ(this->Count(("GetData(" + q1 + "*").c_str()), 3);
}

// One depth format the server can end up with, and the Clear() line that must follow from it.
struct ClearCase
{
    const char* name;
    nDisplayMode2::Bpp bpp;
    // Pairs of a colour and a depth format that the system reports as not working together; the
    // server then goes on to its next depth format.
    std::vector<std::pair<Gfx::Format, Gfx::Format>> mismatches;
    // The whole log line: buffer flags, packed ARGB colour, depth and stencil value. Flags 0x7 are
    // colour 1, depth 2 and stencil 4 together; 0x3 leaves the stencil out.
    const char* expected;
};

class D3D9ClearTest : public D3D9FrameTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(D3D9ClearTest, ClearPacksTruncatedBytesAndStencilOnlyWithStencilBits)
{
    const ClearCase& c = GetParam();
    // Has to be scripted before Open(), as the depth format is chosen while the display opens.
    this->system.GetScript().depthMismatches = c.mismatches;
    nDisplayMode2 mode;
    mode.SetType(nDisplayMode2::Fullscreen);
    mode.SetBpp(c.bpp);
    this->Open(mode);
    this->Log().Clear();
    // red 1.5 keeps the low eight bits of 382 (126); green 0.5 gives 127; blue 0
    this->server.gfx->Clear(nGfxServer2::AllBuffers, 1.5f, 0.5f, 0.0f, 1.0f, 1.0f, 5);
    // In hex 126 is 7e and 127 is 7f, and alpha 1.0 gives ff, so the colour reads ff7e7f00. The
    // stencil value 5 is passed on even where the stencil flag is missing.
    EXPECT_EQ(this->Count(c.expected), 1) << this->Log().ToString();
}

// Each 32 bit case refuses one more depth format than the one before, which walks the server down
// its list. The third lands on a format without stencil bits, so the flags drop from 0x7 to 0x3.
// The lambda turns the name into the test's suffix, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(DepthFormats, D3D9ClearTest, testing::Values(
    ClearCase{ "d24s8", nDisplayMode2::Bpp32, {}, "Clear(0x7, 0xff7e7f00, 1, 5)" },
    ClearCase{ "d24x4s4", nDisplayMode2::Bpp32, { { Gfx::FmtX8R8G8B8, Gfx::FmtD24S8 } }, "Clear(0x7, 0xff7e7f00, 1, 5)" },
    ClearCase{ "d24x8", nDisplayMode2::Bpp32, { { Gfx::FmtX8R8G8B8, Gfx::FmtD24S8 }, { Gfx::FmtX8R8G8B8, Gfx::FmtD24X4S4 } }, "Clear(0x3, 0xff7e7f00, 1, 5)" },
    ClearCase{ "d16", nDisplayMode2::Bpp16, {}, "Clear(0x3, 0xff7e7f00, 1, 5)" }),
    [](const testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

TEST_F(D3D9FrameTest, SetShaderStoresOnlyADifferentShader)
{
    this->Open();
    nShader2* shader = this->server.gfx->GetSharedShader();
    // The server already holds references to its shared shader, so the test compares with this
    // starting count and not with a fixed number.
    int refs = shader->GetRefCount();
    this->server.gfx->SetShader(shader);
    this->server.gfx->SetShader(shader);
    EXPECT_EQ(this->server.gfx->GetShader(), shader);
    // Two calls with the same shader add one reference, not two. A second reference would never be
    // given back, since SetShader(nullptr) releases just one.
    EXPECT_EQ(shader->GetRefCount(), refs + 1);
    this->server.gfx->SetShader(nullptr);
    EXPECT_EQ(shader->GetRefCount(), refs);
}

// Scissor rectangles are given as fractions of the current target and reach the device in pixels.
// With 800 by 600, 0.25 across becomes 200 and 0.5 down becomes 300.
TEST_F(D3D9FrameTest, ScissorRectanglesInPixelsOfTheTarget)
{
    struct Case
    {
        rectangle rect;
        const char* expected;
    };
    // In the first case -0.5 * 800 = -400 is raised to 0, while the top stays at -0.5 * 600 =
    // -300. In the last, 0.0013 * 800 = 1.04 gives 1, -0.0013 * 600 = -0.78 gives 0, 0.999 * 600 =
    // 599.4 gives 599, and the right edge 1200 stays beyond the display.
    const Case cases[] = {
        // only the left edge is clamped
        { rectangle(vector2(-0.5f, -0.5f), vector2(0.5f, 0.5f)), "SetScissorRect(0, -300, 400, 300)" },
        { rectangle(vector2(0.25f, 0.5f), vector2(1.0f, 1.0f)), "SetScissorRect(200, 300, 800, 600)" },
        // products are truncated toward zero
        { rectangle(vector2(0.0013f, -0.0013f), vector2(1.5f, 0.999f)), "SetScissorRect(1, 0, 1200, 599)" },
    };
    nDisplayMode2 mode;
    mode.SetWidth(800);
    mode.SetHeight(600);
    this->Open(mode);
    for (const Case& c : cases)
    {
        this->Log().Clear();
        this->server.gfx->SetScissorRect(c.rect);
        EXPECT_EQ(this->Count(c.expected), 1) << c.expected << "\n" << this->Log().ToString();
    }
    // a target of its own size; leaving it goes back to the display size
    nD3D9Texture* target = this->Target("scissorTarget", 64, 32, false);
    ASSERT_NE(target, nullptr);
    // Set while the display is the target. The server keeps the fractions and works out the pixels
    // again at each change of target: half of 64 by 32 is (32, 16), half of 800 by 600 is (400,
    // 300).
    this->server.gfx->SetScissorRect(rectangle(vector2(0.5f, 0.5f), vector2(1.0f, 1.0f)));
    this->Log().Clear();
    this->server.gfx->SetRenderTarget(target);
    this->server.gfx->SetRenderTarget(nullptr);
    EXPECT_TRUE(this->Log().Matches({ "SetScissorRect(32, 16, 64, 32)", "SetScissorRect(400, 300, 800, 600)" })) << this->Log().ToString();
    target->Release();
}

TEST_F(D3D9FrameTest, ClipPlanesAreCappedAndEnabledByMask)
{
    // Fewer planes than the test passes in, set before Open() creates the device with these
    // capabilities.
    this->system.GetScript().adapters[0].caps.maxUserClipPlanes = 2;
    this->Open();
    Util::Array<vector4> planes;
    for (int i = 0; i < 5; i++)
    {
        // The first component carries the index, so the log shows which plane went into which
        // slot.
        planes.Append(vector4((float)i, 0.0f, 1.0f, 0.5f));
    }
    this->Log().Clear();
    this->server.gfx->SetClipPlanes(planes);
    // One bit per enabled plane: two planes give binary 11, which is 0x3.
    EXPECT_TRUE(this->Log().Matches({ "SetClipPlane(0, 0, 0, 1, 0.5)", "SetClipPlane(1, 1, 0, 1, 0.5)", "SetRenderState(152, 0x3)" })) << this->Log().ToString();
    EXPECT_EQ(this->Count("SetClipPlane(*"), 2);
    // The limit applies to the device calls only; the server still returns all five planes it was
    // given.
    EXPECT_EQ(this->server.gfx->GetClipPlanes().Size(), 5);

    this->Log().Clear();
    // An empty array switches every plane off through the mask and sends no plane.
    this->server.gfx->SetClipPlanes(Util::Array<vector4>());
    EXPECT_EQ(this->Count("SetRenderState(152, 0x0)"), 1);
    EXPECT_EQ(this->Count("SetClipPlane(*"), 0);
}

TEST_F(D3D9FrameTest, MultisampledTargetsTakeTheMsaaDepthSurfaceAndResolveOnLeaving)
{
    nDisplayMode2 mode;
    mode.SetAntiAliasSamples(4);
    // Four samples are supported for the colour format as well as for the depth format, so that a
    // target and its depth surface can have the same sample count.
    this->system.GetScript().multiSampleSupport = { { Gfx::FmtX8R8G8B8, 4 }, { Gfx::FmtD24S8, 4 } };
    this->Open(mode);
    // The two depth surfaces differ in the fourth argument, the sample count: 0 for the plain one,
    // 4 for the multisampled one. Both have the display's size, and Direct3D 9 lets a smaller
    // target use a larger depth surface.
    const std::string plainDepth = this->Created("CreateDepthStencilSurface(640, 480, 75, 0, *");
    const std::string msaaDepth = this->Created("CreateDepthStencilSurface(640, 480, 75, 4, *");
    nD3D9Texture* msaa = this->Target("msaaTarget", 16, 16, true);
    nD3D9Texture* plain = this->Target("plainTarget", 16, 16, false);
    ASSERT_NE(msaa, nullptr);
    ASSERT_NE(plain, nullptr);
    // The log writes objects by name, so the expected lines are built from the device's own name
    // for the surface.
    const std::string msaaSurface = this->Device()->NameOf(msaa->GetRenderTargetSurface());

    this->Log().Clear();
    // Goes from the multisampled target to the plain one and then to the back buffer, so both ways
    // of leaving a target are covered: one that resolves and one that does not.
    this->server.gfx->SetRenderTarget(msaa);
    this->server.gfx->SetRenderTarget(plain);
    this->server.gfx->SetRenderTarget(nullptr);
    EXPECT_TRUE(this->Log().Matches({ "SetRenderTarget(0, " + msaaSurface + ")", "SetDepthStencilSurface(" + msaaDepth + ")", "SetScissorRect(*",
                                      // leaving the multisampled target resolves it into its texture first
                                      "StretchRect(" + msaaSurface + ", *", "SetRenderTarget(0, *", "SetDepthStencilSurface(" + plainDepth + ")",
                                      "SetRenderTarget(0, backbuffer)", "SetDepthStencilSurface(" + plainDepth + ")", "SetScissorRect(*" }))
        << this->Log().ToString();
    EXPECT_EQ(this->Count("StretchRect(*"), 1) << "only the multisampled target resolves";
    msaa->Release();
    plain->Release();
}

// The default mode asks for no samples, so the multisampling flag of the target has no effect on
// the depth surface and nothing has to be resolved.
TEST_F(D3D9FrameTest, MultisampledTargetOnAPlainDeviceTakesThePlainDepthSurface)
{
    this->Open();
    const std::string plainDepth = this->Created("CreateDepthStencilSurface(640, 480, 75, 0, *");
    nD3D9Texture* msaa = this->Target("msaaTarget", 16, 16, true);
    ASSERT_NE(msaa, nullptr);
    this->Log().Clear();
    this->server.gfx->SetRenderTarget(msaa);
    this->server.gfx->SetRenderTarget(nullptr);
    // Once on entering the target and once on going back to the back buffer, both times the same
    // surface.
    EXPECT_EQ(this->Count(("SetDepthStencilSurface(" + plainDepth + ")").c_str()), 2) << this->Log().ToString();
    EXPECT_EQ(this->Count("StretchRect(*"), 0);
    msaa->Release();
}

TEST_F(D3D9FrameTest, NewRenderTargetSetsItsAttributesAndReturnsALoadedTextureUnchanged)
{
    this->Open();
    nTexture2* target = this->server.gfx->NewRenderTarget("rt", 32, 16, nTexture2::A8R8G8B8, nTexture2::RenderTargetColor, true);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsLoaded());
    EXPECT_EQ(target->GetWidth(), 32);
    EXPECT_EQ(target->GetHeight(), 16);
    EXPECT_EQ(target->GetFormat(), nTexture2::A8R8G8B8);
    EXPECT_EQ(target->GetType(), nTexture2::TEXTURE_2D);
    EXPECT_TRUE(target->GetUseMultiSampling());
    EXPECT_TRUE(target->IsRenderTarget());

    // the same name again: size and format are not checked
    nTexture2* again = this->server.gfx->NewRenderTarget("rt", 8, 8, nTexture2::R5G6B5, nTexture2::RenderTargetColor, false);
    // Textures are shared by name, so this is the same object with one more reference. That is why
    // both pointers are released below.
    EXPECT_EQ(again, target);
    EXPECT_EQ(again->GetWidth(), 32);
    EXPECT_EQ(again->GetFormat(), nTexture2::A8R8G8B8);
    again->Release();
    target->Release();
}

TEST_F(D3D9FrameTest, SurfaceCopiesBetweenTargetsAndPlainSurfaces)
{
    this->Open();
    nD3D9Texture* target = this->Target("copyTarget", 16, 16, false);
    // Makes a square, empty plain surface. The caller owns the reference; a failed Load() is
    // reported but the texture is still returned, as ASSERT cannot be used in a function with a
    // result.
    auto newPlain = [this](const char* name, ushort size) {
        nD3D9Texture* texture = static_cast<nD3D9Texture*>(this->server.gfx->NewTexture(name));
        texture->SetType(nTexture2::TEXTURE_PLAINSURFACE);
        texture->SetUsage(nTexture2::CreateEmpty);
        texture->SetFormat(nTexture2::X8R8G8B8);
        texture->SetWidth(size);
        texture->SetHeight(size);
        EXPECT_TRUE(texture->Load());
        return texture;
    };
    nD3D9Texture* plain = newPlain("copyPlain", 16);
    const std::string targetSurface = this->Device()->NameOf(target->GetRenderTargetSurface());
    const std::string plainSurface = this->Device()->NameOf(plain->GetPlainOffscreenSurface());

    this->Log().Clear();
    EXPECT_TRUE(this->server.gfx->CopyToPlainSurface(target, plain));
    this->server.gfx->CopyToRenderTarget(plain, target);
    // The two directions use different device calls: reading a target back goes through
    // GetRenderTargetData(), filling one from system memory through UpdateSurface().
    EXPECT_TRUE(this->Log().Matches({ "GetRenderTargetData(" + targetSurface + ", " + plainSurface + ")",
                                      "UpdateSurface(" + plainSurface + ", " + targetSurface + ")" }))
        << this->Log().ToString();
    // The second argument is a render target and not a plain surface, which stops the program with
    // a message naming the wanted type. A death test runs its statement in a child process, so
    // this process and its log go on unchanged.
    EXPECT_DEATH(this->server.gfx->CopyToPlainSurface(nullptr, target), "TEXTURE_PLAINSURFACE");
    // a plain surface of another size is refused
    nD3D9Texture* small = newPlain("copySmall", 8);
    // 8 by 8 against a target of 16 by 16: the sizes must be equal, as the device call copies
    // without scaling. The refusal is a return value here, not a stop.
    EXPECT_FALSE(this->server.gfx->CopyToPlainSurface(target, small));
    small->Release();
    target->Release();
    plain->Release();
}

// Changing one matrix must update everything derived from it and nothing else. With the MvpOnly
// hint the single matrices and their inverses are left out, while the combined matrix and the eye
// parameters are still sent.
TEST_F(D3D9FrameTest, SharedTransformParametersByTypeAndHint)
{
    struct Case
    {
        nGfxServer2::TransformType type;
        bool mvpOnly;
        // Compared as a whole vector, so the order counts and an extra parameter fails the test,
        // unlike with Matches().
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { nGfxServer2::Model, false, { "Model", "InvModel", "ModelView", "InvModelView", "ModelViewProjection", "ModelEyePos" } },
        { nGfxServer2::View, false, { "View", "InvView", "ModelView", "InvModelView", "ModelViewProjection", "EyePos", "ModelEyePos", "EyeDir" } },
        { nGfxServer2::Projection, false, { "Projection", "ModelViewProjection" } },
        { nGfxServer2::Model, true, { "ModelViewProjection", "ModelEyePos" } },
        // moving the camera with hint 1
        { nGfxServer2::View, true, { "ModelViewProjection", "ModelEyePos", "EyeDir" } },
        { nGfxServer2::Projection, true, { "ModelViewProjection" } },
        { nGfxServer2::Light, false, {} },
    };
    this->Open();
    for (const Case& c : cases)
    {
        // Set before the log is cleared, so that only the sets made by SetTransform() are
        // compared.
        this->server.gfx->SetHint(nGfxServer2::MvpOnly, c.mvpOnly);
        this->Log().Clear();
        matrix44 m;
        m.Translate(vector3(1.0f, 2.0f, 3.0f));
        // For the Light type the expected list is empty: the matrix is stored, and the light
        // parameters are sent by AddLight() instead.
        this->server.gfx->SetTransform(c.type, m);
        EXPECT_EQ(this->EffectSets(), c.expected) << "type " << (int)c.type << " hint " << c.mvpOnly;
    }
}

TEST_F(D3D9FrameTest, AddLightSetsTheUsedLightParameters)
{
    this->Open();
    nLight light;
    light.SetType(nLight::Directional);
    light.SetRange(10.0f);
    matrix44 m;
    m.Translate(vector3(1.0f, 2.0f, 3.0f));
    light.SetTransform(m);
    // With lighting type 1 a light's parameters go to the shared effect; the second half of the
    // test uses type 0, where they do not.
    this->server.gfx->SetLightingType(1);
    ASSERT_TRUE(this->server.gfx->BeginFrame());
    ASSERT_TRUE(this->server.gfx->BeginScene());
    this->Log().Clear();
    // AddLight() returns the number of lights so far, this one included.
    EXPECT_EQ(this->server.gfx->AddLight(light), 1);
    // the test effect has no specular, ambient or back light parameters
    EXPECT_EQ(this->EffectSets(), (std::vector<std::string>{ "LightPos", "LightType", "LightRange", "LightDiffuse", "ShadowIndex" }));
    EXPECT_EQ(this->server.gfx->GetTransform(nGfxServer2::Light).GetPosition().y, 2.0f);

    this->server.gfx->SetLightingType(0);
    this->Log().Clear();
    light.SetTransform(matrix44());
    // The light still counts and its transform still replaces the Light matrix, whose y goes from
    // 2 back to 0, although no parameter is sent.
    EXPECT_EQ(this->server.gfx->AddLight(light), 2);
    EXPECT_TRUE(this->EffectSets().empty());
    EXPECT_EQ(this->server.gfx->GetTransform(nGfxServer2::Light).GetPosition().y, 0.0f);
    this->server.gfx->EndScene();
    this->server.gfx->EndFrame();
}

TEST_F(D3D9FrameTest, LightWithoutRangeWarnsAndIsNotAdded)
{
    this->Open();
    this->server.gfx->SetLightingType(1);
    ASSERT_TRUE(this->server.gfx->BeginFrame());
    ASSERT_TRUE(this->server.gfx->BeginScene());
    nLight light;
    light.SetRange(5.0f);
    // A valid light comes first, so that there is a count of 1 and a stored Light matrix which the
    // refused lights could wrongly change.
    EXPECT_EQ(this->server.gfx->AddLight(light), 1);
    matrix44 before = this->server.gfx->GetTransform(nGfxServer2::Light);
    for (float range : { 0.0f, -1.0f })
    {
        light.SetRange(range);
        matrix44 moved;
        // Far from the stored matrix, so a refused light that got through would show up as x = 7.
        moved.Translate(vector3(7.0f, 8.0f, 9.0f));
        light.SetTransform(moved);
        this->Log().Clear();
        // Lives for one pass of the loop, so each of the two ranges has to print a warning of its
        // own.
        PrintCapture printed;
        EXPECT_EQ(this->server.gfx->AddLight(light), 1) << range;
        EXPECT_TRUE(printed.Contains("ignoring a light with range")) << printed.Text();
        EXPECT_TRUE(this->EffectSets().empty());
        EXPECT_EQ(this->server.gfx->GetTransform(nGfxServer2::Light).GetPosition().x, before.GetPosition().x);
    }
    this->server.gfx->EndScene();
    this->server.gfx->EndFrame();
}

// Adds a temporary folder with a small cursor image, which the tests reach as
// "textures:cursor.dds".
class D3D9CursorTest : public D3D9FrameTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("framecursor"));
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("textures", ("file:///" + this->folder.Path().string()).c_str()));
        std::vector<uint8_t> file;
        ASSERT_TRUE(Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, 2, 2, 1, false, &file));
        // The pixels follow the header: 2 by 2 of 4 bytes each are 16 bytes, all 0xFF for opaque
        // white.
        file.resize(file.size() + 16, 0xFF);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a test loads it. Binary mode keeps the bytes from being changed as line ends.
        std::ofstream((this->folder.Path() / "cursor.dds").string(), std::ios::binary).write(reinterpret_cast<const char*>(file.data()), (std::streamsize)file.size());
    }

    void TearDown() override { this->folder.Leave(); }

    TempFolder folder;
};

TEST_F(D3D9CursorTest, CursorImageIsLoadedAppliedTwiceAndShownByVisibility)
{
    this->Open();
    nMouseCursor cursor;
    cursor.SetFilename("textures:cursor.dds");
    cursor.SetHotspotX(1);
    cursor.SetHotspotY(2);
    this->server.gfx->SetMouseCursor(cursor);
    this->server.gfx->SetCursorVisibility(nGfxServer2::Custom);
    this->Log().Clear();
    this->server.EmptyFrame();
    EXPECT_TRUE(this->Log().Matches({ "SetCursorProperties(1, 2, *", "ShowCursor(1)" })) << this->Log().ToString();
    // loaded in this frame: applied once more in the next, then no more
    this->server.EmptyFrame();
    this->server.EmptyFrame();
    // The log was not cleared between the three frames: one call in the first, one in the second
    // and none in the third.
    EXPECT_EQ(this->Count("SetCursorProperties(1, 2, *"), 2);
    EXPECT_EQ(this->Count("ShowCursor(*"), 2);

    // Only Custom shows the device's cursor. Each entry differs from the state before it,
    // beginning after the Custom set above, so every step is a real change.
    const std::pair<nGfxServer2::CursorVisibility, const char*> visibilities[] = {
        { nGfxServer2::System, "ShowCursor(0)" },
        { nGfxServer2::Custom, "ShowCursor(1)" },
        { nGfxServer2::Hidden, "ShowCursor(0)" },
        { nGfxServer2::None, "ShowCursor(0)" },
    };
    for (const auto& v : visibilities)
    {
        this->server.gfx->SetCursorVisibility(v.first);
        // Cleared after the change of visibility, so the counts show that the frame applies the
        // cursor and not the setter.
        this->Log().Clear();
        this->server.EmptyFrame();
        EXPECT_EQ(this->Count(v.second), 1) << v.second;
        EXPECT_EQ(this->Count("SetCursorProperties(*"), 1) << "the loaded image is applied with every change";
    }
}

TEST_F(D3D9CursorTest, SaveScreenshotIntoAMissingFolderPrintsAndReturnsFalse)
{
    this->Open();
    this->server.EmptyFrame();
    const std::string good = "file:///" + (this->folder.Path() / "shot.png").string();
    // Saving to the existing folder first shows that the failure below comes from the missing
    // folder and not from the screenshot itself.
    EXPECT_TRUE(this->server.gfx->SaveScreenshot(good.c_str(), nTexture2::PNG));
    EXPECT_TRUE(std::ifstream((this->folder.Path() / "shot.png").string()).good());
    const std::string missing = "file:///" + (this->folder.Path() / "missing" / "shot.png").string();
    PrintCapture printed;
    EXPECT_FALSE(this->server.gfx->SaveScreenshot(missing.c_str(), nTexture2::PNG));
    EXPECT_TRUE(printed.Contains("nD3D9Server::SaveScreenshot(): could not write")) << printed.Text();
}

/// the GL system on the surfaceless display: the null backend's windows are not GL windows
class SurfacelessGLSystem : public Gfx::GLSystem
{
public:
    // Creates the device with window 0 in a copy of the parameters. Whatever the GL system changes
    // in them is handed back to the caller, but with the caller's own window, so the server does
    // not notice the exchange.
    Gfx::Result CreateDevice(uint32_t adapter, uint32_t behaviourFlags, Gfx::PresentParameters* params, Gfx::Device** device) override
    {
        Gfx::PresentParameters surfaceless = *params;
        surfaceless.deviceWindow = 0;
        Gfx::Result r = Gfx::GLSystem::CreateDevice(adapter, behaviourFlags, &surfaceless, device);
        // Must come before the copy back, or the caller would be left with window 0. It also runs
        // when the creation failed.
        surfaceless.deviceWindow = params->deviceWindow;
        *params = surfaceless;
        return r;
    }
};

// Runs the server on a real GL device and looks at pixels. The back buffer is only 4 by 4, so each
// test can compare all of it.
class D3D9FramePixelTest : public testing::Test
{
protected:
    enum
    {
        Width = 4,
        Height = 4,
    };

    void SetUp() override
    {
        nDisplayMode2 mode;
        mode.SetWidth(Width);
        mode.SetHeight(Height);
        this->gfx = this->server.Open(mode);
        // Open() only notes a failure and goes on; this ASSERT ends SetUp(), and googletest then
        // skips the test body.
        ASSERT_TRUE(this->gfx->IsDisplayOpen()) << this->system.GetLastError();
    }

    /// the back buffer's bytes (B, G, R, A), top row first
    std::vector<uint8_t> ReadBackBuffer()
    {
        Gfx::Device* device = this->gfx->GetD3D9Device();
        Gfx::Surface* backBuffer = nullptr;
        Gfx::Surface* plain = nullptr;
        std::vector<uint8_t> bytes;
        EXPECT_EQ(device->GetBackBuffer(&backBuffer), Gfx::Ok);
        // The back buffer is copied into a system memory surface of the same size, which can be
        // locked for reading.
        EXPECT_EQ(device->CreateOffscreenPlainSurface(Width, Height, Gfx::FmtX8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
        EXPECT_EQ(device->GetRenderTargetData(backBuffer, plain), Gfx::Ok);
        Gfx::LockedRect locked;
        // If the lock fails the vector stays empty, so the comparison in the caller fails as well.
        if (Gfx::Ok == plain->LockRect(&locked, 0))
        {
            for (int y = 0; y < Height; y++)
            {
                // Rows start pitch bytes apart, which may be more than the 16 bytes of four
                // pixels, so they are copied one by one without the padding.
                const uint8_t* row = static_cast<const uint8_t*>(locked.bits) + y * locked.pitch;
                bytes.insert(bytes.end(), row, row + Width * 4);
            }
            plain->UnlockRect();
        }
        // Both surfaces came with a reference for the caller, which is given back here.
        plain->Release();
        backBuffer->Release();
        return bytes;
    }

    /// every pixel of the back buffer has these bytes
    void ExpectEveryPixel(uint8_t b, uint8_t g, uint8_t r, uint8_t a)
    {
        std::vector<uint8_t> expected;
        for (int i = 0; i < Width * Height; i++)
        {
            expected.insert(expected.end(), { b, g, r, a });
        }
        // 16 pixels of 4 bytes make 64 bytes; comparing the vectors checks the size too and prints
        // both on a mismatch.
        EXPECT_EQ(this->ReadBackBuffer(), expected);
    }

    SurfacelessGLSystem system;
    FrameServer server{ &this->system };
    nD3D9Server* gfx = nullptr;
};

// No frame is drawn by the test itself, so these pixels are what OpenDisplay() left behind.
TEST_F(D3D9FramePixelTest, OpeningShowsABlackFrame)
{
    this->ExpectEveryPixel(0, 0, 0, 255);
}

TEST_F(D3D9FramePixelTest, ClearTruncatesTheComponents)
{
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    // GL would round 0.5 to 128; the packed colour holds 127
    this->gfx->Clear(nGfxServer2::AllBuffers, 1.0f, 0.5f, 0.0f, 1.0f, 1.0f, 0);
    this->gfx->EndScene();
    // Read before PresentScene(), while the back buffer still holds the result of the clear. Green
    // is 0.5 * 255 = 127.5, cut to 127.
    this->ExpectEveryPixel(0, 127, 255, 255);
    this->gfx->PresentScene();
    this->gfx->EndFrame();
}

TEST_F(D3D9FramePixelTest, TgaScreenshotKeepsTheTopRowOnTop)
{
    // the top half red, the bottom half blue
    Gfx::Device* device = this->gfx->GetD3D9Device();
    Gfx::Surface* plain = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(Width, Height, Gfx::FmtX8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    Gfx::LockedRect locked;
    ASSERT_EQ(plain->LockRect(&locked, 0), Gfx::Ok);
    for (int y = 0; y < Height; y++)
    {
        for (int x = 0; x < Width; x++)
        {
            // Rows 0 and 1 get blue 0 and red 255, rows 2 and 3 the reverse. The bytes are in B,
            // G, R, A order.
            const uint8_t bgra[4] = { (uint8_t)(y < Height / 2 ? 0 : 255), 0, (uint8_t)(y < Height / 2 ? 255 : 0), 255 };
            std::memcpy(static_cast<uint8_t*>(locked.bits) + y * locked.pitch + x * 4, bgra, 4);
        }
    }
    plain->UnlockRect();
    Gfx::Surface* backBuffer = nullptr;
    ASSERT_EQ(device->GetBackBuffer(&backBuffer), Gfx::Ok);
    // Writes the pattern straight into the back buffer without a frame, so the screenshot does not
    // depend on any drawing.
    ASSERT_EQ(device->UpdateSurface(plain, backBuffer), Gfx::Ok);
    backBuffer->Release();
    plain->Release();

    TempFolder folder;
    ASSERT_TRUE(folder.Enter("frameshot"));
    const std::string path = (folder.Path() / "shot.tga").string();
    ASSERT_TRUE(this->gfx->SaveScreenshot(("file:///" + path).c_str(), nTexture2::TGA));
    // Pillow serves as a reader independent of the engine. TGA files can store rows from the
    // bottom up, and a wrong origin would swap the two corner colours. The script uses double
    // quotes only, because the shell command wraps it in single quotes.
    const char* script = "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert(\"RGB\")\n"
                         "print(im.size, im.getpixel((0, 0)), im.getpixel((3, 3)))";
    // Error output is joined to the normal output, so a Python failure appears in the text
    // compared below.
    std::string pixels = TestSupport::RunCommand(std::string(PIL_PYTHON) + " -c '" + script + "' " + path + " 2>&1");
    EXPECT_EQ(pixels, "(4, 4) (255, 0, 0) (0, 0, 255)\n");
    folder.Leave();
}
} // namespace
