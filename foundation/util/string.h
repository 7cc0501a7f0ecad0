#pragma once
//------------------------------------------------------------------------------
//  Util::String
//
//  The foundation's text type. Texts of up to 19 bytes live in the object;
//  longer ones in a String Data Heap block, which the string keeps for
//  shorter texts until it is emptied by a null assignment or destroyed.
//  Texts are zero-terminated bytes (UTF-8 or single-byte text).
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/array.h"

#include <cstdarg>
#include <cstring>

namespace Math
{
class float2;
class float4;
class matrix44;
}

namespace Util
{
class String
{
public:
    /// empty string
    String();
    /// copy of a C string (null gives the empty string)
    String(const char* cStr);
    /// copy of another string's C text
    String(const String& rhs);
    /// take over another string's text and heap buffer, leaving it empty
    String(String&& rhs) noexcept;
    /// frees the heap buffer
    ~String();

    /// take the other string's C text
    void operator=(const String& rhs);
    /// take over another string's text and heap buffer, leaving it empty
    void operator=(String&& rhs) noexcept;
    /// take a C string (null empties the string)
    void operator=(const char* cStr);
    /// append another string
    void operator+=(const String& rhs);
    /// the byte at an index, the terminator at Length()
    char operator[](IndexT i) const;
    /// reference to the byte at an index
    char& operator[](IndexT i);

    /// set from a byte range (null empties the string and frees the heap buffer)
    void Set(const char* ptr, SizeT length);
    /// set from a C string
    void SetCharPtr(const char* s);
    /// replace the heap buffer by an empty one of newSize bytes
    void Alloc(SizeT newSize);
    /// move the text into a new heap buffer of newSize bytes
    void Realloc(SizeT newSize);
    /// make sure the heap buffer holds at least newSize bytes
    void Reserve(SizeT newSize);
    /// the zero-terminated text
    const char* AsCharPtr() const;
    /// length in bytes without the terminator
    SizeT Length() const;
    /// true when the text is empty
    bool IsEmpty() const;
    /// true when the text is not empty
    bool IsValid() const;

    /// append a byte range
    void AppendRange(const char* ptr, SizeT numChars);
    /// append a C string
    void Append(const char* str);
    /// append another string
    void Append(const String& str);

    /// printf-style formatting into the string, cut at 4095 characters
    void Format(const char* fmtString, ...) __attribute__((format(printf, 2, 3)));
    /// vprintf-style formatting into the string, cut at 4095 characters
    void FormatArgList(const char* fmtString, va_list argList);
    /// "%d"
    void SetInt(int val);
    /// "%.6f"
    void SetFloat(float val);
    /// "true" or "false"
    void SetBool(bool val);
    /// "%.6f,%.6f,%.6f,%.6f" of x, y, z, w
    void SetFloat4(const Math::float4& v);
    /// sixteen "%.6f" joined by ", ", rows 0 to 3
    void SetMatrix44(const Math::matrix44& m);
    /// new string of "%d"
    static String FromInt(int val);
    /// new string of "%.6f"
    static String FromFloat(float val);

    /// C atoi of the text
    int AsInt() const;
    /// C atof of the text
    float AsFloat() const;
    /// the bool words; any other text is an error
    bool AsBool() const;
    /// true when the text is one of the bool words
    bool IsValidBool() const;
    /// two numbers separated by ", \t" (include math/float2.h)
    Math::float2 AsFloat2() const;
    /// four numbers separated by ", \t" (include math/float4.h)
    Math::float4 AsFloat4() const;
    /// sixteen numbers separated by ", \t", row by row (include math/matrix44.h)
    Math::matrix44 AsMatrix44() const;

    /// clear the array, append the tokens between runs of separators; returns their number
    SizeT Tokenize(const String& whiteSpace, Array<String>& outTokens) const;
    /// the tokens between runs of separators
    Array<String> Tokenize(const String& whiteSpace) const;
    /// as Tokenize, but a token starting with the fence runs to the next fence
    SizeT Tokenize(const String& whiteSpace, char fence, Array<String>& outTokens) const;
    /// as Tokenize, but a token starting with the fence runs to the next fence
    Array<String> Tokenize(const String& whiteSpace, char fence) const;

    /// first index at or after startIndex where s occurs, -1 when none
    IndexT FindStringIndex(const String& s, IndexT startIndex = 0) const;
    /// first index at or after startIndex of a byte, -1 when none
    IndexT FindCharIndex(char c, IndexT startIndex = 0) const;
    /// new string of numChars bytes from an index
    String ExtractRange(IndexT from, SizeT numChars) const;
    /// new string from an index to the end
    String ExtractToEnd(IndexT fromIndex) const;
    /// cut the text at an index
    void TerminateAtIndex(IndexT index);
    /// cut the text at the first byte of the set; returns the new length
    SizeT Strip(const String& charSet);
    /// remove leading bytes of the set
    void TrimLeft(const String& charSet);
    /// remove trailing bytes of the set
    void TrimRight(const String& charSet);
    /// remove leading and trailing bytes of the set
    void Trim(const String& charSet);
    /// replace every occurrence of matchStr, left to right without overlap
    void SubstituteString(const String& matchStr, const String& substStr);
    /// replace every occurrence of a byte
    void SubstituteChar(char c, char subst);
    /// replace every byte of the set
    void ReplaceChars(const String& charSet, char replacement);
    /// true when every byte of the text occurs in the set
    bool CheckValidCharSet(const String& charSet) const;
    /// true when some byte of the text occurs in the set
    bool ContainsCharFromSet(const String& charSet) const;
    /// C tolower of every byte
    void ToLower();
    /// C toupper of every byte
    void ToUpper();
    /// C toupper of the first byte
    void FirstCharToUpper();
    /// the elements joined by a separator
    static String Concatenate(const Array<String>& strArray, const String& whiteSpace);
    /// hash for hash tables, never negative
    IndexT HashCode() const;
    /// true when the whole string matches a pattern of *, ?, [sets] and \ escapes
    static bool MatchPattern(const String& str, const String& pattern);

