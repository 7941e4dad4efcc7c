// Where each motion stands after a given number of frames at 60 frames a
// second, read from what the frames draw (positions, alphas, colours) and
// compared with the kit's rule worked out apart from the kit: linear or eased
// at the motion's speed, with the factor speed x animation speed / frame rate.
// Each case starts from the program's start-up state, brings the scene to
// the motion and follows it frame by frame.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "element_checkbox.h"
#include "element_registry.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_colors.h"
#include "kit_state.h"
#include "kit_style.h"
#include "notifications.h"
#include "sliders.h"
#include "support/draw_inspect.h"
#include "support/kit_window_scene.h"
#include "support/main_window_scene.h"
#include "support/motion_measure.h"
#include "support/program_state.h"
#include "support/text_vertices.h"

namespace {

using namespace main_window_scene;

// ---- The cases and how they run --------------------------------------------

struct MotionCase {
    const char* Name;
    MotionPath Path;
    int Lag;       // frames from the one taking the input to the one drawing the first step
    Readout Read;  // how the value shows in the drawing
    // Brings the scene to the motion and queues the input that starts it;
    // may fix the path's end from what the scene drew.
    std::function<void(SceneDriver&, MotionPath&)> Start;
    std::function<std::optional<float>()> Measure;
    int Frames = 24;
    int HiddenFrames = 0;  // a window that sizes itself is not shown in its first frame
};

// What a case's start found in the drawing for its measure: the area it
// watches (a switch's track, a row, a label's band) and where something
// rested before the motion.
struct CaseMarks {
    ImRect Box;
    ImVec2 Rest;
};
CaseMarks gMarks;

void FollowEach(const std::vector<MotionCase>& cases, const std::function<void()>& body)
{
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        gMarks = CaseMarks();
        HeadlessUi ui;
        ResetProgramState();
        SceneDriver scene{ui, body};
        MotionPath path = c.Path;
        c.Start(scene, path);
        FollowMotion(
            path, c.Lag, c.Frames, c.Read,
            [&](int frame) {
                scene.Frame();
                if (frame == 1)
                    scene.Release();
            },
            c.Measure, c.HiddenFrames);
    }
}

// A popup's background takes its fade twice: in its colour, pushed at the
// popup's alpha, and from the style alpha when the window draws it.
Readout PopupAlpha()
{
    Readout r;
    r.Of = [](float v) { return v * v * 255; };
    r.Tolerance = 1;
    r.HiddenBelow = 0.01f;
    return r;
}

Readout Alpha(float factor = 1)
{
    Readout r;
    r.Of = [factor](float v) { return v * factor * 255; };
    r.Tolerance = 1;  // a byte
    return r;
}

Readout Pixels(Readout::Whole whole = Readout::Exact, std::function<float(float)> of = [](float v) { return v; })
{
    Readout r;
    r.Of = std::move(of);
    r.Tolerance = whole == Readout::Exact ? 0.01f : 0.001f;
    r.Pixels = whole;
    return r;
}

// A colour's red read as a byte.
Readout Channel()
{
    return Alpha();
}

// ---- Reading the drawing ---------------------------------------------------

// What a case's start needs to find in the drawing: a failure, not a crash,
// when it is missing.
template <class T>
T Found(const std::optional<T>& found, const char* what)
{
    if (found)
        return *found;
    ADD_FAILURE() << "not drawn: " << what;
    return T();
}

ImU32 Table(int entry)
{
    return Packed((*gKitColorTable)[entry]);
}

// Where colours move from and to, from the design's colour table: the red of
// the dimmed text (100, 110, 130), of the text (255, 255, 255), of the
// frame fill (18, 22, 30), and the accent (0, 122, 255).
constexpr float kDimRed = 100 / 255.0f;
constexpr float kTextRed = 1;
constexpr float kFrameRed = 18 / 255.0f;
const ImVec4 kAccent(0, 122 / 255.0f, 1, 1);

int RedByte(ImU32 col)
{
    return static_cast<int>(col & 0xFF);
}

// The red of the first glyph a list draws inside the case's box.
std::optional<float> GlyphRed(const ImDrawList* dl)
{
    const std::vector<ImDrawVert> glyphs =
        VerticesWhere(dl, [](const ImDrawVert& v) { return IsGlyph(v) && gMarks.Box.Contains(v.pos); });
    return glyphs.empty() ? std::nullopt : std::optional<float>(RedByte(glyphs.front().col));
}

auto Shapes(ImU32 col)
{
    return [col](const ImDrawVert& v) { return SameRgb(v.col, col) && !IsGlyph(v); };
}

auto Glyphs(ImU32 col)
{
    return [col](const ImDrawVert& v) { return SameRgb(v.col, col) && IsGlyph(v); };
}

bool AnyGlyph(const ImDrawVert& v)
{
    return IsGlyph(v);
}

const ImDrawList* Rendered(const char* fragment)
{
    return RenderedList(ActiveWindowNamed(fragment));
}

const ImDrawList* MainList()
{
    return RenderedList(ImGui::FindWindowByName("Corvane Optimizer"));
}

std::optional<float> MaxAlphaIn(const ImDrawList* dl, const std::function<bool(const ImDrawVert&)>& keep)
{
    return static_cast<float>(MaxAlphaOf(VerticesWhere(dl, keep)));
}

// Vertices inside a band of rows, between two heights on screen.
auto Within(float y0, float y1, const std::function<bool(const ImDrawVert&)>& keep)
{
    return [=](const ImDrawVert& v) { return v.pos.y >= y0 && v.pos.y <= y1 && keep(v); };
}

ImFont* IconFont(float px)
{
    return GetCachedFont(*gFontCache, gIconFontTtf, px);
}

ImFont* TextFont()
{
    return GetCachedFont(*gFontCache, gTextFontTtf, 14);
}

