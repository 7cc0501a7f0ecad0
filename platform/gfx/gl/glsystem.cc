//------------------------------------------------------------------------------
//  gfx/gl/glsystem.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glsystem.h"
#include "gfx/gl/glcontext.h"
#include "gfx/gl/gldevice.h"
#include "gfx/gl/glformat.h"
#include "sys/desktop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Gfx
{
namespace
{
/// the modes SDL lists for the first display of a desktop
int
NumSdlModes()
{
    // SDL returns a negative number on failure. Clamping it to 0 matters because
    // GetAdapterModeCount casts to unsigned, where -1 would become 4294967295 modes.
    return Sys::Desktop::Exists() ? std::max(0, SDL_GetNumDisplayModes(0)) : 0;
}
} // namespace

//------------------------------------------------------------------------------
GLSystem::GLSystem()
{
}

//------------------------------------------------------------------------------
const std::string&
GLSystem::GetLastError() const
{
    return this->lastError;
}

//------------------------------------------------------------------------------
uint32_t
GLSystem::GetAdapterCount()
{
    return 1;
}

//------------------------------------------------------------------------------
Result
GLSystem::GetAdapterIdentifier(uint32_t adapter, AdapterIdentifier* identifier)
{
    if (0 != adapter)
    {
        return InvalidCall;
    }
    // Clears the whole struct first, so fields not written below read as zero.
    std::memset(identifier, 0, sizeof(*identifier));
    std::snprintf(identifier->driver, sizeof(identifier->driver), "OpenGL 3.3 core");
    std::snprintf(identifier->description, sizeof(identifier->description), "OpenGL adapter");
    std::snprintf(identifier->deviceName, sizeof(identifier->deviceName), "display0");
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLSystem::GetDeviceCaps(uint32_t adapter, Caps* caps)
{
    // There is one adapter, so index 0 is the only one accepted, here and in the other queries
    // that check it.
    if (0 != adapter)
    {
        return InvalidCall;
    }
    *caps = Caps{DevCapsHwTransformAndLight, CursorCapsColor, VertexShaderVersion(3, 0), PixelShaderVersion(3, 0), MaxClipPlanes, 8192, 8192, NumStages};
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLSystem::GetAdapterDisplayMode(uint32_t adapter, DisplayMode* mode)
{
    if (0 != adapter)
    {
        return InvalidCall;
    }
    // without a desktop the mode has no size, only the format headless targets take
    SDL_DisplayMode sdlMode;
    // The desktop test comes first, so SDL's display call is skipped without one. A failing SDL
    // call takes the same path as a missing desktop, and the method still returns Ok.
    if (Sys::Desktop::Exists() && (0 == SDL_GetDesktopDisplayMode(0, &sdlMode)))
    {
        *mode = DisplayMode{(uint32_t)sdlMode.w, (uint32_t)sdlMode.h, (uint32_t)sdlMode.refresh_rate, FmtX8R8G8B8};
    }
    else
    {
        *mode = DisplayMode{0, 0, 0, FmtX8R8G8B8};
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLSystem::CheckDeviceFormat(uint32_t adapter, Format /*adapterFormat*/, uint32_t usage, ResourceType type, Format format)
{
    const GLFormat* f = GLFormat::Find(format);
    // A format without an entry in the GLFormat table cannot be used at all. Testing f here lets
    // the checks below read it freely.
    if ((0 != adapter) || !f)
    {
        return NotAvailable;
    }
    // Depth usage is decided first and completely: it needs a depth format and a plain surface, so
    // a depth texture is NotAvailable even when the format itself is known.
    if (usage & UsageDepthStencil)
    {
        return (f->depth && (RTypeSurface == type)) ? Ok : NotAvailable;
    }
    // Reached only without depth usage, so a depth format asked for as a texture or colour target
    // is refused.
    if (f->depth)
    {
        return NotAvailable;
    }
    if (usage & UsageRenderTarget)
    {
        return f->renderable ? Ok : NotAvailable;
    }
    // What remains is a colour format without target usage, for which being in the table is
    // enough.
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLSystem::CheckDepthStencilMatch(uint32_t adapter, Format /*adapterFormat*/, Format renderTargetFormat, Format depthStencilFormat)
{
    const GLFormat* color = GLFormat::Find(renderTargetFormat);
    const GLFormat* depth = GLFormat::Find(depthStencilFormat);
    // The two formats are judged separately: any renderable colour format goes with any depth
    // format. The null tests stand before the member reads and must stay there.
    bool match = (0 == adapter) && color && color->renderable && !color->depth && depth && depth->depth;
    return match ? Ok : NotAvailable;
}

//------------------------------------------------------------------------------
Result
GLSystem::CheckDeviceMultiSampleType(uint32_t adapter, Format format, bool /*windowed*/, uint32_t samples, uint32_t* qualityLevels)
{
    // OpenGL 3.3 guarantees four samples for its required render formats
    const GLFormat* f = GLFormat::Find(format);
    // Counts of 0, 2 and 4 pass for a renderable format; 1, 3 or 8 do not.
    bool supported = (0 == adapter) && f && f->renderable && ((0 == samples) || (2 == samples) || (4 == samples));
    // The pointer is optional. When given it is written on refusal too, with 0 levels, so the
    // caller need not preset it.
    if (qualityLevels)
    {
        *qualityLevels = supported ? 1 : 0;
    }
    return supported ? Ok : NotAvailable;
}

//------------------------------------------------------------------------------
uint32_t
GLSystem::GetAdapterModeCount(uint32_t adapter, Format format)
{
    // Modes are listed under X8R8G8B8 only, the format that GetAdapterDisplayMode also reports.
    if ((0 != adapter) || (FmtX8R8G8B8 != format))
    {
        return 0;
    }
    return (uint32_t)NumSdlModes();
}

//------------------------------------------------------------------------------
Result
GLSystem::EnumAdapterModes(uint32_t adapter, Format format, uint32_t mode, DisplayMode* displayMode)
{
    // The count is 0 for a wrong adapter, another format or no desktop, so this one test covers
    // those cases too. With 3 modes the indices 0 to 2 pass.
    if (mode >= this->GetAdapterModeCount(adapter, format))
    {
        return InvalidCall;
    }
    SDL_DisplayMode sdlMode;
    // SDL can still fail for an index within the count; displayMode is then not written.
    if (0 != SDL_GetDisplayMode(0, (int)mode, &sdlMode))
    {
        return NotAvailable;
    }
    *displayMode = DisplayMode{(uint32_t)sdlMode.w, (uint32_t)sdlMode.h, (uint32_t)sdlMode.refresh_rate, format};
    return Ok;
}

//------------------------------------------------------------------------------
const char*
GLSystem::GetPixelShaderProfile(uint32_t /*adapter*/)
{
    // Has to agree with the pixel shader version 3.0 in GetDeviceCaps, as the vertex profile below
    // does with its own version.
    return "ps_3_0";
}

//------------------------------------------------------------------------------
const char*
GLSystem::GetVertexShaderProfile(uint32_t /*adapter*/)
{
    return "vs_3_0";
}

//------------------------------------------------------------------------------
Result
GLSystem::CreateDevice(uint32_t adapter, uint32_t behaviourFlags, PresentParameters* params, Device** device)
{
    *device = nullptr;
    const GLFormat* format = GLFormat::Find(params->backBufferFormat);
    // The null test on format comes before its members are read. A zero width or height is refused
    // here rather than replaced by the window's size.
    if ((0 != adapter) || (0 == params->backBufferWidth) || (0 == params->backBufferHeight) || !format || !format->renderable || format->depth)
    {
        this->lastError = "invalid adapter or present parameters";
        return InvalidCall;
    }
    // Create gets the address of lastError for its failure text, which is printed below and stays
    // readable through GetLastError.
    GLContext* context = GLContext::Create(params->deviceWindow, &this->lastError);
    if (!context)
    {
        std::fprintf(stderr, "Gfx::GLSystem::CreateDevice(): %s\n", this->lastError.c_str());
        return NotAvailable;
    }
    Caps caps;
    DisplayMode mode;
    // Both results can be ignored, since these calls fail only for an adapter other than 0, which
    // was refused above. Without a desktop, mode has size 0 by 0.
    this->GetDeviceCaps(adapter, &caps);
    this->GetAdapterDisplayMode(adapter, &mode);
    *device = new GLDevice(context, caps, mode, behaviourFlags, *params);
    // Cleared only on success, so an old failure text does not outlive a working device.
    this->lastError.clear();
    return Ok;
}
} // namespace Gfx
