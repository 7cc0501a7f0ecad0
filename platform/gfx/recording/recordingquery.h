#pragma once
//------------------------------------------------------------------------------
//  Gfx::RecordingQuery
//
//  A query whose readiness and occlusion count come from the device's
//  script: after its end it reports False for the scripted number of polls,
//  then Ok with the scripted pixel count.
//------------------------------------------------------------------------------
#include "gfx/query.h"

namespace Gfx
{
class RecordingDevice;

class RecordingQuery : public Query
{
public:
    RecordingQuery(RecordingDevice* device, QueryType type, uint32_t busyPolls, uint32_t pixels);

    Result Issue(uint32_t flags) override;
    Result GetData(void* data, uint32_t size, uint32_t flags) override;

private:
    RecordingDevice* device;
    uint32_t busyPolls;
    uint32_t pollsLeft;
    uint32_t pixels;
    bool ended;
};
} // namespace Gfx
