//------------------------------------------------------------------------------
//  tests/engine/misc/ncaptureservertest.cc
//
//  Capture sessions on the OpenGL device: session directories, frame files
//  read back by PIL, the locked clock, and failed directories and frames.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "kernel/nkernelserver.h"
#include "kernel/ntimeserver.h"
#include "misc/ncaptureserver.h"
#include "support/headlessglsystem.h"
#include "support/printcapture.h"
#include "support/python.h"
#include "support/tempfolder.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Each test gets its own kernel, a 4 by 4 display and a capture server whose "temp:" lies in a
// folder of that test. Frame() drives the graphics server and the capture server together;
// Entries() and ExpectImage() then check the result on disk rather than through the engine.
class CaptureServerTest : public testing::Test
{
protected:
    enum { Size = 4 };

    void SetUp() override
    {
        // "temp:" follows TMPDIR, which the folder sets before the kernel's IO server starts
        ASSERT_TRUE(this->folder.Enter("capture"));
        this->kernel = std::make_unique<nKernelServer>();
        AssignTestShaders();
        // Both setters are static and take the address of a fixture member. They come before
        // OpenDisplay(), which needs them, and TearDown() has to clear them again.
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->gfx = static_cast<nD3D9Server*>(this->kernel->New("nd3d9server", "/sys/servers/gfx"));
        nDisplayMode2 mode;
        mode.SetWidth(Size);
        mode.SetHeight(Size);
        this->gfx->SetDisplayMode(mode);
        // When this fails, googletest skips the test body but still runs TearDown(), with capture
        // still null.
        ASSERT_TRUE(this->gfx->OpenDisplay()) << "cannot get an OpenGL context (EGL surfaceless, Mesa llvmpipe): " << this->system.GetLastError();
        this->capture = static_cast<nCaptureServer*>(this->kernel->New("ncaptureserver", "/sys/servers/capture"));
    }

    void TearDown() override
    {
        // Null when SetUp() stopped early, or when a test released the server itself and cleared
        // the pointer.
        if (this->capture)
        {
            this->capture->Release();
        }
        if (this->gfx)
        {
            this->gfx->Release();
        }
        // The static pointers would outlive the system and windows members, which are destroyed
        // with the fixture, so they are cleared once the graphics server has been released.
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
        this->kernel.reset();
        this->folder.Leave();
    }

    /// the folder "temp:" names
    fs::path Temp() const
    {
        return this->folder.Path() / "tmp";
    }

    /// one frame cleared to a colour, captured after the scene and before presenting; returns Trigger's result
    bool Frame(float r, float g, float b)
    {
        // EXPECT rather than ASSERT, because googletest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(this->gfx->BeginFrame());
        EXPECT_TRUE(this->gfx->BeginScene());
        this->gfx->Clear(nGfxServer2::AllBuffers, r, g, b, 1.0f, 1.0f, 0);
        this->gfx->EndScene();
        // The result is kept until the frame is closed. A failed capture thus still leaves the
        // begin and end calls paired, and the next Frame() can run.
        bool written = this->capture->Trigger();
        this->gfx->PresentScene();
        this->gfx->EndFrame();
        return written;
    }

    /// PIL's width, height and top-left RGB of an image file
    std::array<int, 5> ReadImage(const fs::path& path) const
    {
        // Prints one line such as "JPEG 4 4 254 0 0". The script may hold double quotes but no
        // single ones, since the shell command wraps it in single quotes.
        const char* script = "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
                             "print(im.format, *im.size, *im.convert(\"RGB\").getpixel((0, 0)))";
        // Standard error is merged in, so a Python error lands in the format word and fails the
        // comparison with "JPEG".
        std::istringstream out(TestSupport::RunCommand(std::string(PIL_PYTHON) + " -c '" + script + "' " + path.string() + " 2>&1"));
        std::string format;
        // If the command prints nothing, all five stay at -1, which matches neither a size nor a
        // colour.
        std::array<int, 5> values{ -1, -1, -1, -1, -1 };
        out >> format >> values[0] >> values[1] >> values[2] >> values[3] >> values[4];
        EXPECT_EQ(format, "JPEG") << path;
        return values;
    }

