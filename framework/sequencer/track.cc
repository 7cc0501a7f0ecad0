//------------------------------------------------------------------------------
//  sequencer/track.cc
//------------------------------------------------------------------------------
#include "sequencer/track.h"
#include "sequencer/trackbar.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

#include <cmath>

namespace Sequencer
{
// Reads a track and decides which of its bars runs at a frame. Parse fills the bar list; Update
// sorts the bars into covering and left ones, and HandOver or TakeOver switches activity before
// the current bar gets OnFrame. The active, leaving and current pointers are scratch values
// rebuilt by Update; what lasts between frames is the active flag in the bars.
FrameworkImplementClass(Sequencer::Track, Foundation::RefCounted);

Track::Track() :
    mute(false),
    id(-1),
    isSetup(false),
    activeTrackBars(2, 2),
    leavingTrackBar(nullptr),
    currentTrackBar(nullptr)
{
}

Track::~Track()
{
}

// The exact frame is compared here, while Update rounds: at 10.4 a bar ending at 10 gets no edit
// pass. Overlapping bars are both called, and the track's own mute is not consulted.
void
Track::OnEditFrame(float frame)
{
    for (const Ptr<TrackBar>& bar : this->trackBarArray)
    {
        if (!bar->IsMuted() && bar->Covers(frame))
        {
            bar->OnEditFrame(frame);
        }
    }
}

void
Track::OnPostEditFrame(float frame)
{
    for (const Ptr<TrackBar>& bar : this->trackBarArray)
    {
        if (!bar->IsMuted() && bar->Covers(frame))
        {
            bar->OnPostEditFrame(frame);
        }
    }
}

void
Track::OnSequenceLoaded()
{
    for (const Ptr<TrackBar>& bar : this->trackBarArray)
    {
        bar->OnSequenceLoaded();
    }
}

bool
Track::Parse(nStream& stream)
{
    n_assert(!this->isSetup);
    n_assert(stream.IsOpen());
    if (stream.HasAttr("id"))
    {
        this->id = stream.GetInt("id");
    }
    if (stream.HasAttr("mute"))
    {
        this->mute = stream.GetBool("mute");
    }
    if (stream.HasAttr("childs"))
    {
        this->childs = stream.GetString("childs").Tokenize(";");
    }
    if (this->id < 0)
    {
        n_printf("Sequencer::Track::Parse(): Id not valid. (this->id >= 0)\n");
        return false;
    }
    if (stream.SetToFirstChild("TrackBar"))
    {
        do
        {
            Ptr<TrackBar> bar = TrackBar::Create(stream);
            // Create gives null for an unknown or unsuitable class, and such an element is skipped
            // so the rest still loads; a missing type or a bar that refuses its element fails the
            // whole track.
            if (!stream.HasAttr("type") || (bar.isvalid() && !this->ReadTrackBar(stream, bar)))
            {
                XmlAttrParser::RequireAttrs(stream, { "type" });
                stream.SetToParent();
                this->Clear();
                return false;
            }
        } while (stream.SetToNextChild("TrackBar"));
    }
    if (!this->CheckOverlaps())
    {
        this->Clear();
        return false;
    }
    this->isSetup = true;
    return true;
}

bool
Track::ReadTrackBar(nStream& stream, const Ptr<TrackBar>& bar)
{
    // The track is set first because ParseAttributes may reach the sequence through it. A refused
    // bar is not in the list yet, so Clear would miss it and it is discarded here.
    bar->SetTrack(this);
    if (!bar->Parse(stream) || !bar->ParseAttributes(stream))
    {
        bar->Discard();
        return false;
    }
    this->AddTrackBar(bar);
    return true;
}

bool
Track::CheckOverlaps() const
{
    // the most track bars overlap at one of their start frames
    for (const Ptr<TrackBar>& bar : this->trackBarArray)
    {
        if (bar->IsMuted())
        {
            continue;
        }
        int covering = 0;
        for (const Ptr<TrackBar>& other : this->trackBarArray)
        {
            // Both ends are inclusive and the bar counts itself: with bars 0-10, 5-15 and 10-20
            // the count at frame 10 is 3, too many; starting the last at 11 gives 2.
            if (!other->IsMuted() && (other->GetStartFrame() <= bar->GetStartFrame()) && (bar->GetStartFrame() <= other->GetEndFrame()))
            {
                covering++;
            }
        }
        if (covering > 2)
        {
            n_printf("Sequencer::Track::Parse(): %d track bars of track %d cover frame %d (this->activeTrackBars.Size() <= 2)\n",
                covering, this->id, bar->GetStartFrame());
            return false;
        }
    }
    return true;
}

void
Track::Update(float frame)
{
    if (this->mute)
    {
        return;
    }
    // Rounding closes the gap between neighbouring bars: with 0-10 and 11-20, frame 10.4 becomes
    // 10 and 10.5 becomes 11, so one of them covers it.
    const float rounded = std::trunc(frame + 0.5f);
    this->activeTrackBars.Reset();
    this->leavingTrackBar = nullptr;
    this->currentTrackBar = nullptr;
    for (const Ptr<TrackBar>& bar : this->trackBarArray)
    {
        if (bar->IsMuted())
        {
            continue;
        }
        if (bar->Covers(rounded))
        {
            // a third covering track bar (refused in documents) is ignored
            if (this->activeTrackBars.Size() < 2)
            {
                this->activeTrackBars.Append(bar.get());
            }
        }
        else if (bar->IsActive())
        {
            this->leavingTrackBar = bar.get();
        }
    }
    if (2 == this->activeTrackBars.Size())
    {
        TrackBar* first = this->activeTrackBars[0];
        TrackBar* second = this->activeTrackBars[1];
        // With bars 0-10 and 8-20 the second takes over at frame 8, although the first runs to 10.
        // On equal starts the list order stays and the later entry wins.
        if (first->GetStartFrame() > second->GetStartFrame())
        {
            this->activeTrackBars[0] = second;
            this->activeTrackBars[1] = first;
        }
        this->HandOver(this->activeTrackBars[0], this->activeTrackBars[1]);
    }
    else if (1 == this->activeTrackBars.Size())
    {
        this->TakeOver(this->activeTrackBars[0]);
    }
    else if (this->leavingTrackBar)
    {
        this->leavingTrackBar->OnDeactivate();
        this->leavingTrackBar->SetActive(false);
    }
    if (this->currentTrackBar)
    {
        // The bar receives the unrounded frame, so one ending at 10 can get 10.4 and one starting
        // at 11 can get 10.5.
        this->currentTrackBar->OnFrame(frame);
    }
}

void
Track::HandOver(TrackBar* first, TrackBar* second)
{
    if (first->IsActive())
    {
        first->OnDeactivate();
        first->SetActive(false);
        second->OnActivate();
        second->SetActive(true);
    }
    else if (!second->IsActive() && !this->leavingTrackBar)
    {
        second->OnActivate();
        second->SetActive(true);
    }
    this->currentTrackBar = second;
}

void
Track::TakeOver(TrackBar* bar)
{
    // A bar already active is not activated again; otherwise the left bar's OnDeactivate runs
    // before the new bar's OnActivate.
    if (!bar->IsActive())
    {
        if (this->leavingTrackBar)
        {
            this->leavingTrackBar->OnDeactivate();
            this->leavingTrackBar->SetActive(false);
        }
        bar->OnActivate();
        bar->SetActive(true);
    }
    this->currentTrackBar = bar;
}

// Track and bars hold each other by Ptr; discarding the bars breaks that cycle. The sequence is
// released after them, so a Discard override can still reach it. Id, mute and childs are kept.
void
Track::Clear()
{
    for (const Ptr<TrackBar>& bar : this->trackBarArray)
    {
        bar->Discard();
    }
    this->trackBarArray.Clear();
    this->activeTrackBars.Reset();
    this->leavingTrackBar = nullptr;
    this->currentTrackBar = nullptr;
    this->sequencer = nullptr;
    this->isSetup = false;
}

void
Track::AddTrackBar(const Ptr<TrackBar>& trackBar)
{
    n_assert(!this->trackBarArray.Find(trackBar));
    this->trackBarArray.Append(trackBar);
}

void
Track::RemoveTrackBar(const Ptr<TrackBar>& trackBar)
{
    // Walking backwards keeps the remaining indices valid while erasing. Removal neither
    // deactivates nor discards the bar.
    for (IndexT i = this->trackBarArray.Size() - 1; i >= 0; i--)
    {
        if (this->trackBarArray[i]->GetGuid() == trackBar->GetGuid())
        {
            this->trackBarArray.EraseIndex(i);
        }
    }
}

void
Track::SetSequencer(const Ptr<TrackSequencer>& sequencer)
{
    n_assert(sequencer.isvalid());
    this->sequencer = sequencer;
}
} // namespace Sequencer
