#pragma once
//------------------------------------------------------------------------------
//  tests/registry/registrationtable.h
//
//  The program's start-up vocabulary as tests/data/registry/registrations.txt
//  lists it: type records, static attribute ids and message classes.
//------------------------------------------------------------------------------
#include <map>
#include <string>
#include <vector>

struct RecordRow
{
    std::string className;
    std::string parent;     ///< "-" for a root record
    bool isFoundation;      ///< Core::Rtti with a code, else Foundation::Rtti
    std::string code;       ///< four characters, "-" for framework records
    bool isInFactory;       ///< Foundation::Factory creates it by name
};

struct IdRow
{
    std::string name;
    std::string type;
    bool isReadWrite;
    std::string defaultText;
    bool isExtra;           ///< needed by the database layer's SQLite beyond the program's own ids
};

struct RegistrationTable
{
    /// read the data file; a malformed line fails the calling test
    static const RegistrationTable& Get();

    std::vector<RecordRow> records;
    std::vector<IdRow> ids;
    std::vector<std::string> messages;
    /// the record rows by class name
    std::map<std::string, const RecordRow*> recordsByName;
};
