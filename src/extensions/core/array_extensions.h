#pragma once

// Stateless helpers over lists, arrays and sequences: adding without duplicates, filling and
// re-initialising, iterating with a stop condition, random picks with or without repeats,
// shuffling, searching and a few sequence shapers.
//
// - Elements compare with their own ==; "default value" is T{}.
// - Every random choice makes integer draws from the engine's generator (Engine::Random), in the
//   order given below, so scripted draws reproduce a pick exactly.
// - Lists are std::vector; arrays and read-only lists are any random-access range; sequences are
//   any input range (a lazily produced view included). Where a missing collection or callback has
//   a defined result, a pointer or an empty std::function stands for "missing".
// - Empty inputs never read out of range: a random element of an empty list is an
//   index-out-of-range error; a random selection from an empty source is empty.

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "extensions/core/array2d.h"
#include "extensions/core/numeric_extensions.h"
#include "platform/engine/random.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/ordered_map.h"

namespace Tarn::Extensions {

namespace Detail {

template <class F>
struct IsStdFunction : std::false_type {};

template <class Signature>
struct IsStdFunction<std::function<Signature>> : std::true_type {};

// A callback that can be missing: an empty std::function or a null function pointer.
template <class F>
bool IsMissing(const F& callback) {
    if constexpr (IsStdFunction<F>::value || std::is_pointer_v<F>) {
        return !callback;
    } else {
        return false;
    }
}

template <class R>
using Element = std::ranges::range_value_t<R>;

}  // namespace Detail

class ArrayExtensions {
public:
    // Appends `element` unless the list holds an equal one; true when appended.
    template <class T>
    static bool AddExclusive(std::vector<T>& list, const std::type_identity_t<T>& element) {
        if (std::find(list.begin(), list.end(), element) != list.end()) {
            return false;
        }
        list.push_back(element);
        return true;
    }

    // AddExclusive for each element in order: repeats among `elements` are added once.
    template <class T, std::ranges::input_range R>
    static void AddRangeExclusive(std::vector<T>& list, const R& elements) {
        for (const auto& element : elements) {
            AddExclusive(list, static_cast<const T&>(element));
        }
    }

    // Unless the list holds an equal element, inserts it at `index` clamped to [0, count]
    // (appended at the count); true when inserted.
    template <class T>
    static bool InsertExclusive(std::vector<T>& list, int index,
                                const std::type_identity_t<T>& element) {
        if (std::find(list.begin(), list.end(), element) != list.end()) {
            return false;
        }
        int at = NumericExtensions::Clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + at, element);
        return true;
    }

    // Every slot set to the default value.
    template <std::ranges::random_access_range R>
    static R& Clear(R& array) {
        std::ranges::fill(array, Detail::Element<R>{});
        return array;
    }

    // Every slot set to `value`.
    template <std::ranges::random_access_range R>
    static R& FillWith(R& array, const Detail::Element<R>& value) {
        std::ranges::fill(array, value);
        return array;
    }

    // Slot i set to producer() or producer(i), called in index order from 0.
    template <std::ranges::random_access_range R, class Producer>
    requires std::invocable<Producer&> || std::invocable<Producer&, int>

    static R& FillWith(R& array, Producer producer) {
        int index = 0;
        for (auto& slot : array) {
            slot = Produce(producer, index++);
        }
        return array;
    }

    template <class T>
    static Array2D<T>& FillWith(Array2D<T>& array, const std::type_identity_t<T>& value) {
        return FillWith(array, [&value](int, int) { return value; });
    }

    // Slot [x, y] set to producer() or producer(x, y), visited with y in the outer loop and x in
    // the inner one, both from 0 upward.
    template <class T, class Producer>
    requires std::invocable<Producer&> || std::invocable<Producer&, int, int>

    static Array2D<T>& FillWith(Array2D<T>& array, Producer producer) {
        for (int y = 0; y < array.GetLength(1); ++y) {
            for (int x = 0; x < array.GetLength(0); ++x) {
                if constexpr (std::invocable<Producer&, int, int>) {
                    array(x, y) = producer(x, y);
                } else {
                    array(x, y) = producer();
                }
            }
        }
        return array;
    }

    // Clears the list, then appends `count` copies of the value (none for count <= 0).
    template <class T>
    static std::vector<T>& InitWith(std::vector<T>& list, const std::type_identity_t<T>& value,
                                    int count) {
        return InitWith(
            list, [&value] { return value; }, count);
    }

    // Clears the list, then appends producer() or producer(i) for i from 0 to count - 1.
    template <class T, class Producer>
    requires std::invocable<Producer&> || std::invocable<Producer&, int>

