#pragma once

// The stage number over a multi-stage building: its localized text shows the stage in place of
// "{0}", the content hides below stage 1, and a new stage may bounce the view. A translation
// that does not format shows as it is.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"

namespace Game {

class UnlimitedUnlockableStageView final : public Engine::Behaviour {
public:
    static constexpr float BounceScale = 1.2f;
    static constexpr float BounceSeconds = 0.33f;

    void UpdateView(int stage, bool doBounce);

    struct Parts {
        std::string stageLocalizationKey;
        Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> stageText;
        Engine::Ref<Engine::UI::RectTransform> bounceRoot;
        Engine::Ref<Engine::UI::CanvasGroup> content;
    };

    void SetParts(Parts parts);

    const Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule>& StageText() const {
        return _stageText;
    }

    // Raised after each update with its stage and whether it bounced; the headless front end
    // follows it.
    static Runtime::Event<const UnlimitedUnlockableStageView&, int, bool>& Updated();

    template <class Self = UnlimitedUnlockableStageView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_stageLocalizationKey", &Self::_stageLocalizationKey),
                          Field("_stageText", &Self::_stageText),
                          Field("_bounceRoot", &Self::_bounceRoot),
                          Field("_content", &Self::_content)};
    }

private:
    std::string _stageLocalizationKey;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _stageText;
    Engine::Ref<Engine::UI::RectTransform> _bounceRoot;
    Engine::Ref<Engine::UI::CanvasGroup> _content;
};

RUNTIME_TYPE_NAME(UnlimitedUnlockableStageView, "Game.UnlimitedUnlockableStageView");

// The conversions of the view's fields compile once, in unlimited_unlockable_stage_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedUnlockableStageView);

}  // namespace Game
