#pragma once
//------------------------------------------------------------------------------
//  PlainText
//
//  Texts that peers send (player names, chat lines) are laid out through
//  the GUI's text markup; without its tag characters such a text can only
//  show as the characters it is.
//------------------------------------------------------------------------------
#include "util/nstring.h"

/// the text without the markup characters '<' and '>'
nString PlainText(const nString& text);
