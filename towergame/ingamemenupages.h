#pragma once
//------------------------------------------------------------------------------
//  InGameMenuPages
//
//  The pages that the in-game menu window and the in-game menu state share:
//  one window whose GUI resource switches between the root menu and the
//  video and audio options, the event handler feeding it, and the display
//  mode and volumes those options edit. Each owner handles the root page's
//  leaving events itself.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "gfx2/ndisplaymode2.h"
#include "util/nstring.h"

class MenuEventHandler;

namespace UI
{
class Slider;
class TextLabel;
class Window;
}

class InGameMenuPages
{
public:
    /// constructor, on the root page without a window
    InGameMenuPages();
    /// destructor, closes the window
    ~InGameMenuPages();

    /// create and open a window on the root menu with a new event handler; false without the resource
    bool Open();
    /// close the window when it is open and drop it
    void Close();
    /// the window, or null
    UI::Window* GetWindow() const;
    /// close the window, open it with a page's GUI resource and attach the handler again
    void SwitchPage(const nString& name);
    /// the root menu shown again
    void ShowRootPage();
    /// the pending event, empty without a handler; "PrintScr" takes a screenshot
    nString TakeEvent();

    /// the current page letter
    char GetPage() const;
    /// set the page letter
    void SetPage(char page);
    /// the display mode edited on the video page
    const nDisplayMode2& GetPendingDisplayMode() const;

    /// the root page's option events; true when the event opened an options page
    bool HandleRootOptions(const nString& event);
    /// one event of the video page
    void HandleVideoPage(const nString& event);
    /// one frame of the audio page with its event
    void HandleAudioPage(const nString& event);

    /// step the anti-alias samples by two, up to 16 and down to 2; an odd count stays within 0..16
    static void StepAntiAlias(nDisplayMode2& mode, bool up);
    /// windowed when the type is full screen, else full screen
    static void ToggleFullscreen(nDisplayMode2& mode);
    /// a slider's position as a fraction of its range, 0..1
    static float SliderFraction(const UI::Slider* slider);
    /// put a slider at a fraction of its range, so that SliderFraction gives the fraction back
    static void SetSliderFraction(UI::Slider* slider, float fraction);
    /// set the music and effect volumes from their sliders (while muted the kept ones) unless a slider is missing
    static void ApplyVolumes(const UI::Slider* music, const UI::Slider* effects);
    /// mute when unmuted, else unmute
    static void ToggleMute();
    /// store the slider volumes when both sliders exist, then the mute flag
    static void StoreAudioSettings(const UI::Slider* music, const UI::Slider* effects);

private:
    /// the video page with the graphics server's display mode
    void ShowVideoPage();
    /// the audio page with the audio server's volumes
    void ShowAudioPage();
    /// close the display, set the pending mode, store it and open the display again; the previous
    /// mode and its settings return when the display does not open
    void ApplyDisplayMode();
    /// store a mode's samples, full screen and vertical sync
    static void StoreDisplaySettings(const nDisplayMode2& mode);
    /// drop the bound page elements
    void DropBindings();

    Ptr<MenuEventHandler> eventHandler;
    Ptr<UI::Window> menuWindow;
    Ptr<UI::TextLabel> aaSamplesLabel;
    Ptr<UI::Slider> musicVolumeSlider;
    Ptr<UI::Slider> effectVolumeSlider;
    nDisplayMode2 pendingDisplayMode;
    char menuPage;
};

//------------------------------------------------------------------------------
inline char
InGameMenuPages::GetPage() const
{
    return this->menuPage;
}

//------------------------------------------------------------------------------
inline void
InGameMenuPages::SetPage(char page)
{
    this->menuPage = page;
}

//------------------------------------------------------------------------------
inline const nDisplayMode2&
InGameMenuPages::GetPendingDisplayMode() const
{
    return this->pendingDisplayMode;
}
