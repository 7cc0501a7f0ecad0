#pragma once
//------------------------------------------------------------------------------
//  DemoData::TextFile
//
//  Writes whole files, making their folders first.
//------------------------------------------------------------------------------
#include <filesystem>
#include <string>

namespace DemoData
{
namespace TextFile
{
/// write the bytes to a file, replacing it; false with a message on standard error when it fails
bool Write(const std::filesystem::path& file, const std::string& bytes);
} // namespace TextFile
} // namespace DemoData
