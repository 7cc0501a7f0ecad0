//------------------------------------------------------------------------------
//  io/archfs/archivebase.cc
//------------------------------------------------------------------------------
#include "io/archfs/archivebase.h"

namespace IO
{
// Keeps an archive's URI and a valid flag that Setup raises and Discard lowers, each asserting the
// opposite state first, while the listing defaults return empty arrays and the path default
// returns its input.
CoreImplementClass(IO::ArchiveBase, 'ARCB', Core::RefCounted);

ArchiveBase::ArchiveBase() :
    isValid(false)
{
}

ArchiveBase::~ArchiveBase()
{
    n_assert(!this->IsValid());
}

bool
ArchiveBase::Setup(const URI& archiveUri)
{
    n_assert(!this->IsValid());
    this->uri = archiveUri;
    this->isValid = true;
    return true;
}

void
ArchiveBase::Discard()
{
    n_assert(this->IsValid());
    // The URI is left in place, so GetURI still answers after Discard and a table key can still be
    // derived from it.
    this->isValid = false;
}

bool
ArchiveBase::IsValid() const
{
    return this->isValid;
}

const URI&
ArchiveBase::GetURI() const
{
    return this->uri;
}

Util::Array<Util::String>
ArchiveBase::ListFiles(const Util::String&, const Util::String&) const
{
    return Util::Array<Util::String>();
}

Util::Array<Util::String>
ArchiveBase::ListDirectories(const Util::String&, const Util::String&) const
{
    return Util::Array<Util::String>();
}

Util::String
ArchiveBase::ConvertToPathInArchive(const Util::String& localPath) const
{
    return localPath;
}
} // namespace IO
