//------------------------------------------------------------------------------
//  loader/loaderserver.cc
//------------------------------------------------------------------------------
#include "loader/loaderserver.h"
#include "attr/typedattrid.h"
#include "audio3/naudioserver3.h"
#include "db2/valuetable.h"
#include "foundation/calllog.h"
#include "io/win360/win360fswrapper.h"
#include "kernel/nfileserver2.h"
#include "loader/levelloader.h"
#include "managers/categorymanager.h"
#include "managers/setupmanager.h"

#include <cstring>

namespace Loader
{
// One server holds the state of a load: the entity loaders, the user profile, the loading screen
// and the music name. SetupLoadingMusic has to run before ShowProgressBar, which plays the name it
// stored, and HideProgressBar forgets that name again. The progress methods assert an open server
// but tolerate a missing loading screen.
FrameworkImplementClass(Loader::LoaderServer, Foundation::RefCounted);
ImplementSingleton(Loader::LoaderServer);

// The server starts closed. Entity loaders can be attached before Open, as attaching does not
// check for it.
LoaderServer::LoaderServer() :
    isOpen(false),
    entityLoaders(0, 8)
{
    ConstructSingleton;
}

LoaderServer::~LoaderServer()
{
    DestructSingleton;
}

// The instance is tested first, so that Instance() is reached only when an audio server exists.
bool
LoaderServer::HasOpenAudioServer()
{
    return nAudioServer3::HasInstance() && nAudioServer3::Instance()->IsOpen();
}

nString
LoaderServer::GetProgressBarResourcePath()
{
    static const char* const fileScheme = "file:///";
    Util::String home = IO::Win360FSWrapper::GetHomeDirectory();
    const char* path = home.AsCharPtr();
    if (0 == std::strncmp(path, fileScheme, std::strlen(fileScheme)))
    {
        path += std::strlen(fileScheme);
    }
    return nString(path) + "/export/gfxlib/gui/progressbar.hx2";
}

// Opening twice without a Close in between trips the assert. The loading screen is only created
// here; ShowProgressBar opens it.
bool
LoaderServer::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Loader::LoaderServer::Open");
    this->userProfile = this->CreateUserProfile();
    // The name has to be set before the profile is opened, because UserProfile::Open refuses an
    // empty name and builds the document path from it.
    this->userProfile->SetName("default");
    this->userProfile->Open();
    // If the resource file is missing, progressWindow stays null and later progress calls skip it,
    // so levels load without a loading screen.
    if (nFileServer2::Instance()->FileExists(GetProgressBarResourcePath()))
    {
        this->progressWindow = UI::ProgressBarWindow::Create();
        this->progressWindow->SetResource("gui/progressbar");
    }
    this->loadingMusic.Clear();
    this->isOpen = true;
    return true;
}

// Close also detaches the entity loaders, so they must be attached again after a reopen. The
// window is closed before its reference is dropped.
void
LoaderServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Loader::LoaderServer::Close");
    if (this->progressWindow.isvalid())
    {
        if (this->progressWindow->IsOpen())
        {
            this->progressWindow->Close();
        }
        this->progressWindow = nullptr;
    }
    this->RemoveAllEntityLoaders();
    this->isOpen = false;
}

// Open gets its profile through this virtual method, so a subclass can supply its own profile type
// by overriding it.
Ptr<UserProfile>
LoaderServer::CreateUserProfile()
{
    return UserProfile::Create();
}

Ptr<CharacterProfile>
LoaderServer::CreateCharacterProfile()
{
    return CharacterProfile::Create();
}

// The server must be open, since the level loader reports progress through it. On false, the
// reason is in LevelLoader::GetError. The loading screen is neither shown nor hidden here.
bool
LoaderServer::LoadLevel(const nString& levelName)
{
    n_assert(levelName.IsValid());
    return LevelLoader::Load(levelName);
}

void
LoaderServer::UpdateProgressIndicator()
{
    n_assert(this->IsOpen());
    if (this->progressWindow.isvalid() && this->progressWindow->IsOpen())
    {
        this->progressWindow->RenderFrame();
    }
}

const Ptr<UserProfile>&
LoaderServer::GetUserProfile() const
{
    return this->userProfile;
}

void
LoaderServer::SetUserProfile(const Ptr<UserProfile>& profile)
{
    this->userProfile = profile;
}

