/*
 * Generates random but plausible input for the GUI one frame at a time and queues it as back-end
 * events into the library's IO. Feed runs once per frame: it sets the frame time and display size,
 * then sits out a wait, advances the current scripted sequence by one step, starts a new weighted
 * sequence, or sends a few unscripted events. The Add helpers build sequences into the Sequence
 * deque, aiming at windows by part of their name through what those windows drew in the previous
 * frame. Mouse, Buttons, HeldKeys and HeldMods mirror what has been queued. Each event passes
 * through Log into a ring of recent entries that PrintRecent prints.
 */
#include "monkey_input.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <variant>

#include "element_registry.h"
#include "imgui_internal.h"
#include "popup_names.h"
#include "screen_pixel.h"
#include "support/fake_screen_pixel.h"

namespace {

// Restored as the display size when a temporary odd size in FeedEvents runs out.
constexpr ImVec2 kDisplay{1280, 800};

// Keyboard keys the back end can send, Escape left out: in the program it ends the run.
bool SendableKey(int key)
{
    // Only the keyboard block from Tab to AppForward passes, so random draws in that range,
    // together with this filter, give keys a back end could send.
    if (key < ImGuiKey_Tab || key > ImGuiKey_AppForward || key == ImGuiKey_Escape)
        return false;
    // Modifier keys travel with their ImGuiMod_ events (QueueMods).
    return !(key >= ImGuiKey_LeftCtrl && key <= ImGuiKey_RightSuper);
}

// Keys that do something in the kit's text field and lists, drawn more often.
constexpr ImGuiKey kEditingKeys[] = {
    ImGuiKey_Backspace, ImGuiKey_Delete, ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow,
    ImGuiKey_DownArrow, ImGuiKey_Home,   ImGuiKey_End,       ImGuiKey_Enter,      ImGuiKey_KeypadEnter,
    ImGuiKey_Tab,       ImGuiKey_Space,  ImGuiKey_PageUp,    ImGuiKey_PageDown,   ImGuiKey_A,
    ImGuiKey_C,         ImGuiKey_V,      ImGuiKey_X,         ImGuiKey_Z,          ImGuiKey_Y,
    ImGuiKey_Insert,
};

// A modifier flag, the left-hand key sent with it, and its name in the log.
struct ModKeys {
    int Mod;
    ImGuiKey Key;
    const char* Name;
};
// Their order is the order in which QueueMods sends changes; only the left keys are ever sent.
constexpr ModKeys kMods[] = {
    {ImGuiMod_Ctrl, ImGuiKey_LeftCtrl, "ctrl"},
    {ImGuiMod_Shift, ImGuiKey_LeftShift, "shift"},
    {ImGuiMod_Alt, ImGuiKey_LeftAlt, "alt"},
    {ImGuiMod_Super, ImGuiKey_LeftSuper, "super"},
};

ImGuiWindow* MainWindow()
{
    // Looked up by name on each call; null while no window of that name exists.
    return ImGui::FindWindowByName("Corvane Optimizer");
}

// What the sequences aim at, by a part of the window's name.
constexpr const char* kTabs = "/sections_";
// Matched with strstr anywhere in a window's full name, so any window whose name contains the part
// qualifies.
constexpr const char* kTree = "/seb_sections_child_";
constexpr const char* kSearchField = "/search_";
constexpr const char* kContent = "/content_";
constexpr const char* kResults = "search content";
constexpr const char* kDropdownList = kDropdownPopupName;
constexpr const char* kColorEditor = kColorEditPopupName;

// Indexes kSequenceNames, kSequenceWeights and Figures.SequencesByKind alike, so a new kind needs
// an entry in each.
enum SequenceKind {
    Sequence_ClickAny,
    Sequence_ClickTab,
    Sequence_ClickTree,
    Sequence_ClickContent,
    Sequence_Search,
    Sequence_Drag,
    Sequence_Wheel,
    Sequence_Keys,
    Sequence_DoubleClick,
    Sequence_ClickPopup,
    Sequence_OtherButton,
    Sequence_HomeDrag,
    Sequence_Setting,
    Sequence_Color,
    Sequence_COUNT
};

constexpr const char* kSequenceNames[Sequence_COUNT] = {
    "click anywhere", "click a tab",  "click the tree", "click the content", "search",
    "drag",           "wheel",        "keys",           "double click",      "click a popup",
    "other button",   "window home",  "use a setting",  "use the colour editor",
};

// Relative weights of the sequence kinds.
constexpr int kSequenceWeights[Sequence_COUNT] = {18, 8, 10, 15, 16, 10, 6, 6, 4, 5, 2, 1, 14, 14};

// The share of the main window inside the display.
float ShownShare(const ImGuiWindow* main, ImVec2 display)
{
    // The window's rectangle clipped to the display. For example, an 800x600 window at x -400
    // keeps 400x600, a share of 0.5.
    ImRect shown = main->Rect();
    shown.ClipWithFull(ImRect(ImVec2(0, 0), display));
    const float area = main->Size.x * main->Size.y;
    // ImMax catches the inverted rectangle of a window wholly off the display, and a zero-area
    // window counts as 0.
    return area > 0 ? ImMax(0.0f, shown.GetWidth()) * ImMax(0.0f, shown.GetHeight()) / area : 0;
}

}  // namespace

MonkeyInput::MonkeyInput(uint64_t seed) : Rng(seed) {}

void MonkeyInput::Record(const char* fmt, va_list args)
{
    // Recent is a ring: entry n goes to slot n modulo its size and overwrites the oldest once
    // LogCount passes that size. LogCount keeps counting every entry.
    LogEntry& entry = Recent[LogCount++ % IM_ARRAYSIZE(Recent)];
    entry.Frame = Frame;
    std::vsnprintf(entry.Text, sizeof(entry.Text), fmt, args);
    if (Trace)
        std::printf("frame %d: %s\n", Frame, entry.Text);
}

