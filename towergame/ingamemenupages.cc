//------------------------------------------------------------------------------
//  ingamemenupages.cc
//------------------------------------------------------------------------------
#include "ingamemenupages.h"
#include "audio3/naudioserver3.h"
#include "gfx2/ngfxserver2.h"
#include "ingamemenu.h"
#include "mathlib/nmath.h"
#include "menueventhandler.h"
#include "tarnholdapp.h"
#include "towerhud.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/slider.h"
#include "ui/textlabel.h"
#include "ui/window.h"

namespace
{
/// a named element of a window's canvas, or null
UI::Element*
FindElement(UI::Window* window, const char* name)
{
    // A missing window, canvas or element all end in null, so a page's GUI resource may leave
    // elements out and the callers skip them.
    UI::Canvas* canvas = window ? window->GetCanvas() : nullptr;
    return canvas ? canvas->FindChildElement(name) : nullptr;
}

/// check a check button of a window, when it has one
void
SetChecked(UI::Window* window, const char* name, bool checked)
{
    UI::Element* element = FindElement(window, name);
    if (element)
    {
        // The cast is unchecked: the name must belong to a check button in the GUI resource.
        static_cast<UI::CheckButton*>(element)->SetChecked(checked);
    }
}
} // namespace

InGameMenuPages::InGameMenuPages() :
    menuPage('R')
{
}

InGameMenuPages::~InGameMenuPages()
{
    this->Close();
}

bool
InGameMenuPages::Open()
{
    const nString resource = TowerHud::GetGuiResourceName("in_game_menu");
    // Tested before anything is created, so a failed Open leaves the window pointer as it was and
    // GetWindow can tell the callers that there is no menu.
    if (!UI::Canvas::IsCanvasResource(resource))
    {
        return false;
    }
    this->menuWindow = UI::Window::Create();
    this->menuWindow->SetResource(resource);
    this->menuWindow->Open();
    this->eventHandler = MenuEventHandler::Create();
    this->menuWindow->SetEventHandler(this->eventHandler.get());
    return true;
}

void
InGameMenuPages::Close()
{
    if (this->menuWindow.isvalid() && this->menuWindow->IsOpen())
    {
        this->menuWindow->Close();
    }
    // With both pointers null a further Close finds nothing to close, so an explicit Close
    // followed by the destructor is fine.
    this->menuWindow = nullptr;
    this->eventHandler = nullptr;
    this->DropBindings();
}

UI::Window*
InGameMenuPages::GetWindow() const
{
    return this->menuWindow.GetRaw();
}

// Keeps the same window object and event handler and exchanges only the resource. The page letter
// is left alone, so each caller sets it to match the new page.
void
InGameMenuPages::SwitchPage(const nString& name)
{
    // Open must have succeeded before a page can be switched.
    n_assert(this->menuWindow.isvalid());
    if (this->menuWindow->IsOpen())
    {
        this->menuWindow->Close();
    }
    // The bound label and sliders belong to the page being left. ShowVideoPage and ShowAudioPage
    // look up their own again after the switch.
    this->DropBindings();
    this->menuWindow->SetResource(TowerHud::GetGuiResourceName(name));
    this->menuWindow->Open();
    this->menuWindow->SetEventHandler(this->eventHandler.get());
}

void
InGameMenuPages::ShowRootPage()
{
    this->SwitchPage("in_game_menu");
    this->menuPage = 'R';
}

nString
InGameMenuPages::TakeEvent()
{
    if (!this->eventHandler.isvalid())
    {
        return nString();
    }
    const nString event = this->eventHandler->TakeEvent();
    if (event == "PrintScr")
    {
        // The event is still returned after the screenshot, but no page handler has a branch for
        // this name, so it changes no page.
        TakeScreenshot();
    }
    return event;
}

//------------------------------------------------------------------------------
//  Root page
//------------------------------------------------------------------------------
bool
InGameMenuPages::HandleRootOptions(const nString& event)
{
    if (event == "VideoOptions")
    {
        this->ShowVideoPage();
        return true;
    }
    if (event == "AudioOptions")
    {
        this->ShowAudioPage();
        return true;
    }
    return false;
}

