// The one header that an application includes: the class library, and the system calls that an
// application makes directly.
#pragma once

#include "classlib/dialog.h"
#include "classlib/win_app.h"
#include "core/message_box.h"
#include "core/wide_text.h"
