//------------------------------------------------------------------------------
//  properties/pathanimproperty.cc
//------------------------------------------------------------------------------
#include "properties/pathanimproperty.h"
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "graphics/entity.h"
#include "managers/categorymanager.h"
#include "mathlib/bbox3.h"
#include "mathlib/quaternion.h"
#include "mathlib/vector4.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"

#include <algorithm>
#include <cmath>

namespace Properties
{
// Plays a keyframed path and moves the entity by sending it UpdateTransform messages. OnActivate
// loads the path and rewinds it, then OnMoveBefore calls UpdateAnimation while the AnimPlaying
// attribute is set. That attribute is the only play state, shared by the messages, the callback
// and the end-of-path check. UpdateAnimation samples the pose at animTime first and advances the
// time afterwards. The animation reference has to be released in OnDeactivate before the object is
// destroyed.
FrameworkImplementClass(Properties::PathAnimProperty, Game::Property);

namespace
{
/// the attributes the path animation reads and writes
struct PathAttrs
{
    Attr::StringAttrId path{nString("AnimPath")};
    Attr::BoolAttrId relative{nString("AnimRelative")};
    Attr::BoolAttrId loop{nString("AnimLoop")};
    Attr::BoolAttrId playing{nString("AnimPlaying")};
    Attr::FloatAttrId triggerRadius{nString("EntityTriggerRadius")};
};

const PathAttrs&
Attrs()
{
    static const PathAttrs attrs;
    return attrs;
}

/// entities whose graphics span at least this far get it as their trigger radius
const float MinTriggerRadius = 100.0f;

/// the start and end time of a group in seconds
double
GroupStart(const nAnimation::Group& group)
{
    // A group that starts at frame 10 with 20 keys and a key time of 0.04 runs from 0.4 to 1.2
    // seconds.
    return double(group.GetStartFrame()) * double(group.GetKeyTime());
}

double
GroupEnd(const nAnimation::Group& group)
{
    return double(group.GetStartFrame() + group.GetNumKeys()) * double(group.GetKeyTime());
}
} // namespace

PathAnimProperty::PathAnimProperty() :
    updateMsg(Message::UpdateTransform::Create())
{
}

PathAnimProperty::~PathAnimProperty()
{
    n_assert(!this->refAnimation.isvalid());
}

void
PathAnimProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::AnimPlay::Id);
    this->AcceptMessage(Message::AnimStop::Id);
    this->AcceptMessage(Message::AnimRewind::Id);
    this->AcceptMessage(Message::AnimUpdate::Id);
    Game::Property::SetupAcceptedMessages();
}

void
PathAnimProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    // Tested before the check for a loaded animation, because this is the one message that must
    // also work when none is loaded; the others are ignored then.
    if (msg->CheckId(Message::AnimUpdate::Id))
    {
        // LoadAnimation overwrites the reference without releasing it, so the old animation has to
        // go first. The playing flag and animTime are left as they are.
        this->ReleaseAnimation();
        this->LoadAnimation(static_cast<Message::AnimUpdate*>(msg)->GetAnimName());
    }
    else if (!this->HasAnimation())
    {
        return;
    }
    else if (msg->CheckId(Message::AnimPlay::Id))
    {
        this->GetEntity()->SetBool(Attrs().playing, true);
    }
    else if (msg->CheckId(Message::AnimStop::Id))
    {
        this->GetEntity()->SetBool(Attrs().playing, false);
    }
    else if (msg->CheckId(Message::AnimRewind::Id))
    {
        this->Rewind();
    }
}

int
PathAnimProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
PathAnimProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    const PathAttrs& a = Attrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(a.path);
    categoryManager->AddCategoryAttr(a.relative);
    categoryManager->AddCategoryAttr(a.loop);
    categoryManager->AddCategoryAttr(a.playing);
    categoryManager->AddCategoryAttr(a.triggerRadius);
}

void
PathAnimProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::MoveBefore);
}

void
PathAnimProperty::OnActivate()
{
    Game::Property::OnActivate();
    Game::Entity* entity = this->GetEntity();
    // Saved before Rewind, whose UpdateTransform message moves the entity. A relative path is
    // measured from this transform.
    this->initialTransform = entity->GetTransform();
    const nString& path = entity->GetString(Attrs().path);
    if (path.IsValid())
    {
        this->LoadAnimation(path);
        this->Rewind();
        // Playback starts on activation whatever value the attribute had, provided that a path is
        // named.
        entity->SetBool(Attrs().playing, true);
    }
}

void
PathAnimProperty::OnDeactivate()
{
    this->ReleaseAnimation();
    Game::Property::OnDeactivate();
}

