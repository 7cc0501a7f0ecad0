#pragma once
//------------------------------------------------------------------------------
//  Util::MatchPattern
//
//  Whole-text wildcard match, case-sensitive, characters compared as signed
//  bytes:
//  - "*" matches any run of characters, also none
//  - "?" matches any one character
//  - "[...]" matches one character of a set; members are characters or
//    ranges "a-z" (either order); a set without its closing "]" fails
//  - "\" takes the next pattern character literally; a trailing "\" fails
//  - every other character matches itself
//------------------------------------------------------------------------------

namespace Util
{
/// true when the whole text matches the pattern
bool MatchPattern(const char* str, const char* pattern);
} // namespace Util
