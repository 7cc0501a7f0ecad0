//------------------------------------------------------------------------------
//  nax2fuzz.cc
//
//  nax2 animation files through nMemoryAnimation. Damaged layouts are
//  refused by the loader's own layout check, which must keep every
//  accepted file inside its bounds while it loads and samples. Before
//  loading, the metadata texts are emptied and curves without interpolation
//  type become Step: both are fatal by design, not by the layout. Every curve
//  with a known interpolation type is then sampled at times around and far
//  outside its group, and the hotspot events of every group are emitted.
//------------------------------------------------------------------------------
#include "anim2/nmemoryanimation.h"
#include "fuzzfolder.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"

#include <cstring>
#include <string>

namespace
{
int32_t
ReadInt32(const uint8_t* p)
{
    return (int32_t)((uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24));
}

/// empty the metadata texts and give curves of type 0 the type Step; the layout is known sound
void
ClearFatalFields(std::string& file)
{
    uint8_t* bytes = (uint8_t*)file.data();
    const int numGroups = ReadInt32(bytes + 4);
    uint8_t* curve = bytes + nMemoryAnimation::HeaderSize + (size_t)numGroups * nMemoryAnimation::GroupRecordSize;
    for (int g = 0; g < numGroups; g++)
    {
        uint8_t* group = bytes + nMemoryAnimation::HeaderSize + (size_t)g * nMemoryAnimation::GroupRecordSize;
        memset(group + 28, 0, nMemoryAnimation::MetaDataSize);
        for (int c = 0; c < ReadInt32(group); c++, curve += nMemoryAnimation::CurveRecordSize)
        {
            if (0 == ReadInt32(curve))
            {
                curve[0] = 1;
            }
        }
    }
}

void
SampleEveryCurve(nAnimation* anim)
{
    for (int g = 0; g < anim->GetNumGroups(); g++)
    {
        nAnimation::Group& group = anim->GetGroupAt(g);
        const float duration = group.GetDuration();
        for (int c = 0; c < group.GetNumCurves(); c++)
        {
            const int type = group.GetCurveAt(c).GetIpolType();
            if ((type < nAnimation::Curve::Step) || (type > nAnimation::Curve::Linear))
            {
                continue;
            }
            for (float time : { -1.0f, 0.0f, 0.5f * duration, duration, 1e9f, -1e30f })
            {
                vector4 key;
                anim->SampleCurves(time, g, c, 1, &key);
            }
        }
        Util::Array<nAnimation::AnimEvent> events;
        group.EmitAnimEvents(0.0, duration, events);
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // the kernel opens the core and IO servers
    static nKernelServer* kernel = nullptr;
    static nResourceServer* resourceServer = nullptr;
    if (!kernel)
    {
        kernel = new nKernelServer;
        resourceServer = static_cast<nResourceServer*>(kernel->New("nresourceserver", "/sys/servers/resource"));
    }
    if ((size > (1 << 20)) || !nMemoryAnimation::IsSoundNax2(data, (int)size))
    {
        return 0;
    }
    std::string file((const char*)data, size);
    ClearFatalFields(file);
    const std::string path = FuzzFolder::WriteFile("anim.nax2", (const uint8_t*)file.data(), file.size());
    nAnimation* anim = static_cast<nAnimation*>(resourceServer->NewResource("nmemoryanimation", "", nResource::Animation));
    anim->SetFilename(path.c_str());
    if (anim->Load())
    {
        SampleEveryCurve(anim);
    }
    anim->Release();
    return 0;
}
