//------------------------------------------------------------------------------
//  tests/framework/remote/remotetreetest.cc
//
//  "createentity" for the category "Tree" on the tree world: a tree of the
//  resource its template row names is planted under the id and moved by it
//  later; a template without a row plants nothing, and a transform that
//  cannot place a tree is refused.
//------------------------------------------------------------------------------
#include "../forest2/treeworld.h"
#include "remote/commands/createentity.h"
#include "util/cmdlineargs.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class RemoteTreeTest : public TreeWorld
{
protected:
    /// run a command line through the handler as the server does
    static bool Run(const std::string& line)
    {
        Ptr<Remote::CreateEntity> handler = Remote::CreateEntity::Create();
        return handler->HandleCommand(CmdLineArgs(line.c_str(), CmdLineArgs::PrintErrors));
    }
    /// the position of a tree instance
    vector3 PositionOf(const char* id) const
    {
        return this->treeServer->GetTreeInstance(id)->GetTransform().GetPosition();
    }
};

TEST_F(RemoteTreeTest, ATreeOfItsTemplateRowIsPlantedUnderItsIdAndMovedByIt)
{
    this->CreateTreeWorld(2, false);
    EXPECT_TRUE(Run("createentity category=Tree template=t1 id=oak_1 transform=\"1 0 0 0 0 1 0 0 0 0 1 0 5 0 7 1\""));
    ASSERT_TRUE(this->treeServer->HasTreeInstance("oak_1"));
    EXPECT_EQ(this->treeServer->GetTreeInstances().Size(), 1);
    EXPECT_TRUE(this->PositionOf("oak_1").IsEqual(vector3(5.0f, 0.0f, 7.0f), 0.0f));
    EXPECT_EQ(this->treeServer->GetTreeRegistry().Size(), 1);

    EXPECT_TRUE(Run("createentity category=Tree template=t1 id=oak_1 transform=\"1 0 0 0 0 1 0 0 0 0 1 0 8 0 9 1\""));
    EXPECT_EQ(this->treeServer->GetTreeInstances().Size(), 1);
    EXPECT_TRUE(this->PositionOf("oak_1").IsEqual(vector3(8.0f, 0.0f, 9.0f), 0.0f));

    EXPECT_TRUE(Run("createentity category=Tree template=elm id=elm_1"));
    EXPECT_FALSE(this->treeServer->HasTreeInstance("elm_1"));
    EXPECT_EQ(this->treeServer->GetTreeInstances().Size(), 1);
}

TEST_F(RemoteTreeTest, ATransformThatCannotPlaceATreeIsRefusedAndTheTreeStaysWhereItWas)
{
    this->CreateTreeWorld(2, false);
    const std::string uneven = "transform=\"1 0 0 0 0 2 0 0 0 0 1 0 5 0 7 1\"";
    EXPECT_FALSE(Run("createentity category=Tree template=t1 id=oak_1 " + uneven));
    EXPECT_FALSE(this->treeServer->HasTreeInstance("oak_1"));

    EXPECT_TRUE(Run("createentity category=Tree template=t1 id=oak_1 transform=\"1 0 0 0 0 1 0 0 0 0 1 0 5 0 7 1\""));
    EXPECT_FALSE(Run("createentity category=Tree template=t1 id=oak_1 " + uneven));
    EXPECT_TRUE(this->PositionOf("oak_1").IsEqual(vector3(5.0f, 0.0f, 7.0f), 0.0f));
    EXPECT_EQ(this->treeServer->GetTreeInstance("oak_1")->GetScale(), 1.0f);
}
} // namespace
