//------------------------------------------------------------------------------
//  gfx2/nd3d9server_draw.cc
//
//  The draw side of the server: binding meshes and drawing their ranges
//  through the current shader's passes.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "core/debug.h"
#include "gfx/device.h"
#include "gfx2/nd3d9mesh.h"
#include "gfx2/nshader2.h"

namespace
{
/// the mesh a reference holds, null for none
nMesh2*
HeldMesh(const nRef<nMesh2>& ref)
{
    return ref.isvalid() ? ref.get() : nullptr;
}
} // namespace

// Turns a number of vertices or indices into the number of primitives the device expects. 36
// indices make 12 triangles as a list, and 5 make 3 as a strip or fan. Left-over elements of a
// list are dropped by the integer division, so 7 indices still give 2 triangles.
uint32_t
nD3D9Server::GetD3DPrimTypeAndCount(PrimitiveType primType, int n, Gfx::PrimitiveType& d3dPrimType)
{
    // Signed on purpose of the subtraction: a strip with n = 1 gives -1, which the final test
    // turns into 0. An unsigned value would wrap to a huge count. An unknown type also ends with
    // 0.
    int count = 0;
    d3dPrimType = Gfx::PointList;
    switch (primType)
    {
        case PointList:     count = n;                                      break;
        case LineList:      d3dPrimType = Gfx::LineList;      count = n / 2; break;
        case LineStrip:     d3dPrimType = Gfx::LineStrip;     count = n - 1; break;
        case TriangleList:  d3dPrimType = Gfx::TriangleList;  count = n / 3; break;
        case TriangleStrip: d3dPrimType = Gfx::TriangleStrip; count = n - 2; break;
        case TriangleFan:   d3dPrimType = Gfx::TriangleFan;   count = n - 2; break;
    }
    // a strip or fan too short for one primitive draws none
    return (count > 0) ? (uint32_t)count : 0;
}

// Binds vertex and index buffer to the device, skipping the calls when the same pair is already
// held by the references. The comparison holds only while the references mirror the device, so
// code that unbinds buffers directly must clear them too, as ClearDeviceBindings does.
void
nD3D9Server::SetMesh(nMesh2* vertexMesh, nMesh2* indexMesh)
{
    n_assert(this->d3d9Device);
    if (!vertexMesh)
    {
        ReportFailure(this->d3d9Device->SetStreamSource(0, nullptr, 0, 0), "SetStreamSource() on D3D device failed!");
        ReportFailure(this->d3d9Device->SetIndices(nullptr), "SetIndices() on D3D device failed!");
    }
    else if ((vertexMesh != HeldMesh(this->refVertexMesh)) || (indexMesh != HeldMesh(this->refIndexMesh)))
    {
        // The cast is unchecked, so each mesh passed in must be an nD3D9Mesh with its vertex
        // buffer and declaration in place.
        nD3D9Mesh* d3dVertexMesh = static_cast<nD3D9Mesh*>(vertexMesh);
        Gfx::Buffer* d3dVBuf = d3dVertexMesh->GetVertexBuffer();
        Gfx::VertexDeclaration* d3dVDecl = d3dVertexMesh->GetVertexDeclaration();
        n_assert(d3dVBuf);
        n_assert(d3dVDecl);
        // Stays null for a missing or index-free mesh. Passing that null to SetIndices removes the
        // index buffer of the mesh bound before.
        Gfx::Buffer* d3dIBuf = nullptr;
        if (indexMesh && (indexMesh->GetNumIndices() > 0))
        {
            d3dIBuf = static_cast<nD3D9Mesh*>(indexMesh)->GetIndexBuffer();
            n_assert(d3dIBuf);
        }
        // The vertex width counts floats, while the device wants bytes: a width of 8 gives a
        // stride of 32.
        uint32_t stride = (uint32_t)vertexMesh->GetVertexWidth() * sizeof(float);
        ReportFailure(this->d3d9Device->SetStreamSource(0, d3dVBuf, 0, stride), "SetStreamSource() on D3D device failed!");
        ReportFailure(this->d3d9Device->SetVertexDeclaration(d3dVDecl), "SetVertexDeclaration() on D3D device failed!");
        ReportFailure(this->d3d9Device->SetIndices(d3dIBuf), "SetIndices() on D3D device failed!");
    }
    // Runs in every case, so that the references compared above match the meshes last passed in.
    nGfxServer2::SetMesh(vertexMesh, indexMesh);
}

