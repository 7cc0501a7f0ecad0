#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::PlainText
//
//  Texts that peers send (player names, chat lines) show as the characters
//  they are: the labels lay them out as plain text (UI::TextLabel::
//  SetPlainText), without markup or line breaks, and control characters
//  show as blanks.
//------------------------------------------------------------------------------
#include "util/nstring.h"

namespace Tarnhold
{
class PlainText
{
public:
    /// a peer's text with every control character turned into a blank
    static nString FromPeer(const nString& text);
};
} // namespace Tarnhold
