// The five commands between a fake display and the recording SDK library: everything that each of
// them reads, calls, writes and shows, in order.
#include "core/message_loop.h"
#include "support/fake_display.h"
#include "support/recorder.h"
#include "support/resources.h"

#include <gmock/gmock.h>

namespace {

// The values run on from 1002 to 1006, the numbers that the dialog template gives its five
// buttons, so the order here must follow the template.
enum Button { config = 1002, reset, getConfig, refresh, readStatus };

class Commands : public testing::Test {
protected:
    // Runs the application for one press, dismissing the box if one comes up.
    std::string press(Button button, const std::u16string& slot = u"3",
                      const std::u16string& timeout = u"50")
    {
        // Each test gets a new fixture and with it a new recorder, so the variable is set for
        // every press and not once for the process.
        setenv("RECORDER_FOLDER", sdk.environment().at("RECORDER_FOLDER").c_str(), 1);
        fake::screen = {};
        fake::screen.trace = [this](const std::string& entry) { sdk.note(entry); };
        fake::screen.script = {[&](fake::Window& dialog) {
                                   // What has been noted so far is dropped, so the text that
                                   // press() returns begins with the command itself.
                                   sdk.take(); // the dialog's own opening
                                   dialog.texts = {{1000, slot}, {1001, timeout}};
                                   dialog.events.pressed(button);
                               },
                               fake::cancel, fake::cancel};
        core::Module module(executableResources());
        WinMain(&module);
        core::pumpMessages(); // takes the quit message out of the next run's way
        return sdk.take();
    }

    Recorder sdk;
};

} // namespace

TEST_F(Commands, SucceedInSilenceOnAnyNonzeroLowByte)
{
    // Only the low byte of the answer counts: 0x80 has just its top bit set, and 0xFFFFFF02 has a
    // low byte of 2 under upper bits that must not matter.
    for (const DWORD flag : {1U, 0x80U, 0xFFFFFF02U}) {
        SCOPED_TRACE(flag);
        sdk.answerWith(flag, 77);
        EXPECT_EQ(press(config), "open; read 1000; read 1001; set 3 1 50 0; close; ");
        EXPECT_EQ(press(reset), "open; read 1000; reset 3; close; ");
        EXPECT_EQ(press(refresh), "open; read 1000; refresh 3; close; ");
        // The 77 given to answerWith() comes back as the time-out, and it is written only after
        // the port is closed.
        EXPECT_EQ(press(getConfig), "open; read 1000; get 3; close; write 1001 77; ");
    }
}

TEST_F(Commands, ReportAZeroLowByteAfterClosingAndWriteNothing)
{
    // As a whole number 0xFFFFFF00 is not zero, but its low byte is, so it must count as a failure
    // just as 0 does.
    for (const DWORD flag : {0U, 0xFFFFFF00U}) {
        SCOPED_TRACE(flag);
        sdk.answerWith(flag, 77);
        EXPECT_EQ(press(config), "open; read 1000; read 1001; set 3 1 50 0; close; "
                                 "show mervale: Config WDT error; ");
        EXPECT_EQ(press(reset),
                  "open; read 1000; reset 3; close; show mervale: Reset Module WDT error; ");
        EXPECT_EQ(press(refresh),
                  "open; read 1000; refresh 3; close; show mervale: Refresh Module WDT error; ");
        // The library offers 77 here too, yet no "write 1001" may appear after a failure.
        EXPECT_EQ(press(getConfig),
                  "open; read 1000; get 3; close; show mervale: Get Module WDT Config error; ");
    }
}

TEST_F(Commands, WriteTheStatusBeforeClosing)
{
    // The status is the low 16 bits, unsigned: 0xABCD0002 reads as 2, and 0xFFFFFFFE as 0xFFFE,
    // which is shown as 65534 and not as -2.
    const std::pair<DWORD, std::string> cases[] = {
        {0, "Disable"},         {2, "Enable"},      {0xFFFF, "CMD Time Out"},
        {0xABCD0002, "Enable"}, {1, "Unknown (1)"}, {0xFFFFFFFE, "Unknown (65534)"},
    };
    for (const auto& [code, text] : cases) {
        sdk.answerWith(code);
        EXPECT_EQ(press(readStatus), "open; read 1000; status 3; write 1007 " + text + "; close; ");
    }
}

TEST_F(Commands, ShowTheTimeOutUnsigned)
{
    // As signed 32-bit numbers the last two would show as -2147483648 and -1.
    for (const DWORD timeout : {0U, 2147483648U, 4294967295U}) {
        sdk.answerWith(1, timeout);
        EXPECT_THAT(press(getConfig),
                    testing::EndsWith("write 1001 " + std::to_string(timeout) + "; "));
    }
}

TEST_F(Commands, PassOnTheNumberInTheFirst19CharactersUnchecked)
{
    const std::u16string zeros(18, u'0');
    // A number too large stops at 2147483647 instead of wrapping round to 1. After 18 zeros only
    // the 7 of "78" is within the limit. With 17 zeros the 9 is the 18th unit, and the first half
    // of the pair is the 19th.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"", "0"},
        {u"%s%n%u", "0"},
        {u" -10x", "-10"},
        {u"4294967297", "2147483647"},
        {zeros + u"78", "7"},
        {zeros.substr(1) + u"9\U0001F600", "9"}, // the limit cuts the pair
        {std::u16string(100'000, u'0') + u"7", "0"},
    };
    sdk.answerWith(1);
    for (const auto& [text, number] : cases) {
        EXPECT_THAT(press(config, text, u"50"), testing::HasSubstr("set " + number + " 1 50 0;"));
        EXPECT_THAT(press(config, u"3", text), testing::HasSubstr("set 3 1 " + number + " 0;"));
    }
}
