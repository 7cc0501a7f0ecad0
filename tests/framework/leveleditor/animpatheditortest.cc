//------------------------------------------------------------------------------
//  tests/framework/leveleditor/animpatheditortest.cc
//
//  The animation path editor on a sequence read from a document, driven by
//  scripted input, with a tool connected to an open remote server that
//  reads every message the editor sends.
//------------------------------------------------------------------------------
#include "../sequencer/barworld.h"
#include "leveleditor/animationpath/animpatheditor.h"
#include "placementfixture.h"
#include "remote/remoteserver.h"
#include "support/remotetool.h"
#include "support/toolclient.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using LevelEditor::AnimPathEditor;

namespace
{
/// a component rising linearly through keys at (frame, value) pairs
std::string
Linear(const std::string& name, const std::vector<std::pair<int, int>>& keys)
{
    // As every segment is straight, the value at any frame can be read off directly: with keys (0,
    // 0) and (15, 15), frame 12 has the value 12.
    std::string splines;
    const std::pair<int, int>* previous = nullptr;
    for (const std::pair<int, int>& key : keys)
    {
        if (previous)
        {
            const int df = key.first - previous->first, dv = key.second - previous->second;
            // Taking floats turns whole keys and fractional handles into the same kind of text, so
            // 15 is written as 15.000000.
            auto point = [](float f, float v) { return std::to_string(f) + "," + std::to_string(v); };
            // The differences are whole numbers, so they are divided by 3.0f; an integer division
            // would turn 5 / 3 into 1 and bend the line. From (15, 15) to (20, 20) the handles lie
            // near 16.67 and 18.33 on both axes.
            splines += "<BezierSpline startPoint=\"" + point(previous->first, previous->second) + "\" startCP=\"" +
                       point(previous->first + df / 3.0f, previous->second + dv / 3.0f) + "\" endCP=\"" +
                       point(previous->first + 2 * df / 3.0f, previous->second + 2 * dv / 3.0f) + "\" endPoint=\"" +
                       point(key.first, key.second) + "\"/>";
        }
        previous = &key;
    }
    return "<Attribute name=\"" + name +
           "\" value=\"0\" isAnimated=\"True\"><Graph preInfinity=\"Constant\" postInfinity=\"Constant\">" + splines +
           "</Graph></Attribute>";
}

// Shared by the bar in the document and the expected messages, which name the bar by it.
const char* const Guid = "0f8fad5b-d9cb-469f-a165-70867728950e";

class AnimPathEditorTest : public SequencerTest::BarWorld
{
protected:
    void SetUp() override
    {
        using namespace SequencerTest;
        BarWorld::SetUp();
        this->Node("obj");
        ASSERT_TRUE(OpenServerWithTool(this->server, this->tool));
        // x runs with the frame through keys at 0, 15 and 20; y 2, z 3; turned 0.5 rad about y
        this->sequencer = this->Load(DocOf(TrackOf(
            0, BarOf("GraphicsObjectTrackBar", 0, 20,
                     AttrOf("graphicsname", "test/obj") +
                         Transform("graphicstrans", Linear("tx", { { 0, 0 }, { 15, 15 }, { 20, 20 } }) +
                                                        Constant("ty", 2.0f) + Constant("tz", 3.0f) +
                                                        Constant("ry", 28.6478897565f)),
                     std::string("guid=\"") + Guid + "\""))));
        this->bar = this->sequencer->GetAllTrackBars()[0];
        this->editor = AnimPathEditor::Create();
        this->editor->SetKeyboard(this->inputServer->GetDefaultKeyboard());
        this->editor->SetMouse(this->inputServer->GetDefaultMouse());
        // This has to come before Setup, because an editor that is not enabled makes no paths.
        this->editor->enabled = true;
        Util::Array<nGuid> selection;
        // The selection is passed as guids and not as bars; a bar that is not in the list still
        // gets a path, only unselected.
        selection.Append(this->bar->GetGuid());
        this->editor->Setup(this->sequencer, selection);
    }
    void TearDown() override
    {
        // The editor lets go first, as it works on the bar and the sequencer, and all of them are
        // gone before the base fixture takes its world down.
        this->editor = nullptr;
        this->bar = nullptr;
        this->sequencer = nullptr;
        // One test closes the server itself, so it is closed here only when still open.
        if (this->server->IsOpen())
        {
            this->server->Close();
        }
        this->server = nullptr;
        BarWorld::TearDown();
    }

