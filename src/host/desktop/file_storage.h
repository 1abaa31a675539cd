#pragma once

#include <filesystem>

#include "host/store.h"

namespace pellix {

/// A store's text in the file `name`.json of a folder. Trouble is told on standard error.
class FileStorage : public Storage {
public:
    /// Clears the drafts that saves killed half-way have left.
    FileStorage(const std::filesystem::path& folder, const std::string& name);

    std::optional<std::string> read(std::size_t limit) override;
    void write(const std::string& text) override;
    void setAside() override;

private:
    std::filesystem::path file_;
    bool inTheWay_ = false;  ///< a damaged file could not be moved, so nothing is written
};

}  // namespace pellix
