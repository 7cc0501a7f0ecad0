#pragma once
//------------------------------------------------------------------------------
//  VFX::TextEffect
//
//  Draws a text centred over the effect's place in every frame while it
//  plays, in a font resource that must exist already.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "mathlib/vector4.h"
#include "vfx/effect.h"

class nFont2;

namespace VFX
{
class TextEffect : public Effect
{
    FrameworkDeclareClass(TextEffect);

public:
    /// constructor: "No Text!" in white, font "GuiDefault"
    TextEffect();

    /// find the font
    void Play() override;
    /// draw the text over the effect's place
    void OnFrame() override;

    /// set the text
    void SetText(const nString& t);
    /// the text
    const nString& GetText() const;
    /// set the font resource's name
    void SetFontName(const nString& n);
    /// the font resource's name
    const nString& GetFontName() const;
    /// set the text colour
    void SetColor(const vector4& c);
    /// the text colour
    const vector4& GetColor() const;

private:
    /// queue the text centred at a relative screen position
    void DrawTextAt(float x, float y);

    nRef<nFont2> refFont;
    nString text;
    nString fontName;
    vector4 color;
};

//------------------------------------------------------------------------------
inline void
TextEffect::SetText(const nString& t)
{
    this->text = t;
}

inline const nString&
TextEffect::GetText() const
{
    return this->text;
}

inline void
TextEffect::SetFontName(const nString& n)
{
    this->fontName = n;
}

inline const nString&
TextEffect::GetFontName() const
{
    return this->fontName;
}

inline void
TextEffect::SetColor(const vector4& c)
{
    this->color = c;
}

inline const vector4&
TextEffect::GetColor() const
{
    return this->color;
}
} // namespace VFX
