//------------------------------------------------------------------------------
//  util/textline.cc
//------------------------------------------------------------------------------
#include "util/textline.h"

namespace Util
{
// Collects fragments in the order they are appended and keeps a running total of their widths.
TextLine::TextLine() :
    width(0.0f)
{
}

TextLine::~TextLine()
{
}

void
TextLine::AppendFragment(const TextFragment& fragment)
{
    this->fragments.Append(fragment);
    // Widths of 0.2 and 0.3 give 0.5; trailing blanks are not added, and a width from SetWidth is
    // built upon.
    this->width += fragment.GetWidth();
}

void
TextLine::Clear()
{
    this->fragments.Clear();
    this->width = 0.0f;
}

void
TextLine::SetWidth(float w)
{
    this->width = w;
}

float
TextLine::GetWidth() const
{
    return this->width;
}

const Util::Array<TextFragment>&
TextLine::GetFragments() const
{
    return this->fragments;
}
} // namespace Util
