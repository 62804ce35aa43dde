// The client's two shared random generators. Draws are Boost's, so a seed fixes them on every platform.
#pragma once

#include <boost/random/mersenne_twister.hpp>

class Probability {
public:
    Probability() = delete;

    // Seeded with the time at start-up.
    static boost::random::mt19937 gen;
    // Battle playback reseeds this one, so that a replay looks the same.
    static boost::random::mt19937 gen1;

    // Uniform, with both bounds included and in either order.
    static int chose_between(int a, int b, boost::random::mt19937& generator = gen);

    // A uniform choice from `gen`; an empty value from an empty list.
    template <class List>
    static typename List::value_type chose_from(const List& list) {
        if (list.empty()) return {};
        return list[chose_between(0, static_cast<int>(list.size()) - 1)];
    }
};
