#include "CalcCommand.h"

#include "CalcUsage.h"
#include "LineEscape.h"

#include <NexaBase/Any.h>
#include <NexaBase/Command.h>
#include <NexaBase/ExceptionBase.h>
#include <NexaBase/QuotedText.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyKey.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/RecordWorkers.h>
#include <Talvo/Source.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Lines held at most while the one before them is still being computed:
// the output keeps file order while the threads share the work.
constexpr std::size_t Window = 4096;
constexpr unsigned MaxThreads = 1024;
// Characters shown of a library's account that may quote a value given.
constexpr std::size_t AccountAtMost = 300;

// A word or value of the command line as a message quotes it: a long one is
// cut, so that a message line stays short.
std::string quoted(const std::string& text)
{
    return NexaBase::QuotedText::quoted(text);
}

enum Exit {
    OK = 0,
    USAGE_ERROR = 2,
    UNKNOWN_CALCULATOR = 3,
    UNREADABLE_FILE = 4,
    UNWRITABLE_OUTPUT = 5
};

// The output stream refused bytes: the system's reason, taken when the
// write failed.
class OutputFailed : public std::exception
{
public:
    explicit OutputFailed(int error)
        : mReason(error != 0 ? std::strerror(error) : "the output stream refused the bytes")
    { }
    const char* what() const noexcept override { return mReason.c_str(); }

private:
    std::string mReason;
};

// Writes the bytes to out, or throws OutputFailed with the reason of the
// write (a full disk, a pipe whose reader is gone).
void writeOut(std::ostream& out, const char* data, std::size_t size)
{
    errno = 0;
    out.write(data, std::streamsize(size));
    if (!out)
        throw OutputFailed(errno);
}

void flushOut(std::ostream& out)
{
    errno = 0;
    out.flush();
    if (!out)
        throw OutputFailed(errno);
}

std::string joined(const std::vector<std::string>& names)
{
    if (names.empty())
        return "none";
    std::string text;
    for (const std::string& n : names)
        text += (text.empty() ? "" : ", ") + n;
    return text;
}

// Sets the NAME=VALUE arguments on the description; false after a message
// on err when one of them is malformed or names no parameter.
bool setParameters(Talvo::CalculatorDescription& description,
    const std::vector<std::string>& assignments, std::ostream& err)
{
    for (const std::string& a : assignments) {
        const std::size_t eq = a.find('=');
        if (eq == std::string::npos || eq == 0) {
            err << "talvo calc: " << quoted(a) << " is no parameter setting NAME=VALUE.\n"
                << CalcCommand::usage();
            return false;
        }
        const std::string name = a.substr(0, eq);
        NexaBase::Any* value = description.getParameter(name);
        if (!value) {
            err << "talvo calc: the calculator \"" << description.name() << "\" has no parameter "
                << quoted(name) << " (parameters: " << joined(description.parameterNames())
                << ").\n";
            return false;
        }
        try {
            value->fromString(a.substr(eq + 1), NexaBase::Any::SEPARATOR);
        } catch (const NexaBase::ExceptionBase& e) {
            err << "talvo calc: bad value for the parameter \"" << name
                << "\": " << NexaBase::QuotedText::excerpt(e.what(), AccountAtMost) << "\n";
            return false;
        }
    }
    return true;
}

// A reader's reason, a sentence of its own, as the end of one of ours.
std::string asClause(std::string why)
{
    if (why.size() > 1 && why[0] >= 'A' && why[0] <= 'Z' && why[1] >= 'a' && why[1] <= 'z')
        why[0] = char(why[0] - 'A' + 'a');
    if (why.back() != '.')
        why += '.';
    return why;
}

bool readableRegularFile(const std::string& path, bool nonEmpty)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && (!nonEmpty || size > 0) && std::ifstream(path).good();
}

// The system's reason why a file that is not a readable regular file
// cannot be opened.
std::string whyNotOpen(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::strerror(EISDIR);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return "not a regular file";
}

// Checks the parameters the library describes beyond their type: a value
// the calculator does not know and a file it cannot read or use are
// refused here, before any record is read. The calculator itself takes any
// text, as its programmatic callers expect. 0 or the exit code after a message on err.
int checkParameters(const Talvo::CalculatorEntry& entry,
    const Talvo::CalculatorDescription& description, std::ostream& err)
{
    for (const Talvo::CalculatorParameterDefault& p : entry.parameters) {
        const NexaBase::Any* value = description.getParameter(p.name);
        const std::string text = value ? value->toString(NexaBase::Any::SEPARATOR) : p.text;
        if (!p.choices.empty() &&
            std::find(p.choices.begin(), p.choices.end(), text) == p.choices.end()) {
            err << "talvo calc: the parameter \"" << p.name << "\" takes ";
            for (std::size_t i = 0; i < p.choices.size(); ++i)
                err << (i == 0                             ? ""
                               : i + 1 == p.choices.size() ? " or "
                                                           : ", ")
                    << '"' << p.choices[i] << '"';
            err << ", not " << quoted(text) << ".\n";
            return USAGE_ERROR;
        }
        if (p.isFile && text.empty()) {
            err << "talvo calc: the calculator \"" << entry.name << "\" needs the parameter \""
                << p.name << "\" (" << p.name << "=FILE).\n";
            return USAGE_ERROR;
        }
        if (p.isFile && !readableRegularFile(text, true)) {
            err << "talvo calc: the file \"" << text << "\" of the parameter \"" << p.name
                << "\" cannot be read or is empty.\n";
            return UNREADABLE_FILE;
        }
        if (p.isFile && p.fileProblem) {
            const std::string why = p.fileProblem(text);
            if (!why.empty()) {
                err << "talvo calc: the file \"" << text << "\" of the parameter \"" << p.name
                    << "\" cannot be used: " << asClause(why) << "\n";
                return UNREADABLE_FILE;
            }
        }
    }
    return OK;
}