    static std::vector<T>& InitWith(std::vector<T>& list, Producer producer, int count) {
        list.clear();
        for (int i = 0; i < count; ++i) {
            list.push_back(Produce(producer, i));
        }
        return list;
    }

    // The forms above with the count the list's reserved capacity, read before it is cleared.
    template <class T>
    static std::vector<T>& InitWith(std::vector<T>& list, const std::type_identity_t<T>& value) {
        return InitWith<T>(list, value, static_cast<int>(list.capacity()));
    }

    template <class T, class Producer>
    requires std::invocable<Producer&> || std::invocable<Producer&, int>

    static std::vector<T>& InitWith(std::vector<T>& list, Producer producer) {
        return InitWith(list, std::move(producer), static_cast<int>(list.capacity()));
    }

    // Calls `action` on each element in order; nothing when the sequence or action is missing.
    template <std::ranges::input_range R, class Action>
    static void ForEach(R&& sequence, const Action& action) {
        if (Detail::IsMissing(action)) {
            return;
        }
        for (auto&& element : sequence) {
            action(element);
        }
    }

    template <std::ranges::input_range R, class Action>
    static void ForEach(R* sequence, const Action& action) {
        if (sequence != nullptr) {
            ForEach(*sequence, action);
        }
    }

    // Calls `breakFunc` on each element in order and stops right after the first for which it
    // returns false; nothing when the sequence or the function is missing.
    template <std::ranges::input_range R, class BreakFunc>
    static void ForEachCancellable(R&& sequence, const BreakFunc& breakFunc) {
        if (Detail::IsMissing(breakFunc)) {
            return;
        }
        for (auto&& element : sequence) {
            if (!breakFunc(element)) {
                return;
            }
        }
    }

    template <std::ranges::input_range R, class BreakFunc>
    static void ForEachCancellable(R* sequence, const BreakFunc& breakFunc) {
        if (sequence != nullptr) {
            ForEachCancellable(*sequence, breakFunc);
        }
    }

    // The element at an index drawn from [0, count), which `*selectedIdx` receives. An empty
    // list fails with an index-out-of-range error after its draw.
    template <std::ranges::random_access_range R>
    static const Detail::Element<R>& GetRandom(const R& list, int* selectedIdx) {
        int count = static_cast<int>(std::ranges::size(list));
        int index = Engine::Random::Range(0, count);
        *selectedIdx = index;
        if (index >= count) {
            throw Runtime::IndexOutOfRangeException();
        }
        return std::ranges::begin(list)[index];
    }

    template <std::ranges::random_access_range R>
    static const Detail::Element<R>& GetRandom(const R& list) {
        int selectedIdx = 0;
        return GetRandom(list, &selectedIdx);
    }

