#pragma once
//------------------------------------------------------------------------------
//  tests/foundation/io/iofoldertest.h
//
//  A core server and an IO server in a fresh temporary folder (HOME and
//  TMPDIR inside it) with an empty "work" folder for the files of a test.
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "core/ptr.h"
#include "io/ioserver.h"
#include "io/uri.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class IoFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("iofoldertest"));
        this->workDir = this->folder.Path() / "work";
        std::filesystem::create_directories(this->workDir);
        this->coreServer = Core::CoreServer::Create();
        this->server = IO::IoServer::Create();
    }

    void TearDown() override
    {
        this->server = nullptr;
        this->coreServer = nullptr;
        this->folder.Leave();
    }

    /// file URI of a path under the work folder
    IO::URI Uri(const std::string& relPath) const
    {
        return IO::URI(("file:///" + (this->workDir / relPath).string()).c_str());
    }

    /// a path under the work folder
    std::filesystem::path Path(const std::string& relPath) const
    {
        return this->workDir / relPath;
    }

    TempFolder folder;
    std::filesystem::path workDir;
    Ptr<Core::CoreServer> coreServer;
    Ptr<IO::IoServer> server;
};
