//------------------------------------------------------------------------------
//  gfx2/nd3d9server_shapes.cc
//
//  Debug shapes drawn with the shape shader, user primitives from main
//  memory, and screen-space lines scaled to the current target. Without
//  the shape shader the shape calls warn once and draw nothing.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "gfx/device.h"
#include "gfx/linedrawer.h"
#include "gfx/shapes/shapegeometry.h"
#include "gfx/shapes/shapemesh.h"
#include "gfx/vertexdeclaration.h"
#include "gfx2/ndxtrace.h"
#include "gfx2/nshader2.h"

namespace
{
/// the device primitive of a server primitive type, 0 for any other
Gfx::PrimitiveType
DevicePrimitive(nGfxServer2::PrimitiveType type)
{
    switch (type)
    {
        case nGfxServer2::PointList: return Gfx::PointList;
        case nGfxServer2::LineList: return Gfx::LineList;
        case nGfxServer2::LineStrip: return Gfx::LineStrip;
        case nGfxServer2::TriangleList: return Gfx::TriangleList;
        case nGfxServer2::TriangleStrip: return Gfx::TriangleStrip;
        case nGfxServer2::TriangleFan: return Gfx::TriangleFan;
        default: return (Gfx::PrimitiveType)0;
    }
}

/// the index format of an index type: 0 16-bit, 1 32-bit, else unknown
Gfx::Format
IndexFormat(int indexType)
{
    return (0 == indexType) ? Gfx::FmtIndex16 : ((1 == indexType) ? Gfx::FmtIndex32 : Gfx::FmtUnknown);
}

/// one shape mesh with its creation failure text
struct ShapeRecipe
{
    // A plain function pointer, which the captureless lambdas in the table convert to; the
    // geometry is built only when CreateShapeObjects() calls it.
    Gfx::ShapeGeometry (*make)();
    const char* failure;
};

// Indexed by ShapeType, so the rows must keep the order of that enum. A new shape type needs a row
// here: a missing one leaves a null make, which CreateShapeObjects() would call.
const ShapeRecipe ShapeRecipes[nGfxServer2::NumShapeTypes] = {
    { [] { return Gfx::MakeBox(1.0f, 1.0f, 1.0f); }, "nD3D9Server::DeviceOpen(): D3DXCreateBox() failed!" },
    { [] { return Gfx::MakeCylinder(1.0f, 1.0f, 1.0f, 18, 1); }, "nD3D9Server::DeviceOpen(): D3DXCreateCylinder() failed!" },
    { [] { return Gfx::MakeSphere(1.0f, 12, 6); }, "nD3D9Server::DeviceOpen(): D3DXCreateSphere() failed!" },
    { [] { return Gfx::MakeTorus(1.0f, 0.5f, 18, 12); }, "nD3D9Server::DeviceOpen(): D3DXCreateTorus() failed!" },
    { [] { return Gfx::MakeTeapot(); }, "nD3D9Server::DeviceOpen(): D3DXCreateTeapot() failed!" },
};
} // namespace

void
nD3D9Server::CreateShapeObjects()
{
    // The line drawer, the shape meshes and the declaration are all made from the device, so this
    // may run only after the device has been created.
    n_assert(this->d3d9Device);
    Gfx::Result hr = Gfx::LineDrawer::Create(this->d3d9Device, &this->d3dxLine);
    n_dxtrace(hr, "nD3D9Server::DeviceOpen(): D3DXCreateLine() failed!");
    for (int i = 0; i < NumShapeTypes; i++)
    {
        // The result goes straight into the slot that DrawShape() looks up, replacing the pointer
        // there without deleting it; ReleaseShapeObjects() has to come between two calls.
        hr = Gfx::ShapeMesh::Create(this->d3d9Device, ShapeRecipes[i].make(), &this->shapeMeshes[i]);
        n_dxtrace(hr, ShapeRecipes[i].failure);
    }
    // One element, three floats at offset 0: user primitives feed only a position to the shader,
    // and anything further in a wider vertex is stepped over.
    const Gfx::VertexElement positions[] = { { 0, 0, Gfx::DeclFloat3, 0, Gfx::UsagePosition, 0 }, Gfx::DeclEnd() };
    hr = this->d3d9Device->CreateVertexDeclaration(positions, &this->primitiveDeclaration);
    n_dxtrace(hr, "nD3D9Server::DeviceOpen(): CreateVertexDeclaration() failed!");
}

