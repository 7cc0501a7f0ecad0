//------------------------------------------------------------------------------
//  audio3/nxactsound3.cc
//------------------------------------------------------------------------------
#include "audio3/nxactsound3.h"
#include "audio/cue.h"
#include "audio/soundbank.h"
#include "audio/xact3d.h"
#include "audio3/nxactsoundbank.h"
#include "audio3/nxactsoundserver3.h"
#include "kernel/nclassmodule.h"

// Plays one cue at a time and maps the engine's state bits to the sound interface. Start acquires
// a cue through the server's FindCue and the bank's Prepare; a streaming cue is not ready at once,
// so startPending makes Update call Start again until it can play. Volume, audio variables and 3D
// placement are kept as values with change flags, and are pushed to the cue when there is one.
// Update must run regularly, since it frees stopped cues and finishes pending starts.
nImplementEngineClass(nXACTSound3, "nsound3");

using namespace PlatformAudio;

nXACTSound3::nXACTSound3() :
    startPending(false),
    cue(nullptr),
    categoryRead(false),
    durationRead(false),
    loopCountRead(false),
    loopCount(0),
    duration(0)
{
}

nXACTSound3::~nXACTSound3()
{
    // The cue goes first; if Unload leads to UnloadResource, its own ReleaseCue then finds no cue
    // to destroy.
    this->ReleaseCue();
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nXACTSound3::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nXACTSound3::UnloadResource()
{
    this->ReleaseCue();
}

// Prepares a cue without playing it. It needs an empty cue pointer, so Start and GetDuration call
// it only when no cue is held. On failure the state falls back to Unloaded and false is returned,
// which also leaves startPending false in both callers.
bool
nXACTSound3::AquireCue()
{
    n_assert(0 == this->cue);
    this->SetState(Valid);
    const nString& name = this->GetFilename();
    // Streaming is decided by the resource name alone: "music_stream_01" matches, "music_STREAM"
    // does not, as two spellings are tested.
    if (-1 != name.FindStringIndex("stream") || -1 != name.FindStringIndex("Stream"))
    {
        this->streaming = true;
    }
    nXACTSoundBank* soundBank = nullptr;
    Index cueIndex = IndexNone;
    if (!nXACTSoundServer3::Instance()->FindCue(name, soundBank, cueIndex))
    {
        this->SetState(Unloaded);
        return false;
    }
    Result hr = soundBank->GetXACTSoundBank()->Prepare(cueIndex, 0, 0, &this->cue);
    if (hr >= 0)
    {
        return true;
    }
    n_printf("WARNING nXACTSound3::AquireCue %s\n", nXACTSoundServer3::ResultToString(hr));
    if (XACTENGINE_E_OUTOFMEMORY == hr)
    {
        n_error("ERROR nXACTSound3:XACTENGINE_E_OUTOFMEMORY: Failed to load cue %s!\n", name.Get());
    }
    // any failure leaves the sound dead, so that the framework drops it
    this->cue = nullptr;
    this->SetState(Unloaded);
    return false;
}

// Ends the hold on the cue whatever its state. It may be called with no cue, and then just sets
// the state to Unloaded.
void
nXACTSound3::ReleaseCue()
{
    if (this->cue)
    {
        // A cue that still runs is stopped at once and given 12 ms before Destroy; one that has
        // already stopped skips the wait.
        if (0 == (this->GetCueState() & StateStopped))
        {
            this->StopImmediate();
            n_sleep(0.012);
        }
        this->cue->Destroy();
        this->cue = nullptr;
    }
    this->SetState(Unloaded);
}

// Zero stands for no cue, so the state tests built on this all come out false without a null check
// of their own.
uint32_t
nXACTSound3::GetCueState()
{
    uint32_t state = 0;
    if (this->cue)
    {
        nXACTSoundServer3::CheckResult("IXACTCue::GetState", this->cue->GetState(&state));
    }
    return state;
}

void
nXACTSound3::StopImmediate()
{
    if (this->cue)
    {
        // The qualified name is needed: inside this class, plain StopImmediate names the method
        // and not the engine's flag.
        nXACTSoundServer3::CheckResult("IXACTCue::Stop", this->cue->Stop(PlatformAudio::StopImmediate));
    }
}

// Needs a prepared cue. The stored variables are passed before Play, so the first audible moment
// already uses them. The category is read after Play, because UpdateCategory ignores a cue that is
// neither playing nor paused.
void
nXACTSound3::PlayCue()
{
    this->UpdateAudioVariables();
    Result hr = this->cue->Play();
    this->startPending = false;
    nXACTSoundServer3::CheckResult("IXACTCue::Play", hr);
    this->UpdateCategory();
}

// Acts on the cue's present state: preparing waits, prepared plays, paused resumes, and anything
// else, such as playing or stopped, is released and begun anew with a fresh cue.
void
nXACTSound3::Start()
{
    if (this->cue)
    {
        uint32_t state = this->GetCueState();
        if (state & StatePreparing)
        {
            // startPending is left as it is, so a pending start is tried again by the next Update.
            return;
        }
        if (state & StatePrepared)
        {
            this->PlayCue();
            return;
        }
        if (state & StatePaused)
        {
            nXACTSoundServer3::CheckResult("IXACTCue::Pause", this->cue->Pause(false));
            return;
        }
        this->ReleaseCue();
    }
    this->startPending = this->AquireCue();
    // A streaming cue leaves here with startPending true; Update calls Start until the prepared
    // bit is set and PlayCue clears the flag. Other cues play right away.
    if (!this->cue || this->streaming)
    {
        return;
    }
    this->PlayCue();
    if (!this->ambient)
    {
        this->Update3D();
    }
}

// Flag 0 lets the cue end as authored, so it may sound on for a while. The cue object stays until
// Update sees the stopped bit.
void
nXACTSound3::Stop()
{
    if (this->cue)
    {
        nXACTSoundServer3::CheckResult("IXACTCue::Stop", this->cue->Stop(0));
    }
}

// The order matters: a stopped cue is released first, so the later steps find a null cue and leave
// it alone. The pending start comes last and may acquire or play a cue in the same call.
void
nXACTSound3::Update()
{
    if (this->cue)
    {
        if (this->GetCueState() & StateStopped)
        {
            this->ReleaseCue();
        }
        else
        {
            this->UpdateCategory();
        }
    }
    this->UpdateVolume();
    // The output is recomputed when either end moved. Ambient sounds have no position to apply,
    // and a cue that is not playing keeps transformChanged set for a later frame.
    if ((this->transformChanged || nXACTSoundServer3::Instance()->IsListenerChanged()) && this->cue &&
        !this->ambient && this->IsPlaying())
    {
        this->Update3D();
    }
    if (this->startPending)
    {
        this->Start();
    }
}

bool
nXACTSound3::IsPlaying()
{
    uint32_t state = this->GetCueState();
    // The playing and paused bits can be set together, so the paused bit must be ruled out.
    return (state & StatePlaying) && !(state & StatePaused);
}

bool
nXACTSound3::IsPaused()
{
    return 0 != (this->GetCueState() & StatePaused);
}

void
nXACTSound3::Pause()
{
    // IsPlaying is false without a cue, which makes it the null check for the call below.
    if (this->IsPlaying())
    {
        nXACTSoundServer3::CheckResult("IXACTCue::Pause", this->cue->Pause(true));
    }
}

// Needs a cue. A duration of 0 counts as not known yet and is asked for again at the next call,
// while the loop count is kept from the first read.
void
nXACTSound3::ReadInstanceProperties()
{
    CueInstanceProperties props{};
    Result hr = this->cue->GetProperties(&props);
    n_assert(SUCCEEDED(hr));
    if (!this->durationRead && props.durationMs > 0)
    {
        this->duration = (int)props.durationMs;
        this->durationRead = true;
    }
    if (!this->loopCountRead)
    {
        this->loopCount = props.loopCount;
        this->loopCountRead = true;
    }
}

// Gives milliseconds as a float, so 2500 means two and a half seconds. Without a cue it acquires
// one and sets startPending, as Start does; it returns 0 while the duration is still unknown.
float
nXACTSound3::GetDuration()
{
    if (!this->cue)
    {
        this->startPending = this->AquireCue();
        if (!this->cue)
        {
            return -1.0f;
        }
    }
    if (!this->durationRead)
    {
        this->ReadInstanceProperties();
    }
    return (float)this->duration;
}

int
nXACTSound3::GetLoopCount()
{
    if (!this->cue)
    {
        return -1;
    }
    if (!this->loopCountRead)
    {
        this->ReadInstanceProperties();
    }
    return this->loopCount;
}

// The base class stores the value first; without a cue it waits there, marked as changed, until
// PlayCue passes it on.
void
nXACTSound3::SetAudioVariable(const nString& varName, float value)
{
    nSound3::SetAudioVariable(varName, value);
    this->UpdateAudioVariables();
}

float
nXACTSound3::GetAudioVariable(const nString& varName)
{
    n_assert(this->HasAudioVariable(varName));
    if (this->cue && IndexNone == this->cue->GetVariableIndex(varName.Get()))
    {
        n_printf("nXACTSound3::GetAudioVariable() Warning cue '%s' hast no Variable named '%s'",
                 this->GetFilename().Get(), varName.Get());
    }
    // The value comes from the stored variables, not from the engine, so a cue that lacks the
    // variable still yields the value that was set.
    return nSound3::GetAudioVariable(varName);
}

// Sends the variables whose changed flag is set. With no cue the flags stay set, so nothing stored
// before Start is lost.
void
nXACTSound3::UpdateAudioVariables()
{
    if (!this->cue)
    {
        return;
    }
    for (IndexT i = 0; i < this->audioVariables.Size(); i++)
    {
        AudioVariable& var = this->audioVariables.ValueAtIndex(i);
        if (!var.changed)
        {
            continue;
        }
        Index index = this->cue->GetVariableIndex(var.name.Get());
        if (IndexNone != index)
        {
            Result hr = this->cue->SetVariable(index, var.value);
            if (XACTENGINE_E_FAIL == hr)
            {
                n_error("nXACTSound3: '%s' variable out of range!", var.name.Get());
                return;
            }
            if (0 != hr)
            {
                n_error("nXACTSound3::Error '%s' variable failed!", var.name.Get());
            }
        }
        // The flag is also cleared when the cue has no such variable, so the lookup is not
        // repeated on each call.
        var.changed = false;
    }
}

void
nXACTSound3::UpdateVolume()
{
    if (!this->volumeChanged)
    {
        return;
    }
    n_assert(this->volume >= 0.f && this->volume <= 1.f);
    // volumeChanged stays set here, so the volume reaches the cue acquired later.
    if (!this->cue)
    {
        return;
    }
    Index index = this->cue->GetVariableIndex("CueInstanceVolume");
    if (IndexNone == index)
    {
        n_printf("nXACTSound3: Warning variable CueInstanceVolume not found for cue '%s'", this->GetFilename().Get());
    }
    else
    {
        // The volume runs from 0 to 1 and the cue variable from 0 to 100, so 0.25 is sent as 25.
        Result hr = this->cue->SetVariable(index, this->volume * 100.0f);
        if (XACTENGINE_E_FAIL == hr)
        {
            n_error("nXACTSound3: Volume variable out of range!");
            return;
        }
        if (0 != hr)
        {
            n_error("nXACTSound3::Error Volume variable failed!");
        }
    }
    // Clearing the flag after a missing variable too limits the warning to one per volume change.
    this->volumeChanged = false;
}

// Latches the category after the first good read. A cue without one yields IndexNone and is asked
// again on a later call.
void
nXACTSound3::UpdateCategory()
{
    if (this->categoryRead || !this->cue || 0 == (this->GetCueState() & (StatePlaying | StatePaused)))
    {
        return;
    }
    CueInstanceProperties props{};
    Result hr = this->cue->GetProperties(&props);
    n_assert(SUCCEEDED(hr));
    if (IndexNone == props.category)
    {
        return;
    }
    int c = nXACTSoundServer3::Instance()->CategoryFromXACTCategory(props.category);
    n_assert(c >= 0 && c < nAudioServer3::NumCategorys);
    this->category = c;
    this->categoryRead = true;
}

// Fills the server's shared DSP settings and applies them to this cue at once, before another
// sound can overwrite them. If the calculation fails, transformChanged stays set and a later
// Update tries again.
void
nXACTSound3::Update3D()
{
    n_assert(this->cue);
    n_assert(!this->ambient);
    Emitter emitter;
    this->FillEmitter(emitter);
    nXACTSoundServer3* server = nXACTSoundServer3::Instance();
    if (server->Calculate3D(emitter))
    {
        XACT3DApply(&server->GetDspSettings(), this->cue);
        this->transformChanged = false;
    }
}
