#pragma once
//------------------------------------------------------------------------------
//  tests/engine/tools/meshfiletest.h
//
//  A core server and an IO server in a fresh temporary folder, and the
//  independent Python reader of the mesh files a test writes there.
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "core/ptr.h"
#include "io/ioserver.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

class MeshFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("meshfiletest"));
        this->coreServer = Core::CoreServer::Create();
        this->coreServer->Open();
        this->ioServer = IO::IoServer::Create();
    }

    void TearDown() override
    {
        this->ioServer = nullptr;
        this->coreServer->Close();
        this->coreServer = nullptr;
        this->folder.Leave();
    }

    /// the file behind "temp:<name>"
    std::filesystem::path TempPath(const std::string& name) const
    {
        return this->folder.Path() / "tmp" / name;
    }

    /// what the Python reader prints for "temp:<name>"
    std::string Read(const std::string& name) const
    {
        return TestSupport::RunCommand("python3 " NVX2_READER " '" + this->TempPath(name).string() + "' 2>&1");
    }

    /// the reader's lines that start with a word, each ending in a newline
    std::string ReadLines(const std::string& name, const std::string& word) const
    {
        std::istringstream in(this->Read(name));
        std::string line, lines;
        while (std::getline(in, line))
        {
            if (line.rfind(word + " ", 0) == 0) lines += line + "\n";
        }
        return lines;
    }

    TempFolder folder;
    Ptr<Core::CoreServer> coreServer;
    Ptr<IO::IoServer> ioServer;
};
