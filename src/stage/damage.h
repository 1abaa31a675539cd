#pragma once

#include <stdexcept>
#include <string>

namespace pellix {

/// The package is damaged: its bytes do not hold together, pass a bound, or lack what the game's code names. Every
/// program of the game ends on it with one line that names the package, and the phone says that the game could not
/// be loaded.
struct PackageError : std::runtime_error {
    /// Its text reads "the package is damaged: " and then `what` is.
    explicit PackageError(const std::string& what) : std::runtime_error("the package is damaged: " + what) {}
};

/// The code named a clip, a frame or a character that the art does not have. With the game's own art the tests find
/// any such fault of the code; found in a package that a player was given, it is damage like any other.
struct ArtMismatch : PackageError {
    using PackageError::PackageError;
};

}  // namespace pellix
