/*
 * Checks the page table against a hand-written copy of every page, card and row, then draws pages
 * in a headless interface and checks the card windows, their sizes and their widgets' animation
 * records. ExpectedPages holds the reference in table order, and Describe turns each table row
 * into the same "kind:label" strings so the two compare as vectors. In the PagesTest fixture, Show
 * has to pick a page before RowCentre, Click or SwitchRecord are used, because they look up the
 * scene's current page and its card windows. Values and Changed snapshot the registry's on/off
 * values, so a test can show that a click flipped exactly what it meant to and nothing else.
 */
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checkbox_anim.h"
#include "element_registry.h"
#include "kit_button.h"
#include "kit_card.h"
#include "kit_checkbox.h"
#include "page_table.h"
#include "settings_catalogue.h"
#include "support/kit_fixture.h"
#include "support/page_scene.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

// The pages as the program shows them: rows are "item:<label>",
// "button:<label>" or "status" (the About page's administrator row).
struct ExpectedCard {
    // The card's title, which is also the name of its child window.
    std::string Title;
    // One "kind:label" string per row, top to bottom.
    std::vector<std::string> Rows;
};
struct ExpectedPage {
    int Section;
    int PageId;
    // Left and right column; an empty {} means that column has no cards.
    std::vector<ExpectedCard> Columns[2];
};

// Built once on first call. The order must match PageTable's, because the test below compares the
// two by index.
const std::vector<ExpectedPage>& ExpectedPages()
{
    static const std::vector<ExpectedPage> pages = {
        {0, 0,
         {{{"Free Optimizations",
            {"item:Clear Temp Files", "item:Flush DNS Cache", "item:Disable Startup Delay",
             "item:Disable Windows Tips", "item:Optimize Mouse", "item:Disable Sticky Keys"}},
           {"Actions", {"button:Run Selected", "button:Run All Free"}}},
          {{"Pro Optimizations",
            {"item:Disable Telemetry", "item:Disable Nagle Algorithm", "item:Set Timer 0.5ms",
             "item:Enable Game Mode", "item:Ultimate Performance", "item:Disable Core Parking"}},
           {"Pro Actions", {"button:Run All Pro"}}}}},
        {0, 1,
         {{{"System Information",
            {"item:Show Windows Version", "item:Show CPU Info", "item:Show GPU Info", "item:Show RAM Info"}}},
          {{"Status", {"item:Running as Administrator", "item:Pro Features Enabled"}}}}},
        {1, 0,
         {{{"Cleanup Options",
            {"item:Clear User Temp", "item:Clear Windows Temp", "item:Clear Prefetch", "item:Clear Thumbnail Cache",
             "item:Clear Windows Update Cache"}}},
          {{"Actions", {"button:Clean Now", "button:Flush DNS Cache"}}}}},
        {1, 1,
         {{{"Windows Services",
            {"item:Disable Superfetch/SysMain", "item:Disable Windows Search Indexing",
             "item:Disable Print Spooler", "item:Disable Xbox Services"}}},
          {{"Note", {"item:Requires restart to apply"}}}}},
        {1, 2,
         {{{"Power Settings",
            {"item:Ultimate Performance Plan", "item:Disable Hibernation", "item:Disable Fast Startup",
             "item:Disable Power Throttling"}}},
          {}}},
        {1, 3,
         {{{"Network Tweaks",
            {"item:Disable Nagle Algorithm", "item:Optimize TCP Settings", "item:Disable Network Throttling",
             "item:Disable WiFi Sense"}}},
          {{"Effect", {"item:Lower network latency"}}}}},
        {1, 4,
         {{{"GPU Optimizations",
            {"item:Enable Hardware GPU Scheduling", "item:Enable MSI Mode for Devices",
             "item:Disable Fullscreen Optimizations", "item:Disable Game DVR"}}},
          {}}},
        {1, 5,
         {{{"Memory Tweaks",
            {"item:Disable Memory Compression", "item:Optimize Page File", "item:Clear Standby List",
             "item:Disable UWP Swap File"}}},
          {{"Actions", {"button:Clear Standby List Now"}}}}},
        {1, 6,
         {{{"Game Mode",
            {"item:Enable Game Mode", "item:Game Priority Boost", "item:Disable Core Parking",
             "item:Set Timer to 0.5ms"}}},
          {}}},
        {1, 7,
         {{{"Mouse Settings", {"item:Disable Mouse Acceleration", "item:Enable Raw Input"}},
           {"Keyboard Settings",
            {"item:Disable Sticky Keys", "item:Disable Filter Keys", "item:Enable NumLock on Startup"}}},
          {}}},
        {1, 8,
         {{{"Xbox Features",
            {"item:Disable Xbox Game Bar", "item:Disable Xbox Services", "item:Disable Game DVR Recording"}}},
          {}}},
        {2, 0,
         {{{"Telemetry Settings",
            {"item:Disable Windows Telemetry", "item:Disable Diagnostic Data", "item:Disable Connected Experiences",
             "item:Disable Cortana", "item:Disable Web Search in Start"}}},
          {}}},
        {2, 1,
         {{{"Tracking Settings",
            {"item:Disable Activity History", "item:Disable Advertising ID", "item:Disable Location Tracking"}}},
          {}}},
        {2, 2,
         {{{"Background Apps", {"item:Disable Background Apps", "item:Disable OneDrive", "item:Disable Cloud Sync"}}},
          {}}},
        {3, 0,
         {{{"Corvane Optimizer", {"item:Version 1.0.0", "item:Maximum Performance", "item:Zero Bloat"}},
           {"System", {"status"}}},
          {{"Links", {"button:Visit Website", "button:Discord Server", "button:Report Bug"}}}}},
    };
    return pages;
}

