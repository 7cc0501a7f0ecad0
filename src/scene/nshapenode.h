#pragma once
//------------------------------------------------------------------------------
//  nShapeNode
//
//  A material node that draws one group of a mesh resource, loaded by file
//  name under the node's mesh usage, with an optional scissor rectangle.
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "kernel/nautoref.h"
#include "kernel/nref.h"
#include "mathlib/rectangle.h"
#include "scene/nmaterialnode.h"

class nShapeNode : public nMaterialNode
{
public:
    /// static usage, no mesh
    nShapeNode();
    /// releases the mesh
    virtual ~nShapeNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load the shader, the textures and the mesh
    virtual bool LoadResources() override;
    /// release the textures and the mesh
    virtual void UnloadResources() override;
    /// true
    virtual bool HasGeometry() const override;
    /// true: a mesh drawn as it is stays inside the box of its render context
    virtual bool KeepsGeometryInBox() const override;
    /// true once a scissor rectangle was set
    virtual bool HasScissorRect() const override;
    /// bind the mesh and the group's ranges
    virtual bool ApplyGeometry(nSceneServer* sceneServer) override;
    /// draw the bound ranges, of a chunked group only the chunks in the view
    virtual bool RenderGeometry(nSceneServer* sceneServer, nRenderContext* renderContext) override;
    /// nothing
    virtual void RenderDebug(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix) override;
    /// set the graphics server's scissor rectangle
    virtual bool ApplyScissorRect() override;
    /// the usage the mesh is created with
    virtual int GetMeshUsage() const;

    /// set the mesh file name, releasing the current mesh
    void SetMesh(const char* name);
    /// the mesh file name, null when none
    const char* GetMesh() const;
    /// set the mesh group to draw
    void SetGroupIndex(int i);
    /// the mesh group to draw
    int GetGroupIndex() const;
    /// set the path of the mesh's resource loader
    void SetMeshResourceLoader(const char* path);
    /// the resource loader's path when it names an object, else null
    const char* GetMeshResourceLoader();
    /// set or clear the vertex shader usage bit
    void SetNeedsVertexShader(bool b);
    /// true when the vertex shader usage bit is set
    bool GetNeedsVertexShader() const;
    /// set the scissor rectangle
    void SetScissorRect(const rectangle& r);
    /// the scissor rectangle
    const rectangle& GetScissorRect() const;
    /// switch the scissor rectangle on or off
    void SetScissorRectEnabled(bool b);
    /// use a mesh the caller keeps alive, null to drop it; takes no reference
    void SetMeshObject(nMesh2* mesh);
    /// the mesh, loaded when needed; null without one
    nMesh2* GetMeshObject();
    /// load the mesh unless it is loaded or unnamed; false when loading fails
    bool LoadMesh();
    /// release the mesh
    void UnloadMesh();
    /// leave out (default) or draw the chunks of large groups that lie outside the view
    static void SetChunkCulling(bool b);

protected:
    /// true when a mesh is held and has its data
    bool IsMeshReady();
    /// draw the runs of a group's chunks that touch the view volume of the current transforms and its clip planes
    void DrawChunksInView(const nMeshGroup& group);
    /// draw the indices from first up to end, nothing when the range is empty
    static void DrawIndexRange(int first, int end);

    static bool ChunkCulling;

    bool scissorRectSet;
    int meshUsage;
    nRef<nMesh2> refMesh;
    rectangle scissorRect;
    nString meshName;
    int groupIndex;
    nAutoRef<nRoot> refMeshResourceLoader;
    /// true while refMesh holds a reference of its own
    bool ownsMesh;
};

inline const char*
nShapeNode::GetMesh() const
{
    return this->meshName.IsEmpty() ? nullptr : this->meshName.Get();
}

inline void
nShapeNode::SetGroupIndex(int i)
{
    this->groupIndex = i;
}

inline int
nShapeNode::GetGroupIndex() const
{
    return this->groupIndex;
}

inline void
nShapeNode::SetScissorRect(const rectangle& r)
{
    this->scissorRect = r;
    this->scissorRectSet = true;
}

inline void
nShapeNode::SetScissorRectEnabled(bool b)
{
    this->scissorRectSet = b;
}

inline const rectangle&
nShapeNode::GetScissorRect() const
{
    return this->scissorRect;
}
