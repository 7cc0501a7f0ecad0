//------------------------------------------------------------------------------
//  tests/towergame/demodatatest.cc
//
//  The demo data set as the generator writes it, read back through the
//  game's own loaders (database layer and category manager, blueprint
//  parser, kernel scene loading, physics composites, the effect and
//  material tables, the render path parser) and through independent readers
//  (Python's sqlite3, xmllint, the Python nvx2 reader, ffprobe, PIL when
//  installed), and the game program itself brought to its main menu on
//  OpenGL. A name the game looks up that the set does not hold fails here.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "attrids/coreattrids.h"
#include "core/sysfunc.h"
#include "db2/dbserver.h"
#include "foundation/factory.h"
#include "gfx/image/ddsfile.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nlight.h"
#include "gfx2/nwin32windowhandler.h"
#include "ingamemenu.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "kernel/ntimeserver.h"
#include "loader/userprofile.h"
#include "managers/blueprint.h"
#include "managers/categorymanager.h"
#include "managers/factorymanager.h"
#include "physics/collidecategory.h"
#include "physics/compositeloader.h"
#include "physics/contactpoint.h"
#include "physics/entity.h"
#include "physics/filterset.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "renderpath/nrenderpath2.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "support/python.h"
#include "support/demoprogram.h"
#include "support/recordinggfx.h"
#include "support/samevector4.h"
#include "support/tempfolder.h"
#include "application/statehandler.h"
#include "tarnholdapp.h"
#include "ui/canvas.h"
#include "ui/server.h"
#include "ui/window.h"
#include "window/nullbackend.h"
#include "xml/nxmlspreadsheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The levels a match is played on. The start screen level is left out because it has a menu camera
// in place of the team start positions and camera boxes the tests look for here.
const char* const MatchLevels[] = { "nightlevel", "level01" };
// Levels are laid out separately for each team count from 1 to this number, which makes 1 + 2 +
// ... + 8 = 36 start positions and as many deployment areas per level.
const int MaxTeams = 8;

/// the bytes of a file, empty when it cannot be read
std::string
FileBytes(const std::filesystem::path& file)
{
    // A file that does not open inserts no characters into the string stream, so the result is
    // empty. An empty file gives the same result, and callers cannot tell the two apart.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// the node at a path of child names below a node, null when there is none
nRoot*
FindPath(nRoot* node, const std::string& path)
{
    // Takes one name per turn and stops early when a child is missing. For "canvas/Video" the
    // first turn finds the slash at 6 and looks up "canvas", the second runs to the end at 12 and
    // looks up "Video", and start becomes 13, past the size.
    size_t start = 0;
    while (node && (start <= path.size()))
    {
        // On the last name find returns npos, which the minimum turns into the length of the path.
        const size_t end = std::min(path.find('/', start), path.size());
        node = node->Find(path.substr(start, end - start).c_str());
        start = end + 1;
    }
    return node;
}

/// a GUI element's box on its page's canvas
struct PageBox
{
    // The path runs from the canvas down, as in "canvas/Frame_AllPlayers/Frame_Player0", so it can
    // be given to FindPath with the page's root.
    std::string path;
    // The element's olGuiType attribute, by which the tests tell controls from plain labels and
    // frames.
    std::string kind;
    // Left, lower, right and upper edges in canvas units, with the origin at the middle of the
    // canvas. The canvas spans -2 to 2 across and -1.5 to 1.5 upwards.
    float x0, y0, x1, y1;
};

/// the boxes of the GUI elements below a node whose centre lies at an offset on the canvas
void
CollectBoxes(nRoot* node, const std::string& path, const vector2& offset, std::vector<PageBox>& boxes)
{
    // Walks the tree depth first and appends a parent before its children. Positions are relative
    // to the parent, so the centres add up: a child at (1, 0.5) in a frame centred at (-0.5, 0)
    // has its centre at (0.5, 0.5).
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        nSceneNode* element = static_cast<nSceneNode*>(child);
        // The class is tested first, so HasAttr is reached only for nodes that really are
        // transform nodes. A node that is skipped takes its subtree with it, which keeps nodes
        // without the olGui mark, and what lies below them, out of the list.
        if (!child->IsA(nKernelServer::Instance()->FindClass("ntransformnode")) || !element->HasAttr("olGui"))
        {
            continue;
        }
        nTransformNode* transform = static_cast<nTransformNode*>(child);
        const vector2 centre = offset + vector2(transform->GetPosition().x, transform->GetPosition().y);
        // The extents are half the size of the box, so they are taken off and added to the centre:
        // a half width of 0.25 around 0.5 gives the edges 0.25 and 0.75.
        const vector3 half = transform->GetLocalBox().Extents();
        const std::string childPath = path + "/" + child->GetName();
        boxes.push_back({ childPath, element->GetStringAttr("olGuiType").Get(), centre.x - half.x, centre.y - half.y,
                          centre.x + half.x, centre.y + half.y });
        CollectBoxes(child, childPath, centre, boxes);
    }
}

/// true when two boxes share more than a border
bool
Overlap(const PageBox& a, const PageBox& b)
{
    // The comparisons are strict, so neighbours sharing an edge do not overlap: with a ending at x
    // = 1 and b starting there, b.x0 < a.x1 is false.
    return (a.x0 < b.x1) && (b.x0 < a.x1) && (a.y0 < b.y1) && (b.y0 < a.y1);
}

/// write the set into a folder with the generator, options after the folders; its exit status
int
Generate(const std::filesystem::path& folder, const std::string& options = "")
{
    // Anything the generator prints fails the test, even with an exit status of 0, because the
    // check on the output stands apart from the status handed back to the caller.
    std::string output;
    const int status = DemoProgram::Generate(folder, options, &output);
    EXPECT_EQ(output, "");
    return status;
}

// The data set is generated once for the whole suite, while the kernel, the databases and the
// managers are made anew for each test. Tests that need a world call OpenWorld themselves; the
// others work on the files and the assigns alone.
class DemoDataTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The tests share this one set, so none of them may change files below it. Further sets go
        // into sibling folders such as "again" and "scripted".
        Folder = new TempFolder;
        ASSERT_TRUE(Folder->Enter("demodata"));
        Set = Folder->Path() / "game";
        ASSERT_EQ(Generate(Set), 0);
    }

    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }

    void SetUp() override
    {
        // The kernel comes first because the servers and the file server's assigns below are set
        // up on it. TearDown deletes it last.
        this->kernel = new nKernelServer;
        this->kernel->New("nvariableserver", "/sys/servers/variable");
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
        // The user folder lies beside the set and not inside it, so what is written through the
        // user assign cannot turn up among the files that the test of repeated generation
        // compares.
        const std::string user = (Folder->Path() / "user").string();
        const std::pair<const char*, std::string> assigns[] = {
            { "data", Set.string() + "/data" },        { "export", Set.string() + "/export" },
            { "user", user },                          { "gfxlib", Set.string() + "/export/gfxlib" },
            { "meshes", Set.string() + "/export/meshes" }, { "physics", Set.string() + "/export/physics" },
            { "textures", Set.string() + "/export/textures" }, { "renderpath", Set.string() + "/export/shaders" },
        };
        for (const auto& [name, path] : assigns)
        {
            // Names are resolved by the file server and by the IO registry independently, so a
            // name set in just one of them would work for some loaders and not for others.
            nFileServer2::Instance()->SetAssign(name, (path + "/").c_str());
            IO::AssignRegistry::Instance()->SetAssign(IO::Assign(name, ("file:///" + path).c_str()));
        }
    }

    void TearDown() override
    {
        // Not every test opens the world, so the manager may be null or inactive here.
        if (this->categoryManager.isvalid() && this->categoryManager->IsActive())
        {
            this->categoryManager->OnDeactivate();
        }
        this->categoryManager = nullptr;
        this->factoryManager = nullptr;
        if (this->dbServer.isvalid())
        {
            // The managers have let go by now, and the databases are closed while the kernel still
            // exists.
            this->dbServer->CloseAllDatabases();
            this->dbServer = nullptr;
        }
        this->profile = nullptr;
        delete this->kernel;
    }

    /// open the databases as the game does and activate the category manager
    void OpenWorld()
    {
        // The order matters: the static database first, then the profile's database, and the
        // category manager is activated last, when there are tables for it to read. The factory
        // manager is only created here; tests that need blueprints call ParseBluePrints. A failing
        // ASSERT returns from this helper, not from the calling test.
        this->dbServer = Db2::DbServer::Create();
        ASSERT_TRUE(this->dbServer->OpenStaticDatabase("export:db/static.db4"));
        this->profile = Loader::UserProfile::Create();
        this->profile->SetName("default");
        ASSERT_TRUE(this->dbServer->OpenUserProfileDatabase(this->profile));
        this->categoryManager = Managers::CategoryManager::Create();
        this->factoryManager = Managers::FactoryManager::Create();
        this->categoryManager->OnActivate();
    }

    /// the names of the loaded instances of every category
    std::set<std::string> LoadedNames() const
    {
        // A set, so instances that share a name count once, and a test can ask for presence with
        // count() equal to 1.
        std::set<std::string> names;
        for (IndexT c = 0; c < this->categoryManager->GetNumCategories(); c++)
        {
            const nString& category = this->categoryManager->GetCategoryByIndex(c).GetName();
            // A category may have no instance table in the current level, and GetInstanceTable is
            // asked only for those that have one.
            if (!this->categoryManager->HasInstanceTable(category))
            {
                continue;
            }
            const Ptr<Db2::ValueTable>& table = this->categoryManager->GetInstanceTable(category);
            const Attr::StringAttrId name("Name");
            // The column test sits in the loop condition, so a table without a Name column ends
            // the loop before its first row is read.
            for (IndexT row = 0; table->HasColumn(name) && (row < table->GetNumRows()); row++)
            {
                names.insert(table->GetString(name, row).Get());
            }
        }
        return names;
    }

    /// load a scene file through the kernel; null when it does not load
    nRoot* LoadScene(const std::string& resource)
    {
        // Scenes are loaded below one scratch node, which is created on the first call and found
        // again on later ones.
        nRoot* scratch = this->kernel->Lookup("/demodatatest");
        if (!scratch)
        {
            scratch = this->kernel->New("nroot", "/demodatatest");
        }
        // Load creates the scene in the current directory of the kernel, so the scratch node is
        // made current for the call. The pop follows directly and also runs when the load gives
        // null, which keeps the stack balanced. The caller releases the returned root.
        this->kernel->PushCwd(scratch);
        nRoot* root = this->kernel->Load(("gfxlib:" + resource + ".hx2").c_str());
        this->kernel->PopCwd();
        return root;
    }

    /// true when a file below the set exists
    static bool Exists(const std::string& mangled)
    {
        // Takes a name with an assign, such as "gfxlib:gui/host_game.hx2", and leaves resolving it
        // to the file server.
        return nFileServer2::Instance()->FileExists(mangled.c_str());
    }

    static TempFolder* Folder;
    static std::filesystem::path Set;
    // Owned by the fixture: created in SetUp and deleted in TearDown. It is a plain pointer so
    // that its lifetime can end after the reference-counted members are cleared.
    nKernelServer* kernel = nullptr;
    Ptr<Db2::DbServer> dbServer;
    Ptr<Loader::UserProfile> profile;
    Ptr<Managers::CategoryManager> categoryManager;
    Ptr<Managers::FactoryManager> factoryManager;
};

