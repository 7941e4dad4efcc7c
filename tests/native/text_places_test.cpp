// Where every text and every row of the interface sits, read from what the
// frames draw and compared with the design's own numbers at 100 %, 125 % and
// 150 %: each place is worked out here from the design's sizes at 100 %
// (written as literals), scaled and rounded half away from zero, and from the
// design's rule for placing a text in a box; nothing is taken from the kit's
// metric table or its layout code.
//
// A text is found by its glyphs' places in the atlas and read as the point
// the library laid the line out from. The library puts that point on the
// whole pixel at or before the one asked for, so texts are compared in whole
// pixels: within 0.01 px of the design's place taken down to a whole pixel.
// A glyph the kit turns (a chevron) is turned about its own centre, which is
// compared instead, within 0.01 px. A row is read from the shape that frames
// it (a track, a button, a field, a card, a popup, the colour editor's square
// and hue bar): its box within 0.25 px, which leaves room for the CPU's
// estimate in the anti-aliased fringe's normals (thousandths of a pixel) and
// none for a place half a pixel off. Lines and outlines (the header's
// separators, the tree's connectors, the search panel's outline) are read
// the same way, as their centre lines and thicknesses; a connector as what
// its clip leaves of it.
//
// Eased places (a popup's drop, a toast's top) are where the design's easing
// comes to rest: a float step or so short of its target, since the last
// steps round away to nothing. Worked out here by the design's rule, that
// value then goes through the design's formula: the library puts a window
// on the whole pixel at or before it, so a toast eased toward 20 stands at
// 19, and a drop of 10 scaled by 1.25 rounds to 12, not 13.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checkbox_anim.h"
#include "color_edit.h"
#include "dropdown.h"
#include "element_checkbox.h"
#include "element_registry.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_state.h"
#include "main_window.h"
#include "notifications.h"
#include "search_state.h"
#include "sliders.h"
#include "text_label.h"
#include "support/drawn_places.h"
#include "support/headless_ui.h"
#include "support/main_window_scene.h"
#include "support/program_state.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

constexpr float kTextTolerance = 0.01f;   // px, on whole pixels
constexpr float kFrameTolerance = 0.25f;  // px

// The colours rows are framed in, from the design's table.
constexpr ImU32 kPopupBg = IM_COL32(16, 18, 24, 255);
constexpr ImU32 kFrameBg = IM_COL32(18, 22, 30, 255);
constexpr ImU32 kFrameBorder = IM_COL32(32, 38, 50, 255);
constexpr ImU32 kBorder = IM_COL32(28, 32, 42, 255);   // the header's separators, the search panel's outline
constexpr ImU32 kOutline = IM_COL32(40, 48, 64, 255);  // the tree's connectors
constexpr ImU32 kGradient = 0;  // a frame filled with more than one colour

// A text where the design puts it: in the box (Min, Max) by its alignment.
struct PlacedText {
    std::string Name;
    ImFont* Font;
    std::string Text;
    ImVec2 Min, Max;
    ImVec2 Align;
    bool Turned = false;  // a glyph turned about its centre
};

// A row's frame where the design puts it.
struct PlacedFrame {
    std::string Name;
    ImU32 Col;
    ImRect Box;
};

// A line where the design draws it: its centre line's ends and thickness.
struct PlacedLine {
    std::string Name;
    ImU32 Col;
    ImVec2 From, To;  // left to right, or top to bottom
    float Thickness;
};

// An outline where the design draws it: its centre line's box and thickness.
struct PlacedOutline {
    std::string Name;
    ImU32 Col;
    ImRect Path;
    float Thickness;
};

// A tree connector as its clip leaves it: a stroke down at X, shown from
// Top, turning into its foot at Y, shown as far right as Right.
struct PlacedConnector {
    std::string Name;
    float X, Top, Y, Right;
    float Thickness;
};

ImFont* TextFont()
{
    return GetCachedFont(*gFontCache, gTextFontTtf, 14);
}

ImFont* IconFont(float px)
{
    return GetCachedFont(*gFontCache, gIconFontTtf, px);
}

// A glyph's width in whole pixels, as the design measures it.
float GlyphWidth(float px, const char* glyph)
{
    return WholeTextWidth(IconFont(px), glyph);
}

std::string Described(ImVec2 v)
{
    char buf[64];
    ImFormatString(buf, sizeof(buf), "(%g, %g)", v.x, v.y);
    return buf;
}

std::string Described(float v)
{
    char buf[32];
    ImFormatString(buf, sizeof(buf), "%g", v);
    return buf;
}

void ExpectTexts(const char* scene, const std::vector<PlacedText>& texts)
{
    SCOPED_TRACE(scene);
    for (const PlacedText& t : texts) {
        ASSERT_NE(t.Font, nullptr) << t.Name;
        const ImVec2 origin = ClippedTextOrigin(t.Font, t.Min, t.Max, t.Text.c_str(), t.Align);
        const ImVec2 expected = t.Turned ? TextBoundsAt(t.Font, origin, t.Text.c_str()).GetCenter() : origin;
        const std::vector<DrawnText> found = DrawnTexts(t.Font, t.Text.c_str());
        if (found.empty()) {
            ADD_FAILURE() << t.Name << " \"" << t.Text << "\": not drawn; expected at " << Described(expected);
            continue;
        }
        ImVec2 nearest = t.Turned ? found.front().Centre : found.front().Origin;
        for (const DrawnText& f : found) {
            const ImVec2 at = t.Turned ? f.Centre : f.Origin;
            if (ImLengthSqr(at - expected) < ImLengthSqr(nearest - expected))
                nearest = at;
        }
        const bool placed =
            std::fabs(nearest.x - expected.x) <= kTextTolerance && std::fabs(nearest.y - expected.y) <= kTextTolerance;
        EXPECT_TRUE(placed) << t.Name << " \"" << t.Text << "\"" << (t.Turned ? " (its centre)" : "")
                            << ": drawn at " << Described(nearest) << ", expected at " << Described(expected)
                            << ", off by " << Described(nearest - expected);
    }
}

