//------------------------------------------------------------------------------
//  scene/nabstractshadernode_main.cc
//------------------------------------------------------------------------------
#include "scene/nabstractshadernode.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"

// Keeps the shader state of a scene node: texture bindings, plain shader arguments and one UV
// transform per layer. Setters pass through CheckParam or UvLayerForWrite, so a bad parameter or
// layer prints a warning and stores nothing. Textures take two steps: SetTexture records a name
// and clears resourcesValid, then LoadTexture fetches the texture and puts it into shaderParams
// beside the other arguments. SaveCmds writes the state back as script commands, with textures
// saved by name from the bindings and not from shaderParams.
nImplementEngineClassWithCmds(nAbstractShaderNode, "ntransformnode");

nAbstractShaderNode::nAbstractShaderNode() :
    texNodeArray(0, 8)
{
}

nAbstractShaderNode::~nAbstractShaderNode()
{
    // Gives back the textures LoadTexture fetched. UnloadTexture skips a binding without a valid
    // reference, so it does not matter whether UnloadResources ran before.
    for (int i = 0; i < this->texNodeArray.Size(); i++)
    {
        this->UnloadTexture(i);
    }
}

// LoadTexture asks this before it fetches a texture; a false answer would leave the binding in
// place but unloaded. Here no parameter is turned down.
bool
nAbstractShaderNode::IsTextureUsed(nShaderState::ParamId /*param*/)
{
    return true;
}

// Gate for SetTexture, SetInt, SetFloat, SetVector and SetMatrix, which store nothing when it
// returns false. The getters do not call it.
bool
nAbstractShaderNode::CheckParam(nShaderState::ParamId param) const
{
    if (nShaderState::NoParameter == param)
    {
        n_printf("WARNING: invalid shader parameter in object '%s'\n", this->GetName());
        return false;
    }
    return true;
}

// Linear search that returns the index into texNodeArray, or -1 when the parameter has no binding.
// SetTexture appends only after a -1, which keeps the array at one binding per parameter.
int
nAbstractShaderNode::FindBinding(nShaderState::ParamId param) const
{
    for (int i = 0; i < this->texNodeArray.Size(); i++)
    {
        if (this->texNodeArray[i].shaderParameter == param)
        {
            return i;
        }
    }
    return -1;
}

void
nAbstractShaderNode::SetTexture(nShaderState::ParamId param, const char* texName)
{
    n_assert(texName);
    if (!this->CheckParam(param))
    {
        return;
    }
    int index = this->FindBinding(param);
    if (-1 == index)
    {
        TextureBinding binding;
        binding.shaderParameter = param;
        binding.texName = texName;
        this->texNodeArray.Append(binding);
    }
    else
    {
        // The old texture has to go before the name changes: LoadTexture returns early while the
        // reference is valid, so the new name would never be fetched. Setting "a" and then "b" on
        // one parameter leaves a single binding named "b" with no texture until the next load.
        this->UnloadTexture(index);
        this->texNodeArray[index].texName = texName;
    }
    this->resourcesValid = false;
}

const char*
nAbstractShaderNode::GetTexture(nShaderState::ParamId param) const
{
    int index = this->FindBinding(param);
    return (-1 == index) ? nullptr : this->texNodeArray[index].texName.Get();
}

// The reference is empty in two cases: the parameter has no binding, or its texture is not loaded
// at the moment.
nRef<nTexture2>
nAbstractShaderNode::GetShaderArg(nShaderState::ParamId param) const
{
    int index = this->FindBinding(param);
    return (-1 == index) ? nRef<nTexture2>() : this->texNodeArray[index].refTexture;
}

void
nAbstractShaderNode::SetInt(nShaderState::ParamId param, int val)
{
    if (this->CheckParam(param))
    {
        this->shaderParams.SetArg(param, nShaderArg(val));
    }
}

int
nAbstractShaderNode::GetInt(nShaderState::ParamId param) const
{
    return this->shaderParams.GetArg(param).GetInt();
}

void
nAbstractShaderNode::SetFloat(nShaderState::ParamId param, float val)
{
    if (this->CheckParam(param))
    {
        this->shaderParams.SetArg(param, nShaderArg(val));
    }
}

float
nAbstractShaderNode::GetFloat(nShaderState::ParamId param) const
{
    return this->shaderParams.GetArg(param).GetFloat();
}

void
nAbstractShaderNode::SetVector(nShaderState::ParamId param, const vector4& val)
{
    if (this->CheckParam(param))
    {
        this->shaderParams.SetArg(param, nShaderArg(nFloat4{ val.x, val.y, val.z, val.w }));
    }
}

