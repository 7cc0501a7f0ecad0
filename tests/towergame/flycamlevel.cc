//------------------------------------------------------------------------------
//  tests/towergame/flycamlevel.cc
//------------------------------------------------------------------------------
#include "flycamlevel.h"
#include "game/manager.h"
#include "game/server.h"
#include "gamestate_deploy.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"
#include "kernel/nkernelserver.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "physics/boxshape.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/shape.h"
#include "scene/ntransformnode.h"
// the blueprints name these properties
#include "properties/graphicsproperty.h"
#include "properties/transformableproperty.h"

#include <unistd.h>

#include <filesystem>
#include <iterator>

namespace
{
/// a static box of a collide category, from its lower to its upper corner
struct LevelBox
{
    // Each component of lower must be below that of upper, because the box size is upper minus
    // lower.
    vector3 lower;
    vector3 upper;
    uint32_t category;
};

/// the level's ground and team 0's deployment area
const LevelBox Ground[] = {
    { vector3(-150, -10, -150), vector3(150, 0, 150), Physics::Environment },
    { vector3(FlyCamLevelTest::AreaMinX, -0.1f, FlyCamLevelTest::AreaMinZ),
      vector3(FlyCamLevelTest::AreaMaxX, 0.2f, FlyCamLevelTest::AreaMaxZ), Physics::DeploymentArea },
};
/// the camera box walls, each 10 thick outside its inner face
const LevelBox CamBoxWalls[] = {
    { vector3(100, -20, -120), vector3(110, 80, 120), Physics::FlyCamBox },
    { vector3(-120, 60, -120), vector3(120, 70, 120), Physics::FlyCamBox },
    { vector3(-120, -20, 100), vector3(120, 80, 110), Physics::FlyCamBox },
    { vector3(-110, -20, -120), vector3(-100, 80, 120), Physics::FlyCamBox },
    { vector3(-120, -9, -120), vector3(120, 1, 120), Physics::FlyCamBox },
    { vector3(-120, -20, -110), vector3(120, 80, -100), Physics::FlyCamBox },
};
/// the graphics resources of the entities the states create
const char* const GraphicsResources[] = {
    "towers/tower_01_red",
    "towers/tower_01_green",
    "effects/tower_selection",
    "deploymentareas/nightlevel_2_0",
    "deploymentareas/nightlevel_2_1",
};


/// a column of an instance table with its default
struct Column
{
    // The value is SQL text, so a string default carries its own single quotes.
    const char* name;
    const char* sqlType;
    const char* value;
};
const Column EntityColumns[] = {
    { "Name", "TEXT", "''" },           { "Transform", "BLOB", "M(0, 0, 0)" },   { "Graphics", "TEXT", "''" },
    { "Physics", "TEXT", "''" },        { "PhysicCategory", "TEXT", "''" },       { "ColorID", "INTEGER", "0" },
};

/// a category with instance and template tables of the entity columns
void
AddEntityCategory(WorldTest::WorldData& world, const std::string& name, bool withTemplate)
{
    // Both table names derive from the category: "Tower" gives _Template_Tower and
    // _Instance_Tower.
    world.AddCategory(name, "_Template_" + name, "_Instance_" + name);
    WorldTest::TableData& templates = world.StaticTable("_Template_" + name);
    WorldTest::TableData& instances = world.GameTable("_Instance_" + name);
    if (withTemplate)
    {
        // The row starts with only its quoted name; the loop below adds the columns after it.
        templates.rows.push_back({ WorldTest::Quote(name) });
    }
    for (const Column& column : EntityColumns)
    {
        // the tower choice picks towers by their collide category
        const bool towerCategory = (name == "Tower") && (std::string(column.name) == "PhysicCategory");
        // Only the template table of Tower gets 'Tower' here. Its instance table keeps the empty
        // default, as do both tables of the other categories.
        templates.AddColumn(column.name, column.sqlType, towerCategory ? "'Tower'" : column.value);
        instances.AddColumn(column.name, column.sqlType, column.value);
    }
}
} // namespace

