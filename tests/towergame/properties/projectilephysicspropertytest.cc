//------------------------------------------------------------------------------
//  projectilephysicspropertytest.cc
//
//  Shots and flak triggers on the match client's world: which contacts the
//  host reports as impacts, and what each client plays for an impact.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "foundation/rtti.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "properties/antiprojectilephysicsproperty.h"
#include "properties/projectilephysicsproperty.h"
#include "towergame/clientworld.h"
#include "vfx/shakeeffect.h"
#include "vfx/soundeffect.h"

#include <gtest/gtest.h>

using namespace NetMessage;
using Strings = std::vector<std::string>;

namespace
{
// Shots, flak triggers and other things to touch, on the match client's world. The helpers return
// plain pointers to entities that the entity manager holds, so a pointer must not be used once its
// entity has been deleted and a frame has run.
class ProjectileTest : public ClientWorld
{
protected:
    /// a live shot of a template with a projectile id at a position
    Game::Entity* Shot(const char* templateName, int projectileId, const vector3& at = vector3(1, 2, 3))
    {
        // The template name picks the kind of shot: Projectile, Smoke or Flak.
        Game::Entity* shot =
            this->factoryManager->CreateEntityByTemplate("Projectile", templateName, Game::Entity::LivePool);
        shot->SetInt(Attr::ProjectileID, projectileId);
        // Impact() prints this name for a sound, which shows that the sound was started on the
        // shot.
        shot->SetString(Attr::Name, "shot");
        shot->SetString(PickableAttr(), "Projectile");
        // The shot gets its place before it is attached, so it never goes live anywhere else.
        shot->SetTransform(At(at.x, at.y, at.z), true);
        this->entityManager->AttachEntity(shot);
        return shot;
    }

    /// a live entity of a name and a Pickable value, with one more property when given
    Game::Entity* Thing(const char* name, const char* pickable, Game::Property* more = nullptr)
    {
        Util::Array<Attr::Attribute> attrs;
        attrs.Append(Attr::Attribute(Attr::Name, nString(name)));
        Game::Entity* thing = this->factoryManager->CreateEntityByAttrs("AntiProjectile", attrs, Game::Entity::LivePool);
        thing->SetString(PickableAttr(), pickable);
        // The extra property has to be added before the entity is attached, so that it is there
        // when the entity goes live.
        if (more)
        {
            thing->AttachProperty(more);
        }
        this->entityManager->AttachEntity(thing);
        return thing;
    }

    /// deliver a contact with another entity (null for the ground)
    static void Touch(Game::Entity* entity, Game::Entity* other)
    {
        // Only the given entity hears of the contact. A test that wants both sides to react has to
        // call this twice.
        Ptr<Message::Collide> collide = Message::Collide::Create();
        collide->SetCollidedEntity(other);
        entity->GetDispatcher()->HandleMessage(collide);
    }

    static Properties::ProjectilePhysicsProperty* PhysicsOf(Game::Entity* shot)
    {
        return static_cast<Properties::ProjectilePhysicsProperty*>(
            shot->FindProperty(Properties::ProjectilePhysicsProperty::RTTI));
    }

    /// the shot's impact as every client plays it; the effects it started, one text each:
    /// a bank effect's name and position, a sound's name and its entity's name, "shake" and its position
    Strings Impact(Game::Entity* shot, const vector3& at, bool water)
    {
        const Util::Array<Ptr<VFX::Effect>>& active = this->effects.vfxServer->GetActiveEffects();
        // The array is a reference to the server's own list, which grows during the impact.
        // Entries from this index on are the new effects, and this holds because no frame runs in
        // between that could remove old ones.
        const IndexT before = active.Size();
        PhysicsOf(shot)->Impact(at, water);
        Strings started;
        for (IndexT i = before; i < active.Size(); i++)
        {
            const vector3 p = active[i]->GetTransform().GetPosition();
            nString text;
            if (active[i]->IsA(VFX::SoundEffect::RTTI))
            {
                const VFX::SoundEffect* sound = static_cast<const VFX::SoundEffect*>(active[i].get());
                // The sound is told apart by the entity it plays on, not by a position. The shot
                // must still exist here, which is why the texts are built before the frame below.
                text.Format("sound %s on %s", sound->GetSoundName().Get(),
                            sound->GetEntity()->GetString(Attr::Name).Get());
            }
            else
            {
                // A shake is given a fixed word. The %g format prints whole numbers without
                // decimals, so 10 stays "10" in the expected texts.
                const char* name = active[i]->IsA(VFX::ShakeEffect::RTTI) ? "shake" : active[i]->GetName().Get();
                text.Format("%s %g %g %g", name, p.x, p.y, p.z);
            }
            started.push_back(text.Get());
        }
        // The impact asks for the shot's deletion and this frame carries it out. The caller's shot
        // pointer is no longer valid afterwards.
        this->entityManager->OnFrame();
        return started;
    }

