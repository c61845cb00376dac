/*
 * Four screen settings, each starting at its constant and then changed through a setter that
 * checks no range and tells nobody. A value set here after the settings have been copied does not
 * reach the layout by itself.
 */
#pragma once

// The screen settings the framework module copies into UIScreenLayout at start-up.

namespace Loomwork {

class UIScreenConfig {
public:
    static constexpr int DefaultOrder = 0;
    static constexpr float DefaultPlaneDistance = 900.0f;
    // Negative, so that higher orders come nearer: two orders above the first screen gives 900 + 2
    // * -10 = 880.
    static constexpr float DefaultPlaneDistanceStep = -10.0f;
    static constexpr bool DefaultUnloadUnusedAssetsAfterClose = true;

    int Order() const { return _order; }

    void SetOrder(int order) { _order = order; }

    float PlaneDistance() const { return _planeDistance; }

    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    float PlaneDistanceStep() const { return _planeDistanceStep; }

    void SetPlaneDistanceStep(float step) { _planeDistanceStep = step; }

    bool UnloadUnusedAssetsAfterClose() const { return _unloadUnusedAssetsAfterClose; }

    void SetUnloadUnusedAssetsAfterClose(bool value) { _unloadUnusedAssetsAfterClose = value; }

private:
    int _order = DefaultOrder;
    float _planeDistance = DefaultPlaneDistance;
    float _planeDistanceStep = DefaultPlaneDistanceStep;
    bool _unloadUnusedAssetsAfterClose = DefaultUnloadUnusedAssetsAfterClose;
};

}  // namespace Loomwork
