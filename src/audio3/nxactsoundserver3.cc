//------------------------------------------------------------------------------
//  audio3/nxactsoundserver3.cc
//------------------------------------------------------------------------------
#include "audio3/nxactsoundserver3.h"
#include "audio/engine.h"
#include "audio/wavebank.h"
#include "audio/xact3d.h"
#include "audio3/nlistener3.h"
#include "audio3/nsound3.h"
#include "audio3/nxactasyncplayer.h"
#include "audio3/nxactsoundbank.h"
#include "audio3/nxactwavebank.h"
#include "io/assignregistry.h"
#include "io/ioserver.h"
#include "io/stream.h"
#include "kernel/nclassmodule.h"
#include "kernel/ndll.h"
#include "memory/memory.h"
#include "resource/nresourceserver.h"

#include <cstring>

// Owns the audio engine, the loaded banks and the 3D state that the sounds share.
// LoadGlobalSettings must come before Open, which creates the engine, picks a renderer and sets up
// categories and 3D. Sounds find their cues through FindCue, whose name index is filled as sound
// banks are loaded. Each frame runs BeginScene, then UpdateListener, then EndScene, where the
// sound instances are updated and changed category volumes are sent. When sound is disabled or 3D
// is missing, these frame calls and the per-sound calls return early.
nImplementEngineClass(nXACTSoundServer3, "naudioserver3");

// Set by the constructor and cleared by the destructor; both assert, so one server can exist at a
// time.
nXACTSoundServer3* nXACTSoundServer3::Singleton = nullptr;

