//------------------------------------------------------------------------------
//  tests/framework/graphics/resourcetest.cc
//------------------------------------------------------------------------------
#include "graphics/resource.h"
#include "graphicsfixture.h"
#include "io/assignregistry.h"

#include <filesystem>

namespace
{
/// a graphics test whose "gfxlib:" is a temporary folder holding props/crate.hx2 (a crate with a lid)
class ResourceTest : public GraphicsTest
{
protected:
    // The base fixture runs first because the kernel it sets up is needed to build the crate. The
    // crate is then written to disk and dropped from memory.
    void SetUp() override
    {
        GraphicsTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "gfxlib.XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the folder's path may only be taken
        // from the pattern afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        this->folder = pattern;
        std::filesystem::create_directories(this->folder / "props");
        if (!this->kernel->Lookup("/sys/servers/script"))
        {
            this->kernel->New("nbinscriptserver", "/sys/servers/script");
        }
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("gfxlib", ("file:///" + this->folder.string()).c_str()));
        nRoot* crate = this->kernel->New("ntransformnode", "/saved/crate");
        this->kernel->New("ntransformnode", "/saved/crate/lid");
        ASSERT_TRUE(crate->SaveAs(this->CrateFile().c_str()));
        // Only the file is left now, so the first load in a test has to read it.
        crate->Release();
    }

    void TearDown() override
    {
        GraphicsTest::TearDown();
        std::filesystem::remove_all(this->folder);
    }

    std::string CrateFile() const
    {
        return (this->folder / "props/crate.hx2").string();
    }

    static Ptr<Graphics::Resource> Loaded(const char* name)
    {
        // The name must be set before Load, which finds the file by it. Nothing is checked here,
        // so callers test IsLoaded themselves.
        Ptr<Graphics::Resource> res = Graphics::Resource::Create();
        res->SetName(name);
        res->Load();
        return res;
    }

    std::filesystem::path folder;
};
} // namespace

TEST_F(ResourceTest, TwoResourcesShareOneRootReadOnce)
{
    Ptr<Graphics::Resource> first = Loaded("props/crate");
    ASSERT_TRUE(first->IsLoaded());
    nSceneNode* root = first->GetRootNode();
    EXPECT_EQ(this->kernel->Lookup("/res/gfx/props/crate"), root);
    EXPECT_EQ(first->GetNode(), root);

    // the second load finds the root: the file is not read again
    std::filesystem::remove(this->CrateFile());
    Ptr<Graphics::Resource> second = Loaded("props/crate");
    EXPECT_EQ(second->GetRootNode(), root);
    EXPECT_EQ(root->GetUseCount(), 2);

    // The count goes from 2 to 1 and the root stays; the second unload brings it to 0 and removes
    // it.
    first->Unload(true);
    EXPECT_EQ(this->kernel->Lookup("/res/gfx/props/crate"), root);
    EXPECT_EQ(root->GetUseCount(), 1);
    second->Unload(true);
    EXPECT_EQ(this->kernel->Lookup("/res/gfx/props/crate"), nullptr);
}

TEST_F(ResourceTest, UnloadWithoutReleaseKeepsTheRoot)
{
    Ptr<Graphics::Resource> res = Loaded("props/crate");
    nSceneNode* root = res->GetRootNode();
    res->Unload(false);
    EXPECT_FALSE(res->IsLoaded());
    EXPECT_EQ(this->kernel->Lookup("/res/gfx/props/crate"), root);
    // The use is given back although the root is kept, so the root stands in the kernel with no
    // user.
    EXPECT_EQ(root->GetUseCount(), 0);
}

TEST_F(ResourceTest, ChildPathNamesADescendantAndCountsOnTheRoot)
{
    // The doubled slash is tolerated: the name resolves to the file props/crate and the child path
    // "lid" inside it.
    Ptr<Graphics::Resource> lid = Loaded("props//crate/lid");
    ASSERT_TRUE(lid->IsLoaded());
    EXPECT_STREQ(lid->GetNode()->GetName(), "lid");
    EXPECT_EQ(lid->GetNode()->GetParent(), lid->GetRootNode());
    // The use is counted on the crate, not on the lid, so a user of any child keeps the whole
    // tree.
    EXPECT_EQ(lid->GetRootNode()->GetUseCount(), 1);
    lid->Unload(true);
}

TEST_F(ResourceTest, ARootThatLostItsChildIsLoadedAfresh)
{
    Ptr<Graphics::Resource> crate = Loaded("props/crate");
    crate->Unload(false);
    // The kept root no longer matches its file, so finding it by name is not enough for the next
    // load.
    this->kernel->Lookup("/res/gfx/props/crate/lid")->Release();
    ASSERT_EQ(this->kernel->Lookup("/res/gfx/props/crate/lid"), nullptr);

    Ptr<Graphics::Resource> lid = Loaded("props/crate/lid");
    ASSERT_TRUE(lid->IsLoaded());
    EXPECT_EQ(lid->GetNode(), this->kernel->Lookup("/res/gfx/props/crate/lid"));
    // A count of 1 shows that the reloaded root starts with just this resource as its user.
    EXPECT_EQ(lid->GetRootNode()->GetUseCount(), 1);
    lid->Unload(true);
}

TEST_F(ResourceTest, BadNamesAreFatal)
{
    // One part alone is refused: a name needs a folder and a file.
    EXPECT_DEATH(Loaded("props"), "Resource::Load: Error in resource name: props");
    // Here the file exists, but the crate has no child "hinge", so the failure comes later and
    // with another message.
    EXPECT_DEATH(Loaded("props/crate/hinge"), "failed to resolve deep object hierarchy in 'props/crate/hinge'");
}
