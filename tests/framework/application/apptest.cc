//------------------------------------------------------------------------------
//  tests/framework/application/apptest.cc
//
//  A headless application over a project folder in a temporary folder, with
//  HOME and TMPDIR there too and the start-up checks answered by a fake.
//------------------------------------------------------------------------------
#include "application/app.h"
#include "audio3/nxactsoundserver3.h"
#include "forest2/treeserver.h"
#include "foundation/calllog.h"
#include "foundation/server.h"
#include "game/server.h"
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "loader/loaderserver.h"
#include "locale/localeserver.h"
#include "managers/timemanager.h"
#include "misc/ncaptureserver.h"
#include "support/audiobanks.h"
#include "support/enginegfxservers.h"
#include "support/materialsfile.h"
#include "support/staticdatabase.h"
#include "tracestate.h"
#include "warningcapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
/// start-up answers set by the test
class FakeProbe : public nStartupProbe
{
public:
    bool ActivateWindow(const char*, const char*) override { return false; }
    bool CanCreateGraphics() override { return this->graphics; }
    bool CanCreateSound() override { return true; }

    // The checker holds a pointer to this object, so a test can still change the answer after
    // building the application, as long as it does so before Open.
    bool graphics = true;
};

/// the framework application with the states a test gives it, the first of them entered at start-up
class HeadlessApp : public Application::App
{
public:
    // In the initializer list the name states on the right means the parameter, which is left
    // empty by the move. The body must therefore go through this->states and this->argStrings.
    HeadlessApp(std::vector<std::string> argList, std::vector<Application::StateHandler*> states) :
        argStrings(std::move(argList)),
        states(std::move(states))
    {
        // Pointers are taken only once argStrings is complete. Growing the vector afterwards could
        // move short strings and leave the collected pointers dangling, so neither vector may
        // change from here on.
        for (const std::string& s : this->argStrings)
        {
            this->argPointers.push_back(s.c_str());
        }
        this->SetCmdLineArgs(Application::AppArgs((int)this->argPointers.size(), this->argPointers.data()));
        this->GetStartupChecker().SetProbe(&this->probe);
    }

    FakeProbe probe;
    /// the warnings from the time the console exists until Close
    std::string warnings;

protected:
    // The capture is created here and not in the constructor, so it covers only what follows this
    // hook. CleanupSubsystems dereferences it and so relies on this having run first.
    void OnBeforeCommandLine() override
    {
        this->capture = std::make_unique<WarningCapture>();
    }

    // The text is saved and the capture ended before the base class tears anything down, so
    // warnings from the base cleanup are not in the string. Tests read warnings after Close, when
    // the capture itself is gone.
    void CleanupSubsystems() override
    {
        this->warnings = this->capture->Text();
        this->capture.reset();
        Application::App::CleanupSubsystems();
    }

    // All handlers are added before the first is selected, because SetState picks its target by
    // name. With an empty list no state is set, which suits the tests that only open and close the
    // application.
    void SetupStateHandlers() override
    {
        for (Application::StateHandler* state : this->states)
        {
            this->AddStateHandler(state);
        }
        if (!this->states.empty())
        {
            this->SetState(this->states[0]->GetName());
        }
    }

private:
    std::vector<std::string> argStrings;
    std::vector<const char*> argPointers;
    std::vector<Application::StateHandler*> states;
    std::unique_ptr<WarningCapture> capture;
};

