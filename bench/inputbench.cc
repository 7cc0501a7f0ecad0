//------------------------------------------------------------------------------
//  bench/inputbench.cc
//
//  The input server's frame with 64 key mappings and 40 events against a
//  flat loop over the same filters, and Map of 64 existing mappings against
//  lookups of the same names in std::unordered_map.
//------------------------------------------------------------------------------
#include "input/ninputevent.h"
#include "input/ninputserver.h"
#include "kernel/nkernelserver.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// 16 keys times 4 modifier slots; the divisions and remainders by 16 below rely on this.
const int NumMappings = 64;
const int NumEvents = 40;
const char* const Keys[] = { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p" };
// "pressed" is listed twice, so mappings 48 to 63 repeat the event strings of 0 to 15 and differ
// only in their state.
const char* const Modifiers[] = { "pressed", "down", "up", "pressed" };

/// the kernel and an input server with 64 mappings on 16 keys, and one frame's events
struct InputSetup
{
    InputSetup()
    {
        kernel = new nKernelServer;
        input = static_cast<nInputServer*>(kernel->New("ninputserver", "/sys/servers/input"));
        input->BeginMap();
        for (int i = 0; i < NumMappings; i++)
        {
            char event[64];
            char state[64];
            // For i = 17 this gives "keyb0:b.down" mapped to "state17". The strings are kept so
            // that BM_InputServerMapExisting can map the same pairs again.
            snprintf(event, sizeof(event), "keyb0:%s.%s", Keys[i % 16], Modifiers[i / 16]);
            snprintf(state, sizeof(state), "state%d", i);
            input->Map(event, state);
            events.push_back(event);
            states.push_back(state);
        }
        input->EndMap();
        for (int i = 0; i < NumEvents; i++)
        {
            nInputEvent* e = input->NewEvent();
            // Even events are key downs and odd ones key ups. The codes repeat after 20 events, an
            // even number, so a code keeps its kind: 39 gets two downs per frame and 40 two ups.
            e->type = (i % 2) ? nInputEvent::KeyUp : nInputEvent::KeyDown;
            e->deviceId = nInputEvent::KeyboardDevice;
            e->value = 39 + (i % 20);
            frame.push_back(e);
        }
    }

    // The events go back to the input server before the kernel is deleted, since the server was
    // created in that kernel.
    ~InputSetup()
    {
        for (nInputEvent* e : frame)
        {
            input->ReleaseEvent(e);
        }
        delete kernel;
    }

    nKernelServer* kernel;
    nInputServer* input;
    std::vector<std::string> events;
    std::vector<std::string> states;
    std::vector<nInputEvent*> frame;
};

InputSetup&
Setup()
{
    // Built on the first call and then shared, so key state left in the input server carries over
    // between benchmarks.
    static InputSetup setup;
    return setup;
}

void
BM_InputServerTrigger(benchmark::State& s)
{
    InputSetup& setup = Setup();
    for (auto _ : s)
    {
        for (nInputEvent* e : setup.frame)
        {
            setup.input->LinkEvent(e);
        }
        setup.input->Trigger();
        for (nInputEvent* e : setup.frame)
        {
            // The same event objects are linked again in the next iteration, so each has to leave
            // the server's list first.
            setup.input->UnlinkEvent(e);
        }
        benchmark::DoNotOptimize(setup.input->GetSlider("state0"));
    }
}

/// the same filters and states as flat arrays
struct FlatMapping
{
    int deviceId;
    int code;
    // Selects which of the bits makes the mapping fire: 1 while held, 2 on the press, 4 on the
    // release.
    int mask;
    // Bit 0 (held) lasts from frame to frame; bits 1 and 2 mark a press or release in the current
    // frame only.
    int bits;
    int state;
};

void
BM_FlatFilterLoop(benchmark::State& s)
{
    InputSetup& setup = Setup();
    std::vector<FlatMapping> mappings;
    for (int i = 0; i < NumMappings; i++)
    {
        // The four groups of 16 get the masks 1, 2, 4 and 1, in step with the Modifiers table.
        // Codes run from 39 to 54, so events with codes 55 to 58 match no mapping.
        mappings.push_back(FlatMapping{ nInputEvent::KeyboardDevice, 39 + (i % 16), 1 << (i / 16 % 3), 0, i });
    }
    std::vector<float> sliders(NumMappings);
    std::vector<char> buttons(NumMappings);
    for (auto _ : s)
    {
        for (FlatMapping& m : mappings)
        {
            int notes = 0;
            for (const nInputEvent* e : setup.frame)
            {
                bool key = (nInputEvent::KeyDown == e->type) || (nInputEvent::KeyUp == e->type);
                if (key && (e->deviceId == m.deviceId) && (e->value == m.code))
                {
                    notes |= (nInputEvent::KeyDown == e->type) ? 2 : 1;
                }
            }
            // Clears last frame's press and release marks but keeps the held bit.
            m.bits &= 1;
            // Only a change from not held counts as a press. Code 39 goes from 0 to 3 in the first
            // frame and stays at 1 in later ones, so its mask 2 mapping fires once.
            if ((notes & 2) && !(m.bits & 1))
            {
                m.bits |= 3;
            }
            if (notes & 1)
            {
                // Runs after the press, so a key that goes down and up within one frame ends at 6:
                // both marks set, no longer held.
                m.bits = (m.bits & ~1) | 4;
            }
            bool fires = 0 != (m.bits & m.mask);
            buttons[m.state] = fires;
            sliders[m.state] = fires ? 1.0f : 0.0f;
        }
        benchmark::DoNotOptimize(sliders.data());
        benchmark::DoNotOptimize(buttons.data());
    }
}

void
BM_InputServerMapExisting(benchmark::State& s)
{
    InputSetup& setup = Setup();
    for (auto _ : s)
    {
        setup.input->BeginMap();
        for (int i = 0; i < NumMappings; i++)
        {
            benchmark::DoNotOptimize(setup.input->Map(setup.events[i].c_str(), setup.states[i].c_str()));
        }
        setup.input->EndMap();
    }
}

void
BM_UnorderedMapLookup(benchmark::State& s)
{
    InputSetup& setup = Setup();
    std::unordered_map<std::string, int> names;
    for (int i = 0; i < NumMappings; i++)
    {
        // The state is part of the key; without it the repeated "pressed" events would collapse
        // and leave 48 entries instead of 64.
        names[setup.events[i] + "_" + setup.states[i]] = i;
    }
    for (auto _ : s)
    {
        for (int i = 0; i < NumMappings; i++)
        {
            char name[128];
            snprintf(name, sizeof(name), "%s_%s", setup.events[i].c_str(), setup.states[i].c_str());
            // The timing includes formatting the name and building the temporary std::string that
            // find needs.
            benchmark::DoNotOptimize(names.find(name));
        }
    }
}
} // namespace

BENCHMARK(BM_InputServerTrigger);
BENCHMARK(BM_FlatFilterLoop);
BENCHMARK(BM_InputServerMapExisting);
BENCHMARK(BM_UnorderedMapLookup);
BENCHMARK_MAIN();
