#pragma once
//------------------------------------------------------------------------------
//  Util::StringTools
//
//  Text algorithms shared by Util::String and nString. The functions work on
//  a text pointer and its length; parts of a text are handed out as ranges
//  (pointer, length) through a RangeFunc, so that each string class builds
//  its own result objects.
//------------------------------------------------------------------------------
#include "core/types.h"

#include <cstdarg>

namespace Util
{
namespace StringTools
{
/// receives one range of bytes
typedef void (*RangeFunc)(void* userData, const char* ptr, int length);

/// number of bool words: "no", "yes", "off", "on", "false", "true", "0", "1"
const int NumBoolWords = 8;
/// format of one float
extern const char* const FloatFormat;
/// format of three floats joined by commas
extern const char* const Float3Format;
/// format of four floats joined by commas
extern const char* const Float4Format;
/// format of sixteen floats joined by a comma and a blank
extern const char* const Matrix44Format;
/// separators between the numbers of a vector or matrix text
extern const char* const NumberSeparators;

/// 32-bit hash of a text, never negative; 0 for the empty text
int HashCode(const char* text, int length);

/// split a copy at runs of separators (strtok_r rules), func gets each token zero-terminated; returns the count
int Tokenize(const char* text, int length, const char* separators, RangeFunc func, void* userData);
/// as Tokenize, but a token starting with the fence runs to the next fence (tokens not terminated)
int TokenizeFenced(const char* text, const char* separators, char fence, RangeFunc func, void* userData);
/// tokenize at NumberSeparators, atof of up to maxValues tokens; returns the token count
int ParseFloats(const char* text, int length, float* values, int maxValues);
/// func gets the pieces of the text with every non-overlapping match replaced by subst
void Replace(const char* text, const char* match, int matchLength, const char* subst, int substLength, RangeFunc func, void* userData);

/// index of the first occurrence of a byte at or after start, -1 when none
IndexT FindChar(const char* text, int length, char c, IndexT start);
/// index of the first occurrence of a byte range at or after start, -1 when none
IndexT FindString(const char* text, int length, const char* str, int strLength, IndexT start);
/// true when every byte of the text occurs in the set
bool AllCharsInSet(const char* text, int length, const char* charSet);
/// the range left after removing leading (left) and/or trailing (right) bytes of the set
void TrimRange(const char* text, int length, const char* charSet, bool left, bool right, int& outStart, int& outLength);
/// replace every byte that occurs in the set
void ReplaceChars(char* text, int length, const char* charSet, char replacement);
/// C tolower of every byte in place
void ToLower(char* text, int length);
/// C toupper of every byte in place
void ToUpper(char* text, int length);

/// index of the bool word equal to the text ignoring case among the first numWords, -1 when none
int FindBoolWord(const char* text, int numWords);
/// bounded printf into a temporary block, then func with the result cut at maxLength characters
void FormatArgList(int maxLength, const char* fmt, va_list args, RangeFunc func, void* userData);

/// the last '/', else the last '\', else the last ':' of the first length bytes; null when none
const char* LastSlash(const char* text, int length);
/// the text after the last '.', null when there is no dot
const char* FileExtension(const char* text, int length);
/// ignoring one trailing separator, the length up to and including the last separator (all when none)
int DirNameLength(const char* text, int length);
/// ignoring one trailing separator, the range between the last two separators (empty when fewer)
void LastDirNameRange(const char* text, int length, int& outStart, int& outLength);
} // namespace StringTools
} // namespace Util
