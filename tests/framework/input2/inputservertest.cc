//------------------------------------------------------------------------------
//  tests/framework/input2/inputservertest.cc
//
//  The input server's handler chain: priority order, consumption, the lock
//  against changes during delivery, mouse and keyboard capture routing and
//  the window event handler's translation, and the engine's relative mouse
//  summed into one motion a frame.
//------------------------------------------------------------------------------
#include "gfx2/nwin32windowhandler.h"
#include "input/ndi8server.h"
#include "input/nullbackend.h"
#include "input2/inputserver.h"
#include "input2/windoweventhandler.h"
#include "kernel/nkernelserver.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace InputServerTestSupport
{
using Input2::InputEvent;

/// records every event it sees into a shared log, returns a scripted result
class RecordingHandler : public Input2::InputHandler
{
    FrameworkDeclareClass(RecordingHandler);

public:
    // The handler keeps only the raw log pointer, so the log must outlive every handler that may
    // still be called. The id and the log are set after Create, and a handler made without Make
    // would dereference a null log on its first event.
    static Ptr<RecordingHandler> Make(int id, std::vector<std::pair<int, int>>* log)
    {
        Ptr<RecordingHandler> handler = RecordingHandler::Create();
        handler->id = id;
        handler->log = log;
        return handler;
    }
    bool OnEvent(const InputEvent& event) override
    {
        // The entry is written before the callback runs. An event put from inside the callback is
        // therefore logged after the one that caused it, which the nested delivery test relies on.
        this->log->push_back({this->id, event.GetType()});
        if (this->onEvent)
        {
            this->onEvent(event);
        }
        // The result is read after the callback, so a callback could still change what this same
        // call returns. True passes the event on to the next handler, false ends delivery here.
        return this->passOn;
    }
    void OnReleaseCapture() override
    {
        // The -1 marks a released capture in the slot that otherwise holds an event type, so
        // releases and events share one ordered log.
        this->log->push_back({this->id, -1});
        InputHandler::OnReleaseCapture();
    }

    int id = 0;
    bool passOn = true;
    std::function<void(const InputEvent&)> onEvent;
    std::vector<std::pair<int, int>>* log = nullptr;
};
FrameworkImplementClass(InputServerTestSupport::RecordingHandler, Input2::InputHandler);
} // namespace InputServerTestSupport

namespace
{
using Input2::InputEvent;
using InputServerTestSupport::RecordingHandler;

class InputServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->server = Input2::InputServer::Create();
        this->server->Open();
        // the default handlers are out of the way for the chain tests
        this->server->RemoveInputHandler(this->server->GetDefaultKeyboard());
        this->server->RemoveInputHandler(this->server->GetDefaultMouse());
    }
    void TearDown() override
    {
        // Close must run while the log is still alive, because a handler that holds a capture
        // writes to the log when it is released. The log is declared after the server and so is
        // destroyed before it; leaving this to the destructors would reverse the order.
        this->server->Close();
        this->server = nullptr;
    }
    // Lower priorities are served first. The id is independent of the priority and only names the
    // handler in the log.
    Ptr<RecordingHandler> Attach(int priority, int id)
    {
        Ptr<RecordingHandler> handler = RecordingHandler::Make(id, &this->log);
        this->server->AttachInputHandler(priority, handler);
        return handler;
    }
    void Put(InputEvent::Type type)
    {
        // Only the type is set, because the chain tests look at routing and not at what the event
        // carries. PutEvent delivers before it returns, so the log can be checked straight
        // afterwards.
        InputEvent event;
        event.SetType(type);
        this->server->PutEvent(event);
    }
    /// the ids of the handlers that saw events, in order
    std::vector<int> Receivers() const
    {
        // Only the first half of each entry is taken, so a capture release (-1) counts here like
        // an event. Tests that must tell the two apart compare the log itself.
        std::vector<int> ids;
        for (const auto& entry : this->log)
        {
            ids.push_back(entry.first);
        }
        return ids;
    }

    Ptr<Input2::InputServer> server;
    std::vector<std::pair<int, int>> log;
};

