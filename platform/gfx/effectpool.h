#pragma once
//------------------------------------------------------------------------------
//  Gfx::EffectPool
//
//  The store of effect parameters that all effects created in it share:
//  one value per shared name, and the version counter every value of its
//  effects takes a new version from when it changes.
//------------------------------------------------------------------------------
#include "gfx/resource.h"

#include <memory>
#include <string>
#include <vector>

namespace Gfx
{
class EffectValue;
struct EffectParamDesc;

class EffectPool : public Resource
{
public:
    /// a new empty pool with one reference
    static EffectPool* Create();

    /// the shared value of a declaration, added with its initial value when new;
    /// null when the pool holds the name with another type or count
    EffectValue* Share(const EffectParamDesc& desc);
    /// a new version for a changed value
    uint64_t NextVersion();
    /// the latest version handed out
    uint64_t GetVersion() const;

private:
    EffectPool();
    ~EffectPool() override;

    struct Entry
    {
        std::string name;
        std::unique_ptr<EffectValue> value;
    };
    std::vector<Entry> values;
    uint64_t version;
};

//------------------------------------------------------------------------------
inline uint64_t
EffectPool::NextVersion()
{
    return ++this->version;
}

//------------------------------------------------------------------------------
inline uint64_t
EffectPool::GetVersion() const
{
    return this->version;
}
} // namespace Gfx
