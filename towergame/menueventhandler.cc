//------------------------------------------------------------------------------
//  menueventhandler.cc
//------------------------------------------------------------------------------
#include "menueventhandler.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "towerhud.h"
#include "ui/canvas.h"
#include "ui/event.h"
#include "ui/window.h"
#include "vfx/soundeffect.h"
#include "vfx/vfxserver.h"

// the record names the port as parent, not the event handler the class is built on
FrameworkImplementClass(MenuEventHandler, Message::Port);

// The names listed here get the click sound in HandleEvent. A button event missing from the list
// is still handed on through TakeEvent, but without that sound.
MenuEventHandler::MenuEventHandler()
{
    for (const char* name :
         { "NewGame", "HostGame", "JoinGame", "Options", "HowTo", "BackToMenu", "Exit", "VSyncCheck", "FullscreenCheck",
           "Apply", "Back", "Mute", "StartGame", "IncreaseDeployTime", "DecreaseDeployTime", "IncreaseNumOfTowers",
           "DecreaseNumOfTowers", "Level1Selected", "Level2Selected", "ColorR", "ColorL", "Leave", "VideoOptions",
           "AudioOptions", "Credits", "Previous", "Next", "ResumeGame", "ExitGame" })
    {
        this->clickEvents.Append(name);
    }
}

MenuEventHandler::~MenuEventHandler()
{
}

void
MenuEventHandler::HandleEvent(UI::Event* e)
{
    const nString& name = e->GetEventName();
    // a notice that no page acts on does not push out an event the frame has not taken yet
    const bool notice = (name == "BTN_MOUSEOVER") || (name == "UI_LUPDATE") || (name == "UI_TE_INPUT");
    // A button event replaces whatever is pending, while a notice fills an empty slot only: after
    // "NewGame" a "BTN_MOUSEOVER" is not kept, yet its sound still plays below.
    if (!notice || this->pendingEvent.IsEmpty())
    {
        this->pendingEvent = name;
    }
    if (InvalidIndex != this->clickEvents.FindIndex(name))
    {
        this->PlaySound("UI_Click");
    }
    else if (name == "UI_TE_INPUT")
    {
        this->PlaySound("UI_Type_Write");
    }
    else if (name == "BTN_MOUSEOVER")
    {
        this->PlaySound("UI_Hover");
    }
}

nString
MenuEventHandler::TakeEvent()
{
    // The keys are looked at when the event is taken, so they replace a pending GUI event. Escape
    // is tested first and wins when both keys go down in one frame.
    const Input2::Keyboard* keyboard = Input2::InputServer::Instance()->GetDefaultKeyboard();
    if (keyboard->KeyDown(Input2::Key::Escape))
    {
        this->pendingEvent = "ESC";
    }
    else if (keyboard->KeyDown(Input2::Key::F12))
    {
        this->pendingEvent = "PrintScr";
    }
    nString event = this->pendingEvent;
    // Clearing makes an event count once; until the next event or key press the caller gets an
    // empty text.
    this->pendingEvent.Clear();
    return event;
}

void
MenuEventHandler::PlaySound(const char* name)
{
    this->currentSound = VFX::SoundEffect::Create();
    this->currentSound->SetSoundName(name);
    VFX::VfxServer::Instance()->AttachEffect(this->currentSound.get());
}

// The resource is checked before a window is created, so on a null result the caller's window
// pointer keeps its old value. On success the caller receives both the window and the handler,
// whose TakeEvent it can then ask for events.
Ptr<MenuEventHandler>
MenuEventHandler::OpenWindow(const nString& pageName, Ptr<UI::Window>& window)
{
    const nString resourceName = TowerHud::GetGuiResourceName(pageName);
    if (!UI::Canvas::IsCanvasResource(resourceName))
    {
        return nullptr;
    }
    window = UI::Window::Create();
    window->SetResource(resourceName);
    window->Open();
    Ptr<MenuEventHandler> handler = MenuEventHandler::Create();
    window->SetEventHandler(handler.get());
    return handler;
}
