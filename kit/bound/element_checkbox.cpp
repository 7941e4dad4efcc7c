#include "element_checkbox.h"

#include "element_registry.h"
#include "kit_checkbox.h"

KitItem ElementCheckbox(std::string_view label)
{
    // The label is a view of a NUL-terminated text; its length is not used.
    BoolElement* element = LookupElementAs<BoolElement>(*gElementRegistry, std::string_view(label.data()));
    if (element == nullptr) {
        bool unbound = false;
        KeyBind unused;
        return KitCheckbox(label, &unbound, false, &unused);
    }
    return KitCheckbox(label, &element->Value, element->KeybindEnabled, &element->Bind);
}
