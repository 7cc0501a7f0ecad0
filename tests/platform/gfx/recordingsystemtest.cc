//------------------------------------------------------------------------------
//  tests/platform/gfx/recordingsystemtest.cc
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/recording/recordingsystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Runs the recording system against a script that the test edits, then checks its answers and its
// call log. The first test changes adapters, formats, depth pairs and multisampling; the second
// makes device creation fail and then succeed. Script edits go through a reference and count from
// the next call on. Script and log belong to the system object, so each test builds its own and
// nothing carries over. Matches is given only some of the calls made, in the order they happened.
TEST(RecordingSystemTest, AnswersFromItsScript)
{
    Gfx::RecordingSystem system;
    Gfx::RecordingSystem::Script& script = system.GetScript();
    // A fresh script already holds one adapter, so the pushed one becomes index 1 and the count
    // below is 2.
    script.adapters.push_back(Gfx::RecordingSystem::MakeAdapter(0x8086, 0x2572));
    script.adapters[1].pixelShaderProfile = "ps_2_0";
    script.adapters[1].caps.devCaps = 0;
    // The key is usage, resource type and format. A combination without an entry counts as
    // supported, which is why R32F still answers Ok below.
    script.formatSupport[{Gfx::UsageRenderTarget, Gfx::RTypeTexture, Gfx::FmtA16B16G16R16F}] = false;
    script.depthMismatches.push_back({Gfx::FmtX8R8G8B8, Gfx::FmtD24X4S4});
    // This list works the other way round from the depth mismatches: it names what is supported.
    // X8R8G8B8 with 4 samples passes, while D24S8 has no entry and is refused.
    script.multiSampleSupport.push_back({Gfx::FmtX8R8G8B8, 4});

    ASSERT_EQ(system.GetAdapterCount(), 2u);
    Gfx::AdapterIdentifier id;
    ASSERT_EQ(system.GetAdapterIdentifier(1, &id), Gfx::Ok);
    EXPECT_EQ(id.vendorId, 0x8086u);
    EXPECT_EQ(id.deviceId, 0x2572u);
    EXPECT_EQ(system.GetAdapterIdentifier(2, &id), Gfx::InvalidCall);
    EXPECT_STREQ(system.GetPixelShaderProfile(1), "ps_2_0");
    Gfx::Caps caps;
    ASSERT_EQ(system.GetDeviceCaps(0, &caps), Gfx::Ok);
    // Adapter 0 must keep its defaults, although adapter 1 had its profile and devCaps changed.
    EXPECT_EQ(caps.pixelShaderVersion, 0xFFFF0300u);
    EXPECT_EQ(caps.devCaps & Gfx::DevCapsHwTransformAndLight, Gfx::DevCapsHwTransformAndLight);

    EXPECT_EQ(system.CheckDeviceFormat(0, Gfx::FmtX8R8G8B8, Gfx::UsageRenderTarget, Gfx::RTypeTexture, Gfx::FmtA16B16G16R16F), Gfx::NotAvailable);
    EXPECT_EQ(system.CheckDeviceFormat(0, Gfx::FmtX8R8G8B8, Gfx::UsageRenderTarget, Gfx::RTypeTexture, Gfx::FmtR32F), Gfx::Ok);
    EXPECT_EQ(system.CheckDepthStencilMatch(0, Gfx::FmtX8R8G8B8, Gfx::FmtX8R8G8B8, Gfx::FmtD24X4S4), Gfx::NotAvailable);
    EXPECT_EQ(system.CheckDepthStencilMatch(0, Gfx::FmtX8R8G8B8, Gfx::FmtX8R8G8B8, Gfx::FmtD24S8), Gfx::Ok);
    EXPECT_EQ(system.CheckDeviceMultiSampleType(0, Gfx::FmtX8R8G8B8, true, 4, nullptr), Gfx::Ok);
    EXPECT_EQ(system.CheckDeviceMultiSampleType(0, Gfx::FmtD24S8, true, 4, nullptr), Gfx::NotAvailable);

    ASSERT_EQ(system.GetAdapterModeCount(0, Gfx::FmtX8R8G8B8), 2u);
    Gfx::DisplayMode mode;
    ASSERT_EQ(system.EnumAdapterModes(0, Gfx::FmtX8R8G8B8, 1, &mode), Gfx::Ok);
    EXPECT_EQ(mode.width, 1024u);
    // Two modes give the indices 0 and 1, so 2 is the first one refused.
    EXPECT_EQ(system.EnumAdapterModes(0, Gfx::FmtX8R8G8B8, 2, &mode), Gfx::InvalidCall);

    EXPECT_TRUE(system.GetLog().Matches({"GetAdapterCount()", "GetAdapterIdentifier(1)", "CheckDeviceFormat(0, 22, 1, 3, 113)", "EnumAdapterModes(0, 22, 1)"}));
}

TEST(RecordingSystemTest, CreatesDevicesUnlessScriptedToFail)
{
    Gfx::RecordingSystem system;
    Gfx::PresentParameters params{};
    params.backBufferWidth = 640;
    params.backBufferHeight = 480;
    params.backBufferFormat = Gfx::FmtX8R8G8B8;
    Gfx::Device* device = nullptr;

    system.GetScript().createDeviceResult = Gfx::NotAvailable;
    EXPECT_EQ(system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &device), Gfx::NotAvailable);
    EXPECT_EQ(device, nullptr);

    system.GetScript().createDeviceResult = Gfx::Ok;
    // The script allows creation again, but a fresh system has a single adapter, so index 3 is
    // still refused.
    EXPECT_EQ(system.CreateDevice(3, Gfx::CreateHardwareVertexProcessing, &params, &device), Gfx::InvalidCall);
    ASSERT_EQ(system.CreateDevice(0, Gfx::CreateMixedVertexProcessing, &params, &device), Gfx::Ok);
    // Declared after the system, so the device is destroyed before it.
    std::unique_ptr<Gfx::Device> owner(device);
    EXPECT_FALSE(device->GetSoftwareVertexProcessing());
    EXPECT_EQ(device->SetSoftwareVertexProcessing(true), Gfx::Ok);
    EXPECT_TRUE(device->GetSoftwareVertexProcessing());
    // The first entry is the call that was scripted to fail: a call is logged whatever it returns.
    EXPECT_TRUE(system.GetLog().Matches({"CreateDevice(0, 0x40, 640x480, 22, 0)", "CreateDevice(0, 0x80, 640x480, 22, 0)", "SetSoftwareVertexProcessing(1)"}));
}
} // namespace
