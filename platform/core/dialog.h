// A modal dialog's window: what an HWND stands for. It turns the display's events into messages
// for its procedure.
#pragma once

#include "core/types.h"
#include "display/display.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace core {

class Dialog {
public:
    using Procedure = std::function<LRESULT(UINT message, WPARAM wParam)>;

    // Null if the template is missing or damaged. A dialog with an owner stays above it.
    static std::unique_ptr<Dialog> create(const Module& module, UINT templateId, HWND owner,
                                          Procedure procedure);

    Dialog(const display::Layout& layout, Procedure procedure);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Sends WM_INITDIALOG, shows the window unless that ended it, and returns the code given to
    // end(), once every command that is under way has returned.
    int runModal();
    // Takes the window off the screen at once. Its controls live on for those commands.
    void end(int code);
    void centre();

    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam = 0);
    // CB_ERR for anything but CB_ADDSTRING to a combo box.
    LRESULT sendToControl(int id, UINT message, std::u16string_view text);

    // Copies what fits, with a terminator, and returns the number of characters before that.
    int copyControlText(int id, std::span<WCHAR> buffer) const;
    void setControlText(int id, std::u16string_view text) { m_window->setText(id, text); }

private:
    void sendCommand(int id);
    void setIcon(bool large, HICON icon);

    Procedure m_procedure;
    std::unique_ptr<display::Window> m_window;
    std::optional<int> m_endCode;
};

} // namespace core
