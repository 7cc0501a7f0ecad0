#pragma once
//------------------------------------------------------------------------------
//  Util::FourCC
//
//  A four-character code held as one 32-bit value, the first character in the
//  most significant byte ('CORS' is 0x434F5253). The value 0 is invalid.
//------------------------------------------------------------------------------
#include "core/types.h"

#include <cstdint>

namespace Util
{
class String;

class FourCC
{
public:
    /// construct invalid
    FourCC();
    /// construct from a 32-bit value
    FourCC(uint32_t f);

    /// equality
    bool operator==(const FourCC& rhs) const;
    /// inequality
    bool operator!=(const FourCC& rhs) const;
    /// ordered by value
    bool operator<(const FourCC& rhs) const;
    /// ordered by value
    bool operator>(const FourCC& rhs) const;

    /// true when not 0
    bool IsValid() const;
    /// set the 32-bit value
    void SetFromUInt(uint32_t f);
    /// the 32-bit value
    uint32_t AsUInt() const;
    /// set from four characters
    void SetFromString(const Util::String& str);
    /// the four characters
    Util::String AsString() const;

    /// the four characters of a code
    static Util::String ToString(const FourCC& f);
    /// a code from four characters
    static FourCC FromString(const Util::String& str);

private:
    uint32_t fourCC;
};

//------------------------------------------------------------------------------
inline
FourCC::FourCC() :
    fourCC(0)
{
}

inline
FourCC::FourCC(uint32_t f) :
    fourCC(f)
{
}

inline bool
FourCC::operator==(const FourCC& rhs) const
{
    return this->fourCC == rhs.fourCC;
}

inline bool
FourCC::operator!=(const FourCC& rhs) const
{
    return this->fourCC != rhs.fourCC;
}

inline bool
FourCC::operator<(const FourCC& rhs) const
{
    return this->fourCC < rhs.fourCC;
}

inline bool
FourCC::operator>(const FourCC& rhs) const
{
    return this->fourCC > rhs.fourCC;
}

inline bool
FourCC::IsValid() const
{
    return 0 != this->fourCC;
}

inline void
FourCC::SetFromUInt(uint32_t f)
{
    this->fourCC = f;
}

inline uint32_t
FourCC::AsUInt() const
{
    return this->fourCC;
}
} // namespace Util
