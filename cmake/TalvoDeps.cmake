# Outside libraries, all from Debian packages (scripts/setup installs them).
find_package(Threads REQUIRED)
find_package(Boost REQUIRED COMPONENTS filesystem)
find_package(Qt5 COMPONENTS Core Gui Widgets Svg Test QUIET)

# Xerces-C
find_package(XercesC QUIET)

# RDKit ships no CMake package in Debian: one interface target with its
# headers as system headers and the libraries linked by name.
find_path(RDKIT_INCLUDE_DIR GraphMol/ROMol.h PATH_SUFFIXES rdkit)
if(RDKIT_INCLUDE_DIR)
  add_library(rdkit INTERFACE)
  target_include_directories(rdkit SYSTEM INTERFACE ${RDKIT_INCLUDE_DIR})
  target_link_libraries(rdkit INTERFACE
    RDKitDepictor RDKitFileParsers RDKitSmilesParse RDKitSubstructMatch
    RDKitChemTransforms RDKitDescriptors RDKitFingerprints RDKitGraphMol
    RDKitRDGeometryLib RDKitRDGeneral Boost::boost)
endif()
