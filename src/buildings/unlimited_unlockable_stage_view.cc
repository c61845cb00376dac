/*
 * Applies a stage number to the scene parts that are set, then reports it through one event shared
 * by the views; a part left empty is skipped, and the event is raised all the same.
 */
#include "buildings/unlimited_unlockable_stage_view.h"

#include <exception>
#include <utility>

#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

void UnlimitedUnlockableStageView::SetParts(Parts parts) {
    _stageLocalizationKey = std::move(parts.stageLocalizationKey);
    _stageText = std::move(parts.stageText);
    _bounceRoot = std::move(parts.bounceRoot);
    _content = std::move(parts.content);
}

void UnlimitedUnlockableStageView::UpdateView(int stage, bool doBounce) {
    if (_stageText && !_stageLocalizationKey.empty()) {
        _stageText->SetKey(_stageLocalizationKey, true);
    }
    if (_content) {
        // Only the alpha changes, so the object stays active: stage 0 gives 0, stage 1 and above
        // give 1.
        _content->SetAlpha(stage < 1 ? 0.0f : 1.0f);
    }
    if (_stageText) {
        // The stage is captured by value, so the formatter stays valid whenever the text module
        // runs it. With stage 3, "Level {0}" becomes "Level 3".
        _stageText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [stage](const Runtime::CulturePtr&, const std::string& text) {
                try {
                    return Runtime::Format(text, stage);
                } catch (const std::exception&) {
                    return text;
                }
            }));
    }
    if (doBounce && _bounceRoot) {
        Loomwork::TweeningExtensions::DOBounceSimple(_bounceRoot->Transform(), BounceScale,
                                                     BounceSeconds);
    }
    Updated().Raise(*this, stage, doBounce);
}

Runtime::Event<const UnlimitedUnlockableStageView&, int, bool>&
UnlimitedUnlockableStageView::Updated() {
    // Built on first call and shared, so a handler tells the views apart by the first argument.
    static Runtime::Event<const UnlimitedUnlockableStageView&, int, bool> event;
    return event;
}

RUNTIME_RECORD_CONVERSIONS(UnlimitedUnlockableStageView)

}  // namespace Game
