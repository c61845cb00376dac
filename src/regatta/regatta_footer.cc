/*
 * Switches, fills and reads back the parts of the race footer. The parts are optional scene
 * references, so a missing one is skipped when written and gives an empty text or false when read.
 * SetFooterType decides which counters are visible; the number setters write to a counter whether
 * or not it is visible, while the text getters report it only while its object is active. The info
 * button's subscription lives in _taps from Awake to OnDestroy.
 */
#include "regatta/regatta_footer.h"

#include "extensions/core/engine_classes_extensions.h"
#include "hud/rich_text_values.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "regatta/regatta_info_screen.h"
#include "regatta/regatta_league_indicator.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

namespace {

using Sunmeadow::UI::RichText::LimitedCounterView;
using Sunmeadow::UI::RichText::ResourceCounter;
using Tarn::Extensions::EngineClassesExtensions;

template <class Counter>
bool IsShown(const Engine::Ref<Counter>& counter) {
    // The null check comes first, so an unset reference counts as hidden and is not dereferenced.
    return counter && counter->SceneObject()->ActiveSelf();
}

std::string ShownText(const Engine::Ref<LimitedCounterView>& counter) {
    return IsShown(counter) ? counter->Text() : std::string();
}

template <class Counter>
void SetShown(const Engine::Ref<Counter>& counter, bool shown) {
    if (counter) {
        counter->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void RegattaFooter::Awake() {
    if (_infoButton) {
        // The handler captures nothing, so it holds no pointer to the footer; _taps keeps the
        // subscription until OnDestroy clears it.
        _taps.push_back(_infoButton->OnClick.Subscribe(
            [] { RegattaInfoScreen::Show(RegattaInfoScreen::SceneName); }));
    }
}

void RegattaFooter::OnDestroy() {
    _taps.clear();
}

std::string RegattaFooter::MissionsCounterText() const {
    return ShownText(_missionsCounter);
}

std::string RegattaFooter::RewardsCounterText() const {
    return ShownText(_rewardsCounter);
}

std::string RegattaFooter::StoreCounterText() const {
    return IsShown(_storeResourceCounter)
               ? std::string(Runtime::EnumName(_storeResourceCounter->Type())) + " "
                     + std::to_string(_storeResourceCounter->Count())
               : std::string();
}

bool RegattaFooter::IsLocked() const {
    return _lockingShade && _lockingShade->ActiveSelf();
}

void RegattaFooter::SetLocked(bool locked) {
    EngineClassesExtensions::SetActiveIfPresent(_lockingShade, locked);
}

void RegattaFooter::SetStatus(const RegattaLeagueData* league) {
    if (league && _leagueIndicator) {
        _leagueIndicator->SetLeague(*league);
    }
}

void RegattaFooter::SetMissionsCounter(int taken, int total) {
    if (_missionsCounter) {
        _missionsCounter->SetValues(taken, total);
    }
}

void RegattaFooter::SetRewardsCounter(int taken, int total) {
    if (_rewardsCounter) {
        _rewardsCounter->SetValues(taken, total);
    }
}

void RegattaFooter::SetFooterType(FooterType type) {
    _type = type;
    // Missions shows the missions and store counters with the spacer, Rewards its own counter,
    // Store the store counter, and Leaderboards none of them. Each part is set on each call, so
    // nothing of the former type stays visible.
    SetShown(_missionsCounter, type == FooterType::Missions);
    SetShown(_rewardsCounter, type == FooterType::Rewards);
    SetShown(_storeResourceCounter, type == FooterType::Missions || type == FooterType::Store);
    EngineClassesExtensions::SetActiveIfPresent(_twoCountersSpacer, type == FooterType::Missions);
}

RUNTIME_RECORD_CONVERSIONS(RegattaFooter)
ENGINE_COMPONENT_TYPE(RegattaFooter)

}  // namespace Game::Regatta
