//------------------------------------------------------------------------------
//  tests/engine/resource/nresourceservertest.cc
//
//  Resource naming and sharing, pools, loading and unloading, lost and
//  restored devices over type masks, with a resource class of the test's own.
//------------------------------------------------------------------------------
#include "kernel/nclassmodule.h"
#include "kernel/nkernelserver.h"
#include "resource/nresource.h"
#include "resource/nresourceloader.h"
#include "resource/nresourceserver.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
/// a resource whose loading and device behaviour the test controls
class nTestResource : public nResource
{
public:
    // A failing load returns before the counter and the state change, so the resource stays
    // Unloaded and numLoads counts successful loads alone.
    bool LoadResource() override
    {
        // Recorded before the failure check, so even a load that is told to fail shows which
        // loader was resolved for it.
        if (this->resourceLoader.isvalid())
        {
            this->usedLoader = this->resourceLoader.get();
        }
        if (!this->loadSucceeds)
        {
            return false;
        }
        this->numLoads++;
        // Empty counts as loaded just as Valid does: OnLost moves both to Lost.
        this->SetState(this->createEmpty ? Empty : Valid);
        return true;
    }
    void UnloadResource() override
    {
        // The made resource is unloaded before it is released, because the last release of a
        // loaded resource asserts. Clearing the pointer keeps a later unload from releasing it a
        // second time.
        if (this->made)
        {
            static_cast<nResource*>(this->made)->Unload();
            this->made->Release();
            this->made = nullptr;
        }
        this->SetState(Unloaded);
    }
    int GetByteSize() override
    {
        // Unloaded resources report 0, so the byte size of a pool sums up its loaded members only.
        return this->IsLoaded() ? this->byteSize : 0;
    }
    void OnLost() override
    {
        // An unloaded resource keeps its state here; if it became Lost, OnRestored would turn it
        // Valid without any load.
        if (this->IsLoaded())
        {
            this->SetState(Lost);
        }
    }
    void OnRestored() override
    {
        if (Lost == this->GetState())
        {
            // Returns to the state the load had given, and leaves numLoads alone, so a restore is
            // not mistaken for a load.
            this->SetState(this->createEmpty ? Empty : Valid);
        }
    }

    bool loadSucceeds = true;
    bool createEmpty = false;
    int byteSize = 100;
    int numLoads = 0;
    nResourceLoader* usedLoader = nullptr;
    /// a resource it made and releases when it unloads
    nRoot* made = nullptr;
};
} // namespace

nImplementEngineClass(nTestResource, "nresource");

static void
RegisterTestResource()
{
    // Registers the class under the name that the fixture's New passes to NewResource, so SetUp
    // has to run this before a test makes its first resource.
    nRegisterEngineClass(nTestResource, "ntestresource");
}

namespace
{
// Gives each test its own kernel and one resource server in it. There is no TearDown that touches
// the server, so a test may release it early, and then replaces the pointer or sets it to null.
class ResourceServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestResource();
        this->server = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
    }

    /// a new or shared test resource
    nTestResource* New(const char* name, nResource::Type type)
    {
        // The cast is unchecked. It holds as long as an existing resource of this name and pool
        // was made as an "ntestresource" too, since a shared object is returned whatever its
        // class.
        return static_cast<nTestResource*>(this->server->NewResource("ntestresource", name, type));
    }

    nKernelServer kernel;
    nResourceServer* server = nullptr;
};

// Pairs a resource type with the absolute path of the node whose children are the resources of
// that type.
struct PoolCase
{
    nResource::Type type;
    const char* path;
};

const PoolCase PoolCases[] = {
    {nResource::Mesh, "/sys/share/rsrc/mesh"},
    {nResource::Texture, "/sys/share/rsrc/tex"},
    {nResource::Shader, "/sys/share/rsrc/shd"},
    {nResource::Animation, "/sys/share/rsrc/anim"},
    {nResource::SoundResource, "/sys/share/rsrc/sndrsrc"},
    {nResource::SoundInstance, "/sys/share/rsrc/sndinst"},
    {nResource::Font, "/sys/share/rsrc/font"},
    {nResource::Database, "/sys/share/rsrc/db"},
    {nResource::Other, "/sys/share/rsrc/other"},
};
} // namespace

