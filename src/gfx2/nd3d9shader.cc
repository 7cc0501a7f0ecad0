//------------------------------------------------------------------------------
//  gfx2/nd3d9shader.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9shader.h"
#include "gfx/effect.h"
#include "gfx/system.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nd3d9texture.h"
#include "io/ioserver.h"
#include "io/stream.h"
#include "kernel/nclassmodule.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"

// Loads the effect file that matches the device's shader profiles, makes a Gfx::Effect from it and
// passes techniques, parameter values and passes on to that effect. LoadResource creates the
// effect and runs Validate, which picks a technique and fills parameterHandles, the table from
// shader state to effect parameter index that the setters go through. Single values are also kept
// in currentParams, which has to match what the effect holds and is therefore emptied on unload
// and on device loss. Drawing runs Begin, BeginPass, CommitChanges where needed, EndPass and End,
// and each of them updates the server's software vertex processing before it calls the effect.
nImplementEngineClass(nD3D9Shader, "nshader2");

namespace
{
/// the most elements an effect array has
const int MaxMatrixPointers = 1024;

/// Begin flags that save nothing
const uint32_t DoNotSave = Gfx::Effect::DoNotSaveState | Gfx::Effect::DoNotSaveShaderState | Gfx::Effect::DoNotSaveSamplerState;

/// report a failed effect call the program survives
void
Trace(Gfx::Result hr, const char* msg)
{
    // Success prints nothing, so callers can wrap an effect call directly without testing its
    // result first.
    if (!Gfx::Succeeded(hr))
    {
        n_printf("%s (%s)\n", msg, Gfx::ResultName(hr));
    }
}
} // namespace

//------------------------------------------------------------------------------
nD3D9Shader::nD3D9Shader() :
    effect(nullptr),
    hasBeenValidated(false),
    usesVertexShader(false)
{
    // An index of -1 means that the effect has no parameter for the state. Before the first load
    // this holds for the whole table, so IsParameterUsed answers false.
    for (int& h : this->parameterHandles)
    {
        h = -1;
    }
}

//------------------------------------------------------------------------------
nD3D9Shader::~nD3D9Shader()
{
    // Unloading has to happen in this destructor. Once it has finished, a virtual call from the
    // base class no longer reaches this class's overrides, and the effect is held by a raw pointer
    // that needs an explicit delete.
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

//------------------------------------------------------------------------------
nString
nD3D9Shader::ProfilePath(const nString& filename, const char* vs, const char* ps)
{
    // The extension is stripped from a copy, so the resource keeps its own file name. The result
    // has no extension: "shaders:sky.fx" with vs_2_0 and ps_2_0 gives "shaders:sky_vs_2_0_ps_2_0".
    nString path = filename;
    path.StripExtension();
    path.Append("_");
    path.Append(vs);
    path.Append("_");
    path.Append(ps);
    return path;
}

//------------------------------------------------------------------------------
bool
nD3D9Shader::ReadEffectFile(nString& path, std::string& text)
{
    // Only the file named by path is tried here; LoadResource makes the second call with the
    // obsolete shader's path. False means that the stream did not open, while an empty file still
    // gives true with an empty text.
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(path.Get()));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        return false;
    }
    int size = stream->GetSize();
    // A size of zero or less leaves the text empty, and the read is then skipped because there is
    // no first character to read into.
    text.resize(size > 0 ? (size_t)size : 0);
    int read = text.empty() ? 0 : stream->Read(&text[0], size);
    stream->Close();
    // The text is cut to the bytes really read: with a size of 1000 and a read of 900, 900
    // characters stay. A negative read count leaves it empty.
    text.resize(read > 0 ? (size_t)read : 0);
    return true;
}