void MonkeyInput::Log(const char* fmt, ...)
{
    // Log counts an event and Note does not, so notes alone never make Feed count a frame as busy.
    Figures.Events++;
    va_list args;
    va_start(args, fmt);
    Record(fmt, args);
    va_end(args);
}

void MonkeyInput::Note(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Record(fmt, args);
    va_end(args);
}

void MonkeyInput::PrintRecent(FILE* out, int count) const
{
    const uint64_t kept = IM_ARRAYSIZE(Recent);
    // Prints the last min(count, LogCount, ring size) entries, oldest first. For example, LogCount
    // 10 and count 4 print entries 6 to 9.
    const uint64_t shown = std::min({static_cast<uint64_t>(count), LogCount, kept});
    for (uint64_t i = LogCount - shown; i < LogCount; i++) {
        const LogEntry& entry = Recent[i % kept];
        std::fprintf(out, "  frame %d: %s\n", entry.Frame, entry.Text);
    }
}

void MonkeyInput::QueueMouse(ImVec2 pos)
{
    ImGui::GetIO().AddMousePosEvent(pos.x, pos.y);
    // Mouse mirrors the last queued position, which drags, trembles and nudges build on.
    Mouse = pos;
    Log("mouse move %g %g", pos.x, pos.y);
}

void MonkeyInput::QueueButton(int button, bool down)
{
    ImGui::GetIO().AddMouseButtonEvent(button, down);
    // Buttons mirrors the queued state, so StartSequence and Arbitrary know which buttons are
    // still down.
    Buttons[button] = down;
    Log("mouse button %d %s", button, down ? "down" : "up");
}

void MonkeyInput::QueueMods(int mods)
{
    ImGuiIO& io = ImGui::GetIO();
    for (const ModKeys& m : kMods) {
        const bool down = (mods & m.Mod) != 0;
        // Only modifiers whose state changes are sent. With Ctrl held and Ctrl|Shift asked, a
        // single Shift down goes out; asking for the same mask again sends nothing.
        if (down == ((HeldMods & m.Mod) != 0))
            continue;
        // The back end's order: the modifier state, then the key.
        io.AddKeyEvent(static_cast<ImGuiKey>(m.Mod), down);
        io.AddKeyEvent(m.Key, down);
        Log("%s %s", m.Name, down ? "down" : "up");
    }
    HeldMods = mods;
}

void MonkeyInput::QueueKey(ImGuiKey key, bool down)
{
    ImGui::GetIO().AddKeyEvent(key, down);
    // HeldKeys keeps each pressed key once. A repeated press adds no entry, and releasing an
    // unheld key is still queued but changes nothing here.
    const auto held = std::find(HeldKeys.begin(), HeldKeys.end(), key);
    if (down && held == HeldKeys.end())
        HeldKeys.push_back(key);
    if (!down && held != HeldKeys.end())
        HeldKeys.erase(held);
    Log("key %s %s", ImGui::GetKeyName(key), down ? "down" : "up");
}

void MonkeyInput::QueueChar(unsigned int c)
{
    // Any code point is passed on as given, control and replacement characters included.
    ImGui::GetIO().AddInputCharacter(c);
    Log("char U+%04X", c);
}

void MonkeyInput::QueueChar16(unsigned short unit)
{
    // Sent as single UTF-16 units, which the library pairs into characters when a high surrogate
    // is followed by a low one.
    ImGui::GetIO().AddInputCharacterUTF16(unit);
    Log("utf-16 unit %04X", unit);
}

void MonkeyInput::QueueWheel(float x, float y)
{
    ImGui::GetIO().AddMouseWheelEvent(x, y);
    Log("wheel %g %g", x, y);
}

ImVec2 MonkeyInput::ArbitraryPoint()
{
    // About 60% of points fall near the main window with a 4-pixel margin, 25% anywhere on the
    // display, 10% far off screen and 5% with no position. Without a main window, the first share
    // falls to the display.
    const double r = Rng.Unit();
    const ImGuiWindow* main = MainWindow();
    if (r < 0.6 && main != nullptr) {
        const ImRect box = main->Rect();
        return ImVec2(Rng.Range(box.Min.x - 4, box.Max.x + 4), Rng.Range(box.Min.y - 4, box.Max.y + 4));
    }
    if (r < 0.85)
        return ImVec2(Rng.Range(0, Display.x), Rng.Range(0, Display.y));
    if (r < 0.95) {
        // Far off the screen, as a captured drag can report.
        const float sx = Rng.Chance(0.5) ? -1.0f : 1.0f;
        const float sy = Rng.Chance(0.5) ? -1.0f : 1.0f;
        return ImVec2(sx * Rng.LogRange(1, 100000), sy * Rng.LogRange(1, 100000));
    }
    // The mouse left the window: the back end reports no position.
    return ImVec2(-FLT_MAX, -FLT_MAX);
}

