/*
 * Turns the library's draw data into one DrawnFrame per call and compares such frames, either
 * between two runs or against a golden text file. DescribeDrawData fills both parts of a frame,
 * the whole-data hash and the outline. WriteOutlines and ReadOutlines turn outlines into text and
 * back: each frame line carries totals, and lists left out of the text are copied from the frame
 * before. DescribeOutlineDifference turns two outlines into capped lines of text, and both Expect
 * functions report at most five differing frames through it.
 */
#include "support/draw_digest.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "imgui_internal.h"

namespace {

// FNV-1a over bytes, 64 bits.
struct Digest {
    // FNV-1a starts from its fixed offset basis, so two digests over the same bytes agree across
    // runs and machines.
    std::uint64_t Value = 0xcbf29ce484222325ull;
    void Add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; i++)
            Value = (Value ^ bytes[i]) * 0x100000001b3ull;
    }
    template <class T>
    void AddValue(const T& value)
    {
        // Hashes the object's raw bytes, so T must have no padding whose contents could vary; the
        // static_assert below guards this for ImDrawVert.
        Add(&value, sizeof(value));
    }
};

static_assert(sizeof(ImDrawVert) == 20, "vertices are hashed as raw bytes: no padding");

// The colours of the vertices a command's indices reach, each vertex once.
std::vector<std::pair<ImU32, int>> CommandColours(const ImDrawList& list, const ImDrawCmd& cmd)
{
    std::vector<std::pair<ImU32, int>> colours;
    // With no elements, lo would stay UINT32_MAX and the vertex range below would be meaningless,
    // so an empty command has no colours.
    if (cmd.ElemCount == 0)
        return colours;
    unsigned lo = UINT32_MAX, hi = 0;
    for (unsigned i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; i++) {
        lo = std::min<unsigned>(lo, list.IdxBuffer[static_cast<int>(i)]);
        hi = std::max<unsigned>(hi, list.IdxBuffer[static_cast<int>(i)]);
    }
    std::vector<ImU32> reached;
    // Takes every vertex from the smallest to the largest index, shifted by VtxOffset, including
    // any in between that no index names. For example, indices 4, 6, 5, 7 with VtxOffset 100 read
    // vertices 104 to 107.
    for (unsigned v = cmd.VtxOffset + lo; v <= cmd.VtxOffset + hi; v++)
        reached.push_back(list.VtxBuffer[static_cast<int>(v)].col);
    // Sorting groups equal colours, so the loop below can count runs: colours B, A, B give (A, 1),
    // (B, 2) when A < B. The result is ascending, which ColourDifference's merge relies on.
    std::sort(reached.begin(), reached.end());
    for (const ImU32 col : reached)
        if (!colours.empty() && colours.back().first == col)
            colours.back().second++;
        else
            colours.emplace_back(col, 1);
    return colours;
}

struct Totals {
    int Vertices = 0, Indices = 0, Commands = 0;
};

Totals TotalsOf(const DrawnFrame& frame)
{
    Totals totals;
    for (const ListOutline& list : frame.Lists) {
        totals.Vertices += list.Vertices;
        totals.Indices += list.Indices;
        totals.Commands += static_cast<int>(list.Commands.size());
    }
    return totals;
}

