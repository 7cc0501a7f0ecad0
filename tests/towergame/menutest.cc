//------------------------------------------------------------------------------
//  tests/towergame/menutest.cc
//
//  The menu state of the started game: the title page, the pages its events
//  lead to, the video and audio options with the settings they store, the
//  quit confirmation and the how-to videos.
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "audio/audioserver.h"
#include "audio3/naudioserver3.h"
#include "audio3/nsound3.h"
#include "engine/video/videofixture.h"
#include "foundation/calllog.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "menufixture.h"
#include "posteffects/posteffectsserver.h"
#include "scene/nabstractshadernode.h"
#include "support/audiobanks.h"
#include "framework/application/warningcapture.h"
#include "ui/checkbutton.h"
#include "ui/slider.h"
#include "window/messages.h"
#include "windowedonlysystem.h"

#include <gtest/gtest.h>

namespace
{
using Input2::Key;

/// the resource names of the audio server's entities that play menu music
std::vector<std::string>
MenuMusic()
{
    std::vector<std::string> names;
    const Util::Array<Ptr<Audio::AudioEntity>>& entities = Audio::AudioServer::Instance()->GetAudioEntities();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        const std::string name = entities[i]->GetResourceName().Get();
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test: "StartMenu_Theme" passes, "Old_StartMenu_Theme" yields npos. The names keep
        // the order of the server's entity list, and a cue that plays twice appears twice.
        if (0 == name.rfind("StartMenu_", 0))
        {
            names.push_back(name);
        }
    }
    return names;
}

/// true when a point lies in a rectangle
bool
Inside(const rectangle& r, const vector2& p)
{
    // Points on the border count as inside. The test relies on v0 holding the smaller coordinates
    // and v1 the larger ones; with the corners swapped, a point in the middle would be reported as
    // outside.
    return (p.x >= r.v0.x) && (p.x <= r.v1.x) && (p.y >= r.v0.y) && (p.y <= r.v1.y);
}

/// the rows of a matrix, one text each
std::vector<std::string>
Rows(const matrix44& m)
{
    std::vector<std::string> rows;
    for (int r = 0; r < 4; r++)
    {
        char text[64];
        // %g rounds to six significant digits, so tiny float errors vanish when rows are compared
        // as text. A negative zero would print "-0" and differ from "0". A value takes at most 13
        // characters, so four of them with three blanks and the terminator need 56 of the 64
        // bytes.
        snprintf(text, sizeof(text), "%g %g %g %g", m.m[r][0], m.m[r][1], m.m[r][2], m.m[r][3]);
        rows.push_back(text);
    }
    return rows;
}
} // namespace

TEST_F(MenuTest, EnteringShowsTheTitleThroughTheMenuCameraWithTheMenusLook)
{
    this->StartMenu();
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'Y');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/start_menu" }));
    // "menu_maincamera" stands at (1, 2, 3) looking along +z
    const std::vector<std::string> camera = { "-1 0 0 0", "0 1 0 0", "0 0 -1 0", "1 2 3 1" };
    // Rows 0 and 2 are negated, which is a half turn about the y axis: the camera's third axis is
    // (0, 0, -1) and it looks along the opposite direction, +z. The position is in the last row.
    EXPECT_EQ(Rows(Graphics::Server::Instance()->GetCamera()->GetTransform()), camera);
    PostEffects::PostEffectsServer* postEffects = PostEffects::PostEffectsServer::Instance();
    EXPECT_EQ(postEffects->GetDepthOfField().GetFocusDistance(), 50.0f);
    EXPECT_EQ(postEffects->GetDepthOfField().GetFocusLength(), 500.0f);
    EXPECT_EQ(postEffects->GetDepthOfField().GetFilterSize(), 10.0f);
    EXPECT_EQ(postEffects->GetComposeFlags(), 3);
    // Any cursor mode but None passes; the test does not settle which one the menu picks.
    EXPECT_NE(nGfxServer2::Instance()->GetCursorVisibility(), nGfxServer2::None);
}

