// The corner rounding of every rounded shape, measured from the vertices the
// interface draws: for each shape the radius its design gives (a base size at
// 100 % scaled and rounded half away from zero, then limited as the rectangle
// path limits it on the drawn box), at 100 %, 125 % and 150 %. The recorded
// outline files hold no vertex positions, so without this a change of shape
// that keeps counts and colours would pass.
//
// Tolerance: a measured radius is within 0.25 px of the expected one. The
// measure takes the anti-aliased band out (its width is read from the same
// vertices), so what is left is the tessellation of the arcs (a 30-sided
// circle reads up to about 0.07 px small) and the CPU's estimate in the
// fringe's normals (thousandths of a pixel); every radius the design gives
// is a whole or half pixel, so a change of half a pixel fails.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "color_edit.h"
#include "element_checkbox.h"
#include "element_registry.h"
#include "kit_colors.h"
#include "kit_state.h"
#include "main_window.h"
#include "notifications.h"
#include "popup_names.h"
#include "search_state.h"
#include "sidebar.h"
#include "support/draw_inspect.h"
#include "support/headless_ui.h"
#include "support/main_window_scene.h"
#include "support/program_state.h"
#include "support/shape_measure.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

constexpr float kRadiusTolerance = 0.25f;

// How a shape's design sizes its rounding from a base size at 100 %.
enum class Sizing {
    Scaled,         // r(base x s)
    HalfOfScaled,   // half of r(base x s): half a height that is itself scaled
    StrokedCircle,  // a circle of radius r(base x s) stroked by the library half a pixel inside it
    Circle,         // a filled circle of radius r(base x s)
};

struct RoundedShape {
    const char* Name;
    float Base;           // at 100 %, from the design
    Sizing Rule;
    ImDrawFlags Corners;  // the corners asked to be rounded (0: all); the others stay square
    std::vector<DrawnShape> (*Find)();
    int AtLeast = 1;      // how many such shapes the scene draws
};

float Rounded(float v)
{
    return std::round(v);  // half away from zero
}

float ExpectedRadius(const RoundedShape& shape, float s)
{
    const float r = Rounded(shape.Base * s);
    switch (shape.Rule) {
    case Sizing::HalfOfScaled:
        return r / 2;
    case Sizing::StrokedCircle:
        return r - 0.5f;
    default:
        return r;
    }
}

void ExpectRounding(const RoundedShape& shape, float s)
{
    const std::vector<DrawnShape> found = shape.Find();
    EXPECT_GE(static_cast<int>(found.size()), shape.AtLeast) << shape.Name << ": not drawn";
    const char* const corner_names[4] = {"top-left", "top-right", "bottom-right", "bottom-left"};
    const float radius = ExpectedRadius(shape, s);
    for (size_t i = 0; i < found.size(); i++) {
        const MeasuredRect m = MeasureRoundedRect(found[i]);
        const bool circle = shape.Rule == Sizing::Circle || shape.Rule == Sizing::StrokedCircle;
        const std::array<float, 4> expected =
            circle ? std::array<float, 4>{radius, radius, radius, radius}
                   : PathCornerRadii(m.Path, radius, shape.Corners);
        for (int c = 0; c < 4; c++)
            EXPECT_NEAR(m.Radius[c], expected[c], kRadiusTolerance)
                << shape.Name << " #" << i << ", " << corner_names[c] << " corner, box (" << m.Path.Min.x << ", "
                << m.Path.Min.y << ")-(" << m.Path.Max.x << ", " << m.Path.Max.y << ")";
        if (circle) {  // round all the way: as wide and as high as its diameter
            EXPECT_NEAR(m.Path.GetWidth(), 2 * radius, 2 * kRadiusTolerance) << shape.Name << " #" << i << " width";
            EXPECT_NEAR(m.Path.GetHeight(), 2 * radius, 2 * kRadiusTolerance) << shape.Name << " #" << i << " height";
        }
    }
}

void ExpectRoundings(const char* scene, const std::vector<RoundedShape>& shapes)
{
    SCOPED_TRACE(scene);
    for (const RoundedShape& shape : shapes)
        ExpectRounding(shape, gKitState->Scale);
}