// One record's line while it waits for its turn: the name and the value's
// text, or, for a list of truth values held as bits (a fingerprint of
// millions of subgraphs), the bits, whose text is made and written a piece
// at a time, never held whole.
struct PendingLine
{
    std::string name;
    std::string text;
    std::vector<bool> bits;
    bool hasBits = false;

    void clear()
    {
        name.clear();
        text.clear();
        bits.clear();
        bits.shrink_to_fit();
        hasBits = false;
    }
};

// The value of the property for one record into the line, or an error text.
void valueOf(
    const Talvo::Source& source, Talvo::URId id, const Talvo::PropertyKey& key, PendingLine& line)
{
    // Each record is parsed by the thread that computes it and dropped by
    // it: kept objects would go through the source's shared cache and be
    // freed by whichever thread pushes them out, into another thread's
    // memory pool.
    const Talvo::Source::Ref ref = source.getPrivateRefByURId(id);
    if (!ref.valid()) {
        // The reader's reason, such as the size bound a record is past.
        const std::string reason = source.getErrorByURId(id);
        line.text = "error: the record cannot be read" + (reason.empty() ? "" : ": " + reason);
        return;
    }
    Talvo::ChemObj* object = ref.chemObj();
    if (!object) {
        line.text = "error: the record holds no structure";
        return;
    }
    try {
        const NexaBase::Any* value = object->getProperty(key);
        if (const auto* list = dynamic_cast<const NexaBase::VectorAny*>(value))
            if (const std::vector<bool>* bits = list->bits()) {
                line.bits = *bits;
                line.hasBits = true;
                return;
            }
        line.text = value->toString(NexaBase::Any::SEPARATOR);
    } catch (const std::exception& e) {
        line.text = std::string("error: ") + e.what();
    } catch (...) {
        line.text = "error: the calculation failed";
    }
}

// Writes the text of a list of truth values, as the list writes it and the
// line escapes it, in pieces of some kilobytes. Each piece is the escaped
// text of an element or of the separator (ASCII in every list of truths),
// so escaping them one by one gives the bytes of escaping the whole text.
void writeBits(std::ostream& out, const std::vector<bool>& bits)
{
    const std::string& separator = NexaBase::Any::SEPARATOR;
    const std::string between = escapeForLine(separator);
    const std::string truths[2] = {
        escapeForLine(
            NexaBase::escape(NexaBase::ScalarAny<bool>(false).toString(separator), separator)),
        escapeForLine(
            NexaBase::escape(NexaBase::ScalarAny<bool>(true).toString(separator), separator))};
    constexpr std::size_t Piece = 1 << 16;
    std::string buffer;
    buffer.reserve(Piece + 64);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (i > 0)
            buffer += between;
        buffer += truths[bits[i] ? 1 : 0];
        if (buffer.size() >= Piece) {
            writeOut(out, buffer.data(), buffer.size());
            buffer.clear();
        }
    }
    writeOut(out, buffer.data(), buffer.size());
}

void writeLine(std::ostream& out, const PendingLine& line)
{
    const std::string head = escapeForLine(line.name) + '\t';
    writeOut(out, head.data(), head.size());
    if (line.hasBits) {
        writeBits(out, line.bits);
        writeOut(out, "\n", 1);
        return;
    }
    const std::string rest = escapeForLine(line.text) + '\n';
    writeOut(out, rest.data(), rest.size());
}

// Takes the leading --threads N (or --threads=N) options off the front of
// the arguments. False after a message on err when a value is no whole
// number from 1 to MaxThreads.
bool takeThreads(std::vector<std::string>& args, unsigned& threads, std::ostream& err)
{
    while (!args.empty()) {
        const std::string& option = args.front();
        std::string value;
        std::size_t used = 0;
        if (option == "--threads" && args.size() > 1) {
            value = args[1];
            used = 2;
        } else if (option.compare(0, 10, "--threads=") == 0) {
            value = option.substr(10);
            used = 1;
        } else if (option == "--threads") {
            used = 1;
        } else {
            return true;
        }
        unsigned long n = 0;
        const bool digits = !value.empty() && value.size() <= 4 &&
            value.find_first_not_of("0123456789") == std::string::npos;
        if (digits)
            n = std::stoul(value);
        if (!digits || n < 1 || n > MaxThreads) {
            err << "talvo calc: --threads takes a whole number from 1 to " << MaxThreads << ", not "
                << quoted(value) << ".\n";
            return false;
        }
        threads = unsigned(n);
        args.erase(args.begin(), args.begin() + std::ptrdiff_t(used));
    }
    return true;
}

