/*
 * Turns a Document into one text covering its error, refusal flag, entities, subgraphs with their
 * structures, atoms, bonds and annotations, and warnings, each in the order the document gives
 * them. Two readings of the same file can then be compared as strings. Entities are numbered by
 * position, so annotations print the entity's number rather than its address.
 */
#pragma once

// What the reader's tests compare of two readings of a file.

#include <CSRML/AnnotationEntity.h>
#include <CSRML/Document.h>

#include <map>
#include <sstream>
#include <string>

namespace CSRML {

// Everything a document holds, as text, to compare two readings.
inline std::string summary(const Document& doc)
{
    std::ostringstream out;
    out << "error " << doc.getError() << " refused " << doc.isRefused() << "\n";
    // Maps each entity's address to its position. Addresses differ between readings, but positions
    // do not.
    std::map<const AnnotationEntity*, int> entities;
    for (const AnnotationEntity* e : doc.getAnnotationEntities()) {
        out << "entity " << entities.size() << " " << e->getId() << " " << e->getFeatureKey()
            << "\n";
        // Entered after printing, so the first entity is numbered 0.
        entities.emplace(e, int(entities.size()));
    }
    auto annotations = [&](const AnnotatedObject& object) {
        for (const Annotation& a : object.getAnnotations())
            out << " (" << entities.at(a.getAnnotationEntity()) << " " << a.getNegation() << ")";
        out << "\n";
    };
    for (const Subgraph& s : doc.getSubgraphs()) {
        out << "subgraph " << s.getId() << " " << s.getNick() << " " << s.getProblem() << " "
            << doc.findSubgraph(s.getId()) << "\n"
            << s.getXml() << "\n";
        for (const Structure& st : s.getStructures()) {
            out << " structure " << st.getId();
            annotations(st);
            for (auto a = st.atoms(); a != st.noMoreAtoms(); ++a) {
                out << "  atom " << a->getId() << " " << a->getElement() << " " << a->getX() << " "
                    << a->getY();
                annotations(*a);
            }
            for (auto b = st.bonds(); b != st.noMoreBonds(); ++b) {
                out << "  bond " << b->getId() << " " << b->getBondType();
                for (const std::string& r : b->getAtomReferences())
                    out << " " << r;
                annotations(*b);
            }
        }
    }
    // Warnings come last, in their own order, so reordered warnings make two summaries differ.
    for (const std::string& w : doc.getWarnings())
        out << "warning " << w << "\n";
    return out.str();
}

} // namespace CSRML
