//------------------------------------------------------------------------------
//  tests/framework/input2/defaulthandlerstest.cc
//
//  The input server's default keyboard and mouse fed through PutEvent: flags
//  of the frame, held keys and buttons across frames, reset, positions,
//  characters and capture.
//------------------------------------------------------------------------------
#include "input2/inputserver.h"

#include <gtest/gtest.h>

namespace
{
using Input2::InputEvent;
using Input2::Key;
using Input2::MouseButton;

// Gives each test a freshly opened server. The helpers build an event and send it through
// PutEvent, and the tests read the result from the default keyboard and mouse. A test begins its
// first frame itself and leaves the last one running for TearDown to end.
class DefaultHandlersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->server = Input2::InputServer::Create();
        this->server->Open();
        // The default handlers are fetched after Open, and as raw pointers they hold no reference.
        // The tests use them only while the server is open.
        this->keyboard = this->server->GetDefaultKeyboard();
        this->mouse = this->server->GetDefaultMouse();
    }
    void TearDown() override
    {
        if (this->server->IsOpen())
        {
            // Ends the frame the test left running before the server is closed.
            this->server->EndFrame();
        }
        this->server->Close();
        this->server = nullptr;
    }
    /// end the running frame and begin the next
    void NextFrame()
    {
        // The old frame must end before the next begins, so a test has to call BeginFrame once
        // before using this helper.
        this->server->EndFrame();
        this->server->BeginFrame();
    }
    void PutKey(InputEvent::Type type, Key::Code key)
    {
        InputEvent event;
        event.SetType(type);
        event.SetKey(key);
        this->server->PutEvent(event);
    }
    void PutMouse(InputEvent::Type type, MouseButton::Code button, const vector2& pixel, const vector2& screen)
    {
        InputEvent event;
        event.SetType(type);
        event.SetButton(button);
        // For MouseMotion this slot carries the movement instead of a position, and GetMovement
        // returns it. The screen position travels in the relative slot.
        event.SetAbsMousePos(pixel);
        event.SetRelMousePos(screen);
        this->server->PutEvent(event);
    }
    // Sends events that need nothing but their type, such as FocusLost or WheelForward.
    void Put(InputEvent::Type type)
    {
        InputEvent event;
        event.SetType(type);
        this->server->PutEvent(event);
    }

    Ptr<Input2::InputServer> server;
    Input2::Keyboard* keyboard = nullptr;
    Input2::Mouse* mouse = nullptr;
};

TEST_F(DefaultHandlersTest, AKeyIsDownForOneFrameHeldUntilTheFrameAfterItWentUp)
{
    this->server->BeginFrame();
    this->PutKey(InputEvent::KeyDown, Key::Tab);
    // KeyDown reports the change within this frame, KeyPressed the held state. Both are already
    // set when PutEvent returns, without waiting for the next frame.
    EXPECT_TRUE(this->keyboard->KeyDown(Key::Tab));
    EXPECT_TRUE(this->keyboard->KeyPressed(Key::Tab));
    EXPECT_FALSE(this->keyboard->KeyDown(Key::LeftControl));

    this->NextFrame();
    EXPECT_FALSE(this->keyboard->KeyDown(Key::Tab));
    EXPECT_TRUE(this->keyboard->KeyPressed(Key::Tab));
    // an auto-repeated key-down of a held key changes nothing
    this->PutKey(InputEvent::KeyDown, Key::Tab);
    EXPECT_FALSE(this->keyboard->KeyDown(Key::Tab));
    this->PutKey(InputEvent::KeyUp, Key::Tab);
    EXPECT_TRUE(this->keyboard->KeyUp(Key::Tab));
    // A released key still counts as pressed for the rest of the frame; the held state drops only
    // when the next frame begins.
    EXPECT_TRUE(this->keyboard->KeyPressed(Key::Tab));

    this->NextFrame();
    EXPECT_FALSE(this->keyboard->KeyUp(Key::Tab));
    EXPECT_FALSE(this->keyboard->KeyPressed(Key::Tab));
}

TEST_F(DefaultHandlersTest, AKeyDownAndUpInOneFrameReportsAllThreeThenNothing)
{
    this->server->BeginFrame();
    this->PutKey(InputEvent::KeyDown, Key::A_Key);
    // The key-up must not cancel the key-down of the same frame, otherwise a tap shorter than a
    // frame would go unnoticed by code that polls once per frame.
    this->PutKey(InputEvent::KeyUp, Key::A_Key);
    EXPECT_TRUE(this->keyboard->KeyDown(Key::A_Key));
    EXPECT_TRUE(this->keyboard->KeyUp(Key::A_Key));
    EXPECT_TRUE(this->keyboard->KeyPressed(Key::A_Key));
    this->NextFrame();
    EXPECT_FALSE(this->keyboard->KeyDown(Key::A_Key));
    EXPECT_FALSE(this->keyboard->KeyUp(Key::A_Key));
    EXPECT_FALSE(this->keyboard->KeyPressed(Key::A_Key));
}

