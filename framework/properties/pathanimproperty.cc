//------------------------------------------------------------------------------
//  properties/pathanimproperty.cc
//------------------------------------------------------------------------------
#include "properties/pathanimproperty.h"
#include "managers/categorymanager.h"

namespace Properties
{
FrameworkImplementClass(Properties::PathAnimProperty, Game::Property);

PathAnimProperty::PathAnimProperty()
{
}

PathAnimProperty::~PathAnimProperty()
{
}

void
PathAnimProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("AnimPath")));
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("AnimRelative")));
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("AnimLoop")));
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("AnimPlaying")));
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("EntityTriggerRadius")));
}
} // namespace Properties
