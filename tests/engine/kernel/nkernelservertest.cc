//------------------------------------------------------------------------------
//  tests/engine/kernel/nkernelservertest.cc
//
//  Start-up, class registration, object paths, working objects, shutdown.
//------------------------------------------------------------------------------
#include "testnode.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmdproto.h"
#include "kernel/nenv.h"
#include "kernel/nroot.h"
#include "support/printcapture.h"

#include <string>
#include <vector>

namespace
{
// Class names in the order in which their prototypes were destroyed. The prototypes die inside the
// kernel's destructor, so they record themselves in a list that outlives the kernel.
std::vector<std::string> destroyedProtos;

/// a prototype that records its class when it is destroyed
class nLoggingProto : public nCmdProto
{
public:
    // The definition names a command "log" without inputs or outputs. The three classes can share
    // that name because each passes a different id.
    nLoggingProto(const char* className, uint id) : nCmdProto("v_log_v", id), className(className) {}
    ~nLoggingProto() override { destroyedProtos.push_back(this->className); }
    bool Dispatch(nRoot*, nCmd*) override { return true; }

private:
    std::string className;
};

// Three classes, each derived from the one before, so that the order of destruction at shutdown
// can be observed.
class nChainA : public nRoot {};
class nChainB : public nChainA {};
class nChainC : public nChainB {};

// The prototype is handed to the class and not deleted here; the shutdown test relies on it being
// destroyed together with the class.
void nChainA_InitCmds(nClass* cl) { cl->BeginCmds(); cl->AddCmd(new nLoggingProto("nchaina", 'LOGA')); cl->EndCmds(); }
void nChainB_InitCmds(nClass* cl) { cl->BeginCmds(); cl->AddCmd(new nLoggingProto("nchainb", 'LOGB')); cl->EndCmds(); }
void nChainC_InitCmds(nClass* cl) { cl->BeginCmds(); cl->AddCmd(new nLoggingProto("nchainc", 'LOGC')); cl->EndCmds(); }
} // namespace

// Provides the nChainA_Init and nChainA_New functions that are passed to RegisterClass. The
// superclass is given by its registered lower-case name, not by its C++ name.
nImplementEngineClassModule(nChainA, "nroot", nChainA_InitCmds);
nImplementEngineClassModule(nChainB, "nchaina", nChainB_InitCmds);
nImplementEngineClassModule(nChainC, "nchainb", nChainC_InitCmds);

// Adds a command under the id 'SNAM', which nroot already uses for setname, so registering this
// class has to fail.
class nCollide : public nRoot {};
// Only fills the handler argument; registration ends the process before the command could be
// called.
static void
n_nop(nRoot*, nCmd*)
{
}
void
nCollide_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_rename_s", 'SNAM', n_nop);
    cl->EndCmds();
}
nImplementEngineClassModule(nCollide, "nroot", nCollide_InitCmds);

// Names a superclass that no test registers, which makes its registration fatal.
class nOrphan : public nRoot {};
nImplementEngineClass(nOrphan, "nnosuchclass");

// Offered to the kernel under the name "nenv", which is already taken. Its superclass does exist,
// so the duplicate name is the only obstacle.
class nSecond : public nRoot {};
nImplementEngineClass(nSecond, "nenv");

