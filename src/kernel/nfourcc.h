#pragma once
//------------------------------------------------------------------------------
//  kernel/nfourcc.h
//
//  The kernel's four-character codes: the first character is the lowest byte.
//------------------------------------------------------------------------------
#include <cstdint>

/// the code of a four-character text
uint32_t n_strtofourcc(const char* str);
/// the four characters of a code, in a static buffer the next call overwrites
const char* n_fourcctostr(uint32_t fourcc);
