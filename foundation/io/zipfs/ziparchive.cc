//------------------------------------------------------------------------------
//  io/zipfs/ziparchive.cc
//------------------------------------------------------------------------------
#include "io/zipfs/ziparchive.h"
#include "core/ptr.h"
#include "extlibs/zlib/iohalcyr3.h"
#include "io/assignregistry.h"
#include "io/filestream.h"
#include "io/win360/win360fswrapper.h"
#include "io/zipfs/zipbytes.h"
#include "io/zipfs/zipcipher.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace IO
{
CoreImplementClass(IO::ZipArchive, 'ZPAR', IO::ArchiveBase);

namespace
{
/// bytes of a central directory record without its name, extra field and comment
const int64_t CentralRecordSize = 46;
/// the signature of a central directory record
const uint64_t CentralRecordSignature = 0x02014b50;
/// longest extra field of a central directory record
const uLong MaxExtraFieldLength = 65535;
/// a 32-bit field whose value is kept in the Zip64 extra field
const uint64_t Zip64Marker = 0xffffffffu;
/// the id of the Zip64 extra field
const unsigned Zip64ExtraId = 0x0001;
/// bytes of the end record of the central directory without its comment
const int64_t EndRecordSize = 22;
/// longest comment of the end record
const int64_t MaxCommentLength = 65535;
/// the signature of the end record
const uint64_t EndRecordSignature = 0x06054b50;
/// bytes of the Zip64 end record locator, which stands right before the end record
const int64_t Zip64LocatorSize = 20;
/// the signature of the Zip64 end record locator
const uint64_t Zip64LocatorSignature = 0x07064b50;
/// bytes of the Zip64 end record without extensible data, which stands right before its locator
const int64_t Zip64EndRecordSize = 56;
/// the signature of the Zip64 end record
const uint64_t Zip64EndRecordSignature = 0x06064b50;

using ZipBytes::ReadLittleEndian;

/// read numBytes bytes at a position of a stream; false when they are not all there
bool
ReadAt(Stream* stream, int64_t pos, uint8_t* buf, int64_t numBytes)
{
    stream->Seek((Stream::Offset)pos, Stream::Begin);
    return numBytes == stream->Read(buf, (Stream::Size)numBytes);
}

/// the position and the size of the central directory that the end record at a position
/// (or the Zip64 end record before it) gives, the position as written; false when it cannot be read
bool
ReadEndRecord(Stream* stream, int64_t& endPos, uint64_t& dirSize, uint64_t& dirOffset)
{
    uint8_t record[Zip64EndRecordSize];
    if (!ReadAt(stream, endPos, record, EndRecordSize))
    {
        return false;
    }
    dirSize = ReadLittleEndian(record + 12, 4);
    dirOffset = ReadLittleEndian(record + 16, 4);
    int64_t recordPos = endPos - Zip64LocatorSize - Zip64EndRecordSize;
    if ((recordPos < 0) || !ReadAt(stream, endPos - Zip64LocatorSize, record, 4)
        || (Zip64LocatorSignature != ReadLittleEndian(record, 4)))
    {
        return true;
    }
    if (!ReadAt(stream, recordPos, record, Zip64EndRecordSize) || (Zip64EndRecordSignature != ReadLittleEndian(record, 4)))
    {
        return false;
    }
    endPos = recordPos;
    dirSize = ReadLittleEndian(record + 40, 8);
    dirOffset = ReadLittleEndian(record + 48, 8);
    return true;
}

/// the number of bytes in front of the archive inside its file (a self-extracting stub, say):
/// the central directory ends right before its end record, at its recorded offset shifted by them
int64_t
FindBytesInFront(Stream* stream, int64_t fileSize)
{
    // the end record is the last one in the file's final bytes
    int64_t tailSize = std::min(fileSize, EndRecordSize + MaxCommentLength);
    std::vector<uint8_t> tail((size_t)tailSize);
    if ((tailSize < EndRecordSize) || !ReadAt(stream, fileSize - tailSize, tail.data(), tailSize))
    {
        return 0;
    }
    for (int64_t i = tailSize - EndRecordSize; i >= 0; i--)
    {
        if (EndRecordSignature == ReadLittleEndian(tail.data() + i, 4))
        {
            int64_t endPos = fileSize - tailSize + i;
            uint64_t dirSize = 0;
            uint64_t dirOffset = 0;
            if (!ReadEndRecord(stream, endPos, dirSize, dirOffset) || (dirSize > (uint64_t)endPos)
                || (dirOffset > (uint64_t)endPos - dirSize))
            {
                return 0;
            }
            return endPos - (int64_t)(dirSize + dirOffset);
        }
    }
    return 0;
}

/// the fields of a central directory record
void
DecodeCentralRecord(const uint8_t* record, ZipEntryInfo& info)
{
    info.flags = (uint32_t)ReadLittleEndian(record + 8, 2);
    info.method = (uint32_t)ReadLittleEndian(record + 10, 2);
    info.modTime = (uint32_t)ReadLittleEndian(record + 12, 2);
    info.crc = (uint32_t)ReadLittleEndian(record + 16, 4);
    info.compressedSize = ReadLittleEndian(record + 20, 4);
    info.uncompressedSize = ReadLittleEndian(record + 24, 4);
    info.localHeaderOffset = ReadLittleEndian(record + 42, 4);
}

/// replace the values the 32-bit fields mark with those of the Zip64 extra field;
/// false when the field is missing or too short for them
bool
ReadZip64Fields(ZipEntryInfo& info, const uint8_t* extra, uLong extraSize)
{
    // the field holds the marked values in this order, 8 bytes each
    uint64_t* marked[3] = {&info.uncompressedSize, &info.compressedSize, &info.localHeaderOffset};
    uLong numMarked = 0;
    for (uint64_t* value : marked)
    {
        numMarked += (Zip64Marker == *value) ? 1 : 0;
    }
    if (0 == numMarked)
    {
        return true;
    }
    uLong pos = 0;
    while (pos + 4 <= extraSize)
    {
        unsigned id = (unsigned)ReadLittleEndian(extra + pos, 2);
        uLong length = (uLong)ReadLittleEndian(extra + pos + 2, 2);
        pos += 4;
        if (pos + length > extraSize)
        {
            return false;
        }
        if (Zip64ExtraId == id)
        {
            if (length < numMarked * 8)
            {
                return false;
            }
            const uint8_t* field = extra + pos;
            for (uint64_t* value : marked)
            {
                if (Zip64Marker == *value)
                {
                    *value = ReadLittleEndian(field, 8);
                    field += 8;
                }
            }
            return true;
        }
        pos += length;
    }
    return false;
}

/// true when a path part would step out of its directory
bool
IsDotPart(const Util::String& part)
{
    return (part == ".") || (part == "..");
}
} // namespace

ZipArchive::ZipArchive() :
    zipFileHandle(nullptr),
    bytesInFront(0)
{
}

ZipArchive::~ZipArchive()
{
    if (this->IsValid())
    {
        this->Discard();
    }
}

bool
ZipArchive::Setup(const URI& archiveUri)
{
    n_assert(!this->IsValid());
    n_assert(0 == this->zipFileHandle);
    ArchiveBase::Setup(archiveUri);
    this->rootPath = archiveUri.LocalPath().ExtractDirName();

    Util::String zipPath = AssignRegistry::Instance()->ResolveAssignsInUri(archiveUri).LocalPath();
    zipPath.Append(".zip");
    int64_t archiveFileSize = this->OpenArchiveStream(zipPath);
    if (archiveFileSize < 0)
    {
        return false;
    }

    zlib_filefunc_def fileFuncs;
    fill_iostream_filefunc(&fileFuncs);
    this->zipFileHandle = unzOpen2(zipPath.AsCharPtr(), &fileFuncs);
    if (0 == this->zipFileHandle)
    {
        n_printf("IO::ZipArchive::Setup(): '%s' is not a readable zip archive!\n", zipPath.AsCharPtr());
    }
    else if (!this->ParseTableOfContents(archiveFileSize))
    {
        unzClose(this->zipFileHandle);
        this->zipFileHandle = nullptr;
        this->rootDirEntry = ZipDirEntry();
    }
    if (0 == this->zipFileHandle)
    {
        this->archiveStream->Close();
        this->archiveStream = nullptr;
        return false;
    }
    return true;
}

int64_t
ZipArchive::OpenArchiveStream(const Util::String& zipPath)
{
    URI uri;
    uri.SetScheme("file");
    uri.SetLocalPath(zipPath);
    this->archiveStream = FileStream::Create();
    this->archiveStream->SetAccessMode(Stream::ReadAccess);
    this->archiveStream->SetURI(uri);
    if (!this->archiveStream->Open())
    {
        this->archiveStream = nullptr;
        // a missing archive is no fault, one that cannot be read is
        const int64_t size = Win360FSWrapper::GetFileSizeOfPath(zipPath);
        if (size > Win360FSWrapper::MaxReadableFileSize)
        {
            n_printf("IO::ZipArchive::Setup(): '%s' is not mounted: it is %lld bytes, larger than the %lld bytes a file may have to be read!\n",
                     zipPath.AsCharPtr(), (long long)size, (long long)Win360FSWrapper::MaxReadableFileSize);
        }
        return -1;
    }
    return this->archiveStream->GetSize();
}

bool
ZipArchive::ParseTableOfContents(int64_t archiveFileSize)
{
    n_assert(this->IsValid());
    this->bytesInFront = FindBytesInFront(this->archiveStream.get(), archiveFileSize);
    unz_global_info globalInfo;
    int res = unzGetGlobalInfo(this->zipFileHandle, &globalInfo);
    bool countFits = (UNZ_OK == res) && ((int64_t)globalInfo.number_entry <= archiveFileSize / CentralRecordSize);

    char name[MaxFileNameLength + 1];
    std::vector<uint8_t> extra(MaxExtraFieldLength);
    res = countFits ? unzGoToFirstFile(this->zipFileHandle) : UNZ_BADZIPFILE;
    while (UNZ_OK == res)
    {
        // a name as long as the buffer comes back without terminator
        memset(name, 0, sizeof(name));
        unz_file_info64 fileInfo;
        res = unzGetCurrentFileInfo64(this->zipFileHandle, &fileInfo, name, MaxFileNameLength, extra.data(),
                                      MaxExtraFieldLength, nullptr, 0);
        if (UNZ_OK != res)
        {
            break;
        }
        ZipEntryInfo info;
        uLong extraSize = std::min(fileInfo.size_file_extra, MaxExtraFieldLength);
        const char* reason = this->ReadCentralRecord(extra.data(), extraSize, info, archiveFileSize);
        reason = reason ? reason : CheckEntry(info, name, fileInfo.size_filename, archiveFileSize);
        if (0 == reason)
        {
            this->AddEntry(name, info);
        }
        else
        {
            n_printf("IO::ZipArchive::Setup(): skipping entry '%s' of '%s': %s\n", name,
                     this->uri.AsString().AsCharPtr(), reason);
        }
        res = unzGoToNextFile(this->zipFileHandle);
    }
    if (UNZ_END_OF_LIST_OF_FILE != res)
    {
        n_printf("ZipArchive: error in parsing zip file '%s'!\n", this->uri.AsString().AsCharPtr());
        return false;
    }
    return true;
}

const char*
ZipArchive::ReadCentralRecord(const uint8_t* extra, uLong extraSize, ZipEntryInfo& info, int64_t archiveFileSize)
{
    // the library's sizes can stay marked, and it keeps the local header's offset to itself
    uint8_t record[CentralRecordSize];
    int64_t recordPos = (int64_t)unzGetOffset64(this->zipFileHandle) + this->bytesInFront;
    if (recordPos + CentralRecordSize > archiveFileSize)
    {
        return "central record lies past the end of the archive";
    }
    if (!ReadAt(this->archiveStream.get(), recordPos, record, CentralRecordSize)
        || (CentralRecordSignature != ReadLittleEndian(record, 4)))
    {
        return "central record not at its offset";
    }
    DecodeCentralRecord(record, info);
    if (!ReadZip64Fields(info, extra, extraSize))
    {
        return "Zip64 extra field missing or short";
    }
    if (info.localHeaderOffset > (uint64_t)(archiveFileSize - this->bytesInFront))
    {
        return "local header offset out of range";
    }
    info.localHeaderOffset += (uint64_t)this->bytesInFront;
    return 0;
}

const char*
ZipArchive::CheckEntry(const ZipEntryInfo& info, const char* name, uLong nameLength, int64_t archiveFileSize)
{
    if (nameLength > (uLong)MaxFileNameLength)
    {
        return "name too long";
    }
    if (strlen(name) != nameLength)
    {
        return "name holds a zero byte";
    }
    Util::Array<Util::String> parts = Util::String(name).Tokenize("/\\");
    if (parts.IsEmpty())
    {
        return "name has no path part";
    }
    for (const Util::String& part : parts)
    {
        if (IsDotPart(part))
        {
            return "name holds a \".\" or \"..\" part";
        }
    }
    if ((info.uncompressedSize > (uint64_t)INT_MAX) || (info.compressedSize > (uint64_t)archiveFileSize))
    {
        return "size out of range";
    }
    // an encrypted entry's data begins with the encryption header
    bool encrypted = (0 != (info.flags & ZipFileEntry::EncryptedFlag));
    uint64_t headerSize = encrypted ? ZipCipher::HeaderSize : 0;
    if (info.compressedSize < headerSize)
    {
        return "compressed size shorter than its encryption header";
    }
    uint64_t dataSize = info.compressedSize - headerSize;
    if ((ZipFileEntry::StoredMethod == info.method) && (info.uncompressedSize != dataSize))
    {
        return "stored size differs from its compressed size";
    }
    if ((ZipFileEntry::DeflatedMethod == info.method) && (info.uncompressedSize > dataSize * MaxDeflateRatio))
    {
        return "size cannot be inflated from its compressed size";
    }
    return 0;
}

void
ZipArchive::AddEntry(const Util::String& path, const ZipEntryInfo& info)
{
    n_assert(path.IsValid());
    char lastChar = path[path.Length() - 1];
    bool isDir = ('/' == lastChar) || ('\\' == lastChar);
    Util::Array<Util::String> parts = path.Tokenize("/\\");

    ZipDirEntry* dirEntry = &this->rootDirEntry;
    for (IndexT i = 0; i < parts.Size() - 1; i++)
    {
        Util::StringAtom dirName(parts[i]);
        ZipDirEntry* subDirEntry = dirEntry->FindDirEntry(dirName);
        dirEntry = subDirEntry ? subDirEntry : dirEntry->AddDirEntry(dirName);
    }

    Util::StringAtom lastName(parts.Back());
    if (isDir)
    {
        if (0 == dirEntry->FindDirEntry(lastName))
        {
            dirEntry->AddDirEntry(lastName);
        }
    }
    else if (0 != dirEntry->FindFileEntry(lastName))
    {
        // the first entry of a path wins, so a later copy cannot replace it
        n_printf("IO::ZipArchive::Setup(): skipping entry '%s' of '%s': repeats an earlier file\n",
                 path.AsCharPtr(), this->uri.AsString().AsCharPtr());
    }
    else
    {
        dirEntry->AddFileEntry(lastName)->Setup(lastName, this->zipFileHandle, this->archiveStream.get(), &this->critSect,
                                                info);
    }
}

void
ZipArchive::Discard()
{
    n_assert(this->IsValid());
    // waits for an entry that another thread has open
    this->critSect.Enter();
    if (0 != this->zipFileHandle)
    {
        unzClose(this->zipFileHandle);
        this->zipFileHandle = nullptr;
        this->rootDirEntry.ClearZipFileHandles();
        this->archiveStream->Close();
        this->archiveStream = nullptr;
    }
    this->critSect.Leave();
    ArchiveBase::Discard();
}

Util::String
ZipArchive::ConvertToPathInArchive(const Util::String& localPath) const
{
    n_assert(localPath.IsValid());
    SizeT rootLength = this->rootPath.Length();
    if ((localPath.Length() >= rootLength) && (0 == memcmp(localPath.AsCharPtr(), this->rootPath.AsCharPtr(), rootLength)))
    {
        return localPath.ExtractToEnd(rootLength);
    }
    return Util::String();
}

const ZipDirEntry*
ZipArchive::WalkDirs(const Util::Array<Util::String>& parts, SizeT numDirs) const
{
    const ZipDirEntry* dirEntry = &this->rootDirEntry;
    for (IndexT i = 0; (i < numDirs) && (0 != dirEntry); i++)
    {
        dirEntry = dirEntry->FindDirEntry(Util::StringAtom(parts[i]));
    }
    return dirEntry;
}

ZipFileEntry*
ZipArchive::FindFileEntry(const Util::String& pathInArchive) const
{
    Util::Array<Util::String> parts = pathInArchive.Tokenize("/\\");
    if (parts.IsEmpty())
    {
        return nullptr;
    }
    const ZipDirEntry* dirEntry = this->WalkDirs(parts, parts.Size() - 1);
    return dirEntry ? dirEntry->FindFileEntry(Util::StringAtom(parts.Back())) : nullptr;
}

const ZipDirEntry*
ZipArchive::FindDirEntry(const Util::String& pathInArchive) const
{
    Util::Array<Util::String> parts = pathInArchive.Tokenize("/\\");
    return parts.IsEmpty() ? nullptr : this->WalkDirs(parts, parts.Size());
}

Util::Array<Util::String>
ZipArchive::ListFiles(const Util::String& dirPathInArchive, const Util::String& pattern) const
{
    Util::Array<Util::String> names;
    const ZipDirEntry* dirEntry = this->FindDirEntry(dirPathInArchive);
    if (0 != dirEntry)
    {
        for (const ZipFileEntry& fileEntry : dirEntry->GetFileEntries())
        {
            Util::String name = fileEntry.GetName().AsString();
            if (Util::String::MatchPattern(name, pattern))
            {
                names.Append(name);
            }
        }
    }
    return names;
}

Util::Array<Util::String>
ZipArchive::ListDirectories(const Util::String& dirPathInArchive, const Util::String& pattern) const
{
    Util::Array<Util::String> names;
    const ZipDirEntry* dirEntry = this->FindDirEntry(dirPathInArchive);
    if (0 != dirEntry)
    {
        for (const ZipDirEntry& subDirEntry : dirEntry->GetDirEntries())
        {
            Util::String name = subDirEntry.GetName().AsString();
            if (Util::String::MatchPattern(name, pattern))
            {
                names.Append(name);
            }
        }
    }
    return names;
}

URI
ZipArchive::ConvertToZipURI(const URI& fileURI) const
{
    n_assert(fileURI.LocalPath().IsValid());
    Util::String pathInArchive = this->ConvertToPathInArchive(fileURI.LocalPath());
    if (pathInArchive.IsEmpty())
    {
        n_error("ZipArchive::ConvertToZipURI(): file '%s' doesn't point into this zip archive (%s)!\n",
                fileURI.AsString().AsCharPtr(), this->uri.AsString().AsCharPtr());
    }
    URI zipURI = this->uri;
    zipURI.SetScheme("zip");
    Util::String query("file=");
    query.Append(pathInArchive);
    zipURI.SetQuery(query);
    return zipURI;
}
} // namespace IO
