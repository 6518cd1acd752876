// The five buttons and their message boxes, in the real executable.
#include "support/on_screen.h"
#include "support/recorder.h"

#include <algorithm>
#include <thread>

using testing::ElementsAre;

class Buttons : public OnScreen {
protected:
    // Every call is to answer with `result`. The second value comes back as the time-out; being
    // above 2,147,483,647, it shows whether the dialog treats the number as unsigned.
    void startRecording(std::uint32_t result)
    {
        sdk.answerWith(result, 4'000'000'000);
        start(sdk.environment());
    }

    // From the lowest to the highest, so the last one is the box on top.
    std::vector<Desktop::WindowId> boxes() { return desktop.windows("mervale"); }

    // Clicks a button that fails, and returns its box once that has the keyboard.
    Desktop::WindowId fail(Point button)
    {
        // Counted before the click, so that this also works while other boxes are open.
        const std::size_t before = boxes().size();
        click(button);
        EXPECT_TRUE(eventually([&] { return boxes().size() == before + 1; }) &&
                    getsKeyboard(boxes().back()));
        return desktop.keyboardWindow();
    }

    // The button is centred near the lower edge; this point lies 30 pixels above it.
    Point okButtonOf(Desktop::WindowId box)
    {
        const Point size = desktop.size(box);
        return desktop.origin(box) + Point{size.x / 2, size.y - 30};
    }

    Recorder sdk;
};
ON_BOTH_DESKTOPS(Buttons);

TEST_P(Buttons, AndAllAroundThemShowTheirTexts)
{
    struct Text {
        const char* name;
        Area area; // in its window
        Point ink;
    };
    // Compares the extent of the ink, not the pixels, and keeps trying because the program paints
    // in its own time. A failed ASSERT leaves only this lambda; the test goes on.
    const auto expectWhole = [this](Desktop::WindowId window, const std::vector<Text>& texts) {
        for (const Text& text : texts) {
            Point ink;
            ASSERT_TRUE(eventually([&] { // give or take the smoothing of the letters' edges
                ink = desktop.inkIn({desktop.origin(window) + text.area.origin, text.area.size});
                return std::abs(ink.x - text.ink.x) <= 2 && std::abs(ink.y - text.ink.y) <= 1;
            })) << text.name
                << " measures " << ink.x << " by " << ink.y;
        }
    };
    // As a status, 0 is a valid answer and shows as "Disable". As the result of Config it is a
    // failure, which brings up the box measured at the end.
    startRecording(0);
    desktop.press("3 Tab 2 5");
    click(spot::readStatus);
    expectWhole(dialog, {{"corvane", {{26, 5}, {200, 21}}, {56, 8}},
                         {"the caption's OK", {{298, 8}, {27, 15}}, {19, 10}},
                         {"Slot", {{10, 55}, {170, 24}}, {26, 11}},
                         {"WDT Time Out", {{10, 97}, {176, 24}}, {156, 12}},
                         {"Config WDT", {{26, 142}, {130, 19}}, {83, 14}},
                         {"3", {{190, 53}, {100, 22}}, {7, 10}},
                         {"25", {{190, 96}, {100, 22}}, {16, 10}},
                         {"Disable", {{190, 225}, {100, 22}}, {51, 11}}});

    click(spot::arrow);
    // Each item is 17 pixels high and the first begins at 80, so item 3 begins at 80 + 3 * 17 =
    // 131 and item 4 at 148. The highlighted one is measured apart from the others because its
    // colours differ.
    expectWhole(dialog, {{"items 0 to 2", {{189, 80}, {142, 51}}, {7, 44}},
                         {"the highlighted 3", {{189, 131}, {142, 17}}, {7, 10}},
                         {"items 4 to 7", {{189, 148}, {142, 68}}, {7, 61}}});

    // Closes only the list; the dialog has to remain for the next click.
    desktop.press("Escape");
    expectWhole(fail(spot::config), {{"mervale", {{5, 5}, {160, 21}}, {57, 11}},
                                     {"Config WDT error", {{5, 35}, {166, 32}}, {123, 14}},
                                     {"OK", {{55, 82}, {66, 16}}, {19, 10}}});
}

TEST_P(Buttons, RunTheirCommandsByPointerAndByKey)
{
    // What the four buttons after Config send, in the order of the Tab key, which the clicks below
    // follow too.
    const std::string others = "open; reset 5; close; open; get 5; close; "
                               "open; refresh 5; close; open; status 5; close; ";
    // 2 suits both kinds of result: as a flag it is success, as a status it means enabled.
    startRecording(2);
    desktop.press("5 Tab 2 5");
    for (const Point button :
         {spot::config, spot::reset, spot::getConfig, spot::refresh, spot::readStatus})
        click(button);
    EXPECT_EQ(sdk.take(), "open; set 5 1 25 0; close; " + others);
    EXPECT_EQ(textAt(spot::status), "Enable");
    EXPECT_EQ(textAt(spot::timeout), "4000000000");

    // Reading the time-out has left the keyboard in its box with the old text selected, so -7
    // replaces it. Each Tab then moves on by one button, and Space, Return and the keypad's Enter
    // take turns at pressing.
    desktop.press("minus 7 Tab space Tab Return Tab KP_Enter Tab space Tab Return");
    EXPECT_EQ(sdk.take(), "open; set 5 1 -7 0; close; " + others);
    EXPECT_THAT(boxes(), ElementsAre());
}

TEST_P(Buttons, AreNotPressedByAccident)
{
    startRecording(1);
    // The right button presses nothing.
    desktop.click(at(spot::reset), 3);
    // Let go outside the button, so the press is taken back.
    desktop.drag(at(spot::reset), at(spot::background));
    click(spot::arrow);
    // The first click closes the list and the second falls on the button. It continues a click
    // that did not hit the button, so it must not press it.
    desktop.multipleClick(at(spot::reset), 2); // only closes the list
    click(spot::arrow);
    click(spot::listBorder);
    // The first click chooses the item and closes the list, which leaves the other two over the
    // button beneath.
    desktop.multipleClick(at(spot::item(4)), 3); // lies over a button
    EXPECT_EQ(sdk.take(), "");
}

TEST_P(Buttons, AndTheirBoxesShareNoDoubleClick)
{
    constexpr Point configAndOk{150, 160}; // a box's OK lies over this corner of the button
    startRecording(0);
    fail(spot::config);
    sdk.take();
    // The first click closes the box and the second, 4 pixels to the right and 3 up, lands on
    // Config. It must not open the box again.
    desktop.multipleClick(at(configAndOk), 2, /*slip=*/{4, -3});
    EXPECT_THAT(boxes(), ElementsAre());
    EXPECT_EQ(sdk.take(), "");

    std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // after a pause a click counts
    // Now the other way round: the first click opens the box and the second lands on its OK, which
    // must not close it.
    desktop.multipleClick(at(configAndOk), 2);
    ASSERT_TRUE(eventually([this] { return !boxes().empty(); }));
    // If the box is slow to appear, the second click hits the same button and counts, so further
    // calls may follow.
    EXPECT_THAT(sdk.take(), testing::StartsWith("open; set 0 1 0 0; close; "));
}

TEST_P(Buttons, LeaveTheNextBoxItsKeyboardAfterADoubleClickOnOk)
{
    startRecording(0);
    const auto first = fail(spot::config);
    const Point caption = desktop.origin(first) + spot::caption;
    // Moves the first box up, out of the way of the double click on the second one.
    desktop.drag(caption, caption + Point{0, -100});
    desktop.multipleClick(okButtonOf(fail(spot::reset)), 2); // the second lands on the dialog
    // The second click falls on the dialog and is swallowed. The keyboard must end up with the box
    // that is still open, not with the dialog.
    EXPECT_TRUE(getsKeyboard(first));
}

TEST_P(Buttons, ActOnceForAKeyThatIsHeld)
{
    startRecording(1);
    // Opens the list and moves to item 1. Return then chooses it, and its repeats must not reach
    // the dialog, where Enter means OK.
    desktop.press("F4 Down Down");
    desktop.hold("Return", dialog);
    // From the slot past the time-out and Config to Reset.
    desktop.press("Tab Tab Tab");
    desktop.hold("space", dialog);
    EXPECT_EQ(sdk.take(), "open; reset 1; close; ");

    sdk.answerWith(0);
    fail(spot::reset);
    // The first Escape closes the box; the repeats must not cancel the dialog underneath.
    desktop.hold("Escape", dialog);
    EXPECT_THAT(desktop.windows(), ElementsAre(dialog));
}

TEST_P(Buttons, ShowABoxOnFailureThatGivesTheKeyboardBack)
{
    struct Case {
        Point button;
        std::string call;
        std::function<void(Desktop::WindowId)> dismiss;
    };
    // Every way to close a box has its case. In the first, x and Tab must neither close the box
    // nor take the focus from its only button.
    const Case cases[] = {
        {spot::config, "set 5 1 25 0", [this](auto) { desktop.press("x Tab Return"); }},
        {spot::reset, "reset 5", [this](auto) { desktop.press("space"); }},
        {spot::getConfig, "get 5", [this](auto) { desktop.press("Escape"); }},
        {spot::refresh, "refresh 5", [this](auto box) { desktop.click(okButtonOf(box)); }},
        {spot::config, "set 5 1 25 0", [this](auto box) { desktop.requestClose(box); }},
    };
    startRecording(0);
    desktop.press("5 Tab 2 5");
    for (const auto& [button, call, dismiss] : cases) {
        SCOPED_TRACE(call);
        sdk.answerWith(0);
        dismiss(fail(button));
        ASSERT_TRUE(getsKeyboard(dialog));
        EXPECT_THAT(desktop.windows(), ElementsAre(dialog));
        EXPECT_EQ(sdk.take(), "open; " + call + "; close; ");

        // Success this time, so no box appears. Get Config writes the 25 into the time-out, where
        // the last case expects to find it.
        sdk.answerWith(1, 25);
        desktop.press("space"); // the same button has the focus
        EXPECT_EQ(sdk.take(), "open; " + call + "; close; ");
    }
}

TEST_P(Buttons, StayAliveBeneathABoxWhichStaysAboveThem)
{
    startRecording(0);
    const auto box = fail(spot::config);
    const Point origin = desktop.origin(box);
    // Takes the box by its caption and moves it by (50 - 60, 35 - 15) = (-10, 20).
    desktop.drag(origin + Point{60, 15}, origin + Point{50, 35});
    EXPECT_EQ(desktop.origin(box), (origin + Point{-10, 20}));

    click(spot::arrow);
    ASSERT_TRUE(getsKeyboard(dialog));
    // Typed into the open list: 6 picks the item and Return closes the list without ending the
    // dialog.
    desktop.press("6 Return");
    click(spot::background);
    click(spot::readStatus);
    EXPECT_EQ(sdk.take(), "open; set 0 1 0 0; close; open; status 6; close; ");
    // Reading the status adds no box, since 0 is a proper answer there. The dialog has had clicks
    // and keys but is still the lower window.
    EXPECT_THAT(desktop.windows(), ElementsAre(dialog, box));

    const auto second = fail(spot::reset);
    // The second box is centred where the first one was before its move, so the lower part of the
    // first sticks out. The click raises it above the second.
    desktop.click(desktop.origin(box) + Point{20, 115}); // the strip that the second leaves free
    ASSERT_TRUE(getsKeyboard(box));
    EXPECT_THAT(desktop.windows(), ElementsAre(dialog, second, box));
    desktop.press("Escape");
    // The keyboard goes to the box that is left, not to the dialog.
    ASSERT_TRUE(getsKeyboard(second));
    click(spot::background);
    EXPECT_THAT(desktop.windows(), ElementsAre(dialog, second));
}

TEST_P(Buttons, GetTheKeyboardBackOnlyFromTheLastBox)
{
    startRecording(0);
    // The elements of a braced list are evaluated from left to right, so the last one is the box
    // on top.
    const std::array stack{fail(spot::config), fail(spot::reset), fail(spot::config)};
    sdk.take();
    // The windows that should have the keyboard after each Return: two boxes, then the dialog.
    for (const auto next : {stack[1], stack[0], dialog}) {
        desktop.press("Return");
        ASSERT_TRUE(getsKeyboard(next));
    }
    // A Return that got through to the dialog would have pressed its focused button and left a
    // call here.
    EXPECT_EQ(sdk.take(), "");
}

TEST_P(Buttons, LeaveTheKeyboardWithAnotherProgramWhenTheirBoxCloses)
{
    startRecording(0);
    const auto box = fail(spot::config);
    const auto other = desktop.openOtherWindow();
    // The box closes without having the keyboard, so neither it nor the dialog may take it from
    // the other program.
    desktop.requestClose(box);
    EXPECT_THAT(boxes(), ElementsAre());
    EXPECT_EQ(desktop.keyboardWindow(), other);
}

TEST_P(Buttons, CentreTheirBoxOnTheMonitorOfTheDialog)
{
    // Monitors of different size and height, with centres at (262, 300) and (774, 300).
    constexpr Area left{{0, 0}, {524, 600}}, right{{524, 100}, {500, 400}};
    const auto centreOf = [this](Desktop::WindowId window) {
        return Area{desktop.origin(window), desktop.size(window)}.centre();
    };
    desktop.split(left, right);
    // With no window yet to go by, the dialog opens on the monitor under the pointer.
    desktop.movePointer(right.origin);
    startRecording(0);
    EXPECT_EQ(centreOf(dialog), right.centre());

    // The pointer is now on the wrong monitor, and the button is pressed by key to keep it there.
    // The box has to follow the dialog.
    desktop.movePointer(left.origin);
    desktop.press("Tab Tab space");
    ASSERT_TRUE(eventually([this] { return !boxes().empty(); }));
    EXPECT_EQ(centreOf(boxes().front()), right.centre());

    desktop.drag(at(spot::caption), {200, 30});
    EXPECT_EQ(centreOf(fail(spot::reset)), left.centre());
}

TEST_P(Buttons, NestTheirBoxesWhichCloseInAnyOrder)
{
    std::array order{0, 1, 2};
    // Starts from the sorted order, so the loop goes through all six orders, each with a program
    // of its own.
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        startRecording(0);
        const std::array windows{dialog, fail(spot::getConfig), fail(spot::reset)};
        EXPECT_EQ(sdk.take(), "open; get 0; close; open; reset 0; close; ");

        std::vector left(windows.begin(), windows.end());
        for (const int next : order) {
            ASSERT_THAT(desktop.windows(), testing::UnorderedElementsAreArray(left));
            // Whichever window has just closed, the keyboard must go to one of those that remain.
            ASSERT_TRUE(eventually(
                [&] { return std::ranges::count(left, desktop.keyboardWindow()) == 1; }));
            desktop.requestClose(windows.at(next));
            std::erase(left, windows.at(next));
            for (const auto window : left) { // a box that outlives the dialog stands alone
                // Erasing keeps the order, so the dialog is in front for as long as it is open.
                // Until then each box names it as its owner; afterwards the property must be gone.
                const bool tied = window != dialog && left.front() == dialog;
                EXPECT_EQ(desktop.property(window, "WM_TRANSIENT_FOR"),
                          std::vector(tied ? 1 : 0, dialog));
            }
        }
        // The program may end only when the last window has closed, even if the dialog was the
        // first to go.
        expectCleanExit();
    } while (std::ranges::next_permutation(order).found);
}