// Gives each test its own project folder and its own HOME and TMPDIR. Applications are locals of
// the test bodies, so they are destroyed before TearDown restores the environment and deletes the
// folder they worked in.
class AppTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // baseDir may be copied from it only afterwards. The temporary folder is looked up here,
        // before TMPDIR is redirected below.
        std::string pattern = (std::filesystem::temp_directory_path() / "apptest.XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        this->baseDir = pattern;
        this->projDir = this->baseDir / "proj";
        // The export/db folder has to exist before the static database is written into it. Both
        // audio folders start out empty, so a test that wants sound files adds its own.
        for (const char* dir : { "home", "tmp", "proj/export/audio", "proj/export/audio_de", "proj/export/db" })
        {
            std::filesystem::create_directories(this->baseDir / dir);
        }
        ASSERT_TRUE(TestSupport::WriteStaticDatabase(this->projDir / "export/db/static.db4"));
        MaterialsFile::WriteStandard(this->projDir / "data");
        for (const char* variable : { "HOME", "TMPDIR" })
        {
            const char* value = getenv(variable);
            // The value is copied into a string at once, because the pointer from getenv may not
            // survive the setenv calls below. A variable that was not set is stored as an empty
            // string.
            this->savedVariables.emplace_back(variable, value ? value : "");
        }
        setenv("HOME", (this->baseDir / "home").c_str(), 1);
        setenv("TMPDIR", (this->baseDir / "tmp").c_str(), 1);
        Foundation::CallLog::SetEnabled(true);
    }

    void TearDown() override
    {
        Foundation::CallLog::SetEnabled(false);
        // setenv changes the whole process, so the old values must be back before the next test
        // asks for its temporary folder. An empty saved value leads to unsetenv, matching how
        // SetUp records a variable that was not set.
        for (const auto& [variable, value] : this->savedVariables)
        {
            if (value.empty())
            {
                unsetenv(variable.c_str());
            }
            else
            {
                setenv(variable.c_str(), value.c_str(), 1);
            }
        }
        std::filesystem::remove_all(this->baseDir);
    }

    /// the arguments that point the application at the project folder and the test render path, then more
    std::vector<std::string> Args(std::vector<std::string> more = {}) const
    {
        // Entry 0 is the placeholder for the program name. That puts -projdir at 1, the folder at
        // 2, -renderpath at 3 and its path at 4, and extra arguments start at 5.
        // SettingsReachTheGraphicsServer reads index 4, so a change in this order has to be
        // carried over there.
        std::vector<std::string> args = { "", "-projdir", this->projDir.string(), "-renderpath",
                                          EngineGfxServers::WriteRenderPath(this->baseDir.string()) };
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    /// create an empty file
    void Touch(const std::filesystem::path& path) const
    {
        std::ofstream(path) << "x";
    }

    /// the journal entries that begin with one of the prefixes
    static std::vector<std::string> Journal(const std::vector<std::string>& prefixes)
    {
        std::vector<std::string> entries;
        const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
        for (int i = 0; i < calls.Size(); i++)
        {
            std::string call = calls[i].Get();
            for (const std::string& prefix : prefixes)
            {
                // The comparison is anchored at the start of the entry:
                // "Locale::LocaleServer::Add" picks AddLocaleDatabase but not Open. The break
                // keeps an entry that matches two prefixes from being listed twice. The result
                // follows the order of the calls, whatever the order of the prefixes.
                if (call.compare(0, prefix.size(), prefix) == 0)
                {
                    entries.push_back(call);
                    break;
                }
            }
        }
        return entries;
    }

    /// the state handlers' entries and the input resets
    static std::vector<std::string> StateJournal()
    {
        // The first two prefixes are the names the tests give their trace states, so a state with
        // another name would not show up here. The resets are included to pin their place between
        // leaving one state and entering the next.
        return Journal({ "A.", "B.", "Input2::InputServer::Reset" });
    }

    std::filesystem::path baseDir;
    std::filesystem::path projDir;
    // Pairs of variable name and former value, filled by SetUp and written back by TearDown.
    std::vector<std::pair<std::string, std::string>> savedVariables;
};

// Shortens the expected lists of the state machine tests. It has to stay the same text as the last
// prefix in StateJournal.
const char* const Reset = "Input2::InputServer::Reset";
} // namespace

