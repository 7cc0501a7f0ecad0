#pragma once
//------------------------------------------------------------------------------
//  nResource
//
//  Base of every resource: data loaded from a file on demand, unloaded when
//  no longer needed, and rebuilt after the graphics device was lost.
//  Resources are named objects in the resource server's pools and shared by
//  name; the last release requires the resource to be unloaded.
//
//  A resource class overrides the loading operations: LoadResource loads
//  from the file name (or through the resource loader when one is set) and
//  sets the state to Valid, or to Empty for data created without content;
//  UnloadResource frees the data and sets Unloaded; GetByteSize reports the
//  memory the data uses; OnLost and OnRestored drop device data (state Lost)
//  and rebuild it (Valid or Empty).
//------------------------------------------------------------------------------
#include "kernel/nautoref.h"
#include "kernel/nroot.h"
#include "resource/nresourceloader.h"
#include "util/nstring.h"

class nResource : public nRoot
{
public:
    /// resource types, one bit each; each type has a pool in the resource server
    enum Type
    {
        Mesh = (1 << 0),
        Texture = (1 << 1),
        Shader = (1 << 2),
        Animation = (1 << 3),
        SoundResource = (1 << 4),
        SoundInstance = (1 << 5),
        Font = (1 << 6),
        Database = (1 << 7),
        Other = (1 << 8),

        AllResourceTypes = (1 << 9) - 1,
        InvalidResourceType = (1 << 30),
    };

    /// resource states
    enum State
    {
        Unloaded = 0,   // no data
        Valid = 1,      // loaded from its file
        Lost = 2,       // device data dropped after a lost device
        Empty = 3,      // storage created without content, filled by its owner
    };

    /// unloaded, no file name, no loader
    nResource();
    /// the resource must be unloaded
    virtual ~nResource();

    /// load unless loaded already; true when the resource has its data
    virtual bool Load();
    /// unload when loaded
    virtual void Unload();
    /// bytes the loaded data uses
    virtual int GetByteSize();
    /// load the data; the base loads nothing and succeeds
    virtual bool LoadResource();
    /// free the data; the base does nothing
    virtual void UnloadResource();
    /// the graphics device was lost; the base does nothing
    virtual void OnLost();
    /// the graphics device was restored; the base does nothing
    virtual void OnRestored();

    /// true unless the state is Unloaded
    bool IsLoaded() const;
    /// the state
    State GetState() const;
    /// set the state
    void SetState(State s);
    /// the resource type, InvalidResourceType unless set
    Type GetType() const;
    /// set the resource type
    void SetType(Type t);
    /// the resource's running number, the first resource has 1
    uint GetUniqueId() const;
    /// set the file the resource loads from
    void SetFilename(const nString& name);
    /// the file the resource loads from
    nString GetFilename() const;
    /// set the path of a resource loader (null for none); drops a resolved loader
    void SetResourceLoader(const char* path);
    /// the path of the resource loader, null when none
    const char* GetResourceLoader() const;

protected:
    nAutoRef<nResourceLoader> resourceLoader;

private:
    static uint uniqueIdCounter;

    nString filename;
    Type type;
    State state;
    uint uniqueId;
};

inline bool
nResource::IsLoaded() const
{
    return Unloaded != this->state;
}

inline nResource::State
nResource::GetState() const
{
    return this->state;
}

inline void
nResource::SetState(State s)
{
    this->state = s;
}

inline nResource::Type
nResource::GetType() const
{
    return this->type;
}

inline void
nResource::SetType(Type t)
{
    this->type = t;
}

inline uint
nResource::GetUniqueId() const
{
    return this->uniqueId;
}

inline void
nResource::SetFilename(const nString& name)
{
    this->filename = name;
}

inline nString
nResource::GetFilename() const
{
    return this->filename;
}

inline const char*
nResource::GetResourceLoader() const
{
    return this->resourceLoader.GetName();
}
