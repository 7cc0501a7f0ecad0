#pragma once
//------------------------------------------------------------------------------
//  nFileServer2
//
//  The engine's file system: its assigns (named path prefixes such as
//  "home:"), kept as nEnv objects under /sys/share/assigns, the translation
//  of paths with assigns into disk paths, and the file and directory
//  objects. Paths are UTF-8 and go to the system unchanged. One instance,
//  created by the kernel server at /sys/servers/file2.
//------------------------------------------------------------------------------
#include "kernel/nfile.h"
#include "kernel/nref.h"
#include "kernel/nroot.h"
#include "util/narray.h"
#include "util/nstring.h"

class nDirectory;
class nEnv;

class nFileServer2 : public nRoot
{
public:
    /// most assign substitutions of one path; more means the assigns form a cycle
    static const int MaxAssignSubstitutions = 32;

    /// become the singleton and set the standard assigns
    nFileServer2();
    /// give up the singleton; the assigns stay in the object tree
    virtual ~nFileServer2();
    /// the one file server
    static nFileServer2* Instance();

    /// create or update an assign; its path is stored with exactly one trailing "/"
    bool SetAssign(const nString& assignName, const nString& pathName);
    /// the stored path of an assign, or "<unknown_assign>"
    nString GetAssign(const nString& assignName);
    /// the disk path of a path with assigns, with "/" separators and no trailing "/";
    /// a colon at index 0 or 1 (a drive) or behind a separator starts no assign
    nString ManglePath(const nString& pathName);

    /// create every missing directory of a path
    virtual bool MakePath(const nString& dirName);
    /// copy a file; a source that cannot be opened is fatal, a target that cannot be written keeps its old content and
    /// gives false, a target that already holds the source's bytes is left as it is
    virtual bool CopyFile(const nString& from, const nString& to);
    /// delete a file
    virtual bool DeleteFile(const nString& filename);
    /// delete an empty directory
    virtual bool DeleteDirectory(const nString& dirName);
    /// set or clear a file's read-only state
    virtual void SetFileReadOnly(const nString& filename, bool readOnly);
    /// true when a file is read-only; also true for a missing file
    virtual bool IsFileReadOnly(const nString& filename);
    /// full paths of the files of a directory
    virtual nArray<nString> ListFiles(const nString& dirName);
    /// full paths of the files of a directory that match a wildcard pattern
    virtual nArray<nString> ListMatchingFiles(const nString& dirName, const nString& pattern);
    /// full paths of the subdirectories of a directory
    virtual nArray<nString> ListDirectories(const nString& dirName);
    /// full paths of the subdirectories of a directory that match a wildcard pattern
    virtual nArray<nString> ListMatchingDirectories(const nString& dirName, const nString& pattern);
    /// true when a file exists
    virtual bool FileExists(const nString& pathName);
    /// the size of a file, 0 when it cannot be opened
    virtual int GetFileSize(const nString& pathName);
    /// true when a directory exists
    virtual bool DirectoryExists(const nString& pathName);
    /// the last write time of a file, zero when it cannot be opened
    virtual nFileTime GetFileWriteTime(const nString& pathName);
    /// a new directory object, which the caller deletes
    virtual nDirectory* NewDirectoryObject() const;
    /// a new file object, which the caller releases
    virtual nFile* NewFileObject() const;

private:
    /// create the assign folder and set the standard assigns
    void InitAssigns();
    /// "home": the program's folder, or two levels above a "win32" folder
    void InitHomeAssign();
    /// "bin": the program's folder
    void InitBinAssign();
    /// "user": the user's documents folder
    void InitUserAssign();
    /// "temp": the temporary folder
    void InitTempAssign();
    /// the assign object of a name, or null
    nEnv* FindAssign(const nString& assignName) const;
    /// true when a file holds exactly these bytes
    bool HoldsBytes(const nString& filename, const void* bytes, int size);
    /// full paths of the entries of one kind that match a pattern (null: all)
    nArray<nString> ListEntries(const nString& dirName, const char* pattern, int entryType);

    static nFileServer2* Singleton;

    nRef<nRoot> assignDir;
};
