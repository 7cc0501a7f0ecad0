//------------------------------------------------------------------------------
//  audio3/nxactwavebank.cc
//------------------------------------------------------------------------------
#include "audio3/nxactwavebank.h"
#include "audio/engine.h"
#include "audio/wavebank.h"
#include "audio3/nxactsoundserver3.h"
#include "io/assignregistry.h"
#include "io/uri.h"
#include "memory/memory.h"

#include <fcntl.h>
#include <unistd.h>

// Opens a wave bank file either by reading it whole into a resource-heap block or by handing the
// engine an open file descriptor to stream from. Open stores the path and mode and passes control
// to one of two helpers, which create the bank through the sound server's engine, so that engine
// must exist first. The valid flag ties the paths together: Close releases things only while it is
// set, so it matters that a successful open sets it.
nXACTWaveBank::nXACTWaveBank() :
    fileData(nullptr),
    fileDataSize(0),
    streaming(false),
    valid(false),
    streamingFileHandle(INVALID_HANDLE_VALUE),
    waveBank(nullptr)
{
}

nXACTWaveBank::~nXACTWaveBank()
{
    this->Close();
}

bool
nXACTWaveBank::Open(const nString& path, bool stream)
{
    this->Close();
    // The helpers take the path from this member, and Close later reads the streaming flag to
    // decide whether a descriptor has to be closed.
    this->filename = path;
    this->streaming = stream;
    this->valid = stream ? this->OpenStreaming() : this->OpenInMemory();
    return this->valid;
}

bool
nXACTWaveBank::OpenStreaming()
{
    n_assert(this->streamingFileHandle == INVALID_HANDLE_VALUE);
    // open() needs a native path, so assigns are resolved first and the resulting URI is then
    // reduced to its local path.
    Util::String resolved = IO::AssignRegistry::Instance()->ResolveAssigns(this->filename.Get());
    Util::String nativePath = IO::URI(resolved).LocalPath();
    this->streamingFileHandle = open(nativePath.AsCharPtr(), O_RDONLY | O_CLOEXEC);
    if (INVALID_HANDLE_VALUE == this->streamingFileHandle)
    {
        n_printf("I/O Error: could not open file '%s'", this->filename.Get());
        return false;
    }
    PlatformAudio::StreamingParameters params = {};
    params.file = this->streamingFileHandle;
    params.offset = 0;
    params.flags = 0;
    params.packetSize = 64;
    PlatformAudio::Engine* engine = nXACTSoundServer3::Instance()->GetXACTEngine();
    if (engine->CreateStreamingWaveBank(&params, this->filename.Get(), &this->waveBank) < 0)
    {
        n_error("XACTEngine::CreateStreamingWaveBank failed for file '%s'!", this->filename.Get());
    }
    return true;
}

bool
nXACTWaveBank::OpenInMemory()
{
    if (!nXACTSoundServer3::ReadWholeFile(this->filename, this->fileData, this->fileDataSize))
    {
        n_printf("nXACTWaveBank: could not open file '%s'", this->filename.Get());
        return false;
    }
    PlatformAudio::Engine* engine = nXACTSoundServer3::Instance()->GetXACTEngine();
    if (engine->CreateInMemoryWaveBank(this->fileData, (uint32_t)this->fileDataSize, 0, 0, this->filename.Get(),
                                       &this->waveBank) < 0)
    {
        n_printf("XACTEngine::CreateInMemoryWaveBank failed for file '%s'!", this->filename.Get());
        // Open leaves valid false after this failure, so Close would skip the block; it has to be
        // freed here.
        Memory::Free(Memory::ResourceHeap, this->fileData);
        this->fileData = nullptr;
        this->fileDataSize = 0;
        this->waveBank = nullptr;
        return false;
    }
    return true;
}

void
nXACTWaveBank::Close()
{
    if (!this->valid)
    {
        return;
    }
    // The engine's bank goes first because it refers to the memory block or descriptor released
    // below.
    nXACTSoundServer3::CheckResult("IXACTWaveBank::Destroy", this->waveBank->Destroy());
    this->waveBank = nullptr;
    if (this->fileData)
    {
        Memory::Free(Memory::ResourceHeap, this->fileData);
        this->fileData = nullptr;
        this->fileDataSize = 0;
    }
    if (this->streaming)
    {
        n_assert(this->streamingFileHandle != INVALID_HANDLE_VALUE);
        close(this->streamingFileHandle);
        this->streamingFileHandle = INVALID_HANDLE_VALUE;
    }
    this->valid = false;
}
