//------------------------------------------------------------------------------
//  tests/framework/properties/actorgraphicspropertytest.cc
//
//  The actor graphics property on the character fixture's hero in the stock
//  properties' world: the character entity, animation requests, joints,
//  hotspots, attachments and their hiding by the camera.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "../graphics/charfixture.h"
#include "anim2/nanimclipscheduler.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "particle/nparticleserver2.h"
#include "properties/actorgraphicsproperty.h"
#include "support/clipcharacter.h"
#include "support/matrixnear.h"
#include "support/particlenode.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using Properties::ActorGraphicsProperty;

// Make builds the actor; Send and the small helpers above it deliver messages that are handled
// before the call returns, so answers can be read from the message at once. RenderAt and
// DrawFrameAt advance the graphics time, which no message does.
class ActorGraphicsPropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        ASSERT_TRUE(this->folder.Enter("actorgraphics"));
        WriteCharacterFiles(this->folder.Path());
        // A fatal assertion inside a helper ends only that helper, so the failure is asked for
        // here to end SetUp as well.
        ASSERT_FALSE(this->HasFatalFailure());
        // Has to exist before the clip character is built and its resources are loaded.
        this->kernel->New("nanimationserver", "/sys/servers/anim");
        this->animTable = Graphics::AnimTable::Create();
        ASSERT_TRUE(this->animTable->Open());
        // Nodes are asked for by resource names with "test/" in front: this one is "test/hero" in
        // Make, and the sword below is "test/sword" in AddSword.
        nTransformNode* hero = this->Node("hero");
        TestSupport::BuildClipCharacter(this->kernel, hero, (this->folder.Path() / "clips.nax2").string());
        hero->PreloadResources();
        this->Node("sword");
        // The times given to RenderAt and DrawFrameAt are absolute and count from this zero.
        this->graphicsServer->SetTime(0.0);
    }
    void TearDown() override
    {
        // Entities go first, so that their properties deactivate while the animation table is
        // still open and the servers still exist.
        this->entityManager->RemoveAllEntities();
        this->actor = nullptr;
        this->graphics = nullptr;
        // TearDown also runs when SetUp has ended early on a failed assertion, and then there may
        // be no table to close.
        if (this->animTable.isvalid())
        {
            this->animTable->Close();
        }
        this->animTable = nullptr;
        // entered inside the fixture's folder, so left first
        this->folder.Leave();
        PropsFixture::TearDown();
    }
    /// an actor of the hero at a position
    void Make(const vector3& position, const char* animSet = "human")
    {
        // Kept in the fixture so that Character() can ask the property directly instead of going
        // through a message.
        this->graphics = ActorGraphicsProperty::Create();
        this->actor = this->MakeEntity({ this->graphics },
                                       { Attr::Attribute(Attr::AttrId(nString("Graphics")), nString("test/hero")),
                                         Attr::Attribute(Attr::AttrId(nString("AnimSet")), nString(animSet)),
                                         Attr::Attribute(Attr::AttrId(nString("CharacterSet")), nString("")),
                                         Attr::Attribute(Attr::AttrId(nString("Id")), nString("hero1")) },
                                       At(position));
    }
    void Send(Message::Msg* msg)
    {
        this->actor->GetDispatcher()->HandleMessage(msg);
    }
    // An empty name leaves its part alone: an empty base keeps the running base, and an empty
    // overlay keeps the running overlay. Only stopOverlay takes the overlay away.
    void SetAnimation(const char* base, const char* overlay = "", bool stopOverlay = false)
    {
        Ptr<Message::GfxSetAnimation> msg = Message::GfxSetAnimation::Create();
        msg->SetBaseAnimation(base);
        msg->SetOverlayAnimation(overlay);
        msg->SetStopOverlay(stopOverlay);
        msg->SetFadeTime(0.0);
        this->Send(msg);
    }
    // With replace set, whatever hangs on the same joint is removed first; attachments on other
    // joints stay.
    void AddSword(const char* joint, bool replace)
    {
        Ptr<Message::GfxAddAttachment> msg = Message::GfxAddAttachment::Create();
        msg->SetJointName(joint);
        msg->SetResourceName("test/sword");
        msg->SetReplace(replace);
        this->Send(msg);
    }
    // The property fills the list into the query message. The returned array holds references of
    // its own, so the entities can still be examined after the actor has dropped them.
    Util::Array<Ptr<Graphics::Entity>> Attachments()
    {
        Ptr<Message::GfxGetAttachmentEntities> msg = Message::GfxGetAttachmentEntities::Create();
        this->Send(msg);
        return msg->GetEntities();
    }
    /// one rendered frame of the actor at a graphics time
    void RenderAt(double time)
    {
        this->graphicsServer->SetTime(time);
        // Only the actor's own render step runs; nothing is drawn. That step is where attachments
        // are placed, shown or hidden.
        this->actor->OnRender();
    }
    /// one frame of the graphics server at a graphics time
    void DrawFrameAt(double time)
    {
        this->graphicsServer->SetTime(time);
        // Render and EndRender may follow only a successful BeginRender. On failure this leaves
        // the helper alone, and the calling test goes on.
        ASSERT_TRUE(this->graphicsServer->BeginRender());
        this->graphicsServer->Render();
        this->graphicsServer->EndRender();
    }
    // A plain pointer, so a test that looks at the character after removing the actor must hold it
    // in a Ptr.
    Graphics::CharEntity* Character() const
    {
        return this->graphics->GetCharEntity();
    }

    TempFolder folder;
    Ptr<Graphics::AnimTable> animTable;
    Ptr<ActorGraphicsProperty> graphics;
    Ptr<Game::Entity> actor;
};

