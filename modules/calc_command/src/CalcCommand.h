#pragma once

#include <string>

namespace NexaBase {
class Command;
}

// The command word "calc": runs one calculator over every record of a
// structure file and prints one line per record, its name, a tab and the
// value, in file order.
//
//   talvo calc [--threads N] CALCULATOR PROPERTY [NAME=VALUE ...] FILE
class CalcCommand
{
public:
    // The command's usage and description, those of the module's
    // declaration that "talvo help" shows, as printed on a bad call:
    // "usage: talvo " and the usage, then each description line indented.
    static const std::string& usage();

    // Runs the command with its arguments (those after the word). The
    // lines go to the command's output stream, messages to its error
    // stream (null: the process's standard streams). The calculators are
    // those the property manager has when it is called. Returns the exit
    // code: 0 when the file was read (a record that cannot be read or
    // computed gets an error text on its line), 2 for a bad call, 3 for an
    // unknown calculator, 4 for a file that cannot be read, 1 for any other
    // failure.
    static int run(const NexaBase::Command& command);
};