void
InGameMenuPages::ShowVideoPage()
{
    this->SwitchPage("in_game_videooptions");
    // Editing starts from the active mode at every visit, so changes left without "Apply" are
    // forgotten.
    this->pendingDisplayMode = nGfxServer2::Instance()->GetDisplayMode();
    this->aaSamplesLabel = static_cast<UI::TextLabel*>(FindElement(this->menuWindow.get(), "AASamples"));
    if (this->aaSamplesLabel.isvalid())
    {
        this->aaSamplesLabel->SetText(nString::FromInt(this->pendingDisplayMode.GetAntiAliasSamples()));
    }
    SetChecked(this->menuWindow.get(), "FullscreenCheck",
               nDisplayMode2::Fullscreen == this->pendingDisplayMode.GetType());
    SetChecked(this->menuWindow.get(), "VSyncCheck", this->pendingDisplayMode.GetVerticalSync());
    this->menuPage = 'V';
}

void
InGameMenuPages::ShowAudioPage()
{
    this->SwitchPage("in_game_audiooptions");
    this->musicVolumeSlider = static_cast<UI::Slider*>(FindElement(this->menuWindow.get(), "MusicVolumeSlider"));
    this->effectVolumeSlider = static_cast<UI::Slider*>(FindElement(this->menuWindow.get(), "EffectVolumeSlider"));
    nAudioServer3* audioServer = nAudioServer3::Instance();
    if (this->effectVolumeSlider.isvalid())
    {
        // Category 0 holds the effect volume and category 1 the music volume, the same indices
        // that ApplyVolumes writes. The sliders must be placed here, before the first audio frame,
        // since HandleAudioPage copies their positions back to the server and would otherwise
        // overwrite the current volumes.
        SetSliderFraction(this->effectVolumeSlider.get(), audioServer->GetKeptCategoryVolume(0));
    }
    if (this->musicVolumeSlider.isvalid())
    {
        SetSliderFraction(this->musicVolumeSlider.get(), audioServer->GetKeptCategoryVolume(1));
    }
    SetChecked(this->menuWindow.get(), "MuteCheck", audioServer->IsMuted());
    this->menuPage = 'A';
}

//------------------------------------------------------------------------------
//  Video page
//------------------------------------------------------------------------------
void
InGameMenuPages::HandleVideoPage(const nString& event)
{
    // The branches for samples, full screen and vertical sync edit only the pending mode; the
    // display and the stored settings change on "Apply" alone.
    if ((event == "AARight") || (event == "AALeft"))
    {
        StepAntiAlias(this->pendingDisplayMode, event == "AARight");
        if (this->aaSamplesLabel.isvalid())
        {
            this->aaSamplesLabel->SetText(nString::FromInt(this->pendingDisplayMode.GetAntiAliasSamples()));
        }
    }
    else if (event == "FullscreenCheck")
    {
        ToggleFullscreen(this->pendingDisplayMode);
    }
    else if (event == "VSyncCheck")
    {
        this->pendingDisplayMode.SetVerticalSync(!this->pendingDisplayMode.GetVerticalSync());
    }
    else if (event == "Apply")
    {
        this->ApplyDisplayMode();
    }
    else if ((event == "Back") || (event == "ESC"))
    {
        this->ShowRootPage();
    }
}

void
InGameMenuPages::StepAntiAlias(nDisplayMode2& mode, bool up)
{
    const int samples = mode.GetAntiAliasSamples();
    int stepped = samples;
    // Even counts move between 2 and 16: 14 goes up to 16 and stays there, 4 goes down to 2 and
    // stays there. From 0 a step up gives 2, but no step leads back to 0.
    if (up && (samples <= 15))
    {
        stepped = samples + 2;
    }
    else if (!up && (samples > 2))
    {
        stepped = samples - 2;
    }
    // an odd count from a hand-edited setting keeps within the accepted range
    if ((stepped > 16) || (1 == stepped))
    {
        stepped = samples;
    }
    mode.SetAntiAliasSamples(stepped);
}

void
InGameMenuPages::ToggleFullscreen(nDisplayMode2& mode)
{
    mode.SetType((nDisplayMode2::Fullscreen == mode.GetType()) ? nDisplayMode2::Windowed : nDisplayMode2::Fullscreen);
}