TEST_F(ActorGraphicsPropertyTest, ActivationAttachesOneCharacterWithTheAnimationMapping)
{
    this->Make(vector3(0, 0, -10));
    ASSERT_EQ(this->graphics->GetGraphicsEntities().Size(), 1);
    Graphics::CharEntity* character = this->Character();
    EXPECT_EQ(character->GetResourceName(), nString("test/hero"));
    EXPECT_EQ(character->GetAnimationMapping(), nString("human"));
    EXPECT_TRUE(character->IsActive());
    EXPECT_NE(character->GetCell(), nullptr);
    EXPECT_NEAR((character->GetTransform().GetPosition() - vector3(0, 0, -10)).Length(), 0.0f, 1e-5f);

    // UpdateTransform moves the character only
    Ptr<Message::UpdateTransform> move = Message::UpdateTransform::Create();
    // Takes effect during the send; no frame is needed before the position is compared.
    move->SetTransform(At(vector3(1, 0, -10)));
    this->Send(move);
    EXPECT_NEAR((character->GetTransform().GetPosition() - vector3(1, 0, -10)).Length(), 0.0f, 1e-5f);

    // The statement runs in a child process, so the graphics and actor members of this test keep
    // their values. The expected text names the entity by its Id attribute.
    EXPECT_DEATH(this->Make(vector3(0, 0, 0), ""), "entity 'hero1' has empty AnimSet attribute");
}

TEST_F(ActorGraphicsPropertyTest, SetAnimationKeepsARunningBaseAndCanStopOnlyTheOverlay)
{
    this->Make(vector3(0, 0, -10));
    Graphics::CharEntity* character = this->Character();
    this->SetAnimation("walk", "wave");
    // The base name alone would not reveal a restart, as one name can stand for several clips; the
    // clip and its start time are both remembered.
    const nString walkClip = character->GetBaseAnimationClip();
    ASSERT_TRUE(walkClip.IsValid());
    EXPECT_EQ(character->GetOverlayAnimation(), nString("wave"));
    const float startTime = character->GetClipScheduler()->GetClipStartTime(character->FindClip(walkClip));

    // The clock moves on, so a restarted clip would show a start time other than the remembered
    // one.
    this->graphicsServer->SetTime(0.5);
    this->SetAnimation("walk", "");
    EXPECT_EQ(character->GetBaseAnimationClip(), walkClip);
    EXPECT_EQ(character->GetClipScheduler()->GetClipStartTime(character->FindClip(walkClip)), startTime);
    EXPECT_EQ(character->GetOverlayAnimation(), nString("wave"));

    // stopping the overlay lets the character pick among the base's variations again
    this->SetAnimation("walk", "", true);
    // Only the name is compared here, since the clip behind it may have changed.
    EXPECT_EQ(character->GetBaseAnimation(), nString("walk"));
    EXPECT_TRUE(character->GetOverlayAnimation().IsEmpty());

    // Overlay only, then stop only, both with an empty base: "walk" must survive the two of them.
    this->SetAnimation("", "nod");
    this->SetAnimation("", "", true);
    EXPECT_EQ(character->GetBaseAnimation(), nString("walk"));
    EXPECT_TRUE(character->GetOverlayAnimation().IsEmpty());

    Ptr<Message::GfxGetActiveAnimation> active = Message::GfxGetActiveAnimation::Create();
    this->Send(active);
    EXPECT_EQ(active->GetAnimName(), nString("walk"));
    // The same message is sent again; the flag turns the answer from the animation's name into the
    // name of the clip playing for it.
    active->SetResolvedName(true);
    this->Send(active);
    EXPECT_EQ(active->GetAnimName(), character->GetBaseAnimationClip());
}

