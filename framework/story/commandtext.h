#pragma once
//------------------------------------------------------------------------------
//  Story::SplitCommandText
//
//  The commands of a story text: the pieces between ";", without those that
//  hold only blanks, tabs, carriage returns and "=".
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/nstring.h"

namespace Story
{
/// the commands of a text in order
Util::Array<nString> SplitCommandText(const nString& text);
} // namespace Story
