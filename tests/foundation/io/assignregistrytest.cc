//------------------------------------------------------------------------------
//  tests/foundation/io/assignregistrytest.cc
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "core/ptr.h"
#include "io/assignregistry.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
/// a registry set up with HOME and TMPDIR pointing into a fresh temporary folder
class AssignRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folder comes first because Setup takes standard assigns such as "temp" from the
        // environment it prepares. If this assertion fails, gtest skips the test body but still
        // calls TearDown.
        ASSERT_TRUE(this->folder.Enter("assignregistrytest"));
        this->coreServer = Core::CoreServer::Create();
        this->registry = IO::AssignRegistry::Create();
        this->registry->Setup();
    }

    void TearDown() override
    {
        // Released in the reverse order of SetUp. The registry is a singleton whose Create asserts
        // that none exists yet, so a reference kept here would break the next test's SetUp.
        this->registry = nullptr;
        this->coreServer = nullptr;
        this->folder.Leave();
    }

    /// resolve a text as std::string for readable comparisons
    std::string Resolve(const char* text) const
    {
        return this->registry->ResolveAssigns(text).AsCharPtr();
    }

    std::string Home() const
    {
        // GetAssign gives the stored path without resolving it, and asserts when the name is not
        // set.
        return this->registry->GetAssign("home").AsCharPtr();
    }

    TempFolder folder;
    Ptr<Core::CoreServer> coreServer;
    Ptr<IO::AssignRegistry> registry;
};

struct ResolveCase
{
    const char* text;
    const char* expected;
};

TEST_F(AssignRegistryTest, ResolvesLeadingAssignsAndNormalisesSeparators)
{
    this->registry->SetAssign(IO::Assign("proj", "file:///work/proj"));
    this->registry->SetAssign(IO::Assign("art", "proj:art"));
    this->registry->SetAssign(IO::Assign("drv", "C:/"));
    this->registry->SetAssign(IO::Assign("slashed", "file:///tmp/"));
    // Registered on purpose although it is never used: the "x:y" row shows that a one-letter name
    // counts as a drive letter even when an assign of that name exists.
    this->registry->SetAssign(IO::Assign("x", "file:///never"));

    const ResolveCase cases[] = {
        // nested: art -> proj -> the path
        { "art:gui\\cursor.dds", "file:///work/proj/art/gui/cursor.dds" },
        { "proj:", "file:///work/proj" },
        // a path ending in ":/" gets no second separator
        { "drv:dir/file.txt", "C:/dir/file.txt" },
        // a path ending in "/" after another character gets a second one
        { "slashed:a", "file:///tmp//a" },
        // a drive letter, a one-letter name and an unknown name stay
        { "C:\\dir\\sub\\\\", "C:/dir/sub" },
        { "x:y", "x:y" },
        { "http://host/a/b/", "http://host/a/b" },
        { "unknown:thing", "unknown:thing" },
        // no colon at all
        { "rel\\path/", "rel/path" },
        { ":lead", ":lead" },
    };
    for (const ResolveCase& c : cases)
    {
        EXPECT_EQ(this->Resolve(c.text), c.expected) << "text " << c.text;
    }
}

TEST_F(AssignRegistryTest, ProjectAssignsResolveUnderHome)
{
    // "home" keeps the trailing "/" of a program folder not named win32
    std::string home = this->Home();
    // rfind with position 0 can match only at the start, so this is a prefix test. It is fatal
    // because the expected texts below are built from home; where home ends in "/", they hold two
    // slashes in a row, as in the "slashed" row above.
    ASSERT_EQ(0u, home.rfind("file:///", 0));
    EXPECT_EQ(this->Resolve("textures:gui/cursor.dds"), home + "/export/textures/gui/cursor.dds");
    EXPECT_EQ(this->Resolve("tex:a.dds"), home + "/export/textures/a.dds");
    EXPECT_EQ(this->Resolve("data:tables/x.xml"), home + "/data/tables/x.xml");
    EXPECT_EQ(this->Resolve("renderpath:"), home + "/export/shaders");
    // The stored text is itself an assign, which is what lets the other project assigns follow a
    // change of "root".
    EXPECT_EQ(std::string(this->registry->GetAssign("root").AsCharPtr()), "home:");
}

