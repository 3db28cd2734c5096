// The command word "calc": runs one calculator over the records of a
// structure file and prints each record's name and value, one per line.
//
//   talvo calc [--threads N] CALCULATOR PROPERTY [NAME=VALUE ...] FILE

#include "CalculatorTable.h"

#include <NexaBase/Any.h>
#include <NexaBase/ExceptionBase.h>
#include <Talvo/CalcCommand.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyKey.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/RecordWorkers.h>
#include <Talvo/Source.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const USAGE =
    "usage: talvo calc [--threads N] CALCULATOR PROPERTY [NAME=VALUE ...] FILE\n"
    "  runs CALCULATOR over every record of FILE and prints the record's name,\n"
    "  a tab and the value of PROPERTY; NAME=VALUE sets a calculator parameter.\n"
    "  --threads N computes on N threads (default: one per processor; 1 computes\n"
    "  one record after the other); the output is the same in file order.\n";

// Lines held at most while the one before them is still being computed:
// the output keeps file order while the threads share the work.
constexpr std::size_t kWindow = 4096;
constexpr unsigned kMaxThreads = 1024;

enum Exit { OK = 0, USAGE_ERROR = 2, UNKNOWN_CALCULATOR = 3, UNREADABLE_FILE = 4 };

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
            err << "talvo calc: \"" << a << "\" is no parameter setting NAME=VALUE.\n" << USAGE;
            return false;
        }
        const std::string name = a.substr(0, eq);
        NexaBase::Any* value = description.getParameter(name);
        if (!value) {
            err << "talvo calc: the calculator \"" << description.name() << "\" has no parameter \""
                << name << "\" (parameters: " << joined(description.parameterNames()) << ").\n";
            return false;
        }
        try {
            value->fromString(a.substr(eq + 1), NexaBase::Any::SEPARATOR);
        } catch (const NexaBase::ExceptionBase& e) {
            err << "talvo calc: bad value for the parameter \"" << name << "\": " << e.what()
                << "\n";
            return false;
        }
    }
    return true;
}

bool readableRegularFile(const std::string& path, bool nonEmpty)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && (!nonEmpty || size > 0) && std::ifstream(path).good();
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
            err << ", not \"" << text << "\".\n";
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
            std::string why = p.fileProblem(text);
            if (!why.empty()) {
                // The reason is a sentence of its own; here it goes on ours.
                if (why.size() > 1 && why[0] >= 'A' && why[0] <= 'Z' && why[1] >= 'a' &&
                    why[1] <= 'z')
                    why[0] = char(why[0] - 'A' + 'a');
                if (why.back() != '.')
                    why += '.';
                err << "talvo calc: the file \"" << text << "\" of the parameter \"" << p.name
                    << "\" cannot be used: " << why << "\n";
                return UNREADABLE_FILE;
            }
        }
    }
    return OK;
}

// The text with every byte that would break the NAME<TAB>VALUE line or
// reach the terminal as a control written as an escape: "\\" for a
// backslash, "\t", "\n" and "\r", and "\xHH" for any other control
// character (C0, DEL, the C1 range) and for a byte that is not part of
// valid UTF-8.
std::string escaped(const std::string& text)
{
    static const char* const HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    auto hex = [&out](unsigned char b) {
        out += "\\x";
        out += HEX[b >> 4];
        out += HEX[b & 0xF];
    };
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            hex(c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // The length of a well-formed UTF-8 sequence starting here, or 0.
            std::size_t len = c >= 0xC2 && c <= 0xDF ? 2
                : c >= 0xE0 && c <= 0xEF             ? 3
                : c >= 0xF0 && c <= 0xF4             ? 4
                                                     : 0;
            if (len > n - i)
                len = 0;
            for (std::size_t k = 1; k < len; ++k)
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                    len = 0;
            if (len >= 3) {
                const unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
                if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) ||
                    (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F))
                    len = 0; // overlong, surrogate or beyond U+10FFFF
            }
            const bool c1Control =
                len == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
            if (len == 0 || c1Control) {
                for (std::size_t k = 0; k < (c1Control ? 2u : 1u); ++k)
                    hex(static_cast<unsigned char>(text[i + k]));
                i += c1Control ? 2 : 1;
                continue;
            }
            out.append(text, i, len);
            i += len;
            continue;
        }
        ++i;
    }
    return out;
}

// The value of the property for one record, or an error text.
std::string valueOf(const Talvo::Source& source, Talvo::URId id, const Talvo::PropertyKey& key)
{
    // Each record is parsed by the thread that computes it and dropped by
    // it: kept objects would go through the source's shared cache and be
    // freed by whichever thread pushes them out, into another thread's
    // memory pool.
    const Talvo::Source::Ref ref = source.getPrivateRefByURId(id);
    if (!ref.valid()) {
        // The reader's reason, such as the size bound a record is past.
        const std::string reason = source.getErrorByURId(id);
        return "error: the record cannot be read" + (reason.empty() ? "" : ": " + reason);
    }
    Talvo::ChemObj* object = ref.chemObj();
    if (!object)
        return "error: the record holds no structure";
    try {
        return object->getProperty(key)->toString(NexaBase::Any::SEPARATOR);
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    } catch (...) {
        return "error: the calculation failed";
    }
}

