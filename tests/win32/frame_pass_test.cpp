#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "device.h"
#include "font_cache.h"
#include "imgui.h"
#include "ui_state.h"
#include "win32/debug_output.h"
#include "win32/session_fixture.h"

namespace {

using FramePassTest = SessionTest;

// One pass's decisions from the device's answers and the pending resize.
struct PassCase {
    const char* Name;
    bool LostBefore;
    HRESULT CooperativeLevel;
    uint32_t ResizeWidth, ResizeHeight;
    HRESULT PresentResult;
    const char* Calls;  // expected, in order; a frame is drawn exactly when Present@1 is among them
    bool LostAfter;
};

const PassCase kPassCases[] = {
    {"NotLost", false, D3DERR_DEVICELOST, 0, 0, D3D_OK, "Present@1", false},
    {"StillLost", true, D3DERR_DEVICELOST, 0, 0, D3D_OK, "TestCooperativeLevel@0 Sleep(10)@0", true},
    {"NotReset", true, D3DERR_DEVICENOTRESET, 0, 0, D3D_OK, "TestCooperativeLevel@0 ResetDevice@0 Present@1", false},
    {"UsableAgain", true, D3D_OK, 0, 0, D3D_OK, "TestCooperativeLevel@0 Present@1", false},
    {"OtherCode", true, D3DERR_DRIVERINTERNALERROR, 0, 0, D3D_OK, "TestCooperativeLevel@0 Present@1", false},
    {"Resize", false, D3D_OK, 800, 600, D3D_OK, "ResetDevice@0 Present@1", false},
    {"ZeroWidthWaits", false, D3D_OK, 0, 600, D3D_OK, "Present@1", false},
    {"ZeroHeightWaits", false, D3D_OK, 800, 0, D3D_OK, "Present@1", false},
    {"ResizeWaitsWhileLost", true, D3DERR_DEVICELOST, 800, 600, D3D_OK, "TestCooperativeLevel@0 Sleep(10)@0", true},
    {"ResetThenResize", true, D3DERR_DEVICENOTRESET, 800, 600, D3D_OK,
     "TestCooperativeLevel@0 ResetDevice@0 ResetDevice@0 Present@1", false},
    {"PresentLosesTheDevice", false, D3D_OK, 0, 0, D3DERR_DEVICELOST, "Present@1", true},
    {"OtherPresentFailure", false, D3D_OK, 0, 0, D3DERR_INVALIDCALL, "Present@1", false},
};

class FramePassCaseTest : public SessionTest, public testing::WithParamInterface<PassCase> {};

TEST_P(FramePassCaseTest, ActsOnTheDeviceAndTheResizeBeforeDrawing)
{
    const PassCase& c = GetParam();
    const UINT width_before = gD3DPresentParams.BackBufferWidth;
    const UINT height_before = gD3DPresentParams.BackBufferHeight;
    const ImTextureID logo_before = gKitState->LogoTexture;
    const int frames_before = FrameCount();

    gDeviceLost = c.LostBefore;
    gDeviceScript.CooperativeLevel = c.CooperativeLevel;
    gDeviceScript.PresentResult = c.PresentResult;
    gResizeWidth = c.ResizeWidth;
    gResizeHeight = c.ResizeHeight;
    EXPECT_TRUE(Pass(Session));

    EXPECT_EQ(gDeviceScript.Calls, c.Calls);
    EXPECT_EQ(gDeviceLost, c.LostAfter);
    const bool drawn = std::string(c.Calls).find("Present@1") != std::string::npos;
    if (drawn) {
        EXPECT_EQ(FrameCount(), frames_before + 1);
        EXPECT_TRUE(MainWindowDrawnInLastFrame());
        EXPECT_NE(gLogoTexture, nullptr);  // made again after any reset
        EXPECT_EQ(gKitState->LogoTexture, static_cast<ImTextureID>(gLogoTexture));
    } else {
        EXPECT_EQ(FrameCount(), frames_before) << "a frame was begun on a lost device";
        EXPECT_EQ(gKitState->LogoTexture, logo_before);
    }

    if (drawn && c.ResizeWidth != 0 && c.ResizeHeight != 0) {
        EXPECT_EQ(gD3DPresentParams.BackBufferWidth, c.ResizeWidth);
        EXPECT_EQ(gD3DPresentParams.BackBufferHeight, c.ResizeHeight);
        EXPECT_EQ(gResizeWidth, 0u);
        EXPECT_EQ(gResizeHeight, 0u);
        IDirect3DSurface9* back_buffer = nullptr;
        ASSERT_GE(gD3DDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back_buffer), 0);
        D3DSURFACE_DESC desc;
        back_buffer->GetDesc(&desc);
        back_buffer->Release();
        EXPECT_EQ(desc.Width, c.ResizeWidth);
        EXPECT_EQ(desc.Height, c.ResizeHeight);
    } else {
        EXPECT_EQ(gD3DPresentParams.BackBufferWidth, width_before);
        EXPECT_EQ(gD3DPresentParams.BackBufferHeight, height_before);
        EXPECT_EQ(gResizeWidth, c.ResizeWidth);  // still pending
        EXPECT_EQ(gResizeHeight, c.ResizeHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FramePassCaseTest, testing::ValuesIn(kPassCases),
                         [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.Name); });

TEST_F(FramePassTest, FirstPassesBuildTheAtlasTwiceAndMakeTheLogo)
{
    // The size Windows reported while the overlay was created is applied by
    // a reset before the first frame.
    const FirstPassRecord& first = FirstPasses[0];
    EXPECT_TRUE(first.ResizePendingBefore);
    EXPECT_EQ(first.Calls, "ResetDevice@0 Present@1");
    EXPECT_TRUE(first.Drawn);
    EXPECT_EQ(first.AtlasFonts, 1);       // the library's own font
    EXPECT_TRUE(first.FontsDirtyAfter);   // the text font was asked for
    EXPECT_TRUE(first.LogoMade);

    const FirstPassRecord& second = FirstPasses[1];
    EXPECT_EQ(second.Calls, "Present@1");
    EXPECT_TRUE(second.Drawn);
    EXPECT_FALSE(second.FontsDirtyAfter);
    // Every font the interface draws with, the text font first and default.
    ASSERT_EQ(gFontCache->Records.size(), 7u);
    for (const FontRecord& record : gFontCache->Records)
        EXPECT_NE(record.Font, nullptr);
    EXPECT_EQ(gFontCache->Records[0].SizePx, 14.0f);
    EXPECT_EQ(gFontCache->Records[0].Font, ImGui::GetIO().Fonts->Fonts[0]);
    EXPECT_NE(ImGui::GetIO().Fonts->TexID, nullptr);  // the new atlas was uploaded

    ASSERT_NE(gLogoTexture, nullptr);
    EXPECT_EQ(gKitState->LogoTexture, static_cast<ImTextureID>(gLogoTexture));
    D3DSURFACE_DESC logo;
    ASSERT_GE(gLogoTexture->GetLevelDesc(0, &logo), 0);
    EXPECT_EQ(logo.Width, 150u);
    EXPECT_EQ(logo.Height, 150u);
    EXPECT_EQ(logo.Pool, D3DPOOL_DEFAULT);
}

TEST_F(FramePassTest, QuitInTheQueueStillDispatchesTheRestAndDrawsNothing)
{
    const int frames_before = FrameCount();
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 0, 0));
    ASSERT_TRUE(PostMessageW(Session.Window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480)));

    EXPECT_FALSE(Pass(Session));
    EXPECT_TRUE(Session.Quit);
    EXPECT_EQ(gResizeWidth, 640u);  // dispatched after the quit message
    EXPECT_EQ(gResizeHeight, 480u);
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "the queue was not emptied";
    EXPECT_EQ(gDeviceScript.Calls, "");
    EXPECT_EQ(FrameCount(), frames_before);
}

