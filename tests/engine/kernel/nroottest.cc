//------------------------------------------------------------------------------
//  tests/engine/kernel/nroottest.cc
//
//  Named objects: tree operations, paths, references, script commands,
//  environment values.
//------------------------------------------------------------------------------
#include "testnode.h"
#include "kernel/nautoref.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"
#include "kernel/nenv.h"
#include "kernel/nref.h"
#include "kernel/nwatched.h"
#include "support/printcapture.h"

#include <string>
#include <vector>

namespace
{
/// names of an object's children in order
std::vector<std::string>
ChildNames(nRoot* parent)
{
    std::vector<std::string> names;
    for (nRoot* child = parent->GetHead(); child; child = child->GetSucc())
    {
        names.push_back(child->GetName());
    }
    return names;
}

/// run a command by name with one optional string input
nCmd*
Call(nRoot* obj, const char* name, const char* input = nullptr)
{
    // The command comes from the prototype and is handed back to the caller, who reads its outputs
    // and then passes it to Done.
    nCmdProto* proto = obj->GetClass()->FindCmdByName(name);
    EXPECT_NE(proto, nullptr) << name;
    nCmd* cmd = proto->NewCmd();
    if (input)
    {
        cmd->In()->SetString(input);
    }
    obj->Dispatch(cmd);
    return cmd;
}

/// the first child of the name by walking the children
nRoot*
FirstNamed(nRoot* parent, const char* name)
{
    // Serves as the plain reference for Find: the walk goes from head to tail, so of several
    // children with one name the one nearest the head wins. No match gives null.
    for (nRoot* child = parent->GetHead(); child; child = child->GetSucc())
    {
        if (std::string(child->GetName()) == name)
        {
            return child;
        }
    }
    return nullptr;
}

/// give a call back
void
Done(nCmd* cmd)
{
    // The prototype that made the command takes it back, so outputs, and lists got from them, are
    // read before this call.
    cmd->GetProto()->RelCmd(cmd);
}
} // namespace

TEST_F(KernelTest, DestroyingAParentDestroysReferencedChildrenAndEmptiesReferences)
{
    nRoot* parent = this->kernel->New("nroot", "/parent");
    nRoot* child = this->kernel->New("nroot", "/parent/child");
    // The extra reference does not keep the child alive. Releasing the parent destroys it all the
    // same, and the references below must notice.
    child->AddRef();
    nRef<nRoot> ref(child);
    nRef<nRoot> copy(ref);
    nAutoRef<nRoot> autoRef("/parent/child");
    EXPECT_EQ(autoRef.get(), child);
    EXPECT_TRUE(ref.isvalid());

    // Release returns true when it destroyed the object and false when references remain.
    EXPECT_TRUE(parent->Release());
    EXPECT_FALSE(ref.isvalid());
    EXPECT_FALSE(copy.isvalid());
    EXPECT_EQ(this->kernel->Lookup("/parent"), nullptr);

    // the auto reference finds a new object at the same path
    EXPECT_FALSE(autoRef.isvalid());
    // The parent went too, so New makes /parent again on the way to the child. The new object is
    // an nenv, which the auto reference accepts because it is bound to a path and asks only for an
    // nRoot.
    nRoot* again = this->kernel->New("nenv", "/parent/child");
    EXPECT_TRUE(autoRef.isvalid());
    EXPECT_EQ(autoRef.get(), again);
}

TEST_F(KernelTest, ReferencesRelinkAndCopiesAreIndependent)
{
    nRoot* target = this->kernel->New("nroot", "/target");
    nRoot* other = this->kernel->New("nroot", "/other");
    nRef<nRoot> ref;
    EXPECT_FALSE(ref.isvalid());
    ref = target;
    // Linking to the present target a second time must leave the reference valid.
    ref = target;
    EXPECT_EQ(ref.get(), target);
    {
        // The copy dies at the end of this block. Its unlinking must take out only itself, or the
        // access through ref after the block would fail.
        nRef<nRoot> copy(ref);
        EXPECT_EQ(copy.get(), target);
    }
    EXPECT_EQ(ref->GetName(), std::string("target"));
    // The reference leaves target before target is destroyed, so that destruction must not empty
    // it.
    ref = other;
    target->Release();
    EXPECT_EQ(ref.get(), other);
    ref.invalidate();
    other->Release();
    EXPECT_FALSE(ref.isvalid());
}

TEST_F(KernelTest, AutoRefStaysEmptyUntilItsObjectExists)
{
    nAutoRef<nEnv> autoRef("/later");
    EXPECT_FALSE(autoRef.isvalid());
    EXPECT_DEATH(autoRef.get(), "nAutoRef: no target object '/later'!");
    nAutoRef<nEnv> unset;
    EXPECT_DEATH(unset->GetI(), "nAutoRef: no target object 'NOT INITIALIZED'!");
    // No call on autoRef is needed after this: isvalid looks the path up again while no target is
    // held, so the answer changes from false to true.
    this->kernel->New("nenv", "/later");
    EXPECT_TRUE(autoRef.isvalid());
}

