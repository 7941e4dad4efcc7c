#include "support/draw_digest.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "imgui.h"

namespace {

// FNV-1a over bytes, 64 bits.
struct Digest {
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
        Add(&value, sizeof(value));
    }
};

static_assert(sizeof(ImDrawVert) == 20, "vertices are hashed as raw bytes: no padding");

std::vector<std::string> ReadLines(const char* path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

}  // namespace

DrawnFrame DescribeDrawData(const std::string& label)
{
    const ImDrawData* data = ImGui::GetDrawData();
    Digest outline, bytes;
    int vertices = 0, indices = 0, commands = 0;
    std::vector<ImTextureID> textures;  // hashed by order of first use, not by address
    for (int n = 0; n < data->CmdListsCount; n++) {
        const ImDrawList* list = data->CmdLists[n];
        for (Digest* d : {&outline, &bytes}) {
            d->Add(list->_OwnerName, std::strlen(list->_OwnerName) + 1);
            d->AddValue(list->VtxBuffer.Size);
            d->AddValue(list->IdxBuffer.Size);
            d->Add(list->IdxBuffer.Data, list->IdxBuffer.size_in_bytes());
            d->AddValue(list->CmdBuffer.Size);
        }
        bytes.Add(list->VtxBuffer.Data, list->VtxBuffer.size_in_bytes());
        for (const ImDrawVert& v : list->VtxBuffer)
            outline.AddValue(v.col);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            int texture = 0;
            while (texture < static_cast<int>(textures.size()) && textures[texture] != cmd.TextureId)
                texture++;
            if (texture == static_cast<int>(textures.size()))
                textures.push_back(cmd.TextureId);
            for (Digest* d : {&outline, &bytes}) {
                d->AddValue(cmd.ClipRect);
                d->AddValue(texture);
                d->AddValue(cmd.VtxOffset);
                d->AddValue(cmd.IdxOffset);
                d->AddValue(cmd.ElemCount);
                d->AddValue(cmd.UserCallback != nullptr);
            }
        }
        vertices += list->VtxBuffer.Size;
        indices += list->IdxBuffer.Size;
        commands += list->CmdBuffer.Size;
    }
    char counts[128];
    std::snprintf(counts, sizeof(counts), " %d %d %d %d %016llx", data->CmdListsCount, vertices, indices, commands,
                  static_cast<unsigned long long>(outline.Value));
    return DrawnFrame{label + counts, bytes.Value};
}

void ExpectSameFrames(const std::vector<DrawnFrame>& expected, const std::vector<DrawnFrame>& actual,
                      const char* expected_name, const char* actual_name)
{
    ASSERT_EQ(expected.size(), actual.size()) << expected_name << " and " << actual_name << " ran apart";
    int reported = 0;
    for (size_t i = 0; i < expected.size() && reported < 5; i++)
        if (expected[i].Line != actual[i].Line || expected[i].Bytes != actual[i].Bytes) {
            ADD_FAILURE() << "frame " << i << "\n  " << expected_name << ": " << expected[i].Line << " "
                          << std::hex << expected[i].Bytes << "\n  " << actual_name << ": " << actual[i].Line
                          << " " << actual[i].Bytes;
            reported++;
        }
}

void ExpectGoldenLines(const std::vector<DrawnFrame>& frames, const char* path, const char* header)
{
    if (const char* update = std::getenv("CORVANE_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        std::ofstream out(path);
        out << "# " << header << "\n";
        for (const DrawnFrame& frame : frames)
            out << frame.Line << "\n";
        ASSERT_TRUE(out.good()) << path;
        GTEST_SKIP() << "wrote " << frames.size() << " frames to " << path;
    }

    const std::vector<std::string> golden = ReadLines(path);
    ASSERT_FALSE(golden.empty()) << "missing " << path;
    EXPECT_EQ(frames.size(), golden.size());
    int reported = 0;
    for (size_t i = 0; i < frames.size() && i < golden.size() && reported < 5; i++)
        if (frames[i].Line != golden[i]) {
            ADD_FAILURE() << "frame " << i << "\n  drawn:    " << frames[i].Line << "\n  recorded: " << golden[i];
            reported++;
        }
}