TEST_F(MenuTest, StartLevelWithoutMenuCameraKeepsTheCameraWithAWarning)
{
    // The rows must be gone before the world is written, and the world must be written before the
    // game opens. The menu state is then entered by hand, which leaves a moment to record the
    // camera between opening and entering.
    this->world.GameTable("_Instance_MenuCamera").rows.clear();
    this->WriteWorld();
    this->OpenGame();
    const std::vector<std::string> before = Rows(Graphics::Server::Instance()->GetCamera()->GetTransform());
    {
        // The inner block ends the capture right after the state change, so it covers what
        // entering the menu reports and not the frame that follows.
        WarningCapture warnings;
        this->app->SetState("GameState_Menu");
        EXPECT_NE(warnings.Text().find("no entity 'menu_maincamera'"), std::string::npos) << warnings.Text();
    }
    // Comparing with the recorded rows rather than fixed numbers keeps the test independent of
    // where the camera stands after opening.
    EXPECT_EQ(Rows(Graphics::Server::Instance()->GetCamera()->GetTransform()), before);
    EXPECT_EQ(this->Frame(), "GameState_Menu");
}

TEST_F(MenuTest, TheThemeFollowsWheneverTheMusicsSoundEndsAndReplacesIt)
{
    // two seconds of music in memory: still playing on the first frame
    const std::filesystem::path audio = this->game / "export/audio";
    // Both cues play the same wave, so the intro and the theme differ in their cue names alone,
    // and those are what MenuMusic() reports.
    const char* const cues =
        "<SoundBank>"
        "<Cue name=\"StartMenu_Intro\" category=\"Music\"><Variation wave=\"menu_static:music\"/></Cue>"
        "<Cue name=\"StartMenu_Theme\" category=\"Music\"><Variation wave=\"menu_static:music\"/></Cue>"
        "</SoundBank>";
    PlatformAudio::WaveBankWriter menuMusic;
    // The banks have to be on disk before StartMenu() below. The ASSERTs stop the test here when a
    // write fails, instead of letting it go on to a misleading failure about missing music.
    ASSERT_TRUE(AudioBanks::Write(audio, cues));
    ASSERT_TRUE(menuMusic.AddWave("music", AudioBanks::ConstantWave(96000, 0.25f)));
    ASSERT_TRUE(menuMusic.Write((audio / "menu_static.xwb").string()));
    this->StartMenu();
    this->Frame();
    EXPECT_EQ(MenuMusic(), (std::vector<std::string>{ "StartMenu_Intro" }));
    // The first pass ends the intro, the next two end the theme that followed it. Each time
    // exactly one entity may remain: a finished one left in the list would show up as a second
    // name.
    for (int i = 0; i < 3; i++)
    {
        // the cue ends on its own: the entity was never stopped
        Audio::AudioEntity* music = Audio::AudioServer::Instance()->GetAudioEntities().Back();
        ASSERT_NE(music->GetSound(), nullptr) << i;
        // Stopping the sound and not the entity imitates a cue that has run out. The check after
        // it confirms that the entity still counts as playing, so the menu has to notice the end
        // of the sound itself.
        music->GetSound()->Stop();
        ASSERT_TRUE(music->IsPlaying()) << i;
        this->Frame();
        EXPECT_EQ(MenuMusic(), (std::vector<std::string>{ "StartMenu_Theme" })) << i;
    }
}

