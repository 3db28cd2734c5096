#include "Records/SmilesDiagnosis.h"

#include "Records/ReasonText.h"

#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <cctype>
#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Talvo {

namespace {

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The letters that may start an atom outside brackets besides Cl and Br.
bool organicUpper(char c)
{
    return c == 'B' || c == 'C' || c == 'N' || c == 'O' || c == 'P' || c == 'S' || c == 'F' ||
        c == 'I';
}

bool organicLower(char c)
{
    return c == 'b' || c == 'c' || c == 'n' || c == 'o' || c == 'p' || c == 's';
}

// Whether RDKit reads the symbol as an element in brackets ("Na", "se",
// "Uuo"): RDKit's own list, asked once per symbol and thread.
bool bracketElement(const std::string& symbol)
{
    thread_local std::map<std::string, bool> known;
    const auto found = known.find(symbol);
    if (found != known.end())
        return found->second;
    bool element = false;
    try {
        RDKit::SmilesParserParams params;
        params.sanitize = false;
        params.removeHs = false;
        params.allowCXSMILES = false;
        params.parseName = false;
        const std::unique_ptr<RDKit::RWMol> mol(RDKit::SmilesToMol("[" + symbol + "]", params));
        element = mol && mol->getNumAtoms() == 1;
    } catch (const std::exception&) {
        element = false;
    }
    known.emplace(symbol, element);
    return element;
}

std::string unknownElement(const std::string& symbol)
{
    return "unknown element " + symbol;
}

std::string needsBrackets(const std::string& symbol)
{
    return "the element " + symbol + " must be written in brackets, [" + symbol + "]";
}

// The symbol of a bracket atom that starts at i (after '[' and its
// isotope), and where it ends; empty when it starts with no letter ('*',
// '#6').
std::string bracketSymbol(const std::string& smiles, std::size_t i, std::size_t& end)
{
    end = i;
    if (i >= smiles.size() || !(isUpper(smiles[i]) || isLower(smiles[i])))
        return std::string();
    end = i + 1;
    // Lower case letters belong to the symbol ("Cl", "se", "Uuo"); the
    // hydrogen count, charge and chirality that may follow start otherwise.
    while (end < smiles.size() && isLower(smiles[end]) && end - i < 3)
        ++end;
    return smiles.substr(i, end - i);
}

// A bracket atom's fault: an element RDKit does not know. No lower case
// letter may follow an element's symbol in brackets, so the symbol is all
// its letters.
std::string bracketFault(const std::string& smiles, std::size_t open)
{
    std::size_t i = open + 1;
    while (i < smiles.size() && isDigit(smiles[i]))
        ++i;
    std::size_t end = i;
    const std::string symbol = bracketSymbol(smiles, i, end);
    if (symbol.empty() || bracketElement(symbol))
        return std::string();
    return unknownElement(symbol);
}

// The fault of a letter outside brackets that starts no atom there.
std::string letterFault(const std::string& smiles, std::size_t i)
{
    const char c = smiles[i];
    if (isUpper(c)) {
        // "Na", "K", "Xy".
        const bool pair = i + 1 < smiles.size() && isLower(smiles[i + 1]);
        if (pair && bracketElement(smiles.substr(i, 2)))
            return needsBrackets(smiles.substr(i, 2));
        if (bracketElement(std::string(1, c)))
            return needsBrackets(std::string(1, c));
        return unknownElement(smiles.substr(i, pair ? 2 : 1));
    }
    // A lower case letter after the letter of an atom: "Na" read as N and
    // a, "se" as s and e.
    if (i > 0 && (isUpper(smiles[i - 1]) || isLower(smiles[i - 1]))) {
        const std::string pair = smiles.substr(i - 1, 2);
        if (bracketElement(pair))
            return needsBrackets(pair);
        return unknownElement(pair);
    }
    return unknownElement(std::string(1, c));
}

std::string ringBondsOpen(const std::set<unsigned>& open)
{
    std::vector<unsigned> numbers(open.begin(), open.end());
    if (numbers.size() == 1)
        return "ring bond " + std::to_string(numbers[0]) + " is never closed";
    return "ring bonds " + ReasonText::numbers(numbers) + " are never closed";
}

} // namespace

std::string SmilesDiagnosis::why(const std::string& smiles)
{
    std::set<unsigned> openRings;
    std::size_t openParentheses = 0;
    auto toggle = [&openRings](unsigned ring) {
        if (!openRings.erase(ring))
            openRings.insert(ring);
    };
    for (std::size_t i = 0; i < smiles.size(); ++i) {
        const char c = smiles[i];
        if (c == '[') {
            const std::size_t close = smiles.find(']', i + 1);
            if (close == std::string::npos)
                return "a bracket '[' is never closed";
            const std::string fault = bracketFault(smiles, i);
            if (!fault.empty())
                return fault;
            i = close;
        } else if (c == ']') {
            return "a ']' closes no bracket";
        } else if (c == '(') {
            ++openParentheses;
        } else if (c == ')') {
            if (openParentheses == 0)
                return "a ')' closes no parenthesis";
            --openParentheses;
        } else if (isDigit(c)) {
            toggle(unsigned(c - '0'));
        } else if (c == '%') {
            // Two digits, or any digits in parentheses.
            unsigned ring = 0;
            std::size_t j = i + 1;
            if (j < smiles.size() && smiles[j] == '(') {
                const std::size_t close = smiles.find(')', j);
                if (close == std::string::npos)
                    return std::string();
                for (std::size_t k = j + 1; k < close; ++k) {
                    if (!isDigit(smiles[k]) || ring > 100000)
                        return std::string();
                    ring = ring * 10 + unsigned(smiles[k] - '0');
                }
                i = close;
            } else {
                if (j + 1 >= smiles.size() || !isDigit(smiles[j]) || !isDigit(smiles[j + 1]))
                    return std::string();
                ring = unsigned(smiles[j] - '0') * 10 + unsigned(smiles[j + 1] - '0');
                i = j + 1;
            }
            toggle(ring);
        } else if (isUpper(c)) {
            if ((c == 'C' || c == 'B') && i + 1 < smiles.size() &&
                smiles[i + 1] == (c == 'C' ? 'l' : 'r'))
                ++i;
            else if (!organicUpper(c))
                return letterFault(smiles, i);
        } else if (isLower(c) && !organicLower(c)) {
            return letterFault(smiles, i);
        }
    }
    if (openParentheses > 0)
        return "a parenthesis '(' is never closed";
    if (!openRings.empty())
        return ringBondsOpen(openRings);
    return std::string();
}

} // namespace Talvo
