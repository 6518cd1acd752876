// The real executable under random keys and clicks, while the SDK fails at random.
#include "support/on_screen.h"
#include "support/recorder.h"

#include <random>
#include <sstream>

class Abuse : public OnScreen {
protected:
    int below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    // None of these can end the dialog.
    void pressAnyKey()
    {
        static const std::vector<std::string> keys{
            "0",         "3",        "7",          "9",
            "minus",     "x",        "shift+5",    "space",
            "space",     "Tab",      "Tab",        "shift+Tab",
            "BackSpace", "Delete",   "Home",       "End",
            "Left",      "Right",    "shift+Left", "shift+End",
            "Up",        "Down",     "Prior",      "Next",
            "F4",        "alt+Down", "ctrl+a",     "ctrl+c",
            "ctrl+x",    "ctrl+v",   "ctrl+z",     "ctrl+BackSpace",
            "ctrl+m",    "Insert"};
        desktop.press(keys[below(keys.size())]);
        ++sent;
    }

    // Anywhere below the caption, whose buttons would end the dialog.
    Point anyPlace()
    {
        constexpr int top = 30;
        const Point size = desktop.size(dialog);
        return at({below(size.x), top + below(size.y - top)});
    }

    void clickAnywhere()
    {
        desktop.click(anyPlace(), below(4) > 0 ? 1 : 2 + below(4)); // 4 and 5 turn the wheel
        ++sent;
    }

    // Enter and Esc leave the dialog standing only in a box or in the open list.
    void pressEnterOrEsc()
    {
        if (desktop.keyboardWindow() == dialog) {
            click(spot::slot); // the first may only close the list
            click(spot::slot);
            desktop.press("F4");
            desktop.movePointer(at(spot::item(below(8))));
            desktop.movePointer(anyPlace());
        }
        desktop.press(below(2) ? "Return" : "Escape");
        ++sent;
    }

    int sent = 0;

private:
    std::mt19937 m_random{2026};
};
INSTANTIATE_TEST_SUITE_P(, Abuse, testing::Values(Desktop::Kind::bare));

TEST_P(Abuse, LeavesTheProgramAliveAndEachCallBetweenItsOwnOpenAndClose)
{
    const Recorder sdk;
    start(sdk.environment());
    std::size_t mostBoxes = 0;
    while (sent < 10'000) {
        const int choice = below(20);
        if (choice < 11)
            pressAnyKey();
        else if (choice < 18)
            clickAnywhere();
        else if (choice < 19)
            pressEnterOrEsc();
        else
            desktop.movePointer(anyPlace());

        const auto windows = desktop.windows();
        ASSERT_THAT(windows, testing::Contains(dialog)) << sent << " sent\n" << program->errors();
        mostBoxes = std::max(mostBoxes, windows.size() - 1);
    }
    EXPECT_GT(mostBoxes, 1);

    int commands = 0;
    std::istringstream calls(sdk.take());
    for (std::string open, call, close; std::getline(calls >> std::ws, open, ';'); ++commands) {
        std::getline(calls, call, ';');
        std::getline(calls, close, ';');
        ASSERT_EQ(open, "open");
        ASSERT_THAT(call, testing::MatchesRegex(" (set|get|reset|refresh|status)( -?[0-9]+)+"));
        ASSERT_EQ(close, " close");
    }
    EXPECT_GT(commands, 300);
}