TEST_F(KernelTest, StartUpRegistersKernelClassesAndCreatesStandardObjects)
{
    EXPECT_EQ(nKernelServer::Instance(), this->kernel);
    EXPECT_EQ(nRoot::kernelServer, this->kernel);

    std::vector<std::string> names;
    for (nHashNode* node = this->kernel->GetClassList()->GetHead(); node; node = node->GetSucc())
    {
        names.push_back(node->GetName());
    }
    // the package's 68 classes in their order, then the class this test registered
    ASSERT_EQ(names.size(), 69u);
    EXPECT_EQ(names.front(), "nroot");
    // This position and the total of 69 depend on the order and number of registered classes, so
    // adding or moving one changes the numbers here.
    EXPECT_EQ(names[6], "nbinscriptserver");
    EXPECT_EQ(names.back(), "ntestnode");

    nClass* bin = this->kernel->FindClass("nbinscriptserver");
    ASSERT_NE(bin, nullptr);
    EXPECT_STREQ(bin->GetProperName(), "nBinScriptServer");
    EXPECT_STREQ(bin->GetSuperClass()->GetName(), "nscriptserver");
    // The count of a class includes its registered subclasses; nbinscriptserver is the one
    // subclass counted here.
    EXPECT_EQ(bin->GetSuperClass()->GetRefCount(), 1);
    EXPECT_EQ(this->kernel->FindClass("nroot")->GetSuperClass(), nullptr);
    EXPECT_TRUE(bin->IsA("nroot"));
    EXPECT_FALSE(bin->IsA("nenv"));

    struct { const char* path; const char* className; } standard[] = {
        { "/sys/servers/file2", "nfileserver2" }, { "/sys/servers/persist", "npersistserver" },
        { "/sys/servers/time", "ntimeserver" }, { "/sys/var/mem_highwatersize", "nenv" },
        { "/sys/var/mem_totalsize", "nenv" }, { "/sys/var/mem_totalcount", "nenv" },
        { "/sys", "nroot" }, { "/sys/servers", "nroot" },
    };
    for (const auto& s : standard)
    {
        nRoot* o = this->kernel->Lookup(s.path);
        ASSERT_NE(o, nullptr) << s.path;
        EXPECT_STREQ(o->GetClass()->GetName(), s.className) << s.path;
        EXPECT_EQ(o->GetFullName(), s.path);
    }
    EXPECT_EQ(this->kernel->Lookup("/sys/var/mem_totalsize")->GetSucc(), this->kernel->Lookup("/sys/var/mem_totalcount"));
    // At start-up the variable exists but holds no value yet, so its type is still Void.
    EXPECT_EQ(static_cast<nEnv*>(this->kernel->Lookup("/sys/var/mem_totalcount"))->GetType(), nArg::Void);
}

struct PathCase
{
    // Path of the object made current before the call; relative paths start from it.
    const char* cwd;
    const char* path;
    // Full name of the object that should result. Null means that Lookup finds nothing; the rows
    // for New all name an object.
    const char* expected;
};

// Each row runs as a separate test with its own fixture, so objects made for one path cannot
// affect the next.
class KernelLookupTest : public KernelTest, public testing::WithParamInterface<PathCase> {};

TEST_P(KernelLookupTest, FindsObjectsByAbsoluteAndRelativePaths)
{
    // Creating c also creates the missing parents a and b, which gives the small tree that the
    // rows refer to.
    this->kernel->New("nroot", "/a/b/c");
    this->kernel->New("nroot", "/a/d");
    const PathCase& c = GetParam();
    this->kernel->SetCwd(this->kernel->Lookup(c.cwd));
    nRoot* found = this->kernel->Lookup(c.path);
    if (c.expected)
    {
        ASSERT_NE(found, nullptr) << c.path;
        EXPECT_EQ(found->GetFullName(), c.expected);
    }
    else
    {
        EXPECT_EQ(found, nullptr) << c.path;
    }
}

// Repeated slashes count as one, and an absolute path ignores the working object. Stepping above
// the root gives null: from /a/b/c three steps up reach "/", and the fourth finds nothing.
INSTANTIATE_TEST_SUITE_P(Paths, KernelLookupTest, testing::Values(
    PathCase{ "/", "", nullptr },
    PathCase{ "/", "/", "/" },
    PathCase{ "/a/b", "/a//b///c", "/a/b/c" },
    PathCase{ "/a/b", "c", "/a/b/c" },
    PathCase{ "/a/b", "..", "/a" },
    PathCase{ "/a/b", "../d", "/a/d" },
    PathCase{ "/a/b", "./c/..", "/a/b" },
    PathCase{ "/a/b", "x/c", nullptr },
    PathCase{ "/", "..", nullptr },
    PathCase{ "/a/b/c", "../../../..", nullptr }));

class KernelNewTest : public KernelTest, public testing::WithParamInterface<PathCase> {};

TEST_P(KernelNewTest, CreatesObjectsAlongPaths)
{
    this->kernel->New("nroot", "/a/b/c");
    const PathCase& c = GetParam();
    this->kernel->SetCwd(this->kernel->Lookup(c.cwd));
    nRoot* created = this->kernel->New("ntestnode", c.path);
    EXPECT_EQ(created->GetFullName(), c.expected);
    EXPECT_EQ(this->kernel->Lookup(c.expected), created);
    // A new object is added at the end of its parent's children.
    EXPECT_EQ(created->GetParent()->GetTail(), created);
}