TEST_F(AssignRegistryTest, RootChangeMovesEveryProjectAssign)
{
    // Only "root" is replaced. The others move with it because nested assigns are looked up when a
    // text is resolved, not when Setup stores them; resolving them early would leave these paths
    // under the old home.
    this->registry->SetAssign(IO::Assign("root", "file:///games/tarnhold"));
    EXPECT_EQ(this->Resolve("export:x"), "file:///games/tarnhold/export/x");
    EXPECT_EQ(this->Resolve("textures:a.dds"), "file:///games/tarnhold/export/textures/a.dds");
    EXPECT_EQ(this->Resolve("msh:m.nvx2"), "file:///games/tarnhold/export/meshes/m.nvx2");
    EXPECT_EQ(this->Resolve("physics:p.xml"), "file:///games/tarnhold/export/physics/p.xml");
    EXPECT_EQ(this->Resolve("data:d.db"), "file:///games/tarnhold/data/d.db");
}

TEST_F(AssignRegistryTest, SystemAssignsComeFromTheEnvironment)
{
    EXPECT_EQ(std::string(this->registry->GetAssign("temp").AsCharPtr()), "file:///" + (this->folder.Path() / "tmp").string());
    for (const char* name : { "home", "bin", "temp", "user", "appdata" })
    {
        // Fatal, since GetAssign on a missing name would stop the whole test program instead of
        // failing this test.
        ASSERT_TRUE(this->registry->HasAssign(name)) << name;
        EXPECT_EQ(0u, std::string(this->registry->GetAssign(name).AsCharPtr()).rfind("file:///", 0)) << name;
    }
    EXPECT_EQ(this->Resolve("temp:a/b.txt"), "file:///" + (this->folder.Path() / "tmp" / "a" / "b.txt").string());
}

TEST_F(AssignRegistryTest, SetReplacesAndClearRemoves)
{
    this->registry->SetAssign(IO::Assign("levels", "file:///a"));
    this->registry->SetAssign(IO::Assign("levels", "file:///b"));
    EXPECT_EQ(std::string(this->registry->GetAssign("levels").AsCharPtr()), "file:///b");
    EXPECT_EQ(this->Resolve("levels:l.xml"), "file:///b/l.xml");

    // The flag catches both mistakes: a second entry finds it already set inside the loop, and a
    // missing entry leaves it false for the check after the loop.
    bool listed = false;
    for (const IO::Assign& assign : this->registry->GetAllAssigns())
    {
        if (assign.GetName() == "levels")
        {
            EXPECT_FALSE(listed) << "an assign is listed once";
            EXPECT_EQ(std::string(assign.GetPath().AsCharPtr()), "file:///b");
            listed = true;
        }
    }
    EXPECT_TRUE(listed);

    this->registry->ClearAssign("levels");
    EXPECT_FALSE(this->registry->HasAssign("levels"));
    // After ClearAssign the name is treated like one that was never set, so the text comes back
    // unchanged.
    EXPECT_EQ(this->Resolve("levels:l.xml"), "levels:l.xml");
}

TEST_F(AssignRegistryTest, DiscardEmptiesAndSetupRestoresStandardAssigns)
{
    this->registry->SetAssign(IO::Assign("levels", "file:///a"));
    // Discard has to precede the second Setup, which asserts that the registry is not valid.
    // HasAssign may still be called in between and finds nothing, and assigns added by hand do not
    // return.
    this->registry->Discard();
    EXPECT_FALSE(this->registry->IsValid());
    EXPECT_FALSE(this->registry->HasAssign("home"));
    this->registry->Setup();
    EXPECT_TRUE(this->registry->HasAssign("textures"));
    EXPECT_FALSE(this->registry->HasAssign("levels"));
}

