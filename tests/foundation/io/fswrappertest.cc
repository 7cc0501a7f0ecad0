//------------------------------------------------------------------------------
//  tests/foundation/io/fswrappertest.cc
//------------------------------------------------------------------------------
#include "core/sysfunc.h"
#include "io/win360/win360fswrapper.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using IO::Stream;
using FS = IO::Win360FSWrapper;

namespace
{
/// a temporary folder with HOME and TMPDIR inside it, removed afterwards
class FSWrapperTest : public testing::Test
{
protected:
    void
    SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("fswrapper"));
        // Values inherited from the user's environment would redirect the special folders, while
        // the test for them first expects the defaults below HOME.
        this->folder.SetVariable("XDG_DOCUMENTS_DIR", nullptr);
        this->folder.SetVariable("XDG_DATA_HOME", nullptr);
        this->root = this->folder.Path().string();
    }

    void
    TearDown() override
    {
        // The program path is shared by the whole process; null goes back to the path of the
        // running executable, so a path set by one test does not reach the next.
        Core::SysFunc::SetProgramPath(nullptr);
        this->folder.Leave();
    }

    std::string
    Path(const std::string& name) const
    {
        return this->root + "/" + name;
    }

    Util::String
    UPath(const std::string& name) const
    {
        return Util::String(this->Path(name).c_str());
    }

    void
    PutFile(const std::string& name, const std::string& content) const
    {
        std::ofstream(this->Path(name), std::ios::binary) << content;
    }

    std::string
    GetFile(const std::string& name) const
    {
        std::ifstream in(this->Path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string root;

private:
    TempFolder folder;
};

// Turns the engine's array into a standard vector, which compares with a braced list and is
// printed readably when a check fails.
std::vector<std::string>
Names(const Util::Array<Util::String>& names)
{
    std::vector<std::string> result;
    for (const Util::String& name : names)
    {
        result.emplace_back(name.AsCharPtr());
    }
    return result;
}
} // namespace

TEST_F(FSWrapperTest, OpenModesCreateEmptyOrRefuseAsTheModeSays)
{
    // One row per access mode: whether it creates a missing file, what an existing "abc" holds
    // after opening and closing, and where the position starts.
    struct ModeCase { Stream::AccessMode mode; bool createsMissing; const char* contentAfterOpen; int positionAfterOpen; };
    const ModeCase cases[] = {
        { Stream::ReadAccess, false, "abc", 0 },
        { Stream::WriteAccess, true, "", 0 },
        { Stream::AppendAccess, true, "abc", 3 },
        { Stream::ReadWriteAccess, true, "abc", 0 },
    };
    for (const ModeCase& c : cases)
    {
        SCOPED_TRACE(c.mode);
        FS::Handle missing = FS::OpenFile(this->UPath("missing"), c.mode, Stream::Sequential);
        EXPECT_EQ(missing != nullptr, c.createsMissing);
        if (missing)
        {
            EXPECT_EQ(FS::GetFileSize(missing), 0);
            FS::CloseFile(missing);
            EXPECT_EQ(this->GetFile("missing"), "");
            // The file is removed again so that the next mode also finds it missing.
            unlink(this->Path("missing").c_str());
        }

        // Written anew for each row, because WriteAccess empties the file.
        this->PutFile("existing", "abc");
        FS::Handle existing = FS::OpenFile(this->UPath("existing"), c.mode, Stream::Random);
        ASSERT_NE(existing, nullptr);
        // AppendAccess starts at 3, behind "abc"; the other modes start at 0.
        EXPECT_EQ(FS::Tell(existing), c.positionAfterOpen);
        FS::CloseFile(existing);
        EXPECT_EQ(this->GetFile("existing"), c.contentAfterOpen);
    }
}

