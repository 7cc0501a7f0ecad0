#pragma once
//------------------------------------------------------------------------------
//  VFX::Bank
//
//  The effect bank: named graphics-effect templates read from the first
//  table of a spreadsheet with the columns "Name", "File", "Timeout" and
//  the optional "Hotspot". Effects are made as copies of a template.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/nstring.h"
#include "xml/nxmlspreadsheet.h"

namespace VFX
{
class Effect;
class GraphicsEffect;

class Bank : public Foundation::RefCounted
{
    FrameworkDeclareClass(Bank);

public:
    /// constructor, empty
    Bank();

    /// read the templates from the spreadsheet
    virtual bool Open();
    /// close the spreadsheet; the templates stay
    virtual void Close();
    /// add a template; an empty resource name adds nothing
    virtual void AddGraphicsEffect(const nString& effectName, const nString& resourceName, double duration, double hotspot);
    /// a new graphics effect copied from a template and placed at a transform, null without such a template
    virtual Ptr<GraphicsEffect> CreateEffect(const nString& templateEffectName, const matrix44& transform);

    /// set the spreadsheet's file name
    void SetFilename(const nString& name);
    /// the spreadsheet's file name
    const nString& GetFilename() const;
    /// the first template of a name, or null
    Effect* FindEffect(const nString& name) const;
    /// number of templates
    int GetNumEffects() const;

protected:
    /// destructor
    virtual ~Bank();

private:
    Util::Array<Ptr<Effect>> effects;
    nXmlSpreadSheet xmlSpreadSheet;
};
} // namespace VFX