//------------------------------------------------------------------------------
//  Start-up and shutdown
//------------------------------------------------------------------------------
TEST_F(AppTest, OpenBringsTheSystemUpInOrder)
{
    // No states are passed, so nothing is entered at start-up and the expected list holds servers
    // and managers only.
    HeadlessApp app(this->Args(), {});
    ASSERT_TRUE(app.Open());
    EXPECT_TRUE(app.IsOpen());

    std::vector<std::string> expected = {
        "Loader::LoaderServer::Open",
        "Foundation::Server::Open",
        "Halcyr3::Halcyr3Runtime::Open",
        "Db2::DbServer::OpenStaticDatabase export:db/static.db4",
        "Locale::LocaleServer::Open",
        "Locale::LocaleServer::AddLocaleDatabase export:db/locale.db4 _Locale",
        "Input2::InputServer::Open",
        "Physics::Server::Open",
        "Graphics::Server::Open",
        // no global settings file in the audio folder: skipped
        "Audio::AudioServer::Open",
        "UI::Server::Open",
        "Game::Manager::OnActivate Managers::TimeManager",
        "Game::Manager::OnActivate Managers::CategoryManager",
        "Game::Manager::OnActivate Managers::GlobalAttrsManager",
        "Game::Manager::OnActivate Managers::EntityManager",
        "Game::Manager::OnActivate Managers::EnvQueryManager",
        "Game::Manager::OnActivate Managers::FocusManager",
        "Game::Manager::OnActivate Managers::SaveGameManager",
        "Game::Manager::OnActivate Managers::SetupManager",
        "Game::Manager::OnActivate Managers::FactoryManager",
        "Game::Manager::OnActivate Managers::LayerManager",
        "Game::Manager::OnActivate Managers::ScriptTemplateManager",
        "Game::Manager::OnActivate Managers::DebugManager",
        "Game::Manager::OnActivate Managers::SequencerManager",
    };
    // Comparing whole lists checks the order and also that nothing else was logged under these
    // prefixes. Navigation:: and VFX:: have no expected entry: they are listed so that the test
    // fails if one of those servers opens already at start-up.
    EXPECT_EQ(Journal({ "Loader::", "Foundation::", "Halcyr3::", "Db2::", "Locale::", "Input2::", "Physics::",
                        "Graphics::", "Audio::", "UI::", "Navigation::", "VFX::", "Game::" }),
              expected);
    // the tree server is set up between the audio and the UI servers, unjournaled
    ASSERT_TRUE(Forest2::TreeServer::HasInstance());
    EXPECT_TRUE(Forest2::TreeServer::Instance()->IsValid());

    // the time sources in their order, the loaders in theirs, the servers that open per state or world closed
    Managers::TimeManager* timeManager = Managers::TimeManager::Instance();
    // Names are collected through the run-time type information, so one comparison covers the
    // number, the types and the order of the time sources. The loaders below are checked the same
    // way.
    std::vector<std::string> timeSources;
    for (int i = 0; i < timeManager->GetNumTimeSources(); i++)
    {
        timeSources.push_back(timeManager->GetTimeSourceByIndex(i)->GetRtti()->GetName().Get());
    }
    EXPECT_EQ(timeSources, (std::vector<std::string>{ "Game::SystemTimeSource", "Game::GameTimeSource",
                                                      "Game::InputTimeSource", "Game::GuiTimeSource" }));
    std::vector<std::string> loaders;
    const auto& entityLoaders = Loader::LoaderServer::Instance()->GetEntityLoaders();
    for (int i = 0; i < entityLoaders.Size(); i++)
    {
        loaders.push_back(entityLoaders[i]->GetRtti()->GetName().Get());
    }
    EXPECT_EQ(loaders, (std::vector<std::string>{ "Loader::VisibilityBoxLoader", "Loader::EntityLoader",
                                                  "Loader::EnvironmentLoader", "Forest2::TreeLoader",
                                                  "Loader::VisibilityClusterLoader" }));
    app.Close();
}