//------------------------------------------------------------------------------
bool
nD3D9Shader::LoadResource()
{
    // The server's device must exist before a shader is loaded, and an earlier effect must have
    // been deleted, since the pointer is overwritten below.
    n_assert(!this->IsLoaded());
    n_assert(0 == this->effect);
    nD3D9Server* gfx = nD3D9Server::Instance();
    Gfx::Device* device = gfx->GetD3D9Device();
    n_assert(device);

    // These profiles serve the DX9LOW feature set whatever the adapter can do, and they also stand
    // in when the system names no better profile.
    const char* vs = "vs_2_0";
    const char* ps = "ps_2_0";
    if (nGfxServer2::DX9LOW != gfx->GetFeatureSet())
    {
        const char* bestVs = nD3D9Server::GetSystem()->GetVertexShaderProfile(gfx->GetAdapter());
        const char* bestPs = nD3D9Server::GetSystem()->GetPixelShaderProfile(gfx->GetAdapter());
        // The pointer is tested before its first character, so a null name and an empty name both
        // keep the 2_0 profile. The vertex and pixel profiles are decided separately.
        vs = (bestVs && *bestVs) ? bestVs : vs;
        ps = (bestPs && *bestPs) ? bestPs : ps;
    }
    nString path = ProfilePath(this->GetFilename(), vs, ps);
    std::string text;
    if (!this->ReadEffectFile(path, text))
    {
        n_printf("nD3D9Shader: could not load shader file '%s', falling back to 'obsolete' shader!\n", path.Get());
        // The fallback uses the same two profiles as the file that failed, so an obsolete shader
        // file is needed for each profile pair in use.
        path = ProfilePath("shaders:obsolete", vs, ps);
        if (!this->ReadEffectFile(path, text))
        {
            n_error("nD3D9Shader: failed to load fallback shader '%s'!", path.Get());
            return false;
        }
    }
    n_printf("Loading shader '%s'\n", this->GetFilename().Get());
    // Stored before the effect is created because FailOnEffectErrors prints it. It names the file
    // that was really read, which after a fallback differs from GetFilename.
    this->effectPath = path;

    std::string errors;
    // The shader owns this effect until UnloadResource deletes it. The text is passed with its
    // length and is a local, gone when this method returns.
    this->effect = Gfx::Effect::Create(device, gfx->GetEffectPool(), text.data(), text.size(), &errors);
    if (!this->effect)
    {
        this->FailOnEffectErrors(errors);
        return false;
    }
    // Validate asserts that the flag is clear. On a second load it is still set from the first
    // one, because UnloadResource does not reset it.
    this->hasBeenValidated = false;
    this->SetState(Valid);
    this->Validate();
    return true;
}

