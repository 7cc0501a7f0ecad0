//------------------------------------------------------------------------------
//  tests/towergame/ingamemenutest.cc
//
//  The in-game menu window over a running game and the in-game menu state:
//  showing and hiding, the pages and their way back, the video and audio
//  options with the settings they store, and giving the match up.
//------------------------------------------------------------------------------
#include "audio3/naudioserver3.h"
#include "framework/application/warningcapture.h"
#include "gamestate_ingamemenu.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/ngfxserver2.h"
#include "ingamemenu.h"
#include "menufixture.h"
#include "net/gameclient.h"
#include "ui/button.h"
#include "ui/checkbutton.h"
#include "ui/canvas.h"
#include "ui/server.h"
#include "ui/slider.h"
#include "ui/window.h"
#include "windowedonlysystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{
/// the open windows, in the order they were opened
std::vector<UI::Window*>
OpenWindows()
{
    // The pointers own nothing and hold only while the server's list keeps the windows, so the
    // callers fetch the list afresh and don't store it.
    std::vector<UI::Window*> open;
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    for (IndexT i = 0; i < windows.Size(); i++)
    {
        if (windows[i]->IsOpen())
        {
            open.push_back(windows[i].get());
        }
    }
    return open;
}

/// the menu tests with a button raised by name
class InGameMenuTestBase : public MenuTest
{
protected:
    /// raise a named button's event
    static void RaiseButton(const char* name)
    {
        // The cast is unchecked, so the name must belong to a UI::Button or a type derived from
        // it. A missing element fails the test but lets it run on without a null access. The event
        // is only put here; callers then run the menu or a state frame to have it handled.
        UI::Element* element = Element(name);
        EXPECT_NE(nullptr, element) << name;
        if (element)
        {
            element->PutEvent(static_cast<UI::Button*>(element)->GetEventName());
        }
    }
};

// Drives the menu directly through its own Update, with no game state in between;
// InGameMenuStateTest covers the same pages through the state's OnFrame.
class InGameMenuTest : public InGameMenuTestBase
{
protected:
    /// open the game and the in-game menu window, then show it
    void ShowMenu()
    {
        this->OpenGame();
        this->menu = InGameMenu::Instance();
        this->menu->Show();
    }

    /// raise a named element's event, then run the menu once; what its update returns
    bool Put(const char* name) const
    {
        this->RaiseButton(name);
        return this->menu->Update();
    }

    /// raise an event as Escape or a page's button does, then run the menu once
    bool Send(const char* event) const
    {
        // The event goes straight to the canvas, so it needs no element of that name. That lets a
        // test send "ESC", another page's event or an unknown one.
        MenuWindow()->GetCanvas()->PutEvent(event);
        return this->menu->Update();
    }

    /// the menu's window, the last one opened
    static UI::Window* MenuWindow()
    {
        // At least one window must be open, since back() of an empty list is undefined. After a
        // page change this is the new page's window, because that one was opened last.
        return OpenWindows().back();
    }

    // Null until a test opens the game and takes the instance, so Put and Send may only be called
    // after that.
    InGameMenu* menu = nullptr;
};
} // namespace

// Opening the game already opens the menu's window, but hidden, and Update returns false as long
// as it stays so.
TEST_F(InGameMenuTest, OpensHiddenOnTheRootPageAndIsUpOnlyWhileShown)
{
    this->OpenGame();
    this->menu = InGameMenu::Instance();
    EXPECT_TRUE(this->menu->IsHidden());
    EXPECT_FALSE(this->menu->IsShown());
    EXPECT_EQ(this->menu->GetPage(), 'R');
    EXPECT_EQ(OpenResources().back(), "gui/in_game_menu");
    EXPECT_FALSE(this->menu->Update());

    this->menu->Show();
    EXPECT_FALSE(this->menu->IsHidden());
    EXPECT_TRUE(this->menu->IsShown());
    EXPECT_EQ(nGfxServer2::Instance()->GetCursorVisibility(), nGfxServer2::Custom);
    EXPECT_TRUE(this->menu->Update());
    EXPECT_FALSE(this->menu->TakeClosedFlag());

    for (const char* resume : { "ResumeGame", "ESC" })
    {
        // The first pass shows a menu that is already up; the second needs this call because the
        // first resume hid it. Resuming only hides the window, so Show is enough to bring it back.
        this->menu->Show();
        // The update that handles the resume still returns true, although the menu is hidden when
        // it returns; the next one returns false.
        EXPECT_TRUE(this->Send(resume)) << resume;
        EXPECT_TRUE(this->menu->IsHidden()) << resume;
        EXPECT_FALSE(this->menu->IsShown()) << resume;
        // Taking the flag clears it, so one closing is reported once.
        EXPECT_TRUE(this->menu->TakeClosedFlag()) << resume;
        EXPECT_FALSE(this->menu->TakeClosedFlag()) << resume;
        EXPECT_FALSE(this->menu->Update()) << resume;
    }
}

