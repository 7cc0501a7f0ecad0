//------------------------------------------------------------------------------
//  tests/engine/input/ndi8servertest.cc
//
//  The input server on scripted devices: the relative mouse, the channel
//  descriptions, device set-up and failures, and the window's input events
//  with the mouse capture.
//------------------------------------------------------------------------------
#include "inputfixture.h"
#include "input/ninputwindoweventhandler.h"
#include "input/nrelmousedevice.h"
#include "kernel/nenv.h"
#include "support/printcapture.h"

#include <string>
#include <vector>

namespace
{
const int RelMouse = 2097152;

/// event lines of EventsOf
std::string
Axis(int channel, const char* value)
{
    // The leading number is the event type: 4 for an axis, 5 for a button down, 6 for a button up.
    // The value is passed as text to match %g, so Axis(0, "0.4") gives "4 0 0.4".
    return "4 " + std::to_string(channel) + " " + value;
}
std::string
Down(int button)
{
    return "5 " + std::to_string(button) + " 0";
}
std::string
Up(int button)
{
    return "6 " + std::to_string(button) + " 0";
}

class RelMouseTest : public InputFixture
{
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        this->mouse = this->AddMouse();
        this->StartServer();
    }

    /// one frame with records of the mouse; the relative mouse's events
    std::vector<std::string> MouseFrame(std::initializer_list<std::pair<uint32_t, int>> records)
    {
        for (const auto& r : records)
        {
            this->devices.Inject(this->mouse, r.first, (uint32_t)r.second);
        }
        this->Frame();
        return this->EventsOf(RelMouse);
    }

    uint32_t mouse = 0;
};

typedef std::vector<std::string> Lines;
typedef InputFixture DI8ServerTest;
// Googletest runs suites whose names end in DeathTest before the others, so the same fixture gets
// a second name here.
typedef InputFixture DI8ServerDeathTest;
} // namespace

// Traces the smoothing: counts are divided by ten and averaged over the last five frames, so -20
// gives 2 / 5 = 0.4 on "-x" and a second one (2 + 2) / 5 = 0.8. The button goes down once and
// stays down without further events.
TEST_F(RelMouseTest, MovingLeftPressesMinusXUntilTheFirstStillFrame)
{
    // buttons 0-7, then "-x" 8, "+x" 9, "-y" 10, "+y" 11
    EXPECT_EQ(this->MouseFrame({ { Input::MouseX, -20 } }), (Lines{ Axis(0, "0.4"), Axis(1, "0"), Down(8) }));
    EXPECT_EQ(this->MouseFrame({ { Input::MouseX, -20 } }), (Lines{ Axis(0, "0.8"), Axis(1, "0") }));
    // A still frame reports zero at once, although the average would still be 0.8, and releases
    // the button. Later still frames report nothing, yet each adds a zero sample to the filter.
    EXPECT_EQ(this->MouseFrame({}), (Lines{ Axis(0, "0"), Axis(1, "0"), Up(8) }));
    EXPECT_EQ(this->MouseFrame({}), Lines{});
    EXPECT_EQ(this->MouseFrame({}), Lines{});
    // the filter still holds the second move: one more gives (−2 −2) / 5
    EXPECT_EQ(this->MouseFrame({ { Input::MouseX, -20 } }), (Lines{ Axis(0, "0.8"), Axis(1, "0"), Down(8) }));
}

// Inversion applies to the filtered result, not to the stored samples. After the switch back both
// moves count the same way, (2 + 2) / 5 = 0.8 on "-y"; samples stored inverted would cancel to 0.
// Events follow channel order, so Down(10) comes before Up(11).
TEST_F(RelMouseTest, InvertedMouseMovesAwayOnPlusY)
{
    this->input->SetInvertMouse(true);
    EXPECT_EQ(this->MouseFrame({ { Input::MouseY, -20 } }), (Lines{ Axis(2, "0"), Axis(3, "0.4"), Down(11) }));
    this->input->SetInvertMouse(false);
    EXPECT_EQ(this->MouseFrame({ { Input::MouseY, -20 } }), (Lines{ Axis(2, "0.8"), Axis(3, "0"), Down(10), Up(11) }));
}

TEST_F(RelMouseTest, WheelNotchPressesAndReleasesInOneFrame)
{
    // "-zbtn" 12, "+zbtn" 13
    EXPECT_EQ(this->MouseFrame({ { Input::MouseWheel, 120 } }), (Lines{ Down(13), Up(13) }));
    EXPECT_EQ(this->MouseFrame({ { Input::MouseWheel, -120 } }), (Lines{ Down(12), Up(12) }));
}