// A point on something a window of that name drew in the last frame: a
// vertex of its draw list inside the window, so controls, texts and shapes
// are aimed at in proportion to what they draw.
bool MonkeyInput::AimedPoint(const char* window_part, ImVec2* out)
{
    ImGuiContext& g = *GImGui;
    ImGuiWindow* candidates[64];
    int count = 0;
    for (ImGuiWindow* window : g.Windows) {
        // Windows that are inactive, hidden or drew no vertices cannot be aimed at.
        if (!window->Active || window->Hidden || window->DrawList->VtxBuffer.Size == 0)
            continue;
        if (window_part != nullptr && std::strstr(window->Name, window_part) == nullptr)
            continue;
        // Past 64 matches, further windows are ignored rather than overflowing the array.
        if (count < IM_ARRAYSIZE(candidates))
            candidates[count++] = window;
    }
    if (count == 0) {
        Figures.MissedAims++;
        return false;
    }
    // Each candidate window is equally likely, whatever it draws.
    const ImGuiWindow* window = candidates[Rng.Below(count)];
    const ImRect box = window->OuterRectClipped;
    // Not on the window's own outline and background corners: those take
    // many vertices and hold no control.
    ImRect inner = box;
    // Shrinks the box by 4 pixels on each side, so the uniform branch below needs the window wider
    // and taller than 9 pixels.
    inner.Expand(-4);
    const ImVector<ImDrawVert>& vertices = window->DrawList->VtxBuffer;
    // Now and then anywhere inside: large controls draw few vertices.
    if (inner.GetWidth() > 1 && inner.GetHeight() > 1 && Rng.Chance(0.15)) {
        *out = ImVec2(Rng.Range(inner.Min.x, inner.Max.x), Rng.Range(inner.Min.y, inner.Max.y));
        Figures.AimedMoves++;
        return true;
    }
    // Up to eight random vertices are tried; a hit inside gets up to 1.5 pixels of jitter on each
    // axis.
    for (int attempt = 0; attempt < 8; attempt++) {
        const ImVec2 p = vertices[Rng.Below(vertices.Size)].pos;
        if (inner.Contains(p)) {
            *out = p + ImVec2(Rng.Range(-1.5f, 1.5f), Rng.Range(-1.5f, 1.5f));
            Figures.AimedMoves++;
            return true;
        }
    }
    // After eight misses, a uniform point in the whole clipped box is used, unless the box is
    // under a pixel across.
    if (box.GetWidth() < 1 || box.GetHeight() < 1) {
        Figures.MissedAims++;
        return false;
    }
    *out = ImVec2(Rng.Range(box.Min.x, box.Max.x), Rng.Range(box.Min.y, box.Max.y));
    Figures.AimedMoves++;
    return true;
}

// A point of the content area outside its cards: a press there moves the
// main window.
bool MonkeyInput::EmptyContentPoint(ImVec2* out)
{
    ImGuiContext& g = *GImGui;
    const ImGuiWindow* content = nullptr;
    for (const ImGuiWindow* window : g.Windows)
        if (window->Active && window->ParentWindow == MainWindow() && std::strstr(window->Name, kContent) != nullptr)
            content = window;
    if (content == nullptr)
        return false;
    const ImRect box = content->OuterRectClipped;
    if (box.GetWidth() < 1 || box.GetHeight() < 1)
        return false;
    // Rejection sampling: up to 20 uniform points are tried, and the first not inside any active
    // child of the content window wins. The result is false if all land on cards.
    for (int attempt = 0; attempt < 20; attempt++) {
        const ImVec2 p(Rng.Range(box.Min.x, box.Max.x), Rng.Range(box.Min.y, box.Max.y));
        bool on_card = false;
        for (const ImGuiWindow* window : g.Windows)
            if (window->Active && window->ParentWindow == content && window->Rect().Contains(p))
                on_card = true;
        if (!on_card) {
            *out = p;
            return true;
        }
    }
    return false;
}

std::string MonkeyInput::ArbitraryBytes(int length)
{
    std::string bytes;
    bytes.reserve(length);
    for (int i = 0; i < length; i++)
        bytes.push_back(static_cast<char>(Rng.Between(1, 255)));  // a NUL would end the text
    return bytes;
}

std::string MonkeyInput::SearchText()
{
    const double r = Rng.Unit();
    // Names drive 65% of texts when there are any; otherwise those draws fall through to random
    // ASCII.
    if (r < 0.65 && !Names.empty()) {
        // The settings that are not switches are few: asked for more often.
        const std::vector<std::string>& from = !OtherNames.empty() && Rng.Chance(0.35) ? OtherNames : Names;
        const std::string& name = from[Rng.Below(static_cast<int>(from.size()))];
        // r below 0.15 gives the whole name; the rest take a piece of up to 8 bytes.
        if (r < 0.15)
            return name;
        const int length = Rng.Between(1, std::min<int>(8, static_cast<int>(name.size())));
        // The start is uniform over every position where the piece fits. For example, a 12-byte
        // name and length 5 start at 0 to 7.
        std::string part = name.substr(Rng.Below(static_cast<int>(name.size()) - length + 1), length);
        if (Rng.Chance(0.3))
            for (char& c : part)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return part;
    }
    std::string text;
    // r from 0.65 to 0.93 gives 1 to 8 printable ASCII characters; the last 7% builds the long
    // text below.
    if (r < 0.93) {
        for (int i = Rng.Between(1, 8); i > 0; i--)
            text.push_back(static_cast<char>(Rng.Between(0x20, 0x7E)));
        return text;
    }
    // Longer than the field holds, with characters of every UTF-8 length
    // so that the end of the buffer falls inside one.
    static const char* const kPieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "Z", " "};
    for (int i = Rng.Between(20, 200); i > 0; i--)
        text += kPieces[Rng.Below(IM_ARRAYSIZE(kPieces))];
    return text;
}

void MonkeyInput::AddClick(const char* window_part, int button)
{
    // Move, an optional 1 to 3 frame pause, press, a 1 to 4 frame hold 70% of the time, release,
    // then 0 to 8 idle frames. Each step takes its own frame.
    Sequence.push_back({MonkeyStep::MoveTo, window_part});
    if (Rng.Chance(0.5))
        Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(1, 3)});
    Sequence.push_back({MonkeyStep::Press, nullptr, button});
    if (Rng.Chance(0.7))
        Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(1, 4)});
    Sequence.push_back({MonkeyStep::Release, nullptr, button});
    Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(0, 8)});
}

