//------------------------------------------------------------------------------
//  audio/rendererlist.cc
//------------------------------------------------------------------------------
#include "audio/rendererlist.h"
#include "audio/testhooks.h"

#include <SDL.h>

namespace PlatformAudio
{
// Enumerates outputs once and looks them up by id. Refresh notes whether it started SDL audio, and
// the destructor gives back only that start, which SDL counts per subsystem. Pointers from Find
// refer into the list, so they must not be kept across the Refresh that fills it.
RendererList::~RendererList()
{
    if (this->sdlStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void
RendererList::Refresh()
{
    if (this->refreshed)
    {
        return;
    }
    // Set before the work, so a failed SDL start is not tried again.
    this->refreshed = true;
    if (TestHooks::HasRendererList())
    {
        for (const TestHooks::ScriptedRenderer& s : TestHooks::GetRendererList())
        {
            this->entries.push_back({s.id, "", s.defaultDevice, Scripted, s.initializeResult});
        }
        return;
    }
    if (0 == SDL_InitSubSystem(SDL_INIT_AUDIO))
    {
        this->sdlStarted = true;
        this->entries.push_back({"sdl:default", "", true, SdlDefault, Ok});
        // SDL may return -1 when it cannot list devices; the loop then adds nothing and the
        // default entry remains.
        int count = SDL_GetNumAudioDevices(0);
        for (int i = 0; i < count; i++)
        {
            const char* name = SDL_GetAudioDeviceName(i, 0);
            if (name)
            {
                // The prefix keeps a device called "null" apart from the null renderer, while the
                // plain name is kept for opening.
                this->entries.push_back({std::string("sdl:") + name, name, false, SdlNamed, Ok});
            }
        }
    }
    this->entries.push_back({"null", "", false, Null, Ok});
}

const RendererList::Entry*
RendererList::Find(const char* id) const
{
    for (const Entry& e : this->entries)
    {
        if (id && e.id == id)
        {
            return &e;
        }
    }
    return nullptr;
}
} // namespace PlatformAudio
