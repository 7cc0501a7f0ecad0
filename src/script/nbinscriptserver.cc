//------------------------------------------------------------------------------
//  nbinscriptserver.cc
//------------------------------------------------------------------------------
#include "script/nbinscriptserver.h"
#include "io/ioserver.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"
#include "kernel/nkernelserver.h"
#include "memory/memory.h"

#include <cstring>

// Reads and writes persistent objects as a compact binary stream of blocks after a magic number
// and a header string. A block starts with a 32-bit code that creates an object, selects one, or
// names a command for the current object; a command adds a 16-bit argument length and its
// arguments. RunScript loads the file into one buffer, and the Get methods move a shared read
// position through it while ReadBlock acts on the kernel's current object. The write methods
// mirror this layout, so a format change has to be made on both sides.
nImplementEngineClass(nBinScriptServer, "nscriptserver");

namespace
{
// The placeholder takes the class name of the saved object. On loading, the string is read past
// but not compared with anything.
const char* const HeaderFormat = "$parser:nbinscriptserver$ $class:%s$";

/// little-endian 32 bits from four bytes
uint
DecodeUInt(const unsigned char* p)
{
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit. The bytes 78 56 34 12 give 0x12345678 on any host
    // byte order.
    return (uint)p[0] | ((uint)p[1] << 8) | ((uint)p[2] << 16) | ((uint)p[3] << 24);
}
} // namespace

nBinScriptServer::nBinScriptServer() :
    fileBuffer(nullptr),
    filePointer(nullptr),
    fileEnd(nullptr)
{
}

nBinScriptServer::~nBinScriptServer()
{
    this->ReleaseFileBuffer();
}

void
nBinScriptServer::ReleaseFileBuffer()
{
    Memory::Free(Memory::ScratchHeap, this->fileBuffer);
    // The pointers are cleared along with the memory because RunScript insists on a null buffer
    // when it starts.
    this->fileBuffer = nullptr;
    this->filePointer = nullptr;
    this->fileEnd = nullptr;
}

//------------------------------------------------------------------------------
//  Reading
//------------------------------------------------------------------------------

bool
nBinScriptServer::RunScript(const char* filename, nString& result)
{
    // The buffer and read position belong to the server object, so a script command must not start
    // another script on this same server while one is loading.
    n_assert(0 == this->fileBuffer);
    result.Clear();

    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(filename));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        n_printf("nBinScriptServer::RunScript(): could not open file '%s'\n", filename);
        return false;
    }
    int size = stream->GetSize();
    // An empty file still gets one byte, which avoids a request for zero bytes; the header check
    // then rejects it.
    this->fileBuffer = static_cast<unsigned char*>(Memory::Alloc(Memory::ScratchHeap, size > 0 ? size : 1));
    int numRead = 0;
    // Read may deliver less than was asked for, so it is repeated until the size is reached or
    // nothing more arrives.
    while (numRead < size)
    {
        int n = stream->Read(this->fileBuffer + numRead, size - numRead);
        if (n <= 0)
        {
            break;
        }
        numRead += n;
    }
    stream->Close();
    this->filePointer = this->fileBuffer;
    // The end is set by the bytes actually read, not by the reported size, so the parser stays out
    // of unfilled memory.
    this->fileEnd = this->fileBuffer + numRead;

    if (!this->GetHeader())
    {
        n_printf("nBinScriptServer::RunScript(): '%s' not a NOB0 file!\n", filename);
        this->ReleaseFileBuffer();
        return false;
    }

    // Kept for the message ReadBlock prints when a command's arguments are missing.
    this->fileName = filename;
    nKernelServer* kernelServer = nKernelServer::Instance();
    // Blocks change the current object as they run; pushing it here and popping it after the loop
    // gives the caller its own back.
    kernelServer->PushCwd(kernelServer->GetCwd());
    while (this->ReadBlock())
    {
    }
    kernelServer->PopCwd();
    // a load stopped early leaves the read position before the end
    bool complete = this->filePointer == this->fileEnd;
    this->ReleaseFileBuffer();
    return complete;
}

bool
nBinScriptServer::GetHeader()
{
    int magic;
    if (!this->GetInt(magic))
    {
        return false;
    }
    if ((uint)magic != Magic)
    {
        n_printf("nBinScriptServer::GetHeader(): not a binary Halcyr persistent object file!\n");
        return false;
    }
    // The header text lands in the shared string buffer and is overwritten by the next string that
    // is read.
    return this->GetString(this->strBuf0);
}