void ExpectFrames(const char* scene, const std::vector<PlacedFrame>& frames)
{
    SCOPED_TRACE(scene);
    const std::vector<DrawnBox> drawn = DrawnBoxes();
    for (const PlacedFrame& f : frames) {
        const DrawnBox* nearest = nullptr;
        float distance = FLT_MAX;
        for (const DrawnBox& d : drawn) {
            if (f.Col == kGradient ? d.OneColour : !d.OneColour || !SameRgb(d.Col, f.Col))
                continue;
            const float away = std::fabs(d.Box.Min.x - f.Box.Min.x) + std::fabs(d.Box.Min.y - f.Box.Min.y) +
                               std::fabs(d.Box.Max.x - f.Box.Max.x) + std::fabs(d.Box.Max.y - f.Box.Max.y);
            if (away < distance) {
                distance = away;
                nearest = &d;
            }
        }
        if (nearest == nullptr) {
            ADD_FAILURE() << f.Name << ": no shape of its colour drawn";
            continue;
        }
        const ImRect& b = nearest->Box;
        const bool placed = std::fabs(b.Min.x - f.Box.Min.x) <= kFrameTolerance &&
                            std::fabs(b.Min.y - f.Box.Min.y) <= kFrameTolerance &&
                            std::fabs(b.Max.x - f.Box.Max.x) <= kFrameTolerance &&
                            std::fabs(b.Max.y - f.Box.Max.y) <= kFrameTolerance;
        EXPECT_TRUE(placed) << f.Name << ": drawn from " << Described(b.Min) << " to " << Described(b.Max)
                            << ", expected from " << Described(f.Box.Min) << " to " << Described(f.Box.Max);
    }
}

// What was drawn nearest to a place, by `away`; null when nothing was (an
// `away` of FLT_MAX rules a drawing out).
template <class Drawn, class Away>
const Drawn* Nearest(const std::vector<Drawn>& drawn, Away away)
{
    const Drawn* nearest = nullptr;
    float distance = FLT_MAX;
    for (const Drawn& d : drawn) {
        const float a = away(d);
        if (a < distance) {
            distance = a;
            nearest = &d;
        }
    }
    return nearest;
}

bool Near(float a, float b)
{
    return std::fabs(a - b) <= kFrameTolerance;
}

bool Near(ImVec2 a, ImVec2 b)
{
    return Near(a.x, b.x) && Near(a.y, b.y);
}

void ExpectLines(const char* scene, const std::vector<PlacedLine>& lines)
{
    SCOPED_TRACE(scene);
    const std::vector<DrawnLine> drawn = DrawnLines();
    for (const PlacedLine& l : lines) {
        const DrawnLine* d = Nearest(drawn, [&](const DrawnLine& d) {
            return SameRgb(d.Col, l.Col) ? ImLengthSqr(d.From - l.From) + ImLengthSqr(d.To - l.To) : FLT_MAX;
        });
        if (d == nullptr) {
            ADD_FAILURE() << l.Name << ": no line of its colour drawn";
            continue;
        }
        EXPECT_TRUE(Near(d->From, l.From) && Near(d->To, l.To) && Near(d->Thickness, l.Thickness))
            << l.Name << ": drawn from " << Described(d->From) << " to " << Described(d->To) << ", "
            << Described(d->Thickness) << " thick; expected from " << Described(l.From) << " to " << Described(l.To)
            << ", " << Described(l.Thickness) << " thick";
    }
}

void ExpectOutlines(const char* scene, const std::vector<PlacedOutline>& outlines)
{
    SCOPED_TRACE(scene);
    const std::vector<DrawnOutline> drawn = DrawnOutlines();
    for (const PlacedOutline& o : outlines) {
        const DrawnOutline* d = Nearest(drawn, [&](const DrawnOutline& d) {
            return SameRgb(d.Col, o.Col) ? ImLengthSqr(d.Path.Min - o.Path.Min) + ImLengthSqr(d.Path.Max - o.Path.Max)
                                         : FLT_MAX;
        });
        if (d == nullptr) {
            ADD_FAILURE() << o.Name << ": no outline of its colour drawn";
            continue;
        }
        EXPECT_TRUE(Near(d->Path.Min, o.Path.Min) && Near(d->Path.Max, o.Path.Max) && Near(d->Thickness, o.Thickness))
            << o.Name << ": drawn from " << Described(d->Path.Min) << " to " << Described(d->Path.Max) << ", "
            << Described(d->Thickness) << " thick; expected from " << Described(o.Path.Min) << " to "
            << Described(o.Path.Max) << ", " << Described(o.Thickness) << " thick";
    }
}

// What the clip leaves of an outline drawn as a connector: its left and
// bottom edges, as far as the clip's top and right.
PlacedConnector Shown(const DrawnOutline& o)
{
    const float half = o.Thickness * 0.5f;
    return {"", o.Path.Min.x, std::max(o.Clip.y, o.Path.Min.y - half), o.Path.Max.y,
            std::min(o.Clip.z, o.Path.Max.x + half), o.Thickness};
}

std::string Described(const PlacedConnector& c)
{
    char buf[160];
    ImFormatString(buf, sizeof(buf), "a stroke at x %g shown from y %g, its foot at y %g shown to x %g, %g thick", c.X,
                   c.Top, c.Y, c.Right, c.Thickness);
    return buf;
}

void ExpectConnectors(const char* scene, const std::vector<PlacedConnector>& connectors)
{
    SCOPED_TRACE(scene);
    std::vector<PlacedConnector> drawn;
    for (const DrawnOutline& o : DrawnOutlines())
        if (SameRgb(o.Col, kOutline))
            drawn.push_back(Shown(o));
    for (const PlacedConnector& c : connectors) {
        const PlacedConnector* d = Nearest(drawn, [&](const PlacedConnector& d) {
            return std::fabs(d.X - c.X) + std::fabs(d.Top - c.Top) + std::fabs(d.Y - c.Y) +
                   std::fabs(d.Right - c.Right);
        });
        if (d == nullptr) {
            ADD_FAILURE() << c.Name << ": no connector drawn";
            continue;
        }
        EXPECT_TRUE(Near(d->X, c.X) && Near(d->Top, c.Top) && Near(d->Y, c.Y) && Near(d->Right, c.Right) &&
                    Near(d->Thickness, c.Thickness))
            << c.Name << ": drawn as " << Described(*d) << "; expected as " << Described(c);
    }
}

