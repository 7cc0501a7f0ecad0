#pragma once
//------------------------------------------------------------------------------
//  tests/support/staticdatabase.h
//
//  The smallest static database the framework starts on: a "_Categories"
//  table without rows, written by Python's sqlite3.
//------------------------------------------------------------------------------
#include "support/python.h"

#include <filesystem>

namespace TestSupport
{
/// write the database (kept when it has the table already); false when Python failed
inline bool
WriteStaticDatabase(const std::filesystem::path& path)
{
    const char* script = "import sqlite3, sys; sqlite3.connect(sys.argv[1]).execute(\"CREATE TABLE IF NOT EXISTS "
                         "_Categories (CategoryName TEXT, IsVirtualCategory INTEGER, IsSpecialCategory INTEGER, "
                         "CategoryTemplateTable TEXT, CategoryInstanceTable TEXT)\")";
    return RunPython(script, "'" + path.string() + "' 2>&1").empty();
}
} // namespace TestSupport
