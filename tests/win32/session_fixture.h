// A real program session under Wine (window, device, library context) whose
// device results are scripted through gFrameLoopCalls.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <windows.h>
#include <d3d9.h>

#include "app_session.h"

// What the scripted calls answer, and the calls made during the last pass,
// each as "Name@n" with n the library frames begun in that pass before it.
struct DeviceScript {
    HRESULT CooperativeLevel = D3D_OK;
    HRESULT PresentResult = D3D_OK;
    std::string Calls;
    int FrameAtPassStart = 0;
    void (*DuringReset)() = nullptr;  // what else happens while the device resets
};

extern DeviceScript gDeviceScript;

// Takes every pending message off the thread's queue, WM_QUIT included.
void DrainMessages();

// One FramePass with the call record cleared first.
bool Pass(AppSession& session);

int FrameCount();
bool MainWindowDrawnInLastFrame();

// What one of the shared session's first passes did, recorded as it ran.
struct FirstPassRecord {
    bool ResizePendingBefore = false;
    std::string Calls;
    bool Drawn = false;
    int AtlasFonts = 0;
    bool FontsDirtyAfter = false;
    bool LogoMade = false;
};

// One session shared by every test, started before the first and ended after
// the last: the overlay's destruction waits two seconds under Wine for a
// window manager that Xvfb does not have. Its first two passes are recorded.
class SessionTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    // Fresh script and device flags, then one ordinary drawn pass.
    void SetUp() override;
    void TearDown() override;

    AppSession& Session;
    const FirstPassRecord (&FirstPasses)[2];
    SessionTest();
};
