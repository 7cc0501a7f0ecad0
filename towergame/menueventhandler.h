#pragma once
//------------------------------------------------------------------------------
//  MenuEventHandler
//
//  The GUI event handler of the menu windows: keeps the last event until a
//  game state takes it (a hover, a list's update or a typed character only
//  when none is pending), turns Escape and F12 into "ESC" and "PrintScr",
//  and plays the menus' click, hover and typing sounds.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "ui/eventhandler.h"
#include "util/narray.h"
#include "util/nstring.h"

namespace UI
{
class Window;
}

namespace VFX
{
class SoundEffect;
}

class MenuEventHandler : public UI::EventHandler
{
    FrameworkDeclareClass(MenuEventHandler);

public:
    /// constructor, fills the click events
    MenuEventHandler();

    /// remember the event, unless it is a notice and another is pending, and play its sound
    void HandleEvent(UI::Event* e) override;
    /// the pending event, "ESC" or "PrintScr" when Escape or F12 went down this frame; clears it
    nString TakeEvent();
    /// open a window on a page's GUI resource for the display with a new handler attached; the handler, or
    /// null and no window when the resource holds no canvas
    static Ptr<MenuEventHandler> OpenWindow(const nString& pageName, Ptr<UI::Window>& window);

protected:
    /// destructor
    ~MenuEventHandler() override;

private:
    /// start a GUI sound, keeping it as the current sound
    void PlaySound(const char* name);

    nString pendingEvent;
    nArray<nString> clickEvents;
    Ptr<VFX::SoundEffect> currentSound;
};
