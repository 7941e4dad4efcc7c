// The outlines the draw-digest guards compare: the committed file's form
// reads back as written, and a frame that differs from its record says which
// list, command and field differ.
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/draw_digest.h"
#include "support/kit_fixture.h"

namespace {

const ImU32 kRed = IM_COL32(255, 0, 0, 255);
const ImU32 kGreen = IM_COL32(0, 255, 0, 255);
const ImU32 kBlue = IM_COL32(0, 0, 255, 255);
const ImTextureID kPicture = reinterpret_cast<ImTextureID>(0x1234);

// Two squares and a picture in a clip rectangle of its own; each case
// changes one thing of it.
struct Scene {
    ImU32 Second = kGreen;
    bool Swapped = false;       // the squares in the other order
    bool ThirdSquare = false;
    float PictureClipRight = 200;
    bool PictureInTheAtlas = false;
};

class DrawDigestTest : public KitTest {
protected:
    DrawnFrame Draw(const Scene& scene)
    {
        Ui.DrawFrame([&](ImDrawList* dl) {
            const ImU32 first = scene.Swapped ? scene.Second : kRed;
            const ImU32 second = scene.Swapped ? kRed : scene.Second;
            dl->AddRectFilled(ImVec2(10, 10), ImVec2(50, 50), first);
            dl->AddRectFilled(ImVec2(60, 10), ImVec2(100, 50), second);
            if (scene.ThirdSquare)
                dl->AddRectFilled(ImVec2(110, 10), ImVec2(150, 50), kBlue);
            dl->PushClipRect(ImVec2(0, 60), ImVec2(scene.PictureClipRight, 120));
            dl->AddImage(scene.PictureInTheAtlas ? ImGui::GetIO().Fonts->TexID : kPicture, ImVec2(10, 70),
                         ImVec2(50, 110));
            dl->PopClipRect();
        });
        return DescribeDrawData("the frame");
    }
};

TEST_F(DrawDigestTest, OutlinesReadBackAsWrittenAndADifferenceNamesItsListCommandAndField)
{
    const DrawnFrame base = Draw(Scene{});
    ASSERT_EQ(base.Lists.size(), 1u);
    EXPECT_EQ(DescribeOutlineDifference(Draw(Scene{}), base, "drawn", "recorded"), "");

    struct Case {
        const char* Name;
        std::function<void(Scene&)> Change;
        const char* Said;
    };
    const Case cases[] = {
        {"colour", [](Scene& s) { s.Second = kBlue; },
         "list 0 \"draw test\", command 1: colour (0, 255, 0, 255) on 0 vertices drawn, 4 recorded; "
         "colour (0, 0, 255, 255) on 4 vertices drawn, 0 recorded"},
        {"count", [](Scene& s) { s.ThirdSquare = true; }, "list 0 \"draw test\": vertices"},
        {"clip", [](Scene& s) { s.PictureClipRight = 150; },
         "list 0 \"draw test\", command 2: clip rectangle (0, 60)-(150, 120) drawn, (0, 60)-(200, 120) recorded"},
        {"texture", [](Scene& s) { s.PictureInTheAtlas = true; },
         "list 0 \"draw test\", command 2: texture 0 drawn, 1 recorded"},
        {"order", [](Scene& s) { s.Swapped = true; },
         "list 0 \"draw test\": the same vertex colours, in another order"},
    };
    std::vector<DrawnFrame> drawn{base, base};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene scene;
        c.Change(scene);
        const DrawnFrame changed = Draw(scene);
        const std::string said = DescribeOutlineDifference(changed, base, "drawn", "recorded");
        EXPECT_NE(said.find(c.Said), std::string::npos) << said;
        drawn.push_back(changed);
    }

    // The file form holds every field: frames read back equal, and a list
    // line taken out no longer adds up.
    const std::string text = WriteOutlines(drawn);
    std::string error;
    const std::vector<DrawnFrame> read = ReadOutlines(text, &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(read.size(), drawn.size());
    for (size_t i = 0; i < read.size(); i++) {
        EXPECT_EQ(read[i].Label, drawn[i].Label) << i;
        EXPECT_TRUE(read[i].Lists == drawn[i].Lists) << i << "\n" << text;
    }
    // Frame 3 (a third square) without its list: it would read frame 2's.
    std::istringstream lines(text);
    std::string damaged;
    int frame = -1;
    for (std::string line; std::getline(lines, line);) {
        frame += line[0] != ' ';
        if (frame != 3 || line[0] != ' ')
            damaged += line + "\n";
    }
    ReadOutlines(damaged, &error);
    EXPECT_NE(error.find("do not add up"), std::string::npos) << error;

    // Against a committed file, the failure names the frame and the field.
    const std::string path = testing::TempDir() + "draw_digest_test_outlines.txt";
    std::ofstream(path) << WriteOutlines({base, base});
    EXPECT_NONFATAL_FAILURE(ExpectGoldenOutlines({base, drawn[2]}, path.c_str(), ""),
                            "frame 1 \"the frame\" differs from");
    std::remove(path.c_str());
}

}  // namespace