// The row "./x/y/" also creates the missing x and ignores the slash at the end. The last row
// creates nothing: ".." from /a/b/c is the existing /a/b, which New returns, and as the only child
// of /a it is the tail as well.
INSTANTIATE_TEST_SUITE_P(Paths, KernelNewTest, testing::Values(
    PathCase{ "/", "/n", "/n" },
    PathCase{ "/a", "n", "/a/n" },
    PathCase{ "/a/b", "../n", "/a/n" },
    PathCase{ "/a/b", "./x/y/", "/a/b/x/y" },
    PathCase{ "/a/b", "//a///m//n", "/a/m/n" },
    PathCase{ "/a/b/c", "..", "/a/b" }));

TEST_F(KernelTest, NewCreatesMissingParentsAndKeepsExistingObjects)
{
    nRoot* env = this->kernel->New("nenv", "/x/y/z");
    // Only the last part of the path gets the requested class; the missing parents are plain nroot
    // objects.
    EXPECT_STREQ(env->GetClass()->GetName(), "nenv");
    EXPECT_STREQ(this->kernel->Lookup("/x")->GetClass()->GetName(), "nroot");
    EXPECT_STREQ(this->kernel->Lookup("/x/y")->GetClass()->GetName(), "nroot");
    EXPECT_EQ(env->GetRefCount(), 1);

    // an existing object comes back unchanged, whatever class was asked for
    EXPECT_EQ(this->kernel->New("ntestnode", "/x/y/z"), env);
    // The count is still 1, so New returns a known object without adding a reference for the
    // caller.
    EXPECT_EQ(env->GetRefCount(), 1);

    this->kernel->SetCwd(this->kernel->Lookup("/x"));
    nRoot* rel = this->kernel->New("nroot", "y/w");
    EXPECT_EQ(rel->GetFullName(), "/x/y/w");
    EXPECT_EQ(this->kernel->Lookup("/x/y")->GetTail(), rel);
}

TEST_F(KernelTest, PathsAreCutAt511Characters)
{
    std::string longName(600, 'n');
    nRoot* o = this->kernel->New("nroot", ("/" + longName).c_str());
    // The path has 601 characters with its slash. Cutting it to 511 leaves 510 for the name.
    // Lookup cuts in the same way, so the long path still finds the object, and names that differ
    // only behind the cut would mean the same one.
    EXPECT_EQ(strlen(o->GetName()), 510u);
    EXPECT_EQ(this->kernel->Lookup(("/" + longName).c_str()), o);
}

TEST_F(KernelTest, TryNewPrintsFailuresAndReturnsNull)
{
    PrintCapture capture;
    // An unknown class prints two messages, one with the path and one without. New treats the same
    // failures as fatal.
    EXPECT_EQ(this->kernel->TryNew("nnosuchclass", "/p/q"), nullptr);
    EXPECT_TRUE(capture.Contains("nKernelServer: Couldn't create object '/p/q' of class 'nnosuchclass'.\n"));
    EXPECT_TRUE(capture.Contains("nKernelServer: Couldn't create object of class 'nnosuchclass'.\n"));
    capture.Clear();
    // Only separators are left in this path, so there is no name for the object.
    EXPECT_EQ(this->kernel->TryNew("nroot", "//"), nullptr);
    EXPECT_TRUE(capture.Contains("nKernelServer: Empty name for new object of class 'nroot'!\n"));
    EXPECT_NE(this->kernel->TryNew("nroot", "/p/r"), nullptr);
}

TEST_F(KernelTest, RegisteringANameTwiceKeepsTheFirstClass)
{
    nClass* first = this->kernel->FindClass("nenv");
    this->kernel->RegisterClass("nenv", nSecond_Init, nSecond_New);
    EXPECT_EQ(this->kernel->FindClass("nenv"), first);
    // nSecond names nenv as its superclass, so a count of 0 shows that the refused registration
    // left no reference behind.
    EXPECT_EQ(first->GetRefCount(), 0);
}