TEST(nRefDeathTest, EmptyReferenceAccessFails)
{
    PrintCapture console;
    nRef<nRoot> ref;
    EXPECT_DEATH(ref.get(), "programmer says: Null pointer access through nRef!\nexpression: this->targetObject");
}

TEST_F(KernelTest, FullNamesAndRelativePaths)
{
    nRoot* root = this->kernel->Lookup("/");
    // Only the leaves are named; /a and /a/c come into being as missing parents. Two objects are
    // called c: the variable c is /a/b/c, while /a/c is reached only through d.
    nRoot* b = this->kernel->New("nroot", "/a/b");
    nRoot* c = this->kernel->New("nroot", "/a/b/c");
    nRoot* d = this->kernel->New("nroot", "/a/c/d");
    nRoot* a = this->kernel->Lookup("/a");
    EXPECT_EQ(root->GetFullName(), "/");
    EXPECT_EQ(d->GetFullName(), "/a/c/d");

    // A path climbs to the nearest common ancestor and then descends. From /a/b to /a/c/d that
    // ancestor is /a, one level up, which gives "../c/d". An object's path to itself is ".".
    struct { nRoot* from; nRoot* to; const char* path; } cases[] = {
        { b, b, "." }, { b, a, ".." }, { a, b, "b" }, { b, d, "../c/d" }, { c, a, "../.." },
        { a, c, "b/c" }, { d, root, "../../.." },
    };
    for (const auto& rel : cases)
    {
        EXPECT_EQ(rel.from->GetRelPath(rel.to), rel.path) << rel.from->GetFullName().Get() << " to "
                                                          << rel.to->GetFullName().Get();
        // Lookup resolves a relative path from the current directory, so the start object has to
        // be made current before the path can lead back to the target.
        this->kernel->SetCwd(rel.from);
        EXPECT_EQ(this->kernel->Lookup(rel.from->GetRelPath(rel.to).Get()), rel.to);
    }
}

TEST_F(KernelTest, SortOrdersChildrenByUnsignedBytes)
{
    nRoot* parent = this->kernel->New("nroot", "/p");
    // The byte 0xe4 is 228 unsigned but -28 as a signed char. A signed comparison would put it
    // first instead of last. "B" (66) precedes "a" (97), and "a" precedes "aa" as its prefix.
    for (const char* name : { "b", "a", "B", "\xe4", "aa" })
    {
        this->kernel->New("nroot", (std::string("/p/") + name).c_str());
    }
    parent->Sort();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{ "B", "a", "aa", "b", "\xe4" }));
    // Sorting relinks the children, so the parent link and the backward link from the tail are
    // checked besides the forward order.
    EXPECT_EQ(parent->GetHead()->GetParent(), parent);
    EXPECT_EQ(parent->GetTail()->GetPred()->GetName(), std::string("b"));
}

TEST_F(KernelTest, FindAndSharedNames)
{
    nRoot* p = this->kernel->New("nroot", "/p");
    nRoot* first = this->kernel->New("nroot", "/p/x");
    nRoot* second = this->kernel->New("nroot", "/p/y");
    // Renaming does not refuse a name that a sibling already has. Find then returns the child that
    // comes first in order.
    second->SetName("x");
    EXPECT_EQ(p->Find("x"), first);
    EXPECT_EQ(p->Find("."), p);
    EXPECT_EQ(p->Find(".."), this->kernel->Lookup("/"));
    EXPECT_EQ(p->Find("X"), nullptr);
    second->SetName("a/b");
    // Lookup treats the slash as a separator and seeks a child "a" of /p, which does not exist.
    // Find compares the whole name and so still reaches the object.
    EXPECT_EQ(this->kernel->Lookup("/p/a/b"), nullptr);
    EXPECT_EQ(p->Find("a/b"), second);
}

