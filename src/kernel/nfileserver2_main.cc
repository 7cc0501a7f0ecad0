//------------------------------------------------------------------------------
//  nfileserver2_main.cc
//------------------------------------------------------------------------------
#include "kernel/nfileserver2.h"
#include "core/debug.h"
#include "core/sysfunc.h"
#include "io/filereplacer.h"
#include "io/uri.h"
#include "io/win360/win360fswrapper.h"
#include "kernel/nclassmodule.h"
#include "kernel/ndirectory.h"
#include "kernel/nenv.h"
#include "kernel/nkernelserver.h"
#include "memory/memory.h"
#include "util/matchpattern.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Implements the file server on top of one idea: a path is first turned into a disk path by
// ManglePath, then handed to the system. The constructor finds or builds the assign folder in the
// object tree, and SetAssign and GetAssign work on its children. Queries about single files go
// through short-lived nFile objects and listings through nDirectory, both of which call back to
// ManglePath through the singleton, so the server has to exist before they are used. CopyFile ties
// these together with a compare step and a replace step.
nImplementEngineClassWithCmds(nFileServer2, "nroot");

nFileServer2* nFileServer2::Singleton = nullptr;

namespace
{
/// "\" becomes "/" and trailing separators go; a path of separators only stays "/"
void
CleanupPathName(nString& path)
{
    // Backslashes are converted before the trim so that trailing ones are removed too. The root
    // test has to precede the trim, because "///" is empty afterwards.
    path.ReplaceCharacters("\\", '/');
    bool isRoot = path.IsValid() && ('/' == path[0]);
    path.TrimRight("/");
    if (isRoot && path.IsEmpty())
    {
        path = "/";
    }
}

/// index of the colon that ends an assign name, -1 when the path starts with none
int
AssignColonIndex(const nString& path)
{
    // a colon at 0 or 1 is a drive letter; one behind a separator belongs to a file name
    int colonIndex = path.FindCharIndex(':', 0);
    // The test for less than 2 also catches a path without a colon. "home:data" gives 4, while
    // "c:/x" and "dir/a:b" give -1. Only the first colon is looked at.
    if ((colonIndex < 2) || (0 != strpbrk(path.ExtractRange(0, colonIndex).Get(), "/\\")))
    {
        return -1;
    }
    return colonIndex;
}

/// the text before the last "/", empty when there is none
nString
CutLastComponent(const nString& path)
{
    // Both "/data" and "data" give an empty text here, so a caller that cares has to tell them
    // apart itself, as ParentPath does.
    const char* slash = strrchr(path.Get(), '/');
    return slash ? path.ExtractRange(0, (int)(slash - path.Get())) : nString();
}

/// the directory a resolved path lies in, without trailing "/"; "/" for the top level
nString
ParentPath(const nString& path)
{
    nString parent = CutLastComponent(path);
    // Cutting "a//b" leaves "a/", so the separators are trimmed once more. "/usr" becomes "/"
    // below, while the relative "data" stays empty. The path itself must not be empty, since its
    // first character is read.
    parent.TrimRight("/");
    if (parent.IsEmpty() && ('/' == path[0]))
    {
        parent = "/";
    }
    return parent;
}

/// true when a resolved path names a directory
bool
IsDirectory(const nString& path)
{
    struct stat st;
    return (0 == stat(path.Get(), &st)) && S_ISDIR(st.st_mode);
}

/// the program file's path with "/" separators; fatal when it is unknown
nString
ProgramPath()
{
    const char* programPath = Core::SysFunc::GetProgramPath();
    if ((0 == programPath) || (0 == programPath[0]))
    {
        n_error("nFileServer2::InitHomeAssign(): GetModuleFileName() failed!\n");
    }
    nString path = programPath;
    path.ReplaceCharacters("\\", '/');
    return path;
}

/// the local path of a foundation folder URI
nString
FolderPath(const Util::String& folderUri)
{
    return nString(IO::URI(folderUri).LocalPath().AsCharPtr());
}
} // namespace

nFileServer2::nFileServer2()
{
    n_assert(0 == Singleton);
    Singleton = this;
    nRoot* existingDir = kernelServer->Lookup("/sys/share/assigns");
    // An assign folder left in the tree by an earlier server is taken over as it is, so its
    // assigns survive and the standard ones are not set again.
    if (existingDir)
    {
        this->assignDir = existingDir;
        return;
    }
    this->InitAssigns();
}

