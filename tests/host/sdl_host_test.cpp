#include "host/sdl/sdl_host.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "host/desktop/files.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace pellix {
namespace {

using namespace std::chrono_literals;

/// The desktop host's music, as SDL's disk driver writes it to a file, as fast as the file takes it.
class SdlMusic : public testing::Test {
protected:
    SdlMusic() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder_.path / "sound.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    ~SdlMusic() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    /// Plays the package's music until it has sounded that long, and gives back the samples from its first on.
    std::vector<std::int16_t> play(const Package& package, std::chrono::seconds length) {
        SdlHost host(package);
        int channels = 0;
        Uint16 format = 0;
        EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        EXPECT_EQ(format, AUDIO_S16SYS);
        EXPECT_EQ(channels, 1);
        host.playLoop("bgSound");
        const std::size_t wanted = static_cast<std::size_t>(length.count() * rate);
        std::vector<std::int16_t> sound;
        for (const auto end = std::chrono::steady_clock::now() + 60s;
             sound.size() < wanted && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(10ms);
            const std::string bytes = readFile(folder_.path / "sound.raw");
            sound.resize(bytes.size() / sizeof(std::int16_t));
            std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(std::int16_t));
            sound.erase(sound.begin(),
                        std::find_if(sound.begin(), sound.end(), [](auto sample) { return sample != 0; }));
        }
        host.stopAllSounds();
        EXPECT_GE(sound.size(), wanted);
        return sound;
    }

    int rate = 0;  ///< the device's samples a second

private:
    TempFolder folder_;
};

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

TEST_F(SdlMusic, TheGamesMusicLoopsWithoutAGap) {
    const std::vector<std::int16_t> sound = play(gamePackage(), 3 * 54s);
    // The loop is as long as the music, which lasts 54 s and a little less once converted to the device's rate: the
    // second round is the first, and then the third is the second, sample for sample.
    const auto round = [&](std::size_t start) { return sound.begin() + static_cast<std::ptrdiff_t>(start); };
    const std::size_t second = static_cast<std::size_t>(rate);
    std::size_t length = 53 * second;
    while (length <= 54 * second && !std::equal(round(second), round(2 * second), round(second + length))) {
        ++length;
    }
    ASSERT_LE(length, 54 * second);
    EXPECT_TRUE(std::equal(round(length), round(2 * length), round(2 * length)));
    std::size_t silence = 0;
    std::size_t longestSilence = 0;
    for (auto sample = round(0); sample != round(2 * length); ++sample) {
        silence = *sample == 0 ? silence + 1 : 0;
        longestSilence = std::max(longestSilence, silence);
    }
    EXPECT_LT(longestSilence, second / 1000);
}

TEST_F(SdlMusic, MusicThatDecodesToAnHourTakesNoMoreMemoryThanItsFirstMinute) {
    // An hour of one sample, in frames of 65535, whose header claims the 54 s of the game's music: it packs into
    // 18 KB, and decoded whole at the device's rate it would take 318 MB. It was encoded with `flac --lax -b 65535`
    // from an hour of the sample 4096, mono at 24 kHz, and its header's count of samples then set to 1,296,000.
    const std::string endless = readFile(walkthroughFolder().parent_path() / "support" / "endless.flac");
    const Package package(Package::pack({endless}, {{"bgSound", 0}}));
    const long before = peakMegabytes();
    const std::vector<std::int16_t> sound = play(package, 60s);
    EXPECT_LT(peakMegabytes() - before, 64);
    // It plays on past its claim, as the file's one sample, 4096, less what the conversion rounds away.
    EXPECT_TRUE(
        std::all_of(sound.begin() + rate, sound.end(), [](int sample) { return std::abs(sample - 4096) < 10; }));
}

TEST_F(SdlMusic, MusicThatIsNotFlacOrClaimsTooFewSamplesASecondIsDamage) {
    std::string slow = readFile(walkthroughFolder().parent_path() / "support" / "endless.flac");
    slow[18] = slow[19] = '\0';
    slow[20] = '\x10';  // one sample a second, of which one frame would take 5 GB at the device's rate
    for (const auto& [music, reason] : std::vector<std::pair<std::string, std::string>>{
             {"RIFF", "the music is not FLAC"},
             {slow, "the music claims a rate of 1 Hz"},
         }) {
        const Package package(Package::pack({music}, {{"bgSound", 0}}));
        SdlHost host(package);
        try {
            host.playLoop("bgSound");
            ADD_FAILURE() << reason;
        } catch (const PackageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("the package is damaged: " + reason));
        }
    }
}

}  // namespace
}  // namespace pellix
