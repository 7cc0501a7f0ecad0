#pragma once
//------------------------------------------------------------------------------
//  Managers::FocusManager
//
//  The entities that hold the input focus (their input property handles the
//  player's input) and the camera focus (their camera property provides the
//  view). A new focus entity waits in a pending slot until the next switch,
//  which runs every frame and at the end of every explicit focus change; the
//  properties are told when they obtain or lose the focus.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/entity.h"
#include "game/manager.h"

namespace Managers
{
class FocusManager : public Game::Manager
{
    FrameworkDeclareClass(FocusManager);
    DeclareSingleton(FocusManager);

public:
    /// constructor
    FocusManager();

    /// apply the pending focus changes
    void OnFrame() override;

    /// give the input and the camera focus to an entity (null clears both)
    virtual void SetFocusEntity(Game::Entity* entity);
    /// the entity holding both focuses, or null without a camera focus
    virtual Game::Entity* GetFocusEntity() const;
    /// step both focuses to the next entity with an input and a camera property
    virtual void SetFocusToNextEntity();
    /// choose the camera for the next frame: the first video camera, else the first camera
    virtual bool SetDefaultCameraFocus();
    /// give the input focus to an entity (null clears it)
    virtual void SetInputFocusEntity(Game::Entity* entity);
    /// the entity holding the input focus, or null
    virtual Game::Entity* GetInputFocusEntity() const;
    /// step the input focus to the next entity with an input property
    virtual void SetInputFocusToNextEntity();
    /// give the camera focus to an entity (null clears it)
    virtual void SetCameraFocusEntity(Game::Entity* entity);
    /// the entity holding the camera focus, or null
    virtual Game::Entity* GetCameraFocusEntity() const;
    /// step the camera focus to the next entity with a camera property
    virtual void SetCameraFocusToNextEntity();

protected:
    /// destructor; no focus may be held or pending
    virtual ~FocusManager();

private:
    /// move the pending entities into the focus slots
    void SwitchFocusEntities();
    /// step the focus of the flagged kinds cyclically through the entity manager's entities
    void SetToNextEntity(bool cameraFocus, bool inputFocus);

    Ptr<Game::Entity> inputFocusEntity;
    Ptr<Game::Entity> cameraFocusEntity;
    Ptr<Game::Entity> newInputFocusEntity;
    Ptr<Game::Entity> newCameraFocusEntity;
};
} // namespace Managers
