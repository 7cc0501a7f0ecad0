//------------------------------------------------------------------------------
//  gfx/recording/recordingquery.cc
//------------------------------------------------------------------------------
#include "gfx/recording/recordingquery.h"
#include "gfx/recording/recordingdevice.h"

#include <cstdio>
#include <cstring>

namespace Gfx
{
//------------------------------------------------------------------------------
RecordingQuery::RecordingQuery(RecordingDevice* device, QueryType type, uint32_t busyPolls, uint32_t pixels) :
    Query(device, type),
    device(device),
    busyPolls(busyPolls),
    pollsLeft(busyPolls),
    pixels(pixels),
    ended(false)
{
    device->AssignName(this, "query");
}

//------------------------------------------------------------------------------
Result
RecordingQuery::Issue(uint32_t flags)
{
    char line[96];
    std::snprintf(line, sizeof(line), "Issue(%s, 0x%x)", this->device->NameOf(this).c_str(), flags);
    this->device->Log(line);
    // An event query has no begin. The refusal comes before the end flag is looked at, so a call
    // with both flags leaves the query as it was.
    if ((flags & IssueBegin) && (QueryEvent == this->GetType()))
    {
        return InvalidCall;
    }
    if (flags & IssueEnd)
    {
        // Once set, this stays set. Each further end restarts the countdown instead: with
        // busyPolls 2, GetData gives False, False, then Ok until the next end.
        this->ended = true;
        this->pollsLeft = this->busyPolls;
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingQuery::GetData(void* data, uint32_t size, uint32_t flags)
{
    char line[96];
    std::snprintf(line, sizeof(line), "GetData(%s, %u, 0x%x)", this->device->NameOf(this).c_str(), size, flags);
    this->device->Log(line);
    // A size of 0 passes for either type. A refused call returns before the countdown and uses up
    // no poll.
    if (!this->ended || ((size != 0) && (size < this->GetDataSize())))
    {
        return InvalidCall;
    }
    if (this->pollsLeft > 0)
    {
        this->pollsLeft--;
        return False;
    }
    // A null data asks for readiness only. For an event query the result is the return value
    // alone, and data is left unwritten.
    if (data && (QueryOcclusion == this->GetType()))
    {
        std::memcpy(data, &this->pixels, sizeof(this->pixels));
    }
    return Ok;
}
} // namespace Gfx
