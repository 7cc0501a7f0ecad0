//------------------------------------------------------------------------------
//  db2/checkedfiles.cc
//------------------------------------------------------------------------------
#include "db2/checkedfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Db2
{
// Remembers fingerprints of files and tells whether the file at a path is one of them, first by
// its file system state and, failing that, by a hash of its content. A miss leaves the new
// fingerprint in a pending slot, and AddLast moves it into the list. Because each Contains call
// resets that slot, AddLast has to follow the call it belongs to.
CheckedFiles*
CheckedFiles::Instance()
{
    static CheckedFiles instance;
    return &instance;
}

// Works on the open descriptor, not the path, so state and hash describe the same file even if the
// path is replaced meanwhile. Anything but a regular file is refused.
bool
CheckedFiles::ReadState(int fd, Fingerprint& fp)
{
    struct stat st;
    if ((0 != fstat(fd, &st)) || !S_ISREG(st.st_mode))
    {
        return false;
    }
    fp.device = (uint64_t)st.st_dev;
    fp.inode = (uint64_t)st.st_ino;
    fp.size = (int64_t)st.st_size;
    fp.mtimeSec = (int64_t)st.st_mtim.tv_sec;
    fp.mtimeNsec = (int64_t)st.st_mtim.tv_nsec;
    return true;
}

bool
CheckedFiles::ReadHash(int fd, int64_t size, uint64_t& hash)
{
    // 64-bit words mixed with a multiply and a rotation; the tail bytes go in as a last word
    static const uint64_t K1 = 0x9E3779B97F4A7C15ull;
    static const uint64_t K2 = 0xC2B2AE3D27D4EB4Full;
    uint64_t words[8192];
    // The size enters the start value, so files that differ only in trailing zero bytes do not
    // start alike despite the padding below.
    uint64_t h = K2 ^ (uint64_t)size;
    int64_t total = 0;
    for (;;)
    {
        ssize_t got = read(fd, words, sizeof(words));
        if (got < 0)
        {
            return false;
        }
        if (0 == got)
        {
            break;
        }
        total += got;
        size_t numWords = (size_t)got / sizeof(uint64_t);
        size_t tail = (size_t)got % sizeof(uint64_t);
        // With 13 bytes read there is one full word and a tail of 5; bytes 5 to 7 of the second
        // word are zeroed, so no leftover buffer content enters the hash.
        if (0 != tail)
        {
            unsigned char* bytes = (unsigned char*)&words[numWords];
            for (size_t i = tail; i < sizeof(uint64_t); i++)
            {
                bytes[i] = 0;
            }
            numWords++;
        }
        for (size_t i = 0; i < numWords; i++)
        {
            h ^= words[i] * K1;
            h = ((h << 31) | (h >> 33)) * K2;
        }
    }
    hash = h ^ (h >> 29);
    // A file that grew or shrank during reading gives a different total, and its hash is rejected.
    return total == size;
}

bool
CheckedFiles::Contains(const nString& nativePath)
{
    // Cleared first, so that after a failed open AddLast cannot add the file of an earlier call.
    this->lastValid = false;
    int fd = open(nativePath.Get(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    Fingerprint fp;
    bool found = false;
    if (ReadState(fd, fp))
    {
        for (IndexT i = 0; (i < this->files.Size()) && !found; i++)
        {
            const Fingerprint& known = this->files[i];
            found = (known.device == fp.device) && (known.inode == fp.inode) && (known.size == fp.size) &&
                    (known.mtimeSec == fp.mtimeSec) && (known.mtimeNsec == fp.mtimeNsec);
        }
        // Reached only when no state matches, which spares unchanged files the full read.
        if (!found && ReadHash(fd, fp.size, fp.hash))
        {
            this->last = fp;
            this->lastValid = true;
            for (IndexT i = 0; (i < this->files.Size()) && !found; i++)
            {
                found = (this->files[i].size == fp.size) && (this->files[i].hash == fp.hash);
            }
            if (found)
            {
                // the same content under another state: known by this state too from now on
                this->AddLast();
            }
        }
    }
    close(fd);
    return found;
}

void
CheckedFiles::AddLast()
{
    if (!this->lastValid)
    {
        return;
    }
    // A full list drops its oldest entry to make room.
    if (this->files.Size() >= MaxFiles)
    {
        this->files.EraseIndex(0);
    }
    this->files.Append(this->last);
    this->lastValid = false;
}
} // namespace Db2
