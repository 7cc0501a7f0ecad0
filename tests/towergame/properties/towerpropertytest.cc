//------------------------------------------------------------------------------
//  towerpropertytest.cc
//
//  Towers on the match client's world with a settable time: aiming within
//  the limits, turning at the turn rate with its sounds, firing and its
//  records, received shots on the host and on other clients, hits, damage
//  and the destruction into rubble.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "graphics/cameraentity.h"
#include "kernel/ntimeserver.h"
#include "message/entitymessages.h"
#include "net/gameserver.h"
#include "net/nethost.h"
#include "properties/ammolevels.h"
#include "properties/tornlobermoveto.h"
#include "properties/towerproperty.h"
#include "properties/towersettransform.h"
#include "support/clientrecord.h"
#include "towergame/clientworld.h"
#include "towerhud.h"
#include "vfx/shakeeffect.h"
#include "vfx/soundeffect.h"

#include "application/app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

using namespace NetMessage;
using Strings = std::vector<std::string>;

namespace
{
using TestSupport::From;

// Converts degrees to radians, the unit of the yaw and pitch values. 90 * Deg is about 1.5708 and
// 45 * Deg about 0.7854.
const float Deg = 3.1415927f / 180.0f;

// The fixture behind all the tests here. Nothing advances by itself: a test builds towers with
// MakeTower, moves time with Frame or SetTime, and then reads the outcome from the entities, the
// active effects, the call journal or the records a scripted peer receives.
class TowerPropertyTest : public ClientWorld
{
protected:
    // The world has to exist before its clocks can be touched, so the base runs first. Time starts
    // at 10.0, which makes Frame(10.1) a step of 0.1 s and Frame(11.0) the point where one second
    // has passed.
    void SetUp() override
    {
        ClientWorld::SetUp();
        nTimeServer::Instance()->StopTime();
        this->SetTime(10.0);
    }

    /// the time server's and the effects' time, with the effects' frame run
    void SetTime(double t)
    {
        // Entities and effects read separate clocks, so both are set to the same value. With only
        // the first one moved, sounds and shakes would not end when a test expects them to.
        nTimeServer::Instance()->SetTime(t);
        this->effects.vfxServer->SetTime(t);
        this->effects.vfxServer->EndScene();
    }

    /// one entity frame at a time
    void Frame(double t)
    {
        // The time is set first so that the entity frame already sees it. The step is the distance
        // to the time set before: Frame(11.0) after Frame(10.1) is one single step of 0.9 s, not
        // nine small ones.
        this->SetTime(t);
        this->entityManager->OnFrame();
    }

    /// this client is player 2 of team 1, connected to a scripted host
    MatchPeer& Join()
    {
        // Deliver only hands the records over; they take effect in ProcessMessages, in the order
        // delivered. After it the client has id 2 and team 1, the values that later tests expect
        // in the records it sends.
        MatchPeer& peer = this->ConnectToScriptedHost();
        PlayerJoined joined = From<PlayerJoined>(2);
        Deliver(&joined);
        TeamAssignment team;
        team.teamIndex = 1;
        team.teamSize = 1;
        team.numTeams = 2;
        Deliver(&team);
        this->client->ProcessMessages();
        // what joining sends to the host
        while (!peer.Receive(100).empty())
        {
        }
        // By now the peer has been silent for 100 ms and its queue is empty, so a later Expect or
        // a check for silence sees just what the test itself caused.
        return peer;
    }

    /// a tower of a name placed at x, with tuning that differs from the template's
    Game::Entity* MakeTower(const char* name, float x, std::initializer_list<Attr::Attribute> tuning = {})
    {
        // The name carries the identity of the tower as team:index. "1:0" is tower 0 of team 1,
        // and "0:3" is tower 3 of team 0; the records sent for a tower are checked against these
        // two numbers. The parts are found under the same name with a suffix, such as
        // "1:0_Barrel".
        Game::Entity* tower = this->factoryManager->CreateEntityByTemplate("Tower", "Tower", Game::Entity::LivePool);
        tower->SetString(Attr::Name, name);
        tower->SetInt(Attr::ColorID, 3);
        // The tuning overrides the template's values and has to be in place before the entity is
        // attached. An invalid value must already be noticed inside this helper, which the death
        // test depends on.
        for (const Attr::Attribute& attr : tuning)
        {
            tower->SetAttr(attr);
        }
        this->entityManager->AttachEntity(tower);
        // The position goes in as a message after attaching, because the tower has to carry its
        // parts along. Setting a transform on the tower entity alone would not express that.
        Ptr<Message::TowerSetTransform> place = Message::TowerSetTransform::Create();
        place->SetTransform(At(x, 0.0f, 0.0f));
        tower->GetDispatcher()->HandleMessage(place);
        return tower;
    }

    static Properties::TowerProperty* Prop(Game::Entity* tower)
    {
        // The cast is unchecked, so the entity must be one that has the tower property, as those
        // from MakeTower do.
        return static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
    }

    /// set the three ammunition counts of a tower
    static void SetLevels(Game::Entity* tower, int explosive, int smoke, int flak)
    {
        Ptr<Message::AmmoLevels> levels = Message::AmmoLevels::Create();
        // The slot numbers are the ammunition kinds used elsewhere in these tests: 0 explosive, 1
        // smoke, 2 flak. A template tower starts with two shells of kind 0.
        levels->SetLevel(0, explosive);
        levels->SetLevel(1, smoke);
        levels->SetLevel(2, flak);
        tower->GetDispatcher()->HandleMessage(levels);
    }

    /// the active sound effects of a name at an entity, added to a set of those seen before
    static std::set<Ptr<VFX::Effect>> Sounds(const char* name, Game::Entity* at,
                                             std::set<Ptr<VFX::Effect>> seen = {})
    {
        const Util::Array<Ptr<VFX::Effect>>& active = VFX::VfxServer::Instance()->GetActiveEffects();
        for (IndexT i = 0; i < active.Size(); i++)
        {
            // The type test comes first because the cast to SoundEffect in the last condition is
            // valid only when it has passed.
            if (active[i]->IsA(VFX::SoundEffect::RTTI) && (active[i]->GetEntity() == at) &&
                (static_cast<VFX::SoundEffect*>(active[i].get())->GetSoundName() == name))
            {
                // The set holds references, so a sound that has ended stays alive in it and its
                // address cannot be reused by a later one. Passing the result back in as seen
                // therefore counts distinct starts over several frames, while starting from an
                // empty set counts what is active now.
                seen.insert(active[i]);
            }
        }
        return seen;
    }

    /// the active sound effects of a name at an entity
    static int CountSounds(const char* name, Game::Entity* at) { return (int)Sounds(name, at).size(); }

    /// the last shake effect started, or null
    static VFX::ShakeEffect* LastShake()
    {
        const Util::Array<Ptr<VFX::Effect>>& active = VFX::VfxServer::Instance()->GetActiveEffects();
        // Walks from the end because newer effects stand behind older ones. The pointer returned
        // holds no reference, so use it while the effect is still active.
        for (IndexT i = active.Size() - 1; i >= 0; i--)
        {
            if (active[i]->IsA(VFX::ShakeEffect::RTTI))
            {
                return static_cast<VFX::ShakeEffect*>(active[i].get());
            }
        }
        return nullptr;
    }