// --- Where the shapes are --------------------------------------------------

ImU32 Table(int entry)
{
    return Packed((*gKitColorTable)[entry]);
}

float Scaled(float v)
{
    return Rounded(v * gKitState->Scale);
}

const ImRect kEverywhere(ImVec2(-FLT_MAX, -FLT_MAX), ImVec2(FLT_MAX, FLT_MAX));
constexpr ImDrawFlags kAll = ImDrawFlags_RoundCornersAll;

ImGuiWindow* ActiveWindow(const char* name)
{
    ImGuiWindow* window = ImGui::FindWindowByName(name);
    return window != nullptr && window->Active ? window : nullptr;
}

// The active child window `name` of `parent` ("parent/name_XXXXXXXX").
ImGuiWindow* Child(const ImGuiWindow* parent, const char* name)
{
    if (parent == nullptr)
        return nullptr;
    const std::string prefix = std::string(parent->Name) + "/" + name + "_";
    for (ImGuiWindow* window : GImGui->Windows)
        if (window->Active && window->ParentWindow == parent &&
            std::strncmp(window->Name, prefix.c_str(), prefix.size()) == 0 &&
            std::strlen(window->Name) == prefix.size() + 8)
            return window;
    return nullptr;
}

const ImDrawList* ListOf(const ImGuiWindow* window)
{
    return window != nullptr ? window->DrawList : nullptr;
}

// The shapes of one colour a window drew on its own list.
std::vector<DrawnShape> OfWindow(const ImGuiWindow* window, int color)
{
    return ShapesOf(ListOf(window), Table(color), kEverywhere);
}

// The shapes of one colour on the list drawn over every window.
std::vector<DrawnShape> OnTop(int color)
{
    return ShapesOf(ImGui::GetForegroundDrawList(), Table(color), kEverywhere);
}

ImRect Grown(const ImRect& r, float by)
{
    return ImRect(r.Min - ImVec2(by, by), r.Max + ImVec2(by, by));
}

ImGuiWindow* Main()
{
    return ActiveWindow("Corvane Optimizer");
}

ImGuiWindow* SearchField()
{
    return Child(Child(Main(), "sub_sections"), "search");
}

ImGuiWindow* Content()
{
    return Child(Main(), "content");
}

ImGuiWindow* Card(const char* title)
{
    return Child(Content(), (std::string(title) + "content_child").c_str());
}

ImGuiWindow* Panel()
{
    return Child(Child(Main(), "dimming window"), "search content");
}

ImGuiWindow* ColorPopup()
{
    return ActiveWindowNamed(kColorEditPopupName);
}

std::vector<DrawnShape> Where(const ImDrawList* dl, ImU32 col, bool (*keep)(const DrawnShape&))
{
    return ShapesWhere(dl, [&](const DrawnShape& s) { return OfColor(s, col) && keep(s); });
}

// A gradient: a shape whose vertices differ in colour (and that is no glyph).
bool MultiColored(const DrawnShape& shape)
{
    bool differ = false;
    for (const ImDrawVert& v : shape.Vertices) {
        if (IsGlyph(v))
            return false;
        differ = differ || !SameRgb(v.col, shape.Vertices.front().col);
    }
    return differ;
}

std::vector<DrawnShape> Gradients(const ImDrawList* dl, bool (*keep)(const DrawnShape&))
{
    return ShapesWhere(dl, [&](const DrawnShape& s) { return MultiColored(s) && keep(s); });
}

// The main window's surface: the page area, the two sidebar columns with the
// logo cell, the breadcrumb strip.
std::vector<DrawnShape> MainShapes(int color, bool (*keep)(const DrawnShape&))
{
    return Where(ListOf(Main()), Table(color), keep);
}

bool TallerThanHalfTheWindow(const DrawnShape& s)
{
    return s.Bounds.GetHeight() > Main()->Size.y / 2;
}

bool Any(const DrawnShape&)
{
    return true;
}