/// adds the level's static boxes to the physics level while the level loads
class FlyCamLevelShapes : public Game::Manager
{
    FrameworkDeclareClass(FlyCamLevelShapes);

public:
    // Runs as part of a level load, so the boxes are there only if this manager was attached to
    // the game server beforehand. The ground and the deployment area are added in every case, the
    // six camera walls only while withoutCamBox is false.
    void OnLoad() override
    {
        Game::Manager::OnLoad();
        for (const LevelBox& box : Ground)
        {
            Attach(box);
        }
        for (const LevelBox& box : CamBoxWalls)
        {
            if (!FlyCamLevelTest::withoutCamBox)
            {
                Attach(box);
            }
        }
    }

private:
    // Turns two corners into a centre and a size. The ground from (-150, -10, -150) to (150, 0,
    // 150) becomes a box of 300 by 10 by 300 centred at (0, -5, 0), which puts its top face at
    // height 0.
    static void Attach(const LevelBox& box)
    {
        matrix44 m;
        m.SetPosition((box.lower + box.upper) * 0.5f);
        Ptr<Physics::Shape> shape = Physics::Server::Instance()->CreateBoxShape(
            m, Physics::MaterialTable::StringToMaterialType("Wood"), box.upper - box.lower, 0);
        shape->Attach();
        shape->SetCategoryBits(box.category);
        Physics::Server::Instance()->GetLevel()->AttachShape(shape);
    }
};
FrameworkImplementClass(FlyCamLevelShapes, Game::Manager);

// Static, so that the manager can read it without a fixture pointer. It would carry over from one
// test to the next if SetUp did not reset it. A test that wants no walls must set it after that
// reset and before the level loads.
bool FlyCamLevelTest::withoutCamBox = false;

// The order matters: the world tables are filled, then written, the graphics files follow, and
// only then does the menu start on that data. The shapes manager comes after the start, when the
// game server exists, and before any test enters a state that loads the level. The match
// connection is made last.
void
FlyCamLevelTest::SetUp()
{
    MenuTest::SetUp();
    withoutCamBox = false;
    this->world.StaticTable("_Template_Levels").rows.push_back({ "'nightlevel'", "'Night'", "0" });
    this->world.GameTable("_Instance_Levels")
        .rows.push_back({ "'nightlevel'", "'Night'", "V3(0, 0, 0)", "V3(150, 60, 150)", "''", "''" });
    this->world.AddCategory("StartPos", "", "_Instance_StartPos");
    WorldTest::TableData& starts = this->world.GameTable("_Instance_StartPos");
    // The two columns go behind those the table already has, so the last list given to AddInstance
    // holds name and transform in this order.
    starts.columns.insert(starts.columns.end(), { { "Name", "TEXT" }, { "Transform", "BLOB" } });
    // The two start positions lie at the same height on opposite sides of the level's centre, at z
    // -50 and z 50.
    this->world.AddInstance("_Instance_StartPos", "start0", 40, "nightlevel", "", { "'startpos_2_0'", "M(0, 20, -50)" });
    this->world.AddInstance("_Instance_StartPos", "start1", 41, "nightlevel", "", { "'startpos_2_1'", "M(0, 20, 50)" });
    AddEntityCategory(this->world, "Simpler", false);
    AddEntityCategory(this->world, "Simple", false);
    AddEntityCategory(this->world, "Tower", true);
    this->world.blueprints.push_back({ "StartPos", "Entity", {} });
    this->world.blueprints.push_back({ "Simpler", "Entity", { "TransformableProperty", "GraphicsProperty" } });
    this->world.blueprints.push_back({ "Simple", "Entity", { "TransformableProperty", "GraphicsProperty" } });
    this->world.blueprints.push_back({ "Tower", "Entity", {} });
    this->AddToWorld();
    this->WriteWorld();

    this->WritePlainResources({ std::begin(GraphicsResources), std::end(GraphicsResources) });

    this->StartMenu();
    Game::Server::Instance()->AttachManager(FlyCamLevelShapes::Create());
    this->ConnectToMatch();
}

// Plays the host's side on a local socket. The listener must exist before the client connects, as
// Listen supplies the port. The connection then waits in the listener's queue until Accept takes
// it, so one thread can do both ends. The listener is closed afterwards because one peer is
// enough.
void
FlyCamLevelTest::ConnectToMatch()
{
    int port = 0;
    const int listener = MatchPeer::Listen(&port);
    ASSERT_GE(listener, 0);
    ASSERT_TRUE(GameClient::Instance()->Connect("127.0.0.1", port));
    ASSERT_TRUE(this->host.Accept(listener));
    ::close(listener);
}

// Adds nothing by default. SetUp calls it after its own rows and before WriteWorld, so rows added
// here still reach the written databases.
void
FlyCamLevelTest::AddToWorld()
{
}

