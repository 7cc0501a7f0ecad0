#pragma once
//------------------------------------------------------------------------------
//  nRpPhase
//
//  A step of a render path pass: begins its phase shader around the
//  sequences it holds, once or once per light.
//------------------------------------------------------------------------------
#include "renderpath/nrpsequence.h"
#include "util/array.h"

class nRpPhase
{
public:
    /// how the scene sorts the shapes of a phase
    enum SortingOrder
    {
        None = 0,
        FrontToBack,
        BackToFront,
    };

    /// how often the scene runs a phase
    enum LightMode
    {
        Off = 0,
        Shader,
    };

    /// front to back, light mode off
    nRpPhase();

    /// set the render path
    void SetRenderPath(nRenderPath2* rp);
    /// the render path
    nRenderPath2* GetRenderPath() const;
    void SetName(const nString& n);
    const nString& GetName() const;
    void SetShaderAlias(const nString& s);
    const nString& GetShaderAlias() const;
    void SetTechnique(const nString& t);
    const nString& GetTechnique() const;
    void SetSortingOrder(SortingOrder o);
    SortingOrder GetSortingOrder() const;
    void SetLightMode(LightMode m);
    LightMode GetLightMode() const;
    /// the resolved index of the phase shader, -1 until resolved
    int GetShaderIndex() const;

    /// append a copy of a sequence
    void AddSequence(const nRpSequence& seq);
    /// the number of sequences
    int GetNumSequences() const;
    /// a sequence
    nRpSequence& GetSequence(int i) const;

    /// resolve the shader alias and validate the sequences; an unknown alias is fatal
    void Validate();
    /// reset the scissor rectangle and begin the phase shader; the number of sequences
    int Begin();
    /// end the phase shader
    void End();

    /// the sorting order of a file text; any other text is fatal
    static SortingOrder StringToSortingOrder(const char* str);
    /// the light mode of a file text; any other text is fatal
    static LightMode StringToLightMode(const char* str);

private:
    nRenderPath2* renderPath;
    bool inBegin;
    nString name;
    nString shaderAlias;
    nString technique;
    int rpShaderIndex;
    SortingOrder sortingOrder;
    LightMode lightMode;
    Util::Array<nRpSequence> sequences;
};

//------------------------------------------------------------------------------
inline void
nRpPhase::SetRenderPath(nRenderPath2* rp)
{
    n_assert(rp);
    this->renderPath = rp;
}

inline nRenderPath2*
nRpPhase::GetRenderPath() const
{
    return this->renderPath;
}

inline void
nRpPhase::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
nRpPhase::GetName() const
{
    return this->name;
}

inline void
nRpPhase::SetShaderAlias(const nString& s)
{
    this->shaderAlias = s;
}

inline const nString&
nRpPhase::GetShaderAlias() const
{
    return this->shaderAlias;
}

inline void
nRpPhase::SetTechnique(const nString& t)
{
    this->technique = t;
}

inline const nString&
nRpPhase::GetTechnique() const
{
    return this->technique;
}

inline void
nRpPhase::SetSortingOrder(SortingOrder o)
{
    this->sortingOrder = o;
}

inline nRpPhase::SortingOrder
nRpPhase::GetSortingOrder() const
{
    return this->sortingOrder;
}

inline void
nRpPhase::SetLightMode(LightMode m)
{
    this->lightMode = m;
}

inline nRpPhase::LightMode
nRpPhase::GetLightMode() const
{
    return this->lightMode;
}

inline int
nRpPhase::GetShaderIndex() const
{
    return this->rpShaderIndex;
}

inline void
nRpPhase::AddSequence(const nRpSequence& seq)
{
    this->sequences.Append(seq);
}

inline int
nRpPhase::GetNumSequences() const
{
    return this->sequences.Size();
}

inline nRpSequence&
nRpPhase::GetSequence(int i) const
{
    return this->sequences[i];
}
