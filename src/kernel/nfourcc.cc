//------------------------------------------------------------------------------
//  kernel/nfourcc.cc
//------------------------------------------------------------------------------
#include "kernel/nfourcc.h"
#include "core/debug.h"

#include <cstring>

// Packs four characters into a 32-bit code and unpacks them, character i sitting at bit 8 * i both
// ways.
uint32_t
n_strtofourcc(const char* str)
{
    n_assert(str);
    n_assert(strlen(str) == 4);
    // Going through unsigned char keeps a character above 127 from sign-extending over the higher
    // bytes.
    return (uint32_t)(unsigned char)str[0] |
           ((uint32_t)(unsigned char)str[1] << 8) |
           ((uint32_t)(unsigned char)str[2] << 16) |
           ((uint32_t)(unsigned char)str[3] << 24);
}

const char*
n_fourcctostr(uint32_t fourcc)
{
    static char buf[5];
    for (int i = 0; i < 4; i++)
    {
        buf[i] = (char)((fourcc >> (8 * i)) & 0xFF);
    }
    buf[4] = 0;
    return buf;
}
