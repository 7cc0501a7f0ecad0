#pragma once
//------------------------------------------------------------------------------
//  CollideMeshFiles
//
//  The nvx2 collide meshes of tests/support/collidemeshwrite.py, written by
//  Python into a temporary folder that "meshes:" names while the object
//  lives.
//------------------------------------------------------------------------------
#include "io/assignregistry.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <string>

class CollideMeshFiles
{
public:
    /// write the files (with a grid of gridSize x gridSize vertices when not 0) and assign "meshes:";
    /// destroy it before the temporary folders entered earlier are left
    explicit CollideMeshFiles(int gridSize = 0)
    {
        EXPECT_TRUE(this->folder.Enter("collidemeshes"));
        int status = -1;
        std::string out = TestSupport::RunCommand("python3 " COLLIDE_MESH_WRITER " '" + this->folder.Path().string() +
                                                  "' " + std::to_string(gridSize) + " 2>&1", &status);
        EXPECT_EQ(status, 0) << out;
        IO::AssignRegistry::Instance()->SetAssign(
            IO::Assign("meshes", ("file:///" + this->folder.Path().string()).c_str()));
    }

    /// the engine's name of a fixture
    static std::string Name(const std::string& fixture)
    {
        return "meshes:" + fixture + ".nvx2";
    }
    /// the folder holding the files
    const std::filesystem::path& Path() const
    {
        return this->folder.Path();
    }

private:
    TempFolder folder;
};
