//------------------------------------------------------------------------------
//  printcapture.cc
//------------------------------------------------------------------------------
#include "support/printcapture.h"

#include <mutex>

namespace
{
/// a console handler that keeps the printed texts
class CaptureHandler : public IO::ConsoleHandler
{
    CoreDeclareClass(CaptureHandler);

public:
    void Print(const Util::String& s) override
    {
        // Prints can come from several threads, so each access to the text takes the lock.
        std::lock_guard<std::mutex> lock(this->mutex);
        this->text += s.AsCharPtr();
    }

    void Confirm(const Util::String& s) override
    {
        // Print takes the lock itself; locking here as well would deadlock, as std::mutex is not
        // recursive.
        this->Print(s);
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(this->mutex);
        this->text.clear();
    }

    std::string Text()
    {
        std::lock_guard<std::mutex> lock(this->mutex);
        return this->text;
    }

private:
    std::mutex mutex;
    std::string text;
};
CoreImplementClass(CaptureHandler, 'TNPH', IO::ConsoleHandler);
} // namespace

PrintCapture::PrintCapture()
{
    // With a console already present, ownConsole stays null and the destructor leaves that console
    // open.
    if (!IO::Console::HasInstance())
    {
        this->ownConsole = IO::Console::Create();
        this->ownConsole->Open();
    }
    this->handler = CaptureHandler::Create();
    IO::Console::Instance()->AttachHandler(this->handler);
}

PrintCapture::~PrintCapture()
{
    // The handler is detached while the console still exists, before an own console is closed and
    // released.
    IO::Console::Instance()->RemoveHandler(this->handler);
    if (this->ownConsole.isvalid())
    {
        this->ownConsole->Close();
        this->ownConsole = nullptr;
    }
}

std::string
PrintCapture::Text() const
{
    // The cast holds because the constructor only ever stores a CaptureHandler here.
    return ((CaptureHandler*)this->handler.get())->Text();
}

void
PrintCapture::Clear()
{
    ((CaptureHandler*)this->handler.get())->Clear();
}

// Searches a copy of the text. Prints are joined without a separator, so a part can match across
// two of them: "ab" then "cd" contains "bc".
bool
PrintCapture::Contains(const std::string& part) const
{
    return this->Text().find(part) != std::string::npos;
}