TEST_F(FramePassTest, QuitIsStillSeenWhileTheDeviceStaysLost)
{
    gDeviceLost = true;
    gDeviceScript.CooperativeLevel = D3DERR_DEVICELOST;
    ASSERT_TRUE(Pass(Session));
    PostQuitMessage(0);  // what destroying the overlay does
    EXPECT_FALSE(Pass(Session));
    EXPECT_EQ(gDeviceScript.Calls, "");
    EXPECT_TRUE(gDeviceLost);
}

TEST_F(FramePassTest, EscapeEndsTheLoopAfterDrawingThatPass)
{
    const int frames_before = FrameCount();
    keybd_event(VK_ESCAPE, 0, 0, 0);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_FALSE(Pass(Session));
    EXPECT_EQ(gDeviceScript.Calls, "Present@1");
    EXPECT_EQ(FrameCount(), frames_before + 1);
}

// The real device calls, with the loop's waits counted as they are made.
int gSleeps = 0;
DWORD gSleptMs = 0;

void CountedSleep(DWORD milliseconds)
{
    gSleeps++;
    gSleptMs += milliseconds;
    Sleep(milliseconds);
}

// A default-pool texture, which makes every reset fail while it is held.
struct HeldTexture {
    IDirect3DTexture9* Texture = nullptr;
    HeldTexture() { gD3DDevice->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &Texture, nullptr); }
    ~HeldTexture() { Release(); }
    void Release()
    {
        if (Texture != nullptr)
            Texture->Release();
        Texture = nullptr;
    }
};

