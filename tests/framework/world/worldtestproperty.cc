//------------------------------------------------------------------------------
//  tests/framework/world/worldtestproperty.cc
//------------------------------------------------------------------------------
#include "worldtestproperty.h"

#include "managers/categorymanager.h"

namespace Properties
{
// Registers the property class with the framework and passes one attribute id to the category
// manager singleton, which must therefore exist when SetupCategoryAttrs runs.
FrameworkImplementClass(Properties::WorldTestProperty, Game::Property);

void
WorldTestProperty::SetupCategoryAttrs()
{
    static const Attr::AttrId floatId("TestFloatAttr");
    Managers::CategoryManager::Instance()->AddCategoryAttr(floatId);
}
} // namespace Properties
