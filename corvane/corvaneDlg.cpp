#include "corvaneDlg.h"

#include "nivosdk.h"
#include "resource.h"

namespace {

constexpr int TEXT_BUFFER_SIZE = 20;

// A text without digits gives 0. No range is checked: that is for the SDK to judge.
LONG ReadNumber(const CWnd& dialog, int nID)
{
    WCHAR szText[TEXT_BUFFER_SIZE];
    dialog.GetDlgItemText(nID, szText, TEXT_BUFFER_SIZE);
    return _wtol(szText);
}

void WriteNumber(CWnd& dialog, int nID, LPCWSTR lpszFormat, DWORD dwNumber)
{
    WCHAR szText[TEXT_BUFFER_SIZE];
    wsprintfW(szText, lpszFormat, dwNumber);
    dialog.SetDlgItemText(nID, szText);
}

LPCWSTR StatusFormat(WORD wStatus)
{
    switch (wStatus) {
    case NIVO_STATUS_DISABLED:
        return TEXT("Disable");
    case NIVO_STATUS_ENABLED:
        return TEXT("Enable");
    case NIVO_STATUS_NO_ANSWER:
        return TEXT("CMD Time Out");
    default:
        return TEXT("Unknown (%u)");
    }
}

// The frame of every command: the port is open for this one use of the chosen slot.
template <typename Use>
void WithModule(const CWnd& dialog, Use use)
{
    const NIVO_PORT hPort = uart_Open("");
    use(hPort, ReadNumber(dialog, IDC_SLOT));
    uart_Close(hPort);
}

// Makes an SDK call that answers with a flag, and reports its failure. Success is silent.
template <typename Call>
bool CallModule(const CWnd& dialog, LPCWSTR lpszError, Call call)
{
    BYTE bSucceeded = FALSE;
    WithModule(dialog, [&](NIVO_PORT hPort, LONG nSlot) {
        bSucceeded = static_cast<BYTE>(call(hPort, nSlot));
    });
    // The box runs a message loop, in which another command may start: the port must be free by
    // then.
    if (!bSucceeded)
        MessageBoxW(nullptr, lpszError, TEXT("mervale"), MB_OK);
    return bSucceeded;
}

} // namespace

BEGIN_MESSAGE_MAP(CWatchdogDlg, CDialog)
    ON_BN_CLICKED(IDC_CONFIG_WDT, &CWatchdogDlg::OnConfigWdt)
    ON_BN_CLICKED(IDC_GET_WDT_CONFIG, &CWatchdogDlg::OnGetWdtConfig)
    ON_BN_CLICKED(IDC_RESET_WDT, &CWatchdogDlg::OnResetWdt)
    ON_BN_CLICKED(IDC_REFRESH_WDT, &CWatchdogDlg::OnRefreshWdt)
    ON_BN_CLICKED(IDC_READ_STATUS, &CWatchdogDlg::OnReadStatus)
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

void CWatchdogDlg::OnConfigWdt()
{
    CallModule(*this, TEXT("Config WDT error"), [this](NIVO_PORT hPort, LONG nSlot) {
        return nivo_SetModuleWDTConfig(hPort, nSlot, 1, ReadNumber(*this, IDC_TIMEOUT), 0);
    });
}

void CWatchdogDlg::OnGetWdtConfig()
{
    DWORD dwEnable = 0;
    DWORD dwTimeout = 0;
    DWORD dwOption = 0;
    const auto getConfig = [&](NIVO_PORT hPort, LONG nSlot) {
        return nivo_GetModuleWDTConfig(hPort, nSlot, &dwEnable, &dwTimeout, &dwOption);
    };
    if (CallModule(*this, TEXT("Get Module WDT Config error"), getConfig))
        WriteNumber(*this, IDC_TIMEOUT, TEXT("%u"), dwTimeout);
}

void CWatchdogDlg::OnResetWdt()
{
    CallModule(*this, TEXT("Reset Module WDT error"), nivo_ResetModuleWDT);
}

void CWatchdogDlg::OnRefreshWdt()
{
    CallModule(*this, TEXT("Refresh Module WDT error"), nivo_RefreshModuleWDT);
}

void CWatchdogDlg::OnReadStatus()
{
    WithModule(*this, [this](NIVO_PORT hPort, LONG nSlot) {
        const auto wStatus = static_cast<WORD>(nivo_GetModuleLastOutputSource(hPort, nSlot));
        WriteNumber(*this, IDC_STATUS_FIELD, StatusFormat(wStatus), wStatus);
    });
}