namespace
{
using namespace PlatformAudio;

// Pairs an engine error code with a text of static lifetime, so ResultToString can return the
// pointer without anyone freeing it.
struct ResultText
{
    Result code;
    const char* text;
};

// Searched from the front by ResultToString. The order carries no meaning as long as no code
// appears twice.
const ResultText ResultTexts[] = {
    {XACTENGINE_E_NOTIMPL, "XACTENGINE_E_NOTIMPL: The called function or method has not been implemented.\n"},
    {XACTENGINE_E_FAIL, "XACTENGINE_E_FAIL: A failure of an unspecified type has occured.\n"},
    {XACTENGINE_E_OUTOFMEMORY, "XACTENGINE_E_OUTOFMEMORY: The system has run out of memory.\n"},
    {XACTENGINE_E_INVALIDARG, "XACTENGINE_E_INVALIDARG: One or more arguments to a function or method are invalid.\n"},
    {XACTENGINE_E_ALREADYINITIALIZED, "XACTENGINE_E_ALREADYINITIALIZED: The engine has already been initialized.\n"},
    {XACTENGINE_E_NOTINITIALIZED, "XACTENGINE_E_NOTINITIALIZED: The engine has not yet been initialized.\n"},
    {XACTENGINE_E_EXPIRED, "XACTENGINE_E_EXPIRED: The engine is a pre-release version and has expired.\n"},
    {XACTENGINE_E_NONOTIFICATIONCALLBACK,
     "XACTENGINE_E_NONOTIFICATIONCALLBACK: No notification callback has been registered with the engine.\n"},
    {XACTENGINE_E_NOTIFICATIONREGISTERED,
     "XACTENGINE_E_NOTIFICATIONREGISTERED: A notification callback has already been registered.\n"},
    {XACTENGINE_E_INVALIDUSAGE,
     "XACTENGINE_E_INVALIDUSAGE: The method or function called cannot be used in the manner requested.\n"},
    {XACTENGINE_E_INVALIDDATA, "XACTENGINE_E_INVALIDDATA: The data used by the method or function is invalid.\n"},
    {XACTENGINE_E_INSTANCELIMITFAILTOPLAY,
     "XACTENGINE_E_INSTANCELIMITFAILTOPLAY: A sound or cue has reached an instance limit and cannot be played.\n"},
    {XACTENGINE_E_NOGLOBALSETTINGS, "XACTENGINE_E_NOGLOBALSETTINGS: Global settings have not been loaded.\n"},
    {XACTENGINE_E_INVALIDVARIABLEINDEX,
     "XACTENGINE_E_INVALIDVARIABLEINDEX: The specified variable index is invalid.\n"},
    {XACTENGINE_E_INVALIDCATEGORY, "XACTENGINE_E_INVALIDCATEGORY: The specified category is invalid.\n"},
    {XACTENGINE_E_INVALIDCUEINDEX, "XACTENGINE_E_INVALIDCUEINDEX: The specified cue index is invalid.\n"},
    {XACTENGINE_E_INVALIDWAVEINDEX, "XACTENGINE_E_INVALIDWAVEINDEX: The specified wave index is invalid.\n"},
    {XACTENGINE_E_INVALIDTRACKINDEX, "XACTENGINE_E_INVALIDTRACKINDEX: The specified track index is invalid.\n"},
    {XACTENGINE_E_INVALIDSOUNDOFFSETORINDEX,
     "XACTENGINE_E_INVALIDSOUNDOFFSETORINDEX: The specified sound offset or index is invalid.\n"},
    {XACTENGINE_E_READFILE, "XACTENGINE_E_READFILE: An error has occured while attempting to read a file.\n"},
    {XACTENGINE_E_UNKNOWNEVENT, "XACTENGINE_E_UNKNOWNEVENT: The event specified could not be found.\n"},
    {XACTENGINE_E_INCALLBACK,
     "XACTENGINE_E_INCALLBACK: An invalid method or function was called during a callback function.\n"},
    {XACTENGINE_E_NOWAVEBANK, "XACTENGINE_E_NOWAVEBANK: No wavebank exists for the requested operation.\n"},
    {XACTENGINE_E_SELECTVARIATION, "XACTENGINE_E_SELECTVARIATION: A variation could not be selected.\n"},
    {XACTENGINE_E_AUDITION_WRITEFILE,
     "XACTENGINE_E_AUDITION_WRITEFILE: An error has occured while writing a file during auditioning.\n"},
    {XACTENGINE_E_AUDITION_NOSOUNDBANK, "XACTENGINE_E_AUDITION_NOSOUNDBANK: A required sound bank is missing.\n"},
    {XACTENGINE_E_AUDITION_INVALIDRPCINDEX,
     "XACTENGINE_E_AUDITION_INVALIDRPCINDEX: A required wave bank is missing.\n"},
    {XACTENGINE_E_AUDITION_MISSINGDATA,
     "XACTENGINE_E_AUDITION_MISSINGDATA: A required set of data is missing for the requested audition command.\n"},
    {XACTENGINE_E_AUDITION_UNKNOWNCOMMAND,
     "XACTENGINE_E_AUDITION_UNKNOWNCOMMAND: The audition command requested is not known.\n"},
};

// Looked up by position: the first five must keep the order of the category constants, since
// categoryIndices is also indexed by those constants. NumCategoryIndices may not exceed the seven
// names here.
const char* const XACTCategoryNames[] = {"Effect", "Music", "Speech", "Ambient", "UI", "Default", "Music"};
// These two entries lie beyond the real categories and receive the volume of Effect and of Music
// in PushCategoryVolumes.
constexpr int DefaultCategoryEntry = 5;
constexpr int MusicAgainEntry = 6;
// Room for 36 floats of 4 bytes. The matrix needs source times output channels: with the mono
// source of Setup3D, a six-channel mix uses 6 of them.
constexpr int CoefficientBytes = 144;

/// call an operation on every object of the sound instance pool, in list order
template<class OP>
void
ForEachSoundInstance(OP op)
{
    nRoot* pool = nResourceServer::Instance()->GetResourcePool(nResource::SoundInstance);
    for (nRoot* obj = pool->GetHead(); obj; obj = obj->GetSucc())
    {
        op(static_cast<nSound3*>(obj));
    }
}
} // namespace

// Creates no engine yet; that is left to Open, so that settings, debug and audition options can be
// set in between.
nXACTSoundServer3::nXACTSoundServer3() :
    no3DSupport(false),
    rendererOverrideIndex(-1),
    xactEngine(nullptr),
    globalSettingsBuffer(nullptr),
    globalSettingsBufferSize(0),
    dspSettings{},
    listener{},
    x3dInstance{},
    listenerChanged(false),
    soundDisabled(false),
    debugEngine(false),
    auditionMode(false)
{
    n_assert(0 == Singleton);
    Singleton = this;
    // With IndexNone in place, a category is known to be missing until LookupCategories has run.
    for (int i = 0; i < NumCategoryIndices; i++)
    {
        this->categoryIndices[i] = IndexNone;
    }
    this->listener.orientFront = {0.0f, 0.0f, 1.0f};
    this->listener.orientTop = {0.0f, 1.0f, 0.0f};
    // Created here and kept until the destructor, so Close and BeginScene can ask it whether it
    // runs without a null check.
    this->asyncPlayer = nXACTAsyncPlayer::Create();
}

// Close runs first because the engine may still use the settings buffer, which is freed only
// afterwards.
nXACTSoundServer3::~nXACTSoundServer3()
{
    if (this->isOpen)
    {
        this->Close();
    }
    this->asyncPlayer = nullptr;
    if (this->globalSettingsBuffer)
    {
        Memory::Free(Memory::ResourceHeap, this->globalSettingsBuffer);
        this->globalSettingsBuffer = nullptr;
    }
    n_assert(Singleton);
    Singleton = nullptr;
    // Close has already emptied the lists of an open server. Closing a sound bank uses the static
    // CheckResult, which works although Singleton is null by now.
    this->UnloadAllBanks();
}

