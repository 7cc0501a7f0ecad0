//------------------------------------------------------------------------------
//  tests/platform/gfx/recordingdevicetest.cc
//------------------------------------------------------------------------------
#include "gfx/buffer.h"
#include "gfx/query.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx/surface.h"
#include "gfx/texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// Tests that the recording device keeps the rules of a Direct3D 9 device: losing and resetting it,
// pools, locks, queries and copies between surfaces. SetUp makes a fresh 64 x 32 device for each
// test of this fixture and empties the log. A test then steers the device through its Script,
// calls it as a renderer would, and checks results, memory or the log. Objects taken from the
// device must be released before the test ends, because the device is destroyed with the fixture
// and fails on live ones. Two derived fixtures repeat a test over a table of cases.
class RecordingDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->params = Gfx::PresentParameters{};
        this->params.backBufferWidth = 64;
        this->params.backBufferHeight = 32;
        this->params.backBufferFormat = Gfx::FmtX8R8G8B8;
        this->params.autoDepthStencilFormat = Gfx::FmtD24S8;
        Gfx::Device* d = nullptr;
        ASSERT_EQ(this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &this->params, &d), Gfx::Ok);
        this->device.reset(static_cast<Gfx::RecordingDevice*>(d));
        // Entries logged while the device was made must not mix with those the test looks at.
        this->system.GetLog().Clear();
    }

    // Declared before the device so that it is destroyed after it.
    Gfx::RecordingSystem system;
    // Kept as a member because the tests hand the same parameters to Reset.
    Gfx::PresentParameters params;
    std::unique_ptr<Gfx::RecordingDevice> device;
};

TEST_F(RecordingDeviceTest, LostThenNotResetThenResetGivesExpectedLog)
{
    // TestCooperativeLevel takes one scripted result per call. Frame 0 sees the lost device and
    // does nothing, frame 1 releases and resets, and frame 2 gets Ok and draws, which makes
    // framesDrawn 1.
    this->device->GetScript().cooperativeLevels = {Gfx::DeviceLost, Gfx::DeviceNotReset};
    Gfx::Surface* depth = nullptr;
    ASSERT_EQ(this->device->CreateDepthStencilSurface(64, 32, Gfx::FmtD24S8, 0, 0, true, &depth), Gfx::Ok);

    // the frame loop of a server: skip while lost, release and reset once possible
    int framesDrawn = 0;
    for (int frame = 0; frame < 3; frame++)
    {
        Gfx::Result level = this->device->TestCooperativeLevel();
        if (Gfx::DeviceNotReset == level)
        {
            // A depth-stencil surface that is still held makes Reset return InvalidCall, so it is
            // released first and made again afterwards.
            depth->Release();
            ASSERT_EQ(this->device->Reset(this->params), Gfx::Ok);
            ASSERT_EQ(this->device->CreateDepthStencilSurface(64, 32, Gfx::FmtD24S8, 0, 0, true, &depth), Gfx::Ok);
        }
        else if (Gfx::Ok == level)
        {
            ASSERT_EQ(this->device->BeginScene(), Gfx::Ok);
            this->device->EndScene();
            this->device->Present();
            framesDrawn++;
        }
    }
    depth->Release();
    EXPECT_EQ(framesDrawn, 1);
    std::string why;
    // In the Reset line, 64x32 is the back buffer size and 75 the depth format, the same number
    // that CreateDepthStencilSurface logs for FmtD24S8. The star in surf* leaves the name of the
    // new surface open.
    EXPECT_TRUE(this->system.GetLog().Matches({
        "TestCooperativeLevel() -> D3DERR_DEVICELOST",
        "TestCooperativeLevel() -> D3DERR_DEVICENOTRESET",
        "Reset(64x32, 22, 75, 0x0) -> S_OK",
        "CreateDepthStencilSurface(64, 32, 75, 0, 0, 1) -> surf*",
        "TestCooperativeLevel() -> S_OK",
        "BeginScene()",
        "EndScene()",
        "Present()",
    }, &why)) << why;
    EXPECT_EQ(this->system.GetLog().Count("BeginScene()"), 1);
}

