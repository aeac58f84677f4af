#pragma once
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Keldo {

// One entry of a weighted table; immutable once made. Entries have no value equality.
template <typename T>
class WeightedObject {
public:
    WeightedObject(T obj, float weight) : obj_(std::move(obj)), weight_(weight) {}
    const T& GetObject() const { return obj_; }
    float GetWeight() const { return weight_; }

private:
    T obj_;
    float weight_;
};

// A table of objects picked with a probability proportional to their relative weight. Weights are
// never normalised or validated and the total is summed in single precision at each pick. Insertion
// order decides a pick at a boundary (the earlier entry wins) and which entry Remove takes (the last
// match). Object equality is T's own ==, so pointers compare by identity.
// Draws come from the engine's shared generator: one float draw in [0, total] per pick of two or more
// entries, none otherwise.
template <typename T>
class WeightedRandomizer {
public:
    using Entry = WeightedObject<T>;

    WeightedRandomizer() = default;
    explicit WeightedRandomizer(std::vector<Entry> objects) : objects_(std::move(objects)) {}
    // Every object with weight 1 / n.
    explicit WeightedRandomizer(const std::vector<T>& objects) {
        const float weight = objects.empty() ? 0.f : 1.f / float(objects.size());
        objects_.reserve(objects.size());
        for (const T& o : objects) objects_.emplace_back(o, weight);
    }

    void Add(const Entry& weightedObject) { objects_.emplace_back(weightedObject.GetObject(), weightedObject.GetWeight()); }
    void Add(const T& obj, float weight) { objects_.emplace_back(obj, weight); }

    void AddOnce(const T& obj, float weight) {
        for (const Entry& e : objects_)
            if (e.GetObject() == obj && e.GetWeight() == weight) return;
        Add(obj, weight);
    }

    // Removes at most one entry: the last whose object equals objToRemove.
    bool Remove(const T& objToRemove) {
        for (std::size_t i = objects_.size(); i-- > 0;) {
            if (objects_[i].GetObject() == objToRemove) {
                objects_.erase(objects_.begin() + std::ptrdiff_t(i));
                return true;
            }
        }
        return false;
    }

    void RemoveAt(int index) {
        checkIndex(index);
        objects_.erase(objects_.begin() + index);
    }

    void clear() { objects_.clear(); }
    int Count() const { return int(objects_.size()); }

    const T& operator[](int key) const {
        checkIndex(key);
        return objects_[std::size_t(key)].GetObject();
    }

    // The index is clamped to the table first; raises std::out_of_range only on an empty table.
    const Entry& Get(int index) const {
        if (objects_.empty()) throw std::out_of_range("WeightedRandomizer::Get on an empty table");
        return objects_[std::size_t(std::clamp(index, 0, Count() - 1))];
    }

    auto begin() const { return objects_.cbegin(); }
    auto end() const { return objects_.cend(); }

    // T{} for an empty table and the only object of a one-entry table, both without drawing.
    T getRandomObject() const {
        if (objects_.empty()) return T{};
        if (objects_.size() == 1) return objects_[0].GetObject();
        float total = 0.f;
        for (const Entry& e : objects_) total += e.GetWeight();
        return objectAtDraw(Engine::Random::range(0.f, total));
    }

    // The walk of a pick for a given draw r: the first entry whose running single-precision sum
    // reaches r, else the last entry (rounding, negative weights).
    T objectAtDraw(float r) const {
        if (objects_.empty()) return T{};
        float sum = 0.f;
        for (const Entry& e : objects_) {
            sum += e.GetWeight();
            if (r <= sum) return e.GetObject();
        }
        return objects_.back().GetObject();
    }

    // A pick, then Remove of the object picked (its last entry, not necessarily the one drawn).
    T TakeRandomObject() {
        T picked = getRandomObject();
        if (!objects_.empty()) Remove(picked);
        return picked;
    }

private:
    void checkIndex(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("WeightedRandomizer: index outside the table");
    }

    std::vector<Entry> objects_;
};

} // namespace Keldo
