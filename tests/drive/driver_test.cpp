#include "host/desktop/files.h"
#include "support/play.h"
#include "support/temp_folder.h"
#include "support/webp.h"

namespace pellix {
namespace {

using testing::HasSubstr;

/// The game's package with all but its scenes replaced by this picture.
Package withEveryPicture(const std::string& picture) {
    const Package& game = gamePackage();
    Package::Names scenes{{"shell", 0}};
    for (int level = 1; level <= levelCount; ++level) {
        scenes.emplace(numbered("level", level), 0);
    }
    std::vector<std::string> entries;
    for (int entry = 0; game.has(entry); ++entry) {
        entries.emplace_back(picture);
        for (auto& [name, number] : scenes) {
            if (game.entry(name).data() == game.entry(entry).data()) {
                number = entry;
                entries.back() = game.entry(entry);
            }
        }
    }
    return Package(Package::pack(entries, scenes));
}

TEST(Driver, ABadCommandGetsAnErrorAndTheDriverGoesOn) {
    Play play;
    play.follow("level7", "tap hit1");
    Driver driver(play, gamePackage());
    const std::vector<std::pair<std::string, std::string>> failures{
        {"fly", "unknown command"},     {"wait", "takes 1"},
        {"wait -1", "not a number"},    {"wait 1x", "not a number"},
        {"down 1 nan", "not a number"}, {"tap nothing", "there is no"},
        {"tap \xff", "there is no"},    {"tap door.object2", "there is no"},
        {"tap backbtn", "is hidden"},   {"tap closeOp", "is off the stage"},
        {"tap next_inv", "is covered"}, {"tap object2", "is covered"},
        {"get content", "names both"},  {"shot /no/such/folder.png", "cannot write"},
        {"expect view s2", "found"},
    };
    for (const auto& [command, reason] : failures) {
        const Driver::Answer answer = driver.run(command);
        EXPECT_FALSE(answer.ok) << command;
        EXPECT_THAT(answer.json, HasSubstr(reason)) << command;
    }
    EXPECT_EQ(driver.run("  ").json, "");
    EXPECT_EQ(driver.run("# tap hit1").json, "");

    EXPECT_THAT(driver.run("controls").json,
                HasSubstr(R"({"path":"cont_mc.bgClip.hit1","point":[232.0,410.0],"box":[165.0,300.0,135.0,220.0]})"));
    play.run("down 232 410; up 232 410; tap cont_mc.object2");
    EXPECT_THAT(driver.run("state").json, HasSubstr(R"("page":"addlevel","view":"s2","held":[2],"flags":["n2"])"));
    EXPECT_THAT(driver.run("get object2").json, HasSubstr(R"("frame":1,"visible":false)"));
}

TEST(Driver, APictureFoundDamagedWhenItIsFirstDrawnEndsTheDrive) {
    const Package package = withEveryPicture(webpOf(largestPicture.width + 1, 1));
    Player player(package);
    Driver driver(player, package);
    for (const std::string command : {"wait 2700", "tap play_btn", "tap levl1"}) {
        ASSERT_TRUE(driver.run(command).ok) << command;
    }
    const TempFolder folder;
    try {
        driver.run("shot " + (folder.path / "s1.png").string());
        ADD_FAILURE() << "the damaged picture was drawn";
    } catch (const PackageError& error) {
        EXPECT_THAT(failureLine("pellix-drive", error), HasSubstr("pellix.pack: the package is damaged"));
    }
}

}  // namespace
}  // namespace pellix
