//------------------------------------------------------------------------------
//  foundation/rtti.cc
//------------------------------------------------------------------------------
#include "foundation/rtti.h"
#include "core/debug.h"
#include "core/sysfunc.h"

namespace Foundation
{

namespace
{
/// the records that have had instances; built on first use, released at exit
Util::Array<Rtti*>&
RttiArray()
{
    // A function-local static is built on the first call, so the array is ready even when another
    // unit's static initialiser allocates an instance early.
    static Util::Array<Rtti*> rttiArray(512, 512);
    return rttiArray;
}
} // namespace

// Gets its 0 before any record is constructed, whatever the order of the units, so no linked
// record is lost.
Rtti* Rtti::FirstRecord = 0;

// Links the record in at the head: nextRecord takes the old head before the body replaces it.
// After constructing A and then B, FirstRecord is B, B leads to A and A to null. The parent may
// not be constructed yet, so only its address may be used here.
Rtti::Rtti(const nString& className, Creator creatorFunc, const Foundation::Rtti* parentClass, int instSize) :
    name(className),
    parent(parentClass),
    creator(creatorFunc),
    instanceSize(instSize),
    isAddedToRttiArray(false),
    numInstances(0),
    lastNumInstances(0),
    nextRecord(FirstRecord),
    instancePool((size_t)instSize)
{
    Core::SysFunc::Setup();
    n_assert(className.IsValid());
    // A record that is its own parent would make IsDerivedFrom loop forever on an unrelated class.
    n_assert(parentClass != this);
    FirstRecord = this;
}

Rtti::~Rtti()
{
    // records go in reverse order of construction, so this is normally the first
    Rtti** link = &FirstRecord;
    // link addresses the pointer that leads to a record, first FirstRecord and then a nextRecord,
    // so the head and a middle record are unlinked by the same assignment.
    while ((0 != *link) && (this != *link))
    {
        link = &(*link)->nextRecord;
    }
    if (0 != *link)
    {
        *link = this->nextRecord;
    }
}

RefCounted*
Rtti::Create() const
{
    if (0 == this->creator)
    {
        Core::Error("Rtti::Create(): Trying to create instance of abstract class '%s'!", this->name.Get());
    }
    return this->creator();
}

bool
Rtti::IsDerivedFrom(const Rtti& other) const
{
    // The walk starts at this record, so a class counts as derived from itself. With Animal as
    // Dog's parent, Dog finds Animal in the second round, while Animal asked about Dog runs out of
    // parents and yields false.
    for (const Rtti* cur = this; 0 != cur; cur = cur->parent)
    {
        if (cur == &other)
        {
            return true;
        }
    }
    return false;
}

void*
Rtti::AllocInstanceMemory()
{
    n_assert(this->instanceSize > 0);
    // The flag is not reset when the count falls back to 0, so a record is listed once and stays
    // listed.
    if (!this->isAddedToRttiArray)
    {
        this->AddToRttiArray();
    }
    this->numInstances++;
    return this->instancePool.Alloc();
}

void
Rtti::FreeInstanceMemory(void* ptr)
{
    n_assert(this->instanceSize > 0);
    n_assert(this->numInstances >= 1);
    this->numInstances--;
    this->instancePool.Free(ptr);
}

void
Rtti::AddToRttiArray()
{
    n_assert(!this->isAddedToRttiArray);
    RttiArray().Append(this);
    this->isAddedToRttiArray = true;
}

const Util::Array<Rtti*>&
Rtti::GetRttiArray()
{
    return RttiArray();
}

int
Rtti::SnapshotInstanceCounts()
{
    const Util::Array<Rtti*>& rttis = RttiArray();
    for (Rtti* rtti : rttis)
    {
        rtti->lastNumInstances = rtti->numInstances;
    }
    return rttis.Size();
}

int
Rtti::DumpRefCountChanges(int minChange)
{
    const Util::Array<Rtti*>& rttis = RttiArray();
    bool headerShown = false;
    for (const Rtti* rtti : rttis)
    {
        // With 10 instances at the snapshot and 7 now the change is -3, so shrunken classes show
        // only for a negative minChange. Before any snapshot the base is 0 and the change equals
        // the live count.
        int change = rtti->numInstances - rtti->lastNumInstances;
        if (change >= minChange)
        {
            if (!headerShown)
            {
                Core::Print("REFCOUNTED CHANGE DUMP:\n");
                headerShown = true;
            }
            Core::Print("%s: change(%d) cur(%d)\n", rtti->name.Get(), change, rtti->numInstances);
        }
    }
    // Counts the records examined, not the lines printed.
    return rttis.Size();
}

int
Rtti::DumpInstanceCounts(int minCount)
{
    const Util::Array<Rtti*>& rttis = RttiArray();
    bool headerShown = false;
    for (const Rtti* rtti : rttis)
    {
        // A minCount of 0 also prints listed classes that have no live instances left.
        if (rtti->numInstances >= minCount)
        {
            if (!headerShown)
            {
                Core::Print("REFCOUNTED INSTANCE COUNTS:\n");
                headerShown = true;
            }
            Core::Print("%s: %d\n", rtti->name.Get(), rtti->numInstances);
        }
    }
    return rttis.Size();
}

} // namespace Foundation