TEST_F(InputServerTest, HandlersReceiveByPriorityAndAFalseStopsDelivery)
{
    // Attached as 2, 0, 1, so the expected order 0, 1, 2 can only come from the priorities and not
    // from the order of the calls.
    Ptr<RecordingHandler> two = this->Attach(2, 2);
    Ptr<RecordingHandler> zero = this->Attach(0, 0);
    Ptr<RecordingHandler> one = this->Attach(1, 1);
    this->Put(InputEvent::MouseMove);
    EXPECT_EQ(this->Receivers(), (std::vector<int>{0, 1, 2}));

    this->log.clear();
    // The handler that returns false still sees the event itself, so the log ends with 1 and only
    // handler 2 is left out.
    one->passOn = false;
    this->Put(InputEvent::ButtonDown);
    EXPECT_EQ(this->Receivers(), (std::vector<int>{0, 1}));

    // a removed handler gets nothing and the rest keep their order
    this->log.clear();
    // Passing on is switched back on first; otherwise handler 2 would stay silent because of
    // handler 1 and the check after the removal would prove nothing.
    one->passOn = true;
    this->server->RemoveInputHandler(zero);
    EXPECT_FALSE(zero->IsAttached());
    this->Put(InputEvent::ButtonDown);
    EXPECT_EQ(this->Receivers(), (std::vector<int>{1, 2}));
}

TEST_F(InputServerTest, EqualPrioritiesKeepTheirAttachOrder)
{
    std::vector<Ptr<RecordingHandler>> handlers;
    std::vector<int> expected;
    // With only a few handlers an unstable ordering could keep the order by luck; 32 equal
    // priorities make a mix-up likely to show.
    for (int id = 0; id < 32; id++)
    {
        handlers.push_back(this->Attach(1, id));
        expected.push_back(id);
    }
    this->Put(InputEvent::KeyDown);
    EXPECT_EQ(this->Receivers(), expected);
}

TEST_F(InputServerTest, AnEventPutFromInsideOnEventReachesTheWholeChain)
{
    Ptr<RecordingHandler> first = this->Attach(0, 0);
    Ptr<RecordingHandler> second = this->Attach(1, 1);
    // The type check ends the recursion: the nested MouseCaptureGained runs this same callback
    // again, and without the check it would put another event each time.
    first->onEvent = [this](const InputEvent& event) {
        if (InputEvent::ButtonDown == event.GetType())
        {
            this->Put(InputEvent::MouseCaptureGained);
        }
    };
    this->Put(InputEvent::ButtonDown);
    // The nested event runs through handlers 0 and 1 before the outer ButtonDown goes on to
    // handler 1. Delivery is thus depth first and not queued, and handler 1 sees the later event
    // before the earlier one.
    const std::vector<std::pair<int, int>> expected = {
        {0, InputEvent::ButtonDown}, {0, InputEvent::MouseCaptureGained}, {1, InputEvent::MouseCaptureGained},
        {1, InputEvent::ButtonDown}};
    EXPECT_EQ(this->log, expected);
}

TEST_F(InputServerTest, CaptureHoldersAloneGetTheirEventTypes)
{
    Ptr<RecordingHandler> mouseHolder = this->Attach(0, 0);
    Ptr<RecordingHandler> keyHolder = this->Attach(1, 1);
    Ptr<RecordingHandler> bystander = this->Attach(2, 2);
    // The two captures are held by different handlers, so a type routed to the wrong holder shows
    // up as the wrong id and not just as a wrong count.
    this->server->ObtainMouseCapture(mouseHolder);
    this->server->ObtainKeyboardCapture(keyHolder);
    const struct
    {
        // Buttons and wheel go to the mouse holder alone, keys and characters to the keyboard
        // holder alone. MouseMove and MouseMotion still reach the whole chain although the mouse
        // is captured, and so does FocusGained.
        InputEvent::Type type;
        std::vector<int> receivers;
    } cases[] = {
        {InputEvent::ButtonDown, {0}}, {InputEvent::ButtonUp, {0}}, {InputEvent::ButtonDoubleClick, {0}},
        {InputEvent::WheelForward, {0}}, {InputEvent::WheelBackward, {0}}, {InputEvent::KeyDown, {1}},
        {InputEvent::KeyUp, {1}}, {InputEvent::Character, {1}}, {InputEvent::MouseMove, {0, 1, 2}},
        {InputEvent::MouseMotion, {0, 1, 2}}, {InputEvent::FocusGained, {0, 1, 2}},
    };
    for (const auto& c : cases)
    {
        this->log.clear();
        this->Put(c.type);
        EXPECT_EQ(this->Receivers(), c.receivers) << c.type;
    }
}

