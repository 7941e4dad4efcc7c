/*
 * Checks the element registry in two ways. Registering a label replaces its payload with a freshly
 * reset element and appends a kind-tagged entry to Order. Looking up an unknown label creates a
 * blank bool element that stays out of Order, and a typed lookup returns null on a kind mismatch.
 * Labels sort byte-wise. A second fixture feeds real key events through headless frames into
 * ProcessElementKeybinds and checks how toggle and hold bindings on bool elements behave, and
 * which bindings the pass skips.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "element_registry.h"
#include "support/kit_fixture.h"

namespace {

class ElementRegistryTest : public testing::Test {
protected:
    // Each test starts from reset global state, including gElementRegistry.
    void SetUp() override { ResetProgramState(); }
    ElementRegistry& Registry() { return *gElementRegistry; }
};

// Collects the Type of each Order entry with this name in Order's sequence, so a label registered
// twice yields two entries.
std::vector<ElementType> OrderKinds(const ElementRegistry& registry, const std::string& label)
{
    std::vector<ElementType> kinds;
    for (const ElementRef& ref : registry.Order)
        if (ref.Name == label)
            kinds.push_back(ref.Type);
    return kinds;
}

TEST_F(ElementRegistryTest, RegistrationAlwaysReplacesAndAlwaysAppendsToOrder)
{
    using Step = std::function<void(ElementRegistry&)>;
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        std::vector<ElementType> Kinds;
        std::function<void(Element&)> Check;
    };
    const std::string label = "Setting";
    // Each case runs its steps after an unrelated "Other" bool, then checks the Order kinds, the
    // map size, the final payload, and that "Other" was untouched.
    const Case cases[] = {
        {"same kind twice keeps the last default",
         {[&](ElementRegistry& r) { AddBoolElement(r, label, true); },
          [&](ElementRegistry& r) { AddBoolElement(r, label, false); }},
         {ElementType_Bool, ElementType_Bool},
         [](Element& e) { EXPECT_FALSE(std::get<BoolElement>(e).Value); }},
        {"a changed value and its key binding are reset",
         {[&](ElementRegistry& r) { AddBoolElement(r, label, false); },
          [&](ElementRegistry& r) {
              // Changes every field that the next registration must reset.
              auto& b = std::get<BoolElement>(LookupElement(r, label));
              b.Value = true;
              b.KeybindEnabled = true;
              b.Bind = KeyBind{ImGuiKey_F5, 1};
              b.SavedValue = true;
              b.HoldActive = true;
          },
          [&](ElementRegistry& r) { AddBoolElement(r, label, false); }},
         {ElementType_Bool, ElementType_Bool},
         [&](Element& e) {
             const auto& b = std::get<BoolElement>(e);
             EXPECT_EQ(b.Label, label);
             EXPECT_FALSE(b.Value);
             EXPECT_FALSE(b.KeybindEnabled);
             EXPECT_EQ(b.Bind.Key, 0);
             EXPECT_EQ(b.Bind.Mode, 0);
             EXPECT_FALSE(b.SavedValue);
             EXPECT_FALSE(b.HoldActive);
         }},
        {"another kind replaces the payload, the older Order entry stays",
         {[&](ElementRegistry& r) { AddBoolElement(r, label, true); },
          [&](ElementRegistry& r) { AddColorElement(r, label, ImVec4(0.1f, 0.2f, 0.3f, 0.4f)); }},
         {ElementType_Bool, ElementType_Color},
         [&](Element& e) {
             const auto* c = std::get_if<ColorElement>(&e);
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->Label, label);
             EXPECT_EQ(c->Color.y, 0.2f);
             EXPECT_EQ(c->Color.w, 0.4f);
             // The colour registration here leaves HasAlpha false.
             EXPECT_FALSE(c->HasAlpha);
         }},
        {"a slider gets its display format",
         {[&](ElementRegistry& r) { AddComboElement(r, label, 0, {"a"}); },
          [&](ElementRegistry& r) { AddSliderFloatElement(r, label, 1.5f, 0.5f, 3.0f); }},
         {ElementType_Combo, ElementType_SliderFloat},
         [&](Element& e) {
             const auto& s = std::get<SliderFloatElement>(e);
             EXPECT_EQ(s.Label, label);
             EXPECT_EQ(s.Value, 1.5f);
             EXPECT_EQ(s.Min, 0.5f);
             EXPECT_EQ(s.Max, 3.0f);
             // The format comes from the registration call, which is given none.
             EXPECT_EQ(s.Format, "%.1fx");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reset per case, since all cases share the one global registry.
        ResetProgramState();
        AddBoolElement(Registry(), "Other", true);
        for (const Step& step : c.Steps)
            step(Registry());
        EXPECT_EQ(OrderKinds(Registry(), label), c.Kinds);
        // Two map entries whatever the steps: registering again never adds a second entry for the
        // label.
        EXPECT_EQ(Registry().Elements.size(), 2u);
        c.Check(Registry().Elements.at(label));
        EXPECT_TRUE(std::get<BoolElement>(Registry().Elements.at("Other")).Value);
    }
}

TEST_F(ElementRegistryTest, LookupOfAnUnknownLabelCreatesAnEmptyOnOffElementOutsideOrder)
{
    AddColorElement(Registry(), "Known", ImVec4(1, 1, 1, 1));
    // The unknown label gets a default bool whose own Label stays empty.
    Element& created = LookupElement(Registry(), "Unknown");
    const auto* b = std::get_if<BoolElement>(&created);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Label, "");
    EXPECT_FALSE(b->Value);
    EXPECT_FALSE(b->KeybindEnabled);
    EXPECT_EQ(b->Bind.Key, 0);
    // Only "Known" is in Order; the lookup added to Elements alone.
    EXPECT_EQ(Registry().Order.size(), 1u);
    EXPECT_EQ(Registry().Elements.size(), 2u);
    // A second lookup returns the same object rather than a new one.
    EXPECT_EQ(&LookupElement(Registry(), "Unknown"), &created);

    // A reader expecting another kind gets nothing, and nothing is changed.
    EXPECT_EQ(LookupElementAs<SliderFloatElement>(Registry(), "Unknown"), nullptr);
    // "Known" holds a colour, so the bool reader gets null.
    EXPECT_EQ(LookupElementAs<BoolElement>(Registry(), "Known"), nullptr);
    EXPECT_NE(LookupElementAs<ColorElement>(Registry(), "Known"), nullptr);
    // None of the typed lookups created an entry.
    EXPECT_EQ(Registry().Elements.size(), 2u);
}

TEST_F(ElementRegistryTest, ComboTakesTheCallersItemsAndKeepsAnySelection)
{
    std::vector<std::string> items{"One", "Two"};
    // The items are moved in, leaving the caller's vector empty; selection 7 is stored as given
    // although only two items exist.
    AddComboElement(Registry(), "Choice", 7, std::move(items));
    EXPECT_TRUE(items.empty());
    const auto& combo = std::get<ComboElement>(Registry().Elements.at("Choice"));
    EXPECT_EQ(combo.Label, "Choice");
    EXPECT_EQ(combo.Selected, 7);
    EXPECT_EQ(combo.Items, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(ElementRegistryTest, LabelsAreOrderedByteWise)
{
    // The last label starts with byte 0xC3, above every ASCII byte, so it sorts last; capitals
    // sort before lower case, and "A b" sorts before "B" because 'A' < 'B'.
    for (const char* label : {"b", "B", "\xC3\xA9", "a", "A b"})
        AddBoolElement(Registry(), label, false);
    std::vector<std::string> keys;
    for (const auto& entry : Registry().Elements)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"A b", "B", "a", "b", "\xC3\xA9"}));
}

// The key pass, driven through real key events in headless frames.
class KeybindPassTest : public KitTest {
protected:
    // Registers a bool and enables its binding; the tests below use mode 0 for toggle and mode 1
    // for hold.
    BoolElement& Bound(const char* label, ImGuiKey key, int mode, bool value = false)
    {
        AddBoolElement(*gElementRegistry, label, value);
        auto& b = std::get<BoolElement>(gElementRegistry->Elements.at(label));
        b.KeybindEnabled = true;
        b.Bind = KeyBind{key, mode};
        return b;
    }
    // Sets the key state before the frame, so each call is exactly one frame of input followed by
    // one key pass.
    void Frame(ImGuiKey key, bool down)
    {
        Ui.Key(key, down);
        Ui.Frame([] { ProcessElementKeybinds(*gElementRegistry); });
    }
};

TEST_F(KeybindPassTest, TogglePressFlipsAndTheNextPressRestoresTheSavedValue)
{
    // A press flips the value and sets HoldActive; the release frame changes nothing.
    BoolElement& b = Bound("Toggle", ImGuiKey_F5, 0);
    Frame(ImGuiKey_F5, true);
    EXPECT_TRUE(b.Value);
    EXPECT_TRUE(b.HoldActive);
    Frame(ImGuiKey_F5, false);
    EXPECT_TRUE(b.Value);

    b.Value = false;  // the user switches it off; the next press restores rather than flips
    Frame(ImGuiKey_F5, true);
    EXPECT_FALSE(b.Value);
    // The restoring press clears HoldActive.
    EXPECT_FALSE(b.HoldActive);
    Frame(ImGuiKey_F5, false);

    // A held key counts again at the library's repeat delay.
    Frame(ImGuiKey_F5, true);
    EXPECT_TRUE(b.Value);
    // Counts held frames until a repeat flips the value back; the cap of 100 ends the loop if no
    // repeat ever comes.
    int held = 0;
    while (b.Value && held < 100) {
        Frame(ImGuiKey_F5, true);
        held++;
    }
    EXPECT_FALSE(b.HoldActive);
    // The held time matches the library's repeat delay to within one frame.
    EXPECT_NEAR(held * Ui.DeltaTime, ImGui::GetIO().KeyRepeatDelay, Ui.DeltaTime);
}

TEST_F(KeybindPassTest, HoldInvertsWhileDownAndRestoresOnRelease)
{
    // Hold mode with the value true: while G is down the value reads false and true is kept in
    // SavedValue.
    BoolElement& b = Bound("Hold", ImGuiKey_G, 1, true);
    for (int i = 0; i < 3; i++) {
        Frame(ImGuiKey_G, true);
        EXPECT_FALSE(b.Value) << "frame " << i;
        EXPECT_TRUE(b.SavedValue);
    }
    Frame(ImGuiKey_G, false);
    EXPECT_TRUE(b.Value);
    EXPECT_FALSE(b.HoldActive);
    // A second released frame keeps the restored value.
    Frame(ImGuiKey_G, false);
    EXPECT_TRUE(b.Value);
}

TEST_F(KeybindPassTest, SkipsDisabledBindingsKeyZeroAndOtherKinds)
{
    BoolElement& disabled = Bound("Disabled", ImGuiKey_H, 0);
    disabled.KeybindEnabled = false;
    // With key 0 in hold mode a pass that did not skip would restore the saved value.
    BoolElement& no_key = Bound("No key", ImGuiKey_None, 1, true);
    no_key.HoldActive = true;
    no_key.SavedValue = false;
    // A colour element shows that other kinds pass through the key pass untouched.
    AddColorElement(*gElementRegistry, "Colour", ImVec4(1, 0, 0, 1));
    Frame(ImGuiKey_H, true);
    // With H down, the disabled binding did not flip, and the key-0 binding's value and hold state
    // are as set.
    EXPECT_FALSE(disabled.Value);
    EXPECT_TRUE(no_key.Value);
    EXPECT_TRUE(no_key.HoldActive);
}

}  // namespace
