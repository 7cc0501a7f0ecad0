//------------------------------------------------------------------------------
//  obstaclepropertytest.cc
//
//  Destructible obstacles: their numbering in load order from a counter the
//  match resets, the hit records every client sends while an obstacle is
//  destructible, and the swap to the destroyed looks at zero health.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/gameattrids.h"
#include "framework/properties/propsfixture.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "net/gameclient.h"
#include "properties/graphicsproperty.h"
#include "properties/obstacleproperty.h"
#include "towergame/net/matchpeer.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

using namespace NetMessage;

namespace
{
// Obstacles with real graphics on the stock properties' world. Only the tests that look at hit
// records also call Connect, which gives them a scripted host to read from.
class ObstacleTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        // These are the looks that Obstacle() names as test/rock and test/rubble, so they have to
        // exist before an obstacle loads.
        this->Node("rock");
        this->Node("rubble");
    }

    void TearDown() override
    {
        // The match client is reached through Instance() and not owned by the fixture, so a
        // connection left open could reach into the next test. It leaves while the peer and the
        // world still exist. Tests that never connected pass through here too, with an empty peer.
        GameClient::Instance()->LeaveMatch();
        GameClient::Instance()->ProcessMessages();
        this->peer.reset();
        PropsFixture::TearDown();
    }

    /// the match client connected to a scripted host on loopback
    MatchPeer& Connect()
    {
        int port = 0;
        int listener = MatchPeer::Listen(&port);
        EXPECT_GE(listener, 0);
        // The fixture owns the peer. A second Connect in the same test would delete the first one
        // and leave the reference returned for it dangling.
        this->peer.reset(new MatchPeer);
        // Both ends run on one thread. This works because the listening socket queues the
        // connection until Accept picks it up, so Connect has to come after Listen and before
        // Accept.
        EXPECT_TRUE(GameClient::Instance()->Connect("127.0.0.1", port));
        EXPECT_TRUE(this->peer->Accept(listener));
        ::close(listener);
        return *this->peer;
    }

    /// a loaded obstacle with its graphics
    Ptr<Game::Entity> Obstacle(bool destructable, int health)
    {
        Ptr<Game::Entity> entity = this->MakeEntity(
            { Properties::GraphicsProperty::Create(), Properties::ObstacleProperty::Create() },
            { Attr::Attribute(Attr::Graphics, nString("test/rock")), Attr::Attribute(Attr::Physics, nString("")),
              Attr::Attribute(Attr::DestroyedGraphics, nString("test/rubble")),
              Attr::Attribute(Attr::Destructable, destructable), Attr::Attribute(Attr::Health, health),
              Attr::Attribute(Attr::UniqueObstacleID, -1) });
        // Loading is what numbers the obstacle: the -1 given above is replaced by the next value
        // of the counter.
        entity->OnLoad();
        return entity;
    }

    /// a live projectile with an id and a damage
    Ptr<Game::Entity> Projectile(int projectileId, int damage)
    {
        // No properties are needed, because an obstacle reads just the attributes of what touches
        // it.
        return this->MakeEntity({}, { Attr::Attribute(Attr::ProjectileID, projectileId),
                                      Attr::Attribute(Attr::Damage, damage) });
    }

    static void Touch(Game::Entity* obstacle, Game::Entity* other)
    {
        // The message goes to the obstacle alone; the other entity, which may be null, hears
        // nothing of the contact.
        Ptr<Message::Collide> collide = Message::Collide::Create();
        collide->SetCollidedEntity(other);
        obstacle->GetDispatcher()->HandleMessage(collide);
    }

    static Properties::ObstacleProperty* PropertyOf(Game::Entity* obstacle)
    {
        // The cast is unchecked, so the entity must have been made with an ObstacleProperty.
        return static_cast<Properties::ObstacleProperty*>(
            obstacle->FindProperty(Properties::ObstacleProperty::RTTI));
    }

    static nString GraphicsResource(Game::Entity* obstacle)
    {
        Properties::GraphicsProperty* graphics = static_cast<Properties::GraphicsProperty*>(
            obstacle->FindProperty(Properties::GraphicsProperty::RTTI));
        // Reads what is really on display, not the Graphics attribute, since the two can differ.
        // The obstacle must have at least one graphics entity.
        return graphics->GetGraphicsEntities()[0]->GetResourceName();
    }

    /// the ids a client gives the three obstacles of the match level after loading others first
    std::vector<int> MatchLevelIds(int loadedBefore)
    {
        // These loads only move the counter on, so that the reset has something to undo.
        for (int i = 0; i < loadedBefore; i++)
        {
            this->Obstacle(true, 10);
        }
        // the deploy state resets the counter before the match level loads
        Properties::ObstacleProperty::ResetObstacleCounter();
        std::vector<int> ids;
        for (int i = 0; i < 3; i++)
        {
            ids.push_back(this->Obstacle(true, 10)->GetInt(Attr::UniqueObstacleID));
        }
        return ids;
    }

    std::unique_ptr<MatchPeer> peer;
};

