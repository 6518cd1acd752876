// The dialog in a real window: its frame, its keys, its fields and its list.
#include "core/dialog_template.h"
#include "core/resource_constants.h"
#include "support/on_screen.h"
#include "support/resources.h"

#include <fstream>

class Dialog : public OnScreen {
protected:
    static constexpr unsigned long white = 0xFFFFFF;

    // The program draws in its own time, so the pixel is read again and again until it has the
    // colour or eventually() gives up.
    bool turns(Point spot, unsigned long colour)
    {
        return eventually([&] { return desktop.colourAt(at(spot)) == colour; });
    }

    // The list covers the gap below the slot field.
    bool listOpens()
    {
        // The gap shows the first item, which is white, or highlighted if it is the chosen one, so
        // either colour means that the list is open.
        return eventually([this] { return colourOfGap() == white || colourOfGap() == highlight; });
    }

    bool listCloses()
    {
        // Both pixels are read anew on each try, so no fixed background colour is assumed.
        return eventually(
            [this] { return colourOfGap() == desktop.colourAt(at(spot::background)); });
    }

private:
    unsigned long colourOfGap() { return desktop.colourAt(at(spot::item(0))); }
};
ON_BOTH_DESKTOPS(Dialog);

TEST(Start, WithoutADisplaySaysSoInOneLine)
{
    Process program({CORVANE_BUILD "/corvane"}, {{"DISPLAY", ""}});
    EXPECT_EQ(program.exitStatus(), 1);
    // The pattern must match the whole output, and its [^\n] parts cannot cross a line end, so a
    // second line would fail the test.
    EXPECT_THAT(program.errors(), testing::MatchesRegex("corvane: [^\n]*set DISPLAY[^\n]*\n"));
}

TEST(Font, FitsEveryTextIntoItsControl)
{
    const Desktop desktop(Desktop::Kind::bare);
    // FLTK reads its preferences from below HOME, so an empty folder keeps the settings of whoever
    // runs the tests out of the measurement.
    const TemporaryFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("DISPLAY", desktop.displayName().c_str(), 1);
    ASSERT_TRUE(display::connect("test"));

    // The bounds are those of the stored template, so a changed text, font or control size shows
    // up here before it is cut off on the screen.
    const display::Layout layout = core::readDialogTemplate(storedResource(RT_DIALOG, 102)).value();
    for (const display::Control& control : layout.controls) {
        SCOPED_TRACE(testing::PrintToString(control.text));
        EXPECT_LE(display::textWidth(control.text), control.bounds.width);
        EXPECT_LE(display::lineHeight(), control.bounds.height);
    }
}

TEST_P(Dialog, OpensCentredWithItsIconAndIsDraggedByItsCaptionOnly)
{
    start();
    const Point size = desktop.size(dialog);
    // Each half is rounded down by itself. A window 101 wide on a screen 800 wide would start at
    // 400 - 50 = 350, whereas (800 - 101) / 2 gives 349.
    const Point origin{Desktop::screenSize.x / 2 - size.x / 2,
                       Desktop::screenSize.y / 2 - size.y / 2};
    EXPECT_EQ(desktop.origin(dialog), origin);
    EXPECT_TRUE(origin.x >= 0 && origin.y >= 0);
    // The property holds a width, a height and then one item for each pixel, so 1026 items mean a
    // single image of 32 by 32.
    EXPECT_EQ(desktop.property(dialog, "_NET_WM_ICON").size(), 2 + 32 * 32);
    EXPECT_TRUE(turns({15, 13}, 0xFF0000)) << "the icon in the caption";

    // The first drag must do nothing and the second must move the window by exactly its own
    // distance, so the one check after both covers both.
    desktop.drag(at(spot::background), at(spot::background) + Point{30, 30});
    desktop.drag(at(spot::caption), at(spot::caption) + Point{-70, 45});
    EXPECT_EQ(desktop.origin(dialog), (origin + Point{-70, 45}));

    if (GetParam() == Desktop::Kind::managed) {
        EXPECT_THAT(desktop.property(dialog, "_NET_WM_STATE"),
                    testing::Not(testing::Contains(desktop.atom("_NET_WM_STATE_SKIP_TASKBAR"))));
    }
}

