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
# RDKit's CoordGen layout (GraphMol/CoordGen.h) is a template compiled in
# the caller: it needs libcoordgen's headers and library. Debian's package
# puts its CMake file where find_package does not look.
find_path(COORDGEN_INCLUDE_DIR coordgen/sketcherMinimizer.h)
find_library(COORDGEN_LIBRARY coordgen)
if(NOT COORDGEN_INCLUDE_DIR OR NOT COORDGEN_LIBRARY)
  message(FATAL_ERROR "CoordGen headers (coordgen/sketcherMinimizer.h) or library not found: install libcoordgen-dev (scripts/setup)")
endif()
add_library(rdkit INTERFACE)
target_include_directories(rdkit SYSTEM INTERFACE ${RDKIT_INCLUDE_DIR} ${COORDGEN_INCLUDE_DIR})
target_link_libraries(rdkit INTERFACE
  RDKitDepictor RDKitFileParsers RDKitSmilesParse RDKitSubstructMatch
  RDKitChemTransforms RDKitDescriptors RDKitFingerprints RDKitGraphMol RDKitMolTransforms
  RDKitRDGeometryLib RDKitRDGeneral ${COORDGEN_LIBRARY} Boost::boost)

# RDKit's data folder (Debian's rdkit-data): the public structure sets that
# tests and benchmarks read. Looked for under RDBASE, beside the headers'
# prefix and under the system prefixes.
get_filename_component(RDKIT_PREFIX "${RDKIT_INCLUDE_DIR}/../.." ABSOLUTE)
find_path(RDKIT_DATA_DIR Data/NCI/first_5K.smi
  HINTS ENV RDBASE "${RDKIT_PREFIX}/share/RDKit"
  PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
  PATH_SUFFIXES share/RDKit)
if(TALVO_BUILD_TESTS AND NOT RDKIT_DATA_DIR)
  message(FATAL_ERROR "RDKit's data folder (Data/NCI/first_5K.smi) not found: install rdkit-data (scripts/setup) or set RDKIT_DATA_DIR")
endif()
