#include "corvaneDlg.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CWatchdogDlg, CDialog)
END_MESSAGE_MAP()

CWatchdogDlg::CWatchdogDlg(CWnd* pParent)
    : CDialog(IDD_CORVANE_DIALOG, pParent), m_hDialogIcon(AfxGetApp()->LoadIcon(IDI_CORVANE))
{
}

// No control is bound to a member: each command reads the fields when it runs.
void CWatchdogDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CWatchdogDlg::OnInitDialog()
{
    CDialog::OnInitDialog(); // fills the slot list
    SetIcon(m_hDialogIcon, TRUE);
    SetIcon(m_hDialogIcon, FALSE);
    CenterWindow(GetDesktopWindow());
    return TRUE; // the focus starts in the slot field
}
