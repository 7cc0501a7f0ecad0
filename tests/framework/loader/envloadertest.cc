//------------------------------------------------------------------------------
//  tests/framework/loader/envloadertest.cc
//
//  The environment loader (objects by layer, progress at row indices) and
//  the visibility cluster loader (boxes, the graphics entities of folded
//  objects, missing objects, blobs shorter than their counts).
//------------------------------------------------------------------------------
#include "attr/typedattrid.h"
#include "core/sysfunc.h"
#include "db2/valuetable.h"
#include "foundation/calllog.h"
#include "framework/managers/enventityfixture.h"
#include "graphics/visibilityserver.h"
#include "loader/environmentloader.h"
#include "loader/loaderserver.h"
#include "loader/visibilityclusterloader.h"
#include "loadingscreen.h"
#include "support/opencoreserver.h"
#include "support/printcapture.h"
#include "util/blob.h"

#include <filesystem>
#include <vector>

namespace
{
// Runs the environment loader and the visibility cluster loader against a small world and compares
// what they build, print and show on the loading screen. The fixture adds rows to the world tables
// before the world is opened, then brings up the loading screen and the loader server. Progress
// texts are read back from the call log, so the log has to be on before a loader runs. Clusters
// refer to environment objects, which is why the cluster test loads the environment first. The row
// tests at the end use neither world nor server; they feed hand-made table rows to the cluster
// loader's static functions.
class EnvLoaderTest : public EnvEntityFixture
{
protected:
    void SetUp() override
    {
        EnvEntityFixture::SetUp();
        // rows 4 to 10 of L1: folded skies, the last one in layer C
        for (int i = 4; i <= 10; i++)
        {
            // The numbers 20 + i run from 24 to 30 and so stay clear of 11, 12, 13 and 99, which
            // the clusters below refer to.
            std::string id = "e" + std::to_string(i);
            this->world.AddInstance("_Instance__Environment", id, 20 + i, "L1", (i == 10) ? "C" : "",
                                    { "'" + id + "'", "'test/sky" + std::to_string(i) + "'", "M(0, 0, 0)", "''" });
        }
        this->world.AddCategory("VisibilityCluster", "", "_Instance_VisibilityCluster");
        WorldTest::TableData& clusters = this->world.GameTable("_Instance_VisibilityCluster");
        // The order of these columns matters: the value lists passed to AddInstance below give
        // count, boxes, count, objects and names in the same order.
        clusters.columns.insert(clusters.columns.end(), { { "VCNumBoundingBoxes", "INTEGER" },
                                                          { "VCBoundingBoxes", "BLOB" },
                                                          { "VCNumEnvObjects", "INTEGER" },
                                                          { "VCEnvObjects", "BLOB" },
                                                          { "VCEnvObjectNames", "TEXT" } });
        // sky and rock folded, the door an entity of its own, G(99) nowhere and without a name
        this->world.AddInstance("_Instance_VisibilityCluster", "C1", 40, "L1", "C",
                                { "2", "M(0, 0, 0) + M(10, 0, 0)", "4", "G(11) + G(12) + G(13) + G(99)",
                                  "'sky;rock;door'" });
        this->world.AddInstance("_Instance_VisibilityCluster", "C2", 41, "L1", "",
                                { "1", "M(0, 0, 0)", "1", "G(99)", "'ghost'" });
        this->OpenWorld();
        for (int i = 4; i <= 10; i++)
        {
            // Gives the names 'test/sky4' to 'test/sky10' of the added rows a node each under
            // /res/gfx before a test loads them.
            this->kernel->New("ntransformnode", ("/res/gfx/test/sky" + std::to_string(i)).c_str());
        }

        const std::filesystem::path bin = this->folder.Path() / "bin";
        this->screen = std::make_unique<LoadingScreen>(this->kernel, bin);
        // The path is kept in a member so that the pointer handed to SetProgramPath stays valid
        // until TearDown replaces it with null.
        this->programPath = (bin / "tarnhold").string();
        Core::SysFunc::SetProgramPath(this->programPath.c_str());
        // Logging starts before the progress bar is shown, so the calls that Texts() searches are
        // recorded from the first frame on.
        Foundation::CallLog::SetEnabled(true);
        this->loaderServer = Loader::LoaderServer::Create();
        ASSERT_TRUE(this->loaderServer->Open());
        this->loaderServer->ShowProgressBar();
        // the graphics server's own
        this->visServer = Graphics::VisibilityServer::Instance();
    }