TEST_F(RecordingDeviceTest, LostDeviceStaysUnusableUntilReset)
{
    // One scripted result is enough. Once it is used up, the device itself goes on reporting
    // DeviceNotReset until a Reset succeeds.
    this->device->GetScript().cooperativeLevels = {Gfx::DeviceLost};
    EXPECT_EQ(this->device->TestCooperativeLevel(), Gfx::DeviceLost);
    // The two calls fail differently on a lost device: BeginScene with InvalidCall, Present with
    // DeviceLost.
    EXPECT_EQ(this->device->BeginScene(), Gfx::InvalidCall);
    EXPECT_EQ(this->device->Present(), Gfx::DeviceLost);
    EXPECT_EQ(this->device->TestCooperativeLevel(), Gfx::DeviceNotReset);
    EXPECT_EQ(this->device->TestCooperativeLevel(), Gfx::DeviceNotReset);
    // A Reset that fails leaves the device unusable; the script has to be set back to Ok before
    // the next one can bring it back.
    this->device->GetScript().resetResult = Gfx::DeviceLost;
    EXPECT_EQ(this->device->Reset(this->params), Gfx::DeviceLost);
    this->device->GetScript().resetResult = Gfx::Ok;
    EXPECT_EQ(this->device->Reset(this->params), Gfx::Ok);
    EXPECT_EQ(this->device->TestCooperativeLevel(), Gfx::Ok);
    EXPECT_EQ(this->device->BeginScene(), Gfx::Ok);
}

// One kind of object to hold across a Reset, and what Reset has to answer while it is held.
struct HeldCase
{
    const char* name;
    Gfx::Result expected;
    // Returns the new object with one reference, which the test releases. The lambdas below start
    // from a null pointer, so a failed creation shows up as null in the test. They capture
    // nothing, as a plain function pointer requires.
    Gfx::Resource* (*make)(Gfx::Device*);
};

class RecordingDeviceResetTest : public RecordingDeviceTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(RecordingDeviceResetTest, RefusesResetWhileDefaultPoolObjectsAreHeld)
{
    Gfx::Resource* held = GetParam().make(this->device.get());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(this->device->Reset(this->params), GetParam().expected) << GetParam().name;
    held->Release();
    // The same call succeeds once the object is gone, so the held reference was the sole reason
    // for the refusal. It also shows that a refused Reset does no lasting harm to the device.
    EXPECT_EQ(this->device->Reset(this->params), Gfx::Ok) << GetParam().name;
}

// Objects in the default pool, a reference to the back buffer and queries block a Reset, while
// managed and system-memory objects do not. Tests are named by index because GoogleTest allows no
// spaces or hyphens in a test name.
INSTANTIATE_TEST_SUITE_P(Cases, RecordingDeviceResetTest, testing::Values(
    HeldCase{"dynamic vertex buffer", Gfx::InvalidCall, [](Gfx::Device* d) -> Gfx::Resource* { Gfx::Buffer* b = nullptr; d->CreateVertexBuffer(64, Gfx::UsageDynamic | Gfx::UsageWriteOnly, Gfx::PoolDefault, &b); return b; }},
    HeldCase{"render-target texture", Gfx::InvalidCall, [](Gfx::Device* d) -> Gfx::Resource* { Gfx::Texture* t = nullptr; d->CreateTexture(8, 8, 1, Gfx::UsageRenderTarget, Gfx::FmtA8R8G8B8, Gfx::PoolDefault, &t); return t; }},
    HeldCase{"back buffer reference", Gfx::InvalidCall, [](Gfx::Device* d) -> Gfx::Resource* { Gfx::Surface* s = nullptr; d->GetBackBuffer(&s); return s; }},
    HeldCase{"depth-stencil surface", Gfx::InvalidCall, [](Gfx::Device* d) -> Gfx::Resource* { Gfx::Surface* s = nullptr; d->CreateDepthStencilSurface(8, 8, Gfx::FmtD16, 0, 0, true, &s); return s; }},
    HeldCase{"event query", Gfx::InvalidCall, [](Gfx::Device* d) -> Gfx::Resource* { Gfx::Query* q = nullptr; d->CreateQuery(Gfx::QueryEvent, &q); return q; }},
    HeldCase{"managed vertex buffer", Gfx::Ok, [](Gfx::Device* d) -> Gfx::Resource* { Gfx::Buffer* b = nullptr; d->CreateVertexBuffer(64, 0, Gfx::PoolManaged, &b); return b; }},
    HeldCase{"system-memory surface", Gfx::Ok, [](Gfx::Device* d) -> Gfx::Resource* { Gfx::Surface* s = nullptr; d->CreateOffscreenPlainSurface(8, 8, Gfx::FmtX8R8G8B8, Gfx::PoolSystemMem, &s); return s; }}),
    [](const testing::TestParamInfo<HeldCase>& info) { return std::to_string(info.index); });