bool
nBinScriptServer::ReadBlock()
{
    int code;
    // Running out of data exactly between two blocks is the normal end of the load.
    if (!this->GetInt(code))
    {
        return false;
    }
    nKernelServer* kernelServer = nKernelServer::Instance();
    bool notEof;
    if ((uint)code == NewObjectCode)
    {
        // The class name comes first and the object name second, in the order WriteNewObject puts
        // them.
        notEof = this->GetString(this->strBuf0);
        n_assert(notEof);
        notEof = this->GetString(this->strBuf1);
        n_assert(notEof);
        nRoot* obj = kernelServer->New(this->strBuf0.Get(), this->strBuf1.Get());
        // The new object becomes current, so the commands that follow go to it until another block
        // selects something else.
        kernelServer->SetCwd(obj);
    }
    else if ((uint)code == SelectCode)
    {
        notEof = this->GetString(this->strBuf0);
        n_assert(notEof);
        nRoot* obj = kernelServer->Lookup(this->strBuf0.Get());
        if (!obj)
        {
            n_error("nBinScriptServer::ReadBlock(): '_sel %s' failed!\n", this->strBuf0.Get());
        }
        kernelServer->SetCwd(obj);
    }
    else
    {
        nRoot* obj = kernelServer->GetCwd();
        n_assert(obj);
        // A code that is neither of the two special ones is a command id, looked up in the class
        // of the current object.
        nCmdProto* proto = obj->GetClass()->FindCmdById((uint)code);
        ushort length;
        if (proto)
        {
            nCmd* cmd = proto->NewCmd();
            n_assert(cmd);
            // For a known command the length is read only to get past it; the prototype decides
            // how many bytes the arguments take.
            notEof = this->GetShort(length);
            n_assert(notEof);
            bool complete = this->GetInArgs(cmd);
            if (complete)
            {
                obj->Dispatch(cmd);
            }
            // The command is given back to its prototype on both paths, before the early return.
            proto->RelCmd(cmd);
            if (!complete)
            {
                // a command without its arguments would run with the values of an earlier call
                n_printf("nBinScriptServer::ReadBlock(): arguments of command '%s' missing at the end of '%s'!\n",
                         proto->GetName(), this->fileName.Get());
                return false;
            }
        }
        else
        {
            notEof = this->GetShort(length);
            n_assert(notEof);
            n_assert_text(length <= (this->fileEnd - this->filePointer), "this->filePointer <= this->fileEnd");
            // A command the class does not know is skipped by its stored length, so the blocks
            // after it can still be read.
            this->filePointer += length;
        }
    }
    return true;
}

bool
nBinScriptServer::GetInArgs(nCmd* cmd)
{
    n_assert(cmd);
    // In() steps through the arguments, so the command has to start from the first one.
    cmd->Rewind();
    nKernelServer* kernelServer = nKernelServer::Instance();
    int numInArgs = cmd->GetNumInArgs();
    for (int index = 0; index < numInArgs; index++)
    {
        nArg* arg = cmd->In();
        switch (arg->GetType())
        {
            case nArg::Int:
            {
                int val;
                if (!this->GetInt(val)) return false;
                arg->SetInt(val);
                break;
            }
            case nArg::Float:
            {
                float val;
                if (!this->GetFloat(val)) return false;
                arg->SetFloat(val);
                break;
            }
            case nArg::Bool:
            {
                bool val;
                if (!this->GetBool(val)) return false;
                arg->SetBool(val);
                break;
            }
            case nArg::String:
                if (!this->GetString(this->strBuf0)) return false;
                arg->SetString(this->strBuf0.Get());
                break;
            case nArg::Object:
                if (!this->GetString(this->strBuf0)) return false;
                // The text "null" stands for no object; other text is looked up as an object name.
                arg->SetObject(("null" == this->strBuf0) ? nullptr : kernelServer->Lookup(this->strBuf0.Get()));
                break;
            case nArg::Void:
                break;
            default:
                n_error("nBinScriptServer::GetInArgs(): unsupported data type!");
        }
    }
    return true;
}

bool
nBinScriptServer::GetInt(int& val)
{
    // Being exactly at the end is reported as false, while one to three leftover bytes trip the
    // assertion below. The other readers of fixed-size values draw the same line.
    if (this->filePointer >= this->fileEnd)
    {
        return false;
    }
    n_assert_text((this->fileEnd - this->filePointer) >= (ptrdiff_t)sizeof(int32_t),
                  "(this->filePointer + sizeof(int)) <= this->fileEnd");
    val = (int)DecodeUInt(this->filePointer);
    this->filePointer += sizeof(int32_t);
    return true;
}

