// Reading a map or a list without growing it or running past its end.
#pragma once

#include <iterator>
#include <utility>

// The value under `key`, or an empty one: 0, nullptr, "".
template <class Map>
typename Map::mapped_type value_or_empty(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <class List>
bool has_index(const List& list, int index) {
    return index >= 0 && std::cmp_less(index, std::size(list));
}

// The element at `index`, or an empty one.
template <class List>
typename List::value_type element_or_empty(const List& list, int index) {
    return has_index(list, index) ? list[index] : typename List::value_type{};
}
