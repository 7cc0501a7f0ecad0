//------------------------------------------------------------------------------
//  tests/towergame/menutest.cc
//
//  The menu state of the started game: the title page, the pages its events
//  lead to, the video and audio options with the settings they store, the
//  quit confirmation and the how-to videos.
//------------------------------------------------------------------------------
#include "audio3/naudioserver3.h"
#include "gfx2/ngfxserver2.h"
#include "menufixture.h"
#include "ui/checkbutton.h"
#include "ui/slider.h"

#include <gtest/gtest.h>

namespace
{
using Input2::Key;
} // namespace

TEST_F(MenuTest, TitlePageStaysForZeroAndEscapeAndLeavesForAnyOtherKeyOrALeftClick)
{
    struct Case
    {
        const char* name;
        void (*input)();
        char page;
    };
    const Case cases[] = {
        { "nothing", []() {}, 'Y' },
        { "zero", []() { Type('0'); }, 'Y' },
        { "escape", []() { Press(Key::Escape); }, 'Y' },
        { "letter", []() { Type('x'); }, 'M' },
        { "left click", []() { ReleaseLeftButton(); }, 'M' },
    };
    this->StartMenu();
    for (const Case& c : cases)
    {
        this->Frame();
        ASSERT_EQ(this->Menu()->GetMenuPage(), 'Y');
        c.input();
        this->Frame();
        EXPECT_EQ(this->Menu()->GetMenuPage(), c.page) << c.name;
        if ('M' == this->Menu()->GetMenuPage())
        {
            EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/main_menu_1" })) << c.name;
            Press(Key::Escape);
            this->Frame();
        }
    }
}

TEST_F(MenuTest, EventsLeadFromPageToPage)
{
    struct Step
    {
        const char* click;
        char page;
        const char* shown;
    };
    const Step steps[] = {
        { "Options", 'O', "gui/menu_options" },       { "Credits", 'C', "gui/menu_credits" },
        { "BackToMenu", 'O', "gui/menu_options" },    { "BackToMenu", 'M', "gui/main_menu_1" },
        { "HowTo", 'H', "gui/menu_howto0" },          { "Next", 'H', "gui/menu_howto1" },
        { "Previous", 'H', "gui/menu_howto0" },       { "BackToMenu", 'M', "gui/main_menu_1" },
        { "NewGame", 'S', "gui/new_game" },           { "BackToMenu", 'M', "gui/main_menu_1" },
        { "Options", 'O', "gui/menu_options" },       { "VideoOptions", 'V', "gui/menu_videooptions" },
        { "Back", 'O', "gui/menu_options" },          { "AudioOptions", 'A', "gui/menu_audiooptions" },
        { "Back", 'O', "gui/menu_options" },          { "BackToMenu", 'M', "gui/main_menu_1" },
        { "NewGame", 'S', "gui/new_game" },
    };
    this->StartMenu();
    this->ToMainMenu();
    for (const Step& step : steps)
    {
        EXPECT_EQ(this->Click(step.click), "GameState_Menu") << step.click;
        EXPECT_EQ(this->Menu()->GetMenuPage(), step.page) << step.click;
        EXPECT_EQ(OpenResources(), (std::vector<std::string>{ step.shown })) << step.click;
    }
    // Escape on the new-game page goes back to the title
    Press(Key::Escape);
    this->Frame();
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'Y');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/start_menu" }));
}

TEST_F(MenuTest, QuitConfirmationOpensOverThePageAndExitEndsTheProgram)
{
    this->StartMenu();
    this->ToMainMenu();
    this->Click("Exit");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'Q');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/main_menu_1", "gui/confirmation_gui" }));
    // the overlay's button answers, the page's "Exit" is click-through while the question is up
    this->Click("BackToMenu");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'M');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/main_menu_1" }));
    ASSERT_NE(nullptr, Element("Exit"));
    EXPECT_FALSE(Element("Exit")->IsClickThrough());

    this->Click("Exit");
    EXPECT_TRUE(this->Menu()->GetMenuPage() == 'Q');
    EXPECT_EQ(this->Click("Exit"), "Exit");
}

