//------------------------------------------------------------------------------
//  logwriter.cc
//------------------------------------------------------------------------------
#include "logwriter.h"

#include <cstdio>

namespace
{
// Indexed by tm_wday, where Sunday is 0; the month table below is indexed by tm_mon, where January
// is 0. The order of the entries must stay.
const char* const WeekdayNames[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
const char* const MonthNames[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
} // namespace

//------------------------------------------------------------------------------
LogWriter*
LogWriter::Instance()
{
    // Constructed by the first call, which writes the session header, and destroyed at program
    // exit, which writes the footer. The folder is read only at that first call, so setting it
    // later does not move the file.
    static LogWriter instance(DefaultFolder(), LocalTime);
    return &instance;
}

//------------------------------------------------------------------------------
void
LogWriter::SetDefaultFolder(const nString& folder)
{
    DefaultFolder() = folder;
}

//------------------------------------------------------------------------------
LogWriter::LogWriter(const nString& folder, Clock c) :
    clock(c)
{
    nString now = AscTime(this->clock());
    Util::Array<nString> parts = now.Tokenize(" ");
    // The tokens are weekday, month, day, time and year, so the year is the fifth and still
    // carries the line feed trimmed below.
    nString year = parts[4];
    year.TrimRight("\n");
    if (folder.IsValid())
    {
        this->fileName = folder + "/";
    }
    // The time, parts[3], is left out so that runs on one day share a file. The name is fixed
    // here: a session running past midnight stays in its first day's file.
    this->fileName += nString("TarnholdLogFile_") + parts[0] + "_" + parts[1] + "_" + parts[2] + "_" + year + ".txt";
    if (this->Open())
    {
        this->m_ofstream << "New session: " << now.Get() << "\n";
        this->m_ofstream.close();
    }
}

//------------------------------------------------------------------------------
LogWriter::~LogWriter()
{
    if (this->Open())
    {
        this->m_ofstream << "\nEnd of session: " << AscTime(this->clock()).Get() << "\n";
        this->m_ofstream.close();
    }
}

//------------------------------------------------------------------------------
void
LogWriter::Write(nString message)
{
    nString line = AscTime(this->clock());
    // Cuts the line feed that ends AscTime's text, so that the message follows on the same line.
    line.TerminateAtIndex(line.Length() - 1);
    line += ":: ";
    line += message;
    line += "\n";
    if (this->Open())
    {
        this->m_ofstream << line.Get();
        this->m_ofstream.close();
    }
}

//------------------------------------------------------------------------------
const nString&
LogWriter::GetFileName() const
{
    return this->fileName;
}

//------------------------------------------------------------------------------
nString
LogWriter::AscTime(const std::tm& t)
{
    char text[64];
    // The width in %3d supplies the space before the day. The double modulo keeps odd fields
    // inside the tables: weekday -1 gives (-1 + 7) % 7 = 6, "Sat".
    std::snprintf(text, sizeof(text), "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n",
                  WeekdayNames[((t.tm_wday % 7) + 7) % 7], MonthNames[((t.tm_mon % 12) + 12) % 12], t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
    return nString(text);
}

//------------------------------------------------------------------------------
std::tm
LogWriter::LocalTime()
{
    std::time_t now = std::time(nullptr);
    std::tm result = {};
    localtime_r(&now, &result);
    return result;
}

//------------------------------------------------------------------------------
bool
LogWriter::Open()
{
    // Append mode keeps earlier sessions' text and creates the file when there is none.
    this->m_ofstream.open(this->fileName.Get(), std::ios::out | std::ios::app);
    return this->m_ofstream.good();
}

//------------------------------------------------------------------------------
nString&
LogWriter::DefaultFolder()
{
    // A function-local static exists from its first use, so the folder can be set even during
    // static initialisation.
    static nString folder;
    return folder;
}
