#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::Renderer
//
//  The open output of an engine: an SDL device whose callback pulls the mix,
//  or a pulled renderer ("null" and the tests' scripted ones) whose mix the
//  caller takes with Engine::RenderPulled.
//------------------------------------------------------------------------------
#include "audio/rendererlist.h"

#include <cstdint>

namespace PlatformAudio
{
class Engine;

class Renderer
{
public:
    /// open a renderer of the list for an engine
    Result Open(const RendererList::Entry& entry, Engine* engine);
    /// close it; the callback has ended when this returns
    void Close();
    /// true while a renderer is open
    bool IsOpen() const;
    /// true when the open renderer is pulled by the caller
    bool IsPulled() const;

private:
    /// SDL's audio callback
    static void DeviceCallback(void* userData, uint8_t* stream, int len);

    uint32_t device = 0;
    bool isOpen = false;
    bool pulled = false;
};

inline bool
Renderer::IsOpen() const
{
    return this->isOpen;
}

inline bool
Renderer::IsPulled() const
{
    return this->isOpen && this->pulled;
}
} // namespace PlatformAudio