TEST_F(KernelTest, FindReachesTheFirstOfASharedNameThroughEveryRelink)
{
    nRoot* a = this->kernel->New("nroot", "/a");
    nRoot* b = this->kernel->New("nroot", "/b");
    // The objects start with the first three names, four objects to each. The empty name enters
    // only through the renaming in case 0.
    const char* names[] = { "n0", "n1", "n2", "" };
    std::vector<nRoot*> objects;
    for (int i = 0; i < 12; i++)
    {
        objects.push_back(this->kernel->New("nroot", (std::string("/a/o") + std::to_string(i)).c_str()));
        objects.back()->SetName(names[i % 3]);
    }
    // The fixed seed makes each run take the same steps, so the step number in a failure message
    // is enough to find it again.
    uint32_t seed = 7;
    for (int step = 0; step < 600; step++)
    {
        // Unsigned arithmetic wraps by definition. The choices below use shifted bits because the
        // lowest bits of such a generator repeat after very few steps.
        seed = seed * 1103515245u + 12345u;
        nRoot* obj = objects[(seed >> 8) % objects.size()];
        // An object without a parent gets a as its other parent, just like one that sits in b.
        nRoot* other = (obj->GetParent() == a) ? b : a;
        switch ((seed >> 20) % 6)
        {
            case 0: obj->SetName(names[(seed >> 4) % 4]); break;
            // Case 3 leaves objects unlinked, so this move and the Remove calls also meet objects
            // that have no parent.
            case 1: obj->MoveTo(other); break;
            case 2: obj->Remove(); other->AddHead(obj); break;
            case 3: obj->Remove(); break;
            case 4:
                // AddHead and AddTail are given only unlinked objects in this test: case 2 removes
                // first, and this case skips an object that still has a parent.
                if (!obj->GetParent())
                {
                    other->AddTail(obj);
                }
                break;
            default: other->Sort(); break;
        }
        for (nRoot* parent : { a, b })
        {
            for (const char* name : names)
            {
                // After each step both parents are asked for all four names, eight comparisons in
                // all. The assertion ends the test at the first difference, since later steps
                // would build on a broken list.
                ASSERT_EQ(parent->Find(name), FirstNamed(parent, name)) << "step " << step << " name '" << name << "'";
            }
        }
    }
    // Objects left unlinked by the last steps go back under a, so that they are part of the tree
    // again when TearDown deletes the kernel.
    for (nRoot* obj : objects)
    {
        if (!obj->GetParent())
        {
            a->AddTail(obj);
        }
    }
}

TEST_F(KernelTest, MoveToAndRemoveRelinkChildren)
{
    nRoot* a = this->kernel->New("nroot", "/a");
    nRoot* b = this->kernel->New("nroot", "/b");
    nRoot* x = this->kernel->New("nroot", "/a/x");
    this->kernel->New("nroot", "/b/y");
    // MoveTo unlinks from the old parent and appends at the tail of the new one, hence y before x.
    x->MoveTo(b);
    EXPECT_EQ(x->GetParent(), b);
    EXPECT_EQ(a->GetHead(), nullptr);
    EXPECT_EQ(ChildNames(b), (std::vector<std::string>{ "y", "x" }));
    // Remove only unlinks. The object lives on, its full name shrinks to its own name, and it can
    // be linked in again.
    x->Remove();
    EXPECT_EQ(x->GetParent(), nullptr);
    EXPECT_EQ(x->GetSucc(), nullptr);
    EXPECT_EQ(ChildNames(b), (std::vector<std::string>{ "y" }));
    EXPECT_EQ(x->GetFullName(), "x");
    a->AddHead(x);
    EXPECT_EQ(this->kernel->Lookup("/a/x"), x);
}

TEST_F(KernelTest, ClassTestsFollowTheSuperclassChain)
{
    nRoot* env = this->kernel->New("nenv", "/e");
    nClass* rootClass = this->kernel->FindClass("nroot");
    nClass* envClass = this->kernel->FindClass("nenv");
    nClass* testClass = this->kernel->FindClass("ntestnode");
    EXPECT_TRUE(env->IsA(rootClass));
    EXPECT_TRUE(env->IsA(envClass));
    EXPECT_FALSE(env->IsA(testClass));
    // IsA accepts the class itself and its superclasses, while IsInstanceOf accepts the exact
    // class alone.
    EXPECT_TRUE(env->IsInstanceOf(envClass));
    EXPECT_FALSE(env->IsInstanceOf(rootClass));

    // The commands take a class name instead of a class pointer. A name that no class has must
    // answer false and not stop the program.
    struct { const char* cmd; const char* className; bool expected; } cases[] = {
        { "isa", "nroot", true }, { "isa", "nenv", true }, { "isa", "ntestnode", false },
        { "isa", "nnosuchclass", false }, { "isinstanceof", "nenv", true },
        { "isinstanceof", "nroot", false }, { "isinstanceof", "nnosuchclass", false },
    };
    for (const auto& c : cases)
    {
        nCmd* cmd = Call(env, c.cmd, c.className);
        EXPECT_EQ(cmd->Out()->GetB(), c.expected) << c.cmd << " " << c.className;
        Done(cmd);
    }
}

