// The kit's text core against the library's own single-line text input: the
// same keyboard scripts leave the same buffer and the same result on every
// frame. The one intended difference, a paste that does not fit (the library
// deletes the selection, the kit changes nothing), is taken out of a script
// before the two are compared.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit_item.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "support/text_script.h"
#include "text_input.h"

namespace {

struct FrameResult {
    std::string Buffer;  // every byte of the buffer, not just the text
    bool Changed = false;
    bool operator==(const FrameResult&) const = default;
};

struct Script {
    std::string Initial;
    int Size = 0;
    std::vector<TextStep> Steps;
};

enum class Side { Library, Kit };

// The two fields sit at the same place; a click at their left end activates
// them with the cursor before the first character.
class Field {
public:
    Field(Side side, const Script& script) : side_(side), buf_(script.Size, '\0')
    {
        std::memcpy(buf_.data(), script.Initial.data(), script.Initial.size());
    }

    FrameResult Frame(HeadlessUi& ui)
    {
        bool changed = false;
        ui.Frame([&] {
            BeginTestWindow("field", ImVec2(0, 0), ImVec2(400, 100));
            if (side_ == Side::Library) {
                ImGui::SetNextItemWidth(300);
                changed = ImGui::InputText("field", buf_.data(), buf_.size());
            } else {
                const KitItem item = BeginKitItem("field", ImVec2(300, 20));
                bool active = false;
                changed = KitInputTextEx("field", "", buf_.data(), static_cast<int>(buf_.size()), 4, 2,
                                         IM_COL32_WHITE, false, &item.Bb, &active, 0, nullptr, nullptr, false);
            }
            ImGui::End();
        });
        return FrameResult{buf_, changed};
    }

private:
    Side side_;
    std::string buf_;
};

// Would a paste now fail to fit in place of the kit's selection? Asked of
// the kit's state and the clipboard before the step is played.
bool PasteWouldNotFit(const TextStep& step)
{
    const ImGuiKeyChord c = step.KeyChord;
    if (step.Kind != TextStep::Chord || (c != (ImGuiMod_Ctrl | ImGuiKey_V) && c != (ImGuiMod_Shift | ImGuiKey_Insert)))
        return false;
    const ImGuiInputTextState& s = GImGui->InputTextState;
    const char* clip = ImGui::GetClipboardText();
    if (GImGui->ActiveId == 0 || s.ID != GImGui->ActiveId || clip == nullptr)
        return false;
    int pasted = 0;
    for (const char* p = clip; *p;) {
        unsigned int ch = 0;
        p += ImTextCharFromUtf8(&ch, p, clip + std::strlen(clip));
        if (ch >= 0x20 && ch <= IM_UNICODE_CODEPOINT_MAX)
            pasted += ch < 0x80 ? 1 : ch < 0x800 ? 2 : 3;
    }
    const int from = ImMin(s.Stb.select_start, s.Stb.select_end);
    const int to = ImMax(s.Stb.select_start, s.Stb.select_end);
    const int selected = ImTextCountUtf8BytesFromStr(s.TextW.Data + from, s.TextW.Data + to);
    return pasted > 0 && s.CurLenA - selected + pasted + 1 > s.BufCapacityA;
}

struct Trace {
    std::vector<FrameResult> Frames;
    int PasteStep = -1;  // the kit's run stops before a paste that does not fit
};

// Plays the script on one side in a fresh context.
Trace Run(Side side, const Script& script)
{
    ResetProgramState();
    HeadlessUi ui(ImVec2(800, 600));
    ImGui::GetIO().ConfigInputTextCursorBlink = false;
    Field field(side, script);
    Trace trace;
    auto frame = [&] { trace.Frames.push_back(field.Frame(ui)); };
    ui.MoveMouse(ImVec2(300, 80));
    frame();
    ui.MoveMouse(ImVec2(1, 10));
    ui.MouseButton(ImGuiMouseButton_Left, true);
    frame();
    ui.MouseButton(ImGuiMouseButton_Left, false);
    frame();
    for (size_t i = 0; i < script.Steps.size(); i++) {
        if (side == Side::Kit && PasteWouldNotFit(script.Steps[i])) {
            trace.PasteStep = static_cast<int>(i);
            break;
        }
        PlayStep(ui, script.Steps[i], frame);
    }
    return trace;
}

// Returns how many pastes that do not fit were taken out of the script.
int ExpectSameFrames(Script script)
{
    int dropped = 0;
    Trace kit = Run(Side::Kit, script);
    for (; kit.PasteStep >= 0; dropped++) {
        script.Steps.erase(script.Steps.begin() + kit.PasteStep);
        kit = Run(Side::Kit, script);
    }
    const Trace library = Run(Side::Library, script);
    EXPECT_EQ(kit.Frames.size(), library.Frames.size());
    for (size_t i = 0; i < kit.Frames.size(); i++) {
        if (kit.Frames[i].Buffer != library.Frames[i].Buffer) {
            ADD_FAILURE() << "frame " << i << ": kit \"" << kit.Frames[i].Buffer.c_str() << "\", library \""
                          << library.Frames[i].Buffer.c_str() << "\"";
            break;
        }
        EXPECT_EQ(kit.Frames[i].Changed, library.Frames[i].Changed) << "frame " << i;
    }
    return dropped;
}

const ImGuiKeyChord kChords[] = {
    ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_Home, ImGuiKey_End, ImGuiKey_Delete, ImGuiKey_Backspace,
    ImGuiMod_Shift | ImGuiKey_LeftArrow, ImGuiMod_Shift | ImGuiKey_RightArrow, ImGuiMod_Shift | ImGuiKey_Home,
    ImGuiMod_Shift | ImGuiKey_End, ImGuiMod_Ctrl | ImGuiKey_LeftArrow, ImGuiMod_Ctrl | ImGuiKey_RightArrow,
    ImGuiMod_Ctrl | ImGuiMod_Shift | ImGuiKey_LeftArrow, ImGuiMod_Ctrl | ImGuiMod_Shift | ImGuiKey_RightArrow,
    ImGuiMod_Ctrl | ImGuiKey_Home, ImGuiMod_Ctrl | ImGuiKey_End, ImGuiMod_Ctrl | ImGuiKey_Backspace,
    ImGuiMod_Ctrl | ImGuiKey_Delete, ImGuiMod_Ctrl | ImGuiKey_A, ImGuiMod_Ctrl | ImGuiKey_C,
    ImGuiMod_Ctrl | ImGuiKey_X, ImGuiMod_Ctrl | ImGuiKey_V, ImGuiMod_Ctrl | ImGuiKey_Z, ImGuiMod_Ctrl | ImGuiKey_Y,
    ImGuiMod_Ctrl | ImGuiKey_Insert, ImGuiMod_Shift | ImGuiKey_Insert, ImGuiMod_Shift | ImGuiKey_Delete,
};

const char* const kTexts[] = {
    "a", "b", " ", ",", ".", "(", "x y", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\t", "\x7F", "\xEE\x80\x80",
    "word", "two words",
};

const char* const kClipboards[] = {
    "", "paste", "p", "\xC3\xA9t\xC3\xA9", "line\nbreak\ttab", "a long clipboard text", "\xE2\x82\xAC\xE2\x82\xAC",
};

TEST(TextInputDifferential, HandWrittenScripts)
{
    const Script scripts[] = {
        {"", 32, {Type("hello world"), Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Type("big "),
                  Keys(ImGuiMod_Ctrl | ImGuiKey_Backspace), Keys(ImGuiKey_End), Keys(ImGuiMod_Ctrl | ImGuiKey_Z),
                  Keys(ImGuiMod_Ctrl | ImGuiKey_Z), Keys(ImGuiMod_Ctrl | ImGuiKey_Y)}},
        {"one two, three", 64, {Keys(ImGuiKey_End), Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Type("X"),
                                Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow), Keys(ImGuiMod_Ctrl | ImGuiKey_LeftArrow),
                                Type("Y"), Keys(ImGuiMod_Ctrl | ImGuiKey_RightArrow), Type("Z")}},
        {"abc", 8, {Type("defgh"), Keys(ImGuiKey_Backspace), Type("\xE2\x82\xAC"), Type("xy")}},
        {"copy me", 16, {Keys(ImGuiMod_Ctrl | ImGuiKey_A), Keys(ImGuiMod_Ctrl | ImGuiKey_C), Keys(ImGuiKey_End),
                         Keys(ImGuiMod_Ctrl | ImGuiKey_V), Keys(ImGuiMod_Shift | ImGuiKey_Home),
                         Keys(ImGuiMod_Ctrl | ImGuiKey_X), Keys(ImGuiMod_Shift | ImGuiKey_Insert)}},
        {"revert", 16, {Type("ed"), Keys(ImGuiKey_Escape), Type("ignored")}},
        {"kept", 16, {Type("!"), Keys(ImGuiKey_Enter), Type("ignored")}},
        {"", 16, {Clip("\xC3\xA9t\xC3\xA9\n"), Keys(ImGuiMod_Ctrl | ImGuiKey_V), Keys(ImGuiMod_Ctrl | ImGuiKey_V),
                  Keys(ImGuiMod_Ctrl | ImGuiKey_Z)}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.Initial);
        ExpectSameFrames(script);
    }
}

