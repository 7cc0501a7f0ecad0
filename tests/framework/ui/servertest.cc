//------------------------------------------------------------------------------
//  tests/framework/ui/servertest.cc
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/event.h"
#include "ui/eventhandler.h"
#include "ui/guiinputhandler.h"
#include "graphics/guioffscreenrenderer.h"
#include "ui/guilayer.h"
#include "ui/tooltip.h"

#include <functional>
#include <string>
#include <vector>

namespace GuiServerTest
{
/// an element that records the mouse moves it sees and consumes them when asked
class ProbeElement : public UI::Element
{
    FrameworkDeclareClass(ProbeElement);

public:
    bool OnMouseMove(const vector2&) override
    {
        // The move is counted whether or not it is consumed. Returning true stops it here; false
        // lets it go on to the next receiver.
        this->moves++;
        return this->consume;
    }

    int moves = 0;
    bool consume = false;
};
FrameworkImplementClass(GuiServerTest::ProbeElement, UI::Element);

/// an event handler that records the event names and how many PutEvent calls had returned at each
class RecordingHandler : public UI::EventHandler
{
    FrameworkDeclareClass(RecordingHandler);

public:
    void HandleEvent(UI::Event* e) override
    {
        this->names.push_back(e->GetEventName().Get());
        // If PutEvent delivers before it returns, the first event finds 0 here and the second 1. A
        // delayed delivery would find higher numbers.
        this->returnedBefore.push_back(this->returned);
        this->sender = e->GetSender();
    }

    std::vector<std::string> names;
    std::vector<int> returnedBefore;
    // Raised by the test after each PutEvent call, not by the handler.
    int returned = 0;
    // A plain pointer that keeps nothing alive; compare it only while the sending element still
    // exists.
    UI::Element* sender = nullptr;
};
FrameworkImplementClass(GuiServerTest::RecordingHandler, UI::EventHandler);

/// an input handler that calls back on every event and passes it on
class WatchHandler : public Input2::InputHandler
{
    FrameworkDeclareClass(WatchHandler);

public:
    bool OnEvent(const Input2::InputEvent& event) override
    {
        this->watch(event);
        // Here true means that the event travels on, the opposite of an element's OnMouseMove,
        // where true consumes it.
        return true;
    }
    // Must be set before the handler is attached, since calling an empty std::function throws.
    std::function<void(const Input2::InputEvent&)> watch;
};
FrameworkImplementClass(GuiServerTest::WatchHandler, Input2::InputHandler);
} // namespace GuiServerTest
using GuiServerTest::ProbeElement;
using GuiServerTest::RecordingHandler;
using GuiServerTest::WatchHandler;

namespace
{

/// "gui/left": a canvas over the left half of the screen; "gui/full": a full-screen canvas
class ServerTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        nTransformNode* left = this->NewResource("left");
        // The canvas that came with the resource is dropped so that a new node can take its name.
        // The view is 4 units wide, from -2 to 2; a centre at x -1 reaching 1 to either side
        // covers -2 to 0, the left half.
        left->Find("canvas")->Release();
        this->GuiNode(left, "canvas", "Canvas", vector2(-1.0f, 0.0f), vector2(1.0f, 1.5f));
        this->Save(left);
        this->Save(this->NewResource("full"));
    }

    /// an element of a class bound to a new node under a window's canvas
    template<class TYPE> Ptr<TYPE> Attach(UI::Window* window, const char* name, const vector2& center)
    {
        // The window must be open, since its canvas is the parent. Node and window are set before
        // AddChild, so the element is fully bound when the canvas takes it over. The caller's Ptr
        // keeps it alive even after the canvas lets go.
        UI::Canvas* canvas = window->GetCanvas();
        nTransformNode* node = this->GuiNode(canvas->GetGfxNode(), name, nullptr, center, vector2(0.2f, 0.2f));
        Ptr<TYPE> elm = TYPE::Create();
        elm->SetGfxNode(node);
        elm->SetWindow(window);
        canvas->AddChild(elm);
        return elm;
    }

    /// a tooltip with its label and background built under a window's canvas
    Ptr<UI::Tooltip> AttachTooltip(UI::Window* window)
    {
        // Once the tooltip is a child of the canvas, the server returns it from GetTooltip, and
        // the server's tooltip calls act on it.
        UI::Canvas* canvas = window->GetCanvas();
        Ptr<UI::Tooltip> tooltip = UI::Tooltip::Create();
        tooltip->SetGfxNode(this->TooltipNode(canvas->GetGfxNode(), "tooltip", 1.0f));
        tooltip->SetWindow(window);
        canvas->AddChild(tooltip);
        return tooltip;
    }

    /// pass an event through the GUI handler; true when it travels on
    bool Input(Input2::InputEvent::Type type, const vector2& pos)
    {
        // Calls the GUI handler directly, past the input server, so other handlers and the default
        // mouse see nothing of the event. Use Put where the chain matters.
        return this->ui->GetInputHandler()->OnEvent(Event(type, pos));
    }
    /// deliver an event through the input server's chain
    void Put(Input2::InputEvent::Type type, const vector2& pos,
             Input2::MouseButton::Code button = Input2::MouseButton::LeftButton)
    {
        this->input->PutEvent(Event(type, pos, button));
    }
};

} // namespace

