#pragma once

#include "DocumentBuilder.h"

#include <xercesc/sax/InputSource.hpp>

#include <string>

namespace CSRML {

// Why a file is not read: the sentence, and whether the file was refused
// for a bound or a construct rather than found empty or unreadable. An
// empty sentence: nothing against the file.
struct ReadProblem
{
    std::string why;
    bool refused = false;

    bool none() const { return why.empty(); }
};

ReadProblem unreadable(std::string why);
ReadProblem refusal(std::string why);

// Which children of the root one parse hands to the builder.
enum class ReadPass {
    AllInOrder, // every child as it comes; ends when an entity follows other children
    EntitiesOnly,
    OthersOnly,
    // For a part of a file the reader expects to hold only entities, or
    // none: every child as it comes, and a child of the other kind ends the
    // parse (UnexpectedChild).
    EntitiesAlone,
    NoEntities
};

struct UnexpectedChild
{ };

// Ends a parse of every child in order: the entities of the file have to be
// read before the other children, so the file is read again in two passes.
struct EntityAfterOtherChildren
{ };

// Characters shown of the parser's account of a file that is not
// well-formed.
constexpr std::size_t ParserAccountAtMost = 300;

// One parse of the file, handing the children of its root to the builder as
// the pass says. None when the file was read, else why not. Throws
// EntityAfterOtherChildren as the pass says, and what Xerces throws beyond
// the parser's own errors.
ReadProblem parseRoot(const xercesc::InputSource& source, ReadPass pass, DocumentBuilder& builder);

} // namespace CSRML