// The first of a list's quads of a glyph, from the top.
std::optional<GlyphQuad> TopQuad(const ImDrawList* dl, ImFont* font, ImWchar c, int nth = 0)
{
    std::vector<GlyphQuad> quads = GlyphQuads(dl, font, c);
    std::sort(quads.begin(), quads.end(),
              [](const GlyphQuad& a, const GlyphQuad& b) { return QuadCentre(a).y < QuadCentre(b).y; });
    if (static_cast<int>(quads.size()) <= nth)
        return std::nullopt;
    return quads[nth];
}

// The first run of a colour's shapes in a list (one shape, drawn at once)
// that `pick` accepts by its bounds, fringe included, or the nth such run;
// and its edges.
std::optional<std::vector<ImDrawVert>> ShapeRun(const ImDrawList* dl, ImU32 col,
                                                const std::function<bool(const ImRect& all)>& pick = nullptr,
                                                int nth = 0)
{
    for (std::vector<ImDrawVert>& run : RunsWhere(dl, Shapes(col)))
        if ((!pick || pick(AllBounds(run))) && nth-- == 0)
            return std::move(run);
    return std::nullopt;
}

std::optional<ImRect> ShapeEdges(const ImDrawList* dl, ImU32 col,
                                 const std::function<bool(const ImRect& all)>& pick = nullptr, int nth = 0)
{
    const std::optional<std::vector<ImDrawVert>> run = ShapeRun(dl, col, pick, nth);
    return run ? std::optional<ImRect>(FillEdges(*run)) : std::nullopt;
}

std::optional<float> Top(const std::optional<ImRect>& r)
{
    return r ? std::optional<float>(r->Min.y) : std::nullopt;
}

// ---- The interface ---------------------------------------------------------

// Section tab 1 chosen and its section shown: the tree of "Optimize".
void ShowOptimize(SceneDriver& scene)
{
    scene.Click(Tab(1));
    scene.Frames(60);
}

// The tree's 10-pixel "L" glyphs from the top: in "Optimize" the three
// groups' marks, each in its group's header strip.
std::optional<GlyphQuad> GroupMark(int group)
{
    return TopQuad(Rendered("/seb_sections_child_"), IconFont(10), 'L', group);
}

ImVec2 GroupHeader(int group)
{
    return QuadCentre(Found(GroupMark(group), "a group's mark"));
}

// A page entry of the tree, where the last one left the cursor: "System
// Info" on the first section.
ImVec2 LastTreeEntry()
{
    return gKitState->TreeCursor + ImVec2(5, -17 - 6);
}

void OpenSearch(SceneDriver& scene, const char* query)
{
    scene.Click(kSearchField);
    if (query != nullptr)
        scene.Type(query);
    scene.Frames(60);
}

// The search field's band on screen: 30 high, 15 below the window's top.
constexpr float kFieldTop = 75, kFieldBottom = 105;

std::optional<float> SearchFieldWidth()
{
    std::vector<ImDrawVert> fill;
    for (const ImDrawList* dl : RenderedLists())
        for (const ImDrawVert& v :
             VerticesWhere(dl, Within(kFieldTop - 1, kFieldBottom + 1, Shapes(Table(KitColor_FrameBg)))))
            fill.push_back(v);
    if (fill.empty())
        return std::nullopt;
    return std::round(FillEdges(fill).GetWidth());
}

std::vector<ImDrawVert> Placeholder()
{
    std::vector<ImDrawVert> glyphs;
    for (const ImDrawList* dl : RenderedLists())
        for (const ImDrawVert& v :
             VerticesWhere(dl, Within(kFieldTop, kFieldBottom, Glyphs(Table(KitColor_TextDim)))))
            glyphs.push_back(v);
    return glyphs;
}

const ImDrawList* Panel()
{
    return Rendered("/search content_");
}

const ImDrawList* DropdownList()
{
    return Rendered("dropdown_window");
}

const ImDrawList* ColorEditor()
{
    return Rendered("coloredit_window");
}

// The panel's one frame-filled shape: the dropdown's frame, a switch's
// track, a slider's track.
std::optional<ImRect> PanelControl()
{
    return ShapeEdges(Panel(), Table(KitColor_FrameBg));
}

std::optional<ImRect> PopupBackground(const ImDrawList* dl)
{
    return ShapeEdges(dl, Table(KitColor_PopupBg));
}

// A popup's background alpha; nothing while the popup is not drawn.
std::optional<float> PopupFade(const ImDrawList* popup)
{
    return popup ? MaxAlphaIn(popup, Shapes(Table(KitColor_PopupBg))) : std::nullopt;
}

// How far a popup's top lies below an edge, in whole pixels.
std::optional<float> PopupDrop(const ImDrawList* popup, float edge)
{
    const std::optional<ImRect> background = PopupBackground(popup);
    return background ? std::optional<float>(std::round(background->Min.y - edge)) : std::nullopt;
}

// The bottom of the panel's control: the dropdown's frame, the row of the
// switch whose cell holds the colour swatch.
float PanelControlBottom()
{
    const std::optional<ImRect> control = PanelControl();
    return control ? control->Max.y : FLT_MAX;
}

// The dropdown "Menu Scale" open and settled, then a press on one of its
// 30-pixel rows ("0.75x", "1x", "1.5x", "2x").
void PressDropdownRow(SceneDriver& scene, int row)
{
    OpenSearch(scene, "menu scale");
    const ImVec2 frame = Found(PanelControl(), "the dropdown's frame").GetCenter();
    scene.Click(frame);
    scene.Frames(60);
    const float top = Found(PopupBackground(DropdownList()), "the list").Min.y + static_cast<float>(row) * 30;
    gMarks.Box = ImRect(0, top, 2000, top + 30);
    scene.PressNext(ImVec2(frame.x, top + 15));
}

// The colour editor's marks in white: the saturation and value marker (a
// ring 10 across) and the bars' handles (4 wide, a bar's 8 high: the hue's,
// then the alpha's).
std::optional<ImRect> EditorMarker()
{
    return ShapeEdges(ColorEditor(), Table(KitColor_Text), [](const ImRect& all) {
        return all.GetWidth() >= 10 && all.GetWidth() <= 13 && all.GetHeight() >= 10 && all.GetHeight() <= 13;
    });
}