TEST_F(FSWrapperTest, AppendKeepsContentAndWritesAtTheEnd)
{
    this->PutFile("log", "first;");
    FS::Handle h = FS::OpenFile(this->UPath("log"), Stream::AppendAccess, Stream::Sequential);
    ASSERT_NE(h, nullptr);
    // Nothing seeks before this write, so it is the open mode alone that puts it behind the 6
    // bytes already there.
    FS::Write(h, "second", 6);
    FS::CloseFile(h);
    EXPECT_EQ(this->GetFile("log"), "first;second");
}

TEST_F(FSWrapperTest, SharingRulesOfTheAccessModesApplyBetweenHandles)
{
    // An open succeeds only if each side tolerates the other, so the order matters. ReadAccess
    // then WriteAccess works, since the new writer shares reading. ReadWriteAccess then
    // WriteAccess fails: the first handle would share writing, but the new writer does not accept
    // one that can write already.
    struct ShareCase { Stream::AccessMode first; Stream::AccessMode second; bool secondOpens; };
    const ShareCase cases[] = {
        // a writer shares reading only
        { Stream::WriteAccess, Stream::ReadAccess, true },
        { Stream::WriteAccess, Stream::WriteAccess, false },
        { Stream::WriteAccess, Stream::AppendAccess, false },
        { Stream::WriteAccess, Stream::ReadWriteAccess, false },
        // readers and read-writers share everything, but a new writer refuses to share writing
        { Stream::ReadAccess, Stream::ReadAccess, true },
        { Stream::ReadAccess, Stream::WriteAccess, true },
        { Stream::ReadAccess, Stream::ReadWriteAccess, true },
        { Stream::ReadWriteAccess, Stream::ReadWriteAccess, true },
        { Stream::ReadWriteAccess, Stream::AppendAccess, true },
        { Stream::ReadWriteAccess, Stream::WriteAccess, false },
        { Stream::AppendAccess, Stream::WriteAccess, false },
    };
    for (const ShareCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        // Restores the content for each row, since a first handle with WriteAccess empties the
        // file.
        this->PutFile("shared", "content");
        FS::Handle first = FS::OpenFile(this->UPath("shared"), c.first, Stream::Sequential);
        ASSERT_NE(first, nullptr);
        FS::Handle second = FS::OpenFile(this->UPath("shared"), c.second, Stream::Sequential);
        // After a refusal the content is checked too, except where the first handle had
        // WriteAccess, because that open has already emptied the file itself.
        EXPECT_EQ(second != nullptr, c.secondOpens);
        if (second)
        {
            FS::CloseFile(second);
        }
        else if (c.first != Stream::WriteAccess)
        {
            // a refused writer must not have emptied the file
            EXPECT_EQ(this->GetFile("shared"), "content");
        }
        FS::CloseFile(first);
    }
}

TEST_F(FSWrapperTest, SharingFollowsTheFileNotItsName)
{
    // The folder has to exist for "dir/../target" to resolve, as the system walks through each
    // part of a path.
    mkdir(this->Path("dir").c_str(), 0777);
    this->PutFile("target", "x");
    // A hard link is a second name for the same file. No tidying of paths could show that the two
    // names belong together, so the rule has to go by the file itself.
    ASSERT_EQ(link(this->Path("target").c_str(), this->Path("hardlink").c_str()), 0);
    FS::Handle writer = FS::OpenFile(this->UPath("dir/../target"), Stream::WriteAccess, Stream::Sequential);
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(FS::OpenFile(this->UPath("target"), Stream::WriteAccess, Stream::Sequential), nullptr);
    // ReadWriteAccess would write as well, so the open writer shuts it out just like a second
    // WriteAccess.
    EXPECT_EQ(FS::OpenFile(this->UPath("hardlink"), Stream::ReadWriteAccess, Stream::Sequential), nullptr);
    FS::CloseFile(writer);

    // once the writer is closed another one may open
    FS::Handle next = FS::OpenFile(this->UPath("hardlink"), Stream::WriteAccess, Stream::Sequential);
    EXPECT_NE(next, nullptr);
    FS::CloseFile(next);
}

