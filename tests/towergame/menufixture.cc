//------------------------------------------------------------------------------
//  tests/towergame/menufixture.cc
//------------------------------------------------------------------------------
#include "menufixture.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nwin32windowhandler.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "kernel/ntimeserver.h"
#include "net/gameclient.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/server.h"
#include "ui/slider.h"
#include "ui/textentry.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "ui/window.h"
#include "window/nullbackend.h"

// Drives the game from a test: owns the running application, feeds it input and reads back what
// its windows show. OpenGame creates the shared app that the frame and menu methods go through, so
// it or StartMenu comes first, and TearDown destroys it. Click and Raise put events straight into
// the UI and run a frame themselves, while the key, mouse and window message methods only queue
// input that waits for the test's next Frame or Step. Lookups by name go through Element, which
// prefers the topmost open window.
void
MenuTest::SetUp()
{
    TarnholdProjectTest::SetUp();
}

void
MenuTest::TearDown()
{
    // The app is null when a test never opened the game or has already closed and reset it itself.
    if (this->app && this->app->IsOpen())
    {
        this->app->SetState("Exit");
        this->app->Close();
    }
    this->app.reset();
    // the client lives for the process: a match that a test joined or gave up ends with the test
    GameClient::Instance()->Reset();
    TarnholdProjectTest::TearDown();
}

void
MenuTest::OpenGame()
{
    // The new game is constructed before the assignment destroys an old one, so a test that opens
    // the game twice resets app in between.
    this->app = std::make_unique<TarnholdProjectApp>(this->renderPath);
    ASSERT_TRUE(this->app->Open());
    nTimeServer::Instance()->StopTime();
    nTimeServer::Instance()->SetTime(0.0);
}

void
MenuTest::StartMenu()
{
    this->OpenGame();
    this->app->SetState("GameState_Menu");
}

Tarnhold::GameState_Menu*
MenuTest::Menu() const
{
    // Looked up by name, so this does not depend on which state is current; the unchecked cast
    // relies on that name belonging to the menu's handler.
    return static_cast<Tarnhold::GameState_Menu*>(this->app->FindStateHandler("GameState_Menu"));
}

std::string
MenuTest::Frame() const
{
    // The returned state is only reported, not entered: the current state stays as it was, unlike
    // in Step.
    return this->app->GetCurrentStateHandler()->OnFrame().Get();
}

std::string
MenuTest::Step() const
{
    const nString next = this->app->GetCurrentStateHandler()->OnFrame();
    // A handler that returns its own state's name stays entered; SetState runs only on a change.
    if (next != this->app->GetCurrentState())
    {
        this->app->SetState(next);
    }
    return this->app->GetCurrentState().Get();
}

void
MenuTest::PostToGameWindow(uint32_t message, uint64_t wParam)
{
    // The cast holds only while the null backend is the installed one.
    Window::NullBackend* windows = static_cast<Window::NullBackend*>(nWin32WindowHandler::GetBackend());
    windows->Post(Window::Message{ nD3D9Server::Instance()->GetWindowHandler().GetHwnd(), message, wParam, 0 });
}

UI::Element*
MenuTest::Element(const char* name)
{
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    // Runs from the end because later windows lie on top: with new_game and message_gui open,
    // message_gui is searched first. A name it lacks is still found in the window below.
    for (IndexT i = windows.Size() - 1; i >= 0; i--)
    {
        UI::Canvas* canvas = windows[i]->IsOpen() ? windows[i]->GetCanvas() : nullptr;
        UI::Element* element = canvas ? canvas->FindElement(name) : nullptr;
        if (element)
        {
            return element;
        }
    }
    return nullptr;
}

std::string
MenuTest::Click(const char* name) const
{
    UI::Element* element = Element(name);
    // EXPECT rather than ASSERT, which cannot be used in a function returning a value; the frame
    // below runs even without the element.
    EXPECT_NE(nullptr, element) << name;
    if (element)
    {
        element->PutEvent(static_cast<UI::Button*>(element)->GetEventName());
    }
    return this->Frame();
}

std::string
MenuTest::Raise(const char* event) const
{
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    // Only the topmost open window gets the event; there is no falling back to a lower one as in
    // Element.
    for (IndexT i = windows.Size() - 1; i >= 0; i--)
    {
        if (windows[i]->IsOpen())
        {
            windows[i]->GetCanvas()->PutEvent(event);
            break;
        }
    }
    return this->Frame();
}

void
MenuTest::Press(Input2::Key::Code key)
{
    for (Input2::InputEvent::Type type : { Input2::InputEvent::KeyDown, Input2::InputEvent::KeyUp })
    {
        Input2::InputEvent event;
        event.SetType(type);
        event.SetKey(key);
        Input2::InputServer::Instance()->PutEvent(event);
    }
}

void
MenuTest::Type(char c)
{
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::Character);
    event.SetChar(c);
    Input2::InputServer::Instance()->PutEvent(event);
}