// Draws the current index range once per pass of the current shader. Mesh, ranges and shader must
// be set before, and the call must lie between BeginScene and EndScene. It opens and closes the
// shader itself, unlike the NS variant.
void
nD3D9Server::DrawIndexed(PrimitiveType primType)
{
    n_assert(this->d3d9Device && this->inBeginScene);
    nShader2* shader = this->GetShader();
    n_assert(shader);
    Gfx::PrimitiveType d3dPrimType;
    uint32_t primCount = GetD3DPrimTypeAndCount(primType, this->indexRangeNum, d3dPrimType);
    int numPasses = shader->Begin(false);
    for (int pass = 0; pass < numPasses; pass++)
    {
        shader->BeginPass(pass);
        // The base vertex is 0, so indices are used as stored. The vertex range tells the device
        // which vertices the indices may touch and does not shift them.
        ReportFailure(this->d3d9Device->DrawIndexedPrimitive(d3dPrimType, 0, (uint32_t)this->vertexRangeFirst, (uint32_t)this->vertexRangeNum,
                                                     (uint32_t)this->indexRangeFirst, primCount),
              "DrawIndexedPrimitive() failed!");
        shader->EndPass();
    }
    shader->End();
}

// The same pass loop without indices, so the primitive count comes from the vertex range instead
// of the index range.
void
nD3D9Server::Draw(PrimitiveType primType)
{
    n_assert(this->d3d9Device && this->inBeginScene);
    nShader2* shader = this->GetShader();
    n_assert(shader);
    Gfx::PrimitiveType d3dPrimType;
    uint32_t primCount = GetD3DPrimTypeAndCount(primType, this->vertexRangeNum, d3dPrimType);
    int numPasses = shader->Begin(false);
    for (int pass = 0; pass < numPasses; pass++)
    {
        shader->BeginPass(pass);
        ReportFailure(this->d3d9Device->DrawPrimitive(d3dPrimType, (uint32_t)this->vertexRangeFirst, primCount), "DrawPrimitive() failed!");
        shader->EndPass();
    }
    shader->End();
}

// Draws once without Begin, BeginPass, EndPass and End, so the caller must have the shader and a
// pass open around it. This allows many draws within one pass.
void
nD3D9Server::DrawIndexedNS(PrimitiveType primType)
{
    n_assert(this->d3d9Device && this->inBeginScene);
    n_assert(this->refShader.isvalid());
    Gfx::PrimitiveType d3dPrimType;
    uint32_t primCount = GetD3DPrimTypeAndCount(primType, this->indexRangeNum, d3dPrimType);
    // Parameters changed after a pass has begun do not reach the device by themselves, so they are
    // committed before the draw.
    this->refShader->CommitChanges();
    ReportFailure(this->d3d9Device->DrawIndexedPrimitive(d3dPrimType, 0, (uint32_t)this->vertexRangeFirst, (uint32_t)this->vertexRangeNum,
                                                 (uint32_t)this->indexRangeFirst, primCount),
          "DrawIndexedPrimitive() failed!");
}

void
nD3D9Server::DrawNS(PrimitiveType primType)
{
    n_assert(this->d3d9Device && this->inBeginScene);
    n_assert(this->refShader.isvalid());
    Gfx::PrimitiveType d3dPrimType;
    uint32_t primCount = GetD3DPrimTypeAndCount(primType, this->vertexRangeNum, d3dPrimType);
    this->refShader->CommitChanges();
    ReportFailure(this->d3d9Device->DrawPrimitive(d3dPrimType, (uint32_t)this->vertexRangeFirst, primCount), "DrawPrimitive() failed!");
}
