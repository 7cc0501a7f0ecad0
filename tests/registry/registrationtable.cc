//------------------------------------------------------------------------------
//  tests/registry/registrationtable.cc
//------------------------------------------------------------------------------
#include "registrationtable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
/// parse one line into the table; false for a malformed line
bool
ParseLine(const std::string& line, RegistrationTable& table)
{
    std::istringstream in(line);
    std::string kind;
    // Blank lines and lines whose first word starts with '#' add no row and count as well formed.
    if (!(in >> kind) || ('#' == kind[0]))
    {
        return true;
    }
    std::vector<std::string> fields;
    for (std::string field; in >> field;)
    {
        // Blanks separate the fields, so no field may contain one: a quoted default of two words
        // would give an id line five fields and have it rejected.
        fields.push_back(field);
    }
    if (("record" == kind) && (5 == fields.size()))
    {
        table.records.push_back({ fields[0], fields[1], "foundation" == fields[2], fields[3], "yes" == fields[4] });
        return ("framework" == fields[2]) || ("foundation" == fields[2]);
    }
    if ((("id" == kind) || ("extra-id" == kind)) && (4 == fields.size()))
    {
        table.ids.push_back({ fields[0], fields[1], "rw" == fields[2], fields[3], "extra-id" == kind });
        return ("rw" == fields[2]) || ("ro" == fields[2]);
    }
    if (("message" == kind) && (1 == fields.size()))
    {
        table.messages.push_back(fields[0]);
        return true;
    }
    return false;
}

RegistrationTable
Read()
{
    RegistrationTable table;
    std::ifstream file(TEST_DATA_DIR "/registry/registrations.txt");
    EXPECT_TRUE(file.is_open());
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);)
    {
        lineNumber++;
        EXPECT_TRUE(ParseLine(line, table)) << "registrations.txt:" << lineNumber << ": " << line;
    }
    // Rows are indexed only after the last one is read, since a push_back that grows the vector
    // would move them and leave the map's pointers dangling.
    for (const RecordRow& row : table.records)
    {
        EXPECT_TRUE(table.recordsByName.emplace(row.className, &row).second) << "listed twice: " << row.className;
    }
    // The table is moved or built in place here, which keeps the vector's storage and with it the
    // row pointers; a copy's map would point into the old table.
    return table;
}
} // namespace

const RegistrationTable&
RegistrationTable::Get()
{
    // The file is read on the first call only, so a bad line fails the test that gets here first;
    // later callers share the same table.
    static const RegistrationTable table = Read();
    return table;
}