void
MenuTest::ReleaseLeftButton()
{
    for (Input2::InputEvent::Type type : { Input2::InputEvent::ButtonDown, Input2::InputEvent::ButtonUp })
    {
        Input2::InputEvent event;
        event.SetType(type);
        event.SetButton(Input2::MouseButton::LeftButton);
        Input2::InputServer::Instance()->PutEvent(event);
    }
}

void
MenuTest::ClickAt(const vector2& position)
{
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    // The move goes first so that the pointer is already at the position when the press arrives.
    for (Input2::InputEvent::Type type :
         { Input2::InputEvent::MouseMove, Input2::InputEvent::ButtonDown, Input2::InputEvent::ButtonUp })
    {
        Input2::InputEvent event;
        event.SetType(type);
        event.SetButton(Input2::MouseButton::LeftButton);
        event.SetRelMousePos(position);
        // Scales the fraction to pixels: (0.5, 0.25) on an 800 x 600 display gives (400, 150).
        event.SetAbsMousePos(vector2(position.x * mode.GetWidth(), position.y * mode.GetHeight()));
        Input2::InputServer::Instance()->PutEvent(event);
    }
}

std::vector<std::string>
MenuTest::OpenResources()
{
    std::vector<std::string> resources;
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    for (IndexT i = 0; i < windows.Size(); i++)
    {
        if (windows[i]->IsOpen())
        {
            resources.push_back(windows[i]->GetResource().Get());
        }
    }
    return resources;
}

bool
MenuTest::IsWindowOpen(const char* resource)
{
    for (const std::string& open : OpenResources())
    {
        // A substring match, so "message_gui" finds "gui/message_gui"; a short text may match
        // several windows.
        if (open.find(resource) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

std::vector<std::string>
MenuTest::Column(const char* name)
{
    std::vector<std::string> lines;
    UI::Element* element = Element(name);
    EXPECT_NE(nullptr, element) << name;
    UI::TextView* view =
        (element && element->IsA(UI::TextView::RTTI)) ? static_cast<UI::TextView*>(element) : nullptr;
    // A null view ends the loop at once, which leaves the column empty for a missing element or
    // one of another type.
    for (int i = 0; view && (i < view->GetNumItems()); i++)
    {
        lines.push_back(static_cast<UI::TextLabel*>(view->GetItem(i))->GetText().Get());
    }
    return lines;
}

MenuTest::AudioSliders
MenuTest::ShownAudioSliders(float music, float effects, bool muted)
{
    AudioSliders sliders = { static_cast<UI::Slider*>(Element("MusicVolumeSlider")),
                             static_cast<UI::Slider*>(Element("EffectVolumeSlider")), 0.0f };
    if (!sliders.music || !sliders.effects)
    {
        ADD_FAILURE() << "the page has no volume sliders";
        return AudioSliders{ nullptr, nullptr, 0.0f };
    }
    // The range is the farthest scroll position: content 110 with 10 visible gives 100, so a
    // volume of 0.5 must stand at 50. The effects slider is measured against the music slider's
    // range.
    sliders.range = sliders.music->GetContentSize() - sliders.music->GetVisibleSize();
    EXPECT_GT(sliders.range, 0.0f);
    EXPECT_FLOAT_EQ(sliders.music->GetPosition(), music * sliders.range);
    EXPECT_FLOAT_EQ(sliders.effects->GetPosition(), effects * sliders.range);
    EXPECT_EQ(static_cast<UI::CheckButton*>(Element("MuteCheck"))->IsChecked(), muted);
    return sliders;
}

std::string
MenuTest::Text(const char* name)
{
    UI::Element* element = Element(name);
    // Records a failure on each call, so a test that polls a text needs the element to exist from
    // the first poll.
    EXPECT_NE(nullptr, element) << name;
    if (!element)
    {
        return std::string();
    }
    if (element->IsA(UI::TextEntry::RTTI))
    {
        return static_cast<UI::TextEntry*>(element)->GetText().Get();
    }
    return static_cast<UI::TextLabel*>(element)->GetText().Get();
}

void
MenuTest::SetText(const char* name, const char* text)
{
    UI::Element* element = Element(name);
    ASSERT_NE(nullptr, element) << name;
    // Replaces the text directly, without character events; a test that needs an end-of-edit or
    // Return event raises it itself.
    static_cast<UI::TextEntry*>(element)->SetText(text);
}

void
MenuTest::ToMainMenu() const
{
    Type('a');
    // The character is only queued until this frame handles it, so the page is checked afterwards.
    this->Frame();
    ASSERT_EQ(this->Menu()->GetMenuPage(), 'M');
}

void
MenuTest::SetGameWindowFocus(bool focus)
{
    Window::NullBackend* windows = static_cast<Window::NullBackend*>(nWin32WindowHandler::GetBackend());
    // Handle 0 stands for no focused window.
    windows->SetFocusWindow(focus ? nD3D9Server::Instance()->GetWindowHandler().GetHwnd() : 0);
}