TempFolder* DemoDataTest::Folder = nullptr;
std::filesystem::path DemoDataTest::Set;
} // namespace

TEST_F(DemoDataTest, GeneratingAgainGivesTheSameBytes)
{
    const std::filesystem::path again = Folder->Path() / "again";
    ASSERT_EQ(Generate(again), 0);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Set))
    {
        if (entry.is_regular_file())
        {
            // Paths are kept relative to the set, so the same name can be appended to either
            // folder.
            files.push_back(std::filesystem::relative(entry.path(), Set).string());
        }
    }
    // Without a lower bound a walk that found nothing would leave the loop below with nothing to
    // compare, and the test would pass.
    ASSERT_GT(files.size(), 100u);
    for (const std::string& file : files)
    {
        // A file absent from the second set reads as empty and so differs from its filled
        // counterpart.
        EXPECT_EQ(FileBytes(Set / file), FileBytes(again / file)) << file;
    }
}

TEST_F(DemoDataTest, TheScriptedVariantTurnsNoTowerAndDestroysOneWithOneShot)
{
    const std::filesystem::path scripted = Folder->Path() / "scripted";
    ASSERT_EQ(Generate(scripted, "--scripted"), 0);
    const char* const query = "import sqlite3, sys\n"
                              "c = sqlite3.connect(sys.argv[1] + \"/export/db/static.db4\")\n"
                              "print(c.execute(\"SELECT TowerTurnRateX, TowerTurnRateY, Health FROM _Template_Tower\").fetchall())\n"
                              "print(c.execute(\"SELECT Damage FROM _Template_Projectile WHERE Id = ?\", (\"Projectile\",)).fetchall())\n";
    // In the plain set a tower of 100 health survives one hit of 60 and falls to the second. In
    // the scripted set the damage of 100 equals the health, and both turn rates are 0, so the
    // tower keeps its direction.
    EXPECT_EQ(TestSupport::RunPython(query, Set.string()), "[(2.0, 2.0, 100)]\n[(60,)]\n");
    EXPECT_EQ(TestSupport::RunPython(query, scripted.string()), "[(0.0, 0.0, 100)]\n[(100,)]\n");
}

TEST_F(DemoDataTest, AFullPowerKickStaysWithinOneAndAHalfDegreesWhileAMouseCountStillTurnsTheAim)
{
    // the kick of a shot is power * 0.05 units of mouse motion on each axis; a count of the mouse is a tenth
    // of a unit at the input server's mouse factor of 1
    const char* const query =
        "import math, sqlite3, sys\n"
        "c = sqlite3.connect(sys.argv[1] + \"/export/db/static.db4\")\n"
        "for sx, sy, power in c.execute(\"SELECT TowerAimScaleX, TowerAimScaleY, TowerFirePower_Max FROM "
        "_Template_Tower\"):\n"
        "    kick = max(sx, sy) * power * 0.05\n"
        "    count = min(sx, sy) * 0.1\n"
        "    print(math.degrees(kick) <= 1.5, 0.02 <= math.degrees(count) <= 0.1)\n";
    // The kick is taken on the axis with the larger scale and the mouse count on the one with the
    // smaller, so both bounds hold for the worse axis. A scale of 0.01 at a power of 50 would give
    // 0.025 radians or 1.43 degrees for the kick and 0.001 radians or 0.057 degrees for the count.
    // The query prints a line per tower template, so the expected single line also means a single
    // template.
    EXPECT_EQ(TestSupport::RunPython(query, Set.string()), "True True\n");
}

TEST_F(DemoDataTest, IndependentReadersTakeTheDatabasesTablesAndMeshes)
{
    const std::string db = (Set / "export/db").string();
    // The printed text is compared as a whole, so the rows have to come in this order too. The
    // levels are sorted by rowid, which puts the dummy level first, ahead of the start screen and
    // the two match levels.
    EXPECT_EQ(TestSupport::RunPython("import sqlite3, sys\n"
                                     "for name in (\"static\", \"game\", \"locale\"):\n"
                                     "    c = sqlite3.connect(sys.argv[1] + \"/\" + name + \".db4\")\n"
                                     "    print(name, c.execute(\"PRAGMA integrity_check\").fetchone()[0])\n"
                                     "c = sqlite3.connect(sys.argv[1] + \"/static.db4\")\n"
                                     "print(c.execute(\"SELECT * FROM _Attributes\").fetchall())\n"
                                     "print(c.execute(\"SELECT Id, Damage FROM _Template_Projectile\").fetchall())\n"
                                     "c = sqlite3.connect(sys.argv[1] + \"/game.db4\")\n"
                                     "print(c.execute(\"SELECT Id FROM _Instance_Levels ORDER BY rowid\").fetchall())\n",
                                     db),
              "static ok\ngame ok\nlocale ok\n[('Pickable', 'string', 1, 1)]\n"
              "[('Projectile', 60), ('Smoke', 10), ('Flak', 30)]\n"
              "[('_dummy_',), ('startscreen_level',), ('nightlevel',), ('level01',)]\n");

    // Starts as a failure, so a command that never reports a status cannot pass for a success.
    int status = -1;
    // The names are passed with zero bytes between them, so blanks in a path do not split it. The
    // pipeline ends in xargs, which exits with a non-zero status when a run of xmllint fails, and
    // the redirected errors appear in the test's message.
    const std::string lint = TestSupport::RunCommand(
        "find " + Set.string() + " -name '*.xml' -print0 | xargs -0 xmllint --noout 2>&1", &status);
    EXPECT_EQ(status, 0) << lint;

    // the camera walls: six boxes of six faces of four corners and two triangles
    const std::string mesh = TestSupport::RunCommand("python3 " NVX2_READER " " + Set.string() +
                                                     "/export/meshes/demo/levels_flycambox.nvx2 | grep '^header'");
    // 6 * 6 * 4 corners make 144 vertices and 6 * 6 * 2 make 72 triangles. The blank after the
    // number belongs to the search text, so that 1440 does not match.
    EXPECT_NE(mesh.find("vertices=144 "), std::string::npos) << mesh;
    EXPECT_NE(mesh.find("triangles=72 "), std::string::npos) << mesh;
}

TEST_F(DemoDataTest, PillowReadsTheCursorPictures)
{
    // Pillow need not be installed for the interpreter the other tests use, so one that has it is
    // searched for and passed to RunPython. Without one the test is skipped and not failed.
    const std::string python = TestSupport::PythonWithModule("PIL");
    if (python.empty())
    {
        GTEST_SKIP() << "no Python interpreter has PIL";
    }
    // The fourth pair of extremes is the alpha channel. (0, 255) means that the picture holds both
    // fully transparent and fully opaque texels, so it has a shape and is not a filled square.
    EXPECT_EQ(TestSupport::RunPython("import sys\nfrom PIL import Image\n"
                                     "for name in (\"cursor\", \"cursor_pushed\"):\n"
                                     "    image = Image.open(sys.argv[1] + \"/\" + name + \".dds\").convert(\"RGBA\")\n"
                                     "    print(image.size, image.getextrema()[3])\n",
                                     (Set / "export/textures/gui").string(), python),
              "(32, 32) (0, 255)\n(32, 32) (0, 255)\n");
}

