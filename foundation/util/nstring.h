#pragma once
//------------------------------------------------------------------------------
//  nString
//
//  The engine's text type. Texts of up to 39 bytes live in the object;
//  longer ones in a String Data Heap block, which the string keeps for
//  shorter texts until it is cleared. Copies are deep.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "memory/memory.h"
#include "util/array.h"

#include <cstdarg>
#include <cstddef>
#include <cstring>

namespace Util
{
template<class KEYTYPE, class VALUETYPE> class Dictionary;
}
class vector3;
class vector4;
class matrix44;

class nString
{
public:
    /// empty string
    nString();
    /// copy of a C string (null gives the empty string)
    nString(const char* str);
    /// copy of another string's text
    nString(const nString& rhs);
    /// take over another string's text and heap buffer, leaving it empty
    nString(nString&& rhs) noexcept;
    /// releases the heap buffer
    ~nString();

    /// single strings are allocated on the String Data Heap
    static void* operator new(size_t size);
    /// release a single string
    static void operator delete(void* p);
    /// string arrays are allocated on the String Data Heap
    static void* operator new[](size_t size);
    /// release a string array
    static void operator delete[](void* p);
    /// construct in place (containers build their elements so)
    static void* operator new(size_t size, void* place) noexcept;
    /// matches the placement form; nothing to release
    static void operator delete(void* p, void* place) noexcept;

    /// take another string's text (nothing for itself)
    nString& operator=(const nString& rhs);
    /// take over another string's text and heap buffer, leaving it empty
    nString& operator=(nString&& rhs) noexcept;
    /// take a C string (null empties the string)
    nString& operator=(const char* str);
    /// append another string
    nString& operator+=(const nString& rhs);
    /// the character at an index, the terminator at Length()
    char operator[](int i) const;
    /// reference to the character at an index
    char& operator[](int i);

    /// set from a character range, which must not lie in this string's own text
    void Set(const char* str, int length);
    /// the zero-terminated text
    const char* Get() const;
    /// number of characters without the terminator
    int Length() const;
    /// release the heap buffer and empty the string
    void Clear();
    /// true when the text is empty
    bool IsEmpty() const;
    /// true when the text is not empty
    bool IsValid() const;

    /// append a character range
    void AppendRange(const char* str, int numChars);
    /// append another string
    void Append(const nString& str);
    /// append a C string
    void Append(const char* str);
    /// append the decimal text of an integer
    void AppendInt(int i);

    /// hash for hashed containers, never negative
    int HashCode() const;
    /// first index at or after startIndex of a character, -1 when none
    int FindCharIndex(uchar c, int startIndex = 0) const;
    /// first index at or after startIndex where str occurs, -1 when none
    int FindStringIndex(const nString& str, int startIndex = 0) const;
    /// cut the text at an index
    void TerminateAtIndex(int index);
    /// new string of numChars characters from an index
    nString ExtractRange(int from, int numChars) const;
    /// remove leading characters of the set
    void TrimLeft(const nString& charSet);
    /// remove trailing characters of the set
    void TrimRight(const nString& charSet);
    /// replace every occurrence of matchStr, left to right without overlap
    void Replace(const nString& matchStr, const nString& substStr);
    /// replace every character of the set
    void ReplaceCharacters(const nString& charSet, char replacement);
    /// C tolower of every character
    void ToLower();
    /// cut the text at the first character of the set
    void CutAtCharSet(const nString& charSet);
    /// true when every character of the text occurs in the set
    bool CheckValidCharSet(const nString& charSet) const;
    /// true when the text is not empty and made of " \t-+.e1234567890" only
    bool IsValidFloat() const;

    /// the last '/', else the last '\', else the last ':'; null when none
    const char* GetLastSlash() const;
    /// the text after the last slash, or the whole text
    nString ExtractFileName() const;
    /// ignoring one trailing slash, the text up to and including the last slash
    nString ExtractDirName() const;
    /// the text after the last '.', or empty
    nString GetExtension() const;
    /// true when the extension equals ext exactly
    bool CheckExtension(const nString& ext) const;
    /// cut the text at its last '.'
    void StripExtension();

    /// the tokens between runs of separators
    Util::Array<nString> Tokenize(const char* whiteSpace) const;
    /// append the tokens between runs of separators to an array; returns their number
    int Tokenize(const char* whiteSpace, Util::Array<nString>& tokens) const;
    /// as Tokenize, but a token starting with the fence runs to the next fence
    Util::Array<nString> TokenizeFenced(const char* whiteSpace, char fence) const;
    /// name/value pairs of a text of name=value or name "value" items (include util/dictionary.h)
    static Util::Dictionary<nString, nString> ParseKeyValuePairs(const nString& str);

