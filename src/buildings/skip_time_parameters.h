#pragma once

// The skip requests that the skip-time screens work on: the read-only view of a timer that a
// quick skip needs, the full request that can also advance or end the timer, and that request
// over a saved timer. A timer with no interval (0 or less) reads as ended: progress 1 and no
// time left, so no screen divides by it.

#include <array>
#include <functional>
#include <span>
#include <string>

#include "platform/runtime/time_span.h"
#include "resources/resource_type.h"
#include "save/time_container.h"

namespace Game {

// The skip items a request offers unless it says otherwise, smallest worth first.
inline constexpr std::array<ResourceType, 4> kDefaultSkipTimeResources{
    ResourceType::SkipTimeTier0,
    ResourceType::SkipTimeTier1,
    ResourceType::SkipTimeTier2,
    ResourceType::SkipTimeTier3,
};

class IQuickSkipParameters {
public:
    virtual ~IQuickSkipParameters() = default;

    // The analytics placement of the timer's owner.
    virtual std::string GetPlacement() const = 0;
    // The elapsed share: 0 at the start, 1 or more once the timer has run out.
    virtual float GetProgress() const = 0;
    // The time until the timer ends, negative once it has run out.
    virtual Runtime::TimeSpan GetTimeLeft() const = 0;
};

class ISkipParameters : public IQuickSkipParameters {
public:
    using ClosedCallback = std::function<void(bool fullySkipped)>;

    // The skip items offered, in display order.
    virtual std::span<const ResourceType> GetSkipTimeResources() const = 0;
    // Advances the timer by `value` minutes.
    virtual void SkipMinutes(int value) = 0;
    // Ends the timer now.
    virtual void Complete() = 0;
    // Called by the screen when it starts closing, with true when the timer was fully skipped.
    virtual const ClosedCallback& OnClosed() const = 0;
    virtual void SetOnClosed(ClosedCallback callback) = 0;
};

// A request over a saved timer, which must outlive it.
class TimeContainerSkipTimeParameters : public ISkipParameters {
public:
    TimeContainerSkipTimeParameters(TimeContainer& container, std::string placement,
                                    ClosedCallback onClosed)
        : _container(container)
        , _placement(std::move(placement))
        , _onClosed(std::move(onClosed)) {}

    std::span<const ResourceType> GetSkipTimeResources() const override {
        return kDefaultSkipTimeResources;
    }

    // The elapsed time grows by `value` minutes (the timer's start moves back).
    void SkipMinutes(int value) override;

    // The elapsed time becomes the interval, so that the timer reads as ended.
    void Complete() override;

    const ClosedCallback& OnClosed() const override { return _onClosed; }

    void SetOnClosed(ClosedCallback callback) override { _onClosed = std::move(callback); }

    std::string GetPlacement() const override { return _placement; }

    float GetProgress() const override;

    Runtime::TimeSpan GetTimeLeft() const override;

private:
    TimeContainer& _container;
    std::string _placement;
    ClosedCallback _onClosed;
};

}  // namespace Game