// Screen x from 0 to 1 becomes -2 to 2, so 0.5 gives 0. Screen y grows downwards and view y
// upwards, so the top of the screen gives the positive height.
TEST_F(ServerTest, ScreenToViewSpansTheOrthographicView)
{
    EXPECT_TRUE(this->ui->ScreenToView(vector2(0.5f, 0.5f)).IsEqual(vector3(0.0f, 0.0f, 0.0f), 1e-6f));
    EXPECT_TRUE(this->ui->ScreenToView(vector2(0.0f, 0.0f)).IsEqual(vector3(-2.0f, 1.49992f, 0.0f), 1e-5f));
    EXPECT_TRUE(this->ui->ScreenToView(vector2(1.0f, 1.0f)).IsEqual(vector3(2.0f, -1.49992f, 0.0f), 1e-5f));
}

// The index follows the order back to front, and each layer has an open renderer with its own
// target name.
TEST_F(ServerTest, OpenMakesThreeLayersInOrder)
{
    const char* ids[] = { "Back", "Default", "Front" };
    const char* targets[] = { "GuiLayer1", "GuiLayer2", "GuiLayer3" };
    for (int i = 0; i < 3; i++)
    {
        UI::GuiLayer* layer = this->ui->GetGuiLayer(ids[i]);
        EXPECT_EQ(layer->GetIndex(), i);
        EXPECT_EQ(std::string(layer->GetRenderer()->GetName().Get()), targets[i]);
        EXPECT_TRUE(layer->GetRenderer()->IsOpen());
    }
}

TEST_F(ServerTest, InputTravelsOnOnlyWhereTheGuiDoesNotTakeIt)
{
    Ptr<UI::Window> window = this->OpenWindow("left");
    const vector2 over(0.25f, 0.5f);
    const vector2 outside(0.75f, 0.5f);

    // With input handling off, the move is passed on and leaves no trace: the stored mouse
    // position is still the initial one.
    this->ui->SetInputHandlingEnabled(false);
    EXPECT_TRUE(this->Input(Input2::InputEvent::MouseMove, over)) << "disabled input travels on";
    EXPECT_TRUE(this->ui->GetMousePosition().IsEqual(vector2(0, 0), 0.0f)) << "and is not recorded";
    this->ui->SetInputHandlingEnabled(true);

    EXPECT_FALSE(this->Input(Input2::InputEvent::MouseMove, over)) << "a move over a window is consumed";
    EXPECT_TRUE(this->ui->IsMouseOverGui());
    EXPECT_TRUE(this->Input(Input2::InputEvent::MouseMove, outside)) << "over empty screen it travels on";
    EXPECT_FALSE(this->ui->IsMouseOverGui());
    EXPECT_TRUE(this->Input(Input2::InputEvent::KeyDown, outside));

    // The pointer is first brought back over the window, as the last move left it outside. The
    // press then starts the capture, which is why the later release outside the window is still
    // consumed.
    this->Input(Input2::InputEvent::MouseMove, over);
    EXPECT_FALSE(this->Input(Input2::InputEvent::ButtonDown, over));
    EXPECT_TRUE(this->ui->GetInputHandler()->HasCapture());
    this->Input(Input2::InputEvent::MouseMove, outside);
    EXPECT_FALSE(this->Input(Input2::InputEvent::ButtonUp, outside)) << "the release ends the capture, consumed";
    EXPECT_FALSE(this->ui->GetInputHandler()->HasCapture());
    // The same release travels on once there is no capture left, so the difference above came from
    // the capture alone.
    EXPECT_TRUE(this->Input(Input2::InputEvent::ButtonUp, outside));
    window->Close();
}