    /// the numbers after the entity name of the journal lines of a prefix
    static std::vector<std::vector<float>> Numbers(const char* prefix)
    {
        std::vector<std::vector<float>> all;
        for (const std::string& call : Calls(prefix))
        {
            std::vector<float> values;
            // Skipping the prefix keeps digits in an entity name from being read as values. For
            // the prefix "Probe.CameraOrbit 1:0" and a line that goes on with " 0.1 0.05", the
            // result is { 0.1, 0.05 }.
            const char* p = call.c_str() + std::strlen(prefix);
            while (*p)
            {
                char* end = nullptr;
                const float v = std::strtof(p, &end);
                // strtof leaves end at p when no number starts there. Stepping one character on
                // passes over words such as "unlocked" or "at", and it also guarantees that the
                // loop ends.
                if (end == p)
                {
                    p++;
                }
                else
                {
                    values.push_back(v);
                    p = end;
                }
            }
            all.push_back(values);
        }
        return all;
    }

    /// the entities with an attribute value
    int CountWith(const Attr::Attribute& attr) { return this->entityManager->GetEntitiesByAttr(attr).Size(); }
};

using TowerPropertyDeathTest = TowerPropertyTest;

// The alias gives the suite a name ending in DeathTest, which googletest runs ahead of the other
// suites. The statement runs in a child process, so the exit does not end the test program. The
// expected message is a regular expression, hence the escaped parentheses.
TEST_F(TowerPropertyDeathTest, ATowerWithoutAValidDefaultAmmunitionEndsWithTheDataError)
{
    EXPECT_EXIT(this->MakeTower("1:0", 5.0f, { Attr::Attribute(Attr::DefaultAmmunition, nString("Cannonball")) }),
                testing::ExitedWithCode(Application::App::ExitDataError),
                "column 'DefaultAmmunition': 'Cannonball' is no ammunition \\(Projectile, Smoke or Flak\\)");
}

//------------------------------------------------------------------------------
//  aiming and turning

struct AimCase
{
    const char* name;
    // Mouse movements applied one after another. A negative x turns the yaw up, and a positive y
    // turns the pitch up.
    std::vector<vector2> moves;
    // The yaw and pitch expected as the target after all moves, in radians.
    float yaw;
    float pitch;
    // The step that the last move really took after limiting, which is zero when the tower already
    // stood at the limit.
    vector2 lastOrbit;
};

class TowerAimTest : public TowerPropertyTest, public testing::WithParamInterface<AimCase>
{
};

// With the aim scale 0.01 the move { -10, 5 } becomes a yaw of 0.1 and a pitch of 0.05. A move of
// 1e4 would be 100 rad and stops at the limit, so the camera is orbited by 90 degrees and not by
// 100 rad. A further push in the same direction then orbits it by zero.
TEST_P(TowerAimTest, StopsExactlyAtTheLimitsAndOrbitsTheCameraByTheStepTaken)
{
    const AimCase& c = GetParam();
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    // Drops the journal lines from building the tower, so that the orbits counted below come from
    // the moves alone.
    ClearCalls();
    for (const vector2& move : c.moves)
    {
        Prop(tower)->Aim(move.x, move.y);
    }
    EXPECT_FLOAT_EQ(Prop(tower)->GetTargetYaw(), c.yaw);
    EXPECT_FLOAT_EQ(Prop(tower)->GetTargetPitch(), c.pitch);
    // every move orbits the tower camera, a blocked one by zero
    const std::vector<std::vector<float>> orbits = Numbers("Probe.CameraOrbit 1:0");
    // One orbit per move is asserted, not merely expected, because back() below needs a list that
    // is not empty.
    ASSERT_EQ(orbits.size(), c.moves.size());
    ASSERT_EQ(orbits.back().size(), 2u);
    EXPECT_NEAR(orbits.back()[0], c.lastOrbit.x, 1e-5f);   // journaled with six digits
    EXPECT_NEAR(orbits.back()[1], c.lastOrbit.y, 1e-5f);
}

// template tuning: scale 0.01, yaw -90..90 degrees, pitch -10..45 degrees
INSTANTIATE_TEST_SUITE_P(
    Cases, TowerAimTest,
    testing::Values(AimCase{ "free", { { -10, 5 } }, 0.1f, 0.05f, { 0.1f, 0.05f } },
                    AimCase{ "yawMax", { { -1e4f, 0 } }, 90 * Deg, 0, { 90 * Deg, 0 } },
                    AimCase{ "yawMaxThenFurther", { { -1e4f, 0 }, { -10, 0 } }, 90 * Deg, 0, { 0, 0 } },
                    AimCase{ "yawMin", { { 1e4f, 0 } }, -90 * Deg, 0, { -90 * Deg, 0 } },
                    AimCase{ "pitchMax", { { 0, 1e4f }, { 0, 3 } }, 0, 45 * Deg, { 0, 0 } },
                    AimCase{ "pitchMinThenBack", { { 0, -1e4f }, { 0, 5 } }, 0, -10 * Deg + 0.05f, { 0, 0.05f } }),
    [](const testing::TestParamInfo<AimCase>& info) { return std::string(info.param.name); });

// The target is 0.5 rad away. At 1 rad per second the frame at 10.1 reaches 0.1. The next step of
// 0.9 s would lead to 1.0 but has to stop at 0.5, so the turn must not overshoot.
TEST_F(TowerPropertyTest, TurnsAtTheTurnRateAndNotAtAllWithRateZero)
{
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    Game::Entity* still = this->MakeTower("1:1", -5.0f, { Attr::Attribute(Attr::TowerTurnRateX, 0.0f) });
    for (Game::Entity* t : { tower, still })
    {
        Prop(t)->SetTargetYaw(0.5f);
    }
    this->Frame(10.1);
    EXPECT_NEAR(Prop(tower)->GetCurrentYaw(), 0.1f, 1e-5f);
    // the turret turns about its own position; the barrel keeps its offset above it
    const matrix44& turret = Entity("1:0_Turret")->GetTransform();
    EXPECT_TRUE(turret.GetPosition().IsEqual(vector3(5, 0, 0), 1e-6f));
    // A yaw of 0.1 tilts the z axis towards x by sin(0.1). The z part is compared without its
    // sign, so this check does not depend on which way the model faces.
    EXPECT_NEAR(turret.GetZAxis().x, std::sin(0.1f), 1e-5f);
    EXPECT_NEAR(std::fabs(turret.GetZAxis().z), std::cos(0.1f), 1e-5f);
    EXPECT_TRUE(Entity("1:0_Barrel")->GetTransform().GetPosition().IsEqual(vector3(5, 2, 0), 1e-5f));
    this->Frame(11.0);
    EXPECT_FLOAT_EQ(Prop(tower)->GetCurrentYaw(), 0.5f);

    // With rate zero the target is still accepted; only the current yaw stays. The tolerance of
    // zero below demands that the turret was not rotated at all.
    EXPECT_FLOAT_EQ(Prop(still)->GetTargetYaw(), 0.5f);
    EXPECT_FLOAT_EQ(Prop(still)->GetCurrentYaw(), 0.0f);
    EXPECT_TRUE(Entity("1:1_Turret")->GetTransform().GetXAxis().IsEqual(vector3(1, 0, 0), 0.0f));
}

TEST_F(TowerPropertyTest, ALargeTurnPlaysTheLongSoundOnceWhileItPlays)
{
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    this->Frame(11.0);   // the sounds started with the parts have ended
    Prop(tower)->SetTargetYaw(2.0f);
    // 0.41 s each: the next one starts only after the first has ended
    const struct { double t; int sounds; } steps[] = { { 11.1, 1 }, { 11.2, 1 }, { 11.5, 1 }, { 11.6, 2 } };
    std::set<Ptr<VFX::Effect>> started;
    for (const auto& step : steps)
    {
        this->Frame(step.t);
        // The set from the frame before goes back in, so the count covers every start so far and
        // not just the sound playing at this moment.
        started = Sounds("Tower_Rotation_Long", tower, started);
        EXPECT_EQ((int)started.size(), step.sounds) << "at " << step.t;
    }
    EXPECT_EQ(CountSounds("Tower_Rotation_Short", tower), 0);
}

// A single step of 0.07 rad since the last sound stays silent, while two steps, 0.14 rad, start
// one. That gives silence at 11.1, a sound at 11.2, silence at 11.8 and the second sound at 11.9.
TEST_F(TowerPropertyTest, ShortSoundNeedsMoreTurningSinceTheLastThanBeforeIt)
{
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    this->Frame(11.0);
    // steps of 0.07 rad, below the long sound's 0.08
    const struct { double t; int sounds; } steps[] = { { 11.1, 0 }, { 11.2, 1 }, { 11.8, 1 }, { 11.9, 2 } };
    float target = 0.0f;
    std::set<Ptr<VFX::Effect>> started;
    for (const auto& step : steps)
    {
        // Targets are absolute angles, so they add up to 0.07, 0.14, 0.21 and 0.28. Each step is
        // small enough to be completed within 0.1 s at the turn rate.
        target += 0.07f;
        Prop(tower)->SetTargetYaw(target);
        this->Frame(step.t);
        started = Sounds("Tower_Rotation_Short", tower, started);
        EXPECT_EQ((int)started.size(), step.sounds) << "at " << step.t;
    }
    EXPECT_EQ(CountSounds("Tower_Rotation_Long", tower), 0);
}

TEST_F(TowerPropertyTest, JitterKicksTheAimByAtMostItsAmountOnEachAxis)
{
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    // A fixed seed makes std::rand deliver the same sequence on each run, so a failing kick number
    // can be reproduced.
    std::srand(7);
    for (int i = 0; i < 50; i++)
    {
        // The aim is read anew before each kick. The bound applies to one kick; the sum of many
        // may wander further than 0.01.
        const float yaw = Prop(tower)->GetTargetYaw();
        const float pitch = Prop(tower)->GetTargetPitch();
        Prop(tower)->Jitter(1.0f);
        // aim scale 0.01: a kick of at most one unit of mouse movement
        ASSERT_LE(std::fabs(Prop(tower)->GetTargetYaw() - yaw), 0.01f + 1e-6f) << "kick " << i;
        ASSERT_LE(std::fabs(Prop(tower)->GetTargetPitch() - pitch), 0.01f + 1e-6f) << "kick " << i;
    }
}

TEST_F(TowerPropertyTest, MovingTheTowerCarriesItsPartsOffsetsAndTornlober)
{
    // The offset has a part along x, unlike the template's barrel position straight above the
    // tower, so a barrel that failed to turn with the tower would end up in the wrong place.
    Game::Entity* tower = this->MakeTower("1:0", 5.0f, { Attr::Attribute(Attr::TowerBarrelOffset, vector3(1, 2, 0)) });
    Game::Entity* walker = this->factoryManager->CreateEntityByTemplate("Tornlober", "Esmeralda", Game::Entity::LivePool);
    walker->SetString(Attr::Name, "walker");
    this->entityManager->AttachEntity(walker);
    // This message ties the walker to the tower. From then on it has to follow each move of the
    // tower.
    Ptr<Message::TornloberMoveTo> arrived = Message::TornloberMoveTo::Create();
    arrived->SetTarget(walker);
    tower->GetDispatcher()->HandleMessage(arrived);

    // quarter turns one way and back and a move: the offsets turn with the tower
    for (float turn : { 1.5707964f, 0.0f, -1.5707964f })
    {
        // The matrix is built from scratch on each pass, so the turns are absolute and not added
        // to each other. An offset rotated from its already rotated value instead of the original
        // would show up on the second or third pass.
        matrix44 m;
        m.RotateY(turn);
        m.SetPosition(vector3(10, 0, 4));
        Ptr<Message::TowerSetTransform> move = Message::TowerSetTransform::Create();
        move->SetTransform(m);
        tower->GetDispatcher()->HandleMessage(move);
        // This is the tuned offset (1, 2, 0) expressed in the tower's axes: one unit along its x
        // axis and two up. With no turn and the tower at (10, 0, 4), the barrel and the top belong
        // at (11, 2, 4).
        const vector3 offset = m.GetXAxis() + vector3(0, 2, 0);
        EXPECT_TRUE(Entity("1:0_Barrel")->GetTransform().GetPosition().IsEqual(m.GetPosition() + offset, 1e-5f))
            << "turn " << turn;
        EXPECT_TRUE(Entity("1:0_Top")->GetTransform().GetPosition().IsEqual(m.GetPosition() + offset, 1e-5f));
        EXPECT_TRUE(Entity("1:0_Barrel")->GetTransform().GetZAxis().IsEqual(m.GetZAxis(), 1e-5f));
        // The muzzle lies 1.5 up and 3.5 ahead of the barrel in the tower's own axes. The firing
        // test relies on the same numbers for the origin of its shot.
        EXPECT_TRUE(Prop(tower)->GetMuzzleOffset().IsEqual(m.GetYAxis() * 1.5f + m.GetZAxis() * 3.5f, 1e-5f));
        EXPECT_EQ(Entity("1:0_Base")->GetTransform(), m);
        EXPECT_EQ(tower->GetTransform(), m);
        // The walker stands 13 units above the tower's position whichever way the tower is turned.
        // The match must be exact.
        EXPECT_TRUE(walker->GetTransform().GetPosition().IsEqual(vector3(10, 13, 4), 0.0f));
    }
}

struct NeedleCase
{
    float power;
    // The needle angle expected afterwards, in radians.
    float angle;
    float intensity;
};

class TowerNeedleTest : public TowerPropertyTest, public testing::WithParamInterface<NeedleCase>
{
};

TEST_P(TowerNeedleTest, TurnsBelowFullPowerAndShakesByTheShare)
{
    const NeedleCase& c = GetParam();
    Game::Entity* tower = this->MakeTower("1:0", 5.0f, { Attr::Attribute(Attr::FirePowerBarStartAngle, 1.0f) });
    // A marker value the needle would not get from the calculation in these cases. At full power
    // and above it must still be there, which shows that the needle was left alone.
    TowerHud::Instance()->SetFirePowerNeedleAngle(-3.0f);
    // Power 50 of 100 turns the needle by half of 340 degrees, 0.5 * 5.934 = 2.967 rad, from 1.0
    // to about -1.967, and shakes with half of 0.01. Power -5 counts as zero, and 300 shakes no
    // harder than 100.
    Prop(tower)->ShowFirePower(c.power);
    EXPECT_FLOAT_EQ(TowerHud::Instance()->GetFirePowerNeedleAngle(), c.angle);
    VFX::ShakeEffect* shake = LastShake();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->GetEntity(), tower);
    EXPECT_FLOAT_EQ(shake->GetRange(), 100.0f);
    // The duration comes from a float widened to double. Comparing it with the double literal 0.01
    // would fail, since the two differ by more than the tolerance.
    EXPECT_DOUBLE_EQ(shake->GetDuration(), (double)0.01f);
    EXPECT_FLOAT_EQ(shake->GetIntensity(), c.intensity);
}

