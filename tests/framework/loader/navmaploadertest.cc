//------------------------------------------------------------------------------
//  tests/framework/loader/navmaploadertest.cc
//
//  The navigation map of a level and its border meshes.
//------------------------------------------------------------------------------
#include "loader/navmaploader.h"
#include "loadertestfixture.h"
#include "navigation/map.h"
#include "navigation/navigationserver.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/meshcache.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "support/collidemeshfiles.h"
#include "support/materialsfile.h"
#include "support/printcapture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
/// a version 0 map file of two linked nodes and no segments
std::string
TwoNodeMap()
{
    // Builds the file as twelve 32-bit words, 48 bytes in all. The float is stored by its bit
    // pattern, copied with memcpy because a plain conversion to an integer would store 1 instead.
    const float one = 1.0f;
    uint32_t oneBits;
    memcpy(&oneBits, &one, 4);
    const uint32_t words[] = { 2, 0, 0, 0, 1, 1, oneBits, 0, 0, 1, 0, 0 };
    std::string bytes;
    for (uint32_t w : words)
    {
        for (int i = 0; i < 4; i++)
        {
            // Lowest byte first whatever the byte order of the machine: the word 2 becomes the
            // bytes 2, 0, 0, 0.
            bytes += (char)(w >> (8 * i));
        }
    }
    return bytes;
}

class NavMapLoaderTest : public LoaderTestFixture
{
protected:
    // The base class comes first, as it creates the kernel and the file server that SetAssign
    // needs. The physics server must be open and have a level before a test loads border meshes,
    // because the tests look for the shapes in that level.
    void SetUp() override
    {
        LoaderTestFixture::SetUp();
        this->SetAssign("maps", this->Native("maps"));
        this->SetAssign("data", this->Native("data"));
        MaterialsFile::WriteStandard(this->Native("data"));
        this->navServer = Navigation::NavigationServer::Create();
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->physicsServer->SetLevel(Physics::Level::Create());
        Physics::MeshCache::Instance()->Open();
        this->meshFiles = std::make_unique<CollideMeshFiles>();
    }

    // Closes the physics server without a null check, so a test that releases it has to put an
    // open one back before it ends.
    void TearDown() override
    {
        this->meshFiles.reset();
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->navServer = nullptr;
        LoaderTestFixture::TearDown();
    }

    /// write a real collide mesh of two triangles
    void WriteMesh(const std::string& name) const
    {
        const std::filesystem::path file = this->Native(name);
        std::filesystem::create_directories(file.parent_path());
        // Without options copy_file refuses to overwrite and throws, so a test can write each mesh
        // name once.
        std::filesystem::copy_file(this->meshFiles->Path() / "quad.nvx2", file);
    }

    /// the border shapes of the physics level (the level keeps its static shapes sorted by address)
    std::vector<Physics::MeshShape*> Shapes() const
    {
        std::vector<Physics::MeshShape*> shapes;
        Physics::Level* level = this->physicsServer->GetLevel();
        for (int i = 0; i < level->GetNumShapes(); i++)
        {
            // Checked before the cast, since static_cast does not verify the type by itself.
            EXPECT_EQ(level->GetShapeAt(i)->GetType(), Physics::Shape::MeshShapeType);
            shapes.push_back(static_cast<Physics::MeshShape*>(level->GetShapeAt(i)));
        }
        return shapes;
    }

    /// the file names of the border shapes of the physics level, sorted
    std::vector<std::string> BorderShapes() const
    {
        std::vector<std::string> names;
        for (Physics::MeshShape* shape : this->Shapes())
        {
            names.push_back(shape->GetFileName().Get());
        }
        // The level's order depends on addresses and can change from run to run; sorting by name
        // makes the lists comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<CollideMeshFiles> meshFiles;

    Ptr<Navigation::NavigationServer> navServer;
    Ptr<Physics::Server> physicsServer;
};
} // namespace