// The modal window is opened first and so lies below the other one. Both probes sit at the centre
// of the view, which is screen position (0.5, 0.5), so one move could reach either.
TEST_F(ServerTest, ModalWindowAloneGetsInputAfterTheFocusElement)
{
    Ptr<UI::Window> modal = this->OpenWindow("full");
    Ptr<UI::Window> top = this->OpenWindow("full");
    Ptr<ProbeElement> inModal = this->Attach<ProbeElement>(modal, "probe", vector2(0, 0));
    Ptr<ProbeElement> inTop = this->Attach<ProbeElement>(top, "probe", vector2(0, 0));
    // Placed away from the centre, so the moves below reach it through the focus and not because
    // the mouse is over it.
    Ptr<ProbeElement> focus = this->Attach<ProbeElement>(top, "focus", vector2(1, 1));
    modal->SetModal(true);

    this->Input(Input2::InputEvent::MouseMove, vector2(0.5f, 0.5f));
    EXPECT_EQ(inModal->moves, 1);
    EXPECT_EQ(inTop->moves, 0) << "the window above the modal one gets nothing";

    focus->ObtainFocus();
    EXPECT_TRUE(this->ui->GetInputHandler()->HasCapture()) << "the focus holds the mouse capture";
    // Without this the move would go on from the focus element to the modal window and raise the
    // count there.
    focus->consume = true;
    this->Input(Input2::InputEvent::MouseMove, vector2(0.5f, 0.5f));
    EXPECT_EQ(focus->moves, 1);
    EXPECT_EQ(inModal->moves, 1) << "the focus element consumed it first";

    // inModal never had the focus; its release still clears the holder and ends the mouse capture
    // with it.
    inModal->ReleaseFocus();
    EXPECT_EQ(this->ui->GetFocusElement(), nullptr) << "any element releasing the focus takes it from its holder";
    EXPECT_FALSE(this->ui->GetInputHandler()->HasCapture());
    modal->SetModal(false);
    this->Input(Input2::InputEvent::MouseMove, vector2(0.5f, 0.5f));
    EXPECT_EQ(inTop->moves, 1) << "without a modal window the top window comes first";
    modal->Close();
    top->Close();
}

TEST_F(ServerTest, EventsReachTheHandlerInOrderBeforePutEventReturns)
{
    Ptr<UI::Window> window = this->OpenWindow("full");
    Ptr<RecordingHandler> handler = RecordingHandler::Create();
    window->SetEventHandler(handler);
    Ptr<ProbeElement> probe = this->Attach<ProbeElement>(window, "probe", vector2(0, 0));
    // The counter goes up only after the call is back, which lets the handler tell a delivery
    // inside PutEvent from a later one.
    probe->PutEvent("First");
    handler->returned++;
    probe->PutEvent("Second");
    handler->returned++;
    EXPECT_EQ(handler->names, (std::vector<std::string>{ "First", "Second" }));
    EXPECT_EQ(handler->returnedBefore, (std::vector<int>{ 0, 1 }));
    EXPECT_EQ(handler->sender, probe.get());
    window->Close();
}

