#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Keldo {

// The value extracted from one element.
template <typename K, typename T>
using ExtractDelegate = std::function<K(const T& obj)>;

// Generic list operations shared by every feature. Lists and arrays are std::vector; a grid is a
// rectangular std::vector of rows (vector<vector<T>>). Elements compare with the type's own ==
// (pointers by identity) and a default result is T{}. Every random index is one integer draw of
// the engine's shared generator in [a, b).
class ListExtensions {
public:
    template <typename T>
    using List = std::vector<T>;
    template <typename T>
    using Grid = std::vector<std::vector<T>>;

    // n = (stop - start) / step truncated toward zero, at least 0; a step of 0 gives nothing.
    static List<int> range(int start, int stop, int step);
    static List<int> range(int stop, int step) { return range(0, stop, step); }

    template <typename T>
    static void addUnique(List<T>& list, const T& t) {
        for (const T& e : list)
            if (e == t) return;
        list.push_back(t);
    }

    template <typename T>
    static void addAllUnique(List<T>& list, const List<T>& listAdd) {
        for (const T& e : listAdd) addUnique(list, e);
    }

    template <typename Map, typename Key, typename Value>
    static void addOrReplace(Map& dictionary, const Key& t, const Value& k) {
        dictionary.insert_or_assign(t, k);
    }

    template <typename T, typename Match>
    static bool containAny(const List<T>& list, Match&& match) {
        for (const T& e : list)
            if (match(e)) return true;
        return false;
    }

    // start 0 with range -1 counts the whole list; any other pair counts `range` elements from `start`
    // and raises std::out_of_range when they don't lie within the list.
    template <typename T, typename Match>
    static int countWithFilter(const List<T>& list, Match&& match, int start = 0, int range = -1) {
        std::size_t from = 0, to = list.size();
        if (!(start == 0 && range == -1)) {
            if (start < 0 || range < 0 || std::size_t(start) + std::size_t(range) > list.size())
                throw std::out_of_range("countWithFilter: start and range lie outside the list");
            from = std::size_t(start);
            to = from + std::size_t(range);
        }
        int count = 0;
        for (std::size_t i = from; i < to; ++i)
            if (match(list[i])) ++count;
        return count;
    }

    template <typename T, typename Match>
    static int getFirstItemIndexFromFilter(const List<T>& array, Match&& match) {
        for (std::size_t i = 0; i < array.size(); ++i)
            if (match(array[i])) return int(i);
        return -1;
    }

