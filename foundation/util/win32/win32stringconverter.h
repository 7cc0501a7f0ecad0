#pragma once
//------------------------------------------------------------------------------
//  Win32StringConverter
//
//  Conversions between UTF-8, UTF-16 (char16_t) and single-byte text.
//  Invalid UTF-8 and unpaired surrogates become U+FFFD. The ANSI code page is
//  Windows-1252; characters it cannot show become '?'.
//------------------------------------------------------------------------------
#include "core/types.h"

namespace Util
{
class String;
}

class Win32StringConverter
{
public:
    /// convert UTF-8 into at most dstMaxBytes / 2 - 1 wide characters plus a zero,
    /// returns the wide characters written including the terminator
    static SizeT UTF8ToWide(const char* src, char16_t* dst, SizeT dstMaxBytes);
    /// convert a UTF-8 string into wide characters
    static SizeT UTF8ToWide(const Util::String& src, char16_t* dst, SizeT dstMaxBytes);
    /// convert wide characters into UTF-8 of at most 1022 bytes
    static Util::String WideToUTF8(const char16_t* src);

    /// Latin-1 bytes to UTF-8: a byte b >= 0x80 becomes 0xC0 | (b >> 6), 0x80 | (b & 0x3F);
    /// dst needs 2 * strlen(src) + 1 bytes at most; returns the length written
    static SizeT ANSItoUTF8(const char* src, char* dst, SizeT dstMaxBytes);
    /// UTF-8 to single bytes in place: a two-byte sequence below 256 becomes that byte,
    /// longer sequences become '?', other bytes stay; returns the new length
    static SizeT UTF8toANSI(char* str);

    /// Windows-1252 text to UTF-8; writes at most dstMaxBytes - 1 bytes and a zero without
    /// splitting a character, returns the length of the whole conversion
    static SizeT AnsiCodePageToUTF8(const char* src, char* dst, SizeT dstMaxBytes);
    /// UTF-8 text to Windows-1252; writes at most dstMaxBytes - 1 bytes and a zero,
    /// returns the length of the whole conversion
    static SizeT UTF8ToAnsiCodePage(const char* src, char* dst, SizeT dstMaxBytes);
};
