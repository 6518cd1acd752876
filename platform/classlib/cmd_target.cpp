/*
 * Finds a command's handler by searching static tables from the object's own class towards the
 * root, whose map has neither a base nor any entries and so ends the search.
 */
#include "classlib/cmd_target.h"

constexpr AFX_MSGMAP_ENTRY endMarker{};
const AFX_MSGMAP CCmdTarget::messageMap{nullptr, &endMarker};

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode)
{
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap; pMap = pMap->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn; ++pEntry) {
            if (pEntry->nMessage == WM_COMMAND && pEntry->nCode == nCode && pEntry->nID <= nID &&
                nID <= pEntry->nLastID) {
                (this->*pEntry->pfn)();
                return TRUE;
            }
        }
    }
    return FALSE;
}
