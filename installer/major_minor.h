#pragma once
#include "platform/runtime/text.h"

// A version text of exactly four "."-separated parts cut to its first two ("1.2.3.4" -> "1.2");
// any other text comes back whole.
Text major_minor_of(const Text& version);
