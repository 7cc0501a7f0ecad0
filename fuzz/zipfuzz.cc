//------------------------------------------------------------------------------
//  zipfuzz.cc
//
//  Zip archives through the archive file system: the input is mounted as an
//  archive file, every directory of it is listed and every file read through
//  the IO server, then it is unmounted.
//------------------------------------------------------------------------------
#include "fuzzfolder.h"
#include "fuzzservers.h"
#include "io/archfs/archivefilesystem.h"
#include "io/ioserver.h"

#include <string>
#include <vector>

namespace
{
/// read a stream to its end
void
ReadAll(const Ptr<IO::Stream>& stream)
{
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (stream->Open())
    {
        uint8_t buffer[4096];
        while (stream->Read(buffer, sizeof(buffer)) > 0)
        {
        }
        stream->Close();
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzServers::OpenIo();
    FuzzFolder::WriteFile("archive.zip", data, size);
    const std::string archivePath = "file:///" + FuzzFolder::Path() + "/archive";
    Ptr<IO::Archive> archive = IO::ArchiveFileSystem::Instance()->Mount(IO::URI(archivePath.c_str()));
    if (!archive.isvalid())
    {
        return 0;
    }
    std::vector<Util::String> dirs{ "" };
    while (!dirs.empty())
    {
        const Util::String dir = dirs.back();
        dirs.pop_back();
        const Util::String prefix = dir.IsEmpty() ? dir : dir + "/";
        for (const Util::String& sub : archive->ListDirectories(dir, "*"))
        {
            dirs.push_back(prefix + sub);
        }
        for (const Util::String& file : archive->ListFiles(dir, "*"))
        {
            const Util::String uri = Util::String(archivePath.c_str()) + "/" + prefix + file;
            ReadAll(IO::IoServer::Instance()->CreateStream(IO::URI(uri)));
            IO::URI withPassword = archive->ConvertToZipURI(IO::URI(uri));
            withPassword.SetQuery(withPassword.Query() + "&pwd=fuzz");
            ReadAll(IO::IoServer::Instance()->CreateStream(withPassword));
        }
    }
    IO::ArchiveFileSystem::Instance()->Unmount(archive);
    return 0;
}