// Takes the leading --threads N (or --threads=N) options off the arguments.
// False after a message on err when a value is no whole number from 1 to
// kMaxThreads.
bool takeThreads(int& argc, char**& argv, unsigned& threads, std::ostream& err)
{
    while (argc > 1) {
        const std::string option = argv[1];
        std::string value;
        int used = 0;
        if (option == "--threads" && argc > 2) {
            value = argv[2];
            used = 2;
        } else if (option.compare(0, 10, "--threads=") == 0) {
            value = option.substr(10);
            used = 1;
        } else if (option == "--threads") {
            value = "";
            used = 1;
        } else {
            return true;
        }
        unsigned long n = 0;
        const bool digits = !value.empty() && value.size() <= 4 &&
            value.find_first_not_of("0123456789") == std::string::npos;
        if (digits)
            n = std::stoul(value);
        if (!digits || n < 1 || n > kMaxThreads) {
            err << "talvo calc: --threads takes a whole number from 1 to " << kMaxThreads
                << ", not \"" << value << "\".\n";
            return false;
        }
        threads = unsigned(n);
        // The option's words are dropped; argv[0] stays unused.
        argv += used;
        argc -= used;
    }
    return true;
}

int run(int argc, char** argv, std::ostream& out, std::ostream& err)
{
    unsigned threads = Talvo::defaultWorkerCount();
    if (!takeThreads(argc, argv, threads, err))
        return USAGE_ERROR;
    if (argc < 4) {
        err << USAGE;
        return USAGE_ERROR;
    }
    const std::string calculator = argv[1];
    const std::string property = argv[2];
    const std::string file = argv[argc - 1];
    const std::vector<std::string> assignments(argv + 3, argv + argc - 1);

    Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
    if (!manager.hasCalculatorCreator(calculator)) {
        err << "talvo calc: unknown calculator \"" << calculator << "\".\n";
        return UNKNOWN_CALCULATOR;
    }
    // A calculator the library describes names the properties it writes.
    if (const Talvo::CalculatorEntry* entry = Talvo::calculatorEntry(calculator)) {
        std::vector<std::string> properties(entry->properties.begin(), entry->properties.end());
        if (std::find(properties.begin(), properties.end(), property) == properties.end()) {
            err << "talvo calc: the calculator \"" << calculator << "\" computes no property \""
                << property << "\" (properties: " << joined(properties) << ").\n";
            return USAGE_ERROR;
        }
    }
    Talvo::CalculatorDescription description = manager.createCalculatorDescription(calculator, "");
    if (!setParameters(description, assignments, err))
        return USAGE_ERROR;
    if (const Talvo::CalculatorEntry* entry = Talvo::calculatorEntry(calculator))
        if (const int code = checkParameters(*entry, description, err))
            return code;
    const Talvo::PropertyKey key = manager.getCalculablePropertyKey(property, description);

    // A directory opens as a stream too; only a readable regular file will do.
    if (!readableRegularFile(file, false)) {
        err << "talvo calc: cannot open the file \"" << file << "\".\n";
        return UNREADABLE_FILE;
    }
    Talvo::Source source;
    if (!source.append(file)) {
        err << "talvo calc: the file \"" << file
            << "\" holds no records of a known structure format.\n";
        return UNREADABLE_FILE;
    }
    // Each record is computed by one thread; the lines are written in file
    // order as soon as the ones before them are done, so no thread waits for
    // the slowest record of a batch.
    Talvo::forEachIndexInOrder(
        source.base_size(), threads, kWindow,
        [&](std::size_t i) {
            const Talvo::URId id = Talvo::URId(i);
            return escaped(source.getNameByURId(id)) + '\t' + escaped(valueOf(source, id, key)) +
                '\n';
        },
        [&](std::size_t i, const std::string& message) {
            return escaped(source.getNameByURId(Talvo::URId(i))) + '\t' +
                escaped("error: " + message) + '\n';
        },
        [&](std::string& line) { out.write(line.data(), std::streamsize(line.size())); });
    out.flush();
    return OK;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int talvo_command_calc(
    int argc, char** argv, std::ostream* out, std::ostream* err)
{
    std::ostream& o = out ? *out : std::cout;
    std::ostream& e = err ? *err : std::cerr;
    try {
        return run(argc, argv, o, e);
    } catch (const std::exception& x) {
        e << "talvo calc: " << x.what() << "\n";
    } catch (...) {
        e << "talvo calc: the calculation failed.\n";
    }
    return 1;
}