TEST_F(ServerTest, HandlerAcceptsGuiEventsOnce)
{
    Ptr<UI::EventHandler> handler = UI::EventHandler::Create();
    handler->SetupAcceptedMessages();
    ASSERT_EQ(handler->GetAcceptedMessages().Size(), 1);
    EXPECT_EQ(handler->GetAcceptedMessages()[0], &UI::Event::Id);
}

TEST(ServerDeathTest, HandlerRefusesOtherMessages)
{
    Ptr<UI::EventHandler> handler = UI::EventHandler::Create();
    Ptr<Message::Msg> msg = Message::Msg::Create();
    // The expected text is a regular expression, so the parentheses of the asserted condition are
    // escaped.
    EXPECT_DEATH(handler->HandleMessage(msg), "msg->CheckId\\(UI::Event::Id\\)");
}

TEST_F(ServerTest, ControlRequestsItsTooltipStrictlyAfterTheDelay)
{
    Ptr<UI::Window> window = this->OpenWindow("full");
    Ptr<UI::Tooltip> tooltip = this->AttachTooltip(window);
    ASSERT_EQ(this->ui->GetTooltip(), tooltip.get());
    EXPECT_FALSE(tooltip->IsVisible()) << "a tooltip starts hidden";
    Ptr<UI::Control> control = this->Attach<UI::Control>(window, "control", vector2(0, 0));
    control->SetTooltip("Tip");
    this->Input(Input2::InputEvent::MouseMove, control->GetScreenCenter());

    // The state is read between OnFrame, in which the control makes its request, and
    // UpdateTooltip, which hides a tooltip nobody asked for. Read after UpdateTooltip, it would no
    // longer tell what OnFrame did.
    auto frame = [&](double t) {
        this->SetTime(t);
        this->ui->OnFrame();
        bool shown = this->ui->IsTooltipShown();
        this->ui->UpdateTooltip();
        return shown;
    };
    // The wait is counted from this frame, not from the mouse move. With a delay of 0.1, time 0.1
    // is still too early and 0.11 is enough.
    EXPECT_FALSE(frame(0.0)) << "the hover starts";
    EXPECT_FALSE(frame(0.1)) << "not strictly beyond the delay";
    EXPECT_TRUE(frame(0.11));
    EXPECT_EQ(std::string(tooltip->GetText().Get()), "Tip");
    EXPECT_TRUE(frame(0.2)) << "asked for every frame, it stays";

    this->Input(Input2::InputEvent::MouseMove, vector2(0.95f, 0.05f));
    // The return value is ignored on purpose: it is taken before UpdateTooltip, when the tooltip
    // of the previous frame is still up.
    frame(0.3);
    EXPECT_FALSE(this->ui->IsTooltipShown()) << "the frame without a request hides it";
    EXPECT_FALSE(tooltip->IsVisible());
    window->Close();
}

TEST_F(ServerTest, DisabledControlShowsNoTooltipAndDestroyedOneStaysDisabled)
{
    Ptr<UI::Window> window = this->OpenWindow("full");
    this->AttachTooltip(window);
    UI::Canvas* canvas = window->GetCanvas();
    nTransformNode* node = this->GuiNode(canvas->GetGfxNode(), "off", nullptr, vector2(0, 0), vector2(0.2f, 0.2f));
    // The attribute has to be on the node before the control is bound to it, so the steps of
    // Attach are written out here.
    node->SetBoolAttr("olGuiEnabled", false);
    Ptr<UI::Control> off = UI::Control::Create();
    off->SetGfxNode(node);
    off->SetWindow(window);
    canvas->AddChild(off);
    off->SetTooltip("Tip");
    EXPECT_FALSE(off->IsEnabled());
    this->Input(Input2::InputEvent::MouseMove, off->GetScreenCenter());
    // The second time is far beyond the tooltip delay, so only the disabled state can hold the
    // tooltip back.
    for (double t : { 0.0, 0.5 })
    {
        this->SetTime(t);
        this->ui->OnFrame();
        EXPECT_FALSE(this->ui->IsTooltipShown()) << t;
    }

    Ptr<UI::Control> on = this->Attach<UI::Control>(window, "on", vector2(1, 1));
    EXPECT_TRUE(on->IsEnabled()) << "without olGuiEnabled a control starts enabled";
    // The test's Ptr keeps the control alive after its removal, so its state can still be asked
    // for.
    canvas->RemoveChildElement(on);
    EXPECT_FALSE(on->IsEnabled());
    window->Close();
}

