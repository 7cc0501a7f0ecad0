//------------------------------------------------------------------------------
//  plaintext.cc
//------------------------------------------------------------------------------
#include "plaintext.h"

namespace Tarnhold
{
// Blanks control characters in a copy, one for one, so the length stays the same.
nString
PlainText::FromPeer(const nString& text)
{
    nString plain = text;
    for (int i = 0; i < plain.Length(); i++)
    {
        // Unsigned, so that bytes from 128 up don't count as below 32 where char is signed.
        const unsigned char c = (unsigned char)plain[i];
        if ((c < 32) || (127 == c))
        {
            plain[i] = ' ';
        }
    }
    return plain;
}
} // namespace Tarnhold
