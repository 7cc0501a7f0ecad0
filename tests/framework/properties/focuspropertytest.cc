//------------------------------------------------------------------------------
//  tests/framework/properties/focuspropertytest.cc
//
//  The camera property's focus and frame work (camera, listener, point of
//  interest) and the input property's Tab handling on the scripted keyboard.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "properties/cameraproperty.h"
#include "properties/inputproperty.h"
#include "vfx/shakeeffect.h"
#include "attrids/frameworkattrids.h"

#include <cmath>

namespace
{
const auto& CameraFocusAttr = Attr::CameraFocus;
const auto& InputFocusAttr = Attr::InputFocus;

// A test makes entities, starts them, and runs the focus manager's frame before it reads who has
// the focus. OnRender is then called directly, so the work of one property can be checked without
// a whole game frame.
class FocusPropertyTest : public PropsTest::PropsFixture
{
protected:
    /// an entity with a camera property (CameraFocus as given) and, when asked, an input property
    Ptr<Game::Entity> Camera(bool cameraFocus, const vector3& pos, bool withInput = false)
    {
        // InputFocus is set to false here because an input property takes the focus on activation
        // when it is true; the Tab test wants to hand out the foci itself.
        if (withInput)
        {
            return this->MakeEntity({ Properties::CameraProperty::Create(), Properties::InputProperty::Create() },
                { Attr::Attribute(CameraFocusAttr, cameraFocus), Attr::Attribute(InputFocusAttr, false) }, At(pos));
        }
        return this->MakeEntity({ Properties::CameraProperty::Create() },
            { Attr::Attribute(CameraFocusAttr, cameraFocus) }, At(pos));
    }
    /// the entity's properties get OnStart
    static void Start(Game::Entity* entity)
    {
        entity->OnStart();
    }
    /// one frame of the scripted keyboard in which keys go down, then the entity frame; the keys go up after it
    void PressAndFrame(std::initializer_list<Input2::Key::Code> keys)
    {
        this->inputServer->BeginFrame();
        this->PutKeys(Input2::InputEvent::KeyDown, keys);
        // The order matters: the entities have to run while the keys count as pressed, and the
        // focus manager after them, so that a switch asked for in this frame is done before the
        // method returns.
        this->entityManager->OnFrame();
        this->focusManager->OnFrame();
        // Without the keys going up again, the next call would begin with Tab or Control still
        // held.
        this->PutKeys(Input2::InputEvent::KeyUp, keys);
        this->inputServer->EndFrame();
    }
    /// deliver one key event of a type per key
    void PutKeys(Input2::InputEvent::Type type, std::initializer_list<Input2::Key::Code> keys)
    {
        // The events go out in the order of the list, so { LeftControl, Tab } has Control down
        // before Tab arrives.
        for (Input2::Key::Code key : keys)
        {
            Input2::InputEvent event;
            event.SetType(type);
            event.SetKey(key);
            this->inputServer->PutEvent(event);
        }
    }
};

TEST_F(FocusPropertyTest, TheCameraStartedLastHoldsTheFocus)
{
    // each entity starts when it comes into the world
    Ptr<Game::Entity> first = this->Camera(true, vector3(0, 0, 0));
    Start(first);
    Ptr<Game::Entity> second = this->Camera(true, vector3(5, 0, 0));
    // Both entities ask for the focus before the manager has its frame, and the later request
    // wins.
    Start(second);
    this->focusManager->OnFrame();
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), second.get());
    // The attribute was created as true, so losing the focus has to reset it.
    EXPECT_FALSE(first->GetBool(CameraFocusAttr));
    EXPECT_TRUE(second->GetBool(CameraFocusAttr));

    // deactivating the focus entity's property clears the manager's focus
    this->Remove(second);
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), nullptr);
}

TEST_F(FocusPropertyTest, TheFocusEntityKeepsThePlacedCameraAndMovesTheListenerToItsOwnPosition)
{
    Ptr<Game::Entity> entity = this->Camera(true, vector3(3, 4, 5));
    Start(entity);
    this->focusManager->OnFrame();
    // The camera gets a rotation and a position far from the entity at (3, 4, 5), so each value
    // checked below shows whether it came from the camera or from the entity.
    matrix44 placed;
    placed.RotateY(0.5f);
    placed.SetPosition(vector3(10, 20, 30));
    this->camera->SetTransform(placed);

    entity->OnRender();
    // no shake: the camera keeps exactly the placed transform
    EXPECT_EQ(this->camera->GetTransform(), placed);
    const matrix44& ears = this->audioServer->GetListener()->GetTransform();
    EXPECT_EQ(ears.GetXAxis().x, placed.GetXAxis().x);
    EXPECT_EQ(ears.GetZAxis().z, placed.GetZAxis().z);
    EXPECT_EQ(ears.GetPosition().x, 3.0f);
    EXPECT_EQ(ears.GetPosition().z, 5.0f);
    // The listener's matrix is the camera's apart from the position, the corner element included.
    EXPECT_EQ(ears.m[3][3], placed.m[3][3]);
    // The shadows follow the entity at height 4, not the camera at height 20.
    EXPECT_EQ(this->graphicsServer->GetShadowPointOfInterest().y, 4.0f);
    EXPECT_TRUE(this->postEffectsServer->GetPointOfInterest().IsEqual(vector3(3, 4, 5), 0.0f));
}