void
PathAnimProperty::OnStart()
{
    Game::Property::OnStart();
    Ptr<Message::GfxGetGraphicsEntities> query = Message::GfxGetGraphicsEntities::Create();
    this->GetEntity()->GetDispatcher()->HandleMessage(query);
    bbox3 box;
    box.BeginExtend();
    const Util::Array<Ptr<Graphics::Entity>>& entities = query->GetEntities();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        // Merges the boxes of all graphics entities that answered the query into one.
        box.Extend(entities[i]->GetBox());
    }
    box.EndExtend();
    const float diagonal = vector3::Distance(box.vmin, box.vmax);
    // A merged box from (0, 0, 0) to (60, 80, 0) has a diagonal of exactly 100 and sets the radius
    // to 100; a smaller one leaves the entity's trigger radius untouched.
    if (diagonal >= MinTriggerRadius)
    {
        this->GetEntity()->SetTriggerRadius(diagonal);
    }
}

void
PathAnimProperty::OnMoveBefore()
{
    if (this->HasAnimation() && this->GetEntity()->GetBool(Attrs().playing))
    {
        this->UpdateAnimation();
    }
}

double
PathAnimProperty::GetAnimTime() const
{
    return this->animTime;
}

double
PathAnimProperty::GetAnimDuration() const
{
    return this->animDuration;
}

bool
PathAnimProperty::HasAnimation() const
{
    return this->refAnimation.isvalid();
}

void
PathAnimProperty::LoadAnimation(const nString& name)
{
    nAnimation* anim = nAnimationServer::Instance()->NewMemoryAnimation(name);
    n_assert(anim);
    // The server may hand back an animation that is already loaded; its file is then not read
    // again.
    if (!anim->IsLoaded())
    {
        anim->SetFilename(name);
        if (!anim->Load())
        {
            // The object is released before the error is raised, and refAnimation is not assigned
            // on this path.
            anim->Release();
            n_error("PathAnimProperty: could not load anim '%s'", name.Get());
            return;
        }
    }
    this->refAnimation = anim;
    this->animDuration = 0.0;
    for (int i = 0; i < anim->GetNumGroups(); i++)
    {
        // The duration is the latest end of any group, so the groups need not be stored in order
        // of time.
        this->animDuration = std::max(this->animDuration, GroupEnd(anim->GetGroupAt(i)));
    }
}

void
PathAnimProperty::ReleaseAnimation()
{
    if (this->refAnimation.isvalid())
    {
        // Release gives up the animation, and invalidate then makes HasAnimation false, so a
        // second call does nothing.
        this->refAnimation->Release();
        this->refAnimation.invalidate();
    }
}

void
PathAnimProperty::Rewind()
{
    // The playing flag is not touched, so a stopped entity jumps to the first pose and stays
    // there. An animation must be loaded, because UpdateAnimation samples it without a check.
    this->animTime = 0.0;
    this->UpdateAnimation();
}

void
PathAnimProperty::UpdateAnimation()
{
    Game::Entity* entity = this->GetEntity();
    // Only a time beyond the end counts as finished; a time equal to the duration is still
    // sampled.
    if (this->animDuration < this->animTime)
    {
        if (!entity->GetBool(Attrs().loop))
        {
            // A path that does not loop stops without sending a transform, so the entity stays at
            // the last pose it was given.
            entity->SetBool(Attrs().playing, false);
            return;
        }
        // a path without length holds its first pose instead of taking the NaN remainder
        this->animTime = this->animDuration > 0.0 ? std::fmod(this->animTime, this->animDuration) : 0.0;
    }
    vector4 keys[3];
    // The curves of a group are read from index 0: the first holds the translation and the second
    // the rotation as a quaternion.
    this->refAnimation->SampleCurves(float(this->animTime), this->FindGroup(), 0, 3, keys);
    matrix44 rotation;
    rotation.FromQuaternion(quaternion(keys[1].x, keys[1].y, keys[1].z, keys[1].w));
    matrix44 transform;
    transform.MultiplyAffine(rotation);
    // The translation is added after the rotation has been applied, so the rotation does not turn
    // it.
    transform.SetPosition(transform.GetPosition() + vector3(keys[0].x, keys[0].y, keys[0].z));
    if (entity->GetBool(Attrs().relative))
    {
        // Places the sampled pose relative to the transform saved at activation; without the flag
        // the keys are used directly.
        transform.MultiplyAffine(this->initialTransform);
    }
    this->updateMsg->SetTransform(transform);
    entity->GetDispatcher()->HandleMessage(this->updateMsg);
    const Game::GameTimeSource* time = Game::GameTimeSource::Instance();
    // Advancing after the sampling lets a rewind show the pose at time 0. While the game is paused
    // the time stands still, but the same pose is still sent.
    this->animTime += time->IsPaused() ? 0.0 : time->GetFrameTime();
}

int
PathAnimProperty::FindGroup() const
{
    const int numGroups = this->refAnimation->GetNumGroups();
    // The last group is not tested, as it is the fallback for any time that no earlier group
    // contains, including the very end of the path.
    for (int i = 0; i < numGroups - 1; i++)
    {
        const nAnimation::Group& group = this->refAnimation->GetGroupAt(i);
        // The end is exclusive, so adjoining groups do not overlap: with groups of 0 to 2 and 2 to
        // 5 seconds, the time 2.0 belongs to the second.
        if (this->animTime >= GroupStart(group) && this->animTime < GroupEnd(group))
        {
            return i;
        }
    }
    return numGroups - 1;
}
} // namespace Properties
