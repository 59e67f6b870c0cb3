#pragma once

#include <iosfwd>

#include "driver/Driver.h"
#include "framework/core/Value.h"

/// The driver's line protocol; docs/driver.md lists the commands.
namespace Commands {

/// Carries one line out, and gives the members that its answer has besides "ok" and "faults". Throws if it fails.
Zarn::Value Run(Driver& driver, std::string_view line);

/// Answers each line with one line of JSON, until the input ends or the game quits. True if all went without fault.
bool Serve(Driver& driver, std::istream& input, std::ostream& output, bool stopAtFailure);

}  // namespace Commands
