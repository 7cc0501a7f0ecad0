//------------------------------------------------------------------------------
//  tests/platform/gfx/gldevicetest.cc
//
//  The GL backend's buffers, draws, copies, depth, queries and reset.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/buffer.h"
#include "gfx/gl/gldevice.h"
#include "gfx/program.h"
#include "gfx/query.h"
#include "gfx/surface.h"
#include "gfx/texture.h"

#include <chrono>
#include <cstring>

namespace
{
using GLDeviceTest = GLFixture;

/// red channel of pixel (x, y) of an 8 × 8 BGRA image
uint8_t
Red(const std::vector<uint8_t>& image, int x, int y)
{
    // Red is the third byte of a BGRA pixel, hence the 2. Pixel (2, 1) is number 10, so its red
    // byte is at 42. The width of 8 is fixed and nothing checks the range, so images of another
    // size give the wrong pixel.
    return image[(y * 8 + x) * 4 + 2];
}

/// poll a query until its result is there, for at most ten seconds (a loaded machine rasterises slowly)
Gfx::Result
Poll(Gfx::Query* query, void* data, uint32_t size)
{
    // The steady clock is not moved by changes to the system time, so the wait keeps its length.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    Gfx::Result r = query->GetData(data, size, Gfx::GetDataFlush);
    // Only False, meaning not ready yet, keeps the loop going; an error comes back at once. When
    // the time runs out the caller gets False, and its check for Ok fails instead of the test
    // hanging.
    while ((Gfx::False == r) && (std::chrono::steady_clock::now() < deadline))
    {
        r = query->GetData(data, size, Gfx::GetDataFlush);
    }
    return r;
}

/// four corners of the quad x0..x1, y0..y1 at depth z
std::vector<float>
Corners(float x0, float y0, float x1, float y1, float z)
{
    // The corners go round the quad, so the indices 0, 1, 2 and 0, 2, 3 split it into two
    // triangles. Each corner is three floats, which gives the stride of 12 used in the draws.
    return {x0, y0, z, x1, y0, z, x1, y1, z, x0, y1, z};
}

// Four draws, each from another kind of vertex source, fill one pixel column each. Eight pixels
// span the clip range of 2, so a column is 0.25 wide: -1 to -0.75 is column 0, and the last draw
// ends at 0, after column 3. A wrong column thus points to the draw that went wrong.
TEST_F(GLDeviceTest, DrawsFromBuffersOfEveryPoolAndFromMainMemory)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 1, 0, 0, 1);

    // one managed buffer with a decoy quad first: base vertex 4 selects the second
    std::vector<float> vertices = Corners(-1, -1, 1, 1, 0);
    std::vector<float> leftColumn = Corners(-1, -1, -0.75f, 1, 0);
    vertices.insert(vertices.end(), leftColumn.begin(), leftColumn.end());
    const uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    Gfx::Buffer* vb = nullptr;
    Gfx::Buffer* ib = nullptr;
    // Two quads of 12 floats make 24 floats, or 96 bytes.
    ASSERT_EQ(this->device->CreateVertexBuffer((uint32_t)(vertices.size() * 4), 0, Gfx::PoolManaged, &vb), Gfx::Ok);
    ASSERT_EQ(this->device->CreateIndexBuffer(sizeof(quad), 0, Gfx::FmtIndex16, Gfx::PoolManaged, &ib), Gfx::Ok);
    void* data = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &data, 0), Gfx::Ok);
    std::memcpy(data, vertices.data(), vertices.size() * 4);
    vb->Unlock();
    ASSERT_EQ(ib->Lock(0, 0, &data, 0), Gfx::Ok);
    std::memcpy(data, quad, sizeof(quad));
    ib->Unlock();
    this->device->SetStreamSource(0, vb, 0, 12);
    this->device->SetIndices(ib);
    // The indices 0 to 3 plus base vertex 4 reach the left column. If the base were ignored, the
    // decoy quad would paint the whole target and columns 4 to 7 would turn red.
    ASSERT_EQ(this->device->DrawIndexedPrimitive(Gfx::TriangleList, 4, 0, 4, 0, 2), Gfx::Ok);

    // a dynamic default-pool buffer written through a discarding lock
    Gfx::Buffer* dynamic = nullptr;
    ASSERT_EQ(this->device->CreateVertexBuffer(4 * 12, Gfx::UsageDynamic | Gfx::UsageWriteOnly, Gfx::PoolDefault, &dynamic), Gfx::Ok);
    std::vector<float> secondColumn = Corners(-0.75f, -1, -0.5f, 1, 0);
    ASSERT_EQ(dynamic->Lock(0, 0, &data, Gfx::LockDiscard), Gfx::Ok);
    std::memcpy(data, secondColumn.data(), secondColumn.size() * 4);
    ASSERT_EQ(dynamic->Unlock(), Gfx::Ok);
    this->device->SetStreamSource(0, dynamic, 0, 12);
    // The index buffer set before is used again, now with base vertex 0 because this buffer holds
    // a single quad.
    ASSERT_EQ(this->device->DrawIndexedPrimitive(Gfx::TriangleList, 0, 0, 4, 0, 2), Gfx::Ok);

    // main memory with 32-bit indices and a strip
    const uint32_t wide[6] = {0, 1, 2, 0, 2, 3};
    std::vector<float> thirdColumn = Corners(-0.5f, -1, -0.25f, 1, 0);
    ASSERT_EQ(this->device->DrawIndexedPrimitiveUP(Gfx::TriangleList, 0, 4, 2, wide, Gfx::FmtIndex32, thirdColumn.data(), 12), Gfx::Ok);
    // Four strip vertices give two triangles, which cover x from -0.25 to 0, the fourth column.
    const float strip[12] = {-0.25f, 1, 0, 0, 1, 0, -0.25f, -1, 0, 0, -1, 0};
    ASSERT_EQ(this->device->DrawPrimitiveUP(Gfx::TriangleStrip, 2, strip, 12), Gfx::Ok);

    std::vector<uint8_t> image = this->Read(target, 4);
    for (int x = 0; x < 8; x++)
    {
        // Columns 0 to 3 must be red and the rest still black from the clear. One row is enough,
        // since each quad runs the full height.
        EXPECT_EQ(Red(image, x, 3), x < 4 ? 255 : 0) << "column " << x;
    }
    vb->Release();
    ib->Release();
    dynamic->Release();
    this->Release(target);
}

