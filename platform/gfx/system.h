#pragma once
//------------------------------------------------------------------------------
//  Gfx::System
//
//  The entry of a backend: adapters, their modes and capabilities, format
//  support and device creation.
//------------------------------------------------------------------------------
#include "gfx/types.h"

namespace Gfx
{
class Device;

class System
{
public:
    virtual ~System();

    /// number of adapters
    virtual uint32_t GetAdapterCount() = 0;
    virtual Result GetAdapterIdentifier(uint32_t adapter, AdapterIdentifier* identifier) = 0;
    virtual Result GetDeviceCaps(uint32_t adapter, Caps* caps) = 0;
    /// the adapter's current display mode
    virtual Result GetAdapterDisplayMode(uint32_t adapter, DisplayMode* mode) = 0;
    /// Ok when a resource of the type, usage and format can be made on an adapter format
    virtual Result CheckDeviceFormat(uint32_t adapter, Format adapterFormat, uint32_t usage, ResourceType type, Format format) = 0;
    /// Ok when a depth-stencil format works with a render-target format
    virtual Result CheckDepthStencilMatch(uint32_t adapter, Format adapterFormat, Format renderTargetFormat, Format depthStencilFormat) = 0;
    /// Ok when a format supports a sample count; qualityLevels may be null
    virtual Result CheckDeviceMultiSampleType(uint32_t adapter, Format format, bool windowed, uint32_t samples, uint32_t* qualityLevels) = 0;
    /// number of modes of a format
    virtual uint32_t GetAdapterModeCount(uint32_t adapter, Format format) = 0;
    virtual Result EnumAdapterModes(uint32_t adapter, Format format, uint32_t mode, DisplayMode* displayMode) = 0;
    /// the best pixel shader profile, as "ps_3_0"
    virtual const char* GetPixelShaderProfile(uint32_t adapter) = 0;
    /// the best vertex shader profile, as "vs_3_0"
    virtual const char* GetVertexShaderProfile(uint32_t adapter) = 0;
    /// create a device; params.deviceWindow names the window
    virtual Result CreateDevice(uint32_t adapter, uint32_t behaviourFlags, PresentParameters* params, Device** device) = 0;

protected:
    System();
};
} // namespace Gfx