// A status row with a label gives a string that no expected page holds, so such a row fails the
// comparison; "?" covers a Kind outside the three cases.
std::string Describe(const PageRow& row)
{
    switch (row.Kind) {
    case PageRow_Item: return std::string("item:") + row.Label;
    case PageRow_Button: return std::string("button:") + row.Label;
    case PageRow_Status: return row.Label == nullptr ? "status" : "status with a label";
    }
    return "?";
}

// The unscaled row heights the layout uses. The tests add a further 15 for the gap after each row.
float RowHeight(const PageRow& row)
{
    return row.Kind == PageRow_Button ? 30.0f : 15.0f;
}

TEST(PageTable, HoldsEveryPageWithItsColumnsCardsAndRowsInOrder)
{
    const std::span<const Page> table = PageTable();
    const std::vector<ExpectedPage>& expected = ExpectedPages();
    // Asserted rather than expected, so that expected[p] below stays in range.
    ASSERT_EQ(table.size(), expected.size());
    for (size_t p = 0; p < table.size(); p++) {
        const Page& page = table[p];
        EXPECT_EQ(page.Section, expected[p].Section) << p;
        EXPECT_EQ(page.PageId, expected[p].PageId) << p;
        for (int c = 0; c < 2; c++) {
            const std::vector<ExpectedCard>& cards = expected[p].Columns[c];
            // Asserted, because page.Columns[c][k] is indexed up to the expected count.
            ASSERT_EQ(page.Columns[c].size(), cards.size()) << p << " column " << c;
            for (size_t k = 0; k < cards.size(); k++) {
                EXPECT_EQ(page.Columns[c][k].Title, cards[k].Title);
                std::vector<std::string> rows;
                for (const PageRow& row : page.Columns[c][k].Rows)
                    rows.push_back(Describe(row));
                EXPECT_EQ(rows, cards[k].Rows) << cards[k].Title;
            }
        }
    }
    // A status row has no label of its own; its label comes from the administrator flag.
    EXPECT_STREQ(PageRowLabel(PageRow{PageRow_Status, nullptr}, true), "Running as Administrator");
    EXPECT_STREQ(PageRowLabel(PageRow{PageRow_Status, nullptr}, false), "Standard User Mode");
}

