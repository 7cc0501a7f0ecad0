#pragma once
//------------------------------------------------------------------------------
//  nStream
//
//  An XML document opened by file name, with a current node that moves by
//  paths and by child and sibling steps, and typed attribute access. Files
//  whose name ends in ".bxml" are binary XML and only read; all others are
//  text XML, which can also be built and is written back on Close. The name
//  is read through the IO server and tested and written through the engine
//  file server, so it must name the same file for both. A file that cannot
//  be read leaves the stream closed with a warning; a document is written to
//  a new file beside the old one that replaces it only when written whole,
//  so a failed write keeps the old file.
//
//  Attribute texts: bool "true"/"false" (read as true for "1", "true" and
//  "True"), int "%d", float "%.6f", vectors "%.6f" joined by ",", a matrix
//  as the x, y, z of its four rows joined by ";".
//------------------------------------------------------------------------------
#include "io/util/bxmlloaderutil.h"
#include "util/narray.h"
#include "util/nstring.h"

class TiXmlElement;
class TiXmlNode;
class matrix44;
class vector3;
class vector4;
namespace IO
{
class XmlDocument;
}

class nStream
{
public:
    /// what an open stream may do
    enum Mode
    {
        NotOpen = 0,
        Read = 1,
        Write = 2,
        ReadWrite = 3,
        String = 4,
    };

    /// closed, without a file name
    nStream();
    /// closed, with a file name
    explicit nStream(const nString& fileName);
    /// closes an open stream, writing back what was written
    virtual ~nStream();

    /// open the file; binary XML by the extension "bxml"; false and closed when an existing file cannot be read
    virtual bool Open(Mode mode);
    /// open a whole document held in a text; false when it is empty or malformed
    virtual bool OpenFromString(const nString& str);
    /// close, writing a document opened for writing back unless the changes are discarded;
    /// false with a warning when the write failed and the file keeps its previous content
    virtual bool Close(bool discardChanges = false);

    /// set the file name (assigns allowed)
    void SetFilename(const nString& name);
    /// the file name
    const nString& GetFilename() const;
    /// true while a document is open
    bool IsOpen() const;
    /// true when Open for writing found no file
    bool FileCreated() const;

    /// true when a node exists at a path
    bool HasNode(const nString& path) const;
    /// make the node at a path current; a missing node is fatal
    void SetToNode(const nString& p);
    /// move to the first child element of a name (any when empty); false and no move when none
    bool SetToFirstChild(const nString& name = "");
    /// move to the next sibling element of a name (any when empty); when none, move to the parent and return false
    bool SetToNextChild(const nString& name = "");
    /// move to the parent; false at a node without parent
    bool SetToParent();
    /// true when there is a current node (a text document may hold no element)
    bool HasCurrentNode() const;
    /// the element name of the current node
    nString GetCurrentNodeName() const;
    /// "/" and the element names from the root element down to the current node, joined by "/"
    nString GetCurrentNodePath() const;
    /// the line of the current node counted from 1, 0 without one (text documents)
    int GetCurrentNodeLineNumber() const;

    /// true when the current node has an attribute
    bool HasAttr(const nString& name) const;
    /// the attribute names of the current node, in file order
    nArray<nString> GetAttrs() const;
    /// an attribute's text; a missing attribute is fatal
    nString GetString(const nString& name) const;
    /// an attribute as bool
    bool GetBool(const nString& name) const;
    /// an attribute as int
    int GetInt(const nString& name) const;
    /// an attribute as float
    float GetFloat(const nString& name) const;
    /// an attribute as three numbers
    vector3 GetVector3(const nString& name) const;
    /// an attribute as four numbers
    vector4 GetVector4(const nString& name) const;
    /// an attribute as four rows of three numbers
    matrix44 GetMatrix44(const nString& name) const;
    /// an attribute's text, or a default when it is missing
    nString GetOptString(const nString& name, const nString& defaultValue) const;
    /// an attribute as bool, or a default
    bool GetOptBool(const nString& name, bool defaultValue) const;
    /// an attribute as int, or a default
    int GetOptInt(const nString& name, int defaultValue) const;
    /// an attribute as float, or a default
    float GetOptFloat(const nString& name, float defaultValue) const;
    /// an attribute as three numbers, or a default
    vector3 GetOptVector3(const nString& name, const vector3& defaultValue) const;
    /// an attribute as four numbers, or a default
    vector4 GetOptVector4(const nString& name, const vector4& defaultValue) const;
    /// an attribute as a matrix, or a default
    matrix44 GetOptMatrix44(const nString& name, const matrix44& defaultValue) const;
    /// true when the current element's first child is text (text documents)
    bool HasText() const;
    /// the text of the current element's first child (text documents)
    nString GetText() const;

    /// append a new element to the current node (or the document) and make it current
    bool BeginNode(const nString& name);
    /// make the parent current
    void EndNode();
    /// set an attribute's text
    void SetString(const nString& name, const nString& value);
    /// set an attribute to a bool
    void SetBool(const nString& name, bool value);
    /// set an attribute to an int
    void SetInt(const nString& name, int value);
    /// set an attribute to a float
    void SetFloat(const nString& name, float value);
    /// set an attribute to three numbers
    void SetVector3(const nString& name, const vector3& value);
    /// set an attribute to four numbers
    void SetVector4(const nString& name, const vector4& value);
    /// set an attribute to the x, y, z of a matrix's rows
    void SetMatrix44(const nString& name, const matrix44& value);

private:
    nStream(const nStream&) = delete;
    nStream& operator=(const nStream&) = delete;

    /// open a binary file into memory
    bool OpenBinary();
    /// open or create a text document
    bool OpenText(bool fileExists);
    /// write the text document through a replacement of the file; false with a warning when it failed
    bool WriteDocument();
    /// the node of a text document at a path, or null
    TiXmlNode* FindNode(const nString& path) const;
    /// assert that attributes may be set
    void CheckWritable(const nString& name) const;

    nString filename;
    Mode mode;
    bool fileCreated;
    IO::XmlDocument* xmlDocument;
    TiXmlElement* curNode;
    bool isBXML;
    IO::BXmlLoaderUtil bxmlLoader;
    void* bxmlBuffer;
};

inline void
nStream::SetFilename(const nString& name)
{
    this->filename = name;
}

inline const nString&
nStream::GetFilename() const
{
    return this->filename;
}

inline bool
nStream::FileCreated() const
{
    return this->fileCreated;
}
