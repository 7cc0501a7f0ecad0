//------------------------------------------------------------------------------
//  properties/physicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/physicsproperty.h"
#include "managers/categorymanager.h"

namespace Properties
{
FrameworkImplementClass(Properties::PhysicsProperty, Game::Property);

PhysicsProperty::PhysicsProperty()
{
}

PhysicsProperty::~PhysicsProperty()
{
}

void
PhysicsProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("Transform")));
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("VelocityVector")));
    categoryManager->AddCategoryAttr(Attr::AttrId(nString("PhysicCategory")));
}
} // namespace Properties