TEST_F(ActorGraphicsPropertyTest, HotspotTimeIsFramesOverTimeFactorsAtTwentyFivePerSecond)
{
    this->Make(vector3(0, 0, -10));
    Ptr<Message::GfxGetHotspotTime> msg = Message::GfxGetHotspotTime::Create();
    msg->SetAnimName("wave");
    msg->SetHotspotName("hit");
    this->Send(msg);
    // the wave clip's "hit" lies at frame 1.25
    EXPECT_NEAR(msg->GetTime(), 1.25 * 0.04, 1e-6);
    // A character running at double speed reaches the hotspot in half the time: 0.05 seconds
    // become 0.025.
    this->Character()->SetTimeFactor(2.0f);
    this->Send(msg);
    EXPECT_NEAR(msg->GetTime(), 1.25 * 0.04 / 2.0, 1e-6);
    // The message still carries 0.025 from the previous send, so the zero has to be written by the
    // handling of the unknown name.
    msg->SetHotspotName("miss");
    this->Send(msg);
    EXPECT_EQ(msg->GetTime(), 0.0);
}

TEST_F(ActorGraphicsPropertyTest, JointMatrixIsLocalOrWorldAndAnUnknownJointIsNotFound)
{
    this->Make(vector3(5, 0, 0));
    this->SetAnimation("idle");
    Ptr<Message::GfxGetJointMatrix> msg = Message::GfxGetJointMatrix::Create();
    msg->SetJointName("child");
    this->Send(msg);
    ASSERT_TRUE(msg->GetJointFound());
    EXPECT_TRUE(msg->GetMatrixValid());
    // The joint lies one unit above the character's origin. In the world it also has a half turn
    // about y, which leaves (0, 1, 0) in place, and the actor's position: (5, 1, 0).
    matrix44 world;
    world.RotateY(std::numbers::pi_v<float>);
    world.Translate(vector3(5, 1, 0));
    TestSupport::ExpectMatrixNear(msg->GetMatrix(), world);
    // In character space both the half turn and the actor's position drop out.
    msg->SetCharacterSpace(true);
    this->Send(msg);
    TestSupport::ExpectMatrixNear(msg->GetMatrix(), At(vector3(0, 1, 0)));

    Ptr<Message::GfxGetJointMatrix> missing = Message::GfxGetJointMatrix::Create();
    missing->SetJointName("nose");
    // Preset to true, so the false expected below must come from the handler and not from the
    // message's initial value.
    missing->SetJointFound(true);
    this->Send(missing);
    EXPECT_FALSE(missing->GetJointFound());
    EXPECT_FALSE(missing->GetMatrixValid());
}

TEST_F(ActorGraphicsPropertyTest, ReplacingAttachmentLeavesOnlyTheNewOne)
{
    this->Make(vector3(0, 0, -10));
    // Without replace, a joint may carry several attachments: two here plus one on the root make
    // three.
    this->AddSword("child", false);
    this->AddSword("child", false);
    this->AddSword("root", false);
    EXPECT_EQ(this->Attachments().Size(), 3);
    // Both swords on "child" go and one new one comes: 3 - 2 + 1 = 2, with the root's sword
    // untouched.
    this->AddSword("child", true);
    const Util::Array<Ptr<Graphics::Entity>> attachments = this->Attachments();
    ASSERT_EQ(attachments.Size(), 2);
    Ptr<Message::GfxHasAttachment> has = Message::GfxHasAttachment::Create();
    has->SetJointName("child");
    this->Send(has);
    EXPECT_TRUE(has->GetFound());

    // deactivation takes every attachment out of the level
    this->Remove(this->actor);
    EXPECT_FALSE(attachments[0]->IsActive());
    EXPECT_FALSE(attachments[1]->IsActive());
}

