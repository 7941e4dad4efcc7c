// Following motions in what frames draw: the kit's animation rule worked out
// apart from the kit, the lists a frame rendered, shapes' edges, and glyph
// quads read back by their atlas coordinates (so that a turned glyph's angle
// and the characters of a drawn number can be read).
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "imgui.h"
#include "imgui_internal.h"
#include "kit_state.h"
#include "support/drawn_shapes.h"

// ---- The rule -------------------------------------------------------------

// Every motion moves once a frame by k = speed x animation speed / the
// library's measured frame rate, never more than 1: linearly (by k toward
// the target, stopping there) or eased (by (target - value) x k). A shown
// whole number counts by (target - value) x k truncated, at least 1.
enum class Ease { Linear, Eased, CountWhole };

struct AnimRule {
    Ease Mode;
    float Speed;
};

inline float RuleFactor(float speed)
{
    return std::min(speed * gKitState->AnimSpeed / ImGui::GetIO().Framerate, 1.0f);
}

inline float RuleStep(float value, float target, AnimRule rule)
{
    const float k = RuleFactor(rule.Speed);
    if (rule.Mode == Ease::Eased)
        return value + (target - value) * k;
    if (rule.Mode == Ease::CountWhole) {
        float step = std::trunc((target - value) * k);
        if (step == 0 && value != target)
            step = target > value ? 1.0f : -1.0f;
        return value + step;
    }
    if (target > value)
        return std::min(value + k, target);
    if (value > target)
        return std::max(value - k, target);
    return value;
}

// A value on its way from `From` to `To`; with `Then` set, once it has
// reached `To` exactly it heads for `Then` (a fade out to 0, a switch, and
// back in).
struct MotionPath {
    AnimRule Rule;
    float From, To;
    std::optional<float> Then;

    float Value = 0;
    bool Reached = false;

    void Restart()
    {
        Value = From;
        Reached = false;
    }
    void Step()
    {
        Value = RuleStep(Value, Reached && Then ? *Then : To, Rule);
        Reached = Reached || Value == To;
    }
};

// ---- Reading the drawing ---------------------------------------------------

// A window's list when the last frame rendered it, else null: a window that
// is hidden or not begun shows nothing, whatever its list holds.
inline const ImDrawList* RenderedList(const ImGuiWindow* window)
{
    const ImDrawData* data = ImGui::GetDrawData();
    if (window == nullptr || data == nullptr)
        return nullptr;
    for (int i = 0; i < data->CmdListsCount; i++)
        if (data->CmdLists[i] == window->DrawList)
            return window->DrawList;
    return nullptr;
}

// Every list the last frame rendered.
inline std::vector<const ImDrawList*> RenderedLists()
{
    std::vector<const ImDrawList*> lists;
    if (const ImDrawData* data = ImGui::GetDrawData())
        for (int i = 0; i < data->CmdListsCount; i++)
            lists.push_back(data->CmdLists[i]);
    return lists;
}

// The vertices of a list that pass `keep`.
inline std::vector<ImDrawVert> VerticesWhere(const ImDrawList* dl, const std::function<bool(const ImDrawVert&)>& keep)
{
    std::vector<ImDrawVert> out;
    if (dl != nullptr)
        for (const ImDrawVert& v : dl->VtxBuffer)
            if (keep(v))
                out.push_back(v);
    return out;
}

// The highest vertex alpha (0..255) of a set; 0 when it is empty.
inline int MaxAlphaOf(const std::vector<ImDrawVert>& vertices)
{
    int alpha = 0;
    for (const ImDrawVert& v : vertices)
        alpha = std::max(alpha, AlphaOf(v.col));
    return alpha;
}

// The edges of a filled shape: midway between its anti-aliased fringe (half
// a pixel outside) and its opaque vertices (half a pixel inside), and on the
// vertices themselves for a shape drawn without a fringe.
inline ImRect FillEdges(const std::vector<ImDrawVert>& vertices)
{
    const ImRect all = AllBounds(vertices);
    const ImRect opaque = OpaqueBounds(vertices);
    if (!(opaque.Min.x <= opaque.Max.x))
        return all;
    return ImRect((all.Min + opaque.Min) * 0.5f, (all.Max + opaque.Max) * 0.5f);
}

// Runs of consecutive vertices that pass `keep`: one shape each when shapes
// of one colour are drawn one after another.
inline std::vector<std::vector<ImDrawVert>> RunsWhere(const ImDrawList* dl,
                                                      const std::function<bool(const ImDrawVert&)>& keep)
{
    std::vector<std::vector<ImDrawVert>> runs;
    bool in_run = false;
    if (dl != nullptr)
        for (const ImDrawVert& v : dl->VtxBuffer) {
            if (!keep(v)) {
                in_run = false;
                continue;
            }
            if (!in_run)
                runs.emplace_back();
            runs.back().push_back(v);
            in_run = true;
        }
    return runs;
}

// ---- Glyph quads -----------------------------------------------------------

// One drawn glyph: its four corners in the order the library writes them,
// the glyph's top-left, top-right, bottom-right and bottom-left as it stands
// in the atlas. Turning a glyph moves its corners, never its atlas coordinates.
struct GlyphQuad {
    ImVec2 P[4];
    ImU32 Col;
};

