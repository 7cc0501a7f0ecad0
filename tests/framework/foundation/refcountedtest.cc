//------------------------------------------------------------------------------
//  tests/framework/foundation/refcountedtest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "testclasses.h"

#include <gtest/gtest.h>

TEST(FrameworkRefCountedTest, NewObjectHasCountZeroAndLastReleaseDeletesIt)
{
    Test::Dog* dog = Test::Dog::Create();
    EXPECT_EQ(dog->GetRefCount(), 0);
    int destroyedBefore = Test::Animal::NumDestroyed;
    dog->AddRef();
    dog->AddRef();
    dog->Release();
    EXPECT_EQ(dog->GetRefCount(), 1);
    EXPECT_EQ(Test::Animal::NumDestroyed, destroyedBefore);
    dog->Release();
    EXPECT_EQ(Test::Animal::NumDestroyed, destroyedBefore + 1);
}

TEST(FrameworkRefCountedTest, PtrSharesAndReleasesFrameworkObjects)
{
    int destroyedBefore = Test::Animal::NumDestroyed;
    Ptr<Test::Animal> animal;
    {
        Ptr<Test::Puppy> puppy = Test::Puppy::Create();
        animal = puppy;
        EXPECT_EQ(puppy->GetRefCount(), 2);
    }
    EXPECT_EQ(animal->GetRefCount(), 1);
    animal = 0;
    EXPECT_EQ(Test::Animal::NumDestroyed, destroyedBefore + 1);
}

TEST(FrameworkRefCountedDeathTest, ReleaseAtZeroAndDestroyingReferencedObjectFail)
{
    EXPECT_DEATH(Test::Dog::Create()->Release(), "this->refCount > 0");
    EXPECT_DEATH({
        Test::Dog* dog = Test::Dog::Create();
        dog->AddRef();
        delete dog;
    }, "0 == this->refCount");
}
