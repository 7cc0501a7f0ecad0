//------------------------------------------------------------------------------
//  tests/towergame/frontendtest.cc
//
//  The menus' event handler, the game cursor, the aspect-dependent GUI
//  resource names and the screenshot.
//------------------------------------------------------------------------------
#include "clientworld.h"
#include "gamecursor.h"
#include "gfx2/ngfxserver2.h"
#include "ingamemenu.h"
#include "input2/inputevent.h"
#include "io/console.h"
#include "kernel/nkernelserver.h"
#include "menueventhandler.h"
#include "screencontrol.h"
#include "support/recordinggfx.h"
#include "support/filesizelimit.h"
#include "support/tempfolder.h"
#include "tarnholdapp.h"
#include "towerhud.h"
#include "ui/event.h"
#include "vfx/soundeffect.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{
using Input2::InputEvent;

// Tests run inside an input frame that is already open: SetUp opens the server and begins the
// frame, and TearDown undoes this in reverse order before the base class goes down.
class FrontEndTest : public ClientWorld
{
protected:
    void SetUp() override
    {
        ClientWorld::SetUp();
        this->inputServer->Open();
        this->inputServer->BeginFrame();
    }

    void TearDown() override
    {
        this->inputServer->EndFrame();
        this->inputServer->Close();
        ClientWorld::TearDown();
    }

    void NextFrame()
    {
        // Ending the frame ages the input: a key that went down no longer counts as newly pressed,
        // while a held button stays held.
        this->inputServer->EndFrame();
        this->inputServer->BeginFrame();
    }

    void Put(InputEvent::Type type, Input2::Key::Code key)
    {
        InputEvent event;
        event.SetType(type);
        event.SetKey(key);
        this->inputServer->PutEvent(event);
    }

    void PutButton(InputEvent::Type type, Input2::MouseButton::Code button)
    {
        InputEvent event;
        event.SetType(type);
        event.SetButton(button);
        this->inputServer->PutEvent(event);
    }

    /// raise a GUI event at a handler
    static void Raise(MenuEventHandler* handler, const char* name)
    {
        // The event is passed directly to the handler, so no GUI window is needed to raise it.
        Ptr<UI::Event> event = UI::Event::Create();
        event->SetEventName(name);
        handler->HandleEvent(event);
    }

    /// the sound names of the sound effects the effects server holds
    static std::vector<std::string> Sounds()
    {
        std::vector<std::string> sounds;
        const Util::Array<Ptr<VFX::Effect>>& active = VFX::VfxServer::Instance()->GetActiveEffects();
        for (IndexT i = 0; i < active.Size(); i++)
        {
            // Other effects may be active too, so the type is checked before the cast. The order
            // of the server's list is kept, which lets tests read the latest sound with back().
            if (active[i]->IsA(VFX::SoundEffect::RTTI))
            {
                sounds.push_back(static_cast<VFX::SoundEffect*>(active[i].get())->GetSoundName().Get());
            }
        }
        return sounds;
    }
};
} // namespace

TEST_F(FrontEndTest, MenuEventsPlayTheirSoundsAndAreTakenOnce)
{
    Ptr<MenuEventHandler> handler = MenuEventHandler::Create();
    // A null sound means the event must be silent. "NewGam" is no known event name: it makes no
    // sound but is still handed on by TakeEvent.
    const struct
    {
        const char* event;
        const char* sound;
    } cases[] = {
        { "NewGame", "UI_Click" },       { "ExitGame", "UI_Click" },    { "Level2Selected", "UI_Click" },
        { "UI_TE_INPUT", "UI_Type_Write" }, { "BTN_MOUSEOVER", "UI_Hover" }, { "UI_TE_BACK", nullptr },
        { "IncreaseLevelNum", nullptr },  { "AARight", nullptr },        { "NewGam", nullptr },
    };
    for (const auto& c : cases)
    {
        // Sounds of earlier rows can still be active, so the expectation is the list from before
        // plus at most one new name at its end.
        const std::vector<std::string> before = Sounds();
        Raise(handler, c.event);
        std::vector<std::string> expected = before;
        if (c.sound)
        {
            expected.push_back(c.sound);
        }
        EXPECT_EQ(Sounds(), expected) << c.event;
        EXPECT_STREQ(handler->TakeEvent().Get(), c.event);
        EXPECT_STREQ(handler->TakeEvent().Get(), "") << "taken once";
    }

    // a later event replaces one not yet taken, but a hover, a list's update or a typed character does not
    Raise(handler, "Options");
    Raise(handler, "Back");
    EXPECT_STREQ(handler->TakeEvent().Get(), "Back");
    Raise(handler, "DecreaseDeployTime");
    // These notices do not push out a waiting event. With nothing waiting they are handed on like
    // others, as the rows for BTN_MOUSEOVER and UI_TE_INPUT above show.
    for (const char* notice : { "UI_LUPDATE", "BTN_MOUSEOVER", "UI_TE_INPUT" })
    {
        Raise(handler, notice);
    }
    EXPECT_EQ(Sounds().back(), "UI_Type_Write") << "a kept-out notice still sounds";
    EXPECT_STREQ(handler->TakeEvent().Get(), "DecreaseDeployTime");
}

