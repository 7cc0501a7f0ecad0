//------------------------------------------------------------------------------
//  tests/framework/properties/pointnclickinputpropertytest.cc
//
//  Point-and-click steering on scripted mouse input: move orders on a hit of
//  the ground categories, their repetition while the button is held, stop,
//  camera orbit and distance, and nothing without the input focus; the
//  mouse and bubble properties made by class name.
//------------------------------------------------------------------------------
#include "mousefixture.h"
#include "gfx2/ngfxserver2.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "physics/collidecategory.h"
#include "foundation/factory.h"
#include "properties/ambiencebubbleproperty.h"
#include "properties/mousegripperproperty.h"
#include "properties/pointnclickinputproperty.h"

#include <string>
#include <vector>

namespace PropsTest
{
/// writes the orders it gets: "Goto", "Stop", "Orbit h v", "Distance d"; keeps the Goto positions
class OrderRecorder : public Game::Property
{
    FrameworkDeclareClass(OrderRecorder);

public:
    // One line of text per message in order of arrival, so a test can compare a whole sequence at
    // once.
    std::vector<std::string> orders;
    // Grows with "Goto" orders alone, so its indices match those of orders just as long as no
    // other kind of order came before.
    std::vector<vector3> targets;

    void SetupAcceptedMessages() override
    {
        // The last branch of HandleMessage takes any message that is not one of the first three
        // for a CameraDistance, so a new id here needs a branch of its own there.
        this->AcceptMessage(Message::MoveGoto::Id);
        this->AcceptMessage(Message::MoveStop::Id);
        this->AcceptMessage(Message::CameraOrbit::Id);
        this->AcceptMessage(Message::CameraDistance::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        if (msg->CheckId(Message::MoveGoto::Id))
        {
            Message::MoveGoto* moveGoto = static_cast<Message::MoveGoto*>(msg);
            this->orders.push_back("Goto");
            this->targets.push_back(moveGoto->GetPosition());
            // Checked in the handler, so it covers the repeated orders of a held button as well as
            // the first.
            EXPECT_EQ(moveGoto->GetDistance(), 0.5f);
            EXPECT_FALSE(moveGoto->GetDirect());
        }
        else if (msg->CheckId(Message::MoveStop::Id))
        {
            this->orders.push_back("Stop");
        }
        else if (msg->CheckId(Message::CameraOrbit::Id))
        {
            Message::CameraOrbit* orbit = static_cast<Message::CameraOrbit*>(msg);
            this->orders.push_back("Orbit " + Text(orbit->GetHorizontal()) + " " + Text(orbit->GetVertical()));
        }
        else
        {
            this->orders.push_back("Distance " + Text(static_cast<Message::CameraDistance*>(msg)->GetDistanceChange()));
        }
    }

private:
    static std::string Text(float v)
    {
        char buf[32];
        // %g drops trailing zeros, so 3.0f becomes "3" and -2.0f becomes "-2", which keeps the
        // expected strings short.
        snprintf(buf, sizeof(buf), "%g", v);
        return buf;
    }
};
FrameworkImplementClass(PropsTest::OrderRecorder, Game::Property);
} // namespace PropsTest

namespace
{
using Input2::InputEvent;
using Input2::MouseButton;
using Orders = std::vector<std::string>;

// The tests create their entity with Walker(), feed scripted events through Frame(), and read the
// outcome from the recorder, moving the input clock by hand where time matters.
class PointNClickTest : public PropsTest::MouseFixture
{
protected:
    /// an entity with the point-and-click property and an order recorder; input focus when asked
    Ptr<Game::Entity> Walker(bool inputFocus)
    {
        this->recorder = PropsTest::OrderRecorder::Create();
        // The InputFocus attribute starts out false in both cases; the focus comes from the focus
        // manager alone.
        Ptr<Game::Entity> entity = this->MakeEntity({ Properties::PointNClickInputProperty::Create(), this->recorder },
            { Attr::Attribute(Attr::BoolAttrId(nString("InputFocus")), false) });
        if (inputFocus)
        {
            this->focusManager->SetInputFocusEntity(entity);
        }
        // Runs a frame without events after the focus request, so the test's first event arrives
        // in a later frame.
        this->Frame();
        return entity;
    }

