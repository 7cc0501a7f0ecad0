//------------------------------------------------------------------------------
//  tests/framework/graphics/resourcemanagertest.cc
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ntexture2.h"
#include "graphics/resourcemanager.h"
#include "graphicsfixture.h"

namespace
{
// Checks how long the resource manager keeps scene roots, fonts and render targets as they are
// loaded, handed back and carried over level changes. Resources are asked for by a name such as
// "test/a", while the tests look for the root itself in the kernel under "/res/gfx/", so a failed
// lookup shows that the root was released. Loading tags a root with the current level, which is
// why BeginLevel has to run before Touch. Fonts and targets are compared by pointer or by name
// instead.
class ResourceManagerTest : public GraphicsTest
{
protected:
    /// load and give back a resource "test/<name>" at once, tagging its root with the current level
    void Touch(const char* name)
    {
        // A root that survived earlier levels is used again; a node is built only when the lookup
        // fails.
        if (!this->Exists((nString("test/") + name).Get()))
        {
            this->Node(name, UnitBox());
        }
        nString resourceName = nString("test/") + name;
        Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
        // The load sets the level tag, and the unload at once gives the use back. Afterwards the
        // tag, not a user, decides how long the root lives.
        manager->UnloadResource(manager->LoadResource(resourceName));
    }

    bool Exists(const char* name) const
    {
        // "test/a" is looked up as "/res/gfx/test/a".
        return 0 != this->kernel->Lookup((nString("/res/gfx/") + name).Get());
    }

    static bbox3 UnitBox()
    {
        return bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f));
    }
};
} // namespace

TEST_F(ResourceManagerTest, LoadsShareTheRootAndKeepItAfterUse)
{
    this->Node("crate", UnitBox());
    Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
    Ptr<Graphics::Resource> first = manager->LoadResource("test/crate");
    Ptr<Graphics::Resource> second = manager->LoadResource("test/crate");
    // Each load gives out its own resource object, but both point to the same root, which
    // therefore counts two uses.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetRootNode(), second->GetRootNode());
    EXPECT_EQ(first->GetRootNode()->GetUseCount(), 2);
    manager->UnloadResource(first);
    manager->UnloadResource(second);
    // With no user left, a managed root still stays in the kernel; compare the unmanaged case
    // below.
    EXPECT_TRUE(this->Exists("test/crate"));
}

TEST_F(ResourceManagerTest, LevelChangesKeepRecentLevelsAndPurgeOlderOnes)
{
    struct Step
    {
        const char* level;
        // Null when the step only changes the level and loads nothing.
        const char* touched;
        // Expected after both the level change and the touch. In the first step b does not exist
        // yet because nothing has made it.
        bool aliveA, aliveB;
    };
    // a is used only in A, b only in B
    const Step steps[] = {
        { "A", "a", true, false },
        { "B", "b", true, true },
        { "A", nullptr, true, true },   // back to the level before: re-tagged, nothing released
        { "B", nullptr, true, true },   // back again
        { "C", nullptr, false, true },  // a was last wanted before the level being left
        { "D", nullptr, false, false },
    };
    Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
    for (const Step& step : steps)
    {
        // The purge runs here, before the touch. Entering C leaves B, so b, wanted in B, survives;
        // entering D leaves C, B is then one level further back, and b goes.
        manager->BeginLevel(step.level, false);
        if (step.touched)
        {
            this->Touch(step.touched);
        }
        EXPECT_EQ(this->Exists("test/a"), step.aliveA) << "level " << step.level;
        EXPECT_EQ(this->Exists("test/b"), step.aliveB) << "level " << step.level;
    }
}

TEST_F(ResourceManagerTest, TwoFatLevelsReleaseEveryUnusedRoot)
{
    Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
    manager->BeginLevel("A", true);
    this->Touch("a");
    this->Node("held", UnitBox());
    // This resource stays out over the level changes below, so its root has a user and no purge
    // may take it.
    Ptr<Graphics::Resource> held = manager->LoadResource("test/held");
    manager->BeginLevel("B", false);
    EXPECT_TRUE(this->Exists("test/a")) << "one fat level purges nothing at once";
    // B was not fat, so C and D are the first two fat levels in a row.
    manager->BeginLevel("C", true);
    manager->BeginLevel("D", true);
    EXPECT_FALSE(this->Exists("test/a"));
    EXPECT_TRUE(this->Exists("test/held"));
    // Handed back before the fixture ends, since Close is fatal while a resource is out.
    manager->UnloadResource(held);
}