TEST_F(DefaultHandlersTest, CharactersCollectInOrderForOneFrame)
{
    this->server->BeginFrame();
    for (char c : {'h', 'i', '!'})
    {
        InputEvent event;
        event.SetType(InputEvent::Character);
        event.SetChar(c);
        this->server->PutEvent(event);
    }
    EXPECT_EQ(this->keyboard->GetCharInput(), "hi!");
    this->NextFrame();
    EXPECT_TRUE(this->keyboard->GetCharInput().IsEmpty());
}

TEST_F(DefaultHandlersTest, ResetReportsHeldKeysAndButtonsAsReleased)
{
    this->server->BeginFrame();
    this->PutKey(InputEvent::KeyDown, Key::Space);
    this->PutMouse(InputEvent::ButtonDown, MouseButton::RightButton, vector2(10, 20), vector2(0.1f, 0.2f));
    // Unlike a key-up event, which leaves KeyPressed true until the next frame, Reset clears the
    // held state and the down flag at once and reports the release in the same frame.
    this->server->Reset();
    EXPECT_TRUE(this->keyboard->KeyUp(Key::Space));
    EXPECT_FALSE(this->keyboard->KeyPressed(Key::Space));
    EXPECT_FALSE(this->keyboard->KeyDown(Key::Space));
    EXPECT_TRUE(this->mouse->ButtonUp(MouseButton::RightButton));
    EXPECT_FALSE(this->mouse->ButtonPressed(MouseButton::RightButton));
    // Reset also discards the position: x was 0.1 after the button event and is 0 again.
    EXPECT_EQ(this->mouse->GetScreenPosition().x, 0.0f);
}

TEST_F(DefaultHandlersTest, FocusLostWhileAButtonIsHeldReportsItUpThenNotPressed)
{
    this->server->BeginFrame();
    this->PutMouse(InputEvent::ButtonDown, MouseButton::LeftButton, vector2(4, 4), vector2(0.1f, 0.1f));
    // The frame change drops the down flag, so when the focus goes only the held state is left to
    // trigger the release.
    this->NextFrame();
    this->Put(InputEvent::FocusLost);
    EXPECT_TRUE(this->mouse->ButtonUp(MouseButton::LeftButton));
    this->NextFrame();
    EXPECT_FALSE(this->mouse->ButtonPressed(MouseButton::LeftButton));
    EXPECT_FALSE(this->mouse->ButtonUp(MouseButton::LeftButton));
}

TEST_F(DefaultHandlersTest, MouseButtonsPositionsMovementAndWheelLastAFrame)
{
    this->server->BeginFrame();
    this->PutMouse(InputEvent::ButtonDown, MouseButton::LeftButton, vector2(32, 24), vector2(0.5f, 0.5f));
    this->PutMouse(InputEvent::ButtonDoubleClick, MouseButton::LeftButton, vector2(32, 24), vector2(0.5f, 0.5f));
    this->PutMouse(InputEvent::MouseMotion, MouseButton::InvalidButton, vector2(7, 7), vector2());
    // Movements are not added up: after (7, 7) and (3, -2) the mouse reports (3, -2), not (10, 5).
    this->PutMouse(InputEvent::MouseMotion, MouseButton::InvalidButton, vector2(3, -2), vector2());
    this->Put(InputEvent::WheelForward);
    // an invalid button is ignored entirely
    this->PutMouse(InputEvent::ButtonDown, MouseButton::InvalidButton, vector2(1, 1), vector2(0.9f, 0.9f));
    EXPECT_TRUE(this->mouse->ButtonDown(MouseButton::LeftButton));
    EXPECT_TRUE(this->mouse->ButtonDoubleClicked(MouseButton::LeftButton));
    // Asking about the invalid button simply gives false, unlike a key code beyond the table,
    // which is fatal.
    EXPECT_FALSE(this->mouse->ButtonPressed(MouseButton::InvalidButton));
    // Still 0.5 and not 0.9, because the event with the invalid button did not update the position
    // either.
    EXPECT_EQ(this->mouse->GetScreenPosition().x, 0.5f);
    // the first position also becomes the previous one
    EXPECT_EQ(this->mouse->GetPreviousPixelPosition().x, 32.0f);
    // the second movement of the frame wins
    EXPECT_TRUE(this->mouse->GetMovement().IsEqual(vector2(3, -2), 0.0f));
    EXPECT_TRUE(this->mouse->WheelForward());
    EXPECT_FALSE(this->mouse->WheelBackward());

    this->NextFrame();
    this->PutMouse(InputEvent::MouseMove, MouseButton::InvalidButton, vector2(40, 24), vector2(0.625f, 0.5f));
    // The previous position is where the last frame ended, so this frame's difference in x is
    // 0.625 - 0.5 = 0.125.
    EXPECT_EQ(this->mouse->GetPreviousScreenPosition().x, 0.5f);
    EXPECT_EQ(this->mouse->GetScreenPosition().x, 0.625f);
    EXPECT_FALSE(this->mouse->ButtonDown(MouseButton::LeftButton));
    EXPECT_FALSE(this->mouse->ButtonDoubleClicked(MouseButton::LeftButton));
    EXPECT_TRUE(this->mouse->ButtonPressed(MouseButton::LeftButton));
    // A MouseMove changes the position but not the movement. The pixel position went from 32 to
    // 40, yet the movement is zero because no MouseMotion arrived this frame.
    EXPECT_EQ(this->mouse->GetMovement().x, 0.0f);
    EXPECT_FALSE(this->mouse->WheelForward());
}