void MonkeyInput::AddDrag(const char* window_part)
{
    Sequence.push_back({MonkeyStep::MoveTo, window_part});
    // Mostly the left button; otherwise the right or middle button at random.
    const int button = Rng.Chance(0.85) ? 0 : Rng.Between(1, 2);
    Sequence.push_back({MonkeyStep::Press, nullptr, button});
    // Reach bounds the per-frame jitter of each Drag frame: small moves usually, and sweeps of up
    // to 300 pixels a quarter of the time.
    const float reach = Rng.Chance(0.75) ? 20.0f : 300.0f;
    MonkeyStep drag{MonkeyStep::Drag, window_part, button, Rng.Between(1, 30)};
    drag.Amount = ImVec2(reach, reach);
    Sequence.push_back(drag);
    // One drag in ten never releases, leaving the button down for StartSequence, which usually
    // releases it before the next sequence.
    if (Rng.Chance(0.9))
        Sequence.push_back({MonkeyStep::Release, nullptr, button});
}

void MonkeyInput::AddSearchSequence()
{
    AddClick(kSearchField, 0);
    if (Rng.Chance(0.75))  // the new text replaces the old
        Sequence.push_back({MonkeyStep::Chord, nullptr, 0, ImGuiKey_A, ImGuiMod_Ctrl});
    MonkeyStep type{MonkeyStep::Type};
    type.Text = SearchText();
    Sequence.push_back(type);
    Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(2, 30)});
    for (int i = Rng.Between(1, 5); i > 0; i--) {
        // Cases 0, 1, 7 and 8 make a click in the results four times in nine; only case 6 reaches
        // the default.
        switch (Rng.Below(9)) {
        case 0:
        case 7:
        case 8:
        case 1:
            AddClick(kResults, 0);
            if (Rng.Chance(0.4))
                AddClick(kDropdownList, 0);  // when the click opened a list
            break;
        case 2: AddDrag(kResults); break;
        case 3: {
            Sequence.push_back({MonkeyStep::MoveTo, kResults});
            MonkeyStep wheel{MonkeyStep::Wheel};
            wheel.Amount = ImVec2(0, Rng.Range(-5, 5));
            Sequence.push_back(wheel);
            break;
        }
        case 4: AddClick(kDropdownList, 0); break;
        case 5: {
            static const ImGuiKey kKeys[] = {ImGuiKey_Backspace, ImGuiKey_LeftArrow, ImGuiKey_X, ImGuiKey_V,
                                             ImGuiKey_Z,         ImGuiKey_Home,      ImGuiKey_Delete};
            // Half the chords use Ctrl, a quarter Shift and a quarter no modifier.
            Sequence.push_back({MonkeyStep::Chord, nullptr, 0, kKeys[Rng.Below(IM_ARRAYSIZE(kKeys))],
                                Rng.Chance(0.5) ? ImGuiMod_Ctrl : (Rng.Chance(0.5) ? ImGuiMod_Shift : 0)});
            break;
        }
        default: {
            if (Rng.Chance(0.3)) {
                // A lone surrogate, as WM_CHAR can bring one.
                Sequence.push_back({MonkeyStep::Char16, nullptr, 0, Rng.Between(0xD800, 0xDFFF)});
                break;
            }
            MonkeyStep more{MonkeyStep::Type};
            more.Text = SearchText();
            Sequence.push_back(more);
            break;
        }
        }
        Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(1, 12)});
    }
    if (Rng.Chance(0.4))
        AddClick(nullptr, 0);  // closes the overlay unless it lands on the panel
}

// One of the settings that are not switches looked up by name and used:
// its dropdown opened and a row chosen, its slider dragged.
void MonkeyInput::AddSettingSequence()
{
    // With no non-switch names nothing is queued, and the frame's sequence stays empty.
    if (OtherNames.empty())
        return;
    AddClick(kSearchField, 0);
    // Ctrl+A comes first, always, so the name replaces whatever the field held.
    Sequence.push_back({MonkeyStep::Chord, nullptr, 0, ImGuiKey_A, ImGuiMod_Ctrl});
    MonkeyStep type{MonkeyStep::Type};
    const std::string& name = OtherNames[Rng.Below(static_cast<int>(OtherNames.size()))];
    // Half the time the whole name, otherwise a prefix of at least three bytes. For example, a
    // 12-byte name gives 3 to 12.
    type.Text = name.substr(0, Rng.Chance(0.5) ? name.size() : Rng.Between(3, static_cast<int>(name.size())));
    Sequence.push_back(type);
    Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(4, 16)});
    for (int i = Rng.Between(1, 4); i > 0; i--) {
        // Each round either opens a result's dropdown and clicks its list, or drags in the results
        // as on a slider.
        if (Rng.Chance(0.5)) {
            AddClick(kResults, 0);
            Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(0, 12)});
            AddClick(kDropdownList, 0);
        } else {
            AddDrag(kResults);
        }
    }
}

std::string MonkeyInput::HexText()
{
    static const char kDigits[] = "0123456789abcdefABCDEF";
    // 60% of texts start with #.
    std::string text = Rng.Chance(0.6) ? "#" : "";
    const double r = Rng.Unit();
    if (r < 0.8) {
        static const int kLengths[] = {3, 4, 6, 8};
        // 80% of texts are 3, 4, 6 or 8 digits drawn from the 22-character set, with sizeof minus
        // one leaving out the terminator. Of the rest, 10% are printable junk and 10% are search
        // text.
        for (int i = kLengths[Rng.Below(4)]; i > 0; i--)
            text.push_back(kDigits[Rng.Below(sizeof(kDigits) - 1)]);
    } else if (r < 0.9) {
        for (int i = Rng.Between(1, 12); i > 0; i--)
            text.push_back(static_cast<char>(Rng.Between(0x20, 0x7E)));
    } else {
        text += SearchText();
    }
    return text;
}

