/*
 * Loads all SVG files of the art folder into one set of linked drawings. The constructor works in
 * three passes over the files, and their order matters: loading checks elements and collects ids,
 * resolving rewrites references to full ids, and classifying follows those references to mark what
 * is more than a fixed picture. The nodes kept in the maps and sets point into the documents in
 * `files_`. A mistake in any pass throws a SourceError, which reads the `source-place` that
 * loading gave each element.
 */
#include "bake/sources.h"

#include <algorithm>
#include <array>

#include "bake/lint.h"
#include "host/desktop/files.h"

namespace pellix::bake {
namespace fs = std::filesystem;
using namespace std::string_view_literals;

// Goes down to the first child, or else climbs until there is a next sibling, and never leaves
// `root`. The `continue` jumps to the loop's condition, so text and comments are stepped over as
// well.
pugi::xml_node nextElement(pugi::xml_node node, pugi::xml_node root) {
    do {
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) {
            node = node.parent();
        }
        node = node == root ? pugi::xml_node{} : node.next_sibling();
    } while (node && node.type() != pugi::node_element);
    return node;
}

std::string referenceOf(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    if (attribute.name() == "href"sv) {
        return value.substr(value.starts_with('#') ? 1 : 0);
    }
    // `url(#sky)` has 9 characters; 5 are skipped and 3 taken, which leaves `sky`.
    return value.starts_with("url(#") && value.ends_with(')') ? value.substr(5, value.size() - 6) : "";
}

Sources::Sources(const fs::path& art) {
    // A directory is listed in no fixed order; the sorted set makes the order of scenes the same
    // on every run.
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() == ".svg") {
            paths.insert(entry.path());
        }
    }
    for (const fs::path& path : paths) {
        load(path);
    }
    // A reference may lead to a file that sorts later, so every id must be known first.
    for (const File& file : files_) {
        resolveReferences(file);
    }
    std::set<pugi::xml_node> open;
    std::set<pugi::xml_node> done;
    for (const File& file : files_) {
        classify(file.document.document_element(), open, done);
    }
    // Stable, so the scenes other than the shell stay in the order of their paths.
    std::stable_partition(scenes_.begin(), scenes_.end(),
                          [](pugi::xml_node scene) { return scene.attribute("scene").value() == "shell"sv; });
}

void Sources::load(const fs::path& path) {
    const std::string text = readFile(path);
    std::vector<std::ptrdiff_t> lineEnds;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
    const auto placeOf = [&](std::ptrdiff_t offset) {
        const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin() + 1;
        return path.string() + ':' + std::to_string(line);
    };

    // A list does not move its files when it grows, so nodes of this document stay valid.
    File& file = files_.emplace_back();
    file.folder = path.parent_path().filename();
    if (const auto result = file.document.load_buffer(text.data(), text.size()); !result) {
        throw SourceError(placeOf(result.offset), std::string("bad XML: ") + result.description());
    }
    const pugi::xml_node root = file.document.document_element();
    for (pugi::xml_node element = root; element; element = nextElement(element, root)) {
        // Must come before `lint`, whose errors take their place from this attribute.
        element.append_attribute("source-place") = placeOf(element.offset_debug()).c_str();
        lint(element);
        if (pugi::xml_attribute id = element.attribute("id")) {
            // The folder is the last one in the path, so `cloud` in any file directly under `kit`
            // becomes `kit.cloud`, and files in one folder may not share an id.
            const std::string whole = file.folder + '.' + id.value();
            if (const auto [earlier, fresh] = ids_.emplace(whole, element); !fresh) {
                throw SourceError(element, "the id \"" + std::string(id.value()) + "\" is taken at " +
                                               earlier->second.attribute("source-place").value());
            }
            id = whole.c_str();
        }
    }
    if (root.attribute("scene")) {
        scenes_.push_back(root);
    }
}

void Sources::resolveReferences(const File& file) {
    const pugi::xml_node root = file.document.document_element();
    for (pugi::xml_node element = root; element; element = nextElement(element, root)) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string id = referenceOf(attribute);
            if (id.empty()) {
                continue;
            }
            // In the folder `shore`, `sea` is tried as `shore.sea`, `kit.sea` and `sea`, so a
            // folder's own drawing hides one of the kit. The last form serves references written
            // in full.
            const std::array candidates{file.folder + '.' + id, "kit." + id, id};
            const auto* found = std::find_if(candidates.begin(), candidates.end(),
                                             [&](const std::string& whole) { return ids_.contains(whole); });
            if (found == candidates.end()) {
                throw SourceError(element, "nothing in this folder or the kit has the id \"" + id + '"');
            }
            lintReference(element, attribute, ids_.at(*found));
            attribute = (attribute.name() == "href"sv ? '#' + *found : "url(#" + *found + ')').c_str();
        }
    }
}

// Works only after `resolveReferences`, since `byId` knows nothing but full ids and throws for
// others.
pugi::xml_node Sources::placedBy(pugi::xml_node element) const {
    return element.name() == "use"sv ? byId(referenceOf(element.attribute("href"))) : pugi::xml_node{};
}

// Visits an element after everything it holds or places, so that marks travel upwards. `open`
// holds the elements on the current path, and meeting one again means a loop; `done` spares a
// second visit to a drawing that is placed in several spots. Both are shared by all files.
void Sources::classify(pugi::xml_node element, std::set<pugi::xml_node>& open, std::set<pugi::xml_node>& done) {
    if (done.contains(element)) {
        return;
    }
    if (!open.insert(element).second) {
        throw SourceError(element, "this drawing places itself");
    }
    // `empty` asks whether the attribute is missing, so one with an empty value counts as present.
    const auto has = [&](const char* name) { return !element.attribute(name).empty(); };
    bool structural = has("name") || has("frames") || has("view") || has("light") || element.name() == "touch"sv ||
                      element.name() == "window"sv;
    bool variable = has("views") || has("except");

    std::vector<pugi::xml_node> inner(element.begin(), element.end());
    inner.push_back(placedBy(element));
    for (const pugi::xml_node node : inner) {
        if (node.type() == pugi::node_element) {
            classify(node, open, done);
            // `still` stops the structural mark of inner elements from passing up. The element
            // still becomes variable, since whatever is structural is in `variable_` too.
            structural = structural || (structural_.contains(node) && !has("still"));
            variable = variable || variable_.contains(node);
        }
    }
    if (structural) {
        structural_.insert(element);
    }
    if (structural || variable) {
        variable_.insert(element);
    }
    open.erase(element);
    done.insert(element);
}

}  // namespace pellix::bake
