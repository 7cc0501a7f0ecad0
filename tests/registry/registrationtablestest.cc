//------------------------------------------------------------------------------
//  tests/registry/registrationtablestest.cc
//
//  The live registries after start-up against the table of the program's
//  vocabulary, in both directions: every row is found with its values, and
//  every record, factory entry and attribute id the registries hold is a
//  row, so a stray registration fails as surely as a missing one.
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "attr/valuetype.h"
#include "core/factory.h"
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/rtti.h"
#include "foundation/factory.h"
#include "foundation/rtti.h"
#include "message/msg.h"
#include "mathlib/matrix44.h"
#include "registrationtable.h"
#include "support/samevalue.h"
#include "util/guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace
{
/// every framework record constructed at start-up, by name
std::map<std::string, const Foundation::Rtti*>
LiveFrameworkRecords()
{
    // The records form a linked list that ends in null; the walk turns it into a map so that the
    // tests can look rows up by name and also go through what is live.
    std::map<std::string, const Foundation::Rtti*> records;
    for (const Foundation::Rtti* rtti = Foundation::Rtti::GetFirstRecord(); 0 != rtti; rtti = rtti->GetNextRecord())
    {
        // On a repeated name emplace keeps the first record and returns false, so the duplicate is
        // reported here rather than silently lost.
        EXPECT_TRUE(records.emplace(rtti->GetName().Get(), rtti).second) << "two records named " << rtti->GetName().Get();
    }
    return records;
}

std::string
ParentName(const Foundation::Rtti* rtti)
{
    // A record without a parent yields "-", the mark the table uses for a root, so the result
    // compares directly with the row's parent field.
    return (0 == rtti->GetParent()) ? "-" : rtti->GetParent()->GetName().Get();
}

std::string
ParentName(const Core::Rtti* rtti)
{
    return (0 == rtti->GetParent()) ? "-" : rtti->GetParent()->GetName().AsCharPtr();
}

/// the code of four characters, the first in the most significant byte
Util::FourCC
CodeOf(const std::string& text)
{
    EXPECT_EQ(text.size(), 4u) << text;
    uint32_t value = 0;
    for (char c : text)
    {
        // Each character shifts the earlier ones up by a byte: "ABCD" becomes 0x41424344. The cast
        // to uint8_t keeps a character above 127 from being sign-extended over the bytes already
        // placed.
        value = (value << 8) | (uint8_t)c;
    }
    return Util::FourCC(value);
}

/// the floats of a comma-separated text
std::vector<float>
Floats(const std::string& text)
{
    std::vector<float> values;
    // For "1,2" the pieces start at 0 and 2, and the next start, 4, is past the size of 3 and ends
    // the loop. Because a start equal to the size still runs, an empty text gives one value, 0,
    // and the result is never empty.
    for (size_t start = 0; start <= text.size();)
    {
        // Without a further comma find returns npos, which min cuts down to the text's size, so
        // the last piece ends there and end + 1 cannot wrap round to 0.
        size_t end = std::min(text.find(',', start), text.size());
        values.push_back(strtof(text.substr(start, end - start).c_str(), nullptr));
        start = end + 1;
    }
    return values;
}

/// the default a row names, as a value of its type
nVariant
ExpectedDefault(const IdRow& row)
{
    // The text is split before the type is known. Words such as "true" merely give a 0 that goes
    // unused, and as there is at least one value, f[0] can be read without a size check.
    const std::vector<float> f = Floats(row.defaultText);
    const std::string& t = row.type;
    if ("int" == t)
    {
        return nVariant(atoi(row.defaultText.c_str()));
    }
    if ("float" == t)
    {
        return nVariant(f[0]);
    }
    if ("bool" == t)
    {
        return nVariant("true" == row.defaultText);
    }
    if (("vector3" == t) && (3 == f.size()))
    {
        return nVariant(vector3(f[0], f[1], f[2]));
    }
    if (("vector4" == t) && (4 == f.size()))
    {
        return nVariant(vector4(f[0], f[1], f[2], f[3]));
    }
    if (("string" == t) && (row.defaultText.size() >= 2))
    {
        // The first and last characters are the enclosing quotes and are cut off, so a default of
        // just two quotes stands for the empty string.
        return nVariant(nString(row.defaultText.substr(1, row.defaultText.size() - 2).c_str()));
    }
    if (("matrix44" == t) && ("identity" == row.defaultText))
    {
        return nVariant(matrix44::identity);
    }
    if (("blob" == t) && ("empty" == row.defaultText))
    {
        return nVariant(Util::Blob());
    }
    if (("guid" == t) && ("zero" == row.defaultText))
    {
        return nVariant(Util::Guid());
    }
    // Reached by an unknown type, a vector with the wrong number of components or a word the type
    // does not accept. The failure names the row, and the empty variant lets the caller go on to
    // the next one.
    ADD_FAILURE() << "unreadable default of " << row.name;
    return nVariant();
}
} // namespace

