#pragma once
//------------------------------------------------------------------------------
//  IO::ZipDirEntry
//
//  One directory of a zip archive's entry tree, holding its files and
//  subdirectories by value. Names are atoms, so a lookup matches exactly the
//  same text. Pointers to entries stay valid while the tree does not change.
//------------------------------------------------------------------------------
#include "io/zipfs/zipfileentry.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/stringatom.h"

namespace IO
{
class ZipDirEntry
{
public:
    /// a directory without name and entries
    ZipDirEntry();

    /// set the directory's own name
    void SetName(const Util::StringAtom& n);
    /// the directory's own name, empty for the top level
    const Util::StringAtom& GetName() const;

    /// append an empty file entry of a name
    ZipFileEntry* AddFileEntry(const Util::StringAtom& name);
    /// append an empty subdirectory of a name
    ZipDirEntry* AddDirEntry(const Util::StringAtom& name);
    /// the file entry of a name, or null
    ZipFileEntry* FindFileEntry(const Util::StringAtom& name) const;
    /// the subdirectory of a name, or null
    ZipDirEntry* FindDirEntry(const Util::StringAtom& name) const;
    /// the file entries in the order they were added
    const Util::Array<ZipFileEntry>& GetFileEntries() const;
    /// the subdirectories in the order they were added
    const Util::Array<ZipDirEntry>& GetDirEntries() const;
    /// make every file entry of the subtree forget the archive's zip handle
    void ClearZipFileHandles();

private:
    Util::StringAtom name;
    Util::Array<ZipFileEntry> fileEntries;
    Util::Array<ZipDirEntry> dirEntries;
    Util::Dictionary<Util::StringAtom, IndexT> fileIndexMap;
    Util::Dictionary<Util::StringAtom, IndexT> dirIndexMap;
};
} // namespace IO
