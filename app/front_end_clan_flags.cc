// The clan flags as the player sees them: every clan flag in sight (the clan form's, the clan
// header's, the HUD button's, the search cells', the editor's preview) as it changes or hides,
// the language pictures of the search cells, the folds of the search cells and the clanmates'
// rows, and the clan flag editor with its tabs, choices and
// placeholders, the choices selected, and how it closed.
#include <map>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "clans/screens/clan_flag.h"
#include "clans/screens/clan_flag_buttons.h"
#include "clans/screens/clan_user_view.h"
#include "clans/screens/clan_view.h"
#include "clans/screens/clanmates_list.h"
#include "clans/screens/edit_clan_flag_screen.h"
#include "clans/screens/pull_to_refresh_control.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/enum_traits.h"
#include "social/flag_editing/havenloft_flag_part_button.h"
#include "social/flag_editing/havenloft_scroll_rect.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

struct ClanFlagEditorWatch {
    bool open = false;
    std::string selected;
    std::string result;
};

std::string ClanFlagEditorOpenedText(Clans::EditClanFlagScreen& editor) {
    std::string tabs;
    for (const Engine::Ref<HavenloftFlagPartButton>& tab : editor.TabButtons()) {
        tabs += (tabs.empty() ? "" : ", ") + Runtime::EnumName(tab->TypeFlags())
                + (tab->IsActive() ? " (active)" : "");
    }
    std::string areas;
    for (const Engine::Ref<HavenloftScrollRect>& area : editor.Scrolls()) {
        int count = 0;
        for (const Engine::Ref<Clans::ClanFlagButton>& choice : editor.Choices()) {
            count += choice->Data().FlagPartType == area->TypeFlags() ? 1 : 0;
        }
        int placeholders = 0;
        const Engine::Ref<Engine::SceneObject>& original = area->PlaceholderTemplate();
        if (original && original->Transform().Parent()) {
            const Engine::Transform& content = *original->Transform().Parent();
            for (int index = 0; index < content.ChildCount(); ++index) {
                const Engine::SceneObject& cell = *content.GetChild(index).SceneObject();
                placeholders +=
                    &cell != original.Get() && cell.Name() == original->Name() && cell.ActiveSelf();
            }
        }
        areas += (areas.empty() ? "" : ", ") + Runtime::EnumName(area->TypeFlags()) + " "
                 + std::to_string(count)
                 + (placeholders > 0 ? " and " + std::to_string(placeholders) + " empty" : "")
                 + (area->SceneObject()->ActiveSelf() ? " (shown)" : "");
    }
    return "opens on flag " + editor.EditedFlag().ToString() + "; tabs: " + tabs
           + "; choices: " + areas + ".";
}

// The choices marked selected, in the order of the areas, and the colour the border choices
// are drawn in.
std::string ClanFlagEditorSelectedText(const Clans::EditClanFlagScreen& editor) {
    std::string selected;
    std::string borders;
    for (const Engine::Ref<Clans::ClanFlagButton>& choice : editor.Choices()) {
        if (choice->IsSelected()) {
            selected += (selected.empty() ? "" : ", ") + choice->SceneObject()->Name();
        }
        if (const auto outline = choice.As<Clans::ClanOutlineButton>();
            outline && borders.empty()) {
            borders = Runtime::EnumName(outline->Container().FlagColorType());
        }
    }
    return (selected.empty() ? "none" : selected)
           + (borders.empty() ? "" : "; the borders drawn in " + borders);
}

void WatchClanFlagEditor(FrontEnd& frontEnd) {
    const auto watch = std::make_shared<ClanFlagEditorWatch>();
    frontEnd.EachFrame([&frontEnd, watch] {
        const Engine::Ref<Clans::EditClanFlagScreen> editor =
            Loomwork::UI::UIScreenLayout::FindScreen<Clans::EditClanFlagScreen>();
        if (!editor) {
            if (watch->open) {
                frontEnd.Show("Clan flag editor", "closes with flag " + watch->result + ".");
                watch->open = false;
            }
            return;
        }
        if (editor->State() != Loomwork::UI::ScreenState::Active
            && editor->State() != Loomwork::UI::ScreenState::Closing) {
            return;
        }
        watch->result = editor->EditedFlag().ToString();
        if (!watch->open) {
            watch->open = true;
            watch->selected.clear();
            frontEnd.Show("Clan flag editor", ClanFlagEditorOpenedText(*editor));
        }
        const std::string selected = ClanFlagEditorSelectedText(*editor);
        if (selected != watch->selected) {
            watch->selected = selected;
            frontEnd.Show("Clan flag editor", "selected: " + selected + ".");
        }
    });
}