    /// one frame of the editor on some events
    void Step(std::initializer_list<Input2::InputEvent> events)
    {
        this->inputServer->BeginFrame();
        for (const Input2::InputEvent& event : events)
        {
            this->inputServer->PutEvent(event);
        }
        this->editor->HandleInput();
        this->inputServer->EndFrame();
    }
    static Input2::InputEvent Event(Input2::InputEvent::Type type, Input2::Key::Code key)
    {
        Input2::InputEvent event;
        event.SetType(type);
        event.SetKey(key);
        return event;
    }
    static Input2::InputEvent Mouse(Input2::InputEvent::Type type, Input2::MouseButton::Code button,
                                    const vector3& world)
    {
        Input2::InputEvent event;
        event.SetType(type);
        event.SetButton(button);
        // The point is turned into a screen position through the camera as it stands now, so
        // LookFrom has to be called before the event is made.
        event.SetRelMousePos(LevelEditorTest::ScreenPositionOf(world));
        return event;
    }
    /// a click of a button over a world point
    void Click(Input2::MouseButton::Code button, const vector3& world)
    {
        // Press and release go into separate frames, so the editor sees the button down in one
        // frame and up in the next.
        this->Step({ Mouse(Input2::InputEvent::ButtonDown, button, world) });
        this->Step({ Mouse(Input2::InputEvent::ButtonUp, button, world) });
    }
    /// the next message without its terminating zero, checked to end in one
    std::string NextMessage(int timeoutMs = 2000)
    {
        std::string payload = this->tool.Next(timeoutMs);
        // An empty string means that no message came in time. It is returned at once, since back
        // and pop_back must not be called on it.
        if (payload.empty())
        {
            return payload;
        }
        EXPECT_EQ(payload.back(), '\0');
        payload.pop_back();
        EXPECT_TRUE(WellFormed(payload)) << payload;
        return payload;
    }
    /// a TransformKey element of the bar, its turn about y (read as radians) sent in degrees
    std::string Key(const char* position, const char* frame, const char* isStatic) const
    {
        char rotation[64];
        // The angle is worked out from the bar's own float value and not written as a literal, so
        // that float rounding in the six printed decimals matches what the editor sends: 0.5 *
        // 57.295776 gives about 28.647888.
        snprintf(rotation, sizeof(rotation), "0.000000,%f,0.000000",
                 this->bar->GetRotationParameter()->GetConstantValue().y * 57.295776f);
        // The space after the closing tag is part of the message. Several keys are simply joined,
        // so each one brings its own.
        return std::string("<TransformKey trackBarGUID=\"") + Guid + "\" position=\"" + position + "\" rotation=\"" +
               rotation + "\" scale=\"1.000000,1.000000,1.000000\" frame=\"" + frame + "\" staticValue=\"" + isStatic +
               "\"/> ";
    }
    static std::string SetKeys(const std::string& elements)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor><Command "
               "handlerClassName=\"SetTransformKeyHandler\">" +
               elements + "</Command></TrackEditor>";
    }

    Ptr<Remote::RemoteServer> server;
    ToolClient tool;
    Ptr<Sequencer::TrackSequencer> sequencer;
    Ptr<Sequencer::TrackBar> bar;
    Ptr<AnimPathEditor> editor;
};

TEST(AnimPathEditorAngleTest, ClosestAnglesTurnTheSameWayNearTheReference)
{
    struct Case { float a, r, expected; };
    // The result is the angle moved by whole turns until it is within half a turn of the
    // reference. 3 is already within 3.14 of 0 and stays; 4 becomes 4 - 6.2831855 = -2.2831855;
    // 0.5 near 7 becomes 6.7831855.
    for (const Case& c : { Case{ 3.0f, 0.0f, 3.0f }, Case{ 4.0f, 0.0f, -2.2831855f }, Case{ 0.5f, 7.0f, 6.7831855f },
                           Case{ 0.0f, -7.0f, -6.2831855f } })
    {
        EXPECT_NEAR(AnimPathEditor::ClosestAngle(c.a, c.r), c.expected, 1e-5f) << c.a << " " << c.r;
    }
    // x and z beyond a quarter turn: the equivalent triple is taken first
    const vector3 e = AnimPathEditor::ClosestEulerAngles(vector3(3.0f, 0.5f, -3.0f), vector3(0, 0, 0));
    // The same rotation is written as (x - pi, pi - y, z + pi), here about (-0.14, 2.64, 0.14).
    // That brings x and z close to the reference at the price of a larger y.
    EXPECT_TRUE(e.IsEqual(vector3(3.0f - 3.1415927f, 3.1415927f - 0.5f, -3.0f + 3.1415927f), 1e-5f));
}