// Where a value eased from 0 toward `target` at `speed` by the design's rule
// comes to rest: once (target - value) x k is below half the float's
// spacing the value stops moving, a hair short of the target.
float EasedRest(float target, float speed)
{
    MotionPath path{{Ease::Eased, speed}, 0, target, std::nullopt};
    path.Restart();
    for (float last = -1; path.Value != last;) {
        last = path.Value;
        path.Step();
    }
    return path.Value;
}

// The one record of a kind, or null when there is none or several.
template <class T>
T* OnlyRecord()
{
    T* found = nullptr;
    for (auto& [id, slot] : gWidgetAnimMap->Records)
        if (slot.Kind == AnimRecordKind<T>()) {
            if (found != nullptr)
                return nullptr;
            found = static_cast<T*>(slot.Record.get());
        }
    return found;
}

// ---- The design's places ---------------------------------------------------

// The interface at one scale s, the main window at the library's default
// place (60, 60): every place worked out from the design's sizes at 100 %.
class TextPlaces : public testing::TestWithParam<int> {
protected:
    HeadlessUi Ui{ImVec2(1600, 1000)};
    SceneDriver Scene{Ui, RenderMainWindow};

    void SetUp() override
    {
        ResetProgramState();
        gKitState->ScalePercent = GetParam();
        Ui.MoveMouse(ImVec2(5, 995));
        Scene.Frames(4);
    }

    static float S() { return static_cast<float>(GetParam()) / 100.0f; }
    // A size at 100 %, scaled and rounded half away from zero.
    static float R(float v) { return std::round(v * S()); }

    static constexpr ImVec2 kWindow{60, 60};
    static float HeaderHeight() { return R(60); }
    static float PageLeft() { return R(60 + 200); }  // the sum is rounded, not its parts
    static ImVec2 WindowSize() { return ImVec2(R(920), R(580)); }

    // Lines and outlines are r(1) thick; one of an odd whole width is drawn
    // on pixel centres: half a pixel right of and below the points asked
    // for, half a pixel inside the rectangle asked for.
    static float Hairline() { return R(1); }
    static float OnPixels() { return static_cast<int>(Hairline()) % 2 == 1 ? 0.5f : 0.0f; }

    // The header's separators, across the whole window: under the header,
    // and at the right of the tabs column and of the sub-page column.
    static std::vector<PlacedLine> HeaderLines()
    {
        const ImVec2 o(OnPixels(), OnPixels());
        const ImVec2 p = kWindow;
        const ImVec2 size = WindowSize();
        const float h = HeaderHeight();
        const float c = PageLeft();
        return {{"line under the header", kBorder, ImVec2(p.x, p.y + h - 1) + o, ImVec2(p.x + size.x, p.y + h - 1) + o,
                 Hairline()},
                {"line right of the tabs column", kBorder, ImVec2(p.x + h - 1, p.y) + o,
                 ImVec2(p.x + h - 1, p.y + size.y) + o, Hairline()},
                {"line right of the sub-page column", kBorder, ImVec2(p.x + c - 1, p.y) + o,
                 ImVec2(p.x + c - 1, p.y + size.y) + o, Hairline()}};
    }

    // The breadcrumb's strip above the page.
    static ImRect Strip()
    {
        return ImRect(kWindow + ImVec2(PageLeft(), 0), kWindow + ImVec2(WindowSize().x, HeaderHeight()));
    }

    // The sub-page tree: its child's padding, then the heading's item.
    static ImVec2 HeadingTop() { return kWindow + ImVec2(HeaderHeight() + R(15), HeaderHeight() + R(15)); }
    // Where the heading's records start: right of its ring, 25 below its top.
    static ImVec2 RecordsTop()
    {
        return HeadingTop() + ImVec2(GlyphWidth(10, "K") + R(15), R(25));
    }
    static float TreeRight() { return kWindow.x + HeaderHeight() + R(200) - R(15); }
    // The heading's item: 50 and its records, which start 25 below its top.
    static float HeadingBottom(float records_bottom)
    {
        return HeadingTop().y + R(25 + 25) + (records_bottom - RecordsTop().y);
    }

    // The connector of a heading or a group whose item starts at `top`, under
    // its glyph `w` wide: an outline from under the glyph to r(gap) above the
    // item's bottom and r(10) wide, clipped from 1 left of its stroke and
    // r(16) below the glyph to r(9) right of it, which cuts away its top and
    // right edges.
    static PlacedConnector Connector(const char* name, ImVec2 top, float bottom, float w, float gap)
    {
        const float cx = top.x + w * 0.5f;
        return {name, cx + OnPixels(), top.y + w + R(15 + 1), bottom - R(gap) - OnPixels(), cx + R(9), Hairline()};
    }

    // The search field: inside its child's padding at the column's top.
    static ImRect SearchField(float box_width)
    {
        const ImVec2 min = kWindow + ImVec2(HeaderHeight() + R(15), R(15));
        return ImRect(min, min + ImVec2(R(box_width), R(30)));
    }
    static float SearchTextRight(const ImRect& field)
    {
        return field.Max.x - GlyphWidth(8, "J") - R(2 * 12);
    }

    // The page area's cards: two columns of half the content width.
    static ImVec2 ContentTop() { return kWindow + ImVec2(PageLeft() + R(12), HeaderHeight() + R(12)); }
    static float CardWidth() { return (WindowSize().x - PageLeft() - 3 * R(12)) * 0.5f; }

    // The search panel, below the header and in line with the search field.
    static ImVec2 PanelTop() { return kWindow + ImVec2(R(60 + 15), R(60)); }
    static ImRect PanelRow(float top, float height)
    {
        const ImVec2 min = PanelTop() + ImVec2(R(15), R(15) + top);
        return ImRect(min, ImVec2(PanelTop().x + R(400) - R(15), min.y + height));
    }

