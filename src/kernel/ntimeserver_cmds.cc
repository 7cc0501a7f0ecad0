//------------------------------------------------------------------------------
//  ntimeserver_cmds.cc
//
//  Script commands of the time server; times are script floats.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "kernel/ntimeserver.h"

namespace
{
// Adapts the time server's methods to script calls. Each handler casts the object with Self, takes
// an argument from cmd->In() where it needs one, and leaves a result in cmd->Out().
// nTimeServer_InitCmds registers the handlers with their prototypes and ids; the cast is
// unchecked, so they must be called on nTimeServer objects only.
nTimeServer*
Self(nRoot* self)
{
    return static_cast<nTimeServer*>(self);
}

void
n_resettime(nRoot* self, nCmd*)
{
    Self(self)->ResetTime();
}

void
n_stoptime(nRoot* self, nCmd*)
{
    Self(self)->StopTime();
}

void
n_starttime(nRoot* self, nCmd*)
{
    Self(self)->StartTime();
}

void
n_gettime(nRoot* self, nCmd* cmd)
{
    // The narrowing limits resolution: from 16384 seconds on, neighbouring float values lie about
    // 2 ms apart.
    cmd->Out()->SetFloat((float)Self(self)->GetTime());
}

void
n_settime(nRoot* self, nCmd* cmd)
{
    Self(self)->SetTime(cmd->In()->GetF());
}

void
n_lockdeltat(nRoot* self, nCmd* cmd)
{
    // The step must not be negative, as LockDeltaT asserts; 0 unlocks the clock.
    Self(self)->LockDeltaT(cmd->In()->GetF());
}

void
n_waitdeltat(nRoot* self, nCmd* cmd)
{
    Self(self)->WaitDeltaT(cmd->In()->GetF());
}

void
n_getlockdeltat(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat((float)Self(self)->GetLockDeltaT());
}

void
n_getwaitdeltat(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat((float)Self(self)->GetWaitDeltaT());
}

void
n_enableframetime(nRoot* self, nCmd*)
{
    Self(self)->EnableFrameTime();
}

void
n_disableframetime(nRoot* self, nCmd*)
{
    Self(self)->DisableFrameTime();
}

void
n_getframetime(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat((float)Self(self)->GetFrameTime());
}

void
n_isstopped(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsStopped());
}
} // namespace

void
nTimeServer_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // The prototype has to agree with what the handler reads and writes: the letter before the
    // name is the result, the one after it the argument. For "v_settime_f" that is no result and
    // one float, matching the single GetF in n_settime.
    cl->AddCmd("v_resettime_v", 'REST', n_resettime);
    cl->AddCmd("v_stoptime_v", 'STOP', n_stoptime);
    cl->AddCmd("v_starttime_v", 'STRT', n_starttime);
    cl->AddCmd("f_gettime_v", 'GETT', n_gettime);
    cl->AddCmd("v_settime_f", 'SETT', n_settime);
    cl->AddCmd("v_lockdeltat_f", 'LDLT', n_lockdeltat);
    cl->AddCmd("v_waitdeltat_f", 'WTDT', n_waitdeltat);
    cl->AddCmd("f_getlockdeltat_v", 'GLDT', n_getlockdeltat);
    cl->AddCmd("f_getwaitdeltat_v", 'GWDT', n_getwaitdeltat);
    cl->AddCmd("v_enableframetime_v", 'ENFT', n_enableframetime);
    cl->AddCmd("v_disableframetime_v", 'DSFT', n_disableframetime);
    cl->AddCmd("f_getframetime_v", 'GTFT', n_getframetime);
    cl->AddCmd("b_isstopped_v", 'ISTP', n_isstopped);
    cl->EndCmds();
}
