#pragma once

#include <iosfwd>

// The command "talvo calc": argv[0] is the word "calc", then the calculator,
// the property, NAME=VALUE parameters and the structure file. Prints one line
// per record to `out` (its name, a tab and the value) and returns the
// command's exit code; messages go to `err`. Null streams stand for the
// process's standard streams.
extern "C" int talvo_command_calc(int argc, char** argv, std::ostream* out, std::ostream* err);
