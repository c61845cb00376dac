#pragma once

// A stack of trivially copyable values that holds its first N entries inline and only the
// deeper ones on the heap: the frames of readers and writers, which are rarely deeper than a few
// levels and are set up for every document.

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Runtime {

template <class T, std::size_t N>
class SmallStack {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    std::size_t size() const { return _size; }

    bool empty() const { return _size == 0; }

    void push_back(const T& value) {
        if (_size < N) {
            _inline[_size] = value;
        } else {
            _overflow.push_back(value);
        }
        ++_size;
    }

    void pop_back() {
        --_size;
        if (_size >= N) {
            _overflow.pop_back();
        }
    }

    T& back() { return (*this)[_size - 1]; }

    const T& back() const { return (*this)[_size - 1]; }

    T& operator[](std::size_t index) { return index < N ? _inline[index] : _overflow[index - N]; }

    const T& operator[](std::size_t index) const {
        return index < N ? _inline[index] : _overflow[index - N];
    }

private:
    std::array<T, N> _inline;
    std::vector<T> _overflow;
    std::size_t _size = 0;
};

}  // namespace Runtime
