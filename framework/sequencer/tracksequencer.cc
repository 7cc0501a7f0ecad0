//------------------------------------------------------------------------------
//  sequencer/tracksequencer.cc
//------------------------------------------------------------------------------
#include "sequencer/tracksequencer.h"
#include "game/systemtimesource.h"
#include "kernel/nfileserver2.h"
#include "managers/sequencermanager.h"
#include "scene/nodetransform.h"
#include "sequencer/track.h"
#include "sequencer/trackbar.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
FrameworkImplementClass(Sequencer::TrackSequencer, Foundation::RefCounted);

namespace
{
/// positions closer than this are the same frame
const float PositionTolerance = 0.001f;
} // namespace

TrackSequencer::TrackSequencer() :
    playState(Stopped),
    type(SEQUENCE),
    startTime(0.0),
    isScreenShotMode(false),
    elapsedTime(0.0),
    framesPerSecond(25),
    repeat(false),
    numOfRepeats(0),
    selectionStart(0),
    selectionEnd(0),
    repeatCounter(1),
    playLength(300),
    playbackPosition(0.0f),
    isSetup(false),
    loopRefused(false),
    trackArray(0, 8)
{
}

TrackSequencer::~TrackSequencer()
{
}

double
TrackSequencer::Now()
{
    return Game::SystemTimeSource::Instance()->GetTime();
}

bool
TrackSequencer::IsManagerEditorSequence() const
{
    return Managers::SequencerManager::HasInstance() && (Managers::SequencerManager::Instance()->GetEditorSequencer().get() == this);
}

bool
TrackSequencer::SetupFromFile(const nString& name)
{
    const nString path = nString("export:sequences/") + name + ".bxml";
    if (!nFileServer2::Instance()->FileExists(path))
    {
        n_printf("Sequence file not found:%s\n", path.Get());
        return false;
    }
    this->name = name;
    nStream stream(path);
    if (!stream.Open(nStream::Read) || !stream.HasCurrentNode())
    {
        n_printf("SequencerProperty::SetupFromFile(): could not open sequencer file\n");
        return false;
    }
    if (stream.GetCurrentNodeName() != "TrackEditor")
    {
        n_printf("SequencerProperty::SetupFromFile): not a valid track sequencer file!\n");
        stream.Close();
        return false;
    }
    const bool ok = this->Parse(stream);
    stream.Close();
    return ok;
}

bool
TrackSequencer::Parse(nStream& stream)
{
    n_assert(!this->isSetup);
    n_assert_text(nString("TrackEditor") == stream.GetCurrentNodeName(), "nString(\"TrackEditor\") == stream.GetCurrentNodeName()");
    this->trackArray.Clear();
    bool ok = true;
    if (stream.SetToFirstChild())
    {
        do
        {
            const nString nodeName = stream.GetCurrentNodeName();
            if (nodeName == "GlobalParameter")
            {
                ok = this->ParseGlobalParameters(stream);
            }
            else if (nodeName == "TrackList")
            {
                ok = this->ParseTrackList(stream);
            }
        } while (ok && stream.SetToNextChild());
        if (!ok)
        {
            stream.SetToParent();
            n_printf("Sequencer::TrackSequencer::Parse(): sequence '%s' refused\n", this->name.Get());
            this->Clear();
            return false;
        }
    }
    this->repeatCounter = 1;
    this->isSetup = true;
    for (const Ptr<Track>& track : this->trackArray)
    {
        track->OnSequenceLoaded();
    }
    return true;
}

bool
TrackSequencer::ParseTrackList(nStream& stream)
{
    if (!stream.SetToFirstChild("Track"))
    {
        return true;
    }
    do
    {
        Ptr<Track> track = Track::Create();
        track->SetSequencer(this);
        if (!track->Parse(stream))
        {
            stream.SetToParent();
            return false;
        }
        this->AddTrack(track);
    } while (stream.SetToNextChild("Track"));
    return true;
}

