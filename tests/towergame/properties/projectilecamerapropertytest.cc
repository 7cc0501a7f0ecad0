//------------------------------------------------------------------------------
//  projectilecamerapropertytest.cc
//
//  Riding along with a shot on the stock properties' world: the camera on
//  the shot while Control is held with the shot itself hidden, back to the
//  tower when it is released, the shot ends or the focus is taken from it,
//  and nothing to return to once the tower is gone.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "framework/properties/propsfixture.h"
#include "input2/inputevent.h"
#include "properties/graphicsproperty.h"
#include "properties/projectilecameraproperty.h"

#include <gtest/gtest.h>

namespace
{
class ProjectileCameraTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->Node("shell");
        this->tower = this->MakeEntity(
            { Properties::CameraProperty::Create() },
            { Attr::Attribute(Attr::CameraFocus, false), Attr::Attribute(Attr::TowerCameraOffset, vector3(0, 5, 0)),
              Attr::Attribute(Attr::TowerCameraPosition, vector3(0, 1, -4)),
              Attr::Attribute(Attr::TowerCameraLookatDirection, vector3(0, 0, 1)) },
            At(vector3(10, 0, 10)));
        this->shot = this->Shot((int)this->tower->GetUniqueId());
    }

    void TearDown() override
    {
        this->shot = nullptr;
        this->tower = nullptr;
        PropsFixture::TearDown();
    }

    /// a shot with graphics at (0, 20, 0) flying along +x that returns to an entity id, with the camera focus
    Ptr<Game::Entity> Shot(int returnId)
    {
        Ptr<Game::Entity> entity = this->MakeEntity(
            { Properties::GraphicsProperty::Create(), Properties::ProjectileCameraProperty::Create() },
            { Attr::Attribute(Attr::CameraFocus, true), Attr::Attribute(Attr::VelocityVector, vector3(3, 0, 0)),
              Attr::Attribute(Attr::IdOfEntityToFocusWhenDone, returnId),
              Attr::Attribute(Attr::Graphics, "test/shell") },
            At(vector3(0, 20, 0)));
        entity->OnStart();
        this->focusManager->SetFocusEntity(entity);
        this->focusManager->OnFrame();
        return entity;
    }

    /// one frame in which Control goes down or up (Control counts as pressed in the frame it goes up)
    void Frame(Input2::InputEvent::Type control)
    {
        this->inputServer->BeginFrame();
        Input2::InputEvent event;
        event.SetType(control);
        event.SetKey(Input2::Key::Control);
        this->inputServer->PutEvent(event);
        this->entityManager->OnFrame();
        this->focusManager->OnFrame();
        this->inputServer->EndFrame();
    }

    /// one frame without input
    void Frame()
    {
        this->inputServer->BeginFrame();
        this->entityManager->OnFrame();
        this->focusManager->OnFrame();
        this->inputServer->EndFrame();
    }

    /// true while the shot's graphics are drawn
    bool ShotShown() const
    {
        const Util::Array<Ptr<Graphics::Entity>>& entities =
            static_cast<Properties::GraphicsProperty*>(this->shot->FindProperty(Properties::GraphicsProperty::RTTI))
                ->GetGraphicsEntities();
        EXPECT_EQ(entities.Size(), 1);
        return (entities.Size() > 0) && entities[0]->GetVisible();
    }

    bool CameraAt(const vector3& position) const
    {
        return this->camera->GetTransform().GetPosition().IsEqual(position, 1e-5f);
    }

    Ptr<Game::Entity> tower;
    Ptr<Game::Entity> shot;
};

TEST_F(ProjectileCameraTest, AShotNeverTakesTheCameraWhenItAppears)
{
    Ptr<Game::Entity> fresh = this->MakeEntity(
        { Properties::ProjectileCameraProperty::Create() },
        { Attr::Attribute(Attr::CameraFocus, true), Attr::Attribute(Attr::VelocityVector, vector3(1, 0, 0)),
          Attr::Attribute(Attr::IdOfEntityToFocusWhenDone, 0) });
    fresh->OnStart();
    this->focusManager->OnFrame();
    EXPECT_FALSE(fresh->GetBool(Attr::CameraFocus));
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), this->shot.get());
}

