#pragma once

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

private:
    bool _enableDevConsole = true;
    bool _simulateAdsImpressions = false;
};

}  // namespace Loomwork