TEST_F(ResourceManagerTest, UnmanagedRootGoesWithItsLastUse)
{
    this->Node("loose", UnitBox());
    Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
    Ptr<Graphics::Resource> first = manager->LoadUnmanagedResource("test/loose");
    Ptr<Graphics::Resource> second = manager->LoadUnmanagedResource("test/loose");
    manager->UnloadResource(first);
    // One of two uses is gone, so the root has to stay for the second resource.
    EXPECT_TRUE(this->Exists("test/loose"));
    manager->UnloadResource(second);
    EXPECT_FALSE(this->Exists("test/loose"));
}

TEST_F(ResourceManagerTest, ClosingWithAResourceOutIsFatal)
{
    this->Node("crate", UnitBox());
    Ptr<Graphics::Resource> res = Graphics::ResourceManager::Instance()->LoadResource("test/crate");
    // The death check runs Close in a child process, so in this process the manager is still open
    // and the resource still has to be unloaded. The pattern is a regular expression, hence the
    // escaped brackets.
    EXPECT_DEATH(Graphics::ResourceManager::Instance()->Close(), "this->resources.IsEmpty\\(\\)");
    Graphics::ResourceManager::Instance()->UnloadResource(res);
}

TEST_F(ResourceManagerTest, FontsAreSharedByTheirDescription)
{
    Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
    nFontDesc desc;
    desc.SetTypeFace("DejaVu Sans");
    desc.SetHeight(10);
    desc.SetWeight(nFontDesc::Normal);
    desc.SetAntiAliased(true);
    nFont2* font = manager->CreateFont(desc);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->GetName(), "DejaVu Sans_10_2_001");
    EXPECT_EQ(manager->CreateFont(desc), font);
    manager->ReleaseFont(font);
    // The font has no holder after the release, yet the same pointer comes back for an equal
    // description.
    EXPECT_EQ(manager->CreateFont(desc), font) << "fonts stay until Close";
    desc.SetWeight(nFontDesc::Bold);
    EXPECT_NE(manager->CreateFont(desc), font);
}

TEST_F(ResourceManagerTest, SmallRenderTargetsArePooledUntilTheNextLevel)
{
    Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
    const int format = nTexture2::A8R8G8B8;
    nTexture2* small = manager->CreateRenderTarget(64, 64, format);
    ASSERT_NE(small, nullptr);
    // The name is read while the target is held; after the release the target may be destroyed.
    nString smallName = small->GetName();
    manager->ReleaseRenderTarget(small);
    EXPECT_EQ(manager->CreateRenderTarget(64, 64, format), small);

    // This is 129 * 128 = 16512 texels. The text renderer's 256 by 64 target, 16384 texels, does
    // come back from the pool, so the limit is not a side of 128.
    nTexture2* large = manager->CreateRenderTarget(129, 128, format);
    nString largeName = large->GetName();
    manager->ReleaseRenderTarget(large);
    nTexture2* again = manager->CreateRenderTarget(129, 128, format);
    // Names are compared rather than pointers, because a new target may be allocated at the
    // address of the destroyed one.
    EXPECT_NE(nString(again->GetName()), largeName) << "a large target is made anew";

    nTexture2* pooled = manager->CreateRenderTarget(32, 32, format);
    nString pooledName = pooled->GetName();
    manager->ReleaseRenderTarget(pooled);
    manager->BeginLevel("next", false);
    nTexture2* fresh = manager->CreateRenderTarget(32, 32, format);
    EXPECT_NE(nString(fresh->GetName()), pooledName) << "the level change destroyed the pooled target";
    // The second CreateRenderTarget call above handed small out again, so it is in use, not
    // pooled, when the level changes.
    EXPECT_STREQ(small->GetName(), smallName.Get()) << "a held target survives the level change";
}
