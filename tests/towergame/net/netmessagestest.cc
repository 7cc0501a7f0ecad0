//------------------------------------------------------------------------------
//  netmessagestest.cc
//
//  Every record layout against Python's struct module, little-endian with
//  explicit pad bytes.
//------------------------------------------------------------------------------
#include "net/netmessages.h"
#include "net/netrecordcheck.h"
#include "support/python.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace NetMessage;

namespace
{
struct LayoutCase
{
    int type;
    std::string bytes;
    /// struct.pack arguments of the expected bytes; empty for the unused types
    std::string pack;
};

template<class RECORD> std::string
Bytes(const RECORD& record)
{
    // Takes the whole struct with its padding, so pad bytes that are not zero make a case fail
    // just like a wrong field.
    return TestSupport::ToHex(&record, sizeof(RECORD));
}

void
SetTranslation(float* transform, float x, float y, float z)
{
    // Elements 12 to 14 hold the translation. The other thirteen are left as the constructor set
    // them, and the expected bytes want an identity matrix there.
    transform[12] = x;
    transform[13] = y;
    transform[14] = z;
}

std::vector<LayoutCase>
Layouts()
{
    std::vector<LayoutCase> cases;
    // Types without a record of their own; the empty pack text sends them to the check against a
    // bare header.
    for (int reserved : { 1, 4, 5, 11 })
    {
        cases.push_back({ reserved, Bytes(NetMessageHeader(reserved, 12)), "" });
    }
    // In the pack texts "<" means little-endian with no automatic alignment, so padding has to be
    // written out as x. The format 20s fills the name with zeros: 12 + 20 = 32 bytes.
    PlayerJoined joined;
    std::strcpy(joined.name, "Alice");
    cases.push_back({ 0, Bytes(joined), "\"<iii20s\", 0, 32, -1, b\"Alice\"" });
    ClientConnected connected;
    connected.header.clientId = 3;
    cases.push_back({ 2, Bytes(connected), "\"<iii\", 2, 12, 3" });
    // Nothing is set here, so the case checks the constructor's defaults, among them the client id
    // -1.
    cases.push_back({ 3, Bytes(ClientDisconnected()), "\"<iii\", 3, 12, -1" });
    // Neighbouring fields of the same type get different values, so two that changed places would
    // show. The three single bytes need one pad byte: 12 + 24 + 4 + 4 + 3 + 1 = 48.
    Shot shot;
    shot.velocity[0] = 1.5f; shot.velocity[1] = -2.0f; shot.velocity[2] = 3.0f;
    shot.origin[0] = 4.0f; shot.origin[1] = 5.0f; shot.origin[2] = 6.25f;
    shot.shotParameter = 0.5f; shot.sequenceNumber = 7; shot.ammoKind = 2; shot.towerIndex = 3; shot.teamIndex = 1;
    cases.push_back({ 6, Bytes(shot), "\"<iii3f3ffibbbx\", 6, 48, -1, 1.5, -2, 3, 4, 5, 6.25, 0.5, 7, 2, 3, 1" });
    TowerPlaced placed;
    placed.teamIndex = 2; SetTranslation(placed.transform, 1, 2, 3); placed.towerIndex = 5; placed.colorIndex = 8;
    cases.push_back({ 7, Bytes(placed), "\"<iiii16fbb2x\", 7, 84, -1, 2, 1,0,0,0, 0,1,0,0, 0,0,1,0, 1,2,3,1, 5, 8" });
    TowerAim aim;
    aim.towerIndex = 1; aim.teamIndex = 2; aim.targetYaw = 0.25f; aim.targetPitch = -0.5f;
    cases.push_back({ 8, Bytes(aim), "\"<iiiiiff\", 8, 28, -1, 1, 2, 0.25, -0.5" });
    PlayerReady ready;
    ready.header.clientId = 4;
    cases.push_back({ 9, Bytes(ready), "\"<iii\", 9, 12, 4" });
    // The client id is not set and has to be 0 here, where the other records left at their default
    // have -1.
    PlayerStats stats;
    std::strcpy(stats.name, "Bob");
    stats.colorIndex = 3; stats.projectilesFired = 1; stats.projectilesHit = 2; stats.towersDestroyed = 3;
    stats.towersLost = 4; stats.didPunk = 5; stats.wasPunked = 6; stats.teamPunk = 7; stats.winner = 1;
    cases.push_back({ 10, Bytes(stats), "\"<iii20s8ib3x\", 10, 68, 0, b\"Bob\", 3, 1, 2, 3, 4, 5, 6, 7, 1" });
    cases.push_back({ 12, Bytes(PlayerLost()), "\"<iii\", 12, 12, -1" });
    LobbySettings settings;
    settings.deployTime = 30; settings.towersPerTeam = 4; settings.levelIndex = 1;
    cases.push_back({ 13, Bytes(settings), "\"<iiiiii\", 13, 24, -1, 30, 4, 1" });
    TowerHit hit;
    // The three small fields are single bytes followed by one pad byte, which puts projectileId
    // back on a multiple of four: 12 + 3 + 1 = 16.
    hit.teamIndex = 1; hit.towerIndex = 2; hit.shooterId = 3; hit.projectileId = 99; hit.damage = -20;
    cases.push_back({ 14, Bytes(hit), "\"<iiibbbxii\", 14, 24, -1, 1, 2, 3, 99, -20" });
    ProjectileImpact impact;
    impact.projectileId = 12; impact.position[0] = 1; impact.position[1] = 2; impact.position[2] = 3; impact.water = 1;
    cases.push_back({ 15, Bytes(impact), "\"<iiii3fb3x\", 15, 32, -1, 12, 1, 2, 3, 1" });
    ObstacleHit obstacle;
    obstacle.obstacleId = 5; obstacle.projectileId = 6; obstacle.damage = 7;
    cases.push_back({ 16, Bytes(obstacle), "\"<iiiiii\", 16, 24, -1, 5, 6, 7" });
    TowerDestroyed destroyed;
    destroyed.teamIndex = 1; destroyed.killerId = 2;
    destroyed.position[0] = 7; destroyed.position[1] = 8; destroyed.position[2] = 9;
    cases.push_back({ 17, Bytes(destroyed), "\"<iiiii3f\", 17, 32, -1, 1, 2, 7, 8, 9" });
    cases.push_back({ 18, Bytes(PhaseDone()), "\"<iii\", 18, 12, -1" });
    PlayerColor color;
    color.color = -1;
    cases.push_back({ 19, Bytes(color), "\"<iiii\", 19, 16, -1, -1" });
    // As long as TowerPlaced, 84 bytes, but with both indices as 32-bit values ahead of the
    // matrix. The size alone could not tell the two apart.
    TowerMoved moved;
    moved.teamIndex = 1; moved.towerIndex = 2; SetTranslation(moved.transform, 1, 2, 3);
    cases.push_back({ 20, Bytes(moved), "\"<iiiii16f\", 20, 84, -1, 1, 2, 1,0,0,0, 0,1,0,0, 0,0,1,0, 1,2,3,1" });
    TowerShare share;
    share.header.clientId = 2; share.firstTowerIndex = 2; share.numTowers = 3;
    cases.push_back({ 21, Bytes(share), "\"<iiiii\", 21, 20, 2, 2, 3" });
    TeamAssignment team;
    team.teamIndex = 1; team.teamSize = 2; team.numTeams = 3;
    cases.push_back({ 22, Bytes(team), "\"<iiibbbx\", 22, 16, -1, 1, 2, 3" });
    TowerOccupied occupied;
    occupied.occupied = 1; occupied.teamIndex = 0; occupied.towerIndex = -1;
    cases.push_back({ 23, Bytes(occupied), "\"<iiiiii\", 23, 24, -1, 1, 0, -1" });
    Winner winner;
    winner.colorIndex = 6;
    cases.push_back({ 24, Bytes(winner), "\"<iiii\", 24, 16, -1, 6" });
    TowerState state;
    state.towerIndex = 3; state.teamIndex = 1;
    // Fills the three vectors with 1 to 9 in the order they lie in the record, and the ammo levels
    // with 10, 20 and 30.
    for (int i = 0; i < 3; i++)
    {
        state.cameraPosition[i] = (float)(1 + i);
        state.cameraOffset[i] = (float)(4 + i);
        state.cameraLookatDirection[i] = (float)(7 + i);
        state.ammoLevels[i] = 10 * (i + 1);
    }
    cases.push_back({ 25, Bytes(state), "\"<iiiii9f3i\", 25, 68, -1, 3, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30" });
    // The name takes 21 bytes, so that with the three bytes before it the record ends on a
    // multiple of four without padding: 12 + 3 + 21 = 36.
    TornloberSpawned spawned;
    spawned.kind = 1; spawned.teamIndex = 2; spawned.towerIndex = 3; std::strcpy(spawned.playerName, "Carol");
    cases.push_back({ 26, Bytes(spawned), "\"<iiibbb21s\", 26, 36, -1, 1, 2, 3, b\"Carol\"" });
    TornloberTarget target;
    target.teamIndex = 1; target.towerIndex = 4;
    cases.push_back({ 27, Bytes(target), "\"<iiibb2x\", 27, 16, -1, 1, 4" });
    TornloberVisibility visibility;
    visibility.teamIndex = 1; visibility.visible = 1;
    cases.push_back({ 28, Bytes(visibility), "\"<iiibb2x\", 28, 16, -1, 1, 1" });
    cases.push_back({ 29, Bytes(StatsRequest()), "\"<iii\", 29, 12, -1" });
    PunkNotice notice;
    notice.killerColor = 2; std::strcpy(notice.killerName, "Dan"); notice.victimColor = 5;
    std::strcpy(notice.victimName, "Eve"); notice.position[0] = 1; notice.position[1] = 2; notice.position[2] = 3;
    cases.push_back({ 30, Bytes(notice), "\"<iiii20si20s3f\", 30, 72, -1, 2, b\"Dan\", 5, b\"Eve\", 1, 2, 3" });
    // The lengths 1, 20 and 103 add up to 124, which gives 136 bytes with the header and again
    // needs no padding.
    Chat chat;
    chat.colorIndex = -1; std::strcpy(chat.name, "Fay"); std::strcpy(chat.text, "hello");
    cases.push_back({ 31, Bytes(chat), "\"<iiib20s103s\", 31, 136, -1, -1, b\"Fay\", b\"hello\"" });
    return cases;
}

TEST(NetMessagesTest, EveryLayoutMatchesPythonStructPacking)
{
    std::vector<LayoutCase> cases = Layouts();
    // One flag per type number, indexed by the type itself, so the types used in the cases must
    // lie below NumTypes.
    std::vector<bool> covered(NetMessageType::NumTypes, false);
    std::ostringstream input;
    for (const LayoutCase& c : cases)
    {
        covered[(size_t)c.type] = true;
        // These are compared without Python: type 4, for example, must read 04000000, 0c000000,
        // ffffffff.
        if (c.pack.empty())
        {
            // unused types: a bare header with type, size 12 and id -1
            EXPECT_EQ(c.bytes, TestSupport::ToHex(&c.type, 1) + "000000" "0c000000" "ffffffff");
        }
        else
        {
            input << c.pack << "\n";
        }
    }
    // A type number without a case in Layouts() leaves its flag false and fails here, so a new
    // record type needs a case too.
    EXPECT_EQ(std::find(covered.begin(), covered.end(), false), covered.end());

    // Python prints one line of hex for each line it reads, in the same order, so a single run
    // serves all the cases.
    std::string script = "import struct,sys\nfor line in sys.stdin:\n    print(eval(\"struct.pack(\" + line + \")\").hex())";
    // The quotes around END keep the shell from expanding anything in the pack texts. Each text
    // ends with a newline, which puts the closing END on a line of its own.
    std::istringstream expected(TestSupport::RunPython(script, "<<'END'\n" + input.str() + "END"));
    for (const LayoutCase& c : cases)
    {
        // Must skip the same cases as the first loop, which sent nothing to Python for them;
        // otherwise the lines and the cases would no longer match up.
        if (c.pack.empty())
        {
            continue;
        }
        std::string line;
        // A missing line, for example when Python did not run, ends the test, since nothing is
        // left to compare the later cases with.
        ASSERT_TRUE(std::getline(expected, line)) << "type " << c.type;
        EXPECT_EQ(c.bytes, line) << "type " << c.type;
        // Two hex digits make one byte: the 96 digits of type 6 are 48 bytes, and the record check
        // must expect the same size.
        EXPECT_EQ((int)c.bytes.size() / 2, NetRecordCheck::LayoutSize(c.type)) << "type " << c.type;
    }
}
} // namespace