// maximum power 100; the needle sweeps 340 degrees from the start angle 1
INSTANTIATE_TEST_SUITE_P(Cases, TowerNeedleTest,
                         testing::Values(NeedleCase{ 0.0f, 1.0f, 0.0f }, NeedleCase{ -5.0f, 1.0f, 0.0f },
                                         NeedleCase{ 50.0f, 1.0f - 0.5f * 5.9341197f, 0.005f },
                                         NeedleCase{ 100.0f, -3.0f, 0.01f }, NeedleCase{ 300.0f, -3.0f, 0.01f }));

//------------------------------------------------------------------------------
//  control, sight and ammunition choice

TEST_F(TowerPropertyTest, GainingControlShowsTheSightAndLosingItReportsAimAndState)
{
    MatchPeer& peer = this->Join();
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    this->effects.level->SetCamera(camera);
    TowerHud* hud = TowerHud::Instance();
    // A position off the screen, so the values read later prove that the crosshair was really
    // placed.
    hud->SetCrosshairPosition(-1.0f, -1.0f);
    ClearCalls();

    Prop(tower)->OnGainControl();
    EXPECT_EQ(this->client->GetCurrentTowerEntity(), tower);
    EXPECT_TRUE(hud->AreBarsEnabled());
    EXPECT_FLOAT_EQ(hud->healthGoal, 1.0f);
    // the sight floats 8 units ahead of the barrel and 1.617 above it
    EXPECT_EQ(Calls("Probe."), (Strings{ "Probe.UpdateTransform  unlocked 5 3.617 8", "Probe.GfxSetVisible  unlocked true" }));
    EXPECT_EQ(Calls("TowerHud::ShowCrosshair").size(), 1u);
    EXPECT_EQ(Calls("TowerHud::ShowAmmoChosen"), (Strings{ "TowerHud::ShowAmmoChosen 0" }));
    // the camera at the origin looks down -z: the crosshair sits on the screen's vertical centre line
    const vector2 level = hud->GetCrosshairPosition();
    EXPECT_FLOAT_EQ(level.x, 0.5f);
    EXPECT_GT(level.y, 0.0f);
    EXPECT_LT(level.y, 0.5f);
    // the aim point turns about the camera's x axis by minus the pitch: a positive pitch lowers it
    Prop(tower)->SetTargetPitch(0.1f);
    Prop(tower)->UpdateSight();
    const float raised = hud->GetCrosshairPosition().y;
    // Screen y grows downwards, so the larger value means a lower crosshair.
    EXPECT_GT(raised, level.y);
    // a point behind the camera leaves it where it was
    camera->SetTransform(At(0.0f, 0.0f, -100.0f));
    // A pitch of zero would bring the crosshair back to its earlier height if the update went
    // through. The exact match with the old value shows that it was skipped, because the camera
    // looks down -z from z = -100 and the tower lies behind it.
    Prop(tower)->SetTargetPitch(0.0f);
    Prop(tower)->UpdateSight();
    EXPECT_EQ(hud->GetCrosshairPosition().y, raised);
    // Neither gaining control nor moving the sight sends a record; the aim goes out when control
    // is lost.
    EXPECT_TRUE(peer.Receive(200).empty());

    ClearCalls();
    Prop(tower)->SetTargetYaw(0.25f);
    Prop(tower)->OnLoseControl();
    // The aim record is expected first and the state record after it. Tower 0 of team 1 comes from
    // the name "1:0".
    TowerAim aim = peer.Expect<TowerAim>(8);
    EXPECT_EQ(aim.towerIndex, 0);
    EXPECT_EQ(aim.teamIndex, 1);
    EXPECT_FLOAT_EQ(aim.targetYaw, 0.25f);
    EXPECT_FLOAT_EQ(aim.targetPitch, 0.0f);
    EXPECT_EQ(peer.Expect<TowerState>(25).ammoLevels[0], 2);
    EXPECT_FALSE(hud->AreBarsEnabled());
    EXPECT_EQ(Calls("Probe.GfxSetVisible"), (Strings{ "Probe.GfxSetVisible  unlocked false" }));
    EXPECT_EQ(Calls("TowerHud::ShowAmmoNormal").size(), 3u);
    // Takes the test's camera off the level again before the test ends.
    this->effects.level->SetCamera(nullptr);
}