TEST_F(NavMapLoaderTest, TheLevelsMapIsLoadedWithItsBorderMeshesUpToTheFirstGap)
{
    this->WriteFile("export/navigation/L.map", TwoNodeMap());
    // Number 2 is left out on purpose: the search counts up from 0 and ends at the first missing
    // file, so L_3 is not loaded although it exists.
    for (int n : { 0, 1, 3 })
    {
        this->WriteMesh("export/navigation/L_" + std::to_string(n) + ".nvx2");
    }
    PrintCapture capture;
    EXPECT_TRUE(Loader::NavMapLoader::Load("L", ""));
    // A successful load prints nothing.
    EXPECT_EQ(capture.Text(), "");
    ASSERT_NE(this->navServer->GetMap(), nullptr);
    EXPECT_EQ(std::string(this->navServer->GetMap()->GetFilename().Get()), "export:navigation/L.map");
    EXPECT_EQ(this->BorderShapes(), (std::vector<std::string>{ "export:navigation/L_0.nvx2",
                                                               "export:navigation/L_1.nvx2" }));
    for (Physics::MeshShape* shape : this->Shapes())
    {
        EXPECT_EQ(shape->GetCategoryBits(), 0x20000u);
        EXPECT_EQ(shape->GetCollideBits(), 4u);
        EXPECT_EQ(shape->GetMeshGroupIndex(), 0);
        EXPECT_EQ(shape->GetShapeTag(), 5);
        EXPECT_TRUE(shape->IsAttached());
        // Two triangles of three indices each.
        EXPECT_EQ(shape->GetMesh()->GetNumIndices(), 6) << "the border's triangles";
        EXPECT_TRUE(shape->GetTransform() == matrix44::identity);
    }
}

TEST_F(NavMapLoaderTest, ANavMeshNamingAMapFileIsUsedUnchanged)
{
    this->WriteFile("maps/special.map", TwoNodeMap());
    this->WriteMesh("maps/special_0.nvx2");
    // The level's own map exists as well, so the test shows that the named file takes precedence
    // and not that it is merely the one left.
    this->WriteFile("export/navigation/L.map");
    EXPECT_TRUE(Loader::NavMapLoader::Load("L", "maps:special.map"));
    EXPECT_EQ(std::string(this->navServer->GetMap()->GetFilename().Get()), "maps:special.map");
    EXPECT_EQ(this->BorderShapes(), (std::vector<std::string>{ "maps:special_0.nvx2" }));
    // The file name is cut at its first dot, not its last: "special.v2.map" with number 4 becomes
    // "special_4.nvx2". The folder is kept.
    EXPECT_EQ(std::string(Loader::NavMapLoader::GetBorderMeshPath("maps/sub/special.v2.map", 4).Get()),
              "maps/sub/special_4.nvx2");
    // a NavMesh of another extension falls back to the level's map
    EXPECT_EQ(std::string(Loader::NavMapLoader::GetNavMapPath("L", "maps:special.nav").Get()),
              "export:navigation/L.map");
}

TEST_F(NavMapLoaderTest, MissingOrUnreadableMapsOnlyPrint)
{
    PrintCapture capture;
    // the level's own map missing: silent
    EXPECT_TRUE(Loader::NavMapLoader::Load("L", ""));
    EXPECT_EQ(capture.Text(), "");
    // a named map file missing
    EXPECT_TRUE(Loader::NavMapLoader::Load("L", "maps:none.map"));
    // The text still holds the output of both loads so far, so it also shows that the first one
    // added nothing.
    EXPECT_EQ(capture.Text(), "Navmap file 'maps:none.map' not exist!\n");
    // Cleared so that the comparison below sees the messages of level E alone.
    capture.Clear();
    // an unreadable map: no map, but the border meshes are still loaded
    this->WriteFile("export/navigation/E.map", "");
    this->WriteMesh("export/navigation/E_0.nvx2");
    // Load reports true even when the map cannot be read; the failure shows in the printed text
    // and in the null map.
    EXPECT_TRUE(Loader::NavMapLoader::Load("E", ""));
    EXPECT_EQ(capture.Text(), "Navigation::Map::Load(): file could not be read\nNo navmap loaded for level 'E'\n");
    EXPECT_EQ(this->navServer->GetMap(), nullptr);
    EXPECT_EQ(this->BorderShapes(), (std::vector<std::string>{ "export:navigation/E_0.nvx2" }));
}

TEST_F(NavMapLoaderTest, BorderMeshesNeedAPhysicsServer)
{
    this->WriteMesh("export/navigation/L_0.nvx2");
    // The test's own Ptr keeps the level alive when its server is closed and released, so its
    // shapes can still be counted.
    Ptr<Physics::Level> level = this->physicsServer->GetLevel();
    this->physicsServer->Close();
    this->physicsServer = nullptr;
    Loader::NavMapLoader::LoadBorderMeshes("export:navigation/L.map");
    // The mesh file is there, so the missing server is what keeps the shape from being made.
    EXPECT_EQ(level->GetNumShapes(), 0);
    // Gives TearDown an open server to close, with the same level in it.
    this->physicsServer = Physics::Server::Create();
    this->physicsServer->Open();
    this->physicsServer->SetLevel(level);
    EXPECT_DEATH(Loader::NavMapLoader::LoadBorderMeshes(""), "navMapFile.IsValid\\(\\)");
}