TEST_F(InGameMenuTest, EveryPageButTheRootLeadsBackToItAndIgnoresOtherPagesEvents)
{
    this->ShowMenu();
    // Each page has two rows, one left by its own button and one by Escape, since both have to
    // lead to the root page.
    const struct
    {
        const char* open;
        char page;
        const char* resource;
        const char* back;
    } pages[] = {
        { "VideoOptions", 'V', "gui/in_game_videooptions", "Back" },
        { "VideoOptions", 'V', "gui/in_game_videooptions", "ESC" },
        { "AudioOptions", 'A', "gui/in_game_audiooptions", "Back" },
        { "AudioOptions", 'A', "gui/in_game_audiooptions", "ESC" },
        { "ExitGame", 'Q', "gui/confirmation_gui", "BackToMenu" },
        { "ExitGame", 'Q', "gui/confirmation_gui", "ESC" },
    };
    for (const auto& page : pages)
    {
        // The opening buttons are on the root page, so each row relies on the row before having
        // come back to it.
        EXPECT_TRUE(this->Put(page.open)) << page.open;
        EXPECT_EQ(this->menu->GetPage(), page.page) << page.open;
        EXPECT_EQ(OpenResources().back(), page.resource) << page.open;
        // The first two are events of the root page. "VideoOptions" must also do nothing on the
        // video page itself.
        for (const char* ignored : { "ResumeGame", "VideoOptions", "Unknown" })
        {
            this->Send(ignored);
            EXPECT_EQ(this->menu->GetPage(), page.page) << page.open << " " << ignored;
        }
        // On the confirmation page "Exit" is a valid event that would give the match up, so only
        // the other pages are checked for ignoring it.
        if ('Q' != page.page)
        {
            this->Send("Exit");
            EXPECT_EQ(this->menu->GetPage(), page.page) << page.open;
        }
        EXPECT_TRUE(this->Send(page.back)) << page.back;
        EXPECT_EQ(this->menu->GetPage(), 'R') << page.open << " " << page.back;
        EXPECT_EQ(OpenResources().back(), "gui/in_game_menu") << page.back;
        EXPECT_FALSE(this->menu->IsHidden()) << page.back;
    }
    // The confirmation was opened and left twice on the way, and neither visit may count as giving
    // up.
    EXPECT_FALSE(GameClient::Instance()->IsLost());
}

TEST_F(InGameMenuTest, AntiAliasStepsKeepTheSampleCountValid)
{
    // A step is 2, and one that would land outside 2 to 16 leaves the count alone. So 14 goes up
    // to 16, but 15 stays because 17 is too high, and 3 stays on the way down because 1 is too
    // low. From 0 a step up gives 2, yet 2 never steps back down to 0.
    const struct
    {
        int samples;
        bool up;
        int expected;
    } steps[] = {
        { 0, true, 2 },    { 14, true, 16 }, { 16, true, 16 }, { 4, false, 2 },   { 2, false, 2 },
        { 0, false, 0 },   { 15, true, 15 }, { 15, false, 13 }, { 3, false, 3 }, { 3, true, 5 },
    };
    for (const auto& step : steps)
    {
        // The step works on the mode passed in, so neither the game nor the menu window has to be
        // open.
        nDisplayMode2 mode;
        mode.SetAntiAliasSamples(step.samples);
        InGameMenuPages::StepAntiAlias(mode, step.up);
        EXPECT_EQ(mode.GetAntiAliasSamples(), step.expected) << step.samples << (step.up ? " up" : " down");
    }
}

TEST_F(InGameMenuTest, FullscreenCheckTogglesAndTurnsAnyOtherTypeIntoFullscreen)
{
    // Only Fullscreen turns into Windowed. The third row is a type that is neither of the two, and
    // it becomes Fullscreen just as Windowed does.
    const struct
    {
        nDisplayMode2::Type type;
        nDisplayMode2::Type expected;
    } toggles[] = {
        { nDisplayMode2::Windowed, nDisplayMode2::Fullscreen },
        { nDisplayMode2::Fullscreen, nDisplayMode2::Windowed },
        { nDisplayMode2::Type(2), nDisplayMode2::Fullscreen },
    };
    for (const auto& toggle : toggles)
    {
        nDisplayMode2 mode;
        mode.SetType(toggle.type);
        InGameMenuPages::ToggleFullscreen(mode);
        EXPECT_EQ(mode.GetType(), toggle.expected) << int(toggle.type);
    }
}

