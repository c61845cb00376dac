#pragma once

// Gathers the failures of several steps into one: a single failure stays itself, more become an
// aggregate in the order they came.

#include <exception>
#include <optional>
#include <vector>

namespace Loomwork::Nakama {

class ExceptionsCollector {
public:
    bool HasExceptions() const { return _exception != nullptr || _exceptions.has_value(); }

    void Add(std::exception_ptr exception);

    // Null when nothing was added.
    std::exception_ptr ToException() const;

private:
    std::exception_ptr _exception;
    std::optional<std::vector<std::exception_ptr>> _exceptions;
};

}  // namespace Loomwork::Nakama
