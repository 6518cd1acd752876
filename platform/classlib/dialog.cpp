/*
 * Runs a modal dialog by tying a CDialog to a window that lives for one DoModal call. The window
 * passes its messages to WindowProc, which gives WM_INITDIALOG to OnInitDialog and leaves commands
 * to the message maps. A handler finishes the dialog through EndDialog, whose code DoModal then
 * returns.
 */
#include "classlib/dialog.h"

#include "classlib/win_app.h"
#include "core/dialog.h"
#include "core/module.h"
#include "core/resource_constants.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_BN_CLICKED(IDOK, &CDialog::OnOK)
    ON_BN_CLICKED(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

int CDialog::DoModal()
{
    // A dialog that is itself the main window has no window yet, and so gets no owner.
    const CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    auto window = core::Dialog::create(
        *AfxGetApp()->m_hInstance, m_nIDTemplate, pOwner ? pOwner->m_hWnd : nullptr,
        [this](UINT message, WPARAM wParam) { return WindowProc(message, wParam); });
    if (!window)
        return -1;

    // Set before runModal, which sends WM_INITDIALOG at once to handlers that use the window.
    m_hWnd = window.get();
    const int nResult = window->runModal();
    window.reset();
    // The dialog's own loop is over by now, so a quit message posted here is left for the next
    // loop.
    OnWindowDestroyed();
    return nResult;
}

void CDialog::EndDialog(int nResult)
{
    m_hWnd->end(nResult);
}

BOOL CDialog::OnInitDialog()
{
    if (!ExecuteDlgInit()) {
        EndDialog(-1);
        return FALSE;
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam)
{
    return message == WM_INITDIALOG ? OnInitDialog() : CWnd::WindowProc(message, wParam);
}

BOOL CDialog::ExecuteDlgInit()
{
    const auto data = AfxGetApp()->m_hInstance->find(RT_DLGINIT, m_nIDTemplate);
    if (!data)
        return TRUE;

    core::ByteReader records(*data);
    // A control number of 0 ends the list. Data that are cut off read as 0 too, and the final ok()
    // tells the two apart.
    while (const int nID = records.word()) {
        const UINT nStored = records.word();
        const UINT message = nStored == DLGINIT_CB_ADDSTRING ? CB_ADDSTRING : nStored;
        core::ByteReader item(records.bytes(records.dword()));
        const std::u16string text = item.text();
        if (!item.ok() || m_hWnd->sendToControl(nID, message, text) == CB_ERR)
            return FALSE;
    }
    return records.ok();
}
