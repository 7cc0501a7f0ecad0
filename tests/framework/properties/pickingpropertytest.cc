//------------------------------------------------------------------------------
//  tests/framework/properties/pickingpropertytest.cc
//
//  Picking boxes on the character fixture's hero (joints "root" and "child"
//  one above it): loading by joint name, the pick sphere, near and missing
//  rays, the actor capsule's categories and a missing picking file.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "../graphics/charfixture.h"
#include "gfx2/ngfxserver2.h"
#include "managers/envquerymanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/gfxmessages.h"
#include "physics/collidecategory.h"
#include "physics/boxshape.h"
#include "physics/composite.h"
#include "physics/contactpoint.h"
#include "physics/entity.h"
#include "physics/rigidbody.h"
#include "physics/server.h"
#include "physics/shape.h"
#include "properties/actorgraphicsproperty.h"
#include "properties/actorphysicsproperty.h"
#include "properties/pickingproperty.h"
#include "support/clipcharacter.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
using Properties::PickingProperty;

// a box on the root, a smaller one on the child, and a body naming no joint
const char* const TwoBoxes = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="picking" numBodies="3" numJoints="0" numMeshes="0">
        <RigidBody name="root_Picking" numShapes="1">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Pickable"/>
        </RigidBody>
        <RigidBody name="child" numShapes="1">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="0.5 0.5 0.5" mat="Pickable"/>
        </RigidBody>
        <RigidBody name="tail_Picking" numShapes="1">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Pickable"/>
        </RigidBody>
    </Composite>
</Physics>
)";

// one box centred on the entity's origin
const char* const OriginBox = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="picking" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="root" numShapes="1">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Pickable"/>
        </RigidBody>
    </Composite>
</Physics>
)";

class PickingPropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        ASSERT_TRUE(this->folder.Enter("picking"));
        WriteCharacterFiles(this->folder.Path());
        ASSERT_FALSE(this->HasFatalFailure());
        this->kernel->New("nanimationserver", "/sys/servers/anim");
        this->animTable = Graphics::AnimTable::Create();
        ASSERT_TRUE(this->animTable->Open());
        nTransformNode* hero = this->Node("hero");
        TestSupport::BuildClipCharacter(this->kernel, hero, (this->folder.Path() / "clips.nax2").string());
        hero->PreloadResources();
        this->graphicsServer->SetTime(0.0);
        std::filesystem::create_directories(this->materials.DataFolder() / "physics" / "test");
        this->envQuery = Managers::EnvQueryManager::Create();
    }
    void TearDown() override
    {
        this->entityManager->RemoveAllEntities();
        this->actor = nullptr;
        this->picking = nullptr;
        this->actorPhysics = nullptr;
        this->envQuery = nullptr;
        if (this->animTable.isvalid())
        {
            this->animTable->Close();
        }
        this->animTable = nullptr;
        // entered inside the fixture's folder, so left first
        this->folder.Leave();
        PropsFixture::TearDown();
    }
    /// an idle actor of the hero at a position with graphics, physics and picking, started unless asked not to
    void Make(const char* characterSet = "", const vector3& position = vector3(), bool start = true)
    {
        this->picking = PickingProperty::Create();
        this->actorPhysics = Properties::ActorPhysicsProperty::Create();
        this->actor = this->MakeEntity(
            { Properties::ActorGraphicsProperty::Create(), this->actorPhysics, this->picking },
            { Attr::Attribute(Attr::AttrId(nString("Graphics")), nString("test/hero")),
              Attr::Attribute(Attr::AttrId(nString("AnimSet")), nString("human")),
              Attr::Attribute(Attr::AttrId(nString("CharacterSet")), nString(characterSet)),
              Attr::Attribute(Attr::AttrId(nString("PickingPhysics")), nString("")),
              Attr::Attribute(Attr::AttrId(nString("PolyPickingEnabled")), false),
              Attr::Attribute(Attr::AttrId(nString("Moving")), false),
              Attr::Attribute(Attr::AttrId(nString("Following")), false),
              Attr::Attribute(Attr::AttrId(nString("TargetEntityId")), 0),
              Attr::Attribute(Attr::AttrId(nString("MaxVelocity")), 2.5f),
              Attr::Attribute(Attr::AttrId(nString("RelVelocity")), 1.0f),
              Attr::Attribute(Attr::AttrId(nString("VelocityVector")), vector3()) },
            At(position));
        if (start)
        {
            this->Start();
        }
    }
    /// idle animation, then the actor's start
    void Start()
    {
        Ptr<Message::GfxSetAnimation> idle = Message::GfxSetAnimation::Create();
        idle->SetBaseAnimation("idle");
        idle->SetFadeTime(0.0);
        this->actor->GetDispatcher()->HandleMessage(idle);
        this->actor->OnStart();
    }
    /// a pick ray along x at a height
    void Pick(float height)
    {
        this->Pick(line3(vector3(-10.0f, height, 0.0f), vector3(10.0f, height, 0.0f)));
    }
    void Pick(const line3& ray)
    {
        Ptr<Message::BeginPicking> msg = Message::BeginPicking::Create();
        msg->SetRayStart(ray.start);
        msg->SetRayVector(ray.direction);
        this->actor->GetDispatcher()->HandleMessage(msg);
    }
    void EndPicking()
    {
        Ptr<Message::EndPicking> msg = Message::EndPicking::Create();
        this->actor->GetDispatcher()->HandleMessage(msg);
    }
    Physics::Shape* Capsule() const
    {
        return this->actorPhysics->GetPhysicsEntity()->GetComposite()->GetBodyAt(0)->GetShapeAt(0);
    }
    /// "<in level><category>" of every box and the basement, e.g. "L2 L2 L2"
    std::string Boxes() const
    {
        std::string state;
        for (int i = 0; i <= this->picking->GetNumPickingShapes(); i++)
        {
            const Physics::Shape* shape = (i < this->picking->GetNumPickingShapes())
                                              ? this->picking->GetPickingShape(i)
                                              : this->picking->GetBasementShape();
            state += std::string(shape->GetSpaceId() ? "L" : "-") + std::to_string(shape->GetCategoryBits()) + " ";
        }
        return state;
    }
    Graphics::CharEntity* Character() const
    {
        return static_cast<Properties::ActorGraphicsProperty*>(
                   this->actor->FindProperty(Properties::ActorGraphicsProperty::RTTI))
            ->GetCharEntity();
    }
    bool PolyPicking() const
    {
        return this->actor->GetBool(Attr::BoolAttrId(nString("PolyPickingEnabled")));
    }

    TempFolder folder;
    Ptr<Graphics::AnimTable> animTable;
    Ptr<Managers::EnvQueryManager> envQuery;
    Ptr<PickingProperty> picking;
    Ptr<Properties::ActorPhysicsProperty> actorPhysics;
    Ptr<Game::Entity> actor;
};

