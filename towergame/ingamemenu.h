#pragma once
//------------------------------------------------------------------------------
//  InGameMenu
//
//  The pause menu over the play states: one window, hidden until Escape
//  shows it, whose pages are the root menu, the video and audio options and
//  the confirmation to give the match up. The play states ask it once a
//  frame whether it is up.
//
//  The unit also holds the screenshot every game state takes on F12.
//------------------------------------------------------------------------------
#include "ingamemenupages.h"

#include <ctime>

class InGameMenu
{
public:
    /// the one in-game menu; the first call creates it and opens its window hidden
    static InGameMenu* Instance();
    /// destroy the in-game menu, closing its window, when it exists
    static void Discard();

    /// create the window on the root page, hidden, when there is none and the resource exists
    void Open();
    /// close the window and drop it
    void Close();
    /// show the window and the mouse cursor
    void Show();
    /// set the closed flag, then hide the window
    void Hide();
    /// the window is open and hidden
    bool IsHidden() const;
    /// the window is open and shown
    bool IsShown() const;
    /// the closed flag, cleared
    bool TakeClosedFlag();
    /// one frame: false while hidden, else the current page handles one event and true
    bool Update();
    /// close the window, open it with a page's GUI resource and attach the handler again
    void SwitchPage(const nString& name);
    /// the current page letter
    char GetPage() const;
    /// the display mode edited on the video page
    const nDisplayMode2& GetPendingDisplayMode() const;

private:
    /// constructor, opens the window
    InGameMenu();
    /// root page
    void HandleRootPage(const nString& event);
    /// quit confirmation
    void HandleQuitPage(const nString& event);

    static InGameMenu* Singleton;

    InGameMenuPages pages;
    bool closedFlag;
};

//------------------------------------------------------------------------------
inline char
InGameMenu::GetPage() const
{
    return this->pages.GetPage();
}

//------------------------------------------------------------------------------
inline const nDisplayMode2&
InGameMenu::GetPendingDisplayMode() const
{
    return this->pages.GetPendingDisplayMode();
}

/// the UTC time now
typedef std::tm (*ScreenshotClock)();

/// save the current frame as "<game folder>/TarnholdScreenshot <date> <time>.tga" under a name not yet taken
void TakeScreenshot();
/// replace the clock of the screenshot names; null restores the system clock
void SetScreenshotClock(ScreenshotClock clock);
