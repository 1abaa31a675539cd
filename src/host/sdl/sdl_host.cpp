#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <iostream>

#include "host/desktop/file_storage.h"

namespace pellix {
namespace {

constexpr int usualRate = 44100;  // the device may choose another: the music is then converted once, not as it plays
constexpr int samplesABuffer = 8192;  // long buffers wake the process seldom, and music needs no quick answer

}  // namespace

SdlHost::SdlHost(const Package& package)
    : package_(package),
      audible_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(usualRate, AUDIO_S16SYS, 1, samplesABuffer, nullptr,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0) {}

SdlHost::~SdlHost() {
    for (const auto& [name, chunk] : sounds_) {
        Mix_FreeChunk(chunk);
    }
    if (audible_) {
        Mix_CloseAudio();
    }
}

void SdlHost::keepAwake() { SDL_DisableScreenSaver(); }

void SdlHost::playLoop(const std::string& sound) {
    if (!audible_) {
        return;
    }
    Mix_Chunk*& chunk = sounds_[sound];
    if (chunk == nullptr) {
        const std::string_view bytes = package_.entry(sound);
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }
    if (chunk != nullptr) {
        Mix_PlayChannel(-1, chunk, -1);
    }
}

void SdlHost::stopAllSounds() {
    if (audible_) {
        Mix_HaltChannel(-1);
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
