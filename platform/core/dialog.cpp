/*
 * Runs a dialog's window from its template to its end code. Presses, acceptance and cancelling all
 * become WM_COMMAND messages, which reach the owner's procedure through send(). The procedure
 * answers by calling end(), and runModal pumps messages until it sees the code stored there.
 */
#include "core/dialog.h"

#include "core/dialog_template.h"
#include "core/icon.h"
#include "core/message_loop.h"
#include "core/module.h"
#include "core/placement.h"
#include "core/resource_constants.h"

#include <utility>

namespace core {

std::unique_ptr<Dialog> Dialog::create(const Module& module, UINT templateId, HWND owner,
                                       Procedure procedure)
{
    // A missing template becomes empty data, which the reader rejects, so both failures give null
    // here.
    auto layout = readDialogTemplate(module.find(RT_DIALOG, templateId).value_or(Bytes{}));
    if (!layout)
        return nullptr;
    layout->staysAbove = owner != nullptr;
    return std::make_unique<Dialog>(*layout, std::move(procedure));
}

Dialog::Dialog(const display::Layout& layout, Procedure procedure)
    : m_procedure(std::move(procedure)),
      m_window(display::createWindow(layout, {.pressed = [this](int id) { sendCommand(id); },
                                              .accepted = [this] { sendCommand(IDOK); },
                                              .cancelled = [this] { sendCommand(IDCANCEL); }}))
{
}

int Dialog::runModal()
{
    if (send(WM_INITDIALOG, 0))
        m_window->startAtFirstTabStop();
    // The WM_INITDIALOG handler may already have called end(), and then the window must not
    // appear.
    if (!m_endCode)
        m_window->open();
    while (!m_endCode && pumpMessages()) {
    }
    // Without an end code the loop was stopped by the quit message, and the result is -1.
    return m_endCode.value_or(-1);
}

void Dialog::end(int code)
{
    m_endCode = code;
    m_window->close();
}

void Dialog::centre()
{
    centreOnScreen(*m_window);
}

LRESULT Dialog::send(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETICON)
        setIcon(wParam != FALSE, reinterpret_cast<HICON>(lParam));
    // WM_SETICON goes on to the procedure as well, but without its lParam.
    return m_procedure(message, wParam);
}

LRESULT Dialog::sendToControl(int id, UINT message, std::u16string_view text)
{
    return message == CB_ADDSTRING && m_window->addItem(id, text) ? CB_OKAY : CB_ERR;
}

int Dialog::copyControlText(int id, std::span<WCHAR> buffer) const
{
    if (buffer.empty())
        return 0;
    // One place is kept for the terminator: a buffer of 20 takes at most 19 characters.
    const std::size_t length = m_window->text(id).copy(buffer.data(), buffer.size() - 1);
    buffer[length] = u'\0';
    return static_cast<int>(length);
}

void Dialog::sendCommand(int id)
{
    // Packs the code into the high word and the id into the low one, as CWnd::WindowProc unpacks
    // them.
    send(WM_COMMAND, BN_CLICKED << 16 | id);
}

void Dialog::setIcon(bool large, HICON icon)
{
    if (!icon)
        return;
    if (large)
        m_window->setDesktopIcon(icon->nearestTo(32));
    else
        m_window->setCaptionIcon(icon->nearestTo(16));
}

} // namespace core
