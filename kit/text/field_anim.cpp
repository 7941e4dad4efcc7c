#include "field_anim.h"

#include <cstdio>

#include "widget_anim_map.h"

FieldAnim& FindFieldAnim(ImGuiID item_id)
{
    // Ten digits at most, the suffix and the terminator.
    char name[20];
    std::snprintf(name, sizeof name, "%uadj_field", static_cast<unsigned>(item_id));
    return FindAnimRecord<FieldAnim>(ImGui::GetID(name));
}