// The logo picture: a textured white fill inside the logo cell.
std::vector<DrawnShape> Logo()
{
    const ImGuiWindow* main = Main();
    const ImRect cell(main->Pos, main->Pos + ImVec2(Scaled(60), Scaled(60)));
    return ShapesWhere(ListOf(main), [&](const DrawnShape& s) {
        for (const ImDrawVert& v : s.Vertices)
            if (!SameRgb(v.col, IM_COL32_WHITE))
                return false;
        return s.Vertices.size() > 4 && cell.Contains(s.Bounds);
    });
}

// The toast's background and outline: all its list holds but its text.
std::vector<DrawnShape> Toast()
{
    return ShapesWhere(ListOf(ActiveWindow("notify_1")),
                       [](const DrawnShape& s) { return !IsGlyph(s.Vertices.front()); });
}

// The buttons of the page's "Actions" card.
std::vector<DrawnShape> ButtonShapes(int color)
{
    return ShapesOf(ListOf(Card("Actions")), Table(color), kEverywhere);
}

// The accent on the switch rows: the lit track (as wide as the track) and the
// knobs (a circle each).
bool TrackWide(const DrawnShape& s)
{
    return s.Bounds.GetWidth() > Scaled(20);
}

bool KnobWide(const DrawnShape& s)
{
    return !TrackWide(s);
}

std::vector<DrawnShape> SwitchShapes(int color, bool (*keep)(const DrawnShape&))
{
    return Where(ListOf(Card("Cleanup Options")), Table(color), keep);
}

bool ShorterThanHalfTheWindow(const DrawnShape& s)
{
    return !TallerThanHalfTheWindow(s);
}

// Bases: the window rounding 10 (a toast, a tooltip window, takes it too);
// the logo's 6; metrics 3 (breadcrumb connector), 9 (tab highlight), 14
// (tree connectors), 75 (search field), 26 (cards), 46 (buttons), 27 (the
// switch row, whose half the track takes) and 29 (the knob).
const std::vector<RoundedShape>& PageShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"page area background", 10, Sizing::Scaled, ImDrawFlags_RoundCornersBottomRight,
         [] { return MainShapes(KitColor_WindowBg, Any); }},
        {"sidebar columns background", 10, Sizing::Scaled, ImDrawFlags_RoundCornersLeft,
         [] { return MainShapes(KitColor_PopupBg, TallerThanHalfTheWindow); }},
        {"breadcrumb strip background", 10, Sizing::Scaled, ImDrawFlags_RoundCornersTopRight,
         [] { return MainShapes(KitColor_PopupBg, ShorterThanHalfTheWindow); }},
        {"logo", 6, Sizing::Scaled, kAll, Logo},
        {"breadcrumb connector", 4, Sizing::Scaled, ImDrawFlags_RoundCornersBottomLeft,
         [] { return MainShapes(KitColor_Outline, Any); }},
        {"section tab highlight", 6, Sizing::Scaled, kAll,
         [] { return OfWindow(Child(Main(), "sections"), KitColor_TabHighlight); }},
        {"tree connectors (heading and open groups)", 4, Sizing::Scaled, ImDrawFlags_RoundCornersBottomLeft,
         [] { return ShapesOf(gKitState->TreeDrawList, Table(KitColor_Outline), kEverywhere); }, 4},
        {"search field frame", 4, Sizing::Scaled, kAll, [] { return OfWindow(SearchField(), KitColor_FrameBg); }},
        {"search field outline", 4, Sizing::Scaled, kAll, [] { return OfWindow(SearchField(), KitColor_FrameBorder); }},
        {"card background", 4, Sizing::Scaled, kAll, [] { return OfWindow(Content(), KitColor_PopupBg); }, 2},
        {"card outline", 4, Sizing::Scaled, kAll, [] { return OfWindow(Content(), KitColor_Border); }, 2},
        {"button frame", 4, Sizing::Scaled, kAll, [] { return ButtonShapes(KitColor_FrameBg); }, 2},
        {"button highlight", 4, Sizing::Scaled, kAll, [] { return ButtonShapes(KitColor_Outline); }},
        {"button outline", 4, Sizing::Scaled, kAll, [] { return ButtonShapes(KitColor_FrameBorder); }, 2},
        {"switch track", 15, Sizing::HalfOfScaled, kAll, [] { return SwitchShapes(KitColor_FrameBg, Any); }, 5},
        {"lit switch track", 15, Sizing::HalfOfScaled, kAll, [] { return SwitchShapes(KitColor_Accent, TrackWide); }},
        {"switch knob", 4.5f, Sizing::Circle, 0, [] { return SwitchShapes(KitColor_Accent, KnobWide); }, 5},
        {"toast", 10, Sizing::Scaled, kAll, Toast, 2},
    };
    return shapes;
}

