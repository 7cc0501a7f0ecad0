#pragma once
//------------------------------------------------------------------------------
//  nDirectory
//
//  One directory listing, opened by a path with assigns. The entries are
//  enumerated in byte order of their names; "." and ".." never appear.
//  Created by the engine file server's NewDirectoryObject and deleted by
//  its user.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/nstring.h"

class nDirectory
{
public:
    /// the kind of an entry
    enum EntryType
    {
        File = 0,
        Directory = 1,
    };

    /// a closed listing
    nDirectory();
    /// closes an open listing
    virtual ~nDirectory();

    /// open an existing directory and move to its first entry
    virtual bool Open(const nString& dirName);
    /// close the listing
    virtual void Close();
    /// true while a directory is open
    virtual bool IsOpen() const;
    /// true when the directory had no entry when it was opened
    virtual bool IsEmpty() const;
    /// start the enumeration again; false when there is no entry
    virtual bool SetToFirstEntry();
    /// move to the next entry; false when there is none
    virtual bool SetToNextEntry();
    /// the directory's path, a slash and the current entry's name
    virtual nString GetEntryName();
    /// whether the current entry is a file or a directory
    virtual EntryType GetEntryType();

private:
    /// one directory entry
    struct Entry
    {
        nString name;
        bool isDirectory;

        bool operator<(const Entry& rhs) const { return this->name < rhs.name; }
        bool operator==(const Entry& rhs) const { return this->name == rhs.name; }
    };

    /// read the entries of the path, sorted by name
    void ReadEntries();
    /// assert a running enumeration that has entries
    void CheckEnumeration() const;

    nDirectory(const nDirectory&) = delete;
    nDirectory& operator=(const nDirectory&) = delete;

    bool isEmpty;
    nString path;
    /// true while an enumeration runs
    bool enumerating;
    Util::Array<Entry> entries;
    IndexT entryIndex;
};
