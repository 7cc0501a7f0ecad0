//------------------------------------------------------------------------------
//  tests/towergame/towerhudtest.cc
//------------------------------------------------------------------------------
#include "towerhud.h"
#include "kernel/ntimeserver.h"
#include "menufixture.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "ui/canvas.h"
#include "ui/progressbar.h"
#include "ui/server.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "ui/window.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
/// the HUD open over the started game on a stopped engine time 0, the battle started
class TowerHudTest : public MenuTest
{
protected:
    void
    SetUp() override
    {
        MenuTest::SetUp();
        // The game has to be open before the HUD is fetched and opened over it.
        this->OpenGame();
        this->hud = TowerHud::Instance();
        // The countdown is disarmed and the needle value set to its rest of -7, so that no test
        // depends on what was left in the HUD before.
        this->hud->ArmFiveSecondTimer(false);
        this->hud->firePowerDisplay = -7.0f;
        this->hud->Open();
        // Update does its work only during a battle, so without this call most frame tests would
        // see no change.
        GameClient::Instance()->StartBattle();
    }

    void
    TearDown() override
    {
        // The HUD owns two windows with separate close calls; Close alone leaves the punk output
        // open.
        this->hud->Close();
        this->hud->ClosePunkOutput();
        // This ends the battle, so that the next test begins without one.
        GameClient::Instance()->Reset();
        MenuTest::TearDown();
    }

    /// a named element of the open HUD windows; it must exist
    static UI::Element*
    Hud(const char* name)
    {
        UI::Element* element = Element(name);
        // ASSERT cannot be used in a function that returns a value, so a missing name is reported
        // here and null is still returned.
        EXPECT_NE(nullptr, element) << name;
        return element;
    }

    /// the names of the elements among a list that are visible
    static std::vector<std::string>
    VisibleOf(const std::vector<const char*>& names)
    {
        // The result keeps the order of the given list, so expected values are written in that
        // order too.
        std::vector<std::string> visible;
        for (const char* name : names)
        {
            if (Hud(name)->IsVisible())
            {
                visible.push_back(name);
            }
        }
        return visible;
    }

    /// the item names of a punk output column
    static std::vector<std::string>
    Items(const char* view)
    {
        UI::TextView* list = static_cast<UI::TextView*>(Hud(view));
        std::vector<std::string> names;
        for (int i = 0; i < list->GetNumItems(); i++)
        {
            // The names are copied, so they stay valid after a later Update trims the items.
            names.push_back(list->GetItem(i)->GetName().Get());
        }
        return names;
    }

    static void
    At(double time)
    {
        // Tests move the engine time only through this call, forwards or backwards, which makes
        // the timed results exact.
        nTimeServer::Instance()->SetTime(time);
    }

    TowerHud* hud = nullptr;
};

const std::vector<const char*> Digits = { "Punked1", "Punked2", "Punked3", "Punked4", "Punked5" };
// Three icons for each kind, in the order of the kind index: 0 exploding, 1 smoke, 2 flak.
const std::vector<const char*> AmmoIcons = {
    "ProjectileExplodingNormal", "ProjectileExplodingChosen", "ProjectileExplodingEmpty",
    "ProjectileSmokeNormal",     "ProjectileSmokeChosen",     "ProjectileSmokeEmpty",
    "ProjectileFlakNormal",      "ProjectileFlakChosen",      "ProjectileFlakEmpty",
};
using Strings = std::vector<std::string>;
} // namespace

