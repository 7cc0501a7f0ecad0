//------------------------------------------------------------------------------
//  tests/engine/input/ninputservertest.cc
//
//  Mappings evaluated by the real Trigger from window messages, the script
//  commands through nCmd, command mappings and the event log.
//------------------------------------------------------------------------------
#include "inputfixture.h"
#include "input/ninputstate.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"
#include "kernel/nscriptserver.h"
#include "support/printcapture.h"

#include <string>
#include <vector>

namespace
{
const uint64_t VkSpace = 0x20;
const uint64_t VkA = 0x41;

/// a script server that keeps what it is asked to run
class RecordingScriptServer : public nScriptServer
{
public:
    // Keeps the text and reports success, leaving the result string untouched. The text arrives
    // without its server prefix: "script:run0" is kept as "run0".
    bool EvalText(const char* text, nString&) override
    {
        this->ran.push_back(text);
        return true;
    }
    std::vector<std::string> ran;
};

// Only a mouse is scripted, and as the first device it has id 1, which the Inject calls below use.
// Keys come from window messages, and keyb0 can be mapped without a scripted keyboard.
class InputServerTest : public InputFixture
{
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        this->AddMouse();
        this->StartServer();
    }

    /// map pairs of event and state strings in one BeginMap/EndMap
    void MapAll(std::initializer_list<std::pair<const char*, const char*>> pairs)
    {
        // EndMap deletes the mappings not named since BeginMap, so this replaces the whole map
        // rather than adding to it.
        this->input->BeginMap();
        for (const auto& p : pairs)
        {
            EXPECT_TRUE(this->input->Map(p.first, p.second)) << p.first;
        }
        this->input->EndMap();
    }

    /// run a command with its inputs set by a function; the caller gives the call back
    template<class SETUP> nCmd* Call(const char* name, SETUP setup)
    {
        // The setup function writes the inputs, Dispatch lets the server run the command, and
        // Rewind puts the reading position back so that the caller's first Out() gives the first
        // output.
        nCmdProto* proto = this->input->GetClass()->FindCmdByName(name);
        EXPECT_NE(proto, nullptr) << name;
        nCmd* cmd = proto->NewCmd();
        setup(cmd);
        EXPECT_TRUE(this->input->Dispatch(cmd)) << name;
        cmd->Rewind();
        return cmd;
    }
    nCmd* Call(const char* name)
    {
        return this->Call(name, [](nCmd*) {});
    }
    // Returns the command to its prototype, so its outputs must be read before this.
    static void Done(nCmd* cmd) { cmd->GetProto()->RelCmd(cmd); }
};
} // namespace

// Down and up tell that something happened during the frame, while pressed holds the state left
// after the last message, here released. The second Frame shows that down and up last one frame.
TEST_F(InputServerTest, KeyDownAndUpInOneFrameFireDownAndUpButNotPressed)
{
    this->MapAll({ { "keyb0:space.down", "d" }, { "keyb0:space.up", "u" }, { "keyb0:space.pressed", "p" } });
    this->Send(Window::WmKeyDown, VkSpace);
    this->Send(Window::WmKeyUp, VkSpace);
    this->Frame();
    EXPECT_TRUE(this->input->GetButton("d"));
    EXPECT_TRUE(this->input->GetButton("u"));
    EXPECT_FALSE(this->input->GetButton("p"));
    this->Frame();
    EXPECT_FALSE(this->input->GetButton("d"));
    EXPECT_FALSE(this->input->GetButton("u"));
}

