#pragma once
//------------------------------------------------------------------------------
//  nAudioServer3
//
//  The engine's audio server: five sound categories with a volume each and
//  muting, the audio frame bracket, and the virtual interface through which
//  sounds start, update, stop and pause, the listener is passed on and one
//  cue plays on a background thread. The base does what needs no sound
//  engine; nXACTSoundServer3 does the rest.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"
#include "util/nstring.h"

class nListener3;
class nSound3;

class nAudioServer3 : public nRoot
{
public:
    enum Category
    {
        Effect = 0,
        Music,
        Speech,
        Ambient,
        UI,

        NumCategorys
    };

    /// constructor, records the singleton
    nAudioServer3();
    /// destructor, clears the singleton
    virtual ~nAudioServer3();
    /// the singleton
    static nAudioServer3* Instance();
    /// true while a server exists
    static bool HasInstance();

    /// open the server
    virtual bool Open();
    /// close the server
    virtual void Close();
    /// stop every playing sound instance
    virtual void StopAllSounds();
    /// begin the audio frame at a time
    virtual bool BeginScene(double time);
    /// true between BeginScene and EndScene
    virtual bool InBeginScene() const;
    /// pass the listener on
    virtual void UpdateListener(const nListener3& listener);
    /// start a sound
    virtual void StartSound(nSound3* s);
    /// update a sound
    virtual void UpdateSound(nSound3* s);
    /// stop a sound
    virtual void StopSound(nSound3* s);
    /// pause a sound
    virtual void PauseSound(nSound3* s);
    /// end the audio frame
    virtual void EndScene();
    /// play a cue on the background thread
    virtual void PlayCueAsync(const char* soundName);
    /// stop the background cue
    virtual void StopCueAsync();
    /// true while the background cue's thread runs
    virtual bool IsCueAsyncPlaying();
    /// update every playing sound instance
    virtual void UpdateAllSounds();
    /// stop the sounds of a category
    virtual void StopSoundsOfCategory(int category, bool immediate);
    /// pause or resume the sounds of a category
    virtual void PauseSoundsOfCategory(int category, bool pause);
    /// a new sound object
    virtual nSound3* NewSound();
    /// a factory slot nothing calls
    virtual nSound3* NewSoundOfKind(int kind);

    /// true while open
    bool IsOpen() const;
    /// set a category's volume (0..1) and mark it changed
    void SetCategoryVolume(int category, float volume);
    /// a category's volume
    float GetCategoryVolume(int category) const;
    /// true when a category's volume changed since the flag was cleared
    bool IsCategoryVolumeChanged(int category) const;
    /// clear a category's volume changed flag
    void ClearCategoryVolumeChanged(int category);
    /// set every volume to 0, keeping the volumes for Unmute
    void Mute();
    /// restore the volumes of Mute
    void Unmute();
    /// true between Mute and Unmute
    bool IsMuted() const;
    /// a category's volume as the player set it: while muted, the volume kept for Unmute
    float GetKeptCategoryVolume(int category) const;
    /// set a category's volume as the player sets it: while muted, only the volume kept for Unmute
    void SetKeptCategoryVolume(int category, float volume);
    /// the time of the last BeginScene
    double GetTime() const;
    /// a category's name
    static nString CategoryToString(int category);
    /// the category of a name, compared case-sensitively
    static int StringToCategory(const nString& name);

protected:
    bool isOpen;
    bool inBeginScene;

private:
    static nAudioServer3* Singleton;

    float categoryVolumes[NumCategorys];
    bool volumeChanged[NumCategorys];
    float savedVolumes[NumCategorys];
    bool isMuted;
    double time;
};

inline bool
nAudioServer3::IsOpen() const
{
    return this->isOpen;
}

inline bool
nAudioServer3::IsMuted() const
{
    return this->isMuted;
}

inline double
nAudioServer3::GetTime() const
{
    return this->time;
}
