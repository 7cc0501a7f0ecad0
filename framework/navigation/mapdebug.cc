//------------------------------------------------------------------------------
//  navigation/mapdebug.cc
//------------------------------------------------------------------------------
#include "navigation/map.h"
#include "game/inputtimesource.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "resource/nresourceserver.h"
#include "util/rand15.h"

#include <algorithm>
#include <limits>

namespace Navigation
{
namespace
{
/// links are collected around the camera up to this distance
const float DebugLineDistance = 50.0f;
/// input time between two collections of the links (seconds)
const double DebugLineInterval = 1.0;
/// vertices of the dynamic mesh of the links
const int DebugMeshVertices = 50000;
/// nodes are marked up to this distance from the node in front of the camera
const float DebugNodeDistance = 10.0f;
/// weights above this count as weighted
const float WeightEpsilon = 0.0000001f;

/// a unit shape scaled and placed 0.1 above a node
matrix44
MarkerTransform(const vector3& position, float scale)
{
    // Scaling comes before the translation, so the position and the 0.1 lift are not scaled with
    // the shape.
    matrix44 model;
    model.Scale(vector3(scale, scale, scale));
    model.Translate(position + vector3(0.0f, 0.1f, 0.0f));
    return model;
}
} // namespace

// An empty line list ends the drawing here, so the node markers also stay away when no link was
// collected near the camera.
void
Map::RenderDebug()
{
    this->CollectDebugLines();
    if (this->debugLines.IsEmpty())
    {
        return;
    }
    this->DrawDebugLines();
    this->DrawDebugNodes();
}

// Refills debugLines with point pairs, two entries for one link. A filled list is kept until more
// than DebugLineInterval has passed; an empty one is collected again on the next call, because the
// interval counts only while lines exist.
void
Map::CollectDebugLines()
{
    const double now = Game::InputTimeSource::Instance()->GetTime();
    if (!this->debugLines.IsEmpty() && ((now - this->debugLinesTime) <= DebugLineInterval))
    {
        return;
    }
    this->debugLines.Clear();
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    n_assert(camera);
    // Without nodes the list stays empty and debugLinesTime keeps its old value, so RenderDebug
    // draws nothing.
    if (this->nodes.IsEmpty())
    {
        return;
    }
    const Util::Array<int32_t> near = this->GetNodesInRadius(camera->GetTransform().GetPosition(), DebugLineDistance);
    for (int i = 0; i < near.Size(); i++)
    {
        const int32_t nodeIndex = near[i];
        const Node& node = this->nodes[nodeIndex];
        for (int n = 0; n < node.numNeighbors; n++)
        {
            const int32_t neighbor = this->GetNeighbor(nodeIndex, n);
            // A link is taken from its higher-numbered end, so a link stored at both nodes gives
            // one line: 7-3 is appended at node 7 and skipped at node 3.
            if (neighbor < nodeIndex)
            {
                // Scales the random number to a height between 0 and 0.1, for example 16384 to
                // about 0.05. Only this end of the line is raised; the neighbor's end stays at its
                // node.
                const float lift = (float)Util::Rand15() / 32767.0f * 0.1f;
                this->debugLines.Append(node.position + vector3(0.0f, lift, 0.0f));
                this->debugLines.Append(this->nodes[neighbor].position);
            }
        }
    }
    this->debugLinesTime = now;
}

void
Map::DrawDebugLines()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The mesh is created on the first draw and reused afterwards.
    if (!this->dynMesh.IsValid())
    {
        this->dynMesh.Initialize(nMesh2::Coord, DebugMeshVertices, "navMap_");
    }
    n_assert(this->dynMesh.IsValid());
    // The points are already in world space, so the model transform is the identity until the
    // matching PopTransform.
    gfx->PushTransform(nGfxServer2::Model, matrix44());
    nShader2* shd = static_cast<nShader2*>(nResourceServer::Instance()->FindResource("shape", nResource::Shader));
    n_assert(0 != shd);
    // Kept so that the shader in use before the call can be set again at the end.
    nShader2* previousShader = gfx->GetShader();
    gfx->SetShader(shd);
    int numPasses = shd->Begin(true);
    n_assert(1 == numPasses);
    shd->BeginPass(0);
    if (shd->IsParameterUsed(nShaderState::MatDiffuse))
    {
        shd->SetVector4(nShaderState::MatDiffuse, vector4(0.2f, 1.0f, 0.2f, 0.8f));
    }
    float* dst = nullptr;
    int granted = 0;
    int firstVertex = 0;
    this->dynMesh.Begin();
    // One chunk is requested for the whole list. When fewer vertices are granted than asked for,
    // the remaining lines are left out of this draw: 7 granted of 10 leaves 6 written, which is
    // three lines.
    this->dynMesh.BeginChunk(this->debugLines.Size(), dst, granted);
    // whole lines only
    const int written = std::min(granted, this->debugLines.Size()) & ~1;
    for (int i = 0; i < written; i++)
    {
        const vector3& v = this->debugLines[i];
        *dst++ = v.x;
        *dst++ = v.y;
        *dst++ = v.z;
    }
    // Reports the vertices really written and receives where the chunk starts in the mesh, which
    // SetVertexRange needs below.
    this->dynMesh.EndChunk(written, firstVertex);
    this->dynMesh.End();
    nMesh2* mesh = this->dynMesh.GetMesh();
    gfx->SetMesh(mesh, mesh);
    gfx->SetVertexRange(firstVertex, written);
    gfx->DrawNS(nGfxServer2::LineList);
    gfx->SetMesh(nullptr, nullptr);
    shd->EndPass();
    shd->End();
    gfx->SetShader(previousShader);
    gfx->PopTransform(nGfxServer2::Model);
}

