/*
 * Builds stores over FileStorage in temporary folders and judges them by what is left on disk: the
 * exact text of Pellix.json, the files beside it and the values that a newly built store reads
 * back. A value goes from set() into memory and from flush() into a draft named after the process
 * id, which then takes the place of Pellix.json. Damage and failed saves are noticed by words on
 * standard error, so capturing has to begin before the store is built or flushed.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "host/desktop/file_storage.h"
#include "host/desktop/files.h"
#include "support/temp_folder.h"

namespace pellix {
namespace {

using testing::HasSubstr;

Store storeIn(const TempFolder& folder) { return Store(std::make_unique<FileStorage>(folder.path, "Pellix")); }

TEST(Store, OnlyFlushedValuesOutlastTheRunAndStrangeOnesAreKept) {
    const TempFolder folder;
    folder.write("Pellix.json", R"({"note": "mine"})");
    Store store = storeIn(folder);
    store.set("kept", 7);
    store.flush();
    // The first store is still alive when the second one reads the file, so not even its
    // destructor can have saved this value.
    store.set("lost", 8);

    Store again = storeIn(folder);
    EXPECT_EQ(again.get("kept"), 7);
    EXPECT_EQ(again.get("lost"), std::nullopt);
    EXPECT_EQ(again.get("note"), std::nullopt);
    EXPECT_EQ(readFile(folder.path / "Pellix.json"), "{\n  \"kept\": 7,\n  \"note\": \"mine\"\n}\n");
}

TEST(Store, OthersKeysMakeWayOnlyWhereTheWrittenStoreWouldNotBeReadTheLargestFirst) {
    const TempFolder folder;
    const std::string level1 = R"("gameScore1":50000,)";
    // The compact text of others' largest key, level 1's score, level 2's from an earlier run, and `count` of others'
    // keys of 10 bytes each.
    const auto written = [&](const std::string& largest, int count) {
        std::string text = "{" + largest + level1 + R"("gameScore2":70)";
        for (int key = 1000; key < 1000 + count; ++key) {
            text += ",\"k" + std::to_string(key) + "\":0";
        }
        return text + "}\n";
    };
    const auto largest = [](std::size_t size) { return R"("big":")" + std::string(size, 'x') + R"(",)"; };
    // Without the x's the text has 46 + 64,000 = 64,046 bytes, which leaves room for 1,490. The
    // third pair starts from 37 + 65,510 = 65,547 bytes; one key fewer gives 65,537, still a byte
    // too many, and two fewer give 65,527.
    const std::size_t room = 65'536 - written(largest(0), 6400).size();
    // Exactly as long as may be read, it is written whole. A byte longer, and the largest of others' keys goes. Where
    // others' keys are all alike, as many go as must, the last first: here 11 bytes too long, so two of them.
    for (const auto& [stored, kept] : {std::pair{written(largest(room), 6400), written(largest(room), 6400)},
                                       {written(largest(room + 1), 6400), written("", 6400)},
                                       {written("", 6551), written("", 6549)}}) {
        std::string before = stored;
        // The file starts without level 1's score, 19 bytes shorter and so short enough to be read
        // in each case; setting the score brings the text to the limit or past it.
        folder.write("Pellix.json", before.erase(before.find(level1), level1.size()));
        Store store = storeIn(folder);
        EXPECT_EQ(store.get("gameScore2"), 70);
        store.set("gameScore1", 50000);
        store.flush();
        EXPECT_EQ(readFile(folder.path / "Pellix.json"), kept) << stored.size();
        EXPECT_EQ(storeIn(folder).get("gameScore1"), 50000);
        EXPECT_FALSE(std::filesystem::exists(folder.path / "Pellix.json.damaged1"));
    }
}

TEST(Store, EveryDamagedFileIsSetAsideWithAWord) {
    const TempFolder folder;
    const std::string nested = "{\"a\":" + std::string(1000, '[') + std::string(1000, ']') + '}';
    // The NUL stands in the middle of the file; a reader that stopped there would take the first
    // object for the whole.
    const std::string followed = std::string("{\"gameScore1\": 5}") + '\0' + "{\"timeCount1\": 9}";
    const std::string huge = "{\"a\": \"" + std::string(4'000'000, 'x') + "\"}";
    int number = 0;
    for (const std::string& damaged : {std::string("{\"gameSc"), std::string(), std::string("[1]"), nested, followed,
                                       std::string("{} {}"), std::string(4'000'000, '['), huge}) {
        folder.write("Pellix.json", damaged);
        testing::internal::CaptureStderr();
        storeIn(folder).flush();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("is damaged"));
        // The rounds share one folder and the earlier files stay in it, so the suffix counts up
        // from damaged1 to damaged8.
        EXPECT_EQ(readFile(folder.path / ("Pellix.json.damaged" + std::to_string(++number))), damaged);
    }
}

TEST(Store, AFileFarLargerThanAnyStoreIsSetAsideUnread) {
    const TempFolder folder;
    const std::uintmax_t size = std::uintmax_t{64} << 30;  // a hole, which takes no room on the disk
    folder.write("Pellix.json", "{");
    std::filesystem::resize_file(folder.path / "Pellix.json", size);
    testing::internal::CaptureStderr();
    EXPECT_EQ(storeIn(folder).get("{"), std::nullopt);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("is damaged"));
    EXPECT_EQ(std::filesystem::file_size(folder.path / "Pellix.json.damaged1"), size);
}

TEST(Store, DraftsOfSavesKilledHalfWayAreClearedAtTheNextStart) {
    const TempFolder folder;
    // Once waitpid has collected the child, its id belongs to no running process, so a draft with
    // that id is one that nobody is still writing.
    const pid_t killed = fork();
    if (killed == 0) {
        _exit(0);
    }
    waitpid(killed, nullptr, 0);
    const std::string gone = "Pellix.json.new" + std::to_string(killed);
    const std::string running = "Pellix.json.new" + std::to_string(getpid());
    // Near misses that must stay: a draft of this running process, an id with a leading zero, a
    // suffix that is no number, and another store's draft.
    const std::set<std::string> others{running, "Pellix.json.new0" + std::to_string(killed), "Pellix.json.newest",
                                       "Other.json.new" + std::to_string(killed)};
    for (const std::string& name : others) {
        folder.write(name, "{");
    }
    folder.write(gone, "{");

    storeIn(folder);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        left.insert(entry.path().filename());
    }
    EXPECT_EQ(left, others);
}

TEST(Store, WhatStandsAtTheDraftsNameIsNeverWrittenThrough) {
    const TempFolder folder;
    const TempFolder elsewhere;
    elsewhere.write("mine.txt", "mine");
    const std::filesystem::path draft = folder.path / ("Pellix.json.new" + std::to_string(getpid()));
    std::filesystem::create_symlink(elsewhere.path / "mine.txt", draft);
    Store store = storeIn(folder);
    store.set("score", 1);
    store.flush();
    EXPECT_EQ(readFile(elsewhere.path / "mine.txt"), "mine");
    EXPECT_EQ(storeIn(folder).get("score"), 1);
    // symlink_status looks at the link itself; a plain exists() would follow it to mine.txt.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft)));

    // A draft that cannot be made anew gives the save up.
    std::filesystem::create_directories(draft / "full");
    // The directory now at the draft's name has a child, so a plain remove fails on it.
    store.set("score", 2);
    testing::internal::CaptureStderr();
    store.flush();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("were not saved"));
    EXPECT_EQ(storeIn(folder).get("score"), 1);
    EXPECT_TRUE(std::filesystem::exists(draft / "full"));
}

TEST(Store, AFullDiskLeavesTheEarlierContents) {
    const TempFolder folder;
    folder.write("Pellix.json", R"({"score": 1})");
    Store store = storeIn(folder);
    store.set("score", 2);

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{4, before.rlim_max};
    // Passing the size limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error instead. The hard limit is left alone, since an unprivileged
    // process could not raise it again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    store.flush();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(storeIn(folder).get("score"), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

}  // namespace
}  // namespace pellix