TEST_F(DefaultHandlersTest, TheFirstMoveLeavesNoPositionDifference)
{
    this->server->BeginFrame();
    // Without this rule the first event would look like a jump from the origin to (12, 9).
    this->PutMouse(InputEvent::MouseMove, MouseButton::InvalidButton, vector2(12, 9), vector2(0.2f, 0.3f));
    EXPECT_TRUE(this->mouse->GetPixelPosition().IsEqual(this->mouse->GetPreviousPixelPosition(), 0.0f));
    EXPECT_TRUE(this->mouse->GetScreenPosition().IsEqual(this->mouse->GetPreviousScreenPosition(), 0.0f));
    // Further moves in the same frame change only the current position, so the difference grows to
    // (2, 0) measured from (12, 9).
    this->PutMouse(InputEvent::MouseMove, MouseButton::InvalidButton, vector2(14, 9), vector2(0.25f, 0.3f));
    EXPECT_TRUE(this->mouse->GetPreviousPixelPosition().IsEqual(vector2(12, 9), 0.0f)) << "the second move keeps the frame's start";
}

TEST_F(DefaultHandlersTest, AnotherHandlerTakingTheMouseReleasesTheDefaultMousesButtons)
{
    Ptr<Input2::Mouse> other = Input2::Mouse::Create();
    this->server->AttachInputHandler(2, other);
    this->server->BeginFrame();
    // The button goes down before the capture changes hands, so that the default mouse has
    // something to release.
    this->PutMouse(InputEvent::ButtonDown, MouseButton::LeftButton, vector2(4, 4), vector2(0.1f, 0.1f));
    other->ObtainCapture();
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), other.get());
    EXPECT_TRUE(other->HasCapture());
    // Losing the mouse acts like a reset for the default handler: the release is reported and the
    // held state is gone within the same frame. Otherwise the button would stay held, as its real
    // key-up would go to the new holder.
    EXPECT_TRUE(this->mouse->ButtonUp(MouseButton::LeftButton));
    EXPECT_FALSE(this->mouse->ButtonPressed(MouseButton::LeftButton));
    // the holder alone sees the buttons
    this->PutMouse(InputEvent::ButtonDown, MouseButton::RightButton, vector2(4, 4), vector2(0.1f, 0.1f));
    EXPECT_TRUE(other->ButtonDown(MouseButton::RightButton));
    EXPECT_FALSE(this->mouse->ButtonDown(MouseButton::RightButton));
    // a request from a handler that does not hold the capture is ignored
    this->mouse->ReleaseCapture();
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), other.get());
    // giving the mouse back makes the holder forget its own state
    other->ReleaseCapture();
    EXPECT_EQ(this->server->GetMouseCaptureHandler(), nullptr);
    EXPECT_FALSE(other->HasCapture());
    // The right button went down while other held the capture and no button-up followed, so only
    // the release of the capture can have cleared it.
    EXPECT_FALSE(other->ButtonPressed(MouseButton::RightButton));
    // The test attached this handler itself, so it detaches it before TearDown closes the server.
    this->server->RemoveInputHandler(other);
}

// Uses a keyboard on its own, without the fixture or an open server, since the range check is made
// by KeyPressed itself.
TEST(DefaultHandlersDeathTest, AKeyCodeOutsideTheTableIsFatal)
{
    Ptr<Input2::Keyboard> keyboard = Input2::Keyboard::Create();
    // The cast forces a value that is not below NumKeyCodes into the enum type. The expected text
    // is the failed condition, so a crash for another reason would not satisfy the test.
    EXPECT_DEATH(keyboard->KeyPressed((Input2::Key::Code)148), "key < Key::NumKeyCodes");
}
} // namespace