nXACTSoundServer3*
nXACTSoundServer3::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

// Hands the caller a buffer from the ResourceHeap, to be freed there with Memory::Free. When the
// file cannot be opened, it returns false and leaves data and size untouched.
bool
nXACTSoundServer3::ReadWholeFile(const nString& path, void*& data, int& size)
{
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(path.Get()));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        return false;
    }
    size = stream->GetSize();
    // An empty file still gets one byte, so the pointer is not null while size stays 0.
    data = Memory::Alloc(Memory::ResourceHeap, size > 0 ? size : 1);
    n_assert(data);
    int sizeRead = stream->Read(data, size);
    n_assert(sizeRead == size);
    stream->Close();
    return true;
}

// Stores the settings that InitializeWithRenderer later passes to the engine, hence the closed
// server. Whether a buffer is present also decides in Open if 3D is set up.
bool
nXACTSoundServer3::LoadGlobalSettings(const nString& path)
{
    n_assert(!this->IsOpen());
    void* data = nullptr;
    int size = 0;
    if (!ReadWholeFile(path, data, size))
    {
        n_printf("nXACTSoundServer: could not open file '%s'", path.Get());
        return false;
    }
    // The old settings are dropped after the new file has been read, so a failed load leaves them
    // in use.
    if (this->globalSettingsBuffer)
    {
        Memory::Free(Memory::ResourceHeap, this->globalSettingsBuffer);
    }
    this->globalSettingsBuffer = data;
    this->globalSettingsBufferSize = size;
    n_assert(this->globalSettingsBuffer);
    return true;
}

// Returns false when there is no engine or no usable renderer. The base class is opened in those
// cases too, with soundDisabled set, so the program can run on silently and must still call Close.
bool
nXACTSoundServer3::Open()
{
    n_assert(!this->isOpen);
    n_assert(0 == this->xactEngine);
    uint32_t flags = (this->debugEngine ? CreateDebug : 0) | (this->auditionMode ? CreateAudition : 0);
    if (this->auditionMode)
    {
        const char* dll = "home:bin/win32/XactEngineA3_2.dll";
        // Auditioning needs its own engine DLL loaded before the engine is created. Without the
        // file the audition bit is taken out and the debug bit is kept.
        if (IO::IoServer::Instance()->FileExists(IO::URI(dll)))
        {
            n_dllopen(IO::URI(IO::AssignRegistry::Instance()->ResolveAssigns(dll)).LocalPath().AsCharPtr());
        }
        else
        {
            n_printf("XactEngineA3_2.dll not found, needed for xact auditioning, using non-auditioning dll instead");
            flags &= ~CreateAudition;
        }
    }
    Result hr = XACT3CreateEngine(flags, &this->xactEngine);
    // Passing false keeps this failure from being fatal; it is logged and handled below.
    CheckResult("XACTCreateEngine", hr, false);
    if (hr < 0)
    {
        n_printf("nXACTSoundServer::Open(): XACTCreateEngine() failed!\n");
        this->soundDisabled = true;
        nAudioServer3::Open();
        return false;
    }
    if (!this->InitializeXACTEngine())
    {
        n_printf("No valid audio device found, sound disabled!\n");
        this->soundDisabled = true;
        nAudioServer3::Open();
        return false;
    }
    // Categories are defined by the global settings, which the engine takes in during Initialize,
    // so the lookup cannot come earlier.
    this->LookupCategories();
    if (this->globalSettingsBuffer)
    {
        this->Setup3D();
    }
    else
    {
        // Without global settings the flag also turns off the frame and per-sound calls, which
        // test it together with soundDisabled.
        this->no3DSupport = true;
    }
    this->soundDisabled = false;
    return nAudioServer3::Open();
}

