#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::GlobalSettings
//
//  The engine's global settings, XML text:
//      <GlobalSettings>
//          <Category name="Music" volume="1"/>
//          <Variable name="CueInstanceVolume" scope="instance" min="0" max="100" initial="100"/>
//      </GlobalSettings>
//  A variable's scope is "global" or "instance"; min <= initial <= max.
//------------------------------------------------------------------------------
#include <cstdint>
#include <string>
#include <vector>

class TiXmlElement;

namespace PlatformAudio
{
class GlobalSettings
{
public:
    struct Category
    {
        std::string name;
        float volume;
    };
    struct Variable
    {
        std::string name;
        bool global;
        float minValue;
        float maxValue;
        float initialValue;
    };

    /// parse the text of size bytes; false when it is not a valid settings file
    bool Parse(const void* text, uint32_t size);
    /// the categories in file order
    const std::vector<Category>& GetCategories() const;
    /// the variables in file order
    const std::vector<Variable>& GetVariables() const;

private:
    /// read a <Category>
    bool ParseCategory(const TiXmlElement* e);
    /// read a <Variable>
    bool ParseVariable(const TiXmlElement* e);
    /// true when a category or variable has the name
    bool IsNameTaken(const std::string& name) const;

    std::vector<Category> categories;
    std::vector<Variable> variables;
};

inline const std::vector<GlobalSettings::Category>&
GlobalSettings::GetCategories() const
{
    return this->categories;
}

inline const std::vector<GlobalSettings::Variable>&
GlobalSettings::GetVariables() const
{
    return this->variables;
}
} // namespace PlatformAudio