TEST_F(AssignRegistryTest, ConcurrentSetAndResolveSeeWholeAssigns)
{
    // each writer flips its assign between two paths; readers must only ever see one of them
    const int numThreads = 4;
    const int numRounds = 500;
    std::vector<std::thread> threads;
    // Sized before the threads start and never resized. Each thread writes just its own element,
    // so the counters need no lock, and they are read only after the joins.
    std::vector<int> badResults(numThreads, 0);
    for (int t = 0; t < numThreads; t++)
    {
        // t is captured by value because the loop goes on changing it while the threads run.
        // numRounds needs no capture, being a constant known at compile time.
        threads.emplace_back([this, t, &badResults]() {
            std::string name = "thread" + std::to_string(t);
            for (int i = 0; i < numRounds; i++)
            {
                const char* path = (i & 1) ? "file:///odd" : "file:///even";
                // The names differ per thread, so the threads compete for the registry's shared
                // storage rather than for one entry. A mixed path, or an unresolved "thread0:f",
                // counts as bad.
                this->registry->SetAssign(IO::Assign(name.c_str(), path));
                std::string resolved = this->registry->ResolveAssigns((name + ":f").c_str()).AsCharPtr();
                if (resolved != "file:///odd/f" && resolved != "file:///even/f")
                {
                    badResults[t]++;
                }
            }
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (int t = 0; t < numThreads; t++)
    {
        EXPECT_EQ(0, badResults[t]) << "thread " << t;
    }
}

using AssignRegistryDeathTest = AssignRegistryTest;

// EXPECT_DEATH runs its statement in a child process, so the registry here survives and can take
// the next assign. "ping:file.txt" leads to pong, pong back to ping, and so on without end; "self"
// shows the shortest cycle, an assign naming itself.
TEST_F(AssignRegistryDeathTest, CyclicAssignsStopWithAnError)
{
    this->registry->SetAssign(IO::Assign("ping", "pong:a"));
    this->registry->SetAssign(IO::Assign("pong", "ping:b"));
    EXPECT_DEATH(this->registry->ResolveAssigns("ping:file.txt"), "cyclic assigns");
    this->registry->SetAssign(IO::Assign("self", "self:"));
    EXPECT_DEATH(this->registry->ResolveAssigns("self:x"), "cyclic assigns");
}

TEST_F(AssignRegistryDeathTest, MisuseFailsItsAssertion)
{
    // The patterns are regular expressions matched against the child's error output, hence the
    // escaped parentheses. The checks on Setup and Create rely on SetUp having already created and
    // set up the one registry.
    EXPECT_DEATH(this->registry->GetAssign("nothing"), "this->HasAssign\\(assignName\\)");
    EXPECT_DEATH(this->registry->ClearAssign("nothing"), "this->HasAssign\\(assignName\\)");
    EXPECT_DEATH(this->registry->HasAssign(""), "assignName.IsValid\\(\\)");
    EXPECT_DEATH(this->registry->Setup(), "!this->IsValid\\(\\)");
    EXPECT_DEATH(IO::Assign("", "file:///a"), "name.IsValid\\(\\)");
    EXPECT_DEATH(IO::Assign("a", ""), "path.IsValid\\(\\)");
    EXPECT_DEATH(IO::AssignRegistry::Create(), "0 == Singleton");
}
} // namespace

TEST_F(AssignRegistryTest, UriResolvesAssignsThroughTheRegistry)
{
    // The scheme is "file" and not "textures", so the assign is expanded by the URI itself. This
    // needs the registry from SetUp to be alive.
    IO::URI uri("textures:gui/cursor.dds");
    EXPECT_EQ(std::string(uri.Scheme().AsCharPtr()), "file");
    EXPECT_EQ(std::string(uri.AsString().AsCharPtr()), this->Resolve("textures:gui/cursor.dds"));
}
