//------------------------------------------------------------------------------
//  util/stringtools.cc
//------------------------------------------------------------------------------
#include "util/stringtools.h"
#include "memory/memory.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Util
{
namespace StringTools
{

// Works on plain text pointers and leaves the building of results to the caller: pieces of text go
// out through a RangeFunc with the caller's userData, while searches return positions. Tokenize
// and FormatArgList hand out temporary memory, so their ranges must be used or copied inside the
// callback. TokenizeFenced and Replace hand out ranges of the texts passed in and find the end by
// the terminator. The case and ReplaceChars functions write in place and keep the length.
const char* const FloatFormat = "%.6f";
const char* const Float3Format = "%.6f,%.6f,%.6f";
const char* const Float4Format = "%.6f,%.6f,%.6f,%.6f";
const char* const Matrix44Format =
    "%.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f";
const char* const NumberSeparators = ", \t";

namespace
{
// False words sit at even indices and true words at odd ones, so the lowest bit of an index gives
// the value. A search of the first 6 words leaves out "0" and "1".
const char* const BoolWords[NumBoolWords] = { "no", "yes", "off", "on", "false", "true", "0", "1" };

/// texts up to this size are copied on the stack for tokenizing and formatting
const int StackCopySize = 512;

/// a writable zero-terminated copy of a text, on the stack when it is short
class TextCopy
{
public:
    // 511 characters plus the terminator still fit the local buffer; 512 go to the heap.
    TextCopy(const char* text, int length) :
        ptr((length < StackCopySize) ? this->local : (char*)Memory::Alloc(Memory::ScratchHeap, (size_t)length + 1))
    {
        memcpy(this->ptr, text, (size_t)length);
        this->ptr[length] = 0;
    }
    ~TextCopy()
    {
        if (this->ptr != this->local)
        {
            Memory::Free(Memory::ScratchHeap, this->ptr);
        }
    }
    // A copied object would point into the other one's local buffer or free the same block twice.
    TextCopy(const TextCopy&) = delete;
    TextCopy& operator=(const TextCopy&) = delete;

    char* ptr;

private:
    char local[StackCopySize];
};

/// true when a byte other than the terminator occurs in the set
bool
InSet(char c, const char* charSet)
{
    // strchr also finds the set's own terminator, so a zero byte has to be ruled out first.
    return (c != 0) && (strchr(charSet, c) != nullptr);
}

struct FloatSink
{
    float* values;
    int maxValues;
    int count;
};

void
AddFloat(void* userData, const char* token, int)
{
    FloatSink* sink = (FloatSink*)userData;
    if (sink->count < sink->maxValues)
    {
        sink->values[sink->count] = (float)atof(token);
    }
    // Counting goes on past maxValues, so a caller expecting 4 numbers sees 5 for "1,2,3,4,5" and
    // can tell that the text had too many.
    sink->count++;
}
} // namespace

int
HashCode(const char* text, int length)
{
    // unsigned arithmetic wraps; the right shifts are arithmetic on the signed value
    uint32_t h = 0;
    for (int i = 0; i < length; i++)
    {
        // Going through signed char gives bytes from 0x80 up the same hash whether plain char is
        // signed or not.
        h += (uint32_t)(int32_t)(signed char)text[i];
        h += h << 10;
        h ^= (uint32_t)((int32_t)h >> 6);
    }
    h += h << 3;
    h ^= (uint32_t)((int32_t)h >> 11);
    h += h << 15;
    return (int)(h & 0x7fffffff);
}

int
Tokenize(const char* text, int length, const char* separators, RangeFunc func, void* userData)
{
    // strtok_r writes terminators into its input, so it runs on a copy. It skips empty tokens:
    // "a,,b" split at "," gives 2.
    TextCopy copy(text, length);
    int num = 0;
    char* savePtr = nullptr;
    for (char* token = strtok_r(copy.ptr, separators, &savePtr); token != nullptr; token = strtok_r(nullptr, separators, &savePtr))
    {
        func(userData, token, (int)strlen(token));
        num++;
    }
    return num;
}

int
TokenizeFenced(const char* text, const char* separators, char fence, RangeFunc func, void* userData)
{
    int num = 0;
    const char* p = text;
    for (;;)
    {
        p += strspn(p, separators);
        if (*p == 0)
        {
            break;
        }
        if (*p == fence)
        {
            // With blank separators and the fence ', the text 'a b' c gives "a b" and "c". An
            // empty pair of fences counts as a token of length 0.
            const char* close = strchr(p + 1, fence);
            if (close != nullptr)
            {
                func(userData, p + 1, (int)(close - (p + 1)));
                num++;
                p = close + 1;
                continue;
            }
            // Without a closing fence the opening one is dropped and the rest is split as usual.
            p++;
        }
        // A fence inside a token is not looked at here and stays an ordinary byte.
        size_t tokenLength = strcspn(p, separators);
        if (tokenLength > 0)
        {
            func(userData, p, (int)tokenLength);
            num++;
        }
        p += tokenLength;
        if (*p == 0)
        {
            break;
        }
        p++;
    }
    return num;
}

int
ParseFloats(const char* text, int length, float* values, int maxValues)
{
    FloatSink sink = { values, maxValues, 0 };
    Tokenize(text, length, NumberSeparators, AddFloat, &sink);
    return sink.count;
}

// The match must not be empty, or the search would stay at the same position. Replacing "x" by "-"
// in "axbx" hands out "a", "-", "b", "-" and a last empty piece.
void
Replace(const char* text, const char* match, int matchLength, const char* subst, int substLength, RangeFunc func, void* userData)
{
    const char* p = text;
    const char* hit;
    while ((hit = strstr(p, match)) != nullptr)
    {
        func(userData, p, (int)(hit - p));
        if (substLength > 0)
        {
            func(userData, subst, substLength);
        }
        p = hit + matchLength;
    }
    func(userData, p, (int)strlen(p));
}

IndexT
FindChar(const char* text, int length, char c, IndexT start)
{
    // The start must lie between 0 and length, as a negative difference would turn into a huge
    // size; at length itself nothing is found.
    const char* hit = (const char*)memchr(text + start, c, (size_t)(length - start));
    return hit ? (IndexT)(hit - text) : InvalidIndex;
}

IndexT
FindString(const char* text, int length, const char* str, int strLength, IndexT start)
{
    if (start >= length)
    {
        return InvalidIndex;
    }
    const char* hit = (const char*)memmem(text + start, (size_t)(length - start), str, (size_t)strLength);
    return hit ? (IndexT)(hit - text) : InvalidIndex;
}

bool
AllCharsInSet(const char* text, int length, const char* charSet)
{
    for (int i = 0; i < length; i++)
    {
        if (!InSet(text[i], charSet))
        {
            return false;
        }
    }
    return true;
}

void
TrimRange(const char* text, int length, const char* charSet, bool left, bool right, int& outStart, int& outLength)
{
    int start = 0;
    int end = length;
    if (left)
    {
        while ((start < end) && InSet(text[start], charSet))
        {
            start++;
        }
    }
    if (right)
    {
        // When the whole text is in the set, the left pass has already moved start to end, and the
        // result is an empty range.
        while ((end > start) && InSet(text[end - 1], charSet))
        {
            end--;
        }
    }
    outStart = start;
    outLength = end - start;
}

void
ReplaceChars(char* text, int length, const char* charSet, char replacement)
{
    for (int i = 0; i < length; i++)
    {
        if (InSet(text[i], charSet))
        {
            text[i] = replacement;
        }
    }
}

void
ToLower(char* text, int length)
{
    for (int i = 0; i < length; i++)
    {
        // tolower is defined for unsigned char values and EOF, so negative chars must be converted
        // first.
        text[i] = (char)tolower((unsigned char)text[i]);
    }
}

void
ToUpper(char* text, int length)
{
    for (int i = 0; i < length; i++)
    {
        text[i] = (char)toupper((unsigned char)text[i]);
    }
}

int
FindBoolWord(const char* text, int numWords)
{
    for (int i = 0; i < numWords; i++)
    {
        if (strcasecmp(text, BoolWords[i]) == 0)
        {
            return i;
        }
    }
    return -1;
}

void
FormatArgList(int maxLength, const char* fmt, va_list args, RangeFunc func, void* userData)
{
    va_list secondPass;
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_copy(secondPass, args);
    char local[StackCopySize];
    int length = vsnprintf(local, sizeof(local), fmt, args);
    if (length < 0)
    {
        func(userData, "", 0);
    }
    else if ((length < StackCopySize) && (length <= maxLength))
    {
        func(userData, local, length);
    }
    else
    {
        // too long for the stack buffer: format again into a block of exactly the kept size
        int keep = (length < maxLength) ? length : maxLength;
        char* block = (char*)Memory::Alloc(Memory::ScratchHeap, (size_t)keep + 1);
        vsnprintf(block, (size_t)keep + 1, fmt, secondPass);
        func(userData, block, keep);
        Memory::Free(Memory::ScratchHeap, block);
    }
    va_end(secondPass);
}

const char*
LastSlash(const char* text, int length)
{
    // The kinds are ranked, not compared by position: in "a/b\c" the '/' wins although the '\'
    // comes later.
    const char* slash = (const char*)memrchr(text, '/', (size_t)length);
    if (slash == nullptr)
    {
        slash = (const char*)memrchr(text, '\\', (size_t)length);
    }
    if (slash == nullptr)
    {
        slash = (const char*)memrchr(text, ':', (size_t)length);
    }
    return slash;
}

const char*
FileExtension(const char* text, int length)
{
    const char* dot = (const char*)memrchr(text, '.', (size_t)length);
    // A text ending in a dot gives an empty extension, not null.
    return dot ? dot + 1 : nullptr;
}

int
DirNameLength(const char* text, int length)
{
    const char* slash = LastSlash(text, length);
    if ((slash != nullptr) && (slash == text + length - 1))
    {
        length--;
        slash = LastSlash(text, length);
    }
    // "a/b/" is first shortened to "a/b" and gives 2, for "a/"; "abc/" has no separator left and
    // gives 3, for "abc".
    return slash ? (int)(slash - text) + 1 : length;
}

void
LastDirNameRange(const char* text, int length, int& outStart, int& outLength)
{
    outStart = 0;
    outLength = 0;
    const char* last = LastSlash(text, length);
    if ((last != nullptr) && (last == text + length - 1))
    {
        last = LastSlash(text, length - 1);
    }
    if (last == nullptr)
    {
        return;
    }
    // Searching the bytes before last leaves that separator out. For "a/b/c" the two are at 1 and
    // 3, giving start 2 and length 1, the "b".
    const char* before = LastSlash(text, (int)(last - text));
    if (before == nullptr)
    {
        return;
    }
    outStart = (int)(before - text) + 1;
    outLength = (int)(last - before) - 1;
}

} // namespace StringTools
} // namespace Util