TEST_F(TowerPropertyTest, ChoosingAnotherKindPlaysTheChangeSoundOnceAndMarksOnlyALoadedKind)
{
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    this->client->SetCurrentTowerEntity(tower);
    Game::Entity* barrel = Entity("1:0_Barrel");
    this->Frame(11.0);   // the sounds started with the parts have ended
    ClearCalls();
    EXPECT_TRUE(Prop(tower)->SelectAmmo(1));
    EXPECT_EQ(Prop(tower)->GetCurrentAmmoKind(), 1);
    EXPECT_EQ(CountSounds("Change_Ammo", barrel), 1);
    // All three slots are reset before the chosen one is marked, so a mark from the previous
    // choice cannot remain. The comparison covers this order too.
    EXPECT_EQ(Calls("TowerHud::ShowAmmo"),
              (Strings{ "TowerHud::ShowAmmoNormal 0", "TowerHud::ShowAmmoNormal 1", "TowerHud::ShowAmmoNormal 2",
                        "TowerHud::ShowAmmoChosen 1" }));
    // Choosing the kind that is already chosen reports false.
    EXPECT_FALSE(Prop(tower)->SelectAmmo(1));
    // a kind without shells is chosen but not marked; no second sound while the first plays
    SetLevels(tower, 2, 2, 0);
    ClearCalls();
    EXPECT_TRUE(Prop(tower)->SelectAmmo(2));
    // No time has passed since the first choice, so its sound is still active and must remain the
    // only one.
    EXPECT_EQ(CountSounds("Change_Ammo", barrel), 1);
    EXPECT_TRUE(Calls("TowerHud::ShowAmmoChosen").empty());
    EXPECT_FALSE(Prop(tower)->CanFire());
}

//------------------------------------------------------------------------------
//  firing

