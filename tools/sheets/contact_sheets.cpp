/*
 * Saves each screenshot at full size and gathers them into sheets of captioned, shrunken cells. A
 * shot is written, then queued, and a full queue is drawn as a sheet, saved and emptied. The
 * caller must call finish after the last shot, or a sheet that is not full is never written.
 */
#include "sheets/contact_sheets.h"

#include <iostream>

namespace pellix {
namespace {

constexpr int columns = 2;
constexpr int rows = 3;
constexpr int cellWidth = 706;
constexpr int cellHeight = 370;
constexpr double shrink = 0.5;

}  // namespace

ContactSheets::ContactSheets(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string name = entry.path().filename();
        // Other files in the folder stay, so only names of these two patterns are at risk.
        if ((name.starts_with("sheet-") || name.starts_with("shot-")) && name.ends_with(".png")) {
            std::filesystem::remove(entry);
        }
    }
}

void ContactSheets::add(Surface shot, const std::string& caption) {
    const std::string name = "shot-" + std::to_string(++shots_);
    shot.writePng(folder_ / (name + ".png"));
    waiting_.emplace_back(std::move(shot), name + "   " + caption);
    if (waiting_.size() == std::size_t{columns} * rows) {
        finish();
    }
}

void ContactSheets::finish() {
    if (waiting_.empty()) {
        return;
    }
    // Rounds the rows up: 3 waiting shots give 2 / 2 + 1 = 2 rows, which is 740 high.
    const Surface sheet(columns * cellWidth, (static_cast<int>(waiting_.size() - 1) / columns + 1) * cellHeight);
    cairo_paint(sheet.pen().get());
    int cell = 0;
    for (const auto& [shot, caption] : waiting_) {
        // The offsets are counted from the sheet's corner, and translate and scale add up on a
        // pen, so each shot asks for its own.
        const Surface::Pen pen = sheet.pen();
        const int row = cell / columns;
        cairo_translate(pen.get(), cell++ % columns * cellWidth + 3, row * cellHeight);
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        cairo_set_font_size(pen.get(), 14);
        cairo_move_to(pen.get(), 0, 15);
        cairo_show_text(pen.get(), caption.c_str());
        cairo_scale(pen.get(), shrink, shrink);
        // The offset is in shrunken units: 20 / 0.5 = 40, which lands 20 below the top of the
        // cell, under the caption.
        cairo_set_source_surface(pen.get(), shot.get(), 0, 20 / shrink);
        cairo_paint(pen.get());
    }
    waiting_.clear();
    const std::filesystem::path file = folder_ / ("sheet-" + std::to_string(++sheets_) + ".png");
    sheet.writePng(file);
    std::cout << file.string() << '\n';
}

}  // namespace pellix
