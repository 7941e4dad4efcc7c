// A tap must act once however slow the frames around it are.
#pragma once

// The library counts a key's repeat in frame time, from its down event to its
// up event. Its input queue can hold a tap's release back a frame (behind the
// character the tap typed, or behind the tap's own press), and a slow frame
// then counts as the key held past the repeat delay: the tap acts twice.
// Moves the queued release of every key that reads down to the head of the
// queue, so that the next frame applies it first and counts no time held for
// a key the window has already seen released. Modifiers keep their place: a
// character queued before a Ctrl release is filtered by Ctrl's state, and a
// held modifier does nothing on its own. Call right before ImGui::NewFrame.
void BringKeyReleasesForward();
