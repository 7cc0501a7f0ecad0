//------------------------------------------------------------------------------
//  tests/foundation/core/refcountedtest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

namespace RefCountedTest
{
/// object that counts its destructions across threads
class Shared : public Core::RefCounted
{
    // Tests the reference count of Core::RefCounted directly, first on one thread and then with
    // several threads sharing an object. Shared counts its destructions in an atomic, so a missed
    // or doubled delete can be seen after the threads are joined. Threads are held in a spin loop
    // until they can start together, which makes their AddRef and Release calls overlap. The
    // remaining tests cover the record of the root class and the check against deleting an object
    // still in use.
    CoreDeclareClass(Shared);

public:
    ~Shared() override
    {
        NumDestroyed++;
    }

    // Atomic because the last Release, and with it the destructor, may run on any thread.
    static std::atomic<int> NumDestroyed;
};

std::atomic<int> Shared::NumDestroyed(0);
CoreImplementClass(RefCountedTest::Shared, 'RCSH', Core::RefCounted);
} // namespace RefCountedTest

using RefCountedTest::Shared;

namespace
{
// Sets both the references taken and the threads started in the last-release test, which relies on
// the two being equal.
const int NumThreads = 4;
} // namespace

TEST(CoreRefCountedTest, NewObjectHasCountZeroAndReleaseFromOneDeletes)
{
    // There is no fixture here, so each test that compares this counter has to clear it first.
    Shared::NumDestroyed = 0;
    Shared* obj = Shared::Create();
    EXPECT_EQ(obj->GetRefCount(), 0);
    obj->AddRef();
    obj->AddRef();
    obj->Release();
    EXPECT_EQ(Shared::NumDestroyed, 0);
    // The count went 0, 1, 2, 1 and now reaches 0, so obj must not be touched after this line.
    obj->Release();
    EXPECT_EQ(Shared::NumDestroyed, 1);
}

TEST(CoreRefCountedTest, CountStaysExactWhenPtrsAreCopiedOnSeveralThreads)
{
    Shared::NumDestroyed = 0;
    Ptr<Shared> shared = Shared::Create();
    std::atomic<bool> go(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < NumThreads; t++)
    {
        // shared and go are captured by reference, so the threads must be joined before either
        // goes out of scope.
        threads.emplace_back([&shared, &go]() {
            while (!go)
            {
            }
            for (int i = 0; i < 20000; i++)
            {
                // Each pass adds two references and drops them again. Over 4 threads and 20000
                // passes the net change is zero, so a single lost update would leave a count other
                // than 1.
                Ptr<Shared> copy = shared;
                Ptr<Shared> second(copy);
            }
        });
    }
    go = true;
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(shared->GetRefCount(), 1);
    EXPECT_EQ(Shared::NumDestroyed, 0);
    shared = 0;
    EXPECT_EQ(Shared::NumDestroyed, 1);
}

TEST(CoreRefCountedTest, LastReleaseOnAnyThreadDeletesExactlyOnce)
{
    Shared::NumDestroyed = 0;
    const int rounds = 200;
    for (int round = 0; round < rounds; round++)
    {
        Shared* obj = Shared::Create();
        for (int t = 0; t < NumThreads; t++)
        {
            // All references are taken before a thread starts. The count is then 4, and just one
            // of the four Release calls can bring it to 0.
            obj->AddRef();
        }
        std::atomic<int> ready(0);
        std::vector<std::thread> threads;
        for (int t = 0; t < NumThreads; t++)
        {
            threads.emplace_back([obj, &ready]() {
                ready++;
                // Nobody releases until all four threads have arrived, which makes the releases
                // compete.
                while (ready < NumThreads)
                {
                }
                obj->Release();
            });
        }
        for (std::thread& thread : threads)
        {
            thread.join();
        }
    }
    // 200 rounds must give 200 destructions: fewer would mean a leak, more a double delete.
    EXPECT_EQ(Shared::NumDestroyed, rounds);
}

TEST(CoreRefCountedTest, RootClassIsRegisteredAndCreatable)
{
    EXPECT_EQ(Core::RefCounted::RTTI.GetName(), "Core::RefCounted");
    EXPECT_EQ(Core::RefCounted::RTTI.GetFourCC(), Util::FourCC('REFC'));
    EXPECT_EQ(Core::RefCounted::RTTI.GetParent(), nullptr);
    Ptr<Core::RefCounted> obj = Core::RefCounted::Create();
    EXPECT_TRUE(obj->IsInstanceOf(Core::RefCounted::RTTI));
    EXPECT_FALSE(obj->IsA(Shared::RTTI));
    // The temporary Ptr owns the new object and destroys it at the end of the statement.
    EXPECT_TRUE(Ptr<Core::RefCounted>(Shared::Create())->IsA(Core::RefCounted::RTTI));
}

TEST(CoreRefCountedDeathTest, DestroyingAReferencedObjectFails)
{
    // The count is 1 at the delete, which breaks the rule that an object may be destroyed only at
    // zero; a referenced object is to be ended through Release.
    EXPECT_DEATH({
        Shared* obj = Shared::Create();
        obj->AddRef();
        delete obj;
    }, "0 == this->refCount");
}
