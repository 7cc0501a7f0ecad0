//------------------------------------------------------------------------------
//  demodata/tabledata.cc
//------------------------------------------------------------------------------
#include "tabledata.h"
#include "attr/attrid.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/writer.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace DemoData
{
namespace
{
/// the blank-separated numbers of a text; false when one does not parse or the count differs
bool
ParseFloats(const std::string& text, float* values, size_t count)
{
    std::istringstream in(text);
    for (size_t i = 0; i < count; i++)
    {
        if (!(in >> values[i]))
        {
            return false;
        }
    }
    // Anything left after the last number fails the parse: "1 2 3 4" read with a count of 3 leaves
    // "4". ParseMatrix depends on this to tell its three forms apart.
    std::string rest;
    return !(in >> rest);
}

/// the matrix of "x y z", "x y z yaw" or "x y z yaw pitch"
bool
ParseMatrix(const std::string& text, matrix44& m)
{
    float v[5] = { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f };
    // The tries go from short to long, and each starts again at the first number. Components the
    // text lacks are never written and keep their 0, so "1 2 3 90" turns by 90 degrees without any
    // pitch.
    if (!ParseFloats(text, v, 3) && !ParseFloats(text, v, 4) && !ParseFloats(text, v, 5))
    {
        return false;
    }
    const float degrees = 3.14159265f / 180.0f;
    m = matrix44();
    // Pitch has to come before yaw, so that it tips about the object's own side axis and not the
    // world's. The position is set last and so ends up exactly as written.
    m.RotateX(-v[4] * degrees);
    m.RotateY(v[3] * degrees);
    m.SetPosition(vector3(v[0], v[1], v[2]));
    return true;
}

/// the guid of a number: its four bytes, little-endian, repeated
nGuid
GuidOf(int n)
{
    unsigned char bytes[16];
    for (int i = 0; i < 16; i++)
    {
        // The number 258 gives the bytes 2, 1, 0, 0 four times over. The cast to unsigned keeps
        // the shift well defined for negative numbers.
        bytes[i] = (unsigned char)((uint32_t)n >> (8 * (i % 4)));
    }
    nGuid guid;
    guid.SetBinary(bytes, 16);
    return guid;
}

/// set one value of the writer's current row; false when the text does not parse
bool
SetValue(Db2::Writer* writer, const Attr::AttrId& id, const std::string& text)
{
    float v[4];
    // The attribute's type, not the look of the text, decides how a value is read.
    switch (id.GetValueType())
    {
    case Attr::IntType:
        writer->SetInt(id, std::atoi(text.c_str()));
        return true;
    case Attr::FloatType:
        writer->SetFloat(id, (float)std::strtod(text.c_str(), nullptr));
        return true;
    case Attr::BoolType:
        writer->SetBool(id, text == "1");
        // Only the exact texts "0" and "1" count. Other text stores false and reports the failure.
        return (text == "0") || (text == "1");
    case Attr::StringType:
        writer->SetString(id, text.c_str());
        return true;
    case Attr::Vector3Type:
        // The && keeps a partly parsed vector from reaching the writer, and the comma makes the
        // expression true once the value is set.
        return ParseFloats(text, v, 3) && (writer->SetVector3(id, vector3(v[0], v[1], v[2])), true);
    case Attr::Vector4Type:
        return ParseFloats(text, v, 4) && (writer->SetVector4(id, vector4(v[0], v[1], v[2], v[3])), true);
    case Attr::Matrix44Type:
    {
        matrix44 m;
        return ParseMatrix(text, m) && (writer->SetMatrix44(id, m), true);
    }
    case Attr::GuidType:
        writer->SetGuid(id, GuidOf(std::atoi(text.c_str())));
        return true;
    default:
        return false;
    }
}

} // namespace

TableData::TableData(const std::string& name, const std::vector<std::string>& columns,
                     const std::vector<std::vector<std::string>>& rows) :
    name(name),
    columns(columns),
    rows(rows)
{
}

// Appending at the end keeps existing column indices, primaryColumn among them, valid. Rows must
// already be full: in a table of three columns a row of two would take the new value as its third.
void
TableData::AddColumn(const std::string& column, const std::string& value)
{
    this->columns.push_back(column);
    for (std::vector<std::string>& row : this->rows)
    {
        row.push_back(value);
    }
}

// The match is exact, and the first of two equal names wins.
int
TableData::ColumnIndex(const std::string& column) const
{
    for (size_t i = 0; i < this->columns.size(); i++)
    {
        if (this->columns[i] == column)
        {
            return (int)i;
        }
    }
    return -1;
}

void
TableData::AddRow(const std::vector<std::string>& values, const std::vector<std::string>& defaults)
{
    std::vector<std::string> row = values;
    while (row.size() < this->columns.size())
    {
        // Defaults are looked up by column position: two values in a table of four columns take
        // defaults[2] and defaults[3]. Where `defaults` is too short the text is empty.
        row.push_back(row.size() < defaults.size() ? defaults[row.size()] : std::string());
    }
    this->rows.push_back(row);
}

// All columns are checked and declared before the writer opens, so an unknown name ends the call
// before any row is begun.
bool
TableData::Write(const Ptr<Db2::Database>& database) const
{
    Ptr<Db2::Writer> writer = Db2::DbFactory::Instance()->CreateWriter();
    writer->SetDatabase(database);
    writer->SetTableName(this->name.c_str());
    writer->SetReplaceTable(true);
    std::vector<Attr::AttrId> ids(this->columns.size());
    for (size_t i = 0; i < this->columns.size(); i++)
    {
        // Has to precede the AttrId built from the same name below.
        if (!Attr::AttrId::IsValidName(this->columns[i].c_str()))
        {
            std::fprintf(stderr, "demodata: column '%s' of '%s' names no attribute\n", this->columns[i].c_str(),
                         this->name.c_str());
            return false;
        }
        ids[i] = Attr::AttrId(this->columns[i].c_str());
        // A primaryColumn of -1 equals no index, so every column is then a default one.
        const bool primary = ((int)i == this->primaryColumn);
        writer->AddColumn(Db2::Column(ids[i], primary ? Db2::Column::Primary : Db2::Column::Default));
    }
    writer->Open();
    bool valid = true;
    for (const std::vector<std::string>& row : this->rows)
    {
        writer->BeginRow();
        // Stops at the shorter of the two: a short row leaves its last columns unset, and surplus
        // values are ignored.
        for (size_t i = 0; (i < row.size()) && (i < ids.size()); i++)
        {
            if (!SetValue(writer, ids[i], row[i]))
            {
                std::fprintf(stderr, "demodata: value '%s' of column '%s' in '%s' does not parse\n", row[i].c_str(),
                             this->columns[i].c_str(), this->name.c_str());
                // Carries on after a bad value, so one run reports all of them. The remaining
                // values are still written and the writer is closed, so the caller has to look at
                // the result.
                valid = false;
            }
        }
        writer->EndRow();
    }
    writer->Close();
    return valid;
}
} // namespace DemoData
