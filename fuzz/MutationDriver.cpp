// A stand-in for libFuzzer where the compiler has none: it feeds the fuzz target mutated
// copies of the seed files, the mutations a damaged project file shows (a line dropped,
// doubled or cut, a number replaced by an extreme one, a byte changed, the file truncated).
// Each input is written to "crash-candidate.cvp" before it runs, so that when the sanitizer
// stops the run on a fault, the input that caused it is on disk.
//
//     corvane_fuzz_project [-runs=N] [-seed=S] SEED_FILE...

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::string_view EXTREME_NUMBERS[] = {
    "-1",    "0",   "2147483647", "-2147483648", "4294967296", "99999999999999999999",
    "1e308", "nan", "1MIL",       "-5000000MM",  "\"",         "",
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string Mutate(const std::string& seed, std::mt19937& random) {
    std::vector<std::string> lines = Lines(seed);
    if (lines.empty())
        return seed;
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const int mutations = 1 + static_cast<int>(pick(3));
    for (int m = 0; m < mutations && !lines.empty(); ++m) {
        std::string& line = lines[pick(lines.size())];
        switch (pick(6)) {
        case 0:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size())));
            break;
        case 1: {
            const std::size_t at = pick(lines.size());
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
            break;
        }
        case 2:
            line.resize(pick(line.size() + 1));
            break;
        case 3: {
            // Replace one number of the line.
            const std::size_t digit = line.find_first_of("0123456789", pick(line.size() + 1));
            if (digit == std::string::npos)
                break;
            const std::size_t end = line.find_first_not_of("0123456789", digit);
            line.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                         EXTREME_NUMBERS[pick(std::size(EXTREME_NUMBERS))]);
            break;
        }
        case 4:
            if (!line.empty())
                line[pick(line.size())] = static_cast<char>(pick(256));
            break;
        default: {
            std::string text;
            for (const std::string& l : lines)
                text += l;
            return text.substr(0, pick(text.size() + 1));
        }
        }
    }
    std::string text;
    for (const std::string& l : lines)
        text += l;
    return text;
}

} // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    unsigned seed_value = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("-runs="))
            runs = std::stol(std::string(arg.substr(6)));
        else if (arg.starts_with("-seed="))
            seed_value = static_cast<unsigned>(std::stoul(std::string(arg.substr(6))));
        else {
            std::ifstream file(std::string(arg), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>());
        }
    }
    if (seeds.empty()) {
        std::cerr << "usage: corvane_fuzz_project [-runs=N] [-seed=S] SEED_FILE...\n";
        return 1;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    std::mt19937 random(seed_value);
    for (long run = 0; run < runs; ++run) {
        const std::string input = Mutate(
            seeds[std::uniform_int_distribution<std::size_t>(0, seeds.size() - 1)(random)], random);
        // Kept until the run is over, so a crash leaves its input behind.
        std::ofstream("crash-candidate.cvp", std::ios::binary) << input;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        if (run % 100 == 0)
            std::cerr << "run " << run << '\n';
    }
    std::remove("crash-candidate.cvp");
    return 0;
}
