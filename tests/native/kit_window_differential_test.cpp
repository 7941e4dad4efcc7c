// The kit's window layout against the library's: each case builds the same
// window (and child) twice in every frame, once through KitBegin and the
// kit's child windows, once through ImGui::Begin and the library's child
// windows with the library's style set to the kit's values, side by side at
// the same height. Everything the layout produces must then be equal,
// measured from each side's own origin.
//
// The kit's deliberate differences are held out, not compared:
// - The kit reserves an eased width for the vertical scrollbar (the bar plus
//   the kit's spacing and padding beside it). The cases set that spacing and
//   padding to 0, and before each compared frame the eased width is put where
//   it comes to rest: the library's bar width.
// - The kit eases scrolling (only while the mouse is over the window) and may
//   pass either end by a margin. The cases scroll to 0 or to a middle value,
//   with the mouse over the kit's window, and give the view time to arrive.
// - The kit's smallest window is 1 x 1, the library's 4 x 4 (with a height
//   floor for rounded windows). Every case's windows are larger.
// - The kit draws its own decorations; nothing drawn is compared.
// Layout values are whole pixels or short binary fractions far from any
// rounding, so they are compared exactly.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit_child_window.h"
#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "support/headless_ui.h"
#include "support/kit_fixture.h"
#include "support/kit_window_scene.h"

