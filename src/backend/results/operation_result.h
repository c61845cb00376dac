#pragma once

// The outcome of a backend call handed to ExecuteSafe: its status, and for a call with a value
// that value (the type's empty value after a failure).

#include <utility>

#include "backend/results/nakama_operation_status.h"

namespace Sunmeadow::Nakama {

template <class T>
class OperationResultOf;

class OperationResult {
public:
    explicit OperationResult(NakamaOperationStatus status) : _status(std::move(status)) {}

    const NakamaOperationStatus& Status() const { return _status; }

    bool IsSuccess() const { return _status.IsSuccess(); }

    template <class T>
    OperationResultOf<T> To(T value) const {
        return OperationResultOf<T>(_status, std::move(value));
    }

private:
    NakamaOperationStatus _status;
};

// OperationResult<T> of the callers: a status with a value.
template <class T>
class OperationResultOf {
public:
    OperationResultOf(NakamaOperationStatus status, T value)
        : _status(std::move(status))
        , _value(std::move(value)) {}

    const NakamaOperationStatus& Status() const { return _status; }

    const T& Value() const { return _value; }

    bool IsSuccess() const { return _status.IsSuccess(); }

    OperationResult JustResult() const { return OperationResult(_status); }

private:
    NakamaOperationStatus _status;
    T _value;
};

}  // namespace Sunmeadow::Nakama
