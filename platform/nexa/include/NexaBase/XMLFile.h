#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include "NexaBase/XMLNode.h"

namespace NexaBase {

// An XML document bound to a file, in UTF-8. Its root element is "Talvo";
// callers keep their data in named sections directly below the root.
//
// Read mode parses the file at once. A missing file gives an empty
// document; a file that is not well-formed XML, that is no regular file
// (a FIFO, a device, a folder), that is larger than MaxReadSize or that
// has a DOCTYPE declaration throws RuntimeException. So the parser never
// loads an external DTD or entity, nor expands an internal one.
//
// Write mode starts from an empty document; nothing is written before
// flush(), which replaces the file whole.
class XMLFile
{
public:
    // The largest file read mode accepts.
    static constexpr std::size_t MaxReadSize = 4 * 1024 * 1024;

    XMLFile(const std::string& path, bool write);
    ~XMLFile();
    XMLFile(const XMLFile&) = delete;
    XMLFile& operator=(const XMLFile&) = delete;

    const std::string& path() const;
    bool writeMode() const;

    // The section of that name below the root. Write mode makes it when it
    // is missing; read mode answers a null node then.
    XMLNode node(const std::string& name);

    // Writes the document to a uniquely named file beside the path, forces
    // it to the disk and renames it over the path, so that the old file
    // stays whole until the new one is. A path that is a symbolic link is
    // written through: the file the link names is replaced (made when
    // missing) and the link stays. Throws RuntimeException, with the
    // system's reason, when the file cannot be written whole; the message
    // names the path and, for a link, the file it names, whose failure it
    // is. Does nothing in read mode.
    void flush();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace NexaBase