TEST_F(TowerHudTest, OpenBindsBothWindowsInTheirStartStateOnce)
{
    // The order counts: the tower window opens before the punk output.
    EXPECT_EQ(OpenResources(), (Strings{ TowerHud::GetGuiResourceName("tower_ui").Get(),
                                         TowerHud::GetGuiResourceName("punkoutput").Get() }));
    EXPECT_TRUE(VisibleOf({ "Crosshair", "ReloadBG", "PunkedIcon", "TeleportGlow" }).empty());
    EXPECT_TRUE(VisibleOf(Digits).empty());
    // One icon of each kind is visible from the start, the normal one.
    EXPECT_EQ(VisibleOf(AmmoIcons),
              (Strings{ "ProjectileExplodingNormal", "ProjectileSmokeNormal", "ProjectileFlakNormal" }));
    for (const char* label : { "ProjectileExploding", "ProjectileSmoke", "ProjectileFlak" })
    {
        EXPECT_STREQ(static_cast<UI::TextLabel*>(Hud(label))->GetText().Get(), "0") << label;
    }
    // a second open changes nothing
    this->hud->ShowCrosshair();
    // The crosshair was hidden after the first open, so showing it leaves a mark: if the second
    // open bound the windows afresh, it would be hidden again.
    this->hud->Open();
    EXPECT_EQ(UI::Server::Instance()->GetWindows().Size(), 2);
    EXPECT_EQ(VisibleOf({ "Crosshair" }), Strings{ "Crosshair" });

    this->hud->Close();
    this->hud->ClosePunkOutput();
    EXPECT_TRUE(OpenResources().empty());
    // closed: the operations on bound elements are harmless
    this->hud->ShowCrosshair();
    // In this state the calls pass if they return without touching an element of the closed
    // windows.
    this->hud->ShowAmmoEmpty(0);
    this->hud->Update();
}

TEST_F(TowerHudTest, AmmoIconsShowOneIconOfTheirKind)
{
    // Kinds run from 0 to 2, so 3 and -1 lie just outside on either side and must leave the icons
    // alone.
    this->hud->ShowAmmoChosen(3);
    this->hud->ShowAmmoEmpty(-1);
    EXPECT_EQ(VisibleOf(AmmoIcons),
              (Strings{ "ProjectileExplodingNormal", "ProjectileSmokeNormal", "ProjectileFlakNormal" }));
    this->hud->ShowAmmoChosen(0);
    this->hud->ShowAmmoEmpty(1);
    // Each call swaps the icon of its own kind; flak was not named and stays normal.
    EXPECT_EQ(VisibleOf(AmmoIcons),
              (Strings{ "ProjectileExplodingChosen", "ProjectileSmokeEmpty", "ProjectileFlakNormal" }));
    this->hud->SetAmmoCount(2, 17);
    EXPECT_STREQ(static_cast<UI::TextLabel*>(Hud("ProjectileFlak"))->GetText().Get(), "17");
}

TEST_F(TowerHudTest, PunkedCountdownShowsOneDigitASecond)
{
    struct Case
    {
        double time;
        Strings visible;
    };
    // The digits follow 6 minus the elapsed time, rounded down: 1.5 seconds leaves 4.5 and shows
    // 4, and 5.0 leaves exactly 1. At 5.01 the result is 0, which has no digit, and the same holds
    // for the negative value at 6.5.
    const Case cases[] = {
        { 0.0, {} }, // n is 6 at the instant of arming
        { 0.01, { "Punked5" } },
        { 1.0, { "Punked5" } },
        { 1.5, { "Punked4" } },
        { 2.5, { "Punked3" } },
        { 3.5, { "Punked2" } },
        { 4.5, { "Punked1" } },
        { 4.99, { "Punked1" } },
        { 5.0, { "Punked1" } },
        { 5.01, {} },
        { 6.5, {} },
    };
    // The time is set before arming, because the countdown runs from the moment of arming.
    At(0.0);
    this->hud->ArmFiveSecondTimer(true);
    for (const Case& c : cases)
    {
        At(c.time);
        this->hud->Update();
        EXPECT_EQ(VisibleOf(Digits), c.visible) << "at " << c.time;
    }
    // The timer is still armed from time 0, so turning the clock back to 2.0 shows a digit again.
    // That gives the disarming below something to hide.
    At(2.0);
    this->hud->Update();
    ASSERT_TRUE(this->hud->IsPunkedCountdownVisible());
    this->hud->ArmFiveSecondTimer(false);
    this->hud->Update();
    EXPECT_FALSE(this->hud->IsPunkedCountdownVisible());
    EXPECT_TRUE(VisibleOf(Digits).empty());
}

