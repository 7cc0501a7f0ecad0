//------------------------------------------------------------------------------
//  util/nstring.cc
//------------------------------------------------------------------------------
#include "util/nstring.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "memory/memory.h"
#include "util/dictionary.h"
#include "util/stringtools.h"
#include "util/win32/win32stringconverter.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace Util;

namespace
{
/// the words AsBool accepts: "no", "yes", "off", "on", "false", "true"
const int NumBoolWords = 6;

void
SetRange(void* userData, const char* ptr, int length)
{
    ((nString*)userData)->Set(ptr, length);
}

void
AppendRangeTo(void* userData, const char* ptr, int length)
{
    ((nString*)userData)->AppendRange(ptr, length);
}

void
AppendToken(void* userData, const char* ptr, int length)
{
    Array<nString>* tokens = (Array<nString>*)userData;
    tokens->Append(nString());
    tokens->Back().Set(ptr, length);
}
} // namespace

nString::nString() :
    heapBuffer(nullptr),
    strLen(0),
    heapBufferSize(0)
{
    this->localBuffer[0] = 0;
}

nString::nString(const char* str) :
    heapBuffer(nullptr),
    strLen(0),
    heapBufferSize(0)
{
    this->localBuffer[0] = 0;
    if (str)
    {
        this->Set(str, (int)strlen(str));
    }
}

nString::nString(const nString& rhs) :
    heapBuffer(nullptr),
    strLen(0),
    heapBufferSize(0)
{
    this->localBuffer[0] = 0;
    this->Set(rhs.Get(), (int)strlen(rhs.Get()));
}

nString::nString(nString&& rhs) noexcept :
    heapBuffer(nullptr),
    strLen(0),
    heapBufferSize(0)
{
    this->TakeOver(rhs);
}

nString::~nString()
{
    this->Clear();
}

void*
nString::operator new(size_t size)
{
    return Memory::Alloc(Memory::StringDataHeap, size);
}

void
nString::operator delete(void* p)
{
    Memory::Free(Memory::StringDataHeap, p);
}

void*
nString::operator new[](size_t size)
{
    return Memory::Alloc(Memory::StringDataHeap, size);
}

void
nString::operator delete[](void* p)
{
    Memory::Free(Memory::StringDataHeap, p);
}

nString&
nString::operator=(const nString& rhs)
{
    if (&rhs != this)
    {
        this->Set(rhs.Get(), (int)strlen(rhs.Get()));
    }
    return *this;
}

nString&
nString::operator=(nString&& rhs) noexcept
{
    if (&rhs != this)
    {
        this->Clear();
        this->TakeOver(rhs);
    }
    return *this;
}

void
nString::TakeOver(nString& rhs)
{
    this->heapBuffer = rhs.heapBuffer;
    memcpy(this->localBuffer, rhs.localBuffer, sizeof(this->localBuffer));
    this->strLen = rhs.strLen;
    this->heapBufferSize = rhs.heapBufferSize;
    rhs.heapBuffer = nullptr;
    rhs.localBuffer[0] = 0;
    rhs.strLen = 0;
    rhs.heapBufferSize = 0;
}

nString&
nString::operator=(const char* str)
{
    this->Set(str, str ? (int)strlen(str) : 0);
    return *this;
}

nString&
nString::operator+=(const nString& rhs)
{
    this->AppendRange(rhs.Get(), rhs.strLen);
    return *this;
}

char
nString::operator[](int i) const
{
    n_assert((i >= 0) && (i <= this->strLen));
    return this->Get()[i];
}

char&
nString::operator[](int i)
{
    n_assert((i >= 0) && (i <= this->strLen));
    return this->Text()[i];
}

bool
nString::IsOwnText(const char* ptr) const
{
    uintptr_t p = (uintptr_t)ptr;
    uintptr_t local = (uintptr_t)this->localBuffer;
    uintptr_t heap = (uintptr_t)this->heapBuffer;
    return ((p >= local) && (p < local + LocalStringSize)) ||
           (this->heapBuffer && (p >= heap) && (p < heap + (uintptr_t)this->heapBufferSize));
}

