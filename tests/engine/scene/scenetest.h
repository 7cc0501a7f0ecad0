#pragma once
//------------------------------------------------------------------------------
//  SceneTest
//
//  The kernel fixture with the servers scene nodes need (variables, a plain
//  graphics server, the scene server, the binary script server for object
//  files), a test animator and a test shader that record their calls, and
//  helpers to run script commands and decode saved object files.
//------------------------------------------------------------------------------
#include "engine/kernel/testnode.h"
#include "gfx2/nshader2.h"
#include "scene/nanimator.h"
#include "scene/nsceneserver.h"

#include <string>
#include <variant>
#include <vector>

/// an animator of a settable type that logs its calls
class nTestAnimator : public nAnimator
{
public:
    virtual Type GetAnimatorType() const override { return this->type; }
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;
    /// the shared time read of the animators
    bool ReadTime(nSceneNode* sceneNode, nRenderContext* renderContext, float& time) const
    {
        return this->GetChannelTime(sceneNode, renderContext, time);
    }

    Type type = InvalidType;
    /// one "name:node" entry per call, node the animated node's name
    static std::string log;
};

/// a shader that logs the float of MatDiffuse's x (or "-") per SetParams call
class nTestShader : public nShader2
{
public:
    virtual void SetParams(const nShaderParams& params) override;

    std::string log;
};

/// an input argument of a script command
using TestArg = std::variant<int, float, bool, const char*>;

class SceneTest : public KernelTest
{
protected:
    void SetUp() override;
    /// create the graphics server; a plain one unless a fixture needs a device
    virtual void CreateGfxServer();

    /// a new object of a class at a path
    template<class TYPE> TYPE* New(const char* className, const char* path)
    {
        return static_cast<TYPE*>(this->kernel->New(className, path));
    }
    /// run a command by name; the outputs as text separated by blanks (floats %g, bools 0/1, null strings "null")
    std::string Run(nRoot* obj, const char* name, const std::vector<TestArg>& in = {});
    /// save an object to a file and decode the file independently, one line per record
    std::string SaveAndDecode(nRoot* obj, const char* fileName);
    /// as SaveAndDecode, with more (or other) argument letters per command as Python dict entries
    std::string SaveAndDecodeWith(nRoot* obj, const char* fileName, const std::string& formats);

    nSceneServer* sceneServer = nullptr;
};
