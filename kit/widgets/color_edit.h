// The colour editor: a swatch in the control slot a switch row left free, and
// under it a small window that slides and fades in with a header, a
// saturation/value square, a hue bar, an alpha bar for colours with alpha, a
// screen picker, and the colour's channels (RGB) or hexadecimal text (HEX).
#pragma once

#include <cstdint>
#include <string_view>

#include "draw_memo.h"
#include "imgui.h"
#include "imgui_internal.h"

enum ColorEditMode : int32_t {
    ColorEditMode_Rgb = 0,
    ColorEditMode_Hex = 1,
};

// What the editor drew last, for frames that draw it again unchanged.
struct ColorEditMemos {
    DrawMemo Swatch;
    DrawMemo HeaderFill;
    DrawMemo HeaderLine;
    DrawMemo HeaderText;
    DrawMemo Square[2];
    DrawMemo MarkerShadow;
    DrawMemo MarkerRing;
    DrawMemo Hue[6];
    DrawMemo HueHandle;
    DrawMemo Alpha;
    DrawMemo AlphaHandle;
    DrawMemo FieldsFill;
    DrawMemo FieldsOutline;
};

struct ColorEditAnim {
    bool Open = false;
    bool PopupHovered = false;  // the window was hovered when last drawn
    float OpenT = 0;            // fade; drawn from 0.01
    float Slide = 0;            // drop below the swatch, unscaled
    float H = -1;
    float S = -1;
    float V = -1;
    float SvX = 0;  // the square's marker, from its top-left corner
    float SvY = 0;
    float HueX = 0;    // the bars' handles, from their left ends
    float AlphaX = 0;
    bool Eyedropper = false;  // armed: the next click outside the window picks
    ImVec2 FieldsMax{0, 0};   // the last channel field's bottom-right corner
    int32_t Mode = ColorEditMode_Rgb;
    int CalledFrame = -1;  // the library's frame count at the last call
    ColorEditMemos Memos;
};

// The swatch in swatch_rect, a click in click_rect toggling the window, and,
// while it shows, the whole editor writing rgba in place. *edited is the
// caller's flag that a drag sets and this call consumes. Every frame the
// swatch shows: a frame without a call closes and disarms the editor.
void ColorEditPopup(std::string_view label, ImVec4* rgba, bool has_alpha, const ImRect& swatch_rect,
                    const ImRect& click_rect, bool* edited);