TEST(RegistrationTablesTest, TableHoldsTheProgramsTotals)
{
    const RegistrationTable& table = RegistrationTable::Get();
    int framework = 0;
    int inFactory = 0;
    std::set<std::string> codes;
    for (const RecordRow& row : table.records)
    {
        framework += row.isFoundation ? 0 : 1;
        inFactory += row.isInFactory ? 1 : 0;
        if (row.isFoundation)
        {
            // Only foundation rows have a code; framework rows carry "-", which would add a false
            // entry to the set.
            codes.insert(row.code);
        }
    }
    int ownIds = 0;
    std::set<std::string> idNames;
    for (const IdRow& row : table.ids)
    {
        if (!row.isExtra)
        {
            ownIds++;
            idNames.insert(row.name);
        }
    }
    EXPECT_EQ(framework, 345);
    EXPECT_EQ((int)table.records.size() - framework, 53);
    // The set drops repeats, so 53 distinct codes for 53 foundation rows means that no two rows
    // share a code. The id names are checked for repeats in the same way below.
    EXPECT_EQ(codes.size(), 53u);
    EXPECT_EQ(inFactory, 70);
    EXPECT_EQ(ownIds, 210);
    EXPECT_EQ(idNames.size(), 210u);
    EXPECT_EQ(table.messages.size(), 73u);
}

TEST(RegistrationTablesTest, FrameworkRecordsAreTheTablesWithTheirParentsCreatorsAndFactoryEntries)
{
    const RegistrationTable& table = RegistrationTable::Get();
    const std::map<std::string, const Foundation::Rtti*> live = LiveFrameworkRecords();
    Foundation::Factory* factory = Foundation::Factory::Instance();
    for (const RecordRow& row : table.records)
    {
        if (row.isFoundation)
        {
            continue;
        }
        auto found = live.find(row.className);
        if (found == live.end())
        {
            // A missing record is reported and skipped instead of ending the test, so one run
            // lists every missing class.
            ADD_FAILURE() << "no record: " << row.className;
            continue;
        }
        const Foundation::Rtti* rtti = found->second;
        EXPECT_EQ(ParentName(rtti), row.parent) << row.className;
        EXPECT_NE(nullptr, rtti->GetCreator()) << row.className;
        EXPECT_GT(rtti->GetInstanceSize(), 0) << row.className;
        // Checked both ways: a row marked as not in the factory fails if the factory does know its
        // name.
        EXPECT_EQ(factory->ClassExists(row.className.c_str()), row.isInFactory) << row.className;
    }
    // The reverse direction: a live record needs a row, and that row must be a framework one, so a
    // foundation row of the same name does not excuse it.
    for (const auto& [name, rtti] : live)
    {
        auto row = table.recordsByName.find(name);
        EXPECT_TRUE((row != table.recordsByName.end()) && !row->second->isFoundation) << "stray record: " << name;
    }
    // every entry is a listed class under its own record
    for (IndexT i = 0; i < factory->GetNumClasses(); i++)
    {
        const std::string name = factory->GetClassNameAtIndex(i).Get();
        auto row = table.recordsByName.find(name);
        EXPECT_TRUE((row != table.recordsByName.end()) && row->second->isInFactory) << "stray factory entry: " << name;
        auto record = live.find(name);
        // Comparing addresses catches an entry that has a listed name but was registered with
        // another class's record.
        EXPECT_TRUE((record != live.end()) && (record->second == factory->GetClassRttiAtIndex(i))) << name;
    }
}

