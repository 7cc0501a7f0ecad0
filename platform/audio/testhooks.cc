//------------------------------------------------------------------------------
//  audio/testhooks.cc
//------------------------------------------------------------------------------
#include "audio/testhooks.h"

#include <atomic>
#include <mutex>

namespace PlatformAudio
{
namespace
{
// Holds the faults that tests script, in one process-wide state built on first use. Tests set them
// through the setters and FailNextCall; the audio code asks with the getters and TakeFailure,
// which hands out each queued failure once. Reset returns to unscripted behaviour.
struct HookState
{
    std::mutex lock;
    std::atomic<bool> engineCreationFails{false};
    std::atomic<bool> hasRendererList{false};
    std::vector<TestHooks::ScriptedRenderer> renderers;
    std::vector<std::pair<std::string, Result>> failures;
};

HookState&
State()
{
    static HookState state;
    return state;
}
} // namespace

void
TestHooks::SetEngineCreationFails(bool fails)
{
    State().engineCreationFails = fails;
}

bool
TestHooks::EngineCreationFails()
{
    return State().engineCreationFails;
}

void
TestHooks::SetRendererList(const std::vector<ScriptedRenderer>& list)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().renderers = list;
    // Set after the list is filled, so a thread that sees the flag also sees the renderers.
    State().hasRendererList = true;
}

bool
TestHooks::HasRendererList()
{
    return State().hasRendererList;
}

const std::vector<TestHooks::ScriptedRenderer>&
TestHooks::GetRendererList()
{
    return State().renderers;
}

void
TestHooks::FailNextCall(const std::string& kind, Result result)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().failures.emplace_back(kind, result);
}

// The oldest failure of the kind goes first and other kinds stay queued: after "DoWork",
// "SetVolume", "DoWork", two DoWork calls fail and SetVolume still waits.
Result
TestHooks::TakeFailure(const char* kind)
{
    HookState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    for (auto it = state.failures.begin(); it != state.failures.end(); ++it)
    {
        if (it->first == kind)
        {
            // Copied out first, because erase invalidates the iterator.
            Result r = it->second;
            state.failures.erase(it);
            return r;
        }
    }
    return Ok;
}

void
TestHooks::Reset()
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().engineCreationFails = false;
    State().hasRendererList = false;
    State().renderers.clear();
    State().failures.clear();
}
} // namespace PlatformAudio
