//------------------------------------------------------------------------------
//  tests/registry/createbynametest.cc
//
//  Making classes by name after start-up: a class of each group that the
//  factory knows, and the fatal error for classes that have a record but no
//  factory entry; foundation classes by name and by their case-sensitive code.
//------------------------------------------------------------------------------
#include "core/factory.h"
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/rtti.h"
#include "foundation/factory.h"
#include "foundation/refcounted.h"
#include "foundation/rtti.h"
#include "kernel/nkernelserver.h"

#include <gtest/gtest.h>

TEST(CreateByNameTest, OneClassOfEachRegisteredGroupIsMadeUnderItsOwnRecord)
{
    nKernelServer kernel;
    Foundation::Factory* factory = Foundation::Factory::Instance();
    for (const char* name : { "Tarnhold::GameState_Splash", "Properties::TowerProperty", "Properties::SpectateCameraProperty",
                              "Properties::AudioProperty", "Conditions::And", "Actions::Action", "Sequencer::CameraTrackBar",
                              "UI::GridFrame" })
    {
        Ptr<Foundation::RefCounted> obj = factory->Create(name);
        ASSERT_TRUE(obj.isvalid()) << name;
        EXPECT_STREQ(obj->GetRtti()->GetName().Get(), name);
        EXPECT_EQ(obj->GetRefCount(), 1) << name;
    }
}

TEST(CreateByNameDeathTest, ClassesWithARecordButNoFactoryEntryAreFatal)
{
    Foundation::Factory* factory = Foundation::Factory::Instance();
    for (const char* name : { "Tarnhold::GameState_InGameMenu", "MenuEventHandler", "UI::Button", "Managers::CategoryManager",
                              "Sequencer::TrackBar", "Message::MoveGoto" })
    {
        // without a console the error shows its format text
        EXPECT_DEATH(factory->Create(name), "Factory::Create\\('%s'\\): unknown class name!") << name;
    }
}

TEST(CreateByNameTest, FoundationClassesAreFoundByNameAndByCaseSensitiveCode)
{
    Core::Factory* factory = Core::Factory::Instance();
    const Core::Rtti* treeServer = factory->GetClassRtti(Util::String("Forest2::TreeServer"));
    EXPECT_EQ(treeServer, factory->GetClassRtti(Util::FourCC('TRES')));
    Ptr<Core::RefCounted> byCode = factory->Create(Util::FourCC('TRES'));
    EXPECT_EQ(byCode->GetRtti(), treeServer);

    ASSERT_TRUE(factory->ClassExists(Util::FourCC('tclt')));
    EXPECT_STREQ(factory->GetClassRtti(Util::FourCC('tclt'))->GetName().AsCharPtr(), "Net::StdTcpServer::ListenerThread");
    EXPECT_FALSE(factory->ClassExists(Util::FourCC('TCLT')));
}