// The factor scales the average: 20 counts give 0.4, doubled to 0.8. With factor 0 the sample left
// over from the first move does not show either; both axes are still reported, but no button goes
// down.
TEST_F(RelMouseTest, MouseFactorScalesTheValues)
{
    this->input->SetMouseFactor(2.0f);
    EXPECT_EQ(this->MouseFrame({ { Input::MouseX, 20 } }), (Lines{ Axis(0, "0"), Axis(1, "0.8"), Down(9) }));
    this->MouseFrame({});
    this->input->SetMouseFactor(0.0f);
    EXPECT_EQ(this->MouseFrame({ { Input::MouseX, 500 } }), (Lines{ Axis(0, "0"), Axis(1, "0") }));
}

TEST_F(RelMouseTest, FiftyCountsAfterFourStillFramesGiveOne)
{
    // Four zero samples leave the new move as the only one that counts: 50 / 10 / 5 = 1.
    for (int i = 0; i < 4; i++)
    {
        this->MouseFrame({});
    }
    EXPECT_EQ(this->MouseFrame({ { Input::MouseX, 50 } }), (Lines{ Axis(0, "0"), Axis(1, "1"), Down(9) }));
}

// Mouse record offsets from 12 on are buttons, so 12 is button 0 and 14 is button 2. An up record
// gives its event even though button 2 was not down before.
TEST_F(RelMouseTest, ButtonRecordsGiveButtonEvents)
{
    EXPECT_EQ(this->MouseFrame({ { 12, 0x80 }, { 14, 0x00 } }), (Lines{ Down(0), Up(2) }));
}

TEST_F(DI8ServerTest, RecordsOutsideTheButtonCountAreIgnored)
{
    uint32_t keyboard = this->AddKeyboard();
    uint32_t mouse = this->AddMouse(5);
    this->StartServer();
    // a keyboard record at offset 0 names key -1; a 5-button mouse has no button 5 or 7
    this->devices.Inject(keyboard, 0, 0x80);
    this->devices.Inject(keyboard, 30, 0x80);
    this->devices.Inject(mouse, 17, 0x80);
    this->devices.Inject(mouse, 19, 0x80);
    this->devices.Inject(mouse, 16, 0x80);
    this->Frame();
    EXPECT_EQ(this->EventsOf(RelMouse), Lines{ Down(4) });
    EXPECT_EQ(this->Events().size(), 1u);
}

TEST_F(DI8ServerTest, DevicesDescribeTheirChannels)
{
    this->AddKeyboard();
    this->AddMouse();
    this->StartServer();
    // Each description gives device id, event type and channel number. "-x" is axis 0 while
    // "-xbtn" is button 8, because the direction buttons are numbered after the mouse's own 0 to
    // 7.
    const struct { const char* path; const char* value; } channels[] = {
        { "relmouse0/channels/-x", "devid=2097152 type=4 axis=0" },
        { "relmouse0/channels/+y", "devid=2097152 type=4 axis=3" },
        { "relmouse0/channels/-xbtn", "devid=2097152 type=5 btn=8" },
        { "relmouse0/channels/+zbtn", "devid=2097152 type=5 btn=13" },
        { "relmouse0/channels/btn7", "devid=2097152 type=5 btn=7" },
        { "keyb0/channels/bs", "devid=65536 type=0 key=4" },
        { "keyb0/channels/space", "devid=65536 type=0 key=13" },
        { "keyb0/channels/0", "devid=65536 type=0 key=38" },
        { "keyb0/channels/num0", "devid=65536 type=0 key=68" },
        { "keyb0/channels/f24", "devid=65536 type=0 key=107" },
        { "keyb0/channels/equality", "devid=65536 type=0 key=120" },
        { "mouse0/channels/btn2", "devid=131072 type=5 btn=2" },
        { "keyb0/inst_name", "Keyboard 0" },
        { "mouse0/prod_name", "Default Mouse" },
    };
    for (const auto& c : channels)
    {
        std::string path = std::string("/sys/share/input/devs/") + c.path;
        nEnv* env = static_cast<nEnv*>(this->kernel.Lookup(path.c_str()));
        ASSERT_NE(env, nullptr) << c.path;
        EXPECT_STREQ(env->GetS(), c.value) << c.path;
    }
    // the platform keyboard describes nothing of its own; only one relative mouse exists
    EXPECT_EQ(this->kernel.Lookup("/sys/share/input/devs/relmouse1"), nullptr);
    EXPECT_EQ(this->kernel.Lookup("/sys/share/input/devs/relmouse0/channels/-wbtn"), nullptr);
}

