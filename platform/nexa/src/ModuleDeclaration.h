#pragma once
#include <string>
#include <vector>

namespace NexaBase {

// One command word a module serves, with its line in "talvo help".
struct CommandDeclaration
{
    std::string word;
    std::string usage; // the word with its arguments; the word alone when empty
    std::vector<std::string> description;
};

// What the core library must know of a module before it loads it, read from
// the module's declaration file <name>.module beside its library. A file of
// "key: value" lines; blank lines and lines starting with '#' are skipped:
//   window: yes|no       whether the module needs the window (default yes)
//   framework: yes|no    whether it is the framework, started first (default no)
//   title: TEXT          how messages name it ("framework module")
//   command: WORD        starts a command the module runs
//   usage: TEXT          the command with its arguments, for help
//   description: TEXT    one line of the command's help text (repeatable)
struct ModuleDeclaration
{
    bool window = true;
    bool framework = false;
    std::string title = "module";
    std::vector<CommandDeclaration> commands;

    // Reads the file; on failure `error` says why and `out` is unchanged.
    static bool read(const std::string& path, ModuleDeclaration& out, std::string& error);
    // The command of the word, or null.
    const CommandDeclaration* command(const std::string& word) const;
};

} // namespace NexaBase