namespace {

enum class Side { Kit, Library };

// Where each side's top-level window starts: the same height, so that values
// truncated below the screen's top (a scrolled view) truncate alike.
constexpr ImVec2 kKitOrigin{20, 20};
constexpr ImVec2 kLibraryOrigin{660, 20};

constexpr ImGuiWindowFlags kHostFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
// The kit's fixed children (BeginKitChild) always ask for these.
constexpr ImGuiWindowFlags kPaddedChildFlags = ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;
// A dropdown's list and a toast, as the kit begins them.
constexpr ImGuiWindowFlags kListFlags = static_cast<ImGuiWindowFlags>(0x42001163);
constexpr ImGuiWindowFlags kToastFlags = static_cast<ImGuiWindowFlags>(0x0203016B);

constexpr float kRowHeight = 20;
constexpr float kRowWidth = 120;

enum class Child {
    None,
    Padded,  // BeginKitChild, against BeginChild with the window padding pushed
    Ex,      // KitBeginChildEx with child flags, against BeginChildEx
};

enum class Scrolled { None, Host, Child };

struct LayoutCase {
    const char* Name;
    ImVec2 HostSize{400, 300};  // (0, 0): none set
    ImGuiWindowFlags HostFlags = kHostFlags;
    ImVec2 ContentSize{0, 0};   // the host's content size, when set
    ImVec2 Padding{8, 8};       // the kit's window padding while the host begins
    ImVec2 Spacing{0, 0};       // the kit's item spacing
    float WindowBorder = 0;
    int Rows = 5;               // rows before the child
    float RowWidth = kRowWidth;
    Child Kind = Child::None;
    ImVec2 ChildSize{0, 0};
    ImVec2 ChildPadding{0, 0};  // Padded: its own; Ex: the host's applies
    ImVec2 ChildSpacing{0, 0};  // Padded only
    ImGuiChildFlags ChildFlags = ImGuiChildFlags_None;  // Ex only
    ImGuiWindowFlags ChildWindowFlags = 0;
    float ChildBorder = 1;      // the kit's child border size
    int ChildRows = 0;
    int RowsAfter = 1;          // rows after the child
    Scrolled Scroll = Scrolled::None;
    float ScrollY = 0;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Everything a window's begin lays out, from the side's origin.
struct WindowLayout {
    ImVec2 Pos, Size, SizeFull, ContentSize, ContentSizeIdeal, Scroll, ScrollMax, ScrollbarSizes, WindowPadding;
    float WindowBorderSize = 0, DecoOuterSizeX1 = 0, DecoOuterSizeX2 = 0, DecoOuterSizeY1 = 0, DecoOuterSizeY2 = 0;
    float ItemWidthDefault = 0, ItemWidth = 0;
    bool ScrollbarX = false, ScrollbarY = false, SkipItems = false, NavWindowHasScrollY = false;
    ImRect ContentRegionRect, WorkRect, ParentWorkRect, InnerRect, InnerClipRect, ClipRect, OuterRectClipped;
    ImVec2 CursorStartPos, CursorPos, CursorMaxPos, IdealMaxPos, Indent;
};

ImRect Moved(const ImRect& r, ImVec2 origin)
{
    return ImRect(r.Min - origin, r.Max - origin);
}

WindowLayout Capture(const ImGuiWindow* w, ImVec2 origin)
{
    WindowLayout l;
    l.Pos = w->Pos - origin;
    l.Size = w->Size;
    l.SizeFull = w->SizeFull;
    l.ContentSize = w->ContentSize;
    l.ContentSizeIdeal = w->ContentSizeIdeal;
    l.Scroll = w->Scroll;
    l.ScrollMax = w->ScrollMax;
    l.ScrollbarSizes = w->ScrollbarSizes;
    l.WindowPadding = w->WindowPadding;
    l.WindowBorderSize = w->WindowBorderSize;
    l.DecoOuterSizeX1 = w->DecoOuterSizeX1;
    l.DecoOuterSizeX2 = w->DecoOuterSizeX2;
    l.DecoOuterSizeY1 = w->DecoOuterSizeY1;
    l.DecoOuterSizeY2 = w->DecoOuterSizeY2;
    l.ItemWidthDefault = w->ItemWidthDefault;
    l.ItemWidth = w->DC.ItemWidth;
    l.ScrollbarX = w->ScrollbarX;
    l.ScrollbarY = w->ScrollbarY;
    l.SkipItems = w->SkipItems;
    l.NavWindowHasScrollY = w->DC.NavWindowHasScrollY;
    l.ContentRegionRect = Moved(w->ContentRegionRect, origin);
    l.WorkRect = Moved(w->WorkRect, origin);
    l.ParentWorkRect = Moved(w->ParentWorkRect, origin);
    l.InnerRect = Moved(w->InnerRect, origin);
    l.InnerClipRect = Moved(w->InnerClipRect, origin);
    l.ClipRect = Moved(w->ClipRect, origin);
    l.OuterRectClipped = Moved(w->OuterRectClipped, origin);
    l.CursorStartPos = w->DC.CursorStartPos - origin;
    l.CursorPos = w->DC.CursorPos - origin;
    l.CursorMaxPos = w->DC.CursorMaxPos - origin;
    l.IdealMaxPos = w->DC.IdealMaxPos - origin;
    l.Indent = ImVec2(w->DC.Indent.x, 0);
    return l;
}

#define EXPECT_SAME(field) EXPECT_EQ(kit.field, lib.field) << what << "." #field
#define EXPECT_SAME_RECT(field) \
    EXPECT_SAME(field.Min);     \
    EXPECT_SAME(field.Max)

void ExpectSameLayout(const WindowLayout& kit, const WindowLayout& lib, const char* what)
{
    EXPECT_SAME(Pos);
    EXPECT_SAME(Size);
    EXPECT_SAME(SizeFull);
    EXPECT_SAME(ContentSize);
    EXPECT_SAME(ContentSizeIdeal);
    EXPECT_SAME(Scroll);
    EXPECT_SAME(ScrollMax);
    EXPECT_SAME(ScrollbarX);
    EXPECT_SAME(ScrollbarY);
    EXPECT_SAME(ScrollbarSizes);
    EXPECT_SAME(WindowPadding);
    EXPECT_SAME(WindowBorderSize);
    EXPECT_SAME(DecoOuterSizeX1);
    EXPECT_SAME(DecoOuterSizeX2);
    EXPECT_SAME(DecoOuterSizeY1);
    EXPECT_SAME(DecoOuterSizeY2);
    EXPECT_SAME(ItemWidthDefault);
    EXPECT_SAME(ItemWidth);
    EXPECT_SAME(SkipItems);
    EXPECT_SAME(NavWindowHasScrollY);
    EXPECT_SAME_RECT(ContentRegionRect);
    EXPECT_SAME_RECT(WorkRect);
    EXPECT_SAME_RECT(ParentWorkRect);
    EXPECT_SAME_RECT(InnerRect);
    EXPECT_SAME_RECT(InnerClipRect);
    EXPECT_SAME_RECT(ClipRect);
    EXPECT_SAME_RECT(OuterRectClipped);
    EXPECT_SAME(CursorStartPos);
    EXPECT_SAME(CursorPos);
    EXPECT_SAME(CursorMaxPos);
    EXPECT_SAME(IdealMaxPos);
    EXPECT_SAME(Indent);
}

// The parent's layout state at one point of its contents.
struct CursorState {
    ImVec2 CursorPos, CursorPosPrevLine, CursorMaxPos, PrevLineSize;
    ImRect LastItemRect;
};

CursorState CaptureCursor(const ImGuiWindow* w, ImVec2 origin)
{
    return CursorState{w->DC.CursorPos - origin, w->DC.CursorPosPrevLine - origin, w->DC.CursorMaxPos - origin,
                       w->DC.PrevLineSize, Moved(GImGui->LastItemData.Rect, origin)};
}

void ExpectSameCursor(const CursorState& kit, const CursorState& lib, const char* what)
{
    EXPECT_SAME(CursorPos);
    EXPECT_SAME(CursorPosPrevLine);
    EXPECT_SAME(CursorMaxPos);
    EXPECT_SAME(PrevLineSize);
    EXPECT_SAME_RECT(LastItemRect);
}

#undef EXPECT_SAME_RECT
#undef EXPECT_SAME

// What one side built in a frame.
struct Built {
    ImGuiWindow* Host = nullptr;
    ImGuiWindow* Child = nullptr;
    WindowLayout HostLayout, ChildLayout;
    CursorState AfterChild;  // the host's, after the child's end
    CursorState AtEnd;       // the host's, after its last row
};

// The style fields the library's window, child and item code read, set from
// the kit's block for the library's side.
void SetLibraryStyleFromKit()
{
    const KitStyle& kit = GetKitStyle();
    ImGuiStyle& lib = ImGui::GetStyle();
    lib.Alpha = kit.Alpha;
    lib.WindowPadding = kit.WindowPadding;
    lib.WindowRounding = kit.WindowRounding;
    lib.WindowBorderSize = kit.WindowBorderSize;
    lib.WindowMinSize = kit.WindowMinSize;
    lib.ChildRounding = kit.ChildRounding;
    lib.ChildBorderSize = kit.ChildBorderSize;
    lib.PopupRounding = kit.PopupRounding;
    lib.PopupBorderSize = kit.PopupBorderSize;
    lib.FramePadding = kit.FramePadding;
    lib.FrameBorderSize = kit.FrameBorderSize;
    lib.ItemSpacing = kit.ItemSpacing;
    lib.ScrollbarSize = kit.ScrollbarSize;
    lib.DisplayWindowPadding = kit.DisplayWindowPadding;
    lib.DisplaySafeAreaPadding = kit.DisplaySafeAreaPadding;
}

// Library style values unlike the kit's in every field above, in force
// while the kit's side is built: a value the kit failed to lend shows up.
void SetLibraryStyleToDecoy()
{
    ImGuiStyle& s = ImGui::GetStyle();
    s.WindowPadding = ImVec2(13, 11);
    s.WindowRounding = 3;
    s.WindowBorderSize = 3;
    s.WindowMinSize = ImVec2(45, 45);
    s.ChildRounding = 5;
    s.ChildBorderSize = 2;
    s.PopupRounding = 6;
    s.PopupBorderSize = 2;
    s.FramePadding = ImVec2(7, 6);
    s.FrameBorderSize = 2;
    s.ItemSpacing = ImVec2(9, 7);
    s.ScrollbarSize = 17;
    s.DisplayWindowPadding = ImVec2(31, 31);
    s.DisplaySafeAreaPadding = ImVec2(11, 11);
}

void Rows(Side side, int count, float width)
{
    for (int i = 0; i < count; i++) {
        if (side == Side::Kit)
            KitDummy(ImVec2(width, kRowHeight));
        else
            ImGui::Dummy(ImVec2(width, kRowHeight));
    }
}

void BeginChildOf(Side side, const LayoutCase& c)
{
    ImGuiWindow* host = ImGui::GetCurrentWindow();
    if (c.Kind == Child::Padded) {
        if (side == Side::Kit) {
            BeginKitChild("child", c.ChildSize, c.ChildPadding, c.ChildSpacing, c.ChildWindowFlags);
        } else {
            ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, c.ChildPadding);
            ImGui::BeginChild("child", c.ChildSize, ImGuiChildFlags_AlwaysUseWindowPadding,
                              c.ChildWindowFlags | kPaddedChildFlags);
            ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, c.ChildSpacing);
        }
    } else if (side == Side::Kit) {
        KitBeginChildEx("child", host->GetID("child"), c.ChildSize, c.ChildFlags, c.ChildWindowFlags);
    } else {
        ImGui::BeginChildEx("child", host->GetID("child"), c.ChildSize, c.ChildFlags, c.ChildWindowFlags);
    }
}

