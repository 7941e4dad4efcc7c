// The kit's scrollbar: padded in from the window's edge, rounded, outlined,
// fading in when the window first overflows, with a grab that glides to the
// scroll position and is squashed while the view is over-scrolled.
#pragma once

#include "draw_memo.h"
#include "imgui.h"
#include "imgui_internal.h"

// One per scrollbar, under the window's scrollbar id ("#SCROLLX"/"#SCROLLY").
struct ScrollbarAnim {
    float VisibleT = 0;          // fade of the whole bar
    float GrabPos = 0;           // eased position of the grab along the track, 0..1
    float OverscrollTop = 0;     // how far the view lies above its top
    float OverscrollBottom = 0;  // how far the view lies below its end
    DrawMemo TrackMemo;          // the track, grab and outline as last drawn
    DrawMemo GrabMemo;
    DrawMemo OutlineMemo;
};

// How the held bar moves the view: 0 follows the mouse, -1 and +1 page up or
// down on each press and repeat. Only one bar is held at a time.
extern int gScrollbarSeekMode;

// The current window's scrollbar on an axis; writes the scroll back.
void KitScrollbar(ImGuiAxis axis);
// True while the bar is held.
bool KitScrollbarEx(const ImRect& bb_frame, ImGuiID id, ImGuiAxis axis, ImS64* p_scroll_v, ImS64 size_visible_v,
                    ImS64 size_contents_v);