vector4
nAbstractShaderNode::GetVector(nShaderState::ParamId param) const
{
    const nFloat4& f = this->shaderParams.GetArg(param).GetFloat4();
    return vector4(f.x, f.y, f.z, f.w);
}

void
nAbstractShaderNode::SetMatrix(nShaderState::ParamId param, const matrix44& val)
{
    if (this->CheckParam(param))
    {
        this->shaderParams.SetArg(param, nShaderArg(val));
    }
}

const matrix44&
nAbstractShaderNode::GetMatrix(nShaderState::ParamId param) const
{
    return this->shaderParams.GetArg(param).GetMatrix44();
}

// Valid layers run from 0 to NumUvLayers - 1. The null result for others makes the UV setters skip
// their write.
nAbstractShaderNode::UvTransform*
nAbstractShaderNode::UvLayerForWrite(int layer)
{
    if ((layer < 0) || (layer >= NumUvLayers))
    {
        n_printf("WARNING: invalid uv layer %d in object '%s'\n", layer, this->GetName());
        return nullptr;
    }
    return &this->uvTransform[layer];
}

const nAbstractShaderNode::UvTransform&
nAbstractShaderNode::UvLayer(int layer) const
{
    // Static because the UV getters return references into the result; a local object would be
    // gone by the time the caller reads it.
    static const UvTransform defaultTransform;
    if ((layer < 0) || (layer >= NumUvLayers))
    {
        n_printf("WARNING: invalid uv layer %d in object '%s'\n", layer, this->GetName());
        return defaultTransform;
    }
    return this->uvTransform[layer];
}

void
nAbstractShaderNode::SetUvPos(int layer, const vector2& p)
{
    if (UvTransform* uv = this->UvLayerForWrite(layer))
    {
        uv->pos = p;
        // Raised on every accepted write, even when the new value equals the old one. The other
        // two UV setters do the same.
        uv->flags |= UvTransform::Changed;
    }
}

const vector2&
nAbstractShaderNode::GetUvPos(int layer) const
{
    return this->UvLayer(layer).pos;
}

void
nAbstractShaderNode::SetUvEuler(int layer, const vector2& e)
{
    if (UvTransform* uv = this->UvLayerForWrite(layer))
    {
        uv->euler = e;
        uv->flags |= UvTransform::Changed;
    }
}

const vector2&
nAbstractShaderNode::GetUvEuler(int layer) const
{
    return this->UvLayer(layer).euler;
}

void
nAbstractShaderNode::SetUvScale(int layer, const vector2& s)
{
    if (UvTransform* uv = this->UvLayerForWrite(layer))
    {
        uv->scale = s;
        uv->flags |= UvTransform::Changed;
    }
}

const vector2&
nAbstractShaderNode::GetUvScale(int layer) const
{
    return this->UvLayer(layer).scale;
}

// Returns false only when a load was tried and failed; having nothing to do counts as success.
bool
nAbstractShaderNode::LoadTexture(int index)
{
    TextureBinding& binding = this->texNodeArray[index];
    // Three cases need no work: the texture is already held, the name is empty, or the node does
    // not use the parameter. The first makes repeated calls harmless, as no second texture is
    // requested for the same binding.
    if (binding.refTexture.isvalid() || binding.texName.IsEmpty() || !this->IsTextureUsed(binding.shaderParameter))
    {
        return true;
    }
    nTexture2* tex = nGfxServer2::Instance()->NewTexture(binding.texName);
    n_assert(tex);
    // NewTexture can hand back a texture that is past the Unloaded state; that one is used as it
    // is, without setting the file name or loading again.
    if (nResource::Unloaded == tex->GetState())
    {
        tex->SetFilename(binding.texName);
        if (!tex->Load())
        {
            n_printf("nAbstractShaderNode: Error loading texture '%s'\n", binding.texName.Get());
            // Gives back the texture obtained above. The binding's reference is still unset here,
            // so a later call tries the load again.
            tex->Release();
            return false;
        }
    }
    binding.refTexture = tex;
    // The argument is set only after a successful load, so a failed one leaves shaderParams as it
    // was.
    this->shaderParams.SetArg(binding.shaderParameter, nShaderArg(tex));
    return true;
}

void
nAbstractShaderNode::UnloadTexture(int index)
{
    TextureBinding& binding = this->texNodeArray[index];
    if (binding.refTexture.isvalid())
    {
        // The pointer is copied out first, since the reference no longer yields it once
        // invalidated. The binding and its name stay, so LoadTexture can fetch the texture again.
        nTexture2* tex = binding.refTexture.get();
        binding.refTexture.invalidate();
        tex->Release();
    }
}

