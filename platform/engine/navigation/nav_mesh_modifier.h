#pragma once

// Marks how a navigation surface treats the colliders of this object and its children (down to
// the next modifier): leaves them out of the build, or gives them another area.

#include <tuple>

#include "platform/engine/component.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class NavMeshModifier final : public Component {
public:
    bool IgnoreFromBuild() const { return _ignoreFromBuild; }

    void SetIgnoreFromBuild(bool ignore) { _ignoreFromBuild = ignore; }

    bool OverrideArea() const { return _overrideArea; }

    void SetOverrideArea(bool override) { _overrideArea = override; }

    // Used when OverrideArea is set.
    int Area() const { return _area; }

    void SetArea(int area) { _area = area; }

    template <class Self = NavMeshModifier>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("ignoreFromBuild", &Self::_ignoreFromBuild),
                          Runtime::Field("overrideArea", &Self::_overrideArea),
                          Runtime::Field("area", &Self::_area)};
    }

private:
    bool _ignoreFromBuild = false;
    bool _overrideArea = false;
    int _area = 0;
};

RUNTIME_TYPE_NAME(NavMeshModifier, "Engine.NavMeshModifier")

}  // namespace Engine