TEST_F(TowerHudTest, PunkOutputKeepsTheThreeNewestNoticesTrimmingOneAFrame)
{
    // No Update runs between the notices, so all five pile up.
    for (int i = 0; i < 5; i++)
    {
        NetMessage::PunkNotice notice;
        notice.killerColor = 1;
        notice.victimColor = 2;
        std::strcpy(notice.killerName, "killer");
        std::strcpy(notice.victimName, "victim");
        // The notice is handed over as raw bytes, the form in which a network message arrives.
        this->hud->ShowPunkNotice(reinterpret_cast<const uint8_t*>(&notice));
    }
    // Items are named by a running number from 0, and adding one trims nothing even beyond three.
    EXPECT_EQ(Items("Punked"), (Strings{ "0", "1", "2", "3", "4" }));
    EXPECT_STREQ(static_cast<UI::TextLabel*>(static_cast<UI::TextView*>(Hud("Punked"))->GetItem(0))->GetText().Get(),
                 "punked");
    // One Update drops the oldest item from all three columns together, which keeps killer, word
    // and victim in the same row.
    this->hud->Update();
    for (const char* view : { "Killer", "Punked", "Victim" })
    {
        EXPECT_EQ(Items(view), (Strings{ "1", "2", "3", "4" })) << view;
    }
    // Of these two frames the first drops item "1" and leaves three; the second must remove
    // nothing more.
    this->hud->Update();
    this->hud->Update();
    EXPECT_EQ(Items("Victim"), (Strings{ "2", "3", "4" }));
}

TEST_F(TowerHudTest, UpdateBeforeTheBattleChangesNothing)
{
    // This undoes the StartBattle from SetUp.
    GameClient::Instance()->Reset();
    // Four notices are one more than the columns keep, so an Update that did its work would trim
    // one.
    for (int i = 0; i < 4; i++)
    {
        NetMessage::PunkNotice notice;
        this->hud->ShowPunkNotice(reinterpret_cast<const uint8_t*>(&notice));
    }
    // A sweeping needle would show 45 after the Update.
    this->hud->firePowerDisplay = 50.0f;
    this->hud->Update();
    EXPECT_EQ(Items("Killer").size(), 4u);
    EXPECT_FLOAT_EQ(this->hud->firePowerDisplay, 50.0f);
}

TEST_F(TowerHudTest, FirePowerSweepsBackFiveAFrameAndRests)
{
    // Above -6 the value drops by five a frame; at -6 or below it goes straight to the rest of -7.
    // From 12 it passes -3 and overshoots to -8 before it settles. From 14 it lands exactly on -6,
    // and the next frame gives -7, not -11. From -6.5 there is no sweep at all.
    struct Case
    {
        float start;
        std::vector<float> after;
    };
    // without a tower property the needle rests each frame; -6 is idle then too
    const Case cases[] = {
        { 12.0f, { 7.0f, 2.0f, -3.0f, -8.0f, -7.0f, -7.0f } },
        { 14.0f, { 9.0f, 4.0f, -1.0f, -6.0f, -7.0f } },
        { -6.5f, { -7.0f } },
    };
    for (const Case& c : cases)
    {
        this->hud->firePowerDisplay = c.start;
        // The frames build on each other, since the value is set only once for each case.
        for (size_t frame = 0; frame < c.after.size(); frame++)
        {
            this->hud->Update();
            EXPECT_FLOAT_EQ(this->hud->firePowerDisplay, c.after[frame]) << "from " << c.start << " frame " << frame;
        }
    }
    // the needle turned by the tower goes back to its rest transform
    UI::Element* needle = Hud("FirePowerBar");
    // Taken while the needle rests, to compare against after the turn.
    const matrix44 rest = needle->GetTransform();
    this->hud->SetFirePowerNeedleAngle(this->hud->firePowerBarStartAngle - 1.0f);
    // An offset of 1 from the start angle turns the needle by one radian.
    EXPECT_NEAR(vector3::Angle(needle->GetTransform().GetYAxis(), rest.GetYAxis()), 1.0f, 1e-4f);
    // The position stays put, so the needle turns about its own origin.
    EXPECT_NEAR((needle->GetTransform().GetPosition() - rest.GetPosition()).Length(), 0.0f, 1e-5f);
    this->hud->Update();
    // Exact equality is intended: the needle must return to its rest transform without rounding
    // drift.
    EXPECT_EQ(needle->GetTransform(), rest);
}

