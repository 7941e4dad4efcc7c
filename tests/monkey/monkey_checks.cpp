/*
 * Verifies, after a fuzzed frame, the rules the program's state must keep. Each check returns null
 * while everything holds, or else a message formatted into one static buffer. CheckRegistry
 * compares the live element registry with the snapshot TakeRegistryShape stored after
 * registration, going entry by entry through CheckElement. CheckSearch and CheckNavigation inspect
 * the search field and the section and page model. CheckFrameStacks and CheckDrawData look into
 * the GUI library's context and the vertex and index buffers it produced. Every message goes to
 * the same buffer, so a returned text is overwritten by the next failing check.
 */
#include "monkey_checks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <variant>

#include "imgui_internal.h"
#include "kit_style.h"
#include "main_window.h"
#include "search_state.h"
#include "ui_state.h"

namespace {

// Shared by every check. vsnprintf cuts messages at 511 bytes plus the terminator, and each
// failure overwrites the previous text.
char gMessage[512];

// Declared on its own so that, on compilers that support it, the library's format attribute can
// check each call's arguments against its format string.
const char* Broken(const char* fmt, ...) IM_FMTARGS(1);
const char* Broken(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(gMessage, sizeof(gMessage), fmt, args);
    va_end(args);
    // Returning the buffer lets each check pass this call straight back as its non-null failure.
    return gMessage;
}

bool Finite(ImVec2 v)
{
    // Rejects NaN and both infinities on either axis; used on vertex positions and texture
    // coordinates.
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool Unit(float v)
{
    return v >= 0 && v <= 1;  // false for NaN too
}

// Within 0..1, or a whole number of the field's steps (1/scale) as typed.
bool InRangeOrTyped(float channel, double scale)
{
    if (Unit(channel))
        return true;
    if (!std::isfinite(channel))
        return false;
    // Example with scale 255: a channel of 1.2 gives 306 steps and passes, while 1.21 gives 308.55
    // and fails.
    const double steps = static_cast<double>(channel) * scale;
    // The 1e9 cap rejects huge values, which would look whole trivially. The relative 1e-6 plus
    // absolute 1e-3 tolerance absorbs the float rounding of storing n/scale.
    return std::fabs(steps) <= 1e9 && std::fabs(steps - std::round(steps)) <= 1e-6 * std::fabs(steps) + 1e-3;
}

// Every sequence complete and minimal, no surrogate, nothing above U+10FFFF.
bool ValidUtf8(const char* s, size_t n)
{
    size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len;
        unsigned int cp;
        if (c < 0x80) {
            i++;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            // A continuation byte in lead position, or a lead byte of 0xF8 or above, cannot start
            // a sequence.
            return false;
        }
        // A sequence running past the given length counts as cut off and fails.
        if (i + len > n)
            return false;
        for (size_t k = 1; k < len; k++) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // The smallest code point that needs each length, indexed by len. A smaller value is an
        // overlong form: C0 80, for example, decodes to 0, which is below 0x80, so it fails.
        static const unsigned int kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

template <class P>
const P& As(const Element& e)
{
    // std::get throws if the element holds another kind. CheckElement calls this only after the
    // switch has matched the kind, relying on each ElementType_ value equalling its alternative's
    // index.
    return std::get<P>(e);
}

// Kind, label and limits unchanged; the value within its limits.
const char* CheckElement(const std::string& name, const Element& now, const Element& then)
{
    const char* n = name.c_str();
    // Compared first so that the As calls below find the same alternative in both elements.
    if (now.index() != then.index())
        return Broken("\"%s\" changed kind from %d to %d", n, static_cast<int>(then.index()), static_cast<int>(now.index()));
    // Kinds without a case here pass on the kind check alone.
    switch (now.index()) {
    case ElementType_Bool: {
        const BoolElement &a = As<BoolElement>(now), &b = As<BoolElement>(then);
        // An on/off element's value is free; only its label and binding are fixed.
        if (a.Label != b.Label || a.KeybindEnabled != b.KeybindEnabled)
            return Broken("on/off \"%s\" changed its label or binding", n);
        break;
    }
    case ElementType_SliderInt: {
        const SliderIntElement &a = As<SliderIntElement>(now), &b = As<SliderIntElement>(then);
        if (a.Label != b.Label || a.Min != b.Min || a.Max != b.Max || a.Format != b.Format)
            return Broken("slider \"%s\" changed its label, limits or format", n);
        if (a.Value < a.Min || a.Value > a.Max)
            return Broken("slider \"%s\" holds %d outside %d..%d", n, a.Value, a.Min, a.Max);
        break;
    }
    case ElementType_SliderFloat: {
        const SliderFloatElement &a = As<SliderFloatElement>(now), &b = As<SliderFloatElement>(then);
        if (a.Label != b.Label || a.Min != b.Min || a.Max != b.Max || a.Format != b.Format)
            return Broken("slider \"%s\" changed its label, limits or format", n);
        // Written as a negation so that a NaN value, for which every comparison is false, is
        // reported.
        if (!(a.Value >= a.Min && a.Value <= a.Max))
            return Broken("slider \"%s\" holds %g outside %g..%g", n, a.Value, a.Min, a.Max);
        break;
    }
    case ElementType_RangeSliderInt: {
        const RangeSliderIntElement &a = As<RangeSliderIntElement>(now), &b = As<RangeSliderIntElement>(then);
        if (a.Label != b.Label || a.Min != b.Min || a.Max != b.Max || a.MinGap != b.MinGap)
            return Broken("range \"%s\" changed its label or limits", n);
        // Hi is widened before subtracting, so that Hi 2147483647 and Lo -1 give 2147483648 rather
        // than overflowing int.
        if (a.Lo < a.Min || a.Hi > a.Max || static_cast<int64_t>(a.Hi) - a.Lo < a.MinGap)
            return Broken("range \"%s\" holds %d..%d outside %d..%d or closer than %d", n, a.Lo, a.Hi, a.Min, a.Max,
                          a.MinGap);
        break;
    }
    case ElementType_RangeSliderFloat: {
        const RangeSliderFloatElement &a = As<RangeSliderFloatElement>(now), &b = As<RangeSliderFloatElement>(then);
        if (a.Label != b.Label || a.Min != b.Min || a.Max != b.Max || a.MinGap != b.MinGap)
            return Broken("range \"%s\" changed its label or limits", n);
        // Negated as with the float slider, so NaN in Lo or Hi fails.
        if (!(a.Lo >= a.Min && a.Hi <= a.Max && a.Hi - a.Lo >= a.MinGap))
            return Broken("range \"%s\" holds %g..%g outside %g..%g or closer than %g", n, a.Lo, a.Hi, a.Min, a.Max,
                          a.MinGap);
        break;
    }
    case ElementType_Combo: {
        const ComboElement &a = As<ComboElement>(now), &b = As<ComboElement>(then);
        if (a.Label != b.Label || a.Items != b.Items)
            return Broken("dropdown \"%s\" changed its label or items", n);
        // Selected must index Items, so an empty item list fails whatever the selection.
        if (a.Selected < 0 || a.Selected >= static_cast<int32_t>(a.Items.size()))
            return Broken("dropdown \"%s\" selects %d of %d items", n, a.Selected, static_cast<int>(a.Items.size()));
        break;
    }
    case ElementType_MultiCombo: {
        const MultiComboElement &a = As<MultiComboElement>(now), &b = As<MultiComboElement>(then);
        if (a.Label != b.Label || a.Items != b.Items)
            return Broken("dropdown \"%s\" changed its label or items", n);
        // Fewer flags than items passes; only a longer flag list is reported, and the flags'
        // values are not checked.
        if (a.Selected.size() > a.Items.size())
            return Broken("dropdown \"%s\" holds %d flags for %d items", n, static_cast<int>(a.Selected.size()),
                          static_cast<int>(a.Items.size()));
        break;
    }
    case ElementType_Color: {
        const ColorElement &a = As<ColorElement>(now), &b = As<ColorElement>(then);
        if (a.Label != b.Label || a.HasAlpha != b.HasAlpha)
            return Broken("colour \"%s\" changed its label or alpha flag", n);
        // Drags, the picker and hexadecimal text keep every channel in 0..1;
        // a number typed into a channel field is stored as it is, 300 as
        // 300/255, so only whole steps of a field may lie outside.
        const ImVec4& c = a.Color;
        const bool channels_ok = InRangeOrTyped(c.x, 255) && InRangeOrTyped(c.y, 255) && InRangeOrTyped(c.z, 255);
        // Without alpha the channel must stay exactly 1. With alpha, whole hundredths may lie
        // outside 0..1: 1.5 (150 steps) passes and 1.505 fails.
        const bool alpha_ok = a.HasAlpha ? InRangeOrTyped(c.w, 100) : c.w == 1;
        if (!channels_ok || !alpha_ok)
            return Broken("colour \"%s\" holds (%g, %g, %g, %g)", n, c.x, c.y, c.z, c.w);
        break;
    }
    }
    return nullptr;
}

const char* CheckRegistry(const ElementRegistry& now, const ElementRegistry& then)
{
    // Sizes are matched first, so the index loop below stays inside both lists.
    if (now.Order.size() != then.Order.size())
        return Broken("the registry lists %d settings, not %d", static_cast<int>(now.Order.size()),
                      static_cast<int>(then.Order.size()));
    // Registrations are compared by position, so a reorder fails just as a rename or a change of
    // kind does.
    for (size_t i = 0; i < now.Order.size(); i++)
        if (now.Order[i].Name != then.Order[i].Name || now.Order[i].Type != then.Order[i].Type)
            return Broken("registration %d became \"%s\" of kind %d", static_cast<int>(i), now.Order[i].Name.c_str(),
                          static_cast<int>(now.Order[i].Type));
    // Besides the registered settings, only the pages' own labels, each made
    // an on/off element by its first lookup.
    static const char* const kPageLabels[] = {"Requires restart to apply", "Version 1.0.0", "Maximum Performance",
                                              "Zero Bloat", "Standard User Mode"};
    // Only names absent from the snapshot are examined here; known names are checked against it in
    // the loop below.
    for (const auto& [name, element] : now.Elements) {
        if (then.Elements.find(name) != then.Elements.end())
            continue;
        const bool page_label = std::any_of(std::begin(kPageLabels), std::end(kPageLabels),
                                            [&](const char* label) { return name == label; });
        // A new name passes only if it is one of the page labels and holds an on/off element.
        if (!page_label || element.index() != ElementType_Bool)
            return Broken("the registry gained \"%s\" of kind %d", name.c_str(), static_cast<int>(element.index()));
    }
    // Each registration in the snapshot must still exist, hold its registered kind and pass
    // CheckElement. at() throws std::out_of_range if the snapshot's own map lacks a registered
    // name.
    for (const ElementRef& ref : then.Order) {
        const auto it = now.Elements.find(ref.Name);
        if (it == now.Elements.end())
            return Broken("\"%s\" left the registry", ref.Name.c_str());
        if (it->second.index() != ref.Type)
            return Broken("\"%s\" holds kind %d, registered as %d", ref.Name.c_str(),
                          static_cast<int>(it->second.index()), static_cast<int>(ref.Type));
        if (const char* broken = CheckElement(ref.Name, it->second, then.Elements.at(ref.Name)))
            return broken;
    }
    return nullptr;
}

const char* CheckSearch(const SearchState& s)
{
    // memchr is bounded by the array size, so a buffer with no terminator is reported instead of
    // being read past its end.
    const void* end = std::memchr(s.Input, 0, sizeof(s.Input));
    if (end == nullptr)
        return Broken("the search input has no terminator within its %d bytes", static_cast<int>(sizeof(s.Input)));
    const size_t length = static_cast<const char*>(end) - s.Input;
    // The field may cut text at its byte limit, but the stored text must still end on a whole
    // character.
    if (!ValidUtf8(s.Input, length))
        return Broken("the search input is not valid UTF-8");
    if (s.Query.size() != length || std::memcmp(s.Query.data(), s.Input, length) != 0)
        return Broken("the search query differs from the field's text");
    // The fade must lie in 0..1, and the box width must be finite and non-negative.
    if (!Unit(s.Alpha) || !std::isfinite(s.BoxWidth) || s.BoxWidth < 0)
        return Broken("search fade %g or width %g broken", s.Alpha, s.BoxWidth);
    return nullptr;
}

// Page ids of a section run from 0 to its largest.
int LastPageId(const Section& section)
{
    // Starts at 0, so a section without rows allows page 0 only. For example, rows with ids 0 and
    // 1 plus a child with id 3 give 3.
    int last = 0;
    for (const SubSection& row : section.SubSections) {
        last = std::max(last, row.PageId);
        for (const SubSection& child : row.Children)
            last = std::max(last, child.PageId);
    }
    return last;
}

const char* CheckNavigation(const UiState& ui)
{
    const int count = static_cast<int>(ui.Sections.Items.size());
    // Both the chosen and the shown section must index Sections; with no sections every value
    // fails.
    if (ui.Sections.Selected < 0 || ui.Sections.Selected >= count || ui.DisplayedSection < 0 ||
        ui.DisplayedSection >= count)
        return Broken("section %d selected, %d shown, of %d", ui.Sections.Selected, ui.DisplayedSection, count);
    if (static_cast<int>(ui.SelectedPage.size()) != count || static_cast<int>(ui.DisplayedPage.size()) != count)
        return Broken("page lists of the wrong length");
    for (int k = 0; k < count; k++) {
        const int last = LastPageId(ui.Sections.Items[k]);
        // Pages are checked against 0..last only, not against the ids that actually occur.
        if (ui.SelectedPage[k] < 0 || ui.SelectedPage[k] > last || ui.DisplayedPage[k] < 0 || ui.DisplayedPage[k] > last)
            return Broken("section %d: page %d selected, %d shown, of 0..%d", k, ui.SelectedPage[k], ui.DisplayedPage[k],
                          last);
    }
    if (!Unit(ui.Kit.SectionAlpha) || !Unit(ui.Kit.PageAlpha))
        return Broken("fades out of 0..1: section %g, page %g", ui.Kit.SectionAlpha, ui.Kit.PageAlpha);
    // Only finiteness is required of the highlight's animated and target positions; their range is
    // not checked.
    if (!std::isfinite(gTabHighlightAnimY) || !std::isfinite(ui.TabHighlightY))
        return Broken("tab highlight at %g toward %g", gTabHighlightAnimY, ui.TabHighlightY);
    return nullptr;
}

}  // namespace

// Assigns the live registry into the snapshot; CheckRegistry later compares the live registry
// against it.
void TakeRegistryShape(MonkeyRegistryShape& shape)
{
    shape.Registry = *gElementRegistry;
}

const char* CheckFrameStacks()
{
    // The kit's own style and colour stacks must be empty once the main window has returned.
    if (!gKitStyleVarStack.empty() || !gKitColorStack.empty())
        return Broken("the kit's stacks hold %d style and %d colour pushes", static_cast<int>(gKitStyleVarStack.size()),
                      static_cast<int>(gKitColorStack.size()));
    const ImGuiContext& g = *GImGui;
    // Only the library's implicit window may still be open.
    if (g.CurrentWindowStack.Size != 1 || g.CurrentWindow == nullptr ||
        std::strcmp(g.CurrentWindow->Name, "Debug##Default") != 0)
        return Broken("%d windows open, the current one \"%s\"", g.CurrentWindowStack.Size,
                      g.CurrentWindow ? g.CurrentWindow->Name : "(none)");
    // The window's ID stack keeps one base entry, so the message reports Size - 1 as the ids left
    // pushed.
    if (g.ColorStack.Size || g.StyleVarStack.Size || g.FontStack.Size || g.BeginPopupStack.Size || g.GroupStack.Size ||
        g.CurrentWindow->IDStack.Size != 1)
        return Broken("library stacks left: %d colours, %d style vars, %d fonts, %d popups, %d groups, %d ids",
                      g.ColorStack.Size, g.StyleVarStack.Size, g.FontStack.Size, g.BeginPopupStack.Size,
                      g.GroupStack.Size, g.CurrentWindow->IDStack.Size - 1);
    return nullptr;
}

const char* CheckProgramState(const MonkeyRegistryShape& shape)
{
    if (const char* broken = CheckRegistry(*gElementRegistry, shape.Registry))
        return broken;
    if (const char* broken = CheckSearch(*gSearchState))
        return broken;
    return CheckNavigation(*gUiState);
}

const char* CheckDrawData(const ImDrawData& draw_data)
{
    if (!draw_data.Valid)
        return Broken("no valid draw data");
    for (const ImDrawList* list : draw_data.CmdLists) {
        const ImVector<ImDrawVert>& vertices = list->VtxBuffer;
        // Every vertex's position and texture coordinate must be finite.
        for (const ImDrawVert& v : vertices)
            if (!Finite(v.pos) || !Finite(v.uv))
                return Broken("%s: a vertex at (%g, %g) uv (%g, %g)", list->_OwnerName, v.pos.x, v.pos.y, v.uv.x, v.uv.y);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Callback commands are skipped; only drawing commands are checked.
            if (cmd.UserCallback != nullptr)
                continue;
            const ImVec4& clip = cmd.ClipRect;
            if (!std::isfinite(clip.x) || !std::isfinite(clip.y) || !std::isfinite(clip.z) || !std::isfinite(clip.w))
                return Broken("%s: clip rectangle (%g, %g, %g, %g)", list->_OwnerName, clip.x, clip.y, clip.z, clip.w);
            // Each command must draw whole triangles within IdxBuffer: IdxOffset 6 and ElemCount
            // 9, for example, need at least 15 indices. Each index plus VtxOffset must then name
            // an existing vertex.
            if (cmd.ElemCount % 3 != 0 || cmd.IdxOffset + cmd.ElemCount > static_cast<unsigned>(list->IdxBuffer.Size))
                return Broken("%s: a command of %u indices from %u, of %d", list->_OwnerName, cmd.ElemCount,
                              cmd.IdxOffset, list->IdxBuffer.Size);
            // 16-bit indices, each counted from the command's vertex offset.
            for (unsigned i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; i++)
                if (cmd.VtxOffset + list->IdxBuffer[i] >= static_cast<unsigned>(vertices.Size))
                    return Broken("%s: index %u past the %d vertices", list->_OwnerName,
                                  cmd.VtxOffset + list->IdxBuffer[i], vertices.Size);
        }
    }
    return nullptr;
}
