#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace NexaBase {

// The command that the core library runs: its word and the arguments that
// followed it on the command line, with the process's output streams.
class Command
{
public:
    Command(
        std::string word, std::vector<std::string> arguments, std::ostream* out, std::ostream* err)
        : mWord(std::move(word)), mArguments(std::move(arguments)), mOut(out), mErr(err)
    { }

    const std::string& word() const { return mWord; }
    const std::vector<std::string>& arguments() const { return mArguments; }
    std::ostream* out() const { return mOut; }
    std::ostream* err() const { return mErr; }

private:
    std::string mWord;
    std::vector<std::string> mArguments;
    std::ostream* mOut;
    std::ostream* mErr;
};

} // namespace NexaBase