TEST_F(DI8ServerTest, DevicesAreSetUpForTheWindowAndFollowANewOne)
{
    this->AddKeyboard();
    this->AddMouse();
    this->devices.AddDevice(Input::JoystickType, "Stick", "Null Stick", Input::Capabilities{ 2, 4, 1 });
    this->CreateServer();
    std::string hwnd = std::to_string(this->window->GetHwnd());
    // Ids 1, 2 and 3 follow the order in which the devices were added. Only the mouse gets a
    // range, and only the joystick gets properties 2 and 3.
    EXPECT_EQ(this->devices.GetLog(), (Lines{
        "SetCooperativeLevel(1, " + hwnd + ", 22)", "SetDataFormat(1, 1)",
        "SetCooperativeLevel(2, " + hwnd + ", 22)", "SetDataFormat(2, 2)", "SetProperty(2, 0, 128)",
        "SetProperty(2, 1, 1)", "SetRange(2, -50, 50)",
        "SetCooperativeLevel(3, " + hwnd + ", 22)", "SetDataFormat(3, 3)", "SetProperty(3, 0, 128)",
        "SetProperty(3, 1, 0)", "SetProperty(3, 2, 250)", "SetProperty(3, 3, 9999)" }));
    // the first frame sees the window as new
    this->devices.ClearLog();
    this->Frame();
    EXPECT_EQ(this->devices.GetLog().size(), 6u);
    this->devices.ClearLog();
    this->Frame();
    EXPECT_TRUE(this->devices.GetLog().empty());
    // The server follows the window handle in this variable, so writing it is enough to simulate a
    // new window. Each device is unacquired first, since DirectInput refuses a new cooperative
    // level on an acquired device.
    static_cast<nEnv*>(this->kernel.Lookup("/sys/env/hwnd"))->SetI(77);
    this->Frame();
    EXPECT_EQ(this->devices.GetLog(), (Lines{
        "Unacquire(1)", "SetCooperativeLevel(1, 77, 22)", "Unacquire(2)", "SetCooperativeLevel(2, 77, 22)",
        "Unacquire(3)", "SetCooperativeLevel(3, 77, 22)" }));
}

TEST_F(DI8ServerTest, WithoutTheFocusNoRecordsAreReadUntilItComesBack)
{
    uint32_t mouse = this->AddMouse();
    this->StartServer();
    this->devices.SetForeground(false);
    this->devices.Inject(mouse, Input::MouseButton0, 0x80);
    this->Frame();
    EXPECT_TRUE(this->EventsOf(RelMouse).empty());
    // back in front, the next frame acquires the device again, and records flow from then on
    this->devices.SetForeground(true);
    this->devices.Inject(mouse, Input::MouseButton0, 0x80);
    this->Frame();
    // The record injected before this frame is not delivered, as the frame goes to acquiring the
    // device. The single Down(0) below also shows that neither earlier record arrives late.
    EXPECT_TRUE(this->EventsOf(RelMouse).empty());
    this->devices.Inject(mouse, Input::MouseButton0, 0x80);
    this->Frame();
    EXPECT_EQ(this->EventsOf(RelMouse), Lines{ Down(0) });
    // a failing acquire leaves the device alone for the frame
    this->devices.FailAcquire(mouse, Input::InputLost);
    this->devices.Inject(mouse, Input::MouseButton0, 0);
    this->Frame();
    EXPECT_TRUE(this->EventsOf(RelMouse).empty());
    this->devices.FailAcquire(mouse, Input::Ok);
    this->Frame();
    // The release injected during the failure was kept, so it arrives once acquiring works again.
    EXPECT_EQ(this->EventsOf(RelMouse), Lines{ Up(0) });
}

// The failing mouse is added first, so the test shows that set-up goes on to the second one: one
// message is printed and relmouse0 still exists.
TEST_F(DI8ServerTest, DeviceFailuresSkipTheDevice)
{
    uint32_t broken = this->AddMouse();
    this->AddMouse();
    this->devices.FailCreate(broken, Input::DeviceNotRegistered);
    PrintCapture capture;
    this->StartServer();
    EXPECT_EQ(capture.Text(), "nDI8Server: failed to create device 'Mouse' with 'DIERR_DEVICENOTREG'\n");
    EXPECT_NE(this->kernel.Lookup("/sys/share/input/devs/relmouse0"), nullptr);
    EXPECT_EQ(this->kernel.Lookup("/sys/share/input/devs/relmouse1"), nullptr);
}