// Tries renderers in three rounds: the override index, then the default device, then any device
// that will open. With three renderers, no override and the default at index 2, the first loop
// passes over 0 and 1 and tries 2; if that fails, the second loop tries 0, 1 and 2 in turn.
bool
nXACTSoundServer3::InitializeXACTEngine()
{
    n_assert(0 != this->xactEngine);
    Index count = 0;
    if (this->xactEngine->GetRendererCount(&count) < 0)
    {
        n_printf("IXACT3Engine::GetRendererCount() failed!\n");
        return false;
    }
    if (0 == count)
    {
        n_printf("IXACT3Engine::GetRendererCount() returned 0 (no audio rendering device)!\n");
        return false;
    }
    n_printf("nXACTSoundServer3::InitializeXACTEngine: %d audio renderers found.\n", count);
    // -1 means no override. An index beyond the count, such as 3 with three renderers, is ignored,
    // and an override that fails to open falls through to the search.
    if (-1 != this->rendererOverrideIndex && this->rendererOverrideIndex < count &&
        this->InitializeWithRenderer((Index)this->rendererOverrideIndex, false))
    {
        n_printf("nXACTSoundServer3::InitializeXACTEngine: opened audio renderer at override index %d.\n",
                 this->rendererOverrideIndex);
        return true;
    }
    for (Index i = 0; i < count; i++)
    {
        if (this->InitializeWithRenderer(i, true))
        {
            n_printf("nXACTSoundServer3::InitializeXACTEngine: opened audio renderer at index %d.\n", i);
            return true;
        }
    }
    for (Index i = 0; i < count; i++)
    {
        if (this->InitializeWithRenderer(i, false))
        {
            n_printf("nXACTSoundServer3::InitializeXACTEngine: opened audio renderer at index %d (retry).\n", i);
            return true;
        }
    }
    return false;
}

// Returns false without touching the engine's setup when the details cannot be read, or when the
// default device is wanted and this is not it. The caller can then go on with the next index.
bool
nXACTSoundServer3::InitializeWithRenderer(Index index, bool defaultOnly)
{
    RendererDetails details;
    if (this->xactEngine->GetRendererDetails(index, &details) < 0 || (defaultOnly && !details.defaultDevice))
    {
        return false;
    }
    RuntimeParameters params = {};
    params.lookAheadTime = 250;
    params.globalSettingsBuffer = this->globalSettingsBuffer;
    params.globalSettingsBufferSize = (uint32_t)this->globalSettingsBufferSize;
    // With no flags the engine does not take over the settings buffer. The server keeps ownership
    // and must hold the memory until the engine has shut down.
    params.globalSettingsFlags = 0;
    params.globalSettingsAllocAttributes = 0;
    params.rendererId = details.rendererId;
    return this->xactEngine->Initialize(&params) >= 0;
}

// Fills each entry with the engine's index for its name, or IndexNone when the settings lack that
// category.
void
nXACTSoundServer3::LookupCategories()
{
    for (int i = 0; i < NumCategoryIndices; i++)
    {
        this->categoryIndices[i] = this->xactEngine->GetCategory(XACTCategoryNames[i]);
    }
    // Settings without "Effect" use "Default" instead: if that has index 3, both entries hold 3,
    // and effect volume, stop and pause act on it.
    if (IndexNone == this->categoryIndices[Effect])
    {
        this->categoryIndices[Effect] = this->categoryIndices[DefaultCategoryEntry];
    }
}

// Needs an initialised engine, since the output channel count comes from its final mix format.
void
nXACTSoundServer3::Setup3D()
{
    MixFormat format;
    CheckResult("IXACTEngine::GetFinalMixFormat", this->xactEngine->GetFinalMixFormat(&format));
    // Clearing the structure also clears its matrix pointer, so the allocation must follow; Close
    // frees it.
    memset(&this->dspSettings, 0, sizeof(this->dspSettings));
    this->dspSettings.matrixCoefficients = (float*)Memory::Alloc(Memory::ResourceHeap, CoefficientBytes);
    memset(this->dspSettings.matrixCoefficients, 0, CoefficientBytes);
    this->dspSettings.srcChannelCount = 1;
    this->dspSettings.dstChannelCount = format.channels;
    // This wipes the orientation set by the constructor, so front and top are given again; a
    // listener needs both as unit vectors.
    memset(&this->listener, 0, sizeof(this->listener));
    this->listener.orientFront = {0.0f, 0.0f, 1.0f};
    this->listener.orientTop = {0.0f, 1.0f, 0.0f};
    // Until the first UpdateListener the listener stands far from the origin. The changed flag
    // makes playing sounds compute their output against it.
    this->listener.position = {-10000.0f, -10000.0f, -10000.0f};
    this->listenerChanged = true;
    Result hr = XACT3DInitialize(this->xactEngine, &this->x3dInstance);
    this->no3DSupport = (hr < 0);
}

