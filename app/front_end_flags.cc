// The island flag editor as the player sees it: the name and flag it opens on with its tabs and
// choices (the premium ones still to unlock, the locked ones), the preview and name as they
// change, the premium parts unlocked and how it closed.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/game/flag.h"
#include "meta_screens/flags/havenloft_button.h"
#include "meta_screens/flags/havenloft_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "social/flag_editing/havenloft_flag_part_button.h"
#include "social/flag_editing/havenloft_scroll_rect.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// What one frame's look leaves for the next. `open` holds from the first active frame until the
// close is told, and `shown` and `premium` are what the next frame is compared with.
struct FlagEditorWatch {
    Engine::Ref<HavenloftScreen> editor;
    bool open = false;
    std::string shown;
    std::vector<std::string> premium;
    bool cancelled = false;
};

// Emblem is tested first, then pattern, and whatever carries neither flag is named by its color.
// The name is also the key by which an unlock is noticed, so it must stay the same from frame to
// frame.
std::string FlagEditorChoiceName(const HavenloftButton& choice) {
    const HavenloftButtonData& data = choice.Data();
    if (Runtime::HasFlag(data.FlagPartType, HavenloftFlagPartType::Emblem)) {
        return "Emblem " + std::string(Runtime::EnumName(data.EmblemType));
    }
    if (Runtime::HasFlag(data.FlagPartType, HavenloftFlagPartType::Pattern)) {
        return "Pattern " + std::string(Runtime::EnumName(data.PatternType));
    }
    return "Color " + std::string(Runtime::EnumName(data.ColorType));
}

// The choices that still show their reward button, in the editor's order.
std::vector<std::string> FlagEditorPremiumChoices(HavenloftScreen& editor) {
    std::vector<std::string> names;
    for (const Engine::Ref<HavenloftButton>& choice : editor.Choices()) {
        if (choice->IsRewardButtonShown()) {
            names.push_back(FlagEditorChoiceName(*choice));
        }
    }
    return names;
}

// Name and flag go into one text, so a single comparison with the last text notices a change in
// either. Without a preview, or without flag data in it, the flag reads "not drawn".
std::string PreviewText(const HavenloftScreen& editor) {
    const auto& drawn = editor.Preview() ? editor.Preview()->FlagData() : std::nullopt;
    return "\"" + editor.Result().islandName + "\", flag "
           + (drawn ? drawn->ToString() : std::string("not drawn"));
}

std::string OpenedEditorText(HavenloftScreen& editor) {
    std::string tabs;
    for (const Engine::Ref<HavenloftFlagPartButton>& tab : editor.TabButtons()) {
        tabs += (tabs.empty() ? "" : ", ") + std::string(Runtime::EnumName(tab->TypeFlags()))
                + (tab->IsActive() ? " (active)" : "");
    }
    std::string areas;
    for (const Engine::Ref<HavenloftScrollRect>& area : editor.Scrolls()) {
        int count = 0;
        for (const Engine::Ref<HavenloftButton>& choice : editor.Choices()) {
            // This is exact equality, not the HasFlag test used for naming: a choice counts only
            // in an area whose flags match its own entirely.
            count += choice->Data().FlagPartType == area->TypeFlags() ? 1 : 0;
        }
        areas += (areas.empty() ? "" : ", ") + std::string(Runtime::EnumName(area->TypeFlags()))
                 + " " + std::to_string(count)
                 + (area->SceneObject()->ActiveSelf() ? " (shown)" : "");
    }
    std::string premium;
    for (const std::string& name : FlagEditorPremiumChoices(editor)) {
        // The first name brings the heading and later ones a comma, so two names give "; to
        // unlock: Emblem A, Color B" and an empty list adds nothing to the sentence.
        premium += (premium.empty() ? "; to unlock: " : ", ") + name;
    }
    std::string locked;
    for (const Engine::Ref<HavenloftButton>& choice : editor.Choices()) {
        if (choice->IsLockShown()) {
            locked += (locked.empty() ? "; locked: " : ", ") + FlagEditorChoiceName(*choice);
        }
    }
    return "opens on " + PreviewText(editor) + "; tabs: " + tabs + "; choices: " + areas + premium
           + locked + ".";
}

}  // namespace

void WatchFlagEditor(FrontEnd& frontEnd) {
    const auto watch = std::make_shared<FlagEditorWatch>();
    // The callback shares ownership of the state but holds the front end by reference, so the
    // front end must outlive it.
    frontEnd.EachFrame([&frontEnd, watch] {
        const Engine::Ref<HavenloftScreen> editor =
            Loomwork::UI::UIScreenLayout::FindScreen<HavenloftScreen>();
        if (!editor || editor->State() != Loomwork::UI::ScreenState::Active) {
            // A screen that is found but not active is passed over silently. The close is told
            // once no screen is found, and clearing `open` keeps it from being told again each
            // frame.
            if (watch->open && !editor) {
                frontEnd.Show("Flag editor", watch->cancelled ? "closes, the changes cancelled."
                                                              : "closes, the changes kept.");
                watch->open = false;
            }
            return;
        }
        // Copied on each active frame, because by the time the close is told there is no screen
        // left to ask.
        watch->cancelled = editor->Result().wasChangesCancelled;
        const std::string shown = PreviewText(*editor);
        // A different screen object counts as a new opening. Its preview and premium choices
        // become the baseline, and the early return keeps differences from the previous editor
        // from being told as unlocks.
        if (editor != watch->editor) {
            watch->editor = editor;
            watch->open = true;
            watch->shown = shown;
            watch->premium = FlagEditorPremiumChoices(*editor);
            frontEnd.Show("Flag editor", OpenedEditorText(*editor));
            return;
        }
        const std::vector<std::string> premium = FlagEditorPremiumChoices(*editor);
        for (const std::string& name : watch->premium) {
            // A name listed last frame but absent now has lost its reward button. With "Emblem A"
            // and "Color B" before and only "Color B" now, "Emblem A is unlocked." is told.
            if (std::find(premium.begin(), premium.end(), name) == premium.end()) {
                frontEnd.Show("Flag editor", name + " is unlocked.");
            }
        }
        watch->premium = premium;
        if (shown != watch->shown) {
            watch->shown = shown;
            frontEnd.Show("Flag editor", "the preview shows " + shown + ".");
        }
    });
}

}  // namespace Game
