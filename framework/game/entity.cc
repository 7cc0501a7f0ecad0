//------------------------------------------------------------------------------
//  game/entity.cc
//------------------------------------------------------------------------------
#include "game/entity.h"
#include "attr/attributedefinitionbase.h"
#include "game/entityplaces.h"
#include "game/property.h"

namespace Game
{
// Ties an entity's properties, dispatcher, table row and callback table into one lifecycle.
// Category, table, row and properties are set first; OnActivate then reads the cached transform
// and radius from the row and activates the properties that fit the pool, which enter the callback
// lists through RegisterPropertyCallback. The frame hooks walk those lists, and the two
// conversions move the entity between the pools. OnDeactivate undoes the activation and must run
// before an activated entity is destroyed. Two things must be kept in step with the state: the
// entity's place, through UpdatePlace, and the shared callbackVersion, through NoteChange.
FrameworkImplementClass(Game::Entity, Foundation::RefCounted);

// Raised before it is used, so the first entity gets id 1.
uint32_t Entity::uniqueIdCounter = 0;
// One counter for all entities, so a change in one of them is seen by whoever watches the number
// for the others too.
uint32_t Entity::callbackVersion = 0;

namespace
{
/// the id of a registered attribute, or an invalid id
Attr::AttrId
FindAttrId(const char* name)
{
    const Attr::AttributeDefinitionBase* def = Attr::AttributeDefinitionBase::FindByName(nString(name));
    return def ? Attr::AttrId(*def) : Attr::AttrId();
}

/// the attribute Transform
const Attr::AttrId&
TransformAttr()
{
    // The lookup runs once, on the first call, and an invalid result is kept as well. The
    // attribute must therefore be registered before the first use.
    static const Attr::AttrId id = FindAttrId("Transform");
    return id;
}

/// the attribute EntityTriggerRadius
const Attr::AttrId&
TriggerRadiusAttr()
{
    static const Attr::AttrId id = FindAttrId("EntityTriggerRadius");
    return id;
}

/// the hook of each callback list, by callback type
const Entity::Hook CallbackHooks[Entity::NumCallbackTypes] = {
    &Property::OnBeginFrame,
    &Property::OnMoveBefore,
    &Property::OnMoveAfter,
    &Property::OnRender,
    &Property::OnRenderDebug,
    &Property::OnLoseActivity,
    &Property::OnGainActivity,
    &Property::OnConvertToLive,
    &Property::OnConvertToSleeping,
    &Property::OnHeartbeat,
};
} // namespace

// The place slot is acquired here and held until the destructor, across any number of activations.
// The entity starts without a table or row, and with room for four properties.
Entity::Entity() :
    uniqueId(++uniqueIdCounter),
    entityPool(LivePool),
    triggerRadius(0.0f),
    activated(false),
    isTriggered(false),
    loaded(false),
    isInOnActivate(false),
    isInOnDeactivate(false),
    excludeNewRowFromSave(false),
    placeSlot(EntityPlaces::Table().Acquire()),
    attrTableRowIndex(-1),
    dispatcher(Message::Dispatcher::Create()),
    properties(0, 4)
{
    // Runs in the body because it needs the slot, pool, radius and transform to be constructed
    // already.
    this->UpdatePlace();
}

Entity::~Entity()
{
    n_assert(!this->activated);
    // OnDeactivate is what drops the table, as SetAttrTable takes no null.
    n_assert(!this->attrTable.isvalid());
    EntityPlaces::Table().Release(this->placeSlot);
}

void
Entity::SetCategory(const nString& c)
{
    n_assert(c.IsValid());
    this->category = c;
}

void
Entity::SetAttrTable(Attr::AttributeTable* t)
{
    n_assert(0 != t);
    this->attrTable = t;
}

void
Entity::SetDispatcher(Message::Dispatcher* disp)
{
    n_assert(disp);
    // Swaps the pointer only; ports attached to the previous dispatcher are not carried over.
    this->dispatcher = disp;
}

// Changes the number and what mirrors it, but activates or deactivates no property. ConvertToLive
// and ConvertToSleeping do the full move.
void
Entity::SetEntityPool(int pool)
{
    this->entityPool = pool;
    this->UpdatePlace();
    NoteChange();
}

// Changes the cached radius and the place; the attribute gets the value in OnSave. No callback
// list depends on the radius, so the version stays.
void
Entity::SetTriggerRadius(float r)
{
    this->triggerRadius = r;
    this->UpdatePlace();
}

void
Entity::SetExcludeNewRowFromSave(bool b)
{
    // Needs a table and a row that is still new. The flag has no effect until OnSave reads it.
    n_assert(this->attrTable->IsRowNew(this->attrTableRowIndex));
    this->excludeNewRowFromSave = b;
}

//------------------------------------------------------------------------------
//  properties
//------------------------------------------------------------------------------
void
Entity::AttachProperty(Property* prop)
{
    n_assert(0 != prop);
    // Properties are activated by the walk in OnActivate, so one attached later would miss it.
    n_assert(!this->IsActive());
    this->properties.Append(prop);
    prop->SetEntity(this);
}

void
Entity::RemoveProperty(Property* prop)
{
    n_assert(0 != prop);
    n_assert(!this->IsActive());
    IndexT index = this->properties.FindIndex(prop);
    if (InvalidIndex == index)
    {
        n_error("Entity::RemoveProperty: Property '%s' does not exist on entity!", prop->GetRtti()->GetName().Get());
        return;
    }
    // Leaves the callback lists before it is deactivated, so no later walk can reach it.
    this->callbacks.Remove(prop);
    NoteChange();
    if (prop->IsActive())
    {
        prop->OnDeactivate();
    }
    // Follows OnDeactivate, which may still need the entity. Erasing comes last because the array
    // may hold the last reference.
    prop->ClearEntity();
    this->properties.EraseIndex(index);
}

void
Entity::RegisterPropertyCallback(Property* prop, CallbackType type)
{
    n_assert(0 != prop);
    // A repeated registration changes nothing and so leaves the version alone.
    if (this->callbacks.Register(prop, (int)type))
    {
        NoteChange();
    }
}

Property*
Entity::FindProperty(const Foundation::Rtti& rtti) const
{
    // Goes in attach order and does not look at activity, so an inactive property can be the
    // match.
    for (IndexT i = 0; i < this->properties.Size(); i++)
    {
        if (this->properties[i]->IsA(rtti))
        {
            return this->properties[i].get();
        }
    }
    return nullptr;
}

bool
Entity::HasActiveProperty(const Foundation::Rtti& rtti) const
{
    // Only the first match is tested: if it is inactive the answer is false, even when a later
    // property of the class is active.
    const Property* prop = this->FindProperty(rtti);
    return prop && prop->IsActive();
}

bool
Entity::HasFrameCallbacks() const
{
    // Bits 0 to 3, 5 and 6 make the mask 0x6F. RenderDebug is bit 4 and stays out, as do the two
    // conversions and Heartbeat, bits 7 to 9.
    const uint32_t frameLists = (1u << (uint32_t)CallbackType::BeginFrame) | (1u << (uint32_t)CallbackType::MoveBefore) |
        (1u << (uint32_t)CallbackType::MoveAfter) | (1u << (uint32_t)CallbackType::Render) |
        (1u << (uint32_t)CallbackType::LoseActivity) | (1u << (uint32_t)CallbackType::GainActivity);
    return this->callbacks.HasAny(frameLists);
}

// With called 2 and num 5 the walk goes on at the third property and makes at most three more
// calls. Unlike the frame hooks, it does not check pool or activity.
void
Entity::ResumeCallbacks(CallbackType type, int called, int num)
{
    this->callbacks.Call((int)type, GetCallbackHook(type), called, num);
}

Entity::Hook
Entity::GetCallbackHook(CallbackType type)
{
    // Indexed by the enum value, so CallbackHooks must keep the order of CallbackType: BeginFrame
    // is 0, Heartbeat is 9.
    return CallbackHooks[(int)type];
}

void
Entity::NoteChange()
{
    callbackVersion++;
}

// The place is a copy, so whatever changes the transform, radius or pool must call this
// afterwards, or readers of the place see old values.
void
Entity::UpdatePlace()
{
    EntityPlaces::Place& place = EntityPlaces::Table()[this->placeSlot];
    const vector3 position = this->transform.GetPosition();
    place.x = position.x;
    place.y = position.y;
    place.z = position.z;
    place.triggerRadius = this->triggerRadius;
    place.entityPool = this->entityPool;
}

void
Entity::AttachPort(Message::Port* port)
{
    n_assert(port);
    n_assert(this->dispatcher);
    this->dispatcher->AttachPort(port);
}

void
Entity::RemovePort(Message::Port* port)
{
    n_assert(port);
    n_assert(this->dispatcher);
    this->dispatcher->RemovePort(port);
}

//------------------------------------------------------------------------------
//  attributes
//------------------------------------------------------------------------------
IndexT
Entity::Column(const Attr::AttrId& id) const
{
    return this->attrTable->GetColumnIndex(id);
}

bool
Entity::HasAttr(const Attr::AttrId& id) const
{
    // The order matters: the table is not touched when there is none, and not asked about an
    // invalid id. OnActivate and OnSave rely on getting false for an entity without a table.
    return this->attrTable.isvalid() && id.IsValid() && this->attrTable->HasColumn(id);
}

// Picks the typed getter by the id's value type and wraps the result. Unlike HasAttr it checks
// neither table nor column, so ask HasAttr first when in doubt.
Attr::Attribute
Entity::GetAttr(const Attr::AttrId& id) const
{
    switch (id.GetValueType())
    {
        case Attr::IntType:
            return Attr::Attribute(id, this->attrTable->GetInt(this->Column(id), this->attrTableRowIndex));
        case Attr::FloatType:
            return Attr::Attribute(id, this->attrTable->GetFloat(this->Column(id), this->attrTableRowIndex));
        case Attr::BoolType:
            return Attr::Attribute(id, this->attrTable->GetBool(this->Column(id), this->attrTableRowIndex));
        case Attr::Vector3Type:
            return Attr::Attribute(id, this->attrTable->GetVector3(this->Column(id), this->attrTableRowIndex));
        case Attr::Vector4Type:
            return Attr::Attribute(id, this->attrTable->GetVector4(this->Column(id), this->attrTableRowIndex));
        case Attr::StringType:
            return Attr::Attribute(id, this->attrTable->GetString(this->Column(id), this->attrTableRowIndex));
        case Attr::Matrix44Type:
            return Attr::Attribute(id, this->attrTable->GetMatrix44(this->Column(id), this->attrTableRowIndex));
        case Attr::BlobType:
            return Attr::Attribute(id, this->attrTable->GetBlob(this->Column(id), this->attrTableRowIndex));
        case Attr::GuidType:
            return Attr::Attribute(id, this->attrTable->GetGuid(this->Column(id), this->attrTableRowIndex));
        default:
            n_error("Game::Entity::GetAttr(): invalid attribute type!");
            return Attr::Attribute();
    }
}

void
Entity::SetAttr(const Attr::Attribute& attr)
{
    // The attribute carries its own type, so the nine types share one call; the switch is there to
    // turn away anything else.
    switch (attr.GetValueType())
    {
        case Attr::IntType:
        case Attr::FloatType:
        case Attr::BoolType:
        case Attr::Vector3Type:
        case Attr::Vector4Type:
        case Attr::StringType:
        case Attr::Matrix44Type:
        case Attr::BlobType:
        case Attr::GuidType:
            this->attrTable->SetAttr(attr, this->attrTableRowIndex);
            break;
        default:
            n_error("Game::Entity::SetAttr(): invalid attribute type!");
            break;
    }
}

// This and the accessors below pass straight through to the entity's row, so they need a table and
// a valid row index.
void
Entity::SetInt(const Attr::IntAttrId& id, int v)
{
    this->attrTable->SetInt(id, this->attrTableRowIndex, v);
}

int
Entity::GetInt(const Attr::IntAttrId& id) const
{
    return this->attrTable->GetInt(id, this->attrTableRowIndex);
}

// Writing EntityTriggerRadius this way does not touch the cached radius or the place, and OnSave
// writes the cached radius over it. Use SetTriggerRadius to change the radius of an active entity.
void
Entity::SetFloat(const Attr::FloatAttrId& id, float v)
{
    this->attrTable->SetFloat(id, this->attrTableRowIndex, v);
}

float
Entity::GetFloat(const Attr::FloatAttrId& id) const
{
    return this->attrTable->GetFloat(id, this->attrTableRowIndex);
}

void
Entity::SetBool(const Attr::BoolAttrId& id, bool v)
{
    this->attrTable->SetBool(id, this->attrTableRowIndex, v);
}

bool
Entity::GetBool(const Attr::BoolAttrId& id) const
{
    return this->attrTable->GetBool(id, this->attrTableRowIndex);
}

void
Entity::SetVector3(const Attr::Vector3AttrId& id, const vector3& v)
{
    this->attrTable->SetVector3(id, this->attrTableRowIndex, v);
}

vector3
Entity::GetVector3(const Attr::Vector3AttrId& id) const
{
    return this->attrTable->GetVector3(id, this->attrTableRowIndex);
}

void
Entity::SetVector4(const Attr::Vector4AttrId& id, const vector4& v)
{
    this->attrTable->SetVector4(id, this->attrTableRowIndex, v);
}

vector4
Entity::GetVector4(const Attr::Vector4AttrId& id) const
{
    return this->attrTable->GetVector4(id, this->attrTableRowIndex);
}

void
Entity::SetString(const Attr::StringAttrId& id, const nString& v)
{
    this->attrTable->SetString(id, this->attrTableRowIndex, v);
}

const nString&
Entity::GetString(const Attr::StringAttrId& id) const
{
    return this->attrTable->GetString(id, this->attrTableRowIndex);
}

// The same holds for Transform: the cached matrix stays, and OnSave writes it back over this
// value. SetTransform with writeAttr changes both.
void
Entity::SetMatrix44(const Attr::Matrix44AttrId& id, const matrix44& v)
{
    this->attrTable->SetMatrix44(id, this->attrTableRowIndex, v);
}

const matrix44&
Entity::GetMatrix44(const Attr::Matrix44AttrId& id) const
{
    return this->attrTable->GetMatrix44(id, this->attrTableRowIndex);
}

// Blobs and guids go by the untyped AttrId, so the compiler does not catch an id of another value
// type here.
void
Entity::SetBlob(const Attr::AttrId& id, const Util::Blob& v)
{
    this->attrTable->SetBlob(id, this->attrTableRowIndex, v);
}

const Util::Blob&
Entity::GetBlob(const Attr::AttrId& id) const
{
    return this->attrTable->GetBlob(id, this->attrTableRowIndex);
}

void
Entity::SetGuid(const Attr::AttrId& id, const nGuid& v)
{
    this->attrTable->SetGuid(id, this->attrTableRowIndex, v);
}

const nGuid&
Entity::GetGuid(const Attr::AttrId& id) const
{
    return this->attrTable->GetGuid(id, this->attrTableRowIndex);
}

void
Entity::SetTransform(const matrix44& m, bool writeAttr)
{
    this->transform = m;
    this->UpdatePlace();
    // Without writeAttr the row keeps its old matrix until OnSave. With it, the table must have a
    // Transform column.
    if (writeAttr)
    {
        this->attrTable->SetMatrix44(this->Column(TransformAttr()), this->attrTableRowIndex, m);
    }
}

//------------------------------------------------------------------------------
//  lifecycle
//------------------------------------------------------------------------------
void
Entity::OnActivate()
{
    n_assert(!this->activated);
    // Catches a property that activates the entity again from its own OnActivate.
    n_assert(!this->isInOnActivate);
    n_assert(this->category.IsValid());
    this->isInOnActivate = true;
    n_assert(!this->isInOnDeactivate);
    this->isTriggered = false;
    if (this->attrTable.isvalid())
    {
        // Lets the row lead back to its entity. OnDeactivate clears the pointer, so that it does
        // not outlive the activation.
        this->attrTable->SetRowUserData(this->attrTableRowIndex, this);
    }
    // A value in the row wins over one set earlier; without the column the earlier value stays.
    if (this->HasAttr(TransformAttr()))
    {
        this->transform = this->attrTable->GetMatrix44(this->Column(TransformAttr()), this->attrTableRowIndex);
    }
    if (this->HasAttr(TriggerRadiusAttr()))
    {
        this->triggerRadius = this->attrTable->GetFloat(this->Column(TriggerRadiusAttr()), this->attrTableRowIndex);
    }
    // Done before the properties wake up, so they find the place already matching the row.
    this->UpdatePlace();
    this->ActivateProperties();
    // Set after the properties are activated, so IsActive is still false inside their OnActivate.
    // AttachProperty is therefore still allowed there, and the running loop, which reads the size
    // anew, reaches the added property as well.
    this->activated = true;
    NoteChange();
    this->isInOnActivate = false;
}

void
Entity::OnDeactivate()
{
    n_assert(this->activated);
    n_assert(!this->isInOnDeactivate);
    this->isInOnDeactivate = true;
    n_assert(!this->isInOnActivate);
    // Cleared first, because RemoveProperty below asserts an inactive entity.
    this->activated = false;
    NoteChange();
    this->loaded = false;
    this->isTriggered = false;
    this->DeactivateProperties();
    while (this->properties.Size() > 0)
    {
        // This reference keeps the property alive while RemoveProperty erases the one in the
        // array.
        Ptr<Property> last = this->properties.Back();
        this->RemoveProperty(last);
    }
    // The row is unbound last, so the properties can still reach their attributes in OnDeactivate.
    if (this->attrTable.isvalid())
    {
        this->attrTable->SetRowUserData(this->attrTableRowIndex, nullptr);
        this->attrTable = nullptr;
        this->attrTableRowIndex = -1;
    }
    this->isInOnDeactivate = false;
}

void
Entity::ActivateProperties()
{
    for (IndexT i = 0; i < this->properties.Size(); i++)
    {
        Property* prop = this->properties[i];
        n_assert(!prop->IsActive());
        // The pools are bits: in the live pool (1) a property with mask 3 or 1 is activated, while
        // one with mask 2 gives 2 & 1 = 0 and stays attached but inactive.
        if (prop->GetActiveEntityPools() & this->entityPool)
        {
            // The port and the callbacks are in place before OnActivate, so a message sent from
            // there can already reach the property.
            this->dispatcher->AttachPort(prop);
            prop->SetupCallbacks();
            prop->OnActivate();
        }
    }
}

void
Entity::DeactivateProperties()
{
    // Emptied before the first OnDeactivate, so a walk still under way finds no further property
    // to call.
    this->ClearCallbacks();
    for (IndexT i = 0; i < this->properties.Size(); i++)
    {
        Property* prop = this->properties[i];
        if (prop->IsActive())
        {
            this->dispatcher->RemovePort(prop);
            prop->OnDeactivate();
        }
        else
        {
            // An inactive property is expected only when its mask leaves out the current pool, as
            // mask 2 does in the live pool.
            n_assert_text(!(prop->GetActiveEntityPools() & this->GetEntityPool()),
                "Entity::DeactivateProperties: Property to be deactivated not active");
        }
    }
}

void
Entity::ClearCallbacks()
{
    this->callbacks.Clear();
    // Counted even when the lists were empty already.
    NoteChange();
}

void
Entity::OnLoad()
{
    if (this->activated)
    {
        for (IndexT i = 0; i < this->properties.Size(); i++)
        {
            if (this->properties[i]->IsActive())
            {
                this->properties[i]->OnLoad();
            }
        }
    }
    // Set even when the entity is inactive and no property was called. It stays set until
    // OnDeactivate.
    this->loaded = true;
}

void
Entity::OnStart()
{
    // Makes sure loading comes before starting, without a second load when OnLoad has already run.
    if (!this->loaded)
    {
        this->OnLoad();
    }
    if (this->activated)
    {
        for (IndexT i = 0; i < this->properties.Size(); i++)
        {
            if (this->properties[i]->IsActive())
            {
                this->properties[i]->OnStart();
            }
        }
    }
}

void
Entity::OnSave()
{
    // The properties go first, so a transform or radius they change while saving is still written
    // below.
    if (this->activated)
    {
        for (IndexT i = 0; i < this->properties.Size(); i++)
        {
            if (this->properties[i]->IsActive())
            {
                this->properties[i]->OnSave();
            }
        }
    }
    if (this->HasAttr(TransformAttr()))
    {
        this->attrTable->SetMatrix44(this->Column(TransformAttr()), this->attrTableRowIndex, this->transform);
    }
    if (this->HasAttr(TriggerRadiusAttr()))
    {
        this->attrTable->SetFloat(this->Column(TriggerRadiusAttr()), this->attrTableRowIndex, this->triggerRadius);
    }
    // The flag is tested first, so an entity without a table never gets to the row test unless the
    // flag was set. Clearing the mark means the row no longer counts as new.
    if (this->excludeNewRowFromSave && this->attrTable->IsRowNew(this->attrTableRowIndex))
    {
        this->attrTable->ClearNewRowFlag(this->attrTableRowIndex);
    }
}

void
Entity::ConvertToLive()
{
    n_assert_text(this->GetEntityPool() != Entity::LivePool, "Entity::ConvertToLive: Entity already in Livepool.");
    // Collected before anything is activated, since afterwards the old and the new active
    // properties could not be told apart.
    Util::Array<Ptr<Property>> newlyActive;
    for (IndexT i = 0; i < this->properties.Size(); i++)
    {
        if (this->properties[i]->IsActive())
        {
            // Taken off here and attached again below with the others, so that all ports end up in
            // attach order and none is attached twice.
            this->dispatcher->RemovePort(this->properties[i]);
        }
        else
        {
            newlyActive.Append(this->properties[i]);
        }
    }
    // Changed before the properties wake up, so they see the live pool in SetupCallbacks and
    // OnActivate.
    this->entityPool = LivePool;
    this->UpdatePlace();
    NoteChange();
    for (IndexT i = 0; i < this->properties.Size(); i++)
    {
        this->dispatcher->AttachPort(this->properties[i]);
    }
    // Three separate passes: every new property is active before the first one loads, and all are
    // loaded before the first one starts. Those already active skip all three and keep their
    // places in the callback lists, ahead of the new ones.
    for (IndexT i = 0; i < newlyActive.Size(); i++)
    {
        newlyActive[i]->SetupCallbacks();
        newlyActive[i]->OnActivate();
    }
    for (IndexT i = 0; i < newlyActive.Size(); i++)
    {
        newlyActive[i]->OnLoad();
    }
    for (IndexT i = 0; i < newlyActive.Size(); i++)
    {
        newlyActive[i]->OnStart();
    }
    // Comes last and reaches all properties registered for it, not just the new ones.
    this->OnConvertToLive();
}

void
Entity::ConvertToSleeping()
{
    n_assert_text(this->GetEntityPool() != Entity::SleepingPool,
        "Entity::ConvertToSleeping: Entity already in SleepingPool.");
    // The lists are rebuilt from nothing: the properties that go on sleeping register again below,
    // in attach order, and those of the others are gone.
    this->ClearCallbacks();
    for (IndexT i = 0; i < this->properties.Size(); i++)
    {
        Property* prop = this->properties[i];
        // Mask 3 holds bit 2, so that property stays active and keeps its port; mask 1 gives 1 & 2
        // = 0 and is deactivated.
        if (prop->GetActiveEntityPools() & SleepingPool)
        {
            prop->SetupCallbacks();
        }
        else
        {
            prop->OnDeactivate();
            this->dispatcher->RemovePort(prop);
        }
    }
    // Changed after the loop, so SetupCallbacks and OnDeactivate above still see the previous
    // pool.
    this->entityPool = SleepingPool;
    this->UpdatePlace();
    NoteChange();
    this->OnConvertToSleeping();
}

//------------------------------------------------------------------------------
//  hooks
//------------------------------------------------------------------------------
void
Entity::CallList(CallbackType type)
{
    // a hook may empty the list (a pool conversion); the walk stops at its end then
    this->callbacks.Call((int)type, GetCallbackHook(type));
}

// Guards the per-frame hooks: calling one on a sleeping or inactive entity is an error of the
// caller, not a case to pass over.
void
Entity::CheckLiveAndActive() const
{
    n_assert(LivePool == this->entityPool);
    n_assert(this->IsActive());
}

void
Entity::OnBeginFrame()
{
    this->CheckLiveAndActive();
    this->CallList(CallbackType::BeginFrame);
}

void
Entity::OnMoveBefore()
{
    this->CheckLiveAndActive();
    this->CallList(CallbackType::MoveBefore);
}

void
Entity::OnMoveAfter()
{
    this->CheckLiveAndActive();
    this->CallList(CallbackType::MoveAfter);
}

void
Entity::OnRender()
{
    this->CheckLiveAndActive();
    this->CallList(CallbackType::Render);
}

void
Entity::OnRenderDebug()
{
    this->CheckLiveAndActive();
    this->CallList(CallbackType::RenderDebug);
}

void
Entity::OnHeartbeat()
{
    // Here a sleeping or inactive entity is passed over quietly, so the caller need not sort such
    // entities out.
    if (LivePool != this->entityPool || !this->IsActive())
    {
        return;
    }
    this->CallList(CallbackType::Heartbeat);
}

void
Entity::OnGainActivity()
{
    n_assert(LivePool == this->entityPool);
    // Gain and lose must alternate; a second gain without a loss between them trips this.
    n_assert(!this->isTriggered);
    n_assert(this->IsActive());
    // Set before the walk, so the properties already see IsTriggered as true in their hook.
    this->isTriggered = true;
    this->CallList(CallbackType::GainActivity);
}

void
Entity::OnLoseActivity()
{
    // The pool is not asserted, unlike in OnGainActivity, so activity can also be lost while
    // sleeping.
    n_assert(this->IsActive());
    n_assert(this->isTriggered);
    this->isTriggered = false;
    this->CallList(CallbackType::LoseActivity);
}

void
Entity::OnConvertToLive()
{
    // Holds when called from ConvertToLive, which switches the pool before it gets here.
    n_assert(LivePool== this->entityPool);
    n_assert(this->IsActive());
    this->CallList(CallbackType::ConvertToLive);
}

void
Entity::OnConvertToSleeping()
{
    n_assert(SleepingPool== this->entityPool);
    n_assert(this->IsActive());
    // Reaches only properties that registered again during the conversion, because the lists were
    // emptied at its start.
    this->CallList(CallbackType::ConvertToSleeping);
}
} // namespace Game
