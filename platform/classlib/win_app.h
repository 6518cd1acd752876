// The application object, and the main routine that runs it.
#pragma once

#include "classlib/cmd_target.h"

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    // TRUE asks for Run(); FALSE ends the application.
    virtual BOOL InitInstance() = 0;
    // Dispatches messages up to the quit message.
    virtual void Run();
    // Returns the exit status.
    virtual int ExitInstance() { return 0; }

    // Not owned. Destroying its window posts the quit message and clears this.
    CWnd* m_pMainWnd = nullptr;
};

// A program holds exactly one, as a global object.
class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

public:
    // Nothing here shows an application's name, so it is not kept. It may be null.
    explicit CWinApp(LPCWSTR lpszAppName);
    ~CWinApp() override;

    virtual BOOL InitApplication() { return TRUE; }

    // Null if there is no such icon group. The handle needs no release.
    HICON LoadIcon(UINT nIDResource) const;

    HINSTANCE m_hInstance = nullptr; // set from AfxWinInit to AfxWinTerm

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
void AfxPostQuitMessage();

void AfxWinInit(HINSTANCE hInstance);
int AfxWinMain(HINSTANCE hInstance);
void AfxWinTerm();
