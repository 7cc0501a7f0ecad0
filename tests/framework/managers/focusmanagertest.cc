//------------------------------------------------------------------------------
//  tests/framework/managers/focusmanagertest.cc
//
//  The input and camera focus slots, stepping and the default camera.
//------------------------------------------------------------------------------
#include "entitymanagerfixture.h"

#include "properties/cameraproperty.h"
#include "properties/inputproperty.h"
#include "properties/videocameraproperty.h"

using EntityWorld::EntityManagerFixture;
using Game::Entity;

namespace
{
// Attaches entities with chosen focus properties and follows two records of focus: the focus
// manager's input and camera slots, and the flags on the entities themselves. The tests compare
// both, because the two can differ for a while, as with a default camera that is waiting for the
// next frame. The order in which entities are attached matters, since stepping walks through them
// in that order and wraps around at the end.
class FocusManagerTest : public EntityManagerFixture
{
protected:
    /// attach an entity with the given focus properties: I input, C camera, V video camera
    Ptr<Entity> Attach(const char* name, const char* kinds)
    {
        // The entity starts without properties; they are added before it is attached to the entity
        // manager. "IC" gives it an input and a camera property, an empty string none.
        Ptr<Entity> e = MakeEntity(name, {});
        for (const char* k = kinds; *k; k++)
        {
            switch (*k)
            {
                case 'I': e->AttachProperty(Properties::InputProperty::Create()); break;
                case 'C': e->AttachProperty(Properties::CameraProperty::Create()); break;
                case 'V': e->AttachProperty(Properties::VideoCameraProperty::Create()); break;
            }
        }
        entityManager->AttachEntity(e);
        return e;
    }

    static bool HasInputFocus(Entity* e)
    {
        // Reads the flag on the entity and does not ask the focus manager, so a test can tell a
        // moved slot from a cleared flag.
        return e->GetBool(Attr::BoolAttrId(nString("InputFocus")));
    }

    static bool HasCameraFocus(Entity* e)
    {
        return e->GetBool(Attr::BoolAttrId(nString("CameraFocus")));
    }
};
} // namespace

TEST_F(FocusManagerTest, InputFocusMovesAndIsClearedFromEveryInputProperty)
{
    Ptr<Entity> a = Attach("A", "I");
    Ptr<Entity> b = Attach("B", "I");
    Ptr<Entity> plain = Attach("P", "");

    focusManager->SetInputFocusEntity(a);
    EXPECT_EQ(focusManager->GetInputFocusEntity(), a.get());
    EXPECT_TRUE(HasInputFocus(a));
    // a stale flag on another entity is cleared as well
    b->SetBool(Attr::BoolAttrId(nString("InputFocus")), true);

    // An entity without an input property cannot take the input focus. The call still takes it
    // from the others and leaves the slot empty.
    focusManager->SetInputFocusEntity(plain);
    EXPECT_EQ(focusManager->GetInputFocusEntity(), nullptr);
    EXPECT_FALSE(HasInputFocus(a));
    EXPECT_FALSE(HasInputFocus(b));

    focusManager->SetInputFocusEntity(b);
    focusManager->SetInputFocusEntity(nullptr);
    EXPECT_EQ(focusManager->GetInputFocusEntity(), nullptr);
    EXPECT_FALSE(HasInputFocus(b));
}

TEST_F(FocusManagerTest, FocusEntityNeedsBothSlotsOnOneEntity)
{
    Ptr<Entity> player = Attach("Pl", "IC");
    Ptr<Entity> camera = Attach("Ca", "C");

    focusManager->SetInputFocusEntity(player);
    // With the camera slot still empty there is no common focus entity, and the result is null.
    // Two filled slots that hold different entities trip an assertion instead, as the end of this
    // test shows.
    EXPECT_EQ(focusManager->GetFocusEntity(), nullptr);

    focusManager->SetFocusEntity(player);
    EXPECT_EQ(focusManager->GetFocusEntity(), player.get());
    EXPECT_TRUE(HasInputFocus(player));
    EXPECT_TRUE(HasCameraFocus(player));

    // This moves the camera slot alone; the input slot stays with the player, so the two now
    // disagree.
    focusManager->SetCameraFocusEntity(camera);
    EXPECT_FALSE(HasCameraFocus(player));
    EXPECT_TRUE(HasCameraFocus(camera));
    EXPECT_DEATH(focusManager->GetFocusEntity(), "this->cameraFocusEntity == this->inputFocusEntity");
}

