#pragma once
//------------------------------------------------------------------------------
//  Foundation::Rtti
//
//  Static type record of a framework class: name, parent record, creator and
//  instance size, and the count of live instances of exactly this class. A
//  record registers nothing; the class's RegisterWithFactory does. Records
//  that have had an instance are listed in the RttiArray, on which the
//  instance statistics work. The instances of a class share a block pool on
//  the Object Heap, under the address sanitizer too, which then checks for
//  leaks by the pool's chunks, not by instance. Main thread only.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "memory/blockpool.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Foundation
{
class RefCounted;

class Rtti
{
public:
    /// the function that makes a new instance
    typedef RefCounted* (*Creator)();

    /// construct; the parent's record need not be constructed yet
    Rtti(const nString& className, Creator creatorFunc, const Foundation::Rtti* parentClass, int instSize);
    /// release the name and leave the list of records
    ~Rtti();

    Rtti(const Rtti&) = delete;
    void operator=(const Rtti&) = delete;

    /// true when both are the same record
    bool operator==(const Rtti& rhs) const;
    /// true when they are different records
    bool operator!=(const Rtti& rhs) const;

    /// the class name with its namespace
    const nString& GetName() const;
    /// the parent's record, null for the root class
    const Foundation::Rtti* GetParent() const;
    /// the creator, null for an abstract class
    Creator GetCreator() const;
    /// size of one instance in bytes
    int GetInstanceSize() const;
    /// live instances of exactly this class
    int GetNumInstances() const;
    /// instance count at the last snapshot
    int GetLastNumInstances() const;
    /// true once the first instance has been allocated
    bool IsAddedToRttiArray() const;

    /// make a new instance through the creator
    RefCounted* Create() const;
    /// true when this record or one of its ancestors is the other record
    bool IsDerivedFrom(const Rtti& other) const;

    /// count an instance and allocate its memory from the class's pool on the Object Heap
    void* AllocInstanceMemory();
    /// count an instance down and release its memory
    void FreeInstanceMemory(void* ptr);

    /// the newest of the records constructed and not destroyed yet
    static const Rtti* GetFirstRecord();
    /// the record constructed before this one, null after the oldest
    const Rtti* GetNextRecord() const;
    /// the records that have had instances, in the order of their first instance
    static const Util::Array<Rtti*>& GetRttiArray();
    /// remember every record's instance count, returns the number of records
    static int SnapshotInstanceCounts();
    /// print the classes whose count grew by at least minChange since the snapshot
    static int DumpRefCountChanges(int minChange);
    /// print the classes with at least minCount live instances
    static int DumpInstanceCounts(int minCount);

private:
    /// append to the RttiArray on the first instance
    void AddToRttiArray();

    nString name;
    const Foundation::Rtti* parent;
    Creator creator;
    int32_t instanceSize;
    bool isAddedToRttiArray;
    int32_t numInstances;
    int32_t lastNumInstances;
    Rtti* nextRecord;
    /// the memory of the instances, side by side in the order they were made
    Memory::BlockPool instancePool;

    static Rtti* FirstRecord;
};

//------------------------------------------------------------------------------
inline bool
Rtti::operator==(const Rtti& rhs) const
{
    return this == &rhs;
}

inline bool
Rtti::operator!=(const Rtti& rhs) const
{
    return this != &rhs;
}

inline const nString&
Rtti::GetName() const
{
    return this->name;
}

inline const Foundation::Rtti*
Rtti::GetParent() const
{
    return this->parent;
}

inline Rtti::Creator
Rtti::GetCreator() const
{
    return this->creator;
}

inline int
Rtti::GetInstanceSize() const
{
    return this->instanceSize;
}

inline int
Rtti::GetNumInstances() const
{
    return this->numInstances;
}

inline int
Rtti::GetLastNumInstances() const
{
    return this->lastNumInstances;
}

inline bool
Rtti::IsAddedToRttiArray() const
{
    return this->isAddedToRttiArray;
}

inline const Rtti*
Rtti::GetFirstRecord()
{
    return FirstRecord;
}

inline const Rtti*
Rtti::GetNextRecord() const
{
    return this->nextRecord;
}
} // namespace Foundation
