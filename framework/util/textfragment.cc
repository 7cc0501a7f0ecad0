//------------------------------------------------------------------------------
//  util/textfragment.cc
//------------------------------------------------------------------------------
#include "util/textfragment.h"

namespace Util
{
// Holds a piece of text with its font, colour and measurements. Nothing is measured here: the
// width is whatever the caller passes in, and changing the text or font leaves it as it was.
TextFragment::TextFragment() :
    width(0.0f),
    color(0.0f, 0.0f, 0.0f, 0.0f),
    trailingSpaces(0)
{
}

TextFragment::TextFragment(const nString& text, nFont2* font, const vector4& color, float width) :
    text(text),
    width(width),
    color(color),
    trailingSpaces(0)
{
    // Goes through the setter so that a null font is accepted here as well.
    this->SetFont(font);
}

TextFragment::~TextFragment()
{
}

void
TextFragment::SetText(const nString& t)
{
    this->text = t;
}

const nString&
TextFragment::GetText() const
{
    return this->text;
}

void
TextFragment::SetFont(nFont2* f)
{
    // A null pointer clears the reference instead of being stored in it.
    if (f)
    {
        this->font = f;
    }
    else
    {
        this->font.invalidate();
    }
}

nFont2*
TextFragment::GetFont() const
{
    // Checks the reference before reading it, so callers get null for a missing font and have to
    // test for it.
    return this->font.isvalid() ? this->font.get() : nullptr;
}

void
TextFragment::SetWidth(float w)
{
    this->width = w;
}

float
TextFragment::GetWidth() const
{
    return this->width;
}

void
TextFragment::SetColor(const vector4& c)
{
    this->color = c;
}

const vector4&
TextFragment::GetColor() const
{
    return this->color;
}

void
TextFragment::SetTrailingSpaces(int i)
{
    n_assert(i >= 0);
    this->trailingSpaces = i;
}

int
TextFragment::GetTrailingSpaces() const
{
    return this->trailingSpaces;
}
} // namespace Util
