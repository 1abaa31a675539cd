#include "host/web/web_host.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, deviceCall, (const char* service, const char* first, const char* second), {
    Module["device"][UTF8ToString(service)](UTF8ToString(first), UTF8ToString(second));
})
EM_JS(void, devicePlayLoop, (const char* bytes, std::size_t size), {
    Module["device"]["playLoop"](HEAPU8.slice(bytes, bytes + size));
})
EM_JS(char*, deviceRead, (const char* name, std::size_t* size), {
    var text = Module["device"]["read"](UTF8ToString(name));
    if (text === null) return 0;
    HEAPU32[size >> 2] = lengthBytesUTF8(text);
    return allocateUTF8(text);
})
EM_JS(double, deviceRandom, (), { return Math.random(); })
// clang-format on

namespace pellix {
namespace {

void ask(const char* service, const std::string& first = "", const std::string& second = "") {
    deviceCall(service, first.c_str(), second.c_str());
}

class LocalStorage : public Storage {
public:
    explicit LocalStorage(std::string name) : name_(std::move(name)) {}

    /// The browser keeps no more than a few megabytes, so the text is taken whole.
    std::optional<std::string> read(std::size_t /*limit*/) override {
        std::size_t size = 0;  // a NUL byte in the text must not end it early
        const std::unique_ptr<char, decltype(&std::free)> text(deviceRead(name_.c_str(), &size), std::free);
        return text ? std::optional<std::string>(std::string(text.get(), size)) : std::nullopt;
    }
    void write(const std::string& text) override { ask("write", name_, text); }
    void setAside() override { ask("setAside", name_); }

private:
    std::string name_;
};

}  // namespace

void WebHost::keepAwake() { ask("keepAwake"); }

/// The loading screen takes 99.5 % for done, so the last per cent is held back until every byte is there.
LoadProgress WebHost::loadProgress() const {
    const std::size_t total = package_.bytesTotal();
    return {package_.complete() ? total : std::min(package_.bytesLoaded(), total / 100 * 99), total};
}

void WebHost::playLoop(const std::string& sound) {
    const std::string_view bytes = package_.entry(sound);
    devicePlayLoop(bytes.data(), bytes.size());
}

void WebHost::stopAllSounds() { ask("stopAllSounds"); }

Store WebHost::openStore(const std::string& name) { return Store(std::make_unique<LocalStorage>(name)); }

void WebHost::openLink(const std::string& url) { ask("openLink", url); }

double WebHost::random() { return deviceRandom(); }

void WebHost::quit() { ask("quit"); }

}  // namespace pellix