std::optional<ImRect> EditorHandle(int bar)
{
    return ShapeEdges(
        ColorEditor(), Table(KitColor_Text),
        [](const ImRect& all) {
            return all.GetWidth() >= 4 && all.GetWidth() <= 6 && all.GetHeight() >= 8 && all.GetHeight() <= 10;
        },
        bar);
}

// A mark's centre from where the square and the bars start: inside the
// editor's padding of 10, the square below the 35-pixel header strip and a
// spacing of 10.
std::optional<float> EditorMarkCentre(std::optional<ImRect> mark, bool vertical)
{
    const std::optional<ImRect> popup = PopupBackground(ColorEditor());
    if (!mark || !popup)
        return std::nullopt;
    return vertical ? mark->GetCenter().y - (popup->Min.y + 45) : mark->GetCenter().x - (popup->Min.x + 10);
}

float HueOf(const ImVec4& c)
{
    float h, s, v;
    ImGui::ColorConvertRGBtoHSV(c.x, c.y, c.z, h, s, v);
    return h;
}

// A colour whose hue, saturation and value all differ from the accent's.
const ImVec4 kMutedRed(0.5f, 0.25f, 0.25f, 1);

// The accent colour's swatch in the search panel.
ImVec2 Swatch()
{
    const std::vector<GlyphQuad> swatch = GlyphQuads(Panel(), IconFont(12), 'P');
    return QuadCentre(Found(swatch.empty() ? std::nullopt : std::optional<GlyphQuad>(swatch.front()), "the swatch"));
}

// The search panel listing one setting, then a press on its dropdown's
// frame or on its colour's swatch.
void PressDropdownFrame(SceneDriver& scene)
{
    OpenSearch(scene, "menu scale");
    scene.PressNext(Found(PanelControl(), "the dropdown's frame").GetCenter());
}

void PressSwatch(SceneDriver& scene)
{
    OpenSearch(scene, "accent color");
    scene.PressNext(Swatch());
}

// The colour editor open and settled (with an alpha bar or without); the
// colour changed before the next frame.
void OpenEditorThenRecolour(SceneDriver& scene, const ImVec4& colour, bool with_alpha = false)
{
    OpenSearch(scene, "accent color");
    ColorElement* accent = LookupElementAs<ColorElement>(*gElementRegistry, "Accent Color");
    ASSERT_NE(accent, nullptr);
    accent->HasAlpha = with_alpha;
    scene.Click(Swatch());
    scene.Frames(60);
    accent->Color = colour;
}

const ImDrawList* FirstCard()
{
    return Rendered("content_child");
}

// The first card's first switch on the first page, pressed on its label.
void PressFirstSwitch(SceneDriver& scene)
{
    scene.Frames(30);
    const std::optional<ImRect> track = ShapeEdges(FirstCard(), Table(KitColor_FrameBg));
    ASSERT_TRUE(track);
    gMarks.Box = *track;
    scene.PressNext(ImVec2(track->Min.x - 60, track->GetCenter().y));
}

// The switch's accent shapes in its row, told apart by their alphas: the
// track's overlay (as wide as the track, at most 0.15) and the knob (a
// circle of radius 5, at least 0.15 and more than the overlay while the
// switch turns on). Only vertices with some alpha count.
std::vector<ImDrawVert> SwitchAccent(bool knob)
{
    const std::vector<ImDrawVert> accent = VerticesWhere(FirstCard(), [](const ImDrawVert& v) {
        return Shapes(Table(KitColor_Accent))(v) && AlphaOf(v.col) > 0 && v.pos.y >= gMarks.Box.Min.y - 1 &&
               v.pos.y <= gMarks.Box.Max.y + 1;
    });
    int weakest = 255;
    for (const ImDrawVert& v : accent)
        weakest = std::min(weakest, AlphaOf(v.col));
    std::vector<ImDrawVert> weak;
    for (const ImDrawVert& v : accent)
        if (AlphaOf(v.col) == weakest)
            weak.push_back(v);
    const bool overlay_drawn = !weak.empty() && AllBounds(weak).GetWidth() >= 20;
    std::vector<ImDrawVert> part;
    for (const ImDrawVert& v : accent)
        if ((overlay_drawn && AlphaOf(v.col) == weakest) != knob)
            part.push_back(v);
    return part;
}

// A toast's text is in the library's text colour.
constexpr ImU32 kToastText = IM_COL32_WHITE;