// Cards of one title in one window are one child window: two on one page
// would begin it twice in a frame. Every page of the sidebar's tree has a
// page; other pairs have none.
TEST(PageTable, TitlesAreUniquePerPageAndEveryTreePageIsFound)
{
    for (const Page& page : PageTable()) {
        // The set is per page: a title may repeat across pages ("Actions" appears on three) but
        // not within one.
        std::set<std::string> titles;
        for (const std::span<const PageCard>& column : page.Columns)
            for (const PageCard& card : column)
                EXPECT_TRUE(titles.insert(card.Title).second) << page.Section << "/" << page.PageId << " " << card.Title;
    }

    const std::vector<Section> sections = DefaultSections();
    int tree_pages = 0;
    for (int s = 0; s < static_cast<int>(sections.size()); s++)
        for (const SubSection& sub : sections[s].SubSections)
            for (const SubSection& leaf : sub.HasChildren ? sub.Children : std::vector<SubSection>{sub}) {
                EXPECT_NE(FindPage(s, leaf.PageId), nullptr) << sections[s].Name << " " << leaf.Name;
                tree_pages++;
            }
    // Every leaf was found above; an equal count means the table holds no page beyond the tree's,
    // unless two leaves name the same page.
    EXPECT_EQ(tree_pages, static_cast<int>(PageTable().size()));
    // A page id just past the last, an unused page id, a section past the last, a negative
    // section, and a missing page in a used section all have to give null.
    for (const auto& [section, page_id] : {std::pair{1, 9}, {0, 2}, {4, 0}, {-1, 0}, {3, 1}})
        EXPECT_EQ(FindPage(section, page_id), nullptr) << section << "/" << page_id;
}

class PagesTest : public KitTest {
protected:
    PageScene Scene;

    // Styles are scaled and elements registered before any frame, so rows find their values. The
    // mouse starts at (900, 700), away from any card, so the first frames see no hover.
    void SetUp() override
    {
        KitTest::SetUp();
        ApplyStyleScale();
        RegisterElements(*gElementRegistry);
        Ui.MoveMouse(ImVec2(900, 700));
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Ui.Frame([this] { Scene.Draw(); });
    }
    void Show(int section, int page_id)
    {
        Scene.Section = section;
        Scene.PageId = page_id;
        Frames(3);  // new cards settle on their heights
    }
    // The mouse arrives a frame before the press, and the press and the release each get a frame.
    // Afterwards the mouse is parked away again, so later frames see no hover.
    void Click(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frames(1);
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frames(1);
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frames(1);
        Ui.MoveMouse(ImVec2(900, 700));
    }
    // Where row `index` of a card of the page shown lies.
    ImVec2 RowCentre(const char* title, int index)
    {
        const Page* page = FindPage(Scene.Section, Scene.PageId);
        if (page == nullptr) {
            ADD_FAILURE() << "no page " << Scene.Section << "/" << Scene.PageId;
            return ImVec2(0, 0);
        }
        for (const std::span<const PageCard>& column : page->Columns)
            for (const PageCard& card : column)
                if (std::strcmp(card.Title, title) == 0) {
                    const ImGuiWindow* window = Scene.CardWindow(title);
                    // The break ends the search in this column; since titles are unique per page,
                    // the failure below then reports the card.
                    if (window == nullptr)
                        break;
                    // The first row starts 15 below the window's top, and each earlier row adds
                    // its height plus a 15 gap. For example, row 1 of "Pro Optimizations": y =
                    // top+15, plus 15+15 for row 0, gives top+45; half of 15 more gives a centre
                    // at top+52.5, 40 in from the left edge.
                    float y = window->Pos.y + 15;
                    for (int i = 0; i < index; i++)
                        y += RowHeight(card.Rows[i]) + 15;
                    return ImVec2(window->Pos.x + 40, y + RowHeight(card.Rows[index]) / 2);
                }
        ADD_FAILURE() << "no card " << title;
        return ImVec2(0, 0);
    }
    CheckboxAnim& SwitchRecord(const char* title, const char* label)
    {
        const ImGuiWindow* window = Scene.CardWindow(title);
        if (window == nullptr)
            ADD_FAILURE() << "no card " << title;
        // Records are keyed by the label hashed with the card window's ID as seed, so the same
        // label in two cards has two records. When there is no window, seed 0 is used after the
        // failure has been reported.
        return FindAnimRecord<CheckboxAnim>(ImHashStr(label, 0, window != nullptr ? window->ID : 0));
    }
    static bool Value(const char* label)
    {
        // at() throws for a label that is not registered, and std::get throws if the element is
        // not a BoolElement.
        return std::get<BoolElement>(gElementRegistry->Elements.at(label)).Value;
    }
    // Every on/off value of the registry by label.
    static std::map<std::string, bool> Values()
    {
        std::map<std::string, bool> values;
        // Elements of other kinds are left out of the snapshot.
        for (const auto& [label, element] : gElementRegistry->Elements)
            if (const BoolElement* on_off = std::get_if<BoolElement>(&element))
                values[label] = on_off->Value;
        return values;
    }
    // The labels whose values differ from `before`.
    static std::vector<std::string> Changed(const std::map<std::string, bool>& before)
    {
        std::vector<std::string> changed;
        for (const auto& [label, value] : Values()) {
            const auto it = before.find(label);
            // A label that appeared after `before` was taken counts as changed too, so a value
            // created by drawing would show up here.
            if (it == before.end() || it->second != value)
                changed.push_back(label);
        }
        return changed;
    }
    // The names of the card windows begun in the last frame.
    static std::set<std::string> CardWindowsDrawn()
    {
        std::set<std::string> names;
        // Only windows still active in the last frame count, so a card window left over from an
        // earlier page is ignored.
        for (ImGuiWindow* window : GImGui->Windows)
            if (window->Active && std::strstr(window->Name, "content_child") != nullptr)
                names.insert(window->Name);
        return names;
    }
};

