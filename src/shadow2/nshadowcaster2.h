#pragma once
//------------------------------------------------------------------------------
//  nShadowCaster2
//
//  Base of the shadow casters: turns the triangles of one mesh group into a
//  stencil shadow volume for one light. The shadow mesh holds every vertex
//  twice, as (x, y, z, 0) and (x, y, z, 1); its indices and edges name the
//  first copy, index + 1 the second. Each frame the volume's index list (side
//  quads along the silhouette, caps in z-fail mode) is written into the
//  shared index mesh "<file>_ib".
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "kernel/nref.h"
#include "mathlib/bbox3.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector3.h"
#include "resource/nresource.h"
#include "util/fixedarray.h"

class matrix44;
class nLight;

class nShadowCaster2 : public nResource
{
public:
    /// unload when still loaded
    virtual ~nShadowCaster2();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// build the volume for a light, given with its transform in the caster's model space
    virtual void PrepareVolume(const nLight& light, const matrix44& lightTransform);
    /// draw the volume within the shadow shader's current pass
    virtual void DrawVolume();
    /// draw the shadow mesh as a debug shape at the model matrix
    virtual void DrawDebug(const matrix44& modelMatrix);
    /// the model space box of the vertices the volume is built from; false when not known
    bool GetCasterBox(bbox3& box) const;

    /// the part of the target (0..1, row 0 at the top) that the volume of the vertices within a model space box
    /// can cover, extruded away from a light given in model space (a direction or a position), grown by a margin;
    /// the whole target where the volume may reach behind the eye
    static rectangle VolumeScreenRect(const bbox3& box, const vector3& lightVector, bool directional,
                                      const matrix44& modelViewProjection, const vector2& margin);

    /// set the mesh group that casts the shadow
    void SetMeshGroupIndex(int i);
    /// the mesh group that casts the shadow
    int GetMeshGroupIndex() const;
    /// false when the last volume did not fit the index mesh
    bool IsVolumeValid() const;
    /// number of indices of the last complete volume
    int GetDrawNumIndices() const;

protected:
    /// a triangle of the mesh group
    struct Face
    {
        vector3 normal;
        vector3 point;
        bool lit = false;
    };

    /// build the face records and the index mesh; false when the edges are unusable
    bool InitFromMesh(nMesh2* mesh);
    /// true when the group's edges name faces of the group and vertices of the mesh
    static bool EdgesValid(nMesh2* mesh, const nMeshGroup& group);
    /// recompute normal and point of every face, and the box of their vertices
    void ComputeFaces(nMesh2* mesh, bool normalize);
    /// true when the light differs from the one seen last
    bool UpdateLightCache(const nLight& light, const matrix44& lightTransform);
    /// set the lit flag of every face
    void UpdateFaceLitFlags(const nLight& light, const matrix44& lightTransform);
    /// lock the index mesh and the shadow mesh for writing a volume
    void BeginWriteIndices(nMesh2* mesh);
    /// append the side quads of the silhouette edges
    void WriteSideIndices();
    /// append the light and dark caps, whole or not at all
    void WriteCapIndices();
    /// unlock everything and remember the index count
    void EndWriteIndices();
    /// write the volume of the shadow mesh and set it on the graphics server
    void WriteVolume(nMesh2* mesh);
    /// release the faces and the index mesh
    void UnloadVolumeData();
    /// copy a mesh's vertices doubled, as (x, y, z, 0) and (x, y, z, 1), into a four-float vertex buffer
    static void WriteDoubledVertices(const float* src, int numVertices, int srcWidth, float* dst);
    /// double the vertex indices of an index buffer and of an edge buffer
    static void DoubleIndices(ushort* indices, int numIndices, nMesh2::Edge* edges, int numEdges);
    /// set a shadow mesh's groups from a source's groups, vertex ranges doubled
    static void CopyGroupsDoubled(nMesh2* dst, int numGroups, const nMeshGroup* srcGroups);

    nRef<nMesh2> refIndexBuffer;
    Util::FixedArray<Face> faces;
    /// the box of the faces' vertices, valid when there is a face
    bbox3 casterBox;
    int meshGroupIndex = 0;
    int lightType = 4;
    vector3 lightVector;
    ushort* indexBufferStart = nullptr;
    ushort* indexBufferCurrent = nullptr;
    ushort* indexBufferEnd = nullptr;
    bool volumeValid = false;
    int drawNumIndices = 0;
    nMesh2* srcMesh = nullptr;
    ushort* srcIndices = nullptr;
    nMesh2::Edge* srcEdges = nullptr;
};

//------------------------------------------------------------------------------
inline void
nShadowCaster2::SetMeshGroupIndex(int i)
{
    this->meshGroupIndex = i;
}

inline int
nShadowCaster2::GetMeshGroupIndex() const
{
    return this->meshGroupIndex;
}

inline bool
nShadowCaster2::IsVolumeValid() const
{
    return this->volumeValid;
}

inline int
nShadowCaster2::GetDrawNumIndices() const
{
    return this->drawNumIndices;
}
