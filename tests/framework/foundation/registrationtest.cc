//------------------------------------------------------------------------------
//  tests/framework/foundation/registrationtest.cc
//
//  Classes defined only in a static library's sources are registered and can
//  be made by name and by code without their headers.
//------------------------------------------------------------------------------
#include "core/factory.h"
#include "core/ptr.h"
#include "core/refcounted.h"
#include "foundation/factory.h"
#include "foundation/refcounted.h"

#include <gtest/gtest.h>

TEST(RegistrationTest, LibraryOnlyFoundationClassIsMadeByNameAndCode)
{
    Core::Factory* factory = Core::Factory::Instance();
    ASSERT_TRUE(factory->ClassExists(Util::String("Test::LibraryCoreObject")));
    ASSERT_TRUE(factory->ClassExists(Util::FourCC('LCOB')));

    Ptr<Core::RefCounted> byName = factory->Create(Util::String("Test::LibraryCoreObject"));
    Ptr<Core::RefCounted> byCode = factory->Create(Util::FourCC('LCOB'));
    EXPECT_EQ(byName->GetRtti(), byCode->GetRtti());
    EXPECT_NE(byName.get(), byCode.get());
    EXPECT_EQ(byName->GetRtti()->GetName(), "Test::LibraryCoreObject");
    EXPECT_EQ(byName->GetRtti()->GetParent(), &Core::RefCounted::RTTI);
    EXPECT_EQ(byName->GetRefCount(), 1);
}

TEST(RegistrationTest, LibraryOnlyFrameworkClassIsMadeByName)
{
    // the class's unit offers it to the factory before it constructs the record
    Foundation::Factory* factory = Foundation::Factory::Instance();
    ASSERT_TRUE(factory->ClassExists("Test::LibraryFrameworkObject"));

    Ptr<Foundation::RefCounted> obj = factory->Create("Test::LibraryFrameworkObject");
    EXPECT_EQ(obj->GetRtti()->GetName(), "Test::LibraryFrameworkObject");
    EXPECT_EQ(obj->GetRtti()->GetParent(), &Foundation::RefCounted::RTTI);
    EXPECT_EQ(obj->GetRtti()->GetNumInstances(), 1);
    EXPECT_TRUE(obj->IsA(Foundation::RefCounted::RTTI));
}