TEST_F(FrontEndTest, EscapeAndF12OutrankTheClickOfTheirFrame)
{
    Ptr<MenuEventHandler> handler = MenuEventHandler::Create();
    // Three candidates compete in one frame: a click, Escape and F12. Escape wins over both
    // others, and the click is dropped rather than kept for later, as the following takes show.
    Raise(handler, "Apply");
    this->Put(InputEvent::KeyDown, Input2::Key::Escape);
    this->Put(InputEvent::KeyDown, Input2::Key::F12);
    EXPECT_STREQ(handler->TakeEvent().Get(), "ESC");
    // Unlike a GUI event, the key is not used up by taking it; the answer repeats until the frame
    // ends.
    EXPECT_STREQ(handler->TakeEvent().Get(), "ESC") << "again while Escape went down this frame";
    EXPECT_EQ(Sounds().back(), "UI_Click") << "the lost click still sounded";

    // Both keys must come up first, so that F12 can go down anew in the next frame without Escape
    // outranking it.
    this->Put(InputEvent::KeyUp, Input2::Key::Escape);
    this->Put(InputEvent::KeyUp, Input2::Key::F12);
    this->NextFrame();
    this->Put(InputEvent::KeyDown, Input2::Key::F12);
    EXPECT_STREQ(handler->TakeEvent().Get(), "PrintScr");
    this->NextFrame();
    // F12 is still held here, but it went down in the frame before, so no second screenshot is
    // asked for.
    EXPECT_STREQ(handler->TakeEvent().Get(), "");
}

TEST_F(FrontEndTest, CursorShowsThePushedImageWhileTheRightButtonIsHeld)
{
    // The pushed image is a second copy of the white texture in a folder of its own. The two
    // cursors differ in file name, which is what the checks compare.
    const std::filesystem::path pushedFolder = this->folder.Path() / "pushed";
    EngineGfxServers::WriteWhiteTexture(pushedFolder);
    const std::string pushed = "file:///" + (pushedFolder / "system/white.dds").string();
    nGfxServer2* gfx = nGfxServer2::Instance();
    GameCursor* cursor = GameCursor::Instance();
    // Made visible beforehand, so that the None after Setup shows that Setup itself hides the
    // cursor.
    gfx->SetCursorVisibility(nGfxServer2::Custom);

    cursor->Setup("textures:system/white.dds", pushed.c_str());
    EXPECT_STREQ(gfx->GetMouseCursor().GetFilename(), "textures:system/white.dds");
    EXPECT_EQ(gfx->GetMouseCursor().GetHotspotX(), 2);
    EXPECT_EQ(gfx->GetMouseCursor().GetHotspotY(), 0);
    EXPECT_EQ(gfx->GetCursorVisibility(), nGfxServer2::None) << "hidden after set-up";

    cursor->Show(true);
    EXPECT_EQ(gfx->GetCursorVisibility(), nGfxServer2::Custom);
    this->PutButton(InputEvent::ButtonDown, Input2::MouseButton::RightButton);
    // The image is chosen in Update from the state of the right button, so a button event alone
    // does not change the cursor.
    cursor->Update();
    EXPECT_STREQ(gfx->GetMouseCursor().GetFilename(), pushed.c_str());
    this->NextFrame();
    cursor->Update();
    EXPECT_STREQ(gfx->GetMouseCursor().GetFilename(), pushed.c_str()) << "still held";
    this->PutButton(InputEvent::ButtonUp, Input2::MouseButton::RightButton);
    this->NextFrame();
    cursor->Update();
    EXPECT_STREQ(gfx->GetMouseCursor().GetFilename(), "textures:system/white.dds");

    cursor->Show(false);
    EXPECT_EQ(gfx->GetCursorVisibility(), nGfxServer2::None);
    cursor->Discard();
}

