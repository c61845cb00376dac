/*
 * Fills a fixed row of icon slots from a list of medals, entry by entry, and logs an error when
 * the list runs out before the slots do.
 */
#include "social/clan_profile_medals_view.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "social/medal.h"

namespace Game {

void ClanMedalSlot::SetMedalIcon(const std::shared_ptr<Medal>& medal) {
    // Set before the image check, so ShownIcon follows the medal even in a slot without an image.
    _shownIcon = medal ? medal->Icon() : std::string();
    if (!_medalIcon) {
        return;
    }
    _medalIcon->SceneObject()->SetActive(medal != nullptr);
    _medalIcon->SetSprite(medal ? medal->IconSprite() : Engine::Ref<Engine::Sprite>());
    _medalIcon->SetPreserveAspect(true);
}

bool ClanMedalSlot::ShowsIcon() const {
    return _medalIcon && _medalIcon->SceneObject()->ActiveSelf();
}

void ClanProfileMedalsView::UpdateView(std::span<const std::shared_ptr<Medal>> equippedMedals) {
    for (std::size_t i = 0; i < _medalsIcons.size(); ++i) {
        // With nine slots and two entries, i = 2 logs once, hides that slot's whole object rather
        // than just its icon, and ends the loop before slots 3 to 8.
        if (i >= equippedMedals.size()) {
            Runtime::Console::LogError("Medals icons count exceeds max slots count");
            if (_medalsIcons[i]) {
                _medalsIcons[i]->SceneObject()->SetActive(false);
            }
            return;
        }
        if (_medalsIcons[i]) {
            _medalsIcons[i]->SetMedalIcon(equippedMedals[i]);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(ClanMedalSlot)
RUNTIME_RECORD_CONVERSIONS(ClanProfileMedalsView)

}  // namespace Game
