//------------------------------------------------------------------------------
//  tests/framework/input2/defaulthandlerstest.cc
//
//  The input server's default keyboard and mouse: flags of the frame, held
//  keys and buttons across frames, reset, positions and capture.
//------------------------------------------------------------------------------
#include "input2/inputserver.h"

#include <gtest/gtest.h>

namespace
{
class DefaultHandlersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->server = Input2::InputServer::Create();
        this->server->Open();
        this->keyboard = this->server->GetDefaultKeyboard();
        this->mouse = this->server->GetDefaultMouse();
    }
    void TearDown() override
    {
        this->server->Close();
        this->server = nullptr;
    }

    Ptr<Input2::InputServer> server;
    Input2::Keyboard* keyboard = nullptr;
    Input2::Mouse* mouse = nullptr;
};

TEST_F(DefaultHandlersTest, AKeyIsDownForOneFrameHeldUntilTheFrameAfterItWentUp)
{
    using Input2::Key;
    this->server->BeginFrame();
    this->keyboard->PressKey(Key::Tab);
    EXPECT_TRUE(this->keyboard->KeyDown(Key::Tab));
    EXPECT_TRUE(this->keyboard->KeyPressed(Key::Tab));
    EXPECT_FALSE(this->keyboard->KeyDown(Key::LeftControl));

    this->server->BeginFrame();
    EXPECT_FALSE(this->keyboard->KeyDown(Key::Tab));
    EXPECT_TRUE(this->keyboard->KeyPressed(Key::Tab));
    // a repeated key-down of a held key changes nothing
    this->keyboard->PressKey(Key::Tab);
    EXPECT_FALSE(this->keyboard->KeyDown(Key::Tab));
    this->keyboard->ReleaseKey(Key::Tab);
    EXPECT_TRUE(this->keyboard->KeyUp(Key::Tab));
    EXPECT_TRUE(this->keyboard->KeyPressed(Key::Tab));

    this->server->BeginFrame();
    EXPECT_FALSE(this->keyboard->KeyUp(Key::Tab));
    EXPECT_FALSE(this->keyboard->KeyPressed(Key::Tab));
}

TEST_F(DefaultHandlersTest, ResetReportsHeldKeysAndButtonsAsReleased)
{
    using Input2::Key;
    using Input2::MouseButton;
    this->keyboard->PressKey(Key::Space);
    this->mouse->PressButton(MouseButton::RightButton, vector2(10, 20), vector2(0.1f, 0.2f));
    this->server->Reset();
    EXPECT_TRUE(this->keyboard->KeyUp(Key::Space));
    EXPECT_FALSE(this->keyboard->KeyPressed(Key::Space));
    EXPECT_FALSE(this->keyboard->KeyDown(Key::Space));
    EXPECT_TRUE(this->mouse->ButtonUp(MouseButton::RightButton));
    EXPECT_FALSE(this->mouse->ButtonPressed(MouseButton::RightButton));
    EXPECT_EQ(this->mouse->GetScreenPosition().x, 0.0f);
}

TEST_F(DefaultHandlersTest, MouseButtonsPositionsMovementAndWheelLastAFrame)
{
    using Input2::MouseButton;
    this->server->BeginFrame();
    this->mouse->PressButton(MouseButton::LeftButton, vector2(32, 24), vector2(0.5f, 0.5f));
    this->mouse->DoubleClickButton(MouseButton::LeftButton, vector2(32, 24), vector2(0.5f, 0.5f));
    this->mouse->SetMovement(vector2(3, -2));
    this->mouse->TurnWheelForward();
    // an invalid button is ignored entirely
    this->mouse->PressButton(MouseButton::InvalidButton, vector2(1, 1), vector2(0.9f, 0.9f));
    EXPECT_TRUE(this->mouse->ButtonDown(MouseButton::LeftButton));
    EXPECT_TRUE(this->mouse->ButtonDoubleClicked(MouseButton::LeftButton));
    EXPECT_FALSE(this->mouse->ButtonPressed(MouseButton::InvalidButton));
    EXPECT_EQ(this->mouse->GetScreenPosition().x, 0.5f);
    // the first position also becomes the previous one
    EXPECT_EQ(this->mouse->GetPreviousPixelPosition().x, 32.0f);
    EXPECT_EQ(this->mouse->GetMovement().y, -2.0f);
    EXPECT_TRUE(this->mouse->WheelForward());

    this->server->BeginFrame();
    this->mouse->SetPosition(vector2(40, 24), vector2(0.625f, 0.5f));
    EXPECT_EQ(this->mouse->GetPreviousScreenPosition().x, 0.5f);
    EXPECT_EQ(this->mouse->GetScreenPosition().x, 0.625f);
    EXPECT_FALSE(this->mouse->ButtonDown(MouseButton::LeftButton));
    EXPECT_FALSE(this->mouse->ButtonDoubleClicked(MouseButton::LeftButton));
    EXPECT_TRUE(this->mouse->ButtonPressed(MouseButton::LeftButton));
    EXPECT_EQ(this->mouse->GetMovement().x, 0.0f);
    EXPECT_FALSE(this->mouse->WheelForward());
}

TEST_F(DefaultHandlersTest, TheMouseCaptureIsHeldByOneHandlerUntilItReleasesIt)
{
    Ptr<Input2::Mouse> other = Input2::Mouse::Create();
    this->server->ObtainMouseCapture(this->mouse);
    this->server->ReleaseMouseCapture(other);
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), this->mouse);
    this->server->ObtainMouseCapture(other);
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), other.get());
    this->server->ReleaseMouseCapture(other);
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), nullptr);
}

TEST(DefaultHandlersDeathTest, AKeyCodeOutsideTheTableIsFatal)
{
    Ptr<Input2::Keyboard> keyboard = Input2::Keyboard::Create();
    EXPECT_DEATH(keyboard->KeyPressed((Input2::Key::Code)148), "key < Key::NumKeyCodes");
}
} // namespace