    /// the live entities with a projectile id
    int LiveShots(int projectileId) const
    {
        return this->entityManager->GetEntitiesByAttr(Attr::Attribute(Attr::ProjectileID, projectileId)).Size();
    }
};

TEST_F(ProjectileTest, TypeRecordsNameGameProperty)
{
    for (Foundation::Rtti* rtti :
         { &Properties::ProjectilePhysicsProperty::RTTI, &Properties::AntiProjectilePhysicsProperty::RTTI })
    {
        // Both properties derive directly from Game::Property, so code that looks for a
        // PhysicsProperty by type record does not match them.
        EXPECT_EQ(rtti->GetParent(), &Game::Property::RTTI) << rtti->GetName().Get();
        EXPECT_FALSE(rtti->IsDerivedFrom(Properties::PhysicsProperty::RTTI)) << rtti->GetName().Get();
    }
}

TEST_F(ProjectileTest, KindsComeFromExactNames)
{
    EXPECT_EQ(Properties::ProjectilePhysicsProperty::ProjectileKindFromName("Projectile"), 0);
    EXPECT_EQ(Properties::ProjectilePhysicsProperty::ProjectileKindFromName("Smoke"), 1);
    EXPECT_EQ(Properties::ProjectilePhysicsProperty::ProjectileKindFromName("Flak"), 2);
    // Names are compared with their case, and an unknown one ends the process instead of falling
    // back to a default kind.
    EXPECT_DEATH(Properties::ProjectilePhysicsProperty::ProjectileKindFromName("projectile"),
                 "Incorrect projectiletypename!");
}

TEST_F(ProjectileTest, HostReportsContactsThatCountWithTheWaterByte)
{
    MatchPeer& peer = this->ConnectToScriptedHost();
    // The client is connected as a guest and then told that it hosts, so the records it sends as
    // host arrive at the scripted peer, where they can be read.
    this->client->SetHosting(true);
    Game::Entity* shot = this->Shot("Projectile", 41, vector3(4, 5, 6));
    // Four contacts follow, but only the water and the ground may be reported.
    Touch(shot, this->Thing("Water", "None"));
    Touch(shot, this->Thing("0:1", "SmallObstacle"));
    Game::Entity* crate = this->factoryManager->CreateEntityByTemplate("Object", "Crate", Game::Entity::LivePool);
    this->entityManager->AttachEntity(crate);
    Touch(shot, crate);
    Touch(shot, nullptr);

    ProjectileImpact water = peer.Expect<ProjectileImpact>(15);
    EXPECT_EQ(water.projectileId, 41);
    EXPECT_EQ(water.water, 1);
    // The position sent is the shot's own, not that of the thing it touched.
    EXPECT_EQ(std::vector<float>(water.position, water.position + 3), std::vector<float>({ 4, 5, 6 }));
    // the small obstacle and the entity without Pickable send nothing: the ground contact comes next
    ProjectileImpact ground = peer.Expect<ProjectileImpact>(15);
    EXPECT_EQ(ground.projectileId, 41);
    EXPECT_EQ(ground.water, 0);
}

TEST_F(ProjectileTest, ClientSendsNothingForAContact)
{
    // SetHosting is not called here, so the client is an ordinary guest and leaves the report to
    // the host.
    MatchPeer& peer = this->ConnectToScriptedHost();
    Game::Entity* shot = this->Shot("Projectile", 41);
    Touch(shot, this->Thing("0:1", "Projectile"));
    Touch(shot, nullptr);
    EXPECT_TRUE(peer.Receive(200).empty());
    EXPECT_EQ(this->LiveShots(41), 1);
}

TEST_F(ProjectileTest, FlakTriggerReportsItsShellAtItsOwnPosition)
{
    MatchPeer& peer = this->ConnectToScriptedHost();
    this->client->SetHosting(true);
    Game::Entity* trigger =
        this->Thing("AntiProjectile:77", "AntiProjectile", Properties::AntiProjectilePhysicsProperty::Create());
    // The trigger is moved after it was attached, so the record has to carry its position at the
    // time of the contact.
    trigger->SetTransform(At(7, 8, 9), true);

    // The small obstacle must not set the trigger off; the projectile after it must. The empty
    // Receive at the end shows that one record was sent for the two contacts.
    Touch(trigger, this->Thing("0:2", "SmallObstacle"));
    Touch(trigger, this->Thing("1:0", "Projectile"));
    ProjectileImpact impact = peer.Expect<ProjectileImpact>(15);
    EXPECT_EQ(impact.projectileId, 77);
    EXPECT_EQ(impact.water, 0);
    EXPECT_EQ(std::vector<float>(impact.position, impact.position + 3), std::vector<float>({ 7, 8, 9 }));
    EXPECT_TRUE(peer.Receive(200).empty());
}

// One impact to play. The effects are listed in the order they start, because the test compares
// the whole list, order included.
struct ImpactCase
{
    const char* shot;
    bool water;
    Strings effects;
};

class ProjectileImpactTest : public ProjectileTest, public testing::WithParamInterface<ImpactCase>
{
};

TEST_P(ProjectileImpactTest, SnapsPlaysTheKindsEffectsAndDeletesTheShot)
{
    const ImpactCase& c = GetParam();
    // The effects have to be the same on a guest and on the host; only the fate of the flak
    // trigger differs.
    for (bool hosting : { false, true })
    {
        this->client->SetHosting(hosting);
        Game::Entity* shot = this->Shot(c.shot, 5);
        // The trigger carries the same id as the shot, 5, so it is the one that belongs to it.
        Game::Entity* trigger = this->Thing("AntiProjectile:5", "AntiProjectile");
        EXPECT_EQ(this->Impact(shot, vector3(10, 0, 20), c.water), c.effects) << "hosting " << hosting;
        EXPECT_EQ(this->LiveShots(5), 0);
        // Only a hosting client removes the trigger, and only for flak: Flak while hosting gives
        // true, whereas Flak as a guest or Smoke while hosting gives false. Water makes no
        // difference to this.
        const bool triggerGone = hosting && (nString(c.shot) == "Flak");
        EXPECT_EQ(0 == Entity("AntiProjectile:5"), triggerGone) << "hosting " << hosting;
        if (!triggerGone)
        {
            // A trigger that stayed is cleared away so that the next round finds only its own
            // under this name. If the impact already removed it, the pointer is dead and must not
            // be used, hence the condition.
            this->entityManager->DeleteEntity(trigger);
            this->entityManager->OnFrame();
        }
    }
}

// Water overrides the kind: all three shots give the same splash and sound there. Only a
// Projectile on dry ground adds a shake. Shots start at (1, 2, 3), so 10 0 20 in the texts shows
// that the effects play at the impact position.
INSTANTIATE_TEST_SUITE_P(Kinds, ProjectileImpactTest, testing::Values(
    ImpactCase{ "Projectile", false,
                { "projectile_explosion 10 0 20", "sound Projectile_Explosion on shot", "shake 10 0 20" } },
    ImpactCase{ "Smoke", false, { "projectile_smokebomb 10 0 20", "sound Smoke_Release on shot" } },
    ImpactCase{ "Flak", false, { "projectile_flak 10 0 20", "sound Flak_Explosion on shot" } },
    ImpactCase{ "Projectile", true, { "projectile_watersplash 10 0 20", "sound Water_Explosion on shot" } },
    ImpactCase{ "Smoke", true, { "projectile_watersplash 10 0 20", "sound Water_Explosion on shot" } },
    ImpactCase{ "Flak", true, { "projectile_watersplash 10 0 20", "sound Water_Explosion on shot" } }));

TEST_F(ProjectileTest, ExplosionShakesHalfStrengthWithinThirtyForHalfASecond)
{
    this->Impact(this->Shot("Projectile", 6), vector3(0, 0, 0), false);
    const Util::Array<Ptr<VFX::Effect>>& active = this->effects.vfxServer->GetActiveEffects();
    // Explosion, sound and shake are the only active effects, so the shake is the last, at index
    // 2.
    ASSERT_EQ(active.Size(), 3);
    VFX::ShakeEffect* shake = static_cast<VFX::ShakeEffect*>(active[2].get());
    // Confirms the unchecked cast above before any member of the shake is read.
    ASSERT_TRUE(shake->IsA(VFX::ShakeEffect::RTTI));
    EXPECT_FLOAT_EQ(shake->GetIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(shake->GetRange(), 30.0f);
    EXPECT_DOUBLE_EQ(shake->GetDuration(), 0.5);
}

TEST_F(ProjectileTest, ReceivedImpactRecordEndsTheShotOfItsId)
{
    this->Shot("Smoke", 8);
    this->Shot("Smoke", 9);
    ProjectileImpact impact;
    // Only the id is filled in. It alone decides which of the two smoke shots ends.
    impact.projectileId = 9;
    DeliverRecord(impact);
    // The record takes effect when the client processes its messages, and the deletion it causes
    // is carried out by the frame after it, so both calls are needed in this order.
    this->client->ProcessMessages();
    this->entityManager->OnFrame();
    EXPECT_EQ(this->LiveShots(8), 1);
    EXPECT_EQ(this->LiveShots(9), 0);
}
} // namespace