// Whether the four vertices from v are a quad of `glyph`: their atlas
// coordinates lie in the glyph's box and run as the library writes them. A
// clip rectangle cuts a quad's corners inward and a turn moves them, but
// neither takes a corner out of the glyph's box.
inline bool QuadSamplesGlyph(const ImDrawVert* v, const ImFontGlyph* glyph)
{
    for (int i = 0; i < 4; i++)
        if (v[i].uv.x < glyph->U0 || v[i].uv.x > glyph->U1 || v[i].uv.y < glyph->V0 || v[i].uv.y > glyph->V1)
            return false;
    return v[0].uv.y == v[1].uv.y && v[1].uv.x == v[2].uv.x && v[2].uv.y == v[3].uv.y && v[3].uv.x == v[0].uv.x &&
           v[1].uv.x > v[0].uv.x && v[2].uv.y > v[1].uv.y;
}

// Every quad of character `c` of `font` in a list: four vertices in a row
// whose atlas coordinates lie in the glyph's box and run as the library
// writes them.
inline std::vector<GlyphQuad> GlyphQuads(const ImDrawList* dl, const ImFont* font, ImWchar c)
{
    std::vector<GlyphQuad> quads;
    const ImFontGlyph* glyph = font == nullptr ? nullptr : font->FindGlyphNoFallback(c);
    if (dl == nullptr || glyph == nullptr)
        return quads;
    for (int i = 0; i + 3 < dl->VtxBuffer.Size;) {
        const ImDrawVert* v = dl->VtxBuffer.Data + i;
        if (!QuadSamplesGlyph(v, glyph)) {
            i++;
            continue;
        }
        quads.push_back(GlyphQuad{{v[0].pos, v[1].pos, v[2].pos, v[3].pos}, v[0].col});
        i += 4;
    }
    return quads;
}

inline ImVec2 QuadCentre(const GlyphQuad& q)
{
    return (q.P[0] + q.P[1] + q.P[2] + q.P[3]) * 0.25f;
}

// How far the glyph is turned from upright, in degrees, clockwise on screen
// positive: the angle of its top edge (left to right in the atlas).
inline float QuadTurnDegrees(const GlyphQuad& q)
{
    const ImVec2 d = q.P[1] - q.P[0];
    return std::atan2(d.y, d.x) * 180.0f / IM_PI;
}

// Where the glyph's own downward direction (top to bottom in the atlas)
// points on screen, as a unit vector.
inline ImVec2 QuadDownward(const GlyphQuad& q)
{
    const ImVec2 d = q.P[3] - q.P[0];
    return d * (1.0f / std::sqrt(ImLengthSqr(d)));
}

// The difference a - b of two angles in degrees, within -180 .. 180.
inline float AngleDifference(float a, float b)
{
    float d = std::fmod(a - b, 360.0f);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

// The characters of `alphabet` that a list draws in `font` within `area`,
// read left to right from their glyph quads.
inline std::string DrawnCharacters(const ImDrawList* dl, const ImFont* font, const char* alphabet, const ImRect& area)
{
    std::vector<std::pair<float, char>> found;
    for (const char* c = alphabet; *c != 0; c++)
        for (const GlyphQuad& q : GlyphQuads(dl, font, static_cast<ImWchar>(*c)))
            if (area.Contains(QuadCentre(q)))
                found.emplace_back(q.P[0].x, *c);
    std::sort(found.begin(), found.end());
    std::string text;
    for (const auto& [x, c] : found)
        text += c;
    return text;
}

// ---- Following a motion frame by frame -------------------------------------

// How a moving value shows in the drawing: the drawn quantity of a value,
// read within `Tolerance`. A position the library puts on whole pixels
// (windows, text) shows the truncated, or rounded, quantity.
struct Readout {
    enum Whole { Exact, Truncated, Rounded };
    std::function<float(float)> Of = [](float v) { return v; };
    float Tolerance = 0.01f;
    Whole Pixels = Exact;
    // Below this value the motion is not drawn at all (a popup under 0.01).
    float HiddenBelow = -FLT_MAX;
};

inline bool ReadsAs(const Readout& readout, float measured, float value)
{
    const float e = readout.Of(value);
    const float t = readout.Tolerance;
    if (readout.Pixels == Readout::Exact)
        return std::fabs(measured - e) <= t;
    // A whole pixel, read through the shape's float edges.
    const float m = std::round(measured);
    if (std::fabs(m - measured) > 0.01f)
        return false;
    if (readout.Pixels == Readout::Truncated)
        return m == std::floor(e - t) || m == std::floor(e + t);
    return m == std::round(e - t) || m == std::round(e + t);
}

// Runs `frames` frames, the first being the one whose input starts the
// motion, and compares what each drew with the rule's value: frame i shows
// the value after i - `lag` steps (the frame that takes the input steps or
// draws before the motion sees it when `lag` is 1). `measure` reads the
// frame's drawing; no reading means nothing was drawn, which is allowed
// only below the readout's threshold and in `hidden_frames` frames besides
// (a window that sizes itself is not shown in its first frame). Returns the
// value the path reached.
inline float FollowMotion(MotionPath path, int lag, int frames, const Readout& readout,
                          const std::function<void(int frame)>& run_frame,
                          const std::function<std::optional<float>()>& measure, int hidden_frames = 0)
{
    path.Restart();
    int missing = 0;
    for (int i = 1; i <= frames; i++) {
        run_frame(i);
        if (i > lag)
            path.Step();
        const std::optional<float> drawn = measure();
        if (!drawn) {
            if (path.Value >= readout.HiddenBelow)
                missing++;
            continue;
        }
        EXPECT_TRUE(ReadsAs(readout, *drawn, path.Value))
            << "frame " << i << ": drew " << *drawn << " where the rule's value " << path.Value << " shows as "
            << readout.Of(path.Value);
    }
    EXPECT_LE(missing, hidden_frames) << "frames that drew nothing";
    return path.Value;
}
