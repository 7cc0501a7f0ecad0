//------------------------------------------------------------------------------
//  util/win32/win32stringconverter.cc
//------------------------------------------------------------------------------
#include "util/win32/win32stringconverter.h"
#include "core/debug.h"
#include "util/string.h"

#include <cstdio>
#include <cstring>

namespace
{
const uint ReplacementChar = 0xFFFD;
const char UnmappableAnsiChar = '?';

/// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five unassigned bytes
const ushort AnsiCodePageHighTable[32] =
{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

/// why a conversion to wide characters failed
enum WideConversionError
{
    InvalidParameter,
    InsufficientBuffer,
};

/// decode one code point at a non-zero byte; each maximal ill-formed subsequence gives U+FFFD
uint
DecodeUTF8(const uchar*& s)
{
    uchar c = *s++;
    if (c < 0x80)
    {
        return c;
    }
    int trailing;
    uint cp;
    uchar lo = 0x80;
    uchar hi = 0xBF;
    if ((c >= 0xC2) && (c <= 0xDF))
    {
        trailing = 1;
        cp = c & 0x1F;
    }
    else if ((c >= 0xE0) && (c <= 0xEF))
    {
        trailing = 2;
        cp = c & 0x0F;
        lo = (c == 0xE0) ? 0xA0 : lo;   // no overlong forms
        hi = (c == 0xED) ? 0x9F : hi;   // no surrogates
    }
    else if ((c >= 0xF0) && (c <= 0xF4))
    {
        trailing = 3;
        cp = c & 0x07;
        lo = (c == 0xF0) ? 0x90 : lo;   // no overlong forms
        hi = (c == 0xF4) ? 0x8F : hi;   // nothing above U+10FFFF
    }
    else
    {
        return ReplacementChar;
    }
    for (; trailing > 0; trailing--)
    {
        if ((*s < lo) || (*s > hi))
        {
            return ReplacementChar;
        }
        cp = (cp << 6) | (*s++ & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    return cp;
}

/// encode a code point as UTF-8, returns the number of bytes
int
EncodeUTF8(uint cp, char* out)
{
    if (cp < 0x80)
    {
        out[0] = (char)cp;
        return 1;
    }
    if (cp < 0x800)
    {
        out[0] = (char)(0xC0 | (cp >> 6));
        out[1] = (char)(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000)
    {
        out[0] = (char)(0xE0 | (cp >> 12));
        out[1] = (char)(0x80 | ((cp >> 6) & 0x3F));
        out[2] = (char)(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = (char)(0xF0 | (cp >> 18));
    out[1] = (char)(0x80 | ((cp >> 12) & 0x3F));
    out[2] = (char)(0x80 | ((cp >> 6) & 0x3F));
    out[3] = (char)(0x80 | (cp & 0x3F));
    return 4;
}

/// encode a code point as UTF-16, returns the number of units
int
EncodeUTF16(uint cp, char16_t* out)
{
    if (cp < 0x10000)
    {
        out[0] = (char16_t)cp;
        return 1;
    }
    cp -= 0x10000;
    out[0] = (char16_t)(0xD800 | (cp >> 10));
    out[1] = (char16_t)(0xDC00 | (cp & 0x3FF));
    return 2;
}

/// decode one code point at a non-zero unit; an unpaired surrogate gives U+FFFD
uint
DecodeUTF16(const char16_t*& s)
{
    uint unit = *s++;
    if ((unit < 0xD800) || (unit > 0xDFFF))
    {
        return unit;
    }
    if ((unit <= 0xDBFF) && (*s >= 0xDC00) && (*s <= 0xDFFF))
    {
        uint low = *s++;
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    return ReplacementChar;
}

/// convert wide characters including the terminator into UTF-8, 0 when they do not fit
size_t
WideToUTF8Bytes(const char16_t* src, char* dst, size_t dstMaxBytes)
{
    size_t numBytes = 0;
    for (;;)
    {
        uint cp = (*src == 0) ? 0 : DecodeUTF16(src);
        char bytes[4];
        int num = EncodeUTF8(cp, bytes);
        if ((numBytes + num) > dstMaxBytes)
        {
            return 0;
        }
        memcpy(dst + numBytes, bytes, num);
        numBytes += num;
        if (cp == 0)
        {
            return numBytes;
        }
    }
}

/// Windows-1252 byte to code point, '?' for an unassigned byte
uint
AnsiToCodePoint(uchar c)
{
    if ((c < 0x80) || (c >= 0xA0))
    {
        return c;
    }
    uint cp = AnsiCodePageHighTable[c - 0x80];
    return (cp != 0) ? cp : (uint)UnmappableAnsiChar;
}

/// code point to Windows-1252 byte, '?' when the code page lacks it
char
CodePointToAnsi(uint cp)
{
    if ((cp < 0x80) || ((cp >= 0xA0) && (cp <= 0xFF)))
    {
        return (char)cp;
    }
    for (int i = 0; i < 32; i++)
    {
        if (AnsiCodePageHighTable[i] == cp)
        {
            return (char)(0x80 + i);
        }
    }
    return UnmappableAnsiChar;
}

/// length of the sequence a lead byte starts by its high bits, 1 for any other byte
int
LeadByteSequenceLength(uchar c)
{
    const uchar masks[5] = { 0xE0, 0xF0, 0xF8, 0xFC, 0xFE };
    for (int i = 0; i < 5; i++)
    {
        if ((c & masks[i]) == (uchar)(masks[i] << 1))
        {
            return i + 2;
        }
    }
    return 1;
}

/// true when the terminator comes before the sequence's last byte
bool
IsCutShort(const uchar* seq, int seqLen)
{
    for (int i = 1; i < seqLen; i++)
    {
        if (seq[i] == 0)
        {
            return true;
        }
    }
    return false;
}

/// a destination of limited size that counts what would not fit
struct BoundedOutput
{
    char* dst;
    SizeT maxBytes;
    SizeT written;
    SizeT length;

    /// append bytes; once something does not fit nothing more is written
    void
    Put(const char* bytes, int num)
    {
        if ((this->written == this->length) && ((this->length + num) < this->maxBytes))
        {
            memcpy(this->dst + this->written, bytes, num);
            this->written += num;
        }
        this->length += num;
    }

    /// terminate what was written, returns the length of the whole conversion
    SizeT
    Finish()
    {
        this->dst[this->written] = 0;
        return this->length;
    }
};

/// report a failed conversion to wide characters
[[noreturn]] void
WideConversionFailed(const char* src, WideConversionError error, SizeT dstMaxBytes)
{
    const char* errorText = "ERROR_INVALID_PARAMETER: May occur if src and dst are the same pointer.";
    char bufferText[64];
    if (error == InsufficientBuffer)
    {
        snprintf(bufferText, sizeof(bufferText), "ERROR_INSUFFICIENT_BUFFER dstMaxBytes: %d", dstMaxBytes);
        errorText = bufferText;
    }
    Core::Error("Win32StringConverter::UTF8ToWide() failed to convert string '%s' to wide char! Error '%s'", src, errorText);
}
} // namespace

SizeT
Win32StringConverter::UTF8ToWide(const char* src, char16_t* dst, SizeT dstMaxBytes)
{
    n_assert((0 != src) && (0 != dst) && (dstMaxBytes > 2) && ((dstMaxBytes & 1) == 0));
    if ((const void*)src == (const void*)dst)
    {
        WideConversionFailed(src, InvalidParameter, dstMaxBytes);
    }
    const SizeT maxChars = dstMaxBytes / 2 - 1;
    const uchar* s = (const uchar*)src;
    SizeT numChars = 0;
    for (;;)
    {
        uint cp = (*s == 0) ? 0 : DecodeUTF8(s);
        char16_t units[2];
        int numUnits = EncodeUTF16(cp, units);
        if ((numChars + numUnits) > maxChars)
        {
            WideConversionFailed(src, InsufficientBuffer, dstMaxBytes);
        }
        for (int i = 0; i < numUnits; i++)
        {
            dst[numChars++] = units[i];
        }
        if (cp == 0)
        {
            break;
        }
    }
    dst[numChars] = 0;
    return numChars;
}

SizeT
Win32StringConverter::UTF8ToWide(const Util::String& src, char16_t* dst, SizeT dstMaxBytes)
{
    return UTF8ToWide(src.AsCharPtr(), dst, dstMaxBytes);
}

Util::String
Win32StringConverter::WideToUTF8(const char16_t* src)
{
    n_assert(0 != src);
    char dstBuf[1024];
    size_t numBytesWritten = WideToUTF8Bytes(src, dstBuf, sizeof(dstBuf));
    if (0 == numBytesWritten)
    {
        Core::Error("Win32StringConverter::WideToUTF8(): failed to convert string!");
    }
    n_assert(numBytesWritten < sizeof(dstBuf));
    return Util::String(dstBuf);
}

SizeT
Win32StringConverter::ANSItoUTF8(const char* src, char* dst, SizeT dstMaxBytes)
{
    n_assert((0 != src) && (0 != dst) && (dstMaxBytes > 0));
    SizeT numBytes = 0;
    for (const uchar* s = (const uchar*)src; *s != 0; s++)
    {
        n_assert((numBytes + ((*s < 0x80) ? 1 : 2)) < dstMaxBytes);
        if (*s < 0x80)
        {
            dst[numBytes++] = (char)*s;
        }
        else
        {
            dst[numBytes++] = (char)(0xC0 | (*s >> 6));
            dst[numBytes++] = (char)(0x80 | (*s & 0x3F));
        }
    }
    dst[numBytes] = 0;
    return numBytes;
}

SizeT
Win32StringConverter::UTF8toANSI(char* str)
{
    n_assert(0 != str);
    const uchar* from = (const uchar*)str;
    char* to = str;
    while (*from != 0)
    {
        uchar c = *from;
        int seqLen = LeadByteSequenceLength(c);
        if (IsCutShort(from, seqLen))
        {
            break;
        }
        if (seqLen == 2)
        {
            uint cp = ((c & 0x1F) << 6) | (from[1] & 0x3F);
            *to++ = (cp < 256) ? (char)cp : UnmappableAnsiChar;
        }
        else
        {
            *to++ = (seqLen == 1) ? (char)c : UnmappableAnsiChar;
        }
        from += seqLen;
    }
    *to = 0;
    return (SizeT)strlen(str);
}

SizeT
Win32StringConverter::AnsiCodePageToUTF8(const char* src, char* dst, SizeT dstMaxBytes)
{
    n_assert((0 != src) && (0 != dst) && (dstMaxBytes > 0));
    BoundedOutput out = { dst, dstMaxBytes, 0, 0 };
    for (const uchar* s = (const uchar*)src; *s != 0; s++)
    {
        char bytes[4];
        out.Put(bytes, EncodeUTF8(AnsiToCodePoint(*s), bytes));
    }
    return out.Finish();
}

SizeT
Win32StringConverter::UTF8ToAnsiCodePage(const char* src, char* dst, SizeT dstMaxBytes)
{
    n_assert((0 != src) && (0 != dst) && (dstMaxBytes > 0));
    BoundedOutput out = { dst, dstMaxBytes, 0, 0 };
    for (const uchar* s = (const uchar*)src; *s != 0;)
    {
        char c = CodePointToAnsi(DecodeUTF8(s));
        out.Put(&c, 1);
    }
    return out.Finish();
}