// The counts are read from the device as sums over several calls, so the test starts by setting
// them to zero and uses draws of different sizes.
TEST_F(GLDeviceTest, CountsTheDrawsItIssuedUntilReset)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 1, 0, 0, 1);
    Gfx::GLDevice* gl = static_cast<Gfx::GLDevice*>(this->device);
    gl->ResetDrawCounts();
    const uint32_t wide[6] = {0, 1, 2, 0, 2, 3};
    std::vector<float> quad = Corners(-1, -1, 1, 1, 0);
    ASSERT_EQ(this->device->DrawIndexedPrimitiveUP(Gfx::TriangleList, 0, 4, 2, wide, Gfx::FmtIndex32, quad.data(), 12), Gfx::Ok);
    // Five strip vertices give three triangles, since each vertex after the second adds one.
    const float strip[15] = {-1, 1, 0, 0, 1, 0, -1, -1, 0, 0, -1, 0, 1, 1, 0};
    ASSERT_EQ(this->device->DrawPrimitiveUP(Gfx::TriangleStrip, 3, strip, 12), Gfx::Ok);
    // The call has the same count of 3 as the good one before it, so counting it by mistake would
    // give 3 draws and 8 primitives.
    EXPECT_EQ(this->device->DrawPrimitiveUP(Gfx::TriangleStrip, 3, nullptr, 12), Gfx::InvalidCall) << "refused, not counted";
    EXPECT_EQ(gl->GetDrawCounts().draws, 2u);
    // Two triangles from the indexed quad and three from the strip.
    EXPECT_EQ(gl->GetDrawCounts().primitives, 5u);
    gl->ResetDrawCounts();
    EXPECT_EQ(gl->GetDrawCounts().draws, 0u);
    EXPECT_EQ(gl->GetDrawCounts().primitives, 0u);
    this->Release(target);
}

