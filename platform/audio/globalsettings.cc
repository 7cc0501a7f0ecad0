//------------------------------------------------------------------------------
//  audio/globalsettings.cc
//------------------------------------------------------------------------------
#include "audio/globalsettings.h"
#include "audio/audiotypes.h"
#include "audio/xmlreading.h"

#include <cmath>

namespace PlatformAudio
{
// Fills a category list and a variable list from settings XML, all or nothing. Parse walks the
// root's children in file order, hands each to the parser for its kind, and empties both lists at
// the first element that fails. Both parsers look a new name up in everything accepted so far, so
// categories and variables share one set of names. An entry is appended only once its checks have
// passed.
bool
GlobalSettings::Parse(const void* text, uint32_t size)
{
    this->categories.clear();
    this->variables.clear();
    TiXmlDocument doc;
    const TiXmlElement* root = ParseRoot(doc, text, size, "GlobalSettings");
    if (nullptr == root)
    {
        return false;
    }
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
    {
        std::string kind = e->Value();
        bool ok = ("Category" == kind) ? this->ParseCategory(e) : ("Variable" == kind) ? this->ParseVariable(e) : false;
        // An element of any other kind fails the whole parse. Each count stays below IndexNone, so
        // no position in a list can equal that marker.
        if (!ok || this->categories.size() >= IndexNone || this->variables.size() >= IndexNone)
        {
            this->categories.clear();
            this->variables.clear();
            return false;
        }
    }
    return true;
}

bool
GlobalSettings::ParseCategory(const TiXmlElement* e)
{
    Category c;
    const char* name = e->Attribute("name");
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused too.
    if (nullptr == name || 0 == *name || this->IsNameTaken(name) || !FloatAttribute(e, "volume", 1.0f, c.volume) ||
        !(c.volume >= 0.0f && c.volume <= 1.0f))
    {
        return false;
    }
    c.name = name;
    this->categories.push_back(c);
    return true;
}

bool
GlobalSettings::ParseVariable(const TiXmlElement* e)
{
    Variable v;
    const char* name = e->Attribute("name");
    const char* scope = e->Attribute("scope");
    if (nullptr == name || 0 == *name || this->IsNameTaken(name) || nullptr == scope)
    {
        return false;
    }
    v.name = name;
    v.global = (std::string("global") == scope);
    if (!v.global && std::string("instance") != scope)
    {
        return false;
    }
    // The order matters: min must be read before it is passed as the fallback for initial. An
    // infinite or NaN initial needs no test of its own, because it cannot lie between finite
    // bounds. With min 0 and max 100, an initial of 150 is refused, while 0 and 100 pass.
    if (!ParseFloat(e->Attribute("min"), v.minValue) || !ParseFloat(e->Attribute("max"), v.maxValue) ||
        !FloatAttribute(e, "initial", v.minValue, v.initialValue) || !std::isfinite(v.minValue) ||
        !std::isfinite(v.maxValue) || !(v.minValue <= v.initialValue && v.initialValue <= v.maxValue))
    {
        return false;
    }
    this->variables.push_back(v);
    return true;
}

bool
GlobalSettings::IsNameTaken(const std::string& name) const
{
    for (const Category& c : this->categories)
    {
        if (c.name == name)
        {
            return true;
        }
    }
    for (const Variable& v : this->variables)
    {
        if (v.name == name)
        {
            return true;
        }
    }
    return false;
}
} // namespace PlatformAudio
