#pragma once
//------------------------------------------------------------------------------
//  Gfx::Effect
//
//  An effect file (gfx/effectformat.md) made into programs on a device:
//  parameters by name (shared ones live in the effect pool), techniques
//  and passes. A pass's program is compiled and linked on the device when
//  the pass is first begun (or by MakePrograms), so that the programs of
//  passes nobody draws take no device memory. Setters only store a value
//  with a new version; BeginPass and CommitChanges upload what the pass's
//  program has not seen, apply the pass's states and bind the samplers'
//  textures. A device may trace the effect's calls by parameter name (the
//  recording device logs them).
//------------------------------------------------------------------------------
#include "gfx/effectdesc.h"

#include <memory>
#include <string>
#include <vector>

namespace Gfx
{
class Device;
class EffectPool;
class EffectValue;
class Program;
class Texture;

class Effect
{
public:
    /// Begin flags that keep End from restoring states
    enum : uint32_t
    {
        DoNotSaveState = 1,
        DoNotSaveShaderState = 2,
        DoNotSaveSamplerState = 4,
    };

    /// an effect from text in a pool (null: a pool of its own); null with the messages in errors
    static Effect* Create(Device* device, EffectPool* pool, const char* text, size_t size, std::string* errors);
    ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    /// the number of parameters
    int GetNumParameters() const;
    /// a parameter's name
    const char* GetParameterName(int param) const;
    /// a parameter of an exact name, -1 for none
    int FindParameter(const char* name) const;
    /// the number of techniques
    int GetNumTechniques() const;
    /// a technique's name
    const char* GetTechniqueName(int technique) const;
    /// a technique of an exact name, -1 for none
    int FindTechnique(const char* name) const;
    /// select the technique Begin walks
    void SetTechnique(int technique);
    /// the selected technique
    int GetTechnique() const;

    void SetBool(int param, bool value);
    void SetInt(int param, int value);
    void SetFloat(int param, float value);
    /// four floats; a float2 or float3 takes the first ones
    void SetVector(int param, const float* value);
    /// a row-major 4x4 matrix
    void SetMatrix(int param, const float* value);
    /// a texture, none for null
    void SetTexture(int param, Texture* texture);
    void SetBoolArray(int param, const bool* values, uint32_t count);
    void SetIntArray(int param, const int* values, uint32_t count);
    /// floats in order, as many as the parameter holds
    void SetFloatArray(int param, const float* values, uint32_t count);
    void SetVectorArray(int param, const float* values, uint32_t count);
    void SetMatrixArray(int param, const float* values, uint32_t count);
    void SetMatrixPointerArray(int param, const float* const* values, uint32_t count);

    /// start the selected technique; flags 0 makes End restore the states its passes set
    Result Begin(uint32_t flags, uint32_t* numPasses);
    /// apply a pass: program (made on the first begin), states, textures and changed values;
    /// InvalidCall when the program does not compile or link, with the messages in GetProgramErrors
    Result BeginPass(uint32_t pass);
    /// apply values changed inside the pass and the states that name them
    Result CommitChanges();
    Result EndPass();
    /// restore the saved states
    Result End();

    /// compile and link every pass's program now; false with the messages in errors
    bool MakePrograms(std::string* errors);
    /// the number of programs made on the device so far
    int GetNumProgramsMade() const;
    /// true when a program failed to compile or link
    bool HasFailedProgram() const;
    /// the compiler's messages of the programs that failed
    const std::string& GetProgramErrors() const;

private:
    struct Uniform
    {
        int param;
        int location;
    };
    struct PassProgram
    {
        int vertexShader;
        int pixelShader;
        /// the GLSL texts, kept until the program is made
        std::string vertexSource;
        std::string pixelSource;
        bool tried = false;
        Program* program = nullptr;
        std::vector<Uniform> uniforms;
        std::vector<uint64_t> uploaded;
        uint64_t seen = 0;
        std::vector<int> samplerLocations;
        int alphaFuncLocation = -1;
        int alphaRefLocation = -1;
        bool samplersSet = false;
        uint32_t alphaFunc = ~0u;
        uint32_t alphaRef = ~0u;
    };
    struct Pass
    {
        int program;
        std::vector<EffectStateDesc> states;
        std::vector<uint64_t> applied;
    };
    struct Technique
    {
        std::string name;
        std::vector<Pass> passes;
    };
    struct Param
    {
        std::string name;
        EffectValue* value;
        std::unique_ptr<EffectValue> local;
    };

    Effect(Device* device, EffectPool* pool);

    /// values, program texts and passes of a parsed effect
    bool Build(const EffectDesc& desc, std::string* errors);
    /// the program slot of a shader pair, one per pair
    int AddProgram(const EffectDesc& desc, const EffectPassDesc& pass);
    /// compile and link a slot's program once; false (with the messages kept) when it fails
    bool MakeProgram(PassProgram& program);
    /// the value of a parameter after a change: a new version, traced
    EffectValue* Change(int param, const char* call);
    /// a state's value from its literal or its parameter
    uint32_t StateValue(const EffectStateDesc& state) const;
    /// set a pass's states, all or those whose parameter changed
    void ApplyStates(Pass& pass, bool changedOnly);
    /// bind the samplers' textures, all or those that changed
    void BindTextures(bool changedOnly);
    /// upload the values the program has not seen
    void Upload(PassProgram& program);
    /// feed the device's alpha-test states to the program
    void ApplyAlphaTest(PassProgram& program);
    /// trace a call with a number
    void TraceNumber(const char* call, uint32_t number);

    Device* device;
    EffectPool* pool;
    std::vector<Param> params;
    std::vector<EffectParamDesc> paramDescs;
    std::vector<EffectSamplerDesc> samplers;
    std::vector<uint64_t> boundTextures;
    std::string programErrors;
    std::vector<PassProgram> programs;
    std::vector<Technique> techniques;
    int technique;
    int activePass;
    bool inBegin;
    bool saveState;
    std::vector<std::pair<RenderState, uint32_t>> saved;
};
} // namespace Gfx
