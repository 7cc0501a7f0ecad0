#pragma once
//------------------------------------------------------------------------------
//  Loader::LoaderServer
//
//  Loads a level: holds the current user profile, the entity loaders that
//  turn the level's instance rows into objects, and the loading screen.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "loader/characterprofile.h"
#include "loader/entityloaderbase.h"
#include "loader/userprofile.h"
#include "ui/progressbarwindow.h"
#include "util/array.h"

namespace Loader
{
class LoaderServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(LoaderServer);
    DeclareSingleton(LoaderServer);

public:
    /// constructor
    LoaderServer();

    /// open the default user profile and look for the loading screen
    virtual bool Open();
    /// drop the loading screen and the entity loaders and close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// a new user profile
    virtual Ptr<UserProfile> CreateUserProfile();
    /// a new character profile
    virtual Ptr<CharacterProfile> CreateCharacterProfile();
    /// load a level of the game database
    virtual bool LoadLevel(const nString& levelName);
    /// present one frame of the loading screen
    virtual void UpdateProgressIndicator();

    /// the current user profile
    const Ptr<UserProfile>& GetUserProfile() const;
    /// replace the current user profile
    void SetUserProfile(const Ptr<UserProfile>& profile);

    /// append an entity loader
    void AttachEntityLoader(EntityLoaderBase* loader);
    /// remove an entity loader when it is attached
    void RemoveEntityLoader(EntityLoaderBase* loader);
    /// remove every entity loader
    void RemoveAllEntityLoaders();
    /// the entity loaders in attach order
    const Util::Array<Ptr<EntityLoaderBase>>& GetEntityLoaders() const;
    /// let every entity loader load the rows of the active layers
    void LoadEntities(const Util::Array<nString>& activeLayers);

    /// set the loading screen's text
    void SetProgressText(const nString& text);
    /// advance the loading screen's progress, up to its maximum
    void AdvanceProgress(int amount);
    /// set the loading screen's maximum
    void SetMaxProgress(int value);
    /// the loading screen, null when its resource is missing
    UI::ProgressBarWindow* GetProgressWindow() const;

    /// take the loading music of the current level from its template
    void SetupLoadingMusic();
    /// the sound played during the next load, empty when none
    const nString& GetLoadingMusic() const;
    /// start the loading music, open the loading screen and present its first frame
    void ShowProgressBar();
    /// close the loading screen, stop the loading music and forget it
    void HideProgressBar();

protected:
    /// destructor
    virtual ~LoaderServer();

private:
    /// the loading screen's resource file under the application's home folder
    static nString GetProgressBarResourcePath();
    /// true when an engine audio server exists and is open to play the loading music
    static bool HasOpenAudioServer();

    bool isOpen;
    Ptr<UserProfile> userProfile;
    Util::Array<Ptr<EntityLoaderBase>> entityLoaders;
    nString loadingMusic;
    Ptr<UI::ProgressBarWindow> progressWindow;
};

//------------------------------------------------------------------------------
inline bool
LoaderServer::IsOpen() const
{
    return this->isOpen;
}

inline const Util::Array<Ptr<EntityLoaderBase>>&
LoaderServer::GetEntityLoaders() const
{
    return this->entityLoaders;
}
} // namespace Loader
