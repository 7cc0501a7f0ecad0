//------------------------------------------------------------------------------
//  tests/framework/managers/categorymanagertest.cc
//
//  The category manager on the test world: categories, templates, the
//  instance rows of a level, category attributes and saving.
//------------------------------------------------------------------------------
#include "db2/valuetable.h"
#include "managers/categorymanager.h"
#include "framework/world/worldfixture.h"

namespace
{
class CategoryManagerTest : public WorldFixture
{
protected:
    /// the values of a string column of a table, in row order
    static std::vector<std::string> Strings(const Ptr<Db2::ValueTable>& values, const char* attr)
    {
        std::vector<std::string> result;
        Attr::StringAttrId id{ nString(attr) };
        for (IndexT i = 0; i < values->GetNumRows(); i++)
        {
            result.push_back(values->GetString(id, i).Get());
        }
        return result;
    }
};
} // namespace

TEST_F(CategoryManagerTest, LevelInstancesLoadOnlyForTheirLevel)
{
    this->CreateWorld();
    this->OpenManagers();
    Managers::CategoryManager* cm = this->categoryManager;
    ASSERT_EQ(cm->GetNumCategories(), 3);
    EXPECT_TRUE(cm->HasTemplateTable("Levels"));
    EXPECT_FALSE(cm->HasInstanceTable("Levels"));
    EXPECT_FALSE(cm->HasInstanceTable("Object"));

    cm->LoadLevelInstances("L1");
    EXPECT_EQ(Strings(cm->GetInstanceTable("Object"), "Id"), (std::vector<std::string>{ "Crate1", "Crate2", "Lamp1" }));
    EXPECT_EQ(Strings(cm->GetInstanceTable("Marker"), "Id"), (std::vector<std::string>{ "Marker1" }));
    EXPECT_EQ(cm->GetNumInstances(), 4);

    cm->LoadLevelInstances("L2");
    EXPECT_EQ(Strings(cm->GetInstanceTable("Object"), "Id"), (std::vector<std::string>{ "Crate3" }));
    EXPECT_EQ(Strings(cm->GetInstanceTable("Marker"), "_Layers"), (std::vector<std::string>{ "C" }));
}