TEST_F(AppTest, CloseTearsDownInOrder)
{
    HeadlessApp app(this->Args(), {});
    ASSERT_TRUE(app.Open());
    // Drops the start-up entries so that the list compared below holds the shutdown calls alone.
    Foundation::CallLog::Clear();
    app.Close();
    EXPECT_FALSE(app.IsOpen());

    // The servers do not close in exact reverse order either: the loader server opens first, yet
    // closes between the UI and audio servers, and the foundation server closes last.
    std::vector<std::string> expected = {
        // the script template manager goes before the debug manager: not exactly the reverse
        "Game::Manager::OnDeactivate Managers::SequencerManager",
        "Game::Manager::OnDeactivate Managers::ScriptTemplateManager",
        "Game::Manager::OnDeactivate Managers::DebugManager",
        "Game::Manager::OnDeactivate Managers::LayerManager",
        "Game::Manager::OnDeactivate Managers::FactoryManager",
        "Game::Manager::OnDeactivate Managers::SetupManager",
        "Game::Manager::OnDeactivate Managers::SaveGameManager",
        "Game::Manager::OnDeactivate Managers::FocusManager",
        "Game::Manager::OnDeactivate Managers::EnvQueryManager",
        "Game::Manager::OnDeactivate Managers::EntityManager",
        "Game::Manager::OnDeactivate Managers::GlobalAttrsManager",
        "Game::Manager::OnDeactivate Managers::CategoryManager",
        "Game::Manager::OnDeactivate Managers::TimeManager",
        "UI::Server::Close",
        "Loader::LoaderServer::Close",
        "Audio::AudioServer::Close",
        "Graphics::Server::Close",
        "Physics::Server::Close",
        "Input2::InputServer::Close",
        "Db2::DbServer::CloseStaticDatabase",
        "Db2::DbServer::CloseAllDatabases",
        "Locale::LocaleServer::Close",
        "Halcyr3::Halcyr3Runtime::Close",
        "Foundation::Server::Close",
    };
    EXPECT_EQ(Journal({ "Game::", "UI::", "Loader::", "Navigation::", "VFX::", "Audio::", "Graphics::",
                        "Physics::", "Input2::", "Db2::", "Locale::", "Halcyr3::", "Foundation::" }),
              expected);
    // The application object still exists at this point, so these checks show that Close itself
    // removes the servers, not the destructor.
    EXPECT_FALSE(Foundation::Server::HasInstance());
    EXPECT_FALSE(Game::Server::HasInstance());
    EXPECT_FALSE(Graphics::Server::HasInstance());
    EXPECT_FALSE(Forest2::TreeServer::HasInstance());
}

TEST_F(AppTest, EngineServersAndAssignsExistAfterOpen)
{
    HeadlessApp app(this->Args(), {});
    ASSERT_TRUE(app.Open());
    nKernelServer* kernel = nKernelServer::Instance();
    for (const char* path : { "/sys/servers/gfx", "/sys/servers/fog", "/sys/servers/scene", "/sys/servers/variable",
                              "/sys/servers/resource", "/sys/servers/input", "/sys/servers/anim",
                              "/sys/servers/audio", "/sys/servers/particle2", "/sys/servers/shadow",
                              "/sys/servers/capture", "/sys/servers/video", "/res/gfx", "/res/gui" })
    {
        EXPECT_NE(nullptr, kernel->Lookup(path)) << path;
    }
    // Compares addresses: the pool handed out by the foundation server must be the very object
    // found under that path, not a second one.
    EXPECT_EQ(Foundation::Server::Instance()->GetResourcePool(Foundation::Server::GuiPool), kernel->Lookup("/res/gui"));

    nFileServer2* fs = nFileServer2::Instance();
    const std::string proj = this->projDir.string();
    // GetAssign gives back the stored text. The project folder has gained a trailing slash that
    // the argument did not have, and appdata still names the user: assign instead of a resolved
    // folder.
    EXPECT_EQ(std::string(fs->GetAssign("proj").Get()), proj + "/");
    EXPECT_EQ(std::string(fs->GetAssign("appdata").Get()), "user:Corrindel/");
    struct Resolved
    {
        const char* path;
        std::string expected;
    };
    // Covers two roots: data: lies directly under the project folder, the others under its export
    // folder. For example physics:p.xml becomes the project folder followed by
    // /export/physics/p.xml.
    for (const Resolved& r : { Resolved{ "data:tables/x.xml", proj + "/data/tables/x.xml" },
                               Resolved{ "export:db/static.db4", proj + "/export/db/static.db4" },
                               Resolved{ "physics:p.xml", proj + "/export/physics/p.xml" },
                               Resolved{ "meshes:m.nvx2", proj + "/export/meshes/m.nvx2" },
                               Resolved{ "textures:t.dds", proj + "/export/textures/t.dds" },
                               Resolved{ "anims:a.nax2", proj + "/export/anims/a.nax2" },
                               Resolved{ "gfxlib:g.hx2", proj + "/export/gfxlib/g.hx2" },
                               Resolved{ "levels:l.xml", proj + "/export/levels/l.xml" } })
    {
        EXPECT_EQ(std::string(fs->ManglePath(r.path).Get()), r.expected) << r.path;
    }
    // What home: stands for depends on where the test program lies, so both sides are resolved and
    // compared instead of spelling out a path.
    EXPECT_EQ(std::string(fs->ManglePath("renderpath:x").Get()), std::string(fs->ManglePath("home:export/shaders/x").Get()));
    app.Close();
    EXPECT_EQ(nullptr, nKernelServer::Instance());
}

