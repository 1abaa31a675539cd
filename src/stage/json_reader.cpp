#include "stage/json_reader.h"

#include <limits>
#include <vector>

namespace pellix {
namespace {

using Json = nlohmann::json;

/// Builds the value from the reader's events, and stops as soon as it nests too deep or has too many values, before
/// the reader goes any further.
class Builder final : public Json::json_sax_t {
public:
    Builder(int depth, std::size_t values) : depth_(static_cast<std::size_t>(depth)), values_(values) {}

    Json& value() { return value_; }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t& value) override { return add(std::move(value)); }
    bool key(string_t& value) override {  // counted too, as a key takes as much room as a value
        key_ = std::move(value);
        return roomForOne();
    }
    bool start_object(std::size_t /*size*/) override { return open(Json::object()); }
    bool start_array(std::size_t /*size*/) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const Json::exception& /*error*/) override {
        return false;
    }

private:
    /// Puts the value where the reader stands: in the innermost open array or object, or else at the top.
    Json& place(Json value) {
        if (open_.empty()) {
            return value_ = std::move(value);
        }
        Json& into = *open_.back();
        if (into.is_array()) {
            into.push_back(std::move(value));
            return into.back();
        }
        return into[key_] = std::move(value);
    }

    /// Whether there is room for one more value, which then takes it up.
    bool roomForOne() {
        if (values_ == 0) {
            return false;
        }
        --values_;
        return true;
    }

    bool add(Json value) {
        if (!roomForOne()) {
            return false;
        }
        place(std::move(value));
        return true;
    }

    bool open(Json container) {
        if (open_.size() == depth_ || !roomForOne()) {
            return false;
        }
        open_.push_back(&place(std::move(container)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::size_t depth_;
    std::size_t values_;  ///< how many more may come
    Json value_;
    std::vector<Json*> open_;  ///< the arrays and objects that are being read, the innermost last
    std::string key_;          ///< of the next value in the innermost object
};

std::optional<Json> read(std::string_view bytes, Json::input_format_t format, int depth, std::size_t values) {
    Builder builder(depth, values);
    return Json::sax_parse(bytes, &builder, format) ? std::optional(std::move(builder.value())) : std::nullopt;
}

}  // namespace

std::optional<Json> readJson(std::string_view text, int depth) {
    // The text reader takes a NUL byte for the end of the text, which would hide whatever follows it.
    return text.find('\0') == std::string_view::npos
               ? read(text, Json::input_format_t::json, depth, std::numeric_limits<std::size_t>::max())
               : std::nullopt;
}

std::optional<Json> readMessagePack(std::string_view bytes, int depth, std::size_t values) {
    return read(bytes, Json::input_format_t::msgpack, depth, values);
}

}  // namespace pellix
