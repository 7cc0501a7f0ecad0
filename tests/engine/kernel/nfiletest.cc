//------------------------------------------------------------------------------
//  tests/engine/kernel/nfiletest.cc
//
//  Opening modes, reading, writing and seeking, lines, appending, and the
//  reference count of file objects.
//------------------------------------------------------------------------------
#include "kernelfoldertest.h"
#include "kernel/nfile.h"
#include "kernel/nrefcounted.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
/// a file object that is released when the test ends
struct FileRef
{
    // The new object comes with a claim that the destructor gives up through Release. This also
    // happens when a failed ASSERT leaves the test early.
    FileRef() : file(nFileServer2::Instance()->NewFileObject()) {}
    ~FileRef() { file->Release(); }
    // Lets tests call file methods directly on the wrapper; calls that take a plain pointer, such
    // as AppendFile, use the member.
    nFile* operator->() const { return file; }
    nFile* file;
};

/// every line GetS returns with a buffer size
std::vector<std::string>
Lines(nFile* file, int bufSize)
{
    std::vector<std::string> lines;
    // The size includes the terminator, so each round yields at most bufSize - 1 characters. GetS
    // returns false when nothing is left, which ends the loop.
    std::vector<char> buf((size_t)bufSize);
    while (file->GetS(buf.data(), bufSize))
    {
        lines.push_back(buf.data());
    }
    return lines;
}

/// counts its destructions
class nCounted : public nRefCounted
{
public:
    // The counter belongs to the test and has to outlive the object, because the destructor writes
    // through this pointer.
    explicit nCounted(int* destroyed) : destroyed(destroyed) {}
    ~nCounted() override { (*this->destroyed)++; }

private:
    int* destroyed;
};
} // namespace

TEST_F(KernelFolderTest, OpenModesCreateTruncateOrKeepTheFile)
{
    // With exists set, the file holds "abcd" before it is opened. The expected content is only
    // read for cases that open.
    struct Case { const char* mode; bool exists; bool opens; const char* contentAfterWrite; };
    // each case writes "XY" at the start when the file opens with write access
    const Case cases[] = {
        { "r", false, false, nullptr },
        { "a", false, false, nullptr },
        { "w", false, true, "XY" },
        { "rb", true, true, "abcd" },
        { "wb", true, true, "XY" },
        // append keeps the content and does not move to the end
        { "A", true, true, "XYcd" },
        { "rw", true, true, "XY" },
        { "ra", true, true, "XYcd" },
    };
    std::string path = this->tempDir + "/mode.txt";
    for (const Case& c : cases)
    {
        // Removing the file gives each case a known start; otherwise the result of the previous
        // case would still be there.
        std::filesystem::remove(path);
        if (c.exists)
        {
            WriteFile(path, "abcd");
        }
        FileRef file;
        ASSERT_EQ(file->Open("temp:mode.txt", c.mode), c.opens) << c.mode;
        if (c.opens)
        {
            // The write is tried in read mode too, where it must change nothing. Over "abcd", a
            // truncating mode leaves "XY", while a keeping mode replaces only the first two bytes
            // and leaves "XYcd".
            file->Write("XY", 2);
            file->Close();
            EXPECT_EQ(ReadFile(path), c.contentAfterWrite) << c.mode;
        }
        else
        {
            // A refused open must not leave an empty file behind.
            EXPECT_FALSE(std::filesystem::exists(path)) << c.mode;
        }
    }
    FileRef dir;
    EXPECT_FALSE(dir->Open("temp:", "r"));

    // sizes are 32-bit: a (sparse) file of 3 GB is refused
    WriteFile(this->tempDir + "/big", "");
    // This is 3221225472 bytes, above the 2147483647 that a signed 32-bit size can hold.
    std::filesystem::resize_file(this->tempDir + "/big", 3ull << 30);
    FileRef big;
    EXPECT_FALSE(big->Open("temp:big", "r"));
}

TEST_F(KernelFolderTest, ReadSeekTellAndEofFollowThePosition)
{
    WriteFile(this->tempDir + "/data.bin", "hello world");
    FileRef file;
    EXPECT_TRUE(file->Exists("temp:data.bin"));
    EXPECT_FALSE(file->Exists("temp:"));
    ASSERT_TRUE(file->Open("temp:data.bin", "r"));
    EXPECT_TRUE(file->IsOpen());
    EXPECT_EQ(file->GetSize(), 11);

    // The zeroed buffer supplies the terminator for the string comparison, as only five bytes are
    // read into it.
    char buf[16] = {};
    EXPECT_EQ(file->Read(buf, 5), 5);
    EXPECT_STREQ(buf, "hello");
    EXPECT_EQ(file->Tell(), 5);
    // With 11 bytes, five before the end is position 6. Two further on is 8, so the read of 16
    // below gets only the 3 bytes that are left.
    EXPECT_TRUE(file->Seek(-5, nFile::End));
    EXPECT_EQ(file->Tell(), 6);
    EXPECT_TRUE(file->Seek(2, nFile::Current));
    EXPECT_EQ(file->Tell(), 8);
    EXPECT_FALSE(file->Eof());
    EXPECT_EQ(file->Read(buf, 16), 3);
    EXPECT_TRUE(file->Eof());
    // Seeking past the end is allowed: position 20 counts as the end of the file, and reading
    // there gives 0 bytes.
    EXPECT_TRUE(file->Seek(20, nFile::Start));
    EXPECT_TRUE(file->Eof());
    EXPECT_EQ(file->Read(buf, 4), 0);

    // Refused seeks, to a negative position or with an unknown type, leave the position at 20.
    EXPECT_FALSE(file->Seek(-1, nFile::Start));
    EXPECT_FALSE(file->Seek(0, (nFile::SeekType)3));
    EXPECT_EQ(file->Tell(), 20);
    // a file opened for reading takes no bytes
    EXPECT_EQ(file->Write("x", 1), 0);
    EXPECT_EQ(file->GetLastWriteTime(), nFileServer2::Instance()->GetFileWriteTime("temp:data.bin"));
    EXPECT_NE(file->GetLastWriteTime().GetTicks(), 0ull);
    file->Close();
    EXPECT_FALSE(file->IsOpen());
}

