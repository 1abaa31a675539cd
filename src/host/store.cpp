#include "host/store.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "stage/json_reader.h"

namespace pellix {
namespace {

using Json = nlohmann::json;

// Far beyond any store of this game: one object of numbers, a few hundred bytes long. The rest is room for keys that
// others put there. Nothing longer is read, so nothing longer is written either.
constexpr std::size_t largestStore = 65'536;
constexpr int deepestStore = 16;  // how deep others' values may nest: the game's own numbers do not nest at all

/// One of the values as the store keeps it, which the store has itself written and so is sound.
Json valueOf(const std::string& text) { return readJson(text, deepestStore).value(); }

Json objectOf(const std::map<std::string, std::string>& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        json[key] = valueOf(value);
    }
    return json;
}

}  // namespace

Store::Store(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {
    const std::optional<std::string> text = storage_ ? storage_->read(largestStore) : std::nullopt;
    if (!text) {
        return;
    }
    const std::optional<Json> json = text->size() <= largestStore ? readJson(*text, deepestStore) : std::nullopt;
    if (!json || !json->is_object()) {
        storage_->setAside();
        return;
    }
    for (const auto& item : json->items()) {
        values_[item.key()] = item.value().dump();
    }
}

std::optional<double> Store::get(const std::string& key) {
    ours_.insert(key);
    const auto found = values_.find(key);
    const Json value = found == values_.end() ? Json() : valueOf(found->second);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

void Store::set(const std::string& key, int value) {
    ours_.insert(key);
    values_[key] = std::to_string(value);
}

void Store::flush() {
    if (!storage_) {
        return;
    }
    const Json json = objectOf(values_);
    std::string text = json.dump(2) + '\n';  // for a person to read
    if (text.size() > largestStore) {
        text = json.dump() + '\n';
    }
    if (text.size() > largestStore) {
        makeRoom(text.size() - largestStore);
        text = objectOf(values_).dump() + '\n';
    }
    storage_->write(text);
}

/// Whatever else stands under the game's keys, the game takes for absent, so that may make way too. The largest go
/// first, so that one large value goes rather than many small keys; of keys alike in size, the last go first.
void Store::makeRoom(std::size_t over) {
    std::vector<std::pair<std::size_t, std::string>> others;  // each after what it and its comma take in the text
    for (const auto& [key, value] : values_) {
        if (!ours_.contains(key) || !valueOf(value).is_number()) {
            others.emplace_back(Json(key).dump().size() + 1 + value.size() + 1, key);
        }
    }
    std::sort(others.begin(), others.end(), std::greater<>());
    for (auto other = others.begin(); over > 0 && other != others.end(); ++other) {
        over -= std::min(over, other->first);
        values_.erase(other->second);
    }
}

}  // namespace pellix
