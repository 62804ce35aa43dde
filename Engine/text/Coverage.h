// A letter's shape as a grey image, and the filters that make outlines, shadows and glows of it.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Rows from the top. `left` and `top` lead from the pen, on the baseline, to the top left corner, with y
// down.
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    static Coverage blank(int left, int top, int width, int height) {
        return {left, top, width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    }

    bool is_empty() const { return values.empty(); }
    std::uint8_t& at(int x, int y) { return values[y * width + x]; }
    std::uint8_t at(int x, int y) const { return values[y * width + x]; }
};

// Without the blank rows and columns around the shape.
Coverage trimmed(const Coverage& shape);
// Moves the shape right by `shift` columns, then averages every `factor` columns into one.
Coverage narrowed(const Coverage& shape, int factor, int shift);
// Grown by `radius` pixels in every direction, with round corners.
Coverage spread(Coverage shape, float radius);
Coverage blurred(Coverage shape, float radius);

}  // namespace engine