// The "Accent Color" editor opened from its swatch in the search results
// and used: the square and bars dragged, the mode flipped, the channels and
// the hexadecimal text typed, the picker armed and fired.
void MonkeyInput::AddColorSequence()
{
    static const char* const kQueries[] = {"Accent", "Accent Color", "accent", "Custom Accent Color", "Color"};
    AddClick(kSearchField, 0);
    Sequence.push_back({MonkeyStep::Chord, nullptr, 0, ImGuiKey_A, ImGuiMod_Ctrl});
    MonkeyStep type{MonkeyStep::Type};
    type.Text = kQueries[Rng.Below(IM_ARRAYSIZE(kQueries))];
    Sequence.push_back(type);
    Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(4, 16)});
    // MoveToSwatch aims at the accent colour drawn in the results; press and release follow in the
    // next two frames with no pause.
    Sequence.push_back({MonkeyStep::MoveToSwatch});
    Sequence.push_back({MonkeyStep::Press, nullptr, 0});
    Sequence.push_back({MonkeyStep::Release, nullptr, 0});
    Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(0, 16)});
    for (int i = Rng.Between(1, 8); i > 0; i--) {
        // Drags in the editor take a third of the rounds; a click, a typed value, a click followed
        // by one elsewhere, and a key chord take one sixth each.
        switch (Rng.Below(6)) {
        case 0:
        case 1: AddDrag(kColorEditor); break;
        case 2: AddClick(kColorEditor, 0); break;
        case 3: {
            AddClick(kColorEditor, 0);  // a field, with luck
            if (Rng.Chance(0.7))
                Sequence.push_back({MonkeyStep::Chord, nullptr, 0, ImGuiKey_A, ImGuiMod_Ctrl});
            MonkeyStep hex{MonkeyStep::Type};
            hex.Text = HexText();
            Sequence.push_back(hex);
            if (Rng.Chance(0.5))
                Sequence.push_back({MonkeyStep::Chord, nullptr, 0, Rng.Chance(0.7) ? ImGuiKey_Enter : ImGuiKey_Tab});
            break;
        }
        case 4:
            AddClick(kColorEditor, 0);  // the picker, with luck
            AddClick(Rng.Chance(0.5) ? nullptr : kContent, 0);
            break;
        default: {
            static const ImGuiKey kKeys[] = {ImGuiKey_Backspace, ImGuiKey_Delete, ImGuiKey_Enter, ImGuiKey_Tab,
                                             ImGuiKey_LeftArrow, ImGuiKey_Home,   ImGuiKey_V,     ImGuiKey_Z};
            Sequence.push_back({MonkeyStep::Chord, nullptr, 0, kKeys[Rng.Below(IM_ARRAYSIZE(kKeys))],
                                Rng.Chance(0.3) ? ImGuiMod_Ctrl : 0});
            break;
        }
        }
        Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(0, 6)});
    }
    if (Rng.Chance(0.3))
        AddClick(nullptr, 0);
}

// The swatch: what the results panel draws in the colour itself.
bool MonkeyInput::SwatchPoint(ImVec2* out)
{
    const auto it = gElementRegistry->Elements.find("Accent Color");
    // The swatch is found by the setting's current colour, so the setting must exist and be a
    // colour element.
    if (it == gElementRegistry->Elements.end() || !std::holds_alternative<ColorElement>(it->second))
        return false;
    // Alpha is masked off, so only the red, green and blue bytes of a vertex must match.
    const ImU32 rgb = ImGui::ColorConvertFloat4ToU32(std::get<ColorElement>(it->second).Color) & ~IM_COL32_A_MASK;
    for (const ImGuiWindow* window : GImGui->Windows) {
        if (!window->Active || std::strstr(window->Name, kResults) == nullptr)
            continue;
        const ImVector<ImDrawVert>& vertices = window->DrawList->VtxBuffer;
        if (vertices.Size == 0)
            return false;
        // The scan starts at a random vertex and wraps around, so repeated calls pick different
        // matching vertices.
        const int start = Rng.Below(vertices.Size);
        for (int k = 0; k < vertices.Size; k++) {
            const ImDrawVert& v = vertices[(start + k) % vertices.Size];
            // Fully transparent vertices, and vertices outside the clipped window, are passed
            // over.
            if ((v.col & ~IM_COL32_A_MASK) == rgb && (v.col & IM_COL32_A_MASK) != 0 &&
                window->OuterRectClipped.Contains(v.pos)) {
                *out = v.pos;
                return true;
            }
        }
    }
    return false;
}

