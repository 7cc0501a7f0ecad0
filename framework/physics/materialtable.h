// Minimal: no table is loaded yet, so every name is unknown (-1).
#pragma once
//------------------------------------------------------------------------------
//  Physics::MaterialTable
//
//  Material names, their densities and the friction, bounce and sound of
//  each pair of materials.
//------------------------------------------------------------------------------
namespace Physics
{
class MaterialTable
{
public:
    /// the material type of a name, -1 when unknown
    static int StringToMaterialType(const char* name);
};
} // namespace Physics