TEST_F(InGameMenuTest, VideoPageShowsTheModeAndApplyStoresAndSetsIt)
{
    // The settings must be written before the game opens for the page to show their 14 samples.
    this->WriteSettings("AASmpl = 14\n");
    this->ShowMenu();
    this->Put("VideoOptions");
    EXPECT_EQ(Text("AASamples"), "14");
    EXPECT_FALSE(static_cast<UI::CheckButton*>(Element("FullscreenCheck"))->IsChecked());
    EXPECT_FALSE(static_cast<UI::CheckButton*>(Element("VSyncCheck"))->IsChecked());
    // The first step goes from 14 to 16, and the second has to stop there.
    this->Put("AARight");
    this->Put("AARight");
    EXPECT_EQ(Text("AASamples"), "16");
    // Three toggles go from windowed to fullscreen, back, and to fullscreen again, so the check is
    // proved in both directions and ends switched on.
    this->Put("FullscreenCheck");
    this->Put("FullscreenCheck");
    this->Put("FullscreenCheck");
    this->Put("VSyncCheck");
    // The page changes a pending mode of its own; the display keeps 14 samples until Apply.
    EXPECT_EQ(nGfxServer2::Instance()->GetDisplayMode().GetAntiAliasSamples(), 14);

    this->Put("Apply");
    // Apply stores all three video settings, also the two the file did not hold before.
    EXPECT_EQ(this->SettingsBytes(), "AASmpl = 16\nFullSc = 1\nVeSync = 1\n");
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    EXPECT_TRUE(nGfxServer2::Instance()->IsDisplayOpen());
    EXPECT_EQ(mode.GetAntiAliasSamples(), 16);
    EXPECT_EQ(mode.GetType(), nDisplayMode2::Fullscreen);
    EXPECT_TRUE(mode.GetVerticalSync());
    EXPECT_EQ(this->menu->GetPage(), 'V');
}

TEST_F(InGameMenuTest, BackDropsThePendingModeAndStoresNothing)
{
    this->WriteSettings("");
    this->ShowMenu();
    this->Put("VideoOptions");
    this->Put("AARight");
    this->Put("VSyncCheck");
    this->Put("Back");
    EXPECT_EQ(this->SettingsBytes(), "");
    EXPECT_FALSE(nGfxServer2::Instance()->GetDisplayMode().GetVerticalSync());
    // The display stands at 2 samples, so the dropped step had made the pending mode 4. Opening
    // the page again starts from the display's mode and not from what was pending.
    this->Put("VideoOptions");
    EXPECT_EQ(Text("AASamples"), "2");
    EXPECT_FALSE(this->menu->GetPendingDisplayMode().GetVerticalSync());
}

