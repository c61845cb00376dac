#include "regatta/regatta_footer.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_info_screen.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

std::string Count(int value) {
    return value < 0 ? std::string("--") : std::to_string(value);
}

std::string ShownText(const Engine::Ref<Engine::UI::UIText>& text) {
    return text && text->SceneObject()->ActiveSelf() ? text->Text() : std::string();
}

void SetShown(const Engine::Ref<Engine::UI::UIText>& text, bool shown) {
    if (text) {
        text->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void RegattaFooter::Awake() {
    if (_infoButton) {
        _taps.push_back(_infoButton->OnClick.Subscribe(
            [] { RegattaInfoScreen::Show(RegattaInfoScreen::SceneName); }));
    }
}

void RegattaFooter::OnDestroy() {
    _taps.clear();
}

std::string RegattaFooter::CounterText(int count, int limit) {
    return Count(count) + "/" + Count(limit);
}

std::string RegattaFooter::MissionsCounterText() const {
    return ShownText(_missionsCounter);
}

std::string RegattaFooter::RewardsCounterText() const {
    return ShownText(_rewardsCounter);
}

bool RegattaFooter::IsLocked() const {
    return _lockingShade && _lockingShade->ActiveSelf();
}

void RegattaFooter::SetLocked(bool locked) {
    EngineClassesExtensions::SetActiveIfPresent(_lockingShade, locked);
}

void RegattaFooter::SetMissionsCounter(int taken, int total) {
    if (_missionsCounter) {
        _missionsCounter->SetText(CounterText(taken, total));
    }
}

void RegattaFooter::SetRewardsCounter(int taken, int total) {
    if (_rewardsCounter) {
        _rewardsCounter->SetText(CounterText(taken, total));
    }
}

void RegattaFooter::SetFooterType(FooterType type) {
    _type = type;
    SetShown(_missionsCounter, type == FooterType::Missions);
    SetShown(_rewardsCounter, type == FooterType::Rewards);
    EngineClassesExtensions::SetActiveIfPresent(_twoCountersSpacer, type == FooterType::Missions);
}

RUNTIME_RECORD_CONVERSIONS(RegattaFooter)
ENGINE_COMPONENT_TYPE(RegattaFooter)

}  // namespace Game::Regatta
