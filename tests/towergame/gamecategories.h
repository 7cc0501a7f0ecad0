#pragma once
//------------------------------------------------------------------------------
//  GameCategories
//
//  The game's entity categories for test worlds: every category gets the
//  columns of the game's attributes with playable tower tuning (100
//  health, two shells a kind, 3 s reload) as template values.
//------------------------------------------------------------------------------
#include "framework/world/worlddata.h"

#include <string>
#include <vector>

namespace GameCategories
{
/// add a game category with its templates and an empty instance table
void Add(WorldTest::WorldData& world, const std::string& name, const std::vector<std::string>& templates);
} // namespace GameCategories