// The nearer shape is drawn first and the farther one over it. Without a depth test the later draw
// would win everywhere, so blue surviving on the left proves that the bound surface is used.
TEST_F(GLDeviceTest, DepthTestsAgainstABoundDepthSurface)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    Gfx::Surface* depth = nullptr;
    ASSERT_EQ(this->device->CreateDepthStencilSurface(8, 8, Gfx::FmtD24S8, 0, 0, true, &depth), Gfx::Ok);
    ASSERT_EQ(this->device->SetDepthStencilSurface(depth), Gfx::Ok);
    // Depth is cleared to 1, the far end, so that the quad at 0.2 passes in the first draw.
    this->device->Clear(Gfx::ClearTarget | Gfx::ClearZBuffer | Gfx::ClearStencil, 0xFF000000, 1.0f, 0);
    this->device->SetRenderState(Gfx::RsZEnable, 1);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 0, 0, 1, 1);
    const std::vector<float> nearLeft = {-1, -1, 0.2f, 0, -1, 0.2f, -1, 1, 0.2f, 0, -1, 0.2f, 0, 1, 0.2f, -1, 1, 0.2f};
    this->DrawTriangles(nearLeft);
    this->SetColor(program, 1, 0, 0, 1);
    // A single triangle with corners at 3 covers the whole target, as its long edge passes through
    // the corner (1, 1). At depth 0.5 it lies behind the quad on the left and in front of the
    // cleared depth on the right.
    this->DrawTriangles({-1, -1, 0.5f, 3, -1, 0.5f, -1, 3, 0.5f});
    std::vector<uint8_t> image = this->Read(target, 4);
    // The quad covers x from -1 to 0, that is columns 0 to 3. It is blue, so its red channel reads
    // 0, while column 6 has only the red triangle.
    EXPECT_EQ(Red(image, 1, 1), 0) << "behind the nearer quad";
    EXPECT_EQ(Red(image, 6, 1), 255);
    // The device lets go of the depth surface before the test drops its own reference.
    this->device->SetDepthStencilSurface(nullptr);
    depth->Release();
    this->Release(target);
}

TEST_F(GLDeviceTest, OcclusionQueriesCountPassedSamples)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 1, 1, 1, 1);
    // With x1 at 0 the quad covers 4 x 4 of the 64 pixels, which is 16. With x1 at -1 both
    // triangles have no width, so no sample can pass.
    struct { const char* name; float x1; uint32_t pixels; } cases[] = {{"a quarter", 0.0f, 16}, {"outside", -1.0f, 0}};
    for (const auto& c : cases)
    {
        Gfx::Query* query = nullptr;
        ASSERT_EQ(this->device->CreateQuery(Gfx::QueryOcclusion, &query), Gfx::Ok);
        EXPECT_EQ(query->GetDataSize(), 4u);
        query->Issue(Gfx::IssueBegin);
        this->DrawTriangles({-1, 0, 0, c.x1, 0, 0, -1, 1, 0, c.x1, 0, 0, c.x1, 1, 0, -1, 1, 0});
        query->Issue(Gfx::IssueEnd);
        // The starting value is neither expected result, so a query that reports Ok without
        // writing anything is caught, also in the case that expects 0.
        uint32_t pixels = 12345;
        EXPECT_EQ(Poll(query, &pixels, sizeof(pixels)), Gfx::Ok) << c.name;
        EXPECT_EQ(pixels, c.pixels) << c.name;
        query->Release();
    }
    this->Release(target);
}

