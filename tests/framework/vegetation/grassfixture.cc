//------------------------------------------------------------------------------
//  tests/framework/vegetation/grassfixture.cc
//------------------------------------------------------------------------------
#include "grassfixture.h"
#include "graphics/cameraentity.h"
#include "scene/nshapenode.h"

#include <cstring>
#include <fstream>

// Gives grass tests a small world: a temporary render path, scene nodes for plant libraries and
// terrains, meshes filled in memory, and scripted render target contents. SetUp must come first,
// because the node helpers need the kernel and PlaceCamera needs the level. Library and Terrain
// build nodes under "/res/gfx", and TerrainEntity refers to such a terrain by resource name.
// Renderer, entities and meshes are held in members so that TearDown can give them up in a fixed
// order before the base fixture shuts down.
void
GrassTest::SetUp()
{
    this->displayWidth = 256;
    this->displayHeight = 256;
    // The process id keeps test processes that run at the same time from overwriting or removing
    // each other's file.
    const std::string file = std::filesystem::temp_directory_path().string() + "/grasstest" + std::to_string(getpid()) + ".xml";
    std::string sections;
    // The six sections differ only in their name; "Height", for example, yields
    // "GrassHeightMapSection".
    for (const char* map : { "Height", "Color", "Light", "Normal", "Weight", "Patch" })
    {
        sections += std::string("    <Section name=\"Grass") + map + "MapSection\" mainRenderTarget=\"main\">\n"
                    "        <Pass name=\"map\" renderTarget=\"main\" clearColor=\"0 0 0 0\" clearDepth=\"1\">\n"
                    "            <Phase name=\"opaque\" shader=\"flat\" sort=\"None\" lightMode=\"Off\">\n"
                    "                <Sequence shader=\"shape\"/>\n"
                    "                <Sequence shader=\"grassheight\"/>\n"
                    "            </Phase>\n"
                    "        </Pass>\n"
                    "    </Section>\n";
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before the base set-up runs.
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="grasstest" shaderPath="file:///)" TEST_DATA_DIR R"(/shaders">
    <Shaders>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
        <Shader name="grass" file="shaders:shape.fx"/>
        <Shader name="grassheight" file="shaders:grassheight.fx"/>
    </Shaders>
    <Section name="default">
        <Pass name="scene" clearColor="0 0 0 1" clearDepth="1">
            <Phase name="opaque" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
            </Phase>
        </Pass>
    </Section>
)" + sections + "</RenderPath>\n";
    // Has to be set before GraphicsTest::SetUp; the file is deleted right after that call, so
    // nothing later may read it again.
    this->renderPath = "file:///" + file;
    GraphicsTest::SetUp();
    std::filesystem::remove(file);
    this->NewLevel(2, Box(vector3(-2000.0f, -100.0f, -2000.0f), vector3(2000.0f, 100.0f, 2000.0f)));
}

// Releases in order of dependence: the renderer first, then the terrain entities, then the mesh
// references, and the base fixture last.
void
GrassTest::TearDown()
{
    if (this->renderer.isvalid() && this->renderer->IsOpen())
    {
        this->renderer->Close();
    }
    this->renderer = nullptr;
    for (const Ptr<Graphics::Entity>& entity : this->terrainEntities)
    {
        // SetupLayers loaded the resource of an entity no level activated
        if (entity->GetResource() && !entity->IsActive())
        {
            entity->OnActivate();
            entity->OnDeactivate();
        }
    }
    this->terrainEntities.clear();
    for (nMesh2* mesh : this->meshes)
    {
        mesh->Release();
    }
    this->meshes.clear();
    GraphicsTest::TearDown();
}

