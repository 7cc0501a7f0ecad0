//------------------------------------------------------------------------------
//  video/nvideoserver_cmds.cc
//
//  Script commands of the video server.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "video/nvideoserver.h"

namespace
{
// Exposes the video server to scripts through small handlers that unpack the arguments from the
// nCmd, call the matching method and store its result there. Each handler receives an nRoot
// pointer and goes through Self, an unchecked cast, so the commands may only be registered for
// nVideoServer or classes derived from it.
nVideoServer*
Self(nRoot* self)
{
    return static_cast<nVideoServer*>(self);
}

void
n_open(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->Open());
}

void
n_close(nRoot* self, nCmd*)
{
    Self(self)->Close();
}

void
n_isopen(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsOpen());
}

void
n_playfile(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->PlayFile(cmd->In()->GetS()));
}

void
n_stop(nRoot* self, nCmd*)
{
    Self(self)->Stop();
}

void
n_isplaying(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsPlaying());
}

void
n_setenablescaling(nRoot* self, nCmd* cmd)
{
    Self(self)->SetEnableScaling(cmd->In()->GetB());
}

void
n_getenablescaling(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->GetEnableScaling());
}
} // namespace

void
nVideoServer_InitCmds(nClass* cl)
{
    // In each prototype the letter before the name stands for the result and the one after it for
    // the argument: b_playfile_s reads a string and sets a bool, with v for none. A handler must
    // read and write exactly those types.
    cl->BeginCmds();
    cl->AddCmd("b_open_v", 'OPEN', n_open);
    cl->AddCmd("v_close_v", 'CLOS', n_close);
    cl->AddCmd("b_isopen_v", 'ISOP', n_isopen);
    cl->AddCmd("b_playfile_s", 'PLFL', n_playfile);
    cl->AddCmd("v_stop_v", 'STOP', n_stop);
    cl->AddCmd("b_isplaying_v", 'ISPL', n_isplaying);
    cl->AddCmd("v_setenablescaling_b", 'SESC', n_setenablescaling);
    cl->AddCmd("b_getenablescaling_v", 'GESC', n_getenablescaling);
    cl->EndCmds();
}
