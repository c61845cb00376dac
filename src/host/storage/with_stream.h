#pragma once

// Runs `work` on `stream`, then closes the stream unless `leaveOpen`; on failure the stream is
// closed quietly and the failure of `work` is the one that goes on.

#include <type_traits>
#include <utility>

#include "platform/engine/stream.h"

namespace Halden::Storage {

template <class Work>
decltype(auto) WithStream(Engine::Stream& stream, bool leaveOpen, Work&& work) {
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            if (!leaveOpen) {
                stream.Close();
            }
        } else {
            auto result = work();
            if (!leaveOpen) {
                stream.Close();
            }
            return result;
        }
    } catch (...) {
        if (!leaveOpen) {
            try {
                stream.Close();
            } catch (...) {
            }
        }
        throw;
    }
}

}  // namespace Halden::Storage