bool
TrackSequencer::ParseGlobalParameters(nStream& stream)
{
    static const char* const vectorNames[] = { "position", "rotation", "scale" };
    vector3 vectors[3] = { vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f) };
    for (int i = 0; i < 3; i++)
    {
        if (stream.HasAttr(vectorNames[i]) && !XmlAttrParser::ParseVector3Text(stream.GetString(vectorNames[i]), vectors[i]))
        {
            return false;
        }
    }
    if (stream.HasAttr("playLength"))
    {
        this->playLength = stream.GetInt("playLength");
    }
    if (stream.HasAttr("playbackPosition"))
    {
        this->playbackPosition = (float)stream.GetInt("playbackPosition");
    }
    if (stream.HasAttr("framesPerSecond"))
    {
        const int fps = stream.GetInt("framesPerSecond");
        if (fps > 0)
        {
            this->framesPerSecond = fps;
        }
        else
        {
            n_printf("Sequencer::TrackSequencer: framesPerSecond %d refused, keeping %d\n", fps, this->framesPerSecond);
        }
    }
    if (stream.HasAttr("selectionStart"))
    {
        this->selectionStart = stream.GetInt("selectionStart");
    }
    if (stream.HasAttr("isCutscene"))
    {
        if (this->IsManagerEditorSequence())
        {
            this->type = EDITOR;
        }
        else
        {
            this->type = stream.GetBool("isCutscene") ? CUTSCENE : SEQUENCE;
        }
    }
    if (stream.HasAttr("isScreenShotMode"))
    {
        this->isScreenShotMode = stream.GetBool("isScreenShotMode");
    }
    if (stream.HasAttr("selectionEnd"))
    {
        this->selectionEnd = stream.GetInt("selectionEnd");
    }
    if (stream.HasAttr("repeat"))
    {
        this->repeat = stream.GetBool("repeat");
    }
    if (stream.HasAttr("numOfRepeats"))
    {
        this->numOfRepeats = stream.GetInt("numOfRepeats");
    }
    if (this->selectionEnd == this->selectionStart)
    {
        this->selectionEnd = this->playLength;
    }
    if (CUTSCENE != this->type)
    {
        this->playLength++;
    }
    NodeTransform transform;
    transform.SetTranslation(vectors[0]);
    transform.SetEuler(vectors[1]);
    transform.SetScale(vectors[2]);
    this->globalTransform = transform.GetMatrix();
    return true;
}

void
TrackSequencer::AddTrack(const Ptr<Track>& track)
{
    n_assert(!this->trackArray.Find(track));
    this->trackArray.Append(track);
}

void
TrackSequencer::Clear()
{
    for (const Ptr<Track>& track : this->trackArray)
    {
        track->Clear();
    }
    this->trackArray.Clear();
    this->isSetup = false;
    this->playState = Stopped;
}

void
TrackSequencer::Play()
{
    this->startTime = Now() - this->elapsedTime;
    if ((SEQUENCE == this->type) && (Stopped == this->playState))
    {
        for (const Ptr<TrackBar>& bar : this->GetCurrentTrackBars())
        {
            bar->OnActivate();
            bar->OnFrame(this->playbackPosition);
        }
    }
    this->loopRefused = false;
    this->playState = Playing;
}

void
TrackSequencer::Pause()
{
    this->playState = Paused;
}

void
TrackSequencer::Stop()
{
    if (SEQUENCE == this->type)
    {
        for (const Ptr<TrackBar>& bar : this->GetCurrentTrackBars())
        {
            bar->OnDeactivate();
        }
    }
    this->startTime = Now();
    this->SetPlaybackPosition(0.0f);
    this->repeatCounter = 1;
    this->playState = Stopped;
}

void
TrackSequencer::Rewind()
{
    this->SetPlaybackPosition(0.0f);
}

void
TrackSequencer::SetPlaybackPosition(float frame)
{
    const float delta = this->playbackPosition - frame;
    if ((delta > -PositionTolerance) && (delta < PositionTolerance) && (EDITOR != this->type))
    {
        return;
    }
    this->elapsedTime = frame / this->framesPerSecond;
    this->startTime = Now() - this->elapsedTime;
    this->playbackPosition = frame;
    if (EDITOR == this->type)
    {
        this->UpdateTracks();
    }
}

void
TrackSequencer::Update()
{
    if (Playing == this->playState)
    {
        this->elapsedTime = Now() - this->startTime;
        this->playbackPosition = (float)this->elapsedTime * this->framesPerSecond;
        if (this->repeat && (this->selectionStart != this->selectionEnd) && this->CanLoop())
        {
            this->UpdateLooping();
        }
        else
        {
            this->UpdatePlaying();
        }
    }
    else if (EDITOR == this->type)
    {
        this->playbackPosition = (float)this->elapsedTime * this->framesPerSecond;
        this->UpdateStanding();
    }
}

bool
TrackSequencer::CanLoop()
{
    if (CUTSCENE == this->type)
    {
        this->RefuseLoop("TrackSequencer: Tried to loop a cutscene! (type != CUTSCENE)");
        return false;
    }
    if ((this->selectionStart < 0) || (this->selectionEnd > this->playLength))
    {
        this->RefuseLoop("(this->selectionStart >= 0) && (this->selectionEnd <= this->playLength)");
        return false;
    }
    return true;
}

