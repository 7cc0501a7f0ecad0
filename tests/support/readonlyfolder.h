#pragma once
//------------------------------------------------------------------------------
//  MakeFolderReadOnly
//
//  Makes a folder refuse new files for the calling process, for tests that
//  run the code in a child: as root (where permissions do not stop writes)
//  through a read-only bind mount in a mount namespace of the child's own,
//  which ends with it; otherwise by taking the folder's write permissions,
//  which the parent gives back with RestoreFolderPermissions.
//------------------------------------------------------------------------------
#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

/// make the folder read-only for this process; false with the reason when that is not possible
inline bool
MakeFolderReadOnly(const std::filesystem::path& folder, std::string* why)
{
    const char* path = folder.c_str();
    if (0 != geteuid())
    {
        if (0 == chmod(path, 0555))
        {
            return true;
        }
        *why = "chmod failed";
        return false;
    }
    if ((0 != unshare(CLONE_NEWNS)) || (0 != mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) ||
        (0 != mount(path, path, nullptr, MS_BIND, nullptr)) ||
        (0 != mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)))
    {
        *why = "no read-only bind mount in a private mount namespace (needs CAP_SYS_ADMIN)";
        return false;
    }
    return true;
}

/// give the folder its write permissions back after a child made it read-only
inline void
RestoreFolderPermissions(const std::filesystem::path& folder)
{
    chmod(folder.c_str(), 0755);
}
