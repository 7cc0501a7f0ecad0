#pragma once
//------------------------------------------------------------------------------
//  DemoData::Scenes
//
//  The demo's graphics and physics resources, made of boxes, and the match
//  levels' grounds, height fields (Terrain): meshes
//  "meshes:demo/<name>.nvx2" through the mesh builder, scene resources
//  "gfxlib:<category>/<name>.hx2" (a transform-node root holding a shape
//  "model" on its mesh with a plain colour) saved through the kernel, and
//  physics composites "physics:<name>.xml": rigid bodies for what moves,
//  static mesh shapes for scenery, areas and the camera walls. Box faces
//  wind clockwise seen from outside, so a thin wall's inner face looks
//  into the space it closes and rays from inside hit it. Towers, obstacles
//  and capsules cast stencil shadows: a shadow node on a mesh of
//  their boxes' shared corners with its edges.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

#include <filesystem>
#include <string>
#include <vector>

class nKernelServer;
class nMeshBuilder;

namespace DemoData
{
class Scenes
{
public:
    /// a box: centre and half extents
    struct Box
    {
        vector3 center;
        vector3 halfSize;
    };
    /// one graphics resource: name ("<category>/<name>"), colour texture and boxes
    struct Resource
    {
        std::string name;
        /// the texture of its look; empty for a shape that is felt but never drawn
        std::string colour;
        std::vector<Box> boxes;
        /// the level whose height field it is instead of boxes; empty for boxes
        std::string terrain = "";
    };

    /// scenes written on a kernel
    explicit Scenes(nKernelServer* kernel);

    /// the graphics resources of the set
    static std::vector<Resource> GraphicsResources();
    /// write meshes, scenes and physics below an export folder; false when one fails
    bool Write(const std::filesystem::path& exportFolder);

private:
    /// write the mesh of a resource's boxes ("meshes:demo/<name>.nvx2", the name's '/' as '_')
    bool WriteMesh(const std::filesystem::path& exportFolder, const Resource& resource) const;
    /// write the shadow mesh of a resource's boxes (the mesh name with "_shadow" before its extension)
    static bool WriteShadowMesh(const std::filesystem::path& exportFolder, const Resource& resource);
    /// save a mesh of a resource name below the export folder
    static bool SaveMesh(const std::filesystem::path& exportFolder, const std::string& name, nMeshBuilder& builder);
    /// the shadow mesh resource name of a resource
    static std::string ShadowMeshName(const Resource& resource);
    /// write the scene resource of a resource
    bool WriteScene(const std::filesystem::path& exportFolder, const Resource& resource) const;
    /// write a physics composite: a static mesh shape of the resource's mesh, or a rigid body of its boxes
    static bool WritePhysics(const std::filesystem::path& exportFolder, const Resource& resource, bool rigidBody);
    /// the mesh resource name of a resource
    static std::string MeshName(const Resource& resource);

    nKernelServer* kernel;
};
} // namespace DemoData