TEST_F(FocusPropertyTest, AShakeAtTheCameraMovesItWithinTheMaximaAndTheListenerTakesTheShakenAxes)
{
    Ptr<Game::Entity> entity = this->Camera(true, vector3(0, 0, 0));
    Start(entity);
    this->focusManager->OnFrame();
    Ptr<VFX::ShakeEffect> shake = this->vfxServer->CreateShakeEffect(At(vector3(0, 0, 0)), 100.0f, 0.0f, 1.0f);
    this->vfxServer->AttachEffect(shake);
    this->vfxServer->SetTime(1.0);
    // The camera stands at the centre of the shake, where distance takes nothing off its strength.
    this->camera->SetTransform(At(vector3(0, 0, 0)));

    entity->OnRender();
    const matrix44& shaken = this->camera->GetTransform();
    // Guards the limits below, which a camera that does not move at all would pass as well.
    EXPECT_NE(shaken, At(vector3(0, 0, 0)));
    // intensity 1 at the shake's centre: at most 0.5, 0.5 and 0.25 along the axes (5 degrees tumble apart)
    EXPECT_LE(std::fabs(shaken.GetPosition().x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(shaken.GetPosition().y), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(shaken.GetPosition().z), 0.25f + 1e-5f);
    // The y component of the y axis is the cosine of the camera's tilt. Two tumbles of 5 degrees
    // may add up to 10 degrees, so it must not fall below about 0.985.
    EXPECT_GE(shaken.GetYAxis().y, std::cos(2.0f * 5.0f * 3.1415927f / 180.0f) - 1e-5f);
    const matrix44& ears = this->audioServer->GetListener()->GetTransform();
    EXPECT_TRUE(ears.GetXAxis().IsEqual(shaken.GetXAxis(), 0.0f));
    // The axes are shaken but the position is not: it stays exactly at the entity.
    EXPECT_TRUE(ears.GetPosition().IsEqual(vector3(0, 0, 0), 0.0f));
    this->vfxServer->RemoveEffect(shake);
}

TEST_F(FocusPropertyTest, ACameraWithoutFocusLeavesCameraListenerAndPointOfInterestAlone)
{
    Ptr<Game::Entity> entity = this->Camera(false, vector3(3, 4, 5));
    Start(entity);
    this->focusManager->OnFrame();
    // Neither the entity's position nor the default one, so a camera that was moved to either
    // would be noticed.
    this->camera->SetTransform(At(vector3(1, 1, 1)));
    entity->OnRender();
    EXPECT_EQ(this->camera->GetTransform(), At(vector3(1, 1, 1)));
    // The listener and both points of interest still have the values they started with.
    EXPECT_EQ(this->audioServer->GetListener()->GetTransform(), matrix44());
    EXPECT_EQ(this->graphicsServer->GetShadowPointOfInterest().y, 0.0f);
    EXPECT_TRUE(this->postEffectsServer->GetPointOfInterest().IsEqual(vector3(0, 0, 0), 0.0f));
}

TEST_F(FocusPropertyTest, TabPassesBothFociAndControlTabOnlyTheCamera)
{
    Ptr<Game::Entity> a = this->Camera(false, vector3(0, 0, 0), true);
    Ptr<Game::Entity> b = this->Camera(false, vector3(1, 0, 0), true);
    // Neither entity asks for a focus itself, so both foci start at a, and with two entities each
    // Tab leads to the other one.
    this->focusManager->SetFocusEntity(a);
    this->focusManager->OnFrame();
    ASSERT_EQ(this->focusManager->GetInputFocusEntity(), a.get());

    this->PressAndFrame({ Input2::Key::Tab });
    EXPECT_EQ(this->focusManager->GetInputFocusEntity(), b.get());
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), b.get());
    EXPECT_TRUE(b->GetBool(InputFocusAttr));
    EXPECT_FALSE(a->GetBool(InputFocusAttr));

    // The camera focus goes on from b to a while the input focus stays, so from here the two foci
    // are on different entities.
    this->PressAndFrame({ Input2::Key::LeftControl, Input2::Key::Tab });
    EXPECT_EQ(this->focusManager->GetInputFocusEntity(), b.get());
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), a.get());

    // a frame without keys going down moves nothing
    this->PressAndFrame({});
    EXPECT_EQ(this->focusManager->GetInputFocusEntity(), b.get());
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), a.get());
}

TEST_F(FocusPropertyTest, AnInputEntityTakesTheFocusWhenActivatedWithInputFocusSet)
{
    // There is no call to Start: unlike the camera property, the input property asks for the focus
    // on activation.
    Ptr<Game::Entity> player = this->MakeEntity({ Properties::InputProperty::Create() },
        { Attr::Attribute(InputFocusAttr, true) });
    this->focusManager->OnFrame();
    EXPECT_EQ(this->focusManager->GetInputFocusEntity(), player.get());

    // deactivating an input property without focus leaves the manager alone
    Ptr<Game::Entity> other = this->MakeEntity({ Properties::InputProperty::Create() },
        { Attr::Attribute(InputFocusAttr, false) });
    this->Remove(other);
    this->focusManager->OnFrame();
    EXPECT_EQ(this->focusManager->GetInputFocusEntity(), player.get());
}

TEST_F(FocusPropertyTest, ACameraFocusEntityWithoutGraphicsCameraIsFatal)
{
    Ptr<Game::Entity> entity = this->Camera(true, vector3(0, 0, 0));
    Start(entity);
    // The entity must really hold the focus first, since OnRender leaves the camera alone without
    // it and would not fail.
    this->focusManager->OnFrame();
    this->graphicsLevel->SetCamera(nullptr);
    EXPECT_DEATH(entity->OnRender(), "camera != 0");
    // The failing call dies in a child process while this one goes on, so the camera is put back
    // before the fixture is torn down.
    this->graphicsLevel->SetCamera(this->camera);
}
} // namespace