TEST_F(KernelTest, ClassWithoutCommandsFindsInheritedOnes)
{
    nClass* env = this->kernel->FindClass("nenv");
    // nenv has no command list of its own, so the searches below have to continue in its
    // superclass nroot.
    EXPECT_EQ(env->GetCmdList(), nullptr);
    nCmdProto* proto = env->FindCmdById('SNAM');
    ASSERT_NE(proto, nullptr);
    EXPECT_STREQ(proto->GetProtoDef(), "v_setname_s");
    EXPECT_EQ(env->FindCmdByName("setname"), proto);
    EXPECT_EQ(env->FindNativeCmdByName("getname"), this->kernel->FindClass("nroot")->FindCmdById('GNAM'));
    // Native and script commands are searched separately; setname is native, so the script search
    // gives null.
    EXPECT_EQ(env->FindScriptCmdByName("setname"), nullptr);
    EXPECT_EQ(env->FindCmdById('NONE'), nullptr);

    nClass* test = this->kernel->FindClass("ntestnode");
    // The same pointer comes back, so a subclass shares the prototype of its superclass and has no
    // copy.
    EXPECT_EQ(test->FindCmdById('SNAM'), proto);
    EXPECT_STREQ(test->FindCmdById('SINT')->GetName(), "setint");
}

TEST_F(KernelTest, WorkingObjectsStackAndFallBackToRootWhenDestroyed)
{
    nRoot* root = this->kernel->Lookup("/");
    nRoot* a = this->kernel->New("nroot", "/a");
    nRoot* b = this->kernel->New("nroot", "/a/b");
    this->kernel->PushCwd(a);
    EXPECT_EQ(this->kernel->GetCwd(), a);
    // Pushing null makes the root current. PopCwd returns the object that was current until then
    // and restores the one before: first the root is returned and a restored, then a is returned
    // and the root restored.
    this->kernel->PushCwd(nullptr);
    EXPECT_EQ(this->kernel->GetCwd(), root);
    EXPECT_EQ(this->kernel->PopCwd(), root);
    EXPECT_EQ(this->kernel->PopCwd(), a);
    EXPECT_EQ(this->kernel->GetCwd(), root);

    this->kernel->SetCwd(b);
    // Releasing a destroys b with it. The working object has to move to the root, or GetCwd would
    // return a destroyed object.
    a->Release();
    EXPECT_EQ(this->kernel->GetCwd(), root);
    EXPECT_EQ(this->kernel->Lookup("/a"), nullptr);
}

TEST(KernelShutdownTest, DestroysSubclassesInEarlierPassesThanTheirSuperclasses)
{
    destroyedProtos.clear();
    // The test makes its own kernel because deleting it is the step under test.
    nKernelServer* kernel = new nKernelServer;
    // registered in the order c, b, a would fail: superclasses come first
    kernel->RegisterClass("nchaina", nChainA_Init, nChainA_New);
    kernel->RegisterClass("nchainb", nChainB_Init, nChainB_New);
    kernel->RegisterClass("nchainc", nChainC_Init, nChainC_New);
    // This reference comes from nchainc. While a class is still referenced by a subclass it has to
    // outlive that subclass, which gives the order c, b, a.
    EXPECT_EQ(kernel->FindClass("nchainb")->GetRefCount(), 1);
    EXPECT_EQ(kernel->FindClass("nchainc")->FindCmdById('LOGA')->GetName(), std::string("log"));
    delete kernel;
    EXPECT_EQ(destroyedProtos, (std::vector<std::string>{ "nchainc", "nchainb", "nchaina" }));
    // Both global pointers have to be cleared, so that nothing reaches the deleted kernel through
    // them.
    EXPECT_EQ(nKernelServer::Instance(), nullptr);
    EXPECT_EQ(nRoot::kernelServer, nullptr);
}

TEST_F(KernelTest, ReusingAnInheritedCommandIdIsFatal)
{
    // The id in the message is 'SNAM' with its first character in the highest byte: 0x53, 0x4e,
    // 0x41, 0x4d. This is the reverse of n_strtofourcc, which puts the first character lowest.
    EXPECT_DEATH(this->kernel->RegisterClass("ncollide", nCollide_Init, nCollide_New),
                 "Command id collision in class 'ncollide'\ncmd 'rename' and cmd 'setname' both have id '0x534e414d'");
}

TEST_F(KernelTest, UnknownSuperclassIsFatal)
{
    // The superclass is looked up at registration, so it has to be registered before its
    // subclasses.
    EXPECT_DEATH(this->kernel->RegisterClass("norphan", nOrphan_Init, nOrphan_New),
                 "nKernelServer::AddClass\\(\\): Could not open super class 'nnosuchclass'");
}

TEST_F(KernelTest, NewFailuresAreFatal)
{
    EXPECT_DEATH(this->kernel->New("nnosuchclass", "/p"), "Couldn't create object '/p' of class 'nnosuchclass'");
    EXPECT_DEATH(this->kernel->New("nroot", "/"), "Empty name for new object of class 'nroot'");
}
