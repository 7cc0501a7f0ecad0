#pragma once
//------------------------------------------------------------------------------
//  Db2::CheckedFiles
//
//  The database files that passed the integrity check in this process, so
//  that a file is checked once for each content it has. A file is known by
//  its device, inode, size and modification time; a file whose state differs
//  (replaced, cut, written) is known when its size and a 64-bit hash of its
//  bytes equal those of a checked file (a copy of one, say).
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/nstring.h"

#include <cstdint>

namespace Db2
{
class CheckedFiles
{
public:
    /// the process's record
    static CheckedFiles* Instance();

    /// true when the file, as it is now, has the content of a file that passed the check
    bool Contains(const nString& nativePath);
    /// remember the file last asked for by Contains as passing the check
    void AddLast();

private:
    struct Fingerprint
    {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = -1;
        int64_t mtimeSec = 0;
        int64_t mtimeNsec = 0;
        uint64_t hash = 0;
    };
    /// the state of a file without its hash; false when it cannot be read
    static bool ReadState(int fd, Fingerprint& fp);
    /// the hash of a file's bytes; false when it cannot be read whole
    static bool ReadHash(int fd, int64_t size, uint64_t& hash);

    /// files kept at most; the oldest is forgotten first
    static const int MaxFiles = 32;
    Util::Array<Fingerprint> files;
    Fingerprint last;
    bool lastValid = false;
};
} // namespace Db2