// Tears down from the users to the used: the async player, the sounds with their cues, the banks,
// and last the engine. Another order would leave cues or banks pointing at something already
// destroyed.
void
nXACTSoundServer3::Close()
{
    n_assert(this->isOpen);
    if (!this->isOpen)
    {
        return;
    }
    if (this->asyncPlayer->IsRunning())
    {
        // the player pumps the engine released below
        this->asyncPlayer->Stop();
    }
    // This comes before the banks go, as a sound still holding a cue destroys it while unloading.
    nResourceServer::Instance()->UnloadResources(nResource::SoundResource | nResource::SoundInstance);
    this->UnloadAllBanks();
    // The engine is null when its creation failed in Open, and such a server is closed the same
    // way.
    if (this->xactEngine)
    {
        CheckResult("IXACTEngine::ShutDown", this->xactEngine->ShutDown());
        this->xactEngine->Release();
        this->xactEngine = nullptr;
    }
    // Null when Setup3D has not run. Resetting it keeps a second opening and closing from freeing
    // the same block twice.
    if (this->dspSettings.matrixCoefficients)
    {
        Memory::Free(Memory::ResourceHeap, this->dspSettings.matrixCoefficients);
        this->dspSettings.matrixCoefficients = nullptr;
    }
    nAudioServer3::Close();
}

// The async player pumps the same engine from its thread, so it must be stopped before frames
// resume. A disabled server returns true, so the caller's frame goes on.
bool
nXACTSoundServer3::BeginScene(double t)
{
    n_assert(!this->asyncPlayer->IsRunning());
    if (this->soundDisabled || this->no3DSupport)
    {
        return true;
    }
    CheckResult("IXACTEngine::DoWork", this->xactEngine->DoWork());
    return nAudioServer3::BeginScene(t);
}

void
nXACTSoundServer3::UpdateListener(const nListener3& l)
{
    if (this->soundDisabled || this->no3DSupport)
    {
        return;
    }
    const matrix44& m = l.transform;
    // Row 3 of the transform is the translation, and the listener faces along its negated z axis:
    // an identity transform gives position (0, 0, 0) and front (0, 0, -1).
    this->listener.position = {m.m[3][0], m.m[3][1], m.m[3][2]};
    this->listener.orientFront = {-m.m[2][0], -m.m[2][1], -m.m[2][2]};
    this->listener.orientTop = {-m.m[1][0], -m.m[1][1], -m.m[1][2]};
    this->listener.velocity = {l.velocity.x, l.velocity.y, l.velocity.z};
    // Stays set until EndScene, so a sound that has not moved is placed anew against the moved
    // listener.
    this->listenerChanged = true;
}

// Here and in the three methods below, the disabled test precedes the assertion, so a sound
// pointer is not looked at while sound is off.
void
nXACTSoundServer3::StartSound(nSound3* sound)
{
    if (this->soundDisabled || this->no3DSupport)
    {
        return;
    }
    n_assert(sound);
    sound->Start();
}

// EndScene updates the sounds of the instance pool by itself; this serves a caller that wants one
// updated at another time.
void
nXACTSoundServer3::UpdateSound(nSound3* sound)
{
    if (this->soundDisabled || this->no3DSupport)
    {
        return;
    }
    n_assert(sound);
    sound->Update();
}

void
nXACTSoundServer3::StopSound(nSound3* sound)
{
    if (this->soundDisabled || this->no3DSupport)
    {
        return;
    }
    n_assert(sound);
    sound->Stop();
}

void
nXACTSoundServer3::PauseSound(nSound3* sound)
{
    if (this->soundDisabled || this->no3DSupport)
    {
        return;
    }
    n_assert(sound);
    sound->Pause();
}

// The sounds read listenerChanged during their update, so it is cleared after the loop; clearing
// it before would leave resting sounds at their old placement.
void
nXACTSoundServer3::EndScene()
{
    if (this->soundDisabled || this->no3DSupport)
    {
        return;
    }
    ForEachSoundInstance([](nSound3* s) { s->Update(); });
    this->listenerChanged = false;
    this->PushCategoryVolumes();
    nAudioServer3::EndScene();
}

// Sends changed volumes to the engine. Changing Music to 0.5 sets 0.5 on its own entry and on
// entry 6; changing Effect also sets the Default entry, while Speech, Ambient and UI have no
// second entry.
void
nXACTSoundServer3::PushCategoryVolumes()
{
    for (int c = 0; c < NumCategorys; c++)
    {
        if (!this->IsCategoryVolumeChanged(c))
        {
            continue;
        }
        float volume = this->GetCategoryVolume(c);
        if (IndexNone != this->categoryIndices[c])
        {
            CheckResult("IXACTEngine::SetVolume", this->xactEngine->SetVolume(this->categoryIndices[c], volume));
        }
        int alsoEntry = (Music == c) ? MusicAgainEntry : (Effect == c) ? DefaultCategoryEntry : -1;
        if (-1 != alsoEntry && IndexNone != this->categoryIndices[alsoEntry])
        {
            CheckResult("IXACTEngine::SetVolume",
                        this->xactEngine->SetVolume(this->categoryIndices[alsoEntry], volume));
        }
        // Cleared even if the engine lacks the category, so the volume is not tried again until it
        // changes.
        this->ClearCategoryVolumeChanged(c);
    }
}

