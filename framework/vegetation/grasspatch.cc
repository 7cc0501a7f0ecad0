//------------------------------------------------------------------------------
//  vegetation/grasspatch.cc
//------------------------------------------------------------------------------
#include "vegetation/grasspatch.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cell.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "kernel/nkernelserver.h"
#include "memory/memory.h"
#include "vegetation/grasslibrary.h"
#include "vegetation/grasspatchentity.h"
#include "vegetation/grassrandomtable.h"
#include "vegetation/grassrenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Vegetation
{
// Builds one static mesh of randomly placed plants and fits it to the ground of whichever cell the
// patch is activated on. Setup does the costly work once: it writes the vertices, records for each
// the map offsets it will need, clones a scene node and creates the entity. Activate then renders
// the cell's heights, and UpdateVertices rewrites one word per vertex with height and visibility.
// The cell must be assigned before Activate, and Deactivate must come before the next Activate. If
// the mesh loses its content, Reinitialize repeats the setup.
FrameworkImplementClass(Vegetation::GrassPatch, Foundation::RefCounted);

/// side of a patch in world units
static const float PatchSize = 10.0f;
/// most vertices 16-bit indices can address
static const int MaxPatchVertices = 65536;

namespace
{
/// a height in 1/256 units, saturated to 16 bits; NaN gives 0
int16_t
FixedHeight(float h)
{
    // std::clamp passes NaN through, and converting that to an integer is undefined.
    if (std::isnan(h))
    {
        return 0;
    }
    // A height of 1.5 becomes 384; 200 would be 51200 and is held at 32767, just under 128 units.
    return (int16_t)std::clamp(h * 256.0f, -32768.0f, 32767.0f);
}

/// the ground a row of plants covers in x and z and the plants' heights over their feet: the extent of its vertices,
/// whose x and z the shader keeps
void
RowExtent(const uint32_t* vertices, int count, GrassPatchEntity::Row& row)
{
    // A vertex is six 32-bit words: three floats of position, two words of packed texture
    // coordinates and one of colour. A count of zero leaves the row's extent untouched.
    for (int k = 0; k < count; k++)
    {
        float v[3];
        std::memcpy(v, vertices + k * 6, sizeof(v));
        row.minX = (0 == k) ? v[0] : std::min(row.minX, v[0]);
        row.maxX = (0 == k) ? v[0] : std::max(row.maxX, v[0]);
        row.minY = (0 == k) ? v[1] : std::min(row.minY, v[1]);
        row.maxY = (0 == k) ? v[1] : std::max(row.maxY, v[1]);
        row.minZ = (0 == k) ? v[2] : std::min(row.minZ, v[2]);
        row.maxZ = (0 == k) ? v[2] : std::max(row.maxZ, v[2]);
    }
}

/// write word 4 of a vertex: the height at the lower address, then the visibility
void
WriteHeightWord(uint32_t* vertex, int16_t height, uint16_t visible)
{
    const uint16_t words[2] = { (uint16_t)height, visible };
    std::memcpy(vertex + 4, words, sizeof(words));
}
} // namespace

GrassPatch::GrassPatch() :
    grassLibraryBackPointer(0),
    patchIndex(-1),
    mapLookupArray(0),
    isActive(false),
    meshBottom(0.0f),
    meshTop(0.0f),
    weightCellOffset(0),
    rgbaMask(0.0f, 0.0f, 0.0f, 0.0f),
    channelBitMask(0)
{
}

GrassPatch::~GrassPatch()
{
    this->Clear();
}

nString
GrassPatch::BuildName(GrassLibrary* lib, int patchIndex)
{
    // Slashes in the library name would add folders: "plants/meadow" with index 3 becomes
    // "grasspatches/plants_meadow3". BuildSceneNode takes the part after the last slash as its
    // node name, while mesh and entity use the whole.
    nString libName = lib->GetResourceName();
    libName.ReplaceCharacters("/", '_');
    nString name;
    name.Format("grasspatches/%s%d", libName.Get(), patchIndex);
    return name;
}

GrassPlantMesh*
GrassPatch::ChosenPlant(int gridIndex) const
{
    GrassLibrary* lib = this->grassLibraryBackPointer;
    // With four plants, a random value of 0.6 gives plant 2, and 1.0 gives 4, which the cap below
    // turns into 3. Setup counts and BuildMesh writes with the same grid indices, so the choice
    // must depend on the index alone or the buffers would not match their contents.
    const int k = int(lib->GetNumPlantMeshes() * GrassRandomTable::Get(gridIndex));
    return lib->GetPlantMeshAt(std::min(k, lib->GetNumPlantMeshes() - 1));
}

void
GrassPatch::Setup(GrassLibrary* lib, int index)
{
    n_assert(0 != lib);
    GrassRenderer* renderer = GrassRenderer::Instance();
    const int n = renderer->GetPlantsPerPatchSide();
    this->Clear();
    this->grassLibraryBackPointer = lib;
    this->patchIndex = index;

    int numVertices = 0;
    int numIndices = 0;
    // The mesh needs its sizes before it is loaded, so this pass adds up the same plants that
    // BuildMesh will write.
    for (int r = 0; r < n * n; r++)
    {
        GrassPlantMesh* plant = this->ChosenPlant(r);
        numVertices += plant->GetNumVertices();
        numIndices += plant->GetNumIndices();
    }
    if (numVertices > MaxPatchVertices)
    {
        n_error("GrassPatch: the plants of library '%s' need %d vertices in one patch, more than %d!", lib->GetResourceName().Get(), numVertices, MaxPatchVertices);
    }
    const nString name = BuildName(lib, index);
    // The order matters: the scene node takes the mesh built here, and the entity's resource,
    // validated further down, bears the name both were given.
    std::vector<GrassPatchEntity::Row> rows = this->BuildMesh(name, n, numVertices, numIndices);
    this->BuildSceneNode(name);

    this->graphicsEntity = GrassPatchEntity::Create();
    this->graphicsEntity->SetRows(this->mesh.get(), std::move(rows));
    this->graphicsEntity->SetResourceName(name);
    this->graphicsEntity->ValidateResource();
    // These are the plants' extents with no ground added. They are kept now because UpdateVertices
    // later overwrites the box with ground heights included.
    this->meshBottom = this->graphicsEntity->GetLocalBox().vmin.y;
    this->meshTop = this->graphicsEntity->GetLocalBox().vmax.y;
}

std::vector<GrassPatchEntity::Row>
GrassPatch::BuildMesh(const nString& name, int n, int numVertices, int numIndices)
{
    nMesh2* newMesh = nGfxServer2::Instance()->NewMesh(name);
    n_assert(!newMesh->IsLoaded());
    newMesh->SetVertexUsage(nMesh2::Static);
    newMesh->SetIndexUsage(nMesh2::Static);
    newMesh->SetNumVertices(numVertices);
    newMesh->SetNumIndices(numIndices);
    newMesh->SetVertexComponents(nMesh2::Coord | nMesh2::Uv0S2 | nMesh2::Uv1S2 | nMesh2::ColorUB4N);
    newMesh->SetNumGroups(1);
    bool meshLoaded = newMesh->Load();
    n_assert(meshLoaded);
    n_assert(0 == this->mapLookupArray);
    // Holds one record per vertex, at the vertex's own index; the minimum of one avoids a
    // zero-sized allocation.
    this->mapLookupArray = (MapLookup*)Memory::Alloc(Memory::ResourceHeap, std::max(numVertices, 1) * sizeof(MapLookup));

    uint32_t* vertices = (uint32_t*)newMesh->LockVertices(0);
    ushort* indices = newMesh->LockIndices(0);
    const float cellSize = PatchSize / n;
    const float d = cellSize * GrassRenderer::Instance()->GetPlantPositionJitter();
    int r = 0;
    int nextVertex = 0;
    ushort indexBase = 0;
    uint32_t* vertexPtr = vertices;
    ushort* indexPtr = indices;
    std::vector<GrassPatchEntity::Row> rows((size_t)n);
    for (int i = 0; i < n; i++)
    {
        const float x0 = i * cellSize - PatchSize * 0.5f;
        const uint32_t* rowVertices = vertexPtr;
        // Plants with the same i follow each other in both buffers, so a first element and a count
        // describe the row.
        rows[i].firstIndex = (int)(indexPtr - indices);
        rows[i].firstVertex = nextVertex;
        for (int j = 0; j < n; j++)
        {
            const float z0 = j * cellSize - PatchSize * 0.5f;
            // With n = 10 and a jitter of 0.5, d is 0.5; the first plant starts from -5, and a
            // random value of 0.75 moves it to -4.75. Three table entries are used per plant, for
            // x, z and angle.
            const float x = x0 - d + 2.0f * d * GrassRandomTable::Get(r++);
            const float z = z0 - d + 2.0f * d * GrassRandomTable::Get(r++);
            const float angle = 0.0f + (360.0f * std::numbers::pi_v<float> / 180.0f - 0.0f) * GrassRandomTable::Get(r++);
            matrix44 m;
            // Turning before moving spins the plant about its own foot.
            m.RotateY(angle);
            m.Translate(vector3(x, 0.0f, z));
            GrassPlantMesh* plant = this->ChosenPlant(i * n + j);
            uint32_t* first = vertexPtr;
            vertexPtr = plant->WriteVertices(vertexPtr, m);
            indexPtr = plant->WriteIndices(indexPtr, indexBase);
            // A full patch of 65536 vertices wraps this to 0, but just after its last plant, when
            // no index remains to be written. nextVertex is an int and keeps the true count.
            indexBase = (ushort)(indexBase + plant->GetNumVertices());
            // Reads back the positions just written, so it must follow WriteVertices.
            this->FillMapLookups(vector3(x, 0.0f, z), first, nextVertex, plant->GetNumVertices());
            nextVertex += plant->GetNumVertices();
        }
        rows[i].numIndices = (int)(indexPtr - indices) - rows[i].firstIndex;
        rows[i].numVertices = nextVertex - rows[i].firstVertex;
        RowExtent(rowVertices, rows[i].numVertices, rows[i]);
    }
    nMeshGroup& group = newMesh->GetGroup(0);
    group.firstVertex = 0;
    group.numVertices = numVertices;
    group.firstIndex = 0;
    group.numIndices = numIndices;
    // Needs the buffer pointers, hence the call before the unlocks.
    newMesh->UpdateGroupBoundingBoxes((const float*)vertices, indices);
    newMesh->UnlockIndices();
    newMesh->UnlockVertices();
    // IsValid tests for this state.
    newMesh->SetState(nResource::Valid);
    this->mesh = newMesh;
    return rows;
}

void
GrassPatch::FillMapLookups(const vector3& plantPos, const uint32_t* vertices, int firstVertex, int count)
{
    GrassRenderer* renderer = GrassRenderer::Instance();
    GrassHeightMap* heightMap = renderer->GetHeightMap();
    GrassGroundMap* groundMap = renderer->GetGroundMap();
    n_assert(0 != this->mapLookupArray);
    n_assert(0 != heightMap);
    n_assert(0 != groundMap);
    // All vertices of a plant share the offset under its foot, which lets UpdateVertices read that
    // height once per plant.
    const int centreOffset = heightMap->GetTexelOffset(plantPos.x, plantPos.z);
    for (int k = 0; k < count; k++)
    {
        float v[3];
        std::memcpy(v, vertices + k * 6, sizeof(v));
        MapLookup& record = this->mapLookupArray[firstVertex + k];
        // Positions are relative to the patch centre, so the offsets stay right on any cell; the
        // weight offset still lacks the cell's block, which WriteGround adds.
        record.heightOffset = heightMap->GetTexelOffset(v[0], v[2]);
        record.weightOffset = groundMap->GetWeightTexelOffset(v[0], v[2]);
        record.centreHeightOffset = centreOffset;
        // Distance on the ground plane from foot to vertex, which WriteGround compares with the
        // rise or fall of the ground between them.
        record.distance = std::sqrt((v[0] - plantPos.x) * (v[0] - plantPos.x) + (v[2] - plantPos.z) * (v[2] - plantPos.z));
    }
}

void
GrassPatch::BuildSceneNode(const nString& name)
{
    // A window of 7 patches gives h = 3, a far distance of 35 and a near one of 25, so the range
    // spans the outermost ring of cells.
    const int h = GrassRenderer::Instance()->GetPatchArraySize() / 2;
    const float maxDist = h * PatchSize + PatchSize * 0.5f;
    const float minDist = maxDist - PatchSize;
    nKernelServer* kernel = nKernelServer::Instance();
    nRoot* pool = kernel->Lookup("/res/gfx");
    n_assert(0 != pool);
    // New and Clone create their node in the current directory, so it is switched to the folder
    // here and restored before the clone is checked.
    kernel->PushCwd(pool);
    nRoot* folder = pool->Find("grasspatches");
    if (!folder)
    {
        folder = kernel->New("nroot", "grasspatches");
    }
    kernel->SetCwd(folder);
    // The first plant's node lends its settings to the whole patch, whichever plants the mesh
    // holds.
    nShapeNode* plantNode = this->grassLibraryBackPointer->GetPlantMeshAt(0)->GetShapeNode();
    n_assert(0 != plantNode);
    nString nodeName = name.ExtractFileName();
    nShapeNode* clone = static_cast<nShapeNode*>(plantNode->Clone(nodeName.Get()));
    kernel->PopCwd();
    if (!clone)
    {
        n_error("GrassPatch: cloning the plant node of library '%s' for patch %d failed!", this->grassLibraryBackPointer->GetResourceName().Get(), this->patchIndex);
    }
    clone->SetMesh("");
    clone->SetMeshObject(this->mesh.get());
    clone->SetShader("grass");
    clone->SetTexture(nShaderState::DiffMap1, "GrassColorMapRT");
    clone->SetTexture(nShaderState::DiffMap2, "GrassLightMapRT");
    clone->SetTexture(nShaderState::DiffMap3, "GrassNormalMapRT");
    clone->SetTexture(nShaderState::DiffMap4, "GrassWeightMapRT");
    clone->SetFloat(nShaderState::MinDist, minDist);
    clone->SetFloat(nShaderState::MaxDist, maxDist);
    clone->LoadResources();
    this->sceneNode = clone;
}

void
GrassPatch::Clear()
{
    // Deactivating needs the entity, so it comes before the entity is dropped; node and mesh
    // follow. Each step tests for its object, so this also works on a patch that was never set up,
    // as in the first Setup.
    if (this->isActive)
    {
        this->Deactivate();
    }
    this->ReleaseEntity();
    if (this->sceneNode.isvalid())
    {
        this->sceneNode->Release();
        this->sceneNode.invalidate();
    }
    if (this->mesh.isvalid())
    {
        this->mesh->Release();
        this->mesh.invalidate();
    }
    if (this->mapLookupArray)
    {
        Memory::Free(Memory::ResourceHeap, this->mapLookupArray);
        this->mapLookupArray = 0;
    }
    this->grassLibraryBackPointer = 0;
    this->patchIndex = -1;
}

void
GrassPatch::ReleaseEntity()
{
    if (!this->graphicsEntity.isvalid())
    {
        return;
    }
    // an inactive entity may still hold the resource validated for it: activating and deactivating gives it back
    if (this->graphicsEntity->GetResource())
    {
        this->graphicsEntity->OnActivate();
        this->graphicsEntity->OnDeactivate();
    }
    this->graphicsEntity = nullptr;
}

void
GrassPatch::Reinitialize()
{
    n_assert(!this->IsValid());
    n_assert(0 != this->grassLibraryBackPointer);
    // Setup clears the patch first, which resets both members, so they are copied beforehand.
    GrassLibrary* lib = this->grassLibraryBackPointer;
    const int index = this->patchIndex;
    this->Setup(lib, index);
}

bool
GrassPatch::IsValid() const
{
    return this->mesh.isvalid() && (nResource::Valid == this->mesh->GetState());
}

void
GrassPatch::Activate(int channel)
{
    n_assert(!this->isActive);
    this->isActive = true;
    static const vector4 masks[4] = { vector4(1, 0, 0, 0), vector4(0, 1, 0, 0), vector4(0, 0, 1, 0), vector4(0, 0, 0, 1) };
    // Each mask picks the upper four bits of one channel's byte, so a weight of 15 or less counts
    // as no grass, while 16 is enough.
    static const uint32_t bits[4] = { 0x00F00000, 0x0000F000, 0x000000F0, 0xF0000000 };
    n_assert((channel >= 0) && (channel < 4));
    this->rgbaMask = masks[channel];
    this->channelBitMask = bits[channel];
    // The node is this patch's own clone, so the mask does not reach other patches.
    this->sceneNode->SetVector(nShaderState::RgbaMask, this->rgbaMask);
    this->graphicsEntity->ValidateResource();
    // WriteGround adds this to each vertex's weight offset, so it must be set before
    // UpdateVertices.
    this->weightCellOffset = GrassRenderer::Instance()->GetGroundMap()->GetWeightCellOffset(this->cell);
    this->UpdateVertices();
    matrix44 transform;
    // Cell 3 is centred at 30, the same spot the height map's camera stands over. The y stays 0
    // because the vertices carry the ground height themselves.
    transform.Translate(vector3(this->cell.x * PatchSize, 0.0f, this->cell.z * PatchSize));
    this->graphicsEntity->SetTransform(transform);
    Graphics::Server::Instance()->GetLevel()->AttachEntity(this->graphicsEntity.GetRaw());
}

void
GrassPatch::UpdateVertices()
{
    n_assert(this->isActive);
    GrassRenderer* renderer = GrassRenderer::Instance();
    GrassHeightMap* heightMap = renderer->GetHeightMap();
    GrassGroundMap* groundMap = renderer->GetGroundMap();
    // If either map cannot be locked, vertices and box keep what they held; the height map, once
    // begun, is ended on that path too.
    if (!heightMap->Begin(this->cell.x, this->cell.z, renderer->GetCameraTransform().GetPosition()))
    {
        return;
    }
    if (!groundMap->LockWeightMap())
    {
        heightMap->End();
        return;
    }
    nMesh2* patchMesh = this->mesh.get();
    uint32_t* vertices = (uint32_t*)patchMesh->LockVertices(0);
    float lowest = 10000.0f;
    float highest = -10000.0f;
    // Offsets are clamped to zero or more, so -1 matches none and the first vertex is sure to read
    // its foot height.
    int lastCentreOffset = -1;
    float c = 0.0f;
    const std::vector<GrassPatchEntity::Row>& rows = this->graphicsEntity->GetRows();
    for (int r = 0; r < (int)rows.size(); r++)
    {
        // the heights as written, which the shader draws the row's plants on
        float rowLowest = 0.0f;
        float rowHighest = 0.0f;
        const int first = rows[r].firstVertex;
        for (int i = first; i < first + rows[r].numVertices; i++)
        {
            const MapLookup& record = this->mapLookupArray[i];
            // A plant's vertices are consecutive and share this offset. Two neighbouring plants
            // over the same texel share the height as well, which is still correct.
            if (record.centreHeightOffset != lastCentreOffset)
            {
                c = heightMap->GetHeight(record.centreHeightOffset);
                lastCentreOffset = record.centreHeightOffset;
            }
            const float g = heightMap->GetHeight(record.heightOffset);
            const float written = this->WriteGround(vertices + i * 6, record, c, g, groundMap) / 256.0f;
            rowLowest = (i == first) ? written : std::min(rowLowest, written);
            rowHighest = (i == first) ? written : std::max(rowHighest, written);
            lowest = std::min(lowest, g);
            highest = std::max(highest, g);
        }
        this->graphicsEntity->SetRowGround(r, rowLowest, rowHighest);
    }
    patchMesh->UnlockVertices();
    groundMap->UnlockWeightMap();
    heightMap->End();
    bbox3 box = this->graphicsEntity->GetLocalBox();
    // The plants' own extents are added to the ground range: ground from 2 to 5 under plants
    // reaching from 0 to 1 gives a box from 2 to 6. In x and z the box is unchanged.
    box.vmin.y = lowest + this->meshBottom;
    box.vmax.y = highest + this->meshTop;
    this->graphicsEntity->SetLocalBox(box);
}

int16_t
GrassPatch::WriteGround(uint32_t* vertex, const MapLookup& record, float c, float g, const GrassGroundMap* groundMap) const
{
    // Ground steeper than 45 degrees between foot and vertex hides the vertex and puts it at foot
    // height: a distance of 0.3 with a height difference of 0.5 is hidden, one of 0.2 follows the
    // ground. Equal values follow it too, so a vertex right over the foot is not hidden by this
    // test.
    if (record.distance < std::fabs(g - c))
    {
        const int16_t height = FixedHeight(c);
        WriteHeightWord(vertex, height, 0);
        return height;
    }
    const uint32_t weight = groundMap->GetWeight(this->weightCellOffset + record.weightOffset);
    const int16_t height = FixedHeight(g);
    WriteHeightWord(vertex, height, (weight & this->channelBitMask) ? 1 : 0);
    return height;
}

void
GrassPatch::Deactivate()
{
    n_assert(this->isActive);
    // the level may have left the graphics server before the vegetation closes: the entity leaves whichever
    // cell holds it
    Graphics::Entity* entity = this->graphicsEntity.GetRaw();
    if (Graphics::Cell* cell = entity->GetCell())
    {
        cell->RemoveEntity(entity);
    }
    // Runs after the removal from the cell, and just for an entity that is still active by then.
    if (entity->IsActive())
    {
        entity->OnDeactivate();
    }
    this->isActive = false;
}

void
GrassPatch::UpdateMapTransform()
{
    const matrix44 m = GrassRenderer::Instance()->GetPatchArray()->GetMapTransform(this->cell);
    // Set on the entity's render context and not on the scene node, unlike the channel mask; it is
    // derived from the cell, which must be assigned by now.
    this->graphicsEntity->GetRenderContext().GetShaderOverrides().SetArg(nShaderState::TextureTransform0, nShaderArg(m));
}

Graphics::Entity*
GrassPatch::GetGraphicsEntity() const
{
    return this->graphicsEntity.GetRaw();
}
} // namespace Vegetation