    void TearDown() override
    {
        // Drops the fixture's reference before the base fixture is torn down, since the visibility
        // server belongs to the graphics server.
        this->visServer = nullptr;
        // Google Test calls TearDown even after a fatal failure in SetUp, hence the check before
        // Close.
        if (this->loaderServer.isvalid())
        {
            this->loaderServer->Close();
        }
        this->loaderServer = nullptr;
        // The loading screen was built on the base fixture's kernel, so it goes after the loader
        // server that uses it and before the base TearDown.
        this->screen.reset();
        Foundation::CallLog::SetEnabled(false);
        Core::SysFunc::SetProgramPath(nullptr);
        EnvEntityFixture::TearDown();
    }

    /// run the environment loader with active layers
    void LoadEnvironment(std::initializer_list<const char*> layers)
    {
        Util::Array<nString> activeLayers;
        for (const char* layer : layers)
        {
            activeLayers.Append(layer);
        }
        Ptr<Loader::EnvironmentLoader> loader = Loader::EnvironmentLoader::Create();
        // A failed load is recorded without ending the test, because the helper uses EXPECT and
        // not ASSERT.
        EXPECT_TRUE(loader->Load(activeLayers));
    }

    /// the texts the loading screen presented after its first
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
        // The trailing space belongs to the prefix, so substr() leaves just the text: "Loading env
        // object 'test/sky'..." for the first row.
        const std::string prefix = "UI::ProgressBarWindow::RenderFrame ";
        for (int i = 0; i < calls.Size(); i++)
        {
            std::string call = calls[i].Get();
            // The placeholder shown before a loader sets a text is left out, so the tests can
            // compare the loaders' own texts alone.
            if ((call.compare(0, prefix.size(), prefix) == 0) && (call != prefix + "No Progress Indicator Text Set!"))
            {
                texts.push_back(call.substr(prefix.size()));
            }
        }
        return texts;
    }

    std::string programPath;
    std::unique_ptr<LoadingScreen> screen;
    Ptr<Loader::LoaderServer> loaderServer;
    Ptr<Graphics::VisibilityServer> visServer;
};

/// a table of visibility cluster rows: the counts and blobs, after an id column when asked
Ptr<Db2::ValueTable>
ClusterRowTable(bool withId)
{
    Ptr<Db2::ValueTable> table = Db2::ValueTable::Create();
    table->BeginAddColumns();
    if (withId)
    {
        // The id column is optional because the loader's messages can name a row by its Id, while
        // CheckRow is tested without one.
        table->AddColumn(Attr::AttrId(Attr::StringAttrId("Id")));
    }
    // Typed ids are converted to Attr::AttrId so that integer and blob columns fit in one list.
    for (const Attr::AttrId& id : { Attr::AttrId(Attr::IntAttrId("VCNumBoundingBoxes")), Attr::AttrId("VCBoundingBoxes"),
                                    Attr::AttrId(Attr::IntAttrId("VCNumEnvObjects")), Attr::AttrId("VCEnvObjects") })
    {
        table->AddColumn(id);
    }
    table->EndAddColumns();
    return table;
}
} // namespace

TEST_F(EnvLoaderTest, ObjectsOfTheActiveLayersAreBuiltWithProgressEveryTenthRow)
{
    // No layer is active, so rows without a layer pass and row 10 in layer C does not. Reports
    // fall on row indices 0 and 10; only index 0 is left here.
    this->LoadEnvironment({});
    // row 10 is in layer C: not built and not reported
    EXPECT_EQ(Texts(), (std::vector<std::string>{ "Loading env object 'test/sky'..." }));
    // Row 9 is built but not reported, which shows that the missing text of row 10 comes from its
    // layer, while e9 is merely between two reports.
    EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObject(nString("e9")));
    EXPECT_FALSE(this->envEntityManager->ExistsEnvironmentObject(nString("e10")));
    // folded objects and the entities of their own
    EXPECT_EQ(this->envEntityManager->GetEnvironmentGraphicsEntities(nString("rock_1")).Size(), 1);
    EXPECT_NE(this->ObjectEntity("door_1"), nullptr);
}

