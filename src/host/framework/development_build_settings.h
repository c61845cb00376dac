/*
 * Holds two switches as a data record: the accessors work on private fields, and Fields() lists
 * those fields for the code that reads and writes records.
 */
#pragma once

#include <tuple>

#include "platform/runtime/data_record.h"

namespace Loomwork {

// Switches of development builds.
class DevelopmentBuildSettings {
public:
    bool IsDevConsoleEnabled() const { return _enableDevConsole; }

    void SetIsDevConsoleEnabled(bool value) { _enableDevConsole = value; }

    bool IsAdsSimulationEnabled() const { return _simulateAdsImpressions; }

    void SetIsAdsSimulationEnabled(bool value) { _simulateAdsImpressions = value; }

    // Console on, ads simulation off.
    void ResetToDefault() { *this = DevelopmentBuildSettings(); }

    // The strings are the names the values are stored under; after renaming one, data saved under
    // the old name no longer reaches its field.
    template <class Self = DevelopmentBuildSettings>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_enableDevConsole", &Self::_enableDevConsole),
            Runtime::Field("_simulateAdsImpressions", &Self::_simulateAdsImpressions)};
    }

private:
    // These initial values are also what ResetToDefault restores, since it assigns a newly
    // constructed object.
    bool _enableDevConsole = true;
    bool _simulateAdsImpressions = false;
};

}  // namespace Loomwork
