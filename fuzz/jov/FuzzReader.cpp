// Reads arbitrary bytes as a CSRML file and compiles whatever it holds.

#include <CSRML/CompiledFile.h>
#include <CSRML/Reader.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto document =
        CSRML::Reader::readMemory(reinterpret_cast<const char*>(data), size, "fuzz.xml");
    if (document->getError().empty()) {
        const CSRML::CompiledFile file(document);
        for (std::size_t i = 0; i < file.size(); ++i)
            (void)file.query(i).canMatch();
    }
    return 0;
}
