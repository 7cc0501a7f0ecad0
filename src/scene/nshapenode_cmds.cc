//------------------------------------------------------------------------------
//  scene/nshapenode_cmds.cc
//
//  Script commands of the shape node.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nshapenode.h"

namespace
{
// Makes the shape node's settings available to scripts. nShapeNode_InitCmds binds each command
// name and code to a handler, which casts the object, reads its arguments from the command's input
// and writes results to its output. The setter codes are also the ones nShapeNode::SaveCmds asks
// for, so the two must be changed together.
nShapeNode*
Self(nRoot* self)
{
    return static_cast<nShapeNode*>(self);
}

void
n_setmesh(nRoot* self, nCmd* cmd)
{
    Self(self)->SetMesh(cmd->In()->GetS());
}

void
n_getmesh(nRoot* self, nCmd* cmd)
{
    const char* name = Self(self)->GetMesh();
    cmd->Out()->SetString(name ? name : "");
}

void
n_setgroupindex(nRoot* self, nCmd* cmd)
{
    Self(self)->SetGroupIndex(cmd->In()->GetI());
}

void
n_getgroupindex(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetGroupIndex());
}

void
n_setmeshresourceloader(nRoot* self, nCmd* cmd)
{
    Self(self)->SetMeshResourceLoader(cmd->In()->GetS());
}

// An empty answer can also mean that a path was set but names no object at the moment.
void
n_getmeshresourceloader(nRoot* self, nCmd* cmd)
{
    const char* path = Self(self)->GetMeshResourceLoader();
    cmd->Out()->SetString(path ? path : "");
}

void
n_setneedsvertexshader(nRoot* self, nCmd* cmd)
{
    Self(self)->SetNeedsVertexShader(cmd->In()->GetB());
}

void
n_getneedsvertexshader(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->GetNeedsVertexShader());
}

void
n_setscissorrect(nRoot* self, nCmd* cmd)
{
    // Each GetF takes the next argument, so the four reads stand in statements of their own: C++
    // does not fix the order in which the arguments of one call are evaluated.
    float left = cmd->In()->GetF();
    float top = cmd->In()->GetF();
    float right = cmd->In()->GetF();
    float bottom = cmd->In()->GetF();
    // Setting a rectangle also switches it on.
    Self(self)->SetScissorRect(rectangle(vector2(left, top), vector2(right, bottom)));
}

void
n_getscissorrect(nRoot* self, nCmd* cmd)
{
    const rectangle& r = Self(self)->GetScissorRect();
    // Same order as the setter reads: left, top, right, bottom.
    cmd->Out()->SetFloat(r.v0.x);
    cmd->Out()->SetFloat(r.v0.y);
    cmd->Out()->SetFloat(r.v1.x);
    cmd->Out()->SetFloat(r.v1.y);
}
} // namespace

void
nShapeNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_setmesh_s", 'SMSH', n_setmesh);
    cl->AddCmd("s_getmesh_v", 'GMSH', n_getmesh);
    cl->AddCmd("v_setgroupindex_i", 'SGRI', n_setgroupindex);
    cl->AddCmd("i_getgroupindex_v", 'GGRI', n_getgroupindex);
    cl->AddCmd("v_setmeshresourceloader_s", 'SMRL', n_setmeshresourceloader);
    cl->AddCmd("s_getmeshresourceloader_v", 'GMRL', n_getmeshresourceloader);
    cl->AddCmd("v_setneedsvertexshader_b", 'SNVS', n_setneedsvertexshader);
    cl->AddCmd("b_getneedsvertexshader_v", 'GNVS', n_getneedsvertexshader);
    cl->AddCmd("v_setscissorrect_ffff", 'SSCS', n_setscissorrect);
    cl->AddCmd("ffff_getscissorrect_v", 'GSCS', n_getscissorrect);
    cl->EndCmds();
}
