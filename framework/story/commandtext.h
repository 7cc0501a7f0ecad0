#pragma once
//------------------------------------------------------------------------------
//  Story::SplitCommandText, Story::CreateFromCommandText
//
//  The commands of a story text: the pieces between ";", without those that
//  hold only blanks, tabs, carriage returns and "=".
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Story
{
/// the commands of a text in order
Util::Array<nString> SplitCommandText(const nString& text);

/// one object per command of a text, in order, each made by the creator
template<class TYPE>
Util::Array<Ptr<TYPE>>
CreateFromCommandText(const nString& text, Ptr<TYPE> (*create)(const nString&))
{
    Util::Array<nString> commands = SplitCommandText(text);
    Util::Array<Ptr<TYPE>> objects;
    for (IndexT i = 0; i < commands.Size(); i++)
    {
        objects.Append(create(commands[i]));
    }
    return objects;
}
} // namespace Story
