//------------------------------------------------------------------------------
//  tests/framework/foundation/factorytest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/factory.h"
#include "testclasses.h"

#include <gtest/gtest.h>

namespace
{
/// a registered record without creator
Foundation::Rtti AbstractRtti("Test::AbstractThing", 0, &Foundation::RefCounted::RTTI, 16);
// The comma expression registers the record during static initialisation and then yields true; the
// flag exists to carry that call. It has to stay below the record, because the initialisers of one
// unit run from top to bottom.
const bool AbstractRegistered = (Foundation::Factory::Instance()->Register(&AbstractRtti, "Test::AbstractThing"), true);
} // namespace

TEST(FrameworkFactoryTest, CreatesRegisteredClassByNameAndRunsPostCreate)
{
    Foundation::Factory* factory = Foundation::Factory::Instance();
    Ptr<Foundation::RefCounted> obj = factory->Create("Zoo::Puppy");
    ASSERT_TRUE(obj.isvalid());
    EXPECT_TRUE(obj->IsInstanceOf(Zoo::Puppy::RTTI));
    // The Ptr holds the only reference, so the factory has kept none for itself.
    EXPECT_EQ(obj->GetRefCount(), 1);
    Zoo::Animal* animal = static_cast<Zoo::Animal*>(obj.get());
    EXPECT_EQ(animal->numPostCreates, 1);
}

TEST(FrameworkFactoryTest, ClassFromTwoUnitsIsRegisteredOnceAndEveryFlagIsTrue)
{
    // this unit and testclasses.cc both carry Dog's registration; a second
    // Register of the name would have failed its assertion at start-up
    EXPECT_TRUE(Zoo::Dog_Registered);
    // Reads the flag as testclasses.cc sees it, so both units are checked and not just this one.
    EXPECT_TRUE(Zoo::DogRegisteredInTestClassesUnit());
    EXPECT_TRUE(Foundation::Factory::Instance()->ClassExists("Zoo::Dog"));
}

TEST(FrameworkFactoryTest, NamesMatchExactlyAndCaseSensitively)
{
    Foundation::Factory* factory = Foundation::Factory::Instance();
    EXPECT_TRUE(factory->ClassExists("Zoo::Cat"));
    EXPECT_FALSE(factory->ClassExists("zoo::cat"));
    // One letter less and one letter more rule out a match by prefix in either direction.
    EXPECT_FALSE(factory->ClassExists("Zoo::Ca"));
    EXPECT_FALSE(factory->ClassExists("Zoo::Cats"));
    // the root has a record but no registration
    EXPECT_FALSE(factory->ClassExists("Foundation::RefCounted"));
}

TEST(FrameworkFactoryDeathTest, UnknownNameIsFatal)
{
    EXPECT_DEATH(Foundation::Factory::Instance()->Create("Test::Unknown"), "Factory::Create\\('.*'\\): unknown class name!");
}

TEST(FrameworkFactoryDeathTest, AbstractClassIsFatal)
{
    // Without the registration Create would die with the unknown name message instead, and the
    // test would fail for another reason.
    ASSERT_TRUE(AbstractRegistered);
    // The name is found, but its record was given no creator, so the failure comes from the record
    // and not from the lookup.
    EXPECT_DEATH(Foundation::Factory::Instance()->Create("Test::AbstractThing"),
        "Rtti::Create\\(\\): Trying to create instance of abstract class '.*'!");
}

TEST(FrameworkFactoryDeathTest, RegisterChecksItsArguments)
{
    Foundation::Factory* factory = Foundation::Factory::Instance();
    // Dog was registered at start-up, so this is a second registration of its name.
    EXPECT_DEATH(factory->Register(&Zoo::Dog::RTTI, "Zoo::Dog"), "!this->ClassExists\\(className\\)");
    // The name is a new one, so the null record is the only thing that can trip.
    EXPECT_DEATH(factory->Register(0, "Test::Nothing"), "0 != rtti");
    EXPECT_DEATH(factory->ClassExists(""), "className.IsValid\\(\\)");
}
