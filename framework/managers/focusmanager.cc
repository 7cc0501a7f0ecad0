//------------------------------------------------------------------------------
//  managers/focusmanager.cc
//------------------------------------------------------------------------------
#include "managers/focusmanager.h"

#include "managers/entitymanager.h"
#include "properties/cameraproperty.h"
#include "properties/inputproperty.h"
#include "properties/videocameraproperty.h"

namespace Managers
{
// Tracks which entity receives input and which one supplies the camera, as two independent
// focuses. A change goes through a pending pointer: the setters take the focus from the old
// holders, store the request and call SwitchFocusEntities, which gives it to the new entity.
// SetDefaultCameraFocus only stores its request, which is then picked up by the next switch, at
// the latest in OnFrame. The setters and the next-entity search go through EntityManager's list,
// so that manager must exist when they run.
FrameworkImplementClass(Managers::FocusManager, Game::Manager);
ImplementSingleton(Managers::FocusManager);

namespace
{
/// the entity's input property, or null
Properties::InputProperty*
FindInputProperty(const Game::Entity* entity)
{
    return static_cast<Properties::InputProperty*>(entity->FindProperty(Properties::InputProperty::RTTI));
}

/// the entity's camera property, or null
Properties::CameraProperty*
FindCameraProperty(const Game::Entity* entity)
{
    return static_cast<Properties::CameraProperty*>(entity->FindProperty(Properties::CameraProperty::RTTI));
}
} // namespace

FocusManager::FocusManager()
{
    ConstructSingleton;
}

// Current and pending focus must all be given up before destruction. SetFocusEntity(nullptr) does
// this while EntityManager still exists.
FocusManager::~FocusManager()
{
    n_assert(!this->inputFocusEntity.isvalid());
    n_assert(!this->cameraFocusEntity.isvalid());
    n_assert(!this->newInputFocusEntity.isvalid());
    n_assert(!this->newCameraFocusEntity.isvalid());
    DestructSingleton;
}

void
FocusManager::OnFrame()
{
    this->SwitchFocusEntities();
    Game::Manager::OnFrame();
}

// Handles both kinds of focus on each call, so SetInputFocusEntity also carries out a camera
// request that is still pending. With nothing pending it changes nothing.
void
FocusManager::SwitchFocusEntities()
{
    if (this->newInputFocusEntity.isvalid())
    {
        this->inputFocusEntity = this->newInputFocusEntity;
        // Cleared before OnObtainFocus runs, so a new request made from inside that call is not
        // wiped out afterwards.
        this->newInputFocusEntity = nullptr;
        Properties::InputProperty* inputProp = FindInputProperty(this->inputFocusEntity);
        if (nullptr != inputProp)
        {
            inputProp->OnObtainFocus();
        }
        else
        {
            // An entity without an input property cannot hold the focus. The old holder has
            // already lost it, so nobody has input focus then.
            this->inputFocusEntity = nullptr;
        }
    }
    if (this->newCameraFocusEntity.isvalid())
    {
        this->cameraFocusEntity = this->newCameraFocusEntity;
        this->newCameraFocusEntity = nullptr;
        Properties::CameraProperty* cameraProp = FindCameraProperty(this->cameraFocusEntity);
        if (nullptr != cameraProp)
        {
            cameraProp->OnObtainFocus();
        }
        else
        {
            this->cameraFocusEntity = nullptr;
        }
    }
}

// The two halves can end differently: an entity with an input property but no camera property gets
// the input focus, while the camera focus becomes empty.
void
FocusManager::SetFocusEntity(Game::Entity* entity)
{
    this->SetInputFocusEntity(entity);
    this->SetCameraFocusEntity(entity);
}

// Meant for use when both focuses move together. Without a camera focus the result is null even if
// an input focus is set; with one, the assert requires both to be the same entity.
Game::Entity*
FocusManager::GetFocusEntity() const
{
    if (!this->cameraFocusEntity.isvalid())
    {
        return nullptr;
    }
    n_assert(this->cameraFocusEntity == this->inputFocusEntity);
    return this->cameraFocusEntity.GetRaw();
}

// Takes the focus from every live entity whose input property reports it, not just from
// inputFocusEntity, so no second holder remains. Passing null just clears the focus. Setting the
// current holder again makes it lose and regain the focus.
void
FocusManager::SetInputFocusEntity(Game::Entity* entity)
{
    const Util::Array<Ptr<Game::Entity>>& entities = EntityManager::Instance()->GetEntities();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        if (entities[i].isvalid())
        {
            Properties::InputProperty* inputProp = FindInputProperty(entities[i]);
            if (nullptr != inputProp && inputProp->HasFocus())
            {
                inputProp->OnLoseFocus();
            }
        }
    }
    this->inputFocusEntity = nullptr;
    this->newInputFocusEntity = entity;
    this->SwitchFocusEntities();
}

