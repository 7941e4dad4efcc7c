// The content area as the main window holds it: a kit window of the page
// area's size at the screen's corner, the "content" child with its padding
// and spacing, and one page drawn inside under the content's alpha.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"
#include "kit_child_window.h"
#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "pages.h"
#include "ui_state.h"

struct PageScene {
    static constexpr ImVec2 kSize{660, 520};
    int Section = 0;
    int PageId = 0;
    float Alpha = 1;  // PageAlpha x SectionAlpha, as the main window pushes it

    ImGuiWindow* Content = nullptr;

    void Draw()
    {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(kSize);
        KitBegin("page host", nullptr, kMainWindowFlags | ImGuiWindowFlags_NoMove);
        KitPushStyleVar(KitStyleVar_Alpha, Alpha);
        BeginKitChild("content", ImVec2(0, 0), ImVec2(12, 12), ImVec2(12, 12), 0);
        Content = ImGui::GetCurrentWindow();
        RenderPage(Section, PageId);
        EndKitChild();
        KitPopStyleVar(1);
        ImGui::End();
    }

    // The child window of the card with this title, or null.
    ImGuiWindow* CardWindow(const char* title) const
    {
        char name[256];
        ImFormatString(name, sizeof(name), "%scontent_child", title);
        const ImGuiID id = ImHashStr(name, 0, Content->ID);
        char window_name[512];
        ImFormatString(window_name, sizeof(window_name), "%s/%s_%08X", Content->Name, name, id);
        return ImGui::FindWindowByName(window_name);
    }
};