// Each card lies in its column, one under the other 12 apart, half the row
// wide; each row is a switch or a button under its own label in the card.
TEST_F(PagesTest, EveryPageDrawsItsCardsInTheirColumnsWithTheirRows)
{
    for (const bool admin : {false, true}) {
        gUiState->IsAdmin = admin;
        for (const Page& page : PageTable()) {
            Show(page.Section, page.PageId);
            const std::string where = std::to_string(page.Section) + "/" + std::to_string(page.PageId);
            size_t cards = 0;
            for (int c = 0; c < 2; c++) {
                // Both columns start 12 down. The left column is at x 12, and the right at
                // 12+312+12 = 336.
                float y = 12;
                for (const PageCard& card : page.Columns[c]) {
                    cards++;
                    const ImGuiWindow* window = Scene.CardWindow(card.Title);
                    ASSERT_NE(window, nullptr) << where << " " << card.Title;
                    EXPECT_TRUE(window->Active) << where << " " << card.Title;
                    EXPECT_EQ(window->Pos, ImVec2(c == 0 ? 12.0f : 12 + 312 + 12, y)) << where << " " << card.Title;
                    EXPECT_EQ(window->Size.x, 312) << where << " " << card.Title;
                    // Starting at 30-15 makes the total 15 padding above and below plus 15 between
                    // rows. For example, two buttons: 15 + (30+15) + (30+15) = 105.
                    float height = 30 - 15;
                    for (const PageRow& row : card.Rows) {
                        const char* label = PageRowLabel(row, admin);
                        // Every row must have a record under its shown label in this card. A
                        // button row needs a button record, and item and status rows both need
                        // switch records.
                        const auto it = gWidgetAnimMap->Records.find(ImHashStr(label, 0, window->ID));
                        ASSERT_NE(it, gWidgetAnimMap->Records.end()) << where << " " << label;
                        EXPECT_EQ(it->second.Kind, row.Kind == PageRow_Button ? AnimRecordKind<ButtonAnim>()
                                                                               : AnimRecordKind<CheckboxAnim>())
                            << where << " " << label;
                        height += RowHeight(row) + 15;
                    }
                    EXPECT_EQ(window->Size.y, height) << where << " " << card.Title;
                    // The next card in the column begins 12 below this one.
                    y += height + 12;
                }
            }
            // No card window other than this page's may be active.
            EXPECT_EQ(CardWindowsDrawn().size(), cards) << where;
        }
    }

    // A pair with no page draws nothing.
    Show(1, 9);
    EXPECT_TRUE(CardWindowsDrawn().empty());
    // The cursor never moved past its start, so nothing was laid out in the content window.
    EXPECT_EQ(Scene.Content->DC.CursorMaxPos, Scene.Content->DC.CursorStartPos);
}