TEST_F(MenuTest, AntiAliasArrowsStepByTwoBetweenTwoAndSixteen)
{
    this->WriteSettings("AASmpl = 0\n");
    this->StartMenu();
    this->ToMainMenu();
    this->Click("Options");
    this->Click("VideoOptions");
    EXPECT_EQ(Text("AASamples"), "0");
    std::vector<std::string> shown;
    for (int i = 0; i < 9; i++)
    {
        this->Click("AARight");
        shown.push_back(Text("AASamples"));
    }
    for (int i = 0; i < 9; i++)
    {
        this->Click("AALeft");
        shown.push_back(Text("AASamples"));
    }
    const std::vector<std::string> expected = { "2",  "4",  "6",  "8", "10", "12", "14", "16", "16",
                                                "14", "12", "10", "8", "6",  "4",  "2",  "2",  "2" };
    EXPECT_EQ(shown, expected);
}

TEST_F(MenuTest, ApplyStoresTheVideoSettingsInOrderAndChangesAllButTheSizeAtOnce)
{
    this->WriteSettings("");
    this->StartMenu();
    this->ToMainMenu();
    this->Click("Options");
    this->Click("VideoOptions");
    EXPECT_EQ(Text("ResX"), "1280");
    EXPECT_EQ(Text("ResY"), "800");
    EXPECT_FALSE(static_cast<UI::CheckButton*>(Element("VSyncCheck"))->IsChecked());
    SetText("ResX", "1024");
    SetText("ResY", "768");
    this->Click("AARight");
    this->Click("FullscreenCheck");
    this->Click("VSyncCheck");
    this->Click("Apply");

    EXPECT_EQ(this->SettingsBytes(), "AASmpl = 4\nFullSc = 1\nResolX = 1024\nResolY = 768\nVeSync = 1\n");
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    EXPECT_EQ(mode.GetAntiAliasSamples(), 4);
    EXPECT_EQ(mode.GetType(), nDisplayMode2::Fullscreen);
    EXPECT_TRUE(mode.GetVerticalSync());
    EXPECT_EQ(mode.GetWidth(), 1280);
    EXPECT_EQ(mode.GetHeight(), 800);
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'V');
}

TEST_F(MenuTest, BackDropsThePendingDisplayMode)
{
    this->WriteSettings("");
    this->StartMenu();
    this->ToMainMenu();
    this->Click("Options");
    this->Click("VideoOptions");
    this->Click("VSyncCheck");
    this->Click("AARight");
    this->Click("Back");
    EXPECT_FALSE(nGfxServer2::Instance()->GetDisplayMode().GetVerticalSync());
    this->Click("VideoOptions");
    EXPECT_EQ(Text("AASamples"), "2");
    this->Click("Apply");
    EXPECT_FALSE(nGfxServer2::Instance()->GetDisplayMode().GetVerticalSync());
    EXPECT_EQ(nGfxServer2::Instance()->GetDisplayMode().GetAntiAliasSamples(), 2);
}

TEST_F(MenuTest, AudioSlidersSetTheVolumesUnlessMutedAndBackStoresThem)
{
    this->WriteSettings("MusVol = 0.55\nEffVol = 0.25\n");
    this->StartMenu();
    this->ToMainMenu();
    this->Click("Options");
    this->Click("AudioOptions");
    UI::Slider* music = static_cast<UI::Slider*>(Element("MusicVolumeSlider"));
    UI::Slider* effects = static_cast<UI::Slider*>(Element("EffectVolumeSlider"));
    ASSERT_NE(nullptr, music);
    ASSERT_NE(nullptr, effects);
    EXPECT_FLOAT_EQ(music->GetPosition(), 0.5f);
    EXPECT_FLOAT_EQ(effects->GetPosition(), 0.2f);
    EXPECT_FALSE(static_cast<UI::CheckButton*>(Element("MuteCheck"))->IsChecked());

    nAudioServer3* audio = nAudioServer3::Instance();
    const float range = music->GetContentSize() - music->GetVisibleSize();
    ASSERT_GT(range, 0.0f);
    music->SetPosition(0.75f * range);
    effects->SetPosition(2.0f * range);
    this->Frame();
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.75f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(0), 1.0f);

    this->Click("Mute");
    EXPECT_TRUE(audio->IsMuted());
    music->SetPosition(0.25f * range);
    this->Frame();
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.0f);
    this->Click("Back");
    EXPECT_EQ(this->SettingsBytes(), "MusVol = 0.250000\nEffVol = 1.000000\nMuteAl = 1\n");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'O');
}