// The search overlay open on a query whose results overflow the panel. The
// library draws a child window's background and scrollbar on its parent's
// list when it can, so the panel's shapes are looked for on both.
bool WiderThanHalfThePanel(const DrawnShape& s)
{
    return s.Bounds.GetWidth() > Panel()->Size.x / 2;
}

bool BarWide(const DrawnShape& s)
{
    return s.Bounds.GetWidth() < Scaled(20);
}

// The panel's shapes of one colour within `area` (the panel's own rectangle
// when none is given).
std::vector<DrawnShape> PanelShapes(int color, bool (*keep)(const DrawnShape&), const ImRect* area = nullptr)
{
    const ImGuiWindow* panel = Panel();
    if (panel == nullptr)
        return {};
    const ImRect within = area != nullptr ? *area : Grown(panel->Rect(), 3);
    std::vector<DrawnShape> shapes;
    for (const ImDrawList* dl : {panel->DrawList, panel->ParentWindow->DrawList})
        for (DrawnShape& shape : ShapesOf(dl, Table(color), within))
            if (keep(shape))
                shapes.push_back(std::move(shape));
    return shapes;
}

std::vector<DrawnShape> ScrollbarShapes(int color)
{
    const std::vector<DrawnShape> tracks = PanelShapes(KitColor_PopupBg, BarWide);
    if (tracks.empty())
        return {};
    // A stroke's band reaches past the fill's fringe: by 2 px at most here.
    const ImRect bar = Grown(tracks.front().Bounds, 3);
    return PanelShapes(color, Any, &bar);
}

// Bases: the window rounding 10; metric 26 (the panel, as a card); half the
// scrollbar size 10; metric 75 (search field).
const std::vector<RoundedShape>& OverlayShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"dimming layer", 10, Sizing::Scaled, kAll,
         [] { return OfWindow(Child(Main(), "dimming window"), KitColor_WindowBg); }},
        {"search panel background", 4, Sizing::Scaled, kAll,
         [] { return PanelShapes(KitColor_PopupBg, WiderThanHalfThePanel); }},
        {"search panel outline", 4, Sizing::Scaled, kAll,
         [] { return PanelShapes(KitColor_Border, WiderThanHalfThePanel); }},
        {"scrollbar track", 5, Sizing::Scaled, kAll, [] { return ScrollbarShapes(KitColor_PopupBg); }},
        {"scrollbar grab", 5, Sizing::Scaled, kAll, [] { return ScrollbarShapes(KitColor_Accent); }},
        {"scrollbar outline", 5, Sizing::Scaled, kAll, [] { return ScrollbarShapes(KitColor_Border); }},
        {"search field frame above the overlay", 4, Sizing::Scaled, kAll, [] { return OnTop(KitColor_FrameBg); }},
        {"search field outline above the overlay", 4, Sizing::Scaled, kAll,
         [] { return OnTop(KitColor_FrameBorder); }},
    };
    return shapes;
}

// Base: metric 72, the rounding the field hands the text editor. The text
// selected is wide enough that its width does not limit the rounding.
const std::vector<RoundedShape>& SearchSelectionShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"selected search text", 2, Sizing::Scaled, kAll, [] { return OnTop(KitColor_Accent); }},
    };
    return shapes;
}