// Meant for times when no frames run, such as a blocking load. An unknown cue just produces
// FindCue's warning, and the thread is not started. The sound bank must stay loaded until
// StopCueAsync, as the thread holds a plain pointer to it.
void
nXACTSoundServer3::PlayCueAsync(const char* soundName)
{
    n_assert(soundName != 0);
    n_assert(0 != this->xactEngine);
    n_assert(!this->asyncPlayer->IsRunning());
    nXACTSoundBank* soundBank = nullptr;
    Index cueIndex = IndexNone;
    if (!this->FindCue(soundName, soundBank, cueIndex))
    {
        return;
    }
    // Everything is set before Start: the player's setters assert that it is not running, and its
    // thread asserts engine and bank.
    this->asyncPlayer->SetPriority(Threading::Thread::High);
    this->asyncPlayer->SetXactEngine(this->xactEngine);
    this->asyncPlayer->SetSoundBank(soundBank->GetXACTSoundBank());
    this->asyncPlayer->SetCueIndex(cueIndex);
    this->asyncPlayer->Start();
}

// Asserts a running player, so ask IsCueAsyncPlaying first when PlayCueAsync may not have found
// its cue.
void
nXACTSoundServer3::StopCueAsync()
{
    n_assert(this->asyncPlayer->IsRunning());
    this->asyncPlayer->Stop();
}

bool
nXACTSoundServer3::IsCueAsyncPlaying()
{
    return this->asyncPlayer->IsRunning();
}

// The category indexes the table unchecked, so it must be a valid category constant. A failure is
// printed and does not stop the program.
void
nXACTSoundServer3::StopSoundsOfCategory(int category, bool immediate)
{
    Result hr = this->xactEngine->Stop(this->categoryIndices[category], immediate ? StopImmediate : 0);
    if (0 != hr)
    {
        n_printf("nXACTSoundServer3::StopSoundsOfCategory '%s' \n", ResultToString(hr));
    }
}

void
nXACTSoundServer3::PauseSoundsOfCategory(int category, bool pause)
{
    Result hr = this->xactEngine->Pause(this->categoryIndices[category], pause);
    if (0 != hr)
    {
        n_printf("nXACTSoundServer3::PauseSoundsOfCategory '%s' \n", ResultToString(hr));
    }
}

// Creates the sound in the instance pool, which is what makes EndScene update it and Close unload
// it.
nSound3*
nXACTSoundServer3::NewSound()
{
    return static_cast<nSound3*>(nResourceServer::Instance()->NewResource("nxactsound3", "", nResource::SoundInstance));
}

// The wave variant goes to the same pool, so it must derive from nSound3 for the cast in
// ForEachSoundInstance to hold.
nSound3*
nXACTSoundServer3::NewWaveSound()
{
    return static_cast<nSound3*>(
        nResourceServer::Instance()->NewResource("nxactwavesound3", "", nResource::SoundInstance));
}

// The path is the key: a second load returns the same bank, and its streaming argument has no
// effect. The server owns the bank, so callers must not delete it. Null means the file could not
// be opened.
nXACTWaveBank*
nXACTSoundServer3::LoadWaveBank(const nString& path, bool streaming)
{
    Util::StringAtom key(path.Get());
    IndexT i = this->waveBanks.FindIndex(key);
    if (InvalidIndex != i)
    {
        return this->waveBanks.ValueAtIndex(i);
    }
    nXACTWaveBank* bank = new nXACTWaveBank;
    if (!bank->Open(path, streaming))
    {
        delete bank;
        return nullptr;
    }
    this->waveBanks.Add(key, bank);
    return bank;
}

// The path must be one that is loaded, spelled as it was for LoadWaveBank. Pointers to the bank
// are invalid afterwards.
bool
nXACTSoundServer3::UnloadWaveBank(const nString& path)
{
    IndexT waveBankIndex = this->waveBanks.FindIndex(Util::StringAtom(path.Get()));
    n_assert(InvalidIndex != waveBankIndex);
    delete this->waveBanks.ValueAtIndex(waveBankIndex);
    this->waveBanks.EraseAtIndex(waveBankIndex);
    return true;
}

bool
nXACTSoundServer3::UnloadWaveBank(nXACTWaveBank* waveBank)
{
    n_assert(waveBank);
    return this->UnloadWaveBank(waveBank->GetFilename());
}

