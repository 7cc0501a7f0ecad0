#pragma once
//------------------------------------------------------------------------------
//  Util::TextLine
//
//  One laid-out line of text: its fragments in drawing order and its width
//  in relative screen units. A value type.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/textfragment.h"

namespace Util
{
class TextLine
{
public:
    /// no fragments, width 0
    TextLine();
    /// destructor
    virtual ~TextLine();

    /// append a fragment; the width grows by the fragment's
    void AppendFragment(const TextFragment& fragment);
    /// no fragments, width 0
    void Clear();
    /// set the width
    void SetWidth(float w);
    /// the width
    float GetWidth() const;
    /// the fragments in drawing order
    const Util::Array<TextFragment>& GetFragments() const;

private:
    Util::Array<TextFragment> fragments;
    float width;
};
} // namespace Util