// Every clan flag in sight but the editor's choices, by its object's name.
void WatchClanFlagViews(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::map<std::string, std::string>()]() mutable {
        std::map<std::string, std::string> now;
        for (const Engine::Ref<Clans::ClanFlag>& flag :
             Engine::FindObjectsByType<Clans::ClanFlag>()) {
            const Engine::Transform* parent = flag->Transform().Parent();
            if (!flag->SceneObject()->ActiveInHierarchy() || !flag->FlagData()
                || (parent && parent->SceneObject()->GetComponent<Clans::ClanFlagButton>())) {
                continue;
            }
            now[flag->SceneObject()->Name()] = flag->FlagData()->ToString();
        }
        for (const auto& [name, text] : now) {
            const auto before = shown.find(name);
            if (before == shown.end() || before->second != text) {
                frontEnd.Show("Clan flag", name + " shows " + text + ".");
            }
        }
        for (const auto& [name, text] : shown) {
            if (!now.contains(name)) {
                frontEnd.Show("Clan flag", name + " hides.");
            }
        }
        shown = std::move(now);
    });
}

// A row's fold, by the row's name, as it changes (a row starts shut).
void ShowRowFold(FrontEnd& frontEnd, const char* what, const Engine::SceneObject& row, bool isShown,
                 std::map<std::string, bool>& open) {
    bool& wasOpen = open[row.Name()];
    if (isShown != wasOpen) {
        wasOpen = isShown;
        frontEnd.Show(what, row.Name() + (wasOpen ? " folds open." : " folds shut."));
    }
}

// The fold and the language picture of every search cell in sight, by the cell's name, as they
// change.
void WatchClanCells(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::map<std::string, std::string>(),
                        open = std::map<std::string, bool>()]() mutable {
        for (const Engine::Ref<Clans::ClanView>& cell :
             Engine::FindObjectsByType<Clans::ClanView>()) {
            ShowRowFold(frontEnd, "Clan cell", *cell->SceneObject(), cell->IsShown(), open);
            const Engine::Ref<Engine::UI::Image>& picture = cell->LanguageFlag();
            if (!picture) {
                continue;
            }
            const std::string now = picture->Sprite() ? picture->Sprite()->Name() : "none";
            std::string& before = shown[cell->SceneObject()->Name()];
            if (now != before) {
                before = now;
                frontEnd.Show("Clan cell", cell->SceneObject()->Name() + " shows the language flag "
                                               + now + ".");
            }
        }
    });
}

// The fold of every row of the clanmates list, by the row's name, as it changes.
void WatchClanmateRows(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, open = std::map<std::string, bool>()]() mutable {
        for (const Engine::Ref<Clans::ClanUserView>& row :
             Engine::FindObjectsByType<Clans::ClanUserView>()) {
            const Engine::Transform* list = row->Transform().Parent();
            if (list && list->SceneObject()->GetComponent<Clans::ClanmatesList>()) {
                ShowRowFold(frontEnd, "Clan member row", *row->SceneObject(), row->IsShown(), open);
            }
        }
    });
}

// The clan lists' pull loaders by name as their dots come in with a pull, stand full (a release
// pulls) and go, and as they spin.
void WatchClanPullLoaders(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::map<std::string, std::string>()]() mutable {
        for (const Engine::Ref<Clans::PullToRefreshControl>& loader :
             Engine::FindObjectsByType<Clans::PullToRefreshControl>()) {
            const float blend = loader->Blend();
            const std::string now = std::string(blend >= 1  ? "its dots stand full"
                                                : blend > 0 ? "its dots come in"
                                                            : "its dots are gone")
                                    + (loader->IsRotating() ? ", spinning" : "");
            std::string& before =
                shown.try_emplace(loader->SceneObject()->Name(), "its dots are gone").first->second;
            if (now != before) {
                before = now;
                frontEnd.Show("Pull loader", loader->SceneObject()->Name() + ": " + now + ".");
            }
        }
    });
}

}  // namespace

void WatchClanFlags(FrontEnd& frontEnd) {
    WatchClanFlagEditor(frontEnd);
    WatchClanFlagViews(frontEnd);
    WatchClanCells(frontEnd);
    WatchClanmateRows(frontEnd);
    WatchClanPullLoaders(frontEnd);
}

}  // namespace Game
