// The dungeon selection as the player sees it once it takes presses: its pages in order with
// their locks, then the focused page (its name, enemies with the quest marks, its countdown and
// which button stands under it) whenever that changes.
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "meta_screens/dungeons/dungeon_preview.h"
#include "meta_screens/dungeons/dungeon_preview_adapter.h"
#include "meta_screens/dungeons/dungeon_selection_screen.h"
#include "platform/engine/sprite.h"
#include "save/game_save_services.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The screen whose list of pages has been printed, and the last text printed for a focused page.
struct DungeonsWatch {
    Engine::Ref<DungeonSelectionScreen> screen;
    std::string page;
};

std::string PagesText(const DungeonPreviewAdapter& carousel) {
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
    std::string pages;
    for (const DungeonPreviewModel& model : carousel.Models()) {
        // The time left is cut to whole seconds: 59.9 reads "locked for 59 s", and half a second
        // still reads "locked for 0 s". A page is open once nothing is left.
        const double left = (model.UnblockTime() - now).TotalSeconds();
        pages += (pages.empty() ? "" : ", ") + model.ArenaName
                 + (left > 0 ? " locked for " + std::to_string(static_cast<long long>(left)) + " s"
                             : " open");
    }
    return (pages.empty() ? "no page" : pages) + ".";
}

std::string DungeonPageText(const DungeonSelectionScreen& screen, const DungeonPreview& page) {
    std::string enemies;
    for (const Engine::Ref<DungeonEnemyPreview>& slot : page.EnemyPreviews()) {
        // Slots that are switched off are skipped, so the list holds just the enemies in use on
        // this page.
        if (!slot->SceneObject()->ActiveSelf()) {
            continue;
        }
        const Engine::Ref<Engine::Sprite> sprite = slot->Sprite();
        enemies += (enemies.empty() ? "" : ", ") + (sprite ? sprite->Name() : std::string("?"))
                   + (slot->IsQuestTarget() ? " (marked)" : "");
    }
    std::string text = "\"" + page.ShownName() + "\"";
    if (page.IsQuestionMarkShown()) {
        text += " behind a question mark";
    }
    text += "; enemies " + (enemies.empty() ? std::string("none") : enemies);
    // The countdown is part of the text that WatchDungeons compares, so the page prints again each
    // time the shown countdown changes.
    if (page.IsTimerActive()) {
        text += "; unlocks in " + page.ShownCountdown();
    }
    // The enter button takes precedence: if both were shown, the resource button would not be
    // named.
    if (screen.IsEnterShown()) {
        text += "; the enter button";
    } else if (screen.IsEnterForResourceShown()) {
        text += "; the resource button";
    }
    return text + ".";
}

}  // namespace

void WatchDungeons(FrontEnd& frontEnd) {
    const auto watch = std::make_shared<DungeonsWatch>();
    frontEnd.EachFrame([&frontEnd, watch] {
        const Engine::Ref<DungeonSelectionScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<DungeonSelectionScreen>();
        if (!screen || !screen->IsBuilt() || !screen->PreviewScroll()) {
            // A closed screen resets the memory, so the next opening prints in full. A screen that
            // is present but not yet built is waited for, with the memory left alone.
            if (!screen) {
                watch->screen = {};
                watch->page.clear();
            }
            return;
        }
        const DungeonPreviewAdapter& carousel = *screen->PreviewScroll();
        // Prints the list of pages once for each newly found screen, before the focused page is
        // looked at.
        if (screen != watch->screen) {
            watch->screen = screen;
            frontEnd.Show("Dungeons", PagesText(carousel));
        }
        const DungeonPreview* page = carousel.GetFocusedDungeonPreview();
        // Waits until the carousel rests and the enter buttons take presses, so pages that pass by
        // during a scroll are not printed.
        if (page == nullptr || carousel.IsScrolling() || !screen->AreEnterButtonsInteractable()) {
            return;
        }
        const std::string text = DungeonPageText(*screen, *page);
        if (text != watch->page) {
            watch->page = text;
            frontEnd.Show("Dungeon", text);
        }
    });
}

}  // namespace Game