void
nString::Set(const char* str, int length)
{
    if (str == nullptr)
    {
        this->Clear();
        return;
    }
    // the copy source and target must differ: a pointer into the own text is refused
    n_assert_text(!this->IsOwnText(str), "from != to");
    if ((this->heapBuffer == nullptr) && (length < LocalStringSize))
    {
        this->Clear();
        Memory::Copy(str, this->localBuffer, (size_t)length);
        this->localBuffer[length] = 0;
    }
    else
    {
        if (length >= this->heapBufferSize)
        {
            this->Alloc(length + 1);
        }
        Memory::Copy(str, this->heapBuffer, (size_t)length);
        this->heapBuffer[length] = 0;
        this->localBuffer[0] = 0;
    }
    this->strLen = length;
}

void
nString::Clear()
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
nString::ReplaceHeapBuffer(char* newBuffer, int newSize)
{
    if (this->heapBuffer)
    {
        Memory::Free(Memory::StringDataHeap, this->heapBuffer);
    }
    this->heapBuffer = newBuffer;
    this->heapBufferSize = newSize;
    this->localBuffer[0] = 0;
}

void
nString::Alloc(int newSize)
{
    n_assert(newSize > (this->strLen + 1));
    n_assert(newSize > this->heapBufferSize);
    char* block = (char*)Memory::Alloc(Memory::StringDataHeap, (size_t)newSize);
    block[0] = 0;
    this->ReplaceHeapBuffer(block, newSize);
    this->strLen = 0;
}

char*
nString::CopyToNewBlock(int newSize) const
{
    n_assert(newSize > (this->strLen + 1));
    n_assert(newSize > this->heapBufferSize);
    char* block = (char*)Memory::Alloc(Memory::StringDataHeap, (size_t)newSize);
    memcpy(block, this->Get(), (size_t)this->strLen);
    block[this->strLen] = 0;
    return block;
}

void
nString::GrowAndAppend(const char* str, int numChars)
{
    // str may point into the old text: append before the old buffer is freed
    int newLen = this->strLen + numChars;
    int newSize = newLen + newLen / 2;
    char* block = this->CopyToNewBlock(newSize);
    Memory::Copy(str, block + this->strLen, (size_t)numChars);
    block[newLen] = 0;
    this->ReplaceHeapBuffer(block, newSize);
    this->strLen = newLen;
}

void
nString::Append(const nString& str)
{
    this->AppendRange(str.Get(), str.strLen);
}

void
nString::AppendInt(int i)
{
    this->Append(FromInt(i));
}

int
nString::HashCode() const
{
    return StringTools::HashCode(this->Get(), this->strLen);
}

int
nString::FindCharIndex(uchar c, int startIndex) const
{
    if (this->strLen == 0)
    {
        return -1;
    }
    n_assert((startIndex >= 0) && (startIndex < this->strLen));
    return StringTools::FindChar(this->Get(), this->strLen, (char)c, startIndex);
}

int
nString::FindStringIndex(const nString& str, int startIndex) const
{
    return StringTools::FindString(this->Get(), this->strLen, str.Get(), str.strLen, startIndex);
}

void
nString::TerminateAtIndex(int index)
{
    n_assert((index >= 0) && (index < this->strLen));
    char* text = this->Text();
    text[index] = 0;
    this->strLen = (int)strlen(text);
}

nString
nString::ExtractRange(int from, int numChars) const
{
    n_assert((from >= 0) && (from <= this->strLen));
    n_assert((from + numChars) <= this->strLen);
    nString str;
    str.Set(this->Get() + from, numChars);
    return str;
}

void
nString::KeepRange(int start, int length)
{
    char* text = this->Text();
    memmove(text, text + start, (size_t)length);
    text[length] = 0;
    this->strLen = length;
}

void
nString::TrimLeft(const nString& charSet)
{
    n_assert(charSet.IsValid());
    if (this->IsEmpty())
    {
        return;
    }
    int start, length;
    StringTools::TrimRange(this->Get(), this->strLen, charSet.Get(), true, false, start, length);
    this->KeepRange(start, length);
}

void
nString::TrimRight(const nString& charSet)
{
    n_assert(charSet.IsValid());
    if (this->IsEmpty())
    {
        return;
    }
    int start, length;
    StringTools::TrimRange(this->Get(), this->strLen, charSet.Get(), false, true, start, length);
    this->KeepRange(start, length);
}

