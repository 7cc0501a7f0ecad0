//------------------------------------------------------------------------------
//  netrecordchecktest.cc
//------------------------------------------------------------------------------
#include "net/netmessages.h"
#include "net/netrecordcheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace NetMessage;

namespace
{
const int TowersPerTeam = 4;
const int NumLevels = 2;

struct FieldCase
{
    const char* name;
    std::function<std::vector<uint8_t>()> build;
    bool valid;
};

void
PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

template<class RECORD> std::function<std::vector<uint8_t>()>
Make(std::function<void(RECORD&)> fill)
{
    return [fill] {
        RECORD record;
        fill(record);
        std::vector<uint8_t> bytes(sizeof(RECORD));
        Write(bytes.data(), record);
        return bytes;
    };
}

class RecordFieldTest : public testing::TestWithParam<FieldCase>
{
};

TEST_P(RecordFieldTest, AcceptsOnlyIndicesInRange)
{
    std::vector<uint8_t> record = GetParam().build();
    ASSERT_TRUE(NetRecordCheck::IsWellFormed(record.data(), (int)record.size()));
    EXPECT_EQ(NetRecordCheck::HasValidFields(record.data(), TowersPerTeam, NumLevels), GetParam().valid);
}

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
} // namespace