TEST_F(PagesTest, AClickOnARowFlipsTheValueEveryPageShows)
{
    Show(0, 0);
    // Every value starts off.
    ASSERT_FALSE(Value("Disable Nagle Algorithm"));
    // Row 1 of "Pro Optimizations" is "Disable Nagle Algorithm".
    Click(RowCentre("Pro Optimizations", 1));
    EXPECT_TRUE(Value("Disable Nagle Algorithm"));
    Frames(60);
    // After 60 frames the knob has reached the on position at 10; 0 is off.
    EXPECT_NEAR(SwitchRecord("Pro Optimizations", "Disable Nagle Algorithm").KnobX, 10, 1e-3f);

    // The Network page shows it on, and flips it back for both.
    Show(1, 3);
    // The Network page's switch has a record of its own, and that record starts from the shared
    // value.
    Frames(60);
    EXPECT_NEAR(SwitchRecord("Network Tweaks", "Disable Nagle Algorithm").KnobX, 10, 1e-3f);
    Click(RowCentre("Network Tweaks", 0));
    EXPECT_FALSE(Value("Disable Nagle Algorithm"));
    Show(0, 0);
    Frames(60);
    EXPECT_NEAR(SwitchRecord("Pro Optimizations", "Disable Nagle Algorithm").KnobX, 0, 1e-3f);
}

TEST_F(PagesTest, ButtonsChangeNoValue)
{
    for (const Page& page : PageTable()) {
        Show(page.Section, page.PageId);
        const std::map<std::string, bool> before = Values();
        // Clicking the buttons must not add entries to the search order.
        const size_t order = gElementRegistry->Order.size();
        for (const std::span<const PageCard>& column : page.Columns)
            for (const PageCard& card : column)
                for (size_t i = 0; i < card.Rows.size(); i++)
                    if (card.Rows[i].Kind == PageRow_Button)
                        Click(RowCentre(card.Title, static_cast<int>(i)));
        // Compared against an empty vector, so a failure lists the labels that changed.
        EXPECT_EQ(Changed(before), std::vector<std::string>{}) << page.Section << "/" << page.PageId;
        EXPECT_EQ(gElementRegistry->Order.size(), order);
    }
}