TEST_F(ObstacleTest, ClientsWithDifferentHistoriesNumberAMatchLevelAlike)
{
    const std::vector<int> fresh = this->MatchLevelIds(0);
    // The first call leaves the counter at 3 and five more loads take it to 8. Without the reset
    // the ids would be 8, 9 and 10.
    const std::vector<int> afterOtherLevels = this->MatchLevelIds(5);
    EXPECT_EQ(fresh, std::vector<int>({ 0, 1, 2 }));
    EXPECT_EQ(afterOtherLevels, fresh);
}

TEST_F(ObstacleTest, EveryClientReportsAProjectilesContactWhileDestructable)
{
    MatchPeer& host = this->Connect();
    Properties::ObstacleProperty::ResetObstacleCounter();
    // An obstacle that cannot be destroyed takes a number as well: this one is 0, which makes the
    // rock 1.
    Ptr<Game::Entity> sturdy = this->Obstacle(false, 10);
    Ptr<Game::Entity> rock = this->Obstacle(true, 10);
    Touch(sturdy, this->Projectile(3, 4));
    // Neither a contact with nothing nor one with an entity that has damage but no projectile id
    // may send a record.
    Touch(rock, nullptr);
    Touch(rock, this->MakeEntity({}, { Attr::Attribute(Attr::Damage, 4) }));
    Touch(rock, this->Projectile(12, 30));

    ObstacleHit hit = host.Expect<ObstacleHit>(16);
    EXPECT_EQ(hit.obstacleId, 1);
    EXPECT_EQ(hit.projectileId, 12);
    EXPECT_EQ(hit.damage, 30);
    EXPECT_TRUE(host.Receive(200).empty());
}

TEST_F(ObstacleTest, DamageToExactlyZeroDestroysAndLaterHitsChangeNothing)
{
    // The host is connected only so that the silence at the end means something: a record sent by
    // mistake would arrive here.
    MatchPeer& host = this->Connect();
    Ptr<Game::Entity> rock = this->Obstacle(true, 10);
    Properties::ObstacleProperty* obstacle = PropertyOf(rock);
    EXPECT_EQ(GraphicsResource(rock), "test/rock");
    obstacle->TakeDamage(4);
    EXPECT_EQ(GraphicsResource(rock), "test/rock");
    // Health goes from 10 to 6 with the first hit and to exactly 0 with this one. Zero already
    // counts as destroyed.
    obstacle->TakeDamage(6);
    EXPECT_EQ(rock->GetString(Attr::Graphics), "test/rubble");
    // DestroyedGraphics supplies both names, so the physics changes together with the look.
    EXPECT_EQ(rock->GetString(Attr::Physics), "test/rubble");
    EXPECT_EQ(GraphicsResource(rock), "test/rubble");

    // The attribute is put back by hand without touching the graphics. If later damage set the
    // graphics up from it again, the rock would reappear and the check below would fail.
    rock->SetString(Attr::Graphics, "test/rock");
    obstacle->TakeDamage(5);
    Touch(rock, this->Projectile(12, 30));
    EXPECT_EQ(GraphicsResource(rock), "test/rubble");
    EXPECT_TRUE(host.Receive(200).empty());
}
} // namespace