TEST_F(ActorGraphicsPropertyTest, AttachmentsHideOffScreenAndReturnPlacedInTheSameFrame)
{
    // characters beyond 50 from the camera at the origin are off screen
    this->graphicsServer->SetEntityClassDistances(&Graphics::CharEntity::RTTI, 0.0f, 50.0f, 0.0f);
    this->Make(vector3(0, 0, -10));
    this->AddSword("child", true);
    Graphics::Entity* sword = this->Attachments()[0];
    // A new attachment stays hidden until a render step has given it a place on its joint.
    EXPECT_FALSE(sword->GetVisible());
    this->RenderAt(0.1);
    EXPECT_TRUE(sword->GetVisible());

    // far away: hidden and not moved
    Ptr<Message::UpdateTransform> move = Message::UpdateTransform::Create();
    move->SetTransform(At(vector3(0, 0, -100)));
    this->Send(move);
    // Read after the message and before the frame, so the comparison below covers what the frame
    // does.
    const vector3 before = sword->GetTransform().GetPosition();
    this->RenderAt(0.2);
    EXPECT_FALSE(sword->GetVisible());
    EXPECT_NEAR((sword->GetTransform().GetPosition() - before).Length(), 0.0f, 1e-5f);

    // Back in range. The first frame must both show and place the sword: x is 3 at once, so it
    // never appears at its old place.
    move->SetTransform(At(vector3(3, 0, -10)));
    this->Send(move);
    this->RenderAt(0.3);
    EXPECT_TRUE(sword->GetVisible());
    EXPECT_NEAR(sword->GetTransform().GetPosition().x, 3.0f, 1e-4f);

    // an invisible character leaves its attachments alone until it is shown again
    Ptr<Message::GfxSetVisible> visible = Message::GfxSetVisible::Create();
    // Visibility reaches the attachments during the send. The frame at 0.4 then shows that being
    // in camera range does not bring them back while the character itself is invisible.
    visible->SetVisible(false);
    this->Send(visible);
    EXPECT_FALSE(this->Character()->GetVisible());
    EXPECT_FALSE(sword->GetVisible());
    this->RenderAt(0.4);
    EXPECT_FALSE(sword->GetVisible());
    visible->SetVisible(true);
    this->Send(visible);
    EXPECT_TRUE(sword->GetVisible());
}

TEST_F(ActorGraphicsPropertyTest, DeactivationLetsLivingParticlesFadeBeforeTheCharacterGoes)
{
    Nvx2Fixtures meshes;
    // The test opens the particle server and sets up the scene tree itself, and undoes both at its
    // end in reverse order.
    nParticleServer2::Instance()->Open();
    this->treeServer->Setup();
    // Placed under the hero node before Make, so the character created there includes the emitter.
    nParticleShapeNode2* sparks = TestSupport::EmittingParticleNode(this->kernel, "/res/gfx/test/hero/sparks");
    this->Make(vector3(0, 0, -3));
    this->SetAnimation("idle");
    // Held by Ptr, as the character is examined after its actor has been removed.
    Ptr<Graphics::CharEntity> character = this->Character();
    // The first frame starts the emission and the second lets it run, so the first particle is
    // about 1.5 - 0.5 = 1.0 seconds old.
    this->DrawFrameAt(0.5);
    this->DrawFrameAt(1.5);
    // Emitters are kept per render context, so this one belongs to this character only.
    nParticle2Emitter* emitter = sparks->GetEmitter(&character->GetRenderContext());
    ASSERT_GT(emitter->GetNumParticles(), 0);
    const double oldest = emitter->GetParticleAt(0).age;
    EXPECT_NEAR(oldest, 1.0, 0.1);

    this->Remove(this->actor);
    EXPECT_TRUE(character->IsActive()) << "kept in the level while its particles live";
    // The level keeps the character on its list of delayed removals instead of taking it out at
    // once.
    EXPECT_EQ(this->graphicsLevel->GetNumDelayedRemovals(), 1);
    // stopped: a later frame adds no particle
    const int count = emitter->GetNumParticles();
    this->DrawFrameAt(2.0);
    EXPECT_EQ(emitter->GetNumParticles(), count);
    EXPECT_TRUE(character->IsActive());

    // gone once the game time passes the oldest particle's age
    this->timeSource->UpdateTime(oldest + 0.01);
    this->DrawFrameAt(2.1);
    EXPECT_FALSE(character->IsActive());
    EXPECT_EQ(this->graphicsLevel->GetNumDelayedRemovals(), 0);
    this->treeServer->Discard();
    nParticleServer2::Instance()->Close();
}
} // namespace