    // A switch row: its label left, its track the row's right 25.
    static void SwitchRow(const std::string& label, const ImRect& row, std::vector<PlacedText>& texts,
                          std::vector<PlacedFrame>& frames)
    {
        const float track = row.Max.x - R(25);
        texts.push_back({"switch label", TextFont(), label, row.Min, ImVec2(track, row.Max.y), ImVec2(0, 0.5f)});
        frames.push_back({"track of \"" + label + "\"", kFrameBg, ImRect(track, row.Min.y, row.Max.x, row.Max.y)});
    }

    // A slider row: its label and value on the line above its 9-high track,
    // starting 3 above the item; the track drawn 1 in from top and bottom.
    static void SliderRow(const char* label, const char* value, const ImRect& item, std::vector<PlacedText>& texts,
                          std::vector<PlacedFrame>& frames)
    {
        const ImVec2 text_min = item.Min - ImVec2(0, R(3));
        const ImVec2 text_max(item.Max.x, item.Max.y - R(9));
        texts.push_back({"slider label", TextFont(), label, text_min, text_max, ImVec2(0, 0)});
        texts.push_back({"slider value", TextFont(), value, text_min, text_max, ImVec2(1, 0)});
        frames.push_back({std::string("track of \"") + label + "\"", kFrameBg,
                          ImRect(item.Min.x, item.Max.y - R(9) + R(1), item.Max.x, item.Max.y - R(1))});
    }

    // A card's rows from its top, 15 in and 15 apart; the card's own box.
    struct CardRows {
        const char* Title;
        std::vector<std::string> Switches;
        std::vector<std::string> Buttons;
    };
    static float CardHeight(const CardRows& card)
    {
        const size_t rows = card.Switches.size() + card.Buttons.size();
        return R(2 * 15) + card.Switches.size() * R(15) + card.Buttons.size() * R(30) + (rows - 1) * R(15);
    }
    static void Card(const CardRows& card, ImVec2 at, std::vector<PlacedText>& texts,
                     std::vector<PlacedFrame>& frames)
    {
        frames.push_back({std::string("card \"") + card.Title + "\"", kPopupBg,
                          ImRect(at, at + ImVec2(CardWidth(), CardHeight(card)))});
        const float left = at.x + R(15);
        const float right = at.x + CardWidth() - R(15);
        float y = at.y + R(15);
        for (const std::string& label : card.Switches) {
            SwitchRow(label, ImRect(left, y, right, y + R(15)), texts, frames);
            y += R(15) + R(15);
        }
        for (const std::string& label : card.Buttons) {
            const ImRect button(left, y, right, y + R(30));
            texts.push_back({"button label", TextFont(), label, button.Min, button.Max, ImVec2(0.5f, 0.5f)});
            frames.push_back({"button \"" + label + "\"", kFrameBg, button});
            y += R(30) + R(15);
        }
    }
    // A page of one or two columns of cards, 12 apart.
    static void Page(const std::vector<std::vector<CardRows>>& columns, std::vector<PlacedText>& texts,
                     std::vector<PlacedFrame>& frames)
    {
        for (size_t c = 0; c < columns.size(); c++) {
            ImVec2 at = ContentTop() + ImVec2(c * (CardWidth() + R(12)), 0);
            for (const CardRows& card : columns[c]) {
                Card(card, at, texts, frames);
                at.y += CardHeight(card) + R(12);
            }
        }
    }

    // A tree page outside a group: its diamond, and its label right of it
    // and lifted 2 above its 12-high item.
    static void TreePage(const char* label, ImVec2 at, std::vector<PlacedText>& texts)
    {
        const float w = GlyphWidth(10, "L");
        texts.push_back({"tree page's diamond", IconFont(10), "L", at, at + ImVec2(w, R(12)), ImVec2(0, 0)});
        texts.push_back({"tree page", TextFont(), label, at + ImVec2(w + R(15), -R(2)),
                         ImVec2(TreeRight(), at.y + R(12)), ImVec2(0, 0)});
    }

    // The heading of the displayed section.
    static void TreeHeading(const char* title, std::vector<PlacedText>& texts)
    {
        const ImVec2 top = HeadingTop();
        texts.push_back({"section heading's ring", IconFont(10), "K", top, ImVec2(TreeRight(), FLT_MAX),
                         ImVec2(0, 0)});
        texts.push_back({"section heading", TextFont(), title, top + ImVec2(GlyphWidth(10, "K") + R(15), -R(2)),
                         ImVec2(TreeRight(), FLT_MAX), ImVec2(0, 0)});
    }

    // The breadcrumb's section part: its ring 15 in, its name after it.
    static void BreadcrumbSection(const char* name, std::vector<PlacedText>& texts)
    {
        const ImRect r = Strip();
        const float w = GlyphWidth(10, "K");
        texts.push_back({"breadcrumb's section ring", IconFont(10), "K", r.Min + ImVec2(R(15), R(15)), r.Max,
                         ImVec2(0, 0)});
        texts.push_back({"breadcrumb's section name", TextFont(), name, r.Min + ImVec2(w + R(15 + 10), R(15 - 2)),
                         r.Max, ImVec2(0, 0)});
    }

    // A level of the breadcrumb, bottom-aligned on the connector: its glyph
    // `x` into the strip, its text `text_x` in and 2 lower.
    static void BreadcrumbLevel(const char* glyph, float x, const char* text, float text_x,
                                std::vector<PlacedText>& texts)
    {
        const ImRect r = Strip();
        texts.push_back({"breadcrumb level's glyph", IconFont(10), glyph, ImVec2(r.Min.x + x, r.Min.y),
                         ImVec2(r.Max.x, r.Max.y - R(15)), ImVec2(0, 1)});
        texts.push_back({"breadcrumb level's text", TextFont(), text, ImVec2(r.Min.x + text_x, r.Min.y),
                         ImVec2(r.Max.x, r.Max.y - R(15 - 2)), ImVec2(0, 1)});
    }

