#include "host/store.h"

#include <nlohmann/json.hpp>

namespace pellix {

using Json = nlohmann::json;

Store::Store(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {
    const std::optional<std::string> text = storage_ ? storage_->read() : std::nullopt;
    if (!text) {
        return;
    }
    bool tooDeep = false;  // writing a value back recurses, so endless nesting counts as damage
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > 16;
        return true;
    };
    const Json json = Json::parse(*text, watchDepth, false);
    if (!json.is_object() || tooDeep) {
        storage_->setAside();
        return;
    }
    for (const auto& item : json.items()) {
        values_[item.key()] = item.value().dump();
    }
}

std::optional<double> Store::get(const std::string& key) const {
    const auto found = values_.find(key);
    const Json value = found == values_.end() ? Json() : Json::parse(found->second);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

void Store::set(const std::string& key, int value) { values_[key] = std::to_string(value); }

void Store::flush() {
    if (!storage_) {
        return;
    }
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
        json[key] = Json::parse(value);
    }
    storage_->write(json.dump(2) + '\n');
}

}  // namespace pellix