    template <typename T>
    static T getLast(const List<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    template <typename T, typename Match>
    static bool tryGet(const List<T>& list, Match&& match, T& t) {
        for (const T& e : list) {
            if (match(e)) {
                t = e;
                return true;
            }
        }
        t = T{};
        return false;
    }

    // Sums in the getter's own type: an int getter gives an int, a float getter a single-precision sum.
    template <typename T, typename Getter>
    static auto getSumValue(const List<T>& list, Getter&& getter) {
        using K = std::decay_t<std::invoke_result_t<Getter&, const T&>>;
        K sum{};
        for (const T& e : list) sum += getter(e);
        return sum;
    }

    template <typename T, typename Getter>
    static auto extractToList(const List<T>& list, Getter&& getter) {
        using K = std::decay_t<std::invoke_result_t<Getter&, const T&>>;
        List<K> out;
        out.reserve(list.size());
        for (const T& e : list) out.push_back(getter(e));
        return out;
    }

    template <typename T, typename Getter>
    static auto extractToArray(const List<T>& list, Getter&& getter) {
        return extractToList(list, std::forward<Getter>(getter));
    }

    template <typename T, typename Predicate>
        requires std::predicate<Predicate&, const T&>
    static List<T> filter(const List<T>& list, Predicate&& predicate) {
        List<T> out;
        for (const T& e : list)
            if (predicate(e)) out.push_back(e);
        return out;
    }

    template <typename T, typename Predicate>
        requires std::predicate<Predicate&, const T&>
    static List<T> filter(const Grid<T>& grid, Predicate&& predicate) {
        List<T> out;
        for (const auto& row : grid)
            for (const T& e : row)
                if (predicate(e)) out.push_back(e);
        return out;
    }

    // Indices start..end, end included; end -1 stands for the last index; bounds beyond the list are cut.
    template <typename T>
    static List<T> slice(const List<T>& list, int start, int end) {
        const int n = int(list.size());
        if (end == -1 || end >= n) end = n - 1;
        if (start < 0) start = 0;
        List<T> out;
        for (int i = start; i <= end; ++i) out.push_back(list[std::size_t(i)]);
        return out;
    }

    template <typename T>
    static T sampleOne(const List<T>& list) {
        if (list.empty()) return T{};
        return list[std::size_t(Engine::Random::range(0, int(list.size())))];
    }

    template <typename T>
    static T sampleOne(const List<T>& list, int limit) {
        if (list.empty()) return T{};
        int upper = std::min(std::max(limit, 1), int(list.size()));
        return list[std::size_t(Engine::Random::range(0, upper))];
    }

    template <typename T, typename Match>
    static T getRandomItemWithFilter(const List<T>& list, Match&& match) {
        return sampleOne(filter(list, std::forward<Match>(match)));
    }

    // -1 and no draw when nothing matches.
    template <typename T, typename Match>
    static int getRandomItemIndexFromFilter(const List<T>& list, Match&& match) {
        List<int> indices;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (match(list[i])) indices.push_back(int(i));
        if (indices.empty()) return -1;
        return sampleOne(indices);
    }

    // Raises std::out_of_range on an empty list.
    template <typename T>
    static T takeOne(List<T>& list) {
        if (list.empty()) throw std::out_of_range("takeOne: the list is empty");
        return takeOne(list, Engine::Random::range(0, int(list.size())));
    }

    template <typename T>
    static T takeOne(List<T>& list, int index) {
        if (index < 0 || std::size_t(index) >= list.size()) throw std::out_of_range("takeOne: index outside the list");
        T taken = std::move(list[std::size_t(index)]);
        list.erase(list.begin() + index);
        return taken;
    }

    // Forward Fisher-Yates: exactly one draw per element, the last always drawing its own index.
    template <typename T>
    static void shuffle(List<T>& list) {
        for (int i = 0; i < int(list.size()); ++i) {
            int j = Engine::Random::range(i, int(list.size()));
            if (j != i) std::swap(list[std::size_t(i)], list[std::size_t(j)]);
        }
    }

    // Each cell, row-major, swaps with a cell drawn from the whole grid (a row draw, then a column draw).
    template <typename T>
    static void shuffle(Grid<T>& grid) {
        const int rows = int(grid.size());
        const int columns = rows > 0 ? int(grid[0].size()) : 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                int dr = Engine::Random::range(0, rows);
                int dc = Engine::Random::range(0, columns);
                if (dr != r || dc != c) std::swap(grid[std::size_t(r)][std::size_t(c)], grid[std::size_t(dr)][std::size_t(dc)]);
            }
        }
    }

    // A shuffled copy whose first element differs from lastItem where one swap can make it so.
    template <typename T>
    static List<T> shuffleAvoidRepeat(const List<T>& list, const std::optional<T>& lastItem) {
        List<T> copy = slice(list, 0, -1);
        shuffleAvoidRepeatInPlace(copy, lastItem);
        return copy;
    }
    // The same, in the list itself (a list kept for it keeps its storage).
    template <typename T>
    static void shuffleAvoidRepeatInPlace(List<T>& list, const std::optional<T>& lastItem) {
        shuffle(list);
        if (lastItem && list.size() > 1 && list[0] == *lastItem) {
            int k = Engine::Random::range(1, int(list.size()));
            std::swap(list[0], list[std::size_t(k)]);
        }
    }

    template <typename T>
    static List<T> getRandomList(const List<T>& sourceList, int count) {
        if (sourceList.empty()) return {};
        List<T> copy = sourceList;
        shuffle(copy);
        copy.resize(std::size_t(std::max(0, std::min(count, int(copy.size())))));
        return copy;
    }

    // A count below 1 keeps the first shuffled element.
    template <typename T>
    static List<T> sample(const List<T>& list, int count) {
        List<T> copy = list;
        shuffle(copy);
        std::size_t keep = std::size_t(std::max(count - 1, 0)) + 1;
        if (copy.size() > keep) copy.resize(keep);
        return copy;
    }
};

} // namespace Keldo
