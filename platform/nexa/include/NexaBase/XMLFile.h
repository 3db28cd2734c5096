#pragma once
#include <memory>
#include <string>
#include "NexaBase/XMLNode.h"

namespace NexaBase {

// An XML document bound to a file, in UTF-8. Its root element is "Talvo";
// callers keep their data in named sections directly below the root.
//
// Read mode parses the file at once. A missing file gives an empty
// document; a file that is not well-formed XML throws RuntimeException.
// The parser never loads an external DTD or external entity, and limits
// the expansion of internal entities.
//
// Write mode starts from an empty document; nothing is written before
// flush().
class XMLFile
{
public:
    XMLFile(const std::string& path, bool write);
    ~XMLFile();
    XMLFile(const XMLFile&) = delete;
    XMLFile& operator=(const XMLFile&) = delete;

    const std::string& path() const;
    bool writeMode() const;

    // The section of that name below the root. Write mode makes it when it
    // is missing; read mode answers a null node then.
    XMLNode node(const std::string& name);

    // Writes the document to the path. Throws RuntimeException when the file
    // cannot be written whole. Does nothing in read mode.
    void flush();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace NexaBase