TEST(RegistrationTablesTest, FoundationRecordsAreTheTablesUnderTheirNamesAndCodes)
{
    const RegistrationTable& table = RegistrationTable::Get();
    Core::Factory* factory = Core::Factory::Instance();
    std::set<const Core::Rtti*> listed;
    for (const RecordRow& row : table.records)
    {
        if (!row.isFoundation)
        {
            continue;
        }
        const Util::String name(row.className.c_str());
        const Util::FourCC code = CodeOf(row.code);
        // Both lookups are checked first, so GetClassRtti below is asked only for names and codes
        // that the factory has.
        if (!factory->ClassExists(name) || !factory->ClassExists(code))
        {
            ADD_FAILURE() << "not registered by name and code: " << row.className << " " << row.code;
            continue;
        }
        const Core::Rtti* rtti = factory->GetClassRtti(name);
        // Name and code must lead to the same record object, otherwise two classes have their keys
        // crossed.
        EXPECT_EQ(rtti, factory->GetClassRtti(code)) << row.className;
        EXPECT_STREQ(rtti->GetName().AsCharPtr(), row.className.c_str());
        EXPECT_EQ(rtti->GetFourCC().AsUInt(), code.AsUInt()) << row.className;
        EXPECT_EQ(ParentName(rtti), row.parent) << row.className;
        EXPECT_NE(nullptr, rtti->GetCreator()) << row.className;
        // Records are collected by address, so the loop below also reports a second record that
        // merely repeats a listed name. A row skipped above is not collected, and its class may
        // then be reported as stray as well.
        listed.insert(rtti);
    }
    for (IndexT i = 0; i < factory->GetNumClasses(); i++)
    {
        const Core::Rtti* rtti = factory->GetClassRttiAtIndex(i);
        EXPECT_TRUE(listed.count(rtti)) << "stray foundation class: " << rtti->GetName().AsCharPtr();
    }
}

TEST(RegistrationTablesTest, AttributeIdsAreTheTablesWithTypeAccessAndDefault)
{
    const RegistrationTable& table = RegistrationTable::Get();
    std::set<std::string> listed;
    for (const IdRow& row : table.ids)
    {
        // The name is noted before the lookup and for extra ids too, so the stray check below
        // accepts the whole table and not just the program's own ids.
        listed.insert(row.name);
        const Attr::AttributeDefinitionBase* def = Attr::AttributeDefinitionBase::FindByName(row.name.c_str());
        if (0 == def)
        {
            ADD_FAILURE() << "no id: " << row.name;
            continue;
        }
        EXPECT_STREQ(Variant::TypeToString(def->GetValueType()).Get(), row.type.c_str()) << row.name;
        EXPECT_EQ(def->GetAccessMode(), row.isReadWrite ? Attr::ReadWrite : Attr::ReadOnly) << row.name;
        // The table lists static ids, so a definition created at run time under a listed name does
        // not count as a match.
        EXPECT_FALSE(def->IsDynamic()) << row.name;
        EXPECT_TRUE(SameValue(def->GetDefaultValue(), ExpectedDefault(row))) << row.name;
    }
    for (const Attr::AttributeDefinitionBase* def : Attr::AttributeDefinitionBase::GetRegisteredDefinitions())
    {
        EXPECT_TRUE(listed.count(def->GetName().Get())) << "stray id: " << def->GetName().Get();
    }
}

TEST(RegistrationTablesTest, MessageClassesAreTheRecordsUnderMsgEachWithItsOwnId)
{
    const RegistrationTable& table = RegistrationTable::Get();
    std::set<std::string> underMsg;
    const std::map<std::string, const Foundation::Rtti*> live = LiveFrameworkRecords();
    for (const auto& [name, rtti] : live)
    {
        if (rtti->IsDerivedFrom(Message::Msg::RTTI))
        {
            underMsg.insert(name);
        }
    }
    // Comparing whole sets covers both directions at once: a listed message not derived from Msg
    // and a derived class not listed both fail.
    EXPECT_EQ(underMsg, std::set<std::string>(table.messages.begin(), table.messages.end()));

    // the story's conditions are messages to C++ but not to their records
    std::vector<std::string> classes = table.messages;
    // Added to a copy and only after the set comparison, which they would fail; from here on they
    // take part in the check for distinct ids.
    classes.insert(classes.end(), { "Conditions::Condition", "Conditions::And", "Conditions::Not", "Conditions::Or" });
    std::map<const Message::Id*, std::string> ids;
    for (const std::string& name : classes)
    {
        auto found = live.find(name);
        // Fatal, unlike the other checks, because the iterator is dereferenced on the next line.
        ASSERT_NE(found, live.end()) << name;
        const Foundation::Rtti* rtti = found->second;
        Ptr<Message::Msg> msg = static_cast<Message::Msg*>(rtti->Create());
        // A class registered with its parent's creator would build the parent, whose record
        // differs from the one looked up.
        EXPECT_EQ(msg->GetRtti(), rtti) << name;
        // Ids are told apart by address. When one is already in the map, emplace returns the
        // existing entry, so the failure can name both classes.
        auto added = ids.emplace(msg->GetId(), name);
        EXPECT_TRUE(added.second) << name << " has the id of " << added.first->second;
    }
}
