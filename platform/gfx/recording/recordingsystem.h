#pragma once
//------------------------------------------------------------------------------
//  Gfx::RecordingSystem
//
//  The scriptable backend without a GPU: adapters, their identifiers, caps,
//  modes and shader profiles, format, depth and multisample support and the
//  result of device creation come from a script the test fills in. Every
//  call of the system and of its devices goes into one CallLog.
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"
#include "gfx/system.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Gfx
{
class RecordingSystem : public System
{
public:
    /// one scripted adapter
    struct Adapter
    {
        AdapterIdentifier identifier;
        Caps caps;
        DisplayMode displayMode;
        /// the modes EnumAdapterModes lists for any format
        std::vector<DisplayMode> modes;
        std::string pixelShaderProfile;
        std::string vertexShaderProfile;
    };
    /// what the system answers
    struct Script
    {
        std::vector<Adapter> adapters;
        /// result of CreateDevice
        Result createDeviceResult;
        /// answer of CheckDeviceFormat for combinations not listed in formatSupport
        bool formatSupportedByDefault;
        /// (usage, resource type, format) -> supported
        std::map<std::tuple<uint32_t, uint32_t, uint32_t>, bool> formatSupport;
        /// (render-target format, depth format) pairs that do not match
        std::vector<std::pair<Format, Format>> depthMismatches;
        /// (format, samples) pairs that multisample
        std::vector<std::pair<Format, uint32_t>> multiSampleSupport;
    };

    /// one adapter with pixel shader 3.0, hardware T&L, colour cursors, a 1920 × 1200 desktop and modes up to 1024 × 768
    RecordingSystem();

    /// the script, to change before the calls it answers
    Script& GetScript();
    /// the calls of the system and its devices
    CallLog& GetLog();
    /// a default adapter as the constructor makes it
    static Adapter MakeAdapter(uint32_t vendorId, uint32_t deviceId);

    uint32_t GetAdapterCount() override;
    Result GetAdapterIdentifier(uint32_t adapter, AdapterIdentifier* identifier) override;
    Result GetDeviceCaps(uint32_t adapter, Caps* caps) override;
    Result GetAdapterDisplayMode(uint32_t adapter, DisplayMode* mode) override;
    Result CheckDeviceFormat(uint32_t adapter, Format adapterFormat, uint32_t usage, ResourceType type, Format format) override;
    Result CheckDepthStencilMatch(uint32_t adapter, Format adapterFormat, Format renderTargetFormat, Format depthStencilFormat) override;
    Result CheckDeviceMultiSampleType(uint32_t adapter, Format format, bool windowed, uint32_t samples, uint32_t* qualityLevels) override;
    uint32_t GetAdapterModeCount(uint32_t adapter, Format format) override;
    Result EnumAdapterModes(uint32_t adapter, Format format, uint32_t mode, DisplayMode* displayMode) override;
    const char* GetPixelShaderProfile(uint32_t adapter) override;
    const char* GetVertexShaderProfile(uint32_t adapter) override;
    Result CreateDevice(uint32_t adapter, uint32_t behaviourFlags, PresentParameters* params, Device** device) override;

private:
    /// the scripted adapter, null for a bad ordinal
    const Adapter* FindAdapter(uint32_t adapter) const;

    Script script;
    CallLog log;
};
} // namespace Gfx