TEST_F(ServerTest, ModalWindowElsewhereFreezesTheHoverWait)
{
    Ptr<UI::Window> window = this->OpenWindow("full");
    this->AttachTooltip(window);
    Ptr<UI::Control> control = this->Attach<UI::Control>(window, "control", vector2(0, 0));
    control->SetTooltip("Tip");
    Ptr<UI::Window> modal = UI::Window::Create();
    modal->SetResource("gui/left");
    // The window is modal before it opens, so no frame passes in which the control could start its
    // wait.
    modal->SetModal(true);
    modal->Open();
    this->Input(Input2::InputEvent::MouseMove, control->GetScreenCenter());
    auto shownAt = [&](double t) {
        this->SetTime(t);
        this->ui->OnFrame();
        bool shown = this->ui->IsTooltipShown();
        this->ui->UpdateTooltip();
        return shown;
    };
    EXPECT_FALSE(shownAt(0.0));
    EXPECT_FALSE(shownAt(0.5)) << "the wait did not start under the modal window";
    modal->SetModal(false);
    // The half second spent under the modal window does not count. The wait begins at 0.6, and
    // 0.71 is 0.11 later, just past the delay.
    EXPECT_FALSE(shownAt(0.6)) << "the wait starts now";
    EXPECT_TRUE(shownAt(0.71));
    modal->Close();
    window->Close();
}

// ShowTooltip marks a request that lasts until the next UpdateTooltip. That call uses up the mark
// and keeps the tooltip; a further call without a new request hides it.
TEST_F(ServerTest, FirstTooltipRequestOfAFrameWins)
{
    Ptr<UI::Window> window = this->OpenWindow("full");
    Ptr<UI::Tooltip> tooltip = this->AttachTooltip(window);
    this->ui->ShowTooltip("first");
    this->ui->ShowTooltip("second");
    EXPECT_EQ(std::string(tooltip->GetText().Get()), "first");
    EXPECT_TRUE(this->ui->IsTooltipShown());
    this->ui->UpdateTooltip();
    EXPECT_TRUE(this->ui->IsTooltipShown()) << "requested in this frame";
    this->ui->UpdateTooltip();
    EXPECT_FALSE(this->ui->IsTooltipShown()) << "not requested in the next";

    this->ui->ShowTooltip("again");
    this->ui->UpdateTooltip();
    // The tooltip is visible at this point, so the next request shows two things: it is hidden,
    // and its text is not replaced.
    this->ui->SetTooltipsEnabled(false);
    this->ui->ShowTooltip("off");
    EXPECT_FALSE(tooltip->IsVisible()) << "with tooltips off a request hides it";
    EXPECT_EQ(std::string(tooltip->GetText().Get()), "again");
    window->Close();
    // The test still holds a reference to the tooltip here, so leaving the server does not wait
    // for the last reference to go.
    EXPECT_EQ(this->ui->GetTooltip(), nullptr) << "a destroyed tooltip unregisters";
}

TEST_F(ServerTest, CloseClosesEveryWindowBeforeTheLayersGo)
{
    // The array holds references of its own, so the windows can still be asked for their state
    // after the server has closed them.
    Ptr<UI::Window> windows[3] = { this->OpenWindow("full"), this->OpenWindow("left"), this->OpenWindow("full") };
    windows[1]->SetGuiLayer("Back");
    this->ui->Close();
    for (const Ptr<UI::Window>& window : windows)
    {
        EXPECT_FALSE(window->IsOpen());
    }
    EXPECT_TRUE(this->ui->GetWindows().IsEmpty());
}

