// The dialog in which the operator works the watchdog of one module at a time.
#pragma once

#include "classlib/classlib.h"

class CWatchdogDlg : public CDialog {
public:
    explicit CWatchdogDlg(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnConfigWdt();
    void OnGetWdtConfig();
    void OnResetWdt();
    void OnRefreshWdt();
    void OnReadStatus();

    DECLARE_MESSAGE_MAP()

private:
    const HICON m_hDialogIcon;
};
