#pragma once

// Where a reader or writer stands inside a document, for error messages: the keys from the root
// joined by points, with the positions in arrays in brackets ("Regatta._season",
// "_levelUprewards[2].amount"). Keys are held as views: each must outlive its frame.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/small_stack.h"

namespace Runtime {

class KeyPath {
public:
    void EnterDocument() { _frames.push_back(Frame{}); }

    void EnterArray() { _frames.push_back(Frame{{}, kBeforeFirst, true}); }

    void Leave() { _frames.pop_back(); }

    // The key of the current member of the innermost document.
    void SetKey(std::string_view key) { _frames.back().key = key; }

    // Moves to the next element of the innermost array.
    void NextIndex() { ++_frames.back().index; }

    bool InArray() const { return !_frames.empty() && _frames.back().isArray; }

    std::size_t Depth() const { return _frames.size(); }

    std::string ToString() const;

private:
    static constexpr std::size_t kBeforeFirst = static_cast<std::size_t>(-1);

    struct Frame {
        std::string_view key;
        std::size_t index = kBeforeFirst;
        bool isArray = false;
    };

    SmallStack<Frame, 16> _frames;
};

}  // namespace Runtime
