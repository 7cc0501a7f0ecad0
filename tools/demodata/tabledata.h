#pragma once
//------------------------------------------------------------------------------
//  DemoData::TableData
//
//  One database table as plain data: columns named by registered attributes
//  (their types are the attributes') and rows of value texts. Value
//  texts: numbers as written, booleans "0"/"1", vectors as blank-separated
//  components, a matrix as "x y z" (a translation), "x y z yaw" (also
//  turned by yaw degrees about the up axis) or "x y z yaw pitch" (first
//  tipped by pitch degrees about the side axis, its forward axis rising for
//  positive pitch), a guid as a number (sixteen
//  bytes derived from it).
//------------------------------------------------------------------------------
#include "core/ptr.h"

#include <string>
#include <vector>

namespace Db2
{
class Database;
}

namespace DemoData
{
struct TableData
{
    /// a table of a name, its columns and rows
    TableData(const std::string& name, const std::vector<std::string>& columns = {},
              const std::vector<std::vector<std::string>>& rows = {});

    std::string name;
    std::vector<std::string> columns;
    /// the index of the primary-key column, -1 for none
    int primaryColumn = -1;
    std::vector<std::vector<std::string>> rows;

    /// append a column, with a value for every row already there
    void AddColumn(const std::string& column, const std::string& value);
    /// the index of a column, -1 when there is none
    int ColumnIndex(const std::string& column) const;
    /// append a row, missing trailing values taken from `defaults` (one per column, may be empty)
    void AddRow(const std::vector<std::string>& values, const std::vector<std::string>& defaults = {});
    /// write the table into an open database, replacing one of the name; false with a message on
    /// standard error when a column names no registered attribute or a value does not parse
    bool Write(const Ptr<Db2::Database>& database) const;
};
} // namespace DemoData
