//------------------------------------------------------------------------------
//  tests/registry/outsideconsumertest.cc
//
//  A program outside the project that links the game library alone, as a
//  plain library: the attribute ids the game's code uses come with it, and
//  every attribute id of the registry is registered before main.
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "net/gameclient.h"

#include <gtest/gtest.h>

TEST(OutsideConsumerTest, TheGameLibraryAloneBringsEveryRegisteredAttributeId)
{
    // the match client's code refers to the registry's ids by name
    EXPECT_EQ(std::string(GameClient::Instance()->GetLevelName().Get()), "nightlevel");
    // one id of each registering file, also of those no code of the program names
    for (const char* name : { "TowerID", "AttrName", "CameraFocus", "MaxAmmunition", "PEDefaultEntity" })
    {
        EXPECT_NE(Attr::AttributeDefinitionBase::FindByName(name), nullptr) << name;
    }
}