// Labels the catalogue does not register get their own off value on first
// sight, outside the search order; the About page's status row follows the
// administrator flag and shares the value of its label.
TEST_F(PagesTest, UnregisteredLabelsStayOffAndOutsideTheOrderAndTheStatusRowFollowsTheFlag)
{
    // Taken before the Notes and About pages are drawn, since drawing them meets the unregistered
    // labels.
    const size_t order = gElementRegistry->Order.size();
    Show(1, 1);
    Show(3, 0);
    // "Standard User Mode" is the status row's label while the administrator flag is off.
    const char* const unregistered[] = {"Requires restart to apply", "Version 1.0.0", "Maximum Performance",
                                        "Zero Bloat", "Standard User Mode"};
    for (const char* label : unregistered) {
        EXPECT_FALSE(Value(label)) << label;
        for (const ElementRef& ref : gElementRegistry->Order)
            EXPECT_NE(ref.Name, label);
    }
    EXPECT_EQ(gElementRegistry->Order.size(), order);

    // Row 2 of "Corvane Optimizer" is "Zero Bloat".
    Click(RowCentre("Corvane Optimizer", 2));
    EXPECT_TRUE(Value("Zero Bloat"));
    EXPECT_FALSE(Value("Maximum Performance"));
    // Here the registry's key is the whole sentence, so it keeps its own value apart from the row
    // labels.
    EXPECT_TRUE(std::get<BoolElement>(gElementRegistry->Elements.at("Maximum Performance. Zero Bloat.")).Value)
        << "the search-only item is another value";

    // The System card's only row is the status row.
    Click(RowCentre("System", 0));
    EXPECT_TRUE(Value("Standard User Mode"));
    EXPECT_FALSE(Value("Running as Administrator"));
    gUiState->IsAdmin = true;
    // One frame lets the status row take its administrator label before the click.
    Frames(1);
    Click(RowCentre("System", 0));
    EXPECT_TRUE(Value("Running as Administrator"));
    Show(0, 1);
    Frames(60);
    // The Dashboard's Status card shows the same label, so it reads the value set on the About
    // page.
    EXPECT_NEAR(SwitchRecord("Status", "Running as Administrator").KnobX, 10, 1e-3f);
}

// The "Actions" cards of three pages are one record and one child window: a
// page change starts the card from its namesake's height.
TEST_F(PagesTest, TheActionsCardsAreOneCardAndOneWindow)
{
    Show(0, 0);
    ImGuiWindow* quick = Scene.CardWindow("Actions");
    ASSERT_NE(quick, nullptr);
    // The padding, two buttons and the gap between them.
    EXPECT_EQ(quick->Size.y, 30 + 30 + 15 + 30);
    Show(1, 0);
    // The same title under the same content window gives the same child window on the Cleanup
    // page.
    EXPECT_EQ(Scene.CardWindow("Actions"), quick);
    // The page changes without Show, so the card's first frame on the new page can be checked on
    // its own.
    Scene.PageId = 5;  // Memory: one button
    Frames(1);
    EXPECT_EQ(Scene.CardWindow("Actions"), quick);
    // In its first frame the card keeps its namesake's height of 105; it settles on the new height
    // a frame or two later.
    EXPECT_EQ(quick->Size.y, 105);
    Frames(2);
    EXPECT_EQ(quick->Size.y, 30 + 30);
    // The card's record is keyed by its title hashed with the content window's ID, which is why
    // all the "Actions" cards share one.
    EXPECT_EQ(FindAnimRecord<CardAnim>(ImHashStr("Actions", 0, Scene.Content->ID)).Height, 60);
}

// In the frame a fade reaches 0 the page's windows skip their items: every
// row of a card gets the same rectangle, and none of them may take a click.
TEST_F(PagesTest, AClickInTheFrameTheFadeIsAtZeroFlipsNothing)
{
    Show(0, 0);
    const std::map<std::string, bool> before = Values();
    // The mouse arrives a frame before the press, so the row is hovered when the press comes.
    Ui.MoveMouse(RowCentre("Free Optimizations", 0));
    Frames(1);
    Scene.Alpha = 0;
    // The scene's alpha and the kit's page alpha are set together, as a page fade would set them.
    gUiState->Kit.PageAlpha = 0;
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frames(1);
    const ImGuiWindow* card = Scene.CardWindow("Free Optimizations");
    ASSERT_NE(card, nullptr);
    // The fade at 0 made the card skip its items in the frame that held the press.
    EXPECT_TRUE(card->SkipItems);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Scene.Alpha = 1;
    gUiState->Kit.PageAlpha = 1;
    // The release and the following frame come after the fade is back at 1, so a late click would
    // still have had its chance.
    Frames(2);
    EXPECT_EQ(Changed(before), std::vector<std::string>{});
}

}  // namespace
