/*
 * Fades a row of images to full or zero opacity, either in one step or as a chain of tweens played
 * one after another. Show and Hide both go through FadePoints, which files its sequence under this
 * object as id, so that a later call or the object's destruction can kill a chain still running.
 */
#include "meta_screens/islands_map/island_map_road_constructor.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

void IslandMapRoadConstructor::Show(bool force) {
    FadePoints(1, force, false);
}

void IslandMapRoadConstructor::Hide(bool force) {
    FadePoints(0, force, true);
}

void IslandMapRoadConstructor::FadePoints(float alpha, bool force, bool lastFirst) {
    // Needed for a forced call too: a chain left running would go on changing the opacities just
    // set.
    Engine::Tweens::Kill(this);
    Engine::Sequence sequence = Engine::Tweens::Sequence().SetId(this);
    for (size_t i = 0; i < _roadPoints.size(); ++i) {
        // Counts from the back when lastFirst is set: with three points, i = 0, 1, 2 reads entries
        // 2, 1, 0.
        Engine::UI::Image* point = _roadPoints[lastFirst ? _roadPoints.size() - 1 - i : i].Get();
        if (!point) {
            continue;
        }
        if (force) {
            Engine::Color color = point->Color();
            color.a = alpha;
            point->SetColor(color);
        } else {
            sequence.Append(Engine::UI::UiTweens::Fade(*point, alpha, _pointFadeDuration));
        }
    }
}

void IslandMapRoadConstructor::OnDestroy() {
    Engine::Tweens::Kill(this);
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(IslandMapRoadConstructor)
ENGINE_COMPONENT_TYPE(IslandMapRoadConstructor)

}  // namespace Game
