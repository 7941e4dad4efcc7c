// The glyphs that turn, read from the vertices they draw: the chevron "M"
// (a downward chevron in the icon font) of a tree group and of a dropdown.
// At rest, on every frame of the turn and at its end, the quad's corners
// against their atlas coordinates give the angle the glyph stands at, and so
// where its point points.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "font_cache.h"
#include "imgui_internal.h"
#include "support/main_window_scene.h"
#include "support/motion_measure.h"
#include "support/program_state.h"

namespace {

constexpr ImVec2 kUp(0, -1), kDown(0, 1);

// The angle on screen, clockwise, at which a glyph stands when its widget
// turns it by `degrees`: the turn is 90 degrees less the given angle, taken
// in radians of 57.3 degrees.
float ScreenTurn(float degrees)
{
    return 90 - degrees / 57.3f * 180 / IM_PI;
}

// The chevron of a tree group, turned by turn x 180 - 90 degrees: -90 closed
// (standing on its head: it points up), +90 open (upright: it points down).
float TreeDegrees(float turn)
{
    return turn * 180 - 90;
}

// A dropdown's, turned by 90 - turn x 180: +90 closed (points down), -90
// open (points up).
float DropdownDegrees(float turn)
{
    return 90 - turn * 180;
}

// The tree of "Optimize", its three groups closed; the first group's chevron.
void ShowGroups(MainWindowScene& scene)
{
    scene.Click(main_window_scene::Tab(1));
    scene.Frames(60);
}

std::optional<GlyphQuad> GroupChevron()
{
    const ImDrawList* tree = RenderedList(ActiveWindowNamed("/seb_sections_child_"));
    std::vector<GlyphQuad> quads = GlyphQuads(tree, GetCachedFont(*gFontCache, gIconFontTtf, 5), 'M');
    if (quads.empty())
        return std::nullopt;
    std::sort(quads.begin(), quads.end(),
              [](const GlyphQuad& a, const GlyphQuad& b) { return QuadCentre(a).y < QuadCentre(b).y; });
    return quads.front();
}

// The search panel listing the one dropdown, "Menu Scale"; its chevron, if
// it is the panel's only one.
void ShowDropdown(MainWindowScene& scene)
{
    scene.Click(main_window_scene::kSearchField);
    scene.Type("menu scale");
    scene.Frames(60);
}

std::optional<GlyphQuad> DropdownChevron()
{
    const ImDrawList* panel = RenderedList(ActiveWindowNamed("/search content_"));
    const std::vector<GlyphQuad> quads = GlyphQuads(panel, GetCachedFont(*gFontCache, gIconFontTtf, 6), 'M');
    if (quads.size() != 1)
        return std::nullopt;
    return quads.front();
}

struct TurnCase {
    const char* Name;
    void (*Show)(MainWindowScene&);
    std::optional<GlyphQuad> (*Chevron)();
    float Px;                       // the glyph's size
    float (*Degrees)(float turn);   // what the widget turns the glyph by at a turn of 0 .. 1
    bool Opening;                   // the click opens (the turn heads for 1) or closes (for 0)
    ImVec2 PointsAtRest, PointsAtEnd;
    int Lag;                        // 1: the turn starts in the frame after the click
};

// The turn is eased at 16; a group reads its click after it has moved, a
// dropdown before.
const TurnCase kTurns[] = {
    {"tree group opening", ShowGroups, GroupChevron, 5, TreeDegrees, true, kUp, kDown, 1},
    {"tree group closing", ShowGroups, GroupChevron, 5, TreeDegrees, false, kDown, kUp, 1},
    {"dropdown opening", ShowDropdown, DropdownChevron, 6, DropdownDegrees, true, kDown, kUp, 0},
    {"dropdown closing", ShowDropdown, DropdownChevron, 6, DropdownDegrees, false, kUp, kDown, 0},
};

void ExpectPointing(const GlyphQuad& q, ImVec2 expected, const char* when)
{
    const ImVec2 d = QuadDownward(q);
    EXPECT_NEAR(d.x, expected.x, 1e-3f) << when;
    EXPECT_NEAR(d.y, expected.y, 1e-3f) << when;
}

// The glyph's angle as read, kept within -90 .. 270 so that the angles a
// chevron takes (0 to 180) never wrap.
float ReadTurn(const GlyphQuad& q)
{
    return 90 + AngleDifference(QuadTurnDegrees(q), 90);
}

// One turn: at rest, every frame of it, and at its end.
void FollowTurn(const TurnCase& c)
{
    HeadlessUi ui;
    ResetProgramState();
    MainWindowScene scene(ui);
    c.Show(scene);
    std::optional<GlyphQuad> chevron = c.Chevron();
    ASSERT_TRUE(chevron) << "expected the chevron drawn before the click, found none to read";
    if (!c.Opening) {
        scene.Click(QuadCentre(*chevron));
        scene.Frames(120);
        chevron = c.Chevron();
        ASSERT_TRUE(chevron) << "expected the chevron drawn once opened, found none to read";
    }
    const float from = c.Opening ? 0.0f : 1.0f;
    const float to = 1 - from;
    // At rest: the glyph's own size, standing at the turn's start.
    const ImFont* font = GetCachedFont(*gFontCache, gIconFontTtf, c.Px);
    ASSERT_NE(font, nullptr);
    const ImFontGlyph* glyph = font->FindGlyphNoFallback('M');
    ASSERT_NE(glyph, nullptr);
    const ImVec2 centre = QuadCentre(*chevron);
    ExpectPointing(*chevron, c.PointsAtRest, "at rest");
    EXPECT_NEAR(ReadTurn(*chevron), ScreenTurn(c.Degrees(from)), 0.05f) << "at rest";

    // Each frame of the turn: the angle the rule gives, the same size,
    // the same centre.
    scene.PressNext(centre);
    Readout angle;
    angle.Of = [&](float turn) { return ScreenTurn(c.Degrees(turn)); };
    angle.Tolerance = 0.05f;
    const MotionPath turn{{Ease::Eased, 16}, from, to, std::nullopt};
    FollowMotion(
        turn, c.Lag, 24, angle,
        [&](int frame) {
            scene.Frame();
            if (frame == 1)
                scene.Release();
        },
        [&]() -> std::optional<float> {
            const std::optional<GlyphQuad> q = c.Chevron();
            if (!q)
                return std::nullopt;
            EXPECT_NEAR(QuadCentre(*q).x, centre.x, 0.01f);
            EXPECT_NEAR(QuadCentre(*q).y, centre.y, 0.01f);
            EXPECT_NEAR(std::sqrt(ImLengthSqr(q->P[1] - q->P[0])), glyph->X1 - glyph->X0, 0.01f);
            EXPECT_NEAR(std::sqrt(ImLengthSqr(q->P[3] - q->P[0])), glyph->Y1 - glyph->Y0, 0.01f);
            return ReadTurn(*q);
        });

    // At the end: turned by the whole range.
    scene.Frames(120);
    chevron = c.Chevron();
    ASSERT_TRUE(chevron) << "expected the chevron drawn at the end of its turn, found none to read";
    ExpectPointing(*chevron, c.PointsAtEnd, "at the end");
    EXPECT_NEAR(ReadTurn(*chevron), ScreenTurn(c.Degrees(to)), 0.05f) << "at the end";
}

TEST(TurningGlyphs, ChevronsTurnByTheirRangeAtTheirSpeedAboutTheirOwnCentre)
{
    for (const TurnCase& c : kTurns) {
        SCOPED_TRACE(c.Name);
        FollowTurn(c);
    }
}

}  // namespace
