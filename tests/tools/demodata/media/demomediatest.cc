//------------------------------------------------------------------------------
//  tests/tools/demodata/media/demomediatest.cc
//
//  The whole media set: the files listed are exactly the files written, and
//  writing twice gives the same bytes, so the build's declared outputs hold
//  and regenerating changes nothing.
//------------------------------------------------------------------------------
#include "demodata/media/demomedia.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace
{
/// the files under a folder, relative, "/" separated
std::set<std::string>
FilesUnder(const std::filesystem::path& root)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (entry.is_regular_file())
        {
            files.insert(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    return files;
}

std::string
ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(DemoMediaTest, ListsWhatItWritesAndWritesTheSameBytesEachTime)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("demomedia"));
    const std::filesystem::path first = folder.Path() / "first", second = folder.Path() / "second";
    ASSERT_TRUE(Tools::DemoMedia::Write(first.string(), 2));
    ASSERT_TRUE(Tools::DemoMedia::Write(second.string(), 2));
    const std::vector<std::string> listed = Tools::DemoMedia::FileNames(2);
    EXPECT_EQ(FilesUnder(first), std::set<std::string>(listed.begin(), listed.end()));
    for (const std::string& name : listed)
    {
        EXPECT_EQ(ReadFile(first / name), ReadFile(second / name)) << name;
    }
}

TEST(DemoMediaTest, AnExportFolderThatCannotBeMadeFails)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("demomedia"));
    std::ofstream(folder.Path() / "file") << "in the way";
    EXPECT_FALSE(Tools::DemoMedia::Write((folder.Path() / "file").string(), 1));
}