TEST_F(TowerPropertyTest, FireSendsTheShotAtLeastAtMinimumPowerThenRecoils)
{
    MatchPeer& peer = this->Join();
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    ASSERT_TRUE(Prop(tower)->CanFire());
    // Power 5 lies below the minimum, so the shot has to leave with 20 instead.
    Prop(tower)->Fire(5.0f);

    const std::vector<uint8_t> bytes = peer.Receive();
    // The size is asserted before the bytes are read as a Shot, since a shorter record would be
    // read past its end.
    ASSERT_EQ(bytes.size(), 48u);
    Shot shot = Read<Shot>(bytes.data());
    EXPECT_EQ(shot.header.type, 6);
    EXPECT_EQ(shot.header.clientId, 2);
    // straight along the tower's z axis at the minimum power 20, from the muzzle above the barrel
    EXPECT_EQ(std::vector<float>(shot.velocity, shot.velocity + 3), std::vector<float>({ 0, 0, 20 }));
    // The tower stands at (5, 0, 0), the barrel 2 above it, and the muzzle another 1.5 up and 3.5
    // ahead, which makes (5, 3.5, 3.5).
    EXPECT_EQ(std::vector<float>(shot.origin, shot.origin + 3), std::vector<float>({ 5, 3.5f, 3.5f }));
    EXPECT_FLOAT_EQ(shot.shotParameter, 1.5f);
    EXPECT_EQ(shot.ammoKind, 0);
    EXPECT_EQ(shot.towerIndex, 0);
    EXPECT_EQ(shot.teamIndex, 1);

    VFX::ShakeEffect* shake = LastShake();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->GetEntity(), Entity("1:0_Barrel"));
    EXPECT_FLOAT_EQ(shake->GetRange(), 50.0f);
    EXPECT_NEAR(shake->GetDuration(), 0.1, 1e-6);
    EXPECT_FLOAT_EQ(shake->GetIntensity(), 0.2f);
    EXPECT_EQ(CountSounds("Tower_Canon_Recoil", Entity("1:0_Barrel")), 1);
    EXPECT_EQ(Prop(tower)->GetAmmoCount(), 1);
    EXPECT_TRUE(Prop(tower)->IsRecoiling());
    EXPECT_FALSE(Prop(tower)->CanFire());

    // while recoiling nothing is sent, shaken or used up
    const VFX::ShakeEffect* before = LastShake();
    // The refusal is checked from three sides: no record arrives, the last shake is still the same
    // object and the count stays at 1.
    Prop(tower)->Fire(50.0f);
    EXPECT_TRUE(peer.Receive(200).empty());
    EXPECT_EQ(LastShake(), before);
    EXPECT_EQ(Prop(tower)->GetAmmoCount(), 1);

    // the recoil time of 1 s ends it
    this->Frame(10.9);
    EXPECT_TRUE(Prop(tower)->IsRecoiling());
    this->Frame(11.0);
    EXPECT_FALSE(Prop(tower)->IsRecoiling());
    Prop(tower)->Fire(50.0f);
    // the first shot's jitter has turned the tower a little since
    const Shot second = peer.Expect<Shot>(6);
    // Only the length is compared, because the direction has shifted with the jitter. It also
    // shows that a power above the minimum is used as given.
    EXPECT_NEAR(vector3(second.velocity[0], second.velocity[1], second.velocity[2]).Length(), 50.0f, 1e-3f);
}

TEST_F(TowerPropertyTest, TheLastShellStartsTheReloadAndReportsTheStateWithoutRecoil)
{
    MatchPeer& peer = this->Join();
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    // One shell in total, so a single shot empties the tower and the reload has to start by
    // itself.
    SetLevels(tower, 1, 0, 0);
    Prop(tower)->Fire(30.0f);
    peer.Expect<Shot>(6);
    TowerState state = peer.Expect<TowerState>(25);
    EXPECT_EQ(state.towerIndex, 0);
    EXPECT_EQ(state.teamIndex, 1);
    // The record describes the moment the reload begins, so all counts are still zero and not yet
    // refilled.
    EXPECT_EQ(std::vector<int32_t>(state.ammoLevels, state.ammoLevels + 3), std::vector<int32_t>({ 0, 0, 0 }));
    // The reload takes the place of the recoil: the barrel shows its reload model, and the reload
    // sound plays at the tower instead of the recoil sound at the barrel.
    EXPECT_FALSE(Prop(tower)->IsRecoiling());
    EXPECT_EQ(CountSounds("Tower_Canon_Recoil", Entity("1:0_Barrel")), 0);
    EXPECT_EQ(Entity("1:0_Barrel")->GetString(Attr::Graphics), "towers/tower_01_barrel_reload");
    EXPECT_EQ(CountSounds("Tower_Canon_Reload", tower), 1);

    // while reloading nothing is fired
    Prop(tower)->Fire(30.0f);
    EXPECT_TRUE(peer.Receive(200).empty());
}

TEST_F(TowerPropertyTest, ManualReloadStartsOnlyWithAPartialLoad)
{
    MatchPeer& peer = this->Join();
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    // A freshly made tower is full, so there is nothing to reload and the call is refused.
    EXPECT_FALSE(Prop(tower)->Reload());
    SetLevels(tower, 2, 1, 2);
    EXPECT_TRUE(Prop(tower)->Reload());
    // Smoke had one shell left, yet the record already says 0: starting a reload gives up the
    // remaining shells at once.
    EXPECT_EQ(peer.Expect<TowerState>(25).ammoLevels[1], 0);
    EXPECT_FALSE(Prop(tower)->CanFire());
    // A running reload refuses a second one, and no further state record goes out.
    EXPECT_FALSE(Prop(tower)->Reload());
    EXPECT_TRUE(peer.Receive(200).empty());
}

//------------------------------------------------------------------------------
//  received shots

struct SpawnCase
{
    const char* name;
    bool hosting;
    int kind;
    // The kind of pickable the shot must be marked as, which depends on hosting and ammunition.
    const char* shotPickable;
    // Whether a second entity named AntiProjectile with the projectile id must appear next to the
    // shot.
    bool trigger;
};

class TowerSpawnTest : public TowerPropertyTest, public testing::WithParamInterface<SpawnCase>
{
};