std::string Printed(const char* format, ...) IM_FMTARGS(1);
std::string Printed(const char* format, ...)
{
    // Output longer than 255 characters is cut by vsnprintf, so callers keep each piece short;
    // owner names and labels are appended outside Printed.
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

// A list and its commands, as the file holds them.
std::string ListLines(int index, const ListOutline& list)
{
    // The owner comes last because it may contain spaces: ReadOutlines takes everything after the
    // second hash as the owner.
    std::string lines = Printed("  %d %d %d %016" PRIx64 " %016" PRIx64 " ", index, list.Vertices, list.Indices,
                                list.IndexHash, list.ColourHash) +
                        list.Owner + "\n";
    for (size_t k = 0; k < list.Commands.size(); k++) {
        const CommandOutline& cmd = list.Commands[k];
        // %.9g prints enough digits to read a float back exactly, so clip rectangles survive a
        // write and read unchanged. The callback word is optional and sits just before "colours".
        lines += Printed("    %zu clip %.9g %.9g %.9g %.9g texture %d offsets %u %u elements %u%s colours", k,
                         cmd.Clip.x, cmd.Clip.y, cmd.Clip.z, cmd.Clip.w, cmd.Texture, cmd.VtxOffset, cmd.IdxOffset,
                         cmd.Elements, cmd.Callback ? " callback" : "");
        for (const auto& [col, count] : cmd.Colours)
            lines += Printed(" %08x*%d", col, count);
        lines += "\n";
    }
    return lines;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string ClipText(const ImVec4& clip)
{
    return Printed("(%.9g, %.9g)-(%.9g, %.9g)", clip.x, clip.y, clip.z, clip.w);
}

std::string ColourText(ImU32 col)
{
    return Printed("(%u, %u, %u, %u)", (col >> IM_COL32_R_SHIFT) & 0xFF, (col >> IM_COL32_G_SHIFT) & 0xFF,
                   (col >> IM_COL32_B_SHIFT) & 0xFF, (col >> IM_COL32_A_SHIFT) & 0xFF);
}

// The colours whose vertex counts differ between two commands.
std::string ColourDifference(const CommandOutline& drawn, const CommandOutline& recorded, const char* drawn_name,
                             const char* recorded_name)
{
    std::string text;
    int shown = 0, more = 0;
    // Walks both colour lists in step, as a merge of two ascending lists. A colour missing from
    // one side counts as 0 vertices there.
    auto a = drawn.Colours.begin(), b = recorded.Colours.begin();
    while (a != drawn.Colours.end() || b != recorded.Colours.end()) {
        ImU32 col;
        int in_drawn = 0, in_recorded = 0;
        if (b == recorded.Colours.end() || (a != drawn.Colours.end() && a->first < b->first)) {
            col = a->first;
            in_drawn = (a++)->second;
        } else if (a == drawn.Colours.end() || b->first < a->first) {
            col = b->first;
            in_recorded = (b++)->second;
        } else {
            col = a->first;
            in_drawn = (a++)->second;
            in_recorded = (b++)->second;
        }
        if (in_drawn == in_recorded)
            continue;
        // Writes the first three differing colours, and only counts the fourth and later ones in
        // more.
        if (shown++ == 3) {
            more++;
            continue;
        }
        // The first entry starts with no separator, so the caller's "...:" is followed by " colour
        // ..."; later entries start with ";".
        text += Printed("%s colour %s on %d vertices %s, %d %s", text.empty() ? "" : ";",
                        ColourText(col).c_str(), in_drawn, drawn_name, in_recorded, recorded_name);
    }
    if (more > 0)
        text += Printed("; %d more colours differ", more);
    return text;
}

// Written under the header line of every golden file; ReadOutlines skips it as comment lines.
constexpr const char* kFormatComment =
    "# A frame: label, lists, vertices, indices, commands. Under it, each list that differs from the same\n"
    "# list of the frame before: index, vertices, indices, FNV-1a 64 of its indices and of its vertex colours,\n"
    "# owner; then its commands, each with the colours (AABBGGRR) of the vertices it reaches and their counts.\n";

}  // namespace

DrawnFrame DescribeDrawData(const std::string& label)
{
    // Reads the last rendered frame, so a frame must have been rendered before this call.
    const ImDrawData* data = ImGui::GetDrawData();
    DrawnFrame frame{label, {}, 0, {}};
    Digest bytes;
    std::vector<ImTextureID> textures;
    for (int n = 0; n < data->CmdListsCount; n++) {
        const ImDrawList* list = data->CmdLists[n];
        ListOutline& outline = frame.Lists.emplace_back();
        // The outline keeps only what does not depend on the machine: counts, index bytes and
        // vertex colours. Positions and uvs go only into the byte digests below.
        outline.Owner = list->_OwnerName;
        outline.Vertices = list->VtxBuffer.Size;
        outline.Indices = list->IdxBuffer.Size;
        Digest indices, colours;
        indices.Add(list->IdxBuffer.Data, list->IdxBuffer.size_in_bytes());
        for (const ImDrawVert& v : list->VtxBuffer)
            colours.AddValue(v.col);
        outline.IndexHash = indices.Value;
        outline.ColourHash = colours.Value;

        // The owner is hashed with its terminator and each buffer's size before its contents, so
        // two lists whose bytes merely run on from one to the other still hash differently.
        bytes.Add(list->_OwnerName, std::strlen(list->_OwnerName) + 1);
        bytes.AddValue(list->VtxBuffer.Size);
        bytes.AddValue(list->IdxBuffer.Size);
        bytes.Add(list->IdxBuffer.Data, list->IdxBuffer.size_in_bytes());
        bytes.AddValue(list->CmdBuffer.Size);
        bytes.Add(list->VtxBuffer.Data, list->VtxBuffer.size_in_bytes());
        Digest vertex_bytes;
        vertex_bytes.Add(list->VtxBuffer.Data, list->VtxBuffer.size_in_bytes());
        // A digest per list lets ExpectSameFrames name the list whose positions or uvs changed
        // when the outlines match.
        frame.VertexBytes.push_back(vertex_bytes.Value);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            int texture = 0;
            // Textures are numbered in order of first use across the frame, so the same drawing
            // gets the same numbers whatever addresses the textures have. The linear search is
            // fine for a handful of textures.
            while (texture < static_cast<int>(textures.size()) && textures[texture] != cmd.TextureId)
                texture++;
            if (texture == static_cast<int>(textures.size()))
                textures.push_back(cmd.TextureId);
            outline.Commands.push_back(CommandOutline{cmd.ClipRect, texture, cmd.VtxOffset, cmd.IdxOffset,
                                                      cmd.ElemCount, cmd.UserCallback != nullptr,
                                                      CommandColours(*list, cmd)});
            // The digest takes the texture's number rather than its id, for the same reason.
            bytes.AddValue(cmd.ClipRect);
            bytes.AddValue(texture);
            bytes.AddValue(cmd.VtxOffset);
            bytes.AddValue(cmd.IdxOffset);
            bytes.AddValue(cmd.ElemCount);
            bytes.AddValue(cmd.UserCallback != nullptr);
        }
    }
    frame.Bytes = bytes.Value;
    return frame;
}