    /// the last '/', else the last '\', else the last ':'; null when none
    const char* GetLastSlash() const;
    /// the text after the last separator, or the whole text
    String ExtractFileName() const;
    /// the text up to and including the last separator, or empty
    String ExtractToLastSlash() const;
    /// ignoring one trailing separator, the text up to and including the last separator
    String ExtractDirName() const;
    /// ignoring one trailing separator, the text between the last two separators
    String ExtractLastDirName() const;
    /// the text after the last '.', or empty
    String GetFileExtension() const;
    /// true when the file extension equals ext exactly
    bool CheckFileExtension(const String& ext) const;
    /// cut the text at its last '.'
    void StripFileExtension();
    /// replace every '\' by '/'
    void ConvertBackslashes();

    /// length of a C string
    static SizeT StrLen(const char* str);
    /// first occurrence of a byte in a C string, null when none
    static const char* StrChr(const char* str, int c);
    /// -1, 0 or 1 comparing two C strings as unsigned bytes
    static int StrCmp(const char* str0, const char* str1);
    /// C isdigit
    static bool IsDigit(char c);
    /// C isalpha
    static bool IsAlpha(char c);
    /// C isalnum
    static bool IsAlNum(char c);
    /// C islower
    static bool IsLower(char c);
    /// C isupper
    static bool IsUpper(char c);

    /// encode bytes of 0x80 and above as two-byte UTF-8 sequences
    void ANSItoUTF8();
    /// decode two-byte UTF-8 sequences below 256 to single bytes in place, longer ones to '?'
    void UTF8toANSI();
    /// copy at most bufSize - 1 bytes and a terminator; true when the whole text fitted
    bool CopyToBuffer(char* buf, SizeT bufSize) const;

    /// formatting cuts its results at this many characters
    static const int MaxFormatLength = 4095;

private:
    /// free the heap buffer and empty the string
    void Delete();
    /// take over the fields of another string and leave it empty
    void TakeOver(String& rhs);
    /// AppendRange when the buffer must grow
    void GrowAndAppend(const char* ptr, SizeT numChars);
    /// a new heap block holding a copy of the text, asserting the growth preconditions
    char* CopyToNewBlock(SizeT newSize) const;
    /// free the old heap buffer and take a new one
    void ReplaceHeapBuffer(char* newBuffer, SizeT newSize);
    /// writable text
    char* Text();

    static const int LocalBufferSize = 20;

    char* heapBuffer;
    char localBuffer[LocalBufferSize];
    SizeT strLen;
    SizeT heapBufferSize;
};

/// true when both texts are equal (!= and the reversed forms follow)
bool operator==(const String& a, const String& b);
/// true when the text equals a C string (asserts a C string is given)
bool operator==(const String& a, const char* cStr);
/// byte-wise order as unsigned bytes
bool operator<(const String& a, const String& b);
/// byte-wise order as unsigned bytes
bool operator>(const String& a, const String& b);
/// byte-wise order as unsigned bytes
bool operator<=(const String& a, const String& b);
/// byte-wise order as unsigned bytes
bool operator>=(const String& a, const String& b);
/// a new string of both texts
String operator+(const String& a, const String& b);

inline const char*
String::AsCharPtr() const
{
    return this->heapBuffer ? this->heapBuffer : this->localBuffer;
}

inline char*
String::Text()
{
    return this->heapBuffer ? this->heapBuffer : this->localBuffer;
}

inline void
String::AppendRange(const char* ptr, SizeT numChars)
{
    n_assert_text(ptr, "append");
    if (numChars <= 0)
    {
        return;
    }
    SizeT newLen = this->strLen + numChars;
    if (newLen < (this->heapBuffer ? this->heapBufferSize : LocalBufferSize))
    {
        char* text = this->Text();
        memcpy(text + this->strLen, ptr, (size_t)numChars);
        text[newLen] = 0;
        this->strLen = newLen;
    }
    else
    {
        this->GrowAndAppend(ptr, numChars);
    }
}

inline void
String::Append(const char* str)
{
    n_assert(0 != str);
    this->AppendRange(str, (SizeT)strlen(str));
}

inline SizeT
String::Length() const
{
    return this->strLen;
}

inline bool
String::IsEmpty() const
{
    return this->strLen == 0;
}

inline bool
String::IsValid() const
{
    return this->strLen > 0;
}
} // namespace Util
