#pragma once
//------------------------------------------------------------------------------
//  IO::ArchiveBase
//
//  Base of the archives: an archive is set up with the URI of its file
//  (without extension) and discarded before it is destroyed. The listing and
//  path operations are format-neutral defaults that the zip archive hides.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "io/uri.h"
#include "util/array.h"
#include "util/string.h"

namespace IO
{
class ArchiveBase : public Core::RefCounted
{
    CoreDeclareClass(ArchiveBase);

public:
    /// construct an archive that is not set up
    ArchiveBase();
    /// asserts the archive was discarded
    virtual ~ArchiveBase();

    /// remember the archive's URI and become valid
    bool Setup(const URI& archiveUri);
    /// become invalid
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// the URI the archive was set up with
    const URI& GetURI() const;

    /// names of the files of a directory inside the archive that match a pattern
    Util::Array<Util::String> ListFiles(const Util::String& dirPathInArchive, const Util::String& pattern) const;
    /// names of the subdirectories of a directory inside the archive that match a pattern
    Util::Array<Util::String> ListDirectories(const Util::String& dirPathInArchive, const Util::String& pattern) const;
    /// a local path converted to the path inside the archive
    Util::String ConvertToPathInArchive(const Util::String& localPath) const;

protected:
    bool isValid;
    URI uri;
};
} // namespace IO