TEST_F(KernelTest, RootCommandsAnswerAboutTheObject)
{
    nRoot* p = this->kernel->New("ntestnode", "/p");
    nRoot* c1 = this->kernel->New("nroot", "/p/c1");
    this->kernel->New("nroot", "/p/c2");

    nCmd* cmd = Call(p, "getchildren");
    nArg* list = nullptr;
    // The count is asserted, not just expected, because the list is indexed next.
    ASSERT_EQ(cmd->Out()->GetL(list), 2);
    EXPECT_EQ(list[0].GetO(), c1);
    Done(cmd);

    cmd = Call(c1, "getchildren");
    EXPECT_EQ(cmd->Out()->GetL(list), 0);
    Done(cmd);

    cmd = Call(p, "getcmds");
    int num = cmd->Out()->GetL(list);
    // The six commands of ntestnode come first, in the order they were added, then the 22 of its
    // superclass nroot. Index 6 is therefore the first nroot command and index 27 the last. A
    // command added to either class changes these numbers.
    ASSERT_EQ(num, 6 + 22);
    EXPECT_STREQ(list[0].GetS(), "v_setint_i");
    EXPECT_STREQ(list[6].GetS(), "i_getrefcount_v");
    EXPECT_STREQ(list[num - 1].GetS(), "i_gettreesize_v");
    Done(cmd);

    cmd = Call(c1, "setname", "renamed");
    Done(cmd);
    EXPECT_STREQ(c1->GetName(), "renamed");

    struct { const char* name; const char* expected; } strings[] = {
        { "getclass", "ntestnode" }, { "getname", "p" }, { "getfullname", "/p" },
    };
    for (const auto& s : strings)
    {
        cmd = Call(p, s.name);
        EXPECT_STREQ(cmd->Out()->GetS(), s.expected) << s.name;
        Done(cmd);
    }

    cmd = Call(p, "find", "renamed");
    EXPECT_EQ(cmd->Out()->GetO(), c1);
    Done(cmd);
    cmd = Call(c1, "getsucc");
    EXPECT_STREQ(cmd->Out()->GetO()->GetName(), "c2");
    Done(cmd);

    cmd = Call(p, "gettreesize");
    // The tree size is the sum of the object sizes: the node itself plus its two plain children.
    EXPECT_EQ(cmd->Out()->GetI(), (int)sizeof(nTestNode) + 2 * (int)sizeof(nRoot));
    Done(cmd);
}

TEST_F(KernelTest, EnvValuesAndWatchedValues)
{
    nEnv* env = static_cast<nEnv*>(this->kernel->New("nenv", "/env"));
    // The first value set fixes the type of the variable. Afterwards both reading and writing it
    // as another type fail an assertion.
    env->SetS("text");
    EXPECT_STREQ(env->GetS(), "text");
    EXPECT_DEATH(env->GetI(), "Int == this->type");
    EXPECT_DEATH(env->SetI(1), "\\(Void == this->type\\) \\|\\| \\(Int == this->type\\)");

    struct { const char* name; nArg::Type type; } watched[] = {
        { "wint", nArg::Int }, { "wfloat", nArg::Float }, { "wstring", nArg::String },
        { "wbool", nArg::Bool }, { "wobject", nArg::Object }, { "wfloat4", nArg::Float4 },
    };
    for (const auto& w : watched)
    {
        // Constructing a watched value creates its variable under /sys/var with the given type,
        // which the lookup then finds.
        nWatched value(w.name, w.type);
        nEnv* obj = static_cast<nEnv*>(this->kernel->Lookup((std::string("/sys/var/") + w.name).c_str()));
        ASSERT_EQ(value.GetEnv(), obj);
        EXPECT_EQ(obj->GetType(), w.type);
    }
    // Nothing has set this variable, so it still shows the initial text of a string variable.
    EXPECT_STREQ(nWatched("wstring", nArg::String).GetEnv()->GetS(), "empty");
    nWatched counter("wint", nArg::Int);
    counter.SetI(7);
    // A second watched value of the same name shares the variable, so it sees the 7 set through
    // counter.
    EXPECT_EQ(nWatched("wint", nArg::Int).GetEnv()->GetI(), 7);
    EXPECT_DEATH(nWatched("", nArg::Int), "name.IsValid\\(\\)");
}

TEST_F(KernelTest, CreatedObjectsAreUnlinkedAndCounted)
{
    nRoot* o = this->kernel->CreateObject("nroot");
    EXPECT_EQ(o->GetClass(), this->kernel->FindClass("nroot"));
    EXPECT_EQ(o->GetParent(), nullptr);
    // A created object starts with one reference, so this makes two. The first Release only counts
    // down and the second destroys the object.
    EXPECT_EQ(o->AddRef(), 2);
    EXPECT_FALSE(o->Release());
    EXPECT_TRUE(o->Release());
    EXPECT_EQ(this->kernel->CreateObject("nnosuchclass"), nullptr);
}