int runCalc(std::vector<std::string> args, std::ostream& out, std::ostream& err)
{
    unsigned threads = Talvo::defaultWorkerCount();
    if (!takeThreads(args, threads, err))
        return USAGE_ERROR;
    // A file the calculator reads once for all records is read on as many.
    Talvo::setCalculationThreads(threads);
    if (args.size() < 3) {
        err << CalcCommand::usage();
        return USAGE_ERROR;
    }
    const std::string calculator = args[0];
    const std::string property = args[1];
    const std::string file = args.back();
    const std::vector<std::string> assignments(args.begin() + 2, args.end() - 1);

    Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
    if (!manager.hasCalculatorCreator(calculator)) {
        err << "talvo calc: unknown calculator " << quoted(calculator) << ".\n";
        return UNKNOWN_CALCULATOR;
    }
    // A calculator the library describes names the properties it writes.
    if (const Talvo::CalculatorEntry* entry = manager.calculatorEntry(calculator)) {
        std::vector<std::string> properties(entry->properties.begin(), entry->properties.end());
        if (std::find(properties.begin(), properties.end(), property) == properties.end()) {
            err << "talvo calc: the calculator \"" << calculator << "\" computes no property "
                << quoted(property) << " (properties: " << joined(properties) << ").\n";
            return USAGE_ERROR;
        }
    }
    Talvo::CalculatorDescription description = manager.createCalculatorDescription(calculator, "");
    if (!setParameters(description, assignments, err))
        return USAGE_ERROR;
    if (const Talvo::CalculatorEntry* entry = manager.calculatorEntry(calculator))
        if (const int code = checkParameters(*entry, description, err))
            return code;
    const Talvo::PropertyKey key = manager.getCalculablePropertyKey(property, description);

    // A directory opens as a stream too; only a readable regular file will do.
    if (!readableRegularFile(file, false)) {
        err << "talvo calc: cannot open the file \"" << file << "\": " << whyNotOpen(file) << ".\n";
        return UNREADABLE_FILE;
    }
    Talvo::Source source;
    std::string reason;
    if (!source.append(file, &reason)) {
        if (reason.empty())
            err << "talvo calc: the file \"" << file
                << "\" holds no records of a known structure format.\n";
        else
            err << "talvo calc: the file \"" << file << "\" cannot be read: " << asClause(reason)
                << "\n";
        return UNREADABLE_FILE;
    }
    // Each record is computed by one thread; the lines are written in file
    // order as soon as the ones before them are done, so no thread waits for
    // the slowest record of a batch. A line waits as its value, and its text
    // is made as it is written.
    std::vector<PendingLine> lines(std::min<std::size_t>(Window, source.base_size()));
    Talvo::forEachIndexInSlots(
        source.base_size(), threads, Window,
        [&](std::size_t i, std::size_t slot) {
            const Talvo::URId id = Talvo::URId(i);
            PendingLine& line = lines[slot];
            line.name = source.getNameByURId(id);
            valueOf(source, id, key, line);
        },
        [&](std::size_t i, std::size_t slot, const std::string& message) {
            PendingLine& line = lines[slot];
            line.clear();
            line.name = source.getNameByURId(Talvo::URId(i));
            line.text = "error: " + message;
        },
        [&](std::size_t slot) {
            writeLine(out, lines[slot]);
            lines[slot].clear();
        });
    flushOut(out);
    return OK;
}

} // namespace

const std::string& CalcCommand::usage()
{
    static const std::string text = [] {
        std::string lines = std::string("usage: talvo ") + CalcUsage::Usage + "\n";
        const std::string description = CalcUsage::Description;
        for (std::size_t start = 0; start < description.size();) {
            const std::size_t end = description.find('\n', start);
            lines += "  " + description.substr(start, end - start) + "\n";
            start = end == std::string::npos ? description.size() : end + 1;
        }
        return lines;
    }();
    return text;
}

int CalcCommand::run(const NexaBase::Command& command)
{
    std::ostream& out = command.out() ? *command.out() : std::cout;
    std::ostream& err = command.err() ? *command.err() : std::cerr;
    try {
        return runCalc(command.arguments(), out, err);
    } catch (const OutputFailed& e) {
        // The lines written so far stay; the run stops at the first one
        // that could not be written.
        err << "talvo calc: cannot write the output: " << e.what() << ".\n";
        return UNWRITABLE_OUTPUT;
    } catch (const std::exception& e) {
        err << "talvo calc: " << e.what() << "\n";
    } catch (...) {
        err << "talvo calc: the calculation failed.\n";
    }
    return 1;
}