    void Click(ImVec2 at) { Scene.Click(at); }
    void Search(const char* query)
    {
        const ImRect field = SearchField(170);
        Click(ImVec2(field.Min.x + R(20), field.GetCenter().y));
        ImGui::GetIO().AddInputCharactersUTF8(query);
        Scene.Frames(40);
        ASSERT_EQ(gSearchState->Query, query);
        ASSERT_EQ(gSearchState->Alpha, 1.0f);
    }
    // The typed query in the widened field, drawn above the overlay.
    static PlacedText Query(const char* query)
    {
        const ImRect field = SearchField(gSearchState->BoxWidth);
        return {"typed search text", TextFont(), query, ImVec2(field.Min.x + R(12), field.Min.y),
                ImVec2(SearchTextRight(field), field.Max.y), ImVec2(0, 0.5f)};
    }
};

// The start: "Dashboard" on "Quick Optimize", with a toast.
TEST_P(TextPlaces, ThePageItsHeaderTabsTreeAndSearchFieldSitWhereTheDesignPutsThem)
{
    PushNotification(*gNotificationManager, "Settings applied");
    Scene.Frames(120);
    std::vector<PlacedText> texts;
    std::vector<PlacedFrame> frames;

    const float h = HeaderHeight();
    texts.push_back({"logo glyph", IconFont(28), "A", kWindow, kWindow + ImVec2(h, h), ImVec2(0.5f, 0.5f)});
    BreadcrumbSection("Dashboard", texts);
    BreadcrumbLevel("L", R(15 + 25), "Quick Optimize", R(15 + 25 + 10) + GlyphWidth(10, "K"), texts);

    // The tabs: squares as wide as their column's content, 10 apart, with
    // a separator's line (1 high and 10 apart) after the third.
    const float side = h - 2 * R(10);
    for (int i = 0; i < 4; i++) {
        const ImVec2 min = kWindow + ImVec2(R(10), h + R(10) + i * (side + R(10)) + (i > 2 ? R(1) + R(10) : 0));
        const char letter[2] = {static_cast<char>('A' + i), 0};
        texts.push_back({"section tab", IconFont(12), letter, min, min + ImVec2(side, side), ImVec2(0.5f, 0.5f)});
    }

    const ImRect field = SearchField(170);
    const float text_right = SearchTextRight(field);
    texts.push_back({"search glyph", IconFont(8), "J", ImVec2(text_right, field.Min.y), field.Max,
                     ImVec2(0.5f, 0.5f)});
    texts.push_back({"search placeholder", TextFont(), "Search", ImVec2(field.Min.x + R(12), field.Min.y),
                     ImVec2(text_right, field.Max.y), ImVec2(0, 0.5f)});
    frames.push_back({"search field", kFrameBg, field});

    TreeHeading("Dashboard", texts);
    TreePage("Quick Optimize", RecordsTop(), texts);
    TreePage("System Info", RecordsTop() + ImVec2(0, R(12) + R(17)), texts);

    Page({{{"Free Optimizations",
            {"Clear Temp Files", "Flush DNS Cache", "Disable Startup Delay", "Disable Windows Tips",
             "Optimize Mouse", "Disable Sticky Keys"},
            {}},
           {"Actions", {}, {"Run Selected", "Run All Free"}}},
          {{"Pro Optimizations",
            {"Disable Telemetry", "Disable Nagle Algorithm", "Set Timer 0.5ms", "Enable Game Mode",
             "Ultimate Performance", "Disable Core Parking"},
            {}},
           {"Pro Actions", {}, {"Run All Pro"}}}},
         texts, frames);

    // The toast at (20, 20): its top eased toward 20 and at rest a hair
    // short of it, its window on the whole pixel at or before that; its text
    // at the window's corner, the kit's windows being unpadded. A toast that
    // is missing fails as not drawn.
    const ImVec2 corner(20, IM_TRUNC(EasedRest(20, 8)));
    texts.push_back({"toast", TextFont(), "Settings applied", corner, corner + ImVec2(1000, 1000), ImVec2(0, 0)});

    ExpectTexts("start", texts);
    ExpectFrames("start", frames);
    ExpectLines("start", HeaderLines());
    // The heading's records: two pages 12 high, 17 apart.
    const float records_bottom = RecordsTop().y + R(12) + R(17) + R(12);
    ExpectConnectors("start", {Connector("section heading's connector", HeadingTop(), HeadingBottom(records_bottom),
                                         GlyphWidth(10, "K"), 5)});
}

