#include "main_window.h"

#include <cmath>

#include "element_registry.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "notifications.h"
#include "settings_catalogue.h"
#include "ui_state.h"

void RenderMainWindow()
{
    RegisterElements(*gElementRegistry);  // first frame only, before the toast pass
    RenderNotifications();

    UiState& ui = *gUiState;
    const float s = ui.Kit.Scale;
    KitSetNextWindowSize(ImVec2(std::round(ui.WindowSize.x * s), std::round(ui.WindowSize.y * s)));
    KitBegin("Corvane Optimizer", nullptr, ui.WindowFlags);
    ProcessElementKeybinds(*gElementRegistry);
    ApplyStyleScale();

    ImGuiWindow* window = ImGui::GetCurrentWindow();
    ImDrawList* dl = window->DrawList;
    const ImVec2 p = window->Pos;
    const ImVec2 size = window->Size;
    const KitStyle& style = ui.Kit.Style;
    dl->PushClipRect(p, ImVec2(p.x + size.x, p.y + size.y));  // the whole window, padding included
    ImVec4 bg = (*gKitColorTable)[KitColor_WindowBg];
    bg.w *= style.Alpha;
    dl->AddRectFilled(p, ImVec2(p.x + size.x, p.y + size.y), ImGui::ColorConvertFloat4ToU32(bg), style.WindowRounding);

    ImFont* font = GetCachedFont(*gFontCache, gTextFontTtf, 14.0f);
    ImGui::PushFont(font);
    const float pad = std::round(15 * s);
    dl->AddText(ImVec2(p.x + pad, p.y + pad), ImGui::ColorConvertFloat4ToU32((*gKitColorTable)[KitColor_Text]),
                ui.Title.c_str());
    ImGui::PopFont();
    dl->PopClipRect();

    ImGui::End();
}