TEST_F(MenuTest, ApplyWhoseDisplayDoesNotOpenReturnsToThePreviousMode)
{
    // This object lives on the test's stack while the display server holds its address. It
    // therefore has to outlive the game, which is why the test closes the game itself at the end.
    WindowedOnlySystem system;
    nD3D9Server::SetSystem(&system);
    this->WriteSettings("");
    this->StartMenu();
    this->ToMainMenu();
    this->Click("Options");
    this->Click("VideoOptions");
    // With empty settings the page starts at 2 samples, windowed. This click asks for 4 and the
    // next one for full screen, so a return to the previous mode can be told from the requested
    // one in both values.
    this->Click("AARight");
    this->Click("FullscreenCheck");
    {
        WarningCapture warnings;
        this->Click("Apply");
        EXPECT_NE(warnings.Text().find("the previous mode returns"), std::string::npos) << warnings.Text();
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    EXPECT_TRUE(gfx->IsDisplayOpen());
    EXPECT_EQ(gfx->GetDisplayMode().GetType(), nDisplayMode2::Windowed);
    EXPECT_EQ(gfx->GetDisplayMode().GetAntiAliasSamples(), 2);
    // The file holds the mode that came back, 2 samples and windowed, not the 4 samples and full
    // screen that were asked for. A later start thus does not try the failing mode again.
    EXPECT_EQ(this->SettingsBytes(), "AASmpl = 2\nFullSc = 0\nResolX = 1280\nResolY = 800\nVeSync = 0\n");
    // The order matters: the game leaves its state, closes and is destroyed while the substitute
    // system still exists, and then the server's pointer to it is cleared. Left to the fixture's
    // teardown, this would happen after the local object is gone.
    this->app->SetState("Exit");
    this->app->Close();
    this->app.reset();
    nD3D9Server::SetSystem(nullptr);
}

TEST_F(MenuTest, HowToPagesPlayTheirVideosIntoTheTextureOfTheVideoElement)
{
    // a red picture; the second page has no clip
    std::filesystem::create_directories(this->game / "export/videos");
    // One flat 16 by 16 picture is enough. Y 81, U 90, V 240 is pure red in the usual video range,
    // which the colour checks below rely on.
    ASSERT_TRUE(WriteVideoClip((this->game / "export/videos/howto_0.ogv").string(),
                               { YuvPicture::Flat(16, 16, 81, 90, 240) }));
    this->StartMenu();
    this->ToMainMenu();
    this->Click("HowTo");
    nVideoPlayer* player = this->Menu()->GetVideoPlayer();
    ASSERT_NE(nullptr, player);
    EXPECT_TRUE(player->IsOpen());
    UI::Element* video = Element("Video");
    ASSERT_NE(nullptr, video);
    // The texture is looked up on the shape of the element's "disabled" look. The cast below is
    // unchecked, so this node has to be a shader node.
    nRoot* shape = video->GetGfxNode()->Find("disabled")->Find("shape");
    nTexture2* texture = static_cast<nAbstractShaderNode*>(shape)->GetShaderArg(nShaderState::DiffMap0).get();
    // This compares the texture objects, not their pixels: the player has to write into the very
    // texture that the element draws.
    EXPECT_EQ(player->GetTexture(), texture);
    this->Frame();
    nTexture2::LockInfo info;
    // The pixel is copied out before Unlock(), since the data pointer holds for the time of the
    // lock only. The bytes come in the order blue, green, red, and the wide limits leave room for
    // losses in video compression and colour conversion.
    ASSERT_TRUE(texture->Lock(nTexture2::ReadOnly, 0, info));
    const uint8_t* first = static_cast<const uint8_t*>(info.data);
    const std::vector<int> bgr = { first[0], first[1], first[2] };
    texture->Unlock(0);
    EXPECT_LT(bgr[0], 40) << "blue";
    EXPECT_LT(bgr[1], 40) << "green";
    EXPECT_GT(bgr[2], 200) << "red";

    this->Click("Next");
    // The player is fetched anew because the page change may have replaced it. A page without a
    // clip still has a player, one that is not open, and the count of 1 shows that the first
    // page's player was given up.
    ASSERT_NE(nullptr, this->Menu()->GetVideoPlayer());
    EXPECT_FALSE(this->Menu()->GetVideoPlayer()->IsOpen());
    EXPECT_EQ(nVideoServer::Instance()->GetNumPlayers(), 1);
    this->Click("BackToMenu");
    EXPECT_EQ(nullptr, this->Menu()->GetVideoPlayer());
    EXPECT_EQ(nVideoServer::Instance()->GetNumPlayers(), 0);
}

TEST_F(MenuTest, TitlePageStaysForZeroAndEscapeAndLeavesForAnyOtherKeyOrALeftClick)
{
    struct Case
    {
        const char* name;
        // A plain function pointer suffices because the lambdas capture nothing. The input is
        // posted when the loop calls it, not when the table is built.
        void (*input)();
        char page;
    };
    // The "nothing" row is the control: it shows that the title does not go away by itself within
    // a frame, so the 'M' of the last rows comes from their input.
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
            // Escape on the main menu leads back to the title, which the next case needs as its
            // start. The ASSERT at the top of the loop checks that it worked.
            Press(Key::Escape);
            this->Frame();
        }
    }
}

