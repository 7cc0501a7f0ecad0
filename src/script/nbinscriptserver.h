#pragma once
//------------------------------------------------------------------------------
//  nBinScriptServer
//
//  Reads and writes binary object files: the magic 'NOB0', a header text
//  naming the loader and the top object's class, then records that create
//  objects, select objects and call commands. All numbers little-endian;
//  a string is a 16-bit length and its bytes.
//------------------------------------------------------------------------------
#include "kernel/nscriptserver.h"
#include "util/nstring.h"

class nBinScriptServer : public nScriptServer
{
public:
    /// the file magic 'NOB0'
    static const uint Magic = 0x4E4F4230;
    /// record code of a new object '_new'
    static const uint NewObjectCode = 0x5F6E6577;
    /// record code of a selection '_sel'
    static const uint SelectCode = 0x5F73656C;

    /// no file being read
    nBinScriptServer();
    /// frees a file buffer left over
    virtual ~nBinScriptServer();

    /// read a whole file and run its records under the current working object
    virtual bool RunScript(const char* filename, nString& result) override;
    /// open a file and write the magic and the header
    virtual Ptr<IO::Stream> WriteBegin(const char* filename, nRoot* obj) override;
    /// write a new-object record
    virtual bool WriteNewObject(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner) override;
    /// write a select record from the owner to the object
    virtual bool WriteSelectObject(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner) override;
    /// write a command record
    virtual bool WriteCmd(const Ptr<IO::Stream>& stream, nCmd* cmd) override;
    /// write a select record from the object back to its owner
    virtual bool WriteObjectEnd(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner) override;
    /// close the file
    virtual bool WriteFileEnd(const Ptr<IO::Stream>& stream) override;

    /// the encoded size of a call's inputs
    int GetArgLength(nCmd* cmd);

private:
    /// read and check the magic and the header text
    bool GetHeader();
    /// read the inputs of a call; false when the file ended before them
    bool GetInArgs(nCmd* cmd);
    /// read and run one record; false at the end of the file or when the load stops
    bool ReadBlock();
    /// free the file buffer
    void ReleaseFileBuffer();

    /// read a 32-bit integer; false when no data is left
    bool GetInt(int& val);
    /// read a 16-bit length; false when no data is left
    bool GetShort(ushort& val);
    /// read a float; false when no data is left
    bool GetFloat(float& val);
    /// read a bool; false when no data is left
    bool GetBool(bool& val);
    /// read a string; false when no data is left
    bool GetString(nString& str);

    /// write a 32-bit integer
    static void PutInt(const Ptr<IO::Stream>& stream, uint val);
    /// write a 16-bit integer
    static void PutShort(const Ptr<IO::Stream>& stream, ushort val);
    /// write a string
    static void PutString(const Ptr<IO::Stream>& stream, const char* str);
    /// the encoded size of a string
    static int StringLength(const char* str);

    unsigned char* fileBuffer;
    const unsigned char* filePointer;
    const unsigned char* fileEnd;
    nString fileName;
    nString strBuf0;
    nString strBuf1;
};
