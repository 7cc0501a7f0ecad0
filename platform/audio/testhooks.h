#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::TestHooks
//
//  Faults the tests script into the cue engine: a failing engine creation, a
//  renderer list in place of the machine's, and a failing next call of a
//  named kind ("DoWork", "Initialize", "SetVolume", "CreateSoundBank", ...).
//  A scripted renderer that initialises mixes into the buffer the test pulls,
//  as the null renderer does.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"

#include <string>
#include <vector>

namespace PlatformAudio
{
class TestHooks
{
public:
    struct ScriptedRenderer
    {
        std::string id;
        bool defaultDevice;
        Result initializeResult;    // Ok, or the failure its Initialize gives
    };

    /// make the next engine creations fail (or succeed again)
    static void SetEngineCreationFails(bool fails);
    /// true while engine creations fail
    static bool EngineCreationFails();
    /// replace the machine's renderers by a list
    static void SetRendererList(const std::vector<ScriptedRenderer>& list);
    /// true while a scripted list replaces the machine's renderers
    static bool HasRendererList();
    /// the scripted renderers
    static const std::vector<ScriptedRenderer>& GetRendererList();
    /// make the next call of a kind return a failure
    static void FailNextCall(const std::string& kind, Result result);
    /// the scripted failure of a call of a kind, consumed; Ok when none
    static Result TakeFailure(const char* kind);
    /// drop every scripted fault
    static void Reset();
};
} // namespace PlatformAudio