// Random scripts over characters, moves, deletions, shortcuts and clipboard
// texts, in buffers from 2 to 24 bytes.
TEST(TextInputDifferential, RandomScripts)
{
    std::mt19937 rng(20240611);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int dropped_pastes = 0;
    for (int n = 0; n < 150; n++) {
        Script script;
        script.Size = 2 + pick(23);
        const int initial = pick(script.Size);
        for (int i = 0; i < initial; i++)
            script.Initial += static_cast<char>('a' + pick(3));
        if (pick(4) == 0)
            script.Initial += ' ';
        if (static_cast<int>(script.Initial.size()) >= script.Size)
            script.Initial.resize(static_cast<size_t>(script.Size - 1));
        const int steps = 4 + pick(20);
        for (int i = 0; i < steps; i++) {
            const int kind = pick(10);
            if (kind < 4)
                script.Steps.push_back(Type(kTexts[pick(IM_ARRAYSIZE(kTexts))]));
            else if (kind < 9)
                script.Steps.push_back(Keys(kChords[pick(IM_ARRAYSIZE(kChords))]));
            else
                script.Steps.push_back(Clip(kClipboards[pick(IM_ARRAYSIZE(kClipboards))]));
        }
        SCOPED_TRACE(testing::Message() << "script " << n << ", size " << script.Size << ", \"" << script.Initial << "\"");
        dropped_pastes += ExpectSameFrames(script);
        if (HasFailure())
            return;
    }
    RecordProperty("dropped_pastes", dropped_pastes);
}

}  // namespace