bool
nBinScriptServer::GetShort(ushort& val)
{
    if (this->filePointer >= this->fileEnd)
    {
        return false;
    }
    n_assert_text((this->fileEnd - this->filePointer) >= (ptrdiff_t)sizeof(uint16_t),
                  "(this->filePointer + sizeof(short)) <= this->fileEnd");
    // The low byte comes first: 34 12 is read as 0x1234, which is 4660.
    val = (ushort)(this->filePointer[0] | (this->filePointer[1] << 8));
    this->filePointer += sizeof(uint16_t);
    return true;
}

bool
nBinScriptServer::GetFloat(float& val)
{
    if (this->filePointer >= this->fileEnd)
    {
        return false;
    }
    n_assert_text((this->fileEnd - this->filePointer) >= (ptrdiff_t)sizeof(float),
                  "(this->filePointer + sizeof(float)) <= this->fileEnd");
    uint bits = DecodeUInt(this->filePointer);
    // Copying the bits keeps the float exact and avoids reading an integer through a float
    // pointer, which the language does not allow.
    memcpy(&val, &bits, sizeof(float));
    this->filePointer += sizeof(float);
    return true;
}

bool
nBinScriptServer::GetBool(bool& val)
{
    if (this->filePointer >= this->fileEnd)
    {
        return false;
    }
    n_assert_text((this->fileEnd - this->filePointer) >= 1, "(this->filePointer + 1) <= this->fileEnd");
    // Nonzero bytes count as true, although the writer only produces 0 and 1.
    val = 0 != *this->filePointer++;
    return true;
}

bool
nBinScriptServer::GetString(nString& str)
{
    if (this->filePointer >= this->fileEnd)
    {
        return false;
    }
    n_assert_text((this->fileEnd - this->filePointer) >= (ptrdiff_t)sizeof(uint16_t),
                  "(this->filePointer + sizeof(ushort)) <= this->fileEnd");
    // The length is a byte count without a terminator, so "abc" is stored as 03 00 followed by
    // three characters.
    int strLen = this->filePointer[0] | (this->filePointer[1] << 8);
    this->filePointer += sizeof(uint16_t);
    // an empty string is complete once its length is read, even at the end of the file
    if (0 == strLen)
    {
        str.Set("", 0);
        return true;
    }
    if (this->filePointer >= this->fileEnd)
    {
        return false;
    }
    n_assert_text((this->fileEnd - this->filePointer) >= strLen, "(this->filePointer + strLen) <= this->fileEnd");
    // The length is passed along because the characters in the buffer are followed directly by the
    // next value, not by a zero.
    str.Set(reinterpret_cast<const char*>(this->filePointer), strLen);
    this->filePointer += strLen;
    return true;
}

//------------------------------------------------------------------------------
//  Writing
//------------------------------------------------------------------------------

void
nBinScriptServer::PutInt(const Ptr<IO::Stream>& stream, uint val)
{
    // Splitting the value by shifts fixes the low byte first whatever the host's byte order,
    // matching DecodeUInt.
    unsigned char bytes[4] = { (unsigned char)val, (unsigned char)(val >> 8), (unsigned char)(val >> 16),
                               (unsigned char)(val >> 24) };
    stream->Write(bytes, sizeof(bytes));
}

void
nBinScriptServer::PutShort(const Ptr<IO::Stream>& stream, ushort val)
{
    unsigned char bytes[2] = { (unsigned char)val, (unsigned char)(val >> 8) };
    stream->Write(bytes, sizeof(bytes));
}

int
nBinScriptServer::StringLength(const char* str)
{
    n_assert(str);
    size_t len = strlen(str);
    // the length field has 16 bits
    n_assert(len <= 0xffff);
    return (int)len;
}

void
nBinScriptServer::PutString(const Ptr<IO::Stream>& stream, const char* str)
{
    int len = StringLength(str);
    PutShort(stream, (ushort)len);
    if (len > 0)
    {
        stream->Write(str, len);
    }
}

Ptr<IO::Stream>
nBinScriptServer::WriteBegin(const char* filename, nRoot* obj)
{
    n_assert(filename);
    n_assert(obj);
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(filename));
    stream->SetAccessMode(IO::Stream::WriteAccess);
    if (!stream->Open())
    {
        n_printf("nBinScriptServer::WriteBegin(): failed to open file '%s' for writing!\n", filename);
        // A null stream tells the caller that the file could not be opened; the write methods need
        // a valid one.
        return Ptr<IO::Stream>();
    }
    nString header;
    header.Format(HeaderFormat, obj->GetClass()->GetName());
    // Magic number and header string go out in the order GetHeader expects them.
    PutInt(stream, Magic);
    PutString(stream, header.Get());
    return stream;
}