//------------------------------------------------------------------------------
void
nD3D9Shader::UnloadResource()
{
    n_assert(this->IsLoaded());
    n_assert(this->effect);
    n_printf("Unloading shader '%s'\n", this->GetFilename().Get());
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The server must let go of this shader before the effect is deleted, or its current shader
    // would be one without an effect.
    if (gfx->GetShader() == this)
    {
        gfx->SetShader(nullptr);
    }
    delete this->effect;
    this->effect = nullptr;
    // The next effect starts without these values. If the cache survived, SetParams would find an
    // equal value in it and skip a parameter that the new effect never received.
    this->currentParams.Clear();
    this->SetState(Unloaded);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::OnLost()
{
    // The effect object is kept through a device loss; only the state changes and the cached
    // values are dropped.
    n_assert(this->effect);
    // a reset that failed is retried with a second loss: the shader stays lost
    this->SetState(Lost);
    // With an empty cache the next SetParams or SetTexture sends its values again. This matters
    // for textures that are released on a loss and created anew: a cache hit on the same resource
    // would leave the old device texture bound.
    this->currentParams.Clear();
}

//------------------------------------------------------------------------------
void
nD3D9Shader::OnRestored()
{
    // Only a shader that went through OnLost may come here. Its effect is the same object as
    // before, so the technique and the parameter indices still fit and Validate need not run
    // again.
    n_assert(Lost == this->GetState());
    n_assert(this->effect);
    this->SetState(Valid);
}

//------------------------------------------------------------------------------
/**
    Every technique of a created effect links, so the search for a valid
    one always succeeds: technique 0 is selected in hardware vertex
    processing.
*/
void
nD3D9Shader::Validate()
{
    n_assert(!this->hasBeenValidated);
    n_assert(this->effect);
    nD3D9Server* gfx = nD3D9Server::Instance();
    n_assert(gfx->GetD3D9Device());
    bool softwareProcessing = gfx->GetSoftwareProcessing();
    // The technique is chosen with software processing off. The server's mode is shared by all
    // shaders, so the earlier setting is saved above and put back at the end.
    gfx->SetSoftwareProcessing(false);
    // Going through SetTechnique, and not straight to the effect, also sets usesVertexShader,
    // which UpdateSoftwareProcessing reads later.
    this->SetTechnique(this->effect->GetTechniqueName(0));
    this->hasBeenValidated = true;
    this->UpdateParameterHandles();
    gfx->SetSoftwareProcessing(softwareProcessing);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::UpdateParameterHandles()
{
    n_assert(this->effect);
    // The whole table is cleared first, so a state that this effect lacks cannot keep an index
    // from an effect loaded before.
    for (int& h : this->parameterHandles)
    {
        h = -1;
    }
    for (int i = 0; i < this->effect->GetNumParameters(); i++)
    {
        // The index i is the handle that the effect's setters take. A name whose result lies
        // outside the table is dropped, so that parameter cannot be set through this class.
        nShaderState::ParamId state = nShaderState::StringToParam(this->effect->GetParameterName(i));
        if (state < nShaderState::NumParameters)
        {
            this->parameterHandles[state] = i;
        }
    }
}

//------------------------------------------------------------------------------
void
nD3D9Shader::UpdateSoftwareProcessing()
{
    nD3D9Server* gfx = nD3D9Server::Instance();
    // While vertex shaders are not emulated, the server's processing mode is left exactly as it
    // is.
    if (gfx->AreVertexShadersEmulated())
    {
        gfx->SetSoftwareProcessing(this->usesVertexShader);
    }
}

//------------------------------------------------------------------------------
bool
nD3D9Shader::HasTechnique(const char* t) const
{
    n_assert(t);
    n_assert(this->effect);
    return this->effect->FindTechnique(t) >= 0;
}

//------------------------------------------------------------------------------
/**
    A name the effect lacks selects the first technique. Every pass of an
    effect has a vertex shader.
*/
bool
nD3D9Shader::SetTechnique(const char* t)
{
    n_assert(t);
    n_assert(this->effect);
    // An unknown name gives a negative index, which becomes 0 below. The return value is true in
    // either case, so use HasTechnique to learn whether a name exists.
    int technique = this->effect->FindTechnique(t);
    this->usesVertexShader = nGfxServer2::Instance()->AreVertexShadersEmulated();
    this->effect->SetTechnique(technique < 0 ? 0 : technique);
    return true;
}

//------------------------------------------------------------------------------
const char*
nD3D9Shader::GetTechnique() const
{
    n_assert(this->effect);
    // The name comes from the effect's current index, so after SetTechnique with an unknown name
    // this returns the first technique's name and not the one asked for.
    return this->effect->GetTechniqueName(this->effect->GetTechnique());
}

//------------------------------------------------------------------------------
bool
nD3D9Shader::IsParameterUsed(nShaderState::ParamId p)
{
    n_assert(p < nShaderState::NumParameters);
    return this->parameterHandles[p] >= 0;
}

//------------------------------------------------------------------------------
int
nD3D9Shader::Handle(nShaderState::ParamId p) const
{
    // The result is -1 for a state without a parameter, and the setters pass that on to the effect
    // as it is. SetParams reads the table itself and skips such states.
    n_assert(this->effect && (p < nShaderState::NumParameters));
    return this->parameterHandles[p];
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetBool(nShaderState::ParamId p, bool val)
{
    int h = this->Handle(p);
    // The value is sent even when it equals the cached one. The cache is still updated, so that a
    // later SetParams compares against what was last set; the other scalar, vector and matrix
    // setters work the same way.
    this->currentParams.SetArg(p, nShaderArg(val));
    this->effect->SetBool(h, val);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetInt(nShaderState::ParamId p, int val)
{
    int h = this->Handle(p);
    this->currentParams.SetArg(p, nShaderArg(val));
    this->effect->SetInt(h, val);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetFloat(nShaderState::ParamId p, float val)
{
    int h = this->Handle(p);
    this->currentParams.SetArg(p, nShaderArg(val));
    this->effect->SetFloat(h, val);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetVector4(nShaderState::ParamId p, const vector4& val)
{
    // Both vector types are turned into nFloat4, so they share one path and are cached as the same
    // argument type.
    this->SetFloat4(p, nFloat4{val.x, val.y, val.z, val.w});
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetVector3(nShaderState::ParamId p, const vector3& val)
{
    // The fourth component is filled with 1: (2, 3, 4) reaches the effect as (2, 3, 4, 1).
    this->SetFloat4(p, nFloat4{val.x, val.y, val.z, 1.0f});
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetFloat4(nShaderState::ParamId p, const nFloat4& val)
{
    int h = this->Handle(p);
    this->currentParams.SetArg(p, nShaderArg(val));
    this->effect->SetVector(h, &val.x);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetMatrix(nShaderState::ParamId p, const matrix44& val)
{
    int h = this->Handle(p);
    this->currentParams.SetArg(p, nShaderArg(val));
    this->effect->SetMatrix(h, &val.m[0][0]);
}

//------------------------------------------------------------------------------
/**
    Every texture the server creates is a device texture; cube and 2D
    textures both bind through their base texture.
*/
Gfx::Texture*
nD3D9Shader::DeviceTexture(nTexture2* tex)
{
    // The cast is not checked at run time, and tex must not be null. Both callers handle null
    // before they come here.
    return static_cast<nD3D9Texture*>(tex)->GetBaseTexture();
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetTexture(nShaderState::ParamId p, nTexture2* tex)
{
    int h = this->Handle(p);
    if (!tex)
    {
        // The cast makes the null a texture argument, so the cache records the state as a texture
        // that is unbound.
        this->currentParams.SetArg(p, nShaderArg((nTexture2*)nullptr));
        this->effect->SetTexture(h, nullptr);
        return;
    }
    if (this->currentParams.IsParameterValid(p))
    {
        nTexture2* cached = this->currentParams.GetArg(p).GetTexture();
        // A cached null stands for an unbound texture and cannot match here, since tex is not null
        // at this point.
        if (cached && (cached->GetUniqueId() == tex->GetUniqueId()))
        {
            return;
        }
    }
    this->currentParams.SetArg(p, nShaderArg(tex));
    // An unloaded texture has released its device texture, so there would be nothing to bind.
    n_assert(tex->IsLoaded());
    this->effect->SetTexture(h, DeviceTexture(tex));
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetBoolArray(nShaderState::ParamId p, const bool* array, int count)
{
    // Arrays are not kept in currentParams, so each call of an array setter reaches the effect.
    this->effect->SetBoolArray(this->Handle(p), array, (uint32_t)count);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetIntArray(nShaderState::ParamId p, const int* array, int count)
{
    this->effect->SetIntArray(this->Handle(p), array, (uint32_t)count);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetFloatArray(nShaderState::ParamId p, const float* array, int count)
{
    this->effect->SetFloatArray(this->Handle(p), array, (uint32_t)count);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetVector4Array(nShaderState::ParamId p, const vector4* array, int count)
{
    // The array is handed over as one run of floats in which vector i starts at float 4 * i.
    // Padding in the type would shift each vector after the first. The count is in vectors: 3
    // vectors are 12 floats.
    static_assert(sizeof(vector4) == 4 * sizeof(float), "vector4 is four floats");
    this->effect->SetVectorArray(this->Handle(p), &array[0].x, (uint32_t)count);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetFloat4Array(nShaderState::ParamId p, const nFloat4* array, int count)
{
    static_assert(sizeof(nFloat4) == 4 * sizeof(float), "nFloat4 is four floats");
    this->effect->SetVectorArray(this->Handle(p), &array[0].x, (uint32_t)count);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetMatrixArray(nShaderState::ParamId p, const matrix44* array, int count)
{
    // Matrix i must start at float 16 * i, so the third matrix starts at float 32; the assertion
    // holds the type to that layout.
    static_assert(sizeof(matrix44) == 16 * sizeof(float), "matrix44 is sixteen floats");
    this->effect->SetMatrixArray(this->Handle(p), &array[0].m[0][0], (uint32_t)count);
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetMatrixPointerArray(nShaderState::ParamId p, const matrix44** array, int count)
{
    int h = this->Handle(p);
    const float* matrices[MaxMatrixPointers];
    // Pointers beyond the local table are dropped: a count of 1500 sets the first 1024 matrices.
    int n = (count < MaxMatrixPointers) ? count : MaxMatrixPointers;
    for (int i = 0; i < n; i++)
    {
        // Only addresses are gathered, so the matrices may lie anywhere in memory, but each of the
        // first n pointers must be valid.
        matrices[i] = &array[i]->m[0][0];
    }
    // A negative count becomes 0 before the cast; -1 cast directly would turn into 4294967295.
    this->effect->SetMatrixPointerArray(h, matrices, (uint32_t)(n > 0 ? n : 0));
}

//------------------------------------------------------------------------------
void
nD3D9Shader::SetParams(const nShaderParams& params)
{
    n_assert(this->effect);
    for (int i = 0; i < params.GetNumValidParams(); i++)
    {
        nShaderState::ParamId s = params.GetStateAt(i);
        const nShaderArg& arg = params.GetArgAt(i);
        int h = this->parameterHandles[s];
        // These entries are skipped before the cache is touched, so it holds no value for a state
        // that the effect cannot take.
        if ((h < 0) || (nShaderArg::Void == arg.GetType()))
        {
            continue;
        }
        // Validity is tested before the cached argument is read. An equal value of a known state
        // costs no effect call.
        if (this->currentParams.IsParameterValid(s) && (this->currentParams.GetArg(s) == arg))
        {
            continue;
        }
        this->currentParams.SetArg(s, arg);
        // The type of the argument, not that of the effect's parameter, decides which setter runs.
        switch (arg.GetType())
        {
        case nShaderArg::Bool: this->effect->SetBool(h, arg.GetBool()); break;
        case nShaderArg::Int: this->effect->SetInt(h, arg.GetInt()); break;
        case nShaderArg::Float: this->effect->SetFloat(h, arg.GetFloat()); break;
        case nShaderArg::Float4: this->effect->SetVector(h, &arg.GetFloat4().x); break;
        case nShaderArg::Matrix44: this->effect->SetMatrix(h, &arg.GetMatrix44().m[0][0]); break;
        case nShaderArg::Texture:
            // A null texture is allowed and unbinds the parameter; any other must be loaded, as in
            // SetTexture.
            n_assert(!arg.GetTexture() || arg.GetTexture()->IsLoaded());
            this->effect->SetTexture(h, arg.GetTexture() ? DeviceTexture(arg.GetTexture()) : nullptr);
            break;
        default: break;
        }
    }
}

//------------------------------------------------------------------------------
int
nD3D9Shader::Begin(bool saveState)
{
    n_assert(this->effect);
    if (!this->hasBeenValidated)
    {
        this->Validate();
    }
    this->UpdateSoftwareProcessing();
    uint32_t numPasses = 0;
    // With saveState the flags are 0 and the effect saves the device state; without it all three
    // kinds of saving are turned off.
    Gfx::Result hr = this->effect->Begin(saveState ? 0 : DoNotSave, &numPasses);
    Trace(hr, "nD3D9Shader: Begin() failed on effect");
    // A failed start gives 0 passes, so a caller that loops over the passes runs none.
    return Gfx::Succeeded(hr) ? (int)numPasses : 0;
}

//------------------------------------------------------------------------------
void
nD3D9Shader::BeginPass(int pass)
{
    n_assert(this->effect && this->hasBeenValidated);
    // Set again at each step because the mode belongs to the server and may have been changed
    // since the previous call.
    this->UpdateSoftwareProcessing();
    const Gfx::Result hr = this->effect->BeginPass((uint32_t)pass);
    // A pass program that failed to build is treated like a failed load, with the program's own
    // error text. Any other failure is only traced below.
    if (!Gfx::Succeeded(hr) && this->effect->HasFailedProgram())
    {
        this->FailOnEffectErrors(this->effect->GetProgramErrors());
    }
    Trace(hr, "nD3D9Shader:BeginPass() failed on effect");
}

//------------------------------------------------------------------------------
void
nD3D9Shader::FailOnEffectErrors(const std::string& errors) const
{
    // The error text is printed before n_error is called, so that it is already out when the
    // failure is raised.
    n_printf("%s: %s\n", this->effectPath.Get(), errors.c_str());
    n_error("nD3D9Shader: failed to create effect from file '%s'\n", this->effectPath.Get());
}

//------------------------------------------------------------------------------
void
nD3D9Shader::CommitChanges()
{
    n_assert(this->effect && this->hasBeenValidated);
    this->UpdateSoftwareProcessing();
    // The result goes no further than the printed message, as the method returns nothing; EndPass
    // and End treat failures the same way.
    Trace(this->effect->CommitChanges(), "nD3D9Shader: CommitChanges() failed on effect");
}

//------------------------------------------------------------------------------
void
nD3D9Shader::EndPass()
{
    n_assert(this->effect && this->hasBeenValidated);
    this->UpdateSoftwareProcessing();
    Trace(this->effect->EndPass(), "nD3D9Shader: EndPass() failed on effect");
}

//------------------------------------------------------------------------------
void
nD3D9Shader::End()
{
    n_assert(this->effect);
    n_assert(this->hasBeenValidated);
    this->UpdateSoftwareProcessing();
    Trace(this->effect->End(), "End() failed on effect");
}
