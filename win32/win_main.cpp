/*
 * Runs StartUp, repeats FramePass until it returns false, then ShutDown; a failed startup returns
 * its code without ShutDown.
 */
#include <windows.h>

#include "app_session.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    AppSession session;
    if (const int failure = StartUp(session))
        return failure;
    while (FramePass(session)) {
    }
    ShutDown(session);
    return 0;
}