// the key-down, the character and the key-up of an Escape may each come in another frame, the key that skipped
// the splash among them: none of them leaves the title, while another key does
TEST_F(MenuTest, EscapeStaysOnTheTitleWhicheverFramesItsMessagesComeIn)
{
    typedef std::vector<std::vector<uint32_t>> Frames; // per frame the parts of the key posted before it
    const uint32_t down = Window::WmKeyDown;
    const uint32_t character = Window::WmChar;
    const uint32_t up = Window::WmKeyUp;
    const auto post = [](const std::vector<uint32_t>& parts, uint64_t key, uint64_t typed) {
        for (uint32_t part : parts)
        {
            // A character message carries the typed character, the key messages carry the key
            // code. For Escape both are 27, but for the letter at the end they differ: 'A' is 65
            // and 'a' is 97.
            PostToGameWindow(part, (Window::WmChar == part) ? typed : key);
        }
    };
    struct Case
    {
        const char* name;
        bool skipsSplash;
        Frames frames;
    };
    // The "skip" rows have no key-down because it is posted during the splash. An empty pair of
    // braces is a frame without messages. The rows without a skip start on the title that the row
    // before them left, so a skipping row has to come first.
    const Case cases[] = {
        { "skip, then character and up", true, { { character, up } } },
        { "skip, then up, then character", true, { { up }, {}, { character } } },
        { "down, character and up in one frame", false, { { down, character, up } } },
        { "down, character and up a frame each", false, { { down }, { character }, { up } } },
        { "down and up, then character", false, { { down, up }, {}, { character } } },
    };
    this->OpenGame();
    for (const Case& c : cases)
    {
        if (c.skipsSplash)
        {
            this->app->SetState("GameState_Splash");
            post({ down }, Window::VkEscape, 27);
            this->Step();
            // The first step after the key-down still belongs to leaving the splash; the second
            // one has to report the menu. The character and key-up are held back until then.
            ASSERT_EQ(this->Step(), "GameState_Menu") << c.name;
        }
        ASSERT_EQ(this->Menu()->GetMenuPage(), 'Y') << c.name;
        for (const std::vector<uint32_t>& parts : c.frames)
        {
            post(parts, Window::VkEscape, 27);
            this->Step();
        }
        // Two more steps without input give a delayed reaction time to show before the page is
        // checked.
        this->Step();
        this->Step();
        EXPECT_EQ(this->Menu()->GetMenuPage(), 'Y') << c.name;
        EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/start_menu" })) << c.name;
    }
    // The counterpart to the cases above: the same three messages for another key do leave the
    // title, which proves that posted messages reach the menu at all.
    post({ down, character, up }, 'A', 'a');
    this->Step();
    this->Step();
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'M');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/main_menu_1" }));
}

