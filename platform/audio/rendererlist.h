#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::RendererList
//
//  The renderers an engine can open: SDL's default output, then its named
//  outputs, then "null", which is never the default. Without SDL audio only
//  "null" is there. A scripted list of the tests replaces all of them.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"

#include <string>
#include <vector>

namespace PlatformAudio
{
class RendererList
{
public:
    enum Kind
    {
        SdlDefault,
        SdlNamed,
        Null,
        Scripted,
    };
    struct Entry
    {
        std::string id;
        std::string deviceName;     // SDL's name of a named output
        bool defaultDevice;
        Kind kind;
        Result initializeResult;    // of a scripted renderer
    };

    /// destructor, ends SDL audio when this list started it
    ~RendererList();
    /// enumerate the renderers once
    void Refresh();
    /// the renderers
    const std::vector<Entry>& GetEntries() const;
    /// the renderer of an id, null when none
    const Entry* Find(const char* id) const;

private:
    std::vector<Entry> entries;
    bool refreshed = false;
    bool sdlStarted = false;
};

inline const std::vector<RendererList::Entry>&
RendererList::GetEntries() const
{
    return this->entries;
}
} // namespace PlatformAudio
