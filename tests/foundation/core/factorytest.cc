//------------------------------------------------------------------------------
//  tests/foundation/core/factorytest.cc
//------------------------------------------------------------------------------
#include "core/factory.h"
#include "core/ptr.h"
#include "core/refcounted.h"

#include <gtest/gtest.h>

namespace FactoryTest
{
// Registers one small class with Core::Factory and checks that it can be created and looked up by
// its full name and by its four-character code. The class macros do the registering, so the tests
// go straight to the factory instance. Asking whether an unknown class exists just gives false,
// while creating it or fetching its record is fatal. Registering a name or code twice is fatal
// too, and those attempts run in death-test child processes, which leaves the parent's registry
// unchanged.
class Listener : public Core::RefCounted
{
    CoreDeclareClass(Listener);
};

// Ties the quoted code and the namespace-qualified name to the class; both must be unique in the
// whole program.
CoreImplementClass(FactoryTest::Listener, 'fcls', Core::RefCounted);
} // namespace FactoryTest

using FactoryTest::Listener;

TEST(CoreFactoryTest, CreatesRegisteredClassByNameAndByCode)
{
    Core::Factory* factory = Core::Factory::Instance();
    Ptr<Core::RefCounted> byName = factory->Create(Util::String("FactoryTest::Listener"));
    Ptr<Core::RefCounted> byCode = factory->Create(Util::FourCC('fcls'));
    EXPECT_TRUE(byName->IsInstanceOf(Listener::RTTI));
    EXPECT_TRUE(byCode->IsInstanceOf(Listener::RTTI));
    // Both objects are alive at this point, so different addresses prove that two instances were
    // made.
    EXPECT_NE(byName.get(), byCode.get());
    // The factory keeps no reference of its own; the one counted here belongs to byName.
    EXPECT_EQ(byName->GetRefCount(), 1);
}

TEST(CoreFactoryTest, FindsClassesByExactNameAndCode)
{
    Core::Factory* factory = Core::Factory::Instance();
    EXPECT_TRUE(factory->ClassExists(Util::String("FactoryTest::Listener")));
    // Names are compared with their case, so callers have to spell them exactly as registered.
    EXPECT_FALSE(factory->ClassExists(Util::String("factorytest::listener")));
    EXPECT_TRUE(factory->ClassExists(Util::FourCC('fcls')));
    // the same letters in upper case are another code
    EXPECT_FALSE(factory->ClassExists(Util::FourCC('FCLS')));
    EXPECT_EQ(factory->GetClassRtti(Util::String("FactoryTest::Listener")), &Listener::RTTI);
    EXPECT_EQ(factory->GetClassRtti(Util::FourCC('fcls')), &Listener::RTTI);
    EXPECT_EQ(factory->GetClassRtti(Util::FourCC('REFC')), &Core::RefCounted::RTTI);
}

TEST(CoreFactoryDeathTest, UnknownNameOrCodeIsFatal)
{
    Core::Factory* factory = Core::Factory::Instance();
    EXPECT_DEATH(factory->Create(Util::String("FactoryTest::Unknown")),
        "HALCYR3 SYSTEM ERROR\nFactory::Create\\('FactoryTest::Unknown'\\): unknown class name!");
    EXPECT_DEATH(factory->Create(Util::FourCC('NONE')),
        "HALCYR3 SYSTEM ERROR\nFactory::Create\\('NONE'\\): unknown class FourCC code!");
}

TEST(CoreFactoryDeathTest, RegisteringAKnownNameOrCodeIsFatal)
{
    Core::Factory* factory = Core::Factory::Instance();
    // One part of each pair is new, so it is clear which check fires: here 'NEW1' is free and the
    // name is taken, in the next call "FactoryTest::Other" is free and 'fcls' is taken.
    EXPECT_DEATH(factory->Register(&Listener::RTTI, "FactoryTest::Listener", 'NEW1'),
        "Class name 'FactoryTest::Listener' has already been registered!");
    EXPECT_DEATH(factory->Register(&Listener::RTTI, "FactoryTest::Other", 'fcls'),
        "Class fourcc 'fcls' \\(name: FactoryTest::Other\\) has already been registered!");
    // a record of a second class under a known name stops at start-up the same way
    EXPECT_DEATH(Core::Rtti("FactoryTest::Listener", 'NEW2', 0, &Core::RefCounted::RTTI, 8),
        "Class name 'FactoryTest::Listener' has already been registered!");
    // Name and code are both unused, which leaves the null record as the only reason to stop.
    EXPECT_DEATH(factory->Register(0, "FactoryTest::Null", 'NEW3'), "0 != rtti");
}

TEST(CoreFactoryDeathTest, LookupsCheckTheirArguments)
{
    Core::Factory* factory = Core::Factory::Instance();
    // A default-constructed name or code counts as invalid and stops the program, whereas a valid
    // but unknown one only returns false.
    EXPECT_DEATH(factory->ClassExists(Util::String()), "className.IsValid\\(\\)");
    EXPECT_DEATH(factory->ClassExists(Util::FourCC()), "fourCC.IsValid\\(\\)");
    // Code that is unsure whether a class is registered has to ask ClassExists before it fetches
    // the record.
    EXPECT_DEATH(factory->GetClassRtti(Util::String("FactoryTest::Unknown")), "this->ClassExists\\(className\\)");
    EXPECT_DEATH(factory->GetClassRtti(Util::FourCC('NONE')), "this->ClassExists\\(classFourCC\\)");
}
