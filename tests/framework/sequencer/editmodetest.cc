//------------------------------------------------------------------------------
//  tests/framework/sequencer/editmodetest.cc
//
//  The sequencer manager's edit mode in a track editor's host: entering and
//  leaving by keys, the requests keys send to the tool, transform keys and
//  camera keys, the editor camera and the overlay.
//------------------------------------------------------------------------------
#include "../leveleditor/placementfixture.h"
#include "editmodehost.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/entity.h"
#include "input2/inputserver.h"
#include "leveleditor/placement/placementutil.h"
#include "managers/entitymanager.h"
#include "mathlib/bbox3.h"
#include "misc/ncaptureserver.h"
#include "sequencer/graphicsobjecttrackbar.h"
#include "support/debugdraws.h"


namespace
{
using namespace SequencerTest;
using Input2::InputEvent;
using Keys = Input2::Key;
using Frames = std::vector<std::vector<InputEvent>>;

// This names the character bar of the overlay test, where two documents use it in turn.
const char* const CharGuid = "16fd2706-8baf-433b-82eb-8c7fada847da";

/// a graphics object bar of a guid over frames 0 to 40
std::string
ObjectBar(const char* guid, const char* name)
{
    // The graphics name is a child attribute of the bar, while the guid and the name are written
    // as XML attributes of the bar element itself.
    return BarOf("GraphicsObjectTrackBar", 0, 40, AttrOf("graphicsname", "test/obj"),
                 std::string("guid=\"") + guid + "\" name=\"" + name + "\"");
}

/// a camera bar of a guid over frames 0 to 40
std::string
CameraBar()
{
    return BarOf("CameraTrackBar", 0, 40, "", std::string("guid=\"") + CamGuid + "\" name=\"cam\"");
}

// On top of the host's frames and messages, this fixture gives the object's node a known box,
// selects bars by guid, and reads back what the bars' entities and the cutscene camera were told
// to do.
class EditModeTest : public EditModeHost
{
protected:
    void SetUp() override
    {
        EditModeHost::SetUp();
        // The sides 1, 2 and 2 give a diagonal of sqrt(1 + 4 + 4) = 3. The focus test expects a
        // camera distance of 6, twice that, so changing the box changes that result.
        this->Node("obj")->SetLocalBox(bbox3(vector3(0, 0, 0), vector3(1.0f, 2.0f, 2.0f)));
    }

