#pragma once

#include <filesystem>
#include <vector>

#include "host/desktop/surface.h"

namespace pellix {

/// Lays screenshots out with their captions, six to a sheet.
class ContactSheets {
public:
    /// Empties the folder of earlier sheets and shots.
    explicit ContactSheets(std::filesystem::path folder);

    /// Also keeps the shot at full size, as shot-N.png.
    void add(Surface shot, const std::string& caption);
    /// Writes the last sheet.
    void finish();

private:
    std::filesystem::path folder_;
    std::vector<std::pair<Surface, std::string>> waiting_;
    int shots_ = 0;
    int sheets_ = 0;
};

}  // namespace pellix
