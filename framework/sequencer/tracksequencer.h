#pragma once
//------------------------------------------------------------------------------
//  Sequencer::TrackSequencer
//
//  One loaded sequence: tracks of track bars read from a track-editor
//  document and played by frame from the system time source. It loops a
//  selected frame range, stops at the end (a cutscene rests on its last
//  frame) and hands every frame to its tracks. A malformed document is
//  refused with a printed reason and leaves the sequencer empty.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/nstring.h"

class nStream;

namespace Sequencer
{
class Track;
class TrackBar;

class TrackSequencer : public Foundation::RefCounted
{
    FrameworkDeclareClass(TrackSequencer);

public:
    /// sequence types
    enum Type
    {
        CUTSCENE = 0,
        SEQUENCE = 1,
        EDITOR = 2,
    };
    /// play states
    enum PlayState
    {
        Stopped = 0,
        Playing = 1,
        Paused = 2,
    };

    /// constructor
    TrackSequencer();

    /// load "export:sequences/" + name + ".bxml"; false (with a printed reason) when it is missing or refused
    bool SetupFromFile(const nString& name);
    /// read a whole document from its root element into an empty sequencer; false leaves it empty
    bool Parse(nStream& stream);
    /// read a "GlobalParameter" element; false (nothing changed) for a malformed transformation
    bool ParseGlobalParameters(nStream& stream);
    /// append a track; it must not be in the list yet
    void AddTrack(const Ptr<Track>& track);
    /// discard all tracks and their track bars
    void Clear();
    /// start or resume playing
    void Play();
    /// pause
    void Pause();
    /// stop and rewind to frame 0
    void Stop();
    /// move to frame 0
    void Rewind();
    /// move the current frame
    void SetPlaybackPosition(float frame);
    /// one step
    void Update();
    /// deactivate every unfinished track bar, then stop
    void EndWaiting();
    /// abort every unfinished track bar, then stop
    void Abort();

    /// the play state
    PlayState GetPlayState() const;
    /// the sequence type
    Type GetType() const;
    /// set the sequence type
    void SetType(Type t);
    /// the current frame
    float GetPlaybackPosition() const;
    /// the length in frames
    int GetPlayLength() const;
    /// true while playing
    bool IsPlaying() const;
    /// frames per second
    int GetFramesPerSecond() const;
    /// first frame of the loop range
    int GetSelectionStart() const;
    /// last frame of the loop range
    int GetSelectionEnd() const;
    /// true when the selection loops
    bool GetRepeat() const;
    /// let the selection loop or not
    void SetRepeat(bool b);
    /// number of passes, 0 for endless
    int GetNumOfRepeats() const;
    /// passes made so far
    int GetRepeatCounter() const;
    /// set the passes made so far
    void SetRepeatCounter(int n);
    /// true in screenshot mode
    bool IsScreenShotMode() const;
    /// true after a document was read
    bool IsSetup() const;
    /// the sequence file's name
    const nString& GetName() const;
    /// the transformation of the whole sequence
    const matrix44& GetGlobalTransform() const;
    /// set the transformation of the whole sequence
    void SetGlobalTransform(const matrix44& m);

    /// a copy of the tracks
    Util::Array<Ptr<Track>> GetTracks() const;
    /// the first track of an id, or null
    Ptr<Track> FindTrackById(int id) const;
    /// the first track bar of a guid, or null
    Ptr<TrackBar> FindTrackBarByGuid(const nGuid& guid) const;
    /// the track bars whose guid is listed, in track order, each once
    Util::Array<Ptr<TrackBar>> GetTrackBarsByGuids(const Util::Array<nGuid>& guids) const;
    /// all track bars in track order
    Util::Array<Ptr<TrackBar>> GetAllTrackBars() const;
    /// the track bars covering the current frame, muted ones included
    Util::Array<Ptr<TrackBar>> GetCurrentTrackBars() const;
    /// the track bars covering a frame, muted ones included
    Util::Array<Ptr<TrackBar>> GetTrackBarsAtFrame(float frame) const;

protected:
    /// destructor
    virtual ~TrackSequencer();

private:
    /// the system time
    static double Now();
    /// true when this is the sequencer manager's editor sequence
    bool IsManagerEditorSequence() const;
    /// read the children of a "TrackList"
    bool ParseTrackList(nStream& stream);
    /// update every track at the current frame
    void UpdateTracks();
    /// false, printing the reason once per play, for a cutscene or a selection outside the sequence
    bool CanLoop();
    /// print why the selection does not loop, once per play
    void RefuseLoop(const char* reason);
    /// one playing step with the loop range
    void UpdateLooping();
    /// one playing step without looping
    void UpdatePlaying();
    /// the two still-frame passes of a standing editor sequence
    void UpdateStanding();

    PlayState playState;
    Type type;
    double startTime;
    bool isScreenShotMode;
    double elapsedTime;
    int framesPerSecond;
    bool repeat;
    int numOfRepeats;
    int selectionStart;
    int selectionEnd;
    int repeatCounter;
    int playLength;
    float playbackPosition;
    bool isSetup;
    bool loopRefused;
    matrix44 globalTransform;
    nString name;
    Util::Array<Ptr<Track>> trackArray;
};

//------------------------------------------------------------------------------
inline TrackSequencer::PlayState
TrackSequencer::GetPlayState() const
{
    return this->playState;
}

inline TrackSequencer::Type
TrackSequencer::GetType() const
{
    return this->type;
}

inline void
TrackSequencer::SetType(Type t)
{
    this->type = t;
}

inline float
TrackSequencer::GetPlaybackPosition() const
{
    return this->playbackPosition;
}

inline int
TrackSequencer::GetPlayLength() const
{
    return this->playLength;
}

inline bool
TrackSequencer::IsPlaying() const
{
    return Playing == this->playState;
}

inline int
TrackSequencer::GetFramesPerSecond() const
{
    return this->framesPerSecond;
}

inline int
TrackSequencer::GetSelectionStart() const
{
    return this->selectionStart;
}

inline int
TrackSequencer::GetSelectionEnd() const
{
    return this->selectionEnd;
}

inline bool
TrackSequencer::GetRepeat() const
{
    return this->repeat;
}

inline void
TrackSequencer::SetRepeat(bool b)
{
    this->repeat = b;
}

inline int
TrackSequencer::GetNumOfRepeats() const
{
    return this->numOfRepeats;
}

inline int
TrackSequencer::GetRepeatCounter() const
{
    return this->repeatCounter;
}

inline void
TrackSequencer::SetRepeatCounter(int n)
{
    this->repeatCounter = n;
}

inline bool
TrackSequencer::IsScreenShotMode() const
{
    return this->isScreenShotMode;
}

inline bool
TrackSequencer::IsSetup() const
{
    return this->isSetup;
}

inline const nString&
TrackSequencer::GetName() const
{
    return this->name;
}

inline const matrix44&
TrackSequencer::GetGlobalTransform() const
{
    return this->globalTransform;
}

inline void
TrackSequencer::SetGlobalTransform(const matrix44& m)
{
    this->globalTransform = m;
}
} // namespace Sequencer
