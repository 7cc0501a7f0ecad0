#pragma once
//------------------------------------------------------------------------------
//  tests/support/audiodata.h
//
//  The audio files of the test data folder.
//------------------------------------------------------------------------------
#include <string>

namespace TestSupport
{
/// the path of a file in the test data's audio folder
inline std::string
AudioDataPath(const char* name)
{
    return std::string(TEST_DATA_DIR) + "/audio/" + name;
}
} // namespace TestSupport