TEST_F(InputServerTest, FocusLostEndsBothCapturesThenReachesEveryHandler)
{
    Ptr<RecordingHandler> mouseHolder = this->Attach(0, 0);
    Ptr<RecordingHandler> keyHolder = this->Attach(1, 1);
    Ptr<RecordingHandler> bystander = this->Attach(2, 2);
    this->server->ObtainMouseCapture(mouseHolder);
    this->server->ObtainKeyboardCapture(keyHolder);
    this->Put(InputEvent::FocusLost);
    // Both releases come before the first FocusLost, the mouse capture ahead of the keyboard
    // capture. Since no capture is left by then, the event takes the normal path through all three
    // handlers in priority order.
    const std::vector<std::pair<int, int>> expected = {
        {0, -1}, {1, -1}, {0, InputEvent::FocusLost}, {1, InputEvent::FocusLost}, {2, InputEvent::FocusLost}};
    EXPECT_EQ(this->log, expected);
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), nullptr);
    EXPECT_EQ(this->server->GetKeyboardCaptureHandler(), nullptr);
    EXPECT_FALSE(mouseHolder->HasCapture());
}

TEST_F(InputServerTest, ResetReachesEveryHandlerAndRemovingAHolderReleasesItsCapture)
{
    Ptr<RecordingHandler> first = this->Attach(0, 0);
    Ptr<RecordingHandler> second = this->Attach(1, 1);
    this->server->Reset();
    EXPECT_EQ(this->Receivers(), (std::vector<int>{0, 1}));

    this->log.clear();
    // The handler is removed while it holds the capture. It must be told once, by the single -1
    // entry, and the server must not keep pointing at it; handler 0 hears nothing.
    this->server->ObtainMouseCapture(second);
    this->server->RemoveInputHandler(second);
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), nullptr);
    EXPECT_EQ(this->log, (std::vector<std::pair<int, int>>{{1, -1}}));
    // a handler that is not attached is ignored
    this->server->RemoveInputHandler(second);
}

TEST_F(InputServerTest, CloseRemovesEveryHandler)
{
    Ptr<RecordingHandler> handler = this->Attach(3, 0);
    // Taking the capture first makes Close deal with a holder as well as with an attached handler.
    this->server->ObtainMouseCapture(handler);
    this->server->Close();
    EXPECT_FALSE(handler->IsAttached());
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), nullptr);
    // The server is opened again so that the Close in TearDown meets an open server.
    this->server->Open();
}

