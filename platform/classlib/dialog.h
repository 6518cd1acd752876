// A modal dialog, built from a template in the application's resources.
#pragma once

#include "classlib/wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog(UINT nIDTemplate, CWnd* pParentWnd);

    // The window exists only within this call. Returns the code given to EndDialog, or -1 if the
    // template is missing or damaged.
    int DoModal();
    void EndDialog(int nResult);

protected:
    // Fills the lists from the RT_DLGINIT resource with the template's number. If that fails, it
    // ends the dialog with -1 and returns FALSE.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam) override;

    DECLARE_MESSAGE_MAP()

private:
    BOOL ExecuteDlgInit();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};
