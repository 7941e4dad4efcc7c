// Input for text fields as a list of steps: typed text, key chords,
// clipboard contents, and clicks and drags of the left mouse button. A
// keyboard step plays over one or two frames, a mouse step over several.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "imgui.h"
#include "support/headless_ui.h"

// Where the mouse goes, named by the text under it rather than by pixels, so
// that a script means the same whatever the font's advances: just left or
// just right of a character's middle, or some pixels from the text's ends.
// The test that plays the script turns it into a screen point from the
// field's place, its scroll and its text as they are when the step plays.
struct TextPoint {
    enum Anchor { Glyph, TextStart, TextEnd } Anchor = Glyph;
    int Index = 0;       // Glyph: the character, in code points; past the text's end it means TextEnd
    bool After = false;  // Glyph: the half that puts the caret after the character, else before it
    float Dx = 0;        // whole pixels to the right of the anchor
    float Dy = 0;        // whole pixels below the field's middle line
};

inline TextPoint GlyphHalf(int index, bool after, float dy = 0)
{
    return TextPoint{TextPoint::Glyph, index, after, 0, dy};
}

inline TextPoint FromTextStart(float dx, float dy = 0)
{
    return TextPoint{TextPoint::TextStart, 0, false, dx, dy};
}

inline TextPoint FromTextEnd(float dx, float dy = 0)
{
    return TextPoint{TextPoint::TextEnd, 0, false, dx, dy};
}

using TextLocator = std::function<ImVec2(const TextPoint&)>;

struct TextStep {
    enum Kind { Typed, Chord, Clipboard, Click, Drag } Kind = Typed;
    std::string Text;            // Typed: UTF-8 characters; Clipboard: the new clipboard text
    ImGuiKeyChord KeyChord = 0;  // Chord: a key with modifiers; Click, Drag: the modifiers held
    std::vector<TextPoint> Path;  // Click: where; Drag: where the button goes down, then each point it moves to
    int Count = 1;                // Click: 2 for a double click, 3 for a triple one
};

inline TextStep Type(const char* utf8)
{
    return TextStep{TextStep::Typed, utf8, 0, {}, 1};
}

inline TextStep Keys(ImGuiKeyChord chord)
{
    return TextStep{TextStep::Chord, "", chord, {}, 1};
}

inline TextStep Clip(const char* utf8)
{
    return TextStep{TextStep::Clipboard, utf8, 0, {}, 1};
}

inline TextStep ClickAt(TextPoint at, int count = 1, ImGuiKeyChord mods = 0)
{
    return TextStep{TextStep::Click, "", mods, {at}, count};
}

inline TextStep DragThrough(std::vector<TextPoint> path, ImGuiKeyChord mods = 0)
{
    return TextStep{TextStep::Drag, "", mods, std::move(path), 1};
}

inline void SetModifiers(HeadlessUi& ui, ImGuiKeyChord chord, bool down)
{
    for (ImGuiKey mod : {ImGuiMod_Ctrl, ImGuiMod_Shift, ImGuiMod_Alt, ImGuiMod_Super})
        if (chord & mod)
            ui.Key(mod, down);
}

// A key tapped `taps` times as Windows sends it: each press (modifiers
// first), the character it types (0 for none) and the release, all queued
// before one frame; the frame after that one lasts `next_frame` seconds.
inline void WindowsTaps(HeadlessUi& ui, ImGuiKeyChord chord, unsigned int typed, float next_frame,
                        const std::function<void()>& frame, int taps = 1)
{
    const ImGuiKey key = static_cast<ImGuiKey>(chord & ~ImGuiMod_Mask_);
    for (int i = 0; i < taps; i++) {
        SetModifiers(ui, chord, true);
        ui.Key(key, true);
        if (typed != 0)
            ImGui::GetIO().AddInputCharacter(typed);
        ui.Key(key, false);
        SetModifiers(ui, chord, false);
    }
    frame();
    const float usual = ui.DeltaTime;
    ui.DeltaTime = next_frame;
    frame();
    ui.DeltaTime = usual;
}

// Frames without input long enough that the next press starts a new click
// instead of adding to the last one.
inline void OutlastDoubleClick(HeadlessUi& ui, const std::function<void()>& frame)
{
    const int frames = static_cast<int>(std::ceil(ImGui::GetIO().MouseDoubleClickTime / ui.DeltaTime)) + 1;
    for (int i = 0; i < frames; i++)
        frame();
}

// Typed text takes one frame; a chord goes down for one frame and up for the
// next; the clipboard changes between frames. A mouse step first outlasts the
// double-click time, then: a click presses and releases on one point, a frame
// each, Count times; a drag presses on its first point and moves one point a
// frame, then releases. The modifiers are held from the first press to the
// last release. Points are located as each press or move is played, so a
// drag follows the text as it scrolls.
inline void PlayStep(HeadlessUi& ui, const TextStep& step, const std::function<void()>& frame,
                     const TextLocator& locate = {})
{
    switch (step.Kind) {
    case TextStep::Typed:
        ImGui::GetIO().AddInputCharactersUTF8(step.Text.c_str());
        frame();
        break;
    case TextStep::Chord: {
        const ImGuiKey key = static_cast<ImGuiKey>(step.KeyChord & ~ImGuiMod_Mask_);
        SetModifiers(ui, step.KeyChord, true);
        ui.Key(key, true);
        frame();
        ui.Key(key, false);
        SetModifiers(ui, step.KeyChord, false);
        frame();
        break;
    }
    case TextStep::Clipboard:
        ImGui::SetClipboardText(step.Text.c_str());
        break;
    case TextStep::Click:
    case TextStep::Drag: {
        IM_ASSERT(locate && !step.Path.empty() && "a mouse step needs points and a locator");
        OutlastDoubleClick(ui, frame);
        ui.MoveMouse(locate(step.Path[0]));
        SetModifiers(ui, step.KeyChord, true);
        const int presses = step.Kind == TextStep::Click ? step.Count : 1;
        for (int i = 0; i < presses; i++) {
            ui.MouseButton(ImGuiMouseButton_Left, true);
            frame();
            if (step.Kind == TextStep::Drag) {
                for (size_t p = 1; p < step.Path.size(); p++) {
                    ui.MoveMouse(locate(step.Path[p]));
                    frame();
                }
            }
            // The modifiers go up with the last release, before it: a key
            // event queued after a button event would wait a frame.
            if (i == presses - 1)
                SetModifiers(ui, step.KeyChord, false);
            ui.MouseButton(ImGuiMouseButton_Left, false);
            frame();
        }
        break;
    }
    }
}

inline void PlayScript(HeadlessUi& ui, const std::vector<TextStep>& steps, const std::function<void()>& frame,
                       const TextLocator& locate = {})
{
    for (const TextStep& step : steps)
        PlayStep(ui, step, frame, locate);
}
