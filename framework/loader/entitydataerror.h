#pragma once
//------------------------------------------------------------------------------
//  Loader::EntityDataError
//
//  Ends the program with the data error of an entity's attribute: the
//  database and table its row came from (the level's instance row when the
//  category has one of its id, else the category's template), the row's id,
//  the attribute and the problem.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "util/nstring.h"

namespace Game
{
class Entity;
}

namespace Loader
{
class EntityDataError
{
public:
    /// the data error's message and exit code; does not return
    [[noreturn]] static void Exit(Game::Entity* entity, const Attr::AttrId& attrId, const nString& problem);
};
} // namespace Loader