nFileServer2::~nFileServer2()
{
    n_assert(0 != Singleton);
    Singleton = nullptr;
    this->assignDir.invalidate();
}

nFileServer2*
nFileServer2::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

void
nFileServer2::InitAssigns()
{
    n_assert(!this->assignDir.isvalid());
    // The folder has to be in place before the four steps below, because SetAssign links its
    // objects into it.
    this->assignDir = kernelServer->New("nroot", "/sys/share/assigns");
    this->InitHomeAssign();
    this->InitBinAssign();
    this->InitUserAssign();
    this->InitTempAssign();
}

void
nFileServer2::InitHomeAssign()
{
    nString binDir = CutLastComponent(ProgramPath());
    nString folderName = binDir.ExtractFileName();
    folderName.ToLower();
    // For a program at "/opt/app/bin/win32/prog" the folder is "win32", and two cuts give
    // "/opt/app". In any other folder home and bin are the same. The name was lowered first, so
    // "Win32" counts too.
    nString homeDir = (folderName == "win32") ? CutLastComponent(CutLastComponent(binDir)) : binDir;
    this->SetAssign("home", homeDir);
}

void
nFileServer2::InitBinAssign()
{
    this->SetAssign("bin", CutLastComponent(ProgramPath()));
}

void
nFileServer2::InitUserAssign()
{
    this->SetAssign("user", FolderPath(IO::Win360FSWrapper::GetUserDirectory()));
}

void
nFileServer2::InitTempAssign()
{
    nString tempDir = FolderPath(IO::Win360FSWrapper::GetTempDirectory());
    int numChars = tempDir.Length();
    // SetAssign would turn an empty path into "/", which would make the root the temporary folder.
    n_assert(numChars > 0);
    this->SetAssign("temp", tempDir);
}

nEnv*
nFileServer2::FindAssign(const nString& assignName) const
{
    // compared by name only, so "." and ".." are names like any other
    for (nRoot* child = this->assignDir->GetHead(); child; child = child->GetSucc())
    {
        if (0 == strcmp(child->GetName(), assignName.Get()))
        {
            // The cast is unchecked, so the assign folder must hold nothing but nEnv objects.
            return static_cast<nEnv*>(child);
        }
    }
    return nullptr;
}

bool
nFileServer2::SetAssign(const nString& assignName, const nString& pathName)
{
    nString path = pathName;
    // Trimming first gives one slash however many came in: "data//" and "data" both become
    // "data/", and an empty path becomes "/". The path is stored unresolved, so it may itself
    // begin with another assign.
    path.TrimRight("/\\");
    path.Append("/");

    nEnv* env = this->FindAssign(assignName);
    if (0 == env)
    {
        // linked here rather than created along a path, so the name is taken as it is
        env = static_cast<nEnv*>(kernelServer->CreateObject("nenv"));
        n_assert(env);
        env->SetName(assignName.Get());
        this->assignDir->AddTail(env);
        env->Initialize();
    }
    // An existing object is reused, so setting an assign again replaces its path and adds no
    // second child of that name.
    env->SetS(path.Get());
    return true;
}

nString
nFileServer2::GetAssign(const nString& assignName)
{
    nEnv* env = this->FindAssign(assignName);
    return env ? nString(env->GetS()) : nString("<unknown_assign>");
}

nString
nFileServer2::ManglePath(const nString& pathName)
{
    nString path = pathName;
    int numSubstitutions = 0;
    int colonIndex;
    // Each round replaces the leading assign, and the result may start with another. With tex set
    // to "home:textures/" and home to "/opt/app/", "tex:a.png" becomes "home:textures/a.png" and
    // then "/opt/app/textures/a.png", which has no assign left.
    while ((colonIndex = AssignColonIndex(path)) >= 0)
    {
        // 32 substitutions are allowed, and the 33rd is fatal. Without the limit, two assigns that
        // name each other would loop forever.
        if (++numSubstitutions > MaxAssignSubstitutions)
        {
            n_error("nFileServer2::ManglePath(%s): assigns refer to each other in a cycle!", pathName.Get());
        }
        nString assignPath = this->GetAssign(path.ExtractRange(0, colonIndex));
        if (assignPath.IsValid())
        {
            // SetAssign stores the path with its trailing slash, so the rest can follow without a
            // separator.
            assignPath.Append(path.Get() + colonIndex + 1);
        }
        path = assignPath;
    }
    CleanupPathName(path);
    return path;
}

