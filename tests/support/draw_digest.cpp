#include "support/draw_digest.h"

#include <cstdint>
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

std::string DescribeDrawData()
{
    const ImDrawData* data = ImGui::GetDrawData();
    Digest digest;
    int vertices = 0, indices = 0, commands = 0;
    std::vector<ImTextureID> textures;  // hashed by order of first use, not by address
    for (int n = 0; n < data->CmdListsCount; n++) {
        const ImDrawList* list = data->CmdLists[n];
        digest.Add(list->_OwnerName, std::strlen(list->_OwnerName) + 1);
        digest.AddValue(list->VtxBuffer.Size);
        digest.Add(list->VtxBuffer.Data, list->VtxBuffer.size_in_bytes());
        digest.AddValue(list->IdxBuffer.Size);
        digest.Add(list->IdxBuffer.Data, list->IdxBuffer.size_in_bytes());
        digest.AddValue(list->CmdBuffer.Size);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            int texture = 0;
            while (texture < static_cast<int>(textures.size()) && textures[texture] != cmd.TextureId)
                texture++;
            if (texture == static_cast<int>(textures.size()))
                textures.push_back(cmd.TextureId);
            digest.AddValue(cmd.ClipRect);
            digest.AddValue(texture);
            digest.AddValue(cmd.VtxOffset);
            digest.AddValue(cmd.IdxOffset);
            digest.AddValue(cmd.ElemCount);
            digest.AddValue(cmd.UserCallback != nullptr);
        }
        vertices += list->VtxBuffer.Size;
        indices += list->IdxBuffer.Size;
        commands += list->CmdBuffer.Size;
    }
    char line[128];
    std::snprintf(line, sizeof(line), "%d %d %d %d %016llx", data->CmdListsCount, vertices, indices, commands,
                  static_cast<unsigned long long>(digest.Value));
    return line;
}

void ExpectGoldenLines(const std::vector<std::string>& lines, const char* path, const char* header)
{
    if (const char* update = std::getenv("CORVANE_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        std::ofstream out(path);
        out << "# " << header << "\n";
        for (const std::string& line : lines)
            out << line << "\n";
        ASSERT_TRUE(out.good()) << path;
        GTEST_SKIP() << "wrote " << lines.size() << " frames to " << path;
    }

    const std::vector<std::string> golden = ReadLines(path);
    ASSERT_FALSE(golden.empty()) << "missing " << path;
    EXPECT_EQ(lines.size(), golden.size());
    int reported = 0;
    for (size_t i = 0; i < lines.size() && i < golden.size() && reported < 5; i++)
        if (lines[i] != golden[i]) {
            ADD_FAILURE() << "frame " << i << "\n  drawn:    " << lines[i] << "\n  recorded: " << golden[i];
            reported++;
        }
}
