#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "host/desktop/file_storage.h"

namespace pellix {
namespace {

constexpr int usualRate = 44100;      // the device may choose another, and the music is converted to it as it plays
constexpr int samplesABuffer = 8192;  // long buffers wake the process seldom, and music needs no quick answer

/// The music is decoded as it plays, one frame of FLAC at a time, and each frame is converted to the device's rate
/// as a whole. A frame holds up to 65535 samples, so it is the music's rate, as its header claims, that bounds what
/// one frame takes once converted: at 8000 samples a second, the lowest that sound devices play, some 700 KB at the
/// device's usual rate, where a rate of one a second would make it 5 GB. The game's music has 24000.
constexpr std::uint32_t lowestRate = 8000;

/// Throws PackageError unless the bytes begin as FLAC with a rate of at least `lowestRate`.
void expectPlayable(std::string_view flac) {
    // The signature, then the first block's header, which must be the stream's information, and in it the rate,
    // 20 bits after the sizes of its blocks and frames.
    constexpr std::size_t rateAt = 18;
    if (flac.size() < rateAt + 3 || flac.substr(0, 4) != "fLaC" || (flac[4] & 0x7f) != 0) {
        throw PackageError("the music is not FLAC");
    }
    const auto byte = [flac](std::size_t at) { return std::uint32_t{static_cast<unsigned char>(flac[at])}; };
    const std::uint32_t rate = byte(rateAt) << 12 | byte(rateAt + 1) << 4 | byte(rateAt + 2) >> 4;
    if (rate < lowestRate) {
        throw PackageError("the music claims a rate of " + std::to_string(rate) + " Hz");
    }
}

}  // namespace

SdlHost::SdlHost(const Package& package)
    : package_(package),
      audible_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(usualRate, AUDIO_S16SYS, 1, samplesABuffer, nullptr,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0) {}

SdlHost::~SdlHost() {
    for (const auto& [name, music] : sounds_) {
        Mix_FreeMusic(music);
    }
    if (audible_) {
        Mix_CloseAudio();
    }
}

void SdlHost::keepAwake() { SDL_DisableScreenSaver(); }

/// The music is decoded as it plays, never whole, so it takes the same memory however long its bytes make it. The
/// decoder goes back to the start by itself, without a gap.
void SdlHost::playLoop(const std::string& sound) {
    if (!audible_) {
        return;
    }
    Mix_Music*& music = sounds_[sound];
    if (music == nullptr) {
        const std::string_view bytes = package_.entry(sound);
        expectPlayable(bytes);
        music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), MUS_FLAC, 1);
    }
    if (music != nullptr) {
        Mix_PlayMusic(music, -1);
    }
}

void SdlHost::stopAllSounds() {
    if (audible_) {
        Mix_HaltMusic();
    }
}

Store SdlHost::openStore(const std::string& name) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "Pellix"), SDL_free);
    if (!folder) {
        std::cerr << "pellix: scores will not be saved: " << SDL_GetError() << '\n';
        return Store();
    }
    return Store(std::make_unique<FileStorage>(folder.get(), name));
}

void SdlHost::openLink(const std::string& url) { SDL_OpenURL(url.c_str()); }

void SdlHost::quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace pellix