TEST_F(PickingPropertyTest, NearRaysPutTheBoxesInAsPickableAndSilenceTheCapsuleUntilAMiss)
{
    this->WritePhysics("test/hero", TwoBoxes);
    this->Make();
    EXPECT_EQ(this->actor->GetString(Attr::StringAttrId(nString("PickingPhysics"))), nString("test/hero"));
    EXPECT_TRUE(this->PolyPicking());
    // "root_Picking" and "child" match joints, "tail_Picking" does not
    ASSERT_EQ(this->picking->GetNumPickingShapes(), 2);
    EXPECT_FALSE(this->picking->IsEnabled());
    EXPECT_EQ(this->Boxes(), "-0 -0 -0 ");
    // boxes from y -0.5 to 1.25 and half a unit around the axis
    EXPECT_NEAR(this->picking->GetPickRadius(), 1.125f, 1e-4f);

    this->Pick(0.0f);
    EXPECT_TRUE(this->picking->IsPickingEnabled());
    EXPECT_TRUE(this->picking->IsEnabled());
    EXPECT_EQ(this->Boxes(), "L2 L2 L2 ");
    EXPECT_EQ(this->Capsule()->GetCategoryBits(), 0u);
    EXPECT_EQ(this->Capsule()->GetCollideBits(), 0u);
    EXPECT_EQ(this->picking->GetPickingShape(0)->GetEntity(), this->picking->GetPhysicsEntity());
    // a second near ray only re-applies
    this->Pick(0.5f);
    EXPECT_EQ(this->Boxes(), "L2 L2 L2 ");

    this->EndPicking();
    EXPECT_EQ(this->Boxes(), "L0 L0 L0 ");
    EXPECT_EQ(this->Capsule()->GetCategoryBits(), (uint32_t)Physics::Character);

    // the radius itself is near; beyond it the boxes leave the level
    this->Pick(this->picking->GetPickRadius());
    EXPECT_EQ(this->Boxes(), "L2 L2 L2 ");
    this->Pick(5.0f);
    EXPECT_FALSE(this->picking->IsPickingEnabled());
    EXPECT_FALSE(this->picking->IsEnabled());
    EXPECT_EQ(this->Boxes(), "-0 -0 -0 ");
    EXPECT_EQ(this->Capsule()->GetCategoryBits(), (uint32_t)Physics::Character);
}

