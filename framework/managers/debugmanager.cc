//------------------------------------------------------------------------------
//  managers/debugmanager.cc
//------------------------------------------------------------------------------
#include "managers/debugmanager.h"
#include "game/gametimesource.h"
#include "kernel/nenv.h"
#include "kernel/nkernelserver.h"
#include "util/matchpattern.h"

#include <cstdint>

namespace Managers
{
// Keeps a bit mask of debug views and prints environment variables on request. ToggleDebugFlag and
// NextDebugFlag both change the one mask that IsDebugFlagSet and GetDebugFlags read, the first by
// chosen bits and the second by stepping. WriteWatcherLog does not touch the mask: it walks the
// children of /sys/var and turns each match into text through FormatValue.
FrameworkImplementClass(Managers::DebugManager, Game::Manager);
ImplementSingleton(Managers::DebugManager);

namespace
{
/// the value of an environment variable as text
nString
FormatValue(const nEnv* env)
{
    nString value;
    switch (env->GetType())
    {
        case nArg::Int:
            value.Format("%d", env->GetI());
            break;
        case nArg::Float:
            value.Format("%.6f", env->GetF());
            break;
        case nArg::String:
            value = env->GetS();
            break;
        case nArg::Bool:
            value = env->GetB() ? "true" : "false";
            break;
        case nArg::Float4:
        {
            const vector4 f4 = env->GetF4();
            value.Format("%.6f,%.6f,%.6f,%.6f", f4.x, f4.y, f4.z, f4.w);
            break;
        }
        default:
            value = "<INVALID DATATYPE>";
            break;
    }
    return value;
}
} // namespace

DebugManager::DebugManager() :
    debugFlags(0),
    minFlag(1),
    maxFlag(512)
{
    ConstructSingleton;
}

DebugManager::~DebugManager()
{
    DestructSingleton;
}

void
DebugManager::OnEndFrame()
{
}

void
DebugManager::ToggleDebugFlag(int mask)
{
    this->SetDebugFlag(mask, !this->IsDebugFlagSet(mask));
}

// Doubles the whole mask, so 0 stays 0, which is below minFlag and becomes 1, while 512 gives
// 1024, which is above maxFlag and becomes 0. Several set bits move together: 3 becomes 6. A
// negative result also counts as below minFlag and restarts at 1.
void
DebugManager::NextDebugFlag()
{
    // shifted as unsigned: a set sign bit moves out instead of overflowing
    const int next = (int)((uint32_t)this->debugFlags << 1);
    if (next < this->minFlag)
    {
        this->debugFlags = this->minFlag;
    }
    else if (next > this->maxFlag)
    {
        this->debugFlags = 0;
    }
    else
    {
        this->debugFlags = next;
    }
}

void
DebugManager::WriteWatcherLog(const nString& pattern)
{
    n_printf("**** WATCHER LOG AT GAME TIME %f:\n", Game::GameTimeSource::Instance()->GetTime());
    nKernelServer* kernel = nKernelServer::Instance();
    nClass* envClass = kernel->FindClass("nenv");
    n_assert(0 != envClass);
    nRoot* varRoot = kernel->Lookup("/sys/var");
    if (varRoot)
    {
        for (nRoot* child = varRoot->GetHead(); child; child = child->GetSucc())
        {
            // The class test comes first because the cast to nEnv below is unchecked and other
            // node types may sit under /sys/var.
            if (child->IsA(envClass) && Util::MatchPattern(child->GetName(), pattern.Get()))
            {
                nString value = FormatValue(static_cast<nEnv*>(child));
                n_printf("%s: %s\n", child->GetName(), value.Get());
            }
        }
    }
    n_printf("**** END OF WATCHER LOG\n");
}
} // namespace Managers
