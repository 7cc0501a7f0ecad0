#pragma once
//------------------------------------------------------------------------------
//  DemoData::Vegetation
//
//  The demo's trees. A tree resource "gfxlib:trees/<kind>.hx2" holds under
//  its node "model" an LOD node with one threshold, BillboardDistance: the
//  near level draws a trunk and a crown ("tree" shapes on meshes
//  "meshes:trees/<kind>_trunk.nvx2" and "..._crown.nvx2" with noise
//  textures), the far level a billboard quad ("..._billboard.nvx2", packed
//  normal, uv, tangent and binormal) textured with the tree's side view,
//  its alpha cut out (its slot of "textures:trees/billboards.dds", which
//  holds every kind's side by side, since all billboards of a frame are
//  drawn with the texture of one of them). Every kind
//  has a collide mesh of its trunk ("meshes:trees/<kind>_c_0.nvx2", the
//  collide id "trees/<kind>"). The "Tree" rows place them on every level:
//  groves and single trees on the hills of the match levels, clear of the
//  basin where the teams deploy and walk and of the lake, and a row
//  behind the start screen's towers.
//
//  Grass grows on the match levels' grounds: each ground's model holds a
//  multi-layered node "grass" (drawn only by the grass map sections with
//  the "grassground" effect) whose attribute "GrassLayer0" names channel 0
//  and the library "grass/meadow", whose plants are tufts of blades
//  ("meshes:grass/tuft<n>.nvx2", packed normal, uv, colour, tangent and
//  binormal) drawn by the "grass" effect.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "tabledata.h"

#include <filesystem>
#include <string>
#include <vector>

class bbox3;
class nKernelServer;
class nMeshBuilder;
class nRoot;
class nShapeNode;

namespace DemoData
{
class Vegetation
{
public:
    /// one placed tree: resource name, position and turn about the up axis in degrees
    struct Tree
    {
        std::string resource;
        vector3 position;
        float yaw;
    };

    /// from this distance on a tree draws its billboard
    static const float BillboardDistance;
    /// no tree stands closer to the centre of a match level
    static const float ClearRadius;

    /// the tree resources of the set
    static std::vector<std::string> TreeResources();
    /// the trees of a level
    static std::vector<Tree> Trees(const std::string& level);
    /// the instance table of the "Tree" category for every level, its guids counted on from `nextGuid`
    static TableData TreeTable(int& nextGuid);

    /// the grass library of the match levels
    static const char* const GrassLibrary;
    /// give a ground's model node its grass layer: a child drawing the ground's mesh for the grass maps
    static void AddGrassLayer(nKernelServer* kernel, nShapeNode* model, const std::string& groundMesh,
                              const bbox3& bounds);

    /// resources written on a kernel
    explicit Vegetation(nKernelServer* kernel);
    /// write meshes, textures and scenes below an export folder; false when one fails
    bool Write(const std::filesystem::path& exportFolder) const;

    /// a kind of tree
    struct Kind;

private:
    /// write the meshes, textures and scene of one kind of tree, whose side view is a slot of the billboard picture
    bool WriteTree(const std::filesystem::path& exportFolder, const Kind& kind, int slot) const;
    /// write the scene of a tree kind
    bool WriteTreeScene(const std::filesystem::path& exportFolder, const Kind& kind) const;
    /// write the grass library: its tuft meshes and its scene
    bool WriteGrass(const std::filesystem::path& exportFolder) const;
    /// save a scene node tree as a resource below the export folder and release it
    static bool SaveScene(const std::filesystem::path& exportFolder, const std::string& name, nRoot* root);
    /// save a mesh of a "meshes:" name below the export folder
    static bool SaveMesh(const std::filesystem::path& exportFolder, const std::string& name, nMeshBuilder& builder);

    nKernelServer* kernel;
};
} // namespace DemoData
