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
    store.set("lost", 8);

    const Store again = storeIn(folder);
    EXPECT_EQ(again.get("kept"), 7);
    EXPECT_EQ(again.get("lost"), std::nullopt);
    EXPECT_EQ(again.get("note"), std::nullopt);
    EXPECT_THAT(readFile(folder.path / "Pellix.json"), HasSubstr("mine"));
}

TEST(Store, EveryDamagedFileIsSetAsideWithAWord) {
    const TempFolder folder;
    const std::string nested = "{\"a\":" + std::string(1000, '[') + std::string(1000, ']') + '}';
    const std::string followed = std::string("{\"gameScore1\": 5}") + '\0' + "{\"timeCount1\": 9}";
    const std::string huge = "{\"a\": \"" + std::string(4'000'000, 'x') + "\"}";
    int number = 0;
    for (const std::string& damaged : {std::string("{\"gameSc"), std::string(), std::string("[1]"), nested, followed,
                                       std::string("{} {}"), std::string(4'000'000, '['), huge}) {
        folder.write("Pellix.json", damaged);
        testing::internal::CaptureStderr();
        storeIn(folder).flush();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("is damaged"));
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
    const pid_t killed = fork();
    if (killed == 0) {
        _exit(0);
    }
    waitpid(killed, nullptr, 0);
    const std::string gone = "Pellix.json.new" + std::to_string(killed);
    const std::string running = "Pellix.json.new" + std::to_string(getpid());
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
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft)));

    // A draft that cannot be made anew gives the save up.
    std::filesystem::create_directories(draft / "full");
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
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    store.flush();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(storeIn(folder).get("score"), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

}  // namespace
}  // namespace pellix
