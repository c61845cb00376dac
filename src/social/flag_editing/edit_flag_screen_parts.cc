/*
 * Holds the flag editors' logic that does not depend on the screen's type: which choices a part
 * offers, where a pick is written, which areas a tab shows and how the window opens and closes.
 * Parts are bit flags, and most decisions rest on which bits a tab, an area or a pick contains.
 * The tab and scroll roots must be set before the first lookup, since each lookup is done once and
 * its result kept. Opening and closing should get the same tween id, because closing uses it to
 * stop an opening still under way.
 */
#include "social/flag_editing/edit_flag_screen_parts.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/engine/vector3.h"
#include "save/flag_data_container.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"
#include "social/flag_editing/havenloft_flag_part_button.h"
#include "social/flag_editing/havenloft_scroll_rect.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// Finds components on active objects only; a root that is not set gives an empty list.
template <class T>
std::vector<Engine::Ref<T>> EditFlagActiveUnder(const Engine::Ref<Engine::SceneObject>& root) {
    return root ? root->GetComponentsInChildren<T>() : std::vector<Engine::Ref<T>>{};
}

}  // namespace

EditFlagScreenParts::EditFlagScreenParts() = default;

EditFlagScreenParts::~EditFlagScreenParts() = default;

std::vector<HavenloftButtonData>
EditFlagScreenParts::GetButtonsData(HavenloftFlagPartType flagPartType,
                                    HavenloftSettingsDataType dataType) {
    using Part = HavenloftFlagPartType;
    const GameSettings& settings = GameSettings::Get();
    std::vector<HavenloftButtonData> choices;
    // Colour is tested first because a combined part such as EmblemColor also holds the emblem
    // bit: it must list colours, not emblems. A part with none of the four bits falls through and
    // gives an empty list.
    if (Runtime::HasFlag(flagPartType, Part::Color)) {
        for (const auto& color : settings.GetFlagColors(dataType)) {
            if (!color.IsPremium()) {
                choices.push_back({.FlagPartType = flagPartType, .ColorType = color.Type()});
            }
        }
    } else if (Runtime::HasFlag(flagPartType, Part::Emblem)) {
        for (const auto& emblem : settings.GetFlagEmblems(dataType)) {
            if (!emblem.IsPremium() && emblem.IsVisible()) {
                choices.push_back({.FlagPartType = flagPartType, .EmblemType = emblem.Type()});
            }
        }
    } else if (Runtime::HasFlag(flagPartType, Part::Pattern)) {
        for (const auto& pattern : settings.GetPatterns(dataType)) {
            choices.push_back({.FlagPartType = flagPartType, .PatternType = pattern.Type()});
        }
    } else if (Runtime::HasFlag(flagPartType, Part::Border)) {
        for (const auto& border : settings.GetBorders(dataType)) {
            choices.push_back({.FlagPartType = flagPartType, .BorderType = border.Type()});
        }
    }
    return choices;
}

void EditFlagScreenParts::WritePick(FlagDataContainer& flag, HavenloftFlagPartType tab,
                                    const HavenloftButtonData& pick, bool withBorder) {
    using Part = HavenloftFlagPartType;
    // A pick marked Color passes under the EmblemColor tab, since that tab contains the colour
    // bit, while an Emblem pick under the Pattern tab is dropped.
    if (!Runtime::HasFlag(tab, pick.FlagPartType)) {
        return;
    }
    // The tab decides the field, not the pick: the same colour pick sets the flag, emblem or
    // pattern colour depending on the tab selected.
    switch (tab) {
    case Part::Color:
        flag.SetFlagColorType(pick.ColorType);
        break;
    case Part::Emblem:
        flag.SetFlagEmblemType(pick.EmblemType);
        break;
    case Part::EmblemColor:
        flag.SetFlagEmblemColorType(pick.ColorType);
        break;
    case Part::Pattern:
        flag.SetFlagPatternType(pick.PatternType);
        break;
    case Part::PatternColor:
        flag.SetFlagPatternColorType(pick.ColorType);
        break;
    case Part::Border:
        // Callers that pass false leave the flag's border as it was, whatever the pick.
        if (withBorder) {
            flag.SetFlagBorderType(pick.BorderType);
        }
        break;
    default:
        break;
    }
}