    /// expect a Size × Size JPEG whose top-left pixel lies within the compression's error of r, g, b
    void ExpectImage(const fs::path& path, int r, int g, int b) const
    {
        std::array<int, 5> image = this->ReadImage(path);
        EXPECT_EQ(image[0], Size) << path;
        EXPECT_EQ(image[1], Size) << path;
        // A channel may be off by up to 4: for an expected 255 the values from 251 up pass, for an
        // expected 0 those up to 4.
        EXPECT_NEAR(image[2], r, 4) << path;
        EXPECT_NEAR(image[3], g, 4) << path;
        EXPECT_NEAR(image[4], b, 4) << path;
    }

    /// the names of a directory's entries, sorted
    static std::string Entries(const fs::path& dir)
    {
        // A directory iterator promises no order, so the set does the sorting.
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
        {
            names.insert(e.path().filename().string());
        }
        std::string joined;
        for (const std::string& n : names)
        {
            // A space follows the last name too, which is why the expected strings end in one. An
            // empty directory gives an empty string.
            joined += n + " ";
        }
        return joined;
    }

    TempFolder folder;
    HeadlessGLSystem system;
    Window::NullBackend windows;
    std::unique_ptr<nKernelServer> kernel;
    // Raw pointers to objects made by the kernel's New(). TearDown() gives them back with
    // Release(), before the kernel goes.
    nD3D9Server* gfx = nullptr;
    nCaptureServer* capture = nullptr;
};
} // namespace