TEST_F(AnimPathEditorTest, SetupMakesOnePathPerBarAndKeepsItWhileTheBarStays)
{
    ASSERT_EQ(this->editor->paths.Size(), 1);
    Ptr<LevelEditor::AnimationPath> path = this->editor->paths[0];
    EXPECT_TRUE(path->isSelected);
    // The bar is still there but no longer selected. The path must be the same object and not a
    // new one with equal content; only its selected flag changes.
    this->editor->Setup(this->sequencer, Util::Array<nGuid>());
    ASSERT_EQ(this->editor->paths.Size(), 1);
    EXPECT_EQ(this->editor->paths[0], path);
    EXPECT_FALSE(path->isSelected);

    Ptr<AnimPathEditor> disabled = AnimPathEditor::Create();
    disabled->Setup(this->sequencer, Util::Array<nGuid>());
    EXPECT_TRUE(disabled->paths.IsEmpty());
}

TEST_F(AnimPathEditorTest, ARightClickOnAPathAsksForAKeyUnlessOneIsThere)
{
    // The camera stands 10 units in front of the point. As x equals the frame on this path, the
    // click at x = 12 must ask for a key at frame 12, which lies between the keys at 0 and 15.
    LevelEditorTest::LookFrom(this->camera, vector3(12.0f, 2.0f, 13.0f));
    this->Click(Input2::MouseButton::RightButton, vector3(12.0f, 2.0f, 3.0f));
    EXPECT_EQ(this->NextMessage(), SetKeys(Key("12.000000,2.000000,3.000000", "12.000000", "false")));

    LevelEditorTest::LookFrom(this->camera, vector3(15.0f, 2.0f, 13.0f));
    this->Click(Input2::MouseButton::RightButton, vector3(15.0f, 2.0f, 3.0f));
    // Silence is the expected result here, so the wait is cut to 300 ms and not the full two
    // seconds.
    EXPECT_EQ(this->NextMessage(300), "");
}

TEST_F(AnimPathEditorTest, ClicksSelectKeysAndDeleteAsksToRemoveThemEveryFrame)
{
    LevelEditorTest::LookFrom(this->camera, vector3(15.0f, 2.0f, 13.0f));
    this->Click(Input2::MouseButton::LeftButton, vector3(15.0f, 2.0f, 3.0f));
    // The keys are at frames 0, 15 and 20, so index 1 is the one that was clicked.
    const Util::Array<LevelEditor::PathKey>& keys = this->editor->paths[0]->keys;
    ASSERT_EQ(keys.Size(), 3);
    EXPECT_TRUE(keys[1].selected);
    EXPECT_FALSE(keys[0].selected);

    const std::string removal = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor><Command "
                                            "handlerClassName=\"RemoteAnimPathHandler\"><RemoveKey trackBarGUID=\"") +
                                Guid + "\" frame=\"15.000000\"/> </Command></TrackEditor>";
    // The key goes down in this frame and is simply still held in the empty one after it. Each of
    // the two frames sends a removal, hence the two equal messages; the bar itself keeps its key
    // until the tool acts.
    this->Step({ Event(Input2::InputEvent::KeyDown, Input2::Key::Delete) });
    this->Step({});
    EXPECT_EQ(this->NextMessage(), removal);
    EXPECT_EQ(this->NextMessage(), removal);
    // a key counts as held in the frame it goes up
    this->Step({ Event(Input2::InputEvent::KeyUp, Input2::Key::Delete) });
    EXPECT_EQ(this->NextMessage(), removal);
    this->Step({});
    EXPECT_EQ(this->NextMessage(300), "");

    // without an open server the messages are dropped
    this->server->Close();
    // The selection has not changed, so the same key press that sent a removal before has nothing
    // to deliver it to now.
    this->Step({ Event(Input2::InputEvent::KeyDown, Input2::Key::Delete) });
    EXPECT_EQ(this->NextMessage(300), "");
}

