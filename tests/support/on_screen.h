// The fixture of the tests that work the real executable, on a bare X server and under Openbox.
#pragma once

#include "support/desktop.h"

#include <gmock/gmock.h>

#include <cstdlib>

// Places in the dialog, from its top left corner.
namespace spot {
constexpr Point caption{150, 15}, captionOk{310, 15}, closeBox{342, 15}, background{12, 265};
constexpr Point slot{280, 64}, arrow{320, 64}, timeout{280, 107}, status{280, 236};
constexpr Point config{30, 151}, getConfig{320, 151};
constexpr Point reset{30, 194}, refresh{320, 194}, readStatus{30, 236};
constexpr Point listBorder{331, 151}; // over the edge of a button

constexpr Point item(int index)
{
    return {280, 88 + 17 * index};
}
} // namespace spot

class OnScreen : public testing::TestWithParam<Desktop::Kind> {
protected:
    static constexpr unsigned long highlight = 0x0A246A;

    // CORVANE_PROGRAM puts another build of the program to the test.
    static std::string executable()
    {
        const char* other = std::getenv("CORVANE_PROGRAM");
        return other ? other : CORVANE_BUILD "/corvane";
    }

    void start(Process::Environment environment = {}, const std::string& path = executable())
    {
        environment["DISPLAY"] = desktop.displayName();
        program.emplace(std::vector{path}, environment);
        ASSERT_TRUE(eventually([this] { return !desktop.windows("corvane").empty(); }))
            << program->errors();
        dialog = desktop.windows("corvane").front();
        ASSERT_TRUE(getsKeyboard(dialog));
    }

    void TearDown() override
    {
        if (program && program->running())
            end();
    }

    // In good order, so that the leak check runs.
    void end()
    {
        for (const Desktop::WindowId window : desktop.windows())
            desktop.requestClose(window);
        expectCleanExit();
    }

    void expectCleanExit()
    {
        EXPECT_EQ(program->exitStatus(), 0);
        EXPECT_EQ(program->errors(), "");
    }

    // And shows it by the colour of its caption.
    bool getsKeyboard(Desktop::WindowId window)
    {
        return eventually([&] {
            return desktop.keyboardWindow() == window &&
                   desktop.colourAt(desktop.origin(window) + spot::caption) == highlight;
        });
    }

    Point at(Point spot) const { return desktop.origin(dialog) + spot; }
    void click(Point spot) { desktop.click(at(spot)); }

    std::string textAt(Point field)
    {
        click(field);
        return desktop.copyAll();
    }

    Desktop desktop{GetParam()};
    std::optional<Process> program;
    Desktop::WindowId dialog = 0;
};

inline void PrintTo(Desktop::Kind kind, std::ostream* out)
{
    *out << (kind == Desktop::Kind::bare ? "bare" : "managed");
}

#define ON_BOTH_DESKTOPS(suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(Desktop::Kind::bare, Desktop::Kind::managed))