std::string WriteOutlines(const std::vector<DrawnFrame>& frames)
{
    std::string text;
    const DrawnFrame* before = nullptr;
    for (const DrawnFrame& frame : frames) {
        const Totals totals = TotalsOf(frame);
        // The frame line carries the totals over all lists, which ReadOutlines uses to check the
        // lists it copies from the frame before.
        text += frame.Label + Printed(" %d %d %d %d\n", static_cast<int>(frame.Lists.size()), totals.Vertices,
                                      totals.Indices, totals.Commands);
        for (size_t i = 0; i < frame.Lists.size(); i++)
            if (before == nullptr || i >= before->Lists.size() || !(before->Lists[i] == frame.Lists[i]))
                text += ListLines(static_cast<int>(i), frame.Lists[i]);
        before = &frame;
    }
    return text;
}

std::vector<DrawnFrame> ReadOutlines(const std::string& text, std::string* error)
{
    std::vector<DrawnFrame> frames;
    // Indexed like the current frame's Lists; reset with each frame line.
    std::vector<bool> written;  // which lists of the frame being read had lines of their own
    ListOutline* list = nullptr;
    Totals totals;
    int line_number = 0;
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(line_number) + ": " + why;
        return std::vector<DrawnFrame>();
    };
    // Lists without lines are those of the frame before; the totals must agree.
    auto finish = [&]() -> bool {
        if (frames.empty())
            return true;
        DrawnFrame& frame = frames.back();
        for (size_t i = 0; i < frame.Lists.size(); i++)
            if (!written[i]) {
                if (frames.size() < 2 || i >= frames[frames.size() - 2].Lists.size())
                    return false;
                frame.Lists[i] = frames[frames.size() - 2].Lists[i];
            }
        const Totals found = TotalsOf(frame);
        return found.Vertices == totals.Vertices && found.Indices == totals.Indices &&
               found.Commands == totals.Commands;
    };
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line_number++;
        if (line.empty() || line[0] == '#')
            continue;
        // Four spaces must be checked before two, because a command line also starts with two
        // spaces.
        if (line.rfind("    ", 0) == 0) {  // a command of the list above
            if (list == nullptr)
                return fail("a command outside a list");
            std::istringstream words(line);
            CommandOutline cmd;
            size_t index;
            std::string clip, texture, offsets, elements, word;
            words >> index >> clip >> cmd.Clip.x >> cmd.Clip.y >> cmd.Clip.z >> cmd.Clip.w >> texture >>
                cmd.Texture >> offsets >> cmd.VtxOffset >> cmd.IdxOffset >> elements >> cmd.Elements >> word;
            // A command's index must equal the count of commands read so far, so commands have to
            // come in order with no gaps.
            if (!words || index != list->Commands.size() || clip != "clip" || texture != "texture" ||
                offsets != "offsets" || elements != "elements")
                return fail("a malformed command");
            if (word == "callback") {
                cmd.Callback = true;
                words >> word;
            }
            if (word != "colours")
                return fail("a malformed command");
            while (words >> word) {
                unsigned col;
                int count;
                if (std::sscanf(word.c_str(), "%x*%d", &col, &count) != 2)
                    return fail("a malformed colour " + word);
                cmd.Colours.emplace_back(col, count);
            }
            list->Commands.push_back(std::move(cmd));
        } else if (line.rfind("  ", 0) == 0) {  // a list of the frame above
            if (frames.empty())
                return fail("a list outside a frame");
            int index, vertices, indices, owner_at = 0;
            std::uint64_t index_hash, colour_hash;
            // %n stores the offset where the owner starts and is not counted in sscanf's return,
            // hence 5. owner_at left at 0 means the scan stopped before reaching it. A second line
            // for the same index is rejected through written.
            if (std::sscanf(line.c_str(), " %d %d %d %" SCNx64 " %" SCNx64 " %n", &index, &vertices, &indices,
                            &index_hash, &colour_hash, &owner_at) != 5 ||
                owner_at == 0 || index < 0 || index >= static_cast<int>(frames.back().Lists.size()) ||
                written[index])
                return fail("a malformed list");
            written[index] = true;
            list = &frames.back().Lists[index];
            *list = ListOutline{line.substr(owner_at), vertices, indices, index_hash, colour_hash, {}};
        } else {
            // A frame line ends the frame above, so that frame is completed and checked here
            // before the new one starts.
            if (!finish())
                return fail("the lists of the frame above do not add up to its totals");
            // The label, then four numbers.
            size_t end = line.size();
            int numbers[4];
            // The four numbers are taken from the right, so the label keeps any spaces: "open menu
            // 3 120 180 5" gives label "open menu", 3 lists, 120 vertices, 180 indices and 5
            // commands.
            for (int k = 3; k >= 0; k--) {
                const size_t space = line.rfind(' ', end - 1);
                if (space == std::string::npos || space + 1 >= end)
                    return fail("a malformed frame");
                numbers[k] = std::atoi(line.c_str() + space + 1);
                end = space;
            }
            // Lists start default and unwritten; list lines fill them, and finish copies the rest
            // from the frame before.
            frames.push_back(DrawnFrame{line.substr(0, end), std::vector<ListOutline>(numbers[0]), 0, {}});
            written.assign(numbers[0], false);
            totals = Totals{numbers[1], numbers[2], numbers[3]};
            list = nullptr;
        }
    }
    // The last frame has no following frame line to finish it, so it is checked here.
    if (!finish())
        return fail("the lists of the last frame do not add up to its totals");
    return frames;
}