TEST_F(AnimPathEditorTest, ADragSendsTheKeysBeforeAndAfterWithThePlaybackValues)
{
    LevelEditorTest::LookFrom(this->camera, vector3(15.0f, 2.0f, 13.0f));
    this->Click(Input2::MouseButton::LeftButton, vector3(15.0f, 2.0f, 3.0f));
    // W is pressed and let go again before the drag, so it is not held while the mouse moves.
    this->Step({ Event(Input2::InputEvent::KeyDown, Input2::Key::W_Key) });
    this->Step({ Event(Input2::InputEvent::KeyUp, Input2::Key::W_Key) });
    // the X arrow of the handles at the key, 10 units from the camera: handle scale 0.3
    const vector3 arrow(15.0f + 5.5f * 0.3f, 2.0f, 3.0f);
    this->Step({ Mouse(Input2::InputEvent::ButtonDown, Input2::MouseButton::LeftButton, arrow) });
    this->Step({ Mouse(Input2::InputEvent::MouseMove, Input2::MouseButton::InvalidButton, arrow + vector3(1, 0, 0)) });
    // The second move ends at the same point as the first and must not add another unit: the key
    // has to finish at 16 and not at 17.
    this->Step({ Mouse(Input2::InputEvent::MouseMove, Input2::MouseButton::InvalidButton, arrow + vector3(1, 0, 0)) });
    this->Step({ Mouse(Input2::InputEvent::ButtonUp, Input2::MouseButton::LeftButton, arrow + vector3(1, 0, 0)) });
    this->Step({});
    this->Step({});
    // The first message describes the key as it was before the drag, at x = 15.
    EXPECT_EQ(this->NextMessage(), SetKeys(Key("15.000000,2.000000,3.000000", "15.000000", "false")));
    // the dragged x lands within float error of 16: compare it apart
    std::string end = this->NextMessage();
    // The 10 is the length of the text position=" so that x is where the number starts; it runs up
    // to the next comma.
    const size_t x = end.find("position=\"") + 10;
    ASSERT_NE(end.find(',', x), std::string::npos);
    EXPECT_NEAR(std::stof(end.substr(x, end.find(',', x) - x)), 16.0f, 1e-3f);
    // Once the number has been checked with a tolerance, it is replaced by the exact text, so the
    // rest of the message can be compared character by character.
    end.replace(x, end.find(',', x) - x, "16.000000");
    // The second message holds the moved key followed by the value at frame 0, marked as static,
    // where x is still 0.
    EXPECT_EQ(end, SetKeys(Key("16.000000,2.000000,3.000000", "15.000000", "false") +
                           Key("0.000000,2.000000,3.000000", "0.000000", "true")));
    // The drag also changes the bar here and does not only report to the tool: its curve now gives
    // 16 at frame 15.
    EXPECT_NEAR(this->bar->GetTranslationParameter()->GetValue(15.0f).x, 16.0f, 1e-3f);
    EXPECT_EQ(this->editor->editState, AnimPathEditor::Idle);
}

TEST_F(AnimPathEditorTest, TwoHundredAlignedKeysArriveInOneWholeMessage)
{
    using namespace SequencerTest;
    std::vector<std::pair<int, int>> keys;
    // Both ends are included, so there are 201 keys.
    for (int frame = 0; frame <= 200; frame++)
    {
        keys.push_back({ frame, frame });
    }
    Ptr<Sequencer::TrackSequencer> many = this->Load(DocOf(TrackOf(
        0, BarOf("GraphicsObjectTrackBar", 0, 200,
                 AttrOf("graphicsname", "test/obj") + Transform("graphicstrans", Linear("tx", keys)),
                 std::string("guid=\"") + Guid + "\""))));
    Util::Array<nGuid> selection;
    selection.Append(many->GetAllTrackBars()[0]->GetGuid());
    this->editor->Setup(many, selection);
    // The bar has no y or z component, so the path runs along the x axis and its first key sits at
    // the origin, 10 units from the camera.
    LevelEditorTest::LookFrom(this->camera, vector3(0.0f, 0.0f, 10.0f));
    // Press and double click arrive in the same frame and in this order, just as the window event
    // handler puts them for a double click.
    this->Step({ Mouse(Input2::InputEvent::ButtonDown, Input2::MouseButton::LeftButton, vector3(0, 0, 0)),
                 Mouse(Input2::InputEvent::ButtonDoubleClick, Input2::MouseButton::LeftButton, vector3(0, 0, 0)) });
    this->Step({ Mouse(Input2::InputEvent::ButtonUp, Input2::MouseButton::LeftButton, vector3(0, 0, 0)) });
    this->Step({ Event(Input2::InputEvent::KeyDown, Input2::Key::A_Key) });
    this->Step({ Event(Input2::InputEvent::KeyUp, Input2::Key::A_Key) });
    const std::string message = this->NextMessage();
    size_t count = 0;
    // Each search starts one character after the last hit; starting at the hit itself would find
    // it again forever.
    for (size_t at = message.find("<TransformKey"); at != std::string::npos; at = message.find("<TransformKey", at + 1))
    {
        count++;
    }
    // Every one of the 201 keys appears twice, which makes 402 elements in the one message.
    EXPECT_EQ(count, 2u * 201u);
    // 32767 is the largest signed 16-bit number, so a message of this size would not survive a
    // length kept in that type.
    EXPECT_GT(message.size(), 32767u);
}
} // namespace
