//------------------------------------------------------------------------------
//  netrecordchecktest.cc
//------------------------------------------------------------------------------
#include "net/netmessages.h"
#include "net/netrecordcheck.h"
#include "support/badtransforms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace NetMessage;

namespace
{
// Valid tower indices run from 0 to 3 under this value, so the cases use 3 as the last index that
// passes and 4 as the first that fails. Changing it moves that edge and makes those cases wrong.
const int TowersPerTeam = 4;
// With two levels, levelIndex 1 is the last that passes and 2 the first that fails.
const int NumLevels = 2;

// One row for both the field test and the float test: a way to make a record's bytes, and the
// answer the check under test must give for them.
struct FieldCase
{
    // Becomes the last part of the test's name, so it has to be unique within its suite and use
    // only letters, digits and underscores.
    const char* name;
    // Run by the test body, not when the table is set up, so each test gets fresh bytes.
    std::function<std::vector<uint8_t>()> build;
    bool valid;
};

// googletest finds this overload by the argument's type, so it must stay in the same namespace as
// FieldCase. Without it a failing case would be printed as a dump of the struct's raw bytes.
void
PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

// Turns a function that fills in one record type into one that returns the finished record as
// bytes. The type is named at each call, as in Make<Shot>, because it can't be deduced from a
// lambda.
template<class RECORD> std::function<std::vector<uint8_t>()>
Make(std::function<void(RECORD&)> fill)
{
    // fill is captured by value because the returned function is called long after Make has
    // returned.
    return [fill] {
        // A filler sets only the fields its case is about, and the rest keep what the constructor
        // gave them. Those defaults have to pass the checks, or a case expected to fail could fail
        // because of the wrong field. No filler touches the header either, so the constructor's
        // header must be well formed.
        RECORD record;
        fill(record);
        // The buffer is exactly one record long, and its size is what the tests hand to
        // IsWellFormed as the received length.
        std::vector<uint8_t> bytes(sizeof(RECORD));
        Write(bytes.data(), record);
        return bytes;
    };
}

class RecordFieldTest : public testing::TestWithParam<FieldCase>
{
};

// Runs once for each row and compares the verdict on the index fields alone; teams and floats have
// their own tests below.
TEST_P(RecordFieldTest, AcceptsOnlyIndicesInRange)
{
    std::vector<uint8_t> record = GetParam().build();
    // HasValidFields gets a pointer but no length, so the record's type and size have to be
    // settled first. ASSERT ends the test here if they are not.
    ASSERT_TRUE(NetRecordCheck::IsWellFormed(record.data(), (int)record.size()));
    EXPECT_EQ(NetRecordCheck::HasValidFields(record.data(), TowersPerTeam, NumLevels), GetParam().valid);
}

// Most rows sit on an edge. Ammo kind 2 passes while 3 and -1 fail; colour 8 passes and 9 fails.
// The meaning of -1 depends on the record: TowerOccupied takes it as no tower and Chat as an
// unknown colour, though Chat still refuses -2, while a Shot with tower -1 is refused.
// LobbySettings passes with 8 towers although the test's team size is 4, so that field is held to
// a range of its own, which leaves out 0 and 128.
INSTANTIATE_TEST_SUITE_P(Cases, RecordFieldTest, testing::Values(
    FieldCase{"ShotFlak", Make<Shot>([](Shot& r) { r.ammoKind = 2; r.towerIndex = 3; }), true},
    FieldCase{"ShotUnknownKind", Make<Shot>([](Shot& r) { r.ammoKind = 3; }), false},
    FieldCase{"ShotNegativeKind", Make<Shot>([](Shot& r) { r.ammoKind = -1; }), false},
    FieldCase{"ShotTowerPastTeam", Make<Shot>([](Shot& r) { r.towerIndex = 4; }), false},
    FieldCase{"ShotNegativeTower", Make<Shot>([](Shot& r) { r.towerIndex = -1; }), false},
    FieldCase{"PlacedLastColor", Make<TowerPlaced>([](TowerPlaced& r) { r.colorIndex = 8; }), true},
    FieldCase{"PlacedColorPastTable", Make<TowerPlaced>([](TowerPlaced& r) { r.colorIndex = 9; }), false},
    FieldCase{"AimTowerPastTeam", Make<TowerAim>([](TowerAim& r) { r.towerIndex = 4; }), false},
    FieldCase{"MovedTower", Make<TowerMoved>([](TowerMoved& r) { r.towerIndex = 3; }), true},
    FieldCase{"HitNegativeTower", Make<TowerHit>([](TowerHit& r) { r.towerIndex = -3; }), false},
    FieldCase{"StateTowerPastTeam", Make<TowerState>([](TowerState& r) { r.towerIndex = 100; }), false},
    FieldCase{"OccupiedNoTower", Make<TowerOccupied>([](TowerOccupied& r) { r.towerIndex = -1; }), true},
    FieldCase{"OccupiedTowerPastTeam", Make<TowerOccupied>([](TowerOccupied& r) { r.towerIndex = 4; }), false},
    FieldCase{"TornloberSpawnedTowerPastTeam", Make<TornloberSpawned>([](TornloberSpawned& r) { r.towerIndex = 4; }), false},
    FieldCase{"TornloberTargetTower", Make<TornloberTarget>([](TornloberTarget& r) { r.towerIndex = 1; }), true},
    FieldCase{"SettingsLastLevel", Make<LobbySettings>([](LobbySettings& r) { r.towersPerTeam = 8; r.levelIndex = 1; }), true},
    FieldCase{"SettingsLevelPastList", Make<LobbySettings>([](LobbySettings& r) { r.towersPerTeam = 8; r.levelIndex = 2; }), false},
    FieldCase{"SettingsNegativeLevel", Make<LobbySettings>([](LobbySettings& r) { r.towersPerTeam = 8; r.levelIndex = -1; }), false},
    FieldCase{"SettingsNoTowers", Make<LobbySettings>([](LobbySettings& r) { r.towersPerTeam = 0; }), false},
    FieldCase{"SettingsTowersPastIndexWidth", Make<LobbySettings>([](LobbySettings& r) { r.towersPerTeam = 128; }), false},
    FieldCase{"ChatUnknownColor", Make<Chat>([](Chat& r) { r.colorIndex = -1; }), true},
    FieldCase{"ChatColorPastTable", Make<Chat>([](Chat& r) { r.colorIndex = 9; }), false},
    FieldCase{"ChatNegativeColor", Make<Chat>([](Chat& r) { r.colorIndex = -2; }), false},
    FieldCase{"StatsColorPastTable", Make<PlayerStats>([](PlayerStats& r) { r.colorIndex = 12; }), false},
    FieldCase{"PunkVictimColorPastTable", Make<PunkNotice>([](PunkNotice& r) { r.victimColor = 9; }), false},
    FieldCase{"WinnerColor", Make<Winner>([](Winner& r) { r.colorIndex = 4; }), true}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// Adds to the record what the receiver knows about its sender, since the same bytes may be right
// from one player and wrong from another.
struct TeamCase
{
    const char* name;
    std::function<std::vector<uint8_t>()> build;
    // Kept apart from senderTeam because the host has a team like any player, but is also the one
    // allowed to report contacts.
    bool fromHost;
    // The team the sender really belongs to, -1 for a player without one; the record's own
    // teamIndex is only a claim to compare with it.
    int senderTeam;
    bool valid;
};

// TeamCase needs its own overload, as the one for FieldCase doesn't match it.
void
PrintTo(const TeamCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordTeamTest : public testing::TestWithParam<TeamCase>
{
};

// Teams 0 and 1 exist, so a hit on team 2 is the first past the end.
const int MatchTeams = 2;

// Asks one question per row: may this sender send this record about this team?
TEST_P(RecordTeamTest, HoldsRecordsToTheirSendersTeamAndTheHostsContacts)
{
    std::vector<uint8_t> record = GetParam().build();
    // HasValidTeams also gets no length, so the shape of the record is checked before its
    // contents.
    ASSERT_TRUE(NetRecordCheck::IsWellFormed(record.data(), (int)record.size()));
    EXPECT_EQ(NetRecordCheck::HasValidTeams(record.data(), GetParam().fromHost, GetParam().senderTeam, MatchTeams),
              GetParam().valid);
}

// Two rules meet here. Records about a player's own towers and shots must name the sender's team,
// and the host gets no exception: from team 0 it can't place a tower for team 1. Equality alone is
// not enough, because a sender with team -1 that names team -1 must fail too. TowerHit and
// ProjectileImpact turn this round: only the host may send them, and a hit may name any team from
// 0 to 1, whatever the host's own.
INSTANTIATE_TEST_SUITE_P(Cases, RecordTeamTest, testing::Values(
    TeamCase{"PlacedOwnTeam", Make<TowerPlaced>([](TowerPlaced& r) { r.teamIndex = 1; }), false, 1, true},
    // the ghost towers: relayed to every other team, they appeared on every screen
    TeamCase{"PlacedAbsurdTeam", Make<TowerPlaced>([](TowerPlaced& r) { r.teamIndex = 2147483647; }), false, 1, false},
    TeamCase{"PlacedMissingTeam", Make<TowerPlaced>([](TowerPlaced& r) { r.teamIndex = 99; }), false, 1, false},
    TeamCase{"PlacedForeignTeam", Make<TowerPlaced>([](TowerPlaced& r) { r.teamIndex = 0; }), false, 1, false},
    TeamCase{"PlacedByTheHostForAnotherTeam", Make<TowerPlaced>([](TowerPlaced& r) { r.teamIndex = 1; }), true, 0, false},
    // a player without a team (a late joiner, or before the start) may not claim the "no team" index
    TeamCase{"PlacedWithoutATeam", Make<TowerPlaced>([](TowerPlaced& r) { r.teamIndex = -1; }), false, -1, false},
    TeamCase{"AimForeignTeam", Make<TowerAim>([](TowerAim& r) { r.teamIndex = 0; }), false, 1, false},
    TeamCase{"AimOwnTeam", Make<TowerAim>([](TowerAim& r) { r.teamIndex = 1; }), false, 1, true},
    TeamCase{"MovedForeignTeam", Make<TowerMoved>([](TowerMoved& r) { r.teamIndex = 1; }), false, 0, false},
    TeamCase{"OccupiedForeignTeam", Make<TowerOccupied>([](TowerOccupied& r) { r.teamIndex = 0; r.towerIndex = -1; }), false, 1, false},
    TeamCase{"StateForeignTeam", Make<TowerState>([](TowerState& r) { r.teamIndex = 1; }), true, 0, false},
    TeamCase{"ShotOwnTeam", Make<Shot>([](Shot& r) { r.teamIndex = 1; }), false, 1, true},
    TeamCase{"ShotForeignTeam", Make<Shot>([](Shot& r) { r.teamIndex = 0; }), false, 1, false},
    TeamCase{"ShotMissingTeam", Make<Shot>([](Shot& r) { r.teamIndex = 99; }), false, 1, false},
    TeamCase{"DestroyedOwnTeam", Make<TowerDestroyed>([](TowerDestroyed& r) { r.teamIndex = 1; }), false, 1, true},
    // a guest's report of the host's tower counted a punk for whoever it named
    TeamCase{"DestroyedForeignTeam", Make<TowerDestroyed>([](TowerDestroyed& r) { r.teamIndex = 0; }), false, 1, false},
    TeamCase{"DestroyedWithoutATeam", Make<TowerDestroyed>([](TowerDestroyed& r) { r.teamIndex = -1; }), false, -1, false},
    // the host judges every contact: it reports hits on any team's towers, its own team's included
    TeamCase{"HitOnAnotherTeamFromTheHost", Make<TowerHit>([](TowerHit& r) { r.teamIndex = 1; r.shooterId = 0; }), true, 0, true},
    TeamCase{"HitOnTheHostsTeamFromTheHost", Make<TowerHit>([](TowerHit& r) { r.teamIndex = 0; r.shooterId = 1; }), true, 0, true},
    TeamCase{"HitFromAGuest", Make<TowerHit>([](TowerHit& r) { r.teamIndex = 0; r.shooterId = 1; }), false, 1, false},
    TeamCase{"HitOnAMissingTeam", Make<TowerHit>([](TowerHit& r) { r.teamIndex = 2; }), true, 0, false},
    TeamCase{"HitOnANegativeTeam", Make<TowerHit>([](TowerHit& r) { r.teamIndex = -1; }), true, 0, false},
    TeamCase{"ImpactFromTheHost", Make<ProjectileImpact>([](ProjectileImpact&) {}), true, 0, true},
    TeamCase{"ImpactFromAGuest", Make<ProjectileImpact>([](ProjectileImpact&) {}), false, 1, false},
    // every player reports its own obstacle hits
    TeamCase{"ObstacleHitFromAGuest", Make<ObstacleHit>([](ObstacleHit&) {}), false, 1, true}),
    [](const testing::TestParamInfo<TeamCase>& info) { return std::string(info.param.name); });

// A fixture of its own although the row type is the same: rows are tied to a fixture, so sharing
// RecordFieldTest would run every row through both checks.
class RecordFloatTest : public testing::TestWithParam<FieldCase>
{
};

// a level of 100 by 10 by 100 units about the origin; positions may lie up to the margin beyond it
const bbox3 LevelBox(vector3(0, 0, 0), vector3(50, 5, 50));
// Every ordered comparison with NaN is false, so a test such as x < low || x > high lets it
// through. That is why NaN gets rows beside the values that are merely too large.
const float NaN = std::numeric_limits<float>::quiet_NaN();
// Used with both signs; unlike NaN it does fail a plain range test, but a field without a range,
// such as a yaw, needs a finiteness test to catch it.
const float Inf = std::numeric_limits<float>::infinity();

// Each row spoils at most one float of an otherwise default record, so a wrong verdict points at
// the field its name gives.
TEST_P(RecordFloatTest, AcceptsOnlyFiniteFloatsAndPositionsNearTheLevel)
{
    std::vector<uint8_t> record = GetParam().build();
    // Makes sure a refusal in the next step comes from the floats and not from a broken header or
    // size.
    ASSERT_TRUE(NetRecordCheck::IsWellFormed(record.data(), (int)record.size()));
    EXPECT_EQ(NetRecordCheck::HasValidFloats(record.data(), LevelBox), GetParam().valid);
}

// Elements 12 to 14 of a transform hold the position, and the others are judged as a rotation:
// 1e30 at element 5 is finite and still fails. The position limit includes its edge: with the box
// ending at 50, x = 50 + PositionMargin passes and one unit more fails. A velocity of 900 passes
// because only positions are measured against the level. PlacedInLevel sets nothing but x and z,
// so it also shows that the default transform is acceptable.
INSTANTIATE_TEST_SUITE_P(Cases, RecordFloatTest, testing::Values(
    FieldCase{"PlacedInLevel", Make<TowerPlaced>([](TowerPlaced& r) { r.transform[12] = 40; r.transform[14] = -40; }), true},
    // the fuzz finding: a NaN in a placed tower reached the Tornlober's obstacle ray and ended the program
    FieldCase{"PlacedNaNRotation", Make<TowerPlaced>([](TowerPlaced& r) { r.transform[0] = NaN; }), false},
    FieldCase{"PlacedNaNPosition", Make<TowerPlaced>([](TowerPlaced& r) { r.transform[13] = NaN; }), false},
    FieldCase{"PlacedFarAway", Make<TowerPlaced>([](TowerPlaced& r) { r.transform[12] = 1e7f; }), false},
    FieldCase{"PlacedHugeScale", Make<TowerPlaced>([](TowerPlaced& r) { r.transform[5] = 1e30f; }), false},
    FieldCase{"MovedInfinite", Make<TowerMoved>([](TowerMoved& r) { r.transform[14] = -Inf; }), false},
    FieldCase{"MovedBeyondTheEdge", Make<TowerMoved>([](TowerMoved& r) { r.transform[12] = 50 + NetRecordCheck::PositionMargin; }), true},
    FieldCase{"MovedPastTheMargin", Make<TowerMoved>([](TowerMoved& r) { r.transform[12] = 51 + NetRecordCheck::PositionMargin; }), false},
    FieldCase{"ShotFast", Make<Shot>([](Shot& r) { r.velocity[1] = 900; r.origin[1] = 5; }), true},
    FieldCase{"ShotNaNVelocity", Make<Shot>([](Shot& r) { r.velocity[2] = NaN; }), false},
    FieldCase{"ShotNaNParameter", Make<Shot>([](Shot& r) { r.shotParameter = NaN; }), false},
    FieldCase{"ShotOriginFarBelow", Make<Shot>([](Shot& r) { r.origin[1] = -1e6f; }), false},
    FieldCase{"AimInfiniteYaw", Make<TowerAim>([](TowerAim& r) { r.targetYaw = Inf; }), false},
    FieldCase{"ImpactNaN", Make<ProjectileImpact>([](ProjectileImpact& r) { r.position[0] = NaN; }), false},
    FieldCase{"DestroyedFarAway", Make<TowerDestroyed>([](TowerDestroyed& r) { r.position[2] = 3e38f; }), false},
    FieldCase{"PunkNaN", Make<PunkNotice>([](PunkNotice& r) { r.position[1] = NaN; }), false},
    FieldCase{"StateNaNCamera", Make<TowerState>([](TowerState& r) { r.cameraOffset[0] = NaN; }), false},
    FieldCase{"StateCamera", Make<TowerState>([](TowerState& r) { r.cameraPosition[2] = -14; }), true},
    FieldCase{"WinnerHasNoFloats", Make<Winner>([](Winner& r) { r.colorIndex = 4; }), true}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// Takes its rows from the shared support list, so a transform added there is tried here without a
// change to this file.
class RecordTransformTest : public testing::TestWithParam<TestSupport::BadTransform>
{
};

// a finite transform with collapsed axes passed once and reached the physics library through a Tornlober's ray
TEST_P(RecordTransformTest, PlacedAndMovedTowersTakeRotationsOnly)
{
    // The lambdas below capture this by reference, which holds because each function Make returns
    // is called within the same statement.
    const matrix44& m = GetParam().m;
    // The copy takes its length from the record's array, so the matrix must lay out its floats in
    // the same order and be at least that large.
    std::vector<uint8_t> placed = Make<TowerPlaced>([&m](TowerPlaced& r) { std::memcpy(r.transform, &m.m[0][0], sizeof(r.transform)); })();
    std::vector<uint8_t> moved = Make<TowerMoved>([&m](TowerMoved& r) { std::memcpy(r.transform, &m.m[0][0], sizeof(r.transform)); })();
    // Both record types carry a transform, and each is expected to be refused by itself; EXPECT
    // rather than ASSERT lets a failure for one still show the result for the other.
    EXPECT_FALSE(NetRecordCheck::HasValidFloats(placed.data(), LevelBox));
    EXPECT_FALSE(NetRecordCheck::HasValidFloats(moved.data(), LevelBox));
}

// The names come from the support list, so they have to meet googletest's rules for test names as
// well.
INSTANTIATE_TEST_SUITE_P(Cases, RecordTransformTest, testing::ValuesIn(TestSupport::BadTransforms()),
                         [](const testing::TestParamInfo<TestSupport::BadTransform>& info) { return std::string(info.param.name); });

// The counterpart to the refusals above: a check made too strict would drop honest towers whose
// rotation is only slightly off through rounding.
TEST(RecordTransformToleranceTest, RotationsWithinTheToleranceAndTheirPlacementPass)
{
    matrix44 rounded = TestSupport::Placed(0, 0, 0.8663f);
    // The braces copy both matrices into a list that lives as long as the loop, so the reference m
    // stays valid in each pass.
    for (const matrix44& m : { TestSupport::Placed(-1, 0, 0.0f), rounded })
    {
        std::vector<uint8_t> placed = Make<TowerPlaced>([&m](TowerPlaced& r) { std::memcpy(r.transform, &m.m[0][0], sizeof(r.transform)); })();
        EXPECT_TRUE(NetRecordCheck::HasValidFloats(placed.data(), LevelBox));
    }
}
} // namespace
