#pragma once
//------------------------------------------------------------------------------
//  Input results
//
//  Result codes of the input layer: 0 and positive values succeed, negative
//  ones fail. Codes that share a value are one result.
//------------------------------------------------------------------------------
#include <cstdint>

namespace Input
{
enum Result : int32_t
{
    Ok = 0,
    /// success; for reads: records were lost since the last read
    BufferOverflow = 1,
    PolledDevice = 2,
    DownloadSkipped = 3,
    EffectRestarted = 4,
    Truncated = 8,
    SettingsNotSaved = 0x0B,
    TruncatedAndRestarted = 0x0C,
    WriteProtect = 0x13,

    Pending = (int32_t)0x8000000A,
    Unsupported = (int32_t)0x80004001,
    NoInterface = (int32_t)0x80004002,
    BadPointer = (int32_t)0x80004003,
    Generic = (int32_t)0x80004005,
    NoAggregation = (int32_t)0x80040110,
    DeviceNotRegistered = (int32_t)0x80040154,
    DeviceFull = (int32_t)0x80040201,
    MoreData = (int32_t)0x80040202,
    NotDownloaded = (int32_t)0x80040203,
    HasEffects = (int32_t)0x80040204,
    NotExclusiveAcquired = (int32_t)0x80040205,
    IncompleteEffect = (int32_t)0x80040206,
    NotBuffered = (int32_t)0x80040207,
    EffectPlaying = (int32_t)0x80040208,
    Unplugged = (int32_t)0x80040209,
    ReportFull = (int32_t)0x8004020A,
    MapFileFail = (int32_t)0x8004020B,
    NotFound = (int32_t)0x80070002,
    /// also: another application has priority, the device is read-only
    HandleExists = (int32_t)0x80070005,
    BadHandle = (int32_t)0x80070006,
    NotAcquired = (int32_t)0x8007000C,
    OutOfMemory = (int32_t)0x8007000E,
    NotInitialized = (int32_t)0x80070015,
    InputLost = (int32_t)0x8007001E,
    InvalidParam = (int32_t)0x80070057,
    BadDriverVersion = (int32_t)0x80070077,
    Acquired = (int32_t)0x800700AA,
    OldVersion = (int32_t)0x8007047E,
    BetaVersion = (int32_t)0x80070481,
    AlreadyInitialized = (int32_t)0x800704DF,
};

/// true for the success codes
inline bool
Succeeded(Result r)
{
    return r >= 0;
}
} // namespace Input
