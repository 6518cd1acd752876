#include "classlib/win_app.h"

#include "core/message_loop.h"
#include "core/module.h"
#include "core/startup.h"

namespace {

// The library's only state. It needs neither construction nor clean-up, so it is there before any
// global object is built and after the last is destroyed.
constinit CWinApp* pCurrentApp = nullptr;

} // namespace

void CWinThread::Run()
{
    while (core::pumpMessages()) {
    }
}

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCWSTR /*lpszAppName*/)
{
    pCurrentApp = this;
}

CWinApp::~CWinApp()
{
    pCurrentApp = nullptr;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return m_hInstance->loadIcon(nIDResource);
}

CWinApp* AfxGetApp()
{
    return pCurrentApp;
}

CWnd* AfxGetMainWnd()
{
    return AfxGetApp()->m_pMainWnd;
}

void AfxPostQuitMessage()
{
    core::postQuitMessage();
}

void AfxWinInit(HINSTANCE hInstance)
{
    AfxGetApp()->m_hInstance = hInstance;
}

void AfxWinTerm()
{
    AfxGetApp()->m_hInstance = nullptr;
}

int AfxWinMain(HINSTANCE hInstance)
{
    CWinApp* pApp = AfxGetApp();
    AfxWinInit(hInstance);
    if (pApp->InitApplication() && pApp->InitInstance())
        pApp->Run();
    const int nExitCode = pApp->ExitInstance();
    AfxWinTerm();
    return nExitCode;
}

int WinMain(HINSTANCE hInstance)
{
    return AfxWinMain(hInstance);
}
