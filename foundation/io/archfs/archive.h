#pragma once
//------------------------------------------------------------------------------
//  IO::Archive
//
//  The platform's archive class: a zip archive.
//------------------------------------------------------------------------------
#include "io/zipfs/ziparchive.h"

namespace IO
{
class Archive : public ZipArchive
{
    CoreDeclareClass(Archive);
};
} // namespace IO