TEST_P(TowerSpawnTest, ShotStartsAheadOfTheMuzzleWithItsCapsuleAndFiringBarrel)
{
    const SpawnCase& c = GetParam();
    // Hosting is set before the spawn because it decides what the shot is marked as and whether
    // the trigger is created.
    this->client->SetHosting(c.hosting);
    this->MakeTower("1:0", 5.0f);
    ClearCalls();
    // The 4 is the shooter and becomes the entity's name, and 31 is the projectile id. They are
    // followed by the kind, tower 0 and team 1, which select the barrel of "1:0", then the
    // velocity, the muzzle position and the distance ahead of it.
    Ptr<Game::Entity> shot = Properties::TowerProperty::SpawnShot(4, 31, c.kind, 0, 1, vector3(0, 0, 10),
                                                                  vector3(1, 2, 3), 1.5f);
    ASSERT_TRUE(shot.isvalid());
    EXPECT_TRUE(shot->IsActive());
    EXPECT_EQ(shot->GetString(Attr::Name), "4");
    EXPECT_EQ(shot->GetInt(Attr::ProjectileID), 31);
    EXPECT_EQ(shot->GetString(PickableAttr()), c.shotPickable);
    EXPECT_EQ(shot->GetString(Attr::SoundResource), (0 == c.kind) ? "Projectile_Whistle" : "");
    EXPECT_EQ(CountSounds("Tower_Canon_Fire", shot), 1);
    EXPECT_EQ(Entity("1:0_Barrel")->GetString(Attr::Graphics), "towers/tower_01_barrel_shoot");
    // the smoke at the muzzle, the shot and its impulse the distance ahead of it
    const Strings effects = Effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "VFX::GraphicsEffect tower_muzzle_smoke 1 2 3 playing"),
              effects.end());
    // The muzzle (1, 2, 3) moved 1.5 along the flight direction (0, 0, 1) gives (1, 2, 4.5).
    EXPECT_TRUE(shot->GetTransform().GetPosition().IsEqual(vector3(1, 2, 4.5f), 1e-6f));
    Strings impulses = { "Probe.ApplyImpulseAtPos 4 unlocked 0 0 10 at 1 2 4.5 by mass" };
    if (c.trigger)
    {
        impulses.push_back("Probe.ApplyImpulseAtPos AntiProjectile:31 unlocked 0 0 10 at 1 2 4.5 by mass");
    }
    // The whole list is compared, so the shot has to be pushed first, the trigger second, and
    // nothing else may receive an impulse.
    EXPECT_EQ(Calls("Probe.ApplyImpulseAtPos"), impulses);
    Game::Entity* trigger = Entity("AntiProjectile:31");
    ASSERT_EQ(trigger != nullptr, c.trigger);
    if (trigger)
    {
        EXPECT_EQ(trigger->GetString(PickableAttr()), "AntiProjectile");
        EXPECT_EQ(trigger->GetString(Attr::Physics), "towers/antiprojectile");
    }

    // the capsule starts 3 units behind the muzzle and is kicked out sideways at speed 9
    ASSERT_EQ(this->CountWith(Attr::Attribute(PickableAttr(), nString("Capsule"))), 1);
    ClearCalls();
    this->Frame(10.2);
    // The two spaces that end the prefix select lines with an empty entity name. Of the six
    // numbers in each line, the first three are the impulse and the last three the point where it
    // acts.
    const std::vector<std::vector<float>> kicks = Numbers("Probe.ApplyImpulseAtPos  ");
    ASSERT_EQ(kicks.size(), 2u);
    const vector3 launch(kicks[0][0], kicks[0][1], kicks[0][2]);
    EXPECT_NEAR(launch.Length(), 9.0f, 1e-4f);
    // The shot flies along z, so a launch without a z part is a sideways one.
    EXPECT_NEAR(launch.z, 0.0f, 1e-5f);
    // The muzzle at z = 3 less 3 units gives the point (1, 2, 0). The second impulse acts slightly
    // beside it, at 0.99 times these coordinates.
    EXPECT_TRUE(vector3(kicks[0][3], kicks[0][4], kicks[0][5]).IsEqual(vector3(1, 2, 0), 1e-6f));
    EXPECT_TRUE(vector3(kicks[1][3], kicks[1][4], kicks[1][5]).IsEqual(vector3(0.99f, 1.98f, 0), 1e-6f));
}

// On the host explosive and smoke shots are real projectiles, while flak is a dummy accompanied by
// the trigger. On a client both kinds tried here are client projectiles without a trigger.
INSTANTIATE_TEST_SUITE_P(
    Cases, TowerSpawnTest,
    testing::Values(SpawnCase{ "hostExplosive", true, 0, "Projectile", false },
                    SpawnCase{ "hostSmoke", true, 1, "Projectile", false },
                    SpawnCase{ "hostFlak", true, 2, "DummyProjectile", true },
                    SpawnCase{ "clientExplosive", false, 0, "ClientProjectile", false },
                    SpawnCase{ "clientFlak", false, 2, "ClientProjectile", false }),
    [](const testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

TEST_F(TowerPropertyTest, ShotOfAnUnknownKindCreatesAndPlaysNothing)
{
    this->client->SetHosting(true);
    this->MakeTower("1:0", 5.0f);
    // Entities and effects are recorded after the tower is built, so that any difference
    // afterwards can come only from the rejected shot.
    const int entities = this->entityManager->GetEntities().Size();
    const Strings effects = Effects();
    EXPECT_FALSE(Properties::TowerProperty::SpawnShot(4, 31, 7, 0, 1, vector3(0, 0, 10), vector3(1, 2, 3), 1.5f)
                     .isvalid());
    EXPECT_EQ(this->entityManager->GetEntities().Size(), entities);
    EXPECT_EQ(Effects(), effects);
    EXPECT_EQ(Entity("1:0_Barrel")->GetString(Attr::Graphics), "towers/tower_01_barrel");
}

//------------------------------------------------------------------------------
//  hits, damage and destruction

TEST_F(TowerPropertyTest, OnlyTheHostReportsAShotThatHitsATower)
{
    MatchPeer& peer = this->Join();
    Game::Entity* tower = this->MakeTower("0:3", 5.0f);
    // There is no tower 9 of team 9 in this world, yet the shot is still created.
    Ptr<Game::Entity> shot =
        Properties::TowerProperty::SpawnShot(4, 31, 0, 9, 9, vector3(0, 0, 10), vector3(1, 2, 3), 1.5f);
    shot->SetInt(Attr::Damage, 200);   // sent as its low byte
    auto touch = [tower](Game::Entity* other) {
        Ptr<Message::Collide> collide = Message::Collide::Create();
        collide->SetCollidedEntity(other);
        tower->GetDispatcher()->HandleMessage(collide);
    };
    touch(shot);
    EXPECT_TRUE(peer.Receive(200).empty());

    this->client->SetHosting(true);
    // A contact without an entity must be ignored. Were it reported, a second record would break
    // the silence expected at the end.
    touch(nullptr);
    touch(shot);
    TowerHit hit = peer.Expect<TowerHit>(14);
    EXPECT_EQ(hit.header.clientId, 2);
    EXPECT_EQ(hit.teamIndex, 0);
    EXPECT_EQ(hit.towerIndex, 3);
    EXPECT_EQ(hit.shooterId, 4);
    EXPECT_EQ(hit.projectileId, 31);
    // The mask undoes the sign of a byte: 200 read as a signed byte is -56, and -56 & 0xff is 200
    // again.
    EXPECT_EQ(hit.damage & 0xff, 200);
    EXPECT_TRUE(peer.Receive(200).empty());
}

struct DamageCase
{
    // Damage values applied one after another within the same frame.
    std::vector<int> damages;
    float health;
    // Whether the top and base must show their damaged models.
    bool damaged;
    bool destroyed;
};

class TowerDamageTest : public TowerPropertyTest, public testing::WithParamInterface<DamageCase>
{
};

TEST_P(TowerDamageTest, HealthFallsAndAtZeroTheTowerTurnsToRubble)
{
    const DamageCase& c = GetParam();
    Game::Entity* tower = this->MakeTower("0:3", 5.0f);
    Properties::TowerProperty* prop = Prop(tower);
    for (int damage : c.damages)
    {
        prop->TakeDamage(damage, 6);
    }
    // The attacker is remembered even when the damage is zero or negative.
    EXPECT_EQ(prop->GetLastAttacker(), 6);
    EXPECT_FLOAT_EQ(prop->GetHealth(), c.health);
    EXPECT_EQ(prop->IsDestroyed(), c.destroyed);
    // The parts can still be looked up here after a destruction, because the entities are removed
    // by the next frame and not inside TakeDamage.
    EXPECT_EQ(Entity("0:3_Top")->GetString(Attr::Graphics),
              c.damaged ? "towers/tower_top_damage_1" : "towers/tower_top_1");
    EXPECT_EQ(Entity("0:3_Base")->GetString(Attr::Graphics),
              c.damaged ? "towers/tower_base_damage_3" : "towers/tower_base_3");
    EXPECT_EQ(this->CountWith(Attr::Attribute(Attr::RubbleName, nString("0:3"))), c.destroyed ? 1 : 0);
    const Strings effects = Effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "VFX::GraphicsEffect tower_explosion 5 0 0 playing"),
              c.destroyed ? 1 : 0);

    // the next frame deletes the tower and its parts
    this->Frame(10.1);
    EXPECT_EQ(Entity("0:3") == nullptr, c.destroyed);
    EXPECT_EQ(Entity("0:3_Barrel") == nullptr, c.destroyed);
}

