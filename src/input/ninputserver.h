#pragma once
//------------------------------------------------------------------------------
//  nInputServer
//
//  The engine's input server: the frame's list of input events, the device
//  descriptions under /sys/share/input/devs, the mappings from events to
//  named input states or script commands, the mouse settings and the event
//  log. Its subclass reads the devices and calls Trigger once a frame.
//------------------------------------------------------------------------------
#include "input/ninputevent.h"
#include "kernel/nautoref.h"
#include "kernel/nroot.h"
#include "util/nhashlist.h"
#include "util/nlist.h"

class nInputMapping;
class nInputState;
class nScriptServer;

class nInputServer : public nRoot
{
public:
    /// the devices directory and the default keyboard and mouse descriptions
    nInputServer();
    /// frees the events, the mappings and the states
    virtual ~nInputServer();
    /// the one input server
    static nInputServer* Instance();

    /// a new unlinked event of type NoInput
    nInputEvent* NewEvent();
    /// unlink an event when linked and delete it
    void ReleaseEvent(nInputEvent* e);
    /// append an event to the list
    void LinkEvent(nInputEvent* e);
    /// remove an event from the list
    void UnlinkEvent(nInputEvent* e);
    /// the first event, null when none
    nInputEvent* FirstEvent() const;
    /// the event after one, null at the end
    nInputEvent* NextEvent(const nInputEvent* e) const;
    /// delete every event
    void FlushEvents();
    /// delete every event and clear every mapping's and state's values
    void FlushInput();

    /// once a frame: log, evaluate the mappings, run their commands, track the mouse
    virtual void Trigger();

    /// start naming the mappings to keep
    void BeginMap();
    /// map an event string ("dev:channel.modifier") to a state or "script:command"
    bool Map(const char* ie_str, const char* is_str);
    /// delete the mappings not named since BeginMap
    void EndMap();
    /// the slider of a state, 0 when there is none
    float GetSlider(const char* name) const;
    /// the button of a state, false when there is none
    bool GetButton(const char* name) const;
    /// a state by name, null when none
    nInputState* FindState(const char* n) const;
    /// a new state of a name
    nInputState* CreateState(const char* n);
    /// a mapping lets go of its state; the last one deletes it
    void ReleaseState(nInputState* state);

    /// set the factor of relative mouse values
    void SetMouseFactor(float f);
    /// the factor of relative mouse values
    float GetMouseFactor() const;
    /// invert the relative mouse's y axis
    void SetInvertMouse(bool b);
    /// true when the relative mouse's y axis is inverted
    bool GetInvertMouse() const;
    /// the relative position of the last mouse move
    void GetMousePos(float& x, float& y) const;

    /// turn the event log on
    void StartLogging();
    /// turn the event log off
    void StopLogging();
    /// true while the event log is on
    bool IsLogging() const;
    /// print every event of the list
    void LogEvents();
    /// print one event
    void LogEvent(const nInputEvent* e);

    /// the window got the focus: every mapping sees an up, sliders 0
    void ObtainFocus();
    /// the window lost the focus: pressed mappings see an up, sliders 0
    void LoseFocus();

    /// the value of a name in a channel description, 0 when missing
    static int GetChannelValue(const char* chnStr, const char* name);
    /// true when an event matches a filter
    static bool EventMatches(const nInputEvent* filter, const nInputEvent* event);
    /// create a channel "devid=%d type=%d <key>=%d" in the current object
    static void ExportChannel(const char* name, int devId, int type, const char* key, int value);
    /// fill a filter from "device:channel"
    bool ParseInputEvent(const char* str, nInputEvent* filter);

    /// most commands queued in one frame
    static const int MaxScriptCommands = 16;

private:
    /// the first mapping, null when none
    nInputMapping* FirstMapping() const;
    /// the mapping after one, null at the end
    static nInputMapping* NextMapping(const nInputMapping* m);
    /// describe the keyboard of the window messages
    void ExportDefaultKeyboard();
    /// describe the mouse of the window messages
    void ExportDefaultMouse();
    /// update every mapping's button bits from this frame's events
    void UpdateMappings();
    /// fire the commands and states of the mappings
    void EvaluateMappings();
    /// run and free the queued commands
    void RunScriptCommands();
    /// the last relative position of the window mouse's moves
    void UpdateMousePos();
    /// append an event of a type without further fields
    void PutFocusEvent(nInputEvent::Type type);
    /// the mapping of a name, made from the event string when new; null on a bad string
    nInputMapping* FindOrCreateMapping(const char* name, const char* ie_str, const char* is_str);

    static nInputServer* Singleton;

    nAutoRef<nScriptServer> refScriptServer;
    nRef<nRoot> refStatesDir;
    nRef<nRoot> refInputDir;
    nList events;
    bool logging;
    bool in_begin_map;
    nHashList mappings;
    nHashList states;
    nString scriptQueue[MaxScriptCommands];
    int act_script;
    float mouseFactor;
    bool mouseInvert;
    float mousePosX;
    float mousePosY;
};
