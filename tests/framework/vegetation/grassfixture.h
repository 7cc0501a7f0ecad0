#pragma once
//------------------------------------------------------------------------------
//  GrassTest
//
//  The graphics fixture on a 256 × 256 display with a render path holding
//  one section per grass map and the shader "grass", a current level, and
//  helpers that build grass libraries and terrains as scene nodes under
//  "/res/gfx". The grass renderer is created by the test.
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx2/nmesh2.h"
#include "vegetation/grassrenderer.h"

#include <map>
#include <string>
#include <vector>

class GrassTest : public GraphicsTest
{
public:
    /// one plant: the source vertex numbers its group references, with or without colours
    struct Plant
    {
        std::vector<ushort> indices;
        int numVertices = 3;
        bool withColor = true;
        bool planted = true;
        /// the height of every vertex over the plant's origin
        float y = 0.5f;
    };

protected:
    void SetUp() override;
    void TearDown() override;

    /// a library resource "grass/<name>" with plants under "model"
    void Library(const char* name, const std::vector<Plant>& plants);
    /// a terrain resource "terrain/<name>" whose multi-layered node carries attributes, drawing a mesh in heights when given
    void Terrain(const char* name, const std::map<std::string, std::string>& attrs, nMesh2* mesh = nullptr);
    /// a terrain entity of resource "terrain/<name>", kept until the tear-down gives its resource back
    Ptr<Graphics::Entity> TerrainEntity(const char* name);
    /// create the grass renderer
    void CreateRenderer();
    /// the recording device
    Gfx::RecordingDevice& Device() const;
    /// fill the patch map's blocks with a texel per cell; other targets get a fill texel
    void ScriptMaps(uint32_t patchTexel, uint32_t weightTexel, float height);
    /// a camera entity at a position attached to the level
    void PlaceCamera(const vector3& position);

    Ptr<Vegetation::GrassRenderer> renderer;
    std::vector<nMesh2*> meshes;
    std::vector<Ptr<Graphics::Entity>> terrainEntities;
};
