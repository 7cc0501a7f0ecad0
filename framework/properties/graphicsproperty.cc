//------------------------------------------------------------------------------
//  properties/graphicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/graphicsproperty.h"
#include "managers/categorymanager.h"

namespace Properties
{
FrameworkImplementClass(Properties::GraphicsProperty, Game::Property);

GraphicsProperty::GraphicsProperty()
{
}

GraphicsProperty::~GraphicsProperty()
{
}

void
GraphicsProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("Graphics")));
}
} // namespace Properties
