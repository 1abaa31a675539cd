/*
 * Keeps one text in a file, and turns trouble in reading or writing it into an empty result or a
 * message. A file that cannot be read is renamed out of the way; if that fails too, this object
 * writes nothing more, so that a save does not replace it.
 */
#include "host/desktop/file_storage.h"

#include <iostream>

#include "host/desktop/files.h"

namespace pellix {
namespace fs = std::filesystem;

FileStorage::FileStorage(const fs::path& folder, const std::string& name) : file_(folder / (name + ".json")) {
    removeAbandonedDrafts(file_);
}

std::optional<std::string> FileStorage::read(std::size_t limit) {
    if (std::error_code ignored; !fs::exists(file_, ignored)) {
        return std::nullopt;
    }
    try {
        // One byte more than the limit lets the caller tell a text that is too long from one that
        // just fits.
        return readFile(file_, limit + 1);
    } catch (const std::exception&) {
        setAside();
        return std::nullopt;
    }
}

void FileStorage::write(const std::string& text) {
    try {
        if (!inTheWay_) {
            fs::create_directories(file_.parent_path());
            replaceFile(file_, text, Sync::yes);
        }
    } catch (const std::exception& error) {
        std::cerr << "pellix: the scores were not saved: " << error.what() << '\n';
    }
}

void FileStorage::setAside() {
    std::error_code error;
    fs::path aside;
    // With .damaged1 already there, .damaged2 is tried, and so on, so an earlier damaged file is
    // not overwritten.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = file_.string() + ".damaged" + std::to_string(number);
    }
    fs::rename(file_, aside, error);
    inTheWay_ = static_cast<bool>(error);
    std::cerr << "pellix: " << file_.string() << " is damaged"
              << (inTheWay_ ? " and cannot be moved; scores will not be saved" : "; it is now " + aside.string())
              << '\n';
}

}  // namespace pellix
