//------------------------------------------------------------------------------
//  util/string.cc
//------------------------------------------------------------------------------
#include "util/string.h"
#include "math/float2.h"
#include "math/float4.h"
#include "math/matrix44.h"
#include "memory/memory.h"
#include "util/matchpattern.h"
#include "util/stringtools.h"
#include "util/win32/win32stringconverter.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace Util
{

namespace
{
// Holds a zero-terminated text either in a small buffer inside the object or in a block from the
// string heap, and builds conversion, search, trimming and path helpers on top. Replacing text
// goes through Set, while ReplaceHeapBuffer swaps blocks and Delete returns the object to the
// empty state. Much of the character work is left to StringTools, which reports its results as
// offsets, pointers or ranges passed to the callbacks here; their userData must be the String or
// Array<String> to fill. Code that moves the terminator must also update strLen.
void
SetRange(void* userData, const char* ptr, int length)
{
    ((String*)userData)->Set(ptr, length);
}

void
AppendRangeTo(void* userData, const char* ptr, int length)
{
    ((String*)userData)->AppendRange(ptr, length);
}

// Used by both Tokenize forms, so userData must point to an Array<String>; any other type would be
// misread by the cast.
void
AppendToken(void* userData, const char* ptr, int length)
{
    Array<String>* tokens = (Array<String>*)userData;
    // An empty element goes in first and is filled in place, which avoids building a filled
    // temporary and copying its text.
    tokens->Append(String());
    tokens->Back().Set(ptr, length);
}
} // namespace

String::String() :
    heapBuffer(nullptr),
    strLen(0),
    heapBufferSize(0)
{
    this->localBuffer[0] = 0;
}

String::String(const char* cStr) :
    heapBuffer(nullptr),
    strLen(0),
    heapBufferSize(0)
{
    this->localBuffer[0] = 0;
    // The members must already describe an empty string here, because Set reads heapBuffer and
    // heapBufferSize to choose where the text goes.
    this->SetCharPtr(cStr);
}

String::String(const String& rhs) :
    heapBuffer(nullptr),
    strLen(0),
    heapBufferSize(0)
{
    this->localBuffer[0] = 0;
    this->SetCharPtr(rhs.AsCharPtr());
}

String::String(String&& rhs) noexcept :
    heapBuffer(nullptr),
    strLen(0),
    heapBufferSize(0)
{
    // The local buffer needs no zero beforehand, since TakeOver overwrites all of it.
    this->TakeOver(rhs);
}

String::~String()
{
    this->Delete();
}

// Frees the heap block, if there is one, and leaves a valid empty string that can be filled again.
void
String::Delete()
{
    if (this->heapBuffer)
    {
        Memory::Free(Memory::StringDataHeap, this->heapBuffer);
        this->heapBuffer = nullptr;
    }
    this->localBuffer[0] = 0;
    this->strLen = 0;
    this->heapBufferSize = 0;
}

void
String::operator=(const String& rhs)
{
    if (&rhs != this)
    {
        this->SetCharPtr(rhs.AsCharPtr());
    }
}

void
String::operator=(String&& rhs) noexcept
{
    if (&rhs != this)
    {
        // TakeOver overwrites heapBuffer without freeing it, so the old block has to go first. The
        // self test above keeps this from destroying the very text to be moved.
        this->Delete();
        this->TakeOver(rhs);
    }
}

// Requires that this string owns no heap block. Both the pointer and the local buffer are copied,
// because the text may lie in either.
void
String::TakeOver(String& rhs)
{
    this->heapBuffer = rhs.heapBuffer;
    memcpy(this->localBuffer, rhs.localBuffer, sizeof(this->localBuffer));
    this->strLen = rhs.strLen;
    this->heapBufferSize = rhs.heapBufferSize;
    // Clearing the source leaves one owner for the block; otherwise both destructors would free
    // it.
    rhs.heapBuffer = nullptr;
    rhs.localBuffer[0] = 0;
    rhs.strLen = 0;
    rhs.heapBufferSize = 0;
}

void
String::operator=(const char* cStr)
{
    this->SetCharPtr(cStr);
}

void
String::operator+=(const String& rhs)
{
    this->AppendRange(rhs.AsCharPtr(), rhs.strLen);
}

char
String::operator[](IndexT i) const
{
    // The cast turns a negative index into a huge one, so one comparison checks both ends. An
    // index equal to strLen is allowed and reaches the terminator.
    n_assert_text((uint)i <= (uint)this->strLen, "i <= this->strLen");
    return this->AsCharPtr()[i];
}

// The caller may write through the reference, but strLen does not follow: storing a zero in the
// middle leaves the length as it was.
char&
String::operator[](IndexT i)
{
    n_assert_text((uint)i <= (uint)this->strLen, "i <= this->strLen");
    return this->Text()[i];
}

// Picks the storage by length: the local buffer while no heap block exists, then the present block
// if it is large enough, else a new one. A null ptr empties the string and frees its block.
void
String::Set(const char* ptr, SizeT length)
{
    if (ptr == nullptr)
    {
        this->Delete();
        return;
    }
    // ptr may point into this string's own text: copies are overlap-safe and
    // the old heap buffer is freed only after the copy
    if ((this->heapBuffer == nullptr) && (length < LocalBufferSize))
    {
        memmove(this->localBuffer, ptr, (size_t)length);
        this->localBuffer[length] = 0;
    }
    else if (length < this->heapBufferSize)
    {
        memmove(this->heapBuffer, ptr, (size_t)length);
        this->heapBuffer[length] = 0;
        this->localBuffer[0] = 0;
    }
    else
    {
        char* block = (char*)Memory::Alloc(Memory::StringDataHeap, (size_t)length + 1);
        memcpy(block, ptr, (size_t)length);
        block[length] = 0;
        this->ReplaceHeapBuffer(block, length + 1);
    }
    this->strLen = length;
}

// The length is taken with strlen, so text ends at the first zero byte; null skips strlen and
// reaches Set, which empties the string.
void
String::SetCharPtr(const char* s)
{
    this->Set(s, s ? (SizeT)strlen(s) : 0);
}

// Takes ownership of newBuffer, which must come from StringDataHeap because it is later freed
// there. strLen is left alone, so a caller that changes the text must set it.
void
String::ReplaceHeapBuffer(char* newBuffer, SizeT newSize)
{
    if (this->heapBuffer)
    {
        Memory::Free(Memory::StringDataHeap, this->heapBuffer);
    }
    this->heapBuffer = newBuffer;
    this->heapBufferSize = newSize;
    this->localBuffer[0] = 0;
}

// Discards the present text, unlike Realloc, and leaves an empty string with newSize bytes of heap
// room. The new size must exceed both the old block and the text with its terminator.
void
String::Alloc(SizeT newSize)
{
    n_assert(newSize > (this->strLen + 1));
    n_assert(newSize > this->heapBufferSize);
    char* block = (char*)Memory::Alloc(Memory::StringDataHeap, (size_t)newSize);
    block[0] = 0;
    this->ReplaceHeapBuffer(block, newSize);
    this->strLen = 0;
}

// The string itself stays unchanged and the caller owns the returned block, so more text can be
// added before the old buffer is given up.
char*
String::CopyToNewBlock(SizeT newSize) const
{
    n_assert(newSize > (this->strLen + 1));
    n_assert(newSize > this->heapBufferSize);
    char* block = (char*)Memory::Alloc(Memory::StringDataHeap, (size_t)newSize);
    memcpy(block, this->AsCharPtr(), (size_t)this->strLen);
    block[this->strLen] = 0;
    return block;
}

void
String::Realloc(SizeT newSize)
{
    // The argument is evaluated first, so the text is copied out before the old buffer is freed.
    // The length stays valid because the text is the same.
    this->ReplaceHeapBuffer(this->CopyToNewBlock(newSize), newSize);
}

// Only grows, and newSize includes the terminator. Text in the local buffer counts as heap size 0,
// so reserving moves even short text to the heap.
void
String::Reserve(SizeT newSize)
{
    if (this->heapBufferSize < newSize)
    {
        this->Realloc(newSize);
    }
}

void
String::GrowAndAppend(const char* ptr, SizeT numChars)
{
    // ptr may point into the old text: append before the old buffer is freed
    SizeT newLen = this->strLen + numChars;
    // Half as much again is added so that repeated appends need fewer allocations: a new length of
    // 100 gives 150 bytes, 49 of them spare after the terminator.
    SizeT newSize = newLen + newLen / 2;
    char* block = this->CopyToNewBlock(newSize);
    // strLen still holds the old length here, which makes it the offset where the new characters
    // start.
    memcpy(block + this->strLen, ptr, (size_t)numChars);
    block[newLen] = 0;
    this->ReplaceHeapBuffer(block, newSize);
    this->strLen = newLen;
}

void
String::Append(const String& str)
{
    this->AppendRange(str.AsCharPtr(), str.strLen);
}

void
String::Format(const char* fmtString, ...)
{
    va_list argList;
    va_start(argList, fmtString);
    this->FormatArgList(fmtString, argList);
    va_end(argList);
}

// The formatted text comes back through SetRange, which stores it in this string. The caller keeps
// charge of argList, as Format does with va_end.
void
String::FormatArgList(const char* fmtString, va_list argList)
{
    StringTools::FormatArgList(MaxFormatLength, fmtString, argList, SetRange, this);
}

void
String::SetInt(int val)
{
    this->Format("%d", val);
}

void
String::SetFloat(float val)
{
    this->Format(StringTools::FloatFormat, val);
}

void
String::SetBool(bool val)
{
    this->SetCharPtr(val ? "true" : "false");
}

void
String::SetFloat4(const Math::float4& v)
{
    this->Format(StringTools::Float4Format, v.x(), v.y(), v.z(), v.w());
}

// Writes the elements row by row, the same order in which AsMatrix44 reads them.
void
String::SetMatrix44(const Math::matrix44& m)
{
    const Math::float4& r0 = m.getrow0();
    const Math::float4& r1 = m.getrow1();
    const Math::float4& r2 = m.getrow2();
    const Math::float4& r3 = m.getrow3();
    this->Format(StringTools::Matrix44Format,
        r0.x(), r0.y(), r0.z(), r0.w(),
        r1.x(), r1.y(), r1.z(), r1.w(),
        r2.x(), r2.y(), r2.z(), r2.w(),
        r3.x(), r3.y(), r3.z(), r3.w());
}

String
String::FromInt(int val)
{
    String str;
    str.SetInt(val);
    return str;
}

String
String::FromFloat(float val)
{
    String str;
    str.SetFloat(val);
    return str;
}

// Parsing follows atoi: "12px" gives 12, and text without a leading number gives 0 with no error
// raised.
int
String::AsInt() const
{
    return atoi(this->AsCharPtr());
}

float
String::AsFloat() const
{
    return (float)atof(this->AsCharPtr());
}

bool
String::AsBool() const
{
    int word = StringTools::FindBoolWord(this->AsCharPtr(), StringTools::NumBoolWords);
    if (word < 0)
    {
        n_error("Invalid string value for bool!");
    }
    // The index of the word found carries the value: odd positions mean true, even ones false, so
    // index 3 gives true and index 2 false. Reordering the word list would change results.
    return (word & 1) != 0;
}

bool
String::IsValidBool() const
{
    return StringTools::FindBoolWord(this->AsCharPtr(), StringTools::NumBoolWords) >= 0;
}

// The text must yield exactly two numbers, otherwise the assertion fires; AsFloat4 and AsMatrix44
// demand 4 and 16 in the same way.
Math::float2
String::AsFloat2() const
{
    float v[2];
    int numTokens = StringTools::ParseFloats(this->AsCharPtr(), this->strLen, v, 2);
    n_assert_text(numTokens == 2, "tokens.Size() == 2");
    return Math::float2(v[0], v[1]);
}

Math::float4
String::AsFloat4() const
{
    float v[4];
    int numTokens = StringTools::ParseFloats(this->AsCharPtr(), this->strLen, v, 4);
    n_assert_text(numTokens == 4, "tokens.Size() == 4");
    return Math::float4(v[0], v[1], v[2], v[3]);
}

Math::matrix44
String::AsMatrix44() const
{
    float v[16];
    int numTokens = StringTools::ParseFloats(this->AsCharPtr(), this->strLen, v, 16);
    n_assert_text(numTokens == 16, "tokens.Size() == 16");
    // Each group of four consecutive numbers becomes one row, so the fifth number is the first
    // element of the second row.
    return Math::matrix44(Math::float4(v[0], v[1], v[2], v[3]),
                          Math::float4(v[4], v[5], v[6], v[7]),
                          Math::float4(v[8], v[9], v[10], v[11]),
                          Math::float4(v[12], v[13], v[14], v[15]));
}

// Earlier contents of outTokens are dropped, so results of several calls do not add up. Each token
// arrives through AppendToken as its own String.
SizeT
String::Tokenize(const String& whiteSpace, Array<String>& outTokens) const
{
    outTokens.Clear();
    return StringTools::Tokenize(this->AsCharPtr(), this->strLen, whiteSpace.AsCharPtr(), AppendToken, &outTokens);
}

Array<String>
String::Tokenize(const String& whiteSpace) const
{
    Array<String> tokens;
    this->Tokenize(whiteSpace, tokens);
    return tokens;
}

SizeT
String::Tokenize(const String& whiteSpace, char fence, Array<String>& outTokens) const
{
    outTokens.Clear();
    // No length is passed here, so the scan depends on the terminating zero.
    return StringTools::TokenizeFenced(this->AsCharPtr(), whiteSpace.AsCharPtr(), fence, AppendToken, &outTokens);
}

Array<String>
String::Tokenize(const String& whiteSpace, char fence) const
{
    Array<String> tokens;
    this->Tokenize(whiteSpace, fence, tokens);
    return tokens;
}

IndexT
String::FindStringIndex(const String& s, IndexT startIndex) const
{
    // An empty string fails this check even with startIndex 0, whereas FindCharIndex answers
    // InvalidIndex for it.
    n_assert(startIndex < this->strLen);
    n_assert(s.IsValid());
    return StringTools::FindString(this->AsCharPtr(), this->strLen, s.AsCharPtr(), s.strLen, startIndex);
}

IndexT
String::FindCharIndex(char c, IndexT startIndex) const
{
    if (this->strLen == 0)
    {
        return InvalidIndex;
    }
    n_assert(startIndex < this->strLen);
    return StringTools::FindChar(this->AsCharPtr(), this->strLen, c, startIndex);
}

// Copies the range into a new string. From "hello", from 1 with numChars 3 gives "ell"; from may
// equal the length if numChars is 0.
String
String::ExtractRange(IndexT from, SizeT numChars) const
{
    n_assert(from <= this->strLen);
    n_assert((from + numChars) <= this->strLen);
    String str;
    str.Set(this->AsCharPtr() + from, numChars);
    return str;
}

String
String::ExtractToEnd(IndexT fromIndex) const
{
    return this->ExtractRange(fromIndex, this->strLen - fromIndex);
}

void
String::TerminateAtIndex(IndexT index)
{
    n_assert(index < this->strLen);
    char* text = this->Text();
    text[index] = 0;
    // Measured again rather than set to index, because an earlier zero byte in the text would end
    // it sooner.
    this->strLen = (SizeT)strlen(text);
}

// Cuts the text at the first character found in charSet and returns the remaining length: "abc
// def" with a space in the set becomes "abc" and returns 3. Without a hit nothing changes.
SizeT
String::Strip(const String& charSet)
{
    char* text = this->Text();
    char* hit = strpbrk(text, charSet.AsCharPtr());
    if (hit)
    {
        *hit = 0;
        this->strLen = (SizeT)(hit - text);
    }
    return this->strLen;
}

void
String::TrimLeft(const String& charSet)
{
    n_assert(charSet.IsValid());
    int start, length;
    StringTools::TrimRange(this->AsCharPtr(), this->strLen, charSet.AsCharPtr(), true, false, start, length);
    // The source lies inside this string's own text, which Set permits. For "  ab " trimmed of
    // spaces, start is 2 and length 3, so "ab " moves to the front.
    this->Set(this->AsCharPtr() + start, length);
}

void
String::TrimRight(const String& charSet)
{
    n_assert(charSet.IsValid());
    int start, length;
    StringTools::TrimRange(this->AsCharPtr(), this->strLen, charSet.AsCharPtr(), false, true, start, length);
    // The front is kept, so start is not needed and the text is merely shortened.
    this->Set(this->AsCharPtr(), length);
}

void
String::Trim(const String& charSet)
{
    n_assert(charSet.IsValid());
    int start, length;
    StringTools::TrimRange(this->AsCharPtr(), this->strLen, charSet.AsCharPtr(), true, true, start, length);
    this->Set(this->AsCharPtr() + start, length);
}

void
String::SubstituteString(const String& matchStr, const String& substStr)
{
    n_assert(matchStr.IsValid());
    // The replacement is assembled in a separate string, because the old text is still being read
    // while ranges are appended.
    String result;
    StringTools::Replace(this->AsCharPtr(), matchStr.AsCharPtr(), matchStr.strLen, substStr.AsCharPtr(), substStr.strLen, AppendRangeTo, &result);
    *this = result;
}

void
String::SubstituteChar(char c, char subst)
{
    char* text = this->Text();
    for (SizeT i = 0; i < this->strLen; i++)
    {
        if (text[i] == c)
        {
            text[i] = subst;
        }
    }
}

void
String::ReplaceChars(const String& charSet, char replacement)
{
    n_assert(charSet.IsValid());
    StringTools::ReplaceChars(this->Text(), this->strLen, charSet.AsCharPtr(), replacement);
}

// Tests that all characters belong to the set, while ContainsCharFromSet is satisfied by a single
// one.
bool
String::CheckValidCharSet(const String& charSet) const
{
    return StringTools::AllCharsInSet(this->AsCharPtr(), this->strLen, charSet.AsCharPtr());
}

bool
String::ContainsCharFromSet(const String& charSet) const
{
    return strpbrk(this->AsCharPtr(), charSet.AsCharPtr()) != nullptr;
}

void
String::ToLower()
{
    StringTools::ToLower(this->Text(), this->strLen);
}

void
String::ToUpper()
{
    StringTools::ToUpper(this->Text(), this->strLen);
}

void
String::FirstCharToUpper()
{
    // Passing a length of 1 limits the conversion to the first character; an empty string passes
    // 0.
    StringTools::ToUpper(this->Text(), this->strLen > 0 ? 1 : 0);
}

String
String::Concatenate(const Array<String>& strArray, const String& whiteSpace)
{
    String result;
    // Room for 255 characters up front spares short results the repeated regrowth.
    result.Reserve(256);
    for (IndexT i = 0; i < strArray.Size(); i++)
    {
        // The separator goes before each element but the first, so three strings get two
        // separators and none trails.
        if (i > 0)
        {
            result.Append(whiteSpace);
        }
        result.Append(strArray[i]);
    }
    return result;
}

IndexT
String::HashCode() const
{
    return StringTools::HashCode(this->AsCharPtr(), this->strLen);
}

bool
String::MatchPattern(const String& str, const String& pattern)
{
    // The Util qualifier is needed because the member of the same name hides the free function
    // inside this class.
    return Util::MatchPattern(str.AsCharPtr(), pattern.AsCharPtr());
}

// The pointer leads into this string's own text, so it must not be used after the string changes.
// Callers test it for null, the case without a slash.
const char*
String::GetLastSlash() const
{
    return StringTools::LastSlash(this->AsCharPtr(), this->strLen);
}

String
String::ExtractFileName() const
{
    const char* slash = this->GetLastSlash();
    return slash ? String(slash + 1) : *this;
}

String
String::ExtractToLastSlash() const
{
    const char* slash = this->GetLastSlash();
    // The added 1 keeps the slash: in "a/b/c" the last slash is at index 3, so four characters,
    // "a/b/", are returned.
    return slash ? this->ExtractRange(0, (SizeT)(slash - this->AsCharPtr()) + 1) : String();
}

String
String::ExtractDirName() const
{
    return this->ExtractRange(0, StringTools::DirNameLength(this->AsCharPtr(), this->strLen));
}

String
String::ExtractLastDirName() const
{
    int start, length;
    StringTools::LastDirNameRange(this->AsCharPtr(), this->strLen, start, length);
    return this->ExtractRange(start, length);
}

String
String::GetFileExtension() const
{
    const char* ext = StringTools::FileExtension(this->AsCharPtr(), this->strLen);
    return ext ? String(ext) : String();
}

bool
String::CheckFileExtension(const String& ext) const
{
    // The comparison is exact, so "TXT" does not match "txt".
    return this->GetFileExtension() == ext;
}

void
String::StripFileExtension()
{
    const char* ext = StringTools::FileExtension(this->AsCharPtr(), this->strLen);
    if (ext)
    {
        // The pointer stands just past the dot, so stepping back one removes the dot too: in
        // "a.txt" the offset is 2 and the cut at 1 leaves "a".
        this->TerminateAtIndex((IndexT)(ext - this->AsCharPtr()) - 1);
    }
}

void
String::ConvertBackslashes()
{
    this->SubstituteChar('\\', '/');
}

SizeT
String::StrLen(const char* str)
{
    n_assert(str);
    return (SizeT)strlen(str);
}

const char*
String::StrChr(const char* str, int c)
{
    n_assert(str);
    return strchr(str, c);
}

int
String::StrCmp(const char* str0, const char* str1)
{
    n_assert(str0 && str1);
    int result = strcmp(str0, str1);
    // strcmp promises only the sign of its result; this reduces it to -1, 0 or 1.
    return (result > 0) - (result < 0);
}

bool
String::IsDigit(char c)
{
    // The cast matters here and in the tests below: a negative char other than EOF is undefined
    // input for the ctype functions.
    return isdigit((unsigned char)c) != 0;
}

bool
String::IsAlpha(char c)
{
    return isalpha((unsigned char)c) != 0;
}

bool
String::IsAlNum(char c)
{
    return isalnum((unsigned char)c) != 0;
}

bool
String::IsLower(char c)
{
    return islower((unsigned char)c) != 0;
}

bool
String::IsUpper(char c)
{
    return isupper((unsigned char)c) != 0;
}

void
String::ANSItoUTF8()
{
    n_assert(!this->IsEmpty());
    SizeT bufSize = this->strLen * 2 + 1;
    char* buf = (char*)Memory::Alloc(Memory::ScratchHeap, (size_t)bufSize);
    SizeT length = Win32StringConverter::ANSItoUTF8(this->AsCharPtr(), buf, bufSize);
    // Set copies the converted text, so the scratch buffer can be freed right after, to the heap
    // it came from.
    this->Set(buf, length);
    Memory::Free(Memory::ScratchHeap, buf);
}

void
String::UTF8toANSI()
{
    // The conversion works in place on the string's buffer, and its return value becomes the new
    // length.
    this->strLen = Win32StringConverter::UTF8toANSI(this->Text());
}

// Copies what fits, terminates it and returns false if text was cut. With bufSize 4, "abc" fits
// and returns true, while "abcd" leaves "abc" and returns false.
bool
String::CopyToBuffer(char* buf, SizeT bufSize) const
{
    n_assert(0 != buf);
    n_assert(bufSize > 1);
    SizeT numChars = (this->strLen < bufSize - 1) ? this->strLen : bufSize - 1;
    memcpy(buf, this->AsCharPtr(), (size_t)numChars);
    buf[numChars] = 0;
    return this->strLen < bufSize;
}

bool
operator==(const String& a, const String& b)
{
    // Comparing lengths first keeps memcmp inside both texts. Zero bytes within the text count
    // here, while the ordering operators stop at the first one.
    return (a.Length() == b.Length()) && (memcmp(a.AsCharPtr(), b.AsCharPtr(), (size_t)a.Length()) == 0);
}

bool
operator==(const String& a, const char* cStr)
{
    n_assert(0 != cStr);
    return strcmp(a.AsCharPtr(), cStr) == 0;
}

// Order is by byte value, not alphabetical across cases: "B" (66) sorts before "a" (97).
bool
operator<(const String& a, const String& b)
{
    return strcmp(a.AsCharPtr(), b.AsCharPtr()) < 0;
}

bool
operator>(const String& a, const String& b)
{
    return strcmp(a.AsCharPtr(), b.AsCharPtr()) > 0;
}

bool
operator<=(const String& a, const String& b)
{
    return strcmp(a.AsCharPtr(), b.AsCharPtr()) <= 0;
}

bool
operator>=(const String& a, const String& b)
{
    return strcmp(a.AsCharPtr(), b.AsCharPtr()) >= 0;
}

String
operator+(const String& a, const String& b)
{
    String result(a);
    result.AppendRange(b.AsCharPtr(), b.Length());
    return result;
}

} // namespace Util
