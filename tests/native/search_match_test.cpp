#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "element_registry.h"
#include "search_match.h"
#include "settings_catalogue.h"
#include "support/kit_fixture.h"

namespace {

TEST(SearchMatch, CaseFoldingAndBytes)
{
    struct Case {
        const char* name;
        const char* query;
        bool found;
    };
    const Case cases[] = {
        {"Disable Game DVR", "game", true},
        {"Disable Game DVR", "GAME dvr", true},
        {"Disable Game DVR", "dvr ", false},          // past the end
        {"Disable Game DVR", "Disable Game DVR!", false},  // longer than the name
        {"Disable Game DVR", "gamedvr", false},       // not contiguous
        {"Disable Game DVR", "", true},
        {"", "", true},
        {"", "a", false},
        // Bytes above 0x7F match only themselves: "É" (C3 89) is no "é" (C3 A9).
        {"Caf\xC3\xA9 Mode", "caf\xC3\xA9", true},
        {"Caf\xC3\xA9 Mode", "CAF\xC3\x89", false},
        {"Caf\xC3\xA9 Mode", "\xA9 m", true},
        {"\xFF\xFE", "\xFF", true},
        // No folding beyond the letters: '@' and '`' sit next to 'A' and 'a'.
        {"A@", "a`", false},
        {"[z]", "{z}", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContainsFolded(c.name, c.query), c.found) << '"' << c.name << "\" / \"" << c.query << '"';
}

std::vector<std::string> Matches(const ElementRegistry& registry, std::string_view query)
{
    std::vector<std::string> names;
    ForEachSearchMatch(registry, query, [&](const ElementRef& entry) { names.push_back(entry.Name); });
    return names;
}

// Registration order, a name registered twice listed twice, nothing for an
// empty query.
TEST(SearchMatch, ListsRegistrationsInOrder)
{
    ElementRegistry registry;
    AddBoolElement(registry, "Disable Cortana", false);
    AddBoolElement(registry, "Enable Game Mode", false);
    AddBoolElement(registry, "Disable Game DVR", false);
    AddBoolElement(registry, "Enable Game Mode", false);
    EXPECT_EQ(Matches(registry, "GAME"),
              (std::vector<std::string>{"Enable Game Mode", "Disable Game DVR", "Enable Game Mode"}));
    EXPECT_EQ(Matches(registry, "disable"), (std::vector<std::string>{"Disable Cortana", "Disable Game DVR"}));
    EXPECT_TRUE(Matches(registry, "").empty());
    EXPECT_TRUE(Matches(registry, "xyz").empty());
}

class SearchCatalogueTest : public KitTest {};

TEST_F(SearchCatalogueTest, TheCustomAccentSwitchComesRightBeforeTheColour)
{
    RegisterElements(*gElementRegistry);
    EXPECT_EQ(Matches(*gElementRegistry, "accent color"), (std::vector<std::string>{"Custom Accent Color", "Accent Color"}));
}

}  // namespace
