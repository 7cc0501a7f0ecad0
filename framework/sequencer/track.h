#pragma once
//------------------------------------------------------------------------------
//  Sequencer::Track
//
//  A list of track bars of one sequence. Each update finds the track bars
//  covering the rounded frame, hands over from one to the next where two
//  overlap (the later-starting one is current), deactivates the one that
//  was left and gives the current one the exact frame. A document that puts
//  more than two unmuted track bars of a track over one frame is refused.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/nstring.h"

class nStream;

namespace Sequencer
{
class TrackBar;
class TrackSequencer;

class Track : public Foundation::RefCounted
{
    FrameworkDeclareClass(Track);

public:
    /// constructor
    Track();

    /// first still-frame pass: the unmuted track bars covering the exact frame
    virtual void OnEditFrame(float frame);
    /// second still-frame pass
    virtual void OnPostEditFrame(float frame);
    /// the whole document has been read
    virtual void OnSequenceLoaded();

    /// read a "Track" element and its track bars; false (with a printed reason) refuses the document
    bool Parse(nStream& stream);
    /// activate, hand over, deactivate and feed the track bars for a frame
    void Update(float frame);
    /// false when more than two unmuted track bars cover one frame
    bool CheckOverlaps() const;
    /// discard every track bar and drop the sequence
    void Clear();
    /// append a track bar; it must not be in the track yet
    void AddTrackBar(const Ptr<TrackBar>& trackBar);
    /// remove the track bars whose guid equals the given one's
    void RemoveTrackBar(const Ptr<TrackBar>& trackBar);
    /// the owning sequence
    const Ptr<TrackSequencer>& GetSequencer() const;
    /// set the owning sequence
    void SetSequencer(const Ptr<TrackSequencer>& sequencer);
    /// number of track bars
    int GetNumTrackBars() const;
    /// track bar at an index
    const Ptr<TrackBar>& GetTrackBarAt(int index) const;
    /// a copy of the track bars
    Util::Array<Ptr<TrackBar>> GetTrackBars() const;
    /// the document's id
    int GetId() const;
    /// true when muted
    bool IsMuted() const;
    /// mute or unmute
    void SetMute(bool b);
    /// the ids of the child tracks as texts
    const Util::Array<nString>& GetChilds() const;

protected:
    /// destructor
    virtual ~Track();

private:
    /// set up, read and append one track bar; false when it refuses its element
    bool ReadTrackBar(nStream& stream, const Ptr<TrackBar>& bar);
    /// hand over between the two covering track bars
    void HandOver(TrackBar* first, TrackBar* second);
    /// make one covering track bar current
    void TakeOver(TrackBar* bar);

    bool mute;
    int id;
    Util::Array<Ptr<TrackBar>> trackBarArray;
    Ptr<TrackSequencer> sequencer;
    bool isSetup;
    Util::Array<TrackBar*> activeTrackBars;
    TrackBar* leavingTrackBar;
    TrackBar* currentTrackBar;
    Util::Array<nString> childs;
};

//------------------------------------------------------------------------------
inline const Ptr<TrackSequencer>&
Track::GetSequencer() const
{
    return this->sequencer;
}

inline int
Track::GetNumTrackBars() const
{
    return this->trackBarArray.Size();
}

inline const Ptr<TrackBar>&
Track::GetTrackBarAt(int index) const
{
    return this->trackBarArray[index];
}

inline Util::Array<Ptr<TrackBar>>
Track::GetTrackBars() const
{
    return this->trackBarArray;
}

inline int
Track::GetId() const
{
    return this->id;
}

inline bool
Track::IsMuted() const
{
    return this->mute;
}

inline void
Track::SetMute(bool b)
{
    this->mute = b;
}

inline const Util::Array<nString>&
Track::GetChilds() const
{
    return this->childs;
}
} // namespace Sequencer
