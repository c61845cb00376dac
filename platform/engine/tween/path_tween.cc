// Tweens::Path: a point moved at even speed through its waypoints, along a Catmull-Rom curve or
// straight lines.

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/tween/tweens.h"

namespace Engine {

namespace {

// Startup measures the curve once into a table of distances. Apply then turns progress into a
// distance, looks up the curve parameter there and passes that point to the setter, so equal steps
// of progress cover nearly equal lengths whatever the spacing of the waypoints.
class PathPlugin final : public TweenDetail::Plugin {
public:
    // The resolution is raised to at least 1 because Startup and CurveParameter divide by it.
    PathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::vector<Vector3> waypoints, int resolution, PathType type)
        : _getter(std::move(getter))
        , _setter(std::move(setter))
        , _waypoints(std::move(waypoints))
        , _resolution(std::max(resolution, 1))
        , _type(type) {}

    // The getter is read here, not at construction, so the path leaves from wherever the point is
    // when the tween starts.
    void Startup() override {
        _points.clear();
        _points.push_back(_getter());
        _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
        // Distance along the curve at every sample, for the even-speed lookup.
        _distances.assign(1, 0.0f);
        // Two waypoints at a resolution of 10 make 2 segments, 20 samples and, with the leading 0,
        // 21 distances.
        const int samples = Segments() * _resolution;
        Vector3 previous = _points.front();
        for (int sample = 1; sample <= samples; ++sample) {
            // Sample 15 at a resolution of 10 is parameter 1.5, the middle of the second segment.
            const Vector3 point = PointAt(static_cast<float>(sample) / _resolution);
            _distances.push_back(_distances.back() + (point - previous).Magnitude());
            previous = point;
        }
    }

    void Apply(float eased) override {
        // An ease that overshoots is held at the ends of the path, since there is no curve beyond
        // them.
        const float progress = std::clamp(eased, 0.0f, 1.0f);
        _setter(PointAt(CurveParameter(progress)));
    }

private:
    int Segments() const { return static_cast<int>(_points.size()) - 1; }

    // The curve parameter (segment index plus the fraction within it) at `progress` of the
    // curve's length; by parameter alone when the curve has no length.
    float CurveParameter(float progress) const {
        // Startup must have run: it is what puts the first entry into the table. The total is 0
        // when there are no waypoints or when all points coincide.
        const float total = _distances.back();
        if (total <= 0) {
            return progress * static_cast<float>(Segments());
        }
        const float distance = progress * total;
        // The search skips the leading 0 so that the entry before the one found exists, even at
        // distance 0.
        const auto upper = std::lower_bound(_distances.begin() + 1, _distances.end(), distance);
        if (upper == _distances.end()) {
            return static_cast<float>(Segments());
        }
        const auto sample = static_cast<int>(upper - _distances.begin());
        const float before = _distances[static_cast<std::size_t>(sample - 1)];
        const float span = *upper - before;
        // Repeated points give a span of 0, which must not become a divisor.
        const float fraction = span > 0 ? (distance - before) / span : 0;
        // With a resolution of 10, distance 4 between sample 3 at 3 and sample 4 at 5 has fraction
        // 0.5, giving parameter 0.35.
        return (static_cast<float>(sample - 1) + fraction) / static_cast<float>(_resolution);
    }

    Vector3 PointAt(float parameter) const {
        const int segments = Segments();
        if (segments <= 0) {
            return _points.front();
        }
        // At the very end the parameter equals the segment count. Staying on the last segment
        // makes t 1, which lands on the final waypoint: with 3 segments, parameter 3 is segment 2
        // at t = 1.
        const int segment = std::min(static_cast<int>(parameter), segments - 1);
        const float t = parameter - static_cast<float>(segment);
        if (_type == PathType::Linear) {
            return Vector3::Lerp(_points[static_cast<std::size_t>(segment)],
                                 _points[static_cast<std::size_t>(segment + 1)], t);
        }
        // The end points stand in for the missing neighbours before the first and after the last.
        const Vector3& p0 = _points[static_cast<std::size_t>(std::max(segment - 1, 0))];
        const Vector3& p1 = _points[static_cast<std::size_t>(segment)];
        const Vector3& p2 = _points[static_cast<std::size_t>(segment + 1)];
        const Vector3& p3 = _points[static_cast<std::size_t>(std::min(segment + 2, segments))];
        const float t2 = t * t;
        const float t3 = t2 * t;
        // The polynomial gives p1 at t = 0 and p2 at t = 1, so the curve passes through every
        // waypoint, while p0 and p3 only shape its direction.
        return 0.5f
               * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2
                  + (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
    }

    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::vector<Vector3> _waypoints;
    int _resolution;
    PathType _type;
    // The starting point followed by the waypoints; filled by Startup.
    std::vector<Vector3> _points;
    // Curve length from the start up to each sample, never decreasing, which the binary search
    // relies on.
    std::vector<float> _distances;
};

}  // namespace

Tween Tweens::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   std::vector<Vector3> waypoints, float duration, int resolution, PathType type) {
    TweenDetail::Core& core = TweenDetail::Acquire(false);
    core.EmplacePlugin<PathPlugin>(std::move(getter), std::move(setter), std::move(waypoints),
                                   resolution, type);
    // A negative or NaN duration fails the comparison and becomes 0.
    core.duration = duration > 0 ? duration : 0;
    return Tween(core);
}

}  // namespace Engine