// A pool with a usage that permits locking in it, and the flags passed to every lock of the test.
struct LockCase
{
    Gfx::Pool pool;
    uint32_t usage;
    uint32_t flags;
};

class RecordingDeviceLockTest : public RecordingDeviceTest, public testing::WithParamInterface<LockCase> {};

TEST_P(RecordingDeviceLockTest, LockContentsPersist)
{
    const LockCase& c = GetParam();
    Gfx::Buffer* buffer = nullptr;
    ASSERT_EQ(this->device->CreateIndexBuffer(32, c.usage, Gfx::FmtIndex16, c.pool, &buffer), Gfx::Ok);
    void* data = nullptr;
    // Writes 4 bytes at offset 8. The next lock passes 0, 0, which means the whole buffer, so the
    // same bytes are found at data + 8.
    ASSERT_EQ(buffer->Lock(8, 4, &data, c.flags), Gfx::Ok);
    std::memcpy(data, "\x01\x02\x03\x04", 4);
    ASSERT_EQ(buffer->Unlock(), Gfx::Ok);
    // The flags are the same as for the write, so the bytes must survive even a LockDiscard. Tests
    // that read back what was written depend on this.
    ASSERT_EQ(buffer->Lock(0, 0, &data, c.flags), Gfx::Ok);
    EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(data) + 8, "\x01\x02\x03\x04", 4), 0);
    buffer->Unlock();
    buffer->Release();

    Gfx::Texture* cube = nullptr;
    ASSERT_EQ(this->device->CreateCubeTexture(4, 2, c.usage, Gfx::FmtA8R8G8B8, c.pool, &cube), Gfx::Ok);
    Gfx::LockedRect rect;
    ASSERT_EQ(cube->LockRect(5, 1, &rect, c.flags), Gfx::Ok);
    // Level 1 of a cube with edge 4 is 2 x 2 texels; at 4 bytes a texel a row takes 8 bytes, and
    // index 7 is the last byte of the first row.
    EXPECT_EQ(rect.pitch, 8);
    static_cast<uint8_t*>(rect.bits)[7] = 0x5A;
    cube->UnlockRect(5, 1);
    ASSERT_EQ(cube->LockRect(5, 1, &rect, c.flags), Gfx::Ok);
    EXPECT_EQ(static_cast<uint8_t*>(rect.bits)[7], 0x5A);
    cube->UnlockRect(5, 1);
    // Face 4 was not written and must still read 0, which shows that faces do not share memory and
    // that new texels start at zero.
    ASSERT_EQ(cube->LockRect(4, 1, &rect, c.flags), Gfx::Ok);
    EXPECT_EQ(static_cast<uint8_t*>(rect.bits)[7], 0);
    cube->UnlockRect(4, 1);
    cube->Release();
}

// The generated names must differ from case to case. The last two cases share a pool, so the flags
// are part of the name.
INSTANTIATE_TEST_SUITE_P(Cases, RecordingDeviceLockTest, testing::Values(
    LockCase{Gfx::PoolManaged, 0, 0},
    LockCase{Gfx::PoolSystemMem, Gfx::UsageDynamic, 0},
    LockCase{Gfx::PoolDefault, Gfx::UsageDynamic | Gfx::UsageWriteOnly, Gfx::LockDiscard},
    LockCase{Gfx::PoolDefault, Gfx::UsageDynamic, Gfx::LockNoOverwrite}),
    [](const testing::TestParamInfo<LockCase>& info) { return "Pool" + std::to_string(info.param.pool) + "Flags" + std::to_string(info.param.flags); });

