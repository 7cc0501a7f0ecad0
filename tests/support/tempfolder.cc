//------------------------------------------------------------------------------
//  tempfolder.cc
//------------------------------------------------------------------------------
#include "support/tempfolder.h"

#include <cstdlib>

TempFolder::~TempFolder()
{
    this->Leave();
}

bool
TempFolder::Enter(const char* prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer, and
    // pattern names the real folder afterwards.
    if (nullptr == mkdtemp(pattern.data()))
    {
        return false;
    }
    // Set only once the folder exists: after a failed first Enter the path is still empty and
    // Leave removes nothing.
    this->path = pattern;
    std::filesystem::create_directories(this->path / "home");
    std::filesystem::create_directories(this->path / "tmp");
    this->SetVariable("HOME", (this->path / "home").c_str());
    this->SetVariable("TMPDIR", (this->path / "tmp").c_str());
    return true;
}

void
TempFolder::SetVariable(const char* name, const char* value)
{
    const char* oldValue = getenv(name);
    // The old value is copied before setenv can invalidate the pointer from getenv. nullopt
    // records "was not set", which Leave must tell apart from an empty value.
    this->savedVariables.emplace_back(name, oldValue ? std::optional<std::string>(oldValue) : std::nullopt);
    if (value)
    {
        setenv(name, value, 1);
    }
    else
    {
        unsetenv(name);
    }
}

void
TempFolder::Leave()
{
    // newest first, so a variable changed twice gets its first value back
    for (auto it = this->savedVariables.rbegin(); it != this->savedVariables.rend(); ++it)
    {
        if (it->second.has_value())
        {
            setenv(it->first.c_str(), it->second->c_str(), 1);
        }
        else
        {
            unsetenv(it->first.c_str());
        }
    }
    // Emptying the list, like clearing the path below, makes a second Leave, such as the
    // destructor's, do nothing.
    this->savedVariables.clear();
    if (!this->path.empty())
    {
        std::filesystem::remove_all(this->path);
        this->path.clear();
    }
}