void MonkeyInput::StartSequence()
{
    int total = 0;
    for (int w : kSequenceWeights)
        total += w;
    // Weighted pick over a total of 129. For example, pick 30 passes 18 and 8, leaving 4, which is
    // below 10, so kind 2: the tree.
    int pick = Rng.Below(total);
    int kind = 0;
    while (pick >= kSequenceWeights[kind])
        pick -= kSequenceWeights[kind++];
    // A window dragged mostly off the display shows too little to aim at.
    const ImGuiWindow* main = MainWindow();
    // Half the time, a window less than 60% on the display is dragged home instead; the counts
    // below record the kind that ran.
    if (main != nullptr && ShownShare(main, Display) < 0.6f && Rng.Chance(0.5))
        kind = Sequence_HomeDrag;
    Figures.Sequences++;
    Figures.SequencesByKind[kind]++;
    Note("sequence: %s", kSequenceNames[kind]);

    // Mostly from a clean hand: a button held from outside any window keeps
    // the library from hovering anything until it is released.
    for (int button = 0; button < 3; button++)
        if (Buttons[button] && Rng.Chance(0.9))
            QueueButton(button, false);
    // 80% of the time every held key and modifier is released first; otherwise they stay down into
    // the new sequence.
    if (Rng.Chance(0.8)) {
        while (!HeldKeys.empty())
            QueueKey(HeldKeys.back(), false);
        QueueMods(0);
    }

    switch (kind) {
    case Sequence_ClickAny: AddClick(nullptr, 0); break;
    case Sequence_ClickTab: AddClick(kTabs, 0); break;
    case Sequence_ClickTree: AddClick(kTree, 0); break;
    case Sequence_ClickContent: AddClick(kContent, 0); break;
    case Sequence_Search: AddSearchSequence(); break;
    case Sequence_Drag: AddDrag(Rng.Chance(0.5) ? kContent : nullptr); break;
    case Sequence_Wheel:
        Sequence.push_back({MonkeyStep::MoveTo, Rng.Chance(0.6) ? kContent : nullptr});
        for (int i = Rng.Between(1, 6); i > 0; i--) {
            MonkeyStep wheel{MonkeyStep::Wheel};
            // 70% are wheel notches in steps of 1/120, up to one notch; the rest are 1 to 300
            // units. 15% of turns are horizontal.
            const float size = Rng.Chance(0.7) ? Rng.Between(1, 120) / 120.0f : Rng.Range(1, 300);
            wheel.Amount = Rng.Chance(0.15) ? ImVec2(Rng.Chance(0.5) ? size : -size, 0)
                                            : ImVec2(0, Rng.Chance(0.5) ? size : -size);
            Sequence.push_back(wheel);
            Sequence.push_back({MonkeyStep::Wait, nullptr, 0, Rng.Between(0, 6)});
        }
        break;
    case Sequence_Keys:
        for (int i = Rng.Between(1, 10); i > 0; i--) {
            int mods = 0;
            if (Rng.Chance(0.4))
                mods |= ImGuiMod_Ctrl;
            if (Rng.Chance(0.3))
                mods |= ImGuiMod_Shift;
            if (Rng.Chance(0.05))
                mods |= ImGuiMod_Alt;
            if (Rng.Chance(0.03))
                mods |= ImGuiMod_Super;
            int key = kEditingKeys[Rng.Below(IM_ARRAYSIZE(kEditingKeys))];
            // 15% of keys are replaced by any sendable key, redrawn until SendableKey accepts it.
            if (Rng.Chance(0.15))
                do
                    key = Rng.Between(ImGuiKey_Tab, ImGuiKey_AppForward);
                while (!SendableKey(key));
            Sequence.push_back({MonkeyStep::Chord, nullptr, 0, key, mods});
        }
        break;
    case Sequence_DoubleClick:
        // Press, release, press, release take four consecutive frames, with no wait between them.
        Sequence.push_back({MonkeyStep::MoveTo, Rng.Chance(0.5) ? kSearchField : nullptr});
        for (int i = 0; i < 2; i++) {
            Sequence.push_back({MonkeyStep::Press, nullptr, 0});
            Sequence.push_back({MonkeyStep::Release, nullptr, 0});
        }
        break;
    case Sequence_ClickPopup: AddClick(Rng.Chance(0.5) ? kDropdownList : kResults, 0); break;
    case Sequence_OtherButton: AddClick(nullptr, Rng.Between(1, 2)); break;
    case Sequence_HomeDrag: Sequence.push_back({MonkeyStep::HomeDrag}); break;
    case Sequence_Setting: AddSettingSequence(); break;
    case Sequence_Color: AddColorSequence(); break;
    }
}

