#pragma once
//------------------------------------------------------------------------------
//  LogWriter
//
//  The session log: time-stamped lines appended to one plain-text file per
//  calendar day, "TarnholdLogFile_<weekday>_<month>_<day>_<year>.txt". The
//  first use writes a session header, the end of the program a footer. The
//  file is opened for each write, so several runs share it.
//------------------------------------------------------------------------------
#include "util/nstring.h"

#include <ctime>
#include <fstream>

class LogWriter
{
public:
    /// the local time now
    typedef std::tm (*Clock)();

    /// the instance, constructed on first use in the default folder
    static LogWriter* Instance();
    /// folder of the instance's file (empty: the working folder); set before the first Instance call
    static void SetDefaultFolder(const nString& folder);

    /// name the day's file in a folder (empty: the working folder) and write the session header
    LogWriter(const nString& folder, Clock clock);
    /// write the session footer
    ~LogWriter();

    /// append one line: the time, ": " and the message
    void Write(nString message);
    /// the path of the log file
    const nString& GetFileName() const;

    /// the time in the C library's asctime form, ending in a line feed
    static nString AscTime(const std::tm& time);
    /// the local time now
    static std::tm LocalTime();

private:
    /// open the file for appending; false when that failed
    bool Open();
    /// the folder the instance uses
    static nString& DefaultFolder();

    std::ofstream m_ofstream;
    nString fileName;
    Clock clock;
};