TEST_F(EnvLoaderTest, ARowThatPassesItsLayerAtATenthIndexIsReported)
{
    // With C active row 10 passes, and since 10 is a multiple of ten its text follows that of row
    // 0.
    this->LoadEnvironment({ "C" });
    EXPECT_EQ(Texts(), (std::vector<std::string>{ "Loading env object 'test/sky'...", "Loading env object 'test/sky10'..." }));
    EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObject(nString("e10")));
}

TEST_F(EnvLoaderTest, ClustersHoldTheGraphicsOfTheirFoldedObjects)
{
    // The cluster loader looks up objects the environment loader has built; without this call it
    // would find none of them.
    this->LoadEnvironment({});
    // Capturing starts after the environment is loaded, so the expected text holds the cluster
    // loader's warnings alone.
    PrintCapture capture;
    Ptr<Loader::VisibilityClusterLoader> loader = Loader::VisibilityClusterLoader::Create();
    // The list of active layers is empty, yet cluster C1 of layer C is built below: clusters are
    // not filtered by layer.
    EXPECT_TRUE(loader->Load(Util::Array<nString>()));

    // the first row's missing object has no name part: its guid is printed; the second row has no entities left
    std::string expected = "WARNING: VisibilityClusterLoader: environment entity '" +
                           std::string(Guid(99).AsString().Get()) +
                           "' not found (might be animated or have physics!)\n"
                           "WARNING: VisibilityClusterLoader: environment entity 'ghost' not found (might be "
                           "animated or have physics!)\n"
                           "WARNING: VisibilityClusterLoader: cluster 1 ('C2') has no environment entities, skipped!\n";
    EXPECT_EQ(capture.Text(), expected);

    const Util::Array<Ptr<Graphics::VisibilityCluster>>& clusters = this->visServer->GetClusters();
    // C2 refers to the missing object 99 alone and is skipped, so C1 is the one cluster left.
    ASSERT_EQ(clusters.Size(), 1);
    Graphics::VisibilityCluster* cluster = clusters[0];
    EXPECT_EQ(cluster->GetIndex(), 0);
    ASSERT_EQ(cluster->GetBoxTransforms().Size(), 2);
    EXPECT_TRUE(cluster->GetBoxTransforms()[1].GetPosition().IsEqual(vector3(10.0f, 0.0f, 0.0f), 0.0f));
    Util::Array<Ptr<Graphics::Entity>> sky =
        this->envEntityManager->GetEnvironmentGraphicsEntities(nString("|Level|Environment|sky_1"));
    Util::Array<Ptr<Graphics::Entity>> rock = this->envEntityManager->GetEnvironmentGraphicsEntities(nString("rock_1"));
    // Two of the four objects of C1 remain: the door is an entity of its own and is passed over
    // without a warning, and 99 does not exist.
    ASSERT_EQ(cluster->GetEntities().Size(), 2);
    EXPECT_EQ(cluster->GetEntities()[0], sky[0]);
    EXPECT_EQ(cluster->GetEntities()[1], rock[0]);
    // Each box transform stands for a unit cube around its position. Cubes at x = 0 and x = 10
    // together reach from -0.5 to 10.5.
    EXPECT_TRUE(cluster->GetBoundingBox().vmin.IsEqual(vector3(-0.5f, -0.5f, -0.5f), 0.0001f));
    EXPECT_TRUE(cluster->GetBoundingBox().vmax.IsEqual(vector3(10.5f, 0.5f, 0.5f), 0.0001f));
}