TEST_F(GLDeviceTest, EventQueriesCompleteAfterAFlush)
{
    Gfx::Query* query = nullptr;
    ASSERT_EQ(this->device->CreateQuery(Gfx::QueryEvent, &query), Gfx::Ok);
    EXPECT_EQ(query->GetData(nullptr, 0, Gfx::GetDataFlush), Gfx::InvalidCall) << "never issued";
    // An event marks one point in the command stream rather than a span, so it takes an end but no
    // begin.
    EXPECT_EQ(query->Issue(Gfx::IssueBegin), Gfx::InvalidCall);
    ASSERT_EQ(query->Issue(Gfx::IssueEnd), Gfx::Ok);
    // Null data with size 0 asks only whether the event has been reached.
    EXPECT_EQ(Poll(query, nullptr, 0), Gfx::Ok);
    query->Release();
}

TEST_F(GLDeviceTest, MultisampledTargetsResolveIntoTexturesAndPlainSurfacesUpload)
{
    Target resolved = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    Gfx::Surface* msaa = nullptr;
    ASSERT_EQ(this->device->CreateRenderTarget(8, 8, Gfx::FmtA8R8G8B8, 4, 0, false, &msaa), Gfx::Ok);
    // MakeTarget has bound the resolve texture, so the multisampled surface has to be set by hand
    // before the clear and the draw.
    ASSERT_EQ(this->device->SetRenderTarget(0, msaa), Gfx::Ok);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 1, 0, 0, 1);
    // The triangle starts at y = 0 and reaches past the top and right edges, so it fills the upper
    // half. Images are read top row first: rows 0 to 3 are red and rows 4 to 7 stay black.
    this->DrawTriangles({-1, 0, 0, 3, 0, 0, -1, 4, 0});
    ASSERT_EQ(this->device->StretchRect(msaa, resolved.surface), Gfx::Ok);
    std::vector<uint8_t> image = this->Read(resolved, 4);
    EXPECT_EQ(Red(image, 2, 1), 255);
    EXPECT_EQ(Red(image, 2, 6), 0);

    // a plain surface copied into the target texture, then read back unchanged
    Gfx::Surface* plain = nullptr;
    ASSERT_EQ(this->device->CreateOffscreenPlainSurface(8, 8, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    Gfx::LockedRect locked;
    ASSERT_EQ(plain->LockRect(&locked, 0), Gfx::Ok);
    // 64 pixels of 4 bytes are 256 bytes, so each byte value occurs once and equals its own
    // offset. That makes a moved or flipped row visible.
    for (int i = 0; i < 64 * 4; i++)
    {
        static_cast<uint8_t*>(locked.bits)[i] = (uint8_t)i;
    }
    plain->UnlockRect();
    ASSERT_EQ(this->device->UpdateSurface(plain, resolved.surface), Gfx::Ok);
    image = this->Read(resolved, 4);
    EXPECT_EQ(image[0], 0);
    EXPECT_EQ(image[255], 255);
    // Offset 133 is the green byte of pixel (1, 4). If the rows were upside down, it would come
    // from row 3 and read 101.
    EXPECT_EQ(image[33 * 4 + 1], 133);
    plain->Release();
    // The texture's surface is made the target again, so the multisampled one is not bound when it
    // is released.
    this->device->SetRenderTarget(0, resolved.surface);
    msaa->Release();
    this->Release(resolved);
}

// Reset is tried three times with the same parameters: while the back buffer is held, while a
// default-pool texture exists, and after both are released. Only the last may succeed, and the
// managed buffer lives through it.
TEST_F(GLDeviceTest, ResetRefusesHeldDefaultPoolObjectsAndKeepsManagedOnes)
{
    Gfx::PresentParameters params{};
    params.backBufferWidth = 16;
    params.backBufferHeight = 16;
    params.backBufferFormat = Gfx::FmtX8R8G8B8;
    Gfx::Surface* backBuffer = nullptr;
    ASSERT_EQ(this->device->GetBackBuffer(&backBuffer), Gfx::Ok);
    EXPECT_EQ(this->device->Reset(params), Gfx::InvalidCall);
    backBuffer->Release();

    Gfx::Buffer* managed = nullptr;
    ASSERT_EQ(this->device->CreateVertexBuffer(16, 0, Gfx::PoolManaged, &managed), Gfx::Ok);
    void* data = nullptr;
    managed->Lock(0, 0, &data, 0);
    // The size of 16 leaves out the string's closing zero, which would not fit in the buffer.
    std::memcpy(data, "0123456789abcdef", 16);
    managed->Unlock();
    Gfx::Texture* target = nullptr;
    ASSERT_EQ(this->device->CreateTexture(8, 8, 1, Gfx::UsageRenderTarget, Gfx::FmtA8R8G8B8, Gfx::PoolDefault, &target), Gfx::Ok);
    EXPECT_EQ(this->device->Reset(params), Gfx::InvalidCall);
    target->Release();
    // The managed buffer is still held here, so success also shows that managed objects do not
    // block a reset.
    EXPECT_EQ(this->device->Reset(params), Gfx::Ok);

    ASSERT_EQ(this->device->GetBackBuffer(&backBuffer), Gfx::Ok);
    // SetUp made the back buffer 8 wide, so 16 shows that the new parameters took effect.
    EXPECT_EQ(backBuffer->GetDesc().width, 16u);
    backBuffer->Release();
    ASSERT_EQ(managed->Lock(0, 0, &data, Gfx::LockReadOnly), Gfx::Ok);
    EXPECT_EQ(std::memcmp(data, "0123456789abcdef", 16), 0);
    managed->Unlock();
    managed->Release();
    // The vertex declaration and the open scene are set up again as SetUp left them; TearDown ends
    // a scene.
    this->device->SetVertexDeclaration(this->positions);
    EXPECT_EQ(this->device->BeginScene(), Gfx::Ok);
}

TEST_F(GLDeviceTest, HeadlessPresentAndBackBufferReadBack)
{
    EXPECT_EQ(this->device->Clear(Gfx::ClearTarget, 0xFF204060, 1.0f, 0), Gfx::Ok);
    Gfx::Surface* backBuffer = nullptr;
    ASSERT_EQ(this->device->GetBackBuffer(&backBuffer), Gfx::Ok);
    Gfx::Surface* capture = nullptr;
    // Size and format are those SetUp gave the back buffer.
    ASSERT_EQ(this->device->CreateOffscreenPlainSurface(8, 8, Gfx::FmtX8R8G8B8, Gfx::PoolSystemMem, &capture), Gfx::Ok);
    // The scene that SetUp opened is closed before presenting, and opened again at the end for
    // TearDown.
    this->device->EndScene();
    EXPECT_EQ(this->device->Present(), Gfx::Ok);
    ASSERT_EQ(this->device->GetRenderTargetData(backBuffer, capture), Gfx::Ok);
    Gfx::LockedRect locked;
    ASSERT_EQ(capture->LockRect(&locked, Gfx::LockReadOnly), Gfx::Ok);
    const uint8_t* p = static_cast<const uint8_t*>(locked.bits);
    // The clear colour is written as alpha, red, green, blue from the high byte down, so
    // 0xFF204060 lies in memory as 60, 40, 20, FF.
    EXPECT_EQ(std::vector<uint8_t>(p, p + 4), (std::vector<uint8_t>{0x60, 0x40, 0x20, 0xFF}));
    capture->UnlockRect();
    capture->Release();
    backBuffer->Release();
    this->device->BeginScene();
}
TEST_F(GLDeviceTest, X8TargetsBlendWithOpaqueDestinationAlpha)
{
    struct { Gfx::Format format; uint8_t red; } cases[] = {{Gfx::FmtX8R8G8B8, 255}, {Gfx::FmtA8R8G8B8, 0}};
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->device->SetRenderState(Gfx::RsAlphaBlendEnable, 1);
    // The result is the source colour times the destination alpha, with nothing added from the
    // destination, so the red that is drawn shows the alpha the blend saw.
    this->device->SetRenderState(Gfx::RsSrcBlend, Gfx::BlendDestAlpha);
    this->device->SetRenderState(Gfx::RsDestBlend, Gfx::BlendZero);
    for (const auto& c : cases)
    {
        Target target = this->MakeTarget(8, 8, c.format);
        // Alpha is cleared to 0 on purpose. The A8 target must use it and give red 0; the X8
        // target must act as if it were 1 and give 255.
        this->device->Clear(Gfx::ClearTarget, 0x00000000, 1.0f, 0);
        this->SetColor(program, 1, 0, 0, 1);
        this->DrawTriangles({-1, -1, 0, 3, -1, 0, -1, 3, 0});
        EXPECT_EQ(Red(this->Read(target, 4), 3, 3), c.red) << "format " << c.format;
        this->Release(target);
    }
}

TEST_F(GLDeviceTest, SamplerStatesChooseAddressingPerStage)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, R"(#version 330 core
uniform sampler2D Tex;
out vec4 fragColor;
void main() { fragColor = texture(Tex, vec2(1.25, 0.5)); }
)");
    // A stage other than 0 is used so that the sampler uniform, the texture and the address mode
    // must all meet on the same stage.
    const int32_t stage = 3;
    this->device->SetUniformInts(program->FindUniform("Tex"), &stage, 1);
    // texel 0 black, texel 1 red
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(this->device->CreateTexture(2, 1, 1, 0, Gfx::FmtA8R8G8B8, Gfx::PoolManaged, &texture), Gfx::Ok);
    Gfx::LockedRect locked;
    ASSERT_EQ(texture->LockRect(0, 0, &locked, 0), Gfx::Ok);
    const uint8_t texels[8] = {0, 0, 0, 255, 0, 0, 255, 255};
    std::memcpy(locked.bits, texels, sizeof(texels));
    texture->UnlockRect(0, 0);
    this->device->SetTexture(stage, texture);
    // Coordinate 1.25 wraps to 0.25, the middle of the black texel 0, and clamps to the right
    // edge, the red texel 1.
    struct { uint32_t address; uint8_t red; } cases[] = {{Gfx::AddressWrap, 0}, {Gfx::AddressClamp, 255}};
    for (const auto& c : cases)
    {
        this->device->SetSamplerState(stage, Gfx::SampAddressU, c.address);
        // The triangle covers the whole target each time, so the second case overwrites the first
        // without a clear.
        this->DrawTriangles({-1, -1, 0, 3, -1, 0, -1, 3, 0});
        EXPECT_EQ(Red(this->Read(target, 4), 0, 0), c.red) << "address mode " << c.address;
    }
    this->device->SetTexture(stage, nullptr);
    texture->Release();
    this->Release(target);
}
TEST_F(GLDeviceTest, SettingATargetCoversItWithTheViewport)
{
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    Target small = this->MakeTarget(4, 4, Gfx::FmtA8R8G8B8);
    // Both targets are made before drawing, and the later one stays bound. Its viewport has to
    // grow from 4 x 4 to 8 x 8 without a call from the test.
    Target large = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    this->SetColor(program, 1, 0, 0, 1);
    this->DrawTriangles({-1, -1, 0, 3, -1, 0, -1, 3, 0});
    std::vector<uint8_t> image = this->Read(large, 4);
    EXPECT_EQ(Red(image, 0, 0), 255);
    // Two opposite corners are checked because a viewport left at 4 x 4 could reach one of them
    // but not both.
    EXPECT_EQ(Red(image, 7, 7), 255);
    this->Release(large);
    this->Release(small);
}
} // namespace