// A reset fails while a default-pool resource is still held. The device then
// counts as lost: nothing is made or drawn on it, and every later pass waits
// as for a lost device before it resets again, instead of spinning. The
// failure is said once, and again only after a reset has worked.
TEST_F(FramePassTest, AFailedResetIsReportedOnceAndRetriedAtTheLostDevicePace)
{
    DebugOutputCapture output;
    const std::string failed_reset = "Corvane Optimizer: Reset failed (HRESULT 0x8876086C)";  // D3DERR_INVALIDCALL
    gFrameLoopCalls = kRealFrameLoopCalls;
    gFrameLoopCalls.Sleep = CountedSleep;
    gSleeps = 0;
    gSleptMs = 0;
    const int frames_before = FrameCount();

    for (size_t run = 1; run <= 2; run++) {
        SCOPED_TRACE("run of failures " + std::to_string(run));
        HeldTexture held;
        ASSERT_NE(held.Texture, nullptr);
        // A resize asks for the first reset; the later ones follow the lost device.
        gResizeWidth = gD3DPresentParams.BackBufferWidth;
        gResizeHeight = gD3DPresentParams.BackBufferHeight;
        const int sleeps_before = gSleeps;
        const DWORD slept_before = gSleptMs;

        constexpr int kFailingPasses = 30;
        const auto started = std::chrono::steady_clock::now();
        for (int pass = 1; pass <= kFailingPasses; pass++) {
            EXPECT_TRUE(Pass(Session));
            EXPECT_EQ(gSleeps - sleeps_before, pass) << "pass " << pass << " after a failed reset did not wait";
            EXPECT_TRUE(gDeviceLost);
            EXPECT_EQ(gD3DDevice->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
            EXPECT_EQ(FrameCount(), frames_before + static_cast<int>(run) - 1)
                << "a frame was begun on a device whose reset failed";
            EXPECT_EQ(ImGui::GetIO().Fonts->TexID, nullptr) << "the renderer's objects were made on that device";
            EXPECT_EQ(gLogoTexture, nullptr);
            if (HasFailure())
                return;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(gSleptMs - slept_before, kFailingPasses * 10u);
        // Each pass waits at least its 10 ms, so no more than 100 passes a
        // second; the bound leaves room for a sleep that ends a little early
        // (a slow machine only makes the rate lower).
        EXPECT_LE(kFailingPasses / seconds, 125.0) << kFailingPasses << " passes in " << seconds << " s";
        EXPECT_EQ(output.Count(failed_reset), run) << output.Text();

        held.Release();
        EXPECT_TRUE(Pass(Session));
        EXPECT_EQ(output.Count(failed_reset), run) << output.Text();
        EXPECT_EQ(gSleeps - sleeps_before, kFailingPasses) << "a working device waited";
        EXPECT_FALSE(gDeviceLost);
        EXPECT_EQ(FrameCount(), frames_before + static_cast<int>(run));
        EXPECT_TRUE(MainWindowDrawnInLastFrame());
        EXPECT_NE(gLogoTexture, nullptr);
        EXPECT_NE(ImGui::GetIO().Fonts->TexID, nullptr);
        EXPECT_EQ(gD3DDevice->TestCooperativeLevel(), D3D_OK);
    }
}

// Escape ends the program on the pass that sees it, drawn or not: while the
// device stays lost, and while its resets keep failing. Waiting for a pass
// that draws, the program could only be ended from outside.
TEST_F(FramePassTest, EscapeEndsTheLoopWhileNothingCanBeDrawn)
{
    struct Case {
        const char* Name;
        bool ResetsFail;
        const char* WaitingPass;
        const char* EscapePass;
    };
    const Case cases[] = {
        {"the device stays lost", false, "TestCooperativeLevel@0 Sleep(10)@0", "TestCooperativeLevel@0"},
        {"resets keep failing", true, "TestCooperativeLevel@0 ResetDevice@0 Sleep(10)@0",
         "TestCooperativeLevel@0 ResetDevice@0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<HeldTexture> held;
        if (c.ResetsFail) {
            held.emplace();
            ASSERT_NE(held->Texture, nullptr);
        }
        const int frames_before = FrameCount();
        gDeviceLost = true;
        gDeviceScript.CooperativeLevel = c.ResetsFail ? D3DERR_DEVICENOTRESET : D3DERR_DEVICELOST;
        EXPECT_TRUE(Pass(Session));
        EXPECT_EQ(gDeviceScript.Calls, c.WaitingPass);

        keybd_event(VK_ESCAPE, 0, 0, 0);
        keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
        EXPECT_FALSE(Pass(Session)) << "Escape did not end the loop";
        EXPECT_TRUE(Session.Quit);
        EXPECT_EQ(gDeviceScript.Calls, c.EscapePass);
        EXPECT_TRUE(gDeviceLost);
        EXPECT_EQ(FrameCount(), frames_before) << "a frame was begun on a device that cannot draw";

        // The device back for what follows.
        held.reset();
        Session.Quit = false;
        gDeviceScript.CooperativeLevel = c.ResetsFail ? D3DERR_DEVICENOTRESET : D3D_OK;
        EXPECT_TRUE(Pass(Session));
        EXPECT_FALSE(gDeviceLost);
        EXPECT_TRUE(MainWindowDrawnInLastFrame());
    }
}

}  // namespace
