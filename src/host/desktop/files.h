#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "stage/package.h"

namespace pellix {

/// Reads no more than `limit` bytes of it. Throws std::runtime_error, naming the file.
std::string readFile(const std::filesystem::path& path,
                     std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max());

enum class Sync { no, yes };

/// Writes a draft beside the file and renames it, so that a kill or a full disk leaves the earlier contents.
/// With `Sync::yes` a power cut does too. Throws std::runtime_error, naming the file.
void replaceFile(const std::filesystem::path& path, std::string_view bytes, Sync sync);

/// Removes the drafts of `path` that a replaceFile killed half-way left behind, and keeps those of running programs.
void removeAbandonedDrafts(const std::filesystem::path& path);

/// The package that lies beside the running program. Throws std::runtime_error naming the file, or PackageError.
Package loadPackage();

/// What a program of the game says when `error` stops it: a fault of the package names the package.
std::string failureLine(std::string_view program, const std::exception& error);

}  // namespace pellix