// Health starts at 100. Zero and negative damage change nothing, so a tower cannot be healed this
// way. 60 then 40 passes through the damaged models before ending at zero, while a single 127 goes
// straight to -27 and destruction without swapping them.
INSTANTIATE_TEST_SUITE_P(Cases, TowerDamageTest,
                         testing::Values(DamageCase{ { 0 }, 100.0f, false, false },
                                         DamageCase{ { -16 }, 100.0f, false, false },
                                         DamageCase{ { 40 }, 60.0f, true, false },
                                         DamageCase{ { 60, 40 }, 0.0f, true, true },
                                         DamageCase{ { 127 }, -27.0f, false, true }));

TEST_F(TowerPropertyTest, TwoHitsInOneFrameDestroyTheTowerOnce)
{
    this->Join();
    TowerShare share = From<TowerShare>(2);
    share.numTowers = 2;
    Deliver(&share);
    for (int index : { 0, 1 })
    {
        TowerPlaced placed = From<TowerPlaced>(2);
        placed.teamIndex = 1;
        placed.towerIndex = (int8_t)index;
        Deliver(&placed);
    }
    this->client->ProcessMessages();
    ASSERT_EQ(this->client->GetOwnTeamTowerCount(), 2);

    TowerHit hit = From<TowerHit>(0);
    hit.teamIndex = 1;
    hit.towerIndex = 0;
    hit.shooterId = 4;
    hit.damage = 100;
    // Both hits are handed over before the messages are processed, so no entity frame lies between
    // them and the destroyed tower still exists when the second arrives. Without a guard it would
    // be counted and turned to rubble twice, leaving a tower count of 0.
    Deliver(&hit);
    hit.shooterId = 5;
    Deliver(&hit);
    this->client->ProcessMessages();
    EXPECT_EQ(this->client->GetOwnTeamTowerCount(), 1);
    EXPECT_EQ(this->CountWith(Attr::Attribute(Attr::RubbleName, nString("1:0"))), 1);
    this->Frame(10.1);
    EXPECT_EQ(Entity("1:0"), nullptr);
    EXPECT_NE(Entity("1:1"), nullptr);
}

TEST_F(TowerPropertyTest, LosingTheControlledTowerReportsItAndDropsTheFocus)
{
    MatchPeer& peer = this->Join();
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    this->MakeTower("1:1", 9.0f);
    // The tower is made both the client's current tower and the focus entity, since losing it has
    // to clean up after both roles.
    this->client->SetCurrentTowerEntity(tower);
    this->focusManager->SetFocusEntity(tower);
    TowerHud::Instance()->ArmFiveSecondTimer(false);
    Prop(tower)->TakeDamage(30, 4);
    // 30 of 100 points are gone, so the bar heads for 0.7. Damage that does not destroy the tower
    // sends no record.
    EXPECT_FLOAT_EQ(TowerHud::Instance()->healthGoal, 0.7f);
    EXPECT_TRUE(peer.Receive(200).empty());

    Prop(tower)->TakeDamage(70, 5);
    TowerDestroyed report = peer.Expect<TowerDestroyed>(17);
    EXPECT_EQ(report.header.clientId, 2);
    EXPECT_EQ(report.teamIndex, 1);
    // The killer is the one who dealt the last damage, 5, and not the earlier attacker 4.
    EXPECT_EQ(report.killerId, 5);
    EXPECT_EQ(std::vector<float>(report.position, report.position + 3), std::vector<float>({ 5, 0, 0 }));
    EXPECT_TRUE(TowerHud::Instance()->punkCountdownActive);
    EXPECT_FLOAT_EQ(TowerHud::Instance()->healthGoal, 0.0f);
    this->Frame(10.1);
    // The frame has deleted the tower, so a focus still set would refer to an entity that is gone.
    EXPECT_EQ(this->focusManager->GetInputFocusEntity(), nullptr);
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), nullptr);
}

TEST_F(TowerPropertyTest, LeavingTheLevelWithLiveTowersRemovesThemAndTheirParts)
{
    this->client->SetHosting(true);
    Game::Entity* tower = this->MakeTower("1:0", 5.0f);
    this->MakeTower("0:0", -5.0f);
    // Fills the level with things in progress: a flak shot on the host with its trigger and
    // capsule, and below a tower that has just begun to reload. Removing everything must cope with
    // all of them and leave no entity behind.
    Properties::TowerProperty::SpawnShot(4, 31, 2, 0, 1, vector3(0, 0, 10), vector3(1, 2, 3), 1.5f);
    SetLevels(tower, 1, 0, 0);
    Prop(tower)->Fire(30.0f);
    this->Frame(10.1);
    this->entityManager->RemoveAllEntities();
    EXPECT_EQ(this->entityManager->GetEntities().Size(), 0);
}
//------------------------------------------------------------------------------
//  the road of a shot: this client hosts, a scripted player owns a tower in front of it

class TowerMatchTest : public TowerPropertyTest
{
protected:
    void SetUp() override
    {
        TowerPropertyTest::SetUp();
        this->server = GameServer::Instance();
        this->HostOnLoopback();
    }