void
Map::DrawDebugNodes()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    const matrix44& invView = gfx->GetTransform(nGfxServer2::InvView);
    // The camera looks along its negative z axis, so subtracting the axis gives a point 10 units
    // in front of it.
    const vector3 ahead = invView.GetPosition() - invView.GetZAxis() * 10.0f;
    // The tree has to match the current nodes before it is asked for the nearest one.
    if (this->kdTreeDirty)
    {
        this->BuildKdTree();
    }
    float maxDistance = std::numeric_limits<float>::max();
    vector3 nearestPosition;
    int32_t nearest = -1;
    if (!this->kdTree.GetNearest(ahead, maxDistance, nearestPosition, nearest))
    {
        return;
    }
    // The circle is centred on the node found, not on the point in front of the camera, so nodes
    // are marked even when that point is far from the map.
    const Util::Array<int32_t> marked = this->GetNodesInRadius(nearestPosition, DebugNodeDistance);
    gfx->BeginShapes();
    for (int i = 0; i < marked.Size(); i++)
    {
        const Node& node = this->nodes[marked[i]];
        const float w = node.weight;
        if (w > WeightEpsilon)
        {
            // The blue part falls as the weight grows: a weight of 0.1 gives 0.6, and 0.25 gives
            // black.
            gfx->DrawShape(nGfxServer2::Sphere, MarkerTransform(node.position, 0.1f), vector4(0.0f, 0.0f, 1.0f - w / 0.25f, 0.75f));
        }
        const matrix44 box = MarkerTransform(node.position, 0.05f);
        // The first matching state picks the box colour: disabled is black, then border is red,
        // then weighted is white. An enabled inner node without weight gets no box.
        if (!node.enabled)
        {
            gfx->DrawShape(nGfxServer2::Box, box, vector4(0.0f, 0.0f, 0.0f, 1.0f));
        }
        else if (node.border)
        {
            gfx->DrawShape(nGfxServer2::Box, box, vector4(1.0f, 0.0f, 0.0f, 1.0f));
        }
        else if (w > WeightEpsilon)
        {
            gfx->DrawShape(nGfxServer2::Box, box, vector4(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    gfx->EndShapes();
}
} // namespace Navigation