// "Optimize": its groups, the last one open, and the two-level breadcrumb
// of "Cleanup" in "System".
TEST_P(TextPlaces, GroupsTheirPagesAndTheTwoLevelBreadcrumbSitWhereTheDesignPutsThem)
{
    gUiState->Sections.Selected = 1;
    Scene.Frames(40);
    const float w = GlyphWidth(10, "L");
    // Closed groups are their strip and 3 below it, 17 apart.
    const float closed_step = w + 3 + R(17);
    const ImVec2 gaming = RecordsTop() + ImVec2(0, 2 * closed_step);
    Click(gaming + ImVec2(R(5), w * 0.5f));
    Scene.Frames(90);
    ASSERT_EQ(gUiState->DisplayedSection, 1);

    std::vector<PlacedText> texts;
    std::vector<PlacedFrame> frames;
    BreadcrumbSection("Optimize", texts);
    const float k = GlyphWidth(10, "K");
    const float system = WholeTextWidth(TextFont(), "System");
    BreadcrumbLevel("K", R(15 + 25), "System", R(15 + 25 + 10) + k, texts);
    BreadcrumbLevel("L", R(15 + 25 + 2 * 10) + k + system, "Cleanup", R(15 + 25 + 3 * 10) + 2 * k + system, texts);

    TreeHeading("Optimize", texts);
    const char* groups[] = {"System", "Performance", "Gaming"};
    for (int g = 0; g < 3; g++) {
        const ImVec2 at = RecordsTop() + ImVec2(0, g * closed_step);
        texts.push_back({"group's diamond", IconFont(10), "L", at, ImVec2(TreeRight(), at.y + w + 3), ImVec2(0, 0)});
        texts.push_back({"group title", TextFont(), groups[g], at + ImVec2(w + R(15), -R(2)),
                         ImVec2(TreeRight(), FLT_MAX), ImVec2(0, 0)});
        texts.push_back({"group's chevron", IconFont(5), "M", at, ImVec2(TreeRight(), at.y + w), ImVec2(1, 0.5f),
                         true});
    }
    // The open group's pages: in its child, right of its diamond and 25
    // below its top, 12 high and 15 apart, lifted 2.
    const ImVec2 pages = gaming + ImVec2(w + R(15), R(25));
    const char* entries[] = {"Game Mode", "Input", "Xbox"};
    for (int i = 0; i < 3; i++)
        texts.push_back({"group's page", TextFont(), entries[i], pages + ImVec2(0, i * (R(12) + R(15)) - R(2)),
                         ImVec2(TreeRight(), FLT_MAX), ImVec2(0, 0)});

    Page({{{"Cleanup Options",
            {"Clear User Temp", "Clear Windows Temp", "Clear Prefetch", "Clear Thumbnail Cache",
             "Clear Windows Update Cache"},
            {}}},
          {{"Actions", {}, {"Clean Now", "Flush DNS Cache"}}}},
         texts, frames);

    ExpectTexts("groups", texts);
    ExpectFrames("groups", frames);

    // The open group's item: its strip, 15, then its child of three pages;
    // the heading's records end with it.
    const float gaming_bottom = gaming.y + w + R(15) + 3 * R(12) + 2 * R(15);
    ExpectConnectors("groups", {Connector("section heading's connector", HeadingTop(), HeadingBottom(gaming_bottom),
                                          GlyphWidth(10, "K"), 5),
                                Connector("open group's connector", gaming, gaming_bottom, w, 7)});
}

// Switches and the dropdown in the search panel, and the dropdown's list.
TEST_P(TextPlaces, SearchRowsAndTheDropdownsListSitWhereTheDesignPutsThem)
{
    std::vector<PlacedText> texts;
    std::vector<PlacedFrame> frames;

    // Three switches, then the dropdown: rows 15 apart.
    Search("sc");
    texts.push_back(Query("sc"));
    const ImRect panel(PanelTop(), PanelTop() + ImVec2(R(400), R(255)));
    frames.push_back({"search panel", kPopupBg, panel});
    const ImVec2 inset(OnPixels(), OnPixels());
    ExpectOutlines("search panel", {{"search panel's outline", kBorder, ImRect(panel.Min + inset, panel.Max - inset),
                                 Hairline()}});
    const char* switches[] = {"Enable Hardware GPU Scheduling", "Disable Fullscreen Optimizations",
                              "Game Priority Scheduling"};
    for (int i = 0; i < 3; i++)
        SwitchRow(switches[i], PanelRow(i * (R(15) + R(15)), R(15)), texts, frames);
    const ImRect item = PanelRow(3 * (R(15) + R(15)), R(48));
    const float frame_top = item.Max.y - R(30);
    const float cell = item.Max.x - GlyphWidth(6, "M") - R(2 * 10);
    texts.push_back({"dropdown label", TextFont(), "Menu Scale", item.Min - ImVec2(0, R(3)),
                     ImVec2(cell, frame_top), ImVec2(0, 0)});
    texts.push_back({"dropdown preview", TextFont(), "1x", ImVec2(item.Min.x + R(10), frame_top),
                     ImVec2(cell, item.Max.y), ImVec2(0, 0.5f)});
    texts.push_back({"dropdown chevron", IconFont(6), "M", ImVec2(cell, frame_top), item.Max, ImVec2(0.5f, 0.5f),
                     true});
    frames.push_back({"dropdown frame", kFrameBg, ImRect(item.Min.x, frame_top, item.Max.x, item.Max.y)});
    ExpectTexts("dropdown", texts);
    ExpectFrames("dropdown", frames);

    // Its list: below the frame by its drop of 10, eased and at rest a hair
    // short of it, then scaled and rounded; four rows of 30.
    Click(ImVec2(item.Min.x + R(40), item.Max.y - R(15)));
    Scene.Frames(40);
    ASSERT_NE(OnlyRecord<DropdownAnim>(), nullptr);
    const ImVec2 list(item.Min.x, item.Max.y + R(EasedRest(10, 16)));
    texts.clear();
    frames.clear();
    frames.push_back({"dropdown list", kPopupBg, ImRect(list, list + ImVec2(item.GetWidth(), R(4 * 30)))});
    const char* choices[] = {"0.75x", "1x", "1.5x", "2x"};
    for (int i = 0; i < 4; i++) {
        const ImRect row(list + ImVec2(0, i * R(30)), list + ImVec2(item.GetWidth(), (i + 1) * R(30)));
        texts.push_back({"dropdown row", TextFont(), choices[i], row.Min + ImVec2(R(10), 0), row.Max,
                         ImVec2(0, 0.5f)});
        if (i == 1)
            frames.push_back({"chosen dropdown row", kFrameBg, row});
    }
    ExpectTexts("dropdown list", texts);
    ExpectFrames("dropdown list", frames);
}

// The search field, typed into through the main window, takes 127
// characters and refuses the 128th: its buffer holds 127 bytes of text and
// the terminator. The field shows the end of what it took.
TEST_P(TextPlaces, TheSearchFieldTakes127CharactersAndRefusesThe128th)
{
    const std::string taken = std::string(122, 'a') + "vwxyz";
    ASSERT_EQ(taken.size(), 127u);
    Search(taken.c_str());
    ImGui::GetIO().AddInputCharactersUTF8("Q");
    Scene.Frames(2);
    EXPECT_EQ(gSearchState->Query, taken) << "the field took a 128th character";
    EXPECT_EQ(std::string(gSearchState->Input), taken) << "the field's buffer";

    const ImRect field = SearchField(gSearchState->BoxWidth);
    const std::vector<DrawnText> end = DrawnTexts(TextFont(), "vwxyz");
    ASSERT_EQ(end.size(), 1u) << "the end of the typed text, drawn once";
    EXPECT_TRUE(end.front().Origin.x > field.Min.x && end.front().Origin.x < SearchTextRight(field))
        << "drawn at " << Described(end.front().Origin) << ", outside the field's text area";
    EXPECT_TRUE(DrawnTexts(TextFont(), "zQ").empty()) << "the refused character is drawn";
}