void
TrackSequencer::RefuseLoop(const char* reason)
{
    if (!this->loopRefused)
    {
        n_printf("Sequencer::TrackSequencer::Update(): '%s' plays without looping: %s\n", this->name.Get(), reason);
        this->loopRefused = true;
    }
}

void
TrackSequencer::UpdateLooping()
{
    if ((0 != this->numOfRepeats) && (this->repeatCounter >= this->numOfRepeats))
    {
        this->playState = Stopped;
    }
    else if (this->playbackPosition <= (float)this->selectionEnd)
    {
        this->UpdateTracks();
    }
    else
    {
        this->repeatCounter++;
        this->SetPlaybackPosition((float)this->selectionStart);
    }
}

void
TrackSequencer::UpdatePlaying()
{
    if (this->playbackPosition <= (float)this->playLength)
    {
        this->UpdateTracks();
    }
    else if (CUTSCENE != this->type)
    {
        this->Stop();
    }
    else
    {
        this->SetPlaybackPosition((float)this->playLength);
        this->playState = Stopped;
    }
}

void
TrackSequencer::UpdateStanding()
{
    for (const Ptr<Track>& track : this->trackArray)
    {
        if (!track->IsMuted())
        {
            track->OnEditFrame(this->playbackPosition);
        }
    }
    for (const Ptr<Track>& track : this->trackArray)
    {
        if (!track->IsMuted())
        {
            track->OnPostEditFrame(this->playbackPosition);
        }
    }
}

void
TrackSequencer::UpdateTracks()
{
    for (const Ptr<Track>& track : this->trackArray)
    {
        track->Update(this->playbackPosition);
    }
}

void
TrackSequencer::EndWaiting()
{
    for (const Ptr<TrackBar>& bar : this->GetAllTrackBars())
    {
        if (!bar->IsDone() && !bar->IsMuted() && !bar->GetTrack()->IsMuted())
        {
            bar->OnDeactivate();
        }
    }
    this->Stop();
}

void
TrackSequencer::Abort()
{
    for (const Ptr<TrackBar>& bar : this->GetAllTrackBars())
    {
        if (!bar->IsDone() && !bar->IsMuted() && !bar->GetTrack()->IsMuted())
        {
            bar->Abort();
        }
    }
    this->Stop();
}

Util::Array<Ptr<Track>>
TrackSequencer::GetTracks() const
{
    return this->trackArray;
}

Ptr<Track>
TrackSequencer::FindTrackById(int id) const
{
    for (const Ptr<Track>& track : this->trackArray)
    {
        if (track->GetId() == id)
        {
            return track;
        }
    }
    return nullptr;
}

Ptr<TrackBar>
TrackSequencer::FindTrackBarByGuid(const nGuid& guid) const
{
    for (const Ptr<Track>& track : this->trackArray)
    {
        for (int i = 0; i < track->GetNumTrackBars(); i++)
        {
            if (track->GetTrackBarAt(i)->GetGuid() == guid)
            {
                return track->GetTrackBarAt(i);
            }
        }
    }
    return nullptr;
}

Util::Array<Ptr<TrackBar>>
TrackSequencer::GetTrackBarsByGuids(const Util::Array<nGuid>& guids) const
{
    Util::Array<Ptr<TrackBar>> result;
    for (const Ptr<TrackBar>& bar : this->GetAllTrackBars())
    {
        if (guids.Find(bar->GetGuid()))
        {
            result.Append(bar);
        }
    }
    return result;
}

Util::Array<Ptr<TrackBar>>
TrackSequencer::GetAllTrackBars() const
{
    Util::Array<Ptr<TrackBar>> result;
    for (const Ptr<Track>& track : this->trackArray)
    {
        for (int i = 0; i < track->GetNumTrackBars(); i++)
        {
            result.Append(track->GetTrackBarAt(i));
        }
    }
    return result;
}

Util::Array<Ptr<TrackBar>>
TrackSequencer::GetCurrentTrackBars() const
{
    return this->GetTrackBarsAtFrame(this->playbackPosition);
}

Util::Array<Ptr<TrackBar>>
TrackSequencer::GetTrackBarsAtFrame(float frame) const
{
    Util::Array<Ptr<TrackBar>> result;
    for (const Ptr<Track>& track : this->trackArray)
    {
        for (int i = 0; i < track->GetNumTrackBars(); i++)
        {
            if (track->GetTrackBarAt(i)->Covers(frame))
            {
                result.Append(track->GetTrackBarAt(i));
            }
        }
    }
    return result;
}
} // namespace Sequencer