TEST_F(MenuTest, EventsLeadFromPageToPage)
{
    struct Step
    {
        const char* click;
        char page;
        const char* shown;
    };
    // The rows are one continuous walk, each starting on the page where the last one ended, so a
    // row cannot be moved or removed alone. "BackToMenu" leads from the credits to the options but
    // from the options to the main menu. Both how-to pages report 'H' and are told apart by their
    // resource.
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
    // The page stays open and the question comes after it in the list, so both are loaded at once.
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/main_menu_1", "gui/confirmation_gui" }));
    // the overlay's button answers, the page's "Exit" is click-through while the question is up
    this->Click("BackToMenu");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'M');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/main_menu_1" }));
    ASSERT_NE(nullptr, Element("Exit"));
    EXPECT_FALSE(Element("Exit")->IsClickThrough());

    this->Click("Exit");
    EXPECT_TRUE(this->Menu()->GetMenuPage() == 'Q');
    // the frame that leaves does not run the world
    Foundation::CallLog::Clear();
    EXPECT_EQ(this->Click("Exit"), "Exit");
    EXPECT_TRUE(Journal({ "Input2::InputServer::BeginFrame", "UI::Server::OnFrame" }).empty());
}

TEST_F(MenuTest, QuitConfirmationTakesTheClicksThatLandOnIt)
{
    this->StartMenu();
    this->ToMainMenu();
    UI::Element* options = Element("Options");
    ASSERT_NE(nullptr, options);
    // The point is taken before the question opens and reused after it has closed, so the same
    // screen position is tried in both situations.
    const vector2 underPanel = options->GetScreenRect().Midpoint();
    this->Click("Exit");
    ASSERT_EQ(this->Menu()->GetMenuPage(), 'Q');
    UI::Element* panel = Element("MenuPanel");
    ASSERT_NE(nullptr, panel);
    // Without this overlap the next click would miss the panel, and the test would say nothing
    // about which of the two takes it.
    ASSERT_TRUE(Inside(panel->GetScreenRect(), underPanel)) << "the menu's Options lies under the question";

    // a click on the question's panel raises nothing of the menu under it
    ClickAt(underPanel);
    this->Frame();
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'Q');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/main_menu_1", "gui/confirmation_gui" }));

    // its own button answers
    ClickAt(Element("BackToMenu")->GetScreenRect().Midpoint());
    this->Frame();
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'M');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/main_menu_1" }));

    // with the question gone the menu takes the click again
    ClickAt(underPanel);
    this->Frame();
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'O');
}

TEST_F(MenuTest, F12SavesAScreenshotAndThePageStays)
{
    this->StartMenu();
    this->ToMainMenu();
    Press(Key::F12);
    EXPECT_EQ(this->Frame(), "GameState_Menu");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'M');
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(this->documents / "Tarnhold"))
    {
        // The test counts names by their beginning, leaving the varying rest unchecked. Other
        // files in the folder do not disturb the count.
        shots += (0 == entry.path().filename().string().rfind("TarnholdScreenshot ", 0)) ? 1 : 0;
    }
    EXPECT_EQ(shots, 1);
}

TEST_F(MenuTest, AntiAliasArrowsStepByTwoBetweenTwoAndSixteen)
{
    // 0 lies below the range the arrows keep, yet the page shows it as stored. The first step
    // right gives 2, and 0 is not reached again.
    this->WriteSettings("AASmpl = 0\n");
    this->StartMenu();
    this->ToMainMenu();
    this->Click("Options");
    this->Click("VideoOptions");
    EXPECT_EQ(Text("AASamples"), "0");
    std::vector<std::string> shown;
    // Nine clicks are one more than needed: the eighth reaches 16 and the ninth stays there. On
    // the way back the seventh reaches 2 and the last two stay.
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
    SetText("ResX", "800");
    SetText("ResY", "600");
    this->Click("AARight");
    this->Click("FullscreenCheck");
    this->Click("VSyncCheck");
    this->Click("Apply");

    // The 4 is the default 2 plus one step of the arrow. The new size is stored too, although the
    // open display keeps 1280 by 800.
    EXPECT_EQ(this->SettingsBytes(), "AASmpl = 4\nFullSc = 1\nResolX = 800\nResolY = 600\nVeSync = 1\n");
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    EXPECT_EQ(mode.GetAntiAliasSamples(), 4);
    EXPECT_EQ(mode.GetType(), nDisplayMode2::Fullscreen);
    EXPECT_TRUE(mode.GetVerticalSync());
    // the old size stays, within the recording adapter's desktop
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
    // Leaving the page must not change the display. The second Apply further down is needed as
    // well, since a leftover pending mode would show up only when it is applied.
    EXPECT_FALSE(nGfxServer2::Instance()->GetDisplayMode().GetVerticalSync());
    this->Click("VideoOptions");
    EXPECT_EQ(Text("AASamples"), "2");
    this->Click("Apply");
    EXPECT_FALSE(nGfxServer2::Instance()->GetDisplayMode().GetVerticalSync());
    EXPECT_EQ(nGfxServer2::Instance()->GetDisplayMode().GetAntiAliasSamples(), 2);
}