    // Replaced by each call of Walker(); shared with the entity so that a test can read it without
    // looking the property up.
    Ptr<PropsTest::OrderRecorder> recorder;
};

TEST_F(PointNClickTest, ClickOnGroundOrdersAMoveThereAndHoldingRepeatsItAtMostEveryQuarterSecond)
{
    this->AddStaticSphere(5.0f, Physics::Environment);
    this->Walker(true);
    this->AdvanceInputTime(1.0);
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton) });
    ASSERT_EQ(this->recorder->orders, Orders{ "Goto" });
    // The front of the sphere lies 4.5 along the mouse ray, so the end of a ray of that length is
    // the expected hit point.
    const vector3 hit = nGfxServer2::Instance()->ComputeWorldMouseRay(Centre, 4.5f).End();
    EXPECT_TRUE(this->recorder->targets[0].IsEqual(hit, 1e-3f));

    // held: 0.25 s after the order is not yet more than 0.25 s
    const double steps[] = { 0.125, 0.125, 0.0625, 0.125 };
    // Totals that include the order from the click itself.
    const size_t expected[] = { 1, 1, 2, 2 };
    for (size_t i = 0; i < 4; i++)
    {
        this->AdvanceInputTime(steps[i]);
        this->Frame();
        EXPECT_EQ(this->recorder->orders.size(), expected[i]) << "held frame " << i;
    }
}

TEST_F(PointNClickTest, ClickOnSomethingOutsideTheGroundCategoriesOrdersNothing)
{
    // Same distance as in the ground test, so the category is what makes the difference.
    this->AddStaticSphere(5.0f, Physics::Trigger);
    this->Walker(true);
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton) });
    // The button is still held and the repeat interval has long passed, so this frame would also
    // show a wrongly repeated order.
    this->AdvanceInputTime(1.0);
    this->Frame();
    EXPECT_TRUE(this->recorder->orders.empty());
}

TEST_F(PointNClickTest, RightButtonStopsWithTheMouseCapturedUntilItGoesUp)
{
    this->Walker(true);
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::RightButton) });
    EXPECT_EQ(this->recorder->orders, Orders{ "Stop" });
    // While the button is down, the default mouse holds the capture; releasing the button must
    // give it back.
    EXPECT_EQ(this->inputServer->GetMouseCaptureHandler(), this->inputServer->GetDefaultMouse());
    this->Frame({ Button(InputEvent::ButtonUp, MouseButton::RightButton) });
    EXPECT_EQ(this->inputServer->GetMouseCaptureHandler(), nullptr);
}

TEST_F(PointNClickTest, MiddleButtonOrbitsByTheMovementAndTheWheelChangesTheDistance)
{
    this->Walker(true);
    InputEvent motion = Event(InputEvent::MouseMotion);
    // The expected "Orbit 3 -2" shows that this pair is taken as the movement, with its signs
    // kept.
    motion.SetAbsMousePos(vector2(3.0f, -2.0f));
    // Press and motion share a frame, so the orbit has to start in the frame of the press without
    // losing that movement.
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::MiddleButton), motion });
    this->Frame({ Button(InputEvent::ButtonUp, MouseButton::MiddleButton) });
    this->Frame({ Event(InputEvent::WheelForward) });
    this->Frame({ Event(InputEvent::WheelBackward) });
    // An extra frame without events: neither the orbit nor the last wheel change may carry on into
    // it.
    this->Frame();
    // the button still counts as held in the frame it goes up
    EXPECT_EQ(this->recorder->orders, (Orders{ "Orbit 3 -2", "Orbit 0 0", "Distance -1", "Distance 1" }));
}

TEST_F(PointNClickTest, WithoutInputFocusTheMouseOrdersNothing)
{
    // Puts ground under the mouse, so the click would give a "Goto" if the entity had the focus.
    this->AddStaticSphere(5.0f, Physics::Environment);
    this->Walker(false);
    // Both buttons and the wheel in a single frame cover the move, stop and distance orders
    // together.
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton),
                  Button(InputEvent::ButtonDown, MouseButton::RightButton), Event(InputEvent::WheelForward) });
    EXPECT_TRUE(this->recorder->orders.empty());
    EXPECT_EQ(this->inputServer->GetMouseCaptureHandler(), nullptr);
}
} // namespace

namespace
{
// Uses no fixture: creating these properties by name must work without an input server or level
// set up by the test.
TEST(MousePropertiesFactoryTest, TheMouseAndBubblePropertiesAreCreatedByClassName)
{
    const std::pair<const char*, const Foundation::Rtti*> classes[] = {
        { "Properties::PointNClickInputProperty", &Properties::InputProperty::RTTI },
        { "Properties::MouseGripperProperty", &Properties::MouseGripperProperty::RTTI },
        { "Properties::AmbienceBubbleProperty", &Properties::AmbienceBubbleProperty::RTTI } };
    for (const auto& [name, rtti] : classes)
    {
        Ptr<Foundation::RefCounted> prop = Foundation::Factory::Instance()->Create(name);
        ASSERT_TRUE(prop.isvalid()) << name;
        // IsA also accepts base classes, which is why the first case can name InputProperty, while
        // the other two name the class itself.
        EXPECT_TRUE(prop->IsA(*rtti)) << name;
    }
}
} // namespace
