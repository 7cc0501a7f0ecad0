//------------------------------------------------------------------------------
//  io/zipfs/zipdirentry.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipdirentry.h"

namespace IO
{
// Builds and searches one level of the entry tree. Children lie by value in arrays, while
// dictionaries map each name to an array index; an index still holds when the array grows, where a
// pointer might not. The Add methods return a pointer to the new child for the caller to fill in,
// and the Find methods go from name to index to child. ClearZipFileHandles descends through the
// whole subtree.
ZipDirEntry::ZipDirEntry()
{
}

void
ZipDirEntry::SetName(const Util::StringAtom& n)
{
    this->name = n;
}

const Util::StringAtom&
ZipDirEntry::GetName() const
{
    return this->name;
}

ZipFileEntry*
ZipDirEntry::AddFileEntry(const Util::StringAtom& name)
{
    this->fileEntries.Append(ZipFileEntry());
    IndexT index = this->fileEntries.Size() - 1;
    this->fileIndexMap.Add(name, index);
    // The pointer leads into the array, so use it before the next file is added here.
    return &this->fileEntries[index];
}

ZipDirEntry*
ZipDirEntry::AddDirEntry(const Util::StringAtom& name)
{
    ZipDirEntry dirEntry;
    dirEntry.SetName(name);
    // The directory is appended while it has only its name; its children must be added through the
    // returned pointer, not through the local object.
    this->dirEntries.Append(dirEntry);
    IndexT index = this->dirEntries.Size() - 1;
    this->dirIndexMap.Add(name, index);
    return &this->dirEntries[index];
}

ZipFileEntry*
ZipDirEntry::FindFileEntry(const Util::StringAtom& name) const
{
    n_assert(name.IsValid());
    IndexT mapIndex = this->fileIndexMap.FindIndex(name);
    // Two lookups are chained: mapIndex is a slot in the dictionary, and the value in that slot is
    // the index into fileEntries.
    return (InvalidIndex == mapIndex) ? nullptr : &this->fileEntries[this->fileIndexMap.ValueAtIndex(mapIndex)];
}

ZipDirEntry*
ZipDirEntry::FindDirEntry(const Util::StringAtom& name) const
{
    n_assert(name.IsValid());
    IndexT mapIndex = this->dirIndexMap.FindIndex(name);
    return (InvalidIndex == mapIndex) ? nullptr : &this->dirEntries[this->dirIndexMap.ValueAtIndex(mapIndex)];
}

const Util::Array<ZipFileEntry>&
ZipDirEntry::GetFileEntries() const
{
    return this->fileEntries;
}

const Util::Array<ZipDirEntry>&
ZipDirEntry::GetDirEntries() const
{
    return this->dirEntries;
}

void
ZipDirEntry::ClearZipFileHandles()
{
    for (ZipFileEntry& fileEntry : this->fileEntries)
    {
        fileEntry.ClearZipFileHandle();
    }
    // Subdirectories recurse, so after the call on the top level no file entry of the tree keeps
    // the handle.
    for (ZipDirEntry& dirEntry : this->dirEntries)
    {
        dirEntry.ClearZipFileHandles();
    }
}
} // namespace IO