TEST_F(CaptureServerTest, FramesGoIntoTheFirstFreeSessionDirectory)
{
    // With 0001 and 0002 taken beforehand, the session has to land in 0003.
    ASSERT_TRUE(fs::create_directories(this->Temp() / "0001"));
    ASSERT_TRUE(fs::create_directories(this->Temp() / "0002"));
    EXPECT_EQ(nCaptureServer::Instance(), this->capture);
    EXPECT_STREQ(this->capture->GetBaseDirectory().Get(), "temp:");

    // idle: nothing is written
    EXPECT_TRUE(this->Frame(1.0f, 0.0f, 0.0f));
    // Trigger() also returns true while idle, so its result does not tell whether a file was
    // written; the listing does.
    EXPECT_EQ(Entries(this->Temp()), "0001 0002 ");

    ASSERT_TRUE(this->capture->Start());
    EXPECT_TRUE(this->capture->IsCapturing());
    EXPECT_STREQ(this->capture->GetSessionDirectory().Get(), "temp:/0003");
    EXPECT_TRUE(this->Frame(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(this->Frame(0.0f, 0.0f, 1.0f));
    this->capture->Stop();
    EXPECT_TRUE(this->Frame(0.0f, 1.0f, 0.0f));

    EXPECT_EQ(Entries(this->Temp()), "0001 0002 0003 ");
    // The green frame after Stop() must not show up as 00003.jpg. The red and blue ones prove that
    // the numbers follow the order of capture.
    EXPECT_EQ(Entries(this->Temp() / "0003"), "00001.jpg 00002.jpg ");
    this->ExpectImage(this->Temp() / "0003" / "00001.jpg", 255, 0, 0);
    this->ExpectImage(this->Temp() / "0003" / "00002.jpg", 0, 0, 255);
}

TEST_F(CaptureServerTest, EachSessionLocksTheClockToTwentyFiveFramesASecond)
{
    nTimeServer* time = nTimeServer::Instance();
    PrintCapture printed;
    ASSERT_TRUE(this->capture->Start());
    EXPECT_TRUE(printed.Contains("nCaptureServer::Start(): Starting capture session! \n")) << printed.Text();
    // 0.04 s is one twenty-fifth of a second.
    EXPECT_EQ(time->GetLockDeltaT(), 0.04);
    const double start = time->GetTime();
    for (int i = 0; i < 100; i++)
    {
        // The locked clock moves by 0.04 s for each Trigger(), however long the frame really
        // takes: 100 calls give 4.0 s. The tolerance below just covers the rounding of the sum.
        time->Trigger();
        ASSERT_TRUE(this->Frame(0.5f, 0.5f, 0.5f));
    }
    EXPECT_NEAR(time->GetTime() - start, 4.0, 1e-9);
    this->capture->Stop();
    EXPECT_TRUE(printed.Contains("nCaptureServer::Stop(): Stop capture session! \n")) << printed.Text();
    // A lock step of zero means the clock runs freely again.
    EXPECT_EQ(time->GetLockDeltaT(), 0.0);
    EXPECT_FALSE(this->capture->IsCapturing());
    EXPECT_TRUE(fs::exists(this->Temp() / "0001" / "00100.jpg"));
    EXPECT_FALSE(fs::exists(this->Temp() / "0001" / "00101.jpg"));

    // a second session gets the next directory and numbers its frames from 1 again
    this->capture->Toggle();
    // Toggle() starts a session when idle and stops it when one runs.
    EXPECT_TRUE(this->capture->IsCapturing());
    EXPECT_EQ(time->GetLockDeltaT(), 0.04);
    EXPECT_TRUE(this->Frame(0.0f, 0.0f, 0.0f));
    this->capture->Toggle();
    EXPECT_FALSE(this->capture->IsCapturing());
    EXPECT_EQ(time->GetLockDeltaT(), 0.0);
    EXPECT_EQ(Entries(this->Temp()), "0001 0002 ");
    EXPECT_EQ(Entries(this->Temp() / "0002"), "00001.jpg ");
}

TEST_F(CaptureServerTest, FailedFrameReturnsFalseAndUsesUpItsNumber)
{
    ASSERT_TRUE(this->capture->Start());
    // fs::remove() deletes a directory only when it is empty, so this also shows that Start() made
    // the directory without putting a file in it.
    ASSERT_TRUE(fs::remove(this->Temp() / "0001"));
    EXPECT_FALSE(this->Frame(1.0f, 1.0f, 1.0f));
    // A failed frame does not end the session.
    EXPECT_TRUE(this->capture->IsCapturing());
    ASSERT_TRUE(fs::create_directory(this->Temp() / "0001"));
    EXPECT_TRUE(this->Frame(1.0f, 1.0f, 1.0f));
    // The failed frame used up number 1, so the first file that could be written is 00002.jpg.
    EXPECT_EQ(Entries(this->Temp() / "0001"), "00002.jpg ");
    this->ExpectImage(this->Temp() / "0001" / "00002.jpg", 255, 255, 255);
}

TEST_F(CaptureServerTest, DirectoryThatCannotBeMadeLeavesTheServerIdle)
{
    // a plain file where the session directory's parent should be
    const fs::path blocker = this->folder.Path() / "blocker";
    // The temporary stream closes at the end of the statement, so the file exists before Start()
    // tries to make a directory below it.
    std::ofstream(blocker.string()) << "x";
    this->capture->SetBaseDirectory(("file:///" + blocker.string()).c_str());
    EXPECT_FALSE(this->capture->Start());
    EXPECT_FALSE(this->capture->IsCapturing());
    // A failed Start() must not leave the clock locked, as no Stop() would follow to free it.
    EXPECT_EQ(nTimeServer::Instance()->GetLockDeltaT(), 0.0);
    EXPECT_TRUE(this->Frame(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(fs::is_regular_file(blocker));
}

TEST_F(CaptureServerTest, DestructionStopsARunningSession)
{
    ASSERT_TRUE(this->capture->Start());
    // Set up after Start(), so the captured text begins with what the release prints.
    PrintCapture printed;
    this->capture->Release();
    // Keeps TearDown() from releasing the server a second time.
    this->capture = nullptr;
    EXPECT_TRUE(printed.Contains("nCaptureServer::Stop(): Stop capture session! \n")) << printed.Text();
    EXPECT_EQ(nTimeServer::Instance()->GetLockDeltaT(), 0.0);
}
