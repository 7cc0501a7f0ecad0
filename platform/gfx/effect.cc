//------------------------------------------------------------------------------
//  gfx/effect.cc
//------------------------------------------------------------------------------
#include "gfx/effect.h"
#include "gfx/device.h"
#include "gfx/effectcompiler.h"
#include "gfx/effectparser.h"
#include "gfx/effectpool.h"
#include "gfx/effectstates.h"
#include "gfx/effectvalue.h"
#include "gfx/program.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Gfx
{
//------------------------------------------------------------------------------
Effect::Effect(Device* device, EffectPool* pool) :
    device(device),
    pool(pool),
    technique(0),
    activePass(-1),
    inBegin(false),
    saveState(false)
{
    // The parameter hides the member, hence this->pool below. Either way the member ends up set
    // and the destructor releases it once, so the other methods use it without a null test.
    if (pool)
    {
        pool->AddRef();
    }
    else
    {
        this->pool = EffectPool::Create();
    }
}

//------------------------------------------------------------------------------
Effect::~Effect()
{
    // Programs are made on first use, so those never begun, or whose compilation failed, are still
    // null here.
    for (PassProgram& p : this->programs)
    {
        if (p.program)
        {
            p.program->Release();
        }
    }
    // Shared parameters point at values obtained from the pool, so the parameters go before the
    // effect gives up its pool reference.
    this->params.clear();
    this->pool->Release();
}

//------------------------------------------------------------------------------
Effect*
Effect::Create(Device* device, EffectPool* pool, const char* text, size_t size, std::string* errors)
{
    EffectDesc desc;
    // Only parse errors and shared-parameter conflicts make creation fail. The device compiles
    // shaders later, in MakeProgram, so an effect with a broken shader is still created and
    // reports it when the program is made.
    if (!EffectParser::Parse(text, size, &desc, errors))
    {
        return nullptr;
    }
    Effect* effect = new Effect(device, pool);
    if (!effect->Build(desc, errors))
    {
        delete effect;
        return nullptr;
    }
    return effect;
}

//------------------------------------------------------------------------------
bool
Effect::Build(const EffectDesc& desc, std::string* errors)
{
    // Parameters keep the order of the description. States, samplers and uniforms refer to them by
    // that index, and MakeProgram uses one index for both paramDescs and params.
    for (const EffectParamDesc& p : desc.params)
    {
        Param param{p.name, nullptr, nullptr};
        if (p.shared)
        {
            param.value = this->pool->Share(p);
            if (!param.value)
            {
                *errors = std::to_string(p.line) + ":1: shared parameter '" + p.name + "' is in the pool with another type or count";
                return false;
            }
        }
        else
        {
            param.local = std::make_unique<EffectValue>(p);
            // Local values draw their versions from the pool as well, so a change to either kind
            // moves the one counter that Upload compares with.
            param.local->version = this->pool->NextVersion();
            param.value = param.local.get();
        }
        // Moving the unique_ptr leaves the EffectValue where it is on the heap, so the raw pointer
        // in param.value stays valid, also when the vector grows.
        this->params.push_back(std::move(param));
    }
    this->paramDescs = desc.params;
    this->samplers = desc.samplers;
    this->boundTextures.assign(desc.samplers.size(), 0);
    for (const EffectTechniqueDesc& t : desc.techniques)
    {
        Technique technique{t.name, {}};
        for (const EffectPassDesc& p : t.passes)
        {
            // The pass keeps an index, not a pointer, because the programs vector may reallocate
            // while later passes add to it.
            int program = this->AddProgram(desc, p);
            // Each state gets a slot for the parameter version it was last applied with, starting
            // at 0.
            technique.passes.push_back(Pass{program, p.states, std::vector<uint64_t>(p.states.size(), 0)});
        }
        this->techniques.push_back(std::move(technique));
    }
    return true;
}

//------------------------------------------------------------------------------
int
Effect::AddProgram(const EffectDesc& desc, const EffectPassDesc& pass)
{
    // Passes with the same pair of shaders share one program, and with it the record of uploaded
    // values. Two passes that differ only in render states therefore compile once.
    for (size_t i = 0; i < this->programs.size(); i++)
    {
        if ((this->programs[i].vertexShader == pass.vertexShader) && (this->programs[i].pixelShader == pass.pixelShader))
        {
            return (int)i;
        }
    }
    PassProgram p;
    p.vertexShader = pass.vertexShader;
    p.pixelShader = pass.pixelShader;
    EffectCompiler::Compile(desc, pass, &p.vertexSource, &p.pixelSource);
    this->programs.push_back(std::move(p));
    return (int)this->programs.size() - 1;
}

//------------------------------------------------------------------------------
bool
Effect::MakeProgram(PassProgram& p)
{
    // Each program gets one attempt. A failure is remembered, so later calls return false at once
    // without compiling again or adding the same log twice.
    if (p.tried)
    {
        return nullptr != p.program;
    }
    p.tried = true;
    std::string log;
    const bool made = Succeeded(this->device->CreateProgram(p.vertexSource.c_str(), p.pixelSource.c_str(), &p.program, &log));
    // Swapping with an empty temporary gives the memory back, which clear() need not do. The
    // sources are not needed again after the single attempt.
    std::string().swap(p.vertexSource);
    std::string().swap(p.pixelSource);
    if (!made)
    {
        // A null program together with tried set is what HasFailedProgram looks for, and the
        // destructor releases whatever is not null.
        p.program = nullptr;
        this->programErrors += log;
        return false;
    }
    for (size_t i = 0; i < this->paramDescs.size(); i++)
    {
        const EffectParamDesc& param = this->paramDescs[i];
        // Texture parameters reach the shader through samplers, so they get no uniform here.
        // Parameters without a location in this program are left out, which keeps the loop in
        // Upload short.
        int location = (EffectType::Texture == param.type) ? -1 : p.program->FindUniform(EffectCompiler::UniformName(param).c_str());
        if (location >= 0)
        {
            p.uniforms.push_back(Uniform{(int)i, location});
        }
    }
    p.uploaded.assign(p.uniforms.size(), 0);
    for (const EffectSamplerDesc& s : this->samplers)
    {
        // A location is stored for every sampler, found or not, because its position in this list
        // is also its texture unit in BeginPass.
        p.samplerLocations.push_back(p.program->FindUniform(s.name.c_str()));
    }
    p.alphaFuncLocation = p.program->FindUniform("fxAlphaFunc");
    p.alphaRefLocation = p.program->FindUniform("fxAlphaRef");
    return true;
}

//------------------------------------------------------------------------------
bool
Effect::MakePrograms(std::string* errors)
{
    bool made = true;
    for (PassProgram& p : this->programs)
    {
        // The &= does not short-circuit, so the remaining programs are still tried after a failure
        // and the errors of all of them are collected.
        made &= this->MakeProgram(p);
    }
    *errors = this->programErrors;
    return made;
}

//------------------------------------------------------------------------------
int
Effect::GetNumProgramsMade() const
{
    return (int)std::count_if(this->programs.begin(), this->programs.end(), [](const PassProgram& p) { return nullptr != p.program; });
}

//------------------------------------------------------------------------------
bool
Effect::HasFailedProgram() const
{
    return std::any_of(this->programs.begin(), this->programs.end(), [](const PassProgram& p) { return p.tried && !p.program; });
}

//------------------------------------------------------------------------------
const std::string&
Effect::GetProgramErrors() const
{
    return this->programErrors;
}

//------------------------------------------------------------------------------
int
Effect::GetNumParameters() const
{
    return (int)this->params.size();
}

//------------------------------------------------------------------------------
const char*
Effect::GetParameterName(int param) const
{
    return this->params[param].name.c_str();
}

//------------------------------------------------------------------------------
int
Effect::FindParameter(const char* name) const
{
    for (size_t i = 0; i < this->params.size(); i++)
    {
        if (this->params[i].name == name)
        {
            return (int)i;
        }
    }
    // The result can go straight to a setter: Change turns down -1 and the call has no effect.
    return -1;
}

//------------------------------------------------------------------------------
int
Effect::GetNumTechniques() const
{
    return (int)this->techniques.size();
}

//------------------------------------------------------------------------------
const char*
Effect::GetTechniqueName(int t) const
{
    return this->techniques[t].name.c_str();
}

//------------------------------------------------------------------------------
int
Effect::FindTechnique(const char* name) const
{
    for (size_t i = 0; i < this->techniques.size(); i++)
    {
        if (this->techniques[i].name == name)
        {
            return (int)i;
        }
    }
    return -1;
}

//------------------------------------------------------------------------------
void
Effect::SetTechnique(int t)
{
    // An index out of range, including the -1 of FindTechnique, selects the first technique.
    // Begin, BeginPass and CommitChanges all look up their passes through this index.
    this->technique = ((t >= 0) && (t < (int)this->techniques.size())) ? t : 0;
}

//------------------------------------------------------------------------------
int
Effect::GetTechnique() const
{
    return this->technique;
}

//------------------------------------------------------------------------------
EffectValue*
Effect::Change(int param, const char* call)
{
    // All setters come through here. The new version is what tells ApplyStates, BindTextures and
    // Upload that a value has changed. It is stored in the value itself, so for a shared parameter
    // the other effects of the pool notice the change too.
    if ((param < 0) || (param >= (int)this->params.size()))
    {
        return nullptr;
    }
    this->device->TraceEffectCall(call, this->params[param].name.c_str());
    EffectValue* v = this->params[param].value;
    v->version = this->pool->NextVersion();
    return v;
}

//------------------------------------------------------------------------------
void
Effect::SetBool(int param, bool value)
{
    this->SetInt(param, value ? 1 : 0);
}

//------------------------------------------------------------------------------
void
Effect::SetInt(int param, int value)
{
    EffectValue* v = this->Change(param, "EffectSet");
    // Only the first element is written, converted to float when the parameter stores floats;
    // SetBool on such a parameter thus gives 1.0 or 0.0.
    if (v && !v->ints.empty())
    {
        v->ints[0] = value;
    }
    else if (v && !v->floats.empty())
    {
        v->floats[0] = (float)value;
    }
}

//------------------------------------------------------------------------------
void
Effect::SetFloat(int param, float value)
{
    EffectValue* v = this->Change(param, "EffectSet");
    if (v && !v->floats.empty())
    {
        v->floats[0] = value;
    }
    else if (v && !v->ints.empty())
    {
        // The cast drops the fraction: 2.7 becomes 2 and -2.7 becomes -2.
        v->ints[0] = (int32_t)value;
    }
}

//------------------------------------------------------------------------------
void
Effect::SetVector(int param, const float* value)
{
    this->SetFloatArray(param, value, 4);
}

//------------------------------------------------------------------------------
void
Effect::SetMatrix(int param, const float* value)
{
    this->SetFloatArray(param, value, 16);
}

//------------------------------------------------------------------------------
void
Effect::SetTexture(int param, Texture* texture)
{
    EffectValue* v = this->Change(param, "EffectSetTexture");
    if (v && (EffectType::Texture == v->type))
    {
        v->SetTexture(texture);
    }
}

//------------------------------------------------------------------------------
void
Effect::SetBoolArray(int param, const bool* values, uint32_t count)
{
    EffectValue* v = this->Change(param, "EffectSet");
    // The null test sits in the loop condition, so a bad index runs no iteration. Surplus input is
    // ignored, and elements past count keep their values. Unlike SetBool, nothing is converted for
    // float parameters.
    for (uint32_t i = 0; v && (i < count) && (i < v->ints.size()); i++)
    {
        v->ints[i] = values[i] ? 1 : 0;
    }
}

//------------------------------------------------------------------------------
void
Effect::SetIntArray(int param, const int* values, uint32_t count)
{
    EffectValue* v = this->Change(param, "EffectSet");
    for (uint32_t i = 0; v && (i < count) && (i < v->ints.size()); i++)
    {
        v->ints[i] = values[i];
    }
}

//------------------------------------------------------------------------------
void
Effect::SetFloatArray(int param, const float* values, uint32_t count)
{
    EffectValue* v = this->Change(param, "EffectSet");
    if (v && !v->floats.empty())
    {
        // Here count is in floats. Three matrices arrive as 48, and a parameter of two takes the
        // first 32.
        std::memcpy(v->floats.data(), values, std::min<size_t>(count, v->floats.size()) * sizeof(float));
    }
}

//------------------------------------------------------------------------------
void
Effect::SetVectorArray(int param, const float* values, uint32_t count)
{
    this->SetFloatArray(param, values, count * 4);
}

//------------------------------------------------------------------------------
void
Effect::SetMatrixArray(int param, const float* values, uint32_t count)
{
    this->SetFloatArray(param, values, count * 16);
}

//------------------------------------------------------------------------------
void
Effect::SetMatrixPointerArray(int param, const float* const* values, uint32_t count)
{
    EffectValue* v = this->Change(param, "EffectSet");
    // The matrices lie apart in memory, so each is copied on its own, and only while a whole one
    // fits: with 32 floats stored, the third pointer is not read.
    for (uint32_t i = 0; v && (i < count) && ((i + 1) * 16 <= v->floats.size()); i++)
    {
        std::memcpy(&v->floats[i * 16], values[i], 16 * sizeof(float));
    }
}

//------------------------------------------------------------------------------
void
Effect::TraceNumber(const char* call, uint32_t number)
{
    // The largest value, 4294967295, takes ten digits and the terminator, so 16 bytes are enough.
    char text[16];
    std::snprintf(text, sizeof(text), "%u", number);
    this->device->TraceEffectCall(call, text);
}

//------------------------------------------------------------------------------
Result
Effect::Begin(uint32_t flags, uint32_t* numPasses)
{
    if (this->inBegin)
    {
        return InvalidCall;
    }
    this->TraceNumber("EffectBegin", flags);
    this->inBegin = true;
    this->saveState = (0 == (flags & DoNotSaveState));
    this->saved.clear();
    *numPasses = (uint32_t)this->techniques[this->technique].passes.size();
    return Ok;
}

//------------------------------------------------------------------------------
Result
Effect::BeginPass(uint32_t index)
{
    Technique& t = this->techniques[this->technique];
    // A pass needs an open Begin, no other active pass and an index below the count that Begin
    // returned.
    if (!this->inBegin || (this->activePass >= 0) || (index >= t.passes.size()))
    {
        return InvalidCall;
    }
    Pass& pass = t.passes[index];
    PassProgram& program = this->programs[pass.program];
    // The first use of a pass may compile here. This comes before activePass is set, so after a
    // failure no pass is active and End can still be called.
    if (!this->MakeProgram(program))
    {
        return InvalidCall;
    }
    this->TraceNumber("EffectBeginPass", index);
    this->activePass = (int)index;
    // Uniform calls act on the device's current program, so it must be bound before the sampler
    // units, parameters and alpha test values are sent.
    this->device->SetProgram(program.program);
    // Everything is applied, changed or not, since another pass or other code may have altered the
    // device's states in the meantime.
    this->ApplyStates(pass, false);
    // The units stay with the program, so they are sent only once. Sampler i reads unit i, the
    // same number BindTextures uses as its stage.
    if (!program.samplersSet)
    {
        for (size_t i = 0; i < program.samplerLocations.size(); i++)
        {
            int32_t unit = (int32_t)i;
            this->device->SetUniformInts(program.samplerLocations[i], &unit, 1);
        }
        program.samplersSet = true;
    }
    this->BindTextures(false);
    this->Upload(program);
    // Must follow ApplyStates, because it reads back the alpha states that the pass may just have
    // set.
    this->ApplyAlphaTest(program);
    return Ok;
}

//------------------------------------------------------------------------------
Result
Effect::CommitChanges()
{
    if (this->activePass < 0)
    {
        return InvalidCall;
    }
    this->device->TraceEffectCall("EffectCommitChanges", "");
    Pass& pass = this->techniques[this->technique].passes[this->activePass];
    PassProgram& program = this->programs[pass.program];
    // Constant states are skipped here; only those taken from a parameter changed since they were
    // last applied are set again.
    this->ApplyStates(pass, true);
    this->BindTextures(true);
    this->Upload(program);
    this->ApplyAlphaTest(program);
    return Ok;
}

//------------------------------------------------------------------------------
Result
Effect::EndPass()
{
    if (this->activePass < 0)
    {
        return InvalidCall;
    }
    this->device->TraceEffectCall("EffectEndPass", "");
    // The device keeps the pass's program, textures and states. Render states are put back only in
    // End.
    this->activePass = -1;
    return Ok;
}

//------------------------------------------------------------------------------
Result
Effect::End()
{
    if (!this->inBegin)
    {
        return InvalidCall;
    }
    this->device->TraceEffectCall("EffectEnd", "");
    // The list is empty when Begin was told not to save. Otherwise it holds each touched render
    // state once, with its value from before the effect. Textures, sampler states and the program
    // are not restored.
    for (auto it = this->saved.rbegin(); it != this->saved.rend(); ++it)
    {
        this->device->SetRenderState(it->first, it->second);
    }
    this->saved.clear();
    // Also closes a pass that was left open without EndPass.
    this->activePass = -1;
    this->inBegin = false;
    return Ok;
}

//------------------------------------------------------------------------------
uint32_t
Effect::StateValue(const EffectStateDesc& state) const
{
    if (state.param < 0)
    {
        return state.value;
    }
    const EffectValue* v = this->params[state.param].value;
    bool isFloat = !v->floats.empty();
    if (EffectValueKind::Float == state.kind)
    {
        return EffectFloatBits(isFloat ? v->floats[0] : (float)v->ints[0]);
    }
    // The step through int32_t keeps negative values defined, as converting a negative float
    // directly to unsigned is not: -1.0 becomes 0xFFFFFFFF.
    return isFloat ? (uint32_t)(int32_t)v->floats[0] : (uint32_t)v->ints[0];
}

//------------------------------------------------------------------------------
void
Effect::ApplyStates(Pass& pass, bool changedOnly)
{
    for (size_t i = 0; i < pass.states.size(); i++)
    {
        const EffectStateDesc& s = pass.states[i];
        uint64_t version = (s.param >= 0) ? this->params[s.param].value->version : 0;
        if (changedOnly && ((s.param < 0) || (version == pass.applied[i])))
        {
            continue;
        }
        RenderState rs = (RenderState)s.state;
        // Only the first change of a state may be saved, as later reads would return the effect's
        // own value. If it was 1 and two passes set 5 and 7, the saved value stays 1.
        bool known = std::any_of(this->saved.begin(), this->saved.end(), [rs](const auto& e) { return e.first == rs; });
        if (this->saveState && !known)
        {
            uint32_t old = 0;
            this->device->GetRenderState(rs, &old);
            this->saved.emplace_back(rs, old);
        }
        this->device->SetRenderState(rs, this->StateValue(s));
        pass.applied[i] = version;
    }
}

//------------------------------------------------------------------------------
void
Effect::BindTextures(bool changedOnly)
{
    for (size_t i = 0; i < this->samplers.size(); i++)
    {
        const EffectSamplerDesc& s = this->samplers[i];
        const EffectValue* v = this->params[s.texture].value;
        // One version is kept per sampler for the whole effect, not per pass, because the passes
        // all use the same stages.
        if (changedOnly && (v->version == this->boundTextures[i]))
        {
            continue;
        }
        this->device->SetTexture((uint32_t)i, v->texture);
        // The sampler states are sent again with each texture bound, even if only the texture
        // changed.
        for (const EffectStateDesc& state : s.states)
        {
            this->device->SetSamplerState((uint32_t)i, (SamplerState)state.state, state.value);
        }
        this->boundTextures[i] = v->version;
    }
}

//------------------------------------------------------------------------------
void
Effect::Upload(PassProgram& program)
{
    // Quick way out when no value of the pool has changed since this program's last upload. A
    // change made through another effect of the pool also gets past this test, and the versions
    // below then sort out what to send.
    if (program.seen == this->pool->GetVersion())
    {
        return;
    }
    for (size_t i = 0; i < program.uniforms.size(); i++)
    {
        const Uniform& u = program.uniforms[i];
        const EffectValue* v = this->params[u.param].value;
        // Versions are tracked per program, since each program keeps its own uniform values: a
        // parameter already sent to one may still be due for another.
        if (v->version == program.uploaded[i])
        {
            continue;
        }
        // The storage decides the call: bools and ints are both kept in ints, matrices have their
        // own call, and other float types go as vec4 vectors.
        if (!v->ints.empty())
        {
            this->device->SetUniformInts(u.location, v->ints.data(), v->count);
        }
        else if (EffectType::Float4x4 == v->type)
        {
            this->device->SetUniformMatrices(u.location, v->floats.data(), v->count);
        }
        else
        {
            this->device->SetUniformFloats(u.location, v->floats.data(), v->count);
        }
        program.uploaded[i] = v->version;
    }
    program.seen = this->pool->GetVersion();
}

//------------------------------------------------------------------------------
void
Effect::ApplyAlphaTest(PassProgram& program)
{
    uint32_t enable = 0, func = CmpAlways, ref = 0;
    this->device->GetRenderState(RsAlphaTestEnable, &enable);
    this->device->GetRenderState(RsAlphaFunc, &func);
    this->device->GetRenderState(RsAlphaRef, &ref);
    // A disabled test is sent as the function that always passes, so the program needs no separate
    // enable flag.
    func = enable ? func : CmpAlways;
    // The reference is cut to 8 bits: 0x180 becomes 0x80.
    ref &= 0xFF;
    // The last values sent are remembered per program, so draws with an unchanged alpha test cost
    // no uniform calls.
    if ((func != program.alphaFunc) || (ref != program.alphaRef))
    {
        int32_t values[2] = {(int32_t)func, (int32_t)ref};
        this->device->SetUniformInts(program.alphaFuncLocation, &values[0], 1);
        this->device->SetUniformInts(program.alphaRefLocation, &values[1], 1);
        program.alphaFunc = func;
        program.alphaRef = ref;
    }
}
} // namespace Gfx