TEST_F(InGameMenuTest, ApplyWhoseDisplayDoesNotOpenReturnsToThePreviousMode)
{
    WindowedOnlySystem system;
    // Set before the game opens, so that the display is already opened through this system.
    nD3D9Server::SetSystem(&system);
    this->WriteSettings("");
    this->ShowMenu();
    this->Put("VideoOptions");
    this->Put("AARight");
    this->Put("FullscreenCheck");
    {
        // The inner block limits the capture to Apply, the one call expected to warn.
        WarningCapture warnings;
        this->Put("Apply");
        EXPECT_NE(warnings.Text().find("the previous mode returns"), std::string::npos) << warnings.Text();
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    EXPECT_TRUE(gfx->IsDisplayOpen());
    EXPECT_EQ(gfx->GetDisplayMode().GetType(), nDisplayMode2::Windowed);
    EXPECT_EQ(gfx->GetDisplayMode().GetAntiAliasSamples(), 2);
    // The file ends up with the mode that came back, 2 samples and windowed, and not with the
    // refused 4 samples in fullscreen.
    EXPECT_EQ(this->SettingsBytes(), "AASmpl = 2\nFullSc = 0\nVeSync = 0\n");
    // The system is a local of this test, while the fixture's teardown runs only after the body
    // has ended. The application is therefore closed and destroyed here, while the system still
    // exists, and only then is the system taken off the server.
    this->app->SetState("Exit");
    this->app->Close();
    this->app.reset();
    nD3D9Server::SetSystem(nullptr);
}

TEST_F(InGameMenuTest, AudioSlidersSetTheVolumesOrWhileMutedTheKeptOnesAndBackStoresThem)
{
    this->WriteSettings("MusVol = 0.55\nEffVol = 0.25\n");
    this->ShowMenu();
    this->Put("AudioOptions");
    // the sliders stand at the volumes' fractions of their ranges ("0.55" is read back as 0.5)
    const AudioSliders sliders = ShownAudioSliders(0.5f, 0.2f, false);
    // The sliders are dereferenced from here on, so the test stops if either is missing.
    ASSERT_TRUE(sliders.music && sliders.effects);
    UI::Slider* music = sliders.music;
    UI::Slider* effects = sliders.effects;
    const float range = sliders.range;

    nAudioServer3* audio = nAudioServer3::Instance();
    // Positions run from 0 to the range, so three quarters of it gives a volume of 0.75. Twice the
    // range is past the end and has to give 1.0, not 2.0.
    music->SetPosition(0.75f * range);
    effects->SetPosition(2.0f * range);
    this->menu->Update();
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.75f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(0), 1.0f);

    this->Put("Mute");
    EXPECT_TRUE(audio->IsMuted());
    music->SetPosition(0.25f * range);
    this->menu->Update();
    this->Put("Back");
    // Stored are the volumes kept for the return of the sound, with the muting as a setting of its
    // own. The music is therefore written as 0.25 and not as silence.
    EXPECT_EQ(this->SettingsBytes(), "MusVol = 0.250000\nEffVol = 1.000000\nMuteAl = 1\n");
    EXPECT_EQ(this->menu->GetPage(), 'R');
    // the slider moved while muted sets the volume that returns with the sound
    audio->Unmute();
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.25f);
}

TEST_F(InGameMenuTest, ExitOnTheConfirmationGivesTheMatchUpAndClosesTheMenu)
{
    this->ShowMenu();
    this->Put("ExitGame");
    EXPECT_FALSE(GameClient::Instance()->IsLost());
    EXPECT_TRUE(this->Put("Exit"));
    EXPECT_TRUE(GameClient::Instance()->IsLost());
    EXPECT_TRUE(this->menu->TakeClosedFlag());
    // Unlike resuming, which hides the window, giving up closes the root page and the confirmation
    // altogether.
    const std::vector<std::string> open = OpenResources();
    for (const char* resource : { "gui/in_game_menu", "gui/confirmation_gui" })
    {
        EXPECT_EQ(std::find(open.begin(), open.end(), resource), open.end()) << resource;
    }
    EXPECT_FALSE(this->menu->Update());
    EXPECT_FALSE(this->menu->IsShown());

    // After such a closing the menu has to be opened again, and it starts hidden on the root page,
    // not on the confirmation it was left from.
    this->menu->Open();
    EXPECT_EQ(this->menu->GetPage(), 'R');
    EXPECT_TRUE(this->menu->IsHidden());
}

namespace
{
/// the in-game menu state entered over the running menu, whose world goes on underneath
class InGameMenuStateTest : public InGameMenuTestBase
{
protected:
    /// open the game, enter the menu, then the in-game menu state as if from the battle
    void EnterFromBattle()
    {
        // The handler is entered by a direct call, not through the application's state change. The
        // tests therefore call OnStateLeave themselves too.
        this->StartMenu();
        this->State()->OnStateEnter("GameState_Battle");
    }

    /// the in-game menu state
    Tarnhold::GameState_InGameMenu* State() const
    {
        return static_cast<Tarnhold::GameState_InGameMenu*>(this->app->FindStateHandler("GameState_InGameMenu"));
    }

    /// one frame of the state; the state it returns
    std::string StateFrame() const
    {
        return this->State()->OnFrame().Get();
    }

    /// raise a named button's event, then run a frame of the state
    std::string Act(const char* name) const
    {
        this->RaiseButton(name);
        return this->StateFrame();
    }

    /// raise an event from the state's window, then run a frame of the state
    std::string Send(const char* event) const
    {
        OpenWindows().back()->GetCanvas()->PutEvent(event);
        return this->StateFrame();
    }

    /// whether a resource is open
    static bool IsOpen(const char* resource)
    {
        const std::vector<std::string> open = OpenResources();
        return std::find(open.begin(), open.end(), resource) != open.end();
    }
};
} // namespace