TEST_F(InputServerTest, TheWindowHandlerTranslatesWindowEvents)
{
    Ptr<RecordingHandler> handler = this->Attach(0, 0);
    std::vector<InputEvent> seen;
    // The log keeps only types, so whole events are copied here to check their button and
    // positions too.
    handler->onEvent = [&seen](const InputEvent& event) { seen.push_back(event); };
    // The window handler is registered by hand and never given to a window; the test calls OnEvent
    // itself. It is held by a plain pointer, so OnUnregister and Release at the end have to
    // balance OnRegister and new.
    Input2::WindowEventHandler* window = new Input2::WindowEventHandler();
    window->OnRegister();

    nWindowEvent event;
    event.type = nWindowEvent::DoubleClick;
    event.button = nWindowEvent::RightButton;
    event.absX = 12.0f;
    event.relX = 0.25f;
    window->OnEvent(event);
    // One window double click becomes two input events, the ButtonDown first, so a handler that
    // only knows plain presses still sees the second press.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].GetType(), InputEvent::ButtonDown);
    EXPECT_EQ(seen[1].GetType(), InputEvent::ButtonDoubleClick);
    EXPECT_EQ(seen[1].GetButton(), Input2::MouseButton::RightButton);
    EXPECT_EQ(seen[1].GetAbsMousePos().x, 12.0f);
    EXPECT_EQ(seen[1].GetRelMousePos().x, 0.25f);

    const struct
    {
        // Minimizing and losing the focus both end up as FocusLost, and restoring and gaining it
        // both as FocusGained, so handlers need to know only one pair.
        nWindowEvent::Type type;
        int key;
        nWindowEvent::Button button;
        InputEvent::Type expected;
    } cases[] = {
        {nWindowEvent::WindowMinimized, 0, nWindowEvent::NoButton, InputEvent::FocusLost},
        {nWindowEvent::KillFocus, 0, nWindowEvent::NoButton, InputEvent::FocusLost},
        {nWindowEvent::WindowRestored, 0, nWindowEvent::NoButton, InputEvent::FocusGained},
        {nWindowEvent::SetFocus, 0, nWindowEvent::NoButton, InputEvent::FocusGained},
        {nWindowEvent::KeyDown, 13, nWindowEvent::NoButton, InputEvent::KeyDown},
        {nWindowEvent::KeyUp, 13, nWindowEvent::NoButton, InputEvent::KeyUp},
        {nWindowEvent::ButtonUp, 0, nWindowEvent::NoButton, InputEvent::ButtonUp},
        {nWindowEvent::MouseWheelBackward, 0, nWindowEvent::NoButton, InputEvent::WheelBackward},
    };
    for (const auto& c : cases)
    {
        seen.clear();
        // The event starts fresh for each case, so the button and position of the one before
        // cannot leak into the next translation.
        event = nWindowEvent();
        event.type = c.type;
        event.key = c.key;
        event.button = c.button;
        window->OnEvent(event);
        ASSERT_EQ(seen.size(), 1u) << c.type;
        EXPECT_EQ(seen[0].GetType(), c.expected) << c.type;
    }
    // The list still holds the event of the last case, the backward wheel with NoButton, which has
    // to come out as InvalidButton.
    EXPECT_EQ(seen[0].GetButton(), Input2::MouseButton::InvalidButton);

    // a key that translates to nothing gives no event
    seen.clear();
    event = nWindowEvent();
    event.type = nWindowEvent::KeyDown;
    event.key = 2;
    window->OnEvent(event);
    EXPECT_TRUE(seen.empty());
    window->OnUnregister();
    window->Release();
}

TEST(InputServerDeathTest, AttachingFromInsideOnEventDies)
{
    Ptr<Input2::InputServer> server = Input2::InputServer::Create();
    server->Open();
    std::vector<std::pair<int, int>> log;
    Ptr<RecordingHandler> handler = RecordingHandler::Make(0, &log);
    Ptr<RecordingHandler> late = RecordingHandler::Make(1, &log);
    // The late handler is made beforehand, so the attach call is the only thing the callback does
    // during delivery.
    handler->onEvent = [&](const InputEvent&) { server->AttachInputHandler(1, late); };
    server->AttachInputHandler(0, handler);
    InputEvent event;
    // The death test runs PutEvent in a child process and looks for the text of the failed
    // assertion. The server in this process never delivers the event, so it can still be closed
    // normally below.
    EXPECT_DEATH(server->PutEvent(event), "0 == this->inputHandlersLockCount");
    server->Close();
}
} // namespace

