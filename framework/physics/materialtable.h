#pragma once
//------------------------------------------------------------------------------
//  Physics::MaterialTable
//
//  Material names, their densities and the friction, bounce and sound of
//  each pair of materials, read once from "data:tables/materials.xml". A
//  material type is the index of a material, -1 for none.
//------------------------------------------------------------------------------
#include "util/nstring.h"

namespace Physics
{
class MaterialTable
{
public:
    /// load the material file, replacing what an earlier call loaded
    static void Setup();
    /// the number of materials
    static int GetNumMaterials();
    /// the material type of a name (case-sensitive; null matches an empty name), -1 when unknown
    static int StringToMaterialType(const char* name);
    /// the name of a material type, "InvalidMaterial" for -1
    static nString MaterialTypeToString(int t);
    /// the density of a material
    static float GetDensity(int t);
    /// the friction of a pair of materials
    static float GetFriction(int t0, int t1);
    /// the bounce of a pair of materials
    static float GetBounce(int t0, int t1);
    /// the collision sound of a pair of materials, empty when none
    static const nString& GetCollisionSound(int t0, int t1);

};
} // namespace Physics