TEST_F(DemoDataTest, EveryLevelLoadsWithTheEntitiesTheGameLooksUp)
{
    this->OpenWorld();
    // The set declares Pickable as a string in its _Attributes table, and the name must carry that
    // type once the databases are open.
    ASSERT_EQ(Attr::AttrId("Pickable").GetValueType(), Attr::StringType);
    for (const char* level : { "_dummy_", "startscreen_level", "nightlevel", "level01" })
    {
        EXPECT_TRUE(this->categoryManager->GetTemplateById("Levels", level).IsValid()) << level;
    }
    // The start screen is loaded before the match levels so that its camera is known to be present
    // first, and its absence further down shows that loading a level replaces the instances of the
    // one before.
    this->categoryManager->LoadLevelInstances("startscreen_level");
    EXPECT_EQ(this->LoadedNames().count("menu_maincamera"), 1u);

    for (const char* level : MatchLevels)
    {
        this->categoryManager->LoadLevelInstances(level);
        const std::set<std::string> names = this->LoadedNames();
        std::vector<std::string> expected = { "Water", std::string("FlyCamBox_") + level,
                                              std::string("SpectateCamBox_") + level };
        // Builds the names from the team count and the team's index, from "startpos_1_0" for a
        // single team up to "startpos_8_7" for the last of eight.
        for (int teams = 1; teams <= MaxTeams; teams++)
        {
            for (int team = 0; team < teams; team++)
            {
                expected.push_back("startpos_" + std::to_string(teams) + "_" + std::to_string(team));
            }
        }
        for (const std::string& name : expected)
        {
            EXPECT_EQ(names.count(name), 1u) << level << ": " << name;
        }
        EXPECT_EQ(names.count("menu_maincamera"), 0u) << level;

        const Ptr<Db2::ValueTable>& obstacles = this->categoryManager->GetInstanceTable("Obstacle");
        // An empty table would let the loop below pass without checking a single obstacle.
        ASSERT_GT(obstacles->GetNumRows(), 0) << level;
        for (IndexT row = 0; row < obstacles->GetNumRows(); row++)
        {
            EXPECT_TRUE(obstacles->GetBool(Attr::BoolAttrId("Destructable"), row));
            EXPECT_GT(obstacles->GetInt(Attr::IntAttrId("Health"), row), 0);
            // The column holds a resource name without assign or extension, so both are added to
            // test for the file.
            EXPECT_TRUE(Exists("gfxlib:" + std::string(obstacles->GetString(Attr::StringAttrId("DestroyedGraphics"), row).Get()) + ".hx2"));
        }
    }
}

TEST_F(DemoDataTest, EveryLevelHasASunCastingShadowsAndTheNightItsFlickeringFires)
{
    this->OpenWorld();
    // HasBlueprint answers from the parsed list, so the parsing has to succeed before it is asked.
    ASSERT_TRUE(this->factoryManager->ParseBluePrints());
    EXPECT_TRUE(this->factoryManager->HasBlueprint("Light"));
    // the sun's (or moon's) brightness by level
    std::map<std::string, float> sun;
    for (const char* level : { "startscreen_level", "nightlevel", "level01" })
    {
        this->categoryManager->LoadLevelInstances(level);
        const Ptr<Db2::ValueTable>& lights = this->categoryManager->GetInstanceTable("Light");
        int directional = 0;
        int flickering = 0;
        for (IndexT row = 0; row < lights->GetNumRows(); row++)
        {
            const vector4 colour = lights->GetVector4(Attr::Vector4AttrId("LightColor"), row);
            // Splits the table in two: directional lights are tested as the sun or moon, and the
            // remaining ones must have a range, which also makes them candidates for the flicker
            // count.
            if (nLight::Directional == lights->GetInt(Attr::IntAttrId("LightType"), row))
            {
                directional++;
                EXPECT_TRUE(lights->GetBool(Attr::BoolAttrId("LightCastShadows"), row)) << level;
                // it shines down
                EXPECT_LT(lights->GetMatrix44(Attr::Matrix44AttrId("Transform"), row).GetZAxis().y, -0.3f) << level;
                // Adds up red, green and blue and leaves the fourth component out. The intensity
                // is not part of this sum.
                sun[level] = colour.x + colour.y + colour.z;
            }
            else
            {
                EXPECT_GT(lights->GetFloat(Attr::FloatAttrId("LightRange"), row), 0.0f) << level;
                flickering += lights->GetBool(Attr::BoolAttrId("LightFlickerEnable"), row) ? 1 : 0;
            }
        }
        EXPECT_EQ(directional, 1) << level;
        // Compares two truth values, so the test fails both when the night has no flickering light
        // and when another level has one.
        EXPECT_EQ(flickering > 0, std::string(level) == "nightlevel") << level;
    }
    // Less than half as bright: against a sum of 2.4 for the day, the night has to stay below 1.2.
    EXPECT_LT(sun["nightlevel"], 0.5f * sun["level01"]);
}

TEST_F(DemoDataTest, TheStartScreenAndEachMatchLevelHaveADefaultAmbienceBubbleWithItsSunItsSkyAndItsFog)
{
    this->OpenWorld();
    ASSERT_TRUE(this->factoryManager->ParseBluePrints());
    const Util::Array<Managers::BluePrint>& blueprints = this->factoryManager->GetBluePrints();
    bool made = false;
    for (IndexT i = 0; i < blueprints.Size(); i++)
    {
        // The flag stays set once a blueprint of the right type with the right property is found,
        // wherever it stands in the list.
        made = made || ((blueprints[i].GetType() == "AmbienceBubble") &&
                        blueprints[i].GetPropertyTypes().Find("AmbienceBubbleProperty"));
    }
    EXPECT_TRUE(made) << "no blueprint gives the bubbles their property";
    const Attr::Vector4AttrId colourId("LightColor"), ambientId("LightAmbient");
    const Attr::FloatAttrId intensityId("LightIntensity"), shadowId("LightShadowIntensity");
    const Attr::Matrix44AttrId transformId("Transform");
    // Values are gathered per level and compared after the loop, because loading the next level
    // replaces the tables they were read from.
    std::map<std::string, float> fogFar, fogIntensity, saturation, blueBalance;
    for (const char* level : { "startscreen_level", "nightlevel", "level01" })
    {
        this->categoryManager->LoadLevelInstances(level);
        ASSERT_TRUE(this->categoryManager->HasInstanceTable("AmbienceBubble"));
        const Ptr<Db2::ValueTable>& bubbles = this->categoryManager->GetInstanceTable("AmbienceBubble");
        // Exactly one bubble, so row 0 below stands for the whole table.
        ASSERT_EQ(bubbles->GetNumRows(), 1) << level;
        // the whole level, wherever no other bubble holds the camera
        EXPECT_TRUE(bubbles->GetBool(Attr::BoolAttrId("PEDefaultEntity"), 0)) << level;
        EXPECT_STREQ(bubbles->GetString(Attr::StringAttrId("PEShapeType"), 0).Get(), "BigSphere") << level;
        EXPECT_TRUE(bubbles->GetBool(Attr::BoolAttrId("AmbienceBubbleEnabled"), 0)) << level;

        // the light it gives the level's sun is the sun's own, from where the sun stands
        const Ptr<Db2::ValueTable>& lights = this->categoryManager->GetInstanceTable("Light");
        // Stays invalid when no directional light turns up, which the ASSERT after the loop
        // reports before the row is used for reading.
        IndexT sun = InvalidIndex;
        for (IndexT row = 0; row < lights->GetNumRows(); row++)
        {
            sun = (nLight::Directional == lights->GetInt(Attr::IntAttrId("LightType"), row)) ? row : sun;
        }
        ASSERT_NE(sun, InvalidIndex) << level;
        // Compares the products and not the factors, so the same light may be split differently: a
        // colour of 0.5 at an intensity of 2 equals a colour of 1 at an intensity of 1.
        EXPECT_TRUE(TestSupport::Same(bubbles->GetVector4(colourId, 0) * bubbles->GetFloat(intensityId, 0),
                                      lights->GetVector4(colourId, sun) * lights->GetFloat(intensityId, sun)))
            << level;
        EXPECT_TRUE(TestSupport::Same(bubbles->GetVector4(ambientId, 0), lights->GetVector4(ambientId, sun))) << level;
        // Shadow intensity is compared exactly, with no tolerance, so both tables have to hold the
        // same float.
        EXPECT_EQ(bubbles->GetFloat(shadowId, 0), lights->GetFloat(shadowId, sun)) << level;
        // Only the direction of the light is compared, through the forward axis. The positions of
        // the bubble and the sun may differ.
        EXPECT_TRUE(bubbles->GetMatrix44(transformId, 0).GetZAxis().IsEqual(
            lights->GetMatrix44(transformId, sun).GetZAxis(), 1e-5f))
            << level;

        // its sky texture is the one the level's sky scene shows, on the sky object the post effects look for
        const std::string sky = std::string("levels/") + level + "_sky";
        nRoot* scene = this->LoadScene(sky);
        ASSERT_NE(scene, nullptr) << sky;
        // Casting a null pointer gives null again, so a scene without the "model" node is caught
        // by the ASSERT that follows.
        nShapeNode* dome = static_cast<nShapeNode*>(FindPath(scene, "model"));
        ASSERT_NE(dome, nullptr) << sky;
        EXPECT_STREQ(bubbles->GetString(Attr::StringAttrId("SkyTexture"), 0).Get(),
                     dome->GetTexture(nShaderState::DiffMap0)) << level;
        // The dome belongs to the scene, so the scene is released only after its texture name has
        // been read.
        scene->Release();
        const Ptr<Db2::ValueTable>& environment = this->categoryManager->GetInstanceTable("_Environment");
        int skyObjects = 0;
        for (IndexT row = 0; row < environment->GetNumRows(); row++)
        {
            if (environment->GetString(Attr::StringAttrId("_ID"), row) == "|Level|Environment|sky_1")
            {
                // Counted over the whole table, since both a missing sky object and a second one
                // with the same id must fail.
                skyObjects++;
                EXPECT_STREQ(environment->GetString(Attr::StringAttrId("Graphics"), row).Get(), sky.c_str());
            }
        }
        EXPECT_EQ(skyObjects, 1) << level;

        fogFar[level] = bubbles->GetFloat(Attr::FloatAttrId("FogFarDist"), 0);
        fogIntensity[level] = bubbles->GetFloat(Attr::FloatAttrId("FogIntensity"), 0);
        EXPECT_GT(fogFar[level], bubbles->GetFloat(Attr::FloatAttrId("FogNearDist"), 0)) << level;
        saturation[level] = bubbles->GetFloat(Attr::FloatAttrId("Saturation"), 0);
        const vector4 balance = bubbles->GetVector4(Attr::Vector4AttrId("Balance"), 0);
        // Dividing blue by red removes the overall brightness from the comparison: a balance with
        // red 0.8 and blue 1.2 gives 1.5, and doubling both changes nothing.
        blueBalance[level] = balance.z / balance.x;
    }
    // the night's fog is denser: it closes in nearer and hides more; its colours are greyer and bluer
    EXPECT_LT(fogFar["nightlevel"], fogFar["level01"]);
    EXPECT_GT(fogIntensity["nightlevel"], fogIntensity["level01"]);
    EXPECT_LT(saturation["nightlevel"], saturation["level01"]);
    EXPECT_GT(blueBalance["nightlevel"], blueBalance["level01"]);
}