void
nString::Replace(const nString& matchStr, const nString& substStr)
{
    n_assert(matchStr.IsValid());
    nString result;
    StringTools::Replace(this->Get(), matchStr.Get(), matchStr.strLen, substStr.Get(), substStr.strLen, AppendRangeTo, &result);
    *this = result;
}

void
nString::ReplaceCharacters(const nString& charSet, char replacement)
{
    n_assert(charSet.IsValid());
    StringTools::ReplaceChars(this->Text(), this->strLen, charSet.Get(), replacement);
}

void
nString::ToLower()
{
    StringTools::ToLower(this->Text(), this->strLen);
}

void
nString::CutAtCharSet(const nString& charSet)
{
    char* text = this->Text();
    char* hit = strpbrk(text, charSet.Get());
    if (hit)
    {
        *hit = 0;
        this->strLen = (int)strlen(text);
    }
}

bool
nString::CheckValidCharSet(const nString& charSet) const
{
    return StringTools::AllCharsInSet(this->Get(), this->strLen, charSet.Get());
}

bool
nString::IsValidFloat() const
{
    return this->IsValid() && StringTools::AllCharsInSet(this->Get(), this->strLen, " \t-+.e1234567890");
}

const char*
nString::GetLastSlash() const
{
    return StringTools::LastSlash(this->Get(), this->strLen);
}

nString
nString::ExtractFileName() const
{
    const char* slash = this->GetLastSlash();
    return slash ? nString(slash + 1) : *this;
}

nString
nString::ExtractDirName() const
{
    return this->ExtractRange(0, StringTools::DirNameLength(this->Get(), this->strLen));
}

nString
nString::GetExtension() const
{
    const char* ext = StringTools::FileExtension(this->Get(), this->strLen);
    return ext ? nString(ext) : nString();
}

bool
nString::CheckExtension(const nString& ext) const
{
    return this->GetExtension() == ext;
}

void
nString::StripExtension()
{
    const char* ext = StringTools::FileExtension(this->Get(), this->strLen);
    if (ext)
    {
        this->TerminateAtIndex((int)(ext - this->Get()) - 1);
    }
}

Array<nString>
nString::Tokenize(const char* whiteSpace) const
{
    Array<nString> tokens;
    this->Tokenize(whiteSpace, tokens);
    return tokens;
}

int
nString::Tokenize(const char* whiteSpace, Array<nString>& tokens) const
{
    return StringTools::Tokenize(this->Get(), this->strLen, whiteSpace, AppendToken, &tokens);
}

Array<nString>
nString::TokenizeFenced(const char* whiteSpace, char fence) const
{
    Array<nString> tokens;
    StringTools::TokenizeFenced(this->Get(), whiteSpace, fence, AppendToken, &tokens);
    return tokens;
}

Dictionary<nString, nString>
nString::ParseKeyValuePairs(const nString& str)
{
    Array<nString> tokens = str.TokenizeFenced(" \t\n=", '"');
    n_assert(0 == (tokens.Size() & 1));
    Dictionary<nString, nString> pairs;
    for (IndexT i = 0; i < tokens.Size(); i += 2)
    {
        pairs.Add(tokens[i], tokens[i + 1]);
    }
    return pairs;
}

int
nString::AsInt() const
{
    // as atoi, but a number out of range is clamped instead of undefined
    long value = strtol(this->Get(), nullptr, 10);
    return (int)std::clamp<long>(value, INT_MIN, INT_MAX);
}

float
nString::AsFloat() const
{
    // strtof, so a number beyond float's range is infinity instead of an undefined narrowing
    return strtof(this->Get(), nullptr);
}

bool
nString::AsBool() const
{
    int word = StringTools::FindBoolWord(this->Get(), NumBoolWords);
    if (word < 0)
    {
        n_assert2(false, "Invalid string value for bool!");
    }
    return (word & 1) != 0;
}

bool
nString::IsValidBool() const
{
    return StringTools::FindBoolWord(this->Get(), NumBoolWords) >= 0;
}

vector3
nString::AsVector3() const
{
    float v[3];
    int numTokens = StringTools::ParseFloats(this->Get(), this->strLen, v, 3);
    n_assert_text(numTokens == 3, "tokens.Size() == 3");
    return vector3(v[0], v[1], v[2]);
}