std::string DescribeOutlineDifference(const DrawnFrame& drawn, const DrawnFrame& recorded, const char* drawn_name,
                                      const char* recorded_name, int limit)
{
    std::vector<std::string> lines;
    int more = 0;
    // Keeps the first limit lines and only counts the rest, which are reported as one closing
    // line.
    auto add = [&](const std::string& line) {
        if (static_cast<int>(lines.size()) < limit)
            lines.push_back(line);
        else
            more++;
    };
    // Adds a line only when the two values differ.
    auto numbers = [&](const std::string& where, const char* field, long long a, long long b) {
        if (a != b)
            add(where + ": " + field + Printed(" %lld %s, %lld %s", a, drawn_name, b, recorded_name));
    };

    if (drawn.Label != recorded.Label)
        add("label " + Quoted(drawn.Label) + " " + drawn_name + ", " + Quoted(recorded.Label) + " " + recorded_name);
    numbers("the frame", "lists", static_cast<long long>(drawn.Lists.size()),
            static_cast<long long>(recorded.Lists.size()));
    for (size_t i = 0; i < drawn.Lists.size() && i < recorded.Lists.size(); i++) {
        const ListOutline& a = drawn.Lists[i];
        const ListOutline& b = recorded.Lists[i];
        if (a == b)
            continue;
        const std::string where = "list " + std::to_string(i) + " " + Quoted(a.Owner);
        // When the owners differ the lists are not the same list, so their other fields are not
        // compared.
        if (a.Owner != b.Owner) {
            add(where + ": owner " + Quoted(a.Owner) + " " + drawn_name + ", " + Quoted(b.Owner) + " " +
                recorded_name);
            continue;
        }
        numbers(where, "vertices", a.Vertices, b.Vertices);
        numbers(where, "indices", a.Indices, b.Indices);
        // The index hash is compared only when the counts match, since a different count was
        // already reported above.
        if (a.Indices == b.Indices && a.IndexHash != b.IndexHash)
            add(where + ": as many indices, but other ones");
        numbers(where, "commands", static_cast<long long>(a.Commands.size()),
                static_cast<long long>(b.Commands.size()));
        bool colours_differ = false;
        for (size_t k = 0; k < a.Commands.size() && k < b.Commands.size(); k++) {
            const CommandOutline& p = a.Commands[k];
            const CommandOutline& q = b.Commands[k];
            const std::string at = where + ", command " + std::to_string(k);
            if (p.Clip.x != q.Clip.x || p.Clip.y != q.Clip.y || p.Clip.z != q.Clip.z || p.Clip.w != q.Clip.w)
                add(at + ": clip rectangle " + ClipText(p.Clip) + " " + drawn_name + ", " + ClipText(q.Clip) + " " +
                    recorded_name);
            numbers(at, "texture", p.Texture, q.Texture);
            numbers(at, "vertex offset", p.VtxOffset, q.VtxOffset);
            numbers(at, "index offset", p.IdxOffset, q.IdxOffset);
            numbers(at, "elements", p.Elements, q.Elements);
            numbers(at, "callback", p.Callback, q.Callback);
            if (p.Colours != q.Colours) {
                colours_differ = true;
                add(at + ":" + ColourDifference(p, q, drawn_name, recorded_name));
            }
        }
        // Catches colour changes no command's colour counts show: the same colours in another
        // order, or on vertices outside every command's index range. It is reported only when
        // nothing more specific was.
        if (!colours_differ && a.Commands.size() == b.Commands.size() && a.ColourHash != b.ColourHash)
            add(where + ": the same vertex colours, in another order or on vertices no command reaches");
    }
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    if (more > 0)
        text += Printed("  and %d more differences\n", more);
    return text;
}

