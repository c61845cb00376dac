/*
 * Answers whether a wait goes on: an optional first test, then frame time adds up until an
 * interval is full and the condition is tested.
 */
#include "extensions/core/tarn_yield.h"

#include "platform/engine/time.h"
#include "platform/runtime/exception.h"

namespace Tarn::Yield {

bool WaitForSecondsUntilBase::Test() const {
    if (!_predicate) {
        throw Runtime::ArgumentNullException("predicate");
    }
    return _predicate();
}

bool WaitForSecondsUntilBase::IsKeepWaiting(bool isUntil, bool isRealtime) {
    if (_checkPredicateFirst) {
        _checkPredicateFirst = false;
        if (Test() == isUntil) {
            return false;
        }
    }
    _elapsedTime += isRealtime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    if (_elapsedTime < _waitSeconds) {
        return true;
    }
    // One interval at most comes off per ask: a 1 s frame on a 0.3 s interval tests once and
    // leaves 0.7 s for the next ask.
    _elapsedTime -= _waitSeconds;
    return Test() != isUntil;
}

}  // namespace Tarn::Yield