TEST_F(AppTest, WithoutProjectDirectoryProjIsHome)
{
    // the static database and the material table then lie in the program's folder
    const std::filesystem::path programDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path exportDir = programDir / "export";
    const bool madeExportDir = std::filesystem::create_directories(exportDir / "db");
    ASSERT_TRUE(TestSupport::WriteStaticDatabase(exportDir / "db/static.db4"));
    const std::filesystem::path dataDir = programDir / "data";
    // Must be asked before WriteStandard runs, since the folder exists afterwards in either case.
    // The flag decides at the end whether the folder may be deleted or was there before the test.
    const bool madeDataDir = !std::filesystem::exists(dataDir);
    MaterialsFile::WriteStandard(dataDir);
    // Built without Args, because that helper would add -projdir. The render path is still given,
    // so the project folder is the only thing left to its default.
    HeadlessApp app({ "", "-renderpath", EngineGfxServers::WriteRenderPath(this->baseDir.string()) }, {});
    ASSERT_TRUE(app.Open());
    nFileServer2* fs = nFileServer2::Instance();
    EXPECT_STREQ(fs->GetAssign("proj").Get(), fs->GetAssign("home").Get());
    EXPECT_EQ(std::string(fs->ManglePath("data:x").Get()), std::string(fs->ManglePath("home:data/x").Get()));
    app.Close();
    std::filesystem::remove(exportDir / "db/static.db4");
    if (madeExportDir)
    {
        std::filesystem::remove_all(exportDir);
    }
    if (madeDataDir)
    {
        std::filesystem::remove_all(dataDir);
    }
}

