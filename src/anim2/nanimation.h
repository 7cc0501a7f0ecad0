#pragma once
//------------------------------------------------------------------------------
//  nAnimation
//
//  Base of the animation resources: groups of curves sampled by time, one
//  group per clip. Each group carries its key timing, loop type, curves, the
//  named values of its metadata text and the hotspots that text defines.
//  Concrete classes hold the keys and implement SampleCurves.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"
#include "resource/nresource.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/fixedarray.h"
#include "util/nstring.h"
#include "util/nvariant.h"

class nAnimation : public nResource
{
public:
    /// how sampling treats times outside a group
    enum LoopType : int
    {
        Clamp = 0,
        Repeat = 1,
    };

    /// one event emitted for a hotspot
    struct AnimEvent
    {
        nString name;
        double time = 0.0;
        float weight = 0.0f;
    };

    /// one animated value of a group
    class Curve
    {
    public:
        /// how keys are interpolated
        enum IpolType : int
        {
            None = 0,
            Step = 1,
            Quat = 2,
            Linear = 3,
        };

        /// a constant curve without interpolation type
        Curve();
        /// set the interpolation type; None is not allowed
        void SetIpolType(IpolType t);
        /// the interpolation type
        IpolType GetIpolType() const;
        /// set the value of a curve without keys
        void SetConstValue(const vector4& v);
        /// the value of a curve without keys
        const vector4& GetConstValue() const;
        /// set the index of the first key in the key block, -1 for a constant curve
        void SetFirstKeyIndex(int i);
        /// the index of the first key, -1 for a constant curve
        int GetFirstKeyIndex() const;
        /// set whether the curve changes over time
        void SetIsAnimated(int b);
        /// non-zero when the curve changes over time
        int IsAnimated() const;

    private:
        IpolType ipolType;
        vector4 constValue;
        int firstKeyIndex;
        int isAnimated;
    };

    /// the curves of one clip with their timing, metadata and hotspots
    class Group
    {
    public:
        /// no keys, no curves, Repeat
        Group();

        /// set the frame number of the first key
        void SetStartFrame(int f);
        /// the frame number of the first key
        int GetStartFrame() const;
        /// set the number of keys of each keyed curve
        void SetNumKeys(int n);
        /// the number of keys of each keyed curve
        int GetNumKeys() const;
        /// set the distance between two keys of one curve in the key block
        void SetKeyStride(int s);
        /// the distance between two keys of one curve in the key block
        int GetKeyStride() const;
        /// set the seconds per key
        void SetKeyTime(float t);
        /// the seconds per key
        float GetKeyTime() const;
        /// set the loop type
        void SetLoopType(LoopType t);
        /// the loop type
        LoopType GetLoopType() const;
        /// set the fade length in keys
        void SetFadeInFrames(float f);
        /// the fade length in keys
        float GetFadeInFrames() const;
        /// key count times key time
        float GetDuration() const;
        /// replace the curves by a number of constant curves
        void SetNumCurves(int n);
        /// number of curves
        int GetNumCurves() const;
        /// the curve at an index
        Curve& GetCurveAt(int index) const;

        /// parse a metadata text into the metadata and rebuild the hotspots; false when the text is malformed
        bool SetMetaData(const nString& text);
        /// the named values of the metadata text
        const Util::Dictionary<nString, nVariant>& GetMetaData() const;
        /// add the hotspots of the metadata entry "Hotspot"
        void BuildHotspots();
        /// hotspot names by time in seconds, sorted by time
        const Util::Dictionary<double, Util::Array<nString>>& GetHotspots() const;
        /// append the events of the hotspots from start (inclusive) to end (exclusive); the number of hotspot times
        int EmitAnimEvents(double startTime, double endTime, Util::Array<AnimEvent>& events) const;
        /// the two key block offsets around a time and the blend factor between them
        void TimeToIndex(float time, int& keyIndex0, int& keyIndex1, float& inbetween) const;

    private:
        /// add the times of one hotspot entry under a name
        void AddHotspotTimes(const nString& name, const nString& timesText);
        /// index of the first hotspot time not smaller than a time
        int FindHotspotIndex(double time) const;
        /// append the events of the hotspots in [from, to)
        void EmitHotspots(int from, int to, Util::Array<AnimEvent>& events) const;

