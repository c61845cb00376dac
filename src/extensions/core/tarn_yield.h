#pragma once

// Waits for routines that test a condition at an interval rather than every frame:
//
//     co_yield Tarn::Yield::WaitForSecondsUntil([this] { return IsReady(); }, 0.5f);
//
// The engine asks a wait once per frame whether to keep waiting. Each time it adds the frame's
// time (real time for the Realtime waits, scaled time otherwise); once a whole interval has
// gone by it takes the interval off, keeping the excess, and tests the condition. So the
// condition is tested once per interval (every frame for an interval of 0), plus once at the
// first ask with checkPredicateFirst. A wait is used once: its time and first-check flag are
// not reset. A missing condition is an error at its first test.

#include <functional>
#include <utility>

#include "platform/engine/routine.h"

namespace Tarn::Yield {

class WaitForSecondsUntilBase : public Engine::CustomYieldInstruction {
public:
    WaitForSecondsUntilBase(std::function<bool()> predicate, float waitSeconds,
                            bool checkPredicateFirst = false)
        : _predicate(std::move(predicate))
        , _waitSeconds(waitSeconds)
        , _checkPredicateFirst(checkPredicateFirst) {}

protected:
    // True to keep waiting: until the condition is true (isUntil) or while it is (else).
    bool IsKeepWaiting(bool isUntil, bool isRealtime);

private:
    bool Test() const;

    std::function<bool()> _predicate;
    float _waitSeconds;
    bool _checkPredicateFirst;
    float _elapsedTime = 0;
};

// Resumes when the condition is true, testing it on scaled time.
class WaitForSecondsUntil final : public WaitForSecondsUntilBase {
public:
    using WaitForSecondsUntilBase::WaitForSecondsUntilBase;

    bool KeepWaiting() override { return IsKeepWaiting(true, false); }
};

// Resumes when the condition is true, testing it on real time.
class WaitForSecondsRealtimeUntil final : public WaitForSecondsUntilBase {
public:
    using WaitForSecondsUntilBase::WaitForSecondsUntilBase;

    bool KeepWaiting() override { return IsKeepWaiting(true, true); }
};

// Resumes when the condition is false, testing it on scaled time.
class WaitForSecondsWhile final : public WaitForSecondsUntilBase {
public:
    using WaitForSecondsUntilBase::WaitForSecondsUntilBase;

    bool KeepWaiting() override { return IsKeepWaiting(false, false); }
};

// Resumes when the condition is false, testing it on real time.
class WaitForSecondsRealtimeWhile final : public WaitForSecondsUntilBase {
public:
    using WaitForSecondsUntilBase::WaitForSecondsUntilBase;

    bool KeepWaiting() override { return IsKeepWaiting(false, true); }
};

}  // namespace Tarn::Yield
