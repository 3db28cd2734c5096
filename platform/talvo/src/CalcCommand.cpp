// The command word "calc": runs one calculator over the records of a
// structure file and prints each record's name and value, one per line.
//
//   talvo calc CALCULATOR PROPERTY [NAME=VALUE ...] FILE

#include "CalculatorTable.h"

#include <NexaBase/Any.h>
#include <NexaBase/ExceptionBase.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyKey.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const USAGE =
    "usage: talvo calc CALCULATOR PROPERTY [NAME=VALUE ...] FILE\n"
    "  runs CALCULATOR over every record of FILE and prints the record's name,\n"
    "  a tab and the value of PROPERTY; NAME=VALUE sets a calculator parameter.\n";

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

// The value of the property for one record, or an error text.
std::string valueOf(const Talvo::Source& source, Talvo::URId id, const Talvo::PropertyKey& key)
{
    const Talvo::Source::Ref ref = source.getRefByURId(id);
    if (!ref.valid())
        return "error: the record cannot be read";
    Talvo::ChemObj* object = ref.chemObj();
    if (!object)
        return "error: the record holds no structure";
    try {
        return object->getProperty(key)->toString(NexaBase::Any::SEPARATOR);
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

int run(int argc, char** argv, std::ostream& out, std::ostream& err)
{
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
    const Talvo::PropertyKey key = manager.getCalculablePropertyKey(property, description);

    // A directory opens as a stream too; only a readable regular file will do.
    struct stat info;
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !std::ifstream(file).good()) {
        err << "talvo calc: cannot open the file \"" << file << "\".\n";
        return UNREADABLE_FILE;
    }
    Talvo::Source source;
    if (!source.append(file)) {
        err << "talvo calc: the file \"" << file
            << "\" holds no records of a known structure format.\n";
        return UNREADABLE_FILE;
    }
    for (Talvo::URId id = 0; id < source.base_size(); ++id)
        out << source.getNameByURId(id) << '\t' << valueOf(source, id, key) << '\n';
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