std::vector<MotionCase> InterfaceCases()
{
    return {
        // The highlight square glides from the first tab to the second;
        // the target moves after the square has moved in the click's frame.
        {"tab highlight", {{Ease::Eased, 24}, 10, 60, {}}, 1, Pixels(),
         [](SceneDriver& s, MotionPath&) {
             s.Frames(90);
             s.PressNext(Tab(1));
         },
         [] {
             const ImGuiWindow* column = ActiveWindowNamed("/sections_");
             const std::optional<ImRect> square =
                 ShapeEdges(RenderedList(column), Table(KitColor_TabHighlight));
             return square ? std::optional<float>(square->Min.y - column->Pos.y) : std::nullopt;
         }},
        // The section fades out to exactly 0, switches, and fades back in:
        // the tree with this frame's fade, the breadcrumb (drawn before the
        // fade moves) with the last frame's.
        {"section fade in the tree", {{Ease::Linear, 8}, 1, 0, 1}, 0, Alpha(),
         [](SceneDriver& s, MotionPath&) { s.PressNext(Tab(1)); },
         [] { return MaxAlphaIn(Rendered("/seb_sections_child_"), [](const ImDrawVert&) { return true; }); }},
        {"section fade in the breadcrumb", {{Ease::Linear, 8}, 1, 0, 1}, 1, Alpha(),
         [](SceneDriver& s, MotionPath&) { s.PressNext(Tab(1)); },
         [] { return MaxAlphaIn(MainList(), Glyphs(Table(KitColor_Text))); }},
        // A page chosen in the tree: the content fades, and the page's name
        // on the breadcrumb's second line with the last frame's fade.
        {"page fade in the content", {{Ease::Linear, 8}, 1, 0, 1}, 0, Alpha(),
         [](SceneDriver& s, MotionPath&) {
             s.Frames(2);
             s.PressNext(LastTreeEntry());
         },
         [] { return MaxAlphaIn(Rendered("Corvane Optimizer/content_"), [](const ImDrawVert&) { return true; }); }},
        {"page fade in the breadcrumb", {{Ease::Linear, 8}, 1, 0, 1}, 1, Alpha(),
         [](SceneDriver& s, MotionPath&) {
             s.Frames(2);
             s.PressNext(LastTreeEntry());
         },
         [] {
             return MaxAlphaIn(MainList(), Within(kOrigin.y + 30, kOrigin.y + 60, Glyphs(Table(KitColor_Text))));
         }},
        // The overlay's dimming layer, the window colour at 0.8 x its fade.
        {"search overlay opening", {{Ease::Linear, 8}, 0, 1, {}}, 0, Alpha(0.8f),
         [](SceneDriver& s, MotionPath&) { s.PressNext(kSearchField); },
         [] { return MaxAlphaIn(Rendered("/dimming window_"), Shapes(Table(KitColor_WindowBg))); }},
        {"search overlay closing", {{Ease::Linear, 8}, 1, 0, {}}, 1,
         [] {
             Readout r = Alpha(0.8f);
             r.HiddenBelow = 0.01f;
             return r;
         }(),
         [](SceneDriver& s, MotionPath&) {
             OpenSearch(s, nullptr);
             s.PressNext(kOutside);
         },
         []() -> std::optional<float> {
             const ImDrawList* layer = Rendered("/dimming window_");
             return layer ? MaxAlphaIn(layer, Shapes(Table(KitColor_WindowBg))) : std::nullopt;
         }},
        // The field widens with the overlay: drawn before the overlay moves
        // its width, in whole pixels; the close is seen by the overlay after
        // it has moved the width.
        {"search field widening", {{Ease::Eased, 16}, 170, 400, {}}, 1, Pixels(Readout::Rounded),
         [](SceneDriver& s, MotionPath&) { s.PressNext(kSearchField); }, SearchFieldWidth},
        {"search field narrowing", {{Ease::Eased, 16}, 400, 170, {}}, 2, Pixels(Readout::Rounded),
         [](SceneDriver& s, MotionPath&) {
             OpenSearch(s, nullptr);
             s.PressNext(kOutside);
         },
         SearchFieldWidth},
        // The first character typed: the placeholder fades at 6 and glides
        // toward the middle of the text area at 14, from the next frame.
        {"search placeholder fading", {{Ease::Linear, 6}, 0, 1, {}}, 1, [] {
             Readout r = Alpha();
             r.Of = [](float fill) { return (1 - fill) * 255; };
             return r;
         }(),
         [](SceneDriver& s, MotionPath&) {
             OpenSearch(s, nullptr);
             ImGui::GetIO().AddInputCharactersUTF8("a");
         },
         [] { return static_cast<float>(MaxAlphaOf(Placeholder())); }},
        {"search placeholder gliding", {{Ease::Eased, 14}, 0, 0, {}}, 1, Pixels(Readout::Truncated),
         [](SceneDriver& s, MotionPath& path) {
             OpenSearch(s, nullptr);
             gMarks.Rest.x = AllBounds(Placeholder()).Min.x;
             // Half the text area: the field less the glyph's cell and its padding.
             path.To = (400 - WholeTextWidth(IconFont(8), "J") - 24) * 0.5f;
             ImGui::GetIO().AddInputCharactersUTF8("a");
         },
         []() -> std::optional<float> {
             const std::vector<ImDrawVert> glyphs = Placeholder();
             if (glyphs.empty())
                 return std::nullopt;
             return AllBounds(glyphs).Min.x - gMarks.Rest.x;
         },
         10},
        // A group opening: its pages fade in with it (the only glyphs not
        // opaque), from the frame after the click; and the next group moves
        // down as the group's item grows toward its content (measured in an
        // earlier opening), a frame later again: the item is laid out
        // before its height moves.
        {"tree group's pages fading in", {{Ease::Linear, 8}, 0, 1, {}}, 1, Alpha(),
         [](SceneDriver& s, MotionPath&) {
             ShowOptimize(s);
             s.PressNext(GroupHeader(0));
         },
         []() -> std::optional<float> {
             if (ActiveWindowNamed("/sub_section_content_System_") == nullptr)
                 return 0.0f;
             int alpha = 255;
             for (const ImDrawVert& v : VerticesWhere(Rendered("/seb_sections_child_"), AnyGlyph))
                 alpha = std::min(alpha, AlphaOf(v.col));
             return static_cast<float>(alpha);
         }},
        {"tree group's item growing", {{Ease::Eased, 16}, 3, 15 + 66, {}}, 2, Pixels(Readout::Truncated),
         [](SceneDriver& s, MotionPath&) {
             ShowOptimize(s);
             const ImVec2 header = GroupHeader(0);
             s.Click(header);
             s.Frames(120);
             s.Click(header);
             s.Frames(120);
             gMarks.Rest.y = Found(GroupMark(1), "the next group's mark").P[0].y;
             s.PressNext(header);
         },
         []() -> std::optional<float> {
             const std::optional<GlyphQuad> next = GroupMark(1);
             return next ? std::optional<float>(next->P[0].y - gMarks.Rest.y + 3) : std::nullopt;
         }},
        // A chosen entry brightens from the next frame: a page's label, a
        // section's tab (from the dimmed colour toward the accent).
        {"tree entry brightening", {{Ease::Eased, 16}, kDimRed, kTextRed, {}}, 1, Channel(),
         [](SceneDriver& s, MotionPath&) {
             s.Frames(2);
             const ImVec2 entry = LastTreeEntry();
             gMarks.Box = ImRect(entry.x + 20, entry.y - 8, 500, entry.y + 8);
             s.PressNext(entry);
         },
         [] { return GlyphRed(Rendered("/seb_sections_child_")); }},
        {"section tab brightening", {{Ease::Eased, 16}, kDimRed, kAccent.x, {}}, 1, Channel(),
         [](SceneDriver& s, MotionPath&) { s.PressNext(Tab(1)); },
         []() -> std::optional<float> {
             const std::optional<GlyphQuad> tab = TopQuad(Rendered("/sections_"), IconFont(12), 'B');
             return tab ? std::optional<float>(RedByte(tab->Col)) : std::nullopt;
         }},
        // An opening group: its chevron and title brighten and its mark
        // takes the accent from the frame after the click; so does a page
        // chosen inside it.
        {"tree group's title brightening", {{Ease::Eased, 16}, kDimRed, kTextRed, {}}, 1, Channel(),
         [](SceneDriver& s, MotionPath&) {
             ShowOptimize(s);
             s.PressNext(GroupHeader(0));
         },
         []() -> std::optional<float> {
             const std::optional<GlyphQuad> chevron = TopQuad(Rendered("/seb_sections_child_"), IconFont(5), 'M');
             return chevron ? std::optional<float>(RedByte(chevron->Col)) : std::nullopt;
         }},
        {"tree group's mark lighting", {{Ease::Eased, 16}, kDimRed, kAccent.x, {}}, 1, Channel(),
         [](SceneDriver& s, MotionPath&) {
             ShowOptimize(s);
             s.PressNext(GroupHeader(0));
         },
         []() -> std::optional<float> {
             const std::optional<GlyphQuad> mark = GroupMark(0);
             return mark ? std::optional<float>(RedByte(mark->Col)) : std::nullopt;
         }},
        {"tree group's page brightening", {{Ease::Eased, 16}, kDimRed, kTextRed, {}}, 1, Channel(),
         [](SceneDriver& s, MotionPath&) {
             ShowOptimize(s);
             s.Click(GroupHeader(0));
             s.Frames(60);
             const ImGuiWindow* group = ActiveWindowNamed("/sub_section_content_System_");
             ASSERT_NE(group, nullptr);
             // "Services", the second of the group's 12-pixel rows 15 apart.
             const ImVec2 row = group->Pos + ImVec2(0, 27);
             gMarks.Box = ImRect(row - ImVec2(0, 3), row + ImVec2(150, 13));
             s.PressNext(row + ImVec2(5, 6));
         },
         [] { return GlyphRed(Rendered("/seb_sections_child_")); }},
        // The dropdown's list: fading in, sliding down 10 whole pixels below
        // the frame; a chosen row's fill fading in from the next frame.
        {"dropdown list fading in", {{Ease::Linear, 8}, 0, 1, {}}, 0, PopupAlpha(),
         [](SceneDriver& s, MotionPath&) { PressDropdownFrame(s); }, [] { return PopupFade(DropdownList()); }, 24, 1},
        {"dropdown list sliding down", {{Ease::Eased, 16}, 0, 10, {}}, 0, Pixels(Readout::Rounded),
         [](SceneDriver& s, MotionPath&) { PressDropdownFrame(s); },
         [] { return PopupDrop(DropdownList(), PanelControlBottom()); }, 24, 1},
        {"dropdown row lighting", {{Ease::Linear, 8}, 0, 1, {}}, 1, Alpha(),
         [](SceneDriver& s, MotionPath&) { PressDropdownRow(s, 3); },
         [] {
             return MaxAlphaIn(DropdownList(),
                               Within(gMarks.Box.Min.y, gMarks.Box.Max.y, Shapes(Table(KitColor_FrameBg))));
         }},
        {"dropdown row's text brightening", {{Ease::Eased, 16}, kDimRed, kTextRed, {}}, 1, Channel(),
         [](SceneDriver& s, MotionPath&) { PressDropdownRow(s, 3); }, [] { return GlyphRed(DropdownList()); }},
        // The colour editor: fading in, sliding down 10 whole pixels below
        // its swatch's cell (the row of the switch before it).
        {"colour editor fading in", {{Ease::Linear, 8}, 0, 1, {}}, 0, PopupAlpha(),
         [](SceneDriver& s, MotionPath&) { PressSwatch(s); }, [] { return PopupFade(ColorEditor()); }, 24, 1},
        {"colour editor sliding down", {{Ease::Eased, 16}, 0, 10, {}}, 0, Pixels(Readout::Rounded),
         [](SceneDriver& s, MotionPath&) { PressSwatch(s); },
         [] { return PopupDrop(ColorEditor(), PanelControlBottom()); }, 24, 1},
        // A new colour: the bars' handles and the marker glide to it at 20
        // (the accent has full saturation, value and alpha).
        {"colour editor's hue handle", {{Ease::Eased, 20}, 136 * HueOf(kAccent) + 2,
                                        136 * HueOf(kMutedRed) + 2, {}},
         0, Pixels(),
         [](SceneDriver& s, MotionPath&) { OpenEditorThenRecolour(s, kMutedRed); },
         [] { return EditorMarkCentre(EditorHandle(0), false); }},
        {"colour editor's marker across", {{Ease::Eased, 20}, 190 * 1 + 5, 190 * 0.5f + 5, {}}, 0, Pixels(),
         [](SceneDriver& s, MotionPath&) { OpenEditorThenRecolour(s, kMutedRed); },
         [] { return EditorMarkCentre(EditorMarker(), false); }},
        {"colour editor's marker down", {{Ease::Eased, 20}, 190 * 0 + 5, 190 * 0.5f + 5, {}}, 0, Pixels(),
         [](SceneDriver& s, MotionPath&) { OpenEditorThenRecolour(s, kMutedRed); },
         [] { return EditorMarkCentre(EditorMarker(), true); }},
        {"colour editor's alpha handle", {{Ease::Eased, 20}, 136 * 1 + 2, 136 * 0.25f + 2, {}}, 0, Pixels(),
         [](SceneDriver& s, MotionPath&) { OpenEditorThenRecolour(s, ImVec4(0, 0.478f, 1, 0.25f), true); },
         [] { return EditorMarkCentre(EditorHandle(1), false); }},
        // A switch flipped on: the knob slides 10 pixels at 16 from 8 inside
        // the track's left end; the track's accent (at 0.15) and the knob's
        // light (0.15 to 1) rise linearly at 6; the label brightens at 16.
        {"switch knob sliding", {{Ease::Eased, 16}, 0, 10, {}}, 0, Pixels(),
         [](SceneDriver& s, MotionPath&) { PressFirstSwitch(s); },
         []() -> std::optional<float> {
             const std::vector<ImDrawVert> knob = SwitchAccent(true);
             if (knob.empty())
                 return std::nullopt;
             return AllBounds(knob).GetCenter().x - (gMarks.Box.Min.x + 8);
         }},
        {"switch track lighting", {{Ease::Linear, 6}, 0, 1, {}}, 0, Alpha(0.15f),
         [](SceneDriver& s, MotionPath&) { PressFirstSwitch(s); },
         [] { return static_cast<float>(MaxAlphaOf(SwitchAccent(false))); }},
        {"switch knob lighting", {{Ease::Linear, 6}, 0, 0.85f, {}}, 0, [] {
             Readout r = Alpha();
             r.Of = [](float v) { return (v + 0.15f) * 255; };
             return r;
         }(),
         [](SceneDriver& s, MotionPath&) { PressFirstSwitch(s); },
         []() -> std::optional<float> {
             const std::vector<ImDrawVert> knob = SwitchAccent(true);
             return knob.empty() ? std::nullopt : std::optional<float>(MaxAlphaOf(knob));
         }},
        {"switch label brightening", {{Ease::Eased, 16}, kDimRed, kTextRed, {}}, 0, Channel(),
         [](SceneDriver& s, MotionPath&) { PressFirstSwitch(s); },
         []() -> std::optional<float> {
             const std::vector<ImDrawVert> label = VerticesWhere(FirstCard(), [](const ImDrawVert& v) {
                 return IsGlyph(v) && v.pos.x < gMarks.Box.Min.x - 30 && v.pos.y > gMarks.Box.Min.y - 4 &&
                        v.pos.y < gMarks.Box.Max.y + 4;
             });
             return label.empty() ? std::nullopt : std::optional<float>(RedByte(label.front().col));
         }},
        // The one slider, first listed: its knob glides in from the track's
        // left end to the value's place at 20.
        {"slider knob gliding in", {{Ease::Eased, 20}, 0, 0, {}}, 0, Pixels(),
         [](SceneDriver& s, MotionPath& path) {
             OpenSearch(s, nullptr);
             // The panel's rows are its width less its padding of 15 each side;
             // the knob's centre travels the track less its 9-pixel knob.
             const float track = 400 - 2 * 15;
             path.To = (1.0f - 0.1f) / (2.0f - 0.1f) * (track - 9) + 4.5f;
             ImGui::GetIO().AddInputCharactersUTF8("animation speed");
         },
         []() -> std::optional<float> {
             const std::optional<ImRect> track = PanelControl();
             const std::optional<ImRect> knob = ShapeEdges(Panel(), Table(KitColor_Text));
             if (!track || !knob)
                 return std::nullopt;
             return knob->GetCenter().x - track->Min.x;
         }},
        // A toast: fading in at 4 and easing down to its place at 8 (its
        // window on whole pixels), then, its time up, fading out at 4.
        {"toast fading in", {{Ease::Linear, 4}, 0, 1, {}}, 0, Alpha(),
         [](SceneDriver& s, MotionPath&) {
             s.Frames(2);
             PushNotification(*gNotificationManager, "Saved");
         },
         []() -> std::optional<float> {
             const ImDrawList* toast = Rendered("notify_1");
             return toast ? MaxAlphaIn(toast, Glyphs(kToastText)) : std::nullopt;
         },
         24, 1},
        {"toast easing to its place", {{Ease::Eased, 8}, 0, 20, {}}, 0, Pixels(Readout::Truncated),
         [](SceneDriver& s, MotionPath&) {
             s.Frames(2);
             PushNotification(*gNotificationManager, "Saved");
         },
         [] {
             return Top(ShapeEdges(Rendered("notify_1"), Packed(GetKitStyle().Colors[ImGuiCol_PopupBg])));
         },
         24, 1},
        {"toast fading out", {{Ease::Linear, 4}, 1, 0, {}}, 0,
         [] {
             Readout r = Alpha();
             r.HiddenBelow = 1e-6f;
             return r;
         }(),
         [](SceneDriver& s, MotionPath&) {
             s.Frames(2);
             PushNotification(*gNotificationManager, "Saved");
             s.Frames(60);
             gNotificationManager->Items[0].Elapsed = gNotificationManager->DisplayTime;
         },
         []() -> std::optional<float> {
             const ImDrawList* toast = Rendered("notify_1");
             return toast ? MaxAlphaIn(toast, Glyphs(kToastText)) : std::nullopt;
         }},
    };
}

