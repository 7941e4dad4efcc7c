// libFuzzer target of the kit's text core: arbitrary starting bytes in a heap
// buffer of exactly its capacity, then frames of typed characters, keys,
// clipboard texts, clicks and drags, and interference from outside. After
// every frame the buffer must hold its terminator, the state's byte count
// must match its text, and the caret and scroll must be finite.
//
// Input: [capacity - 1] [flags] [length] [length starting bytes] then
// operations, one frame each: [op] [operands...]; a missing byte reads as 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "imgui.h"
#include "imgui_internal.h"
#include "kit_item.h"
#include "kit_style.h"
#include "text_input.h"
#include "widget_anim_map.h"

namespace {

struct Reader {
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
    bool Done() const { return Pos >= Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    uint32_t Bytes(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; i++)
            v = v << 8 | Byte();
        return v;
    }
};

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "text_input_fuzz: %s\n", why);
    std::abort();
}

constexpr ImGuiKey kKeys[] = {
    ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_Home, ImGuiKey_End, ImGuiKey_Delete, ImGuiKey_Backspace,
    ImGuiKey_Enter, ImGuiKey_KeypadEnter, ImGuiKey_Escape, ImGuiKey_Tab, ImGuiKey_Insert, ImGuiKey_A,
    ImGuiKey_C, ImGuiKey_V, ImGuiKey_X, ImGuiKey_Y, ImGuiKey_Z, ImGuiKey_UpArrow,
};
constexpr ImGuiKey kMods[] = {ImGuiMod_Ctrl, ImGuiMod_Shift, ImGuiMod_Alt, ImGuiMod_Super};

ImFontAtlas* SharedAtlas()
{
    static ImFontAtlas* atlas = [] {
        auto* a = new ImFontAtlas();
        a->AddFontDefault();
        a->Build();
        return a;
    }();
    return atlas;
}

class Session {
public:
    Session(int capacity, uint8_t flags) : buf_(static_cast<size_t>(capacity)), capacity_(capacity)
    {
        ctx_ = ImGui::CreateContext(SharedAtlas());
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(640, 200);
        io.DeltaTime = 1.0f / 60.0f;
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
        io.ConfigMacOSXBehaviors = (flags & 1) != 0;
        io.ConfigInputTextEnterKeepActive = (flags & 2) != 0;
        centred_ = (flags & 4) != 0;
        on_foreground_ = (flags & 8) != 0;
        gWidgetAnimMap->Records.clear();
        gKitStyleVarStack.clear();
        gKitColorStack.clear();
    }
    ~Session() { ImGui::DestroyContext(ctx_); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    char* Buf() { return buf_.data(); }
    int Capacity() const { return capacity_; }

    void Frame()
    {
        ImGui::NewFrame();
        if (take_active_id_) {
            ImGui::ClearActiveID();
            take_active_id_ = false;
        }
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(640, 200));
        ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
        if (visible_) {
            const KitItem item = BeginKitItem("field", ImVec2(300, 30));
            id_ = item.Id;
            KitInputTextEx("field", "", buf_.data(), capacity_, 12, 7, IM_COL32_WHITE, centred_, &item.Bb, &active_, 0,
                           nullptr, nullptr, on_foreground_);
        }
        ImGui::End();
        ImGui::Render();
        Check();
    }

    void HideField(bool hidden) { visible_ = !hidden; }
    void TakeActiveIdNextFrame() { take_active_id_ = true; }

private:
    void Check()
    {
        if (std::memchr(buf_.data(), 0, buf_.size()) == nullptr)
            Fail("the buffer lost its terminator");
        const ImGuiInputTextState& s = GImGui->InputTextState;
        if (s.ID == id_ && id_ != 0) {
            const int bytes = ImTextCountUtf8BytesFromStr(s.TextW.Data, s.TextW.Data + s.CurLenW);
            if (s.CurLenA != bytes || s.CurLenA > capacity_ - 1 || s.CurLenW + 1 > s.TextW.Size)
                Fail("the byte count is out of step with the text or the capacity");
            if (s.TextA.Size != s.CurLenA + 1 || static_cast<int>(std::strlen(s.TextA.Data)) != s.CurLenA)
                Fail("the working UTF-8 copy is stale");
            // Equal ends mean no selection, whatever their value.
            const int n = s.CurLenW;
            const bool selection = s.Stb.select_start != s.Stb.select_end;
            if (s.Stb.cursor < 0 || s.Stb.cursor > n ||
                (selection && (s.Stb.select_start < 0 || s.Stb.select_start > n || s.Stb.select_end < 0 ||
                               s.Stb.select_end > n)))
                Fail("cursor or selection outside the text");
            if (!std::isfinite(s.ScrollX))
                Fail("scroll not finite");
        }
        if (id_ != 0) {
            const InputTextAnim& anim = FindAnimRecord<InputTextAnim>(id_);
            if (!std::isfinite(anim.CaretX) || !std::isfinite(anim.TextWidth))
                Fail("caret or text width not finite");
        }
    }