TEST_F(TowerHudTest, AFrameThatChangesNothingLeavesTheHudWithoutARedraw)
{
    UI::Element* needle = Hud("FirePowerBar");
    UI::Window* window = needle->GetWindow();
    const matrix44 rest = needle->GetTransform();
    // This first frame settles whatever SetUp left pending, so that the second one is truly idle.
    this->hud->Update();
    window->SetRedraw(false);
    this->hud->Update();
    EXPECT_FALSE(window->NeedsRedraw()) << "the idle needle rests already";

    // a turned needle is put back once, then left alone
    this->hud->SetFirePowerNeedleAngle(this->hud->firePowerBarStartAngle - 1.0f);
    // The flag is cleared after the turn, so a redraw seen below can come only from Update putting
    // the needle back.
    window->SetRedraw(false);
    this->hud->Update();
    EXPECT_TRUE(window->NeedsRedraw());
    EXPECT_EQ(needle->GetTransform(), rest);
    window->SetRedraw(false);
    this->hud->Update();
    EXPECT_FALSE(window->NeedsRedraw());

    // the same angle twice turns the needle once
    this->hud->SetFirePowerNeedleAngle(this->hud->firePowerBarStartAngle - 0.5f);
    const matrix44 turned = needle->GetTransform();
    EXPECT_NE(turned, rest);
    window->SetRedraw(false);
    // The flag was cleared just before, so it shows whether the repeated angle touched the window
    // again.
    this->hud->SetFirePowerNeedleAngle(this->hud->firePowerBarStartAngle - 0.5f);
    EXPECT_FALSE(window->NeedsRedraw());
    EXPECT_EQ(needle->GetTransform(), turned);
    EXPECT_FLOAT_EQ(this->hud->GetFirePowerNeedleAngle(), this->hud->firePowerBarStartAngle - 0.5f);
}

TEST_F(TowerHudTest, TheReloadBarShowsEveryProgressSetEvenWhenRepeated)
{
    UI::ProgressBar* reload = static_cast<UI::ProgressBar*>(Hud("ReloadBar"));
    // a bar shown at 0 (as a freshly opened one may be) still hides for 0
    reload->SetVisible(true);
    struct Step
    {
        float progress;
        bool visible;
    };
    // The bar is visible exactly when the progress is above zero. The first step sets 0 on a bar
    // forced visible, so a setter that skipped the value as unchanged would leave it showing. The
    // repeated 0 and 0.5 check that a second identical call keeps the result.
    for (const Step& step : { Step{ 0.0f, false }, Step{ 0.0f, false }, Step{ 0.5f, true }, Step{ 0.5f, true },
                              Step{ 0.0f, false }, Step{ 1.0f, true } })
    {
        this->hud->SetReloadProgress(step.progress);
        EXPECT_FLOAT_EQ(reload->GetProgress(), step.progress);
        EXPECT_FLOAT_EQ(this->hud->GetReloadProgress(), step.progress);
        EXPECT_EQ(reload->IsVisible(), step.visible) << step.progress;
    }
}

