/*
 * Finds changes by polling: each frame Look compares the scene with what the previous Look
 * remembered and writes a line through FrontEnd::Show when something differs. The popup and the
 * zones are compared separately, so a change in one does not repeat the other's lines. ShownTexts
 * and ZoneState turn live objects into plain text, and that text serves both as the message and as
 * the value compared. The remembered state lives in one BossZoneWatch, which the frame callback
 * keeps alive.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "ai/enemies/special_boss_zone_fake_enemy.h"
#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/raid_hub/confirm_battle_special_zone_screen.h"
#include "hero_screens/raid_hub/special_boss_zone_dialog_controller.h"
#include "platform/engine/animator.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kBossZoneTopic = "Boss zone";

// '"Face the boss?"; "Fight", "Make peace"': the popup's shown texts in scene order, the title
// first.
std::string ShownTexts(const ConfirmBattleSpecialZoneScreen& screen) {
    std::string texts;
    int count = 0;
    for (const auto& text : screen.SceneObject()->GetComponentsInChildren<Engine::UI::UIText>()) {
        // Hidden and empty texts are skipped before counting, so the first text that really shows
        // takes the title's place in front of the semicolon.
        if (!text->SceneObject()->ActiveInHierarchy() || text->Text().empty()) {
            continue;
        }
        texts += (count == 0 ? "" : count == 1 ? "; " : ", ") + ("\"" + text->Text() + "\"");
        ++count;
    }
    return texts;
}

// What a zone's save record and battle ground say of its dialog.
std::string ZoneState(const SpecialBossZoneDialogController& zone) {
    // This test has to come first: without it, a zone whose dialog was not yet held and whose
    // fight is therefore not approved would read as having made peace.
    if (!zone.DialogHappened()) {
        return "its boss waits to be asked.";
    }
    if (!zone.FightApproved()) {
        return "peace was made; the battle ground stays away.";
    }
    return zone.IsBattleZoneShown() ? "the fight is approved; the battle ground stands."
                                    : "the fight is approved.";
}

// The fight-or-peace popup's texts as it opens and its altar hint; each zone's dialog record as
// it changes, and as a zone is first seen once its dialog was held.
class BossZoneWatch {
public:
    explicit BossZoneWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        LookAtPopup();
        for (const auto& zone : Engine::FindObjectsByType<SpecialBossZoneDialogController>()) {
            const std::string state = ZoneState(*zone);
            // On first sight try_emplace stores the current state, so the comparison with
            // seen->second finds no difference and the added flag alone decides. A zone still
            // waiting is thus recorded silently, while one with a finished dialog is reported at
            // once. Entries are never removed, so a zone that leaves and returns unchanged gives
            // no second line.
            auto [seen, added] = _states.try_emplace(zone->ZoneId(), state);
            if ((added && zone->DialogHappened()) || seen->second != state) {
                _frontEnd.Show(std::string(kBossZoneTopic) + " " + zone->ZoneId(), state);
                seen->second = state;
            }
        }
    }

private:
    void LookAtPopup() {
        const Engine::Ref<ConfirmBattleSpecialZoneScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ConfirmBattleSpecialZoneScreen>();
        if (!screen || !screen->IsActive()) {
            // All three memories are reset together, so the next opening is reported from the
            // start even if it shows the same texts.
            _texts.clear();
            _hint = false;
            _posed = false;
            return;
        }
        const Engine::Ref<SpecialBossZoneFakeEnemy>& boss = screen->BossPreview();
        const std::string texts = ShownTexts(*screen);
        if (texts != _texts && !texts.empty()) {
            _frontEnd.Show(kBossZoneTopic,
                           texts + "; the altar hint; "
                               + (boss ? "the boss " + boss->SceneObject()->Name() + " in preview."
                                       : "no boss in preview."));
        }
        // Stored even when empty: if the texts vanish for a while and come back, they count as new
        // and are reported again.
        _texts = texts;
        if (!_posed && boss && boss->Animator()
            && std::ranges::count(
                   boss->Animator()->FiredTriggers(),
                   Engine::Animator::StringToHash(SpecialBossZoneFakeEnemy::kUIStateTrigger))
                   > 0) {
            // Latched until the popup closes; otherwise the line would repeat every frame for as
            // long as the trigger stays in the fired list.
            _posed = true;
            _frontEnd.Show(kBossZoneTopic, "the boss takes its popup pose.");
        }
        if (screen->IsHintShowing() != _hint) {
            _hint = screen->IsHintShowing();
            _frontEnd.Show(kBossZoneTopic, _hint
                                               ? "the popup fades while the camera shows the altar."
                                               : "the popup shows again.");
        }
    }

    // Held by reference, so the front end must outlive the watch.
    const FrontEnd& _frontEnd;
    std::string _texts;
    bool _hint = false;
    bool _posed = false;
    std::map<std::string, std::string> _states;
};

}  // namespace

void WatchBossZone(FrontEnd& frontEnd) {
    // Shared ownership lets the callback, and any copies of it, work on one memory of what was
    // already reported.
    auto watch = std::make_shared<BossZoneWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