TEST_F(ResourceServerTest, SameNameAndTypeSharesOneObjectWithOneMoreReference)
{
    nTestResource* first = this->New("tex:a/b.dds", nResource::Texture);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetName(), "tex_a_b_dds");
    EXPECT_EQ(this->kernel.Lookup("/sys/share/rsrc/tex/tex_a_b_dds"), first);
    EXPECT_EQ(first->GetState(), nResource::Unloaded);
    // NewResource uses the name for the object's id and the type to choose the pool. Neither is
    // stored as the filename or the type of the resource, which stay empty and invalid.
    EXPECT_TRUE(first->GetFilename().IsEmpty());
    EXPECT_EQ(first->GetType(), nResource::InvalidResourceType);
    EXPECT_EQ(first->GetRefCount(), 1);

    EXPECT_EQ(this->New("tex:a/b.dds", nResource::Texture), first);
    EXPECT_EQ(first->GetRefCount(), 2);
    // FindResource adds no reference, unlike NewResource, so its result must not be released.
    EXPECT_EQ(this->server->FindResource("tex:a/b.dds", nResource::Texture), first);
    EXPECT_EQ(first->GetRefCount(), 2);

    // the same name in another pool is another resource
    nTestResource* mesh = this->New("tex:a/b.dds", nResource::Mesh);
    EXPECT_NE(mesh, first);
    // An id just one higher shows that the shared New call and the FindResource call in between
    // created no resource.
    EXPECT_EQ(mesh->GetUniqueId(), first->GetUniqueId() + 1);
    EXPECT_EQ(this->server->FindResource("other", nResource::Texture), nullptr);
}

TEST_F(ResourceServerTest, ResourceIdsReplaceReservedCharactersAndKeepTheLast128)
{
    // One character more than this is already too long: "a" plus the tail has 129 characters and
    // loses the "a". In "prefix/b" plus the tail the slash falls away with the head instead of
    // becoming an underscore.
    const std::string tail(128, 'x');
    const struct
    {
        std::string name;
        std::string id;
    } cases[] = {
        {"tex:a/b.dds", "tex_a_b_dds"},
        {"\\/:*?\"<>|.", "__________"},
        {"plain-name_1", "plain-name_1"},
        {"a" + tail, tail},
        {"prefix/b" + tail, tail},
        {"", "unique0"},
        {"", "unique1"},
    };
    // The order of the cases matters for the two empty names, as each such call uses up the next
    // number of the "unique" counter.
    for (const auto& c : cases)
    {
        EXPECT_STREQ(this->server->GetResourceId(c.name.c_str()).Get(), c.id.c_str()) << c.name;
    }

    // names that differ only before their last 128 characters share a resource
    nTestResource* shared = this->New(("one" + tail).c_str(), nResource::Mesh);
    EXPECT_EQ(this->New(("two" + tail).c_str(), nResource::Mesh), shared);

    // empty names always give new resources
    nTestResource* unnamed = this->New("", nResource::SoundInstance);
    // The loop above used up unique0 and unique1, so the first unnamed resource gets number 2.
    EXPECT_STREQ(unnamed->GetName(), "unique2");
    EXPECT_NE(this->New("", nResource::SoundInstance), unnamed);
}

TEST_F(ResourceServerTest, EachTypeHasItsPool)
{
    for (const PoolCase& c : PoolCases)
    {
        nRoot* pool = this->server->GetResourcePool(c.type);
        ASSERT_NE(pool, nullptr) << c.path;
        EXPECT_EQ(pool, this->kernel.Lookup(c.path));
        nTestResource* res = this->New("r", c.type);
        EXPECT_EQ(res->GetParent(), pool) << c.path;
        // The name "r" is used for each type, yet each pool holds one resource: names are shared
        // within a pool, not across pools.
        EXPECT_EQ(this->server->GetNumResources(c.type), 1) << c.path;
    }
    // pools stay in the tree after the server is gone, and a new server uses them again
    nRoot* meshPool = this->server->GetResourcePool(nResource::Mesh);
    // Release returns true when it destroys the object. The old server has to be gone before the
    // next is made, because a second one beside it asserts.
    EXPECT_TRUE(this->server->Release());
    EXPECT_EQ(this->kernel.Lookup("/sys/share/rsrc/mesh"), meshPool);
    this->server = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
    EXPECT_EQ(this->server->GetResourcePool(nResource::Mesh), meshPool);
    EXPECT_EQ(nResourceServer::Instance(), this->server);
}

