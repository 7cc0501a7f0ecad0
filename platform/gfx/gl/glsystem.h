#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLSystem
//
//  The OpenGL backend's entry: one adapter (ids 0) with pixel shader 3.0,
//  hardware T&L and colour cursors. The desktop's mode and the display
//  modes come from SDL when its video shows a desktop; without one the
//  desktop's mode has no size and no mode is listed. Devices render headless
//  on EGL's surfaceless platform, or into the SDL window that
//  PresentParameters::deviceWindow names.
//------------------------------------------------------------------------------
#include "gfx/system.h"

#include <string>

namespace Gfx
{
class GLSystem : public System
{
public:
    GLSystem();

    /// why the last CreateDevice failed
    const std::string& GetLastError() const;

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
    std::string lastError;
};
} // namespace Gfx