// Returns the loaded bank if the path is known, without registering its cues twice. A new bank is
// added to the table before RegisterCues, because the cue entries refer to it by path.
nXACTSoundBank*
nXACTSoundServer3::LoadSoundBank(const nString& path)
{
    Util::StringAtom key(path.Get());
    IndexT i = this->soundBanks.FindIndex(key);
    if (InvalidIndex != i)
    {
        return this->soundBanks.ValueAtIndex(i);
    }
    nXACTSoundBank* bank = new nXACTSoundBank;
    if (!bank->Open(path))
    {
        delete bank;
        n_error("XACT: failed to load sound bank '%s'", path.Get());
        return nullptr;
    }
    this->soundBanks.Add(key, bank);
    this->RegisterCues(bank, path);
    return bank;
}

// Adds the bank's cues to the flat entry list and maps each name to its position there. With 40
// entries present, a bank of three cues gets positions 40 to 42, while their cueIndex values are 0
// to 2.
void
nXACTSoundServer3::RegisterCues(nXACTSoundBank* soundBank, const nString& path)
{
    int numCues = soundBank->GetNumCues();
    if (0 == numCues)
    {
        // an empty bank has nothing to register, and reserving room for none is refused
        return;
    }
    Util::StringAtom bankName(path.Get());
    this->cueEntries.Reserve(numCues);
    this->cueNameIndex.Reserve(numCues);
    // The names go in as one bulk insert, so no lookup in cueNameIndex may come before
    // EndBulkInsert.
    this->cueNameIndex.BeginBulkInsert();
    for (int i = 0; i < numCues; i++)
    {
        CueEntry entry;
        entry.cueName = soundBank->GetCueName(i);
        entry.cueIndex = i;
        // The entry keeps the bank's name and not its pointer, so it cannot dangle when the bank
        // is unloaded.
        entry.soundBankName = bankName;
        this->cueEntries.Append(entry);
        this->cueNameIndex.Add(entry.cueName, this->cueEntries.Size() - 1);
    }
    this->cueNameIndex.EndBulkInsert();
}

bool
nXACTSoundServer3::UnloadSoundBank(const nString& path)
{
    IndexT soundBankIndex = this->soundBanks.FindIndex(Util::StringAtom(path.Get()));
    n_assert(InvalidIndex != soundBankIndex);
    // The path may be a reference to the bank's own filename, passed by the overload below. It is
    // used before this delete and must not be read after it.
    delete this->soundBanks.ValueAtIndex(soundBankIndex);
    this->soundBanks.EraseAtIndex(soundBankIndex);
    return true;
}

bool
nXACTSoundServer3::UnloadSoundBank(nXACTSoundBank* soundBank)
{
    n_assert(soundBank);
    return this->UnloadSoundBank(soundBank->GetFilename());
}

// Sound banks go before the wave banks whose waves their cues play. The tables are cleared after
// the loops, since they still hold the deleted pointers until then. Calling it with nothing loaded
// does no work.
void
nXACTSoundServer3::UnloadAllBanks()
{
    for (IndexT i = 0; i < this->soundBanks.Size(); i++)
    {
        delete this->soundBanks.ValueAtIndex(i);
    }
    for (IndexT i = 0; i < this->waveBanks.Size(); i++)
    {
        delete this->waveBanks.ValueAtIndex(i);
    }
    this->cueEntries.Clear();
    this->cueNameIndex.Clear();
    this->soundBanks.Clear();
    this->waveBanks.Clear();
}

// Resolves a name in two steps, from name to cue entry and from the entry's bank name to the
// loaded bank. If either step fails, it warns and returns false with soundBank null and cueIndex
// IndexNone.
bool
nXACTSoundServer3::FindCue(const nString& cueName, nXACTSoundBank*& soundBank, Index& cueIndex)
{
    soundBank = nullptr;
    cueIndex = IndexNone;
    IndexT nameIndex = this->cueNameIndex.FindIndex(Util::StringAtom(cueName.Get()));
    if (InvalidIndex != nameIndex)
    {
        const CueEntry& entry = this->cueEntries[this->cueNameIndex.ValueAtIndex(nameIndex)];
        IndexT bankIndex = this->soundBanks.FindIndex(entry.soundBankName);
        // The entry of an unloaded bank can still be found by name; this test keeps it from giving
        // out a missing bank.
        if (InvalidIndex != bankIndex)
        {
            soundBank = this->soundBanks.ValueAtIndex(bankIndex);
            cueIndex = (Index)entry.cueIndex;
            return true;
        }
    }
    n_printf("XACT: Warning: cue '%s' not found in any loaded sound bank\n", cueName.Get());
    return false;
}

