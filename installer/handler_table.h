#pragma once
// The installer's routines by HandlerId, as the window description binds them.
#include "platform/runtime/controls.h"
#include "ui/handler_ids.h"

using Handler = EventResult (*)(const EventArgs& args);

// The handler for id; nullptr for none or an unknown id.
Handler installer_handler(HandlerId id);
