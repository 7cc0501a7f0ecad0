//------------------------------------------------------------------------------
//  gfx2/nshader2.cc
//------------------------------------------------------------------------------
#include "gfx2/nshader2.h"
#include "kernel/nclassmodule.h"

// Registers the shader class under the resource class and gives each shader operation a neutral
// body. The queries answer that there is no technique and no parameter, the setters ignore their
// values, and Begin reports zero passes. A caller can therefore run the full sequence of choosing
// a technique, setting parameters and walking the passes against this base, and nothing is stored
// or drawn by it. A derived shader overrides the virtual methods it supports; those it leaves out
// keep the behavior here without any error.
nImplementEngineClass(nShader2, "nresource");

//------------------------------------------------------------------------------
bool
nShader2::HasTechnique(const char* /*t*/) const
{
    // The same answer is given for each name, null included, because the argument is not looked
    // at.
    return false;
}

//------------------------------------------------------------------------------
bool
nShader2::SetTechnique(const char* /*t*/)
{
    // False tells the caller that the selection did not happen; no name is remembered, so
    // GetTechnique is unaffected by this call.
    return false;
}

//------------------------------------------------------------------------------
const char*
nShader2::GetTechnique() const
{
    // Null stands for no current technique, so a caller has to test the result before using it as
    // a string.
    return nullptr;
}

//------------------------------------------------------------------------------
bool
nShader2::IsParameterUsed(nShaderState::ParamId /*p*/)
{
    // A caller that asks before setting a value can skip the setter, which would ignore the value
    // here in any case.
    return false;
}

//------------------------------------------------------------------------------
void
nShader2::SetBool(nShaderState::ParamId /*p*/, bool /*val*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetInt(nShaderState::ParamId /*p*/, int /*val*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetFloat(nShaderState::ParamId /*p*/, float /*val*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetVector4(nShaderState::ParamId /*p*/, const vector4& /*val*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetVector3(nShaderState::ParamId /*p*/, const vector3& /*val*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetFloat4(nShaderState::ParamId /*p*/, const nFloat4& /*val*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetMatrix(nShaderState::ParamId /*p*/, const matrix44& /*val*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetTexture(nShaderState::ParamId /*p*/, nTexture2* /*tex*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetBoolArray(nShaderState::ParamId /*p*/, const bool* /*array*/, int /*count*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetIntArray(nShaderState::ParamId /*p*/, const int* /*array*/, int /*count*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetFloatArray(nShaderState::ParamId /*p*/, const float* /*array*/, int /*count*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetVector4Array(nShaderState::ParamId /*p*/, const vector4* /*array*/, int /*count*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetFloat4Array(nShaderState::ParamId /*p*/, const nFloat4* /*array*/, int /*count*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetMatrixArray(nShaderState::ParamId /*p*/, const matrix44* /*array*/, int /*count*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetMatrixPointerArray(nShaderState::ParamId /*p*/, const matrix44** /*array*/, int /*count*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::SetParams(const nShaderParams& /*params*/)
{
}

//------------------------------------------------------------------------------
int
nShader2::Begin(bool /*saveState*/)
{
    // With zero passes, a loop such as for (pass = 0; pass < Begin's result; pass++) never reaches
    // BeginPass or EndPass. The saveState flag has no effect, as no state is changed that would
    // need restoring.
    return 0;
}

//------------------------------------------------------------------------------
void
nShader2::BeginPass(int /*pass*/)
{
}

//------------------------------------------------------------------------------
void
nShader2::CommitChanges()
{
}

//------------------------------------------------------------------------------
void
nShader2::EndPass()
{
}

//------------------------------------------------------------------------------
void
nShader2::End()
{
}
