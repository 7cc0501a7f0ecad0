#pragma once
//------------------------------------------------------------------------------
//  Game::Entity
//
//  An object of the game world. The entity has no behaviour of its own: it
//  binds its attributes (one row of its category's instance table), its
//  properties and the dispatcher through which the properties receive the
//  messages sent to it. For each of the ten hooks it keeps the properties
//  registered for that hook, in registration order, and calls only those.
//
//  An entity lives in one of two pools: the live pool, whose entities take
//  part in the frame, or the sleeping pool, whose entities run only the
//  properties that work while sleeping.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "attr/attributetable.h"
#include "attr/typedattrid.h"
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "game/callbacktable.h"
#include "mathlib/matrix44.h"
#include "message/dispatcher.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Game
{
class Property;

class Entity : public Foundation::RefCounted
{
    FrameworkDeclareClass(Entity);

public:
    /// the pools, also used as bits of a property's active pools
    enum EntityPool
    {
        LivePool = 1,
        SleepingPool = 2,
    };

    /// the callback lists, each calling the property hook of its name
    enum class CallbackType
    {
        BeginFrame = 0,
        MoveBefore,
        MoveAfter,
        Render,
        RenderDebug,
        LoseActivity,
        GainActivity,
        ConvertToLive,
        ConvertToSleeping,
        Heartbeat,
    };
    /// the number of callback lists
    static constexpr IndexT NumCallbackTypes = 10;
    /// a property hook
    typedef CallbackTable::Hook Hook;

    /// constructor: live pool, own dispatcher, next unique id
    Entity();

    /// set the category name (not empty)
    void SetCategory(const nString& c);
    /// the category name
    const nString& GetCategory() const;
    /// set the table holding the attributes
    void SetAttrTable(Attr::AttributeTable* t);
    /// the attribute table, or null
    Attr::AttributeTable* GetAttrTable() const;
    /// set the row in the attribute table
    void SetAttrTableRowIndex(IndexT i);
    /// the row in the attribute table, -1 when none
    IndexT GetAttrTableRowIndex() const;
    /// replace the dispatcher
    void SetDispatcher(Message::Dispatcher* disp);
    /// the dispatcher that delivers the entity's messages
    Message::Dispatcher* GetDispatcher() const;
    /// set the pool
    void SetEntityPool(int pool);
    /// the pool
    int GetEntityPool() const;
    /// keep a row made at run time out of the database
    void SetExcludeNewRowFromSave(bool b);
    /// the unique id of this run
    uint32_t GetUniqueId() const;
    /// true between OnActivate and OnDeactivate
    bool IsActive() const;
    /// true between OnGainActivity and OnLoseActivity
    bool IsTriggered() const;
    /// set the trigger radius
    void SetTriggerRadius(float r);
    /// the trigger radius
    float GetTriggerRadius() const;
    /// the entity's slot in Game::EntityPlaces
    IndexT GetPlaceSlot() const;

    /// append a property to an inactive entity
    void AttachProperty(Property* prop);
    /// deactivate if needed and remove a property from an inactive entity
    void RemoveProperty(Property* prop);
    /// add a property to a callback list unless it is there
    void RegisterPropertyCallback(Property* prop, CallbackType type);
    /// the first property of the class or a derived class, or null
    Property* FindProperty(const Foundation::Rtti& rtti) const;
    /// true when FindProperty finds an active property
    bool HasActiveProperty(const Foundation::Rtti& rtti) const;
    /// the properties in attach order
    const Util::Array<Ptr<Property>>& GetProperties() const;
    /// true when the callback list is not empty
    bool HasCallbacks(CallbackType type) const;
    /// true when a per-frame list (BeginFrame to GainActivity, but RenderDebug) is not empty
    bool HasFrameCallbacks() const;
    /// the callback lists; each list reads in the order of the table's entries
    const CallbackTable& GetCallbackTable() const;
    /// go on with the hook walk of a callback list after its first `called` calls, num being its size at the start
    void ResumeCallbacks(CallbackType type, int called, int num);
    /// the property hook that a callback list calls
    static Hook GetCallbackHook(CallbackType type);
    /// a count that grows with every change of any entity's callback lists, pool or activation
    static uint32_t GetCallbackVersion();

    /// attach a port to the dispatcher
    void AttachPort(Message::Port* port);
    /// remove a port from the dispatcher
    void RemovePort(Message::Port* port);

    /// true when the attribute table has a column for the id
    bool HasAttr(const Attr::AttrId& id) const;
    /// the attribute of the id, with the value of the entity's row
    Attr::Attribute GetAttr(const Attr::AttrId& id) const;
    /// write an attribute into the entity's row
    void SetAttr(const Attr::Attribute& attr);
    /// typed access to the entity's row
    void SetInt(const Attr::IntAttrId& id, int v);
    int GetInt(const Attr::IntAttrId& id) const;
    void SetFloat(const Attr::FloatAttrId& id, float v);
    float GetFloat(const Attr::FloatAttrId& id) const;
    void SetBool(const Attr::BoolAttrId& id, bool v);
    bool GetBool(const Attr::BoolAttrId& id) const;
    void SetVector3(const Attr::Vector3AttrId& id, const vector3& v);
    vector3 GetVector3(const Attr::Vector3AttrId& id) const;
    void SetVector4(const Attr::Vector4AttrId& id, const vector4& v);
    vector4 GetVector4(const Attr::Vector4AttrId& id) const;
    void SetString(const Attr::StringAttrId& id, const nString& v);
    const nString& GetString(const Attr::StringAttrId& id) const;
    void SetMatrix44(const Attr::Matrix44AttrId& id, const matrix44& v);
    const matrix44& GetMatrix44(const Attr::Matrix44AttrId& id) const;
    void SetBlob(const Attr::AttrId& id, const Util::Blob& v);
    const Util::Blob& GetBlob(const Attr::AttrId& id) const;
    void SetGuid(const Attr::AttrId& id, const nGuid& v);
    const nGuid& GetGuid(const Attr::AttrId& id) const;
    /// the cached world transform
    const matrix44& GetTransform() const;
    /// set the cached transform, and the attribute Transform when writeAttr is set
    void SetTransform(const matrix44& m, bool writeAttr);

    /// bind the row, activate the properties of the current pool
    void OnActivate();
    /// deactivate and remove every property, unbind the row
    void OnDeactivate();
    /// OnLoad of the active properties
    void OnLoad();
    /// OnStart of the active properties, loading first if needed
    void OnStart();
    /// OnSave of the active properties, then write back transform and trigger radius
    void OnSave();
    /// move a sleeping entity into the live pool
    void ConvertToLive();
    /// move a live entity into the sleeping pool
    void ConvertToSleeping();

    /// ask the processor for the state and the callback lists, ahead of reading them
    void PrefetchCallbacks() const;

    /// the hooks: call the properties of the matching callback list
    void OnBeginFrame();
    void OnMoveBefore();
    void OnMoveAfter();
    void OnRender();
    void OnRenderDebug();
    void OnLoseActivity();
    void OnGainActivity();
    void OnHeartbeat();
    void OnConvertToLive();
    void OnConvertToSleeping();

protected:
    /// destructor; the entity must be deactivated
    virtual ~Entity();

private:
    /// SetupCallbacks and OnActivate of the properties of the current pool
    void ActivateProperties();
    /// empty the callback lists, deactivate the active properties
    void DeactivateProperties();
    /// empty every callback list
    void ClearCallbacks();
    /// call the hook of every property in a callback list
    void CallList(CallbackType type);
    /// count a change of what the frame's walks read
    static void NoteChange();
    /// copy the position, trigger radius and pool into the entity's place
    void UpdatePlace();
    /// assert a live and active entity
    void CheckLiveAndActive() const;
    /// the column of the id in the attribute table
    IndexT Column(const Attr::AttrId& id) const;

    // what the entity manager reads when it lists the calls of a frame lies
    // together: the pool, the state and the callback lists
    uint32_t uniqueId;
    int entityPool;
    float triggerRadius;
    bool activated;
    bool isTriggered;
    bool loaded;
    bool isInOnActivate;
    bool isInOnDeactivate;
    bool excludeNewRowFromSave;
    CallbackTable callbacks;
    matrix44 transform;

    IndexT placeSlot;
    IndexT attrTableRowIndex;
    nString category;
    Ptr<Message::Dispatcher> dispatcher;
    Ptr<Attr::AttributeTable> attrTable;
    Util::Array<Ptr<Property>> properties;

    static uint32_t uniqueIdCounter;
    static uint32_t callbackVersion;
};

//------------------------------------------------------------------------------
inline const nString&
Entity::GetCategory() const
{
    return this->category;
}

inline Attr::AttributeTable*
Entity::GetAttrTable() const
{
    return this->attrTable.GetRaw();
}

inline void
Entity::SetAttrTableRowIndex(IndexT i)
{
    this->attrTableRowIndex = i;
}

inline IndexT
Entity::GetAttrTableRowIndex() const
{
    return this->attrTableRowIndex;
}

inline Message::Dispatcher*
Entity::GetDispatcher() const
{
    return this->dispatcher.GetRaw();
}

inline int
Entity::GetEntityPool() const
{
    return this->entityPool;
}

inline uint32_t
Entity::GetUniqueId() const
{
    return this->uniqueId;
}

inline bool
Entity::IsActive() const
{
    return this->activated;
}

inline bool
Entity::IsTriggered() const
{
    return this->isTriggered;
}

inline float
Entity::GetTriggerRadius() const
{
    return this->triggerRadius;
}

inline IndexT
Entity::GetPlaceSlot() const
{
    return this->placeSlot;
}

inline const Util::Array<Ptr<Property>>&
Entity::GetProperties() const
{
    return this->properties;
}

inline bool
Entity::HasCallbacks(CallbackType type) const
{
    return this->callbacks.HasAny(1u << (uint32_t)type);
}

inline const CallbackTable&
Entity::GetCallbackTable() const
{
    return this->callbacks;
}

inline uint32_t
Entity::GetCallbackVersion()
{
    return callbackVersion;
}

inline const matrix44&
Entity::GetTransform() const
{
    return this->transform;
}

inline void
Entity::PrefetchCallbacks() const
{
    __builtin_prefetch(&this->activated);
    this->callbacks.Prefetch();
}
} // namespace Game
