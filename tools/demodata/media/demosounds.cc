//------------------------------------------------------------------------------
//  demosounds.cc
//------------------------------------------------------------------------------
#include "demosounds.h"

#include <cmath>
#include <initializer_list>

namespace Tools
{
namespace
{
using Tone = PcmSynth::Tone;
using Noise = PcmSynth::Noise;

/// seconds of one beat of the music
const float Beat = 0.5f;

/// frequency of a MIDI note number
float
NoteHz(int note)
{
    // Note 69 is 440 Hz and twelve notes double the frequency: 57 gives 220 Hz and 60 about 261.6
    // Hz.
    return 440.0f * std::pow(2.0f, (float)(note - 69) / 12.0f);
}

/// a plucked note with its octave overtone
void
Pluck(PcmSynth& s, float startBeat, float beats, int note, float amplitude, PcmSynth::Shape shape = PcmSynth::Sine)
{
    // Times come in beats and are turned into seconds here. The same tone is then added again for
    // the overtone, keeping start, length, shape and attack but at twice the pitch, 0.3 of the
    // loudness and with a faster decay.
    Tone t;
    t.start = startBeat * Beat;
    t.length = beats * Beat;
    t.fromHz = t.toHz = NoteHz(note);
    t.amplitude = amplitude;
    t.shape = shape;
    t.attack = 0.01f;
    t.decay = 2.5f;
    s.Add(t);
    t.fromHz = t.toHz = 2.0f * NoteHz(note);
    t.amplitude = 0.3f * amplitude;
    t.decay = 5.0f;
    s.Add(t);
}

/// two beats per chord: a bass note held and the chord arpeggiated in eighths over it
void
Chords(PcmSynth& s, std::initializer_list<std::initializer_list<int>> chords)
{
    // Each chord takes two beats, or one second, so four chords fill the 4 seconds that Waves
    // gives the themes.
    float beat = 0.0f;
    for (const auto& chord : chords)
    {
        // The first note counts as the root and is played an octave lower as the bass. A chord
        // must hold at least one note, as the arpeggio below divides by its size.
        const int* tones = chord.begin();
        Pluck(s, beat, 2.0f, tones[0] - 12, 0.5f, PcmSynth::Triangle);
        for (int i = 0; i < 4; i++)
        {
            // The index wraps around the chord and the fourth note goes up an octave: { 60, 64, 67
            // } plays 60, 64, 67 and then 72, over a bass of 48.
            Pluck(s, beat + 0.5f * (float)i, 0.5f, tones[i % (int)chord.size()] + (i == 3 ? 12 : 0), 0.35f);
        }
        beat += 2.0f;
    }
}

/// a rising arpeggio ending on a held chord
void
Fanfare(PcmSynth& s, std::initializer_list<int> notes)
{
    // Each note of the run takes half a beat. The second loop leaves the beat alone, so all notes
    // sound together for three beats. Four notes give 1 + 1.5 = 2.5 seconds, the length that Waves
    // lists for the intros.
    float beat = 0.0f;
    for (int note : notes)
    {
        Pluck(s, beat, 0.5f, note, 0.4f);
        beat += 0.5f;
    }
    for (int note : notes)
    {
        Pluck(s, beat, 3.0f, note, 0.25f);
    }
}

void
StartMenuIntro(PcmSynth& s)
{
    Fanfare(s, { 60, 64, 67, 72 });
}

void
StartMenuTheme(PcmSynth& s)
{
    // C major, A minor, F major and G major; the last chord leads back to the first when the theme
    // repeats.
    Chords(s, { { 60, 64, 67 }, { 57, 60, 64 }, { 53, 57, 60 }, { 55, 59, 62 } });
}

void
Level1Intro(PcmSynth& s)
{
    Fanfare(s, { 57, 60, 64, 69 });
}

void
Level1Theme(PcmSynth& s)
{
    // A minor, F major, C major and E major. The level's intro uses the notes of the first chord,
    // so the two fit together.
    Chords(s, { { 57, 60, 64 }, { 53, 57, 60 }, { 48, 52, 55 }, { 52, 56, 59 } });
}

/// a short bright blip
void
Blip(PcmSynth& s, float start, float hz, float decay, float amplitude)
{
    Tone t;
    t.start = start;
    t.length = 0.1f;
    t.fromHz = t.toHz = hz;
    t.amplitude = amplitude;
    t.attack = 0.001f;
    t.decay = decay;
    s.Add(t);
}

/// a short burst of noise
void
Crack(PcmSynth& s, float start, float length, float smoothing, float amplitude)
{
    Noise n;
    n.start = start;
    n.length = length;
    n.smoothing = smoothing;
    n.amplitude = amplitude;
    // The decay is tied to the length so that their product is always 4: a crack of 0.05 seconds
    // decays at 80 and one of 0.01 seconds at 400. Short and long cracks thus fade by the same
    // proportion.
    n.decay = 4.0f / length;
    s.Add(n);
}

/// a low thump gliding down
void
Thump(PcmSynth& s, float fromHz, float toHz, float length, float decay, float amplitude)
{
    // No start is set here, so the tone keeps the default one; Blip and Crack are the helpers that
    // can be placed in time.
    Tone t;
    t.length = length;
    t.fromHz = fromHz;
    t.toHz = toHz;
    t.amplitude = amplitude;
    t.attack = 0.002f;
    t.decay = decay;
    s.Add(t);
}

/// a rumble of dark noise
void
Rumble(PcmSynth& s, float length, float smoothing, float decay, float amplitude)
{
    Noise n;
    n.length = length;
    n.smoothing = smoothing;
    n.amplitude = amplitude;
    n.decay = decay;
    s.Add(n);
}

void
UiClick(PcmSynth& s)
{
    Blip(s, 0.0f, 1800.0f, 120.0f, 0.6f);
    Crack(s, 0.0f, 0.01f, 0.3f, 0.4f);
}

void
UiTypeWrite(PcmSynth& s)
{
    Crack(s, 0.0f, 0.03f, 0.1f, 0.6f);
    Blip(s, 0.0f, 3500.0f, 200.0f, 0.3f);
}

void
UiHover(PcmSynth& s)
{
    Tone t;
    t.length = 0.08f;
    t.fromHz = 880.0f;
    t.toHz = 1320.0f;
    t.decay = 30.0f;
    s.Add(t);
}

void
UiNoAmmo(PcmSynth& s)
{
    // Two buzzes of 0.1 seconds with a gap of 0.05 between them; the second ends at 0.25, inside
    // the wave's 0.3 seconds.
    for (float start : { 0.0f, 0.15f })
    {
        Tone t;
        t.start = start;
        t.length = 0.1f;
        t.fromHz = t.toHz = 140.0f;
        t.shape = PcmSynth::Square;
        s.Add(t);
    }
}

void
HelicopterLoop(PcmSynth& s)
{
    // whole periods in the loop's second, so its end meets its start
    Tone engine;
    engine.length = 1.0f;
    engine.fromHz = engine.toHz = 50.0f;
    engine.shape = PcmSynth::Saw;
    engine.amplitude = 0.3f;
    // A fade-in would be heard as a dip each time the loop starts again, so both layers begin at
    // full level.
    engine.attack = 0.0f;
    engine.seamless = true;
    s.Add(engine);
    Noise blades;
    blades.length = 1.0f;
    blades.smoothing = 0.85f;
    blades.amplitude = 0.8f;
    blades.attack = 0.0f;
    // Twelve whole swells fit into the one second. A fractional rate would break off in mid-swell
    // at the seam.
    blades.tremoloHz = 12.0f;
    blades.seamless = true;
    s.Add(blades);
}

void
TowerTeleport(PcmSynth& s)
{
    // Two glides over three octaves. The second reuses the first tone's settings at 1.5 times the
    // pitch from start to end, so the interval between them stays the same; it is quieter and has
    // its tremolo switched off.
    Tone t;
    t.length = 1.0f;
    t.fromHz = 200.0f;
    t.toHz = 1600.0f;
    t.tremoloHz = 8.0f;
    s.Add(t);
    t.fromHz = 300.0f;
    t.toHz = 2400.0f;
    t.amplitude = 0.2f;
    t.tremoloHz = 0.0f;
    s.Add(t);
}

/// a geared motor: a buzz gliding between two pitches over grinding noise
void
Motor(PcmSynth& s, float length, float fromHz, float toHz)
{
    Tone t;
    t.length = length;
    t.fromHz = fromHz;
    t.toHz = toHz;
    t.shape = PcmSynth::Saw;
    t.amplitude = 0.4f;
    t.attack = 0.03f;
    s.Add(t);
    Noise n;
    n.length = length;
    n.smoothing = 0.7f;
    n.amplitude = 0.3f;
    n.tremoloHz = 20.0f;
    s.Add(n);
}

void
TowerRotationLong(PcmSynth& s)
{
    Motor(s, 0.41f, 70.0f, 90.0f);
}

void
TowerRotationShort(PcmSynth& s)
{
    Motor(s, 0.48f, 90.0f, 70.0f);
}

void
TowerCanonFire(PcmSynth& s)
{
    // Three layers make the shot: a noise body, a falling thump below it and a very short crack
    // for the attack.
    Rumble(s, 0.9f, 0.6f, 6.0f, 1.0f);
    Thump(s, 70.0f, 40.0f, 0.9f, 5.0f, 0.9f);
    Crack(s, 0.0f, 0.05f, 0.0f, 0.5f);
}

void
TowerCanonRecoil(PcmSynth& s)
{
    // Each row holds frequency, decay and amplitude. The upper frequencies are not whole multiples
    // of 410 Hz, which makes the ring sound like struck metal, and they are quieter and die away
    // sooner.
    const float partials[][3] = { { 410.0f, 12.0f, 0.5f }, { 1130.0f, 18.0f, 0.3f }, { 2370.0f, 25.0f, 0.2f } };
    for (const auto& p : partials)
    {
        Tone t;
        t.length = 0.35f;
        t.fromHz = t.toHz = p[0];
        t.decay = p[1];
        t.amplitude = p[2];
        t.attack = 0.001f;
        s.Add(t);
    }
}

void
TowerCanonReload(PcmSynth& s)
{
    for (float start : { 0.0f, 0.25f })
    {
        Crack(s, start, 0.03f, 0.2f, 0.5f);
        // The first clack is pitched at 900 Hz and the second, at 0.25 seconds, at 700 Hz.
        Blip(s, start, start > 0.0f ? 700.0f : 900.0f, 60.0f, 0.5f);
    }
}

void
ProjectileWhistle(PcmSynth& s)
{
    // two whole-period tones a 12 Hz beat apart: a wavering whistle that loops without a seam
    for (float hz : { 1400.0f, 1412.0f })
    {
        Tone t;
        t.length = 1.0f;
        t.fromHz = t.toHz = hz;
        // Where the two tones peak together their amplitudes add up to 0.8.
        t.amplitude = 0.4f;
        t.attack = 0.0f;
        t.seamless = true;
        s.Add(t);
    }
}

void
ProjectileExplosion(PcmSynth& s)
{
    Rumble(s, 1.4f, 0.8f, 3.5f, 1.0f);
    Thump(s, 55.0f, 30.0f, 1.4f, 4.0f, 0.8f);
    Crack(s, 0.0f, 0.06f, 0.0f, 0.6f);
}

void
SmokeRelease(PcmSynth& s)
{
    Noise hiss;
    hiss.length = 1.2f;
    hiss.smoothing = 0.2f;
    hiss.amplitude = 0.6f;
    hiss.attack = 0.1f;
    hiss.decay = 2.0f;
    s.Add(hiss);
    Thump(s, 120.0f, 60.0f, 0.3f, 5.0f, 0.2f);
}

void
FlakExplosion(PcmSynth& s)
{
    Rumble(s, 0.7f, 0.4f, 9.0f, 1.0f);
    Thump(s, 160.0f, 80.0f, 0.7f, 10.0f, 0.6f);
}

void
WaterExplosion(PcmSynth& s)
{
    Rumble(s, 1.2f, 0.5f, 4.0f, 0.9f);
    // The spray has a slow attack, so it swells up after the thump has already started.
    Noise spray;
    spray.length = 1.2f;
    spray.smoothing = 0.1f;
    spray.amplitude = 0.4f;
    spray.attack = 0.15f;
    spray.decay = 3.0f;
    s.Add(spray);
    Thump(s, 90.0f, 50.0f, 1.2f, 6.0f, 0.6f);
}

void
ChangeAmmo(PcmSynth& s)
{
    for (float start : { 0.0f, 0.18f })
    {
        Blip(s, start, 1200.0f, 80.0f, 0.5f);
        Crack(s, start, 0.02f, 0.2f, 0.4f);
    }
    // The slide follows the two clicks and runs from 0.25 to 0.45 seconds, within the wave's half
    // second.
    Noise slide;
    slide.start = 0.25f;
    slide.length = 0.2f;
    slide.smoothing = 0.6f;
    slide.amplitude = 0.3f;
    slide.attack = 0.05f;
    s.Add(slide);
}
} // namespace

const std::vector<DemoSounds::Wave>&
DemoSounds::Waves()
{
    // The functions are only stored here, not called. The first number of each row must cover what
    // its function adds, and nothing checks it: a theme's 4.0 is four chords of two beats at 0.5
    // seconds, so a change to Beat or to the number of chords has to be carried over by hand.
    static const std::vector<Wave> waves = {
        { "ui_click", false, 0.04f, 0.5f, UiClick },
        { "ui_type_write", false, 0.05f, 0.4f, UiTypeWrite },
        { "ui_hover", false, 0.08f, 0.4f, UiHover },
        { "ui_no_ammo", false, 0.3f, 0.5f, UiNoAmmo },
        { "helicopter_loop", false, 1.0f, 0.5f, HelicopterLoop },
        { "tower_teleport", false, 1.0f, 0.6f, TowerTeleport },
        { "tower_rotation_long", false, 0.41f, 0.5f, TowerRotationLong },
        { "tower_rotation_short", false, 0.48f, 0.5f, TowerRotationShort },
        { "tower_canon_fire", false, 0.9f, 0.9f, TowerCanonFire },
        { "tower_canon_recoil", false, 0.35f, 0.6f, TowerCanonRecoil },
        { "tower_canon_reload", false, 0.5f, 0.6f, TowerCanonReload },
        { "projectile_whistle", false, 1.0f, 0.4f, ProjectileWhistle },
        { "projectile_explosion", false, 1.4f, 0.9f, ProjectileExplosion },
        { "smoke_release", false, 1.2f, 0.7f, SmokeRelease },
        { "flak_explosion", false, 0.7f, 0.8f, FlakExplosion },
        { "water_explosion", false, 1.2f, 0.8f, WaterExplosion },
        { "change_ammo", false, 0.5f, 0.6f, ChangeAmmo },
        { "startmenu_intro", true, 2.5f, 0.6f, StartMenuIntro },
        { "startmenu_theme", true, 4.0f, 0.6f, StartMenuTheme },
        { "level1_intro", true, 2.5f, 0.6f, Level1Intro },
        { "level1_theme", true, 4.0f, 0.6f, Level1Theme },
    };
    return waves;
}

const std::vector<DemoSounds::Cue>&
DemoSounds::Cues()
{
    // The second text of a row must match a name in Waves, and several cues may share one wave.
    // The value 255 stands at the two themes and the two seamless waves, the helicopter and the
    // whistle; the others have 0.
    static const std::vector<Cue> cues = {
        { "StartMenu_Intro", "startmenu_intro", "Music", 0, false },
        { "StartMenu_Theme", "startmenu_theme", "Music", 255, false },
        { "Level1_Intro", "level1_intro", "Music", 0, false },
        { "Level1_Theme", "level1_theme", "Music", 255, false },
        { "Helicopter_Loop", "helicopter_loop", "Effect", 255, false },
        { "UI_Click", "ui_click", "Effect", 0, false },
        { "UI_Type_Write", "ui_type_write", "Effect", 0, false },
        { "UI_Hover", "ui_hover", "Effect", 0, false },
        { "UI_No_Ammo", "ui_no_ammo", "Effect", 0, false },
        { "Tower_Teleport", "tower_teleport", "Effect", 0, true },
        { "Tower_Rotation_Long", "tower_rotation_long", "Effect", 0, true },
        { "Tower_Rotation_Short", "tower_rotation_short", "Effect", 0, true },
        { "Tower_Canon_Fire", "tower_canon_fire", "Effect", 0, true },
        { "Tower_Canon_Recoil", "tower_canon_recoil", "Effect", 0, true },
        { "Tower_Canon_Reload", "tower_canon_reload", "Effect", 0, true },
        { "Projectile_Whistle", "projectile_whistle", "Effect", 255, true },
        { "Projectile_Explosion", "projectile_explosion", "Effect", 0, true },
        { "Smoke_Release", "smoke_release", "Effect", 0, true },
        { "Flak_Explosion", "flak_explosion", "Effect", 0, true },
        { "Water_Explosion", "water_explosion", "Effect", 0, true },
        // the tower names its ammunition change both ways
        { "change_ammo", "change_ammo", "Effect", 0, true },
        { "Change_Ammo", "change_ammo", "Effect", 0, true },
    };
    return cues;
}
} // namespace Tools
