// The application's start and end, on a fake display.
#include "classlib/classlib.h"
#include "core/message_loop.h"
#include "support/fake_display.h"
#include "support/resources.h"

#include <gmock/gmock.h>

TEST(Application, OpensItsDialogAsTheMainWindowAndEndsWithIt)
{
    // The fake screen is shared by the tests, so each one begins with a fresh one.
    fake::screen = {};
    fake::screen.script = {[](fake::Window& window) {
        EXPECT_THAT(window.items,
                    testing::ElementsAre(u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7"));
        EXPECT_TRUE(window.texts.empty());
        EXPECT_TRUE(window.startsAtFirstTabStop);
        EXPECT_FALSE(window.layout.staysAbove);
        EXPECT_EQ(window.desktopIcon.size.width, 32);
        EXPECT_EQ(window.captionIcon.size.width, 16);
        EXPECT_STREQ(AfxGetApp()->GetRuntimeClass()->m_lpszClassName, "CWinApp");
        EXPECT_STREQ(AfxGetMainWnd()->GetRuntimeClass()->m_lpszClassName, "CDialog");
        fake::cancel(window);
    }};

    core::Module module(executableResources());
    EXPECT_EQ(WinMain(&module), 0);
    // The step has been used up, so the window did open and the checks inside it did run.
    EXPECT_TRUE(fake::screen.script.empty());
    EXPECT_FALSE(core::pumpMessages()) << "the quit message is left unread";
}

TEST(Application, LeavesNoMainWindowBehindWhenItsTemplateIsMissing)
{
    fake::screen = {};
    // Without resources there is no template to build the dialog from. The application must still
    // end in the ordinary way, with 0, and keep no pointer to a dialog that is gone.
    core::Module empty({});
    EXPECT_EQ(WinMain(&empty), 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}
