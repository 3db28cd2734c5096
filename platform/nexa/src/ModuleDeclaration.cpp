/*
 * Parses a declaration file line by line into a local copy and stores it in out only when every
 * line is good. The first bad line stops reading, with an error naming the file, the line number
 * and the line's text.
 */
#include "ModuleDeclaration.h"

#include <fstream>

namespace NexaBase {

namespace {
std::string trim(const std::string& text)
{
    // Carriage returns count as blanks, so files with CRLF line ends read the same.
    const std::string::size_type first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool yesNo(const std::string& value, bool& out)
{
    // Only lowercase "yes" and "no" are accepted.
    if (value == "yes" || value == "no") {
        out = value == "yes";
        return true;
    }
    return false;
}
} // namespace

bool ModuleDeclaration::read(const std::string& path, ModuleDeclaration& out, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "its declaration " + path + " cannot be read";
        return false;
    }
    ModuleDeclaration d;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before skipping, so the number in an error is the line's place in the file,
        // blank and comment lines included.
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const std::string::size_type colon = line.find(':');
        const std::string key = trim(line.substr(0, colon));
        const std::string value = colon == std::string::npos ? "" : trim(line.substr(colon + 1));
        bool ok = colon != std::string::npos;
        if (!ok) {
        } else if (key == "window") {
            ok = yesNo(value, d.window);
        } else if (key == "framework") {
            ok = yesNo(value, d.framework);
        } else if (key == "title") {
            ok = !value.empty();
            d.title = value;
        } else if (key == "command") {
            // A command word must be non-empty, hold no space and not be declared earlier in the
            // same file.
            ok = !value.empty() && value.find(' ') == std::string::npos && !d.command(value);
            d.commands.push_back(CommandDeclaration{value, "", {}});
        } else if (key == "usage" || key == "description") {
            // usage and description attach to the latest command line; before any command they are
            // bad lines, and a second usage replaces the first.
            ok = !d.commands.empty();
            if (ok && key == "usage")
                d.commands.back().usage = value;
            else if (ok)
                d.commands.back().description.push_back(value);
        } else {
            ok = false;
        }
        if (!ok) {
            error = "its declaration " + path + " has a bad line " + std::to_string(number) +
                ": \"" + line + "\"";
            return false;
        }
    }
    out = d;
    return true;
}

const CommandDeclaration* ModuleDeclaration::command(const std::string& word) const
{
    for (const CommandDeclaration& c : commands)
        if (c.word == word)
            return &c;
    return nullptr;
}

} // namespace NexaBase
