#pragma once
//------------------------------------------------------------------------------
//  TempFolder
//
//  A fresh folder inside the system's temporary folder, holding "home" and
//  "tmp", with HOME and TMPDIR pointing at them while it is entered. Other
//  environment variables can be changed for the same time; leaving restores
//  them all and removes the folder with all it holds.
//------------------------------------------------------------------------------
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TempFolder
{
public:
    /// leaves
    ~TempFolder();

    /// make the folder, its name starting with a prefix, and point HOME and TMPDIR into it; false when it cannot be made
    bool Enter(const char* prefix);
    /// set an environment variable (unset it for null) until the folder is left
    void SetVariable(const char* name, const char* value);
    /// restore the environment variables and remove the folder (nothing when already left)
    void Leave();
    /// the folder
    const std::filesystem::path& Path() const;

private:
    std::filesystem::path path;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedVariables;
};

inline const std::filesystem::path&
TempFolder::Path() const
{
    return this->path;
}
