//------------------------------------------------------------------------------
//  effectfuzz.cc
//
//  Effect files made into effects on the recording device, in a pool of
//  their own and in a pool shared with the next input, and walked: every
//  technique begun, every pass begun, committed and ended. Every input must
//  be refused with a message or walked without an assertion.
//------------------------------------------------------------------------------
#include "gfx/effect.h"
#include "gfx/effectpool.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"

#include <string>

namespace
{
/// the recording device of the run
Gfx::Device*
Device()
{
    static Gfx::RecordingSystem system;
    static Gfx::Device* device = nullptr;
    if (nullptr == device)
    {
        Gfx::PresentParameters params{};
        params.backBufferWidth = 16;
        params.backBufferHeight = 16;
        params.backBufferFormat = Gfx::FmtX8R8G8B8;
        params.autoDepthStencilFormat = Gfx::FmtD24S8;
        system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &device);
    }
    system.GetLog().Clear();
    return device;
}

/// begin, commit and end every pass of every technique
void
Walk(Gfx::Effect* effect)
{
    for (int technique = 0; technique < effect->GetNumTechniques(); technique++)
    {
        effect->SetTechnique(technique);
        uint32_t numPasses = 0;
        if (Gfx::Ok != effect->Begin(0, &numPasses))
        {
            continue;
        }
        for (uint32_t pass = 0; pass < numPasses; pass++)
        {
            if (Gfx::Ok == effect->BeginPass(pass))
            {
                effect->CommitChanges();
                effect->EndPass();
            }
        }
        effect->End();
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Gfx::EffectPool* sharedPool = Gfx::EffectPool::Create();
    Gfx::Device* device = Device();
    for (Gfx::EffectPool* pool : { (Gfx::EffectPool*)nullptr, sharedPool })
    {
        std::string errors;
        Gfx::Effect* effect = Gfx::Effect::Create(device, pool, (const char*)data, size, &errors);
        if (effect)
        {
            Walk(effect);
            delete effect;
        }
    }
    return 0;
}