TEST_F(DemoDataTest, TheSpentCapsuleIsMovedByItsPhysics)
{
    this->OpenWorld();
    ASSERT_TRUE(this->factoryManager->ParseBluePrints());
    // without a physics property the capsule stays where it spawned, in front of the tower camera; its graphics
    // follow the physics' bodies only when the physics is set up first
    const Util::Array<Managers::BluePrint>& blueprints = this->factoryManager->GetBluePrints();
    // Counts the blueprints found, because the checks sit inside a branch that a missing "Capsule"
    // type would never enter.
    int capsules = 0;
    for (IndexT i = 0; i < blueprints.Size(); i++)
    {
        if (blueprints[i].GetType() == "Capsule")
        {
            capsules++;
            const Util::Array<nString>& properties = blueprints[i].GetPropertyTypes();
            const nString* physics = properties.Find("PhysicsProperty");
            const nString* graphics = properties.Find("GraphicsProperty");
            ASSERT_NE(physics, nullptr);
            ASSERT_NE(graphics, nullptr);
            // Both pointers lead into the same array, so comparing the addresses compares the
            // positions, and the lower address is the property listed earlier.
            EXPECT_LT(physics, graphics);
        }
    }
    EXPECT_GT(capsules, 0);
}

TEST_F(DemoDataTest, EveryResourceAnEntityNamesLoads)
{
    this->OpenWorld();
    Ptr<Physics::Server> physics = Physics::Server::Create();
    ASSERT_TRUE(physics->Open());
    // The physics category names an entity may carry. An empty name is accepted as well, for
    // entities without a category.
    const std::set<std::string> categories = { "Projectile", "DummyProjectile", "AntiProjectile", "Tower",
                                               "Capsule", "SmallObstacle", "Obstacle", "DeploymentArea",
                                               "FlyCamBox", "SpectateCamBox" };
    // Sets, because many rows name the same resource and loading it once is enough.
    std::set<std::string> graphics, bodies;
    // Reads the graphics, physics and category columns of a table, whether it holds instances or
    // templates. Empty names are dropped, so the loops below load only what is really named.
    auto collect = [&](const Ptr<Db2::ValueTable>& table) {
        for (IndexT row = 0; row < table->GetNumRows(); row++)
        {
            const std::string g = table->GetString(Attr::StringAttrId("Graphics"), row).Get();
            const std::string p = table->GetString(Attr::StringAttrId("Physics"), row).Get();
            const std::string category = table->GetString(Attr::StringAttrId("PhysicCategory"), row).Get();
            (g.empty() ? void() : (void)graphics.insert(g));
            (p.empty() ? void() : (void)bodies.insert(p));
            EXPECT_TRUE(category.empty() || categories.count(category)) << category;
        }
    };
    for (const char* level : MatchLevels)
    {
        this->categoryManager->LoadLevelInstances(level);
        for (const char* category : { "Simple", "Obstacle" })
        {
            collect(this->categoryManager->GetInstanceTable(category));
        }
    }
    // Templates do not depend on the loaded level, so they are collected once, after the loop over
    // the levels.
    for (const char* category : { "Tower", "Projectile", "AntiProjectile", "Capsule", "DestroyedTower", "Tornlober" })
    {
        collect(this->categoryManager->GetTemplateTable(category));
    }
    for (const char* level : MatchLevels)
    {
        for (int teams = 1; teams <= MaxTeams; teams++)
        {
            for (int team = 0; team < teams; team++)
            {
                // Gives names such as "deploymentareas/level01_3_2" for the third of three teams.
                // An area needs both a scene and a body, so the name goes into both sets.
                const std::string area = std::string("deploymentareas/") + level + "_" + std::to_string(teams) + "_" +
                                         std::to_string(team);
                graphics.insert(area);
                bodies.insert(area);
            }
        }
    }
    // These parts are listed by name and checked whether or not a row of the tables above mentions
    // them.
    for (const char* name : { "towers/tower_01_red", "towers/tower_01_green", "effects/tower_selection",
                              "towers/tower_turret_1", "towers/tower_top_1", "towers/tower_top_damage_1",
                              "towers/tower_01_barrel", "towers/tower_01_barrel_shoot",
                              "towers/tower_01_barrel_reload", "placeholders/threed_sight", "towers/antiprojectile" })
    {
        graphics.insert(name);
    }
    // Runs up to and including MaxTeams, unlike the loops over team indices, so nine bases are
    // needed, numbered 0 to 8, with a damaged form of each.
    for (int i = 0; i <= MaxTeams; i++)
    {
        graphics.insert("towers/tower_base_" + std::to_string(i));
        graphics.insert("towers/tower_base_damage_" + std::to_string(i));
    }

    for (const std::string& name : graphics)
    {
        nRoot* root = this->LoadScene(name);
        ASSERT_NE(root, nullptr) << name;
        nShapeNode* model = static_cast<nShapeNode*>(root->Find("model"));
        // The two camera boxes take the opposite check: they must have no "model" node. They
        // release their scene here because the continue skips the release at the end of the loop.
        if ((name == "levels/flycambox") || (name == "levels/spectatecambox"))
        {
            EXPECT_EQ(model, nullptr) << name << ": the camera's walls are felt, never drawn";
            root->Release();
            continue;
        }
        ASSERT_NE(model, nullptr) << name;
        // The mesh and texture names are stored in the scene with their assigns, so Exists takes
        // them as they are.
        EXPECT_TRUE(Exists(model->GetMesh())) << name;
        EXPECT_TRUE(Exists(model->GetTexture(nShaderState::DiffMap0))) << name;
        root->Release();
    }
    for (const std::string& name : bodies)
    {
        // Each resource must give exactly one composite; none or several both fail.
        EXPECT_EQ(Physics::CompositeLoader::Load(name.c_str()).Size(), 1) << name;
    }
    for (const char* material : { "Metal", "Wood", "Character", "Probe", "Pickable", "NavMapBorder" })
    {
        EXPECT_GE(Physics::MaterialTable::StringToMaterialType(material), 0) << material;
    }
    physics->Close();
}

TEST_F(DemoDataTest, RaysFromInsideTheCameraSpaceHitItsWallsOnEverySide)
{
    Ptr<Physics::Server> physics = Physics::Server::Create();
    ASSERT_TRUE(physics->Open());
    Ptr<Physics::Level> level = Physics::Level::Create();
    // The level has to be in place before boxes are attached and rays are cast, because the server
    // answers for the level it has been given.
    physics->SetLevel(level);
    struct Walls
    {
        const char* resource;
        uint32_t category;
    };
    // The boxes are placed around this point and the rays start from it, so each ray begins inside
    // the walls and must meet one on its way out.
    const vector3 center(0.0f, 20.0f, 0.0f);
    for (const Walls& walls : { Walls{ "levels/flycambox", Physics::FlyCamBox },
                                Walls{ "levels/spectatecambox", Physics::SpectateCamBox } })
    {
        Ptr<Physics::Entity> box = Physics::Entity::Create();
        box->SetResourceName(walls.resource);
        matrix44 at;
        at.SetPosition(center);
        box->SetTransform(at);
        // Category, mask, resource and transform are set before the entity is attached to the
        // level. The mask is derived from the category, so the two cannot disagree.
        box->SetCollideCategory(walls.category);
        box->SetCollideMask(Physics::GetCollideMaskForCategory(walls.category));
        level->AttachEntity(box);
        Physics::FilterSet filter;
        // Narrows the first query to the category of the walls being tested, whereas the RayCheck
        // below uses an empty filter.
        filter.SetCollideBits(walls.category);
        for (const vector3& direction : { vector3(1, 0, 0), vector3(-1, 0, 0), vector3(0, 1, 0), vector3(0, -1, 0),
                                          vector3(0, 0, 1), vector3(0, 0, -1) })
        {
            const Physics::ContactPoint* contact = physics->GetClosestContactAlongRay(center, direction * 1000.0f, filter);
            EXPECT_NE(contact, nullptr) << walls.resource << " " << direction.x << " " << direction.y << " " << direction.z;
            // backfaces culled: the walls' inner faces still face the ray
            EXPECT_TRUE(physics->RayCheck(center, direction * 1000.0f, Physics::FilterSet(), true)) << walls.resource;
        }
        // Takes the box out before the next one is attached, so the walls of the fly camera cannot
        // answer the rays meant for those of the spectator camera.
        level->RemoveEntity(box);
    }
    // The level is detached from the server before the server is closed.
    physics->SetLevel(nullptr);
    physics->Close();
}