TEST_F(PickingPropertyTest, BoxesCentredOnTheOriginWithTheHeadThereStillPick)
{
    // pick centre ratio 0 / 0: the entity's origin, not a centre that no ray comes near
    this->WritePhysics("test/hero", OriginBox);
    this->Make();
    ASSERT_EQ(this->picking->GetNumPickingShapes(), 1);
    this->Pick(0.0f);
    EXPECT_EQ(this->picking->GetPickCenter().x, 0.0f);
    EXPECT_TRUE(this->picking->IsPickingEnabled());
}

TEST_F(PickingPropertyTest, MissingFileSwitchesPickingOffButMakesTheBasement)
{
    this->WritePhysics("test/hero", TwoBoxes);
    // with a character set the file is "test/hero/skeleton", which does not exist
    this->Make("red");
    EXPECT_EQ(this->actor->GetString(Attr::StringAttrId(nString("PickingPhysics"))), nString("test/hero/skeleton"));
    EXPECT_FALSE(this->PolyPicking());
    EXPECT_EQ(this->picking->GetNumPickingShapes(), 0);
    ASSERT_NE(this->picking->GetBasementShape(), nullptr);
    this->Pick(0.0f);
    EXPECT_FALSE(this->picking->IsPickingEnabled());
    EXPECT_NE(this->Capsule()->GetCategoryBits(), 0u);
}

TEST_F(PickingPropertyTest, TheMouseHitsABoxWhilePickingAndTheCapsuleOtherwise)
{
    this->WritePhysics("test/hero", TwoBoxes);
    // the mouse ray of the default view runs down -z at height 0: 0.8 above the actor's feet, through
    // the child's box (front face 0.25 before the actor) and the capsule (0.3 before it)
    this->Make("", vector3(0.0f, -0.8f, -5.0f));
    const vector2 centre(0.5f, 0.5f);
    const float length = 50.0f;
    Physics::FilterSet filter;
    filter.SetCollideBits(Managers::EnvQueryManager::DefaultFilter);
    Physics::Server* physicsServer = Physics::Server::Instance();
    const int capsuleId = this->actorPhysics->GetPhysicsEntity()->GetUniqueId();

    const Physics::ContactPoint* contact = physicsServer->GetClosestContactUnderMouse(centre, length, filter);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->GetEntityId(), capsuleId);

    this->Pick(nGfxServer2::Instance()->ComputeWorldMouseRay(centre, length));
    ASSERT_TRUE(this->picking->IsPickingEnabled());
    contact = physicsServer->GetClosestContactUnderMouse(centre, length, filter);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->GetEntityId(), this->picking->GetPhysicsEntity()->GetUniqueId());
    EXPECT_NEAR(contact->GetPosition().z, -4.75f, 1e-3f);

    this->EndPicking();
    contact = physicsServer->GetClosestContactUnderMouse(centre, length, filter);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->GetEntityId(), capsuleId);
}

TEST_F(PickingPropertyTest, BoxSizesTakeTheJointVariationScaleOnceAtStart)
{
    this->WritePhysics("test/hero", TwoBoxes);
    this->Make("", vector3(), false);
    Graphics::CharEntity* character = this->Character();
    character->GetJoint(character->GetJointIndex("child"))->SetVariationScale(vector3(2.0f, 3.0f, 4.0f));
    this->Start();
    ASSERT_EQ(this->picking->GetNumPickingShapes(), 2);
    const auto size = [this](int i) {
        return static_cast<Physics::BoxShape*>(this->picking->GetPickingShape(i))->GetSize();
    };
    EXPECT_TRUE(size(0).IsEqual(vector3(1.0f, 1.0f, 1.0f), 1e-6f));
    EXPECT_TRUE(size(1).IsEqual(vector3(1.0f, 1.5f, 2.0f), 1e-6f));
    // the scaled child box reaches 1.75 above the feet and a unit to the front and back
    EXPECT_NEAR(this->picking->GetPickRadius(), 0.5f * vector3(1.0f, 2.25f, 2.0f).Length(), 1e-4f);

    // picking neither scales again nor loses the scale
    this->Pick(0.0f);
    this->EndPicking();
    this->Pick(5.0f);
    EXPECT_TRUE(size(1).IsEqual(vector3(1.0f, 1.5f, 2.0f), 1e-6f));
}
} // namespace
