//------------------------------------------------------------------------------
//  tests/towergame/tarnholdproject.cc
//------------------------------------------------------------------------------
#include "tarnholdproject.h"
#include "core/sysfunc.h"
#include "foundation/calllog.h"
#include "guiwriter/guiresourcewriter.h"
#include "kernel/nkernelserver.h"
#include "support/enginegfxservers.h"
#include "support/materialsfile.h"
#include "support/python.h"

#include <fstream>
#include <sstream>

namespace
{
// WriteProject copies this file under both font names, and copy_file throws when it does not
// exist, so the tests need the font installed at this path.
const char* const SystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
} // namespace

// The pointers lead into the member's own copy of the path, not the argument, which may be gone
// after the call. renderPath is declared before pointers in the class, so it is set by the time
// c_str is taken.
TarnholdProjectApp::TarnholdProjectApp(const std::string& renderPath) :
    renderPath(renderPath),
    pointers{ "", "-renderpath", this->renderPath.c_str() }
{
    this->SetCmdLineArgs(Application::AppArgs(3, this->pointers));
}

// The folder comes first because the documents and game paths are built from it. The call journal
// is switched on last, after the project is written.
void
TarnholdProjectTest::SetUp()
{
    ASSERT_TRUE(this->folder.Enter("tarnholdproject"));
    this->documents = this->folder.Path() / "docs";
    this->folder.SetVariable("XDG_DOCUMENTS_DIR", this->documents.c_str());
    this->game = this->folder.Path() / "game";
    this->WriteProject();
    Core::SysFunc::SetProgramPath((this->game / "tarnhold").c_str());
    Foundation::CallLog::SetEnabled(true);
}

// Both settings are made through static calls and outlive the fixture, so they are put back for
// the next test in the same process.
void
TarnholdProjectTest::TearDown()
{
    Foundation::CallLog::SetEnabled(false);
    Core::SysFunc::SetProgramPath(nullptr);
}

void
TarnholdProjectTest::WriteProject()
{
    for (const char* dir : { "export/audio", "export/db", "export/fonts", "export/gfxlib" })
    {
        std::filesystem::create_directories(this->game / dir);
    }
    this->world = WorldTest::WorldData::Standard();
    // Cell values are source text: a string carries its own single quotes inside the C++ ones,
    // while V3 and M calls stay bare.
    this->world.StaticTable("_Template_Levels").rows.push_back({ "'startscreen_level'", "'Start'", "0" });
    WorldTest::TableData& levels = this->world.GameTable("_Instance_Levels");
    levels.rows.push_back({ "'startscreen_level'", "'Start'" });
    levels.AddColumn("Center", "BLOB", "V3(0, 0, 0)");
    levels.AddColumn("Extents", "BLOB", "V3(50, 10, 50)");
    levels.AddColumn("_Layers", "TEXT", "''");
    levels.AddColumn("NavMesh", "TEXT", "''");
    this->world.AddCategory("_Environment", "", "_Instance__Environment");
    WorldTest::TableData& environment = this->world.GameTable("_Instance__Environment");
    for (const char* column : { "_ID", "Graphics", "AnimPath" })
    {
        environment.AddColumn(column, "TEXT", "''");
    }
    environment.AddColumn("Transform", "BLOB", "M(0, 0, 0)");
    this->world.AddCategory("MenuCamera", "", "_Instance_MenuCamera");
    WorldTest::TableData& cameras = this->world.GameTable("_Instance_MenuCamera");
    // AddInstance below passes its last two values in the order of these columns:
    // 'menu_maincamera' for Name, M(1, 2, 3) for Transform.
    cameras.columns.insert(cameras.columns.end(), { { "Name", "TEXT" }, { "Transform", "BLOB" } });
    this->world.AddInstance("_Instance_MenuCamera", "menu_maincamera", 7, "startscreen_level", "",
                            { "'menu_maincamera'", "M(1, 2, 3)" });
    this->world.blueprints.push_back({ "MenuCamera", "Entity", {} });
    // This saves world as it stands now; a test that changes world afterwards has to call
    // WriteWorld again.
    this->WriteWorld();
    MaterialsFile::WriteStandard(this->game / "data");
    std::filesystem::copy_file(SystemFont, this->game / "export/fonts/FGBunnigirlshand.ttf");
    std::filesystem::copy_file(SystemFont, this->game / "export/fonts/arial.ttf");
    // The block below ends the writer's life before the kernel it was built with is deleted.
    nKernelServer* kernel = new nKernelServer;
    {
        Tools::GuiResourceWriter writer(kernel);
        ASSERT_TRUE(writer.WriteFixtureSet((this->game / "export/gfxlib").string()));
    }
    delete kernel;
    const std::filesystem::path textures = this->game / "export/textures";
    // Has to run before the loop below, which copies system/white.dds under the three image names.
    EngineGfxServers::WriteWhiteTexture(textures);
    std::filesystem::create_directories(textures / "gui");
    for (const char* image : { "gui/cursor.dds", "gui/cursor_pushed.dds", "gui/howto_video.dds" })
    {
        std::filesystem::copy_file(textures / "system/white.dds", textures / image);
    }
    this->renderPath = EngineGfxServers::WriteRenderPath(this->folder.Path().string());
}

void
TarnholdProjectTest::WriteWorld() const
{
    std::filesystem::create_directories(this->game / "data/tables");
    const std::filesystem::path script = this->folder.Path() / "world.py";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before python3 opens it.
    std::ofstream(script) << WorldTest::WorldData::PythonHelpers() << "os.chdir("
                          << WorldTest::Quote(this->game.string()) << ")\n"
                          << this->world.DatabaseScript();
    // 2>&1 puts Python's error text into the compared output, so a failing script shows its
    // traceback in the test message.
    ASSERT_EQ(TestSupport::RunCommand("python3 " + script.string() + " 2>&1"), "ok\n");
    std::ofstream(this->game / "data/tables/blueprints.xml") << this->world.BluePrintsXml();
}

void
TarnholdProjectTest::WriteSettings(const std::string& bytes) const
{
    std::filesystem::create_directories(this->documents / "Tarnhold");
    std::ofstream(this->documents / "Tarnhold/settings.cfg", std::ios::binary) << bytes;
}

std::string
TarnholdProjectTest::SettingsBytes() const
{
    std::ifstream in(this->documents / "Tarnhold/settings.cfg", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Keeps the order of the calls, not that of the prefixes.
std::vector<std::string>
TarnholdProjectTest::Journal(const std::vector<std::string>& prefixes)
{
    std::vector<std::string> entries;
    const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
    for (int i = 0; i < calls.Size(); i++)
    {
        const std::string call = calls[i].Get();
        for (const std::string& prefix : prefixes)
        {
            // A call shorter than the prefix compares unequal, and an empty prefix matches every
            // call.
            if (0 == call.compare(0, prefix.size(), prefix))
            {
                entries.push_back(call);
                // Without this a call that matches two prefixes would be listed twice.
                break;
            }
        }
    }
    return entries;
}
