// The class library on a fake display, with an application and dialogs that note what befalls them.
#include "classlib/classlib.h"
#include "core/module.h"
#include "support/fake_display.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

// The tests count on template 1 to open and on 99 and 2 to 5 to fail, the first three of these
// before OnInitDialog and the last two in it.
core::Bytes fixtureDialogs();

namespace {

// Outlives each test, so SetUp has to clear it.
std::vector<std::string> history;

class CProbeDlg : public CDialog {
public:
    explicit CProbeDlg(UINT nIDTemplate) : CDialog(nIDTemplate, nullptr) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        history.emplace_back(pDX->m_bSaveAndValidate ? "save" : "load");
    }

    BOOL OnInitDialog() override
    {
        // The note is added after the base has returned, so the "load" of the data exchange comes
        // before "initialised".
        history.emplace_back(CDialog::OnInitDialog() ? "initialised" : "not initialised");
        CenterWindow(GetDesktopWindow());
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

// Takes IDOK away from its base.
class CStubbornDlg : public CProbeDlg {
public:
    using CProbeDlg::CProbeDlg;
    // Doesn't call the base's handler, so OK neither saves nor closes the dialog.
    void OnRefuse() { history.emplace_back("refused"); }

    DECLARE_MESSAGE_MAP()
};

// Empty, so a lookup that starts in CStubbornDlg has to pass through it to reach CDialog.
BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CStubbornDlg, CProbeDlg)
    ON_BN_CLICKED(IDOK, &CStubbornDlg::OnRefuse)
END_MESSAGE_MAP()

class CProbeApp : public CWinApp {
public:
    CProbeApp() : CWinApp(nullptr) {}

    BOOL InitApplication() override { return Note("InitApplication", TRUE); }
    BOOL InitInstance() override { return Note("InitInstance", m_initInstance()); }
    // Not 0, so that a 7 from AfxWinMain can be told from an ordinary exit code.
    int ExitInstance() override { return Note("ExitInstance", 7); }

    // To be set before AfxWinMain runs: calling an empty std::function throws.
    std::function<BOOL()> m_initInstance;

private:
    static int Note(const char* step, int result)
    {
        history.emplace_back(step);
        return result;
    }
};

class ClassLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        history.clear();
        fake::screen = {};
        // The module and the application are members, so both exist by the time this runs.
        AfxWinInit(&module);
    }

    core::Module module{fixtureDialogs()};
    CProbeApp app;
};

} // namespace

TEST_F(ClassLibrary, RunsNoLoopWhenInitInstanceDeclines)
{
    app.m_initInstance = [] { return FALSE; };
    EXPECT_EQ(AfxWinMain(&module), 7);
    EXPECT_THAT(history, ElementsAre("InitApplication", "InitInstance", "ExitInstance"));
}

TEST_F(ClassLibrary, DestroyingTheMainWindowClearsItAndQuitsTheLoop)
{
    // The dialog lives and dies within InitInstance. The loop starts only after that, and so can
    // end only by a quit that is already waiting.
    app.m_initInstance = [this] {
        CProbeDlg dlg(1);
        app.m_pMainWnd = &dlg;
        dlg.DoModal();
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        return TRUE;
    };
    fake::screen.script = {fake::cancel};
    EXPECT_NO_THROW(AfxWinMain(&module));
}

TEST_F(ClassLibrary, OkExchangesDataAndCancelDoesNot)
{
    fake::screen.script = {[](fake::Window& window) { window.events.accepted(); }, fake::cancel};
    EXPECT_EQ(CProbeDlg(1).DoModal(), IDOK);
    EXPECT_EQ(CProbeDlg(1).DoModal(), IDCANCEL);
    EXPECT_THAT(history, ElementsAre("load", "initialised", "save", "load", "initialised"));
    EXPECT_TRUE(fake::screen.windows.empty());
}

TEST_F(ClassLibrary, LooksUpACommandInTheOwnMapFirstAndThenInTheBases)
{
    // Neither probe map has an entry for 99, so it leaves no trace. The OK is refused and the
    // dialog stays open, which is why a third step must cancel it.
    fake::screen.script = {[](fake::Window& window) { window.events.pressed(99); },
                           [](fake::Window& window) { window.events.accepted(); }, fake::cancel};
    EXPECT_EQ(CStubbornDlg(1).DoModal(), IDCANCEL);
    EXPECT_THAT(history, ElementsAre("load", "initialised", "refused"));
}

TEST_F(ClassLibrary, DamagedResourcesEndTheDialogUnseen)
{
    // Any line in the trace fails the test: none of these dialogs may get as far as the screen.
    fake::screen.trace = [](const std::string& line) { ADD_FAILURE() << line; };
    for (const UINT nIDTemplate : {99, 2, 3})
        EXPECT_EQ(CProbeDlg(nIDTemplate).DoModal(), -1) << nIDTemplate;
    EXPECT_THAT(history, ElementsAre());

    for (const UINT nIDTemplate : {4, 5})
        EXPECT_EQ(CProbeDlg(nIDTemplate).DoModal(), -1) << nIDTemplate;
    // Here the base's OnInitDialog fails before any "load". The probe returns TRUE all the same,
    // yet DoModal has to give -1.
    EXPECT_THAT(history, ElementsAre("not initialised", "not initialised"));
}

TEST_F(ClassLibrary, CentresAWindowButKeepsItsCornerOnTheScreen)
{
    // The window measures 100 by 40.
    const std::pair<display::Size, std::pair<int, int>> cases[] = {
        {{640, 480}, {270, 220}}, {{103, 41}, {1, 0}}, {{60, 30}, {0, 0}}};
    // Half of what the window leaves free: (640 - 100) / 2 = 270 and (480 - 40) / 2 = 220. On the
    // screen of 60 by 30 this would be -20 and -5, so both become 0.
    for (const auto& [screen, position] : cases) {
        fake::screen.size = screen;
        fake::screen.script = {[expected = position](fake::Window& window) {
            EXPECT_EQ(window.position, expected);
            fake::cancel(window);
        }};
        EXPECT_EQ(CProbeDlg(1).DoModal(), IDCANCEL);
    }
}
