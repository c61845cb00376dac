#pragma once

// A rectangular two-dimensional array of fixed size: [x, y] with x in [0, GetLength(0)) and y in
// [0, GetLength(1)). Elements start as the type's default value; an index outside the array fails
// with an index-out-of-range error.

#include <cstddef>
#include <vector>

#include "platform/runtime/exception.h"

namespace Tarn::Extensions {

template <class T>
class Array2D {
public:
    // A negative length fails with an argument-out-of-range error.
    Array2D(int lengthX, int lengthY)
        : _lengthX(CheckedLength(lengthX, "lengthX"))
        , _lengthY(CheckedLength(lengthY, "lengthY"))
        , _elements(static_cast<std::size_t>(lengthX) * static_cast<std::size_t>(lengthY)) {}

    // The length of dimension 0 (x) or 1 (y).
    int GetLength(int dimension) const { return dimension == 0 ? _lengthX : _lengthY; }

    T& operator()(int x, int y) { return _elements[Index(x, y)]; }

    const T& operator()(int x, int y) const { return _elements[Index(x, y)]; }

private:
    static int CheckedLength(int length, const char* name) {
        if (length < 0) {
            throw Runtime::ArgumentOutOfRangeException(name);
        }
        return length;
    }

    std::size_t Index(int x, int y) const {
        if (x < 0 || x >= _lengthX || y < 0 || y >= _lengthY) {
            throw Runtime::IndexOutOfRangeException();
        }
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_lengthY)
               + static_cast<std::size_t>(y);
    }

    int _lengthX;
    int _lengthY;
    std::vector<T> _elements;
};

}  // namespace Tarn::Extensions