TEST_P(Buttons, DriveTheSimulatedModules)
{
    const auto status = [this] {
        click(spot::readStatus);
        return textAt(spot::status);
    };
    // Without the recorder's environment the program talks to the simulator.
    start();
    // 9000 tenths are 15 minutes, so this watchdog can't lapse while the test needs it to run.
    desktop.press("3 Tab 9 0 0 0");
    EXPECT_EQ(status(), "Disable");
    click(spot::config);
    click(spot::refresh);
    EXPECT_EQ(status(), "Enable");

    EXPECT_EQ(textAt(spot::timeout), "9000");
    // Overwrites the time-out, so that the 9000 below can only have come from the module.
    desktop.press("1");
    click(spot::getConfig);
    EXPECT_EQ(textAt(spot::timeout), "9000");

    // 10 tenths, one second: short enough to wait until it lapses.
    desktop.press("1 0");
    click(spot::config);
    EXPECT_TRUE(eventually([&] { return status() == "Disable"; }));
    // A lapsed watchdog refuses the refresh, which brings up a box.
    desktop.requestClose(fail(spot::refresh));
    EXPECT_TRUE(eventually([&] { // on a busy machine it may lapse again before the read
        click(spot::reset);
        return status() == "Enable";
    }));

    EXPECT_EQ(textAt(spot::slot), "3");
    // Replaces the 3 in the slot. The simulator has slots 0 to 7 only, so no module answers.
    desktop.press("9");
    EXPECT_EQ(status(), "CMD Time Out");
}
