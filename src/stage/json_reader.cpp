#include "stage/json_reader.h"

namespace pellix {
namespace {

using Json = nlohmann::json;

/// Builds the value as the library's own reader does, but stops as soon as the nesting goes too deep, before the
/// reader recurses any further.
class ShallowReader {
public:
    ShallowReader(Json& value, int depth) : dom_(value, false), room_(depth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return dom_.number_float(value, text); }
    bool string(Json::string_t& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool key(Json::string_t& value) { return dom_.key(value); }
    bool start_object(std::size_t size) { return --room_ >= 0 && dom_.start_object(size); }
    bool start_array(std::size_t size) { return --room_ >= 0 && dom_.start_array(size); }
    bool end_object() {
        ++room_;
        return dom_.end_object();
    }
    bool end_array() {
        ++room_;
        return dom_.end_array();
    }
    template <class Error>
    bool parse_error(std::size_t at, const std::string& token, const Error& error) {
        return dom_.parse_error(at, token, error);
    }

private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int room_;
};

std::optional<Json> read(std::string_view bytes, Json::input_format_t format, int depth) {
    Json value;
    ShallowReader reader(value, depth);
    try {
        return Json::sax_parse(bytes, &reader, format) ? std::optional(std::move(value)) : std::nullopt;
    } catch (const Json::exception&) {  // an array longer than any that memory could hold
        return std::nullopt;
    }
}

}  // namespace

std::optional<Json> readJson(std::string_view text, int depth) {
    // The text reader takes a NUL byte for the end of the text, which would hide whatever follows it.
    return text.find('\0') == std::string_view::npos ? read(text, Json::input_format_t::json, depth) : std::nullopt;
}

std::optional<Json> readMessagePack(std::string_view bytes, int depth) {
    return read(bytes, Json::input_format_t::msgpack, depth);
}

}  // namespace pellix
