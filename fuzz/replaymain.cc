//------------------------------------------------------------------------------
//  replaymain.cc
//
//  Replays every file of a harness's corpus through its fuzz entry point,
//  without libFuzzer. An input listed in the harness's ".deaths" file
//  ("file<TAB>message pattern" per line) must end the program with an
//  assertion or error whose text matches the pattern; every other input
//  must return.
//------------------------------------------------------------------------------
#include "debug/minidump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace
{
/// the bytes of a file
std::vector<uint8_t>
ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// the expected death message pattern of each input that ends the program
std::map<std::string, std::string>
ReadDeaths()
{
    std::map<std::string, std::string> deaths;
    std::ifstream in(FUZZ_DEATHS_FILE);
    std::string line;
    while (std::getline(in, line))
    {
        const size_t tab = line.find('\t');
        if (!line.empty() && (line[0] != '#') && (tab != std::string::npos))
        {
            deaths[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
    return deaths;
}

/// the corpus files, sorted by name
std::vector<std::filesystem::path>
CorpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR))
    {
        if (entry.is_regular_file())
        {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void
Replay(const std::vector<uint8_t>& bytes)
{
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

TEST(FuzzReplay, EveryCorpusInputIsHandledOrEndsWithItsAssertion)
{
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_FALSE(files.empty()) << FUZZ_CORPUS_DIR;
    std::map<std::string, std::string> deaths = ReadDeaths();
    for (const std::filesystem::path& file : files)
    {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> bytes = ReadBytes(file);
        auto death = deaths.find(file.filename().string());
        if (death == deaths.end())
        {
            Replay(bytes);
        }
        else
        {
            EXPECT_DEATH(Replay(bytes), death->second);
            deaths.erase(death);
        }
    }
    for (const auto& [name, pattern] : deaths)
    {
        ADD_FAILURE() << FUZZ_DEATHS_FILE << " names '" << name << "', which is not in the corpus";
    }
}
} // namespace

int
main(int argc, char** argv)
{
    Debug::MiniDump::SetEnabled(false);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
