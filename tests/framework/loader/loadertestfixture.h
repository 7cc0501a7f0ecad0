#pragma once
//------------------------------------------------------------------------------
//  tests/framework/loader/loadertestfixture.h
//
//  A temporary folder with the assigns "user:" and "export:" in it, a
//  kernel for the file server, the program placed in "bin" (so that the
//  application's home folder is "bin") and the call journal switched on.
//------------------------------------------------------------------------------
#include "core/sysfunc.h"
#include "foundation/calllog.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "support/tempfolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class LoaderTestFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->temp.Enter("loadertest"));
        std::filesystem::create_directories(this->Native("bin"));
        this->programPath = this->Native("bin/tarnhold");
        Core::SysFunc::SetProgramPath(this->programPath.c_str());
        this->kernel = new nKernelServer;
        this->SetAssign("user", this->Native("user"));
        this->SetAssign("export", this->Native("export"));
        Foundation::CallLog::SetEnabled(true);
    }

    void TearDown() override
    {
        Foundation::CallLog::SetEnabled(false);
        delete this->kernel;
        Core::SysFunc::SetProgramPath(nullptr);
        this->temp.Leave();
    }

    /// point an assign of the file server and of the IO layer at a native folder
    static void SetAssign(const char* name, const std::string& folder)
    {
        nFileServer2::Instance()->SetAssign(name, (folder + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign(name, ("file:///" + folder).c_str()));
    }

    /// the native path of a file in the temporary folder
    std::string Native(const std::string& name) const { return (this->temp.Path() / name).string(); }

    /// create a file in the temporary folder with its folders
    void WriteFile(const std::string& name, const std::string& content = "data")
    {
        std::filesystem::path path = this->temp.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << content;
    }

    /// the text of a file in the temporary folder, empty when missing
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream in(this->temp.Path() / name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    /// the journaled calls that start with a prefix
    static std::vector<std::string> Journal(const std::string& prefix)
    {
        std::vector<std::string> entries;
        const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
        for (int i = 0; i < calls.Size(); i++)
        {
            std::string call = calls[i].Get();
            if (call.compare(0, prefix.size(), prefix) == 0)
            {
                entries.push_back(call);
            }
        }
        return entries;
    }

    TempFolder temp;
    std::string programPath;
    nKernelServer* kernel = nullptr;
};
