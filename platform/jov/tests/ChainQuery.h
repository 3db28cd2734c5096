#pragma once

// The query that makes subgraph matching pathological against the carbon
// grid, shared by the query tests and the hostile input benchmark.

#include <string>

namespace CSRMLTest {

// The CSRML text of one subgraph: a chain of `atoms` atoms, carbons but for
// the last, whose element text is `last` ("Q", any atom but carbon and
// hydrogen, by default), each bonded to the one before it.
inline std::string chainQueryText(int atoms, const std::string& last = "Q")
{
    std::string text = "<csrml><subgraph id=\"chain\"><structure id=\"s1\">";
    for (int i = 0; i < atoms; ++i)
        text += "<atom id=\"a" + std::to_string(i) + "\" element=\"" +
            (i + 1 == atoms ? last : std::string("C")) + "\" x=\"0\" y=\"0\"/>";
    for (int i = 1; i < atoms; ++i)
        text += "<bond id=\"b" + std::to_string(i) + "\" atomRefs=\"a" + std::to_string(i - 1) +
            " a" + std::to_string(i) + "\"/>";
    text += "</structure></subgraph></csrml>";
    return text;
}

} // namespace CSRMLTest
