#include "host/store.h"

#include "stage/json_reader.h"

namespace pellix {
namespace {

using Json = nlohmann::json;

// Far beyond any store of this game: one object of numbers, a few hundred bytes long.
constexpr std::size_t largestStore = 65'536;
constexpr int deepestStore = 16;

/// One of the values as the store keeps it, which the store has itself written and so is sound.
Json valueOf(const std::string& text) { return readJson(text, deepestStore).value(); }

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

std::optional<double> Store::get(const std::string& key) const {
    const auto found = values_.find(key);
    const Json value = found == values_.end() ? Json() : valueOf(found->second);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

void Store::set(const std::string& key, int value) { values_[key] = std::to_string(value); }

void Store::flush() {
    if (!storage_) {
        return;
    }
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
        json[key] = valueOf(value);
    }
    storage_->write(json.dump(2) + '\n');
}

}  // namespace pellix
