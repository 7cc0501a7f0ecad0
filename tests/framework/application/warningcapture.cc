//------------------------------------------------------------------------------
//  tests/framework/application/warningcapture.cc
//------------------------------------------------------------------------------
#include "warningcapture.h"
#include "io/console.h"

namespace
{
/// a console handler that keeps the warnings
class WarningHandler : public IO::ConsoleHandler
{
    // Text sent to the console as warnings is joined into one string by a handler that is attached
    // for the lifetime of a WarningCapture.
    CoreDeclareClass(WarningHandler);

public:
    void Warning(const Util::String& s) override
    {
        // No separator is put between warnings.
        this->text += s.AsCharPtr();
    }

    std::string text;
};
CoreImplementClass(WarningHandler, 'TWRN', IO::ConsoleHandler);
} // namespace

WarningCapture::WarningCapture()
{
    this->handler = WarningHandler::Create();
    IO::Console::Instance()->AttachHandler(this->handler);
}

WarningCapture::~WarningCapture()
{
    IO::Console::Instance()->RemoveHandler(this->handler);
}

std::string
WarningCapture::Text() const
{
    // The downcast holds because the constructor stores a WarningHandler here.
    return static_cast<WarningHandler*>(this->handler.get())->text;
}