void ExpectSameFrames(const std::vector<DrawnFrame>& expected, const std::vector<DrawnFrame>& actual,
                      const char* expected_name, const char* actual_name)
{
    // Frames are paired by position, so two runs of different lengths cannot be compared frame by
    // frame.
    ASSERT_EQ(expected.size(), actual.size()) << expected_name << " and " << actual_name << " ran apart";
    int reported = 0;
    for (size_t i = 0; i < expected.size() && reported < 5; i++) {
        // The byte digest is checked along with the outline, since the outline leaves out
        // positions and uvs.
        if (expected[i].Bytes == actual[i].Bytes && expected[i].Label == actual[i].Label &&
            expected[i].Lists == actual[i].Lists)
            continue;
        std::string difference = DescribeOutlineDifference(actual[i], expected[i], actual_name, expected_name);
        // An empty difference means the outlines agree, so the byte mismatch must lie in positions
        // or uvs; the per-list vertex digests name the list.
        if (difference.empty())
            for (size_t n = 0; n < actual[i].Lists.size() && n < expected[i].VertexBytes.size(); n++)
                if (actual[i].VertexBytes[n] != expected[i].VertexBytes[n])
                    difference += "  list " + std::to_string(n) + " " + Quoted(actual[i].Lists[n].Owner) +
                                  ": the same outline, but vertex positions or uvs differ\n";
        ADD_FAILURE() << "frame " << i << " " << Quoted(expected[i].Label) << " " << actual_name << " against "
                      << expected_name << "\n"
                      << difference;
        reported++;
    }
}

void ExpectGoldenOutlines(const std::vector<DrawnFrame>& frames, const char* path, const char* header)
{
    // Setting the variable to 1 rewrites the golden file from this run and skips the comparison.
    // Any other value, or none, compares.
    if (const char* update = std::getenv("CORVANE_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        std::ofstream out(path);
        out << "# " << header << "\n" << kFormatComment << WriteOutlines(frames);
        ASSERT_TRUE(out.good()) << path;
        GTEST_SKIP() << "wrote " << frames.size() << " frames to " << path;
    }

    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << "missing " << path;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // Only the outline is compared here, never Bytes or VertexBytes, since the golden file is
    // checked on other machines.
    const std::vector<DrawnFrame> recorded = ReadOutlines(text.str(), &error);
    ASSERT_TRUE(error.empty()) << path << ", " << error;
    ASSERT_FALSE(recorded.empty()) << "no frames in " << path;
    // A count mismatch is only an EXPECT, so the frames both runs share are still compared below.
    EXPECT_EQ(frames.size(), recorded.size()) << "frames drawn and recorded in " << path;
    int reported = 0;
    for (size_t i = 0; i < frames.size() && i < recorded.size() && reported < 5; i++) {
        const std::string difference = DescribeOutlineDifference(frames[i], recorded[i], "drawn", "recorded");
        if (difference.empty())
            continue;
        ADD_FAILURE() << "frame " << i << " " << Quoted(frames[i].Label) << " differs from " << path << "\n"
                      << difference;
        reported++;
    }
}
