//------------------------------------------------------------------------------
//  scene/nmultilayerednode.cc
//------------------------------------------------------------------------------
#include "scene/nmultilayerednode.h"
#include "gfx2/nshader2.h"
#include "mathlib/nfloat4.h"
#include "kernel/nclass.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"

// Keeps a uv stretch and a specular intensity for each of eight material layers and passes them to
// the shader. Scripts set single values through the two commands, the setters drop invalid layers,
// and ApplyShader packs each set of eight floats into two float4s before the material node's own
// setup runs. SaveCmds writes the same commands back.
nImplementEngineClassWithCmds(nMultiLayeredNode, "nshapenode");

namespace
{
void
n_setuvstretch(nRoot* self, nCmd* cmd)
{
    // Layer and value are read in separate statements because C++ does not fix the order in which
    // function arguments are evaluated; reading both inside the call could swap them.
    int layer = cmd->In()->GetI();
    static_cast<nMultiLayeredNode*>(self)->SetUVStretch(layer, cmd->In()->GetF());
}

void
n_setspecintensity(nRoot* self, nCmd* cmd)
{
    int layer = cmd->In()->GetI();
    static_cast<nMultiLayeredNode*>(self)->SetSpecIntensity(layer, cmd->In()->GetF());
}

/// eight layer values as two float4s
void
Pack(const float values[nMultiLayeredNode::MaxLayers], nFloat4 packed[2])
{
    // Layer n lands in element n / 4, component n % 4: layer 5 becomes the second component of
    // packed[1]. The shader has to unpack in the same order.
    packed[0] = { values[0], values[1], values[2], values[3] };
    packed[1] = { values[4], values[5], values[6], values[7] };
}
} // namespace

void
nMultiLayeredNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_setuvstretch_if", 'STUS', n_setuvstretch);
    cl->AddCmd("v_setspecintensity_if", 'SSPI', n_setspecintensity);
    cl->EndCmds();
}

nMultiLayeredNode::nMultiLayeredNode()
{
    // A factor of 1 is also what the getters return for an invalid layer.
    for (int i = 0; i < MaxLayers; i++)
    {
        this->uvStretch[i] = 1.0f;
        this->specIntensity[i] = 1.0f;
    }
}

bool
nMultiLayeredNode::CheckLayer(int layer) const
{
    if ((layer >= 0) && (layer < MaxLayers))
    {
        return true;
    }
    n_printf("WARNING: invalid layer %d in object '%s'\n", layer, this->GetName());
    return false;
}

void
nMultiLayeredNode::SetUVStretch(int layer, float value)
{
    // An invalid layer changes nothing apart from printing the warning, so the arrays are never
    // written out of bounds.
    if (this->CheckLayer(layer))
    {
        this->uvStretch[layer] = value;
    }
}

float
nMultiLayeredNode::GetUVStretch(int layer) const
{
    // The range is tested directly rather than through CheckLayer, so reading an invalid layer
    // prints no warning.
    return ((layer >= 0) && (layer < MaxLayers)) ? this->uvStretch[layer] : 1.0f;
}

void
nMultiLayeredNode::SetSpecIntensity(int layer, float value)
{
    if (this->CheckLayer(layer))
    {
        this->specIntensity[layer] = value;
    }
}

float
nMultiLayeredNode::GetSpecIntensity(int layer) const
{
    return ((layer >= 0) && (layer < MaxLayers)) ? this->specIntensity[layer] : 1.0f;
}

bool
nMultiLayeredNode::ApplyShader(nSceneServer* sceneServer, nShader2* shader)
{
    n_assert(0 != shader);
    nFloat4 packed[2];
    Pack(this->uvStretch, packed);
    shader->SetFloat4Array(nShaderState::MLPUVStretch, packed, 2);
    // The buffer is reused, so the stretch values must be handed over before this line overwrites
    // them.
    Pack(this->specIntensity, packed);
    shader->SetFloat4Array(nShaderState::MLPSpecIntensity, packed, 2);
    return nMaterialNode::ApplyShader(sceneServer, shader);
}

bool
nMultiLayeredNode::SaveCmds(nPersistServer* ps)
{
    if (!nShapeNode::SaveCmds(ps))
    {
        return false;
    }
    // All eight layers are written, defaults included, giving sixteen commands per node. The layer
    // goes in before the value, the order in which the handlers read them.
    for (int layer = 0; layer < MaxLayers; layer++)
    {
        nCmd* cmd = ps->GetCmd(this, 'STUS');
        cmd->In()->SetInt(layer);
        cmd->In()->SetFloat(this->uvStretch[layer]);
        ps->PutCmd(cmd);
        cmd = ps->GetCmd(this, 'SSPI');
        cmd->In()->SetInt(layer);
        cmd->In()->SetFloat(this->specIntensity[layer]);
        ps->PutCmd(cmd);
    }
    return true;
}
