//------------------------------------------------------------------------------
//  gfx/recording/recordingsystem.cc
//------------------------------------------------------------------------------
#include "gfx/recording/recordingsystem.h"
#include "gfx/recording/recordingdevice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Gfx
{
//------------------------------------------------------------------------------
RecordingSystem::RecordingSystem()
{
    // One adapter is there from the start, so adapter 0 answers before the script is changed. Both
    // its ids are 0.
    this->script.adapters.push_back(MakeAdapter(0, 0));
    this->script.createDeviceResult = Ok;
    this->script.formatSupportedByDefault = true;
}

//------------------------------------------------------------------------------
RecordingSystem::Script&
RecordingSystem::GetScript()
{
    // This is the live script, not a copy. The queries below read it anew on each call, so a
    // change counts from the next call on.
    return this->script;
}

//------------------------------------------------------------------------------
CallLog&
RecordingSystem::GetLog()
{
    // CreateDevice hands this same log to its devices, so system and device calls stand in one
    // sequence. Devices keep a pointer to it, so the system must outlive them.
    return this->log;
}

//------------------------------------------------------------------------------
RecordingSystem::Adapter
RecordingSystem::MakeAdapter(uint32_t vendorId, uint32_t deviceId)
{
    Adapter a;
    // Clears the fields that are not set below, so they do not hold stray bytes.
    std::memset(&a.identifier, 0, sizeof(a.identifier));
    std::snprintf(a.identifier.description, sizeof(a.identifier.description), "recording adapter");
    std::snprintf(a.identifier.driver, sizeof(a.identifier.driver), "recording");
    a.identifier.vendorId = vendorId;
    a.identifier.deviceId = deviceId;
    // The values are matched to the members of Caps by position, so a change to the order of that
    // struct must be followed here.
    a.caps = Caps{DevCapsHwTransformAndLight, CursorCapsColor, VertexShaderVersion(3, 0), PixelShaderVersion(3, 0), MaxClipPlanes, 4096, 4096, NumStages};
    // a desktop larger than any window the tests open
    a.displayMode = DisplayMode{1920, 1200, 60, FmtX8R8G8B8};
    // The desktop mode is not in this list, so EnumAdapterModes does not offer it. The formats
    // given here are replaced there as well.
    a.modes = {DisplayMode{800, 600, 60, FmtX8R8G8B8}, DisplayMode{1024, 768, 60, FmtX8R8G8B8}};
    // Both profile names go with the 3.0 shader versions in the caps above; change them together.
    a.pixelShaderProfile = "ps_3_0";
    a.vertexShaderProfile = "vs_3_0";
    return a;
}

//------------------------------------------------------------------------------
const RecordingSystem::Adapter*
RecordingSystem::FindAdapter(uint32_t adapter) const
{
    // Null marks an unknown adapter, and callers test for it: with one adapter, index 0 is found
    // and 1 is not. The pointer leads into the script's vector, so it holds only until adapters
    // are added or removed.
    return adapter < this->script.adapters.size() ? &this->script.adapters[adapter] : nullptr;
}

//------------------------------------------------------------------------------
uint32_t
RecordingSystem::GetAdapterCount()
{
    this->log.Add("GetAdapterCount()");
    return (uint32_t)this->script.adapters.size();
}

//------------------------------------------------------------------------------
Result
RecordingSystem::GetAdapterIdentifier(uint32_t adapter, AdapterIdentifier* identifier)
{
    // The call is logged before the adapter is checked, so refused calls show up too. The other
    // queries keep this order.
    this->log.Add("GetAdapterIdentifier(" + std::to_string(adapter) + ")");
    const Adapter* a = this->FindAdapter(adapter);
    if (!a)
    {
        // The caller's struct is left untouched for an unknown adapter.
        return InvalidCall;
    }
    *identifier = a->identifier;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingSystem::GetDeviceCaps(uint32_t adapter, Caps* caps)
{
    this->log.Add("GetDeviceCaps(" + std::to_string(adapter) + ")");
    const Adapter* a = this->FindAdapter(adapter);
    if (!a)
    {
        return InvalidCall;
    }
    *caps = a->caps;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingSystem::GetAdapterDisplayMode(uint32_t adapter, DisplayMode* mode)
{
    this->log.Add("GetAdapterDisplayMode(" + std::to_string(adapter) + ")");
    const Adapter* a = this->FindAdapter(adapter);
    if (!a)
    {
        return InvalidCall;
    }
    *mode = a->displayMode;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingSystem::CheckDeviceFormat(uint32_t adapter, Format adapterFormat, uint32_t usage, ResourceType type, Format format)
{
    // Enum values and usage are logged as plain decimal numbers, unlike the hex behaviour flags of
    // CreateDevice.
    this->log.Add("CheckDeviceFormat(" + std::to_string(adapter) + ", " + std::to_string(adapterFormat) + ", " + std::to_string(usage) + ", " + std::to_string(type) + ", " + std::to_string(format) + ")");
    if (!this->FindAdapter(adapter))
    {
        return InvalidCall;
    }
    // The key leaves out the adapter and its format, so one entry answers for every known adapter.
    // Usage must match exactly: an entry for usage 1 does not answer a question about usage 3.
    auto it = this->script.formatSupport.find(std::make_tuple(usage, (uint32_t)type, (uint32_t)format));
    // An entry wins over the default in both directions, so a false entry refuses one combination
    // while all others stay supported.
    bool supported = (it != this->script.formatSupport.end()) ? it->second : this->script.formatSupportedByDefault;
    return supported ? Ok : NotAvailable;
}

//------------------------------------------------------------------------------
Result
RecordingSystem::CheckDepthStencilMatch(uint32_t adapter, Format adapterFormat, Format renderTargetFormat, Format depthStencilFormat)
{
    this->log.Add("CheckDepthStencilMatch(" + std::to_string(adapter) + ", " + std::to_string(adapterFormat) + ", " + std::to_string(renderTargetFormat) + ", " + std::to_string(depthStencilFormat) + ")");
    if (!this->FindAdapter(adapter))
    {
        return InvalidCall;
    }
    const auto& mismatches = this->script.depthMismatches;
    // The pair is ordered, render target format first. Pairs that are not listed match, and
    // adapterFormat is only logged.
    bool mismatch = std::find(mismatches.begin(), mismatches.end(), std::make_pair(renderTargetFormat, depthStencilFormat)) != mismatches.end();
    return mismatch ? NotAvailable : Ok;
}

//------------------------------------------------------------------------------
Result
RecordingSystem::CheckDeviceMultiSampleType(uint32_t adapter, Format format, bool windowed, uint32_t samples, uint32_t* qualityLevels)
{
    this->log.Add("CheckDeviceMultiSampleType(" + std::to_string(adapter) + ", " + std::to_string(format) + ", " + std::to_string(windowed) + ", " + std::to_string(samples) + ")");
    if (!this->FindAdapter(adapter))
    {
        return InvalidCall;
    }
    const auto& support = this->script.multiSampleSupport;
    // Here the list names what is supported, the reverse of the depth mismatches. With only
    // (FmtX8R8G8B8, 4) listed, 4 samples give Ok and one quality level, while 2 samples give
    // NotAvailable and zero levels. Whether the device is windowed makes no difference.
    bool supported = std::find(support.begin(), support.end(), std::make_pair(format, samples)) != support.end();
    // The pointer may be null. An unknown adapter has returned by now, leaving the value
    // unwritten.
    if (qualityLevels)
    {
        *qualityLevels = supported ? 1 : 0;
    }
    return supported ? Ok : NotAvailable;
}

//------------------------------------------------------------------------------
uint32_t
RecordingSystem::GetAdapterModeCount(uint32_t adapter, Format format)
{
    this->log.Add("GetAdapterModeCount(" + std::to_string(adapter) + ", " + std::to_string(format) + ")");
    const Adapter* a = this->FindAdapter(adapter);
    // The format does not filter the list, so every format has the same count, in step with
    // EnumAdapterModes.
    return a ? (uint32_t)a->modes.size() : 0;
}

//------------------------------------------------------------------------------
Result
RecordingSystem::EnumAdapterModes(uint32_t adapter, Format format, uint32_t mode, DisplayMode* displayMode)
{
    this->log.Add("EnumAdapterModes(" + std::to_string(adapter) + ", " + std::to_string(format) + ", " + std::to_string(mode) + ")");
    const Adapter* a = this->FindAdapter(adapter);
    // The null test must come first, as the second test reads through the pointer. With two modes,
    // 0 and 1 are valid and 2 ends the enumeration with InvalidCall.
    if (!a || (mode >= a->modes.size()))
    {
        return InvalidCall;
    }
    *displayMode = a->modes[mode];
    // Done after the copy, so each mode is reported in whatever format was asked for. Only the
    // caller's copy changes.
    displayMode->format = format;
    return Ok;
}

//------------------------------------------------------------------------------
const char*
RecordingSystem::GetPixelShaderProfile(uint32_t adapter)
{
    this->log.Add("GetPixelShaderProfile(" + std::to_string(adapter) + ")");
    const Adapter* a = this->FindAdapter(adapter);
    // The text belongs to the script's adapter, so it is valid only while that string and the
    // adapter list stay unchanged. An unknown adapter still gets a string, not null.
    return a ? a->pixelShaderProfile.c_str() : "";
}

//------------------------------------------------------------------------------
const char*
RecordingSystem::GetVertexShaderProfile(uint32_t adapter)
{
    this->log.Add("GetVertexShaderProfile(" + std::to_string(adapter) + ")");
    const Adapter* a = this->FindAdapter(adapter);
    // The same lifetime holds as for the pixel shader profile.
    return a ? a->vertexShaderProfile.c_str() : "";
}

//------------------------------------------------------------------------------
Result
RecordingSystem::CreateDevice(uint32_t adapter, uint32_t behaviourFlags, PresentParameters* params, Device** device)
{
    char line[160];
    // params is read here, before any check, so it must not be null. Size and formats are logged
    // as the caller passed them.
    std::snprintf(line, sizeof(line), "CreateDevice(%u, 0x%x, %ux%u, %u, %u)", adapter, behaviourFlags, params->backBufferWidth, params->backBufferHeight, (uint32_t)params->backBufferFormat, (uint32_t)params->autoDepthStencilFormat);
    this->log.Add(line);
    *device = nullptr;
    const Adapter* a = this->FindAdapter(adapter);
    // The output was set to null above, so every failure leaves the caller with no device. These
    // checks come before the scripted result, so a bad adapter or a zero size gives InvalidCall
    // whatever the script says.
    if (!a || (0 == params->backBufferWidth) || (0 == params->backBufferHeight))
    {
        return InvalidCall;
    }
    if (!Succeeded(this->script.createDeviceResult))
    {
        // The scripted code is passed on unchanged, so a caller can be shown a particular failure.
        return this->script.createDeviceResult;
    }
    *device = new RecordingDevice(&this->log, a->caps, a->displayMode, behaviourFlags, *params);
    return Ok;
}
} // namespace Gfx
