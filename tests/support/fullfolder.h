#pragma once
//------------------------------------------------------------------------------
//  FillFolderDisk
//
//  Puts a folder on a full file system of its own for the calling process: a
//  small tmpfs mounted over it in a mount namespace of the process's own
//  (which needs root, as a read-only bind mount does), holding the folder's
//  files as they were and a file "filler" that takes the rest of its room,
//  so that a write needing a new block fails with ENOSPC. Meant for a child
//  process of a test.
//------------------------------------------------------------------------------
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>
#include <vector>

/// make the folder a full file system for this process; false with the reason when that is not possible
inline bool
FillFolderDisk(const std::filesystem::path& folder, std::string* why)
{
    if (0 != geteuid())
    {
        *why = "a file system of its own needs root";
        return false;
    }
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.is_regular_file())
        {
            std::stringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files.emplace_back(entry.path(), bytes.str());
        }
    }
    if ((0 != unshare(CLONE_NEWNS)) || (0 != mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) ||
        (0 != mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k")))
    {
        *why = "no tmpfs in a private mount namespace (needs CAP_SYS_ADMIN)";
        return false;
    }
    for (const auto& file : files)
    {
        std::ofstream out(file.first, std::ios::binary);
        out << file.second;
        if (!out.flush())
        {
            *why = "the files do not fit the small file system";
            return false;
        }
    }
    const int fd = open((folder / "filler").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    const std::vector<char> block(4096, 'f');
    while ((fd >= 0) && (write(fd, block.data(), block.size()) > 0))
    {
    }
    const bool full = (fd >= 0) && (ENOSPC == errno);
    if (fd >= 0)
    {
        close(fd);
    }
    if (!full)
    {
        *why = "the small file system did not fill";
    }
    return full;
}
