//------------------------------------------------------------------------------
//  tests/foundation/http/pythonhttpserver.cc
//------------------------------------------------------------------------------
#include "pythonhttpserver.h"

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Writes its payload files into the given folder first and prints the port last, so whoever has
// read the port can rely on both the files and the listening socket. Port 0 lets the system choose
// a free one. A .nz file is a little-endian magic and size, 4 bytes each, followed by zlib data.
// Paths in SCRIPTED bypass the normal file handler and send their bytes unchanged.
const char* ServerScript = R"PY(
import functools, http.server, os, struct, sys, time, zlib
root = sys.argv[1]
MAGIC = 0x4E5A5F5F
def put(name, data):
    with open(os.path.join(root, name), "wb") as f:
        f.write(data)
def nz(name, content, size=None, magic=MAGIC, body=None):
    size = len(content) if size is None else size
    put(name, struct.pack("<II", magic, size) + (zlib.compress(content) if body is None else body))
big = bytes((i * 7 + i // 251) & 0xFF for i in range(300000))
put("abc.txt", b"abc")
put("big.bin", big)
nz("a.xml.nz", b"hello")
nz("big.bin.nz", big)
nz("badmagic.nz", b"hello", magic=0x5F5F5A4E)
put("short.nz", b"__ZN\x05\x00\x00")
nz("zero.nz", b"", size=0)
nz("negative.nz", b"hello", size=0xFFFFFFFB)
nz("oversized.nz", b"hello", size=0x7FFFFFFF)
nz("garbage.nz", b"hello", body=b"not a zlib stream")
nz("shortsize.nz", b"hello", size=4)
nz("longsize.nz", b"hello", size=9)
# answers written as they are, then a hold of some seconds, then the connection closes
SCRIPTED = {
    "/answer/chunkedthenidentity": (b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n"
                                    b"Content-Length: 15\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 0),
    "/answer/twolengths": (b"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 5\r\n\r\nhello", 0),
    "/answer/equallengths": (b"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello", 0),
    "/answer/listedlengths": (b"HTTP/1.1 200 OK\r\nContent-Length: 5, 5\r\n\r\nhello", 0),
    "/answer/cut": (b"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", 0),
    "/answer/stall": (b"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", 120),
    "/answer/silent": (b"", 120),
}
class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def log_message(self, *args):
        pass
    def do_GET(self):
        answer = SCRIPTED.get(self.path)
        if answer is None:
            return super().do_GET()
        self.wfile.write(answer[0])
        self.wfile.flush()
        time.sleep(answer[1])
        self.close_connection = True
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";
} // namespace

// Returns once the server has reported its port. A failure on the way does not throw but leaves
// the port unset, which IsRunning reports.
PythonHttpServer::PythonHttpServer(Mode mode)
{
    char tmpl[] = "/tmp/httptestXXXXXX";
    // mkdtemp replaces the X characters in place, so the template has to be a writable array.
    const char* dir = mkdtemp(tmpl);
    if (!dir)
    {
        return;
    }
    this->folder = dir;
    int fds[2];
    if (pipe(fds) != 0)
    {
        return;
    }
    this->pid = fork();
    if (0 == this->pid)
    {
        // Asks the kernel to end the server when its parent dies, which covers a test run that is
        // killed before the destructor can act. The setting survives the exec below.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (KeepAliveWithFixtures == mode)
        {
            execlp("python3", "python3", "-c", ServerScript, this->folder.c_str(), (char*)nullptr);
        }
        else
        {
            // the module logs every request to standard error
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            // Python buffers output that goes to a pipe; -u turns that off, so the line with the
            // port arrives while the server keeps running.
            execlp("python3", "python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory",
                   this->folder.c_str(), (char*)nullptr);
        }
        // Reached only if the exec failed. Unlike exit, _exit does not run the exit handlers or
        // flush the output buffers copied from the test process.
        _exit(127);
    }
    // As long as the parent held the writing end, a child that exits early would not show as end
    // of file.
    close(fds[1]);
    std::string line;
    pollfd pfd{fds[0], POLLIN, 0};
    // One read may bring part of the line, so pieces are gathered up to the newline. Each wait
    // lasts at most 10 seconds.
    while ((line.find('\n') == std::string::npos) && (poll(&pfd, 1, 10000) > 0))
    {
        char buf[128];
        const ssize_t n = read(fds[0], buf, sizeof(buf));
        if (n <= 0)
        {
            break;
        }
        line.append(buf, n);
    }
    close(fds[0]);
    // the fixture script prints the port alone, the module "Serving HTTP on ... port N (...) ..."
    const size_t portText = line.find("port ");
    // An unfinished line is not parsed, so a cut number is never taken for the port. For "... port
    // 8000 (..." parsing starts 5 characters behind the match, at "8000", and stops at the space;
    // a bare "8000" is read from its start.
    if (line.find('\n') != std::string::npos)
    {
        this->port = (uint16_t)std::atoi(line.c_str() + ((std::string::npos == portText) ? 0 : portText + 5));
    }
}

PythonHttpServer::~PythonHttpServer()
{
    // A failed fork leaves -1 here, and kill with -1 would signal every process this user may
    // signal.
    if (this->pid > 0)
    {
        kill(this->pid, SIGTERM);
        // Collects the child so that no zombie stays behind, and makes sure it has ended before
        // its folder is removed.
        waitpid(this->pid, nullptr, 0);
    }
    if (!this->folder.empty())
    {
        std::error_code ec;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program.
        std::filesystem::remove_all(this->folder, ec);
    }
}

bool
PythonHttpServer::IsRunning() const
{
    return this->port != 0;
}

const std::string&
PythonHttpServer::Folder() const
{
    return this->folder;
}

uint16_t
PythonHttpServer::Port() const
{
    return this->port;
}

std::string
PythonHttpServer::Url(const std::string& path, const char* scheme) const
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(this->port) + "/" + path;
}
