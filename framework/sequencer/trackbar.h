#pragma once
//------------------------------------------------------------------------------
//  Sequencer::TrackBar
//
//  One timed action of a track between a start and an end frame (both
//  inclusive). The base reads the attributes every track bar shares; the
//  concrete classes, registered as "Sequencer::" + their type name, do the
//  work in the virtual operations their track and sequence call. The bars
//  that place things share the placement rule kept here: curves while the
//  sequence plays or once the bar has been updated, constants before, and
//  world = local × transform × the sequence's global transformation.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "sequencer/animatedparameter.h"
#include "util/nstring.h"

#include <functional>

class nStream;
namespace Graphics
{
class Entity;
}

namespace Sequencer
{
class Track;

class TrackBar : public Foundation::RefCounted
{
    FrameworkDeclareClass(TrackBar);

public:
    /// constructor
    TrackBar();

    /// the track bar of the element's "type"; null for a missing "type" or a class that is unknown or no track bar
    static Ptr<TrackBar> Create(nStream& stream);

    /// the frame while the track bar is current
    virtual void OnFrame(float frame);
    /// first still-frame pass of a standing editor sequence
    virtual void OnEditFrame(float frame);
    /// second still-frame pass
    virtual void OnPostEditFrame(float frame);
    /// the track bar becomes current
    virtual void OnActivate();
    /// the track bar is left; marks it done
    virtual void OnDeactivate();
    /// the whole document has been read
    virtual void OnSequenceLoaded();
    /// read the class's own attributes and children; false refuses the document
    virtual bool ParseAttributes(nStream& stream);
    /// stop at once; marks it done
    virtual void Abort();
    /// release what the track bar created; drops the track
    virtual void Discard();
    /// read the element again, inactive afterwards; false when the element is refused
    virtual bool Reload(nStream& stream);
    /// the editor sequence was changed
    virtual void OnSequenceModified();
    /// after a reload, before the track is updated
    virtual void OnReloaded();
    /// after a reload, after the track was updated
    virtual void OnAfterReload();

    /// the animated translation of a bar that places something, null for other bars
    virtual const AnimatedParameter<3>* GetTranslationParameter() const;
    /// the animated rotation (radians) of a bar that turns something, null for other bars
    virtual const AnimatedParameter<3>* GetRotationParameter() const;

    /// read the common attributes; false (with a printed reason) for a missing type or a malformed guid
    bool Parse(nStream& stream);
    /// set the owning track
    void SetTrack(const Ptr<Track>& value);
    /// the owning track
    const Ptr<Track>& GetTrack() const;
    /// "Sequencer::" + the document's type
    const nString& GetType() const;
    /// set the transformation, no longer the default
    void SetTransform(const matrix44& m);
    /// the transformation
    const matrix44& GetTransform() const;
    /// true until SetTransform was called
    bool IsTransformDefault() const;
    /// the transformation becomes the owning sequence's global transformation
    void CopySequenceTransform();
    /// true when the owning sequence's position lies within the track bar's frames
    bool IsAtCurrentFrame() const;

    int GetStartFrame() const;
    int GetEndFrame() const;
    const nString& GetName() const;
    bool IsMuted() const;
    void SetMute(bool b);
    bool IsActive() const;
    void SetActive(bool b);
    bool IsDone() const;
    const nGuid& GetGuid() const;
    bool IsReloadPending() const;
    /// true when startFrame <= frame <= endFrame, compared as floats
    bool Covers(float frame) const;

protected:
    /// destructor
    virtual ~TrackBar();

    /// visit the "Attribute" children of the current element in order, skipping empty names; false when one has
    /// no "name" or the visitor refuses it
    static bool ParseAttributeList(nStream& stream, const std::function<bool(const nString& name)>& visit);

    /// true while placed things follow their curves: the owning sequence plays or the bar has been updated
    bool UsesCurves(bool updated) const;
    /// a matrix of a translation, Euler angles in radians and a scale
    static matrix44 LocalMatrix(const vector3& translation, const vector3& rotation, const vector3& scale);
    /// the local matrix of three parameters: their curves at the frame when UsesCurves(updated), else their constants
    matrix44 LocalMatrixAt(float frame, bool updated, const AnimatedParameter<3>& translation, const AnimatedParameter<3>& rotation,
        const AnimatedParameter<3>& scale) const;
    /// an editor dummy's local matrix: a translation, no rotation, a uniform scale
    static matrix44 DummyMatrix(const vector3& translation, float scale);
    /// local × transform × the owning sequence's global transformation
    matrix44 WorldMatrix(const matrix44& local) const;
    /// local × the owning sequence's global transformation
    matrix44 GlobalMatrix(const matrix44& local) const;

    /// true for a graphics resource a document may name (Graphics::Resource::Exists); a name that leaves the
    /// data folders or names nothing is printed, and the bar that names it is refused
    static bool IsGraphicsResource(const nString& name);
    /// a plain graphics entity of a resource at a matrix, in the current level and invisible
    static Ptr<Graphics::Entity> CreateHiddenEntity(const nString& resourceName, const matrix44& m, bool global);
    /// put an entity into the graphics server's current level, invisible; without a level it stays outside
    static void AttachHidden(Graphics::Entity* entity);
    /// take an entity out of its level
    static void RemoveFromLevel(Graphics::Entity* entity);
    /// true while the sequencer manager's edit mode is active
    static bool IsEditing();

private:
    int startFrame;
    int endFrame;
    nString name;
    bool mute;
    bool isActive;
    Ptr<Track> track;
    nString type;
    bool done;
    matrix44 transform;
    bool transformIsDefault;
    nGuid guid;
    bool reloadPending;
};

//------------------------------------------------------------------------------
inline const Ptr<Track>&
TrackBar::GetTrack() const
{
    return this->track;
}

inline const nString&
TrackBar::GetType() const
{
    return this->type;
}

inline const matrix44&
TrackBar::GetTransform() const
{
    return this->transform;
}

inline bool
TrackBar::IsTransformDefault() const
{
    return this->transformIsDefault;
}

inline int
TrackBar::GetStartFrame() const
{
    return this->startFrame;
}

inline int
TrackBar::GetEndFrame() const
{
    return this->endFrame;
}

inline const nString&
TrackBar::GetName() const
{
    return this->name;
}

inline bool
TrackBar::IsMuted() const
{
    return this->mute;
}

inline void
TrackBar::SetMute(bool b)
{
    this->mute = b;
}

inline bool
TrackBar::IsActive() const
{
    return this->isActive;
}

inline void
TrackBar::SetActive(bool b)
{
    this->isActive = b;
}

inline bool
TrackBar::IsDone() const
{
    return this->done;
}

inline const nGuid&
TrackBar::GetGuid() const
{
    return this->guid;
}

inline bool
TrackBar::IsReloadPending() const
{
    return this->reloadPending;
}

inline bool
TrackBar::Covers(float frame) const
{
    return ((float)this->startFrame <= frame) && (frame <= (float)this->endFrame);
}
} // namespace Sequencer
