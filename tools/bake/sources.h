#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellix::bake {

/// A mistake in the art. Its text reads "file:line: reason".
struct SourceError : std::runtime_error {
    SourceError(const std::string& place, const std::string& reason) : std::runtime_error(place + ": " + reason) {}
    SourceError(pugi::xml_node element, const std::string& reason)
        : SourceError(element.attribute("source-place").value(), reason) {}
};

/// The element after `node` in document order that still lies within `root`.
pugi::xml_node nextElement(pugi::xml_node node, pugi::xml_node root);

/// The id that an attribute refers to, by `href` or by `url(#id)`; empty if none.
std::string referenceOf(pugi::xml_attribute attribute);

/// All SVG files under the art folder, checked, with every id and reference rewritten to "folder.id".
class Sources {
public:
    explicit Sources(const std::filesystem::path& art);

    /// The root elements that carry a `scene` name, the shell's first.
    const std::vector<pugi::xml_node>& scenes() const { return scenes_; }
    pugi::xml_node byId(const std::string& id) const { return ids_.at(id); }
    /// The element that a `<use>` places; none for any other element.
    pugi::xml_node placedBy(pugi::xml_node element) const;

    /// The element is, holds or places something that is more than a picture: a clip, a frame, a touch area, light.
    bool structural(pugi::xml_node element) const { return structural_.contains(element); }
    /// The element is structural, or looks different from one view to another.
    bool variable(pugi::xml_node element) const { return variable_.contains(element); }

private:
    struct File {
        std::string folder;
        pugi::xml_document document;
    };

    void load(const std::filesystem::path& path);
    void resolveReferences(const File& file);
    void classify(pugi::xml_node element, std::set<pugi::xml_node>& open, std::set<pugi::xml_node>& done);

    std::list<File> files_;
    std::vector<pugi::xml_node> scenes_;
    std::map<std::string, pugi::xml_node> ids_;
    std::set<pugi::xml_node> structural_;
    std::set<pugi::xml_node> variable_;
};

}  // namespace pellix::bake
