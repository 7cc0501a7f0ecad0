#pragma once
//------------------------------------------------------------------------------
//  IO::ZipArchive
//
//  A zip archive read once at set-up into a tree of directory and file
//  entries. It stands in for the folder that holds the archive file: local
//  paths under that folder map to paths inside the archive. Entries are read
//  through the zip library, one open entry at a time per archive.
//
//  The archive file is outside input. Set-up refuses an archive whose entry
//  count or central directory is damaged, and skips (with a message) entries
//  whose names are empty, too long, hold a zero byte or a "." or ".." part,
//  repeat an earlier file, or whose sizes cannot be right. Sizes kept in the
//  Zip64 extra field are read from there.
//------------------------------------------------------------------------------
#include "io/archfs/archivebase.h"
#include "io/zipfs/zipdirentry.h"
#include "io/zipfs/zipencryptedreader.h"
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
    /// walk the central directory into the entry tree; false when it is damaged
    bool ParseTableOfContents(int64_t archiveFileSize);
    /// why the current entry cannot be taken, or null when it can
    static const char* CheckEntry(const unz_file_info64& fileInfo, const char* name, int64_t archiveFileSize);
    /// add the current entry under its path
    void AddEntry(const Util::String& path, uint uncompressedSize);
    /// the directory reached by the first numDirs parts of a path, or null
    const ZipDirEntry* WalkDirs(const Util::Array<Util::String>& parts, SizeT numDirs) const;

    Util::String rootPath;
    unzFile zipFileHandle;
    ZipDirEntry rootDirEntry;
    Win360::Win360CriticalSection critSect;
    ZipEncryptedReader encryptedReader;
};
} // namespace IO