TEST(MotionSpeed, TheInterfaceMovesByTheRuleFrameByFrame)
{
    FollowEach(InterfaceCases(), RenderMainWindow);
}

// ---- The key-binding window -------------------------------------------------

// Two switches in a plain window at (100, 100), 300 wide: the first bound to
// a setting whose key binding is enabled, so its gear box (345, 100)-(360,
// 115) opens the key-binding window below the row.
constexpr ImVec2 kGear(352, 107);
constexpr float kRowBottom = 115;

void DrawBoundRows()
{
    BeginTestWindow("rows", ImVec2(100, 100), ImVec2(300, 200));
    ElementCheckbox("Bound");
    ElementCheckbox("Other");
    ImGui::End();
}

void RegisterBoundRows(SceneDriver& scene)
{
    AddBoolElement(*gElementRegistry, "Bound", false);
    AddBoolElement(*gElementRegistry, "Other", false);
    LookupElementAs<BoolElement>(*gElementRegistry, "Bound")->KeybindEnabled = true;
    scene.Ui.MoveMouse(ImVec2(5, 5));
    scene.Frames(2);
}

const ImDrawList* KeybindWindow()
{
    return Rendered("keybind_window");
}

void PressGear(SceneDriver& scene)
{
    RegisterBoundRows(scene);
    scene.PressNext(kGear);
}