TEST_P(Dialog, EndsInEachOfItsWays)
{
    // Each way gets a program of its own, since the one before has ended it. The map runs them in
    // the order of their names, not in the order written here.
    const std::map<std::string, std::function<void()>> ways{
        {"Enter in the slot field", [this] { desktop.press("Return"); }},
        {"the keypad's Enter in the time-out", [this] { desktop.press("Tab x KP_Enter"); }},
        {"Esc on a button", [this] { desktop.press("Tab Tab Escape"); }},
        {"the caption's OK", [this] { click(spot::captionOk); }},
        {"the close box", [this] { click(spot::closeBox); }},
        {"the desktop", [this] { desktop.requestClose(dialog); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        start();
        way();
        expectCleanExit();
    }
}

TEST_P(Dialog, TabGoesRoundTheEightStopsBothWaysWhateverFltkPrefers)
{
    const TemporaryFolder home;
    std::filesystem::create_directories(home.path() / ".fltk/fltk.org");
    // These settings turn the focus rectangle off and arrow-key navigation on. The test expects
    // the rectangle all the same.
    std::ofstream(home.path() / ".fltk/fltk.org/fltk.prefs")
        << "; FLTK\n; skips\n; three lines\n[./options]\nVisibleFocus:0\nArrowFocus:1\n";
    start({{"HOME", home.path()}});
    desktop.press("1 Tab 2 Tab");
    EXPECT_TRUE(eventually([this] { // of two neighbours on the dotted line, one is black
        const Point edge = at({spot::config.x, 139});
        return !desktop.colourAt(edge) || !desktop.colourAt(edge + Point{1, 0});
    })) << "the focus rectangle";
    // From the Config button, the third stop, five Tabs lead to the status field, the eighth,
    // where 3 is typed. One more goes round to the slot field with its 1, and shift+Tab goes back
    // to the 3.
    desktop.press("Tab Tab Tab Tab Tab 3 Tab");
    EXPECT_EQ(desktop.copyAll(), "1");
    desktop.press("shift+Tab");
    EXPECT_EQ(desktop.copyAll(), "3");
    desktop.press("Tab Tab 9"); // Tab selects what is there
    EXPECT_EQ(desktop.copyAll(), "9");
}

TEST_P(Dialog, FieldsEditOneLineOfAnyText)
{
    start();
    // The field goes from "bc" to "abc" and "abcd". ctrl+j adds no line, "cd" is cut, and pasting
    // it at the front of "ab" gives "cdab".
    desktop.press("Tab b c Home a End d ctrl+j shift+Left shift+Left ctrl+x Home ctrl+v");
    EXPECT_EQ(desktop.copyAll(), "cdab");

    // copyAll() leaves everything selected, so End is needed to keep the text: it becomes "cdab
    // e", and f then replaces the word "cdab".
    desktop.press("End space e");
    desktop.multipleClick(at({200, spot::timeout.y}), 2); // selects the first word
    desktop.press("f");
    EXPECT_EQ(desktop.copyAll(), "f e");

    const std::string line = "\u00E9\U0001F600%s@" + std::string(5000, '7');
    desktop.paste(line + "\r\nsecond line");
    EXPECT_EQ(desktop.copyAll(), line);
}

TEST_P(Dialog, SlotFieldTakesOnlyWhatFits)
{
    start();
    // Twelve digits fit. The last three are refused, and so is the 9 at the front, which must not
    // push out a digit at the end.
    desktop.press("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 Home 9");
    EXPECT_EQ(desktop.copyAll(), "123456789012");

    // The 1 replaces the selected text, and Left puts the caret between 1 and 2. Ten of the pasted
    // zeros fill the field up to twelve characters.
    desktop.press("1 2 Left");
    desktop.paste(std::string(100'000, '0'));
    EXPECT_EQ(desktop.copyAll(), "100000000002");
}

TEST_P(Dialog, SlotListFollowsTheKeys)
{
    start();
    // The steps build on each other. Typing replaces the text, as copyAll() leaves it selected.
    // Escape takes back the two steps up and closes only the list. 42 is no item, so Down then
    // starts at 0.
    const std::pair<std::string, std::string> steps[] = {
        {"Down", "0"},
        {"Up", "0"},
        {"Down Down Down Up", "2"},
        {"6 Down Down", "7"},
        {"F4 Up Return", "6"},
        {"alt+Down Up Up Escape", "6"},
        {"F4 4 2 KP_Enter", "42"},
        {"F4 Down Tab shift+Tab", "0"},
        {"F4 Down F4", "1"},
    };
    for (const auto& [keys, text] : steps) {
        SCOPED_TRACE(keys);
        desktop.press(keys);
        // A failure ends the test here, because every later step starts from this text and from a
        // closed list.
        ASSERT_EQ(desktop.copyAll(), text);
        ASSERT_TRUE(listCloses());
    }
}

TEST_P(Dialog, SlotListFollowsThePointer)
{
    start();
    click(spot::arrow);
    ASSERT_TRUE(listOpens());
    desktop.movePointer(at(spot::item(7)));
    EXPECT_TRUE(turns(spot::item(7), highlight));
    click(spot::item(5));
    EXPECT_TRUE(listCloses());
    EXPECT_EQ(desktop.copyAll(), "5");

    click(spot::arrow);
    // Return takes the item under the pointer, although no key has moved the choice there.
    desktop.movePointer(at(spot::item(6)));
    desktop.press("Return");
    EXPECT_EQ(desktop.copyAll(), "6");

    // The button goes down on the arrow and comes up on the item, so one movement opens the list
    // and chooses.
    desktop.drag(at(spot::arrow), at(spot::item(2)));
    EXPECT_EQ(desktop.copyAll(), "2");

    // A click on any of these closes the list and leaves the 2 as it was.
    for (const Point elsewhere : {spot::arrow, spot::slot, spot::status}) {
        click(spot::arrow);
        ASSERT_TRUE(listOpens());
        click(elsewhere);
        EXPECT_TRUE(listCloses());
        EXPECT_EQ(desktop.copyAll(), "2");
    }
}

TEST_P(Dialog, SlotListOpensUnscrolledWhateverCameBefore)
{
    for (const char* keys : {"3 F4", "7 F4", "Down Down Down F4"}) {
        SCOPED_TRACE(keys);
        start();
        desktop.press(keys);
        // The click is in the arrow's column at the height of the first row. A scrolled list would
        // yield another item, and a scroll bar would take the click for itself.
        click({spot::arrow.x, spot::item(0).y}); // where a scroll bar would be
        EXPECT_EQ(desktop.copyAll(), "0");
        end();
    }
}

TEST_P(Dialog, IsWhateverTheResourcesDescribeAndNeedsNoIcon)
{
    // This program is built with a list of a, b and c and without an icon, so the items must come
    // from the resources and not from the code.
    start({}, CORVANE_BUILD "/tests/corvane_no_icon");
    for (const char* item : {"a", "b", "c"}) {
        desktop.press("Down");
        EXPECT_EQ(desktop.copyAll(), item);
    }
}