// Parents are created before children, and plant p becomes "model/plant<p>" with one shape node
// below it. Each mesh has a single group holding the plant's indices.
void
GrassTest::Library(const char* name, const std::vector<Plant>& plants)
{
    const std::string root = std::string("/res/gfx/grass/") + name;
    this->kernel->New("ntransformnode", root.c_str());
    this->kernel->New("ntransformnode", (root + "/model").c_str());
    for (size_t p = 0; p < plants.size(); p++)
    {
        const Plant& plant = plants[p];
        const std::string plantPath = root + "/model/plant" + std::to_string(p);
        nTransformNode* plantNode = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", plantPath.c_str()));
        if (plant.planted)
        {
            plantNode->AddHints(1);
        }
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", (plantPath + "/shape").c_str()));
        shape->SetShader("shape");
        nMesh2* mesh = nGfxServer2::Instance()->NewMesh((std::string(name) + "plant" + std::to_string(p)).c_str());
        int mask = nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::TangentUB4N | nMesh2::BinormalUB4N;
        if (plant.withColor)
        {
            mask |= nMesh2::ColorUB4N;
        }
        mesh->SetVertexComponents(mask);
        mesh->SetNumVertices(plant.numVertices);
        mesh->SetNumIndices((int)plant.indices.size());
        mesh->SetNumGroups(1);
        // Component mask and counts are set before this call, since they determine the size of the
        // buffers locked below.
        mesh->Load();
        float* v = mesh->LockVertices(0);
        const int width = mesh->GetVertexWidth();
        for (int i = 0; i < plant.numVertices; i++)
        {
            // The vertex width counts floats, not bytes, so it can step a float pointer directly.
            float* vertex = v + i * width;
            vertex[0] = 0.1f * i;
            vertex[1] = plant.y;
            vertex[2] = 0.0f;
            // Both values carry the vertex number, so a test can tell which source vertex was
            // copied: vertex 2 gets 0x1002 and 0xC0000002. They are copied as raw bits, because
            // assigning them to a float would convert them.
            const uint32_t uv = 0x1000u + uint32_t(i);
            const uint32_t color = 0xC0000000u + uint32_t(i);
            std::memcpy(vertex + 4, &uv, 4);
            std::memcpy(vertex + 5, &color, 4);
        }
        mesh->UnlockVertices();
        ushort* indices = mesh->LockIndices(0);
        std::copy(plant.indices.begin(), plant.indices.end(), indices);
        // The group's counts are filled in before the bounding boxes are computed from its
        // indices.
        mesh->GetGroup(0).numIndices = (int)plant.indices.size();
        mesh->GetGroup(0).numVertices = plant.numVertices;
        mesh->UpdateGroupBoundingBoxes(mesh->LockVertices(0), indices);
        mesh->UnlockVertices();
        mesh->UnlockIndices();
        mesh->SetState(nResource::Valid);
        shape->SetMeshObject(mesh);
        // The list keeps the reference from NewMesh until TearDown releases it.
        this->meshes.push_back(mesh);
    }
}

void
GrassTest::Terrain(const char* name, const std::map<std::string, std::string>& attrs, nMesh2* mesh)
{
    const std::string root = std::string("/res/gfx/terrain/") + name;
    nTransformNode* rootNode = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", root.c_str()));
    rootNode->SetLocalBox(Box(vector3(-500.0f, -10.0f, -500.0f), vector3(500.0f, 10.0f, 500.0f)));
    nTransformNode* model = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", (root + "/model").c_str()));
    model->SetLocalBox(rootNode->GetLocalBox());
    nShapeNode* ml = static_cast<nShapeNode*>(this->kernel->New("nmultilayerednode", (root + "/model/ground").c_str()));
    // With a mesh the ground is drawn by the height shader; without one the node has a shader but
    // no geometry.
    ml->SetShader(mesh ? "grassheight" : "shape");
    if (mesh)
    {
        ml->SetMeshObject(mesh);
    }
    // The map iterates in key order, not in the order the test wrote: "GrassLayer10" is set before
    // "GrassLayer2".
    for (const auto& [key, value] : attrs)
    {
        ml->SetStringAttr(key.c_str(), value.c_str());
    }
}

Ptr<Graphics::Entity>
GrassTest::TerrainEntity(const char* name)
{
    Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
    entity->SetResourceName(nString("terrain/") + name);
    this->terrainEntities.push_back(entity);
    return entity;
}

void
GrassTest::CreateRenderer()
{
    this->renderer = Vegetation::GrassRenderer::Create();
}

// The cast is unchecked, so this and ScriptMaps may be used only while the server's device is a
// RecordingDevice.
Gfx::RecordingDevice&
GrassTest::Device() const
{
    return *static_cast<Gfx::RecordingDevice*>(nD3D9Server::Instance()->GetD3D9Device());
}

void
GrassTest::ScriptMaps(uint32_t patchTexel, uint32_t weightTexel, float height)
{
    // Captures by value, since the callback outlives this call and its parameters. A second call
    // replaces the earlier script.
    this->Device().GetScript().renderTargetTexels = [=](const Gfx::SurfaceDesc& desc, uint8_t* texels, uint32_t pitch)
    {
        for (uint32_t row = 0; row < desc.height; row++)
        {
            for (uint32_t column = 0; column < desc.width; column++)
            {
                // Pitch is in bytes and a texel takes four: with a pitch of 72, row 2, column 3
                // starts at byte 156.
                uint8_t* texel = texels + row * pitch + column * 4;
                if (Gfx::FmtR32F == desc.format)
                {
                    std::memcpy(texel, &height, 4);
                }
                else
                {
                    // Among targets that are not R32F, width alone decides: 18 texels wide gets
                    // patchTexel, any other width weightTexel.
                    const uint32_t value = (18 == desc.width) ? patchTexel : weightTexel;
                    std::memcpy(texel, &value, 4);
                }
            }
        }
    };
}

// The camera is created on the first call only; later calls move the same entity.
void
GrassTest::PlaceCamera(const vector3& position)
{
    if (!this->level->GetCamera())
    {
        this->level->SetCamera(Graphics::CameraEntity::Create());
    }
    this->level->GetCamera()->SetTransform(At(position));
}