TEST_F(ResourceServerTest, LoadResourcesTriesEveryUnloadedResourceOfTheMask)
{
    nTestResource* a = this->New("a", nResource::Mesh);
    nTestResource* failing = this->New("b", nResource::Mesh);
    nTestResource* c = this->New("c", nResource::Mesh);
    nTestResource* tex = this->New("t", nResource::Texture);
    failing->loadSucceeds = false;
    tex->createEmpty = true;

    // One failure makes the whole result false but does not end the walk: "c" comes after the
    // failing "b" and is loaded all the same.
    EXPECT_FALSE(this->server->LoadResources(nResource::Mesh));
    EXPECT_EQ(a->GetState(), nResource::Valid);
    EXPECT_EQ(failing->GetState(), nResource::Unloaded);
    EXPECT_EQ(c->GetState(), nResource::Valid);
    EXPECT_FALSE(tex->IsLoaded());
    // Two of the three meshes are loaded, at 100 bytes each.
    EXPECT_EQ(this->server->GetResourceByteSize(nResource::Mesh), 200);

    failing->loadSucceeds = true;
    EXPECT_TRUE(this->server->LoadResources(nResource::Mesh | nResource::Texture));
    // The second call passes over "a", which is loaded already. The count of "b" is 1 as well,
    // because its first attempt failed before it was counted.
    EXPECT_EQ(a->numLoads, 1);
    EXPECT_EQ(failing->numLoads, 1);
    EXPECT_EQ(tex->GetState(), nResource::Empty);

    this->server->UnloadResources(nResource::Mesh);
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_FALSE(c->IsLoaded());
    // The mask named meshes only, so the texture keeps its state.
    EXPECT_EQ(tex->GetState(), nResource::Empty);
    EXPECT_EQ(this->server->GetResourceByteSize(nResource::Mesh), 0);
}

TEST_F(ResourceServerTest, UnloadingSurvivesAResourceReleasingTheOneAfterIt)
{
    // a shadow caster releases the mesh it made, which lies after it in the same pool
    nTestResource* owner = this->New("owner", nResource::Mesh);
    // The order of creation sets up the case: the pool holds owner, made, last, so the resource
    // that vanishes is the direct successor of the one being unloaded.
    nTestResource* made = this->New("made", nResource::Mesh);
    nTestResource* last = this->New("last", nResource::Mesh);
    // Hands the only reference to "made" over to the owner, which releases it in its
    // UnloadResource.
    owner->made = made;
    ASSERT_TRUE(this->server->LoadResources(nResource::Mesh));
    // Unloading the owner destroys "made" in the middle of the walk. A walk that had noted the
    // successor before unloading the owner would go on with a destroyed object and might not reach
    // "last".
    this->server->UnloadResources(nResource::Mesh);
    EXPECT_FALSE(owner->IsLoaded());
    EXPECT_FALSE(last->IsLoaded());
    EXPECT_EQ(this->server->GetNumResources(nResource::Mesh), 2);
    // Looked up by path, since the pointer "made" no longer refers to a living object.
    EXPECT_EQ(this->kernel.Lookup("/sys/share/rsrc/mesh/made"), nullptr);
}

TEST_F(ResourceServerTest, LostAndRestoredReachOnlyTheTypesOfTheMask)
{
    const int deviceTypes = nResource::Mesh | nResource::Texture | nResource::Shader | nResource::Font;
    // 71 is 64 + 4 + 2 + 1, one bit for each of the four types, so the mask can be tested type by
    // type.
    ASSERT_EQ(deviceTypes, 71);
    nTestResource* mesh = this->New("m", nResource::Mesh);
    nTestResource* target = this->New("rt", nResource::Texture);
    nTestResource* anim = this->New("a", nResource::Animation);
    // Makes the texture load as Empty, to show below that a restore leads back to Empty and not to
    // Valid.
    target->createEmpty = true;
    ASSERT_TRUE(this->server->LoadResources(nResource::AllResourceTypes));

    this->server->OnLost(deviceTypes);
    EXPECT_EQ(mesh->GetState(), nResource::Lost);
    EXPECT_EQ(target->GetState(), nResource::Lost);
    // Animations are not in the mask, so this one neither gets lost nor needs a restore.
    EXPECT_EQ(anim->GetState(), nResource::Valid);
    // lost resources count as loaded: LoadResources leaves them to OnRestored
    EXPECT_TRUE(this->server->LoadResources(deviceTypes));
    EXPECT_EQ(mesh->numLoads, 1);

    this->server->OnRestored(deviceTypes);
    EXPECT_EQ(mesh->GetState(), nResource::Valid);
    EXPECT_EQ(target->GetState(), nResource::Empty);
}

TEST_F(ResourceServerTest, WalksPassOverPoolMembersThatAreNotResources)
{
    // the video players live in the Other pool without being resources
    nRoot* player = this->server->NewResource("nroot", "player", nResource::Other);
    // NewResource accepts a class that is no nResource and returns an nRoot pointer, so a caller
    // has to know the class before it casts.
    ASSERT_NE(player, nullptr);
    nTestResource* res = this->New("res", nResource::Other);

    // The pool now holds a plain nroot ahead of the resource. Each walk has to check the class of
    // a member before it calls a resource method on it, and still reach "res".
    EXPECT_TRUE(this->server->LoadResources(nResource::AllResourceTypes));
    this->server->OnLost(nResource::AllResourceTypes);
    EXPECT_EQ(res->GetState(), nResource::Lost);
    this->server->OnRestored(nResource::AllResourceTypes);
    // The pool has two members, but only the resource is counted.
    EXPECT_EQ(this->server->GetNumResources(nResource::Other), 1);
    EXPECT_EQ(this->server->GetResourceByteSize(nResource::Other), 100);
    this->server->UnloadResources(nResource::AllResourceTypes);
    EXPECT_FALSE(res->IsLoaded());

    // the server's destruction unloads all types too
    ASSERT_TRUE(res->Load());
    EXPECT_TRUE(this->server->Release());
    this->server = nullptr;
    // The resource outlives the server, because the test still holds its reference; only its
    // loaded state ends.
    EXPECT_FALSE(res->IsLoaded());
    EXPECT_EQ(this->kernel.Lookup("/sys/share/rsrc/other/player"), player);
}