void
nD3D9Server::ReleaseShapeObjects()
{
    // Taken as a reference to the pointer, so the null lands in the array itself. Since deleting
    // null does nothing, a repeated call or a partly filled array does no harm.
    for (Gfx::ShapeMesh*& mesh : this->shapeMeshes)
    {
        delete mesh;
        mesh = nullptr;
    }
    delete this->d3dxLine;
    this->d3dxLine = nullptr;
    // The declaration is reference counted, so it is released and not deleted, and unlike delete
    // this needs the null test.
    if (this->primitiveDeclaration)
    {
        this->primitiveDeclaration->Release();
        this->primitiveDeclaration = nullptr;
    }
}

bool
nD3D9Server::CheckShapeShader()
{
    if (this->refShapeShader.isvalid())
    {
        return true;
    }
    // The flag keeps a per-frame caller from flooding the log; the message comes once, while the
    // false result comes on every call.
    if (!this->shapeShaderWarned)
    {
        n_printf("nD3D9Server: shaders:shape.fx is not loaded, debug shapes are not drawn!\n");
        this->shapeShaderWarned = true;
    }
    return false;
}

Gfx::ShapeMesh*
nD3D9Server::GetShapeMesh(ShapeType type) const
{
    n_assert((type >= 0) && (type < NumShapeTypes));
    return this->shapeMeshes[type];
}

void
nD3D9Server::BeginShapes()
{
    // The base call is made with or without the shader, as in EndShapes(), so that begin and end
    // stay paired.
    nGfxServer2::BeginShapes();
    if (this->CheckShapeShader())
    {
        int numPasses = this->refShapeShader->Begin(true);
        // The draw methods run pass 0 only, so a shape shader with more passes would be drawn
        // incompletely.
        n_assert(1 == numPasses);
    }
}

void
nD3D9Server::DrawShape(ShapeType type, const matrix44& model, const vector4& color)
{
    // Stands before the shader test, so the meshes must exist even when the missing shader means
    // that nothing is drawn.
    n_assert(0 != this->shapeMeshes[type]);
    n_assert(this->inBeginShapes);
    if (!this->CheckShapeShader())
    {
        return;
    }
    nShader2* shader = this->refShapeShader.get();
    if (shader->IsParameterUsed(nShaderState::MatDiffuse))
    {
        shader->SetVector4(nShaderState::MatDiffuse, color);
    }
    // The transform and colour are set before BeginPass(), so the pass starts with them. Set
    // inside a pass they would need a CommitChanges(), as in DrawShapeNS().
    this->PushTransform(Model, model);
    shader->BeginPass(0);
    n_dxtrace(this->shapeMeshes[type]->DrawSubset(0), "DrawSubset() failed in nD3D9Server::DrawShape()");
    shader->EndPass();
    // Puts the caller's model matrix back; the early return above comes before the push, so the
    // stack stays balanced on both paths.
    this->PopTransform(Model);
}

void
nD3D9Server::DrawShapeNS(ShapeType type, const matrix44& model)
{
    n_assert(0 != this->shapeMeshes[type]);
    // Draws with whatever shader is set on the server and not with the shape shader, so it needs
    // no BeginShapes() and takes no colour; the caller must have that shader inside a pass.
    nShader2* shader = this->GetShader();
    n_assert(shader);
    this->PushTransform(Model, model);
    // The pass is already running, so the pushed model matrix reaches the device only through this
    // call.
    shader->CommitChanges();
    n_dxtrace(this->shapeMeshes[type]->DrawSubset(0), "DrawSubset() failed in nD3D9Server::DrawShape()");
    this->PopTransform(Model);
}

void
nD3D9Server::DrawShapePrimitives(PrimitiveType type, int numPrimitives, const vector3* vertices, int vertexWidth, const matrix44& model, const vector4& color)
{
    n_assert(this->inBeginShapes);
    if (!this->CheckShapeShader())
    {
        return;
    }
    nShader2* shader = this->refShapeShader.get();
    if (shader->IsParameterUsed(nShaderState::MatDiffuse))
    {
        shader->SetVector4(nShaderState::MatDiffuse, color);
    }
    this->PushTransform(Model, model);
    shader->BeginPass(0);
    this->d3d9Device->SetVertexDeclaration(this->primitiveDeclaration);
    // The vertex width counts floats and the device wants bytes: a width of 3 gives a stride of
    // 12. The count is in primitives, so 4 triangles in a list read 12 vertices, but in a strip
    // only 6.
    Gfx::Result hr = this->d3d9Device->DrawPrimitiveUP(DevicePrimitive(type), (uint32_t)numPrimitives, vertices, (uint32_t)vertexWidth * 4);
    n_assert(Gfx::Succeeded(hr));
    shader->EndPass();
    this->PopTransform(Model);
}