TEST_F(FrontEndTest, WindowResourcesFollowTheDisplaysAspect)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The display mode belongs to the shared graphics server, so it is kept here and put back at
    // the end. The checks are EXPECTs, which do not leave the function on a failure, so the
    // restoring line is still reached.
    const nDisplayMode2 saved = gfx->GetDisplayMode();
    // The ratios are 1.333 and 1.25 for the "_43" names, 1.6 and 1.4 for the plain ones. The
    // border therefore lies between 1.333 and 1.4, and narrower displays such as 5:4 share the 4:3
    // resources.
    const struct
    {
        ushort width;
        ushort height;
        const char* resource;
    } cases[] = { { 1024, 768, "gui/hud_43" }, { 1280, 1024, "gui/hud_43" }, { 1280, 800, "gui/hud" }, { 1400, 1000, "gui/hud" } };
    for (const auto& c : cases)
    {
        nDisplayMode2 mode = saved;
        mode.SetWidth(c.width);
        mode.SetHeight(c.height);
        gfx->SetDisplayMode(mode);
        EXPECT_STREQ(TowerHud::GetGuiResourceName("hud").Get(), c.resource) << c.width << "x" << c.height;
    }
    gfx->SetDisplayMode(saved);
}

namespace
{
// A fixed clock for the screenshot names. Month, day, hour, minute and second are single digits,
// so missing zero padding would show. tm_mon counts from 0, so 5 gives the "06" in the file name.
std::tm
FixedUtc()
{
    std::tm t = {};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    return t;
}
} // namespace

TEST(ScreenshotTest, FramesOfOneSecondAreSavedUnderDistinctZeroPaddedNames)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("screenshot"));
    // Points the documents folder into the temporary folder, before the app loads its settings, so
    // the test does not write to the user's own documents.
    folder.SetVariable("XDG_DOCUMENTS_DIR", (folder.Path() / "docs").c_str());
    {
        // The kernel, graphics server and app live in this inner scope and are gone before the
        // folder is listed.
        nKernelServer kernel;
        RecordingGfx gfx(&kernel);
        ASSERT_TRUE(gfx.Open(8, 8));
        TarnholdApp app;
        app.LoadSettings();
        SetScreenshotClock(FixedUtc);
        // The clock stands still, so the three shots ask for the same name. The first gets it
        // plain and the others get " 2" and " 3" appended.
        for (int i = 0; i < 3; i++)
        {
            TakeScreenshot();
        }
        // Null takes the fixed clock away again, so it does not reach into later tests.
        SetScreenshotClock(nullptr);
    }
    // 09:05:03 and 19:50:03 of one day no longer share a name; later frames of the second are counted
    const std::filesystem::path shots = folder.Path() / "docs/Tarnhold";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
    {
        names.push_back(entry.path().filename().string());
        if (entry.path().extension() == ".tga")
        {
            // A TGA header is 18 bytes long, so a larger file holds more than the header. The
            // settings file in the same folder is left out by its extension.
            EXPECT_GT(std::filesystem::file_size(entry.path()), 18u) << "a TGA header and pixels";
        }
    }
    // A directory iterator gives no fixed order. Sorted, a space comes before a dot, which puts
    // the numbered files ahead of the plain one, and the capital T comes before the small s of
    // settings.cfg.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = { "TarnholdScreenshot 20260607 090503 2.tga",
                                                "TarnholdScreenshot 20260607 090503 3.tga",
                                                "TarnholdScreenshot 20260607 090503.tga", "settings.cfg" };
    EXPECT_EQ(names, expected);
}

TEST(ScreenshotTest, SaveThatTheDiskRefusesPartWayLeavesNoFile)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("screenshotfail"));
    const std::filesystem::path shots = folder.Path() / "shots";
    std::filesystem::create_directories(shots);
    {
        nKernelServer kernel;
        RecordingGfx gfx(&kernel);
        // 64 x 64 is 4096 pixels, so even one byte per pixel plus the header would exceed the 4096
        // byte limit set below. The write must fail after it has begun.
        ASSERT_TRUE(gfx.Open(64, 64));
        // files may not grow past 4 KB: the picture's pixels do not fit
        EXPECT_EXIT(
            {
                LimitFileSize(4096);
                _exit(ScreenControl::SaveScreenshot(shots.c_str(), FixedUtc()) ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
    }
    // The child wrote to the same disk folder, so a partly written picture it had left behind
    // would be found here.
    EXPECT_TRUE(std::filesystem::is_empty(shots));
}