// Asks the wave banks in table order, and the first that knows the name supplies the wave. When
// none does, it returns false and leaves wave as the caller set it.
bool
nXACTSoundServer3::PrepareWave(const nString& waveName, bool /*streaming*/, Wave*& wave)
{
    for (IndexT i = 0; i < this->waveBanks.Size(); i++)
    {
        WaveBank* bank = this->waveBanks.ValueAtIndex(i)->GetXACTWaveBank();
        Index waveIndex = bank->GetWaveIndex(waveName.Get());
        if (IndexNone != waveIndex)
        {
            CheckResult("nXACTSoundServer3::PrepareWave", bank->Prepare(waveIndex, UnitsMs, 0, 0, &wave));
            return true;
        }
    }
    return false;
}

// Cues are looked up in the name index, waves by asking one bank after another. Nothing is
// prepared.
bool
nXACTSoundServer3::HasSound(bool isCue, const nString& name)
{
    if (isCue)
    {
        return this->cueNameIndex.Contains(Util::StringAtom(name.Get()));
    }
    for (IndexT i = 0; i < this->waveBanks.Size(); i++)
    {
        if (IndexNone != this->waveBanks.ValueAtIndex(i)->GetXACTWaveBank()->GetWaveIndex(name.Get()))
        {
            return true;
        }
    }
    return false;
}

// Turns an engine category into a category constant; those that match nothing, such as a separate
// "Default", count as Effect. Callers must filter out IndexNone first, as UpdateCategory does: it
// would match the first category in this order that the settings lack.
int
nXACTSoundServer3::CategoryFromXACTCategory(Index xactCategory) const
{
    static const int order[] = {Effect, Ambient, Music, Speech, UI};
    for (int c : order)
    {
        if (this->categoryIndices[c] == xactCategory)
        {
            return c;
        }
    }
    return Effect;
}

// The result tells whether the engine took the value; an error has by then passed through
// CheckResult.
bool
nXACTSoundServer3::SetGlobalVariable(Index index, float value)
{
    Result hr = this->xactEngine->SetGlobalVariable(index, value);
    CheckResult("IXACTEngine::SetGlobalVariable", hr);
    return hr >= 0;
}

bool
nXACTSoundServer3::SetGlobalVariable(const nString& name, float value)
{
    // An unknown name yields an invalid index, which the engine rejects in the call below, so no
    // separate test is made.
    return this->SetGlobalVariable(this->xactEngine->GetGlobalVariableIndex(name.Get()), value);
}

float
nXACTSoundServer3::GetGlobalVariable(Index index)
{
    // The preset value is what a caller gets if the engine reports an error and execution
    // continues.
    float value = 0.0f;
    CheckResult("IXACTEngine::GetGlobalVariable", this->xactEngine->GetGlobalVariable(index, &value));
    return value;
}

float
nXACTSoundServer3::GetGlobalVariable(const nString& name)
{
    return this->GetGlobalVariable(this->xactEngine->GetGlobalVariableIndex(name.Get()));
}

// Writes into the one dspSettings shared by the sounds, so the caller must apply the result before
// the next calculation. It must not be called without 3D support, as x3dInstance is then not set
// up.
bool
nXACTSoundServer3::Calculate3D(const Emitter& emitter)
{
    n_assert(!this->no3DSupport);
    Result hr = XACT3DCalculate(&this->x3dInstance, &this->listener, &emitter, &this->dspSettings);
    CheckResult("XACT3DCalculate", hr);
    return hr >= 0;
}

vector3
nXACTSoundServer3::GetListenerPosition() const
{
    return vector3(this->listener.position.x, this->listener.position.y, this->listener.position.z);
}

// Accepts the two extra entries as well as the categories, and returns IndexNone for one the
// settings do not define.
Index
nXACTSoundServer3::GetXACTCategoryIndex(int entry) const
{
    n_assert(entry >= 0 && entry < NumCategoryIndices);
    return this->categoryIndices[entry];
}

// Zero and positive results count as success and return silently. Errors are always printed, and
// are raised through n_error if fatal is set.
void
nXACTSoundServer3::CheckResult(const char* label, Result hr, bool fatal)
{
    if (hr >= 0)
    {
        return;
    }
    const char* text = ResultToString(hr);
    n_printf("XACT Error after %s: %s\n", label, text);
    if (fatal)
    {
        n_error("XACT Error after %s: %s!", label, text);
    }
}

// Works for any code: a success has its own text, and an error that is not in the table gets the
// last one. The strings end in a line break, which shows up inside messages built from them.
const char*
nXACTSoundServer3::ResultToString(Result hr)
{
    if (hr >= 0)
    {
        return "Succeeded!\n";
    }
    for (const ResultText& r : ResultTexts)
    {
        if (r.code == hr)
        {
            return r.text;
        }
    }
    return "unknown error code - maybe not an XACT error?\n";
}
