// Replays inputs through a fuzz target's entry, as the fuzzer calls it:
// once for each file named on the command line and for each file found
// (recursively, in name order) in each folder named there. A path that does
// not exist, or nothing to replay at all, fails the run, so that a moved
// corpus is noticed. A failure of the target itself (a crash, a sanitizer
// report, an exception it lets out) ends the run with the input's name
// printed last.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path path(argv[i]);
        std::error_code error;
        if (fs::is_directory(path, error)) {
            std::vector<fs::path> found;
            for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end;
                 entry.increment(error))
                if (entry->is_regular_file(error))
                    found.push_back(entry->path());
            if (error) {
                std::cerr << "cannot read the folder " << path.string() << ": " << error.message()
                          << "\n";
                return 2;
            }
            std::sort(found.begin(), found.end());
            inputs.insert(inputs.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(path, error)) {
            inputs.push_back(path);
        } else {
            std::cerr << "no such file or folder: " << path.string() << "\n";
            return 2;
        }
    }
    if (inputs.empty()) {
        std::cerr << "nothing to replay\n";
        return 2;
    }
    for (const fs::path& input : inputs) {
        std::cout << input.string() << std::endl;
        std::ifstream in(input, std::ios::binary);
        const std::vector<char> bytes(
            (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.eof() && in.fail()) {
            std::cerr << "cannot read " << input.string() << "\n";
            return 2;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
