#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeBillboardRenderer
//
//  Collects the tree instances that draw their billboard level in a tree
//  frame, sorts them far to near, stamps each instance into its tree's
//  billboard vertices and copies them into one dynamic mesh that one render
//  context hands to the scene server. What does not fit the mesh is left
//  out from the farthest on. One per thread.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/singleton.h"
#include "kernel/nref.h"
#include "mathlib/vector3.h"
#include "scene/nrendercontext.h"
#include "util/array.h"

class nMesh2;

namespace Forest2
{
class TreeInstance;
class TreeBillboardGraphicsEntity;

class TreeBillboardRenderer : public Core::RefCounted
{
    CoreDeclareClass(TreeBillboardRenderer);
    DeclareThreadLocalSingleton(TreeBillboardRenderer);

public:
    /// vertices of the billboard mesh
    static const int MaxNumVertices = 65536;
    /// 16-bit indices of the billboard mesh
    static const int MaxNumIndices = 131072;
    /// vertex components of the billboard mesh
    static const int MeshVertexComponents = 0xC14015;

    /// one collected billboard: the sort key 1 / distance and the instance
    struct Entry
    {
        float key;
        TreeInstance* instance;

        /// ascending keys: the farthest first
        bool operator<(const Entry& rhs) const
        {
            return this->key < rhs.key;
        }
    };

    /// constructor, becomes the thread's renderer
    TreeBillboardRenderer();
    /// destructor, the renderer must be discarded
    virtual ~TreeBillboardRenderer();

    /// create the billboard mesh
    void Setup();
    /// release the billboard mesh
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// create the billboard entity and attach it to the current graphics level
    void OpenLevel();
    /// forget the billboards and remove the billboard entity
    void CloseLevel();
    /// forget the collected billboards
    void Clear();
    /// the light render context the billboards are linked to in this frame, or null
    void SetLightLink(nRenderContext* lightContext);
    /// the light render context of this frame, or null
    nRenderContext* GetLightLink() const;
    /// begin a tree frame
    void Begin();
    /// collect an instance that draws its billboard level
    void AddTreeInstance(TreeInstance* instance);
    /// sort, fill the mesh and attach the billboards to the scene
    void End();

    /// the billboard mesh
    nMesh2* GetMesh() const;
    /// the render context of all billboards
    nRenderContext& GetRenderContext();
    /// the billboards collected in this frame (sorted after End)
    const Util::Array<Entry>& GetEntries() const;
    /// the number of entries End wrote into the mesh
    int GetNumDrawn() const;
    /// the billboard entity while a level is open
    TreeBillboardGraphicsEntity* GetGraphicsEntity() const;

private:
    /// create the mesh's empty buffers
    void LoadMesh();
    /// the first entry from which on the nearest entries fit the mesh
    int FindFirstFitting();
    /// write the entries from an index on into the mesh and attach the render context
    void FillMesh(int first);

    vector3 cameraPos;
    Util::Array<Entry> treeInstances;
    nRef<nMesh2> refMesh;
    Ptr<TreeBillboardGraphicsEntity> graphicsEntity;
    nRenderContext* lightLink;
    nRenderContext renderContext;
    int numDrawn;
    bool overflowReported;
    bool isValid;
    bool inBegin;
};

//------------------------------------------------------------------------------
inline bool
TreeBillboardRenderer::IsValid() const
{
    return this->isValid;
}

inline nRenderContext*
TreeBillboardRenderer::GetLightLink() const
{
    return this->lightLink;
}

inline nRenderContext&
TreeBillboardRenderer::GetRenderContext()
{
    return this->renderContext;
}

inline const Util::Array<TreeBillboardRenderer::Entry>&
TreeBillboardRenderer::GetEntries() const
{
    return this->treeInstances;
}

inline int
TreeBillboardRenderer::GetNumDrawn() const
{
    return this->numDrawn;
}
} // namespace Forest2