// A switch and, below it, the slider.
TEST_P(TextPlaces, TheSlidersLabelAndValueSitAboveItsTrack)
{
    Search("spe");
    std::vector<PlacedText> texts{Query("spe")};
    std::vector<PlacedFrame> frames;
    SwitchRow("Disable Spectre Mitigations", PanelRow(0, R(15)), texts, frames);
    SliderRow("Animation Speed", "1.0x", PanelRow(R(15) + R(15), R(25)), texts, frames);
    ExpectTexts("slider", texts);
    ExpectFrames("slider", frames);
}

// The accent colour's swatch in the row of the switch before it, and its
// editor: a header strip, the square, the bars beside the picker, then the
// fields row with the mode button, in RGB and in HEX mode.
TEST_P(TextPlaces, TheColourEditorsHeaderFieldsAndModeButtonSitWhereTheDesignPutsThem)
{
    Search("accent color");
    std::vector<PlacedText> texts{Query("accent color")};
    std::vector<PlacedFrame> frames;
    const ImRect row = PanelRow(0, R(15));
    SwitchRow("Custom Accent Color", row, texts, frames);
    // The swatch takes the switch's gear box: 15 wide, 15 left of the track.
    const float track = row.Max.x - R(25);
    const ImRect slot(track - R(2 * 15), row.Min.y, track - R(15), row.Max.y);
    texts.push_back({"colour swatch", IconFont(12), "P", slot.Min, slot.Max, ImVec2(0.5f, 0.5f)});
    ExpectTexts("colour row", texts);
    ExpectFrames("colour row", frames);

    Click(slot.GetCenter());
    Scene.Frames(40);
    const ColorEditAnim* editor = OnlyRecord<ColorEditAnim>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->Open);
    // Centred under the swatch, dropped by its slide of 10, eased and at
    // rest a hair short of it, then scaled and rounded; the library puts a
    // window on whole pixels.
    const ImVec2 pos(IM_TRUNC((slot.Min.x + slot.Max.x) * 0.5f - R(220 * 0.5f)),
                     IM_TRUNC(slot.Max.y + R(EasedRest(10, 16))));
    const float width = R(220);
    const float inner_right = pos.x + width - R(10);
    const float square = width - 2 * R(10);
    const float square_top = R(10) + R(35 - 10) + R(10);
    const float bars_top = pos.y + square_top + square + R(10);
    // The bars' group reaches 14 below the hue bar, which sits 12 down
    // beside the 30-high picker.
    const float bars_line = std::max(R(12) + R(8) + R(14), R(30));
    const float fields_top = bars_top + bars_line + R(10);
    const float fields_bottom = fields_top + R(30);
    const float height = 2 * R(10) + R(35 - 10) + R(10) + square + R(10) + bars_line + R(10) + R(30);

    const auto header_and_picker = [&](std::vector<PlacedText>& t, std::vector<PlacedFrame>& f) {
        t.push_back({"colour editor title", TextFont(), "Accent Color", pos + ImVec2(R(10), 0),
                     pos + ImVec2(width, R(35)), ImVec2(0, 0.5f)});
        const ImRect picker(pos.x + R(10) + R(140) + R(10), bars_top, inner_right, bars_top + R(30));
        t.push_back({"picker glyph", IconFont(10), "O", picker.Min, picker.Max, ImVec2(0.5f, 0.5f)});
        f.push_back({"colour editor", kPopupBg, ImRect(pos, pos + ImVec2(width, height))});
        f.push_back({"colour editor's header strip", kFrameBg, ImRect(pos, pos + ImVec2(width, R(35)))});
        f.push_back({"picker", kFrameBg, picker});
        f.push_back({"saturation and value square", kGradient,
                     ImRect(pos + ImVec2(R(10), square_top), pos + ImVec2(R(10) + square, square_top + square))});
        // The hue bar 12 below the bars' top, in sixths from and to whole
        // pixels, each 1 in from the bar's top and bottom.
        const ImVec2 bar(pos.x + R(10), bars_top + R(12));
        const float sixth = R(140) / 6;
        for (int i = 0; i < 6; i++)
            f.push_back({"a sixth of the hue bar", kGradient,
                         ImRect(bar.x + std::round(sixth * i), bar.y + R(1), bar.x + std::round(sixth * (i + 1)),
                                bar.y + R(8) - R(1))});
    };
    const auto mode_button = [&](float left, const char* mode, std::vector<PlacedText>& t,
                                 std::vector<PlacedFrame>& f) {
        const ImRect button(left + R(10), fields_top, inner_right, fields_bottom);
        t.push_back({"mode button", TextFont(), mode, button.Min, button.Max, ImVec2(0.5f, 0.5f)});
        f.push_back({"mode button", kFrameBg, button});
    };

    // RGB: three fields 43 wide and 1 apart, their numbers centred, a
    // divider 8 high in each gap, one box behind them all.
    texts.clear();
    frames.clear();
    header_and_picker(texts, frames);
    const char* channels[] = {"0", "122", "255"};
    const float left = pos.x + R(10);
    for (int i = 0; i < 3; i++) {
        const float x = left + i * (R(43) + R(1));
        texts.push_back({"channel field", TextFont(), channels[i], ImVec2(x, fields_top),
                         ImVec2(x + R(43), fields_bottom), ImVec2(0.5f, 0.5f)});
        const float middle = (fields_top + fields_bottom) * 0.5f;
        if (i < 2)
            frames.push_back({"divider after a channel field", kFrameBorder,
                              ImRect(x + R(43), middle - R(4), x + R(43) + R(1), middle + R(4))});
    }
    const float fields_right = left + 3 * R(43) + 2 * R(1);
    frames.push_back({"channel fields' box", kFrameBg, ImRect(left, fields_top, fields_right, fields_bottom)});
    mode_button(fields_right, "RGB", texts, frames);
    ExpectTexts("colour editor, RGB", texts);
    ExpectFrames("colour editor, RGB", frames);

    // HEX: one field 131 wide, its text 10 in.
    Click(ImVec2(inner_right - R(10), fields_top + R(15)));
    Scene.Frames(40);
    ASSERT_EQ(editor->Mode, 1);
    texts.clear();
    frames.clear();
    header_and_picker(texts, frames);
    const ImRect hex(left, fields_top, left + R(131), fields_bottom);
    texts.push_back({"hexadecimal field", TextFont(), "007AFF", hex.Min + ImVec2(R(10), 0), hex.Max,
                     ImVec2(0, 0.5f)});
    frames.push_back({"hexadecimal field", kFrameBg, hex});
    mode_button(hex.Max.x, "HEX", texts, frames);
    ExpectTexts("colour editor, HEX", texts);
    ExpectFrames("colour editor, HEX", frames);
}

