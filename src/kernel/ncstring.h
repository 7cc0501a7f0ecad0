#pragma once
//------------------------------------------------------------------------------
//  kernel/ncstring.h
//
//  The kernel's C-string helpers.
//------------------------------------------------------------------------------
#include <cstddef>

/// copy of a C string in the String Data Heap (release with Memory::Free)
char* n_strdup(const char* from);
/// copy at most len characters; dest[len - 1] is always a terminator (nothing is written for len 0)
char* n_strncpy2(char* dest, const char* src, size_t len);
/// append src to dest, whose block holds dest_size bytes
char* n_strcat(char* dest, const char* src, size_t dest_size);
/// true when the whole text matches the wildcard pattern ("*", "?", "[...]", "\")
bool n_strmatch(const char* str, const char* pat);
