//------------------------------------------------------------------------------
//  tests/foundation/io/filereplacertest.cc
//
//  Rewriting a file through a new file beside it: the new content arrives
//  whole, and every failure (a disk that refuses the bytes part-way, a
//  read-only or missing folder) keeps the old file byte for byte and leaves
//  no new file behind.
//------------------------------------------------------------------------------
#include "io/filereplacer.h"
#include "support/filesizelimit.h"
#include "support/readonlyfolder.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Each test starts from a "work" folder whose one entry is settings.cfg with the content OldBytes.
// Kept content and leftover files can then be checked by plain comparison after the call.
class FileReplacerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("filereplacer"));
        this->work = this->folder.Path() / "work";
        std::filesystem::create_directories(this->work);
        this->target = this->work / "settings.cfg";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the test body runs.
        std::ofstream(this->target, std::ios::binary) << OldBytes;
    }

    // A permission change made in a child process stays on disk after that process ends, so it is
    // undone here, while the fixture's members still exist.
    void TearDown() override { RestoreFolderPermissions(this->work); }

    // An empty or missing file gives "", because inserting a stream buffer without characters adds
    // nothing to the result.
    std::string Bytes() const
    {
        std::stringstream bytes;
        bytes << std::ifstream(this->target, std::ios::binary).rdbuf();
        return bytes.str();
    }

    /// the folder holds the target and nothing else
    void ExpectOnlyTheTarget() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(this->work))
        {
            EXPECT_EQ(entry.path(), this->target) << "left behind";
        }
    }

    static constexpr const char* OldBytes = "FullSc = 0\nResolX = 1280\nResolY = 800\n";
    TempFolder folder;
    std::filesystem::path work;
    std::filesystem::path target;
};
} // namespace

TEST_F(FileReplacerTest, NewContentReplacesTheFileWhole)
{
    // The new content is far longer than the 38 old bytes, and the second call then shrinks it to
    // nothing, so a tail left over from either earlier content would show.
    const std::string bytes(100000, 'x');
    Util::String error;
    ASSERT_TRUE(IO::FileReplacer::Replace(this->target.c_str(), bytes.data(), (int)bytes.size(), error))
        << error.AsCharPtr();
    EXPECT_EQ(this->Bytes(), bytes);
    // A length of 0 is a valid request and must succeed.
    ASSERT_TRUE(IO::FileReplacer::Replace(this->target.c_str(), "", 0, error));
    EXPECT_EQ(this->Bytes(), "");
    this->ExpectOnlyTheTarget();
}

TEST_F(FileReplacerTest, WriteRefusedPartWayKeepsTheOldFile)
{
    // the child's files may not grow past 4 KB: the write fails with EFBIG after the first block
    const std::string path = this->target.string();
    // The size limit belongs to the child process that EXPECT_EXIT starts, so the parent can still
    // write normally. The child ends with _exit, which skips destructors and leaves the folder in
    // place for the checks below. Exit code 0 means that Replace reported failure, and the pattern
    // is matched against the reason printed to stderr.
    EXPECT_EXIT(
        {
            LimitFileSize(4096);
            const std::string bytes(65536, 'n');
            Util::String error;
            const bool replaced = IO::FileReplacer::Replace(path.c_str(), bytes.data(), (int)bytes.size(), error);
            fprintf(stderr, "%s\n", error.AsCharPtr());
            _exit(replaced ? 1 : 0);
        },
        testing::ExitedWithCode(0), "cannot write the file: File too large");
    EXPECT_EQ(this->Bytes(), OldBytes);
    this->ExpectOnlyTheTarget();
}

TEST_F(FileReplacerTest, ReadOnlyFolderKeepsTheOldFile)
{
    const std::string path = this->target.string();
    const std::filesystem::path work = this->work;
    // Exit code 2 keeps a folder that could not be made read-only apart from a replacement that
    // wrongly succeeded, which exits with 1. The pattern accepts both EROFS and EACCES, since
    // either can refuse the new file.
    EXPECT_EXIT(
        {
            std::string why;
            if (!MakeFolderReadOnly(work, &why))
            {
                fprintf(stderr, "%s\n", why.c_str());
                _exit(2);
            }
            Util::String error;
            const bool replaced = IO::FileReplacer::Replace(path.c_str(), "new", 3, error);
            fprintf(stderr, "%s\n", error.AsCharPtr());
            _exit(replaced ? 1 : 0);
        },
        testing::ExitedWithCode(0), "cannot create the file: (Read-only file system|Permission denied)");
    EXPECT_EQ(this->Bytes(), OldBytes);
    this->ExpectOnlyTheTarget();
}

TEST_F(FileReplacerTest, MissingFolderGivesTheReason)
{
    Util::String error;
    // The folder "none" does not exist and Replace must not create it, so the system's ENOENT text
    // has to reach the caller.
    EXPECT_FALSE(IO::FileReplacer::Replace((this->work / "none/settings.cfg").c_str(), "new", 3, error));
    EXPECT_STREQ(error.AsCharPtr(), "cannot create the file: No such file or directory");
    this->ExpectOnlyTheTarget();
}