bool
nFileServer2::MakePath(const nString& dirName)
{
    // walk up to the first existing directory; a relative path ends at the working folder
    nString path = this->ManglePath(dirName);
    nArray<nString> missingDirs;
    while (path.IsValid() && !IsDirectory(path))
    {
        missingDirs.Append(path);
        nString parent = ParentPath(path);
        // The parent of "/" is "/" again, so the walk has to stop here.
        if (parent == path)
        {
            break;
        }
        path = parent;
    }
    // The list runs from the deepest directory upwards, so it is worked off backwards. If only
    // "/a" exists, "/a/b/c" collects "/a/b/c" and "/a/b", and "/a/b" is made first.
    for (IndexT i = missingDirs.Size() - 1; i >= 0; i--)
    {
        // A directory that someone else created in the meantime also makes mkdir fail, so the
        // failure counts only when no directory is there.
        if ((0 != mkdir(missingDirs[i].Get(), 0777)) && !IsDirectory(missingDirs[i]))
        {
            return false;
        }
    }
    return true;
}

bool
nFileServer2::CopyFile(const nString& from, const nString& to)
{
    if (this->FileExists(to))
    {
        // This happens before the source is opened, so the target stays writable by its owner even
        // when the copy fails later.
        this->SetFileReadOnly(to, false);
    }

    // the source is read completely before the target is written, so a copy onto itself keeps the data
    nFile* srcFile = this->NewFileObject();
    if (!srcFile->Open(from, "rb"))
    {
        n_error("nFileServer2::CopyFile(%s, %s): could not open source file!", from.Get(), to.Get());
    }
    int bufSize = srcFile->GetSize();
    // The extra byte keeps the request above zero for an empty source.
    void* buffer = Memory::Alloc(Memory::ScratchHeap, (size_t)bufSize + 1);
    int bytesRead = srcFile->Read(buffer, bufSize);
    n_assert(bytesRead == bufSize);
    srcFile->Close();
    srcFile->Release();

    // a target that holds the bytes already is not written again, which spares the replacement's flush to disk
    if (this->HoldsBytes(to, buffer, bufSize))
    {
        Memory::Free(Memory::ScratchHeap, buffer);
        return true;
    }
    // the target is written beside itself and renamed over it, so a failed write keeps the old file
    Util::String error;
    const bool copied = IO::FileReplacer::Replace(this->ManglePath(to).Get(), buffer, bufSize, error);
    Memory::Free(Memory::ScratchHeap, buffer);
    if (!copied)
    {
        n_printf("nFileServer2::CopyFile(%s, %s): could not write the target file (%s)!\n", from.Get(), to.Get(),
                 error.AsCharPtr());
    }
    return copied;
}