// the fly camera starts at its team's start position looking along its forward axis: it must see the team's
// deployment area from above, or the placement rays under the mouse never reach the ground
TEST_F(DemoDataTest, EachTeamsCameraStartsAboveItsDeploymentAreaLookingAtIt)
{
    this->OpenWorld();
    Ptr<Physics::Server> physics = Physics::Server::Create();
    ASSERT_TRUE(physics->Open());
    for (const char* levelName : MatchLevels)
    {
        this->categoryManager->LoadLevelInstances(levelName);
        const Ptr<Db2::ValueTable>& starts = this->categoryManager->GetInstanceTable("StartPos");
        // With no start positions the loop would test nothing, so an empty table is a failure.
        ASSERT_GT(starts->GetNumRows(), 0) << levelName;
        for (IndexT row = 0; row < starts->GetNumRows(); row++)
        {
            const std::string name = starts->GetString(Attr::Name, row).Get();
            // sizeof counts the terminating zero, so 9 - 1 = 8 characters are cut off:
            // "startpos_3_1" leaves "_3_1", and with the level in front the name becomes
            // "deploymentareas/level01_3_1".
            const std::string area = "deploymentareas/" + std::string(levelName) + name.substr(sizeof("startpos") - 1);
            // A fresh level for each start position holds one ground and one area, so the ray
            // cannot hit the area of another team by chance.
            Ptr<Physics::Level> level = Physics::Level::Create();
            physics->SetLevel(level);
            for (const std::string& resource : { "levels/" + std::string(levelName) + "_ground", area })
            {
                Ptr<Physics::Entity> entity = Physics::Entity::Create();
                entity->SetResourceName(resource.c_str());
                // The area and the ground get different categories, so that the filter below can
                // ask for the area while the ground is present too.
                const uint32_t category = (resource == area) ? Physics::DeploymentArea : Physics::Environment;
                entity->SetCollideCategory(category);
                entity->SetCollideMask(Physics::GetCollideMaskForCategory(category));
                level->AttachEntity(entity);
            }
            const matrix44 start = starts->GetMatrix44(Attr::Transform, row);
            // A camera at ground height could touch the area without looking down on it, so the
            // height is tested apart from the ray.
            EXPECT_GT(start.GetPosition().y, 1.0f) << name;
            Physics::FilterSet filter;
            filter.SetCollideBits(Physics::DeploymentArea);
            // The ray follows the forward axis of the start transform for 1000 times its length,
            // so it passes where the middle of the view points.
            EXPECT_NE(physics->GetClosestContactAlongRay(start.GetPosition(), start.GetZAxis() * 1000.0f, filter),
                      nullptr)
                << levelName << ": " << name << " does not look at " << area;
            // Detaches the level before the next turn puts a new one in its place, and before the
            // server is closed after the last turn.
            physics->SetLevel(nullptr);
        }
    }
    physics->Close();
}

TEST_F(DemoDataTest, TemplatesAndBlueprintsMakeEveryEntityTheGameCreates)
{
    this->OpenWorld();
    ASSERT_TRUE(this->factoryManager->ParseBluePrints());
    // Pairs a category with the template ids looked up in it, as one category can hold several,
    // like the three kinds of shot.
    struct Templates
    {
        const char* category;
        std::vector<const char*> ids;
    };
    const Templates templates[] = {
        { "Tower", { "Tower" } },
        { "Projectile", { "Projectile", "Smoke", "Flak" } },
        { "AntiProjectile", { "AntiProjectile" } },
        { "Capsule", { "Capsule" } },
        { "DestroyedTower", { "DestroyedTower" } },
        { "Tornlober", { "Esmeralda", "Balthazar" } },
        { "FreeCamera", { "FreeCamera" } },
    };
    for (const Templates& t : templates)
    {
        for (const char* id : t.ids)
        {
            EXPECT_TRUE(this->categoryManager->GetTemplateById(t.category, id).IsValid()) << t.category << " " << id;
        }
    }
    for (const char* category : { "Simple", "Simpler", "Tower", "Projectile", "AntiProjectile", "Capsule",
                                  "DestroyedTower", "Tornlober", "FreeCamera", "Obstacle", "StartPos", "MenuCamera" })
    {
        EXPECT_TRUE(this->factoryManager->HasBlueprint(category)) << category;
    }
    const Util::Array<Managers::BluePrint>& blueprints = this->factoryManager->GetBluePrints();
    for (IndexT i = 0; i < blueprints.Size(); i++)
    {
        const Util::Array<nString>& properties = blueprints[i].GetPropertyTypes();
        for (IndexT p = 0; p < properties.Size(); p++)
        {
            // Blueprints list bare names, and the classes are registered with a namespace in
            // front: "TowerProperty" is looked up as "Properties::TowerProperty". A misspelt
            // property, or one whose class is not registered in the program, fails here and not
            // when the entity is created.
            const nString className = "Properties::" + properties[p];
            EXPECT_TRUE(Foundation::Factory::Instance()->ClassExists(className)) << className.Get();
        }
    }

    const Ptr<Db2::ValueTable>& tower = this->categoryManager->GetTemplateTable("Tower");
    // Reads row 0, the first tower template in the table.
    EXPECT_GT(tower->GetInt(Attr::IntAttrId("Health"), 0), 0);
    EXPECT_GT(tower->GetFloat(Attr::FloatAttrId("TowerFirePower_Max"), 0),
              tower->GetFloat(Attr::FloatAttrId("TowerFirePower_Min"), 0));
    const Ptr<Db2::ValueTable>& shots = this->categoryManager->GetTemplateTable("Projectile");
    // Towers and shots both have the DefaultAmmunition column, and what it names must be the id of
    // one of the three shot templates.
    for (const Ptr<Db2::ValueTable>& table : { tower, shots })
    {
        for (IndexT row = 0; row < table->GetNumRows(); row++)
        {
            const std::string ammunition = table->GetString(Attr::StringAttrId("DefaultAmmunition"), row).Get();
            EXPECT_TRUE(ammunition == "Projectile" || ammunition == "Smoke" || ammunition == "Flak") << ammunition;
        }
    }
    for (IndexT row = 0; row < shots->GetNumRows(); row++)
    {
        const int damage = shots->GetInt(Attr::IntAttrId("Damage"), row);
        // Both ends are allowed. The damages of the plain set, 60, 10 and 30, lie well inside.
        EXPECT_TRUE(damage >= 1 && damage <= 127) << damage;
        EXPECT_GT(shots->GetFloat(Attr::FloatAttrId("MaxVelocity"), row), 0.0f);
        EXPECT_GT(shots->GetInt(Attr::IntAttrId("MaxAmmunition"), row), 0);
    }
}

TEST_F(DemoDataTest, TowersArePlacedAndPickedThroughPhysicsAndChargeTheirShots)
{
    this->OpenWorld();
    ASSERT_TRUE(this->factoryManager->ParseBluePrints());
    // the physics property takes the placement transform and gives the pick ray a body; it must be set up
    // before the tower property builds its parts on it. The parts ("Simpler") keep the transforms the tower
    // sends them, from which a shot leaves.
    std::map<std::string, std::vector<std::string>> properties;
    // Copies the properties into lists by blueprint type and keeps their order, because the order
    // is what the checks below are about.
    const Util::Array<Managers::BluePrint>& blueprints = this->factoryManager->GetBluePrints();
    for (IndexT i = 0; i < blueprints.Size(); i++)
    {
        for (IndexT p = 0; p < blueprints[i].GetPropertyTypes().Size(); p++)
        {
            properties[blueprints[i].GetType().Get()].push_back(blueprints[i].GetPropertyTypes()[p].Get());
        }
    }
    // Gives the position of a property, or the length of the list when it is absent. A missing
    // physics property therefore gets the highest possible position and fails the comparison with
    // the tower property. The map is captured by reference because its operator[] may insert an
    // empty list.
    const auto at = [&properties](const char* blueprint, const char* property)
    {
        const std::vector<std::string>& list = properties[blueprint];
        return std::find(list.begin(), list.end(), property) - list.begin();
    };
    EXPECT_LT(at("Tower", "PhysicsProperty"), at("Tower", "TowerProperty"));
    // A position below the length means that the property is present; where it stands in the list
    // does not matter. The cast makes both sides signed.
    EXPECT_LT(at("Simpler", "TransformableProperty"), (long)properties["Simpler"].size());

    // a zero in any value the charge and fire path reads leaves the shot at its minimum or never fires it
    const Ptr<Db2::ValueTable>& towers = this->categoryManager->GetTemplateTable("Tower");
    // These columns are read by name, so a failure reports which of the values is zero or
    // negative.
    for (const char* column : { "TowerFirePower_Min", "TowerFirePower_Max", "TowerFirePower_Tweak", "TowerRecoilTime",
                                "ChargeTimeModifier" })
    {
        EXPECT_GT(towers->GetFloat(Attr::FloatAttrId(column), 0), 0.0f) << column;
    }
    // the game scales the fire shake by the fire power: at full power it stays a short jolt
    const float maxPower = towers->GetFloat(Attr::FloatAttrId("TowerFirePower_Max"), 0);
    // The bound applies to the product with the highest fire power: at a power of 50 the intensity
    // in the table could be 0.01 at most.
    EXPECT_LE(maxPower * towers->GetFloat(Attr::FloatAttrId("TowerFireShakeIntensity"), 0), 0.5f);
    EXPECT_LE(maxPower * towers->GetFloat(Attr::FloatAttrId("TowerFireShakeDuration"), 0), 1.0f);
    const Ptr<Db2::ValueTable>& shots = this->categoryManager->GetTemplateTable("Projectile");
    for (IndexT row = 0; row < shots->GetNumRows(); row++)
    {
        // The shots have their own charge modifier besides the tower's, so the column is checked
        // in both tables, here for each kind of shot.
        for (const char* column : { "ChargeTimeModifier", "ReloadTime" })
        {
            EXPECT_GT(shots->GetFloat(Attr::FloatAttrId(column), row), 0.0f) << column << " " << row;
        }
    }
}