void EndChildOf(Side side, const LayoutCase& c)
{
    if (c.Kind == Child::Padded) {
        if (side == Side::Kit) {
            EndKitChild();
        } else {
            ImGui::PopStyleVar();
            ImGui::EndChild();
            ImGui::PopStyleVar();
        }
    } else if (side == Side::Kit) {
        KitEndChild();
    } else {
        ImGui::EndChild();
    }
}

Built Build(Side side, const LayoutCase& c)
{
    const ImVec2 origin = side == Side::Kit ? kKitOrigin : kLibraryOrigin;
    Built b;
    KitStyle& style = GetKitStyle();
    style.WindowPadding = c.Padding;
    style.ItemSpacing = c.Spacing;
    style.WindowBorderSize = c.WindowBorder;
    style.ChildBorderSize = c.ChildBorder;
    const ImGuiStyle decoy = ImGui::GetStyle();
    if (side == Side::Library)
        SetLibraryStyleFromKit();

    ImGui::SetNextWindowPos(origin);
    if (c.ContentSize.x != 0 || c.ContentSize.y != 0)
        ImGui::SetNextWindowContentSize(c.ContentSize);
    if (c.HostSize.x != 0 || c.HostSize.y != 0) {
        if (side == Side::Kit)
            ImGui::SetNextWindowSize(c.HostSize);
        else
            ImGui::SetNextWindowSize(c.HostSize);
    }
    if (side == Side::Kit)
        KitBegin("kit host", nullptr, c.HostFlags);
    else
        ImGui::Begin("library host", nullptr, c.HostFlags);
    b.Host = ImGui::GetCurrentWindow();
    b.HostLayout = Capture(b.Host, origin);

    Rows(side, c.Rows, c.RowWidth);
    if (c.Kind != Child::None) {
        BeginChildOf(side, c);
        b.Child = ImGui::GetCurrentWindow();
        b.ChildLayout = Capture(b.Child, origin);
        Rows(side, c.ChildRows, kRowWidth);
        EndChildOf(side, c);
        b.AfterChild = CaptureCursor(b.Host, origin);
        Rows(side, c.RowsAfter, kRowWidth);
    }
    b.AtEnd = CaptureCursor(b.Host, origin);
    ImGui::End();

    ImGui::GetStyle() = decoy;
    return b;
}

