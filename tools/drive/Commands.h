// The driver's commands as lines of text.
#pragma once

#include "drive/Driver.h"
#include "platform/base/Json.h"

namespace drive {

/// Runs one line; the answer is {"ok":true, ...} or {"ok":false,"error":"..."}.
Json runCommand(Driver& driver, const std::string& line);

}  // namespace drive