TEST_F(AppTest, LanguageSelectsLocaleDatabaseAndAudioFolder)
{
    // real banks: the audio server loads what it finds
    const std::filesystem::path audioDir = this->projDir / "export/audio_de";
    std::filesystem::create_directories(audioDir);
    PlatformAudio::WaveBankWriter waveBank;
    ASSERT_TRUE(waveBank.AddWave("short", AudioBanks::ConstantWave(480, 0.25f)));
    // Both names contain _static_ and neither is a streaming bank. Two files are used so that the
    // journal also shows the order in which banks are loaded.
    for (const char* name : { "a_static_1.xwb", "b_static_2.xwb" })
    {
        ASSERT_TRUE(waveBank.Write((audioDir / name).string()));
    }
    std::ofstream soundBank(audioDir / "sounds.xsb");
    soundBank << "<SoundBank/>";
    // Closing flushes the text to disk, which has to happen before Open reads the folder. The
    // settings file below is closed for the same reason.
    soundBank.close();
    std::ofstream settings(audioDir / "global.xgs");
    settings << AudioBanks::Settings;
    settings.close();
    // A decoy in the folder without a language suffix. It does not appear in the expected journal,
    // which shows that only the folder of the chosen language is searched.
    this->Touch(this->projDir / "export/audio/c_static.xwb");
    HeadlessApp app(this->Args({ "-language", "de" }), {});
    ASSERT_TRUE(app.Open());
    EXPECT_STREQ(app.GetAudioPath().Get(), "export:audio_de");
    const std::string folder = this->projDir.string() + "/export/audio_de/";
    // The language de turns up as a suffix twice, in locale_de.db4 and in audio_de. The settings
    // file is logged with its assign, but the banks with full paths, hence the folder string built
    // above.
    EXPECT_EQ(Journal({ "Locale::LocaleServer::Add", "Audio::AudioServer::Load" }),
              (std::vector<std::string>{
                  "Locale::LocaleServer::AddLocaleDatabase export:db/locale_de.db4 _Locale",
                  "Audio::AudioServer::LoadGlobalSettings export:audio_de/global.xgs",
                  // no streaming wave banks in the folder: none loaded
                  "Audio::AudioServer::LoadWaveBank " + folder + "a_static_1.xwb",
                  "Audio::AudioServer::LoadWaveBank " + folder + "b_static_2.xwb",
                  "Audio::AudioServer::LoadSoundBank " + folder + "sounds.xsb",
              }));
    app.Close();
}

TEST_F(AppTest, AudioRendererAndCaptureFolderReachTheEngineServers)
{
    HeadlessApp app(this->Args({ "-audio", "2" }), {});
    ASSERT_TRUE(app.Open());
    nKernelServer* kernel = nKernelServer::Instance();
    // Lookup returns a general type, so the cast relies on the application creating exactly this
    // class under the path. The 2 from the command line has to arrive there as a number.
    EXPECT_EQ(static_cast<nXACTSoundServer3*>(kernel->Lookup("/sys/servers/audio"))->GetRendererOverride(), 2);
    EXPECT_STREQ(static_cast<nCaptureServer*>(kernel->Lookup("/sys/servers/capture"))->GetBaseDirectory().Get(),
                 "appdata:capture");
    app.Close();
}

TEST_F(AppTest, SettingsReachTheGraphicsServer)
{
    HeadlessApp app(this->Args({ "-w", "800", "-featureset", "DX9", "-d3dstats", "-lowtex" }), {});
    ASSERT_TRUE(app.Open());
    Graphics::Server* gfx = Graphics::Server::Instance();
    EXPECT_EQ(gfx->GetDisplayMode().GetWidth(), 800);
    // Args is called a second time here, so the comparison also needs WriteRenderPath to return
    // the same path for the same folder.
    EXPECT_STREQ(gfx->GetRenderPath().Get(), this->Args()[4].c_str());
    EXPECT_STREQ(gfx->GetFeatureSet().Get(), "DX9");
    EXPECT_TRUE(gfx->GetD3DStats());
    EXPECT_TRUE(gfx->IsOpen());
    EXPECT_TRUE(Graphics::ResourceManager::Instance()->GetLowTextures());
    // No argument asks for the mip test, so it must stay off while -lowtex next to it takes
    // effect.
    EXPECT_FALSE(Graphics::ResourceManager::Instance()->GetMipTest());
    app.Close();
}