// The array holds a Ptr, which keeps the loader alive while it is attached. Duplicates are not
// filtered: a loader attached twice loads twice.
void
LoaderServer::AttachEntityLoader(EntityLoaderBase* loader)
{
    n_assert(0 != loader);
    this->entityLoaders.Append(loader);
}

// Only the first match goes, so a loader attached twice stays attached once. Returning right after
// the erase avoids walking on over shifted indices. A loader that is not attached is ignored.
void
LoaderServer::RemoveEntityLoader(EntityLoaderBase* loader)
{
    n_assert(0 != loader);
    for (int i = 0; i < this->entityLoaders.Size(); i++)
    {
        if (this->entityLoaders[i] == loader)
        {
            this->entityLoaders.EraseIndex(i);
            return;
        }
    }
}

void
LoaderServer::RemoveAllEntityLoaders()
{
    this->entityLoaders.Clear();
}

// Loaders run in attach order, and a failing one does not stop those after it. LevelLoader looks
// up their errors afterwards.
void
LoaderServer::LoadEntities(const Util::Array<nString>& activeLayers)
{
    for (int i = 0; i < this->entityLoaders.Size(); i++)
    {
        this->entityLoaders[i]->Load(activeLayers);
    }
}

// This only hands over the text; UpdateProgressIndicator has to follow for a frame to be rendered.
void
LoaderServer::SetProgressText(const nString& text)
{
    n_assert(this->IsOpen());
    if (this->progressWindow.isvalid())
    {
        this->progressWindow->SetProgressText(text);
    }
}

void
LoaderServer::AdvanceProgress(int amount)
{
    n_assert(this->IsOpen());
    if (this->progressWindow.isvalid())
    {
        this->progressWindow->AdvanceProgress(amount);
    }
}

void
LoaderServer::SetMaxProgress(int value)
{
    n_assert(this->IsOpen());
    if (this->progressWindow.isvalid())
    {
        this->progressWindow->SetMaxProgressValue(value);
    }
}

// The pointer is borrowed: the server keeps the reference and drops it in Close.
UI::ProgressBarWindow*
LoaderServer::GetProgressWindow() const
{
    return this->progressWindow.GetRaw();
}

const nString&
LoaderServer::GetLoadingMusic() const
{
    return this->loadingMusic;
}

// The old name is cleared first, so with no current level, no "Levels" template or no music
// column, the previous level's music is not played again.
void
LoaderServer::SetupLoadingMusic()
{
    static const Attr::StringAttrId loadingMusicId("LevelLoadingMusic");
    this->loadingMusic.Clear();
    nString levelName = Managers::SetupManager::Instance()->GetCurrentLevelName();
    if (levelName.IsEmpty())
    {
        return;
    }
    Managers::CategoryManager::Entry entry = Managers::CategoryManager::Instance()->GetTemplateById("Levels", levelName);
    if (entry.IsValid() && entry.GetValues()->HasColumn(loadingMusicId))
    {
        this->loadingMusic = entry.GetValues()->GetString(loadingMusicId, entry.GetRowIndex());
    }
}

// The music is requested before the screen opens. The placeholder text stays visible until the
// first SetProgressText and the next rendered frame.
void
LoaderServer::ShowProgressBar()
{
    n_assert(this->IsOpen());
    if (this->loadingMusic.IsValid() && HasOpenAudioServer())
    {
        nAudioServer3::Instance()->PlayCueAsync(this->loadingMusic.Get());
    }
    if (this->progressWindow.isvalid())
    {
        this->progressWindow->Open();
        this->progressWindow->SetProgressText("No Progress Indicator Text Set!");
        this->progressWindow->RenderFrame();
    }
}

// Each part is checked before it is stopped, so the call also works when the screen was not shown
// or no cue is playing.
void
LoaderServer::HideProgressBar()
{
    n_assert(this->IsOpen());
    if (this->progressWindow.isvalid() && this->progressWindow->IsOpen())
    {
        this->progressWindow->Close();
    }
    if (this->loadingMusic.IsValid() && HasOpenAudioServer() && nAudioServer3::Instance()->IsCueAsyncPlaying())
    {
        nAudioServer3::Instance()->StopCueAsync();
    }
    // The name is cleared last because the test above needs it to decide whether a cue has to be
    // stopped.
    this->loadingMusic.Clear();
}
} // namespace Loader