void
nD3D9Server::DrawShapeIndexedPrimitives(PrimitiveType type, int numPrimitives, const vector3* vertices, int numVertices, int vertexWidth, void* indices, int indexType, const matrix44& model, const vector4& color)
{
    n_assert(this->inBeginShapes);
    if (!this->CheckShapeShader())
    {
        return;
    }
    nShader2* shader = this->refShapeShader.get();
    if (shader->IsParameterUsed(nShaderState::MatDiffuse))
    {
        shader->SetVector4(nShaderState::MatDiffuse, color);
    }
    this->PushTransform(Model, model);
    shader->BeginPass(0);
    this->d3d9Device->SetVertexDeclaration(this->primitiveDeclaration);
    // The vertices start at index 0 and each index must be below numVertices. A box as a triangle
    // list has 8 vertices, 12 primitives and 36 indices; indexType says whether those are 16 or 32
    // bits wide.
    Gfx::Result hr = this->d3d9Device->DrawIndexedPrimitiveUP(DevicePrimitive(type), 0, (uint32_t)numVertices, (uint32_t)numPrimitives, indices, IndexFormat(indexType),
                                                              vertices, (uint32_t)vertexWidth * 4);
    // An unknown primitive or index type is not caught earlier; it is passed on as 0 or
    // FmtUnknown, and a refusal by the device shows up here.
    n_assert(Gfx::Succeeded(hr));
    shader->EndPass();
    this->PopTransform(Model);
}

void
nD3D9Server::EndShapes()
{
    nGfxServer2::EndShapes();
    // without the shape shader nothing was drawn, and a closed display has no device to unbind
    if (this->refShapeShader.isvalid())
    {
        this->refShapeShader->End();
        // Shapes and user primitives are drawn without going through SetMesh(), so the server's
        // mesh is cleared to keep an earlier one from being taken as still bound.
        this->SetMesh(nullptr, nullptr);
    }
}

void
nD3D9Server::BeginLines()
{
    // The drawer exists only between CreateShapeObjects() and ReleaseShapeObjects(), so lines need
    // an open display.
    n_assert(this->d3dxLine);
    nGfxServer2::BeginLines();
    const vector2 size = this->GetCurrentRenderTargetSize();
    // The drawer gets the size of the target bound now, and DrawLines() scales by the size it
    // finds itself; changing the target between the two would make them disagree.
    n_dxtrace(this->d3dxLine->Begin((uint32_t)size.x, (uint32_t)size.y), "ID3DXLine::Begin() failed!");
}

void
nD3D9Server::DrawLines(const vector2* vertexList, int numVertices, const vector4& color)
{
    n_assert(vertexList);
    n_assert(numVertices > 0);
    n_assert(this->inBeginLines);
    n_assert(this->d3dxLine);
    const uint32_t argb = PackColor(color);
    const vector2 size = this->GetCurrentRenderTargetSize();
    // The point buffer is a member reused from call to call; without the reset, points of the
    // previous line would come first.
    this->linePoints.Reset();
    for (int i = 0; i < numVertices; i++)
    {
        // Positions are fractions of the target: (0.5, 0.25) on 800 by 600 becomes pixel (400,
        // 150).
        this->linePoints.Append(vector2(vertexList[i].x * size.x, vertexList[i].y * size.y));
    }
    // A single point makes no line and is dropped without an error, while a count of 0 is stopped
    // by the assert above.
    if (numVertices > 1)
    {
        // The array is handed on as a flat run of floats, so padding or an extra member in vector2
        // would shift every point after the first.
        static_assert(sizeof(vector2) == 2 * sizeof(float), "line points are passed as x, y pairs");
        const float* points = &this->linePoints[0].x;
        n_dxtrace(this->d3dxLine->Draw(points, (uint32_t)numVertices, argb), "ID3DXLine::Draw() failed!");
    }
}

void
nD3D9Server::EndLines()
{
    n_assert(this->d3dxLine);
    nGfxServer2::EndLines();
    n_dxtrace(this->d3dxLine->End(), "ID3DXLine::End() failed!");
}
