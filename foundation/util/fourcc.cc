//------------------------------------------------------------------------------
//  util/fourcc.cc
//------------------------------------------------------------------------------
#include "util/fourcc.h"
#include "core/debug.h"
#include "util/string.h"

namespace Util
{

// Converts a code to and from its four-character text; the two members forward to the static
// functions.
void
FourCC::SetFromString(const Util::String& str)
{
    *this = FromString(str);
}

Util::String
FourCC::AsString() const
{
    return ToString(*this);
}

Util::String
FourCC::ToString(const FourCC& f)
{
    n_assert(0 != f.fourCC);
    char chars[5];
    for (int i = 0; i < 4; i++)
    {
        // Shifts of 24, 16, 8 and 0 take the top byte first, so 0x434F5253 gives CORS.
        chars[i] = (char)((f.fourCC >> (24 - 8 * i)) & 0xFF);
    }
    chars[4] = 0;
    return Util::String(chars);
}

FourCC
FourCC::FromString(const Util::String& str)
{
    n_assert(str.Length() == 4);
    uint32_t value = 0;
    for (IndexT i = 0; i < 4; i++)
    {
        // Without the uchar cast, a negative char would sign-extend and overwrite the characters
        // already shifted in.
        value = (value << 8) | (uchar)str[i];
    }
    return FourCC(value);
}

} // namespace Util
