/*
 * Reads commands from standard input, one to a line, and prints the Driver's answers as lines of
 * JSON. A failed command does not stop the loop but makes the exit code 1, as an exception does;
 * bad arguments give 2.
 */
#include <charconv>
#include <iostream>

#include "drive/driver.h"
#include "host/desktop/files.h"

namespace {

using namespace pellix;

std::optional<HeadlessHost::Options> optionsFrom(const std::vector<std::string_view>& arguments) {
    HeadlessHost::Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // An option at the end without a value gets an empty one, which both tests refuse.
        const std::string_view value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        std::int64_t seed = 0;
        if (arguments[i] == "--store" && !value.empty()) {
            options.storeFolder = value;
        } else if (arguments[i] == "--seed" && !value.empty() &&
                   std::from_chars(value.begin(), value.end(), seed).ptr == value.end()) {
            // Negative seeds wrap round, so -1 becomes 4294967295.
            options.seed = static_cast<std::uint32_t>(seed);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = optionsFrom({argv + 1, argv + argc});
        if (!options) {
            std::cerr << "usage: pellix-drive [--store DIR] [--seed N]\n";
            return 2;
        }
        const Package package = loadPackage();
        Player player(package, *options);
        Driver driver(player, package);
        bool allOk = true;
        for (std::string line; std::getline(std::cin, line);) {
            if (const Driver::Answer answer = driver.run(line); !answer.json.empty()) {
                // Flushed each time, so a program on a pipe can read one answer before it sends
                // the next command.
                std::cout << answer.json << '\n' << std::flush;
                allOk = allOk && answer.ok;
            }
        }
        return allOk ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << failureLine("pellix-drive", error) << '\n';
        return 1;
    }
}
