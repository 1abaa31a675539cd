/*
 * Checks that Package gives back what was packed and refuses damaged bytes with a PackageError
 * whose text says what is wrong. The tests build bytes with Package::pack or withIndex, spoil
 * them, and compare the text that refusal or sceneRefusal brings back. They aim at one stage after
 * another: the header, the index, the checksums of the entries, and last the scene, which is
 * decoded only when it is asked for. Several limits are tried from both sides, so moving one of
 * them far either way fails a test.
 */
#include "stage/package.h"

#include <gmock/gmock.h>

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "stage/layout_codec.h"

namespace pellix {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

std::string packed() { return Package::pack({"first", "second"}, {{"one", 0}, {"two", 1}}); }

/// What loading the bytes says, or "loaded".
std::string refusal(const std::string& bytes) {
    try {
        const Package package(bytes);
    } catch (const PackageError& error) {
        return error.what();
    }
    return "loaded";
}

/// A package of no entries with this index, which has the right checksum.
std::string withIndex(const std::string& index) {
    // This has to match the sum that the loader computes, or each index built here would be
    // refused for its checksum before its content is looked at.
    std::uint64_t sum = 0xcbf29ce484222325;  // FNV-1a
    for (const char byte : index) {
        // The cast keeps a byte above 0x7f from being sign-extended where char is signed, which
        // would spoil the upper bits of the sum.
        sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    const std::uint64_t header[] = {0x0100'7869'6c6c'6550, index.size(), sum};
    std::string bytes(sizeof header, '\0');
    std::memcpy(bytes.data(), header, sizeof header);
    return bytes + index;
}

std::string messagePack(const Json& json) {
    std::string bytes;
    Json::to_msgpack(json, bytes);
    return bytes;
}

/// One-element arrays inside each other, as MessagePack.
std::string nested(std::size_t depth) { return std::string(depth, '\x91') + '\xc0'; }

/// What reading the scene says, or "read", in a package where it is entry 0 and entry 1 is a picture.
std::string sceneRefusal(const std::string& scene) {
    try {
        // Entry 1 is plain text, so a scene that names it is readable only as long as scene()
        // checks the number of a picture and not its content.
        Package(Package::pack({scene, "a picture"}, {{"room", 0}})).scene("room");
    } catch (const PackageError& error) {
        return error.what();
    }
    return "read";
}

constexpr const char* damagedRoom = "the package is damaged: its scene \"room\" does not hold together";

TEST(Package, EarlyEntriesCanBeUsedWhileTheRestArrive) {
    const std::string bytes = packed();
    Package package;
    // One byte at a time puts a break at each place inside the header, the index and the entries.
    // The last byte is held back, which leaves "two" with five of its six.
    for (const char byte : bytes.substr(0, bytes.size() - 1)) {
        package.append({&byte, 1});
    }
    EXPECT_EQ(package.entry("one"), "first");
    EXPECT_FALSE(package.has("two"));
    EXPECT_EQ(package.bytesTotal(), bytes.size());
    package.append("d");
    EXPECT_TRUE(package.complete());
}

TEST(Package, AnyChangedOrMissingByteIsNoticed) {
    const std::string bytes = packed();
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // XOR with a value other than zero changes the byte whatever it was, so no round tests
        // sound bytes by chance.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x41);
        EXPECT_THROW(Package{damaged}, PackageError) << at;
        EXPECT_THROW(Package{bytes.substr(0, at)}, PackageError) << at;
    }
}

TEST(Package, BytesAfterTheLastEntryAreDamage) {
    EXPECT_THAT(refusal(packed() + '\0'), HasSubstr("goes on past its end"));
    Package arriving;
    arriving.append(packed());
    EXPECT_THROW(arriving.append("x"), PackageError);
}

TEST(Package, EveryRefusalSaysThatThePackageIsDamagedAndWhatIs) {
    const std::string bytes = packed();
    const auto changed = [&bytes](std::size_t at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 1);
        return damaged;
    };
    // The lambda owns its Package, and its parameter is generic so that one body reaches both the
    // lookup by name and the one by number.
    const auto missing = [package = Package(bytes)](const auto& entry) {
        try {
            package.entry(entry);
        } catch (const PackageError& error) {
            return std::string(error.what());
        }
        return std::string("found");
    };
    const std::vector<std::pair<std::string, std::string>> refusals{
        {refusal(changed(0)), "it does not begin as a package of this game"},
        {refusal(changed(25)), "its index fails its checksum"},  // the header is 24 bytes
        {refusal(changed(bytes.size() - 1)), "entry 1 fails its checksum"},
        {refusal(bytes.substr(0, bytes.size() - 1)), "it is cut short"},
        {refusal(bytes + '\0'), "it goes on past its end"},
        {missing("three"), "it has no \"three\""},
        {missing(2), "it has no entry 2"},
    };
    for (const auto& [refused, what] : refusals) {
        EXPECT_EQ(refused, "the package is damaged: " + what);
    }
}

TEST(Package, AnIndexThatChecksOutButDoesNotHoldTogetherIsDamage) {
    // An entry is listed as its size and checksum, a name with the number of its entry. Among the
    // indexes below, the sizes 5 and ~0 add up to 4 in 64 bits, so a sum that wraps unnoticed
    // would look small. The name "one" with number 1 points past the only entry, 0.
    const Json sound = {{"entries", {{5, 1}}}, {"names", {{"one", 0}}}};
    const std::vector<std::string> indexes{
        nested(250'000),
        messagePack(Json::array({nullptr})),
        messagePack(sound) + '\0',
        messagePack({{"entries", Json::array()}, {"names", Json::object()}}),
        messagePack({{"entries", {{"5", 1}}}, {"names", Json::object()}}),
        messagePack({{"entries", {{-5, 1}}}, {"names", Json::object()}}),
        messagePack({{"entries", {{5, 1}, {~0ULL, 1}}}, {"names", Json::object()}}),
        messagePack({{"entries", {{5, 1, 2}}}, {"names", Json::object()}}),
        messagePack({{"entries", {{5, 1}}}, {"names", {{"one", 1}}}}),
        messagePack({{"entries", {{5, 1}}}, {"names", {0}}}),
        messagePack({{"entries", {{5, 1}}}, {"names", {{"one", 0}}}, {"more", Json::object()}}),
        messagePack({{"entries", Json::object({{"one", {5, 1}}})}, {"names", Json::object()}}),
    };
    for (std::size_t index = 0; index < indexes.size(); ++index) {
        EXPECT_THAT(refusal(withIndex(indexes[index])),
                    HasSubstr("the package is damaged: its index does not hold together"))
            << index;
    }
    // The unspoiled index passes and the package fails later, because the five bytes of its entry
    // never came. This shows that the refusals above are not caused by withIndex.
    EXPECT_THAT(refusal(withIndex(messagePack(sound))), HasSubstr("cut short"));
}

TEST(Package, AnIndexOfFarMoreEntriesThanAnyPackageHasIsDamage) {
    // The game's package has some 3,500 entries.
    EXPECT_EQ(refusal(Package::pack(std::vector<std::string>(30'000), {})), "loaded");
    // The entries are empty and the expected text is not the one for too many bytes, so it is
    // their number that is refused.
    EXPECT_THAT(refusal(Package::pack(std::vector<std::string>(50'000), {})),
                HasSubstr("the package is damaged: its index does not hold together"));
}

// Only the 24 bytes of the header are appended. The 1,100,000 bytes it claims must be refused
// then, or a damaged size would decide how much is gathered before any checksum can be tested.
TEST(Package, AnIndexOfFarMoreBytesThanAnyPackageHasIsRefusedAsSoonAsItsHeaderHasArrived) {
    // The game's index has some 45,000 bytes.
    const std::string header = withIndex(std::string(1'100'000, '\0')).substr(0, 24);
    Package arriving;
    try {
        arriving.append(header);
        ADD_FAILURE() << "the header was let through";
    } catch (const PackageError& error) {
        EXPECT_STREQ(error.what(), "the package is damaged: its index claims more than 1048576 bytes");
    }
    // An index of just over 1,000,000 bytes still loads. Its entry is empty, and the FNV-1a sum of
    // no bytes is the starting value.
    EXPECT_EQ(refusal(withIndex(messagePack(
                  {{"entries", {{0, 0xcbf29ce484222325}}}, {"names", {{std::string(1'000'000, 'n'), 0}}}}))),
              "loaded");
}

TEST(Package, ASceneThatChecksOutButIsNoClipTreeIsDamage) {
    const ClipLayout room{.name = "room", .frameCount = 2, .labels = {{"open", 2}}};
    for (const std::string& scene : {nested(250'000), messagePack({"room", 0, 0}), messagePack(Json::object()),
                                     std::string("\xc1"), encodeLayout(room) + '\0'}) {
        // This stands outside the try because the checksum of the scene is right: the package must
        // load, and only scene() may throw.
        const Package package(Package::pack({scene}, {{"room", 0}}));
        try {
            package.scene("room");
            ADD_FAILURE() << "a damaged scene was read";
        } catch (const PackageError& error) {
            EXPECT_STREQ(error.what(), damagedRoom);
        }
    }
    EXPECT_EQ(Package(Package::pack({encodeLayout(room)}, {{"room", 0}})).scene("room").labels.at("open"), 2);
}

TEST(Package, ASceneWhoseNumbersMakeNoSenseIsDamage) {
    const ClipLayout room{
        .name = "room",
        .frameCount = 2,
        .labels = {{"open", 2}},
        .window = Rect{0, 0, 10, 10},
        .font = Font{.glyphs = {{'a', {1, {0, 0, 1, 1}, 1}}}},
        .parts = {
            {.picture = 1}, {.kind = Part::Kind::touchArea}, {.kind = Part::Kind::clip, .clip = {.name = "lid"}}}};
    const Json sound = Json::from_msgpack(encodeLayout(room));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // A clip is [name, x, y, rotation, visible, blocks, frame count, labels, window, font, parts], a font [anchor,
    // glyphs], a glyph [character, picture, box, advance] and a part [kind, frames, picture, box or clip].
    const std::vector<std::pair<std::string, std::vector<Json>>> nonsense{
        {"/6", {0, 65, 2'147'483'647}},  // frame counts
        {"/10/2/3/6", {0}},
        {"/7/open", {0, 3}},  // the frames that a label and a part name
        {"/10/0/1", {-1, 1.5}},
        {"/1", {nan}},  // numbers that are not finite, or lie far beyond any place
        {"/3", {infinity}},
        {"/8/2", {nan}},
        {"/9/0", {nan}},
        {"/9/1/0/3", {infinity}},
        {"/10/1/3/0", {1e300}},
        {"/10/1/0", {3, -1}},  // the kind of a part, and a character
        {"/9/1/0/0", {300}},
        {"/10/0/2", {0, 2, -1}},  // pictures: the scene itself, past the last entry, none; one for a touch area
        {"/10/1/2", {1}},
        {"/9/1/0/1", {0}},
    };
    // Decoding and encoding again without a change must give a readable scene, or the refusals
    // below would prove nothing.
    EXPECT_EQ(sceneRefusal(messagePack(sound)), "read");
    for (const auto& [at, values] : nonsense) {
        for (const Json& value : values) {
            Json scene = sound;
            // Each copy differs in one value, so the refusal can be put down to it. The pointer
            // "/10/2/3/6", for example, leads to part 2, its clip and that clip's frame count.
            scene[Json::json_pointer(at)] = value;
            EXPECT_EQ(sceneRefusal(messagePack(scene)), damagedRoom) << at << " = " << value;
        }
    }
}

TEST(Package, ASceneOfFarMorePartsOrValuesThanAnySceneHasIsDamage) {
    // The largest scene of the game has some 3,000 parts and 40,000 values.
    const auto areas = [](std::size_t count) { return std::vector<Part>(count, {.kind = Part::Kind::touchArea}); };
    ClipLayout nested{.name = "room", .parts = areas(10'000)};
    // Neither list is too long by itself, as 15,000 parts are read below, but with the lid they
    // make 20,001. The count has to run over the whole tree.
    nested.parts.push_back({.kind = Part::Kind::clip, .clip = {.name = "lid", .parts = areas(10'000)}});
    Json repeated = Json::from_msgpack(encodeLayout({.name = "room", .font = Font{}}));
    // Each row holds eight numbers, which makes 320,000 in some 360,000 bytes. The next test reads
    // a scene of far more bytes, so here the number of values has to be what is refused.
    repeated[9][1] = Json::array_t(40'000, {'a', -1, {0, 0, 1, 1}, 1});  // one character, listed over and over
    ClipLayout labelled{.name = "room"};
    for (int label = 0; label < 140'000; ++label) {
        labelled.labels.emplace(std::to_string(label), 1);
    }

    EXPECT_EQ(sceneRefusal(encodeLayout({.name = "room", .parts = areas(15'000)})), "read");
    for (const std::string& scene : {encodeLayout({.name = "room", .parts = areas(20'000)}), encodeLayout(nested),
                                     messagePack(repeated), encodeLayout(labelled)}) {
        EXPECT_EQ(sceneRefusal(scene), damagedRoom);
    }
}

TEST(Package, ASceneOfFarMoreBytesThanAnySceneHasIsDamage) {
    // The largest scene of the game has some 120,000 bytes, and its longest string 15.
    const std::string vast(1'100'000, 'x');
    const auto labelled = [](std::string label) {
        return ClipLayout{.name = "room", .labels = {{std::move(label), 1}}};
    };
    EXPECT_EQ(sceneRefusal(encodeLayout(labelled(std::string(1'000'000, 'x')))), "read");
    // The long string stands in turn as a label, as the name of the scene and as the name of a
    // clip inside it, so the limit must hold in all three places.
    for (const ClipLayout& scene :
         {labelled(vast), ClipLayout{.name = vast},
          ClipLayout{.name = "room", .parts = {{.kind = Part::Kind::clip, .clip = {.name = vast}}}}}) {
        EXPECT_EQ(sceneRefusal(encodeLayout(scene)), damagedRoom);
    }
}

}  // namespace
}  // namespace pellix
