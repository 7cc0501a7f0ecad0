//------------------------------------------------------------------------------
//  gfx/effectpool.cc
//------------------------------------------------------------------------------
#include "gfx/effectpool.h"
#include "gfx/effectvalue.h"

namespace Gfx
{
//------------------------------------------------------------------------------
EffectPool::EffectPool() :
    Resource(nullptr, PoolManaged),
    version(0)
{
}

//------------------------------------------------------------------------------
EffectPool::~EffectPool() = default;

//------------------------------------------------------------------------------
EffectPool*
EffectPool::Create()
{
    return new EffectPool();
}

//------------------------------------------------------------------------------
EffectValue*
EffectPool::Share(const EffectParamDesc& desc)
{
    // The search is linear over the names, so the vector never gets a second entry for one name.
    for (Entry& e : this->values)
    {
        if (e.name == desc.name)
        {
            return e.value->Matches(desc) ? e.value.get() : nullptr;
        }
    }
    this->values.push_back(Entry{desc.name, std::make_unique<EffectValue>(desc)});
    // The value lives on the heap behind its entry's unique_ptr, so this pointer stays good when a
    // later push_back moves the entries. The pool keeps ownership.
    EffectValue* value = this->values.back().value.get();
    // The counter starts at 0 and is raised before it is returned, so the first value added to a
    // fresh pool gets version 1.
    value->version = this->NextVersion();
    return value;
}
} // namespace Gfx