TEST_F(DemoDataTest, EffectBankNamesEveryEffectWithALoadableScene)
{
    nXmlSpreadSheet sheet;
    sheet.SetFilename("data:tables/effects.xml");
    ASSERT_TRUE(sheet.Open(nXmlSpreadSheet::Read));
    const nXmlTable* table = sheet.GetTable(0);
    std::set<std::string> names;
    // Starts at 1 because row 0 is not an effect; the cells are addressed by row number and column
    // name.
    for (int row = 1; row < table->NumRows(); row++)
    {
        // The name is recorded before the scene is loaded, so a broken scene does not also show up
        // as a missing name at the end.
        names.insert(table->Cell(row, "Name").Get().Get());
        nRoot* root = this->LoadScene(table->Cell(row, "File").Get().Get());
        EXPECT_NE(root, nullptr) << table->Cell(row, "File").Get().Get();
        if (root)
        {
            // particles, not a shape standing in for them
            int emitters = 0;
            // Looks at the direct children of the scene's root, and a single particle node among
            // them is enough.
            for (nRoot* child = root->GetHead(); child; child = child->GetSucc())
            {
                emitters += child->IsA(this->kernel->FindClass("nparticleshapenode2")) ? 1 : 0;
            }
            EXPECT_GT(emitters, 0) << table->Cell(row, "File").Get().Get();
            root->Release();
        }
        // atof gives 0 for text that is not a number, so an empty or garbled timeout fails in the
        // same way as a zero.
        EXPECT_GT(std::atof(table->Cell(row, "Timeout").Get().Get()), 0.0);
    }
    sheet.Close();
    // The sets must be equal, so an effect too many fails as well as one too few. A name used
    // twice counts once.
    EXPECT_EQ(names, (std::set<std::string>{ "tower_teleport", "punk_mark", "projectile_watersplash",
                                             "projectile_explosion", "projectile_smokebomb", "projectile_flak",
                                             "tower_muzzle_smoke", "tower_explosion", "tower_rubble_disappear",
                                             "watersplash_capsule" }));
}

TEST_F(DemoDataTest, GuiPagesHoldTheirElementsAndRaiseTheirEvents)
{
    struct Expectation
    {
        const char* page;
        const char* element;
        const char* event;
    };
    // An entry without an event asks only that the element exists; the others must also raise
    // exactly the event named.
    const Expectation expectations[] = {
        { "host_game", "StartButton", "StartGame" },
        { "deploy_ui", "ReadyButton", "Ready" },
        { "score_gui", "TextButton", "Next" },
        { "menu_audiooptions", "MuteCheck", "Mute" },
        { "in_game_audiooptions", "MuteCheck", "Mute" },
        { "main_menu_1", "NewGame", "NewGame" },
        { "lost_gui", "Leave", "Leave" },
        { "won_gui", "Leave", "Leave" },
        { "join_gui", "Back", "Back" },
        { "score_gui", "Notice", nullptr },
        { "menu_howto0", "Video", nullptr },
        { "tower_ui", "ReloadBar", nullptr },
        { "punkoutput", "Victim", nullptr },
    };
    // Runs through the expectations for the plain pages and again for their "_43" variants, so 13
    // entries load 26 pages, and an element missing from one of the variants is noticed.
    for (const char* suffix : { "", "_43" })
    {
        for (const Expectation& e : expectations)
        {
            const std::string page = std::string("gui/") + e.page + suffix;
            nRoot* root = this->LoadScene(page);
            ASSERT_NE(root, nullptr) << page;
            // Elements are looked up directly below the canvas. The cast comes before the null
            // check, which works because null stays null.
            nSceneNode* element = static_cast<nSceneNode*>(FindPath(root, std::string("canvas/") + e.element));
            ASSERT_NE(element, nullptr) << page << " " << e.element;
            if (e.event)
            {
                EXPECT_EQ(std::string(element->GetStringAttr("olGuiEvent").Get()), e.event) << page;
            }
            if (0 == strcmp(e.element, "TextButton"))
            {
                // a text button lays its text into its looks' boxes: an empty box gives a one-texel text picture
                for (const char* look : { "normal", "pressed", "mouseover", "disabled" })
                {
                    nTransformNode* node = static_cast<nTransformNode*>(element->Find(look));
                    ASSERT_NE(node, nullptr) << page << " " << look;
                    // Width times height is positive only when neither is zero, so one comparison
                    // covers both directions.
                    EXPECT_GT(node->GetLocalBox().Size().x * node->GetLocalBox().Size().y, 0.0f) << page << " " << look;
                }
            }
            root->Release();
        }
        nRoot* host = this->LoadScene(std::string("gui/host_game") + suffix);
        ASSERT_NE(host, nullptr);
        // The host page needs a frame for each possible player, numbered 0 to 7, and each frame
        // needs its colour button.
        for (int i = 0; i < MaxTeams; i++)
        {
            const std::string frame = "canvas/Frame_AllPlayers/Frame_Player" + std::to_string(i);
            EXPECT_NE(FindPath(host, frame), nullptr) << frame;
            EXPECT_NE(FindPath(host, frame + "/ColorLButton"), nullptr) << frame;
        }
        host->Release();
    }
    // the pages written without a 4:3 variant: the splash pages show their titles, the loading screen its bar
    const Expectation plainPages[] = { { "splash1", "Title", nullptr },
                                       { "splash2", "MenuTitle", nullptr },
                                       { "progressbar", "ProgressBar", nullptr } };
    // The event is null in all three entries, so just the presence of the element is tested.
    for (const Expectation& e : plainPages)
    {
        nRoot* root = this->LoadScene(std::string("gui/") + e.page);
        ASSERT_NE(root, nullptr) << e.page;
        EXPECT_NE(FindPath(root, std::string("canvas/") + e.element), nullptr) << e.page << " " << e.element;
        root->Release();
    }
}

TEST_F(DemoDataTest, GuiPagesKeepTheirElementsOnTheCanvasAndTheirControlsApart)
{
    // The element types that react to the mouse or keyboard. Only these have to keep apart; a
    // label may lie on a button.
    const std::set<std::string> controls = { "Button", "CheckButton", "TextButton", "TextEntry", "HSlider", "VSlider" };
    // Allows for rounding in the added positions, so an element that ends exactly at the border of
    // the canvas still counts as inside.
    const float edge = 0.001f;
    std::vector<std::string> pages;
    // The directory iterator knows nothing of assigns, so the name is resolved to a real folder
    // first.
    const std::string folder = nFileServer2::Instance()->ManglePath("gfxlib:gui").Get();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() == ".hx2")
        {
            // Turns a file such as "host_game_43.hx2" into the resource name "gui/host_game_43"
            // that LoadScene expects. Pages are found by listing the folder, so a new page is
            // tested without being named here.
            pages.push_back("gui/" + entry.path().stem().string());
        }
    }
    // Makes sure that the folder was really found and filled, since the loop would otherwise have
    // nothing to test.
    ASSERT_GT(pages.size(), 30u);
    for (const std::string& page : pages)
    {
        nRoot* root = this->LoadScene(page);
        ASSERT_NE(root, nullptr) << page;
        nRoot* canvas = root->Find("canvas");
        ASSERT_NE(canvas, nullptr) << page;
        std::vector<PageBox> boxes;
        // The walk starts at the canvas with an offset of zero, so the canvas itself is not in the
        // list and its children are measured from its middle.
        CollectBoxes(canvas, "canvas", vector2(0.0f, 0.0f), boxes);
        for (const PageBox& box : boxes)
        {
            EXPECT_TRUE((box.x0 >= -2.0f - edge) && (box.x1 <= 2.0f + edge) && (box.y0 >= -1.5f - edge) &&
                        (box.y1 <= 1.5f + edge))
                << page << " " << box.path << " leaves the canvas";
            // A box without width or height would pass the border check above and could not be
            // seen or clicked.
            EXPECT_TRUE((box.x1 > box.x0) && (box.y1 > box.y0)) << page << " " << box.path;
        }
        for (size_t a = 0; a < boxes.size(); a++)
        {
            // Starting at a + 1 visits each pair once and never compares a box with itself.
            for (size_t b = a + 1; b < boxes.size(); b++)
            {
                if (controls.count(boxes[a].kind) && controls.count(boxes[b].kind))
                {
                    EXPECT_FALSE(Overlap(boxes[a], boxes[b]))
                        << page << ": " << boxes[a].path << " and " << boxes[b].path;
                }
            }
        }
        // a push button says what it does
        for (const PageBox& box : boxes)
        {
            // The type must be exactly "Button": text buttons and check buttons are left out of
            // the caption rule.
            if (box.kind == "Button")
            {
                nSceneNode* caption = static_cast<nSceneNode*>(FindPath(root, box.path + "/Caption"));
                ASSERT_NE(caption, nullptr) << page << " " << box.path;
                EXPECT_FALSE(caption->GetStringAttr("olGuiText").IsEmpty()) << page << " " << box.path;
                // The caption lies on top of its button, so it has to let clicks pass through to
                // it.
                EXPECT_TRUE(caption->GetBoolAttr("olGuiClickThrough")) << page << " " << box.path;
            }
        }
        root->Release();
    }
}

TEST_F(DemoDataTest, OverlayPagesLeaveTheMiddleOfTheViewToTheGame)
{
    // the middle half of the view in each direction: only the crosshair may lie there, and it stays small
    const PageBox middle = { "middle", "", -1.0f, -0.75f, 1.0f, 0.75f };
    // The middle box spans -1 to 1 and -0.75 to 0.75, half of the 4 by 3 canvas each way. These
    // pages are shown during play, so they are tested in both variants.
    for (const char* page : { "deploy_ui", "tower_ui", "punkoutput" })
    {
        for (const char* suffix : { "", "_43" })
        {
            const std::string name = std::string("gui/") + page + suffix;
            nRoot* root = this->LoadScene(name);
            ASSERT_NE(root, nullptr) << name;
            nSceneNode* canvas = static_cast<nSceneNode*>(root->Find("canvas"));
            ASSERT_NE(canvas, nullptr) << name;
            // The canvas covers the whole view and has to let clicks through to the game wherever
            // no element lies.
            EXPECT_TRUE(canvas->GetBoolAttr("olGuiClickThrough")) << name;
            std::vector<PageBox> boxes;
            CollectBoxes(canvas, "canvas", vector2(0.0f, 0.0f), boxes);
            for (const PageBox& box : boxes)
            {
                // Searching backwards from position 0 can match only at the start, so this is a
                // test for a prefix. It covers the crosshair and also the elements below it.
                if (box.path.rfind("canvas/Crosshair", 0) == 0)
                {
                    // 0.2 units are a twentieth of the canvas width of 4 and a fifteenth of its
                    // height of 3.
                    EXPECT_LE(box.x1 - box.x0, 0.2f) << name;
                    EXPECT_LE(box.y1 - box.y0, 0.2f) << name;
                    continue;
                }
                // Overlap is strict, so an element may touch the border of the middle region
                // without failing.
                EXPECT_FALSE(Overlap(box, middle)) << name << " " << box.path;
            }
            root->Release();
        }
    }
}