// Events go through the whole input chain here, so the test sees what the default mouse receives
// and what the GUI keeps from it.
TEST_F(ServerTest, TheGuiHandlerSitsAheadOfTheDefaultMouseAndHoldsTheCaptureFromAPress)
{
    using Input2::InputEvent;
    using Input2::MouseButton;
    Ptr<UI::Window> window = this->OpenWindow("left");
    Input2::Mouse* mouse = this->input->GetDefaultMouse();
    UI::GuiInputHandler* gui = this->ui->GetInputHandler();
    ASSERT_TRUE(gui->IsAttached());
    Ptr<WatchHandler> watcher = WatchHandler::Create();
    int lostWhileHeld = 0;
    watcher->watch = [&](const InputEvent& event) {
        if (InputEvent::MouseCaptureLost == event.GetType())
        {
            // Counts a loss event only if the server still names the GUI as holder at that moment,
            // which fixes the order: first the event, then the release.
            lostWhileHeld += (this->input->GetMouseCaptureHandler() == gui) ? 1 : 0;
        }
    };
    this->input->AttachInputHandler(2, watcher);
    const vector2 over(0.25f, 0.5f);
    const vector2 outside(0.75f, 0.5f);

    // The button checks below depend on one input frame, so the whole sequence runs between
    // BeginFrame and EndFrame.
    this->input->BeginFrame();
    this->Put(InputEvent::MouseMove, outside);
    // Pressed over empty screen, the right button reaches the default mouse and is held there when
    // the GUI takes over.
    this->Put(InputEvent::ButtonDown, outside, MouseButton::RightButton);
    ASSERT_TRUE(mouse->ButtonPressed(MouseButton::RightButton));
    this->Put(InputEvent::MouseMove, over);
    // The mouse keeps x 0.75 from the earlier move, since the one to 0.25 never got to it.
    EXPECT_EQ(mouse->GetScreenPosition().x, outside.x) << "a move over the window is consumed by the GUI";

    this->Put(InputEvent::ButtonDown, over);
    EXPECT_EQ(this->input->GetMouseCaptureHandler(), gui);
    EXPECT_TRUE(gui->HasCapture());
    EXPECT_FALSE(mouse->ButtonDown(MouseButton::LeftButton));
    // No release was put in for the right button. It comes up because of the capture; otherwise it
    // would stay pressed, as later events go to the GUI.
    EXPECT_TRUE(mouse->ButtonUp(MouseButton::RightButton)) << "the GUI taking the mouse releases held buttons";
    EXPECT_FALSE(mouse->ButtonPressed(MouseButton::RightButton));

    this->Put(InputEvent::MouseMove, outside);
    this->Put(InputEvent::ButtonUp, outside);
    EXPECT_EQ(this->input->GetMouseCaptureHandler(), nullptr) << "the release outside ends the capture";
    EXPECT_FALSE(gui->HasCapture());
    EXPECT_EQ(lostWhileHeld, 1) << "MouseCaptureLost goes out while the GUI still holds the mouse";
    EXPECT_FALSE(mouse->ButtonUp(MouseButton::LeftButton)) << "the release went to the holder alone";
    this->input->EndFrame();
    // The callback refers to local variables of this test, so the watcher must leave the chain
    // before they go out of scope.
    this->input->RemoveInputHandler(watcher);
    window->Close();
}

TEST_F(ServerTest, CloseTakesTheGuiHandlerOutOfTheChain)
{
    // Held by a Ptr, so the handler outlives the server's Close and can still be asked whether it
    // is attached.
    Ptr<UI::GuiInputHandler> gui = this->ui->GetInputHandler();
    // Taking the capture first makes Close give up two things: the place in the chain and the hold
    // on the mouse.
    this->ui->GetInputHandler()->ObtainCapture();
    this->ui->Close();
    EXPECT_FALSE(gui->IsAttached());
    EXPECT_EQ(this->input->GetMouseCaptureHandler(), nullptr);
}