// Bases: metric 33, the track height, half of which rounds the track, its
// outline and its fill; and half of it again, rounded, for the knob.
const std::vector<RoundedShape>& SliderShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"slider track", 9, Sizing::HalfOfScaled, kAll, [] { return OfWindow(Panel(), KitColor_FrameBg); }},
        {"slider track outline", 9, Sizing::HalfOfScaled, kAll, [] { return OfWindow(Panel(), KitColor_FrameBorder); }},
        {"slider fill", 9, Sizing::HalfOfScaled, kAll, [] { return Gradients(ListOf(Panel()), Any); }},
        {"slider knob", 4.5f, Sizing::Circle, 0, [] { return OfWindow(Panel(), KitColor_Text); }},
    };
    return shapes;
}

ImGuiWindow* DropdownList()
{
    return ActiveWindowNamed(kDropdownPopupName);
}

// Base: metric 38, frame and list alike; a chosen row is square.
const std::vector<RoundedShape>& DropdownShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"dropdown frame", 4, Sizing::Scaled, kAll, [] { return OfWindow(Panel(), KitColor_FrameBg); }},
        {"dropdown frame outline", 4, Sizing::Scaled, kAll, [] { return OfWindow(Panel(), KitColor_FrameBorder); }},
        {"dropdown list background", 4, Sizing::Scaled, kAll,
         [] { return OfWindow(DropdownList(), KitColor_PopupBg); }},
        {"dropdown list outline", 4, Sizing::Scaled, kAll, [] { return OfWindow(DropdownList(), KitColor_Border); }},
        {"dropdown chosen row (square)", 0, Sizing::Scaled, kAll,
         [] { return OfWindow(DropdownList(), KitColor_FrameBg); }},
    };
    return shapes;
}

// The colour editor: its square is the gradient wider than half the window;
// the hue bar's sixths are the narrow gradients below it.
bool WiderThanHalfThePopup(const DrawnShape& s)
{
    return s.Bounds.GetWidth() > ColorPopup()->Size.x / 2;
}

ImRect Square()
{
    const std::vector<DrawnShape> squares = Gradients(ListOf(ColorPopup()), WiderThanHalfThePopup);
    return squares.empty() ? ImRect() : squares.front().Bounds;
}

bool BelowTheSquare(const DrawnShape& s)
{
    return s.Bounds.Min.y > Square().Max.y;
}

std::vector<DrawnShape> HueSixths()
{
    std::vector<DrawnShape> sixths = Gradients(ListOf(ColorPopup()), [](const DrawnShape& s) {
        return BelowTheSquare(s) && s.Bounds.GetWidth() < ColorPopup()->Size.x / 3;
    });
    std::sort(sixths.begin(), sixths.end(),
              [](const DrawnShape& a, const DrawnShape& b) { return a.Bounds.Min.x < b.Bounds.Min.x; });
    return sixths;
}

std::vector<DrawnShape> HueSixths(size_t from, size_t to)
{
    std::vector<DrawnShape> sixths = HueSixths();
    if (sixths.size() != 6)
        return {};
    return std::vector<DrawnShape>(sixths.begin() + static_cast<long>(from), sixths.begin() + static_cast<long>(to));
}

bool AtTheTop(const DrawnShape& s)
{
    return s.Bounds.Min.y < ColorPopup()->Pos.y + 1;
}

// Picker, mode button, fields box and the hexadecimal field's own frame:
// everything framed below the square but the dividers between the fields.
bool SmallFrame(const DrawnShape& s)
{
    return BelowTheSquare(s) && s.Bounds.GetHeight() > Scaled(20);
}

std::vector<DrawnShape> PopupShapes(int color, bool (*keep)(const DrawnShape&))
{
    return Where(ListOf(ColorPopup()), Table(color), keep);
}