TEST_F(DemoDataTest, HowToPagesChainFromFirstToLastOverA8R8G8B8VideoSurfaces)
{
    // Counts the pages by asking for one number after another, so they must be numbered from 0
    // without a gap for all of them to be counted.
    int pages = 0;
    while (Exists("gfxlib:gui/menu_howto" + std::to_string(pages) + ".hx2"))
    {
        pages++;
    }
    // A chain needs at least a first and a last page for the checks on the two buttons to mean
    // something.
    ASSERT_GE(pages, 2);
    std::string controls;
    for (int page = 0; page < pages; page++)
    {
        nRoot* root = this->LoadScene("gui/menu_howto" + std::to_string(page));
        ASSERT_NE(root, nullptr);
        // The label is declared in the loop condition, so the loop ends at the first number that
        // has no "Controls" element. The texts of all pages are joined, because the check at the
        // end does not care which page names a control.
        for (int line = 0; nRoot* label = FindPath(root, "canvas/Controls" + std::to_string(line)); line++)
        {
            controls += static_cast<nSceneNode*>(label)->GetStringAttr("olGuiText").Get() + std::string("\n");
        }
        // With three pages the first has just Next, the middle one both buttons and the last just
        // Previous.
        EXPECT_EQ(FindPath(root, "canvas/Previous") != nullptr, page > 0) << page;
        EXPECT_EQ(FindPath(root, "canvas/Next") != nullptr, page + 1 < pages) << page;
        nShapeNode* surface = static_cast<nShapeNode*>(FindPath(root, "canvas/Video/normal/shape"));
        ASSERT_NE(surface, nullptr);
        // FileBytes reads through the standard library, so the texture's name is resolved from its
        // assign to a path beforehand.
        const std::string texture = nFileServer2::Instance()->ManglePath(surface->GetTexture(nShaderState::DiffMap0)).Get();
        const std::string bytes = FileBytes(texture);
        Gfx::DdsFile dds;
        ASSERT_TRUE(dds.Parse((const uint8_t*)bytes.data(), bytes.size())) << texture;
        EXPECT_EQ(dds.GetInfo().format, Gfx::FmtA8R8G8B8);
        // the page's video, read by an independent probe, fits the surface it plays into
        const std::string video = (Set / "export/videos").string() + "/howto_" + std::to_string(page) + ".ogv";
        // Both start at zero and are filled by sscanf from text like "640,360". A result of 2
        // means that both numbers were read, so output without a size stops the test.
        unsigned width = 0, height = 0;
        const std::string size = TestSupport::RunCommand(
            "ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0 " + video);
        ASSERT_EQ(std::sscanf(size.c_str(), "%u,%u", &width, &height), 2) << video << ": " << size;
        // The surface may be larger than the video but not smaller, in either direction.
        EXPECT_GE(dds.GetInfo().width, width);
        EXPECT_GE(dds.GetInfo().height, height);
        root->Release();
    }
    // the pages name every control of a match
    for (const char* control : { "Mouse:", "Left button held", "1, 2, 3:", "R:", "Ctrl held:", "Space:",
                                 "Middle button or T:", "W A S D", "Mouse wheel:", "Escape:", "F5:", "F12:" })
    {
        EXPECT_NE(controls.find(control), std::string::npos) << control << " in\n" << controls;
    }
}

TEST_F(DemoDataTest, RenderPathOpensWithTheSectionsAndPassesTheGameUses)
{
    RecordingGfx gfx(this->kernel);
    const std::string shaders = (Set / "export/shaders").string();
    // The shader assign is missing from SetUp, so it is added here, to both registries, before the
    // render path is opened.
    nFileServer2::Instance()->SetAssign("shaders", (shaders + "/").c_str());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", ("file:///" + shaders).c_str()));
    ASSERT_TRUE(gfx.Open(64, 64));
    nRenderPath2 renderPath;
    renderPath.SetFilename("renderpath:dx9hdr_renderpath.xml");
    // The XML is read first, then Open makes the render path from it. The end of the test undoes
    // the two steps in reverse order.
    ASSERT_TRUE(renderPath.OpenXml());
    ASSERT_TRUE(renderPath.Open());
    EXPECT_EQ(std::string(renderPath.GetShaderPath().Get()), "home:export/shaders");
    const int main = renderPath.FindSectionIndex("default");
    ASSERT_GE(main, 0);
    // the GUI shows before the post effects pick a compose pass: only "compose_gui" starts switched on
    const std::pair<const char*, bool> composePasses[] = {
        { "compose", false }, { "compose_gui", true }, { "compose_dof", false }, { "compose_gui_dof", false }
    };
    // Each pass is looked up by name in the "default" section, and its initial switch is compared
    // with the table: of the four, one starts enabled.
    for (const auto& [name, enabled] : composePasses)
    {
        const int pass = renderPath.GetSection(main).FindPassIndex(name);
        ASSERT_GE(pass, 0) << name;
        EXPECT_EQ(renderPath.GetSection(main).GetPass(pass).GetEnabled(), enabled) << name;
    }
    for (const char* target : { "SceneColor", "GuiLayer1", "GuiLayer2", "GuiLayer3" })
    {
        const int index = renderPath.FindRenderTargetIndex(target);
        ASSERT_GE(index, 0) << target;
        // The display was opened 64 wide, so these targets take its full width and are not scaled
        // down.
        EXPECT_EQ(renderPath.GetRenderTarget(index).GetTexture()->GetWidth(), 64) << target;
    }
    const int gui = renderPath.FindSectionIndex("guiOffscreen");
    ASSERT_GE(gui, 0);
    EXPECT_GE(renderPath.GetSection(gui).FindPassIndex("gui3d"), 0);
    // every effect the path names, with every light variant the scene server may ask for, so none falls back
    for (int i = 0; i < renderPath.GetNumShaders(); i++)
    {
        const nRpShader& shader = renderPath.GetShader(i);
        // Runs over the variants as numbers from Base up to, but not including, NumVariants, so a
        // variant added to the enumeration before that end mark is tested too.
        for (int variant = nRpShader::Base; variant < nRpShader::NumVariants; variant++)
        {
            nString file = shader.GetVariantFilename((nRpShader::Variant)variant);
            // The file name loses its extension and gains the shader models: "shaders:static.fx"
            // becomes "shaders:static_vs_3_0_ps_3_0".
            file.StripExtension();
            file.Append("_vs_3_0_ps_3_0");
            EXPECT_TRUE(Exists(file.Get())) << file.Get();
        }
    }
    EXPECT_TRUE(Exists("shaders:obsolete_vs_2_0_ps_2_0"));
    EXPECT_TRUE(Exists("shaders:shadow_vs_3_0_ps_3_0"));
    renderPath.Close();
    renderPath.CloseXml();
}

