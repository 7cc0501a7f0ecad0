#pragma once
//------------------------------------------------------------------------------
//  nXACTWaveBank
//
//  One wave bank file of the sound server, loaded whole into memory or
//  streamed from disk.
//------------------------------------------------------------------------------
#include "util/nstring.h"

namespace PlatformAudio
{
class WaveBank;
} // namespace PlatformAudio

class nXACTWaveBank
{
public:
    /// the handle of a bank that streams nothing
    static constexpr int INVALID_HANDLE_VALUE = -1;

    /// constructor
    nXACTWaveBank();
    /// destructor, closes the bank
    virtual ~nXACTWaveBank();

    /// open a bank file, in memory or streaming; closes the bank first
    bool Open(const nString& path, bool streaming);
    /// destroy the engine's bank and free the file
    void Close();
    /// true while the engine's bank exists
    bool IsValid() const;
    /// the path the bank was opened with
    const nString& GetFilename() const;
    /// true for a streaming bank
    bool IsStreaming() const;
    /// the engine's bank
    PlatformAudio::WaveBank* GetXACTWaveBank() const;

private:
    /// open a streaming bank
    bool OpenStreaming();
    /// open an in-memory bank
    bool OpenInMemory();

    nString filename;
    void* fileData;
    int fileDataSize;
    bool streaming;
    bool valid;
    int streamingFileHandle;
    PlatformAudio::WaveBank* waveBank;
};

inline bool
nXACTWaveBank::IsValid() const
{
    return this->valid;
}

inline const nString&
nXACTWaveBank::GetFilename() const
{
    return this->filename;
}

inline bool
nXACTWaveBank::IsStreaming() const
{
    return this->streaming;
}

inline PlatformAudio::WaveBank*
nXACTWaveBank::GetXACTWaveBank() const
{
    return this->waveBank;
}
