// An object that stands for a window. The object outlives the window; the operations on the window
// may be called only while that exists.
#pragma once

#include "classlib/cmd_target.h"

struct CDataExchange {
    BOOL m_bSaveAndValidate; // TRUE: from the controls to the members
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    // The desktop is no window on this platform.
    static CWnd* GetDesktopWindow() { return nullptr; }

    // Always on the screen, which is one monitor where there are several.
    void CenterWindow(CWnd* pAlternateOwner);
    void SetIcon(HICON hIcon, BOOL bBigIcon);

    // Copies at most nMaxCount - 1 characters and a terminator, and returns their number.
    int GetDlgItemText(int nID, LPWSTR lpString, int nMaxCount) const;
    void SetDlgItemText(int nID, LPCWSTR lpszString);

    void UpdateData(BOOL bSaveAndValidate);

    HWND m_hWnd = nullptr;

protected:
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}
    virtual LRESULT WindowProc(UINT message, WPARAM wParam);
    void OnWindowDestroyed();
};
