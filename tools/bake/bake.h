#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pellix::bake {

struct Baked {
    std::string package;
    std::size_t picturesDrawn = 0;                  ///< those that the cache did not have
    std::map<std::string, std::size_t> sceneBytes;  ///< what each scene adds to the package
};

/// Turns the SVG sources and the FLAC music under `art` into a package. Throws SourceError for a mistake in them.
Baked bake(const std::filesystem::path& art, const std::filesystem::path& cacheFolder);

}  // namespace pellix::bake
