//------------------------------------------------------------------------------
//  tests/framework/world/worldtestproperty.cc
//------------------------------------------------------------------------------
#include "worldtestproperty.h"

#include "managers/categorymanager.h"

namespace Properties
{
FrameworkImplementClass(Properties::WorldTestProperty, Game::Property);

int WorldTestProperty::NumActivations = 0;

void
WorldTestProperty::SetupCategoryAttrs()
{
    static const Attr::AttrId floatId("TestFloatAttr");
    Managers::CategoryManager::Instance()->AddCategoryAttr(floatId);
}

void
WorldTestProperty::OnActivate()
{
    Game::Property::OnActivate();
    NumActivations++;
}
} // namespace Properties