// Writes a bare transform node for each name, which is enough for a resource that only has to
// load. It works before the game runs, with a temporary kernel, as well as during a test, with the
// running one. Writing a name again replaces its content, which is how a test gives a window a
// resource without a canvas.
void
FlyCamLevelTest::WritePlainResources(const std::vector<const char*>& resources) const
{
    // the running game's kernel, else one of its own
    nKernelServer* ownKernel = nKernelServer::Instance() ? nullptr : new nKernelServer;
    nKernelServer* kernel = nKernelServer::Instance();
    // Saving a node goes through a script server, so one is created if the kernel has none yet.
    if (!kernel->Lookup("/sys/servers/script"))
    {
        kernel->New("nbinscriptserver", "/sys/servers/script");
    }
    for (const char* resource : resources)
    {
        // For example "towers/tower_01_red" becomes export/gfxlib/towers/tower_01_red.hx2 in the
        // game folder, and its node is /fixture/tower_01_red.
        const std::filesystem::path file = this->game / "export/gfxlib" / (std::string(resource) + ".hx2");
        std::filesystem::create_directories(file.parent_path());
        nRoot* node = kernel->New("ntransformnode", ("/fixture/" + file.stem().string()).c_str());
        EXPECT_TRUE(node->SaveAs(file.c_str())) << resource;
        node->Release();
    }
    // This is null when the game's kernel was used, and deleting null does nothing.
    delete ownKernel;
}

// The client leaves the match first, while the game that MenuTest tears down is still up.
void
FlyCamLevelTest::TearDown()
{
    GameClient::Instance()->LeaveMatch();
    MenuTest::TearDown();
}

// Puts the client into a two-team match as the only player of team 0, with colour 4 and towers 0
// and 1 to place. The records are handed straight to the client, and one ProcessMessages call then
// works through them. A deployTime of 0 means that the deploy state runs no countdown.
void
FlyCamLevelTest::SetUpMatch(int deployTime)
{
    Deliver(NetMessage::PlayerJoined());
    NetMessage::PlayerColor color;
    color.color = 4;
    Deliver(color);
    NetMessage::LobbySettings settings;
    settings.deployTime = deployTime;
    settings.towersPerTeam = 2;
    Deliver(settings);
    NetMessage::TeamAssignment team;
    team.teamIndex = 0;
    team.teamSize = 1;
    team.numTeams = 2;
    Deliver(team);
    NetMessage::TowerShare share;
    share.firstTowerIndex = 0;
    share.numTowers = 2;
    Deliver(share);
    GameClient::Instance()->ProcessMessages();
    // what the lobby answered
    while (!this->host.Receive(100).empty())
    {
    }
}

// SetUpMatch has to come first, since the state takes its team and towers from the client. The
// returned pointer belongs to the application.
Tarnhold::GameState_Deploy*
FlyCamLevelTest::EnterDeploy()
{
    this->app->SetState("GameState_Deploy");
    return static_cast<Tarnhold::GameState_Deploy*>(this->app->FindStateHandler("GameState_Deploy"));
}

// Bypasses the socket, so a record is with the client as soon as this returns and no test has to
// wait for the network.
void
FlyCamLevelTest::DeliverBytes(const void* record, int size)
{
    GameClient::Instance()->ReceiveFromServer(static_cast<const uint8_t*>(record), size);
}

// Sends only the key down event; the key counts as held until Lift sends the matching key up.
void
FlyCamLevelTest::Hold(Input2::Key::Code key)
{
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::KeyDown);
    event.SetKey(key);
    Input2::InputServer::Instance()->PutEvent(event);
}

void
FlyCamLevelTest::Lift(Input2::Key::Code key)
{
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::KeyUp);
    event.SetKey(key);
    Input2::InputServer::Instance()->PutEvent(event);
}

// The event carries the position the mouse already has, so a click does not move the cursor. Call
// MoveMouse and run a frame first to click elsewhere.
void
FlyCamLevelTest::Button(Input2::MouseButton::Code button, bool down)
{
    const Input2::Mouse* mouse = Input2::InputServer::Instance()->GetDefaultMouse();
    Input2::InputEvent event;
    event.SetType(down ? Input2::InputEvent::ButtonDown : Input2::InputEvent::ButtonUp);
    event.SetButton(button);
    event.SetAbsMousePos(mouse->GetPixelPosition());
    event.SetRelMousePos(mouse->GetScreenPosition());
    Input2::InputServer::Instance()->PutEvent(event);
}

// Takes screen fractions from 0 to 1 and sends them along with the pixel position they give. In a
// mode of 320 by 240, 0.5 and 0.9 become pixel (160, 216).
void
FlyCamLevelTest::MoveMouse(float x, float y)
{
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::MouseMove);
    event.SetAbsMousePos(vector2(x * mode.GetWidth(), y * mode.GetHeight()));
    event.SetRelMousePos(vector2(x, y));
    Input2::InputServer::Instance()->PutEvent(event);
}
