// Keyboard input for text fields as a list of steps: typed text, key chords
// and clipboard contents. Each step plays over one or two frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "imgui.h"
#include "support/headless_ui.h"

struct TextStep {
    enum Kind { Typed, Chord, Clipboard } Kind = Typed;
    std::string Text;            // Typed: UTF-8 characters; Clipboard: the new clipboard text
    ImGuiKeyChord KeyChord = 0;  // Chord: a key with modifiers
};

inline TextStep Type(const char* utf8)
{
    return TextStep{TextStep::Typed, utf8, 0};
}

inline TextStep Keys(ImGuiKeyChord chord)
{
    return TextStep{TextStep::Chord, "", chord};
}

inline TextStep Clip(const char* utf8)
{
    return TextStep{TextStep::Clipboard, utf8, 0};
}

inline void SetModifiers(HeadlessUi& ui, ImGuiKeyChord chord, bool down)
{
    for (ImGuiKey mod : {ImGuiMod_Ctrl, ImGuiMod_Shift, ImGuiMod_Alt, ImGuiMod_Super})
        if (chord & mod)
            ui.Key(mod, down);
}

// Typed text takes one frame; a chord goes down for one frame and up for the
// next; the clipboard changes between frames.
inline void PlayStep(HeadlessUi& ui, const TextStep& step, const std::function<void()>& frame)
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
    }
}

inline void PlayScript(HeadlessUi& ui, const std::vector<TextStep>& steps, const std::function<void()>& frame)
{
    for (const TextStep& step : steps)
        PlayStep(ui, step, frame);
}