    /// select the track bars of guids
    void Select(std::initializer_list<const char*> guids)
    {
        // The order of the guids is kept, and it matters to the code that looks at the first
        // selected bar. A guid without a bar may be passed too, and some tests do so on purpose.
        Util::Array<nGuid> selection;
        for (const char* guid : guids)
        {
            selection.Append(nGuid::FromString(guid));
        }
        this->sequencerManager->SetSelectedTrackBars(selection);
    }
    /// the graphics entity of the editor sequence's bar of a guid
    Graphics::Entity* EntityOf(const char* guid) const
    {
        const Ptr<Sequencer::TrackBar> bar = this->sequencerManager->GetEditorSequencer()->FindTrackBarByGuid(nGuid::FromString(guid));
        // The plain pointer holds no reference, so use it while the loaded sequence is still in
        // place. It is null for a bar without an entity.
        return this->sequencerManager->GetTrackBarEntity(bar).get();
    }
    /// the cutscene camera's journal entries of a kind
    std::vector<std::string> Journal(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& line : this->cameraLog->journal)
        {
            // A line shorter than the prefix simply compares as different, so no length check is
            // needed. Matches keep the order in which the camera logged them.
            if (0 == line.compare(0, prefix.size(), prefix))
            {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(EditModeTest, ControlEEntersOnReleaseSleepsLiveTriggersAndLeavingWakesOnlyThoseStillAsleep)
{
    Ptr<Game::Entity> trigger = this->MakeEntity({}, {});
    Ptr<Game::Entity> woken = this->MakeEntity({}, {});
    Ptr<Game::Entity> other = this->MakeEntity({}, {});
    trigger->SetCategory("Trigger");
    woken->SetCategory("Trigger");
    // One letter more than "Trigger", to catch a match by prefix.
    other->SetCategory("Triggers");

    // The modes run 0 off, 1 entering, 2 active and 3 leaving. Pressing both keys leaves the mode
    // at 0, because it is the release of E with Control held that starts the change.
    this->Frame({ KeyEvent(InputEvent::KeyDown, Keys::Control), KeyEvent(InputEvent::KeyDown, Keys::E_Key) });
    EXPECT_EQ(this->sequencerManager->GetEditMode(), 0) << "E went down, not up";
    this->Frame({ KeyEvent(InputEvent::KeyUp, Keys::E_Key) });
    EXPECT_EQ(this->sequencerManager->GetEditMode(), 1);
    // Flag 0x200 follows the active state: it is still down while entering, goes up together with
    // mode 2, and is down again after leaving.
    EXPECT_FALSE(this->debugManager->IsDebugFlagSet(0x200));
    this->Frame({ KeyEvent(InputEvent::KeyUp, Keys::Control) });
    EXPECT_EQ(this->sequencerManager->GetEditMode(), 2);
    EXPECT_TRUE(this->debugManager->IsDebugFlagSet(0x200));
    EXPECT_EQ(trigger->GetEntityPool(), Game::Entity::SleepingPool);
    EXPECT_EQ(woken->GetEntityPool(), Game::Entity::SleepingPool);
    EXPECT_EQ(other->GetEntityPool(), Game::Entity::LivePool) << "the category must match exactly";

    // the first active frame takes both captures from the default handlers
    this->Frame({});
    Input2::InputHandler* keyboard = this->inputServer->GetKeyboardCaptureHandler();
    Input2::InputHandler* mouse = this->inputServer->GetMouseCaptureHandler();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(mouse, nullptr);
    EXPECT_NE(keyboard, this->inputServer->GetDefaultKeyboard());
    EXPECT_TRUE(keyboard->IsAttached());

    // One of the two sleeping triggers is woken by hand during editing, so leaving meets an entity
    // that is already live and must cope with it.
    this->entityManager->ConvertToLive(woken.get());
    // E goes down and up within one frame here, which is enough: the step sees the release while
    // Control is held and moves from 2 to 3 at once.
    this->Frame({ KeyEvent(InputEvent::KeyDown, Keys::Control), KeyEvent(InputEvent::KeyDown, Keys::E_Key),
                  KeyEvent(InputEvent::KeyUp, Keys::E_Key) });
    EXPECT_EQ(this->sequencerManager->GetEditMode(), 3);
    this->Frame({ KeyEvent(InputEvent::KeyUp, Keys::Control) });
    EXPECT_EQ(this->sequencerManager->GetEditMode(), 0);
    EXPECT_EQ(trigger->GetEntityPool(), Game::Entity::LivePool);
    EXPECT_EQ(woken->GetEntityPool(), Game::Entity::LivePool);
    EXPECT_FALSE(this->debugManager->IsDebugFlagSet(0x200));
    EXPECT_EQ(this->inputServer->GetKeyboardCaptureHandler(), nullptr);
    // The handlers are examined through pointers taken before leaving, so they have to outlive
    // their detachment from the input server.
    EXPECT_FALSE(keyboard->IsAttached());
    EXPECT_FALSE(mouse->IsAttached());
}

TEST_F(EditModeTest, APlayingCutsceneEndsTheEditModeOnTheNextFrame)
{
    this->EnterEditMode();
    Ptr<Sequencer::TrackSequencer> cutscene = this->Load(DocOf(TrackOf(0, ObjectBar(ObjGuid, "a")), Rate(25, 50)));
    this->sequencerManager->AddCutscene(cutscene);
    this->Play(cutscene.get());
    // Frame steps the edit mode but not the cutscenes, so the manager's own frame start is called
    // by hand for it to notice the playing one.
    this->sequencerManager->OnBeginFrame();
    this->Frame({});
    // Leaving passes through mode 3 here as well. With Control not held, the next frame completes
    // it without any key event.
    EXPECT_EQ(this->sequencerManager->GetEditMode(), 3);
    this->Frame({});
    EXPECT_EQ(this->sequencerManager->GetEditMode(), 0);
    this->sequencerManager->RemoveCutscene(cutscene);
}

TEST_F(EditModeTest, KeysSendTheirRequestsToTheTool)
{
    this->EnterEditMode();
    struct Case
    {
        // The input is one list of events per frame, and the expected messages must arrive in this
        // order. An empty list of messages means that the keys send nothing.
        Frames frames;
        std::vector<std::string> expected;
    };
    const InputEvent control = KeyEvent(InputEvent::KeyDown, Keys::Control), controlUp = KeyEvent(InputEvent::KeyUp, Keys::Control);
    auto down = [](Keys::Code k) { return KeyEvent(InputEvent::KeyDown, k); };
    auto up = [](Keys::Code k) { return KeyEvent(InputEvent::KeyUp, k); };
    // The rows share one edit session, so state carries over. Each row lets go of the keys it
    // pressed, except that Z and Y go down in one row and up in the next, which shows that undo
    // and redo wait for the release. Where two keys compete, the table fixes the winner: Control
    // with Right and Left sends just "nextkey", and Home beats End, while plain Right and Left
    // both send. The two F9 rows depend on each other, going to "Local" and back to "Static".
    const Case cases[] = {
        { { { down(Keys::Space) }, { up(Keys::Space) } }, { PlaybackText("play") } },
        { { { control, down(Keys::Space) }, { up(Keys::Space), controlUp } }, { PlaybackText("playloop") } },
        { { { down(Keys::Back) }, { up(Keys::Back) } }, { PlaybackText("stop") } },
        { { { down(Keys::Right), down(Keys::Left) }, { up(Keys::Right), up(Keys::Left) } },
          { PlaybackText("nextframe"), PlaybackText("previousframe") } },
        { { { control, down(Keys::Right), down(Keys::Left) }, { up(Keys::Right), up(Keys::Left), controlUp } },
          { PlaybackText("nextkey") } },
        { { { control, down(Keys::Left) }, { up(Keys::Left), controlUp } }, { PlaybackText("previouskey") } },
        { { { down(Keys::Home), down(Keys::End) }, { up(Keys::Home), up(Keys::End) } }, { PlaybackText("trackbarbeginning") } },
        { { { down(Keys::End) }, { up(Keys::End) } }, { PlaybackText("trackbarend") } },
        { { { down(Keys::Tab) }, { up(Keys::Tab) } }, {} },
        { { { control, down(Keys::Tab) }, { up(Keys::Tab), controlUp } }, { TrackEditText("selectnexttrackbar") } },
        { { { down(Keys::M_Key) }, { up(Keys::M_Key) } }, { TrackEditText("mutetrackbar") } },
        { { { control, down(Keys::M_Key) }, { up(Keys::M_Key), controlUp } }, { TrackEditText("mutetrack") } },
        { { { down(Keys::Z_Key), down(Keys::Y_Key) } }, {} },
        { { { up(Keys::Z_Key), up(Keys::Y_Key) } }, { TrackEditText("undo"), TrackEditText("redo") } },
        { { { down(Keys::F9) }, { up(Keys::F9) } }, { CameraModeText("Local") } },
        { { { down(Keys::F9) }, { up(Keys::F9) } }, { CameraModeText("Static") } },
        { { { down(Keys::S_Key) }, { up(Keys::S_Key) } }, {} },
    };
    for (const Case& c : cases)
    {
        this->Run(c.frames);
        // Messages empties the queue after every row, so a surplus message is blamed on the row
        // that caused it.
        EXPECT_EQ(this->Messages(), c.expected) << (c.expected.empty() ? std::string("nothing") : c.expected[0]);
    }
    // The second F9 brought the mode back to its first value.
    EXPECT_EQ(this->sequencerManager->GetCameraMode(), 0);

    // without an open server the requests are dropped
    this->server->Close();
    this->Run({ { KeyEvent(InputEvent::KeyDown, Keys::Space) }, { KeyEvent(InputEvent::KeyUp, Keys::Space) } });
    // Messages cannot be used here, since its marker needs the open server. What is checked is
    // that a dropped request leaves the edit mode running.
    EXPECT_TRUE(this->sequencerManager->IsEditModeActive());
}

TEST_F(EditModeTest, ATrackBarEditCommandNamesTheBarByItsGuidText)
{
    // nothing in the program sends it: a host that edits sequences does
    std::string longCommand(600, 'x');
    // The function is static and the edit mode was not entered, so the command goes out whatever
    // the mode. The second command, of 600 characters, must arrive whole and not cut to some
    // buffer length.
    Managers::SequencerManager::SendTrackBarEditCommand(nGuid::FromString(ObjGuid), "delete");
    Managers::SequencerManager::SendTrackBarEditCommand(nGuid::FromString(CamGuid), longCommand.c_str());
    // The text stops inside the open quote of trackbarid, so that the guid can follow directly.
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor><Command handlerClassName=\"TrackBarEditHandler\" trackbarid=\"";
    EXPECT_EQ(this->Messages(), (std::vector<std::string>{
        head + ObjGuid + "\" editcmd=\"delete\" /></TrackEditor>",
        head + CamGuid + "\" editcmd=\"" + longCommand + "\" /></TrackEditor>" }));
}

TEST_F(EditModeTest, TheCaptureKeyTogglesFrameCaptureOnRelease)
{
    nCaptureServer* capture = nCaptureServer::Instance();
    // The directory is set before a capture starts, so that captured frames land in the test's own
    // data folder.
    capture->SetBaseDirectory(("file:///" + (this->materials.DataFolder() / "capture").string()).c_str());
    this->EnterEditMode();
    this->Run({ { KeyEvent(InputEvent::KeyDown, Keys::NumPad5) } });
    // The press alone changes nothing.
    EXPECT_FALSE(capture->IsCapturing());
    this->Run({ { KeyEvent(InputEvent::KeyUp, Keys::NumPad5) } });
    EXPECT_TRUE(capture->IsCapturing());
    // The second press and release switch capturing off again, which also leaves the server idle
    // for later tests.
    this->Run({ { KeyEvent(InputEvent::KeyDown, Keys::NumPad5) }, { KeyEvent(InputEvent::KeyUp, Keys::NumPad5) } });
    EXPECT_FALSE(capture->IsCapturing());
}

TEST_F(EditModeTest, ScrubbingSendsTheMouseMovementAndHoldsTheEditorCamera)
{
    this->EnterEditMode();
    // What entering the mode logged is dropped, so the journal checks below see just the
    // scrubbing.
    this->cameraLog->journal.clear();
    // Key, button and motion arrive in the same frame, and that is already enough for a scrub
    // message. The movement is sent as it came, 3 and -2, with six decimals.
    this->Run({ { KeyEvent(InputEvent::KeyDown, Keys::K_Key), ButtonEvent(InputEvent::ButtonDown, Input2::MouseButton::LeftButton),
                  MotionEvent(vector2(3.0f, -2.0f)) } });
    const std::string scrub = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor><Command handlerClassName=\"ScrubHandler\" "
                              "xdistance=\"3.000000\" ydistance=\"-2.000000\" /></TrackEditor>";
    EXPECT_EQ(this->Messages(), std::vector<std::string>{ scrub });
    EXPECT_TRUE(this->Journal("input").empty()) << "a scrub key holds the editor camera";

    // a key is held through the frame it is released in
    this->Run({ { KeyEvent(InputEvent::KeyUp, Keys::K_Key), MotionEvent(vector2(1.0f, 1.0f)) } });
    // K goes up in this frame but still counts as held, so the motion of 1, 1 is sent to the tool
    // as a scrub and not to the camera.
    EXPECT_EQ(this->Messages().size(), 1u);
    this->Run({ { MotionEvent(vector2(4.0f, 5.0f)) } });
    EXPECT_TRUE(this->Messages().empty());
    // The left button is still down from the first frame, so without K the motion orbits the
    // editor camera. The journal was not cleared in between, so a single entry also proves that
    // the release frame gave the camera nothing.
    EXPECT_EQ(this->Journal("input"), std::vector<std::string>{ "input orbit 4 5" });
}

TEST_F(EditModeTest, TrackBarEntitiesAreFoundByTheExactTypeName)
{
    struct Case
    {
        const char* type;
        const char* attrs;
        bool hasEntity;
    };
    // CameraShakeTrackBar has an entity and CameraTrackBar has none, so a comparison by the start
    // of the name would give a wrong answer for one of them.
    const Case cases[] = {
        { "GraphicsObjectTrackBar", "<Attribute name=\"graphicsname\" value=\"test/obj\"/>", true },
        { "TransformTrackBar", "", true },
        { "PlaySoundTrackBar", "", true },
        { "PointLightTrackBar", "", true },
        { "CameraShakeTrackBar", "", true },
        { "CameraTrackBar", "", false },
        { "DebugTextTrackBar", "", false },
    };
    std::string tracks;
    for (int i = 0; i < (int)(sizeof(cases) / sizeof(cases[0])); i++)
    {
        // Every bar gets its own track, numbered like its row in the table, so that the loop below
        // can pair bars and rows by index.
        tracks += TrackOf(i, BarOf(cases[i].type, 0, 10, cases[i].attrs));
    }
    // the dummies are handed out only while editing
    this->EnterEditMode();
    this->LoadEditor(DocOf(tracks));
    const Util::Array<Ptr<Sequencer::TrackBar>> bars = this->sequencerManager->GetEditorSequencer()->GetAllTrackBars();
    // The sizes must agree before the index is used on both lists. A type the loader did not
    // accept would shift the rows.
    ASSERT_EQ(bars.Size(), (int)(sizeof(cases) / sizeof(cases[0])));
    for (int i = 0; i < bars.Size(); i++)
    {
        EXPECT_EQ(this->sequencerManager->GetTrackBarEntity(bars[i]).isvalid(), cases[i].hasEntity) << cases[i].type;
    }
}

TEST_F(EditModeTest, TransformKeysAreRelativeToTheBarsPlacementAndRoundTheFrame)
{
    this->LoadEditor(DocOf(TrackOf(0, ObjectBar(ObjGuid, "a")) + TrackOf(1, CameraBar()), Rate(25, 50)));
    // The camera bar on the second track is left out of the selection, so each document below must
    // hold the object's key alone.
    this->Select({ ObjGuid });
    // the placement a parent transform bar hands its children
    this->sequencerManager->GetEditorSequencer()->FindTrackBarByGuid(nGuid::FromString(ObjGuid))->SetTransform(
        matrix44(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1));
    // turned so that row 0 is the z axis: m02 = 1; scaled 2 along the second row
    const matrix44 m(0, 0, 1, 0, 0, 2, 0, 0, -1, 0, 0, 0, 11, 2, 3, 1);

    struct Case { float position; const char* frame; };
    // The frame is rounded to the nearest whole one, with a half going up: 12.5 becomes 13 and
    // 12.49 becomes 12. It is still written with six decimals.
    for (const Case& c : { Case{ 12.5f, "13.000000" }, Case{ 12.49f, "12.000000" } })
    {
        this->sequencerManager->GetEditorSequencer()->SetPlaybackPosition(c.position);
        // The matrix is set after the playback position and right before sending, so the keys are
        // read from exactly these values.
        this->EntityOf(ObjGuid)->SetTransform(m);
        // The bar's placement is moved 10 along x and the entity stands at (11, 2, 3), so the
        // key's position is (11 - 10, 2, 3) = (1, 2, 3). The scale is the lengths of the matrix
        // rows, 1, 2 and 1, and the quarter turn about y comes out as -90 degrees.
        this->sequencerManager->SendTransformKeys(false, false);
        // the single-precision product -1.5707964 * 57.2957763671875 is -90 exactly
        EXPECT_EQ(this->Messages(), std::vector<std::string>{ TransformKeysText(
                                        KeyText(ObjGuid, "1.000000,2.000000,3.000000", "0.000000,-90.000000,0.000000",
                                                "1.000000,2.000000,1.000000", c.frame, false)) });
    }

    // no selected bar with an entity: nothing is sent
    this->Select({ "00000000-0000-0000-0000-000000000001" });
    // The selected guid belongs to no bar, and a document without keys is not sent at all.
    this->sequencerManager->SendTransformKeys(false, true);
    EXPECT_TRUE(this->Messages().empty());
}

TEST_F(EditModeTest, CameraBarsAreKeyedFromTheGraphicsCamera)
{
    this->LoadEditor(DocOf(TrackOf(0, CameraBar())));
    this->Select({ CamGuid });
    matrix44 view;
    // The translation comes last, so it is neither turned nor scaled and the position stays (1, 2,
    // 3).
    view.RotateX(0.5f);
    view.Scale(vector3(2.0f, 2.0f, 2.0f));
    view.Translate(vector3(1.0f, 2.0f, 3.0f));
    // A camera bar has no entity of its own, so its key is taken from the graphics camera, which
    // is placed here.
    this->camera->SetTransform(view);
    this->sequencerManager->GetEditorSequencer()->SetPlaybackPosition(4.0f);
    char rotation[64];
    // The expected text is printed from the same single-precision product as the key, 0.5 radians
    // * 57.2957763671875, which gives 28.647888 degrees. A more exact factor could differ in the
    // last decimal.
    snprintf(rotation, sizeof(rotation), "%f,0.000000,0.000000", 0.5f * 57.2957763671875f);

    // through SendTransformKeys the scale is the rows' lengths
    this->sequencerManager->SendTransformKeys(false, false);
    EXPECT_EQ(this->Messages(), std::vector<std::string>{ TransformKeysText(KeyText(
                                    CamGuid, "1.000000,2.000000,3.000000", rotation, "2.000000,2.000000,2.000000", "4.000000", false)) });

    // released camera button in the edit mode: a static camera key of scale 1, made the bar's constants
    this->EnterEditMode();
    // The button goes down and up in separate frames, since the key is made when the camera
    // movement ends. The matrix is still scaled by 2, yet the key must say 1.
    this->Run({ { ButtonEvent(InputEvent::ButtonDown, Input2::MouseButton::LeftButton) },
                { ButtonEvent(InputEvent::ButtonUp, Input2::MouseButton::LeftButton) } });
    // The queue was emptied before the edit mode was entered, so the single message also shows
    // that entering sends nothing.
    EXPECT_EQ(this->Messages(), std::vector<std::string>{ TransformKeysText(KeyText(
                                    CamGuid, "1.000000,2.000000,3.000000", rotation, "1.000000,1.000000,1.000000", "4.000000", true)) });
    const Ptr<Sequencer::TrackBar> bar = this->sequencerManager->GetEditorSequencer()->FindTrackBarByGuid(nGuid::FromString(CamGuid));
    // The bar is changed at once, without waiting for the tool to send the key back. Its rotation
    // is kept in radians, 0.5, while the message to the tool gives degrees.
    EXPECT_TRUE(bar->GetTranslationParameter()->GetConstantValue().IsEqual(vector3(1, 2, 3), 1e-6f));
    EXPECT_TRUE(bar->GetRotationParameter()->GetConstantValue().IsEqual(vector3(0.5f, 0, 0), 1e-6f));
}

TEST_F(EditModeTest, KeyingAllBarsSendsOneWholeDocument)
{
    std::string tracks;
    for (int i = 0; i < 200; i++)
    {
        char guid[40];
        // The last group is padded to twelve digits, so bar 199 gets ...000000000200. A guid is 36
        // characters and fits the buffer with its closing zero.
        snprintf(guid, sizeof(guid), "00000000-0000-0000-0000-%012d", i + 1);
        tracks += TrackOf(i, ObjectBar(guid, "bar"));
    }
    this->LoadEditor(DocOf(tracks));
    this->EnterEditMode();
    // The same key is tried with nothing selected first, so the message further down can come just
    // from the switch to keying all bars.
    this->Run({ { KeyEvent(InputEvent::KeyDown, Keys::S_Key) }, { KeyEvent(InputEvent::KeyUp, Keys::S_Key) } });
    EXPECT_TRUE(this->Messages().empty()) << "keying the empty selection";

    // Nothing is selected in this test, so with this on the keys must come from the whole
    // sequence.
    this->sequencerManager->SetKeyAll(true);
    this->Run({ { KeyEvent(InputEvent::KeyDown, Keys::S_Key) }, { KeyEvent(InputEvent::KeyUp, Keys::S_Key) } });
    const std::vector<std::string> messages = this->Messages();
    ASSERT_EQ(messages.size(), 1u);
    // A key element is about 215 characters long, so 200 of them make some 43000. The document
    // must go out in one piece beyond 32767.
    EXPECT_GT(messages[0].size(), 32767u);
    int keys = 0;
    // The search goes on one character behind the last hit, so each element is counted once.
    for (size_t at = messages[0].find("<TransformKey "); at != std::string::npos; at = messages[0].find("<TransformKey ", at + 1))
    {
        keys++;
    }
    EXPECT_EQ(keys, 200);
    // The last bar's key is looked for by name, because a document cut short would lose its end
    // first.
    EXPECT_NE(messages[0].find("trackBarGUID=\"00000000-0000-0000-0000-000000000200\""), std::string::npos);
}

TEST_F(EditModeTest, TheFocusKeyMovesTheCameraOntoTheSelectionAndACameraBarResetsTheMode)
{
    this->LoadEditor(DocOf(TrackOf(0, ObjectBar(ObjGuid, "a")) + TrackOf(1, CameraBar())));
    // The entity is neither turned nor scaled, so the position and axis expected of the camera can
    // be read straight from this matrix.
    this->EntityOf(ObjGuid)->SetTransform(matrix44(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1));
    this->EnterEditMode();
    this->Run({ { KeyEvent(InputEvent::KeyDown, Keys::F_Key) }, { KeyEvent(InputEvent::KeyUp, Keys::F_Key) } });
    EXPECT_TRUE(this->Journal("distance").empty()) << "nothing selected";

    this->Select({ ObjGuid });
    // The journal is emptied so that the one distance entry must come from this key press.
    this->cameraLog->journal.clear();
    // F is pressed and not released here, so the camera moves on the press.
    this->Run({ { KeyEvent(InputEvent::KeyDown, Keys::F_Key) } });
    // The distance is twice the diagonal of the object's box, 2 * 3 = 6.
    EXPECT_EQ(this->Journal("distance"), std::vector<std::string>{ "distance 6" });
    // The camera takes the entity's own origin. The centre of its box would be (4.5, 6, 7), and
    // with a tolerance of zero that would fail.
    EXPECT_TRUE(this->cameraLog->transform.GetPosition().IsEqual(vector3(4, 5, 6), 0.0f));
    EXPECT_TRUE(this->cameraLog->transform.GetXAxis().IsEqual(vector3(1, 0, 0), 0.0f));

    // the camera moved onto the selection, now led by a camera bar: the mode is reset to "Static"
    this->sequencerManager->SetCameraMode(1);
    // The object comes first here and the camera bar second, so the camera has something to move
    // onto.
    this->Select({ ObjGuid, CamGuid });
    this->sequencerManager->MoveCameraToSelection();
    // Now the camera bar is first in the selection. The reset happens in the next edit mode step,
    // not in this call, so the journal can be cleared in between.
    this->Select({ CamGuid });
    this->cameraLog->journal.clear();
    this->Run({ {} });
    EXPECT_EQ(this->Messages(), std::vector<std::string>{ CameraModeText("Static") });
    // The mode went from 1 back to 0 without F9 being pressed, and the tool was told of it by the
    // message above.
    EXPECT_EQ(this->sequencerManager->GetCameraMode(), 0);
    EXPECT_EQ(this->Journal("input"), std::vector<std::string>{ "input toggle 0 0" }) << "the mode change reaches the camera";
}

TEST_F(EditModeTest, AFinishedDragCommitsStaticKeysEvenOnEscapeAndEscapeDuringTheDragCancels)
{
    // the bar ends before the playback position: its entity is shown only while dragged
    this->LoadEditor(DocOf(TrackOf(0, ObjectBar(ObjGuid, "a"))));
    // The bar covers frames 0 to 40, so at 45 its entity would be hidden. That makes the
    // visibility checks below depend on the drag alone.
    this->sequencerManager->GetEditorSequencer()->SetPlaybackPosition(45.0f);
    LevelEditorTest::LookFrom(this->camera, vector3(0.0f, 0.0f, 10.0f));
    this->EnterEditMode();
    this->Select({ ObjGuid });
    // the mode switch counts as a change of the tool: a placement that commits the unchanged keys
    this->Run({ {}, { KeyEvent(InputEvent::KeyDown, Keys::W_Key) }, { KeyEvent(InputEvent::KeyUp, Keys::W_Key) }, {} });
    // Reading the messages here also empties the queue, so that the drag's own commit can be
    // counted from zero.
    EXPECT_EQ(this->Messages().size(), 1u);
    EXPECT_EQ(this->sequencerManager->GetPlacementState(), 0);
    Graphics::Entity* entity = this->EntityOf(ObjGuid);
    // This is a point on the tool's x arrow, 5.5 * 0.3 = 1.65 from the entity at the origin. The
    // drag starts by pressing there.
    const vector3 arrow(5.5f * 0.3f, 0.0f, 0.0f);
    // The world point is turned into the screen position at which the camera shows it, so the
    // drags can be written in world units.
    auto moveTo = [](const vector3& world) {
        Input2::InputEvent event;
        event.SetType(InputEvent::MouseMove);
        event.SetRelMousePos(LevelEditorTest::ScreenPositionOf(world));
        return event;
    };
    const InputEvent press = ButtonEvent(InputEvent::ButtonDown, Input2::MouseButton::LeftButton);
    const InputEvent release = ButtonEvent(InputEvent::ButtonUp, Input2::MouseButton::LeftButton);
    // Both events fall into one frame, so the step sees Escape pressed and released at once.
    const std::vector<InputEvent> escape = { KeyEvent(InputEvent::KeyDown, Keys::Escape), KeyEvent(InputEvent::KeyUp, Keys::Escape) };

    // The press is at x = 1.65 and the next frame moves to 2.65, so the entity must follow by 1.
    // The tolerance allows for the way through screen positions.
    this->Run({ { moveTo(arrow), press }, { moveTo(arrow + vector3(1.0f, 0.0f, 0.0f)) } });
    // State 1 is a running drag, and 0 is none.
    EXPECT_EQ(this->sequencerManager->GetPlacementState(), 1);
    EXPECT_TRUE(entity->GetVisible());
    EXPECT_TRUE(entity->GetTransform().GetPosition().IsEqual(vector3(1.0f, 0.0f, 0.0f), 1e-3f));
    // the release frame still drags; Escape in the frame after it loses to the finished drag
    this->Run({ { release }, escape, {} });
    const std::vector<std::string> messages = this->Messages();
    // One message in all: the finished drag is committed once, and neither Escape nor the empty
    // frame after it adds another.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("position=\"1.000"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("staticValue=\"true\""), std::string::npos) << messages[0];
    EXPECT_EQ(this->sequencerManager->GetPlacementState(), 0);
    // With the drag over, the playback position decides again, and 45 lies outside the bar.
    EXPECT_FALSE(entity->GetVisible());

    // Escape while the drag still moves: cancelled, no keys, the entity keeps its place
    this->Run({ {}, { moveTo(arrow + vector3(1.0f, 0.0f, 0.0f)), press }, { moveTo(arrow + vector3(2.0f, 0.0f, 0.0f)) } });
    std::vector<InputEvent> releaseOnEscape = escape;
    // The release is put behind the Escape events but in the same frame. A frame with a release
    // still drags, so Escape meets a drag in progress and cancels it, unlike in the run above
    // where it came one frame later.
    releaseOnEscape.push_back(release);
    this->Run({ releaseOnEscape, {} });
    EXPECT_EQ(this->sequencerManager->GetPlacementState(), 0);
    EXPECT_TRUE(this->Messages().empty());
    EXPECT_FALSE(entity->GetVisible());
    // The entity stood at 1 and the pointer went from 2.65 to 3.65, so it was moved to 2.
    // Cancelling holds back the keys but does not put the entity back to 1.
    EXPECT_TRUE(entity->GetTransform().GetPosition().IsEqual(vector3(2.0f, 0.0f, 0.0f), 1e-3f));
}

TEST_F(EditModeTest, OverlayTextsFollowTheSelectionAndThePlaybackPosition)
{
    this->LoadEditor(DocOf(TrackOf(0, ObjectBar(ObjGuid, "a")) + TrackOf(2, ObjectBar("9a1c3f50-0000-4000-8000-000000000001", "b")) +
                           TrackOf(1, BarOf("CharacterTrackBar", 5, 20, AttrOf("animOffset", "10"),
                                            std::string("guid=\"") + CharGuid + "\" name=\"hero\""))));
    // With nothing selected the list behind "Keying Trackbars: " is empty, but its label and the
    // space after it stay.
    Managers::SequencerManager::OverlayText text = this->sequencerManager->GetOverlayText();
    EXPECT_EQ(std::string(text.statusAndKeying.Get()), "No trackbar selected.\nKeying Trackbars: ");
    EXPECT_EQ(std::string(text.animation.Get()), "");
    EXPECT_EQ(std::string(text.currentFrame.Get()), "Current Frame: 0");

    // The guid in the middle belongs to no bar. It must be skipped without leaving a gap, which
    // gives "a; b; ".
    this->Select({ ObjGuid, "00000000-0000-0000-0000-000000000009", "9a1c3f50-0000-4000-8000-000000000001" });
    // The transform mode supplies the first word of the status line, here "Translating".
    this->sequencerManager->GetPlacementUtil()->SetTransformMode(LevelEditor::PlacementUtil::Translate);
    text = this->sequencerManager->GetOverlayText();
    EXPECT_EQ(std::string(text.statusAndKeying.Get()), "Translating: a; b; \nKeying Trackbars: a; b; ");
    EXPECT_EQ(std::string(text.animation.Get()), "") << "no character bar first";
    // Keying all replaces the list in the second line, while the first still names the selected
    // bars.
    this->sequencerManager->SetKeyAll(true);
    EXPECT_EQ(std::string(this->sequencerManager->GetOverlayText().statusAndKeying.Get()), "Translating: a; b; \nKeying All.");

    this->Select({ CharGuid });
    struct Case { float position; const char* line; };
    // The animation position is the playback position less the bar's start plus its offset, with
    // the fraction dropped. At 5 that is 5 - 5 + 10 = 10. At 4.7 it is 9.7, shown as 9 although
    // the bar has not begun. At 20.9 it is 25.9, shown as 25, since the end frame 20 still counts
    // to its last fraction. At 25 the bar is over.
    for (const Case& c : { Case{ 5.0f, "Animation Position: 10" }, Case{ 4.7f, "Animation Position: 9" },
                           Case{ 25.0f, "Animation Position: Invalid" }, Case{ 20.9f, "Animation Position: 25" } })
    {
        this->sequencerManager->GetEditorSequencer()->SetPlaybackPosition(c.position);
        EXPECT_EQ(std::string(this->sequencerManager->GetOverlayText().animation.Get()), c.line) << c.position;
    }
    // The new bar has the guid that is still selected, so the selection finds it in the new
    // sequence. It has no offset, so frame 19 gives 19 - 20 = -1, and a negative position is
    // reported as invalid.
    this->LoadEditor(DocOf(TrackOf(1, BarOf("CharacterTrackBar", 20, 30, "", std::string("guid=\"") + CharGuid + "\""))));
    this->sequencerManager->GetEditorSequencer()->SetPlaybackPosition(19.0f);
    EXPECT_EQ(std::string(this->sequencerManager->GetOverlayText().animation.Get()), "Animation Position: Invalid");
}

TEST_F(EditModeTest, TheOverlayIsDrawnOnlyWhileActiveOutsideScreenshotsAndTheFontIsRestored)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    Gfx::CallLog& log = this->engine->Recording().GetLog();
    // the triangles of the queued texts, drawn now
    auto textTriangles = [&] {
        // The log is cleared first, so that what is counted comes from flushing the text queue and
        // not from earlier draws.
        log.Clear();
        gfx->DrawTextBuffer();
        int triangles = 0;
        for (const std::string& line : log.GetLines())
        {
            unsigned vertices = 0, count = 0;
            // A line counts just when both numbers are read. The second is the number of
            // triangles, and the first is read to get past it.
            if (2 == sscanf(line.c_str(), "DrawIndexedPrimitiveUP(4, 0, %u, %u,", &vertices, &count))
            {
                triangles += (int)count;
            }
        }
        return triangles;
    };
    auto overlayTriangles = [&] {
        // The overlay merely queues its texts, so they are flushed and counted afterwards by the
        // same function as the comparison texts below.
        RecordedDebugDraws(gfx, log, [this] { this->sequencerManager->OnRenderDebug(); });
        return textTriangles();
    };
    this->LoadEditor(DocOf(TrackOf(0, ObjectBar(ObjGuid, "a"))));
    this->Select({ ObjGuid });
    // The font is remembered before any overlay is drawn, to compare with afterwards and to put
    // back after the test's own drawing.
    nFont2* font = gfx->GetFont();
    EXPECT_EQ(overlayTriangles(), 0) << "off";
    this->EnterEditMode();
    const int drawn = overlayTriangles();
    EXPECT_EQ(gfx->GetFont(), font);

    // the same three texts drawn with the overlay's font in their rectangles
    const Managers::SequencerManager::OverlayText text = this->sequencerManager->GetOverlayText();
    gfx->SetFont(this->sequencerManager->GetGuiTextFont());
    // The number is the top edge of each text's rectangle, and the left edge is 0.02 for the three
    // of them. The selected bar is an object bar, so the animation text is empty and adds no
    // triangles.
    const std::pair<const nString*, float> lines[] = { { &text.statusAndKeying, 0.8f }, { &text.currentFrame, 0.15f },
                                                       { &text.animation, 0.18f } };
    for (const std::pair<const nString*, float>& line : lines)
    {
        gfx->DrawText(*line.first, vector4(1.0f, 0.5f, 0.0f, 1.0f), rectangle(vector2(0.02f, line.second), vector2(1.0f, 1.0f)),
                      nFont2::Left, false);
    }
    gfx->SetFont(font);
    // This compares counts of triangles, so it notices a missing or different text but not a wrong
    // colour or place.
    EXPECT_EQ(drawn, textTriangles());
    // Without this, an overlay that drew nothing could pass by comparing zero with zero.
    EXPECT_GT(drawn, 0);

    // The edit mode is still active and the guid still selected, so the screenshot parameter is
    // what silences the overlay here.
    this->LoadEditor(DocOf(TrackOf(0, ObjectBar(ObjGuid, "a")), "<GlobalParameter isScreenShotMode=\"true\"/>"));
    EXPECT_EQ(overlayTriangles(), 0) << "screenshot mode";
}
} // namespace

namespace
{
using namespace SequencerTest;
using Input2::InputEvent;

// It builds on BarWorld and not on the edit mode host, so there is no tool, no server and no Frame
// helper, and the test steps its frames by hand.
class EditModeWithoutCameraTest : public BarWorld
{
};

TEST_F(EditModeWithoutCameraTest, EnteringWithoutACutsceneCameraStaysOff)
{
    // There are two frames: the first holds the whole key sequence up to the release of E, and the
    // second is empty, so that an entering which had begun after all would get a chance to go on.
    for (std::initializer_list<InputEvent> events :
         { std::initializer_list<InputEvent>{ KeyEvent(InputEvent::KeyDown, Input2::Key::Control),
                                              KeyEvent(InputEvent::KeyDown, Input2::Key::E_Key),
                                              KeyEvent(InputEvent::KeyUp, Input2::Key::E_Key) },
           std::initializer_list<InputEvent>{} })
    {
        this->inputServer->BeginFrame();
        for (const InputEvent& event : events)
        {
            this->inputServer->PutEvent(event);
        }
        this->sequencerManager->UpdateEditMode();
        this->inputServer->EndFrame();
    }
    // Refusing must leave no half-entered state: the mode, the debug flag and the keyboard capture
    // are as they were before the keys.
    EXPECT_EQ(this->sequencerManager->GetEditMode(), 0);
    EXPECT_FALSE(this->debugManager->IsDebugFlagSet(0x200));
    EXPECT_EQ(this->inputServer->GetKeyboardCaptureHandler(), nullptr);
}
} // namespace
