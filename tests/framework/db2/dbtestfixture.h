#pragma once
//------------------------------------------------------------------------------
//  tests/framework/db2/dbtestfixture.h
//
//  A kernel (for the file server), the SQLite factory and a temporary folder
//  reached through the assign "db:"; Python scripts run from files so that
//  their SQL may quote freely.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "db2/sqlite3factory.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "support/python.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>

class DbTestFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dbtest.XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        this->dir = pattern;
        this->kernel = new nKernelServer;
        nFileServer2::Instance()->SetAssign("db", (this->dir.string() + "/").c_str());
        this->factory = Db2::Sqlite3Factory::Create();
    }

    void TearDown() override
    {
        this->factory = 0;
        delete this->kernel;
        std::filesystem::remove_all(this->dir);
    }

    /// the native path of a file in the temporary folder
    std::string Native(const std::string& name) const { return (this->dir / name).string(); }

    /// run a Python script with the temporary folder as its working folder, return what it printed
    std::string Python(const std::string& script) const
    {
        std::filesystem::path file = this->dir / "script.py";
        std::ofstream(file) << "import sqlite3, struct, os\nos.chdir(" << '"' << this->dir.string() << '"' << ")\n"
                            << script;
        return TestSupport::RunCommand("python3 " + file.string());
    }

    std::filesystem::path dir;
    nKernelServer* kernel = nullptr;
    Ptr<Db2::Sqlite3Factory> factory;
};
