//------------------------------------------------------------------------------
//  commandline.cc
//------------------------------------------------------------------------------
#include "commandline.h"

#include <cstring>

// Splits the copied text in place: separators and closing quotes are overwritten with zeros and
// the slots point at the pieces between them. For -w "a b" slots 1 and 2 hold -w and a b, and the
// count is 3.
CommandLine::CommandLine(const nString& text) :
    argc(0),
    argv(nullptr),
    copy(text),
    count(1)
{
    memset(this->slots, 0, sizeof(this->slots));
    this->slots[0] = "invalid";
    char* cursor = const_cast<char*>(this->copy.Get());
    char* const end = cursor + this->copy.Length();
    while ((this->count < MaxArgs) && (cursor < end))
    {
        while ((*cursor == ' ') || (*cursor == '\t'))
        {
            cursor++;
        }
        // A quoted argument may hold spaces. Without a closing quote the code falls through with
        // the opening quote skipped, and the text splits at whitespace as usual.
        if (*cursor == '"')
        {
            cursor++;
            char* closing = strchr(cursor, '"');
            if (closing)
            {
                *closing = 0;
                this->AddArg(cursor);
                cursor = closing + 1;
                continue;
            }
        }
        char* separator = strpbrk(cursor, " \r\n\t");
        if (!separator)
        {
            this->AddArg(cursor);
            break;
        }
        *separator = 0;
        this->AddArg(cursor);
        cursor = separator + 1;
    }
    this->argc = this->count;
    this->argv = this->slots;
}

void
CommandLine::AddArg(const char* arg)
{
    this->slots[this->count++] = arg;
}