TEST_F(FocusManagerTest, SteppingCyclesThroughSuitableEntities)
{
    // The slots are C1 at 0, In at 1 and C2 at 2. The first step passes In, which has no camera,
    // and takes C2; the next wraps around to C1, and the third passes In again. A video camera
    // counts as a camera here.
    Ptr<Entity> c1 = Attach("C1", "C");
    Ptr<Entity> in = Attach("In", "I");
    Ptr<Entity> c2 = Attach("C2", "V");

    // no camera yet: the search starts at the first slot, so the first one examined is the second entity
    focusManager->SetCameraFocusToNextEntity();
    EXPECT_EQ(focusManager->GetCameraFocusEntity(), c2.get());
    focusManager->SetCameraFocusToNextEntity();
    EXPECT_EQ(focusManager->GetCameraFocusEntity(), c1.get());
    focusManager->SetCameraFocusToNextEntity();
    EXPECT_EQ(focusManager->GetCameraFocusEntity(), c2.get());
    EXPECT_FALSE(HasCameraFocus(c1));

    // the only input entity gets the focus back
    focusManager->SetInputFocusToNextEntity();
    EXPECT_EQ(focusManager->GetInputFocusEntity(), in.get());
    // The search goes all the way round and ends at the entity it started from, which keeps its
    // focus.
    focusManager->SetInputFocusToNextEntity();
    EXPECT_EQ(focusManager->GetInputFocusEntity(), in.get());
    EXPECT_TRUE(HasInputFocus(in));

    // both: none has a camera and an input property, nothing changes
    focusManager->SetFocusToNextEntity();
    EXPECT_EQ(focusManager->GetCameraFocusEntity(), c2.get());
    EXPECT_EQ(focusManager->GetInputFocusEntity(), in.get());
}

TEST_F(FocusManagerTest, SteppingBothMovesToTheNextPlayerAndSkipsUnknownCurrent)
{
    Ptr<Entity> p1 = Attach("P1", "IC");
    // X has a camera but no input property, so stepping both slots from P1 passes it and reaches
    // P2. The step after that wraps around to P1.
    Attach("X", "C");
    Ptr<Entity> p2 = Attach("P2", "IC");
    focusManager->SetFocusEntity(p1);

    focusManager->SetFocusToNextEntity();
    EXPECT_EQ(focusManager->GetFocusEntity(), p2.get());
    focusManager->SetFocusToNextEntity();
    EXPECT_EQ(focusManager->GetFocusEntity(), p1.get());

    // a camera focus entity that is not attached: stepping does nothing
    Ptr<Entity> outside = MakeEntity("O", {Properties::CameraProperty::Create()});
    // The entity is never attached, so the test activates and deactivates it by hand. The camera
    // slot is emptied before the deactivation.
    outside->OnActivate();
    focusManager->SetCameraFocusEntity(outside);
    focusManager->SetCameraFocusToNextEntity();
    EXPECT_EQ(focusManager->GetCameraFocusEntity(), outside.get());
    focusManager->SetCameraFocusEntity(nullptr);
    outside->OnDeactivate();
}

TEST_F(FocusManagerTest, DefaultCameraPrefersAVideoCameraAndWaitsForTheFrame)
{
    // With no camera entity attached there is nothing to choose, which the return value reports.
    EXPECT_FALSE(focusManager->SetDefaultCameraFocus());
    Ptr<Entity> plain = Attach("Pl", "C");
    Ptr<Entity> video = Attach("Vi", "V");
    Ptr<Entity> later = Attach("La", "V");
    focusManager->SetCameraFocusEntity(plain);

    // The old camera loses its flag at once, but the slot still names it until OnFrame runs. In
    // between, slot and flag disagree.
    EXPECT_TRUE(focusManager->SetDefaultCameraFocus());
    EXPECT_EQ(focusManager->GetCameraFocusEntity(), plain.get());
    EXPECT_FALSE(HasCameraFocus(plain));

    focusManager->OnFrame();
    // Vi wins over Pl, which was attached earlier but has a plain camera, and over La, a video
    // camera attached later.
    EXPECT_EQ(focusManager->GetCameraFocusEntity(), video.get());
    EXPECT_TRUE(HasCameraFocus(video));
    EXPECT_FALSE(HasCameraFocus(later));
}

TEST_F(FocusManagerTest, PropertiesClaimAndReleaseTheFocusThemselves)
{
    Ptr<Entity> e = MakeEntity("E", {Properties::InputProperty::Create(), Properties::CameraProperty::Create()});
    // Both flags are set before the entity is attached. Attaching it with the game server started
    // fills both slots, with no call to the focus manager.
    e->SetBool(Attr::BoolAttrId(nString("InputFocus")), true);
    e->SetBool(Attr::BoolAttrId(nString("CameraFocus")), true);
    gameServer->Start();

    entityManager->AttachEntity(e);
    EXPECT_EQ(focusManager->GetFocusEntity(), e.get());

    // Removing the entity empties the slots too, so the manager keeps no pointer to a removed
    // entity.
    entityManager->RemoveAllEntities();
    EXPECT_EQ(focusManager->GetInputFocusEntity(), nullptr);
    EXPECT_EQ(focusManager->GetCameraFocusEntity(), nullptr);
}
