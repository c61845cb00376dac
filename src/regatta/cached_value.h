#pragma once

// A cached entry with the game-clock time it was made, and for the timed kinds the time it was
// last stored and how long it stays fresh after that; the entity-tag kind also keeps the
// server's tag of the value. A fresh answer replaces the whole wrapper.

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "extensions/core/tarn_date_time_utils.h"
#include "game/clock/time_manager.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"

namespace Sunmeadow::Cache {

template <class T>
class CachedValue {
public:
    CachedValue() = default;

    explicit CachedValue(T value)
        : Value(std::move(value))
        , CreationTime(Game::TimeManager::UTCNow()) {}

    T Value{};
    Runtime::DateTime CreationTime;

    template <class Self = CachedValue>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Value", &Self::Value), Field("CreationTime", &Self::CreationTime)};
    }
};

template <class T>
class CachedTimedValue : public CachedValue<T> {
public:
    CachedTimedValue() = default;

    CachedTimedValue(T value, float lifetime)
        : CachedValue<T>(std::move(value))
        , LastUpdateTime(this->CreationTime)
        , Lifetime(lifetime) {}

    Runtime::DateTime LastUpdateTime;
    float Lifetime = 0;

    // Stale once now is past the last store plus the lifetime; a lifetime that is not a number
    // reads as none.
    bool IsExpired() const {
        const double seconds = std::isnan(Lifetime) ? 0.0 : static_cast<double>(Lifetime);
        return Game::TimeManager::UTCNow()
               > Tarn::DateTimeUtils::SaturatingAddMinutes(LastUpdateTime, seconds / 60.0);
    }

    // The value while fresh.
    const T* GetIfNotExpired() const { return IsExpired() ? nullptr : &this->Value; }

    void SetExpired() { LastUpdateTime = Runtime::DateTime::MinValue(); }

    template <class Self = CachedTimedValue>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<CachedValue<T>, Self>(),
                              std::tuple{Field("LastUpdateTime", &Self::LastUpdateTime),
                                         Field("Lifetime", &Self::Lifetime)});
    }
};

template <class T>
class CachedETagValue : public CachedTimedValue<T> {
public:
    CachedETagValue() = default;

    CachedETagValue(T value, float lifetime, std::optional<std::string> eTag)
        : CachedTimedValue<T>(std::move(value), lifetime)
        , ETag(std::move(eTag)) {}

    std::optional<std::string> ETag;

    template <class Self = CachedETagValue>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<CachedTimedValue<T>, Self>(),
                              std::tuple{Field("ETag", &Self::ETag)});
    }
};

}  // namespace Sunmeadow::Cache
