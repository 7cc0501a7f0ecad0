//------------------------------------------------------------------------------
//  shadow2/nshadowcaster2.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadowcaster2.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nlight.h"
#include "kernel/nclassmodule.h"
#include "mathlib/matrix44.h"
#include "mathlib/nmath.h"
#include "mathlib/vector4.h"
#include "shadow2/nshadowserver2.h"

#include <algorithm>
#include <cmath>

// Builds the stencil shadow volume of one mesh group for one light. InitFromMesh checks the edges,
// sizes and fills the face records and gets the index mesh; after that UpdateFaceLitFlags marks
// the faces, and WriteVolume locks the buffers, writes the side quads and, for z-fail, the caps,
// unlocks and sets the result on the graphics server. The lit flags must be set before the write,
// as both write steps choose their vertices by them. UnloadVolumeData undoes InitFromMesh. The
// doubling helpers prepare the mesh layout the writers count on, where vertex 2i + 1 is the second
// copy of vertex 2i.
nImplementEngineClass(nShadowCaster2, "nresource");

namespace
{
// Fills an edge's face slot when the edge borders only one triangle.
const ushort NoFace = 0xffff;
/// a point whose clip w is not clearly above this share of its x and y is taken to lie behind the eye
const float MinClipW = 0.001f;

/// extend a screen box, NDC x and y, by a clip space point; false when it lies behind the eye or too close to
/// its plane to project reliably
bool
ExtendScreenBox(const vector4& clip, float& minX, float& minY, float& maxX, float& maxY)
{
    // The negated comparison also refuses a NaN and the zero vector. The limit scales with the
    // point: for x = 3 and y = 1 it is 0.004, so w = 0.003 is refused and w = 0.005 is divided.
    if (!(clip.w > MinClipW * (std::fabs(clip.x) + std::fabs(clip.y))))
    {
        return false;
    }
    const float x = clip.x / clip.w;
    const float y = clip.y / clip.w;
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    return true;
}
} // namespace

// A derived class's destructor has already run here, so virtual calls no longer reach its
// overrides; a derived caster with data of its own must unload in its own destructor.
nShadowCaster2::~nShadowCaster2()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nShadowCaster2::SaveCmds(nPersistServer* ps)
{
    return nResource::SaveCmds(ps);
}

void
nShadowCaster2::PrepareVolume(const nLight& /*light*/, const matrix44& /*lightTransform*/)
{
}

void
nShadowCaster2::DrawVolume()
{
}

void
nShadowCaster2::DrawDebug(const matrix44& /*modelMatrix*/)
{
}

bool
nShadowCaster2::GetCasterBox(bbox3& box) const
{
    // Without faces casterBox holds nothing meaningful, so the face count decides.
    if (this->faces.Size() == 0)
    {
        return false;
    }
    box = this->casterBox;
    return true;
}

