// Searching and trimming the repeated fields of messages.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace sandbox {

// The first element whose `field` equals `value`, or a null pointer.
template <class List, class Field, class Value>
auto find_by(List& list, Field field, const Value& value) -> decltype(&*list.begin()) {
    for (auto& element : list)
        if (std::invoke(field, element) == value) return &element;
    return nullptr;
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// True if anything was removed.
template <class List, class Predicate>
bool erase_where(List& list, Predicate predicate) {
    const auto tail = std::remove_if(list.begin(), list.end(), predicate);
    const bool found = tail != list.end();
    list.erase(tail, list.end());
    return found;
}

template <class List, class Value>
bool erase_value(List& list, const Value& value) {
    return erase_where(list, [&](const auto& element) { return element == value; });
}

template <class List>
void keep_last(List& list, int count) {
    if (list.size() > count) list.erase(list.begin(), list.end() - count);
}

// Keeps the `count` elements of the lowest key, in that order. Ties keep their order.
template <class T, class Key>
void keep_lowest(std::vector<T>& list, std::size_t count, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
    if (list.size() > count) list.resize(count);
}

}  // namespace sandbox
