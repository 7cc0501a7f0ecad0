//------------------------------------------------------------------------------
//  ammunitiontest.cc
//
//  A tower's ammunition on the match client's world: consuming, reloading
//  (always all three kinds), the HUD counts and the AmmoLevels message.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "kernel/ntimeserver.h"
#include "properties/ammolevels.h"
#include "properties/ammunition.h"
#include "properties/cameraproperty.h"
#include "towergame/clientworld.h"
#include "towerhud.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace
{
// The fixture drives its own Ammunition object directly and never lets it run by frames. Its
// reload therefore advances only when a test sets the time and then calls one of its methods.
class AmmunitionTest : public ClientWorld
{
protected:
    void SetUp() override
    {
        ClientWorld::SetUp();
        // With the clock stopped, reload progress depends on SetTime alone, so a reload of three
        // seconds begun at 10.0 ends exactly at 13.0.
        nTimeServer::Instance()->StopTime();
        this->SetTime(10.0);
        this->tower = this->factoryManager->CreateEntityByTemplate("Tower", "Tower", Game::Entity::LivePool);
        // The name also leads to the barrel, which BarrelGraphics looks up as "0:1_Barrel". Camera
        // focus is switched off before attaching, so tests start with a tower the HUD does not
        // follow.
        this->tower->SetString(Attr::Name, "0:1");
        this->tower->SetBool(Attr::CameraFocus, false);
        this->tower->AttachProperty(Properties::CameraProperty::Create());
        this->entityManager->AttachEntity(this->tower);
        this->ammo.Init(this->tower);
        this->ammo.SetCurrent(0);
        // The HUD is shared, so its reload background is put into a known state, and the calls
        // made during setup are cleared so that tests see just their own.
        TowerHud::Instance()->SetReloadBackgroundVisible(false);
        ClearCalls();
    }

    void TearDown() override
    {
        // The ammunition and the tower reference are let go while the world still exists; the base
        // teardown must come after them.
        this->ammo.Release();
        this->tower = nullptr;
        ClientWorld::TearDown();
    }

    void SetTime(double t) { nTimeServer::Instance()->SetTime(t); }

    /// the three counts in kind order
    std::vector<int> Counts() const { return { this->ammo.GetCount(0), this->ammo.GetCount(1), this->ammo.GetCount(2) }; }

    /// the graphics resource of the tower's barrel, which a reload start changes
    static nString BarrelGraphics() { return Entity("0:1_Barrel")->GetString(Attr::Graphics); }

    /// set the counts of the kinds through the message
    void SetLevels(int explosive, int smoke, int flak)
    {
        // Without the query flag the message writes the counts; with it, the same handler fills
        // the message in instead.
        Ptr<Message::AmmoLevels> levels = Message::AmmoLevels::Create();
        levels->SetLevel(0, explosive);
        levels->SetLevel(1, smoke);
        levels->SetLevel(2, flak);
        this->ammo.OnAmmoLevels(levels);
    }

    Ptr<Game::Entity> tower;
    Ammunition ammo;
};

TEST_F(AmmunitionTest, KindsComeFromTheTemplatesAndTheCurrentKindGivesItsTuning)
{
    EXPECT_EQ(this->Counts(), std::vector<int>({ 2, 2, 2 }));
    this->ammo.GetAmmoEntity(1)->SetFloat(Attr::ReloadTime, 5.0f);
    this->ammo.SetCurrent(1);
    EXPECT_EQ(this->ammo.GetCurrentKind(), 1);
    EXPECT_FLOAT_EQ(this->ammo.GetReloadTime(), 5.0f);
    EXPECT_FLOAT_EQ(this->ammo.GetChargeTimeModifier(), 1.5f);
    EXPECT_EQ(this->ammo.GetAmmoEntity(2)->GetString(Attr::Id), "Flak");
    // The entity behind a kind carries its values but is not active in the world.
    EXPECT_FALSE(this->ammo.GetAmmoEntity(0)->IsActive());
}

// With levels 1, 0, 0 the shot leaves nothing of any kind, so Consume itself starts the reload at
// 10.0.
TEST_F(AmmunitionTest, TheLastShellStartsTheReloadInTheSameFrame)
{
    this->SetLevels(1, 0, 0);
    ClearCalls();
    this->ammo.Consume();
    EXPECT_TRUE(this->ammo.IsReloading());
    EXPECT_EQ(this->BarrelGraphics(), "towers/tower_01_barrel_reload");
    // The empty mark is sent even though this tower does not have the camera, unlike the counts
    // checked in the HUD test below.
    EXPECT_EQ(Calls("TowerHud::ShowAmmoEmpty"), Strings({ "TowerHud::ShowAmmoEmpty 0" }));

    this->SetTime(12.9);
    EXPECT_TRUE(this->ammo.IsReloading());
    // The remainder is a fraction of the reload time, not seconds: at 12.9 there is 0.1 of 3
    // seconds left, about 0.033. At 13.0 the end is already reached, and all kinds are full again.
    EXPECT_NEAR(this->ammo.GetReloadRemaining(), 0.1f / 3.0f, 1e-4f);
    this->SetTime(13.0);
    EXPECT_FALSE(this->ammo.IsReloading());
    EXPECT_EQ(this->Counts(), std::vector<int>({ 2, 2, 2 }));
    EXPECT_FLOAT_EQ(this->ammo.GetReloadRemaining(), 0.0f);
}

// The current kind is already at 0 and must not drop to -1. Three shells of the other kinds
// remain, so no reload begins.
TEST_F(AmmunitionTest, ConsumeStopsAtZeroAndLeavesOtherKindsLoaded)
{
    this->SetLevels(0, 2, 1);
    this->ammo.Consume();
    EXPECT_EQ(this->Counts(), std::vector<int>({ 0, 2, 1 }));
    EXPECT_FALSE(this->ammo.IsReloading());
}

TEST_F(AmmunitionTest, ManualReloadDoesNothingWhenFullAndThrowsAwayAPartialLoad)
{
    this->ammo.StartReload();
    EXPECT_FALSE(this->ammo.IsReloading());
    EXPECT_EQ(this->BarrelGraphics(), "towers/tower_01_barrel");

    // One missing flak shell is enough to permit a manual reload. The other five shells are lost
    // at once, as all counts go to zero when it starts, not when it ends.
    this->SetLevels(2, 2, 1);
    this->ammo.StartReload();
    EXPECT_TRUE(this->ammo.IsReloading());
    EXPECT_EQ(this->Counts(), std::vector<int>({ 0, 0, 0 }));
    EXPECT_FLOAT_EQ(this->ammo.GetReloadRemaining(), 1.0f);
}

TEST_F(AmmunitionTest, AReloadTimeOfZeroEndsOnTheNextCall)
{
    this->ammo.GetAmmoEntity(0)->SetFloat(Attr::ReloadTime, 0.0f);
    this->SetLevels(1, 0, 0);
    this->ammo.StartReload();
    // The clock has not moved since the start. Asking IsReloading is what completes the reload and
    // fills the counts, so it has to come before Counts.
    EXPECT_FALSE(this->ammo.IsReloading());
    EXPECT_EQ(this->Counts(), std::vector<int>({ 2, 2, 2 }));
}

TEST_F(AmmunitionTest, LevelsAreQueriedInKindOrderAndZerosStartAReload)
{
    this->SetLevels(1, 0, 2);
    Ptr<Message::AmmoLevels> query = Message::AmmoLevels::Create();
    query->SetQuery(true);
    this->ammo.OnAmmoLevels(query);
    EXPECT_EQ(query->GetLevel(0), 1);
    EXPECT_EQ(query->GetLevel(1), 0);
    EXPECT_EQ(query->GetLevel(2), 2);

    // Emptying all kinds by message has the same effect as firing the last shell, without a call
    // to Consume.
    this->SetLevels(0, 0, 0);
    EXPECT_TRUE(this->ammo.IsReloading());
}

TEST_F(AmmunitionTest, TheHudFollowsOnlyTheTowerWithTheCamera)
{
    this->SetLevels(1, 0, 0);
    this->ammo.Consume();
    EXPECT_TRUE(Calls("TowerHud::SetAmmoCount").empty());
    EXPECT_FALSE(TowerHud::Instance()->IsReloadBackgroundVisible());
    // The time is well past the end at 13.0, and IsReloading is called for its effect: it finishes
    // the first reload so that the second part starts clean.
    this->SetTime(20.0);
    this->ammo.IsReloading();

    // The new focus takes effect in the focus manager's frame, so OnFrame is needed before the
    // tower counts as having the camera.
    this->focusManager->SetCameraFocusEntity(this->tower);
    this->focusManager->OnFrame();
    this->SetLevels(1, 0, 0);
    ClearCalls();
    this->ammo.Consume();
    EXPECT_TRUE(TowerHud::Instance()->IsReloadBackgroundVisible());
    EXPECT_EQ(Calls("TowerHud::SetAmmoCount"),
              Strings({ "TowerHud::SetAmmoCount 0 0", "TowerHud::SetAmmoCount 2 0", "TowerHud::SetAmmoCount 1 0" }));
    ClearCalls();
    this->SetTime(30.0);
    EXPECT_FALSE(this->ammo.IsReloading());
    EXPECT_FALSE(TowerHud::Instance()->IsReloadBackgroundVisible());
    // The filter takes in every recorded HUD call, so the list fixes their order as well: all
    // kinds normal, the current one chosen, then the counts in the order 0, 2, 1.
    EXPECT_EQ(Calls("TowerHud::"),
              Strings({ "TowerHud::ShowAmmoNormal 0", "TowerHud::ShowAmmoNormal 1", "TowerHud::ShowAmmoNormal 2",
                        "TowerHud::ShowAmmoChosen 0", "TowerHud::SetAmmoCount 0 2", "TowerHud::SetAmmoCount 2 2",
                        "TowerHud::SetAmmoCount 1 2" }));
}

// No kind has been set, so reading the count must end in an assertion. The statement runs in a
// child process, and the pattern, with its brackets escaped, is matched against that process's
// error output.
TEST(AmmunitionDeathTest, ReadingACountBeforeAKindIsChosenStops)
{
    EXPECT_DEATH(
        {
            Ammunition ammo;
            ammo.GetCurrentCount();
        },
        "m_pCurrentAmmunitionEntity.isvalid\\(\\)");
}
} // namespace
