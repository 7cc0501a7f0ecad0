//------------------------------------------------------------------------------
//  ingamemenu.cc
//------------------------------------------------------------------------------
#include "ingamemenu.h"
#include "gamecursor.h"
#include "net/gameclient.h"
#include "screencontrol.h"
#include "tarnholdapp.h"
#include "ui/window.h"

// Runs one lazily created pause menu as a small state machine: each Update takes one event from
// the pages object and routes it by the page letter to the audio, quit, root or video handler.
// Hiding keeps the window and its page alive, while confirming the quit page drops the window,
// after which Update returns false until Open has made a new one. The screenshot function at the
// end reads its time through a replaceable function pointer.
InGameMenu* InGameMenu::Singleton = nullptr;

InGameMenu::InGameMenu() :
    closedFlag(false)
{
    this->Open();
}

InGameMenu*
InGameMenu::Instance()
{
    if (!Singleton)
    {
        Singleton = new InGameMenu;
    }
    return Singleton;
}

void
InGameMenu::Discard()
{
    delete Singleton;
    Singleton = nullptr;
}

void
InGameMenu::Open()
{
    if (this->pages.GetWindow())
    {
        return;
    }
    if (this->pages.Open())
    {
        // The page letter outlives the window: after a confirmed quit it is still 'Q', and without
        // this reset the root menu's events would go to the quit handler.
        this->pages.SetPage('R');
        this->pages.GetWindow()->Hide();
    }
}

void
InGameMenu::Close()
{
    this->pages.Close();
}

void
InGameMenu::Show()
{
    if (this->pages.GetWindow())
    {
        this->pages.GetWindow()->Show();
    }
    GameCursor::Instance()->Show(true);
}

void
InGameMenu::Hide()
{
    // Set even when there is no window, and it stays set until TakeClosedFlag reads it.
    this->closedFlag = true;
    if (this->pages.GetWindow())
    {
        this->pages.GetWindow()->Hide();
    }
}

bool
InGameMenu::IsHidden() const
{
    UI::Window* window = this->pages.GetWindow();
    // Without a window both this and IsShown are false, so neither can stand for the negation of
    // the other.
    return window && window->IsOpen() && window->IsHidden();
}

bool
InGameMenu::IsShown() const
{
    UI::Window* window = this->pages.GetWindow();
    return window && window->IsOpen() && !window->IsHidden();
}

bool
InGameMenu::TakeClosedFlag()
{
    const bool flag = this->closedFlag;
    this->closedFlag = false;
    return flag;
}

void
InGameMenu::SwitchPage(const nString& name)
{
    this->pages.SwitchPage(name);
}

bool
InGameMenu::Update()
{
    // a closed menu is not up either
    if (!this->pages.GetWindow() || this->IsHidden())
    {
        return false;
    }
    // An empty event is passed on as well, because the audio page has work to do in each frame.
    const nString event = this->pages.TakeEvent();
    switch (this->pages.GetPage())
    {
    case 'A':
        this->pages.HandleAudioPage(event);
        break;
    case 'Q':
        this->HandleQuitPage(event);
        break;
    case 'R':
        this->HandleRootPage(event);
        break;
    case 'V':
        this->pages.HandleVideoPage(event);
        break;
    default:
        break;
    }
    return true;
}

void
InGameMenu::HandleRootPage(const nString& event)
{
    if ((event == "ResumeGame") || (event == "ESC"))
    {
        this->Hide();
    }
    else if (event == "ExitGame")
    {
        this->pages.SwitchPage("confirmation_gui");
        // SwitchPage changes only the GUI resource; the letter that Update routes by has to be set
        // separately.
        this->pages.SetPage('Q');
    }
    else
    {
        this->pages.HandleRootOptions(event);
    }
}

void
InGameMenu::HandleQuitPage(const nString& event)
{
    if (event == "Exit")
    {
        GameClient::Instance()->SendLost();
        // Hide comes first because it raises the closed flag, which Close does not touch.
        this->Hide();
        this->Close();
    }
    else if ((event == "BackToMenu") || (event == "ESC"))
    {
        this->pages.ShowRootPage();
    }
}

//------------------------------------------------------------------------------
//  Screenshot
//------------------------------------------------------------------------------
namespace
{
/// the system's UTC time
std::tm
SystemUtc()
{
    std::time_t now = std::time(nullptr);
    std::tm result = {};
    gmtime_r(&now, &result);
    return result;
}

ScreenshotClock Clock = SystemUtc;
} // namespace

void
TakeScreenshot()
{
    ScreenControl::SaveScreenshot(TarnholdApp::Instance()->GetGameFolder(), Clock());
}

void
SetScreenshotClock(ScreenshotClock clock)
{
    Clock = clock ? clock : SystemUtc;
}