    std::vector<char> buf_;
    int capacity_;
    ImGuiContext* ctx_ = nullptr;
    ImGuiID id_ = 0;
    bool active_ = false;
    bool centred_ = false;
    bool on_foreground_ = false;
    bool visible_ = true;
    bool take_active_id_ = false;
};

void SetMods(uint8_t mods, bool down)
{
    for (int i = 0; i < 4; i++)
        if (mods & (1 << i))
            ImGui::GetIO().AddKeyEvent(kMods[i], down);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const int capacity = 1 + in.Byte();  // 1..256
    Session session(capacity, in.Byte());
    // Starting bytes, malformed UTF-8 welcome, always terminated.
    const int len = in.Byte() % capacity;
    for (int i = 0; i < len; i++)
        session.Buf()[i] = static_cast<char>(in.Byte());
    session.Buf()[len] = '\0';

    ImGuiIO& io = ImGui::GetIO();
    io.AddMousePosEvent(1, 1);
    session.Frame();
    for (int frames = 0; !in.Done() && frames < 400; frames++) {
        switch (in.Byte() % 10) {
        case 0: {  // characters: 0, surrogate halves, U+FFFD and beyond U+FFFF included
            const int n = 1 + in.Byte() % 4;
            for (int i = 0; i < n; i++)
                io.AddInputCharacter(in.Bytes(3) % 0x110100);
            break;
        }
        case 1: {
            const int n = 1 + in.Byte() % 4;
            for (int i = 0; i < n; i++)
                io.AddInputCharacterUTF16(static_cast<ImWchar16>(in.Bytes(2)));
            break;
        }
        case 2: {  // a key with modifiers, down for this frame
            const ImGuiKey key = kKeys[in.Byte() % IM_ARRAYSIZE(kKeys)];
            const uint8_t mods = in.Byte();
            SetMods(mods, true);
            io.AddKeyEvent(key, true);
            session.Frame();
            io.AddKeyEvent(key, false);
            SetMods(mods, false);
            break;
        }
        case 3: {  // clipboard bytes, malformed or not
            char clip[64];
            const int n = in.Byte() % 63;
            for (int i = 0; i < n; i++)
                clip[i] = static_cast<char>(in.Byte());
            clip[n] = '\0';
            ImGui::SetClipboardText(clip);
            break;
        }
        case 4: {  // a click at x, possibly a multiple click
            io.AddMousePosEvent(static_cast<float>(in.Byte()) * 1.25f, static_cast<float>(in.Byte() % 40));
            io.AddMouseButtonEvent(0, true);
            session.Frame();
            io.AddMouseButtonEvent(0, false);
            break;
        }
        case 5:  // a drag step
            io.AddMousePosEvent(static_cast<float>(in.Byte()) * 1.25f, 15);
            break;
        case 6: {  // a press or a release; Ctrl and Shift go down with a press and up with a release
            const uint8_t b = in.Byte();
            const bool down = (b & 1) != 0;
            const uint8_t mods = (b >> 1) & 3;
            if (down)
                SetMods(mods, true);
            io.AddMouseButtonEvent(0, down);
            if (!down)
                SetMods(mods, false);
            break;
        }
        case 7:  // something else takes the active ID
            session.TakeActiveIdNextFrame();
            break;
        case 8:  // the field is not drawn for a while, or is again
            session.HideField((in.Byte() & 1) != 0);
            break;
        case 9: {  // the caller rewrites its buffer
            const int n = in.Byte() % capacity;
            for (int i = 0; i < n; i++)
                session.Buf()[i] = static_cast<char>(in.Byte());
            session.Buf()[n] = '\0';
            break;
        }
        }
        session.Frame();
    }
    return 0;
}
