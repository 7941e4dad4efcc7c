#include <string>

#include <gtest/gtest.h>

#include "device.h"
#include "kit_state.h"
#include "logo_decoder.h"
#include "win32/debug_output.h"
#include "win32/session_fixture.h"

namespace {

using LogoDecoderTest = SessionTest;

int gFailedDecodes = 0;

HRESULT FailingDecode()
{
    gFailedDecodes++;
    return D3DERR_OUTOFVIDEOMEMORY;
}

// A reset of the device at its present size, at the next pass.
void RequestReset()
{
    gResizeWidth = gD3DPresentParams.BackBufferWidth;
    gResizeHeight = gD3DPresentParams.BackBufferHeight;
}

TEST_F(LogoDecoderTest, TheDecoderIsTheSystemsD3DXLoadedAtRunTime)
{
    ASSERT_NE(LogoDecoder(), nullptr);
    HMODULE d3dx = GetModuleHandleW(L"d3dx9_43.dll");
    ASSERT_NE(d3dx, nullptr);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(d3dx, path, MAX_PATH);
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(_wcsnicmp(path, system, wcslen(system)), 0) << "loaded from outside the system folder";
    EXPECT_EQ(reinterpret_cast<void*>(LogoDecoder()),
              reinterpret_cast<void*>(GetProcAddress(d3dx, "D3DXCreateTextureFromFileInMemoryEx")));
}

TEST_F(LogoDecoderTest, WithoutTheLibraryTheProgramDrawsWithoutALogoAndSaysWhyOnce)
{
    DebugOutputCapture output;
    EXPECT_FALSE(LoadLogoDecoder(L"corvane-missing-d3dx.dll"));
    EXPECT_EQ(LogoDecoder(), nullptr);
    const std::string reported = output.Text();
    EXPECT_NE(reported.find("Corvane Optimizer: Loading corvane-missing-d3dx.dll for the logo failed (HRESULT 0x8007007E)"),
              std::string::npos)
        << reported;

    // A reset drops the logo; nothing can make it again.
    RequestReset();
    for (int pass = 0; pass < 3; pass++) {
        ASSERT_TRUE(Pass(Session));
        EXPECT_TRUE(MainWindowDrawnInLastFrame());
        EXPECT_EQ(gLogoTexture, nullptr);
        EXPECT_EQ(gKitState->LogoTexture, nullptr);  // the header draws its glyph
    }
    EXPECT_EQ(output.Text(), reported) << "the missing library was reported again";

    ASSERT_TRUE(LoadLogoDecoder());
    ASSERT_TRUE(Pass(Session));
    EXPECT_NE(gLogoTexture, nullptr);
    EXPECT_EQ(gKitState->LogoTexture, static_cast<ImTextureID>(gLogoTexture));
    EXPECT_EQ(output.Text(), reported);
}

// A failed decode would fail the same way every frame: it is said once and
// not tried again until a reset, which may have freed the memory it lacked.
TEST_F(LogoDecoderTest, AFailedDecodeIsReportedOnceAndTriedAgainOnlyAfterAReset)
{
    DebugOutputCapture output;
    const std::string failed = "Corvane Optimizer: D3DXCreateTextureFromFileInMemoryEx failed (HRESULT 0x8876017C)";
    gFailedDecodes = 0;
    gDecodeLogoCall = FailingDecode;
    for (int resets = 1; resets <= 2; resets++) {
        RequestReset();
        for (int pass = 0; pass < 3; pass++) {
            ASSERT_TRUE(Pass(Session));
            EXPECT_TRUE(MainWindowDrawnInLastFrame());
            EXPECT_EQ(gKitState->LogoTexture, nullptr);  // the header draws its glyph
        }
        EXPECT_EQ(gFailedDecodes, resets);
        EXPECT_EQ(output.Count(failed), static_cast<size_t>(resets)) << output.Text();
    }

    // A decode that would now succeed waits for the next reset.
    gDecodeLogoCall = RealDecodeLogo;
    ASSERT_TRUE(Pass(Session));
    EXPECT_EQ(gLogoTexture, nullptr) << "tried again without a reset";
    RequestReset();
    ASSERT_TRUE(Pass(Session));
    EXPECT_NE(gLogoTexture, nullptr);
    EXPECT_EQ(gKitState->LogoTexture, static_cast<ImTextureID>(gLogoTexture));
    EXPECT_EQ(output.Count("Corvane Optimizer: "), 2u) << output.Text();  // nothing else was reported
}

}  // namespace