// What the kit draws that the program never shows: the key-binding window
// under a switch's gear, text labels and a range slider, each in a plain
// window of its own.
TEST_P(TextPlaces, TheKeyBindingWindowTextLabelsAndARangeSliderSitWhereTheDesignPutsThem)
{
    AddBoolElement(*gElementRegistry, "Bound", false);
    std::get<BoolElement>(gElementRegistry->Elements.at("Bound")).KeybindEnabled = true;
    int lo = 20, hi = 80;
    const auto frame = [&] {
        Ui.Frame([&] {
            BeginTestWindow("switch", ImVec2(100, 100), ImVec2(600, 100));
            ElementCheckbox("Bound");
            ImGui::End();
            BeginTestWindow("labels", ImVec2(100, 300), ImVec2(600, 100));
            TextLabel("Plain label##one");
            ImGui::End();
            BeginTestWindow("coloured", ImVec2(100, 400), ImVec2(600, 100));
            TextLabelColored("Coloured label", ImVec4(0.2f, 0.6f, 0.4f, 1));
            ImGui::End();
            BeginTestWindow("range", ImVec2(100, 500), ImVec2(600, 100));
            RangeSliderInt("Range", &lo, &hi, 0, 100, 10, "%d");
            ImGui::End();
        });
    };
    const auto frames = [&](int n) {
        for (int i = 0; i < n; i++)
            frame();
    };
    const ImRect row(100, 100, 700, 100 + R(15));
    const float track = row.Max.x - R(25);
    const ImRect gear(track - R(2 * 15), row.Min.y, track - R(15), row.Max.y);
    Ui.MoveMouse(gear.GetCenter());
    frames(2);
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    frame();
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Ui.MoveMouse(ImVec2(1500, 900));
    frames(60);
    const ImGuiWindow* host = ImGui::FindWindowByName("switch");
    ASSERT_NE(host, nullptr);
    const CheckboxAnim* bound = &FindAnimRecord<CheckboxAnim>(ImHashStr("Bound", 0, host->ID));
    ASSERT_TRUE(bound->PopupOpen);

    std::vector<PlacedText> texts;
    std::vector<PlacedFrame> frames_drawn;
    SwitchRow("Bound", row, texts, frames_drawn);
    texts.push_back({"gear", IconFont(12), "N", gear.Min, gear.Max, ImVec2(0.5f, 0.5f)});
    // Centred under the gear box, dropped by its slide of 10 (not scaled),
    // eased and at rest a hair short of it, so on the pixel above; 170 wide,
    // padded 10, rows 30 high and 10 apart.
    const ImVec2 pos(IM_TRUNC(gear.GetCenter().x - R(170 * 0.5f)), IM_TRUNC(gear.Max.y + EasedRest(10, 16)));
    const ImRect keys(pos + ImVec2(R(10), R(10)), pos + ImVec2(R(170) - R(10), R(10) + R(30)));
    const ImRect modes(keys.Min.x, keys.Max.y + R(10), keys.Max.x, keys.Max.y + R(10) + R(30));
    frames_drawn.push_back({"key-binding window", kPopupBg,
                            ImRect(pos, pos + ImVec2(R(170), 2 * R(10) + R(30) + R(10) + R(30)))});
    frames_drawn.push_back({"key box", kFrameBg, keys});
    texts.push_back({"key box text", TextFont(), "...", keys.Min, keys.Max, ImVec2(0.5f, 0.5f)});
    // The halves leave half the window's spacing of 10 on either side of
    // the middle.
    const float middle = (modes.Min.x + modes.Max.x) * 0.5f;
    const ImRect toggle(modes.Min, ImVec2(middle - R(10) * 0.5f, modes.Max.y));
    const ImRect hold(ImVec2(middle + R(10) * 0.5f, modes.Min.y), modes.Max);
    frames_drawn.push_back({"\"Toggle\" half", kFrameBg, toggle});
    frames_drawn.push_back({"\"Hold\" half", kFrameBg, hold});
    texts.push_back({"mode half", TextFont(), "Toggle", toggle.Min, toggle.Max, ImVec2(0.5f, 0.5f)});
    texts.push_back({"mode half", TextFont(), "Hold", hold.Min, hold.Max, ImVec2(0.5f, 0.5f)});

    // A label row is 22 high, its text centred on it.
    texts.push_back({"text label", TextFont(), "Plain label", ImVec2(100, 300), ImVec2(700, 300 + R(22)),
                     ImVec2(0, 0.5f)});
    texts.push_back({"coloured text label", TextFont(), "Coloured label", ImVec2(100, 400),
                     ImVec2(700, 400 + R(22)), ImVec2(0, 0.5f)});
    // The range slider as the single one, both numbers as its value.
    SliderRow("Range", "20, 80", ImRect(100, 500, 700, 500 + R(25)), texts, frames_drawn);

    ExpectTexts("kit", texts);
    ExpectFrames("kit", frames_drawn);
}

INSTANTIATE_TEST_SUITE_P(Scales, TextPlaces, testing::Values(100, 125, 150),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });

}  // namespace