// The window whose scroll a case sets, on one side.
ImGuiWindow* ScrolledWindow(const Built& b, Scrolled which)
{
    return which == Scrolled::Host ? b.Host : which == Scrolled::Child ? b.Child : nullptr;
}

class KitWindowDifferentialTest : public KitTest, public testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ApplyStyleScale();
        // Held out: the kit's room beside its bar. With these 0 the room it
        // eases toward is the bar alone, which is what the library reserves.
        KitStyle& style = GetKitStyle();
        style.ScrollbarSpacing = 0;
        style.ScrollbarPadding = ImVec2(0, 0);
        SetLibraryStyleToDecoy();
    }

    void Frame()
    {
        Ui.Frame([&] {
            kit_ = Build(Side::Kit, GetParam());
            library_ = Build(Side::Library, GetParam());
        });
    }

    // Held out: the eased scrollbar room, put at rest where the library's
    // room is before the frame that is compared.
    void RestScrollbarRoom()
    {
        AnimOf(kit_.Host).ScrollbarWidth = library_.Host->ScrollbarSizes.x;
        if (kit_.Child != nullptr)
            AnimOf(kit_.Child).ScrollbarWidth = library_.Child->ScrollbarSizes.x;
    }

    Built kit_, library_;
};

TEST_P(KitWindowDifferentialTest, KitLayoutEqualsTheLibrarys)
{
    const LayoutCase& c = GetParam();
    // Held out: the first frames. The kit's room for the bar follows last
    // frame's scroll range, so it opens a frame after the library's. (And
    // while a window without a size fits its content in its first frames,
    // the kit decides its bars from last frame's size where the library
    // takes the size it fits to; no kit window is begun without a size.)
    for (int i = 0; i < 4; i++)
        Frame();
    if (c.Scroll != Scrolled::None) {
        // The kit eases toward a scroll target only under the mouse.
        ImGuiWindow* kit = ScrolledWindow(kit_, c.Scroll);
        ImGuiWindow* library = ScrolledWindow(library_, c.Scroll);
        ASSERT_NE(kit, nullptr);
        const ImVec2 over = c.Scroll == Scrolled::Host ? kit->Pos + ImVec2(kit->Size.x * 0.8f, kit->Size.y * 0.5f)
                                                       : kit->Rect().GetCenter();
        Ui.MoveMouse(over);
        ImGui::SetScrollY(kit, c.ScrollY);
        ImGui::SetScrollY(library, c.ScrollY);
        for (int i = 0; i < 90; i++)
            Frame();
        ASSERT_EQ(GImGui->HoveredWindow, kit);
        ASSERT_EQ(kit->Scroll.y, c.ScrollY) << "the case scrolls to a value within the range";
    }
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(testing::Message() << "compared frame " << i);
        RestScrollbarRoom();
        Frame();
        ExpectSameLayout(kit_.HostLayout, library_.HostLayout, "host");
        ExpectSameCursor(kit_.AtEnd, library_.AtEnd, "host at its end");
        if (c.Kind != Child::None) {
            ExpectSameLayout(kit_.ChildLayout, library_.ChildLayout, "child");
            ExpectSameCursor(kit_.AfterChild, library_.AfterChild, "host after the child");
        }
    }
}

