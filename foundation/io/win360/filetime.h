#pragma once
//------------------------------------------------------------------------------
//  IO::FileTime
//
//  A file's last write time as a 64-bit count of 100-nanosecond ticks since
//  1601-01-01 UTC, held as two 32-bit words (low, then high); all zero when
//  unknown.
//------------------------------------------------------------------------------
#include "core/types.h"

#include <cstdint>

namespace IO
{
class FileTime
{
public:
    /// zero time (unknown)
    FileTime();
    /// time from its two words
    FileTime(uint low, uint high);

    /// equal ticks
    bool operator==(const FileTime& rhs) const;
    /// different ticks
    bool operator!=(const FileTime& rhs) const;
    /// earlier
    bool operator<(const FileTime& rhs) const;
    /// later
    bool operator>(const FileTime& rhs) const;
    /// earlier or equal
    bool operator<=(const FileTime& rhs) const;
    /// later or equal
    bool operator>=(const FileTime& rhs) const;

    /// 100-nanosecond ticks since 1601
    uint64_t GetTicks() const;
    /// time of a tick count since 1601
    static FileTime FromTicks(uint64_t ticks);
    /// time of seconds and nanoseconds since 1970 (UTC); times before 1601 give zero
    static FileTime FromUnixTime(int64_t seconds, long nanoseconds);
    /// seconds and nanoseconds since 1970 (UTC)
    void ToUnixTime(int64_t& outSeconds, long& outNanoseconds) const;

    /// seconds from 1601-01-01 to 1970-01-01
    static const int64_t UnixEpochSeconds = 11644473600LL;
    /// ticks per second
    static const int64_t TicksPerSecond = 10000000LL;

    uint lowDateTime;
    uint highDateTime;
};

inline
FileTime::FileTime() :
    lowDateTime(0),
    highDateTime(0)
{
}

inline
FileTime::FileTime(uint low, uint high) :
    lowDateTime(low),
    highDateTime(high)
{
}

inline uint64_t
FileTime::GetTicks() const
{
    return ((uint64_t)this->highDateTime << 32) | (uint64_t)this->lowDateTime;
}

inline FileTime
FileTime::FromTicks(uint64_t ticks)
{
    return FileTime((uint)(ticks & 0xffffffffu), (uint)(ticks >> 32));
}

inline bool
FileTime::operator==(const FileTime& rhs) const
{
    return this->GetTicks() == rhs.GetTicks();
}

inline bool
FileTime::operator!=(const FileTime& rhs) const
{
    return this->GetTicks() != rhs.GetTicks();
}

inline bool
FileTime::operator<(const FileTime& rhs) const
{
    return this->GetTicks() < rhs.GetTicks();
}

inline bool
FileTime::operator>(const FileTime& rhs) const
{
    return this->GetTicks() > rhs.GetTicks();
}

inline bool
FileTime::operator<=(const FileTime& rhs) const
{
    return this->GetTicks() <= rhs.GetTicks();
}

inline bool
FileTime::operator>=(const FileTime& rhs) const
{
    return this->GetTicks() >= rhs.GetTicks();
}

inline FileTime
FileTime::FromUnixTime(int64_t seconds, long nanoseconds)
{
    if (seconds < -UnixEpochSeconds)
    {
        return FileTime();
    }
    uint64_t ticks = (uint64_t)(seconds + UnixEpochSeconds) * (uint64_t)TicksPerSecond + (uint64_t)(nanoseconds / 100);
    return FromTicks(ticks);
}

inline void
FileTime::ToUnixTime(int64_t& outSeconds, long& outNanoseconds) const
{
    uint64_t ticks = this->GetTicks();
    outSeconds = (int64_t)(ticks / (uint64_t)TicksPerSecond) - UnixEpochSeconds;
    outNanoseconds = (long)(ticks % (uint64_t)TicksPerSecond) * 100;
}
} // namespace IO