TEST_F(KernelFolderTest, PutSWritesTextsAndGetSSplitsLines)
{
    FileRef out;
    ASSERT_TRUE(out->Open("temp:lines.txt", "w"));
    EXPECT_TRUE(out->PutS("ab\r\n"));
    EXPECT_TRUE(out->PutS(nString("cd")));
    EXPECT_EQ(out->GetLineNumber(), 2);
    out->Close();
    // PutS writes the text alone, without a line break or terminator of its own, so the two calls
    // join up in the file.
    EXPECT_EQ(ReadFile(this->tempDir + "/lines.txt"), "ab\r\ncd");

    struct Case { std::string content; int bufSize; std::vector<std::string> lines; };
    const std::string longLine(600, 'x');
    // Only the line feed splits; the carriage return stays in the line. A buffer of 3 holds two
    // characters and the terminator, so "abcd" comes as "ab" and "cd". A line feed at the very end
    // starts no further line.
    const Case cases[] = {
        { "ab\r\ncd", 256, { "ab\r", "cd" } },
        // lines longer than the buffer come in pieces; the line feed alone gives an empty line
        { "abcd\n", 3, { "ab", "cd", "" } },
        { "\n\nz", 2, { "", "", "z" } },
        // longer than one read chunk
        { longLine + "\nyz\n", 1024, { longLine, "yz" } },
        { "", 8, {} },
    };
    for (const Case& c : cases)
    {
        WriteFile(this->tempDir + "/in.txt", c.content);
        FileRef in;
        ASSERT_TRUE(in->Open("temp:in.txt", "r"));
        EXPECT_EQ(Lines(in.file, c.bufSize), c.lines) << c.content.substr(0, 10) << " / " << c.bufSize;
    }
}

TEST_F(KernelFolderTest, AppendFileCopiesTheOtherFileAtThePosition)
{
    WriteFile(this->tempDir + "/a.txt", "123");
    WriteFile(this->tempDir + "/b.txt", "abc");
    WriteFile(this->tempDir + "/e.txt", "");
    FileRef target, source, empty;
    ASSERT_TRUE(target->Open("temp:a.txt", "a"));
    ASSERT_TRUE(source->Open("temp:b.txt", "r"));
    ASSERT_TRUE(empty->Open("temp:e.txt", "r"));
    // Append mode starts at position 0, so without this seek the three copied bytes would
    // overwrite "123".
    target->Seek(0, nFile::End);
    EXPECT_EQ(target->AppendFile(source.file), 3);
    EXPECT_EQ(target->AppendFile(empty.file), 0);
    target->Close();
    EXPECT_EQ(ReadFile(this->tempDir + "/a.txt"), "123abc");
}

TEST_F(KernelFolderTest, FileMisuseStopsWithItsAssertion)
{
    FileRef file;
    char buf[4];
    EXPECT_DEATH(file->Read(buf, 1), "this->IsOpen\\(\\)");
    EXPECT_DEATH(file->Open("", "r"), "fileName.IsValid\\(\\)");
    EXPECT_DEATH(file->Open("temp:x", ""), "accessMode.IsValid\\(\\)");
    ASSERT_TRUE(file->Open("temp:x", "w"));
    EXPECT_DEATH(file->Open("temp:x", "w"), "!this->IsOpen\\(\\)");
    EXPECT_DEATH(file->PutS((const char*)nullptr), "0 != str");
    // A buffer of one byte has room for the terminator only, so no call could return any text.
    EXPECT_DEATH(file->GetS(buf, 1), "bufSize > 1");
    EXPECT_DEATH(file->AppendFile(nullptr), "other");
}

TEST(nRefCountedTest, ReleaseDestroysAtCountZero)
{
    int destroyed = 0;
    nCounted* obj = new nCounted(&destroyed);
    obj->AddRef();
    EXPECT_EQ(obj->GetRefCount(), 1);
    // The count went from 0 to 1 and is now back at 0, yet the object lives on; only a Release at
    // count 0 destroys it. Both calls return 0, so the return value does not tell whether the
    // object still exists.
    EXPECT_EQ(obj->Release(), 0);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(obj->Release(), 0);
    EXPECT_EQ(destroyed, 1);

    nCounted* held = new nCounted(&destroyed);
    held->AddRef();
    // The direct delete dies in the child process, so the parent's object is still alive and needs
    // both releases below.
    EXPECT_DEATH(delete held, "0 == this->refCount");
    held->Release();
    held->Release();
}
