#include "backend/client/exceptions_collector.h"

#include <utility>

#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

void ExceptionsCollector::Add(std::exception_ptr exception) {
    if (_exceptions) {
        _exceptions->push_back(std::move(exception));
    } else if (_exception) {
        _exceptions.emplace();
        _exceptions->push_back(std::exchange(_exception, nullptr));
        _exceptions->push_back(std::move(exception));
    } else {
        _exception = std::move(exception);
    }
}

std::exception_ptr ExceptionsCollector::ToException() const {
    if (_exceptions) {
        return std::make_exception_ptr(Runtime::AggregateException(*_exceptions));
    }
    return _exception;
}

}  // namespace Loomwork::Nakama
