//------------------------------------------------------------------------------
//  input/ninputserver_cmds.cc
//
//  Script commands of the input server: mappings, states, mouse settings
//  and the event log.
//------------------------------------------------------------------------------
#include "input/ninputserver.h"
#include "kernel/nclass.h"
#include "kernel/ncmd.h"

namespace
{
nInputServer*
Self(nRoot* self)
{
    return static_cast<nInputServer*>(self);
}

void
n_startlogging(nRoot* self, nCmd*)
{
    Self(self)->StartLogging();
}

void
n_stoplogging(nRoot* self, nCmd*)
{
    Self(self)->StopLogging();
}

void
n_islogging(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsLogging());
}

void
n_beginmap(nRoot* self, nCmd*)
{
    Self(self)->BeginMap();
}

void
n_map(nRoot* self, nCmd* cmd)
{
    const char* ie = cmd->In()->GetS();
    const char* is = cmd->In()->GetS();
    cmd->Out()->SetBool(Self(self)->Map(ie, is));
}

void
n_endmap(nRoot* self, nCmd*)
{
    Self(self)->EndMap();
}

void
n_getslider(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat(Self(self)->GetSlider(cmd->In()->GetS()));
}

void
n_getbutton(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->GetButton(cmd->In()->GetS()));
}

void
n_setmousefactor(nRoot* self, nCmd* cmd)
{
    Self(self)->SetMouseFactor(cmd->In()->GetF());
}

void
n_getmousefactor(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat(Self(self)->GetMouseFactor());
}

void
n_setmouseinvert(nRoot* self, nCmd* cmd)
{
    Self(self)->SetInvertMouse(cmd->In()->GetB());
}

void
n_getmouseinvert(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->GetInvertMouse());
}

void
n_getmousepos(nRoot* self, nCmd* cmd)
{
    float x;
    float y;
    Self(self)->GetMousePos(x, y);
    cmd->Out()->SetFloat(x);
    cmd->Out()->SetFloat(y);
}
} // namespace

void
nInputServer_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_startlogging_v", 'STLG', n_startlogging);
    cl->AddCmd("v_stoplogging_v", 'SPLG', n_stoplogging);
    cl->AddCmd("b_islogging_v", 'ISLG', n_islogging);
    cl->AddCmd("v_beginmap_v", 'BGMP', n_beginmap);
    cl->AddCmd("b_map_ss", 'MAP_', n_map);
    cl->AddCmd("v_endmap_v", 'EDMP', n_endmap);
    cl->AddCmd("f_getslider_s", 'GSLD', n_getslider);
    cl->AddCmd("b_getbutton_s", 'GBTN', n_getbutton);
    cl->AddCmd("v_setmousefactor_f", 'SMSF', n_setmousefactor);
    cl->AddCmd("f_getmousefactor_v", 'GMSF', n_getmousefactor);
    cl->AddCmd("v_setmouseinvert_b", 'SMIV', n_setmouseinvert);
    cl->AddCmd("b_getmouseinvert_v", 'GMIV', n_getmouseinvert);
    cl->AddCmd("ff_getmousepos_v", 'GMXY', n_getmousepos);
    cl->EndCmds();
}
