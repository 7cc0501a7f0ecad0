#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::SoundBankFile
//
//  The cues of a sound bank, XML text:
//      <SoundBank>
//          <Cue name="shot" category="Effect" loopCount="0" maxInstances="4">
//              <Variation wave="effects_static:shot1" weight="1" volume="1"/>
//              <Rpc variable="CueInstanceVolume" curve="0:0 100:1"/>
//          </Cue>
//      </SoundBank>
//  A variation's wave is "bank:entry", the bank being a wave bank file's name
//  without folder and extension. loopCount 255 repeats forever; maxInstances
//  0 or absent sets no limit.
//------------------------------------------------------------------------------
#include "audio/rpccurve.h"

#include <cstdint>
#include <string>
#include <vector>

class TiXmlElement;

namespace PlatformAudio
{
class SoundBankFile
{
public:
    struct Variation
    {
        std::string waveBank;
        std::string waveName;
        uint32_t weight;
        float volume;
    };
    struct Rpc
    {
        std::string variable;
        RpcCurve curve;
    };
    struct Cue
    {
        std::string name;
        std::string category;
        uint8_t loopCount;
        uint8_t maxInstances;
        std::vector<Variation> variations;
        std::vector<Rpc> rpcs;
    };

    /// parse the text of size bytes; false when it is not a valid sound bank
    bool Parse(const void* text, uint32_t size);
    /// the cues in file order
    const std::vector<Cue>& GetCues() const;

private:
    /// read a <Cue>
    bool ParseCue(const TiXmlElement* e);
    /// read a <Variation> into a cue
    static bool ParseVariation(const TiXmlElement* e, Cue& cue);
    /// read an <Rpc> into a cue
    static bool ParseRpc(const TiXmlElement* e, Cue& cue);

    std::vector<Cue> cues;
};

inline const std::vector<SoundBankFile::Cue>&
SoundBankFile::GetCues() const
{
    return this->cues;
}
} // namespace PlatformAudio
