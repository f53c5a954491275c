// Runs a fuzz target over the inputs of its corpus once, without libFuzzer,
// so that every input once found stays a test: each argument is a file or a
// folder of files, read in the order of their names. The target aborts on
// a broken property; an unreadable corpus fails here.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "FuzzCheck.h"

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& argument)
{
    if (!std::filesystem::is_directory(argument))
        return { argument };
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(argument))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool Run(const std::filesystem::path& input)
{
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::cerr << "Cannot read " << input << '\n';
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i)
        for (const std::filesystem::path& input : InputsOf(argv[i])) {
            if (!Run(input))
                return 1;
            ++count;
        }
    if (count == 0) {
        std::cerr << "No inputs\n";
        return 1;
    }
    return 0;
}
