// Tweens::ToArray: a 3D value moved from point to point, each segment in its own duration.

#include "platform/engine/tween/array_tween.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/engine/mathf.h"
#include "platform/engine/tween/tweens.h"

namespace Engine {

namespace {

// Holds the points and durations of one tween and turns an eased fraction of the whole duration
// into a position on the path. Startup has to run before Apply, which reads the targets it fills.
class ArrayPlugin final : public TweenDetail::Plugin {
public:
    ArrayPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                std::vector<Vector3> points, std::vector<float> durations, ArrayStartup startup)
        : _getter(std::move(getter))
        , _setter(std::move(setter))
        , _points(std::move(points))
        , _durations(std::move(durations))
        , _startup(startup) {
        // One duration per point: missing ones become 0, a jump to the point, and surplus ones are
        // dropped so that they do not count in the total.
        _durations.resize(_points.size(), 0.0f);
        _total = std::accumulate(_durations.begin(), _durations.end(), 0.0f);
    }

    float TotalDuration() const { return _total; }

    void SetSnapping(bool snapping) { _snapping = snapping; }

    void Startup() override {
        _start = _getter();
        // Built afresh from the untouched points, so a repeated startup does not add the shake's
        // offsets twice.
        _targets = _points;
        if (_startup == ArrayStartup::Shake) {
            for (Vector3& target : _targets) {
                target = target + _start;
            }
        }
    }

    // The eased value is clamped, so an ease that overshoots stops at the ends of the path.
    // Without points nothing is written.
    void Apply(float eased) override {
        if (_targets.empty()) {
            return;
        }
        // The segment that the eased time falls in, and the fraction of it played.
        float time = std::clamp(eased, 0.0f, 1.0f) * _total;
        Vector3 from = _start;
        std::size_t segment = 0;
        // With durations 1, 2, 1 and an eased 0.5 the time is 2: the first segment takes 1, and
        // the 1 left is half of the second. The last segment is never passed, so the end of the
        // tween stays on it.
        while (segment + 1 < _targets.size() && time >= _durations[segment]) {
            time -= _durations[segment];
            from = _targets[segment];
            ++segment;
        }
        const float length = _durations[segment];
        // A last segment of length 0 goes straight to its point instead of dividing by 0.
        const float fraction = length > 0 ? std::min(time / length, 1.0f) : 1.0f;
        Vector3 value = Vector3::LerpUnclamped(from, _targets[segment], fraction);
        if (_snapping) {
            value = {Mathf::Round(value.x), Mathf::Round(value.y), Mathf::Round(value.z)};
        }
        _setter(value);
    }

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::vector<Vector3> _points;
    std::vector<float> _durations;
    ArrayStartup _startup;
    float _total = 0;
    bool _snapping = false;
    Vector3 _start;
    std::vector<Vector3> _targets;
};

}  // namespace

ArrayTween& ArrayTween::SetSnapping(bool snapping) {
    if (auto* core = Live()) {
        // The cast is unchecked: the core has to hold an ArrayPlugin, as those made by ToArray do.
        static_cast<ArrayPlugin*>(core->plugin)->SetSnapping(snapping);
    }
    return *this;
}

ArrayTween::operator Tween() const {
    auto* core = Live();
    return core != nullptr ? Tween(*core) : Tween();
}

ArrayTween Tweens::ToArray(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                           std::vector<Vector3> points, std::vector<float> durations,
                           ArrayStartup startup) {
    TweenDetail::Core& core = TweenDetail::Acquire(false);
    auto& plugin = core.EmplacePlugin<ArrayPlugin>(
        std::move(getter), std::move(setter), std::move(points), std::move(durations), startup);
    core.duration = plugin.TotalDuration();
    // Set before the handle is returned, so an ease the caller sets on it afterwards wins.
    if (startup == ArrayStartup::Shake) {
        core.ease = Ease::Linear;
    }
    return ArrayTween(core);
}

}  // namespace Engine