// The window open and settled: its capture box (150 x 30) inside its
// padding of 10, the two halves of its mode switch 10 below.
ImRect OpenKeybindWindow(SceneDriver& scene)
{
    RegisterBoundRows(scene);
    scene.Click(kGear);
    scene.Frames(30);
    const ImVec2 inner = Found(PopupBackground(KeybindWindow()), "the key-binding window").Min + ImVec2(10, 10);
    return ImRect(inner, inner + ImVec2(150, 30));
}

// The accent in a band of the window, beside (right) or before the middle.
std::optional<float> KeybindAccent(float y0, float y1, int side)
{
    const float middle = gMarks.Box.GetCenter().x;
    return MaxAlphaIn(KeybindWindow(), Within(y0, y1, [=](const ImDrawVert& v) {
                          return Shapes(Table(KitColor_Accent))(v) && (side == 0 || (v.pos.x > middle) == (side > 0));
                      }));
}

// The window open and settled, "Toggle" chosen, then a press on "Hold":
// the mode's halves are the case's box.
void PressHold(SceneDriver& scene, MotionPath&)
{
    gMarks.Box = OpenKeybindWindow(scene);
    gMarks.Box.TranslateY(40);
    scene.PressNext(ImVec2(gMarks.Box.Max.x - 20, gMarks.Box.GetCenter().y));
}