    /// C atoi of the text
    int AsInt() const;
    /// C atof of the text
    float AsFloat() const;
    /// "yes", "on", "true" or "no", "off", "false", ignoring case; anything else stops
    bool AsBool() const;
    /// true when the text is one of the words AsBool accepts
    bool IsValidBool() const;
    /// three numbers separated by ", \t" (include mathlib/vector3.h)
    vector3 AsVector3() const;
    /// four numbers separated by ", \t" (include mathlib/vector4.h)
    vector4 AsVector4() const;
    /// sixteen numbers separated by ", \t", row by row (include mathlib/matrix44.h)
    matrix44 AsMatrix44() const;

    /// "%d"
    void SetInt(int val);
    /// "true" or "false"
    void SetBool(bool val);
    /// new string of "%d"
    static nString FromInt(int i);
    /// new string of "%.6f"
    static nString FromFloat(float f);
    /// new string of "true" or "false"
    static nString FromBool(bool b);
    /// "%.6f,%.6f,%.6f"
    void SetVector3(const vector3& v);
    /// new string of "%.6f,%.6f,%.6f"
    static nString FromVector3(const vector3& v);
    /// "%.6f,%.6f,%.6f,%.6f"
    void SetVector4(const vector4& v);
    /// new string of "%.6f,%.6f,%.6f,%.6f"
    static nString FromVector4(const vector4& v);
    /// sixteen "%.6f" joined by ", ", row by row
    void SetMatrix44(const matrix44& m);
    /// new string of sixteen "%.6f" joined by ", ", row by row
    static nString FromMatrix44(const matrix44& m);
    /// each component (at most 1) times 255 as lower-case hex, concatenated
    static nString FromColor(const vector3& color);
    /// re-encode the text from the ANSI code page (Windows-1252) to UTF-8
    void ConvertAnsiToUtf8();

    /// printf-style formatting into the string, cut at 32767 characters
    void Format(const char* fmtString, ...) __attribute__((format(printf, 2, 3)));
    /// vprintf-style formatting into the string, cut at 32767 characters
    void FormatArgList(const char* fmtString, va_list argList);

    /// formatting cuts its results at this many characters
    static const int MaxFormatLength = 32767;

private:
    /// take over the fields of another string and leave it empty
    void TakeOver(nString& rhs);
    /// AppendRange when the buffer must grow
    void GrowAndAppend(const char* str, int numChars);
    /// replace the heap buffer by a new one of newSize bytes without keeping the text
    void Alloc(int newSize);
    /// a new heap block holding a copy of the text, asserting the growth preconditions
    char* CopyToNewBlock(int newSize) const;
    /// free the old heap buffer and take a new one
    void ReplaceHeapBuffer(char* newBuffer, int newSize);
    /// true when ptr lies inside one of this string's buffers
    bool IsOwnText(const char* ptr) const;
    /// writable text
    char* Text();
    /// keep length characters from start, moved to the front in place
    void KeepRange(int start, int length);

    static const int LocalStringSize = 40;

    char* heapBuffer;
    char localBuffer[LocalStringSize];
    int strLen;
    int heapBufferSize;
};

/// equal lengths and texts (!= follows)
bool operator==(const nString& a, const nString& b);
/// text comparison; a null C string equals the empty string (the reversed form and != follow)
bool operator==(const nString& a, const char* b);
/// text order as unsigned bytes
bool operator<(const nString& a, const nString& b);
/// text order as unsigned bytes
bool operator>(const nString& a, const nString& b);
/// a new string of both texts
nString operator+(const nString& a, const nString& b);

inline void*
nString::operator new(size_t, void* place) noexcept
{
    return place;
}

inline void
nString::operator delete(void*, void*) noexcept
{
}

inline void
nString::AppendRange(const char* str, int numChars)
{
    n_assert_text(str, "append");
    if (numChars <= 0)
    {
        return;
    }
    int newLen = this->strLen + numChars;
    if (newLen < (this->heapBuffer ? this->heapBufferSize : LocalStringSize))
    {
        char* text = this->Text();
        Memory::Copy(str, text + this->strLen, (size_t)numChars);
        text[newLen] = 0;
        this->strLen = newLen;
    }
    else
    {
        this->GrowAndAppend(str, numChars);
    }
}

inline void
nString::Append(const char* str)
{
    n_assert_text(str, "append");
    this->AppendRange(str, (int)strlen(str));
}

inline const char*
nString::Get() const
{
    return this->heapBuffer ? this->heapBuffer : this->localBuffer;
}

inline char*
nString::Text()
{
    return this->heapBuffer ? this->heapBuffer : this->localBuffer;
}

inline int
nString::Length() const
{
    return this->strLen;
}

inline bool
nString::IsEmpty() const
{
    return this->strLen == 0;
}

inline bool
nString::IsValid() const
{
    return this->strLen != 0;
}