// Bases: metric 57 (window and header strip), 58 (the square and the small
// frames) and 58 less one (the square's shade), half of metric 59 (the
// marker), 10 (the hue bar's ends) and half of metric 66 (the handle).
const std::vector<RoundedShape>& ColorEditorShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"colour editor background", 6, Sizing::Scaled, kAll, [] { return PopupShapes(KitColor_PopupBg, Any); }},
        {"colour editor outline", 6, Sizing::Scaled, kAll, [] { return PopupShapes(KitColor_Border, Any); }},
        {"colour editor header strip", 6, Sizing::Scaled, ImDrawFlags_RoundCornersTop,
         [] { return PopupShapes(KitColor_FrameBg, AtTheTop); }},
        {"saturation and value square", 4, Sizing::Scaled, kAll,
         [] { return Gradients(ListOf(ColorPopup()), WiderThanHalfThePopup); }},
        {"saturation and value shade", 3, Sizing::Scaled, kAll,
         [] { return Where(ListOf(ColorPopup()), IM_COL32_BLACK, WiderThanHalfThePopup); }},
        {"colour marker ring", 5, Sizing::StrokedCircle, 0,
         [] { return ShapesOf(ListOf(ColorPopup()), Table(KitColor_Text), Grown(Square(), 4)); }},
        {"hue bar, first sixth", 10, Sizing::Scaled, ImDrawFlags_RoundCornersLeft, [] { return HueSixths(0, 1); }},
        {"hue bar, middle sixths (square)", 10, Sizing::Scaled, ImDrawFlags_RoundCornersNone,
         [] { return HueSixths(1, 5); }, 4},
        {"hue bar, last sixth", 10, Sizing::Scaled, ImDrawFlags_RoundCornersRight, [] { return HueSixths(5, 6); }},
        {"hue handle", 2, Sizing::Scaled, kAll, [] { return PopupShapes(KitColor_Text, BelowTheSquare); }},
        {"picker, fields box and mode button", 4, Sizing::Scaled, kAll,
         [] { return PopupShapes(KitColor_FrameBg, SmallFrame); }, 3},
        {"their outlines", 4, Sizing::Scaled, kAll,
         [] { return PopupShapes(KitColor_FrameBorder, SmallFrame); }, 3},
    };
    return shapes;
}

const std::vector<RoundedShape>& ColorEditorLitShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"armed picker and flashing mode button", 4, Sizing::Scaled, kAll,
         [] { return PopupShapes(KitColor_Accent, Any); }, 2},
        {"picker, fields box, hexadecimal field and mode button", 4, Sizing::Scaled, kAll,
         [] { return PopupShapes(KitColor_FrameBg, SmallFrame); }, 4},
        {"their outlines", 4, Sizing::Scaled, kAll,
         [] { return PopupShapes(KitColor_FrameBorder, SmallFrame); }, 4},
    };
    return shapes;
}

// Base: metric 72, as in the search field.
const std::vector<RoundedShape>& ChannelSelectionShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"selected channel text", 2, Sizing::Scaled, kAll, [] { return PopupShapes(KitColor_Accent, Any); }},
    };
    return shapes;
}

// The kit's own: the key-binding window and a colour with alpha.
std::vector<DrawnShape> KeyWindowShapes(int color)
{
    return ShapesOf(ListOf(ActiveWindowNamed(kKeybindPopupName)), Table(color), kEverywhere);
}

// Base: metric 48, the window and everything in it.
const std::vector<RoundedShape>& KeyWindowShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"key-binding window background", 4, Sizing::Scaled, kAll, [] { return KeyWindowShapes(KitColor_PopupBg); }},
        {"key-binding window outline", 4, Sizing::Scaled, kAll, [] { return KeyWindowShapes(KitColor_Border); }},
        {"key box and mode halves", 4, Sizing::Scaled, kAll, [] { return KeyWindowShapes(KitColor_FrameBg); }, 3},
        {"their outlines", 4, Sizing::Scaled, kAll, [] { return KeyWindowShapes(KitColor_FrameBorder); }, 3},
        {"waiting key box and chosen mode", 4, Sizing::Scaled, kAll, [] { return KeyWindowShapes(KitColor_Accent); },
         2},
    };
    return shapes;
}

// Bases: metric 57 (the bar) and half of metric 66 (the handles).
const std::vector<RoundedShape>& AlphaBarShapes()
{
    static const std::vector<RoundedShape> shapes = {
        {"alpha bar", 6, Sizing::Scaled, kAll,
         [] {
             return Gradients(ListOf(ColorPopup()), [](const DrawnShape& s) {
                 return BelowTheSquare(s) && s.Bounds.GetWidth() > Scaled(140) - 2;
             });
         }},
        {"hue and alpha handles", 2, Sizing::Scaled, kAll,
         [] { return PopupShapes(KitColor_Text, BelowTheSquare); }, 2},
    };
    return shapes;
}

