#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio types
//
//  Result codes, flags, state bits and the plain records of the cue engine's
//  interface. Failures are negative results; 0 or more is success.
//------------------------------------------------------------------------------
#include <cstdint>

namespace PlatformAudio
{
using Result = int32_t;
using Index = uint16_t;

/// no such cue, wave, category or variable
constexpr Index IndexNone = 0xFFFF;

constexpr Result Ok = 0;
constexpr Result XACTENGINE_E_OUTOFMEMORY = (Result)0x8007000E;
constexpr Result XACTENGINE_E_FAIL = (Result)0x80004005;
constexpr Result XACTENGINE_E_INSTANCELIMITFAILTOPLAY = (Result)0x8AC70008;
constexpr Result XACTENGINE_E_NOTIMPL = (Result)0x8AC7F001;
constexpr Result XACTENGINE_E_INVALIDARG = (Result)0x8AC7F002;
constexpr Result XACTENGINE_E_ALREADYINITIALIZED = (Result)0x8AC7F003;
constexpr Result XACTENGINE_E_NOTINITIALIZED = (Result)0x8AC7F004;
constexpr Result XACTENGINE_E_EXPIRED = (Result)0x8AC7F005;
constexpr Result XACTENGINE_E_NONOTIFICATIONCALLBACK = (Result)0x8AC7F006;
constexpr Result XACTENGINE_E_NOTIFICATIONREGISTERED = (Result)0x8AC7F007;
constexpr Result XACTENGINE_E_INVALIDUSAGE = (Result)0x8AC7F008;
constexpr Result XACTENGINE_E_INVALIDDATA = (Result)0x8AC7F009;
constexpr Result XACTENGINE_E_NOGLOBALSETTINGS = (Result)0x8AC7F00A;
constexpr Result XACTENGINE_E_INVALIDVARIABLEINDEX = (Result)0x8AC7F00B;
constexpr Result XACTENGINE_E_INVALIDCATEGORY = (Result)0x8AC7F00C;
constexpr Result XACTENGINE_E_INVALIDCUEINDEX = (Result)0x8AC7F00D;
constexpr Result XACTENGINE_E_INVALIDWAVEINDEX = (Result)0x8AC7F00E;
constexpr Result XACTENGINE_E_INVALIDTRACKINDEX = (Result)0x8AC7F00F;
constexpr Result XACTENGINE_E_INVALIDSOUNDOFFSETORINDEX = (Result)0x8AC7F010;
constexpr Result XACTENGINE_E_READFILE = (Result)0x8AC7F011;
constexpr Result XACTENGINE_E_UNKNOWNEVENT = (Result)0x8AC7F012;
constexpr Result XACTENGINE_E_INCALLBACK = (Result)0x8AC7F013;
constexpr Result XACTENGINE_E_NOWAVEBANK = (Result)0x8AC7F014;
constexpr Result XACTENGINE_E_SELECTVARIATION = (Result)0x8AC7F015;
constexpr Result XACTENGINE_E_AUDITION_WRITEFILE = (Result)0x8AC7F016;
constexpr Result XACTENGINE_E_AUDITION_NOSOUNDBANK = (Result)0x8AC7F017;
constexpr Result XACTENGINE_E_AUDITION_INVALIDRPCINDEX = (Result)0x8AC7F018;
constexpr Result XACTENGINE_E_AUDITION_MISSINGDATA = (Result)0x8AC7F019;
constexpr Result XACTENGINE_E_AUDITION_UNKNOWNCOMMAND = (Result)0x8AC7F01A;

/// engine creation flags
constexpr uint32_t CreateAudition = 1;
constexpr uint32_t CreateDebug = 2;

/// stop flag: end at once instead of at the next DoWork
constexpr uint32_t StopImmediate = 1;
/// wave preparation flag: the play offset is in milliseconds
constexpr uint32_t UnitsMs = 4;
/// loop count that repeats forever
constexpr uint32_t LoopInfinite = 255;

/// cue and wave state bits
constexpr uint32_t StatePreparing = 0x02;
constexpr uint32_t StatePrepared = 0x04;
constexpr uint32_t StatePlaying = 0x08;
constexpr uint32_t StateStopping = 0x10;
constexpr uint32_t StateStopped = 0x20;
constexpr uint32_t StatePaused = 0x40;
/// bank state bit: a cue or wave of the bank is alive
constexpr uint32_t StateInUse = 0x80;

/// the mixer's output
constexpr uint32_t MixRate = 48000;
constexpr uint16_t MixChannels = 2;
/// the largest number of source channels
constexpr uint16_t MaxChannels = 8;
/// streaming: one packet is this many units of StreamUnitBytes
constexpr uint32_t StreamUnitBytes = 2048;

struct RendererDetails
{
    char rendererId[256];
    char displayName[256];
    bool defaultDevice;
};

struct RuntimeParameters
{
    uint32_t lookAheadTime;     // milliseconds buffered before a stream counts as prepared
    const void* globalSettingsBuffer;
    uint32_t globalSettingsBufferSize;
    uint32_t globalSettingsFlags;
    uint32_t globalSettingsAllocAttributes;
    const char* rendererId;
};

struct MixFormat
{
    uint16_t channels;
    uint32_t samplesPerSec;
    uint16_t bitsPerSample;
    uint32_t channelMask;
};

struct StreamingParameters
{
    int file;                   // open file descriptor, read with pread
    uint32_t offset;            // bank start inside the file
    uint32_t flags;
    uint16_t packetSize;        // units of StreamUnitBytes read at once
};

struct Vector3
{
    float x, y, z;
};

struct Listener
{
    Vector3 orientFront;
    Vector3 orientTop;
    Vector3 position;
    Vector3 velocity;
};

struct Emitter
{
    Vector3 orientFront;
    Vector3 orientTop;
    Vector3 position;
    Vector3 velocity;
    uint32_t channelCount;
    float innerRadius;
    float innerRadiusAngle;
    float channelRadius;
    float curveDistanceScaler;
    float dopplerScaler;
};

struct DspSettings
{
    float* matrixCoefficients;  // srcChannelCount x dstChannelCount, row per source channel
    uint32_t srcChannelCount;
    uint32_t dstChannelCount;
    float dopplerFactor;
    float emitterToListenerAngle;   // radians
    float emitterToListenerDistance;
};

/// the 3D calculation's state: the speed of sound and the output channel mask
struct Instance3D
{
    uint8_t bytes[20];
};

struct CueProperties
{
    char friendlyName[64];
    Index numVariations;
    uint8_t maxInstances;       // 0: no limit
    uint8_t currentInstances;
};

struct CueInstanceProperties
{
    Index variationIndex;
    Index category;             // IndexNone when the cue has no known category
    uint32_t durationMs;        // the active variation's wave length
    uint8_t loopCount;
};

struct WaveProperties
{
    char friendlyName[64];
    uint32_t format;            // bits 0-1 tag (0 PCM), 2-4 channels - 1, 5-22 rate, 23-30 block align, 31 16-bit
    uint32_t durationInSamples;
    bool streaming;
};
} // namespace PlatformAudio
