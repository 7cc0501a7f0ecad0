#pragma once
//------------------------------------------------------------------------------
//  nXACTSoundBank
//
//  One sound bank file of the sound server, held in memory, with access to
//  its cues.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "util/nstring.h"
#include "util/stringatom.h"

namespace PlatformAudio
{
class SoundBank;
} // namespace PlatformAudio

class nXACTSoundBank
{
public:
    /// constructor
    nXACTSoundBank();
    /// destructor, closes the bank
    virtual ~nXACTSoundBank();

    /// open a bank file; false when it cannot be read
    bool Open(const nString& path);
    /// destroy the engine's bank and free the file
    void Close();
    /// true while the engine's bank exists
    bool IsInitialized() const;
    /// the path the bank was opened with
    const nString& GetFilename() const;
    /// the engine's bank
    PlatformAudio::SoundBank* GetXACTSoundBank() const;

    /// number of cues
    int GetNumCues() const;
    /// a cue's name
    Util::StringAtom GetCueName(int cueIndex) const;
    /// a cue's index, 0xFFFF when unknown
    PlatformAudio::Index GetCueIndex(const nString& name) const;
    /// true when the bank has a cue
    bool HasCue(const nString& name) const;
    /// play a cue to its end without keeping it
    bool Play(PlatformAudio::Index cueIndex, uint32_t timeOffset);
    /// stop every instance of a cue at its release
    void Stop(PlatformAudio::Index cueIndex);
    /// stop every instance of a cue at once
    void StopImmediate(PlatformAudio::Index cueIndex);
    /// true while an instance of the bank lives
    bool IsInUse() const;

private:
    PlatformAudio::SoundBank* soundBank;
    nString filename;
    void* fileData;
    int fileDataSize;
    bool initialized;
};

inline bool
nXACTSoundBank::IsInitialized() const
{
    return this->initialized;
}

inline const nString&
nXACTSoundBank::GetFilename() const
{
    return this->filename;
}

inline PlatformAudio::SoundBank*
nXACTSoundBank::GetXACTSoundBank() const
{
    return this->soundBank;
}
