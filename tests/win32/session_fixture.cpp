/*
 * Runs every SessionTest against one program session, with the device's frame-loop calls swapped
 * for scripted ones that record each call and answer from gDeviceScript. SetUpTestSuite starts
 * that session only once per process and records its first two passes. A gtest environment shuts
 * it down after the last test. Each test's SetUp clears the device flags and the script,
 * reinstalls the scripted calls and requires one drawn pass. TearDown puts back the real
 * frame-loop calls and the real logo decode.
 */
#include "win32/session_fixture.h"

#include "device.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "support/program_state.h"
#include "ui_state.h"

DeviceScript gDeviceScript;

static void Record(const std::string& name)
{
    std::string& calls = gDeviceScript.Calls;
    if (!calls.empty())
        calls += ' ';
    // The offset counts frames begun since Pass started. A Present made after one frame began in
    // the pass is recorded as "Present@1", and entries are separated by single spaces.
    calls += name + '@' + std::to_string(ImGui::GetFrameCount() - gDeviceScript.FrameAtPassStart);
}

static HRESULT ScriptedTestCooperativeLevel()
{
    Record("TestCooperativeLevel");
    return gDeviceScript.CooperativeLevel;
}

static HRESULT ScriptedPresent()
{
    Record("Present");
    // The real Present still runs, but the frame loop only sees the scripted result.
    kRealFrameLoopCalls.Present();
    return gDeviceScript.PresentResult;
}

static void ScriptedSleep(DWORD milliseconds)
{
    Record("Sleep(" + std::to_string(milliseconds) + ")");
}

static void ScriptedResetDevice()
{
    Record("ResetDevice");
    // The hook runs after the real reset, and the logo check runs after both, so gLogoTexture must
    // already be null by the time the reset has happened.
    kRealFrameLoopCalls.ResetDevice();
    if (gDeviceScript.DuringReset != nullptr)
        gDeviceScript.DuringReset();
    EXPECT_EQ(gLogoTexture, nullptr) << "a default-pool texture outlived the reset";
}

static const FrameLoopCalls kScriptedFrameLoopCalls = {ScriptedTestCooperativeLevel, ScriptedPresent, ScriptedSleep,
                                                       ScriptedResetDevice};

void DrainMessages()
{
    MSG msg;
    // The loop body is empty: messages are thrown away, not dispatched, so no window procedure
    // sees them.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

static void ResetDeviceFlags()
{
    gDeviceLost = false;
    gLogoDecodeFailed = false;
    gResetFailureReported = false;
    gResizeWidth = gResizeHeight = 0;
    gDeviceScript = DeviceScript();
    // Calling GetAsyncKeyState once clears the "pressed since last call" bit, so an earlier Escape
    // press is not seen by the next pass.
    GetAsyncKeyState(VK_ESCAPE);  // forget presses from before
}

// StartUp from a fresh process's state, with the scripted calls in place.
static void StartSession(AppSession& session)
{
    ResetProgramState();
    ResetDeviceFlags();
    gFrameLoopCalls = kScriptedFrameLoopCalls;
    if (StartUp(session) != 0) {
        // With Window null, EndSession skips ShutDown and every SetUp fails its first assertion.
        session.Window = nullptr;  // nothing to shut down
        FAIL() << "StartUp failed";
    }
}

// The real calls back, ShutDown, and the quit message it posted taken away.
static void EndSession(AppSession& session)
{
    // The real calls are restored first, so ShutDown's own device calls are not recorded or
    // scripted.
    gFrameLoopCalls = kRealFrameLoopCalls;
    if (session.Window != nullptr)
        ShutDown(session);
    DrainMessages();
}

bool Pass(AppSession& session)
{
    gDeviceScript.Calls.clear();
    // Record reads this value, so call offsets start at zero for each pass.
    gDeviceScript.FrameAtPassStart = ImGui::GetFrameCount();
    return FramePass(session);
}

int FrameCount()
{
    return ImGui::GetFrameCount();
}

bool MainWindowDrawnInLastFrame()
{
    const ImGuiWindow* window = ImGui::FindWindowByName("Corvane Optimizer");
    // The window counts as drawn only if it was active in the current frame, not merely created
    // earlier.
    return window != nullptr && window->LastFrameActive == ImGui::GetFrameCount();
}

static AppSession gSharedSession;
static FirstPassRecord gFirstPasses[2];

// Ends the shared session after the last test.
struct SharedSessionEnd : testing::Environment {
    void TearDown() override { EndSession(gSharedSession); }
};
// Registered during static initialisation; gtest owns the environment and runs its TearDown once,
// after all tests.
[[maybe_unused]] static testing::Environment* const kSharedSessionEnd =
    testing::AddGlobalTestEnvironment(new SharedSessionEnd);

SessionTest::SessionTest() : Session(gSharedSession), FirstPasses(gFirstPasses) {}

void SessionTest::SetUpTestSuite()
{
    // Later suites reuse the running session, so the FirstPasses records always describe the
    // process's first two passes.
    if (gSharedSession.Window != nullptr)
        return;
    StartSession(gSharedSession);
    for (FirstPassRecord& record : gFirstPasses) {
        if (gSharedSession.Window == nullptr)
            return;
        // This is read before the pass, because the pass may consume the pending resize.
        record.ResizePendingBefore = gResizeWidth != 0 && gResizeHeight != 0;
        const int frames_before = FrameCount();
        Pass(gSharedSession);
        record.Calls = gDeviceScript.Calls;
        // The pass counts as drawn only if exactly one library frame was begun and the main window
        // was active in it.
        record.Drawn = FrameCount() == frames_before + 1 && MainWindowDrawnInLastFrame();
        record.AtlasFonts = ImGui::GetIO().Fonts->Fonts.Size;
        record.FontsDirtyAfter = gKitState->FontsDirty;
        record.LogoMade = gLogoTexture != nullptr;
    }
}

void SessionTest::SetUp()
{
    ASSERT_NE(Session.Window, nullptr) << "the session did not start";
    ResetDeviceFlags();
    Session.Quit = false;
    gFrameLoopCalls = kScriptedFrameLoopCalls;
    ASSERT_TRUE(Pass(Session));
    ASSERT_TRUE(MainWindowDrawnInLastFrame());
    ASSERT_FALSE(gKitState->FontsDirty);
}

void SessionTest::TearDown()
{
    gFrameLoopCalls = kRealFrameLoopCalls;
    gDecodeLogoCall = RealDecodeLogo;
}