TEST_F(InputServerTest, HeldKeyKeepsPressedWhileDownFiresOnce)
{
    this->MapAll({ { "keyb0:a.down", "d" }, { "keyb0:a.pressed", "p" }, { "keyb0:a", "plain" } });
    this->Send(Window::WmKeyDown, VkA);
    this->Frame();
    EXPECT_TRUE(this->input->GetButton("d"));
    EXPECT_TRUE(this->input->GetButton("p"));
    // a mapping without a modifier never fires
    EXPECT_FALSE(this->input->GetButton("plain"));
    // No message arrives in these frames, so pressed comes from the state kept since the key went
    // down, not from a repeated event.
    for (int i = 0; i < 3; i++)
    {
        this->Frame();
        EXPECT_FALSE(this->input->GetButton("d")) << i;
        EXPECT_TRUE(this->input->GetButton("p")) << i;
        EXPECT_FLOAT_EQ(this->input->GetSlider("p"), 1.0f) << i;
        EXPECT_FALSE(this->input->GetButton("plain")) << i;
    }
    this->Send(Window::WmKeyUp, VkA);
    this->Frame();
    EXPECT_FALSE(this->input->GetButton("p"));
}

TEST_F(InputServerTest, TwoMappingsOrTheButtonAndClampTheSummedSlider)
{
    this->MapAll({ { "keyb0:space.pressed", "fire" }, { "relmouse0:-x", "fire" } });
    // 20 counts left: -2 smoothed over five samples gives 0.4 on "-x"
    this->devices.Inject(1, Input::MouseX, (uint32_t)-20);
    this->Frame();
    // The axis mapping feeds only the slider; the button needs the key.
    EXPECT_FALSE(this->input->GetButton("fire"));
    EXPECT_FLOAT_EQ(this->input->GetSlider("fire"), 0.4f);
    // the key adds 1 to the mouse's 0.8, clamped
    this->Send(Window::WmKeyDown, VkSpace);
    this->devices.Inject(1, Input::MouseX, (uint32_t)-20);
    this->Frame();
    EXPECT_TRUE(this->input->GetButton("fire"));
    EXPECT_FLOAT_EQ(this->input->GetSlider("fire"), 1.0f);
    // the mouse stopped, the key is held
    this->Frame();
    EXPECT_TRUE(this->input->GetButton("fire"));
    EXPECT_FLOAT_EQ(this->input->GetSlider("fire"), 1.0f);
    this->Send(Window::WmKeyUp, VkSpace);
    this->Frame();
    EXPECT_FALSE(this->input->GetButton("fire"));
    EXPECT_EQ(this->input->GetSlider("fire"), 0.0f);
}

TEST_F(InputServerTest, EndMapDeletesUnnamedMappingsAndTheirOrphanedStates)
{
    this->MapAll({ { "keyb0:a.pressed", "shared" }, { "keyb0:b.pressed", "shared" }, { "keyb0:c.pressed", "alone" } });
    // This second map names one of the three: "shared" loses one mapping but keeps the other,
    // while "alone" loses its last and goes.
    this->MapAll({ { "keyb0:a.pressed", "shared" } });
    EXPECT_NE(this->input->FindState("shared"), nullptr);
    EXPECT_EQ(this->input->FindState("alone"), nullptr);
    // mapping the same strings twice keeps one mapping
    this->MapAll({ { "keyb0:a.pressed", "shared" }, { "keyb0:a.pressed", "shared" } });
    // Each mapping holds one reference on its state, so a count of 1 proves that the duplicate
    // made no second mapping.
    EXPECT_EQ(this->input->FindState("shared")->GetRefCount(), 1);
    this->MapAll({});
    EXPECT_EQ(this->input->FindState("shared"), nullptr);
}

// Taken as a path from /sys/share/input/states, the first name climbs three levels to /sys and
// would end at /sys/servers/bogus. The state is still found by its full string, but no object may
// appear at that path.
TEST_F(InputServerTest, StateNamesNeverPlaceObjectsElsewhereInTheTree)
{
    this->MapAll({ { "keyb0:a.down", "../../../servers/bogus" }, { "keyb0:b.down", "jump" } });
    EXPECT_NE(this->input->FindState("../../../servers/bogus"), nullptr);
    EXPECT_EQ(this->kernel.Lookup("/sys/servers/bogus"), nullptr);
    EXPECT_NE(this->kernel.Lookup("/sys/share/input/states/jump"), nullptr);
}

