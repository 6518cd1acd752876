#include "corvane.h"

#include "corvaneDlg.h"

BEGIN_MESSAGE_MAP(CWatchdogApp, CWinApp)
END_MESSAGE_MAP()

CWatchdogApp theApp;

CWatchdogApp::CWatchdogApp() : CWinApp(nullptr) {}

BOOL CWatchdogApp::InitInstance()
{
    CWatchdogDlg dlg(nullptr);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr; // the class library clears it only if the window came to exist

    return FALSE; // the work is done: no message loop is wanted
}
