//------------------------------------------------------------------------------
//  tests/framework/foundation/refcountedtest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "testclasses.h"

#include <gtest/gtest.h>

// Follows reference-counted objects from a count of zero at creation to deletion by the last
// release, first with raw calls and then through Ptr. The static NumDestroyed counter shows when a
// destructor has run. The death tests cover wrong counting and the use of a released object.
TEST(FrameworkRefCountedTest, NewObjectHasCountZeroAndLastReleaseDeletesIt)
{
    Zoo::Dog* dog = Zoo::Dog::Create();
    EXPECT_EQ(dog->GetRefCount(), 0);
    // The counter is shared by the tests of the process, so it is compared with its value from
    // before.
    int destroyedBefore = Zoo::Animal::NumDestroyed;
    dog->AddRef();
    dog->AddRef();
    dog->Release();
    EXPECT_EQ(dog->GetRefCount(), 1);
    EXPECT_EQ(Zoo::Animal::NumDestroyed, destroyedBefore);
    dog->Release();
    EXPECT_EQ(Zoo::Animal::NumDestroyed, destroyedBefore + 1);
}

TEST(FrameworkRefCountedTest, PtrSharesAndReleasesFrameworkObjects)
{
    int destroyedBefore = Zoo::Animal::NumDestroyed;
    Ptr<Zoo::Animal> animal;
    {
        Ptr<Zoo::Puppy> puppy = Zoo::Puppy::Create();
        animal = puppy;
        EXPECT_EQ(puppy->GetRefCount(), 2);
    }
    // The inner Ptr has gone with its block, which takes the count from 2 to 1; the object lives
    // on as an Animal.
    EXPECT_EQ(animal->GetRefCount(), 1);
    animal = 0;
    EXPECT_EQ(Zoo::Animal::NumDestroyed, destroyedBefore + 1);
}

TEST(FrameworkRefCountedDeathTest, ReleaseAtZeroAndDestroyingReferencedObjectFail)
{
    // A new object has count zero, so a release without an AddRef has nothing to give back.
    EXPECT_DEATH(Zoo::Dog::Create()->Release(), "this->refCount > 0");
    EXPECT_DEATH({
        Zoo::Dog* dog = Zoo::Dog::Create();
        dog->AddRef();
        delete dog;
    }, "0 == this->refCount");
}

TEST(FrameworkRefCountedDeathTest, TouchingAReleasedObjectIsCaughtThroughTheInstancePool)
{
#ifdef __SANITIZE_ADDRESS__
    // the pool is on: the block of a released object is the next one given out
    Zoo::Dog* first = Zoo::Dog::Create();
    first->AddRef();
    first->Release();
    Zoo::Dog* second = Zoo::Dog::Create();
    EXPECT_EQ(second, first);
    second->AddRef();
    second->Release();
    // After the release the block is back in the pool and poisoned, so the write through the old
    // pointer is reported. The volatile pointer keeps the compiler from dropping a write that
    // nobody reads.
    EXPECT_DEATH({
        Zoo::Dog* dog = Zoo::Dog::Create();
        dog->AddRef();
        dog->Release();
        volatile int* posts = &dog->numPostCreates;
        *posts = 2;
    }, "use-after-poison");
#else
    GTEST_SKIP() << "built without the address sanitizer";
#endif
}