TEST_F(AppTest, GraphicsServerThatCannotOpenIsReportedAndClosedAtShutdown)
{
    // a device that cannot be created keeps the display closed
    Gfx::RecordingSystem failing;
    // The failure has to be scripted before Open, which is when the device is created. The object
    // is declared outside the inner block so that it outlives the application using it.
    failing.GetScript().createDeviceResult = Gfx::NotAvailable;
    nD3D9Server::SetSystem(&failing);
    {
        HeadlessApp app(this->Args(), {});
        // Open still succeeds: a display that cannot open leads to a warning and does not stop
        // start-up, unlike the failed start-up check in the next test.
        ASSERT_TRUE(app.Open());
        EXPECT_FALSE(nGfxServer2::Instance()->IsDisplayOpen());
        Foundation::CallLog::Clear();
        app.Close();
        // The string is filled during Close, so it can be checked only now. The journal was
        // cleared just before, so the single entry below comes from this shutdown.
        EXPECT_NE(app.warnings.find("could not open the graphics server"), std::string::npos) << app.warnings;
        EXPECT_EQ(Journal({ "Graphics::Server::Close" }).size(), 1u);
    }
    // The replaced system applies to the whole process. It is taken back only after the inner
    // block has destroyed the application.
    nD3D9Server::SetSystem(nullptr);
}

TEST_F(AppTest, FailedStartupCheckStopsOpenAndLeavesNothingBehind)
{
    {
        HeadlessApp app(this->Args(), {});
        app.probe.graphics = false;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(app.Open());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot initialize Direct3D!"), std::string::npos);
        EXPECT_FALSE(app.IsOpen());
        // Shows how far start-up got: the loader server was already open when the check failed,
        // while the foundation server had not been opened.
        EXPECT_TRUE(Loader::LoaderServer::Instance()->IsOpen());
        EXPECT_TRUE(Journal({ "Foundation::Server::Open" }).empty());
    }
    // the application took its foundation and loader servers with it
    EXPECT_FALSE(Foundation::Server::HasInstance());
    EXPECT_FALSE(Loader::LoaderServer::HasInstance());
    // Opening a second application in the same process proves that the failed one released its
    // singletons, as leftovers would trip the assertions tested in MisuseFailsTheAssertions.
    HeadlessApp next(this->Args(), {});
    ASSERT_TRUE(next.Open());
    next.Close();
}

TEST_F(AppTest, RunningInstanceStopsOpen)
{
    // This checker plays the instance that is already running. It stays in scope for the whole
    // test, because the application must meet it during Open. The first two names have to match
    // those the application uses, or the two would not collide.
    FakeProbe probe;
    nStartupChecker running;
    running.SetProbe(&probe);
    ASSERT_FALSE(running.CheckAlreadyRunning("Ostwen Labs GmbH", "Corrindel", "title", "caption", "message"));

    HeadlessApp app(this->Args(), {});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app.Open());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "Corrindel\nCannot start 'Corrindel' because it is already\nrunning in another desktop session!"),
              std::string::npos);
}

TEST(AppDeathTest, MisuseFailsTheAssertions)
{
    // Each statement runs in a child process, so a failed assertion or a leftover singleton does
    // not reach the other tests. The second argument is matched against the error output, so it
    // follows the wording of the assertions. No application is opened here, which is why the
    // fixture is not needed.
    EXPECT_DEATH({ HeadlessApp app({ "" }, {}); HeadlessApp other({ "" }, {}); }, "0 == Singleton");
    EXPECT_DEATH({ HeadlessApp app({ "" }, {}); app.Close(); }, "this->isOpen");
    EXPECT_DEATH(Application::App::Instance(), "0 != App::Singleton");
}

TEST(AppExitTest, ExitEndsTheProcessWithCodeZero)
{
    // Called without any application object, and in a child process, since the call does not
    // return.
    EXPECT_EXIT(Application::App::Exit(), testing::ExitedWithCode(0), "");
}