void MonkeyInput::RunSequenceStep()
{
    while (!Sequence.empty()) {
        // Takes steps until one queues events. Only a failed aim, a missed swatch or a home drag
        // without an empty point loops on, so each call runs at most one step that queues
        // anything.
        MonkeyStep step = std::move(Sequence.front());
        Sequence.pop_front();
        switch (step.What) {
        case MonkeyStep::MoveTo: {
            ImVec2 p;
            if (AimedPoint(step.Window, &p)) {
                QueueMouse(p);
                if (step.Window != nullptr)
                    Note("  (aimed at %s)", step.Window);
                return;
            }
            // With no window named any point serves, so a click anywhere always goes ahead.
            if (step.Window == nullptr) {
                QueueMouse(ArbitraryPoint());
                return;
            }
            // Nothing of that name is shown: the click it began is dropped.
            while (!Sequence.empty() && (Sequence.front().What == MonkeyStep::Press ||
                                         Sequence.front().What == MonkeyStep::Release ||
                                         Sequence.front().What == MonkeyStep::Wait))
                Sequence.pop_front();
            // Later steps, such as a Drag or Type, stay in the sequence and run next.
            continue;
        }
        case MonkeyStep::Press: QueueButton(step.Button, true); return;
        case MonkeyStep::Release: QueueButton(step.Button, false); return;
        // Waiting frames are counted down in FeedEvents, not here.
        case MonkeyStep::Wait: WaitFrames = step.Count; return;
        case MonkeyStep::Type: {
            // Several characters a frame; the rest next frame.
            const char* p = step.Text.c_str();
            const char* end = p + step.Text.size();
            // Sends 1 to 8 characters this frame. ImTextCharFromUtf8 returns the bytes it
            // consumed, and the unsent rest goes back to the front.
            for (int n = Rng.Between(1, 8); n > 0 && p < end; n--) {
                unsigned int c = 0;
                p += ImTextCharFromUtf8(&c, p, end);
                QueueChar(c);
            }
            if (p < end) {
                step.Text.erase(0, p - step.Text.c_str());
                Sequence.push_front(std::move(step));
            }
            return;
        }
        case MonkeyStep::Chord: {
            // The modifiers held before the chord are restored afterwards, so the chord leaves
            // HeldMods as it was.
            const int held = HeldMods;
            QueueMods(step.Mods);
            QueueKey(static_cast<ImGuiKey>(step.Count), true);
            QueueKey(static_cast<ImGuiKey>(step.Count), false);
            QueueMods(held);
            return;
        }
        case MonkeyStep::Wheel: QueueWheel(step.Amount.x, step.Amount.y); return;
        case MonkeyStep::Drag: {
            if (step.Button < 0) {  // a move by exactly Amount
                QueueMouse(Mouse + step.Amount);
                return;
            }
            ImVec2 p = Mouse;
            const double r = Rng.Unit();
            // 4% of frames, and any frame where the mouse has no valid position, jump to an
            // arbitrary point. 16% re-aim at the window, and a failed aim jitters instead. The
            // rest jitter by up to Amount on each axis.
            if (r < 0.04 || !ImGui::IsMousePosValid(&p))
                p = ArbitraryPoint();  // off the screen or out of the window now and then
            else if (r < 0.2 && AimedPoint(step.Window, &p))
                ;
            else
                p += ImVec2(Rng.Range(-step.Amount.x, step.Amount.x), Rng.Range(-step.Amount.y, step.Amount.y));
            QueueMouse(p);
            // Count is the number of movement frames; the step is requeued until it reaches 0.
            if (--step.Count > 0)
                Sequence.push_front(std::move(step));
            return;
        }
        case MonkeyStep::Char16: QueueChar16(static_cast<unsigned short>(step.Count)); return;
        case MonkeyStep::MoveToSwatch: {
            ImVec2 p;
            if (SwatchPoint(&p)) {
                QueueMouse(p);
                Note("  (aimed at the swatch)");
                return;
            }
            Figures.MissedAims++;
            // A missed swatch falls back to any point in the results, which the loop handles at
            // once.
            Sequence.push_front({MonkeyStep::MoveTo, kResults});
            continue;
        }
        case MonkeyStep::HomeDrag: {
            ImVec2 from;
            if (!EmptyContentPoint(&from))
                continue;
            QueueMouse(from);
            Sequence.push_front({MonkeyStep::Release, nullptr, 0});
            MonkeyStep back{MonkeyStep::Drag, nullptr, -1, 1};
            // Pushed in reverse so that the press, the exact move and the release run in that
            // order. For example, a window at (500, 300) gives a move of (-440, -240).
            back.Amount = ImVec2(60, 60) - MainWindow()->Pos;  // to where the window starts
            Sequence.push_front(back);
            Sequence.push_front({MonkeyStep::Press, nullptr, 0});
            return;
        }
        }
    }
}

void MonkeyInput::Arbitrary()
{
    // Shares of r: 30 move, 7 nudge, 12 button toggle, 8 wheel, 15 key, 8 modifier, 15 characters,
    // 4 clipboard, 1 focus.
    const int r = Rng.Below(100);
    if (r < 30) {
        QueueMouse(ArbitraryPoint());
    } else if (r < 37) {
        // A nudge of up to 40 pixels from the last valid position.
        ImVec2 p = ImGui::IsMousePosValid(&Mouse) ? Mouse : ArbitraryPoint();
        QueueMouse(p + ImVec2(Rng.Range(-40, 40), Rng.Range(-40, 40)));
    } else if (r < 49) {
        const int button = Rng.Chance(0.7) ? 0 : Rng.Between(1, 2);
        // Toggles the button: pressing it if up, releasing it if down.
        QueueButton(button, !Buttons[button]);
    } else if (r < 57) {
        float size;
        const double s = Rng.Unit();
        // Half are up to two notches in 1/120 steps; then come 1 to 10, 10 to 300 and, rarely, 300
        // to 3000 units, with either sign.
        if (s < 0.5)
            size = Rng.Between(1, 240) / 120.0f;
        else if (s < 0.8)
            size = Rng.Range(1, 10);
        else if (s < 0.97)
            size = Rng.Range(10, 300);
        else
            size = Rng.Range(300, 3000);
        if (Rng.Chance(0.5))
            size = -size;
        if (Rng.Chance(0.2))
            QueueWheel(size, 0);
        else
            QueueWheel(0, size);
    } else if (r < 72) {
        if (!HeldKeys.empty() && Rng.Chance(0.4)) {
            QueueMods(HeldMods);
            QueueKey(HeldKeys[Rng.Below(static_cast<int>(HeldKeys.size()))], false);
        } else {
            int key;
            // Half come from the editing keys and half from the whole keyboard block, redrawn
            // until sendable.
            do
                key = Rng.Chance(0.5) ? kEditingKeys[Rng.Below(IM_ARRAYSIZE(kEditingKeys))]
                                      : Rng.Between(ImGuiKey_Tab, ImGuiKey_AppForward);
            while (!SendableKey(key));
            QueueKey(static_cast<ImGuiKey>(key), true);
        }
    } else if (r < 80) {
        // Flips one modifier.
        QueueMods(HeldMods ^ kMods[Rng.Below(IM_ARRAYSIZE(kMods))].Mod);
    } else if (r < 95) {
        for (int i = Rng.Between(1, 5); i > 0; i--) {
            const int kind = Rng.Below(100);
            if (kind < 40)
                QueueChar(Rng.Between(0x20, 0x7E));
            else if (kind < 50)
                QueueChar(Rng.Chance(0.1) ? 0x7F : Rng.Between(0, 0x1F));
            else if (kind < 58)
                QueueChar(0xFFFD);
            else if (kind < 66)
                QueueChar16(static_cast<unsigned short>(Rng.Between(0xD800, 0xDFFF)));  // a lone surrogate
            else if (kind < 74) {
                // A valid surrogate pair. For example, U+10437 gives offset 0x437, high unit D801
                // and low unit DC37.
                const unsigned int c = Rng.Between(0x10000, 0x10FFFF) - 0x10000;
                QueueChar16(static_cast<unsigned short>(0xD800 + (c >> 10)));
                QueueChar16(static_cast<unsigned short>(0xDC00 + (c & 0x3FF)));
            } else if (kind < 80)
                QueueChar(Rng.Between(0x10000, 0x10FFFF));
            else {
                // Any BMP code point from 0x80 upward, with surrogates redrawn.
                unsigned int c;
                do
                    c = Rng.Between(0x80, 0xFFFF);
                while (c >= 0xD800 && c <= 0xDFFF);
                QueueChar(c);
            }
        }
    } else if (r < 99) {
        const double s = Rng.Unit();
        // Clipboard holds the text: 40% a setting name, 55% up to 300 random bytes, 5% 1000 to
        // 20000 bytes.
        if (s < 0.4 && !Names.empty())
            Clipboard = Names[Rng.Below(static_cast<int>(Names.size()))];
        else if (s < 0.95)
            Clipboard = ArbitraryBytes(Rng.Between(0, 300));
        else
            Clipboard = ArbitraryBytes(Rng.Between(1000, 20000));
        Log("clipboard of %d bytes", static_cast<int>(Clipboard.size()));
    } else {
        Focused = !Focused;
        // Toggles focus; FeedEvents regains it with a 10% chance each frame.
        ImGui::GetIO().AddFocusEvent(Focused);
        Log("focus %s", Focused ? "gained" : "lost");
    }
}

