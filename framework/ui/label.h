#pragma once
//------------------------------------------------------------------------------
//  UI::Label
//
//  A textured, coloured quad: reads its texture and its diffuse and emissive
//  colours from the shader nodes of its subtree when created, changes them
//  there on request and can pulse its colours.
//------------------------------------------------------------------------------
#include "gfx2/nshaderstate.h"
#include "mathlib/vector4.h"
#include "ui/control.h"

class nRoot;

namespace UI
{
class Label : public Control
{
    FrameworkDeclareClass(Label);
public:
    /// constructor
    Label();
    /// build, then read the texture and the colours of the subtree
    void OnCreate(Element* parent) override;
    /// the control frame, then the pulse
    void OnFrame() override;
    /// copy the settings, the texture and the blinking
    void CopyTo(Element* target) override;

    /// show the texture of a resource name; empty or " " shows white
    void SetTexture(const nString& name);
    /// the texture's resource name
    const nString& GetTexture() const;
    /// set the diffuse colour
    void SetColor(const vector4& c);
    /// the diffuse colour
    const vector4& GetColor() const;
    /// set the emissive colour
    void SetEmissiveColor(const vector4& c);
    /// the emissive colour
    const vector4& GetEmissiveColor() const;
    /// pulse the colours or stop
    void SetBlinking(bool on);
    /// true while pulsing
    bool IsBlinking() const;

protected:
    /// destructor
    virtual ~Label();
    /// the DiffMap0 name of the first active shader node, depth first; empty when none
    static nString FindTexture(nRoot* node);
    /// the vector of the first active shader node, depth first; (-1, -1, -1, -1) when none
    static vector4 FindVector(nRoot* node, nShaderState::ParamId param);
    /// set the texture on every active shader node that shows another
    static void ApplyTexture(nRoot* node, const nString& name);
    /// set a vector on every shader node
    static void ApplyVector(nRoot* node, nShaderState::ParamId param, const vector4& v);
    /// scale the node so that the screen rectangle gets a size; a side of zero extent keeps its scale
    void ScaleToSize(const vector2& size);

private:
    /// the pulse's colours at the current GUI time
    void Pulse();

    bool blinking;
    double blinkStartTime;
    double blinkPeriod;
    vector4 color;
    vector4 emissiveColor;
    nString textureName;
};

//------------------------------------------------------------------------------
inline const nString&
Label::GetTexture() const
{
    return this->textureName;
}

inline const vector4&
Label::GetColor() const
{
    return this->color;
}

inline const vector4&
Label::GetEmissiveColor() const
{
    return this->emissiveColor;
}

inline bool
Label::IsBlinking() const
{
    return this->blinking;
}
} // namespace UI