//------------------------------------------------------------------------------
//  State machine
//------------------------------------------------------------------------------
TEST_F(AppTest, SwitchLeavesResetsInputAndEntersWithThePreviousName)
{
    // Each pair is one frame: the state requested during it, then the name returned from it. An
    // equals sign stays in the current state. A therefore runs two frames, the first staying and
    // the second returning B, and B runs one frame that returns Exit.
    StateTrace::TraceState* a = StateTrace::TraceState::CreateNamed("A", { { "", "=" }, { "", "B" } });
    StateTrace::TraceState* b = StateTrace::TraceState::CreateNamed("B", { { "", "Exit" } });
    HeadlessApp app(this->Args(), { a, b });
    ASSERT_TRUE(app.Open());
    EXPECT_STREQ(app.GetCurrentState().Get(), "A");
    EXPECT_EQ(app.GetCurrentStateHandler(), a);
    app.Run();
    EXPECT_STREQ(app.GetCurrentState().Get(), "Exit");
    // The first reset and A.enter() come from Open, where there is no previous state and the name
    // is empty. Later switches leave, reset and enter in that order. Going to Exit still resets
    // the input but enters nothing, and Run returns.
    EXPECT_EQ(StateJournal(), (std::vector<std::string>{
                                  Reset, "A.enter()",
                                  "A.frame", "A.frame", "A.leave(B)", Reset, "B.enter(A)",
                                  "B.frame", "B.leave(Exit)", Reset }));
    app.Close();
}

TEST_F(AppTest, RequestMadeDuringAFrameWinsOverTheReturnedName)
{
    // Within one frame A requests B and returns Exit. The journal shows B being entered, so the
    // request decides. B has an empty script and returns Exit on its first frame.
    StateTrace::TraceState* a = StateTrace::TraceState::CreateNamed("A", { { "B", "Exit" } });
    StateTrace::TraceState* b = StateTrace::TraceState::CreateNamed("B", {});
    HeadlessApp app(this->Args(), { a, b });
    ASSERT_TRUE(app.Open());
    app.Run();
    EXPECT_EQ(StateJournal(), (std::vector<std::string>{
                                  Reset, "A.enter()", "A.frame", "A.leave(B)", Reset, "B.enter(A)",
                                  "B.frame", "B.leave(Exit)", Reset }));
    app.Close();
}

TEST_F(AppTest, RequestingTheCurrentStateReentersIt)
{
    // Requesting the state's own name is not the same as returning the equals sign: it leads to a
    // full leave, reset and enter, with A as its own previous state.
    StateTrace::TraceState* a = StateTrace::TraceState::CreateNamed("A", { { "A", "=" } });
    HeadlessApp app(this->Args(), { a });
    ASSERT_TRUE(app.Open());
    app.Run();
    // Read before Close, which gives up the application's reference to the handler. The count is 2
    // because the script does not start over on re-entry: the second frame finds it used up and
    // returns Exit.
    EXPECT_EQ(a->numFrames, 2);
    EXPECT_EQ(StateJournal(), (std::vector<std::string>{
                                  Reset, "A.enter()", "A.frame", "A.leave(A)", Reset, "A.enter(A)",
                                  "A.frame", "A.leave(Exit)", Reset }));
    app.Close();
}

TEST_F(AppTest, CloseRemovesTheHandlers)
{
    StateTrace::TraceState* a = StateTrace::TraceState::CreateNamed("A", {});
    // The extra reference keeps the handler alive past Close so that its count can be read. After
    // Open the count is 2, one for the test and one for the application. Close drops it to 1, and
    // the Release at the end gives up the last one.
    a->AddRef();
    {
        HeadlessApp app(this->Args(), { a });
        ASSERT_TRUE(app.Open());
        EXPECT_EQ(a->GetRefCount(), 2);
        app.Close();
        EXPECT_EQ(a->GetRefCount(), 1);
        EXPECT_EQ(app.FindStateHandler("A"), nullptr);
        EXPECT_STREQ(app.GetCurrentState().Get(), "");
    }
    a->Release();
}

TEST_F(AppTest, HandlerReturningNoNameStopsTheNextFrame)
{
    // A plain handler returns an empty name from its first frame, which leaves the application
    // without a current handler. The assertion on curStateHandler then stops the frame after that.
    // The application is built inside the statement, so it exists only in the child process.
    EXPECT_DEATH(
        {
            Application::StateHandler* plain = Application::StateHandler::Create();
            plain->SetName("Plain");
            HeadlessApp app(this->Args(), { plain });
            app.Open();
            app.Run();
        },
        "curStateHandler");
}
