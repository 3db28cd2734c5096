#pragma once

// The action categories of the match page. The types are the framework's
// (ActionVocabulary.h).
namespace KIVActionCategory {
constexpr const char* COMPOUNDS = "COMPOUNDS"; // save the shown structures
constexpr const char* COMPOUND_LABELS = "COMPOUND_LABELS"; // save the shown structure names
constexpr const char* SUBGRAPH_LABELS = "SUBGRAPH_LABELS"; // save the shown subgraph names
constexpr const char* CSRML = "CSRML"; // open a subgraph file in the page
constexpr const char* COMP = "COMP"; // open a structure file in the page
} // namespace KIVActionCategory
