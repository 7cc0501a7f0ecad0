#pragma once
//------------------------------------------------------------------------------
//  IO::ZipArchive
//
//  A zip archive read once at set-up into a tree of directory and file
//  entries. It stands in for the folder that holds the archive file: local
//  paths under that folder map to paths inside the archive. The zip library
//  walks the central directory; each record's fields are read from the
//  archive file itself, and entries read their data straight from it. Bytes
//  in front of the archive (a stub) are found from the end record.
//
//  The archive file is outside input. Set-up refuses an archive whose entry
//  count or central directory is damaged, and skips (with a message) entries
//  whose names are empty, too long, hold a zero byte or a "." or ".." part,
//  repeat an earlier file, or whose sizes or offset cannot be right. Sizes
//  and offsets kept in the Zip64 extra field are read from there.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/archfs/archivebase.h"
#include "io/filestream.h"
#include "io/zipfs/zipdirentry.h"
#include "io/zipfs/zipentryinfo.h"
#include "threading/win360/win360criticalsection.h"

#include <cstdint>
#include <unzip.h>

namespace IO
{
class ZipArchive : public ArchiveBase
{
    CoreDeclareClass(ZipArchive);

public:
    /// longest entry name in bytes
    static const SizeT MaxFileNameLength = 511;
    /// most bytes deflate can make of one compressed byte
    static const uint MaxDeflateRatio = 1032;

    /// an archive that is not set up
    ZipArchive();
    /// discards the archive when still valid
    virtual ~ZipArchive();

    /// open the file of the URI plus ".zip" and read its entries; false when it cannot be used
    bool Setup(const URI& archiveUri);
    /// close the zip file; the entry tree stays
    void Discard();

    /// the path inside the archive of a local path, empty when the path lies outside the archive's folder
    Util::String ConvertToPathInArchive(const Util::String& localPath) const;
    /// the file entry of a path inside the archive, or null
    ZipFileEntry* FindFileEntry(const Util::String& pathInArchive) const;
    /// the directory entry of a path inside the archive, or null
    const ZipDirEntry* FindDirEntry(const Util::String& pathInArchive) const;
    /// names of the files of a directory inside the archive that match a pattern
    Util::Array<Util::String> ListFiles(const Util::String& dirPathInArchive, const Util::String& pattern) const;
    /// names of the subdirectories of a directory inside the archive that match a pattern
    Util::Array<Util::String> ListDirectories(const Util::String& dirPathInArchive, const Util::String& pattern) const;
    /// the "zip" URI of a file URI inside the archive
    URI ConvertToZipURI(const URI& fileURI) const;

private:
    /// open the archive file for the entries' data; its size, -1 when it cannot be used
    int64_t OpenArchiveStream(const Util::String& zipPath);
    /// walk the central directory into the entry tree; false when it is damaged
    bool ParseTableOfContents(int64_t archiveFileSize);
    /// the current entry's fields from its central record and extra field; why they cannot be read, or null
    const char* ReadCentralRecord(const uint8_t* extra, uLong extraSize, ZipEntryInfo& info, int64_t archiveFileSize);
    /// why an entry cannot be taken, or null when it can
    static const char* CheckEntry(const ZipEntryInfo& info, const char* name, uLong nameLength, int64_t archiveFileSize);
    /// add the current entry under its path
    void AddEntry(const Util::String& path, const ZipEntryInfo& info);
    /// the directory reached by the first numDirs parts of a path, or null
    const ZipDirEntry* WalkDirs(const Util::Array<Util::String>& parts, SizeT numDirs) const;

    Util::String rootPath;
    unzFile zipFileHandle;
    ZipDirEntry rootDirEntry;
    Win360::Win360CriticalSection critSect;
    Ptr<FileStream> archiveStream;
    /// bytes in the archive file before the archive begins, which its offsets do not count
    int64_t bytesInFront;
};
} // namespace IO