// No window is smaller than 4 pixels on an axis, the library's floor (the
// kit's is 1), and no scroll reaches past an end.
const LayoutCase kCases[] = {
    // Top-level windows.
    {.Name = "FixedFits"},
    {.Name = "FixedOverflows", .Padding = {8, 6}, .Rows = 30},
    {.Name = "FixedScrolledToTheMiddle", .Padding = {8, 6}, .Rows = 30, .Scroll = Scrolled::Host, .ScrollY = 170},
    {.Name = "NoScrollbarScrolled",
     .HostFlags = kHostFlags | ImGuiWindowFlags_NoScrollbar,
     .Padding = {10, 4},
     .Rows = 30,
     .Scroll = Scrolled::Host,
     .ScrollY = 150},
    {.Name = "AlwaysVerticalScrollbarOverflowing",
     .HostFlags = kHostFlags | ImGuiWindowFlags_AlwaysVerticalScrollbar,
     .Rows = 20},
    {.Name = "NoBackground", .HostFlags = kHostFlags | ImGuiWindowFlags_NoBackground, .Padding = {6, 6}, .Rows = 30},
    {.Name = "TitleBar", .HostFlags = kHostFlags & ~ImGuiWindowFlags_NoTitleBar, .Rows = 30},
    {.Name = "BorderedScrolled",
     .Padding = {10, 10},
     .WindowBorder = 1,
     .Rows = 30,
     .Scroll = Scrolled::Host,
     .ScrollY = 120},
    {.Name = "BorderWiderThanThePadding", .Padding = {2, 1}, .WindowBorder = 3, .Rows = 30},
    {.Name = "FractionalPaddingAndSpacing",
     .HostSize = {401, 299},
     .Padding = {7.5f, 5.25f},
     .Spacing = {3, 2.5f},
     .Rows = 30,
     .Scroll = Scrolled::Host,
     .ScrollY = 101},
    {.Name = "WideRowWithHorizontalScrollbar",
     .HostFlags = kHostFlags | ImGuiWindowFlags_HorizontalScrollbar,
     .Rows = 30,
     .RowWidth = 700},
    {.Name = "ContentSizeSet", .ContentSize = {300, 900}, .Rows = 3},
    {.Name = "ContentSizeSetScrolled", .ContentSize = {300, 900}, .Rows = 3, .Scroll = Scrolled::Host, .ScrollY = 333},
    {.Name = "FitsItsContent",
     .HostSize = {0, 0},
     .HostFlags = kHostFlags | ImGuiWindowFlags_AlwaysAutoResize,
     .Padding = {12, 9},
     .Rows = 6},
    // Taller than the screen allows: the window is cut to the screen and
    // made wider for the bar it will have.
    {.Name = "FitsItsContentTallerThanTheScreen",
     .HostSize = {0, 0},
     .HostFlags = kHostFlags | ImGuiWindowFlags_AlwaysAutoResize,
     .Padding = {12, 9},
     .Spacing = {0, 2},
     .Rows = 50},
    // A window with no size of its own that fits its content in its first
    // frames only: compared once those are over.
    {.Name = "NoSizeGivenFitsAtFirst", .HostSize = {0, 0}, .Rows = 10},
    {.Name = "DropdownList",
     .HostSize = {200, 120},
     .HostFlags = kListFlags | ImGuiWindowFlags_AlwaysVerticalScrollbar,
     .Padding = {6, 6},
     .Rows = 8},
    {.Name = "DropdownListScrolled",
     .HostSize = {200, 120},
     .HostFlags = kListFlags | ImGuiWindowFlags_AlwaysVerticalScrollbar,
     .Padding = {6, 6},
     .Rows = 8,
     .Scroll = Scrolled::Host,
     .ScrollY = 40},
    {.Name = "Toast", .HostSize = {0, 0}, .HostFlags = kToastFlags, .Padding = {14, 10}, .Rows = 3},

    // Children, after two rows of the host.
    {.Name = "PaddedChildFillsTheHostAndScrolls",
     .Spacing = {5, 3},
     .Rows = 2,
     .Kind = Child::Padded,
     .ChildPadding = {6, 4},
     .ChildSpacing = {3, 2},
     .ChildRows = 40,
     .Scroll = Scrolled::Child,
     .ScrollY = 300},
    {.Name = "PaddedChildOfFixedSizeFits",
     .Spacing = {8, 4},
     .Rows = 2,
     .Kind = Child::Padded,
     .ChildSize = {200, 150},
     .ChildPadding = {5, 5},
     .ChildSpacing = {0, 4},
     .ChildRows = 3},
    {.Name = "PaddedChildLeavesRoom",
     .Rows = 2,
     .Kind = Child::Padded,
     .ChildSize = {-30, -40},
     .ChildPadding = {5, 7},
     .ChildRows = 20},
    {.Name = "PaddedChildNoScrollbarScrolled",
     .Rows = 2,
     .Kind = Child::Padded,
     .ChildSize = {250, 120},
     .ChildPadding = {6, 6},
     .ChildWindowFlags = ImGuiWindowFlags_NoScrollbar,
     .ChildRows = 20,
     .Scroll = Scrolled::Child,
     .ScrollY = 90},
    {.Name = "BorderedChildScrolled",
     .Rows = 2,
     .Kind = Child::Ex,
     .ChildSize = {250, 120},
     .ChildFlags = ImGuiChildFlags_Border,
     .ChildRows = 20,
     .Scroll = Scrolled::Child,
     .ScrollY = 60},
    {.Name = "ChildBorderWiderThanHalfThePadding",
     .Padding = {2, 2},
     .Rows = 2,
     .Kind = Child::Ex,
     .ChildSize = {250, 120},
     .ChildFlags = ImGuiChildFlags_Border,
     .ChildBorder = 2,
     .ChildRows = 20},
    {.Name = "BorderlessChildWithoutPadding",
     .Rows = 2,
     .Kind = Child::Ex,
     .ChildSize = {250, 120},
     .ChildRows = 20},
    {.Name = "BorderlessChildWithPadding",
     .Rows = 2,
     .Kind = Child::Ex,
     .ChildSize = {250, 120},
     .ChildFlags = ImGuiChildFlags_AlwaysUseWindowPadding,
     .ChildWindowFlags = ImGuiWindowFlags_NoBackground,
     .ChildRows = 20},
    {.Name = "BorderlessChildWithMenuBar",
     .Rows = 2,
     .Kind = Child::Ex,
     .ChildSize = {250, 120},
     .ChildWindowFlags = ImGuiWindowFlags_MenuBar,
     .ChildRows = 20},
    {.Name = "ResizableChild",
     .Rows = 2,
     .Kind = Child::Ex,
     .ChildSize = {250, 120},
     .ChildFlags = ImGuiChildFlags_Border | ImGuiChildFlags_ResizeX | ImGuiChildFlags_ResizeY,
     .ChildRows = 20},
    {.Name = "ChildFitsItsHeight",
     .Rows = 2,
     .Kind = Child::Ex,
     .ChildSize = {220, 0},
     .ChildFlags = ImGuiChildFlags_AutoResizeY | ImGuiChildFlags_AlwaysUseWindowPadding,
     .ChildWindowFlags = ImGuiWindowFlags_NoScrollbar,
     .ChildRows = 4},
    {.Name = "ChildFitsBothAxes",
     .Rows = 2,
     .Kind = Child::Ex,
     .ChildFlags = ImGuiChildFlags_AutoResizeX | ImGuiChildFlags_AutoResizeY | ImGuiChildFlags_AlwaysAutoResize |
                   ImGuiChildFlags_Border,
     .ChildRows = 3},
    // The host scrolls the child half and then wholly out of its view: the
    // child's outer and clip rectangles are cut by the host's.
    {.Name = "ChildHalfScrolledOutOfItsHost",
     .Rows = 1,
     .Kind = Child::Ex,
     .ChildSize = {150, 80},
     .ChildFlags = ImGuiChildFlags_Border,
     .ChildRows = 10,
     .RowsAfter = 20,
     .Scroll = Scrolled::Host,
     .ScrollY = 60},
    {.Name = "ChildScrolledOutOfItsHost",
     .Rows = 1,
     .Kind = Child::Ex,
     .ChildSize = {150, 80},
     .ChildFlags = ImGuiChildFlags_Border,
     .ChildRows = 10,
     .RowsAfter = 20,
     .Scroll = Scrolled::Host,
     .ScrollY = 200},
};

INSTANTIATE_TEST_SUITE_P(Cases, KitWindowDifferentialTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.Name); });

}  // namespace
