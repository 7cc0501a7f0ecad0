//------------------------------------------------------------------------------
//  scene/nabstractshadernode_cmds.cc
//
//  Script commands of the abstract shader node; parameters are named by
//  their shader state names.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nabstractshadernode.h"

namespace
{
// Makes the node's texture, argument and uv accessors callable from scripts. Each handler takes
// its inputs from the command in the order of its prototype string, calls the matching method on
// the node and writes results back as outputs. nAbstractShaderNode_InitCmds ties prototypes to
// handlers, so a prototype and the reads and writes of its handler must change together. The cast
// here is unchecked and relies on the commands being registered for this class.
nAbstractShaderNode*
Self(nRoot* self)
{
    return static_cast<nAbstractShaderNode*>(self);
}

/// the parameter named by the next input
nShaderState::ParamId
InParam(nCmd* cmd)
{
    return nShaderState::StringToParam(cmd->In()->GetS());
}

/// a layer and two floats read from a call's inputs
vector2
InLayerVector2(nCmd* cmd, int& layer)
{
    // Each read takes the next input, so the three reads are separate statements: C++ does not fix
    // the order in which function arguments are evaluated.
    layer = cmd->In()->GetI();
    float x = cmd->In()->GetF();
    float y = cmd->In()->GetF();
    return vector2(x, y);
}

/// two floats written to a call's outputs
void
OutVector2(nCmd* cmd, const vector2& v)
{
    cmd->Out()->SetFloat(v.x);
    cmd->Out()->SetFloat(v.y);
}

void
n_setuvpos(nRoot* self, nCmd* cmd)
{
    int layer;
    // The call also fills layer, so it has to finish before layer is passed to the setter.
    vector2 v = InLayerVector2(cmd, layer);
    Self(self)->SetUvPos(layer, v);
}

void
n_getuvpos(nRoot* self, nCmd* cmd)
{
    OutVector2(cmd, Self(self)->GetUvPos(cmd->In()->GetI()));
}

void
n_setuveuler(nRoot* self, nCmd* cmd)
{
    int layer;
    vector2 v = InLayerVector2(cmd, layer);
    Self(self)->SetUvEuler(layer, v);
}

void
n_getuveuler(nRoot* self, nCmd* cmd)
{
    OutVector2(cmd, Self(self)->GetUvEuler(cmd->In()->GetI()));
}

void
n_setuvscale(nRoot* self, nCmd* cmd)
{
    int layer;
    vector2 v = InLayerVector2(cmd, layer);
    Self(self)->SetUvScale(layer, v);
}

void
n_getuvscale(nRoot* self, nCmd* cmd)
{
    OutVector2(cmd, Self(self)->GetUvScale(cmd->In()->GetI()));
}

void
n_settexture(nRoot* self, nCmd* cmd)
{
    // The parameter name is read in its own statement because it comes first in the input; both
    // reads inside one call could run in either order.
    nShaderState::ParamId param = InParam(cmd);
    Self(self)->SetTexture(param, cmd->In()->GetS());
}

void
n_gettexture(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetTexture(InParam(cmd)));
}

void
n_setint(nRoot* self, nCmd* cmd)
{
    nShaderState::ParamId param = InParam(cmd);
    Self(self)->SetInt(param, cmd->In()->GetI());
}

void
n_getint(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetInt(InParam(cmd)));
}

void
n_setfloat(nRoot* self, nCmd* cmd)
{
    nShaderState::ParamId param = InParam(cmd);
    Self(self)->SetFloat(param, cmd->In()->GetF());
}

void
n_getfloat(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat(Self(self)->GetFloat(InParam(cmd)));
}

void
n_setvector(nRoot* self, nCmd* cmd)
{
    nShaderState::ParamId param = InParam(cmd);
    float v[4];
    // The loop takes the components in the order x, y, z, w, the same order n_getvector writes
    // them.
    for (float& f : v)
    {
        f = cmd->In()->GetF();
    }
    Self(self)->SetVector(param, vector4(v[0], v[1], v[2], v[3]));
}

void
n_getvector(nRoot* self, nCmd* cmd)
{
    vector4 v = Self(self)->GetVector(InParam(cmd));
    cmd->Out()->SetFloat(v.x);
    cmd->Out()->SetFloat(v.y);
    cmd->Out()->SetFloat(v.z);
    cmd->Out()->SetFloat(v.w);
}

void
n_getmatrix(nRoot* self, nCmd* cmd)
{
    const matrix44& m = Self(self)->GetMatrix(InParam(cmd));
    for (int r = 0; r < 4; r++)
    {
        for (int c = 0; c < 4; c++)
        {
            // Values go out row by row, matching the order n_setmatrix reads, so a script can pass
            // the sixteen results straight back.
            cmd->Out()->SetFloat(m.m[r][c]);
        }
    }
}

void
n_setmatrix(nRoot* self, nCmd* cmd)
{
    nShaderState::ParamId param = InParam(cmd);
    matrix44 m;
    for (int r = 0; r < 4; r++)
    {
        for (int c = 0; c < 4; c++)
        {
            // The element m[1][2] is the seventh number after the parameter name, as 1 * 4 + 2
            // numbers come before it.
            m.m[r][c] = cmd->In()->GetF();
        }
    }
    Self(self)->SetMatrix(param, m);
}
} // namespace

void
nAbstractShaderNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // Letters before the name are the outputs and those after it the inputs: v_setuvpos_iff
    // returns nothing and takes an int and two floats, just what InLayerVector2 reads.
    cl->AddCmd("v_setuvpos_iff", 'SUVP', n_setuvpos);
    cl->AddCmd("ff_getuvpos_i", 'GUVP', n_getuvpos);
    cl->AddCmd("v_setuveuler_iff", 'SUVE', n_setuveuler);
    cl->AddCmd("ff_getuveuler_i", 'GUVE', n_getuveuler);
    cl->AddCmd("v_setuvscale_iff", 'SUVS', n_setuvscale);
    cl->AddCmd("ff_getuvscale_i", 'GUVS', n_getuvscale);
    cl->AddCmd("v_settexture_ss", 'STXT', n_settexture);
    cl->AddCmd("s_gettexture_s", 'GTXT', n_gettexture);
    cl->AddCmd("v_setint_si", 'SINT', n_setint);
    cl->AddCmd("i_getint_s", 'GINT', n_getint);
    cl->AddCmd("v_setfloat_sf", 'SFLT', n_setfloat);
    cl->AddCmd("f_getfloat_s", 'GFLT', n_getfloat);
    cl->AddCmd("v_setvector_sffff", 'SVEC', n_setvector);
    cl->AddCmd("ffff_getvector_s", 'GVEC', n_getvector);
    // One f stands for each matrix element, sixteen in all, to match the four by four loops of the
    // handler.
    cl->AddCmd("ffffffffffffffff_getmatrix_s", 'GMTX', n_getmatrix);
    cl->AddCmd("v_setmatrix_sffffffffffffffff", 'SMTX', n_setmatrix);
    cl->EndCmds();
}
