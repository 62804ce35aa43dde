// The sandbox's seeded generator. A seed gives the same draws with every compiler and library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace sandbox {

class Random {
public:
    explicit Random(std::uint32_t seed) : _engine(seed) {}

    // Both ends are included.
    int between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(_engine() * span >> 32));
    }
    bool chance(int per_mille) { return between(0, 999) < per_mille; }
    // A seed for another generator.
    std::uint32_t seed() { return static_cast<std::uint32_t>(_engine()); }

    // One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }

    // Up to `count` different elements, in random order.
    template <class T>
    std::vector<T> sample(std::vector<T> list, int count) {
        const int size = static_cast<int>(list.size());
        for (int i = 0; i < count && i < size; ++i) std::swap(list[i], list[between(i, size - 1)]);
        if (count < size) list.erase(list.begin() + count, list.end());
        return list;
    }

private:
    std::mt19937 _engine;
};

}  // namespace sandbox