bool EditFlagScreenParts::IsAreaShown(HavenloftFlagPartType tab, HavenloftFlagPartType area) {
    if (Runtime::HasFlag(tab, HavenloftFlagPartType::Color)) {
        // Equality, not a bit test: an area typed EmblemColor also holds the colour bit but must
        // stay hidden on the colour tabs.
        return area == HavenloftFlagPartType::Color;
    }
    return Runtime::HasFlag(area, tab);
}

const std::vector<Engine::Ref<HavenloftFlagPartButton>>& EditFlagScreenParts::TabButtons() {
    if (!_tabsFound) {
        // The flag, not an empty list, marks the search as done, so a search that finds nothing is
        // not repeated either. Tabs added later are not picked up.
        _tabsFound = true;
        _tabButtons = EditFlagActiveUnder<HavenloftFlagPartButton>(tabButtonsRoot);
    }
    return _tabButtons;
}

const std::vector<Engine::Ref<HavenloftScrollRect>>& EditFlagScreenParts::Scrolls() {
    if (!_scrollsFound) {
        // Keeping the list matters here: ShowAreasFor switches areas off, and a new search would
        // miss them, so they could never be shown again.
        _scrollsFound = true;
        _scrolls = EditFlagActiveUnder<HavenloftScrollRect>(scrollsRoot);
    }
    return _scrolls;
}

void EditFlagScreenParts::ShowAreasFor(HavenloftFlagPartType tab) {
    for (const Engine::Ref<HavenloftScrollRect>& area : Scrolls()) {
        area->SceneObject()->SetActive(IsAreaShown(tab, area->TypeFlags()));
    }
}

void EditFlagScreenParts::AnimateInPreparation() {
    if (shade) {
        // Starts from the present colour so that only the alpha changes.
        Engine::Color clear = shade->Color();
        clear.a = 0;
        shade->SetColor(clear);
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetInteractable(false);
        canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
}

void EditFlagScreenParts::AnimateIn(const Engine::TweenId& id) {
    // Resets the window at once, so the tweens below start from a clear shade and a group at zero
    // scale, even if the window was already open.
    AnimateInPreparation();
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, kShadeAlpha, kAnimationSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (!canvasGroup) {
        return;
    }
    Engine::UI::UiTweens::Fade(*canvasGroup, 1, kAnimationSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
    // OutBack runs a little past the target before settling, so the window briefly grows beyond
    // full size. Input comes on only when this tween completes.
    Engine::TransformTweens::Scale(canvasGroup->Transform(), 1, kAnimationSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([group = canvasGroup] {
            // Tested again because the callback runs later, when the group may no longer be there.
            if (group) {
                group->SetInteractable(true);
            }
        });
}

void EditFlagScreenParts::AnimateOut(const Engine::TweenId& id, std::function<void()> done) {
    // Stops tweens still running under this id first; otherwise an unfinished opening would pull
    // alpha and scale up while the closing pulls them down.
    Engine::Tweens::Kill(id);
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, 0, kCloseSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (!canvasGroup) {
        // With no group there is no scale tween to wait for, so done runs right away, even if the
        // shade has only begun to fade.
        done();
        return;
    }
    // Input goes off at once, not at the end, so the shrinking window takes no more taps.
    canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*canvasGroup, 0, kCloseSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
    // Carries done, so the caller hears of the end once the window has shrunk to nothing; the
    // fades take the same kCloseSeconds.
    Engine::TransformTweens::Scale(canvasGroup->Transform(), 0, kCloseSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete(std::move(done));
}

}  // namespace Game