bool
nBinScriptServer::WriteNewObject(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner)
{
    n_assert(obj);
    n_assert(owner);
    PutInt(stream, NewObjectCode);
    PutString(stream, obj->GetClass()->GetName());
    PutString(stream, obj->GetName());
    return true;
}

bool
nBinScriptServer::WriteSelectObject(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner)
{
    n_assert(obj);
    n_assert(owner);
    // In other select modes nothing is written, yet the call still counts as a success.
    if (0 == this->selectMode)
    {
        PutInt(stream, SelectCode);
        // The path leads from the owner to the object, so it is meant to be resolved while the
        // owner is current.
        PutString(stream, owner->GetRelPath(obj).Get());
    }
    return true;
}

bool
nBinScriptServer::WriteObjectEnd(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner)
{
    n_assert(obj);
    n_assert(owner);
    // Selecting the owner again ends the object's section; unlike WriteSelectObject this does not
    // depend on the select mode.
    PutInt(stream, SelectCode);
    PutString(stream, obj->GetRelPath(owner).Get());
    return true;
}

bool
nBinScriptServer::WriteCmd(const Ptr<IO::Stream>& stream, nCmd* cmd)
{
    n_assert(cmd);
    // The length stands in front of the arguments in the file, so it has to be worked out in a
    // pass of its own.
    int length = this->GetArgLength(cmd);
    PutInt(stream, cmd->GetId());
    PutShort(stream, (ushort)length);
    // The length pass has already stepped through the arguments, so the command is rewound before
    // they are written.
    cmd->Rewind();
    int numInArgs = cmd->GetNumInArgs();
    for (int index = 0; index < numInArgs; index++)
    {
        nArg* arg = cmd->In();
        switch (arg->GetType())
        {
            case nArg::Int:
                PutInt(stream, (uint)arg->GetI());
                break;
            case nArg::Float:
            {
                float f = arg->GetF();
                uint bits;
                // The float's bit pattern is written as an integer; 1.0 is 0x3f800000 and goes out
                // as 00 00 80 3f.
                memcpy(&bits, &f, sizeof(bits));
                PutInt(stream, bits);
                break;
            }
            case nArg::String:
                PutString(stream, arg->GetS());
                break;
            case nArg::Bool:
            {
                unsigned char b = arg->GetB() ? 1 : 0;
                stream->Write(&b, 1);
                break;
            }
            case nArg::Object:
            {
                nRoot* o = arg->GetO();
                // The temporary name string lives until the end of this statement, which is long
                // enough for PutString to use its characters.
                PutString(stream, o ? o->GetFullName().Get() : "null");
                break;
            }
            case nArg::Void:
                break;
            default:
                n_error("nBinScriptServer::WriteCmd(): unsupported data type!");
        }
    }
    return true;
}

bool
nBinScriptServer::WriteFileEnd(const Ptr<IO::Stream>& stream)
{
    stream->Close();
    return true;
}

int
nBinScriptServer::GetArgLength(nCmd* cmd)
{
    cmd->Rewind();
    // Counts the bytes WriteCmd will produce, so both switches must agree for each type. An int, a
    // bool and the string "abc" give 4 + 1 + (2 + 3) = 10.
    int len = 0;
    int numInArgs = cmd->GetNumInArgs();
    for (int index = 0; index < numInArgs; index++)
    {
        nArg* arg = cmd->In();
        switch (arg->GetType())
        {
            case nArg::Int:
            case nArg::Float:
                len += 4;
                break;
            case nArg::Bool:
                len += 1;
                break;
            case nArg::String:
                len += 2 + StringLength(arg->GetS());
                break;
            case nArg::Object:
            {
                nRoot* o = arg->GetO();
                // Two bytes of length plus the name; 4 is the number of characters in "null".
                len += 2 + (o ? o->GetFullName().Length() : 4);
                break;
            }
            case nArg::Void:
                break;
            default:
                n_error("nBinScriptServer::GetArgLength(): unsupported data type!");
        }
    }
    // The total must stay below 32768, which also guarantees that the cast to 16 bits in WriteCmd
    // loses nothing. A command with a single string can therefore carry at most 32765 characters,
    // less than StringLength alone would allow.
    n_assert(len < (1<<15));
    return len;
}
