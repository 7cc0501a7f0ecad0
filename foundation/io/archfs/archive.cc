//------------------------------------------------------------------------------
//  io/archfs/archive.cc
//------------------------------------------------------------------------------
#include "io/archfs/archive.h"

namespace IO
{
CoreImplementClass(IO::Archive, 'ARCV', IO::ZipArchive);
} // namespace IO