vector4
nString::AsVector4() const
{
    float v[4];
    int numTokens = StringTools::ParseFloats(this->Get(), this->strLen, v, 4);
    n_assert_text(numTokens == 4, "tokens.Size() == 4");
    return vector4(v[0], v[1], v[2], v[3]);
}

matrix44
nString::AsMatrix44() const
{
    float v[16];
    int numTokens = StringTools::ParseFloats(this->Get(), this->strLen, v, 16);
    n_assert_text(numTokens == 16, "tokens.Size() == 16");
    return matrix44(v[0], v[1], v[2], v[3],
                    v[4], v[5], v[6], v[7],
                    v[8], v[9], v[10], v[11],
                    v[12], v[13], v[14], v[15]);
}

void
nString::SetInt(int val)
{
    this->Format("%d", val);
}

void
nString::SetBool(bool val)
{
    *this = val ? "true" : "false";
}

nString
nString::FromInt(int i)
{
    nString str;
    str.SetInt(i);
    return str;
}

nString
nString::FromFloat(float f)
{
    nString str;
    str.Format(StringTools::FloatFormat, f);
    return str;
}

nString
nString::FromBool(bool b)
{
    nString str;
    str.SetBool(b);
    return str;
}

void
nString::SetVector3(const vector3& v)
{
    this->Format(StringTools::Float3Format, v.x, v.y, v.z);
}

nString
nString::FromVector3(const vector3& v)
{
    nString str;
    str.SetVector3(v);
    return str;
}

void
nString::SetVector4(const vector4& v)
{
    this->Format(StringTools::Float4Format, v.x, v.y, v.z, v.w);
}

nString
nString::FromVector4(const vector4& v)
{
    nString str;
    str.SetVector4(v);
    return str;
}

void
nString::SetMatrix44(const matrix44& m)
{
    this->Format(StringTools::Matrix44Format,
        m.m[0][0], m.m[0][1], m.m[0][2], m.m[0][3],
        m.m[1][0], m.m[1][1], m.m[1][2], m.m[1][3],
        m.m[2][0], m.m[2][1], m.m[2][2], m.m[2][3],
        m.m[3][0], m.m[3][1], m.m[3][2], m.m[3][3]);
}

nString
nString::FromMatrix44(const matrix44& m)
{
    nString str;
    str.SetMatrix44(m);
    return str;
}

nString
nString::FromColor(const vector3& color)
{
    n_assert(color.x <= 1.0f && color.y <= 1.0f && color.z <= 1.0f);
    nString str;
    str.Format("%x%x%x", (uint)(int)(color.x * 255.0f), (uint)(int)(color.y * 255.0f), (uint)(int)(color.z * 255.0f));
    return str;
}

void
nString::ConvertAnsiToUtf8()
{
    if (this->IsEmpty())
    {
        return;
    }
    // a Windows-1252 character takes at most three UTF-8 bytes
    int bufSize = this->strLen * 3 + 1;
    char* buf = (char*)Memory::Alloc(Memory::ScratchHeap, (size_t)bufSize);
    SizeT length = Win32StringConverter::AnsiCodePageToUTF8(this->Get(), buf, bufSize);
    this->Set(buf, length);
    Memory::Free(Memory::ScratchHeap, buf);
}

void
nString::Format(const char* fmtString, ...)
{
    va_list argList;
    va_start(argList, fmtString);
    this->FormatArgList(fmtString, argList);
    va_end(argList);
}

void
nString::FormatArgList(const char* fmtString, va_list argList)
{
    StringTools::FormatArgList(MaxFormatLength, fmtString, argList, SetRange, this);
}

bool
operator==(const nString& a, const nString& b)
{
    return (a.Length() == b.Length()) && (memcmp(a.Get(), b.Get(), (size_t)a.Length()) == 0);
}

bool
operator==(const nString& a, const char* b)
{
    return b ? (strcmp(a.Get(), b) == 0) : a.IsEmpty();
}

bool
operator<(const nString& a, const nString& b)
{
    return strcmp(a.Get(), b.Get()) < 0;
}

bool
operator>(const nString& a, const nString& b)
{
    return strcmp(a.Get(), b.Get()) > 0;
}

nString
operator+(const nString& a, const nString& b)
{
    nString result(a);
    result.AppendRange(b.Get(), b.Length());
    return result;
}
