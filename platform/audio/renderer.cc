//------------------------------------------------------------------------------
//  audio/renderer.cc
//------------------------------------------------------------------------------
#include "audio/renderer.h"
#include "audio/engine.h"

#include <SDL.h>

namespace PlatformAudio
{
// Opens one output at a time in one of two ways. Pulled kinds only set flags, while SDL kinds open
// a device whose callback forwards each buffer to the engine. SDL keeps the raw engine pointer, so
// the engine must outlive the open device.
Result
Renderer::Open(const RendererList::Entry& entry, Engine* engine)
{
    if (RendererList::Null == entry.kind || RendererList::Scripted == entry.kind)
    {
        if (entry.initializeResult < 0)
        {
            // Returns before any flag is set, so a scripted failure leaves the renderer closed.
            return entry.initializeResult;
        }
        this->pulled = true;
        this->isOpen = true;
        return Ok;
    }
    SDL_AudioSpec want = {};
    SDL_AudioSpec have = {};
    want.freq = (int)MixRate;
    want.format = AUDIO_S16SYS;
    want.channels = (Uint8)MixChannels;
    want.samples = 1024;
    want.callback = &Renderer::DeviceCallback;
    want.userdata = engine;
    // A null name asks SDL for its default output.
    const char* name = (RendererList::SdlNamed == entry.kind) ? entry.deviceName.c_str() : nullptr;
    // The final 0 allows no format changes, so SDL converts for the hardware and the callback
    // still gets the format asked for.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, 0, &want, &have, 0);
    if (0 == id)
    {
        return XACTENGINE_E_FAIL;
    }
    this->device = id;
    this->pulled = false;
    this->isOpen = true;
    // SDL opens devices paused; callbacks begin only after this call.
    SDL_PauseAudioDevice(id, 0);
    return Ok;
}

void
Renderer::Close()
{
    if (this->isOpen && !this->pulled)
    {
        // Waits for a running callback, so the calling thread must not hold a lock that callback
        // needs.
        SDL_CloseAudioDevice(this->device);
        this->device = 0;
    }
    this->isOpen = false;
    this->pulled = false;
}

void
Renderer::DeviceCallback(void* userData, uint8_t* stream, int len)
{
    // Turns bytes into frames at two bytes a sample: 4096 bytes of stereo are 1024 frames.
    static_cast<Engine*>(userData)->MixFromDevice((int16_t*)stream, (uint32_t)len / (MixChannels * 2));
}
} // namespace PlatformAudio