TEST_F(TowerHudTest, HealthBarFollowsItsGoalWithinZeroToOne)
{
    UI::ProgressBar* bar = static_cast<UI::ProgressBar*>(Hud("HealthLevelBar"));
    // The clock is set before StartBarMove so that the first step covers exactly 0.2 seconds.
    At(0.0);
    bar->SetProgress(1.0f);
    this->hud->StartBarMove(0.5f);
    At(0.2);
    this->hud->UpdateHealthBar();
    // The distance to the goal shrinks by exp(-7 * t): the initial 0.5 times exp(-1.4) leaves
    // 0.123 above the goal of 0.5.
    EXPECT_NEAR(bar->GetProgress(), 0.623f, 0.002f);
    // a two-second gap advances half a second only
    At(2.2);
    this->hud->UpdateHealthBar();
    // Half a second leaves 0.123 * exp(-3.5), about 0.0037. The full two seconds would leave
    // practically nothing, and the tolerance of 0.002 tells the two apart.
    EXPECT_NEAR(bar->GetProgress(), 0.5f + 0.123f * std::exp(-3.5f), 0.002f);

    // a tower below zero health or of no health hands over a goal outside 0..1
    for (float goal : { -0.25f, std::numeric_limits<float>::quiet_NaN(), 1.5f })
    {
        // The clock goes back to 10 for each goal, before the move starts, so that all three run
        // over the same times.
        At(10.0);
        this->hud->StartBarMove(goal);
        // Four updates at 10.1, 10.6, 11.1 and 11.6 cover 1.6 seconds with no gap above half a
        // second, which is enough to come within 0.01 of the goal.
        for (double t = 10.1; t < 12.0; t += 0.5)
        {
            At(t);
            this->hud->UpdateHealthBar();
            // Comparisons with NaN are false, so a NaN progress fails here as well.
            ASSERT_GE(bar->GetProgress(), 0.0f) << goal;
            ASSERT_LE(bar->GetProgress(), 1.0f) << goal;
        }
        // NaN > 1 is false too, so a NaN goal is expected to end at 0 like a negative one.
        EXPECT_NEAR(bar->GetProgress(), (goal > 1.0f) ? 1.0f : 0.0f, 0.01f) << goal;
    }
}

TEST_F(TowerHudTest, BarsFollowTheirSetters)
{
    this->hud->SetTeleportProgress(0.25f);
    this->hud->SetTeleportGlowVisible(true);
    this->hud->SetReloadProgress(0.75f);
    this->hud->SetReloadBackgroundVisible(true);
    this->hud->SetBarsEnabled(false);
    EXPECT_FLOAT_EQ(static_cast<UI::ProgressBar*>(Hud("TeleportBar"))->GetProgress(), 0.25f);
    EXPECT_FLOAT_EQ(static_cast<UI::ProgressBar*>(Hud("ReloadBar"))->GetProgress(), 0.75f);
    EXPECT_EQ(VisibleOf({ "TeleportGlow", "ReloadBG" }), (Strings{ "TeleportGlow", "ReloadBG" }));
    // SetBarsEnabled reaches both the health bar and the fire power needle.
    EXPECT_FALSE(Hud("HealthLevelBar")->IsEnabled());
    EXPECT_FALSE(Hud("FirePowerBar")->IsEnabled());
    this->hud->SetCrosshairPosition(0.25f, 0.75f);
    // The position given is the centre of the crosshair, not its corner.
    EXPECT_TRUE(Hud("Crosshair")->GetScreenCenter().IsEqual(vector2(0.25f, 0.75f), 0.001f));
}

TEST_F(TowerHudTest, APositionIsOnTheCrosshairWithinItsRectangleWidenedByATolerance)
{
    this->hud->SetCrosshairPosition(0.5f, 0.5f);
    const rectangle r = Hud("Crosshair")->GetScreenRect();
    // The probes need a rectangle of real height with v0.y as its smaller edge; otherwise above
    // and below would mean nothing.
    ASSERT_LT(r.v0.y, r.v1.y);
    // The middle of the width keeps x well inside, so y alone decides each probe.
    const float midX = 0.5f * (r.v0.x + r.v1.x);
    struct Probe { float y; bool on; };
    // The tolerance lies between 0.0009, which still counts, and 0.0015, which does not, on both
    // edges.
    for (Probe p : { Probe{ r.v0.y, true }, Probe{ r.v1.y + 0.0009f, true }, Probe{ r.v0.y - 0.0009f, true },
                     Probe{ r.v1.y + 0.0015f, false }, Probe{ r.v0.y - 0.0015f, false } })
    {
        EXPECT_EQ(this->hud->IsOnCrosshair(vector2(midX, p.y)), p.on) << p.y;
    }
    this->hud->Close();
    // This point is the centre and lay on the crosshair while the HUD was open, so only the
    // closing can turn the answer to false.
    EXPECT_FALSE(this->hud->IsOnCrosshair(vector2(midX, 0.5f)));
}
