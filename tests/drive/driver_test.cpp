/*
 * Drives the game by text commands and checks how failures come back. A command that cannot be
 * done gives an answer that is not ok, and the drive goes on; damage in the package is thrown as a
 * PackageError through run and ends it. To get damaged packages, the helpers take the game's
 * package apart into entries, change a picture or a scene's layout, and pack it again.
 */
#include "host/desktop/files.h"
#include "stage/layout_codec.h"
#include "support/play.h"
#include "support/temp_folder.h"
#include "support/webp.h"

namespace pellix {
namespace {

using testing::HasSubstr;

/// The entries of the game's package, and the names of its scenes; those of the pictures are "".
struct Entries {
    std::vector<std::string> entries;
    std::vector<std::string> names;

    Package pack() const {
        Package::Names scenes;
        for (std::size_t entry = 0; entry < names.size(); ++entry) {
            // The place in the list is the entry's number, by which layouts refer to pictures, so
            // unnamed entries keep their place and are just left out of the names.
            if (!names[entry].empty()) {
                scenes.emplace(names[entry], entry);
            }
        }
        return Package(Package::pack(entries, scenes));
    }
};

Entries gameEntries() {
    const Package& game = gamePackage();
    Entries found;
    // Entries are numbered from 0 without a gap, so the first number that the package lacks ends
    // the loop.
    for (int entry = 0; game.has(entry); ++entry) {
        found.entries.emplace_back(game.entry(entry));
        found.names.emplace_back();
        for (int level = 0; level <= levelCount; ++level) {
            const std::string name = level == 0 ? "shell" : numbered("level", level);
            // The same address means the same entry, so two entries with equal bytes are not taken
            // for each other. Level 0 stands for the shell here.
            if (game.entry(name).data() == game.entry(entry).data()) {
                found.names.back() = name;
            }
        }
    }
    return found;
}

/// The game's package with all but its scenes replaced by this picture.
Package withEveryPicture(const std::string& picture) {
    Entries game = gameEntries();
    for (std::size_t entry = 0; entry < game.entries.size(); ++entry) {
        // Whatever is neither the shell nor a level has no name here and is replaced.
        if (game.names[entry].empty()) {
            game.entries[entry] = picture;
        }
    }
    return game.pack();
}

using Change = std::function<void(ClipLayout& scene)>;

/// The game's package with the art of one scene changed.
Package withScene(const std::string& name, const Change& change) {
    Entries game = gameEntries();
    ClipLayout scene = gamePackage().scene(name);
    change(scene);
    // The name must be the shell's or a level's; for another, find would give the place past the
    // last entry.
    const auto entry = std::find(game.names.begin(), game.names.end(), name) - game.names.begin();
    game.entries[static_cast<std::size_t>(entry)] = encodeLayout(scene);
    return game.pack();
}

/// Takes the clips of that name out of a clip of the art, on the frame of that label or on all frames.
Change without(const std::string& name, const std::string& label = "") {
    // The strings are captured by value because the change is run after this function has
    // returned.
    return [name, label](ClipLayout& clip) {
        const FrameSet frames = label.empty() ? everyFrame : frameBit(clip.labels.at(label));
        for (Part& part : clip.parts) {
            if (part.clip.name == name) {
                // The part stays in the list with fewer frames, or none, so the other parts keep
                // their places.
                part.frames &= ~frames;
            }
        }
    };
}

/// Changes the strip of a level's art.
Change inStrip(const std::string& strip, const Change& change) {
    return [strip, change](ClipLayout& level) {
        for (Part& part : level.parts) {
            if (part.clip.name == strip) {
                // The change is applied one level down, to the strip's own layout, so without can
                // take a slot out of a strip.
                change(part.clip);
            }
        }
    };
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
    // Blank lines and comments get an empty answer, and the tap behind the hash is not carried
    // out.
    EXPECT_EQ(driver.run("  ").json, "");
    EXPECT_EQ(driver.run("# tap hit1").json, "");

    // The point lies in the middle of the box: 165 + 135 / 2 is 232.5, given as 232, and 300 + 220
    // / 2 is 410.
    EXPECT_THAT(driver.run("controls").json,
                HasSubstr(R"({"path":"cont_mc.bgClip.hit1","point":[232.0,410.0],"box":[165.0,300.0,135.0,220.0]})"));
    // Pressing and letting go at the point reported for hit1 acts as a tap on it. The view becomes
    // s2, which the last of the failing commands had found it was not yet.
    play.run("down 232 410; up 232 410; tap cont_mc.object2");
    EXPECT_THAT(driver.run("state").json, HasSubstr(R"("page":"addlevel","view":"s2","held":[2],"flags":["n2"])"));
    EXPECT_THAT(driver.run("get object2").json, HasSubstr(R"("frame":1,"visible":false)"));
}

TEST(Driver, APictureFoundDamagedWhenItIsFirstDrawnEndsTheDrive) {
    // One pixel wider than the largest picture allowed is enough to count as damage.
    const Package package = withEveryPicture(webpOf(largestPicture.width + 1, 1));
    Player player(package);
    Driver driver(player, package);
    // These commands succeed although every picture is bad, since they decode none. The shot is
    // the first to need pixels.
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

TEST(Driver, ALevelWhoseArtLacksWhatItsCodeNamesEndsTheDriveAndLeavesNothingBehind) {
    // Without this label the level fails while it is being entered, after part of its setup has
    // been done.
    const Package package = withScene("level1", [](ClipLayout& level1) { level1.labels.erase("hom"); });
    Player player(package);
    Driver driver(player, package);
    for (const std::string command : {"wait 2700", "tap play_btn"}) {
        ASSERT_TRUE(driver.run(command).ok) << command;
    }
    try {
        driver.run("tap levl1");
        ADD_FAILURE() << "level 1 was entered without its view \"hom\"";
    } catch (const PackageError& error) {
        EXPECT_THAT(failureLine("pellix-drive", error),
                    HasSubstr(R"(pellix.pack: the package is damaged: no frame "hom" in "cont_mc.bgClip")"));
    }
    // The level had armed its back button before it failed. Neither that nor any delay of the level may run now.
    EXPECT_EQ(player.game.stage.root().find("cont_mc.bgClip"), nullptr);
    EXPECT_THAT(driver.run("tap bck_btn").json, HasSubstr("there is no"));
    // A minute is let pass so that a delay left over from the failed level would fall due and show
    // itself.
    EXPECT_TRUE(driver.run("wait 60000").ok);
}

TEST(Driver, ALevelTellsWhatItsArtLacksAsDamageWhereverItLooksForIt) {
    struct Case {
        std::string level;
        Change change;
        std::string what;  ///< nothing if the level can still be played to its end
    };
    // The first case gives the frame of s1 a second label, hence frame 1 in the reason. In the
    // last, taking out pos8 leaves the seven slots that the reason lists.
    const std::vector<Case> cases{
        {"level1", [](ClipLayout& level1) { level1.labels.emplace("!", level1.labels.at("s1")); },
         R"(frame 1 of "cont_mc.bgClip" is labelled "!", which is no view)"},
        {"level2", without("puzx", "zoom5"), R"(no box of firs in the view "zoom5")"},
        {"level2", inStrip("storagedevice", without("pos6")), ""},  // one page, which the items never overrun
        {"level3", inStrip("inventory", without("pos8")), "the slots of the strip, pos1 to pos7, fill no whole page"},
    };
    for (const Case& each : cases) {
        const Package package = withScene(each.level, each.change);
        Player player(package);
        Driver driver(player, package);
        try {
            bool played = true;
            for (const std::string& line : walkthrough(each.level)) {
                // The command comes first in the condition, so the later lines still run after one
                // has failed, and a single failure is enough to make played false.
                played = driver.run(line).ok && played;
            }
            // Coming this far means that no damage was thrown, which is right just for the case
            // that names none.
            EXPECT_EQ(each.what, "") << "the walkthrough came to its end";
            EXPECT_TRUE(played) << each.level;
        } catch (const PackageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.what));
        }
    }
}

}  // namespace
}  // namespace pellix