// The red of the text of the right half of the mode ("Hold") or the left.
std::optional<float> ModeHalfTextRed(bool right)
{
    const std::vector<ImDrawVert> text = VerticesWhere(KeybindWindow(), [right](const ImDrawVert& v) {
        return IsGlyph(v) && gMarks.Box.Contains(v.pos) && (v.pos.x > gMarks.Box.GetCenter().x) == right;
    });
    return text.empty() ? std::nullopt : std::optional<float>(RedByte(text.front().col));
}

std::vector<MotionCase> KeybindCases()
{
    return {
        // The gear's click is read after the window has moved: it fades in
        // and slides from the row's bottom edge to 10 below it (not scaled),
        // on whole pixels, from the frame after.
        {"key-binding window fading in", {{Ease::Linear, 8}, 0, 1, {}}, 1, PopupAlpha(),
         [](SceneDriver& s, MotionPath&) { PressGear(s); }, [] { return PopupFade(KeybindWindow()); }, 24, 1},
        {"key-binding window sliding down", {{Ease::Eased, 16}, 0, 10, {}}, 1, [] {
             Readout r = Pixels(Readout::Truncated);
             r.HiddenBelow = 1e-6f;
             return r;
         }(),
         [](SceneDriver& s, MotionPath&) { PressGear(s); }, [] { return PopupDrop(KeybindWindow(), kRowBottom); },
         24, 1},
        // The gear brightens while the mouse is over it.
        {"gear brightening", {{Ease::Eased, 16}, kDimRed, kTextRed, {}}, 0, Channel(),
         [](SceneDriver& s, MotionPath&) {
             RegisterBoundRows(s);
             s.Ui.MoveMouse(kGear);
         },
         []() -> std::optional<float> {
             const std::optional<GlyphQuad> gear = TopQuad(Rendered("rows"), IconFont(12), 'N');
             return gear ? std::optional<float>(RedByte(gear->Col)) : std::nullopt;
         }},
        // The capture box takes the accent at 0.2 while it waits (from the
        // release over it); the mode's halves swap their accent and their
        // text colours (at 14) when "Hold" is clicked.
        {"capture box lighting", {{Ease::Linear, 8}, 0, 1, {}}, 0, Alpha(0.2f),
         [](SceneDriver& s, MotionPath&) {
             gMarks.Box = OpenKeybindWindow(s);
             s.PressNext(gMarks.Box.GetCenter());
             s.Frame();
             s.Release();
         },
         [] { return KeybindAccent(gMarks.Box.Min.y, gMarks.Box.Max.y, 0); }},
        {"mode's chosen half lighting", {{Ease::Linear, 8}, 0, 1, {}}, 0, Alpha(),
         PressHold,
         [] { return KeybindAccent(gMarks.Box.Min.y, gMarks.Box.Max.y, +1); }},
        {"mode's other half going dark", {{Ease::Linear, 8}, 1, 0, {}}, 0, Alpha(),
         PressHold,
         [] { return KeybindAccent(gMarks.Box.Min.y, gMarks.Box.Max.y, -1); }},
        {"mode's chosen half darkening its text", {{Ease::Eased, 14}, kTextRed, kFrameRed, {}}, 0, Channel(),
         PressHold,
         [] { return ModeHalfTextRed(true); }},
        {"mode's other half brightening its text", {{Ease::Eased, 14}, kFrameRed, kTextRed, {}}, 0, Channel(),
         PressHold, [] { return ModeHalfTextRed(false); }},
    };
}

TEST(MotionSpeed, TheKeyBindingWindowMovesByTheRuleFrameByFrame)
{
    FollowEach(KeybindCases(), DrawBoundRows);
}

// ---- Sliders -----------------------------------------------------------------

// One slider in a plain window at (100, 100), 300 wide: its track the row's
// width, its knobs' centres travelling the track less the 9-pixel knob.
struct SliderScene {
    enum Kind { Whole, Float, Range };
    Kind Which = Whole;
    int32_t Value = 0, Lo = 20, Hi = 80;
    float FloatValue = 0;
};
SliderScene gSlider;
constexpr float kUsable = 300 - 9;

void DrawSlider()
{
    BeginTestWindow("sliders", ImVec2(100, 100), ImVec2(300, 200));
    switch (gSlider.Which) {
    case SliderScene::Whole: KitSliderInt("count", &gSlider.Value, 0, 1000, "%d"); break;
    case SliderScene::Float: KitSliderFloat("float count", &gSlider.FloatValue, 0, 1000, "%.0f"); break;
    case SliderScene::Range: RangeSliderInt("range", &gSlider.Lo, &gSlider.Hi, 0, 100, 10, "%d"); break;
    }
    ImGui::End();
}