// --- The interface, driven -------------------------------------------------

// The whole interface at one scale, the main window at (60, 60). Points are
// given where they lie at 100 % and scaled about the window's corner.
class CornerRounding : public testing::TestWithParam<int> {
protected:
    HeadlessUi Ui{ImVec2(1600, 1000)};

    void SetUp() override
    {
        ResetProgramState();
        gKitState->ScalePercent = GetParam();
    }

    static float Scale() { return static_cast<float>(GetParam()) / 100.0f; }
    static ImVec2 At(float x, float y)
    {
        return ImVec2(std::floor(60 + (x - 60) * Scale()), std::floor(60 + (y - 60) * Scale()));
    }
    SceneDriver Scene{Ui, RenderMainWindow};
    void Frames(int count) { Scene.Frames(count); }
    void Click(ImVec2 at) { Scene.Click(at); }
    void SelectAll()
    {
        Ui.Key(ImGuiMod_Ctrl, true);
        Ui.Key(ImGuiKey_LeftCtrl, true);
        Ui.Key(ImGuiKey_A, true);
        Frames(1);
        Ui.Key(ImGuiKey_A, false);
        Ui.Key(ImGuiKey_LeftCtrl, false);
        Ui.Key(ImGuiMod_Ctrl, false);
        Frames(1);
    }
    void Search(const char* query)
    {
        Click(At(200, 90));
        SelectAll();
        ImGui::GetIO().AddInputCharactersUTF8(query);
        Frames(30);
        ASSERT_EQ(gSearchState->Query, query);
        ASSERT_EQ(gSearchState->Alpha, 1.0f);
    }
    static ImVec2 Centre(const std::vector<DrawnShape>& shapes, size_t i)
    {
        return shapes.size() > i ? shapes[i].Bounds.GetCenter() : ImVec2(-1, -1);
    }
};

// A page with cards, switches (one on) and a hovered button, the groups of
// its section open, the logo picture and a toast.
TEST_P(CornerRounding, TheWindowAPageAndATreeAreRoundedAsDesigned)
{
    UiState& ui = *gUiState;
    Ui.MoveMouse(ImVec2(5, 995));
    Frames(4);
    ui.Sections.Selected = 1;  // "Optimize", its first page "Cleanup"
    Frames(40);
    ASSERT_EQ(ui.DisplayedSection, 1);
    int groups = 0;
    for (auto& [id, slot] : gWidgetAnimMap->Records)
        if (slot.Kind == AnimRecordKind<SubSectionAnim>()) {
            static_cast<SubSectionAnim*>(slot.Record.get())->Open = true;
            groups++;
        }
    ASSERT_EQ(groups, 3);
    std::get<BoolElement>(gElementRegistry->Elements.at("Clear User Temp")).Value = true;
    static int picture;  // any texture: nothing renders it here
    ui.Kit.LogoTexture = &picture;
    PushNotification(*gNotificationManager, "Settings applied");
    Frames(40);
    Ui.MoveMouse(Centre(ButtonShapes(KitColor_FrameBg), 0));
    Frames(40);
    ExpectRoundings("page", PageShapes());
}

