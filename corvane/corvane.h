// The application: it runs the one dialog, and ends when that does.
#pragma once

#include "classlib/classlib.h"

class CWatchdogApp : public CWinApp {
public:
    CWatchdogApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
