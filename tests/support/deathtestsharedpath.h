#pragma once
//------------------------------------------------------------------------------
//  DeathTestSharedPath
//
//  A path both sides of a thread-safe death test agree on: the parent names
//  its own in an environment variable, the re-executed child, which builds
//  its fixture afresh, inherits it. The parent's variable is removed when
//  the holder goes.
//------------------------------------------------------------------------------
#include <cstdlib>
#include <string>

class DeathTestSharedPath
{
public:
    /// the path of the variable: the one the parent set, or `own` when this is the parent
    std::string Share(const char* variable, const std::string& own)
    {
        if (nullptr == getenv(variable))
        {
            this->ownedVariable = variable;
            setenv(variable, own.c_str(), 1);
        }
        return getenv(variable);
    }

    ~DeathTestSharedPath()
    {
        if (!this->ownedVariable.empty())
        {
            unsetenv(this->ownedVariable.c_str());
        }
    }

private:
    std::string ownedVariable;
};
