//------------------------------------------------------------------------------
//  audio/soundbankfile.cc
//------------------------------------------------------------------------------
#include "audio/soundbankfile.h"
#include "audio/audiotypes.h"
#include "audio/xmlreading.h"

#include <cmath>

namespace PlatformAudio
{
// Reads a sound bank's XML into a list of cues, all or nothing: one bad element empties the list
// and fails the parse. Parse walks the root's children and gives each to ParseCue, which passes
// the nested elements to ParseVariation or ParseRpc and appends the cue only once it is complete.
// Cues keep their file order, which SoundBank uses as their index.
bool
SoundBankFile::Parse(const void* text, uint32_t size)
{
    this->cues.clear();
    TiXmlDocument doc;
    const TiXmlElement* root = ParseRoot(doc, text, size, "SoundBank");
    if (nullptr == root)
    {
        return false;
    }
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
    {
        // The size is tested after ParseCue has appended, so no cue ever gets the index IndexNone.
        if (std::string("Cue") != e->Value() || !this->ParseCue(e) || this->cues.size() >= IndexNone)
        {
            this->cues.clear();
            return false;
        }
    }
    return true;
}

bool
SoundBankFile::ParseCue(const TiXmlElement* e)
{
    Cue cue;
    const char* name = e->Attribute("name");
    const char* category = e->Attribute("category");
    long loopCount = 0;
    long maxInstances = 0;
    // The name must leave room for its terminator in friendlyName, so GetCueProperties never cuts
    // it.
    if (nullptr == name || 0 == *name || strlen(name) >= sizeof(CueProperties::friendlyName) ||
        !IntAttribute(e, "loopCount", 0, 255, 0, loopCount) || !IntAttribute(e, "maxInstances", 0, 255, 0, maxInstances))
    {
        return false;
    }
    // Names must be unique, because SoundBank finds a cue by name.
    for (const Cue& other : this->cues)
    {
        if (other.name == name)
        {
            return false;
        }
    }
    cue.name = name;
    cue.category = category ? category : "";
    cue.loopCount = (uint8_t)loopCount;
    cue.maxInstances = (uint8_t)maxInstances;
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
    {
        std::string kind = c->Value();
        bool ok = ("Variation" == kind) ? ParseVariation(c, cue) : ("Rpc" == kind) ? ParseRpc(c, cue) : false;
        if (!ok)
        {
            return false;
        }
    }
    // ChooseVariation needs at least one variation to draw from.
    if (cue.variations.empty() || cue.variations.size() >= IndexNone)
    {
        return false;
    }
    this->cues.push_back(std::move(cue));
    return true;
}

bool
SoundBankFile::ParseVariation(const TiXmlElement* e, Cue& cue)
{
    Variation v;
    const char* wave = e->Attribute("wave");
    const char* colon = wave ? strchr(wave, ':') : nullptr;
    long weight = 1;
    // The volume test is written as a negated range so that NaN fails it as well.
    if (nullptr == colon || colon == wave || 0 == colon[1] || !IntAttribute(e, "weight", 1, 255, 1, weight) ||
        !FloatAttribute(e, "volume", 1.0f, v.volume) || !(v.volume >= 0.0f && v.volume <= 1.0f))
    {
        return false;
    }
    // Split at the first colon: "effects_static:shot1" gives bank "effects_static" and entry
    // "shot1".
    v.waveBank.assign(wave, colon - wave);
    v.waveName = colon + 1;
    v.weight = (uint32_t)weight;
    cue.variations.push_back(v);
    return true;
}

bool
SoundBankFile::ParseRpc(const TiXmlElement* e, Cue& cue)
{
    Rpc rpc;
    const char* variable = e->Attribute("variable");
    if (nullptr == variable || 0 == *variable || !rpc.curve.Parse(e->Attribute("curve")))
    {
        return false;
    }
    rpc.variable = variable;
    cue.rpcs.push_back(rpc);
    return true;
}
} // namespace PlatformAudio