// Frame times come in spells, as a machine runs: steady at a display's
// rate, slow under load, erratic, or far faster than any display; within a
// spell an odd frame now and then.
float MonkeyInput::FrameTime()
{
    // A new spell starts every 30 to 3000 frames, with Pace 0..99: 60 at 60 Hz, 10 at 144 Hz, 8 at
    // 30 Hz, 8 slow, 8 erratic, 6 faster than 10 kHz.
    if (--PaceFramesLeft <= 0) {
        Pace = Rng.Below(100);
        PaceFramesLeft = Rng.Between(30, 3000);
        Note("frame times: spell %d", Pace);
    }
    // 2% of frames in any spell take an erratic time of 1 microsecond to 0.5 seconds.
    if (Rng.Chance(0.02))
        return Rng.LogRange(1e-6f, 0.5f);
    if (Pace < 60)
        return 1.0f / 60.0f;
    if (Pace < 70)
        return 1.0f / 144.0f;
    if (Pace < 78)
        return 1.0f / 30.0f;
    if (Pace < 86)
        return Rng.Range(0.1f, 0.5f);
    if (Pace < 94)
        return Rng.LogRange(1e-6f, 0.5f);
    return Rng.LogRange(1e-6f, 1e-4f);
}

void MonkeyInput::Feed(int frame)
{
    const uint64_t events_before = Figures.Events;
    FeedEvents(frame);
    // BusyFrames counts the frames in which at least one logged event was queued.
    Figures.BusyFrames += Figures.Events != events_before;
}

void MonkeyInput::FeedEvents(int frame)
{
    Frame = frame;
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = FrameTime();

    // An odd display size lasts 1 to 600 frames, then kDisplay returns; a new odd size is tried
    // only while none is in force.
    if (DisplayFramesLeft > 0 && --DisplayFramesLeft == 0) {
        Display = kDisplay;
        Log("display %gx%g", Display.x, Display.y);
    } else if (DisplayFramesLeft == 0 && Rng.Chance(0.001)) {
        // Half are tiny, down to 0 by 0, and half are ordinary sizes.
        Display = Rng.Chance(0.5) ? ImVec2(static_cast<float>(Rng.Between(0, 40)), static_cast<float>(Rng.Between(0, 40)))
                                  : ImVec2(static_cast<float>(Rng.Between(100, 2600)),
                                           static_cast<float>(Rng.Between(100, 1600)));
        DisplayFramesLeft = Rng.Between(1, 600);
        Log("display %gx%g", Display.x, Display.y);
    }
    io.DisplaySize = Display;

    // The back end moves the cursor where navigation asks it to.
    if (io.WantSetMousePos)
        QueueMouse(io.MousePos);

    // What the screen shows under the picker; now and then unreadable.
    if (Rng.Chance(0.02)) {
        // kScreenPixelUnreadable in 5% of changes, otherwise a random 24-bit colour.
        gFakeScreen.Pixel = Rng.Chance(0.05) ? kScreenPixelUnreadable : static_cast<uint32_t>(Rng.Next() & 0xFFFFFF);
        Log("screen pixel %08X", gFakeScreen.Pixel);
    }

    if (!Focused && Rng.Chance(0.1)) {
        Focused = true;
        io.AddFocusEvent(true);
        Log("focus gained");
    }
    // While waiting no sequence step runs: the pointer may tremble by up to 2 pixels, and 3% of
    // frames add a stray event.
    if (WaitFrames > 0) {
        WaitFrames--;
        // A resting hand still trembles: the pointer stays on what it is over.
        if (Rng.Chance(0.5) && ImGui::IsMousePosValid(&Mouse))
            QueueMouse(Mouse + ImVec2(Rng.Range(-2, 2), Rng.Range(-2, 2)));
        if (Rng.Chance(0.03))
            Arbitrary();
        return;
    }
    if (!Sequence.empty()) {
        // 3% of sequence frames add a stray event alongside the step.
        RunSequenceStep();
        if (Rng.Chance(0.03))
            Arbitrary();
        return;
    }
    // When idle: 30% start a sequence and run its first step now, 50% send 1 to 3 stray events,
    // and 20% queue nothing.
    const double r = Rng.Unit();
    if (r < 0.3) {
        StartSequence();
        RunSequenceStep();
    } else if (r < 0.8) {
        for (int i = Rng.Between(1, 3); i > 0; i--)
            Arbitrary();
    }
}