Game::Entity*
FocusManager::GetInputFocusEntity() const
{
    return this->inputFocusEntity.GetRaw();
}

void
FocusManager::SetCameraFocusEntity(Game::Entity* entity)
{
    const Util::Array<Ptr<Game::Entity>>& entities = EntityManager::Instance()->GetEntities();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        if (entities[i].isvalid())
        {
            Properties::CameraProperty* cameraProp = FindCameraProperty(entities[i]);
            if (nullptr != cameraProp && cameraProp->HasFocus())
            {
                cameraProp->OnLoseFocus();
            }
        }
    }
    this->cameraFocusEntity = nullptr;
    this->newCameraFocusEntity = entity;
    this->SwitchFocusEntities();
}

Game::Entity*
FocusManager::GetCameraFocusEntity() const
{
    return this->cameraFocusEntity.GetRaw();
}

// Takes the camera focus from all holders and picks a new one, preferring video cameras. Returns
// false when no entity has a camera property.
bool
FocusManager::SetDefaultCameraFocus()
{
    const Util::Array<Ptr<Game::Entity>>& entities = EntityManager::Instance()->GetEntities();
    Game::Entity* candidate = nullptr;
    bool candidateIsVideo = false;
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        Game::Entity* entity = entities[i].GetRaw();
        if (nullptr == entity)
        {
            continue;
        }
        Properties::CameraProperty* cameraProp = FindCameraProperty(entity);
        if (nullptr == cameraProp)
        {
            continue;
        }
        if (cameraProp->HasFocus())
        {
            cameraProp->OnLoseFocus();
        }
        bool isVideo = nullptr != entity->FindProperty(Properties::VideoCameraProperty::RTTI);
        // The first camera found is kept until the first video camera replaces it. With a plain
        // camera A followed by video cameras B and C, A is taken first, B replaces it and C is
        // ignored.
        if (nullptr == candidate || (!candidateIsVideo && isVideo))
        {
            candidate = entity;
            candidateIsVideo = isVideo;
        }
    }
    if (nullptr == candidate)
    {
        return false;
    }
    // Only the request is stored, so GetCameraFocusEntity still gives the previous entity until
    // SwitchFocusEntities runs.
    this->newCameraFocusEntity = candidate;
    return true;
}

void
FocusManager::SetFocusToNextEntity()
{
    this->SetToNextEntity(true, true);
}

void
FocusManager::SetInputFocusToNextEntity()
{
    this->SetToNextEntity(false, true);
}

void
FocusManager::SetCameraFocusToNextEntity()
{
    this->SetToNextEntity(true, false);
}

// Searches the entity list in a circle for the next entity able to take the requested focus. When
// both are requested, one entity must have a camera property and accept input. If none fits, the
// focus stays unchanged.
void
FocusManager::SetToNextEntity(bool cameraFocus, bool inputFocus)
{
    n_assert(cameraFocus || inputFocus);
    const Util::Array<Ptr<Game::Entity>>& entities = EntityManager::Instance()->GetEntities();
    if (entities.IsEmpty())
    {
        return;
    }
    // For a combined request the search starts from the camera holder, even if another entity has
    // the input focus.
    Game::Entity* current = cameraFocus ? this->cameraFocusEntity.GetRaw() : this->inputFocusEntity.GetRaw();
    IndexT start = 0;
    if (nullptr != current)
    {
        start = entities.FindIndex(current);
        if (InvalidIndex == start)
        {
            // The holder is no longer in the entity list, so there is no position to continue from
            // and the focus stays where it is.
            return;
        }
    }
    IndexT index = start;
    do
    {
        // Stepping before testing puts the start entity last. With 4 entities and start 2 the
        // order is 3, 0, 1, 2, so the holder gets the focus again if it is the only fit. Without a
        // holder start is 0 and entity 1 is tested first.
        index = (index + 1) % entities.Size();
        Game::Entity* entity = entities[index].GetRaw();
        if (nullptr == entity)
        {
            // In a do-while loop this jumps to the condition, so the search still ends when the
            // empty slot is the start index.
            continue;
        }
        bool hasCamera = nullptr != FindCameraProperty(entity);
        Properties::InputProperty* inputProp = FindInputProperty(entity);
        bool accepts = nullptr != inputProp && inputProp->AcceptsInputFocus();
        if (cameraFocus && inputFocus)
        {
            if (hasCamera && accepts)
            {
                this->SetFocusEntity(entity);
                return;
            }
        }
        else if (cameraFocus)
        {
            if (hasCamera)
            {
                this->SetCameraFocusEntity(entity);
                return;
            }
        }
        else if (accepts)
        {
            this->SetInputFocusEntity(entity);
            return;
        }
    } while (index != start);
}
} // namespace Managers
