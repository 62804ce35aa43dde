/*
 * Converts parsed JSON into the engine's numbers, points, sizes and colours, throwing on a value
 * of the wrong kind or range. The from_json() overloads are found by the JSON library itself, so
 * value.get<Vec2>() ends up here. They build on read_number(), which bounds every coordinate.
 */
#include "Engine/io/Json.h"

#include <charconv>
#include <limits>
#include <utility>

#include "Engine/io/Files.h"

namespace engine {

Json read_json(std::string_view file) {
    // What reads the result is recursive, so the depth has a limit.
    constexpr int deepest = 200;
    Json result;
    // An exception becomes the text of the fault, which is what makes parse_first_sound() move on
    // to the next copy. The result is assigned only when a parse succeeds, so a refused copy
    // leaves nothing in it.
    const auto fault = Files::instance().parse_first_sound(file, [&result](const std::string& text) {
        try {
            result = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
                if (depth > deepest) throw std::runtime_error("nested too deeply");
                return true;
            });
            return std::string();
        } catch (const std::exception& failure) {
            return std::string(failure.what());
        }
    });
    if (!fault) throw std::runtime_error("the file is missing");
    if (!fault->empty()) throw std::runtime_error(*fault);
    return result;
}

float read_number(const Json& value) {
    constexpr double largest = 1e6;
    const auto number = value.get<double>();
    // Checked as a double, before narrowing; exactly 1e6 of either sign still passes.
    if (std::abs(number) > largest)
        throw std::out_of_range("the number " + value.dump() + " is out of range");
    return static_cast<float>(number);
}

float read_number(const Json& object, const char* key, float fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : read_number(*found);
}

// The parser stores whole numbers without a sign as unsigned and negative ones as signed, hence
// two branches. 2147483647 passes, 2147483648 does not, and neither does 3.0, which is stored as a
// float.
bool holds_int(const Json& value) {
    // Compared before any conversion, which would be undefined for a number out of range.
    return value.is_number_unsigned()
               ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
               : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

int read_integer(const Json& object, const char* key, int fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!holds_int(*found)) throw std::out_of_range(found->dump() + " is no whole number of the int's range");
    return found->get<int>();
}

void from_json(const Json& value, Vec2& point) {
    point = value.is_number() ? Vec2{read_number(value), read_number(value)}
                              : Vec2{read_number(value.at(0)), read_number(value.at(1))};
}

void from_json(const Json& value, Size& size) {
    const auto [width, height] = value.get<Vec2>();
    if (width < 0 || height < 0) throw std::out_of_range("the size " + value.dump() + " is negative");
    size = {width, height};
}

void from_json(const Json& value, Color& color) {
    std::string text = value.get<std::string>();
    if (text.size() == 7) text += "ff";
    std::uint32_t rgba = 0;
    // The parse must stop exactly at the end, which refuses a stray letter such as the g in
    // "#12345g". "#ff8000" first gains "ff" and becomes 0xff8000ff, so the shifts below give 255,
    // 128, 0 and 255.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], rgba, 16).ptr != &text[9]) {
        throw std::invalid_argument(value.dump() + " is not a colour");
    }
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    color = {byte(24), byte(16), byte(8), byte(0)};
}

const Json::array_t& read_list(const Json& object, const char* key) {
    // Shared by all calls, so that the reference stays valid; a list that is found lives only as
    // long as `object`.
    static const Json::array_t none;
    const auto found = object.find(key);
    return found == object.end() ? none : found->get_ref<const Json::array_t&>();
}

}  // namespace engine