// A key let go while another window has the focus sends no key-up here, so gaining the focus
// stands in for it, even for a key that was not down. The queue holds the focus event alone: the
// ups are set on the mappings, not queued as key events.
TEST_F(InputServerTest, GainingTheFocusGivesEveryMappingAnUpInThatFrame)
{
    this->MapAll({ { "keyb0:a.up", "held" }, { "keyb0:b.up", "idle" } });
    this->Send(Window::WmKeyDown, VkA);
    this->Frame();
    EXPECT_FALSE(this->input->GetButton("held"));
    this->Send(Window::WmSetFocus);
    this->Frame();
    EXPECT_TRUE(this->input->GetButton("held"));
    EXPECT_TRUE(this->input->GetButton("idle"));
    EXPECT_EQ(this->Events(), std::vector<std::string>{ "8 0 0 0" });
    this->Frame();
    EXPECT_FALSE(this->input->GetButton("held"));
}

TEST_F(InputServerTest, CommandMappingsRunAtMostSixteenAFrameInOrder)
{
    RecordingScriptServer* script = new RecordingScriptServer;
    script->SetName("script");
    // Command mappings name their target under /sys/servers, so the recorder must be there as
    // "script" before the key arrives.
    this->kernel.Lookup("/sys/servers")->AddTail(script);
    this->input->BeginMap();
    for (int i = 0; i < 20; i++)
    {
        std::string cmd = "script:run" + std::to_string(i);
        ASSERT_TRUE(this->input->Map("keyb0:space.down", cmd.c_str()));
    }
    this->input->EndMap();
    this->Send(Window::WmKeyDown, VkSpace);
    this->Frame();
    ASSERT_EQ(script->ran.size(), 16u);
    EXPECT_EQ(script->ran.front(), "run0");
    EXPECT_EQ(script->ran.back(), "run15");
    // The four commands past the limit, run16 to run19, are dropped and not carried over to the
    // next frame.
    this->Frame();
    EXPECT_EQ(script->ran.size(), 16u);
    script->Release();
}

// One row of the table: the event string to map, the answer of Map, and the exact text printed
// from beginmap to endmap. The name becomes part of the test name, where googletest accepts only
// letters, digits and underscores.
struct MapCase
{
    const char* name;
    const char* event;
    bool result;
    const char* printed;
};

class MapCommandTest : public InputServerTest, public testing::WithParamInterface<MapCase> {};

TEST_P(MapCommandTest, MapAnswersAndPrints)
{
    const MapCase& c = GetParam();
    PrintCapture capture;
    this->Done(this->Call("beginmap"));
    nCmd* cmd = this->Call("map", [&](nCmd* call) {
        call->In()->SetString(c.event);
        call->In()->SetString("state");
    });
    EXPECT_EQ(cmd->Out()->GetB(), c.result);
    this->Done(cmd);
    this->Done(this->Call("endmap"));
    EXPECT_EQ(capture.Text(), c.printed);
}

// 300 characters in all. It lives at namespace scope because the table keeps only the pointer from
// c_str(), which must stay valid while the tests run.
const std::string LongEvent = "keyb0:" + std::string(294, 'a');

