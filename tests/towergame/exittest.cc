//------------------------------------------------------------------------------
//  tests/towergame/exittest.cc
//
//  The end of the process in a child: the function-local singletons go
//  first, after the application has closed its servers or App::Exit has
//  deleted the factory and the attribute registry, then every static's
//  destructor. Under the sanitizers a destructor that touches what is gone,
//  or an object left behind, ends the child with another code than 0.
//------------------------------------------------------------------------------
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nfont2.h"
#include "logwriter.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/nethost.h"
#include "resource/nresourceserver.h"
#include "support/deathtestsharedpath.h"
#include "tarnholdproject.h"
#include "towerhud.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
/// the log folder both sides of a death test agree on: the parent names it, the child inherits it
const char* const LogFolderVariable = "TARNHOLD_EXIT_TEST_LOG";

class ExitTest : public TarnholdProjectTest
{
protected:
    void SetUp() override
    {
        TarnholdProjectTest::SetUp();
        // a re-executed child must start without the parent's singletons
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        this->logFolder = this->sharedLogFolder.Share(LogFolderVariable, (this->folder.Path() / "log").string());
        std::filesystem::create_directories(this->logFolder);
        LogWriter::SetDefaultFolder(this->logFolder.c_str());
    }

    void TearDown() override
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        TarnholdProjectTest::TearDown();
    }

    /// the text of the day's log file
    std::string LogText() const
    {
        std::stringstream text;
        for (const auto& entry : std::filesystem::directory_iterator(this->logFolder))
        {
            text << std::ifstream(entry.path()).rdbuf();
        }
        return text.str();
    }

    DeathTestSharedPath sharedLogFolder;
    std::string logFolder;
};

/// fail the child with a code that names the step
void
Require(bool condition, int code)
{
    if (!condition)
    {
        std::_Exit(code);
    }
}
} // namespace

TEST_F(ExitTest, ReturnFromTheEntryAfterHostingAMatchEndsCleanlyAndWritesTheLogFooter)
{
    const std::string renderPath = this->renderPath;
    EXPECT_EXIT(
        {
            TarnholdProjectApp app(renderPath);
            Require(app.Open(), 2);
            GameClient* client = GameClient::Instance();
            nFont2* font = static_cast<nFont2*>(nResourceServer::Instance()->FindResource("bunny", nResource::Font));
            Require((0 != font) && (font->GetFontDesc().GetFilename() == "export:fonts/arial.ttf") &&
                        (30 == font->GetFontDesc().GetHeight()),
                    3);
            GameServer* server = GameServer::Instance();
            Require(server->StartHost(0, "127.0.0.1"), 4);
            Require(client->Connect("127.0.0.1", server->GetHost()->GetPort()), 5);
            client->SetHosting(true);
            TowerHud::Instance();
            LogWriter::Instance()->Write("hosting");
            app.SetState("Exit");
            app.Close();
            // what the return from the program entry does
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    const std::string log = this->LogText();
    EXPECT_NE(log.find(":: hosting\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\nEnd of session: "), std::string::npos) << log;
}

TEST_F(ExitTest, AppExitAfterAGraphicsFailureEndsCleanly)
{
    const std::string renderPath = this->renderPath;
    EXPECT_EXIT(
        {
            GameClient::Instance();
            TowerHud::Instance();
            LogWriter::Instance()->Write("before the graphics failure");
            Gfx::RecordingSystem failing;
            failing.GetScript().createDeviceResult = Gfx::NotAvailable;
            nD3D9Server::SetSystem(&failing);
            TarnholdProjectApp app(renderPath);
            app.Open();
            std::_Exit(1);
        },
        testing::ExitedWithCode(Application::App::ExitStartFailed), "Could not start the graphics server!");
    EXPECT_NE(this->LogText().find("\nEnd of session: "), std::string::npos) << this->LogText();
}
