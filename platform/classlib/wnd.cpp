/*
 * Passes window operations on to the core window behind m_hWnd, and looks up commands coming back
 * from it in the message maps.
 */
#include "classlib/wnd.h"

#include "classlib/win_app.h"
#include "core/dialog.h"

#include <algorithm>

void CWnd::CenterWindow(CWnd* /*pAlternateOwner*/)
{
    m_hWnd->centre();
}

void CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    m_hWnd->send(WM_SETICON, bBigIcon, reinterpret_cast<LPARAM>(hIcon));
}

int CWnd::GetDlgItemText(int nID, LPWSTR lpString, int nMaxCount) const
{
    return m_hWnd->copyControlText(nID, {lpString, lpString + std::max(nMaxCount, 0)});
}

void CWnd::SetDlgItemText(int nID, LPCWSTR lpszString)
{
    m_hWnd->setControlText(nID, lpszString);
}

void CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx{bSaveAndValidate};
    DoDataExchange(&dx);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam)
{
    // The low word is the control's number, the high word the notification code: 0x000003EA means
    // control 1002 and code 0.
    return message == WM_COMMAND && OnCmdMsg(wParam & 0xFFFF, wParam >> 16);
}

void CWnd::OnWindowDestroyed()
{
    m_hWnd = nullptr;
    // Only the main window's end asks the application to quit.
    if (this == AfxGetMainWnd()) {
        AfxPostQuitMessage();
        AfxGetApp()->m_pMainWnd = nullptr;
    }
}
