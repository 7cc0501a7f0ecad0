#pragma once
//------------------------------------------------------------------------------
//  Nvx2Fixtures
//
//  The nvx2 files of tests/support/nvx2write.py, written by Python into a
//  temporary folder that "meshes:" names while the object lives.
//------------------------------------------------------------------------------
#include "io/assignregistry.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <string>

class Nvx2Fixtures
{
public:
    /// write the files and assign "meshes:" to their folder
    Nvx2Fixtures()
    {
        EXPECT_TRUE(this->folder.Enter("nvx2fixtures"));
        int status = -1;
        std::string out = TestSupport::RunCommand("python3 " NVX2_WRITER " '" + this->folder.Path().string() + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << out;
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("meshes", ("file:///" + this->folder.Path().string()).c_str()));
    }

    /// the engine's name of a fixture
    static std::string Name(const std::string& fixture)
    {
        return "meshes:" + fixture + ".nvx2";
    }

private:
    TempFolder folder;
};
