// pellix-sheets: contact sheets of a walkthrough, or of a scene's views as the art lays them out.

#include <iostream>
#include <set>
#include <sstream>

#include "drive/driver.h"
#include "host/desktop/files.h"
#include "sheets/contact_sheets.h"
#include "stage/hit_test.h"

namespace {

using namespace pellix;

constexpr const char* usage =
    "usage: pellix-sheets FOLDER WALKTHROUGH.txt\n"
    "       pellix-sheets FOLDER SCENE [VIEW | CLIP=FRAME | +CLIP | -CLIP | touch]...\n";

/// Takes a shot whenever the stage is at rest with a picture on it that no earlier shot has shown.
void shootWalkthrough(const Package& package, const std::string& file, ContactSheets& sheets) {
    // The driver and the direct waits below both act on this one player, so they share its game
    // and its clock.
    Player player(package);
    Driver driver(player, package);
    Painter painter(package);
    std::set<PictureId> seen;
    const auto shootIfNew = [&](const std::string& line) {
        // Pictures that pass while the stage is moving are not marked as seen, so they still count
        // as new if they are there when it rests.
        if (player.game.stage.settled()) {
            const DrawList list = player.game.stage.drawList();
            const std::size_t before = seen.size();
            for (const Sprite& sprite : list) {
                seen.insert(sprite.picture);
            }
            // The set grows only if at least one picture was new; a known picture in a new place
            // brings no shot.
            if (seen.size() > before) {
                sheets.add(painter.paint(list), player.progress().view + "   " + line);
            }
        }
    };

    std::istringstream lines(readFile(file));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("wait ")) {
            // Waits go in slices, so that a short rest between two animations can be caught. A
            // wait of 120 becomes 50, 50 and 20.
            for (Duration left = 1ms * std::stoi(line.substr(5)); left > Duration::zero(); left -= 50ms) {
                player.wait(std::min<Duration>(left, 50ms));
                shootIfNew(line);
            }
        } else if (const Driver::Answer answer = driver.run(line); answer.ok) {
            shootIfNew(line);
        } else {
            // Lays out the shots taken so far before giving up, so the sheets show how far the
            // walkthrough came.
            sheets.finish();
            throw std::runtime_error(line + ": " + answer.json);
        }
    }
}

// Draws on the finished shot the touch box of each shown clip that has a touch area directly among
// its content, with the clip's name in the top left corner. Clips that only contain such a clip
// get no box of their own.
void outlineTouchAreas(const Surface& shot, Clip& root) {
    const Surface::Pen pen = shot.pen();
    cairo_set_source_rgb(pen.get(), 0, 1, 1);
    cairo_set_font_size(pen.get(), 20);
    root.visit([&](Clip& clip) {
        const auto area = [](const Clip::Content& entry) { return entry.part->kind == Part::Kind::touchArea; };
        if (clip.shown() && std::any_of(clip.content().begin(), clip.content().end(), area)) {
            const Rect box = touchBox(clip);
            cairo_rectangle(pen.get(), box.left, box.top, box.width, box.height);
            cairo_stroke(pen.get());
            cairo_move_to(pen.get(), box.left + 4, box.top + 20);
            cairo_show_text(pen.get(), box.empty() ? "" : clip.name().c_str());
        }
    });
}

/// `door=3` shows a frame and `-dark` hides a clip; `+panel1_mc` shows one, where an open panel stands if it is off
/// the stage.
void pose(Clip& root, const std::string& word) {
    const bool toggle = word.starts_with('+') || word.starts_with('-');
    // Without a sign or an `=`, the whole word is looked up, but a clip found that way is left as
    // it is. Scene names, view names and `touch` can therefore pass through here with the rest.
    const std::size_t equals = word.find('=');
    Clip* clip = root.find(toggle ? word.substr(1) : word.substr(0, equals));
    if (clip != nullptr && toggle) {
        clip->setVisible(word.front() == '+');
        // A clip that overlaps the stage even slightly keeps its place.
        if (!clip->bounds().overlaps(stageRect)) {
            clip->moveTo({550, 320});
        }
    } else if (clip != nullptr && equals != std::string::npos) {
        // For `door=3` this reads the 3. Text that is not a number makes std::stoi throw, which
        // ends the run.
        clip->show(std::stoi(word.substr(equals + 1)));
    }
}

void shootViews(const Package& package, const std::vector<std::string>& words, ContactSheets& sheets) {
    const ClipLayout& scene = package.scene(words.front());
    const auto asked = [&](const std::string& word) { return std::count(words.begin(), words.end(), word) > 0; };
    // If no word is one of the scene's labels, every labelled frame is shot; naming one view
    // limits the shots to the views named.
    const bool some = std::any_of(scene.labels.begin(), scene.labels.end(), [&](auto& it) { return asked(it.first); });
    Painter painter(package);
    Stage stage(scene);
    for (int frame = 1; frame <= scene.frameCount; ++frame) {
        stage.root().show(frame);
        if (const std::string label = stage.root().label(); !label.empty() && (!some || asked(label))) {
            // The poses are applied again after each change of frame, and in the order given, so
            // for the same clip a later word overrides an earlier one.
            for (const std::string& word : words) {
                pose(stage.root(), word);
            }
            Surface shot = painter.paint(stage.drawList());
            // The outlines come after painting, so they lie on top of the picture.
            if (asked("touch")) {
                outlineTouchAreas(shot, stage.root());
            }
            sheets.add(std::move(shot), label);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << usage;
        return 2;
    }
    try {
        const Package package = loadPackage();
        const std::vector<std::string> words(argv + 2, argv + argc);
        // This deletes the folder's earlier sheets, so it comes after the package has loaded; if
        // loading throws, they are still there.
        ContactSheets sheets(argv[1]);
        // The ending alone decides between the two forms: `level1.txt` is played as a walkthrough,
        // and anything else is taken for a scene's name.
        if (words.front().ends_with(".txt")) {
            shootWalkthrough(package, words.front(), sheets);
        } else {
            shootViews(package, words, sheets);
        }
        // Writes the shots that did not fill a sheet; if none are waiting it does nothing.
        sheets.finish();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << failureLine("pellix-sheets", error) << '\n';
        return 1;
    }
}