float KnobPlace(int32_t value)
{
    return static_cast<float>(value) / 100 * kUsable + 4.5f;
}

// The centre of the knob (white, not text) left of `split` or right of it,
// from the track's left end.
std::optional<float> RangeKnob(float split, bool right)
{
    const ImDrawList* dl = Rendered("sliders");
    const std::optional<ImRect> track = ShapeEdges(dl, Table(KitColor_FrameBg));
    if (!track)
        return std::nullopt;
    const std::vector<ImDrawVert> knob = VerticesWhere(dl, [&](const ImDrawVert& v) {
        return Shapes(Table(KitColor_Text))(v) && (v.pos.x > track->Min.x + split) == right;
    });
    return knob.empty() ? std::nullopt : std::optional<float>(AllBounds(knob).GetCenter().x - track->Min.x);
}

void SettleSlider(SceneDriver& scene, SliderScene::Kind kind)
{
    gSlider = SliderScene{kind};
    scene.Frames(120);
}

// The number a slider shows, read from its glyphs above the track.
std::optional<float> ShownNumber()
{
    const std::string shown = DrawnCharacters(Rendered("sliders"), TextFont(), "0123456789", ImRect(100, 90, 400, 120));
    return shown.empty() ? std::nullopt : std::optional<float>(std::stof(shown));
}

std::vector<MotionCase> SliderCases()
{
    return {
        // New values: each knob of a range glides to its place at 20.
        {"range slider's low knob", {{Ease::Eased, 20}, KnobPlace(20), KnobPlace(60), {}}, 0, Pixels(),
         [](SceneDriver& s, MotionPath&) {
             SettleSlider(s, SliderScene::Range);
             gSlider.Lo = 60;
         },
         [] { return RangeKnob(KnobPlace(70), false); }},
        {"range slider's high knob", {{Ease::Eased, 20}, KnobPlace(80), KnobPlace(40), {}}, 0, Pixels(),
         [](SceneDriver& s, MotionPath&) {
             SettleSlider(s, SliderScene::Range);
             gSlider.Hi = 40;
         },
         [] { return RangeKnob(KnobPlace(30), true); }},
        // The number shown counts toward a new value at 15: in whole steps
        // for whole numbers, eased for floats (shown here to the unit).
        {"shown whole number counting", {{Ease::CountWhole, 15}, 0, 1000, {}}, 0, [] {
             Readout r;
             r.Tolerance = 1;  // a step truncated a hair either side of a whole number
             return r;
         }(),
         [](SceneDriver& s, MotionPath&) {
             SettleSlider(s, SliderScene::Whole);
             gSlider.Value = 1000;
         },
         ShownNumber},
        {"shown float counting", {{Ease::Eased, 15}, 0, 1000, {}}, 0, Pixels(Readout::Rounded),
         [](SceneDriver& s, MotionPath&) {
             SettleSlider(s, SliderScene::Float);
             gSlider.FloatValue = 1000;
         },
         ShownNumber},
    };
}

TEST(MotionSpeed, SlidersMoveByTheRuleFrameByFrame)
{
    FollowEach(SliderCases(), DrawSlider);
}

// ---- Scrolling ---------------------------------------------------------------

// A 300 x 200 kit window filled by a list of rows (the kit window tests'
// scene), with a mark drawn where the list's content starts.
KitWindowScene gScroll;
constexpr ImU32 kMark = IM_COL32(1, 2, 3, 255);

void ScrollScene(SceneDriver& scene, int rows)
{
    ApplyStyleScale();
    gScroll = KitWindowScene();
    gScroll.Rows = rows;
    gScroll.BeforeRows = [] {
        const ImVec2 at = ImGui::GetCursorScreenPos();
        ImGui::GetWindowDrawList()->AddRectFilled(at, at + ImVec2(50, 10), kMark);
    };
    scene.Ui.MoveMouse(ImVec2(100, 100));
    scene.Frames(90);
}

const ImDrawList* ScrollList()
{
    return gScroll.List ? RenderedList(gScroll.List) : nullptr;
}

// A child's decorations go to its parent's list when they can: the bar is
// looked for in the host's.
const ImDrawList* ScrollHost()
{
    return gScroll.Host ? RenderedList(gScroll.Host) : nullptr;
}

std::vector<MotionCase> ScrollCases()
{
    return {
        // A list that starts to overflow: its bar fades in at 8, from the
        // frame whose layout sees the overflow.
        {"scrollbar fading in", {{Ease::Linear, 8}, 0, 1, {}}, 1, Alpha(),
         [](SceneDriver& s, MotionPath&) {
             ScrollScene(s, 5);
             gScroll.Rows = 50;
         },
         [] { return MaxAlphaIn(ScrollHost(), Shapes(Table(KitColor_PopupBg))); }},
        // A click on the track below the grab pages the view (200 of 800)
        // at once; the grab glides after it at 20, its top a pixel inside
        // the 176-pixel track starting at 12.
        {"scrollbar grab gliding", {{Ease::Eased, 20}, 0, 0.2f, {}}, 0,
         Pixels(Readout::Exact, [](float v) { return 12 + 176 * v + 1; }),
         [](SceneDriver& s, MotionPath&) {
             ScrollScene(s, 50);
             s.PressNext(ImVec2(283, 150));
         },
         [] { return Top(ShapeEdges(ScrollHost(), Table(KitColor_Accent))); }},
        // A wheel notch: the view eases toward it at 16, on whole pixels,
        // and what the list draws moves with it.
        {"wheel scrolling", {{Ease::Eased, 16}, 0, 65, {}}, 0,
         Pixels(Readout::Rounded, [](float v) { return -v; }),
         [](SceneDriver& s, MotionPath&) {
             ScrollScene(s, 50);
             s.Ui.Wheel(0, -1);
         },
         [] { return Top(ShapeEdges(ScrollList(), kMark)); }},
    };
}

TEST(MotionSpeed, ScrollingMovesByTheRuleFrameByFrame)
{
    FollowEach(ScrollCases(), [] { gScroll.Draw(); });
}

}  // namespace
