#pragma once
//------------------------------------------------------------------------------
//  tests/foundation/io/ziptestfixture.h
//
//  The IO folder fixture with zip archives written by Python's zipfile.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/archfs/archivefilesystem.h"
#include "io/stream.h"
#include "iofoldertest.h"
#include "support/python.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

/// one entry of an archive to write: a name ending in "/" is a directory
struct ZipEntrySpec
{
    std::string name;
    bool deflate;
    std::string content;
};

class ZipTest : public IoFolderTest
{
protected:
    void SetUp() override
    {
        IoFolderTest::SetUp();
        ASSERT_FALSE(this->HasFatalFailure());
        std::filesystem::create_directories(this->folder.Path() / "src");
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& content)
    {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    static std::string ReadBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    /// write an archive under the work folder with Python's zipfile
    void MakeZip(const std::string& relPath, const std::vector<ZipEntrySpec>& entries)
    {
        const char* script = "import sys, zipfile, warnings\n"
                             "warnings.simplefilter(\"ignore\")\n"
                             "with zipfile.ZipFile(sys.argv[1], \"w\") as z:\n"
                             "    for spec in sys.argv[2:]:\n"
                             "        name, method, src = spec.split(\",\")\n"
                             "        info = zipfile.ZipInfo(bytes.fromhex(name).decode())\n"
                             "        info.compress_type = zipfile.ZIP_DEFLATED if method == \"d\" else zipfile.ZIP_STORED\n"
                             "        z.writestr(info, open(src, \"rb\").read())\n"
                             "print(\"ok\")\n";
        std::string args = this->Path(relPath).string();
        for (const ZipEntrySpec& entry : entries)
        {
            std::filesystem::path src = this->folder.Path() / "src" / std::to_string(this->numSources++);
            WriteBytes(src, entry.content);
            args += " " + TestSupport::ToHex(entry.name.data(), entry.name.size()) + (entry.deflate ? ",d," : ",s,")
                    + src.string();
        }
        ASSERT_EQ("ok\n", TestSupport::RunPython(script, args));
    }

    /// mount an archive under the work folder (without ".zip")
    Ptr<IO::Archive> Mount(const std::string& relPath) const
    {
        return IO::ArchiveFileSystem::Instance()->Mount(this->Uri(relPath));
    }

    /// open a stream for reading and read it to its end; "<closed>" when it does not open
    static std::string ReadStream(const Ptr<IO::Stream>& stream)
    {
        stream->SetAccessMode(IO::Stream::ReadAccess);
        if (!stream->Open())
        {
            return "<closed>";
        }
        std::string content(stream->GetSize(), '\0');
        IO::Stream::Size bytesRead = content.empty() ? 0 : stream->Read(content.data(), (IO::Stream::Size)content.size());
        content.resize(bytesRead);
        stream->Close();
        return content;
    }

    /// bytes that repeat rarely, so a misplaced block shows
    static std::string Pattern(size_t size, unsigned seed)
    {
        std::string bytes(size, '\0');
        unsigned state = seed;
        for (size_t i = 0; i < size; i++)
        {
            state = state * 1103515245u + 12345u;
            bytes[i] = (char)((state >> 16) % 7 == 0 ? (state >> 8) : 'a' + (i % 13));
        }
        return bytes;
    }

    int numSources = 0;
};