    // A new list of `count` random elements of the sequence. Without duplicates: min(count, n)
    // distinct positions in random order. With duplicates: whole copies of the source in its
    // order while count exceeds n, then a selection without repeats for the rest (3 elements and
    // count 7: the source twice, then one random element). One draw per selected element, from
    // the remaining pool, whose first element equal to the pick then leaves it. An empty source
    // gives an empty list; a negative count fails with an argument-out-of-range error.
    template <std::ranges::input_range R>
    static std::vector<Detail::Element<R>> GetRandom(R&& sequence, int count,
                                                     bool getMaxWithDuplicates = false) {
        using T = Detail::Element<R>;
        if (count < 0) {
            throw Runtime::ArgumentOutOfRangeException("capacity");
        }
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(count));
        std::vector<T> pool(std::ranges::begin(sequence), std::ranges::end(sequence));
        if (pool.empty()) {
            return result;
        }
        int poolSize = static_cast<int>(pool.size());
        if (getMaxWithDuplicates) {
            for (; poolSize < count; count -= poolSize) {
                result.insert(result.end(), pool.begin(), pool.end());
            }
        } else {
            count = std::min(count, poolSize);
        }
        for (int i = 0; i < count; ++i) {
            T picked = pool[static_cast<std::size_t>(Engine::Random::Range(0, poolSize))];
            pool.erase(std::find(pool.begin(), pool.end(), picked));
            --poolSize;
            result.push_back(std::move(picked));
        }
        return result;
    }

    // The element at an index drawn from [0, n), or the default value for an empty sequence
    // (which still makes its draw). The sequence is enumerated twice: to count, then to pick.
    template <std::ranges::forward_range R>
    static Detail::Element<R> RandomOrDefault(R&& sequence) {
        auto count = std::ranges::distance(sequence);
        int index = Engine::Random::Range(0, static_cast<int>(count));
        if (index >= count) {
            return {};
        }
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }

    // The first index whose element equals `element`, or -1.
    template <std::ranges::random_access_range R>
    static int GetIndexOf(const R& list, const Detail::Element<R>& element) {
        auto found = std::ranges::find(list, element);
        return found == std::ranges::end(list) ? -1
                                               : static_cast<int>(found - std::ranges::begin(list));
    }

    // The sequence `times` times in a row (once: a copy of it); nothing for times <= 0.
    template <std::ranges::input_range R>
    static std::optional<std::vector<Detail::Element<R>>> SelfConcat(const R& sequence, int times) {
        if (times <= 0) {
            return std::nullopt;
        }
        std::vector<Detail::Element<R>> result;
        for (int i = 0; i < times; ++i) {
            result.insert(result.end(), std::ranges::begin(sequence), std::ranges::end(sequence));
        }
        return result;
    }

    // A lazy view of the last `count` elements: it skips the first max(0, n - count), with n
    // counted now. count >= n gives all, count <= 0 none.
    template <std::ranges::viewable_range R>
    requires std::ranges::forward_range<R>

    static auto TakeLast(R&& sequence, int count) {
        auto size = std::ranges::distance(sequence);
        auto skip = std::max<decltype(size)>(0, size - std::max(count, 0));
        return std::views::drop(std::forward<R>(sequence), skip);
    }

    // A missing sequence fails with an argument-null error naming "collection".
    template <std::ranges::forward_range R>
    static auto TakeLast(R* sequence, int count) {
        if (sequence == nullptr) {
            throw Runtime::ArgumentNullException("collection");
        }
        return TakeLast(*sequence, count);
    }

    // True when at least `count` elements satisfy the predicate; enumeration stops at the
    // count-th match. count <= 0 gives false. A missing predicate fails with an argument-null
    // error naming "predicate".
    template <std::ranges::input_range R, class Predicate>
    static bool Any(R&& source, const Predicate& predicate, int count) {
        if (Detail::IsMissing(predicate)) {
            throw Runtime::ArgumentNullException("predicate");
        }
        if (count <= 0) {
            return false;
        }
        int matches = 0;
        for (auto&& element : source) {
            if (predicate(element) && ++matches == count) {
                return true;
            }
        }
        return false;
    }

    // A missing source fails with an argument-null error naming "source".
    template <std::ranges::input_range R, class Predicate>
    static bool Any(R* source, const Predicate& predicate, int count) {
        if (source == nullptr) {
            throw Runtime::ArgumentNullException("source");
        }
        return Any(*source, predicate, count);
    }

    // A new map of the converted (key, value) pairs in the source's order; nothing when the
    // converter is missing (the source is not read). Two entries converted to the same key fail
    // with an argument error.
    template <std::ranges::input_range Map, class Converter>
    static auto Convert(const Map& source, const Converter& converter) {
        using Pair = std::invoke_result_t<const Converter&, const typename Map::key_type&,
                                          const typename Map::mapped_type&>;
        using Result = Runtime::OrderedMap<typename Pair::first_type, typename Pair::second_type>;
        if (Detail::IsMissing(converter)) {
            return std::optional<Result>();
        }
        Result result;
        for (const auto& [key, value] : source) {
            auto [newKey, newValue] = converter(key, value);
            if (!result.try_emplace(newKey, std::move(newValue)).second) {
                throw Runtime::ArgumentException(
                    "An item with the same key has already been added.");
            }
        }
        return std::optional<Result>(std::move(result));
    }

    // Fisher-Yates from the end: while n > 1, draw k from [0, n), lower n by one and swap the
    // elements at k and n. Lists of 0 or 1 element are left without a draw.
    template <std::ranges::random_access_range R>
    static void Shuffle(R& list) {
        int n = static_cast<int>(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        while (n > 1) {
            int k = Engine::Random::Range(0, n);
            --n;
            std::ranges::iter_swap(first + k, first + n);
        }
    }

private:
    template <class Producer>
    static auto Produce(Producer& producer, int index) {
        if constexpr (std::invocable<Producer&, int>) {
            return producer(index);
        } else {
            return producer();
        }
    }
};

}  // namespace Tarn::Extensions

namespace Tarn {

class Collection {
public:
    // True when the sequence is missing or yields no element; only the first is looked at.
    template <std::ranges::input_range R>
    static bool IsNullOrEmpty(R&& sequence) {
        return std::ranges::begin(sequence) == std::ranges::end(sequence);
    }

    template <std::ranges::input_range R>
    static bool IsNullOrEmpty(R* sequence) {
        return sequence == nullptr || IsNullOrEmpty(*sequence);
    }

    template <std::ranges::input_range R>
    static bool IsNullOrEmpty(const std::optional<R>& sequence) {
        return !sequence || IsNullOrEmpty(*sequence);
    }
};

}  // namespace Tarn
