# Outside libraries, all from Debian packages (scripts/setup installs them).
# Every one is used unconditionally, so every one is REQUIRED: a missing
# package fails the configure instead of dropping a component.
find_package(Threads REQUIRED)
# Boost is used for its headers only.
find_package(Boost REQUIRED)
find_package(Qt5 REQUIRED COMPONENTS Core Gui Widgets Svg Test)
find_package(XercesC REQUIRED)

# RDKit ships no CMake package in Debian: one interface target with its
# headers as system headers and the libraries linked by name.
find_path(RDKIT_INCLUDE_DIR GraphMol/ROMol.h PATH_SUFFIXES rdkit)
if(NOT RDKIT_INCLUDE_DIR)
  message(FATAL_ERROR "RDKit headers (GraphMol/ROMol.h) not found: install librdkit-dev (scripts/setup)")
endif()
add_library(rdkit INTERFACE)
target_include_directories(rdkit SYSTEM INTERFACE ${RDKIT_INCLUDE_DIR})
target_link_libraries(rdkit INTERFACE
  RDKitDepictor RDKitFileParsers RDKitSmilesParse RDKitSubstructMatch
  RDKitChemTransforms RDKitDescriptors RDKitFingerprints RDKitGraphMol
  RDKitRDGeometryLib RDKitRDGeneral Boost::boost)