namespace
{
/// the game program over a freshly generated set, drawing with OpenGL (EGL surfaceless) at 320 × 240
class DemoProgramTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        // Each test opens a program of its own, and a failure reports the reason the program
        // gives. The documents folder can be asked for only after that.
        ASSERT_TRUE(this->program.Open("demoprogram", 320, 240, &error)) << error;
        this->documents = this->program.Documents();
    }

    /// run the current state's frame at an engine time and switch to the state it asks for
    static void Frame(TarnholdApp& app, double t)
    {
        // The time is set before the frame runs, so the state's OnFrame sees the new time. The
        // state returns the name of the one to go to, and SetState is called only when it differs
        // from the current one.
        nTimeServer::Instance()->SetTime(t);
        const nString next = app.GetCurrentStateHandler()->OnFrame();
        if (next != app.GetCurrentState())
        {
            app.SetState(next);
        }
    }

    /// a screenshot the program wrote: an uncompressed true-colour TGA
    struct Screenshot
    {
        std::string bytes;
        // The sizes stay zero until a header has been read, so a Screenshot without a file is
        // invalid.
        unsigned width = 0;
        unsigned height = 0;
        unsigned bytesPerPixel = 0;
        // The offset of the first pixel in the bytes, after the header and the optional id field.
        size_t pixels = 0;

        bool IsValid() const
        {
            // Byte 2 of a TGA header is the image type, and 2 stands for uncompressed true colour.
            // The length has to match exactly: 320 * 240 * 3 + 18 = 230418 bytes for a file with
            // 24-bit pixels and no id field.
            return (bytes.size() > 18) && (2 == bytes[2]) && (bytesPerPixel >= 3) &&
                   (bytes.size() == pixels + (size_t)width * height * bytesPerPixel);
        }
        /// the B, G, R bytes at a screen position (0..1, y down)
        std::string At(const vector2& p) const
        {
            // The minimum keeps a position of exactly 1 inside the picture: at a width of 320 it
            // would give column 320 and becomes 319. The same holds for the rows.
            const unsigned column = std::min((unsigned)(p.x * (float)width), width - 1);
            const unsigned screenRow = std::min((unsigned)(p.y * (float)height), height - 1);
            // Bit 5 of the descriptor byte says that the first row stored is the top one.
            // Otherwise the rows run from the bottom up, and screen row 0 of 240 is stored as row
            // 239.
            const bool topDown = 0 != ((uint8_t)bytes[17] & 0x20);
            const unsigned row = topDown ? screenRow : height - 1 - screenRow;
            // Takes the first three bytes of the pixel and ignores an alpha byte that may follow
            // them.
            return bytes.substr(pixels + ((size_t)row * width + column) * bytesPerPixel, 3);
        }
    };

    /// a screenshot taken now, read from the one the program writes and then removed
    Screenshot Shoot() const
    {
        TakeScreenshot();
        Screenshot shot;
        for (const auto& entry : std::filesystem::directory_iterator(this->documents / "Tarnhold"))
        {
            if (entry.path().extension() == ".tga")
            {
                // Exactly one picture is expected per call. It is removed once read, so the next
                // call does not find it again.
                EXPECT_TRUE(shot.bytes.empty()) << "a second screenshot " << entry.path();
                shot.bytes = FileBytes(entry.path());
                std::filesystem::remove(entry.path());
            }
        }
        if (shot.bytes.size() > 18)
        {
            // The sizes are stored low byte first: 0x40 and 0x01 give 64 + 256 = 320. The casts
            // matter because char may be signed, and a height of 240, stored as 0xF0, would turn
            // negative.
            shot.width = (uint8_t)shot.bytes[12] | ((uint8_t)shot.bytes[13] << 8);
            shot.height = (uint8_t)shot.bytes[14] | ((uint8_t)shot.bytes[15] << 8);
            shot.bytesPerPixel = (uint8_t)shot.bytes[16] / 8;
            // Byte 0 holds the length of the id field that follows the 18 bytes of the header.
            shot.pixels = 18 + (uint8_t)shot.bytes[0];
        }
        return shot;
    }

    /// a rough brightness of B, G, R bytes
    static int Luminance(const std::string& bgr)
    {
        // Green counts twice, and dividing by 4 keeps the result within 0 to 255: the bytes 51,
        // 204, 255 give (51 + 408 + 255) / 4 = 178.
        return ((uint8_t)bgr[0] + 2 * (uint8_t)bgr[1] + (uint8_t)bgr[2]) / 4;
    }

    /// the open window of a GUI resource, null when none is open
    static UI::Window* OpenPage(const char* resource)
    {
        const Util::Array<Ptr<UI::Window>>& open = UI::Server::Instance()->GetWindows();
        for (IndexT i = 0; i < open.Size(); i++)
        {
            // A window can be in the list without being open, so both its state and its resource
            // name are tested. The pointer returned is not an owning one.
            if (open[i]->IsOpen() && (open[i]->GetResource() == resource))
            {
                return open[i].get();
            }
        }
        return nullptr;
    }

    /// leave the splash for the menu's title page with Escape at a stopped clock; the engine time reached
    double EnterMenu(TarnholdApp& app) const
    {
        // With the clock stopped, time moves only through Frame, so the number of frames alone
        // decides how far the program gets.
        nTimeServer::Instance()->StopTime();
        EXPECT_STREQ(app.GetCurrentState().Get(), "GameState_Splash");
        Input2::InputEvent escape;
        escape.SetType(Input2::InputEvent::KeyDown);
        escape.SetKey(Input2::Key::Escape);
        // The event is queued before the first frame, which lets the splash state see it there.
        Input2::InputServer::Instance()->PutEvent(escape);
        double t = 0.0;
        // Gives the change of state at most 20 frames, one second of engine time, and stops as
        // soon as the menu is reached.
        for (int frame = 0; (frame < 20) && (app.GetCurrentState() != "GameState_Menu"); frame++)
        {
            Frame(app, t += 0.05);
        }
        EXPECT_STREQ(app.GetCurrentState().Get(), "GameState_Menu");
        // Five more frames let the menu open its page, and the check after them shows that the
        // program stays in the menu. The time reached is returned so that the caller can go on
        // from it without stepping back.
        for (int frame = 0; frame < 5; frame++)
        {
            Frame(app, t += 0.05);
        }
        EXPECT_STREQ(app.GetCurrentState().Get(), "GameState_Menu");
        return t;
    }

    DemoProgram program;
    std::filesystem::path documents;
};
} // namespace

TEST_F(DemoProgramTest, TheProgramReachesTheMainMenuAndItsScreenshotShowsTheStartScreenWithItsPage)
{
    TarnholdApp app;
    ASSERT_TRUE(app.Open()) << "the program does not open on the demo data";
    this->EnterMenu(app);
    // The window measures 320 by 240, a 4:3 format, so the "_43" variant of the page is the one
    // that is open.
    UI::Window* startPage = OpenPage("gui/start_menu_43");
    ASSERT_NE(startPage, nullptr);
    UI::Element* title = startPage->GetCanvas()->FindChildElement("Title");
    ASSERT_NE(title, nullptr);
    // The rectangle is given in fractions of the screen from 0 to 1, the same measure that
    // Screenshot::At takes.
    const rectangle titleRect = title->GetScreenRect();

    const Screenshot shot = this->Shoot();
    ASSERT_TRUE(shot.IsValid());
    EXPECT_EQ(shot.width, 320u);
    EXPECT_EQ(shot.height, 240u);
    std::set<std::string> colours;
    // Steps from pixel to pixel and collects the distinct colours, leaving out a possible alpha
    // byte.
    for (size_t p = shot.pixels; p < shot.bytes.size(); p += shot.bytesPerPixel)
    {
        colours.insert(shot.bytes.substr(p, 3));
    }
    // the start screen's ground and towers before the render path's clear colour
    EXPECT_GT(colours.size(), 2u);
    // the page's title plate, white tinted (1, 0.8, 0.2), lies over the scene beside its caption: B, G, R 0.2,
    // 0.8 and 1 of 255
    const vector2 plate(titleRect.v0.x + 0.05f * titleRect.Width(), titleRect.Midpoint().y);
    // 0.2 * 255 is 51 or 0x33, 0.8 * 255 is 204 or 0xcc, and 1 gives 0xff. The point lies 5
    // percent in from the plate's left edge, at half its height.
    EXPECT_EQ(shot.At(plate), std::string("\x33\xcc\xff", 3)) << TestSupport::ToHex(shot.At(plate).data(), 3);
    // The program is sent to its exit state before it is closed.
    app.SetState("Exit");
    app.Close();
}

TEST_F(DemoProgramTest, MainMenuButtonsShowLegibleCaptionsAndLightUpUnderTheMouse)
{
    TarnholdApp app;
    ASSERT_TRUE(app.Open()) << "the program does not open on the demo data";
    double t = this->EnterMenu(app);
    // any typed key leaves the title page for the main menu
    Input2::InputEvent key;
    // A character event, unlike the key press that ended the splash. It is queued before the
    // frames that are to handle it.
    key.SetType(Input2::InputEvent::Character);
    key.SetChar('a');
    Input2::InputServer::Instance()->PutEvent(key);
    // Waits for the page itself, because the program stays in the menu state while the pages
    // change. The limit of 20 frames keeps a missing page from looping forever, and the ASSERT
    // below reports it.
    for (int frame = 0; (frame < 20) && !OpenPage("gui/main_menu_1_43"); frame++)
    {
        Frame(app, t += 0.05);
    }
    UI::Window* menu = OpenPage("gui/main_menu_1_43");
    ASSERT_NE(menu, nullptr);
    // Half a second of engine time passes before the picture is taken, so that the page has
    // settled.
    for (int frame = 0; frame < 10; frame++)
    {
        Frame(app, t += 0.05);
    }
    UI::Element* button = menu->GetCanvas()->FindChildElement("NewGame");
    ASSERT_NE(button, nullptr);
    const rectangle r = button->GetScreenRect();
    // A point 4 percent in from the left edge, beside the caption, where the bare face of the
    // button shows. It is used in both pictures, so the same spot is compared.
    const vector2 inside(r.v0.x + 0.04f * r.Width(), r.Midpoint().y);

    const Screenshot normal = this->Shoot();
    ASSERT_TRUE(normal.IsValid());
    // the caption's glyphs stand out of the button's face: some pixel in the button's middle row is far brighter
    const std::string face = normal.At(inside);
    int brightest = 0;
    // Moves by half a pixel, 0.5 / 320 of the width, so that rounding does not skip a column of
    // the row.
    for (float x = r.v0.x; x < r.v1.x; x += 0.5f / (float)normal.width)
    {
        const std::string pixel = normal.At(vector2(x, r.Midpoint().y));
        // The difference is measured against the button's face, so the test asks for contrast and
        // not for a certain caption colour.
        brightest = std::max(brightest, Luminance(pixel) - Luminance(face));
    }
    EXPECT_GT(brightest, 100) << "face " << TestSupport::ToHex(face.data(), 3);

    Input2::InputEvent move;
    move.SetType(Input2::InputEvent::MouseMove);
    // The position is relative to the screen, as the button's rectangle is, so its midpoint can be
    // passed on unchanged.
    move.SetRelMousePos(r.Midpoint());
    Input2::InputServer::Instance()->PutEvent(move);
    // The mouse event takes effect in the frames that follow, so a few of them run before the
    // second picture.
    for (int frame = 0; frame < 5; frame++)
    {
        Frame(app, t += 0.05);
    }
    const Screenshot over = this->Shoot();
    ASSERT_TRUE(over.IsValid());
    // The margin of 20 brightness steps out of 255 keeps small differences between two frames from
    // passing as the highlight.
    EXPECT_GT(Luminance(over.At(inside)), Luminance(face) + 20)
        << TestSupport::ToHex(over.At(inside).data(), 3) << " against " << TestSupport::ToHex(face.data(), 3);
    app.SetState("Exit");
    app.Close();
}