// EXPECT_DEATH runs its statement in a child process, so input stays null here and CreateServer
// can be tried three times. Each failure is cleared before the next, since the first two share one
// message and could not be told apart.
TEST_F(DI8ServerDeathTest, StartFailuresAreFatal)
{
    this->AddMouse();
    this->devices.FailOpen(Input::OutOfMemory);
    EXPECT_DEATH(this->CreateServer(), "nDI8Server: Could not initialize DirectInput8!");
    this->devices.FailOpen(Input::Ok);
    this->devices.FailEnumerate(Input::Generic);
    EXPECT_DEATH(this->CreateServer(), "nDI8Server: Could not initialize DirectInput8!");
    this->devices.FailEnumerate(Input::Ok);
    static_cast<nEnv*>(this->kernel.Lookup("/sys/env/hwnd"))->SetI(0);
    EXPECT_DEATH(this->CreateServer(), "/sys/env/hwnd is NULL -- perhaps nWin32WindowHandler::OpenWindow\\(\\) has not been called.");
}

TEST(DI8ServerErrorTest, ResultsHaveTheirNames)
{
    EXPECT_STREQ(nDI8Server::GetErrorName(Input::Ok), "DI_OK");
    EXPECT_STREQ(nDI8Server::GetErrorName(Input::BufferOverflow), "DI_BUFFEROVERFLOW");
    EXPECT_STREQ(nDI8Server::GetErrorName(Input::NotAcquired), "DIERR_NOTACQUIRED");
    EXPECT_STREQ(nDI8Server::GetErrorName(Input::AlreadyInitialized), "DIERR_ALREADYINITIALIZED");
    // A code without a name of its own gives a printable string rather than null.
    EXPECT_STREQ(nDI8Server::GetErrorName((Input::Result)0x80001234), "UNKNOWN");
}

namespace
{
/// a window backend that notes how many input events were queued at each capture change
class CaptureProbe : public Window::NullBackend
{
public:
    void SetMouseCapture(uint32_t window, bool capture) override
    {
        // The probe is installed before the server is created, so the lookup may find nothing; the
        // count is then 0.
        nInputServer* input = static_cast<nInputServer*>(nKernelServer::Instance()->Lookup("/sys/servers/input"));
        int queued = 0;
        for (nInputEvent* e = input ? input->FirstEvent() : nullptr; e; e = input->NextEvent(e))
        {
            queued++;
        }
        this->changes.push_back(std::string(capture ? "capture " : "release ") + std::to_string(queued));
        Window::NullBackend::SetMouseCapture(window, capture);
    }
    std::vector<std::string> changes;
};
} // namespace

TEST_F(DI8ServerTest, ButtonDownCapturesBeforeItsEventAndUpReleases)
{
    CaptureProbe probe;
    // The window is closed on the old backend before the swap and opened again on the probe. The
    // server starts after that, so it binds to the new window.
    this->window->CloseWindow();
    nWin32WindowHandler::SetBackend(&probe);
    ASSERT_TRUE(this->window->OpenWindow());
    this->StartServer();
    this->input->FlushEvents();
    probe.Post(Window::Message{ this->window->GetHwnd(), Window::WmLButtonDown, 0, Window::MakePointParam(3, 4) });
    probe.Post(Window::Message{ this->window->GetHwnd(), Window::WmLButtonUp, 0, Window::MakePointParam(3, 4) });
    probe.Post(Window::Message{ this->window->GetHwnd(), Window::WmSetFocus, 0, 0 });
    // Pumps directly instead of calling Frame, so Trigger adds nothing and the queue holds window
    // events only.
    this->window->ProcessWindowMessages();
    // down: captured with nothing queued yet; up: released before the up is queued;
    // focus: released after the focus event
    EXPECT_EQ(probe.changes, (Lines{ "capture 0", "release 1", "release 3" }));
    EXPECT_EQ(this->Events(), (Lines{ "5 131072 0 0", "6 131072 0 0", "8 0 0 0" }));
    // The probe is a local that dies with this test, so the window must be back on the fixture's
    // backend before TearDown uses it.
    this->input->FlushEvents();
    this->window->CloseWindow();
    nWin32WindowHandler::SetBackend(&this->windows);
    ASSERT_TRUE(this->window->OpenWindow());
}
