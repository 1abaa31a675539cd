#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace pellix::bake {

/// Whether a list of words with spaces between them holds that word.
bool among(std::string_view word, std::string_view words);

/// Throws SourceError for whatever the rasteriser would drop, cut short or misread without a word.
void lint(pugi::xml_node element);

/// Throws SourceError if `attribute` of `element` refers to a kind of element that it cannot use.
void lintReference(pugi::xml_node element, pugi::xml_attribute attribute, pugi::xml_node target);

}  // namespace pellix::bake
