//------------------------------------------------------------------------------
//  story/commandtext.cc
//------------------------------------------------------------------------------
#include "story/commandtext.h"

namespace Story
{
// Splits a story text at ";" and keeps, in order and untrimmed, the pieces that hold more than
// filler characters.
Util::Array<nString>
SplitCommandText(const nString& text)
{
    Util::Array<nString> pieces;
    text.Tokenize(";", pieces);
    Util::Array<nString> commands;
    for (IndexT i = 0; i < pieces.Size(); i++)
    {
        // From "A; ;B" the middle piece is dropped, leaving "A" and "B".
        if (!pieces[i].CheckValidCharSet(" \t\r="))
        {
            commands.Append(pieces[i]);
        }
    }
    return commands;
}
} // namespace Story