/**
    Every vertex of the volume is a convex combination of the box's corners, in place or extruded with the same
    weights, and so is every point of its triangles in clip space. Where all those points have a positive w, each
    projected point is a convex combination of the projected ones, so their bounds hold the whole volume.
*/
rectangle
nShadowCaster2::VolumeScreenRect(const bbox3& box, const vector3& lightVector, bool directional,
                                 const matrix44& modelViewProjection, const vector2& margin)
{
    const rectangle whole(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    // Starting from the opposite screen edges clips the box on the way: a volume spanning x = 1.5
    // to 2 ends with minX = 1 and maxX = 2, which saturates to an empty strip at the right edge
    // when the margin is 0.
    float minX = 1.0f, minY = 1.0f, maxX = -1.0f, maxY = -1.0f;
    // With w = 0 the translation drops out, leaving the point at infinity towards which a
    // directional light pushes every vertex. All corners share it, so one test before the loop is
    // enough.
    const vector4 lightClip = modelViewProjection * vector4(lightVector, 0.0f);
    if (directional && !ExtendScreenBox(lightClip, minX, minY, maxX, maxY))
    {
        return whole;
    }
    for (int i = 0; i < 8; i++)
    {
        const vector4 corner = modelViewProjection * vector4(box.Corner(i), 1.0f);
        if (!ExtendScreenBox(corner, minX, minY, maxX, maxY))
        {
            return whole;
        }
        // a point light pushes each vertex along its own way from the light: (p - light, 0) in clip space
        if (!directional && !ExtendScreenBox(corner - (modelViewProjection * vector4(lightVector, 1.0f)), minX, minY, maxX, maxY))
        {
            return whole;
        }
    }
    // NDC y points up, the target's rows down
    return rectangle(vector2(Math::Saturate((minX + 1.0f) * 0.5f - margin.x), Math::Saturate((1.0f - maxY) * 0.5f - margin.y)),
                     vector2(Math::Saturate((maxX + 1.0f) * 0.5f + margin.x), Math::Saturate((1.0f - minY) * 0.5f + margin.y)));
}

bool
nShadowCaster2::InitFromMesh(nMesh2* mesh)
{
    n_assert(mesh);
    n_assert(!this->refIndexBuffer.isvalid());
    n_assert(this->faces.Size() == 0);
    const nMeshGroup& group = mesh->GetGroup(this->meshGroupIndex);
    // Checked before anything is allocated, so a refused mesh leaves the caster empty;
    // UnloadVolumeData, which asserts faces and an index mesh, must not follow a false result.
    if (!EdgesValid(mesh, group))
    {
        return false;
    }
    this->faces.SetSize(group.numIndices / 3);
    this->faces.Fill(Face());
    this->ComputeFaces(mesh, true);

    nMesh2* indexMesh = nGfxServer2::Instance()->NewMesh(this->GetFilename() + "_ib");
    this->refIndexBuffer = indexMesh;
    // The name depends on the file alone, so casters of different groups in one file can share
    // this mesh, and one already loaded is not set up again. Each write starts at index 0, so a
    // volume must be drawn before another caster on the same file writes its own.
    if (!indexMesh->IsLoaded())
    {
        indexMesh->SetVertexUsage(nMesh2::DynamicReadWrite | nMesh2::UsesVertexShader);
        indexMesh->SetIndexUsage(nMesh2::DynamicReadWrite | nMesh2::UsesVertexShader);
        indexMesh->SetVertexComponents(0);
        indexMesh->SetNumVertices(0);
        indexMesh->SetNumIndices(4 * mesh->GetNumIndices());
        indexMesh->SetNumEdges(0);
        indexMesh->Load();
    }
    return true;
}

// Guards the unchecked array accesses of WriteSideIndices. An edge without any face is refused
// because it has no lit flag to go by, and index + 1 must exist too: with 16 vertices, 14 passes
// and 15 does not. A group without edges passes and yields no side quads.
bool
nShadowCaster2::EdgesValid(nMesh2* mesh, const nMeshGroup& group)
{
    if (group.numEdges < 1)
    {
        return true;
    }
    const int faceBase = group.firstIndex / 3;
    const int numFaces = group.numIndices / 3;
    const int numVertices = mesh->GetNumVertices();
    const nMesh2::Edge* edges = mesh->LockEdges();
    bool valid = true;
    for (int e = group.firstEdge; valid && (e < group.firstEdge + group.numEdges); e++)
    {
        const nMesh2::Edge& edge = edges[e];
        const bool open0 = (NoFace == edge.fIndex[0]);
        const bool open1 = (NoFace == edge.fIndex[1]);
        valid = !(open0 && open1) &&
                (open0 || ((edge.fIndex[0] >= faceBase) && (edge.fIndex[0] < faceBase + numFaces))) &&
                (open1 || ((edge.fIndex[1] >= faceBase) && (edge.fIndex[1] < faceBase + numFaces))) &&
                ((edge.vIndex[0] + 1) < numVertices) && ((edge.vIndex[1] + 1) < numVertices);
    }
    mesh->UnlockEdges();
    return valid;
}

// The faces array must already have one record per triangle of the group. Lit flags are left as
// they were, so after moving vertices they have to be set again even if UpdateLightCache reports
// no change.
void
nShadowCaster2::ComputeFaces(nMesh2* mesh, bool normalize)
{
    n_assert(mesh);
    const nMeshGroup& meshGroup = mesh->GetGroup(this->meshGroupIndex);
    const int first = meshGroup.firstIndex;
    const float* vertices = mesh->LockVertices(0);
    const ushort* indices = mesh->LockIndices(0);
    const int width = mesh->GetVertexWidth();
    const int numFaces = this->faces.Size();
    n_assert(meshGroup.numIndices == (numFaces * 3));
    if (numFaces > 0)
    {
        // Seeding the box with a vertex of the group keeps the previous box, or the origin, from
        // leaking into the new one.
        const float* v = vertices + indices[first] * width;
        this->casterBox.vmin.Set(v[0], v[1], v[2]);
        this->casterBox.vmax = this->casterBox.vmin;
    }
    for (int i = 0; i < numFaces; i++)
    {
        const int k = first + 3 * i;
        const float* v0 = vertices + indices[k] * width;
        const float* v1 = vertices + indices[k + 1] * width;
        const float* v2 = vertices + indices[k + 2] * width;
        for (const float* v : { v0, v1, v2 })
        {
            this->casterBox.Extend(v[0], v[1], v[2]);
        }
        const vector3 p0(v0[0], v0[1], v0[2]);
        Face& face = this->faces[i];
        face.normal = vector3::Cross(vector3(v1[0], v1[1], v1[2]) - p0, vector3(v2[0], v2[1], v2[2]) - p0);
        if (normalize)
        {
            face.normal.Normalize();
        }
        face.point = p0;
    }
    mesh->UnlockIndices();
    mesh->UnlockVertices();
}

// Compares with the last accepted vector, not the last one seen, so slow movement adds up: steps
// of 0.0004 along one axis report a change on the third. Only one light is remembered; two lights
// taking turns on one caster report a change each time.
bool
nShadowCaster2::UpdateLightCache(const nLight& light, const matrix44& lightTransform)
{
    const int type = (int)light.GetType();
    const vector3 vec = (nLight::Directional == type) ? lightTransform.GetZAxis() : lightTransform.GetPosition();
    if ((type == this->lightType) && vec.IsEqual(this->lightVector, 0.001f))
    {
        return false;
    }
    this->lightType = type;
    this->lightVector = vec;
    return true;
}

// A face counts as lit when its normal points along the light's travel: the Z axis for a
// directional light, the way from the light to the face for a point light. With normal (0, 0, 1),
// face point z = 5 and light z = 2 the product is 3, so it is lit. Only the sign matters, so
// normals need no unit length, and a face seen edge-on is unlit.
void
nShadowCaster2::UpdateFaceLitFlags(const nLight& light, const matrix44& lightTransform)
{
    const int numFaces = this->faces.Size();
    switch (light.GetType())
    {
    case nLight::Directional:
    {
        const vector3 dir = lightTransform.GetZAxis();
        for (int i = 0; i < numFaces; i++)
        {
            this->faces[i].lit = this->faces[i].normal.Dot(dir) > 0.0f;
        }
        break;
    }
    case nLight::Point:
    {
        const vector3 pos = lightTransform.GetPosition();
        for (int i = 0; i < numFaces; i++)
        {
            Face& face = this->faces[i];
            face.lit = face.normal.Dot(face.point - pos) > 0.0f;
        }
        break;
    }
    default:
        n_error("nShadowCaster2::UpdateFaceLitFlags(): unsupported light type!");
        break;
    }
}

// Must be paired with EndWriteIndices: the asserts stop a second start while the pointers of the
// first are still set.
void
nShadowCaster2::BeginWriteIndices(nMesh2* mesh)
{
    n_assert(0 == this->srcMesh);
    n_assert(0 == this->srcIndices);
    n_assert(0 == this->srcEdges);
    n_assert(0 == this->indexBufferStart);
    n_assert(0 == this->indexBufferCurrent);
    n_assert(mesh);
    nMesh2* indexMesh = this->refIndexBuffer.get();
    this->indexBufferStart = indexMesh->LockIndices(0);
    this->indexBufferCurrent = this->indexBufferStart;
    this->indexBufferEnd = this->indexBufferStart + indexMesh->GetNumIndices();
    this->drawNumIndices = 0;
    this->srcMesh = mesh;
    this->srcIndices = mesh->LockIndices(0);
    this->srcEdges = mesh->LockEdges();
    this->volumeValid = true;
}

void
nShadowCaster2::WriteSideIndices()
{
    n_assert(this->indexBufferCurrent);
    n_assert(this->srcMesh);
    n_assert(this->srcEdges);
    const nMeshGroup& group = this->srcMesh->GetGroup(this->meshGroupIndex);
    // 32-bit counters: 16-bit ones truncate large meshes or never end
    const int faceBase = group.firstIndex / 3;
    const int endEdge = group.firstEdge + group.numEdges;
    for (int e = group.firstEdge; e < endEdge; e++)
    {
        // Edges number faces across the whole mesh, while the records start at the group: with
        // firstIndex 300, faceBase is 100 and face 104 is record 4. An edge with one face always
        // gives a quad, one with two faces only where their flags differ.
        const nMesh2::Edge& edge = this->srcEdges[e];
        const ushort f0 = edge.fIndex[0];
        const ushort f1 = edge.fIndex[1];
        bool lit;
        if (NoFace == f0)
        {
            lit = this->faces[f1 - faceBase].lit;
        }
        else if (NoFace == f1)
        {
            lit = this->faces[f0 - faceBase].lit;
        }
        else
        {
            lit = this->faces[f0 - faceBase].lit;
            if (lit == this->faces[f1 - faceBase].lit)
            {
                continue;
            }
        }
        // The direction of the edge sets the winding of the quad. Between two faces, edge 10-14
        // gives 10, 14, 11 and 14, 15, 11 when the first face is lit, and 14, 10, 15 and 10, 11,
        // 15 when the second is.
        const ushort a = lit ? edge.vIndex[0] : edge.vIndex[1];
        const ushort b = lit ? edge.vIndex[1] : edge.vIndex[0];
        if (this->indexBufferCurrent >= (this->indexBufferEnd - 6))
        {
            this->volumeValid = false;
            continue;
        }
        ushort* dst = this->indexBufferCurrent;
        dst[0] = a;
        dst[1] = b;
        dst[2] = a + 1;
        dst[3] = b;
        dst[4] = b + 1;
        dst[5] = a + 1;
        this->indexBufferCurrent += 6;
    }
}

// Closes the volume: lit triangles use the first vertex copy, the others the second, both with
// reversed winding. Triangle 4, 6, 8 becomes 4, 8, 6 when lit and 5, 9, 7 when not.
void
nShadowCaster2::WriteCapIndices()
{
    n_assert(this->indexBufferCurrent);
    n_assert(this->srcIndices);
    n_assert(this->srcMesh);
    const int numFaces = this->faces.Size();
    // Tested once for all caps, so the loop needs no check. A mesh of 300 indices has 1200 slots;
    // a group of 100 triangles needs 300 of them, which leaves room for at most 149 side quads.
    if (this->indexBufferCurrent >= (this->indexBufferEnd - 3 * numFaces))
    {
        this->volumeValid = false;
        return;
    }
    const int first = this->srcMesh->GetGroup(this->meshGroupIndex).firstIndex;
    ushort* dst = this->indexBufferCurrent;
    for (int i = 0; i < numFaces; i++)
    {
        const ushort* src = this->srcIndices + first + 3 * i;
        const ushort offset = this->faces[i].lit ? 0 : 1;
        *dst++ = src[0] + offset;
        *dst++ = src[2] + offset;
        *dst++ = src[1] + offset;
    }
    this->indexBufferCurrent = dst;
}

void
nShadowCaster2::EndWriteIndices()
{
    n_assert(0 != this->srcMesh);
    n_assert(0 != this->srcIndices);
    n_assert(0 != this->srcEdges);
    n_assert(0 == this->drawNumIndices);
    n_assert(0 != this->indexBufferStart);
    n_assert(0 != this->indexBufferCurrent);
    this->srcMesh->UnlockEdges();
    this->srcMesh->UnlockIndices();
    this->srcMesh = nullptr;
    this->srcEdges = nullptr;
    this->srcIndices = nullptr;
    this->refIndexBuffer->UnlockIndices();
    // The count is also stored for a volume that did not fit, so volumeValid has to be checked
    // before it is used.
    this->drawNumIndices = int(this->indexBufferCurrent - this->indexBufferStart);
    this->indexBufferStart = nullptr;
    this->indexBufferCurrent = nullptr;
    this->indexBufferEnd = nullptr;
}

void
nShadowCaster2::WriteVolume(nMesh2* mesh)
{
    this->BeginWriteIndices(mesh);
    this->WriteSideIndices();
    if (nShadowServer2::Instance()->GetUseZFail())
    {
        this->WriteCapIndices();
    }
    this->EndWriteIndices();
    // When the volume did not fit, the graphics server keeps the mesh and ranges set earlier, so a
    // draw must first ask IsVolumeValid.
    if (this->volumeValid)
    {
        nGfxServer2* gfx = nGfxServer2::Instance();
        const nMeshGroup& group = mesh->GetGroup(this->meshGroupIndex);
        gfx->SetMesh(mesh, this->refIndexBuffer.get());
        gfx->SetVertexRange(group.firstVertex, group.numVertices);
        gfx->SetIndexRange(0, this->drawNumIndices);
    }
}

void
nShadowCaster2::UnloadVolumeData()
{
    n_assert(this->refIndexBuffer.isvalid());
    n_assert(this->faces.Size() > 0);
    this->faces.SetSize(0);
    // Gives back only this caster's reference; clearing it afterwards lets the asserts of a later
    // InitFromMesh pass.
    this->refIndexBuffer->Release();
    this->refIndexBuffer.invalidate();
}

// Source vertex i lands at 2i and 2i + 1, so dst needs room for 8 * numVertices floats. srcWidth
// counts floats and must be at least 3; components after the position are skipped.
void
nShadowCaster2::WriteDoubledVertices(const float* src, int numVertices, int srcWidth, float* dst)
{
    for (int i = 0; i < numVertices; i++, src += srcWidth)
    {
        for (int w = 0; w < 2; w++)
        {
            *dst++ = src[0];
            *dst++ = src[1];
            *dst++ = src[2];
            *dst++ = float(w);
        }
    }
}

// Must run exactly once on a copied buffer. Indices are 16 bits wide, so 32767 is the highest that
// survives: it becomes 65534, with its twin at 65535, while 32768 would wrap to 0. Face numbers in
// the edges stay, as the triangles do not change.
void
nShadowCaster2::DoubleIndices(ushort* indices, int numIndices, nMesh2::Edge* edges, int numEdges)
{
    for (int i = 0; i < numIndices; i++)
    {
        indices[i] *= 2;
    }
    for (int i = 0; i < numEdges; i++)
    {
        edges[i].vIndex[0] *= 2;
        edges[i].vIndex[1] *= 2;
    }
}

// Index and edge ranges carry over as they are, because doubling changes the values in those
// buffers and not their number.
void
nShadowCaster2::CopyGroupsDoubled(nMesh2* dst, int numGroups, const nMeshGroup* srcGroups)
{
    dst->SetNumGroups(numGroups);
    for (int i = 0; i < numGroups; i++)
    {
        nMeshGroup& group = dst->GetGroup(i);
        group = srcGroups[i];
        group.firstVertex *= 2;
        group.numVertices *= 2;
    }
}