namespace
{
/// the engine's DirectInput server on a null window and a scripted mouse, under the framework input server
class RelativeMouseTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both backends are set before the window and the engine server are created, so that
        // neither gets to work on the real platform.
        nWin32WindowHandler::SetBackend(&this->windows);
        nDI8Server::SetBackend(&this->devices);
        this->window = new nWin32WindowHandler;
        ASSERT_TRUE(this->window->OpenWindow());
        this->window->GetDisplayMode().SetWidth(200);
        this->window->GetDisplayMode().SetHeight(100);
        this->window->SetWindowStyle();
        this->window->RestoreWindow();
        this->mouse = this->devices.AddDevice(Input::MouseType, "Mouse", "Null Mouse", Input::Capabilities{ 3, 8, 0 });
        // New returns the general kernel object, hence the cast. The reference it gives belongs to
        // the fixture and is released in TearDown.
        this->engineInput = static_cast<nDI8Server*>(this->kernel.New("ndi8server", "/sys/servers/input"));
        this->server = Input2::InputServer::Create();
        this->server->Open();
        this->server->RemoveInputHandler(this->server->GetDefaultKeyboard());
        this->server->RemoveInputHandler(this->server->GetDefaultMouse());
        this->recorder = RecordingHandler::Make(0, &this->log);
        // The motion is read from the absolute position field of a MouseMotion event: for this
        // type the field carries the summed movement and not a place on the screen.
        this->recorder->onEvent = [this](const InputEvent& event) {
            if (InputEvent::MouseMotion == event.GetType())
            {
                this->motions.push_back(event.GetAbsMousePos());
            }
        };
        this->server->AttachInputHandler(0, this->recorder);
        // the first frame binds the devices to the window
        this->Frame();
        // Anything the binding frame produced is dropped, so a test starts with an empty list.
        this->motions.clear();
    }

    void TearDown() override
    {
        // The framework server goes first, then the engine server and the window. The backends are
        // unset last because the objects above may still call them while they shut down.
        this->server->Close();
        this->server = nullptr;
        this->recorder = nullptr;
        this->engineInput->Release();
        this->window->CloseWindow();
        delete this->window;
        nDI8Server::SetBackend(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// one frame of the framework input server; the sum of the relative mouse's axis events
    vector2 Frame()
    {
        this->server->BeginFrame();
        this->window->ProcessWindowMessages();
        // The engine's events are read after OnFrame and before EndFrame, so the sum covers the
        // same frame whose motion the recorder has just received.
        this->server->OnFrame();
        vector2 sum(0.0f, 0.0f);
        for (const nInputEvent* e = this->engineInput->FirstEvent(); e; e = this->engineInput->NextEvent(e))
        {
            // Other events and axis moves of other devices are skipped, as adding them in would
            // count movement that is not relative mouse movement.
            if ((nInputEvent::AxisMove == e->type) && (nInputEvent::RelMouseDevice == e->deviceId))
            {
                // The value names both axis and direction: below 2 is x, otherwise y, and odd is
                // positive. For example, value 2 with an axis value of 5 takes 5 from sum.y, and
                // value 1 with the same axis value adds 5 to sum.x.
                const float sign = (e->value % 2) ? 1.0f : -1.0f;
                (e->value < 2 ? sum.x : sum.y) += sign * e->axisValue;
            }
        }
        this->server->EndFrame();
        return sum;
    }

    nKernelServer kernel;
    Window::NullBackend windows;
    Input::NullBackend devices;
    nWin32WindowHandler* window = nullptr;
    nDI8Server* engineInput = nullptr;
    uint32_t mouse = 0;
    Ptr<Input2::InputServer> server;
    Ptr<RecordingHandler> recorder;
    std::vector<std::pair<int, int>> log;
    std::vector<vector2> motions;
};
} // namespace

TEST_F(RelativeMouseTest, AxisEventsOfAFrameArriveAsOneSummedMotion)
{
    const struct
    {
        int dx;
        int dy;
    } frames[] = { { 20, 10 }, { -30, 0 }, { 5, -25 } };
    // Sums that are all zero would equal motions that are all zero, so the loop also notes whether
    // anything moved at all.
    bool moved = false;
    for (const auto& f : frames)
    {
        // The records are unsigned, so a negative step travels in two's complement: -30 is
        // injected as 4294967266 and has to come back out as a move to the left.
        this->devices.Inject(this->mouse, Input::MouseX, (uint32_t)f.dx);
        this->devices.Inject(this->mouse, Input::MouseY, (uint32_t)f.dy);
        this->motions.clear();
        const vector2 sum = this->Frame();
        // Two axis records must give one motion and not two, also in the second frame, where y
        // does not move.
        ASSERT_EQ(this->motions.size(), 1u) << f.dx << ", " << f.dy;
        EXPECT_FLOAT_EQ(this->motions[0].x, sum.x);
        EXPECT_FLOAT_EQ(this->motions[0].y, sum.y);
        moved = moved || (sum.x != 0.0f) || (sum.y != 0.0f);
    }
    // the engine turned the records into axis movement
    EXPECT_TRUE(moved);
}
