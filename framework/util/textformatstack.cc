//------------------------------------------------------------------------------
//  util/textformatstack.cc
//------------------------------------------------------------------------------
#include "util/textformatstack.h"

namespace Util
{
// Keeps two independent stacks, one of font indices and one of colours. Both pop methods go
// through the matching remove method, so its assertions guard them too.
TextFormatStack::TextFormatStack()
{
}

TextFormatStack::~TextFormatStack()
{
}

void
TextFormatStack::PushFont(int index)
{
    // Only the lower bound is checked here; whether the font set has that index is up to the
    // caller.
    n_assert(index >= 0);
    this->fontStack.Append(index);
}

void
TextFormatStack::PopFont()
{
    // On an empty stack this passes -1, and RemoveFont's first assertion stops it.
    this->RemoveFont(this->fontStack.Size() - 1);
}

void
TextFormatStack::RemoveFont(int index)
{
    n_assert(fontStack.Size() > 0);
    n_assert(index >= 0 && index < fontStack.Size());
    this->fontStack.EraseIndex(index);
}

int
TextFormatStack::TopFont() const
{
    n_assert(this->fontStack.Size() > 0);
    return this->fontStack.Back();
}

const Util::Array<int>&
TextFormatStack::GetFontStack() const
{
    return this->fontStack;
}

void
TextFormatStack::PushColor(const vector4& color)
{
    this->colorStack.Append(color);
}

void
TextFormatStack::PopColor()
{
    this->RemoveColor(this->colorStack.Size() - 1);
}

void
TextFormatStack::RemoveColor(int index)
{
    n_assert(this->colorStack.Size() > 0);
    n_assert(index >= 0 && index < this->colorStack.Size());
    this->colorStack.EraseIndex(index);
}

// The reference points into the array, so copy the colour before pushing or popping.
const vector4&
TextFormatStack::TopColor() const
{
    n_assert(this->colorStack.Size() > 0);
    return this->colorStack.Back();
}

const Util::Array<vector4>&
TextFormatStack::GetColorStack() const
{
    return this->colorStack;
}
} // namespace Util