    /// lobby and phases of two players, one tower each; the battle runs
    void StartBattle()
    {
        PlayerJoined own;
        std::strcpy(own.name, "Host");
        // The host joins first and gets a colour before the peer connects. This order gives the
        // host player number 0 and the other player number 1, the ids used in all later records.
        this->client->Send(&own);
        ASSERT_TRUE(DrainUntil([this]() { return this->client->GetOwnColorIndex() >= 0; }));
        ASSERT_TRUE(this->peer.Connect(this->server->GetHost()->GetPort()));
        PlayerJoined joined;
        std::strcpy(joined.name, "Bob");
        this->peer.Send(joined);
        // the other player steps away from the host's colour, so there are two teams
        ASSERT_EQ(this->PeerNext(NetMessageType::PlayerColor, 5000).size(), sizeof(PlayerColor));
        // The first colour record announces the one given on joining. The second, awaited below,
        // confirms the change, so the lobby does not go on with both players still on one colour.
        this->peer.Send(From<PlayerColor>(1));
        ASSERT_EQ(this->PeerNext(NetMessageType::PlayerColor, 5000).size(), sizeof(PlayerColor));
        LobbySettings settings;
        settings.towersPerTeam = 1;
        this->client->Send(&settings);
        ASSERT_EQ(this->PeerNext(NetMessageType::LobbySettings, 5000).size(), sizeof(LobbySettings));
        this->SendFromClient(From<PlayerReady>(0));
        // Waits until the host's own readiness has come back before the peer reports ready, which
        // keeps the order of the two fixed.
        ASSERT_TRUE(DrainUntil([]() { return !Calls("Tarnhold::GameState_Menu::SetPlayerReady 0").empty(); }));
        this->peer.Send(From<PlayerReady>(1));
        ASSERT_TRUE(DrainUntil([this]() { return this->client->IsPhaseDone(); }));
        ASSERT_EQ(this->client->GetNumTeams(), 2);
        // The flag is still set from the phase before. Without clearing it the next wait would
        // succeed at once, before both players had finished.
        this->client->ClearPhaseDone();
        this->SendFromClient(From<PhaseDone>(0));
        this->peer.Send(From<PhaseDone>(1));
        ASSERT_TRUE(DrainUntil([this]() { return this->client->IsPhaseDone(); }));
        this->client->StartBattle();
        EnterState("GameState_Battle");
    }

    /// send a record from the client under test
    template<class RECORD> void SendFromClient(const RECORD& record) { this->client->Send(&record); }

    /// the next record of a type the peer receives within the time-out, skipping others
    std::vector<uint8_t> PeerNext(int type, int timeoutMs)
    {
        for (;;)
        {
            // The time-out applies to each record and not to the whole search, so other traffic
            // can prolong it. Skipped records are lost, so callers have to ask for types in the
            // order they arrive.
            std::vector<uint8_t> bytes = this->peer.Receive(timeoutMs);
            // An empty result means the time-out ran out. It is tested first because there is no
            // header to read then.
            if (bytes.empty() || (Read<NetMessageHeader>(bytes.data()).type == type))
            {
                return bytes;
            }
        }
    }

    GameServer* server = nullptr;
    // The scripted second player, connected to the real server over its port.
    MatchPeer peer;
};

TEST_F(TowerMatchTest, AShotFromTheHostHitsTheOtherPlayersTowerOnceAndTurnsItToRubble)
{
    this->StartBattle();
    ASSERT_EQ(this->client->GetOwnTeamIndex(), 0);
    TowerPlaced enemy = From<TowerPlaced>(1);
    enemy.teamIndex = 1;
    // The enemy tower stands 30 units ahead along z, the direction in which the own tower fires.
    matrix44 front = At(0.0f, 0.0f, 30.0f);
    std::memcpy(enemy.transform, &front.m[0][0], sizeof(enemy.transform));
    this->peer.Send(enemy);
    ASSERT_TRUE(DrainUntil([]() { return Entity("1:0") != nullptr; }));
    Game::Entity* own = this->MakeTower("0:0", 0.0f);

    // a charged shot leaves the own tower; the host stamps it and every player gets it
    Prop(own)->Fire(40.0f);
    // Firing only sends a request. The shot entity appears once the record has come back from the
    // host, hence the wait.
    ASSERT_TRUE(DrainUntil([this]() { return this->client->GetOwnLastProjectile().isvalid(); }));
    Game::Entity* shot = this->client->GetOwnLastProjectile();
    EXPECT_EQ(shot->GetString(PickableAttr()), "Projectile");
    const std::vector<uint8_t> broadcast = this->PeerNext(NetMessageType::Shot, 5000);
    ASSERT_EQ(broadcast.size(), sizeof(Shot));
    EXPECT_EQ(Read<Shot>(broadcast.data()).sequenceNumber, shot->GetInt(Attr::ProjectileID));
    // Exactly the full health of a tower, so a single accepted hit is enough to destroy it.
    shot->SetInt(Attr::Damage, 100);

    // both contacts are judged on the host, twice over: one hit and one impact pass the host
    Game::Entity* tower = Entity("1:0");
    // The tower's contact leads to the hit record and the shot's contact to the impact record. The
    // second pass repeats both with the same shot, and the host has to drop the repeats.
    for (int i = 0; i < 2; i++)
    {
        Ptr<Message::Collide> towerContact = Message::Collide::Create();
        towerContact->SetCollidedEntity(shot);
        tower->GetDispatcher()->HandleMessage(towerContact);
        Ptr<Message::Collide> shotContact = Message::Collide::Create();
        shotContact->SetCollidedEntity(tower);
        shot->GetDispatcher()->HandleMessage(shotContact);
    }
    // The hit is asked for before the impact because the contacts were raised in that order;
    // asking the other way round would skip over the hit.
    const std::vector<uint8_t> hit = this->PeerNext(NetMessageType::TowerHit, 5000);
    ASSERT_EQ(hit.size(), sizeof(TowerHit));
    EXPECT_EQ(Read<TowerHit>(hit.data()).teamIndex, 1);
    EXPECT_EQ(Read<TowerHit>(hit.data()).damage & 0xff, 100);
    ASSERT_EQ(this->PeerNext(NetMessageType::ProjectileImpact, 5000).size(), sizeof(ProjectileImpact));

    // the hit comes back: the tower becomes rubble, the host counts the hit, the lost and the destroyed tower
    ASSERT_TRUE(DrainUntil(
        [this]() { return this->CountWith(Attr::Attribute(Attr::RubbleName, nString("1:0"))) == 1; }));
    this->SendFromClient(From<StatsRequest>(0));
    // Waits for the lost tower of player 1 to show up in the table, so the counters are not read
    // from an older answer.
    ASSERT_TRUE(DrainUntil([this]() { return this->client->GetPlayerStats()[1].towersLost == 1; }));
    PlayerStatsTable stats = this->client->GetPlayerStats();
    EXPECT_EQ(stats[0].projectilesFired, 1);
    EXPECT_EQ(stats[0].projectilesHit, 1);
    EXPECT_EQ(stats[0].towersDestroyed, 1);
    EXPECT_EQ(stats[0].towersLost, 0);
    // The repeated contacts would have produced their records by now, so 300 ms of silence for
    // each type confirms that just one of each passed.
    EXPECT_TRUE(this->PeerNext(NetMessageType::TowerHit, 300).empty());
    EXPECT_TRUE(this->PeerNext(NetMessageType::ProjectileImpact, 300).empty());
    this->Frame(10.1);
    EXPECT_EQ(Entity("1:0"), nullptr);
}
} // namespace