TEST_F(InGameMenuStateTest, ResumeOrEscapeReturnToThePreviousStateAndLeavingClosesTheWindow)
{
    this->EnterFromBattle();
    // Each pass starts inside the state entered from the battle, so the body ends by entering it
    // again. The last pass leaves it entered as well, which the call after the loop undoes.
    for (const char* resume : { "ResumeGame", "ESC" })
    {
        EXPECT_EQ(OpenResources().back(), "gui/in_game_menu") << resume;
        EXPECT_EQ(nGfxServer2::Instance()->GetCursorVisibility(), nGfxServer2::Custom) << resume;
        EXPECT_EQ(this->StateFrame(), "GameState_InGameMenu") << resume;
        EXPECT_EQ(this->Send(resume), "GameState_Battle") << resume;
        this->State()->OnStateLeave("GameState_Battle");
        EXPECT_FALSE(IsOpen("gui/in_game_menu")) << resume;
        EXPECT_TRUE(IsOpen("gui/start_menu")) << resume;
        // Entering from another state shows that the way back is the state handed to OnStateEnter
        // and not always the battle.
        this->State()->OnStateEnter("GameState_SwitchTower");
        EXPECT_EQ(this->Send("ResumeGame"), "GameState_SwitchTower") << resume;
        this->State()->OnStateLeave("GameState_SwitchTower");
        this->State()->OnStateEnter("GameState_Battle");
    }
    this->State()->OnStateLeave("GameState_Battle");
}

TEST_F(InGameMenuStateTest, EscapeKeyResumes)
{
    this->EnterFromBattle();
    // A real key press this time, where the other tests put the "ESC" event on the canvas.
    Press(Input2::Key::Escape);
    EXPECT_EQ(this->StateFrame(), "GameState_Battle");
    this->State()->OnStateLeave("GameState_Battle");
}

TEST_F(InGameMenuStateTest, ExitGameGivesTheMatchUpAndLeadsToGameOverAtOnce)
{
    this->EnterFromBattle();
    EXPECT_FALSE(GameClient::Instance()->IsLost());
    // A single frame leads to the game over state here, while in the menu window the same button
    // first opens the confirmation page.
    EXPECT_EQ(this->Act("ExitGame"), "GameState_GameOver");
    EXPECT_TRUE(GameClient::Instance()->IsLost());
    this->State()->OnStateLeave("GameState_GameOver");
}

TEST_F(InGameMenuStateTest, OptionsPagesWorkAsInTheWindowAndStayInTheState)
{
    this->WriteSettings("");
    this->EnterFromBattle();
    EXPECT_EQ(this->Act("VideoOptions"), "GameState_InGameMenu");
    EXPECT_EQ(this->State()->GetMenuPage(), 'V');
    // Resuming belongs to the root page, so on an options page it must not leave the state.
    EXPECT_EQ(this->Send("ResumeGame"), "GameState_InGameMenu");
    this->Act("AARight");
    EXPECT_EQ(Text("AASamples"), "4");
    this->Act("VSyncCheck");
    this->Act("Apply");
    EXPECT_EQ(this->SettingsBytes(), "AASmpl = 4\nFullSc = 0\nVeSync = 1\n");
    // On a page Escape goes back to the root page only; it takes another one there to leave the
    // state.
    EXPECT_EQ(this->Send("ESC"), "GameState_InGameMenu");
    EXPECT_EQ(this->State()->GetMenuPage(), 'R');
    EXPECT_EQ(OpenResources().back(), "gui/in_game_menu");

    this->Act("AudioOptions");
    EXPECT_EQ(this->State()->GetMenuPage(), 'A');
    this->Act("Mute");
    EXPECT_TRUE(nAudioServer3::Instance()->IsMuted());
    this->Act("Back");
    EXPECT_EQ(this->State()->GetMenuPage(), 'R');
    // The audio settings are added behind the video ones stored earlier, which stay as they were.
    EXPECT_EQ(this->SettingsBytes(),
              "AASmpl = 4\nFullSc = 0\nVeSync = 1\nMusVol = 1.000000\nEffVol = 1.000000\nMuteAl = 1\n");
    this->State()->OnStateLeave("GameState_Battle");
}

TEST_F(InGameMenuStateTest, F12SavesAScreenshotAndTheMenuStays)
{
    this->EnterFromBattle();
    Press(Input2::Key::F12);
    EXPECT_EQ(this->StateFrame(), "GameState_InGameMenu");
    EXPECT_EQ(this->State()->GetMenuPage(), 'R');
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(this->documents / "Tarnhold"))
    {
        // Searching backwards from position 0 can only match at the start of the name, so this
        // counts the files that begin with the prefix.
        shots += (0 == entry.path().filename().string().rfind("TarnholdScreenshot ", 0)) ? 1 : 0;
    }
    EXPECT_EQ(shots, 1);
    this->State()->OnStateLeave("GameState_Battle");
}
