//------------------------------------------------------------------------------
//  ndirectory.cc
//------------------------------------------------------------------------------
#include "kernel/ndirectory.h"
#include "core/debug.h"
#include "kernel/nfileserver2.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace
{
/// true for the entries "." and ".."
bool
IsDotName(const char* name)
{
    // strcmp compares whole names, so names such as ".hidden" or "..." are not dot names and stay
    // in the listing.
    return (0 == strcmp(name, ".")) || (0 == strcmp(name, ".."));
}

/// true when an entry is a directory or a link to one
bool
IsDirectoryEntry(DIR* dir, const struct dirent* entry)
{
    // The kind readdir reports settles most cases without a further system call. An unknown kind
    // says nothing, and a link says nothing about its target, so both go on to the lookup below.
    if ((DT_UNKNOWN != entry->d_type) && (DT_LNK != entry->d_type))
    {
        return DT_DIR == entry->d_type;
    }
    struct stat st;
    // Flag 0 makes fstatat follow links, so a link to a directory counts as a directory. A link
    // whose target is gone fails here and is listed as a file.
    return (0 == fstatat(dirfd(dir), entry->d_name, &st, 0)) && S_ISDIR(st.st_mode);
}
} // namespace

nDirectory::nDirectory() :
    isEmpty(true),
    enumerating(false),
    entryIndex(0)
{
}

nDirectory::~nDirectory()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

// Resolves the assigns first, then stores the path. IsOpen tests nothing but that path, so it has
// to be set before SetToFirstEntry, which asserts an open listing.
bool
nDirectory::Open(const nString& dirName)
{
    n_assert(!this->IsOpen());
    n_assert(dirName.IsValid());
    this->path = nFileServer2::Instance()->ManglePath(dirName);
    struct stat st;
    if (this->path.IsValid() && (0 == stat(this->path.Get(), &st)) && S_ISDIR(st.st_mode))
    {
        // The flag is taken once per Open. A later SetToFirstEntry reads the directory again but
        // leaves the flag as it was.
        this->isEmpty = !this->SetToFirstEntry();
        return true;
    }
    // The path was already stored for the test above, so it is cleared again to make IsOpen false
    // after a failed Open.
    this->path.Clear();
    return false;
}

void
nDirectory::Close()
{
    n_assert(this->IsOpen());
    this->enumerating = false;
    this->entries.Clear();
    this->entryIndex = 0;
    this->path.Clear();
}

bool
nDirectory::IsOpen() const
{
    return this->path.IsValid();
}

bool
nDirectory::IsEmpty() const
{
    n_assert(this->IsOpen());
    return this->isEmpty;
}

bool
nDirectory::SetToFirstEntry()
{
    n_assert(this->IsOpen());
    this->ReadEntries();
    this->enumerating = true;
    this->entryIndex = 0;
    return !this->entries.IsEmpty();
}

bool
nDirectory::SetToNextEntry()
{
    n_assert(this->IsOpen());
    this->CheckEnumeration();
    // On the last entry the index stays put: with 3 entries, index 2 gives false and GetEntryName
    // still names the third.
    if ((this->entryIndex + 1) >= this->entries.Size())
    {
        return false;
    }
    this->entryIndex++;
    return true;
}

nString
nDirectory::GetEntryName()
{
    n_assert(this->IsOpen());
    this->CheckEnumeration();
    nString name = this->path;
    // ManglePath trims trailing slashes except for the root, so "/" gets no second slash while
    // "/data" gets one.
    if ('/' != name[name.Length() - 1])
    {
        name.Append("/");
    }
    name.Append(this->entries[this->entryIndex].name);
    return name;
}

nDirectory::EntryType
nDirectory::GetEntryType()
{
    n_assert(this->IsOpen());
    this->CheckEnumeration();
    return this->entries[this->entryIndex].isDirectory ? Directory : File;
}

void
nDirectory::ReadEntries()
{
    this->entries.Clear();
    DIR* dir = opendir(this->path.Get());
    // A directory that exists but cannot be read ends up with no entries, so Open still succeeds
    // and IsEmpty is true.
    if (nullptr == dir)
    {
        return;
    }
    for (struct dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir))
    {
        if (!IsDotName(entry->d_name))
        {
            this->entries.Append(Entry{ nString(entry->d_name), IsDirectoryEntry(dir, entry) });
        }
    }
    closedir(dir);
    // readdir promises no order, so the sort is what makes the enumeration order repeatable.
    this->entries.Sort();
}

void
nDirectory::CheckEnumeration() const
{
    n_assert_text(this->enumerating, "this->handle");
    n_assert_text(!this->entries.IsEmpty(), "this->handle != INVALID_HANDLE_VALUE");
}