TEST(VisibilityClusterRowTest, BlobsShorterThanTheirCountsAreDataErrorsNamingTheRow)
{
    OpenCoreServer coreServer;
    Attr::StringAttrId idId("Id");
    Attr::IntAttrId numBoxesId("VCNumBoundingBoxes");
    Attr::AttrId boxesId("VCBoundingBoxes");
    Attr::IntAttrId numObjectsId("VCNumEnvObjects");
    Attr::AttrId objectsId("VCEnvObjects");
    Ptr<Db2::ValueTable> table = ClusterRowTable(true);
    // Holds three matrices of 64 bytes; the blobs below take just the first part of it.
    const unsigned char bytes[192] = {};
    IndexT row = table->AddRow();
    table->SetString(idId, row, "Bad");
    table->SetInt(numBoxesId, row, 3);
    // Three boxes need 3 * 64 = 192 bytes, so 128 bytes are one matrix short.
    table->SetBlob(boxesId, row, Util::Blob(bytes, 128));
    table->SetInt(numObjectsId, row, 2);
    // Two objects need 2 * 16 = 32 bytes; 31 is the largest size that is still too small.
    table->SetBlob(objectsId, row, Util::Blob(bytes, 31));

    // EXPECT_DEATH runs the call in a child process, so the table can be used again afterwards.
    // The parentheses are escaped because the message is matched as a regular expression.
    EXPECT_DEATH(Loader::VisibilityClusterLoader::ReadBoxTransforms(table, row),
                 "VisibilityClusterLoader: row 0 \\('Bad'\\): 'VCBoundingBoxes' holds 128 bytes, 3 items need 192!");
    EXPECT_DEATH(Loader::VisibilityClusterLoader::ReadEntities(table, row),
                 "VisibilityClusterLoader: row 0 \\('Bad'\\): 'VCEnvObjects' holds 31 bytes, 2 items need 32!");
    // counts far beyond any blob do not overflow the size check
    table->SetInt(numBoxesId, row, 0x7fffffff);
    // 2147483647 * 64 is 137438953408. In 32 bits the product would wrap to -64, and the 128 bytes
    // would seem enough.
    EXPECT_DEATH(Loader::VisibilityClusterLoader::ReadBoxTransforms(table, row), "holds 128 bytes, 2147483647 items need 137438953408!");
    table->SetInt(numBoxesId, row, 0);
    // A count of zero is caught by the check on the count itself, before any size is compared.
    EXPECT_DEATH(Loader::VisibilityClusterLoader::ReadBoxTransforms(table, row), "numBoxes > 0");

    // Two boxes need exactly the 128 bytes that are stored, so a blob that just fits is accepted.
    table->SetInt(numBoxesId, row, 2);
    Util::Array<matrix44> transforms = Loader::VisibilityClusterLoader::ReadBoxTransforms(table, row);
    EXPECT_EQ(transforms.Size(), 2);
}

TEST(VisibilityClusterRowTest, TheLoaderChecksCountsAndBlobsEmptyOnesIncludedBeforeReadingThem)
{
    OpenCoreServer coreServer;
    Attr::IntAttrId numBoxesId("VCNumBoundingBoxes");
    Attr::AttrId boxesId("VCBoundingBoxes");
    Attr::IntAttrId numObjectsId("VCNumEnvObjects");
    Attr::AttrId objectsId("VCEnvObjects");
    Ptr<Db2::ValueTable> table = ClusterRowTable(false);
    const unsigned char bytes[64] = {};
    // A faulty case breaks one value and keeps the other three valid, so the expected text can
    // come from one check alone.
    const struct
    {
        int boxes;
        int boxBytes;
        int objects;
        int objectBytes;
        const char* problem;
    } cases[] = {
        { 1, 64, 1, 16, "" },
        // an empty blob is what the database gives for no bytes
        { 1, 0, 1, 16, "'VCBoundingBoxes' holds 0 bytes, 1 items need 64" },
        { 1, 64, 1, 0, "'VCEnvObjects' holds 0 bytes, 1 items need 16" },
        { 0, 64, 1, 16, "'VCNumBoundingBoxes' is 0" },
        { 1, 64, -3, 16, "'VCNumEnvObjects' is -3" },
    };
    for (const auto& c : cases)
    {
        const IndexT row = table->AddRow();
        table->SetInt(numBoxesId, row, c.boxes);
        // A size of zero is passed as a default-built blob, not as a blob made from zero bytes.
        table->SetBlob(boxesId, row, c.boxBytes > 0 ? Util::Blob(bytes, c.boxBytes) : Util::Blob());
        table->SetInt(numObjectsId, row, c.objects);
        table->SetBlob(objectsId, row, c.objectBytes > 0 ? Util::Blob(bytes, c.objectBytes) : Util::Blob());
        // CheckRow returns the problem as text instead of ending the program, so all cases run in
        // one process. The text carries no row number, so the failure message adds it.
        EXPECT_STREQ(Loader::VisibilityClusterLoader::CheckRow(table, row).Get(), c.problem) << "row " << row;
    }
}