TEST_F(ProjectileCameraTest, RidesWhileControlIsHeldAndReturnsForOneReleasedFrame)
{
    this->Frame(Input2::InputEvent::KeyDown);
    EXPECT_TRUE(this->CameraAt(vector3(0, 20, 0)));
    // looking along the flight: the camera's z axis points against it
    EXPECT_TRUE(this->camera->GetTransform().GetZAxis().IsEqual(vector3(-1, 0, 0), 1e-5f));

    this->Frame(Input2::InputEvent::KeyUp);
    EXPECT_TRUE(this->CameraAt(vector3(0, 20, 0)));
    this->Frame();
    EXPECT_TRUE(this->CameraAt(vector3(10, 6, 6)));
    EXPECT_TRUE(this->camera->GetTransform().GetZAxis().IsEqual(vector3(0, 0, -1), 1e-5f));
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), this->tower.get());
    EXPECT_FALSE(this->shot->GetBool(Attr::CameraFocus));
    EXPECT_FLOAT_EQ(this->camera->GetCamera().GetAngleOfView(), 1.0471976f);

    // the tower hands the focus to the same shot again
    this->focusManager->SetFocusEntity(this->shot);
    this->Frame(Input2::InputEvent::KeyDown);
    EXPECT_TRUE(this->CameraAt(vector3(0, 20, 0)));
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), this->shot.get());
}

TEST_F(ProjectileCameraTest, TheShotIsHiddenWhileItHasTheCameraAndShownWhenItGivesItBack)
{
    // the camera sits inside the shell: its own faces would cover the lens
    EXPECT_FALSE(this->ShotShown());
    this->Frame(Input2::InputEvent::KeyDown);
    EXPECT_FALSE(this->ShotShown());

    this->Frame(Input2::InputEvent::KeyUp);
    this->Frame();
    ASSERT_EQ(this->focusManager->GetCameraFocusEntity(), this->tower.get());
    EXPECT_TRUE(this->ShotShown());

    this->focusManager->SetFocusEntity(this->shot);
    this->focusManager->OnFrame();
    EXPECT_FALSE(this->ShotShown());
}

TEST_F(ProjectileCameraTest, TheShotEndingReturnsToTheTower)
{
    this->Frame(Input2::InputEvent::KeyDown);
    this->entityManager->DeleteEntity(this->shot);
    this->Frame(Input2::InputEvent::KeyDown);
    EXPECT_TRUE(this->CameraAt(vector3(10, 6, 6)));
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), this->tower.get());
}

TEST_F(ProjectileCameraTest, TakingTheFocusFromARiddenShotPutsTheCameraAtTheTower)
{
    // a state that drops the focus, or another camera that takes it, finds the tower's view, not the shot's
    Ptr<Game::Entity> other = this->MakeEntity({ Properties::CameraProperty::Create() },
                                               { Attr::Attribute(Attr::CameraFocus, false) });
    for (Game::Entity* next : { (Game::Entity*)nullptr, other.get() })
    {
        this->focusManager->SetFocusEntity(this->shot);
        this->Frame(Input2::InputEvent::KeyDown);
        ASSERT_TRUE(this->CameraAt(vector3(0, 20, 0)));
        this->focusManager->SetFocusEntity(next);
        EXPECT_TRUE(this->CameraAt(vector3(10, 6, 6)));
        EXPECT_TRUE(this->camera->GetTransform().GetZAxis().IsEqual(vector3(0, 0, -1), 1e-5f));
        EXPECT_TRUE(this->ShotShown());
        EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), next);
    }
}

TEST_F(ProjectileCameraTest, AShotWithoutATowerToReturnToKeepsTheFocus)
{
    Ptr<Game::Entity> orphan = this->Shot(0);
    this->Frame();
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), orphan.get());
}

TEST_F(ProjectileCameraTest, TheTowerDestroyedWhileRidingLeavesTheCameraOnTheShot)
{
    this->Frame(Input2::InputEvent::KeyDown);
    this->entityManager->DeleteEntity(this->tower);
    this->Frame(Input2::InputEvent::KeyUp);
    this->Frame();
    EXPECT_TRUE(this->CameraAt(vector3(0, 20, 0)));
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), this->shot.get());
    this->entityManager->DeleteEntity(this->shot);
    this->Frame();
}
} // namespace
