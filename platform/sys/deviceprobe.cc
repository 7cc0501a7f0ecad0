//------------------------------------------------------------------------------
//  sys/deviceprobe.cc
//------------------------------------------------------------------------------
#include "sys/deviceprobe.h"
#include "gfx/gl/glcontext.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace Sys
{
// Tests graphics and sound by acquiring the real resource and giving it back before returning. The
// two checks share no state, and each writes the reason for a failure to standard error.
bool
DeviceProbe::CanCreateGraphics()
{
    std::string error;
    Gfx::GLContext* context = Gfx::GLContext::Create(0, &error);
    if (!context)
    {
        fprintf(stderr, "Sys::DeviceProbe::CanCreateGraphics(): %s\n", error.c_str());
        return false;
    }
    delete context;
    return true;
}

bool
DeviceProbe::CanCreateSound()
{
    if (0 != SDL_InitSubSystem(SDL_INIT_AUDIO))
    {
        fprintf(stderr, "Sys::DeviceProbe::CanCreateSound(): %s\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have;
    // Any change is allowed, so hardware that cannot do 48000 Hz stereo still passes; the format
    // obtained in have is not looked at.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (0 == device)
    {
        fprintf(stderr, "Sys::DeviceProbe::CanCreateSound(): %s\n", SDL_GetError());
    }
    else
    {
        SDL_CloseAudioDevice(device);
    }
    // Balances the successful init on both paths. SDL counts these calls, so audio that was
    // already in use stays up.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0 != device;
}
} // namespace Sys