bool
nFileServer2::HoldsBytes(const nString& filename, const void* bytes, int size)
{
    // the file on disk, never an archive's entry of the same name
    int fd = open(this->ManglePath(filename).Get(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    struct stat st;
    // Comparing sizes first settles most differences without reading, and an equal size means that
    // matching all bytes is enough. Two empty files match without entering the loop.
    bool same = (0 == fstat(fd, &st)) && S_ISREG(st.st_mode) && (st.st_size == (off_t)size);
    char chunk[16384];
    for (int done = 0; same && (done < size);)
    {
        // The request never goes past the expected size: 40000 bytes are compared as 16384, 16384
        // and 7232.
        ssize_t got = read(fd, chunk, std::min(sizeof(chunk), (size_t)(size - done)));
        // An error or an early end counts as different, which only costs the caller a fresh write.
        same = (got > 0) && (0 == std::memcmp(chunk, (const char*)bytes + done, (size_t)got));
        done += (got > 0) ? (int)got : 0;
    }
    close(fd);
    return same;
}

bool
nFileServer2::DeleteFile(const nString& filename)
{
    return 0 == unlink(this->ManglePath(filename).Get());
}

bool
nFileServer2::DeleteDirectory(const nString& dirName)
{
    // rmdir refuses a directory that still has entries, so nothing is deleted recursively.
    return 0 == rmdir(this->ManglePath(dirName).Get());
}

void
nFileServer2::SetFileReadOnly(const nString& filename, bool readOnly)
{
    nString path = this->ManglePath(filename);
    struct stat st;
    if (0 != stat(path.Get(), &st))
    {
        return;
    }
    // The mask drops the file type from the mode and keeps the permission bits along with the
    // set-id and sticky bits.
    mode_t mode = st.st_mode & 07777;
    // Setting removes the write bit of owner, group and others, but clearing gives back only the
    // owner's. A file with 0664 goes to 0444 and returns as 0644.
    mode = readOnly ? (mode & ~(mode_t)(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    chmod(path.Get(), mode);
}

bool
nFileServer2::IsFileReadOnly(const nString& filename)
{
    // a path without attributes counts as read-only
    struct stat st;
    // Looks at the owner's write bit alone, the one SetFileReadOnly restores, and not at whether
    // this process may write.
    return (0 != stat(this->ManglePath(filename).Get(), &st)) || (0 == (st.st_mode & S_IWUSR));
}

nArray<nString>
nFileServer2::ListFiles(const nString& dirName)
{
    return this->ListEntries(dirName, nullptr, nDirectory::File);
}

nArray<nString>
nFileServer2::ListMatchingFiles(const nString& dirName, const nString& pattern)
{
    return this->ListEntries(dirName, pattern.Get(), nDirectory::File);
}

nArray<nString>
nFileServer2::ListDirectories(const nString& dirName)
{
    return this->ListEntries(dirName, nullptr, nDirectory::Directory);
}

nArray<nString>
nFileServer2::ListMatchingDirectories(const nString& dirName, const nString& pattern)
{
    return this->ListEntries(dirName, pattern.Get(), nDirectory::Directory);
}

nArray<nString>
nFileServer2::ListEntries(const nString& dirName, const char* pattern, int entryType)
{
    nArray<nString> result;
    nDirectory* dir = this->NewDirectoryObject();
    // A directory that cannot be opened gives the same empty list as one without matching entries.
    if (dir->Open(dirName))
    {
        if (!dir->IsEmpty())
        {
            // Open already stands on the first entry, so the entry is handled before the first
            // move. The emptiness test above is needed because GetEntryType asserts that there are
            // entries.
            do
            {
                if (entryType == dir->GetEntryType())
                {
                    nString entryName = dir->GetEntryName();
                    // The pattern is held against the full path from GetEntryName, so it has to
                    // cover the directory part as well.
                    if ((0 == pattern) || Util::MatchPattern(entryName.Get(), pattern))
                    {
                        result.Append(entryName);
                    }
                }
            } while (dir->SetToNextEntry());
        }
        dir->Close();
    }
    delete dir;
    return result;
}

bool
nFileServer2::FileExists(const nString& pathName)
{
    n_assert(pathName.IsValid());
    nFile* file = this->NewFileObject();
    bool exists = file->Exists(pathName);
    file->Release();
    return exists;
}

int
nFileServer2::GetFileSize(const nString& pathName)
{
    n_assert(pathName.IsValid());
    nFile* file = this->NewFileObject();
    int size = 0;
    // A result of 0 can mean an empty file or one that did not open. Callers that need the
    // difference have to ask FileExists.
    if (file->Open(pathName, "r"))
    {
        size = file->GetSize();
        file->Close();
    }
    file->Release();
    return size;
}

bool
nFileServer2::DirectoryExists(const nString& pathName)
{
    n_assert(pathName.IsValid());
    return IsDirectory(this->ManglePath(pathName));
}

nFileTime
nFileServer2::GetFileWriteTime(const nString& pathName)
{
    nFile* file = this->NewFileObject();
    nFileTime fileTime;
    if (file->Open(pathName, "r"))
    {
        // The time stays zero when Open fails, and a file read from an archive reports zero as
        // well.
        fileTime = file->GetLastWriteTime();
        file->Close();
    }
    file->Release();
    return fileTime;
}

nDirectory*
nFileServer2::NewDirectoryObject() const
{
    // The methods here obtain their objects through this virtual method and NewFileObject, so a
    // derived server can supply its own kinds. This object is deleted by its user, whereas a file
    // object is given back with Release.
    nDirectory* result = new nDirectory;
    n_assert(result != 0);
    return result;
}

nFile*
nFileServer2::NewFileObject() const
{
    nFile* result = new nFile;
    n_assert(result != 0);
    return result;
}