TEST_F(RecordingDeviceTest, RefusesBadLocksAndCopies)
{
    Gfx::Buffer* buffer = nullptr;
    ASSERT_EQ(this->device->CreateVertexBuffer(16, 0, Gfx::PoolManaged, &buffer), Gfx::Ok);
    void* data = nullptr;
    // 12 + 8 = 20 runs past the 16 bytes of the buffer. The next lock starts beyond the end, at
    // 17, and is refused although its size is 0.
    EXPECT_EQ(buffer->Lock(12, 8, &data, 0), Gfx::InvalidCall);
    EXPECT_EQ(buffer->Lock(17, 0, &data, 0), Gfx::InvalidCall);
    ASSERT_EQ(buffer->Lock(0, 0, &data, 0), Gfx::Ok);
    // A buffer that is already locked refuses a second lock until Unlock.
    EXPECT_EQ(buffer->Lock(0, 0, &data, 0), Gfx::InvalidCall);
    buffer->Unlock();
    // A vertex buffer cannot serve as an index buffer.
    EXPECT_EQ(this->device->SetIndices(buffer), Gfx::InvalidCall);
    buffer->Release();

    Gfx::Texture* target = nullptr;
    ASSERT_EQ(this->device->CreateTexture(4, 4, 1, Gfx::UsageRenderTarget, Gfx::FmtX8R8G8B8, Gfx::PoolDefault, &target), Gfx::Ok);
    Gfx::LockedRect rect;
    // A render-target texture cannot be locked; its texels are reached through
    // GetRenderTargetData.
    EXPECT_EQ(target->LockRect(0, 0, &rect, 0), Gfx::InvalidCall);
    Gfx::Surface* level = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, 0, &level), Gfx::Ok);
    Gfx::Surface* plain = nullptr;
    ASSERT_EQ(this->device->CreateOffscreenPlainSurface(8, 4, Gfx::FmtX8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    // The copy does not scale or crop: a 4 x 4 target into an 8 x 4 surface is refused.
    EXPECT_EQ(this->device->GetRenderTargetData(level, plain), Gfx::InvalidCall);
    plain->Release();
    level->Release();
    target->Release();
}

TEST_F(RecordingDeviceTest, QueriesFollowTheScript)
{
    Gfx::RecordingDevice::Script& script = this->device->GetScript();
    // Two polls answer False and the third gives Ok with the 17 pixels, so code that waits for a
    // query has to loop.
    script.queryBusyPolls = 2;
    script.occlusionPixels = 17;
    Gfx::Query* query = nullptr;
    ASSERT_EQ(this->device->CreateQuery(Gfx::QueryOcclusion, &query), Gfx::Ok);
    uint32_t pixels = 0;
    // There is no result to ask for before the query has been issued.
    EXPECT_EQ(query->GetData(&pixels, 4, 0), Gfx::InvalidCall);
    query->Issue(Gfx::IssueBegin);
    query->Issue(Gfx::IssueEnd);
    EXPECT_EQ(query->GetData(&pixels, 4, Gfx::GetDataFlush), Gfx::False);
    EXPECT_EQ(query->GetData(&pixels, 4, Gfx::GetDataFlush), Gfx::False);
    EXPECT_EQ(query->GetData(&pixels, 4, Gfx::GetDataFlush), Gfx::Ok);
    EXPECT_EQ(pixels, 17u);
    query->Release();

    // The script is held by reference, so this change applies from the next CreateQuery on.
    script.occlusionNotAvailable = true;
    EXPECT_EQ(this->device->CreateQuery(Gfx::QueryOcclusion, &query), Gfx::NotAvailable);
    // The variable still held the released query, so the null comes from the failed CreateQuery.
    EXPECT_EQ(query, nullptr);
}

TEST_F(RecordingDeviceTest, LevelSurfacesShareTheTextureMemory)
{
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(this->device->CreateTexture(4, 2, 1, 0, Gfx::FmtA8R8G8B8, Gfx::PoolManaged, &texture), Gfx::Ok);
    Gfx::LockedRect rect;
    ASSERT_EQ(texture->LockRect(0, 0, &rect, 0), Gfx::Ok);
    // The whole level: 4 x 2 texels of 4 bytes are 32 bytes.
    std::memset(rect.bits, 0x33, 32);
    texture->UnlockRect(0, 0);
    Gfx::Surface* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, 0, &level), Gfx::Ok);
    // The level surface keeps the texels alive after the texture's own reference is gone; the copy
    // below reads them through it.
    texture->Release();
    Gfx::Surface* plain = nullptr;
    ASSERT_EQ(this->device->CreateOffscreenPlainSurface(4, 2, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    // The source comes first and the destination second.
    ASSERT_EQ(this->device->UpdateSurface(level, plain), Gfx::Ok);
    ASSERT_EQ(plain->LockRect(&rect, Gfx::LockReadOnly), Gfx::Ok);
    // Byte 31 is the last of the 32, so the copy reached the end of the second row.
    EXPECT_EQ(static_cast<uint8_t*>(rect.bits)[31], 0x33);
    plain->UnlockRect();
    plain->Release();
    level->Release();
}

TEST_F(RecordingDeviceTest, ScriptedTargetTexelsReachAPaddedPlainSurfaceRowByRow)
{
    Gfx::RecordingDevice::Script& script = this->device->GetScript();
    // Widens the rows of plain surfaces made from here on, so it must be set before the surface is
    // created.
    script.plainSurfaceRowPadding = 12;
    // Stands in for rendering by supplying the texels of the target. The value row * 10 + column
    // tells where a texel belongs: row 1, column 2 holds 12.
    script.renderTargetTexels = [](const Gfx::SurfaceDesc& desc, uint8_t* texels, uint32_t pitch)
    {
        for (uint32_t row = 0; row < desc.height; row++)
        {
            for (uint32_t column = 0; column < desc.width; column++)
            {
                float value = float(row * 10 + column);
                // Rows are stepped by the pitch passed in, not by the width. The memcpy stores a
                // float through a byte pointer without breaking aliasing rules.
                std::memcpy(texels + row * pitch + column * 4, &value, 4);
            }
        }
    };
    Gfx::Texture* target = nullptr;
    ASSERT_EQ(this->device->CreateTexture(3, 2, 1, Gfx::UsageRenderTarget, Gfx::FmtR32F, Gfx::PoolDefault, &target), Gfx::Ok);
    Gfx::Surface* level = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, 0, &level), Gfx::Ok);
    Gfx::Surface* plain = nullptr;
    ASSERT_EQ(this->device->CreateOffscreenPlainSurface(3, 2, Gfx::FmtR32F, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    ASSERT_EQ(this->device->GetRenderTargetData(level, plain), Gfx::Ok);
    Gfx::LockedRect rect;
    ASSERT_EQ(plain->LockRect(&rect, Gfx::LockReadOnly), Gfx::Ok);
    // Three floats take 12 bytes and the padding another 12, so a row is 24 bytes long.
    ASSERT_EQ(rect.pitch, 3 * 4 + 12);
    const uint8_t* bits = static_cast<const uint8_t*>(rect.bits);
    for (int row = 0; row < 2; row++)
    {
        for (int column = 0; column < 3; column++)
        {
            float value = 0.0f;
            // Row 1, column 2 is read at 24 + 8 = 32. Had the rows been copied as one tight block,
            // the second row would begin at byte 12 and these reads would miss it.
            std::memcpy(&value, bits + row * rect.pitch + column * 4, 4);
            EXPECT_EQ(value, float(row * 10 + column)) << row << "," << column;
        }
        // Byte 12 is the first one after the three texels of a row; it stays 0 because the copy
        // leaves the padding alone.
        EXPECT_EQ(bits[row * rect.pitch + 12], 0) << "padding of row " << row;
    }
    plain->UnlockRect();
    plain->Release();
    level->Release();
    target->Release();
}

TEST(RecordingDeviceDeathTest, DestroyingADeviceWithLiveObjectsFails)
{
    // The block runs in a child process, so the abort does not end the test program. It builds its
    // own system and device, as the fixture's device has to outlive the test body. A managed
    // buffer does not block a Reset but does count as live here. The expected text is a regular
    // expression, hence the escaped parentheses.
    EXPECT_DEATH(
        {
            Gfx::RecordingSystem system;
            Gfx::PresentParameters params{};
            params.backBufferWidth = 8;
            params.backBufferHeight = 8;
            params.backBufferFormat = Gfx::FmtX8R8G8B8;
            Gfx::Device* device = nullptr;
            system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &device);
            Gfx::Buffer* buffer = nullptr;
            device->CreateVertexBuffer(16, 0, Gfx::PoolManaged, &buffer);
            delete device;
        },
        "this->resources.empty\\(\\)");
}
} // namespace