// The search overlay with every kind of row, the dropdown's list and the
// colour editor in both of its modes.
TEST_P(CornerRounding, TheSearchOverlayItsRowsAndPopupsAreRoundedAsDesigned)
{
    Ui.MoveMouse(ImVec2(5, 995));
    Frames(4);
    Click(At(200, 90));
    ImGui::GetIO().AddInputCharactersUTF8("e");
    Frames(30);
    ASSERT_EQ(gSearchState->Alpha, 1.0f);
    ExpectRoundings("search results", OverlayShapes());

    Search("animation speed");
    ExpectRoundings("slider", SliderShapes());
    SelectAll();
    ExpectRoundings("search text selected", SearchSelectionShapes());

    Search("menu scale");
    Click(At(300, 168));
    Frames(30);
    ASSERT_NE(DropdownList(), nullptr);
    ExpectRoundings("dropdown", DropdownShapes());

    Click(At(400, 350));  // in the panel, off the list: it closes
    Frames(20);
    Search("accent color");
    Click(At(472, 142));
    Frames(40);
    ASSERT_NE(ColorPopup(), nullptr);
    ExpectRoundings("colour editor", ColorEditorShapes());

    // The small frames below the square, in reading order: the picker, then
    // the fields box and the mode button.
    std::vector<DrawnShape> frames = PopupShapes(KitColor_FrameBg, SmallFrame);
    ASSERT_EQ(frames.size(), 3u);
    std::sort(frames.begin(), frames.end(), [](const DrawnShape& a, const DrawnShape& b) {
        const bool same_row = std::fabs(a.Bounds.Min.y - b.Bounds.Min.y) <= 1;
        return same_row ? a.Bounds.Min.x < b.Bounds.Min.x : a.Bounds.Min.y < b.Bounds.Min.y;
    });
    const ImRect picker = frames[0].Bounds, fields = frames[1].Bounds, mode = frames[2].Bounds;

    Click(ImVec2(fields.Min.x + Scaled(65), fields.GetCenter().y));  // the green channel, 122
    SelectAll();
    ExpectRoundings("colour editor, a channel selected", ChannelSelectionShapes());
    Ui.Key(ImGuiKey_Escape, true);
    Frames(1);
    Ui.Key(ImGuiKey_Escape, false);

    Click(picker.GetCenter());
    Ui.MoveMouse(mode.GetCenter());
    Frames(1);
    Ui.MouseButton(ImGuiMouseButton_Left, true);  // to HEX, and held down the button stays lit
    Frames(20);
    ExpectRoundings("colour editor, picker armed, HEX mode held", ColorEditorLitShapes());
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(1);
}

// The key-binding window, which no setting of the program enables, and the
// alpha bar of a colour with alpha, which no setting of the program has:
// drawn by the kit in a plain window.
TEST_P(CornerRounding, TheKeyBindingWindowAndTheAlphaBarAreRoundedAsDesigned)
{
    AddBoolElement(*gElementRegistry, "Bound", false);
    std::get<BoolElement>(gElementRegistry->Elements.at("Bound")).KeybindEnabled = true;
    ImVec4 tint(0.2f, 0.6f, 0.4f, 0.5f);
    bool edited = false;
    ImRect gear;
    const ImRect swatch(ImVec2(400, 400), ImVec2(420, 420));
    const auto frame = [&] {
        Ui.Frame([&] {
            BeginTestWindow("kit", ImVec2(100, 100), ImVec2(600, 600));
            ElementCheckbox("Bound");
            gear = gKitState->ControlSlot;
            ColorEditPopup("Tint", &tint, true, swatch, swatch, &edited);
            ImGui::End();
        });
    };
    const auto frames = [&](int n) {
        for (int i = 0; i < n; i++)
            frame();
    };
    const auto click = [&](ImVec2 at) {
        Ui.MoveMouse(at);
        frame();
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        frame();
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        frame();
    };
    Ui.MoveMouse(ImVec2(5, 5));
    frames(4);

    click(gear.GetCenter());
    frames(20);
    ImGuiWindow* keys = ActiveWindowNamed(kKeybindPopupName);
    ASSERT_NE(keys, nullptr);
    const std::vector<DrawnShape> boxes = ShapesOf(keys->DrawList, Table(KitColor_FrameBg), kEverywhere);
    ASSERT_FALSE(boxes.empty());
    click(boxes.front().Bounds.GetCenter());  // released over the key box: it waits for a key, lit
    frames(20);
    ExpectRoundings("key-binding window", KeyWindowShapes());

    click(swatch.GetCenter());
    frames(40);
    ASSERT_NE(ColorPopup(), nullptr);
    ExpectRoundings("colour editor with alpha", AlphaBarShapes());
}

INSTANTIATE_TEST_SUITE_P(Scales, CornerRounding, testing::Values(100, 125, 150),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });

}  // namespace