bool
nAbstractShaderNode::LoadResources()
{
    if (!nSceneNode::LoadResources())
    {
        return false;
    }
    for (int i = 0; i < this->texNodeArray.Size(); i++)
    {
        // The result is not looked at: a texture that fails prints its message, the remaining ones
        // are still tried and the node reports success.
        this->LoadTexture(i);
    }
    return true;
}

void
nAbstractShaderNode::UnloadResources()
{
    nSceneNode::UnloadResources();
    for (int i = 0; i < this->texNodeArray.Size(); i++)
    {
        this->UnloadTexture(i);
    }
}

bool
nAbstractShaderNode::SaveCmds(nPersistServer* ps)
{
    if (!nTransformNode::SaveCmds(ps))
    {
        return false;
    }
    this->SaveUvTransforms(ps);
    // Each binding is written, loaded or not, because only the parameter and the name are needed
    // to restore it.
    for (const TextureBinding& binding : this->texNodeArray)
    {
        nCmd* cmd = ps->GetCmd(this, 'STXT');
        cmd->In()->SetString(nShaderState::ParamToString(binding.shaderParameter));
        cmd->In()->SetString(binding.texName.Get());
        ps->PutCmd(cmd);
    }
    this->SaveShaderArgs(ps);
    return true;
}

void
nAbstractShaderNode::SaveUvTransforms(nPersistServer* ps)
{
    // One row per UV field: command id, member pointer and the value that is left out of the
    // output. These values must match those of a fresh UvTransform, or an omitted field would come
    // back different. With layer 0 at scale (2, 1) and the rest at default, the only command for
    // that layer is SUVS with 0, 2, 1.
    const struct
    {
        uint id;
        vector2 UvTransform::*field;
        vector2 defaultValue;
    } fields[] = { { 'SUVP', &UvTransform::pos, vector2(0.0f, 0.0f) },
                   { 'SUVE', &UvTransform::euler, vector2(0.0f, 0.0f) },
                   { 'SUVS', &UvTransform::scale, vector2(1.0f, 1.0f) } };
    for (int layer = 0; layer < NumUvLayers; layer++)
    {
        for (const auto& f : fields)
        {
            const vector2& v = this->uvTransform[layer].*f.field;
            if ((v.x != f.defaultValue.x) || (v.y != f.defaultValue.y))
            {
                nCmd* cmd = ps->GetCmd(this, f.id);
                cmd->In()->SetInt(layer);
                cmd->In()->SetFloat(v.x);
                cmd->In()->SetFloat(v.y);
                ps->PutCmd(cmd);
            }
        }
    }
}

void
nAbstractShaderNode::SaveShaderArgs(nPersistServer* ps)
{
    for (int i = 0; i < this->shaderParams.GetNumValidParams(); i++)
    {
        const char* name = nShaderState::ParamToString(this->shaderParams.GetStateAt(i));
        const nShaderArg& arg = this->shaderParams.GetArgAt(i);
        nCmd* cmd = nullptr;
        switch (arg.GetType())
        {
        // Void carries no value, and textures were already written as STXT by SaveCmds. Both leave
        // cmd null, so nothing is put below.
        case nShaderArg::Void:
        case nShaderArg::Texture:
            break;
        case nShaderArg::Int:
            cmd = ps->GetCmd(this, 'SINT');
            cmd->In()->SetString(name);
            cmd->In()->SetInt(arg.GetInt());
            break;
        case nShaderArg::Float:
            cmd = ps->GetCmd(this, 'SFLT');
            cmd->In()->SetString(name);
            cmd->In()->SetFloat(arg.GetFloat());
            break;
        case nShaderArg::Float4:
        {
            const nFloat4& f = arg.GetFloat4();
            cmd = ps->GetCmd(this, 'SVEC');
            cmd->In()->SetString(name);
            cmd->In()->SetFloat(f.x);
            cmd->In()->SetFloat(f.y);
            cmd->In()->SetFloat(f.z);
            cmd->In()->SetFloat(f.w);
            break;
        }
        case nShaderArg::Matrix44:
        {
            const matrix44& m = arg.GetMatrix44();
            cmd = ps->GetCmd(this, 'SMTX');
            cmd->In()->SetString(name);
            // Sixteen floats follow the name, row by row: m[0][0], m[0][1] and so on up to
            // m[3][3]. A reader must take them in the same order.
            for (int r = 0; r < 4; r++)
            {
                for (int c = 0; c < 4; c++)
                {
                    cmd->In()->SetFloat(m.m[r][c]);
                }
            }
            break;
        }
        default:
            n_error("nAbstractShaderNode::SaveCmds(): Invalid variable type!\n");
            break;
        }
        if (cmd)
        {
            ps->PutCmd(cmd);
        }
    }
}
