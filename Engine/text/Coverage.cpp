#include "Engine/text/Coverage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr int full = 255;

// Blurs the rows and writes them as columns, so that two passes blur both ways and end upright. Each tap adds
// its weight of the whole row at once, the taps in the order of the sources that they read, so that every sum
// is added up in the order of a sum taken pixel by pixel.
Coverage blur_and_transpose(const Coverage& shape, const std::vector<float>& weights) {
    const int taps = static_cast<int>(weights.size());
    Coverage result = Coverage::blank(shape.top, shape.left - taps / 2, shape.height, shape.width + taps - 1);
    std::vector<float> sums(result.height);
    for (int y = 0; y < shape.height; ++y) {
        const std::uint8_t* const row = &shape.values[y * shape.width];
        std::ranges::fill(sums, 0.f);
        for (int tap = taps - 1; tap >= 0; --tap) {
            const float weight = weights[tap];
            float* const target = &sums[tap];
            for (int x = 0; x < shape.width; ++x) target[x] += weight * row[x];
        }
        // The sums are never negative, and a half added in double is added exactly: this rounds as lround.
        for (int x = 0; x < result.height; ++x)
            result.at(y, x) = static_cast<std::uint8_t>(static_cast<double>(sums[x]) + 0.5);
    }
    return result;
}

}  // namespace

Coverage trimmed(const Coverage& shape) {
    int left = shape.width, right = -1, top = shape.height, bottom = -1;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (shape.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < left) return {};
    Coverage result = Coverage::blank(shape.left + left, shape.top + top, right - left + 1, bottom - top + 1);
    for (int y = 0; y < result.height; ++y) {
        std::copy_n(&shape.values[(top + y) * shape.width + left], result.width, &result.at(0, y));
    }
    return result;
}

Coverage narrowed(const Coverage& shape, int factor, int shift) {
    const int start = shape.left + shift;
    const int lead = (start % factor + factor) % factor;
    Coverage result = Coverage::blank((start - lead) / factor, shape.top,
                                      (lead + shape.width + factor - 1) / factor, shape.height);
    for (int y = 0; y < result.height; ++y) {
        const std::uint8_t* row = &shape.values[y * shape.width];
        for (int x = 0; x < result.width; ++x) {
            const int first = x * factor - lead;
            const int sum =
                std::accumulate(row + std::max(first, 0), row + std::min(first + factor, shape.width), 0);
            result.at(x, y) = static_cast<std::uint8_t>(sum / factor);
        }
    }
    return result;
}

Coverage spread(Coverage shape, float radius) {
    if (radius <= 0) return shape;
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    // A pixel's coverage tells how far the edge lies into it, so it adds to the radius.
    std::vector<int> gains;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            gains.push_back(static_cast<int>((radius - std::hypot(x, y)) * full));
    }
    Coverage result = Coverage::blank(shape.left - reach, shape.top - reach, shape.width + 2 * reach,
                                      shape.height + 2 * reach);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int value = shape.at(x, y);
            if (value == 0) continue;
            const int* gain = gains.data();
            for (int row = 0; row < side; ++row) {
                std::uint8_t* target = &result.at(x, y + row);
                for (int column = 0; column < side; ++column, ++target) {
                    const int reached = value + *gain++;
                    if (reached > *target) *target = static_cast<std::uint8_t>(std::min(reached, full));
                }
            }
        }
    }
    return result;
}

Coverage blurred(Coverage shape, float radius) {
    if (radius <= 0) return shape;
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<float> weights;
    for (int x = -reach; x <= reach; ++x) weights.push_back(std::exp(-2.f * x * x / (radius * radius)));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    for (float& weight : weights) weight /= total;
    return blur_and_transpose(blur_and_transpose(shape, weights), weights);
}

}  // namespace engine