        int startFrame;
        int numKeys;
        int keyStride;
        float keyTime;
        LoopType loopType;
        float fadeInFrames;
        Util::FixedArray<Curve> curves;
        Util::Dictionary<double, Util::Array<nString>> hotspots;
        Util::Dictionary<nString, nVariant> metaData;
    };

    /// no groups
    nAnimation();
    /// unloads a loaded resource
    virtual ~nAnimation();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// free the groups
    virtual void UnloadResource() override;
    /// write one value per curve of a range of a group's curves at a time; the base writes nothing
    virtual void SampleCurves(float time, int groupIndex, int firstCurveIndex, int numCurves, vector4* keyArray);

    /// replace the groups by a number of default groups
    void SetNumGroups(int n);
    /// number of groups
    int GetNumGroups() const;
    /// the group at an index
    Group& GetGroupAt(int index) const;

protected:
    Util::FixedArray<Group> groups;
};

inline
nAnimation::Curve::Curve() :
    ipolType(None),
    constValue(0.0f, 0.0f, 0.0f, 0.0f),
    firstKeyIndex(-1),
    isAnimated(1)
{
}

inline void
nAnimation::Curve::SetIpolType(IpolType t)
{
    n_assert(t != None);
    this->ipolType = t;
}

inline nAnimation::Curve::IpolType
nAnimation::Curve::GetIpolType() const
{
    return this->ipolType;
}

inline void
nAnimation::Curve::SetConstValue(const vector4& v)
{
    this->constValue = v;
}

inline const vector4&
nAnimation::Curve::GetConstValue() const
{
    return this->constValue;
}

inline void
nAnimation::Curve::SetFirstKeyIndex(int i)
{
    this->firstKeyIndex = i;
}

inline int
nAnimation::Curve::GetFirstKeyIndex() const
{
    return this->firstKeyIndex;
}

inline void
nAnimation::Curve::SetIsAnimated(int b)
{
    this->isAnimated = b;
}

inline int
nAnimation::Curve::IsAnimated() const
{
    return this->isAnimated;
}

inline void
nAnimation::Group::SetStartFrame(int f)
{
    this->startFrame = f;
}

inline int
nAnimation::Group::GetStartFrame() const
{
    return this->startFrame;
}

inline void
nAnimation::Group::SetNumKeys(int n)
{
    this->numKeys = n;
}

inline int
nAnimation::Group::GetNumKeys() const
{
    return this->numKeys;
}

inline void
nAnimation::Group::SetKeyStride(int s)
{
    this->keyStride = s;
}

inline int
nAnimation::Group::GetKeyStride() const
{
    return this->keyStride;
}

inline void
nAnimation::Group::SetKeyTime(float t)
{
    this->keyTime = t;
}

inline float
nAnimation::Group::GetKeyTime() const
{
    return this->keyTime;
}

inline void
nAnimation::Group::SetLoopType(LoopType t)
{
    this->loopType = t;
}

inline nAnimation::LoopType
nAnimation::Group::GetLoopType() const
{
    return this->loopType;
}

inline void
nAnimation::Group::SetFadeInFrames(float f)
{
    this->fadeInFrames = f;
}

inline float
nAnimation::Group::GetFadeInFrames() const
{
    return this->fadeInFrames;
}

inline float
nAnimation::Group::GetDuration() const
{
    return (float)this->numKeys * this->keyTime;
}

inline void
nAnimation::Group::SetNumCurves(int n)
{
    this->curves.SetSize(n);
}

inline int
nAnimation::Group::GetNumCurves() const
{
    return this->curves.Size();
}

inline nAnimation::Curve&
nAnimation::Group::GetCurveAt(int index) const
{
    return this->curves[index];
}

inline const Util::Dictionary<nString, nVariant>&
nAnimation::Group::GetMetaData() const
{
    return this->metaData;
}

inline const Util::Dictionary<double, Util::Array<nString>>&
nAnimation::Group::GetHotspots() const
{
    return this->hotspots;
}

inline int
nAnimation::GetNumGroups() const
{
    return this->groups.Size();
}

inline nAnimation::Group&
nAnimation::GetGroupAt(int index) const
{
    return this->groups[index];
}