// Answer and message are independent: a bad modifier is reported but still answers true, a missing
// colon prints and answers false, and an unknown device or channel answers false without a
// message.
INSTANTIATE_TEST_SUITE_P(Table, MapCommandTest, testing::Values(
    MapCase{ "down", "keyb0:space.down", true, "" },
    MapCase{ "ampersand_prefix_ignored", "ctrl&keyb0:space.up", true, "" },
    MapCase{ "no_colon", "keyb0space", false, "':' expected in input event 'keyb0space'\n" },
    MapCase{ "bad_modifier", "keyb0:space.held", true, "nInputServer::Map(keyb0:space.held,state): invalid modifier 'held'!\n" },
    MapCase{ "unknown_device", "pad0:space", false, "" },
    MapCase{ "unknown_channel", "keyb0:nokey", false, "" },
    // names are children, never paths: ".." would reach an object that is no description
    MapCase{ "parent_channel", "keyb0:..", false, "" },
    MapCase{ "path_channel", "relmouse0:../channels/-x", false, "" },
    MapCase{ "long_event_cut", LongEvent.c_str(), false, "" }),
    [](const testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

// An unknown state reads as 0 and false. The exact comparison of the captured text further down
// also proves that the get commands up to there print nothing.
TEST_F(InputServerTest, StateAndMouseCommands)
{
    PrintCapture capture;
    nCmd* cmd = this->Call("getslider", [](nCmd* call) { call->In()->SetString("nothing"); });
    EXPECT_EQ(cmd->Out()->GetF(), 0.0f);
    this->Done(cmd);
    cmd = this->Call("getbutton", [](nCmd* call) { call->In()->SetString("nothing"); });
    EXPECT_FALSE(cmd->Out()->GetB());
    this->Done(cmd);

    this->Done(this->Call("setmousefactor", [](nCmd* call) { call->In()->SetFloat(2.5f); }));
    cmd = this->Call("getmousefactor");
    EXPECT_EQ(cmd->Out()->GetF(), 2.5f);
    this->Done(cmd);
    this->Done(this->Call("setmouseinvert", [](nCmd* call) { call->In()->SetBool(true); }));
    cmd = this->Call("getmouseinvert");
    EXPECT_TRUE(cmd->Out()->GetB());
    this->Done(cmd);
    EXPECT_EQ(capture.Text(), "nInputServer::SetMouseFactor(2.500000)\nnInputServer::SetInvertMouse(true)\n");

    this->Send(Window::WmMouseMove, 0, Window::MakePointParam(50, 25));
    this->Frame();
    // A frame without a move keeps the last position.
    this->Frame();
    cmd = this->Call("getmousepos");
    // Each GetF reads the next output, so the two lines check x = 50 / 200 and y = 25 / 100.
    EXPECT_FLOAT_EQ(cmd->Out()->GetF(), 0.25f);
    EXPECT_FLOAT_EQ(cmd->Out()->GetF(), 0.25f);
    this->Done(cmd);
    EXPECT_EQ(this->input->GetClass()->FindCmdByName("startlogging")->GetId(), 1398033479u);
}

TEST_F(InputServerTest, LogPrintsTheFrameEventsBeforeTheMappings)
{
    PrintCapture capture;
    this->Done(this->Call("startlogging"));
    // The first start is silent; this second one only prints and leaves logging on.
    this->Done(this->Call("startlogging"));
    nCmd* cmd = this->Call("islogging");
    EXPECT_TRUE(cmd->Out()->GetB());
    this->Done(cmd);
    EXPECT_EQ(capture.Text(), "already logging\n");
    capture.Clear();

    this->Send(Window::WmKeyDown, VkSpace);
    this->Send(Window::WmMouseMove, 0, Window::MakePointParam(50, 25));
    this->Send(Window::WmLButtonDblClk, 0, Window::MakePointParam(4, 5));
    this->Send(Window::WmRButtonDown, 0, Window::MakePointParam(4, 5));
    this->devices.Inject(1, Input::MouseX, 20);
    this->Frame();
    // Window events come first, in message order, since they are queued before Trigger reads the
    // devices. The relative mouse logs as unknown0, and its 20 counts give 20 / 10 / 5 = 0.4 on
    // axis 1 and press button 9.
    EXPECT_EQ(capture.Text(),
              "dev=keyb0 type=key_down key=13\n"
              "dev=mouse0 type=mouse_move abs=[50,25] rel=[0.250000,0.250000]\n"
              "unknown event!\n"
              "dev=mouse0 type=button_down btn=1 xy=[4,5]\n"
              "dev=unknown0 type=axis_move axis=0 val=0.000000\n"
              "dev=unknown0 type=axis_move axis=1 val=0.400000\n"
              "dev=unknown0 type=button_down btn=9 xy=[0,0]\n");
    capture.Clear();
    this->Done(this->Call("stoplogging"));
    this->Done(this->Call("stoplogging"));
    EXPECT_EQ(capture.Text(), "not logging!\n");
}
