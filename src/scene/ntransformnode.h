#pragma once
//------------------------------------------------------------------------------
//  nTransformNode
//
//  A scene node that places its subtree in space. While attached it opens a
//  group on the scene server, computes its world matrix from its parent's
//  (optionally turned towards the viewer or relative to it) and attaches
//  its children inside the group. An inactive node attaches nothing.
//------------------------------------------------------------------------------
#include "mathlib/quaternion.h"
#include "scene/nodetransform.h"
#include "scene/nscenenode.h"

class nTransformNode : public nSceneNode
{
public:
    /// behaviour flags
    enum Flag
    {
        Active = (1 << 0),
        LockViewer = (1 << 1),
        Sprite = (1 << 2),
        Billboard = (1 << 3),
        ViewSpace = (1 << 4),
        IgnoreParent = (1 << 5),
    };

    /// active, identity transformation
    nTransformNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// open a group, attach the children inside it, close it
    virtual bool Attach(nSceneServer* sceneServer, nRenderContext* renderContext) override;
    /// true
    virtual bool HasTransform() const override;
    /// compute the world matrix into the scene server's current group
    virtual bool RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext,
                                 const matrix44& parentMatrix) override;

    /// set and lock the local matrix
    void SetMatrix(const matrix44& m);
    /// the local matrix
    const matrix44& GetTransform();
    /// the transformation
    NodeTransform& GetNodeTransform();

    /// set or clear Active
    void SetActive(bool b);
    /// true when Active is set
    bool IsActive() const;
    /// set or clear LockViewer
    void SetLockViewer(bool b);
    /// true when LockViewer is set
    bool IsLockViewer() const;
    /// set or clear IgnoreParent
    void SetIgnoreParent(bool b);
    /// true when IgnoreParent is set
    bool IsParentIgnored() const;
    /// set or clear Sprite
    void SetSprite(bool b);
    /// true when Sprite is set
    bool IsSprite() const;
    /// set or clear Billboard
    void SetBillboard(bool b);
    /// true when Billboard is set
    bool IsBillboard() const;
    /// set or clear ViewSpace
    void SetViewSpace(bool b);
    /// true when ViewSpace is set
    bool IsViewSpace() const;

    /// set the translation
    void SetPosition(const vector3& v);
    /// the translation
    const vector3& GetPosition() const;
    /// set the Euler angles in radians (selects Euler mode)
    void SetEuler(const vector3& v);
    /// the Euler angles in radians
    const vector3& GetEuler() const;
    /// set the rotation quaternion (selects quaternion mode)
    void SetQuat(const quaternion& q);
    /// the rotation quaternion
    const quaternion& GetQuat() const;
    /// set the scale
    void SetScale(const vector3& v);
    /// the scale
    const vector3& GetScale() const;
    /// set the scale pivot
    void SetScalePivot(const vector3& v);
    /// the scale pivot
    const vector3& GetScalePivot() const;
    /// set the rotate pivot, without a balancing translation
    void SetRotatePivot(const vector3& v);
    /// the rotate pivot
    const vector3& GetRotatePivot() const;
    /// true when a scale pivot is set
    bool HasScalePivot() const;
    /// true when a rotate pivot is set
    bool HasRotatePivot() const;

    /// degrees to radians as the commands convert them, in single precision
    static float DegToRad(float deg);
    /// radians to degrees as the commands convert them, in single precision
    static float RadToDeg(float rad);

protected:
    /// set or clear a flag
    void SetFlag(Flag f, bool b);
    /// true when a flag is set
    bool GetFlag(Flag f) const;

    NodeTransform transform;
    ushort flags;
};

inline void
nTransformNode::SetFlag(Flag f, bool b)
{
    this->flags = b ? (ushort)(this->flags | f) : (ushort)(this->flags & ~f);
}

inline bool
nTransformNode::GetFlag(Flag f) const
{
    return 0 != (this->flags & f);
}

inline float
nTransformNode::DegToRad(float deg)
{
    return deg * 3.1415927f / 180.0f;
}

inline float
nTransformNode::RadToDeg(float rad)
{
    return rad * 180.0f / 3.1415927f;
}

inline NodeTransform&
nTransformNode::GetNodeTransform()
{
    return this->transform;
}

inline const matrix44&
nTransformNode::GetTransform()
{
    return this->transform.GetMatrix();
}

inline void
nTransformNode::SetActive(bool b)
{
    this->SetFlag(Active, b);
}

inline bool
nTransformNode::IsActive() const
{
    return this->GetFlag(Active);
}

inline void
nTransformNode::SetLockViewer(bool b)
{
    this->SetFlag(LockViewer, b);
}

inline bool
nTransformNode::IsLockViewer() const
{
    return this->GetFlag(LockViewer);
}

inline void
nTransformNode::SetIgnoreParent(bool b)
{
    this->SetFlag(IgnoreParent, b);
}

inline bool
nTransformNode::IsParentIgnored() const
{
    return this->GetFlag(IgnoreParent);
}

inline void
nTransformNode::SetSprite(bool b)
{
    this->SetFlag(Sprite, b);
}

inline bool
nTransformNode::IsSprite() const
{
    return this->GetFlag(Sprite);
}

inline void
nTransformNode::SetBillboard(bool b)
{
    this->SetFlag(Billboard, b);
}

inline bool
nTransformNode::IsBillboard() const
{
    return this->GetFlag(Billboard);
}

inline void
nTransformNode::SetViewSpace(bool b)
{
    this->SetFlag(ViewSpace, b);
}

inline bool
nTransformNode::IsViewSpace() const
{
    return this->GetFlag(ViewSpace);
}

inline void
nTransformNode::SetPosition(const vector3& v)
{
    this->transform.SetTranslation(v);
}

inline const vector3&
nTransformNode::GetPosition() const
{
    return this->transform.GetTranslation();
}

inline void
nTransformNode::SetEuler(const vector3& v)
{
    this->transform.SetEuler(v);
}

inline const vector3&
nTransformNode::GetEuler() const
{
    return this->transform.GetEuler();
}

inline void
nTransformNode::SetQuat(const quaternion& q)
{
    this->transform.SetQuat(q);
}

inline const quaternion&
nTransformNode::GetQuat() const
{
    return this->transform.GetQuat();
}

inline void
nTransformNode::SetScale(const vector3& v)
{
    this->transform.SetScale(v);
}

inline const vector3&
nTransformNode::GetScale() const
{
    return this->transform.GetScale();
}

inline void
nTransformNode::SetScalePivot(const vector3& v)
{
    this->transform.SetScalePivot(v);
}

inline const vector3&
nTransformNode::GetScalePivot() const
{
    return this->transform.GetScalePivot();
}

inline void
nTransformNode::SetRotatePivot(const vector3& v)
{
    this->transform.SetRotatePivot(v, false);
}

inline const vector3&
nTransformNode::GetRotatePivot() const
{
    return this->transform.GetRotatePivot();
}

inline bool
nTransformNode::HasScalePivot() const
{
    return this->transform.HasScalePivot();
}

inline bool
nTransformNode::HasRotatePivot() const
{
    return this->transform.HasRotatePivot();
}