void
InGameMenuPages::ApplyDisplayMode()
{
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    // Taken as a copy before SetDisplayMode replaces the server's mode, because the fallback below
    // needs it.
    const nDisplayMode2 previousMode = gfxServer->GetDisplayMode();
    gfxServer->CloseDisplay();
    gfxServer->SetDisplayMode(this->pendingDisplayMode);
    // Stored before the outcome is known; when the display does not open, the second store below
    // overwrites these values, so the settings match the mode that was put back.
    StoreDisplaySettings(this->pendingDisplayMode);
    if (!gfxServer->OpenDisplay())
    {
        n_warning("InGameMenu: the display does not open in the new mode, the previous mode returns\n");
        gfxServer->SetDisplayMode(previousMode);
        StoreDisplaySettings(previousMode);
        gfxServer->OpenDisplay();
    }
}

void
InGameMenuPages::StoreDisplaySettings(const nDisplayMode2& mode)
{
    TarnholdApp* app = TarnholdApp::Instance();
    app->SetSetting("AASmpl", nString::FromInt(mode.GetAntiAliasSamples()).Get());
    app->SetSetting("FullSc", (nDisplayMode2::Fullscreen == mode.GetType()) ? "1" : "0");
    app->SetSetting("VeSync", mode.GetVerticalSync() ? "1" : "0");
}

//------------------------------------------------------------------------------
//  Audio page
//------------------------------------------------------------------------------
void
InGameMenuPages::HandleAudioPage(const nString& event)
{
    // Runs in every frame of the page, with or without an event, so dragging a slider changes the
    // volume at once. A missing slider is passed on as null, which ApplyVolumes accepts.
    ApplyVolumes(this->musicVolumeSlider.GetRaw(), this->effectVolumeSlider.GetRaw());
    if (event == "Mute")
    {
        ToggleMute();
    }
    else if ((event == "Back") || (event == "ESC"))
    {
        // Must come before ShowRootPage: the page switch drops both slider pointers, and with null
        // sliders the volumes would not be stored.
        StoreAudioSettings(this->musicVolumeSlider.GetRaw(), this->effectVolumeSlider.GetRaw());
        this->ShowRootPage();
    }
}

float
InGameMenuPages::SliderFraction(const UI::Slider* slider)
{
    const float position = slider->GetPosition();
    // The early return also keeps a slider without any range, where content and visible size are
    // equal, from dividing zero by zero.
    if (0.0f == position)
    {
        return 0.0f;
    }
    // The range is the content size less the visible part. With content 110, visible 10 and
    // position 25 the fraction is 25 / 100 = 0.25.
    return Math::Saturate(position / (slider->GetContentSize() - slider->GetVisibleSize()));
}

void
InGameMenuPages::SetSliderFraction(UI::Slider* slider, float fraction)
{
    // The inverse of SliderFraction: 0.25 of a range of 110 - 10 gives position 25. A fraction
    // above 1 ends at position 100, one below 0 at position 0.
    slider->SetPosition(Math::Saturate(fraction) * (slider->GetContentSize() - slider->GetVisibleSize()));
}

void
InGameMenuPages::ApplyVolumes(const UI::Slider* music, const UI::Slider* effects)
{
    // while muted the sliders set the volumes that return with the sound
    nAudioServer3* audioServer = nAudioServer3::Instance();
    // Both sliders are needed; if one is missing, neither volume changes.
    if (music && effects)
    {
        audioServer->SetKeptCategoryVolume(1, SliderFraction(music));
        audioServer->SetKeptCategoryVolume(0, SliderFraction(effects));
    }
}

void
InGameMenuPages::ToggleMute()
{
    nAudioServer3* audioServer = nAudioServer3::Instance();
    // The server's own state decides, so no second mute flag has to be kept in step here.
    if (audioServer->IsMuted())
    {
        audioServer->Unmute();
    }
    else
    {
        audioServer->Mute();
    }
}

void
InGameMenuPages::StoreAudioSettings(const UI::Slider* music, const UI::Slider* effects)
{
    TarnholdApp* app = TarnholdApp::Instance();
    if (music && effects)
    {
        app->SetSetting("MusVol", Util::String::FromFloat(SliderFraction(music)));
        app->SetSetting("EffVol", Util::String::FromFloat(SliderFraction(effects)));
    }
    app->SetSetting("MuteAl", nAudioServer3::Instance()->IsMuted() ? "1" : "0");
}

void
InGameMenuPages::DropBindings()
{
    // Called from Close and SwitchPage, so a bound element is never used after its page has gone;
    // the handlers test for null or pass it to functions that do.
    this->aaSamplesLabel = nullptr;
    this->musicVolumeSlider = nullptr;
    this->effectVolumeSlider = nullptr;
}