TEST_F(MenuTest, AudioSlidersSetTheVolumesOrWhileMutedTheKeptOnesAndBackStoresThem)
{
    this->WriteSettings("MusVol = 0.55\nEffVol = 0.25\n");
    this->StartMenu();
    this->ToMainMenu();
    this->Click("Options");
    this->Click("AudioOptions");
    // the sliders stand at the volumes' fractions of their ranges ("0.55" is read back as 0.5)
    const AudioSliders sliders = ShownAudioSliders(0.5f, 0.2f, false);
    ASSERT_TRUE(sliders.music && sliders.effects);
    UI::Slider* music = sliders.music;
    UI::Slider* effects = sliders.effects;
    const float range = sliders.range;

    nAudioServer3* audio = nAudioServer3::Instance();
    // Positions are in units of the slider's range, so three quarters of the range is a volume of
    // 0.75. The effects slider is pushed to twice its range and has to end at 1.0. The volumes
    // follow in the next frame.
    music->SetPosition(0.75f * range);
    effects->SetPosition(2.0f * range);
    this->Frame();
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.75f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(0), 1.0f);

    this->Click("Mute");
    EXPECT_TRUE(audio->IsMuted());
    music->SetPosition(0.25f * range);
    this->Frame();
    // While muted, moving the slider leaves the audible volume at 0. The 0.25 is kept aside and
    // reaches the file through "Back", next to the mute flag.
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.0f);
    this->Click("Back");
    EXPECT_EQ(this->SettingsBytes(), "MusVol = 0.250000\nEffVol = 1.000000\nMuteAl = 1\n");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'O');
}

// muting keeps the volumes: the page shows and stores them, not the silence
TEST_F(MenuTest, AudioPageOfAMutedGameShowsAndStoresTheKeptVolumes)
{
    this->WriteSettings("MusVol = 0.55\nEffVol = 0.25\nMuteAl = 1\n");
    this->StartMenu();
    nAudioServer3* audio = nAudioServer3::Instance();
    ASSERT_TRUE(audio->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.0f);
    this->ToMainMenu();
    this->Click("Options");
    this->Click("AudioOptions");
    // the sliders stand at the volumes' fractions of their ranges ("0.55" is read back as 0.5)
    ASSERT_TRUE(ShownAudioSliders(0.5f, 0.2f, true).music);
    // The page needs a frame in which it could pass its slider positions on; a mistake there would
    // raise the music to 0.5 despite the mute.
    this->Frame();
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.0f) << "the sliders leave the game silent";
    this->Click("Back");
    // The stored values are the ones read back, 0.5 and 0.2, so the second decimals of 0.55 and
    // 0.25 are lost by visiting the page.
    EXPECT_EQ(this->SettingsBytes(), "MusVol = 0.500000\nEffVol = 0.200000\nMuteAl = 1\n");

    // what the sliders showed comes back with the sound
    this->Click("AudioOptions");
    // The button toggles, so on a muted game it turns the sound on, and the kept volumes apply
    // without another frame being asked for.
    this->Click("Mute");
    EXPECT_FALSE(audio->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.5f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(0), 0.2f);
}