TEST_F(ResourceServerTest, LoadAndUnloadFollowTheState)
{
    // the base class loads nothing and stays unloaded
    nRoot* base = this->server->NewResource("nresource", "base", nResource::Other);
    nResource* plain = static_cast<nResource*>(base);
    // A true result therefore does not prove that a resource is loaded; that takes IsLoaded or the
    // state.
    EXPECT_TRUE(plain->Load());
    EXPECT_FALSE(plain->IsLoaded());
    EXPECT_EQ(plain->GetByteSize(), 0);

    nTestResource* res = this->New("file", nResource::Mesh);
    res->SetFilename("meshes:a.nvx2");
    EXPECT_STREQ(res->GetFilename().Get(), "meshes:a.nvx2");
    ASSERT_TRUE(res->Load());
    ASSERT_TRUE(res->Load());
    // The second Load returns true without calling LoadResource again, and a second Unload is
    // harmless in the same way.
    EXPECT_EQ(res->numLoads, 1);
    res->Unload();
    res->Unload();
    EXPECT_EQ(res->GetState(), nResource::Unloaded);

    // the loader is found by path; a new path drops the resolved one
    nRoot* first = this->kernel.New("nresourceloader", "/sys/loaders/first");
    nRoot* second = this->kernel.New("nresourceloader", "/sys/loaders/second");
    res->SetResourceLoader("/sys/loaders/first");
    ASSERT_TRUE(res->Load());
    EXPECT_EQ(res->usedLoader, first);
    // The base loader class loads nothing and reports failure.
    EXPECT_FALSE(res->usedLoader->Load("meshes:a.nvx2", res));
    // Without this unload the next Load would return early, and usedLoader would still show the
    // first loader.
    res->Unload();
    res->SetResourceLoader("/sys/loaders/second");
    EXPECT_STREQ(res->GetResourceLoader(), "/sys/loaders/second");
    ASSERT_TRUE(res->Load());
    EXPECT_EQ(res->usedLoader, second);
    res->Unload();
}

TEST_F(ResourceServerTest, LastReleaseOfAnUnloadedResourceDestroysIt)
{
    nTestResource* res = this->New("r", nResource::Mesh);
    this->New("r", nResource::Mesh);
    ASSERT_TRUE(res->Load());
    // Loading is per object and not per reference: one Unload is enough although two references
    // are held.
    res->Unload();
    // The first Release only gives back one of the two references and returns false; the second
    // destroys the resource and returns true.
    EXPECT_FALSE(res->Release());
    EXPECT_TRUE(res->Release());
    EXPECT_EQ(this->server->FindResource("r", nResource::Mesh), nullptr);
}

TEST_F(ResourceServerTest, MisuseStopsWithItsAssertion)
{
    // EXPECT_DEATH runs its statement in a child process, so the server here stays usable after
    // each assertion. The text is a pattern searched in the error output, which is why the
    // parentheses further down are escaped. The value 3 has two bits set, whereas a pool belongs
    // to a single type.
    EXPECT_DEATH(this->server->GetResourcePool((nResource::Type)3), "false");
    EXPECT_DEATH(this->server->FindResource("a", nResource::InvalidResourceType),
                 "nResource::InvalidResourceType != rsrcType");
    EXPECT_DEATH(this->server->NewResource("nnosuchclass", "a", nResource::Mesh), "obj");
    EXPECT_DEATH(this->server->UnloadResources(1 << 9), "false");
    // The path differs from that of the first server, so it is the singleton check that stops this
    // and not a name already taken.
    EXPECT_DEATH(this->kernel.New("nresourceserver", "/sys/servers/resource2"), "0 == Singleton");

    nTestResource* res = this->New("loaded", nResource::Mesh);
    ASSERT_TRUE(res->Load());
    EXPECT_DEATH(res->Release(), "this->GetState\\(\\) == Unloaded");
    // The failed release happened in the child process, so the resource is still loaded here.
    res->Unload();
}
