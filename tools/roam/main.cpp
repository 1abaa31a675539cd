// pellix-roam: looks for dead ends, by random plays that a finisher must then bring to the level's end.

#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "host/desktop/files.h"
#include "roam/trial.h"

namespace {

using namespace pellix;

/// Returns how many plays failed. Each failure leaves a script for pellix-drive in the temporary folder.
int tryLevel(const Package& package, const std::filesystem::path& walkthrough, std::uint32_t first,
             std::uint32_t count) {
    const std::string name = walkthrough.stem();
    const roam::Road road(package, readFile(walkthrough));  // this also reads the scenes that the threads then share
    std::atomic<std::uint32_t> next = first;
    std::mutex reporting;
    int failures = 0;

    const auto work = [&] {
        for (std::uint32_t seed = next++; seed < first + count; seed = next++) {
            roam::Hand hand(package, seed);
            try {
                roam::trial(hand, road, seed);
            } catch (const std::exception& error) {
                const std::lock_guard lock(reporting);
                const auto script =
                    std::filesystem::temp_directory_path() / ("pellix-" + name + '-' + std::to_string(seed) + ".txt");
                replaceFile(script, hand.log(), Sync::no);
                std::cout << name << ": " << error.what() << "; see pellix-drive --seed " << seed << " < "
                          << script.string() << '\n';
                ++failures;
            }
        }
    };
    {
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread(work);
        }
    }
    std::cout << name << ": " << count << " plays, " << failures << " failed\n" << std::flush;
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: pellix-roam FIRST_SEED PLAYS WALKTHROUGH...\n";
        return 2;
    }
    try {
        const Package package(readFile(PELLIX_PACKAGE));
        const auto number = [&](int index) { return static_cast<std::uint32_t>(std::stoul(argv[index])); };
        int failures = 0;
        for (int index = 3; index < argc; ++index) {
            failures += tryLevel(package, argv[index], number(1), number(2));
        }
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "pellix-roam: " << error.what() << '\n';
        return 1;
    }
}
