//------------------------------------------------------------------------------
//  gfx/image/jpegerror.cc
//------------------------------------------------------------------------------
#include "gfx/image/jpegerror.h"

namespace Gfx
{
namespace
{
// Fatal libjpeg errors leave through longjmp to the point the caller set in its JpegError, and
// messages are dropped.
[[noreturn]] void
ErrorExit(j_common_ptr info)
{
    // The cast works because manager is the first member of JpegError, so both share one address.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void
OutputMessage(j_common_ptr /*info*/)
{
}
} // namespace

//------------------------------------------------------------------------------
jpeg_error_mgr*
JpegError::Install()
{
    // jpeg_std_error fills in the whole manager, so the two handlers must be replaced after it.
    jpeg_error_mgr* mgr = jpeg_std_error(&this->manager);
    mgr->error_exit = ErrorExit;
    mgr->output_message = OutputMessage;
    return mgr;
}
} // namespace Gfx