TEST_F(FSWrapperTest, ReadSeekTellAndEofFollowTheFilePointer)
{
    this->PutFile("data", "0123456789");
    FS::Handle h = FS::OpenFile(this->UPath("data"), Stream::ReadAccess, Stream::Random);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(FS::GetFileSize(h), 10);
    char buf[16] = {};
    EXPECT_EQ(FS::Read(h, buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "0123");
    // The position goes from 4 to 6 and skips "45".
    FS::Seek(h, 2, Stream::Current);
    EXPECT_EQ(FS::Tell(h), 6);
    // Only "6789" is left of the 10 bytes, so a request for 16 returns 4 and the position reaches
    // the end.
    EXPECT_EQ(FS::Read(h, buf, 16), 4);
    EXPECT_EQ(std::string(buf, 4), "6789");
    EXPECT_TRUE(FS::Eof(h));
    // Reading at the end returns 0 and is not treated as a failure.
    EXPECT_EQ(FS::Read(h, buf, 16), 0);

    // 10 - 3 = 7. End of file follows from the position and is no lasting flag, so moving back
    // clears it.
    FS::Seek(h, -3, Stream::End);
    EXPECT_FALSE(FS::Eof(h));
    EXPECT_EQ(FS::Tell(h), 7);
    FS::Seek(h, 0, Stream::End);
    EXPECT_EQ(FS::Tell(h), 10);
    FS::Seek(h, 5, Stream::Begin);
    EXPECT_EQ(FS::Tell(h), 5);
    // a pointer moved past the end counts as end of file
    FS::Seek(h, 20, Stream::Begin);
    EXPECT_TRUE(FS::Eof(h));
    FS::CloseFile(h);
}

TEST_F(FSWrapperTest, ReadGathersShortReadsAndStopsAtTheEnd)
{
    // a pipe hands its bytes over piece by piece: each piece is written only
    // after the reader took the one before, so one system read never gets all
    std::string fifo = this->Path("fifo");
    // A pipe with a name can be opened through the wrapper by its path like an ordinary file.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for writing waits until a reader has opened it, so the writer needs a thread
    // of its own while this one opens the reading end.
    std::thread writer([&fifo]() {
        int fd = open(fifo.c_str(), O_WRONLY);
        for (const char* piece : { "abc", "def", "gh" })
        {
            EXPECT_EQ(write(fd, piece, strlen(piece)), (ssize_t)strlen(piece));
            // The time limit lets the thread finish even if the reader stops early; without it the
            // join at the end would wait for ever.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Starts above 0 so that the loop asks for the real count at least once.
            int unread = 1;
            while ((unread > 0) && (std::chrono::steady_clock::now() < deadline))
            {
                // FIONREAD gives the number of bytes still waiting in the pipe; 0 means the reader
                // has taken the piece.
                ioctl(fd, FIONREAD, &unread);
                std::this_thread::yield();
            }
        }
        // Closing the last writing end is what signals end of file. Until then a Read that has
        // fewer bytes than it asked for keeps waiting.
        close(fd);
    });
    FS::Handle h = FS::OpenFile(Util::String(fifo.c_str()), Stream::ReadAccess, Stream::Sequential);
    ASSERT_NE(h, nullptr);
    char buf[64] = {};
    // 64 bytes are asked for and 3 + 3 + 2 = 8 arrive: Read goes on after each short piece until
    // the pipe is closed.
    EXPECT_EQ(FS::Read(h, buf, sizeof(buf)), 8);
    // The buffer was filled with zeros, so the 8 characters are followed by a terminator.
    EXPECT_EQ(std::string(buf), "abcdefgh");
    EXPECT_EQ(FS::Read(h, buf, sizeof(buf)), 0);
    FS::CloseFile(h);
    // The thread uses the local path by reference and must have ended before this function
    // returns.
    writer.join();
}

TEST_F(FSWrapperTest, FilesOfTwoGigabytesOrMoreAreRefusedForReading)
{
    int fd = open(this->Path("huge").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // The file is only given a length of 3221225472 bytes and no content, so it takes hardly any
    // disk space. The cast comes before the shift because 3 << 30 does not fit an int.
    ASSERT_EQ(ftruncate(fd, (off_t)3 << 30), 0);
    close(fd);
    EXPECT_EQ(FS::OpenFile(this->UPath("huge"), Stream::ReadAccess, Stream::Sequential), nullptr);
    EXPECT_EQ(FS::OpenFile(this->UPath("huge"), Stream::ReadWriteAccess, Stream::Sequential), nullptr);
    // Appending is refused as well, since its starting position would already lie beyond what an
    // int can hold.
    EXPECT_EQ(FS::OpenFile(this->UPath("huge"), Stream::AppendAccess, Stream::Sequential), nullptr);

    fd = open(this->Path("limit").c_str(), O_WRONLY | O_CREAT, 0644);
    // INT_MAX is 2147483647, one byte less than 2 GB, and thus the largest size that is still
    // accepted.
    ASSERT_EQ(ftruncate(fd, (off_t)INT_MAX), 0);
    close(fd);
    FS::Handle h = FS::OpenFile(this->UPath("limit"), Stream::ReadAccess, Stream::Sequential);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(FS::GetFileSize(h), INT_MAX);
    FS::CloseFile(h);
}

TEST_F(FSWrapperTest, PathsWithAHostPartAreRefused)
{
    this->PutFile("f", "x");
    mkdir(this->Path("d").c_str(), 0777);
    // Linux itself would read the doubled slash as a single one and look for a local folder
    // "/server", so the wrapper has to recognise the host on its own.
    EXPECT_EQ(FS::OpenFile("//server/share/f", Stream::ReadWriteAccess, Stream::Sequential), nullptr);
    EXPECT_FALSE(FS::FileExists("//server/share/f"));
    EXPECT_FALSE(FS::CreateDirectory("//server/newdir"));
    // A refused listing is an empty one; it does not stop the program.
    EXPECT_TRUE(FS::ListFiles("//server/share", "*").IsEmpty());
    // a host is "//" and a name; three slashes are just an absolute path
    EXPECT_TRUE(FS::FileExists(Util::String("//") + this->UPath("f")));
    // The path from UPath begins with a slash, so the joined string begins with three and names no
    // host.
    EXPECT_TRUE(FS::DirectoryExists(Util::String("//") + this->UPath("d")));
}

TEST_F(FSWrapperTest, BackslashesAreSeparators)
{
    // The root keeps its forward slashes, so the path mixes both kinds of separator.
    std::string dir = this->root + "\\sub";
    EXPECT_TRUE(FS::CreateDirectory(dir.c_str()));
    // Linux allows a backslash within a name. Looking for "sub" by other means proves that a
    // subfolder was made and not an entry with a backslash in its name.
    EXPECT_TRUE(std::filesystem::is_directory(this->Path("sub")));
    FS::Handle h = FS::OpenFile((dir + "\\f.txt").c_str(), Stream::WriteAccess, Stream::Sequential);
    ASSERT_NE(h, nullptr);
    FS::CloseFile(h);
    EXPECT_TRUE(FS::FileExists(this->UPath("sub/f.txt")));
}

// Linux lets a directory be opened for reading, so the refusal in the last check has to come from
// the wrapper and not from the system.
TEST_F(FSWrapperTest, ExistenceTestsTellFilesFromDirectories)
{
    this->PutFile("file", "x");
    mkdir(this->Path("dir").c_str(), 0777);
    EXPECT_TRUE(FS::FileExists(this->UPath("file")));
    EXPECT_FALSE(FS::DirectoryExists(this->UPath("file")));
    EXPECT_TRUE(FS::DirectoryExists(this->UPath("dir")));
    EXPECT_FALSE(FS::FileExists(this->UPath("dir")));
    // A missing path is neither a file nor a directory, and both tests answer false without
    // stopping.
    EXPECT_FALSE(FS::FileExists(this->UPath("missing")));
    EXPECT_FALSE(FS::DirectoryExists(this->UPath("missing")));
    // a directory is no file to open
    EXPECT_EQ(FS::OpenFile(this->UPath("dir"), Stream::ReadAccess, Stream::Sequential), nullptr);
}

TEST_F(FSWrapperTest, CreateAndDeleteWorkOneLevelAndOnEmptyDirectories)
{
    EXPECT_TRUE(FS::CreateDirectory(this->UPath("a")));
    // Creating a folder that already exists counts as a failure, so callers cannot take false to
    // mean that the folder is absent.
    EXPECT_FALSE(FS::CreateDirectory(this->UPath("a")));
    // The parent "x" is missing and is not created along the way.
    EXPECT_FALSE(FS::CreateDirectory(this->UPath("x/y")));
    // The file keeps the folder from being empty, so the folder can be deleted only after the file
    // has gone.
    this->PutFile("a/f", "x");
    EXPECT_FALSE(FS::DeleteDirectory(this->UPath("a")));
    // DeleteFile refuses a directory; each of the two delete calls handles its own kind.
    EXPECT_FALSE(FS::DeleteFile(this->UPath("a")));
    EXPECT_TRUE(FS::DeleteFile(this->UPath("a/f")));
    EXPECT_FALSE(FS::DeleteFile(this->UPath("a/f")));
    EXPECT_TRUE(FS::DeleteDirectory(this->UPath("a")));
    EXPECT_FALSE(FS::DirectoryExists(this->UPath("a")));
}

TEST_F(FSWrapperTest, ReadOnlyAttributeTogglesOnlyWritePermission)
{
    this->PutFile("f", "x");
    // 0764 gives write permission to owner and group, and chmod sets it exactly, whatever the
    // process's umask is.
    chmod(this->Path("f").c_str(), 0764);
    EXPECT_FALSE(FS::IsReadOnly(this->UPath("f")));
    FS::SetReadOnly(this->UPath("f"), true);
    EXPECT_TRUE(FS::IsReadOnly(this->UPath("f")));
    struct stat st;
    ASSERT_EQ(stat(this->Path("f").c_str(), &st), 0);
    // Taking away all write bits turns 0764 into 0544, while the read and execute bits stay. The
    // mask removes the file type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0544u);
    FS::SetReadOnly(this->UPath("f"), false);
    EXPECT_FALSE(FS::IsReadOnly(this->UPath("f")));
    ASSERT_EQ(stat(this->Path("f").c_str(), &st), 0);
    // Only the owner gets write permission back: 0544 becomes 0744, not the 0764 from before, so
    // switching on and off does not restore the group's bit.
    EXPECT_EQ(st.st_mode & 07777, 0744u);
    EXPECT_FALSE(FS::IsReadOnly(this->UPath("missing")));
}

TEST_F(FSWrapperTest, ListingsAreSortedAndMatchPatternsIgnoringCase)
{
    mkdir(this->Path("list").c_str(), 0777);
    // The names cover the awkward cases: mixed case, no extension and brackets. "x.txt" is there
    // because "[x].txt" would match it if brackets meant a set of characters.
    for (const char* name : { "b.XML", "a.xml", "c.txt", "README", "[x].txt", "x.txt" })
    {
        this->PutFile(std::string("list/") + name, "x");
    }
    for (const char* name : { "sub", "Data.d", "zz" })
    {
        mkdir(this->Path(std::string("list/") + name).c_str(), 0777);
    }
    // A link to a folder is listed among the directories and must not show up among the files.
    ASSERT_EQ(symlink(this->Path("list/sub").c_str(), this->Path("list/linkdir").c_str()), 0);
    Util::String dir = this->UPath("list");

    using V = std::vector<std::string>;
    // Sorting goes by character code, so capitals come first, then "[", then small letters,
    // although matching ignores case.
    const V allFiles = { "README", "[x].txt", "a.xml", "b.XML", "c.txt", "x.txt" };
    // "*.*" means every file, including "README", which has no dot.
    EXPECT_EQ(Names(FS::ListFiles(dir, "*.*")), allFiles);
    EXPECT_EQ(Names(FS::ListFiles(dir, "*")), allFiles);
    EXPECT_EQ(Names(FS::ListFiles(dir, "*.xml")), (V{ "a.xml", "b.XML" }));
    // "?" stands for exactly one character, here the dot of "a.xml", and the capital "A" matches
    // the small one.
    EXPECT_EQ(Names(FS::ListFiles(dir, "A?*")), (V{ "a.xml" }));
    // A trailing ".*" also matches a name without an extension.
    EXPECT_EQ(Names(FS::ListFiles(dir, "readme.*")), (V{ "README" }));
    // brackets are plain characters in listing patterns
    EXPECT_EQ(Names(FS::ListFiles(dir, "[x].txt")), (V{ "[x].txt" }));
    EXPECT_EQ(Names(FS::ListFiles(dir, "*.bin")), V{});

    // The entries "." and ".." are not part of the result.
    EXPECT_EQ(Names(FS::ListDirectories(dir, "*")), (V{ "Data.d", "linkdir", "sub", "zz" }));
    EXPECT_EQ(Names(FS::ListDirectories(dir, "*.*")), (V{ "Data.d", "linkdir", "sub", "zz" }));
    EXPECT_EQ(Names(FS::ListDirectories(dir, "*.d")), (V{ "Data.d" }));
    // A missing folder gives the same empty list as an empty one, so the caller cannot tell them
    // apart by the result.
    EXPECT_TRUE(FS::ListFiles(this->UPath("missing"), "*").IsEmpty());
    EXPECT_TRUE(FS::ListDirectories(this->UPath("list/zz"), "*").IsEmpty());
}

TEST(FileTimeTest, CountsHundredNanosecondTicksSince1601)
{
    // 1601 lies 11644473600 seconds before 1970; at ten million ticks a second that gives this
    // number.
    EXPECT_EQ(IO::FileTime::FromUnixTime(0, 0).GetTicks(), 116444736000000000ULL);
    IO::FileTime t = IO::FileTime::FromUnixTime(1000000000, 123456789);
    // 123456789 nanoseconds are 1234567 whole ticks; the remaining 89 nanoseconds are dropped.
    EXPECT_EQ(t.GetTicks(), 126444736001234567ULL);
    EXPECT_EQ(t.lowDateTime, (uint)(126444736001234567ULL & 0xffffffffu));
    EXPECT_EQ(t.highDateTime, (uint)(126444736001234567ULL >> 32));
    int64_t seconds;
    long nanoseconds;
    t.ToUnixTime(seconds, nanoseconds);
    EXPECT_EQ(seconds, 1000000000);
    // The way back gives 123456700, as a tick is the smallest step that can be stored.
    EXPECT_EQ(nanoseconds, 123456700);
    // before 1601 there is no file time
    EXPECT_EQ(IO::FileTime::FromUnixTime(-11644473601LL, 0).GetTicks(), 0u);
    // 1601 itself is tick 0, the same value that earlier times are cut to instead of wrapping
    // round to a huge number.
    EXPECT_EQ(IO::FileTime::FromUnixTime(-11644473600LL, 0).GetTicks(), 0u);
    // the high word orders first
    EXPECT_LT(IO::FileTime(0xffffffffu, 1), IO::FileTime(0, 2));
    // The constructor takes the low word first, so (5, 1) stands for 1 * 2^32 + 5 ticks.
    EXPECT_TRUE(IO::FileTime(5, 1) == IO::FileTime::FromTicks((1ULL << 32) | 5));
}

TEST_F(FSWrapperTest, WriteTimeIsSetAndReadAsFileTime)
{
    this->PutFile("f", "x");
    // The nanoseconds are a multiple of 100, so the time survives the change to ticks and back
    // unaltered.
    IO::FileTime t = IO::FileTime::FromUnixTime(1000000000, 123456700);
    FS::SetFileWriteTime(this->UPath("f"), t);
    struct stat st;
    ASSERT_EQ(stat(this->Path("f").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(st.st_mtim.tv_nsec, 123456700);
    EXPECT_EQ(FS::GetFileWriteTime(this->UPath("f")), t);
    // Although the call creates missing files, it must not empty one that exists.
    EXPECT_EQ(this->GetFile("f"), "x");

    // a missing file is created; an unreadable one gives zero
    FS::SetFileWriteTime(this->UPath("new"), t);
    EXPECT_TRUE(FS::FileExists(this->UPath("new")));
    EXPECT_EQ(FS::GetFileWriteTime(this->UPath("new")), t);
    // Zero ticks stand for "no time", so a missing file compares as older than any file with a
    // real date.
    EXPECT_EQ(FS::GetFileWriteTime(this->UPath("missing")).GetTicks(), 0u);
}

TEST_F(FSWrapperTest, SpecialFoldersComeFromHomeAndXdg)
{
    std::string home = this->Path("home");
    EXPECT_STREQ(FS::GetUserDirectory().AsCharPtr(), ("file:///" + home + "/Documents").c_str());
    // Asking for the folder also creates it, including missing parents such as ".local" further
    // down.
    EXPECT_TRUE(std::filesystem::is_directory(home + "/Documents"));
    EXPECT_STREQ(FS::GetAppDataDirectory().AsCharPtr(), ("file:///" + home + "/.local/share").c_str());
    EXPECT_TRUE(std::filesystem::is_directory(home + "/.local/share"));

    // The variables are read on each call, so a change takes effect at once, after the defaults
    // have already been asked for.
    setenv("XDG_DOCUMENTS_DIR", this->Path("docs").c_str(), 1);
    setenv("XDG_DATA_HOME", this->Path("data").c_str(), 1);
    EXPECT_STREQ(FS::GetUserDirectory().AsCharPtr(), ("file:///" + this->Path("docs")).c_str());
    EXPECT_STREQ(FS::GetAppDataDirectory().AsCharPtr(), ("file:///" + this->Path("data")).c_str());
    EXPECT_TRUE(std::filesystem::is_directory(this->Path("docs")));

    // This folder is fixed and depends on neither HOME nor the variables above.
    EXPECT_STREQ(FS::GetProgramsDirectory().AsCharPtr(), "file:////opt");

    // a folder that cannot be made is still named; the caller's writes fail there
    setenv("XDG_DATA_HOME", "/proc/tarnhold-data", 1);
    EXPECT_STREQ(FS::GetAppDataDirectory().AsCharPtr(), "file:////proc/tarnhold-data");
    // No folder can be created directly in /proc, not even by root, which makes the failure
    // certain on any account.
    EXPECT_FALSE(std::filesystem::exists("/proc/tarnhold-data"));
}

TEST_F(FSWrapperTest, TempFolderComesFromTmpDirWithoutTrailingSlash)
{
    EXPECT_STREQ(FS::GetTempDirectory().AsCharPtr(), ("file:///" + this->Path("tmp")).c_str());
    // Both trailing slashes have to go, so that callers can add "/name" without doubling the
    // separator.
    setenv("TMPDIR", (this->Path("tmp") + "//").c_str(), 1);
    EXPECT_STREQ(FS::GetTempDirectory().AsCharPtr(), ("file:///" + this->Path("tmp")).c_str());
    unsetenv("TMPDIR");
    EXPECT_STREQ(FS::GetTempDirectory().AsCharPtr(), "file:////tmp");
}

TEST_F(FSWrapperTest, HomeIsTwoLevelsAboveAWin32ProgramFolder)
{
    // If the program's folder is called "win32" in any case, two levels are dropped:
    // "/x/Game/Bin/win32" becomes "/x/Game". The middle folder may have any name, as the
    // "Tarnhold" row shows, but "win32x" does not count because the whole name has to match.
    struct HomeCase { const char* programPath; const char* home; const char* bin; };
    const HomeCase cases[] = {
        { "/x/Game/Bin/win32/tarnhold", "file:////x/Game", "file:////x/Game/Bin/win32" },
        { "/x/Game/Bin/Win32/tarnhold", "file:////x/Game", "file:////x/Game/Bin/Win32" },
        { "C:\\Games\\Tarnhold\\WIN32\\tarnhold.exe", "file:///C:/Games", "file:///C:/Games/Tarnhold/WIN32" },
        // any other folder is the home itself, with its trailing "/"
        { "/x/Game/bin/tarnhold", "file:////x/Game/bin/", "file:////x/Game/bin" },
        { "/x/Game/win32x/tarnhold", "file:////x/Game/win32x/", "file:////x/Game/win32x" },
    };
    for (const HomeCase& c : cases)
    {
        Core::SysFunc::SetProgramPath(c.programPath);
        EXPECT_STREQ(FS::GetHomeDirectory().AsCharPtr(), c.home) << c.programPath;
        // The bin folder never ends in a slash, whereas the home does when it is the program's own
        // folder.
        EXPECT_STREQ(FS::GetBinDirectory().AsCharPtr(), c.bin) << c.programPath;
    }

    Core::SysFunc::SetProgramPath(nullptr);
    // /proc/self/exe is a link to the running executable, which gives the expected folder
    // independently of the wrapper.
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    EXPECT_STREQ(FS::GetBinDirectory().AsCharPtr(), ("file:///" + exe).c_str());
    EXPECT_STREQ(FS::GetHomeDirectory().AsCharPtr(), ("file:///" + exe + "/").c_str());
}

TEST(FSWrapperDeathTest, MisuseAndSystemFailuresStop)
{
    EXPECT_DEATH(FS::FileExists(""), "path.IsValid\\(\\)");
    EXPECT_DEATH(FS::ListFiles("/tmp", ""), "pattern.IsValid\\(\\)");
    EXPECT_DEATH(FS::CloseFile(nullptr), "0 != handle");
    // The call creates a missing file but not a missing folder, and as it returns nothing, it
    // stops the program when it cannot open the file.
    EXPECT_DEATH(FS::SetFileWriteTime("/nonexistent-folder-of-tarnhold/f", IO::FileTime()),
                 "Win360FSWrapper::SetFileWriteTime\\(\\): failed to open file");

    // The device accepts an open in either direction without leaving a file behind, so it can
    // supply handles with just one kind of access.
    FS::Handle writeOnly = FS::OpenFile("/dev/null", Stream::WriteAccess, Stream::Sequential);
    ASSERT_NE(writeOnly, nullptr);
    char buf[4] = {};
    EXPECT_DEATH(FS::Write(writeOnly, buf, 0), "numBytes > 0");
    // A failed read stops the program, unlike a failed write, which returns false. The handle
    // stays open in this process, since the read took place in a child.
    EXPECT_DEATH(FS::Read(writeOnly, buf, 4), "Win360FSWrapper: ReadFile\\(\\) failed!");
    FS::CloseFile(writeOnly);
    FS::Handle readOnly = FS::OpenFile("/dev/null", Stream::ReadAccess, Stream::Sequential);
    ASSERT_NE(readOnly, nullptr);
    // a refused write is the caller's to handle
    errno = 0;
    EXPECT_FALSE(FS::Write(readOnly, buf, 4));
    // The reason must still be in errno when Write returns, so that the caller can report it;
    // EBADF is what the system gives for a handle not open for writing.
    EXPECT_EQ(errno, EBADF);
    FS::CloseFile(readOnly);
}
