// The island's mine as the player sees it: the gate opening and its enter button, the mine
// screen with its seven visible rows, depth, progress and tools as it opens, each tool used,
// each cell broken with what it held, content collected, its "+N" rising and credited as it
// lands, chests taken (an ancient chest's price paid) and their loot shown, cells out of reach,
// each new depth, each distance reward reached, the first visit's info pages and the hand over the
// cell to dig, a decor effect's material fading, and the screen closing; the live event's mine
// page likewise while it shows. Looked
// at after each frame; the open mine's own events are heard while its screen or page is there.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_screen_pages.h"
#include "hud/blured_background_image.h"
#include "hud/layer_changer.h"
#include "hud/material_animation.h"
#include "hud/proportional_scaling.h"
#include "island_screens/research_lab_screen.h"
#include "minigames/mine/equipment_changer.h"
#include "minigames/mine/game_event_mine_page.h"
#include "minigames/mine/mine_mini_game_base.h"
#include "minigames/mine/mine_mini_game_chest_screens.h"
#include "minigames/mine/mine_mini_game_collect_resource_counter.h"
#include "minigames/mine/mine_mini_game_decor.h"
#include "minigames/mine/mine_mini_game_entrance.h"
#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_field_view.h"
#include "minigames/mine/mine_mini_game_info_screen.h"
#include "minigames/mine/mine_mini_game_screen.h"
#include "minigames/mine/mine_mini_game_tool_button.h"
#include "minigames/mine/mine_minigame_resource_indicator.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// Once a frame, compares the mine's state with what was last printed and shows a line for each
// difference found. WatchMine keeps one MineSeen alive for the frame callback. LookAtTheMine
// checks gate, key and preview first, then picks the open mine; a newly initialized one goes to
// HearTheMine, which prints its opening state and subscribes to events. Those subscriptions stay
// in seen.heard until the mine closes, while the other LookAt functions go on polling what is not
// heard through events. The helpers returning strings only read the game and format it.
constexpr const char* kMine = "Mine";

// The memory between frames: a line is printed when the game differs from a value here, and the
// value is updated along with it. The defaults stand for nothing there, so a first frame without
// gate button, key or mine prints nothing about them.
struct MineSeen {
    Engine::Ref<MineMiniGameEntrance> entrance;
    // Kept apart from heard because the gate outlives a visit to the mine: closing the mine clears
    // heard, yet the gate must still be listened to.
    Runtime::ScopedSubscription opened;
    bool button = false;
    bool arrow = false;
    bool key = false;
    Engine::Ref<ResearchLabBlueprintPurchasingPreviewScreen> preview;
    // Set only while an initialized mine is open. Unset is how LookAtTheMine knows that the
    // closing has already been told.
    Engine::Ref<MineMiniGameBase> mine;
    // The distance bar's text as last printed.
    std::string progress;
    // The info page and the hand's cell as last printed.
    int infoPage = -1;
    std::optional<Engine::Vector2Int> finger;
    // The miner figure's shown parts as last printed.
    std::string miner;
    // The effects whose material tweens are under way, and whether each was told at its end.
    std::vector<std::pair<Engine::Ref<MaterialAnimation>, bool>> fades;
    // The field's scale for the screen's size as last printed.
    std::string fieldScale;
    // The open mine's subscriptions, filled by HearTheMine and dropped together when the mine
    // closes.
    std::vector<Runtime::ScopedSubscription> heard;
};

// Column first, then row. The opening print counts both from 0, so there (2, 5) is the third
// column of the sixth row.
std::string MineCellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Short names for the mine's own tools. Resource counters and events pass their types here too, so
// an unlisted type falls back to its enum name instead of failing.
std::string MineToolName(ResourceType tool) {
    switch (tool) {
    case ResourceType::MineMiniGameToolPickaxe:
        return "pickaxe";
    case ResourceType::MineMiniGameToolDrill:
        return "drill";
    case ResourceType::MineMiniGameToolDynamite:
        return "dynamite";
    case ResourceType::MinePickaxeEvent:
        return "event pickaxe";
    default:
        return Runtime::EnumName(tool);
    }
}

// Two characters a cell: its type (. open, g ground, s stone, R rock, o room, d dynamite box)
// and what it holds (r a resource, c a chest, ? hidden, . nothing).
std::string MineRow(MineMiniGame::Container& container, int y) {
    std::string row;
    for (int x = 0; x < MineMiniGame::Width; ++x) {
        const MineMiniGame::Cell& cell = container.GetCell(x, y);
        // Types not named in this chain print as '.', so a cell type added later looks open here
        // until it gets its own letter.
        const char type = cell.Type == MineCellType::Ground        ? 'g'
                          : cell.Type == MineCellType::Stone       ? 's'
                          : cell.Type == MineCellType::Rock        ? 'R'
                          : cell.Type == MineCellType::Room        ? 'o'
                          : cell.Type == MineCellType::DynamiteBox ? 'd'
                                                                   : '.';
        // The order of the tests matters: hidden content is caught before its kind is looked at,
        // so a hidden chest prints '?' and its secret stays out of the row. Stone over something
        // hidden reads "s?", ground with a visible chest "gc".
        const char content = !cell.HasContent()                                           ? '.'
                             : cell.HiddenContent                                         ? '?'
                             : cell.ContentType == MineMiniGame::CellContentType::Special ? 'c'
                                                                                          : 'r';
        // The separator is made a std::string first; a bare literal plus a char would move a
        // pointer instead of joining text. Three cells come out as "g. s? ..".
        row += std::string(x > 0 ? " " : "") + type + content;
    }
    return row;
}

std::string MineTools() {
    // The counts come from the save, not from the buttons on screen, so this also works after the
    // mine has closed. Without a storage area each tool reads 0.
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    std::string text;
    for (ResourceType tool :
         {ResourceType::MineMiniGameToolPickaxe, ResourceType::MineMiniGameToolDrill,
          ResourceType::MineMiniGameToolDynamite}) {
        text += (text.empty() ? "" : ", ") + MineToolName(tool) + " "
                + std::to_string(storage ? storage->GetResourceForPlayer(tool) : 0);
    }
    return text;
}

// "pickaxe*, drill, dynamite": the tool buttons the mine's tool bar shows, the selected one
// starred.
std::string MineToolBar(const MineMiniGameBase& mine) {
    // The search starts one level above the mine, so it also reaches objects that stand beside it.
    // Without a parent the loop gets an empty list and the text stays empty.
    const Engine::Transform* parent = mine.SceneObject()->Transform().Parent();
    std::string text;
    for (const auto& button :
         parent != nullptr
             ? parent->SceneObject()->GetComponentsInChildren<MineMiniGameToolButton>()
             : std::vector<Engine::Ref<MineMiniGameToolButton>>()) {
        // The field is tested before its selected tool is asked for; a mine without one lists its
        // buttons with no star.
        text += (text.empty() ? "" : ", ") + MineToolName(button->Type())
                + (mine.Field() && mine.Field()->SelectedTool() == button->Type() ? "*" : "");
    }
    return text;
}

// "MinersHelmet, Pickaxe, HeadLamp": the shown parts of the figure the screen dresses, empty
// without one.
std::string MinerFigure(const MineMiniGameBase& mine) {
    const Engine::Transform* parent = mine.SceneObject()->Transform().Parent();
    if (parent == nullptr) {
        return "";
    }
    std::string text;
    for (const auto& changer : parent->SceneObject()->GetComponentsInChildren<EquipmentChanger>()) {
        const Engine::Transform& figure = changer->Transform();
        // Only direct children count as parts; anything nested deeper is not listed. Each part is
        // judged by its own active flag, not by whether its parents are active.
        for (int i = 0; i < figure.ChildCount(); ++i) {
            const auto& part = figure.GetChild(i).SceneObject();
            if (part->ActiveSelf()) {
                text += (text.empty() ? "" : ", ") + part->Name();
            }
        }
    }
    return text;
}

// "layer 18, every part with it": the render layer the figure's layer changer keeps it on (the
// figure's own camera draws that layer alone), and whether any part stands elsewhere.
std::string MinerLayer(const MineMiniGameBase& mine) {
    const Engine::Transform* parent = mine.SceneObject()->Transform().Parent();
    if (parent == nullptr) {
        return "";
    }
    // The first layer changer found decides the answer, since the loop body returns at its end.
    for (const auto& changer : parent->SceneObject()->GetComponentsInChildren<LayerChanger>()) {
        const int layer = changer->SceneObject()->Layer();
        std::string astray;
        // A lambda cannot call itself by name, so it is handed itself as self. It walks the whole
        // tree below the changer, not just the direct children, and collects the names of parts on
        // another layer.
        const auto look = [&](const auto& self, const Engine::Transform& under) -> void {
            for (int i = 0; i < under.ChildCount(); ++i) {
                const Engine::Transform& part = under.GetChild(i);
                if (part.SceneObject()->Layer() != layer) {
                    astray += (astray.empty() ? "" : ", ") + part.SceneObject()->Name();
                }
                self(self, part);
            }
        };
        look(look, changer->Transform());
        // With two parts elsewhere the text runs "layer 18, but not A, B".
        return "layer " + std::to_string(layer)
               + (astray.empty() ? ", every part with it" : ", but not " + astray);
    }
    // No layer changer was found; the caller takes the empty text as a sign to print no layer
    // line.
    return "";
}

std::string PropertyValue(float value) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, so 1.0 prints as "1" and 0.25 as
    // "0.25". The longest float in this form fits well within 32 characters.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The decor effects over the field whose material tweens run: each as its renderer's block first
// takes the property, and again once it reaches the tween's end.
void LookAtTheFades(const FrontEnd& frontEnd, const MineMiniGameBase& mine, MineSeen& seen) {
    // Effects that are gone or switched off are forgotten first, so one that is switched on again
    // later is announced as a new tween.
    std::erase_if(seen.fades, [](const auto& fade) {
        return !fade.first || !fade.first->IsActiveAndEnabled();
    });
    const Engine::Transform* parent = mine.SceneObject()->Transform().Parent();
    if (parent == nullptr) {
        return;
    }
    for (const auto& animation :
         parent->SceneObject()->GetComponentsInChildren<MaterialAnimation>()) {
        if (!animation->IsActiveAndEnabled() || animation->AnimationInfos().empty()) {
            continue;
        }
        // Only the first animation and its first mesh are followed; they stand for the whole
        // effect, which keeps it to one start line and one end line.
        const ShaderAnimationInfo& info = animation->AnimationInfos().front();
        if (info.meshInfos.empty() || !info.meshInfos.front().renderer) {
            continue;
        }
        const MeshInfo& mesh = info.meshInfos.front();
        const Engine::MaterialPropertyBlock block =
            mesh.renderer->GetPropertyBlock(mesh.materialIndex);
        // An empty block means nothing has been written to the renderer yet, so the effect is not
        // announced and is looked at again next frame.
        if (block.IsEmpty()) {
            continue;
        }
        const std::string what = "the " + animation->SceneObject()->Name() + " effect's "
                                 + mesh.renderer->SceneObject()->Name();
        // Matched by object identity, not by name, so two effects with the same name are followed
        // separately.
        auto fade = std::find_if(seen.fades.begin(), seen.fades.end(), [&](const auto& each) {
            return each.first.Get() == animation.Get();
        });
        if (fade == seen.fades.end()) {
            frontEnd.Show(kMine, what + " tweens " + info.animateFieldName + " from "
                                     + PropertyValue(info.animationValue.Min) + " to "
                                     + PropertyValue(info.animationValue.Max) + ".");
            // Inserting can move the vector's storage and invalidate the old iterator. The one
            // returned by insert is needed for the check below, which may tell the end in the same
            // frame as the start.
            fade = seen.fades.insert(seen.fades.end(), {animation, false});
        }
        const float value = block.GetFloat(Engine::Shader::PropertyToID(info.animateFieldName));
        // The value must equal Max exactly: on a tween from 0 to 1, 0.99 still prints nothing. The
        // flag then keeps a finished effect from being told again on every later frame.
        if (!fade->second && value == info.animationValue.Max) {
            fade->second = true;
            frontEnd.Show(kMine, what + " reaches " + info.animateFieldName + " "
                                     + PropertyValue(value) + ".");
        }
    }
}

// The field's size for the screen's, once its proportional scaling has set it.
void LookAtTheFieldScale(const FrontEnd& frontEnd, const MineMiniGameBase& mine, MineSeen& seen) {
    const Engine::Ref<MineMiniGameFieldView>& view = mine.FieldView();
    // A field without the scaling component has no size worked out for the screen, so nothing is
    // printed for it.
    if (!view || !view->SceneObject()->GetComponent<ProportionalScaling>()) {
        return;
    }
    char scale[32];
    // Three significant digits hide tiny shifts: 0.8333 and 0.8331 both give "0.833" and count as
    // no change. Only the x scale is read.
    std::snprintf(scale, sizeof scale, "%.3g",
                  static_cast<double>(view->Transform().LocalScale().x));
    // The text is compared, not the screen's size, so a resize that leaves the rounded scale alone
    // prints nothing.
    if (seen.fieldScale != scale) {
        seen.fieldScale = scale;
        frontEnd.Show(kMine, "the field stands at " + seen.fieldScale + " of its size for the "
                                 + std::to_string(Engine::Screen::Width()) + " x "
                                 + std::to_string(Engine::Screen::Height()) + " screen.");
    }
}

// Runs once for each newly opened mine, after LookAtTheMine has set seen.mine and found it
// initialized; container, field and field view are used here without a check. The opening state is
// printed before any subscription is made, so event lines follow it. The handlers keep a reference
// to frontEnd, which must outlive them.
void HearTheMine(const FrontEnd& frontEnd, MineSeen& seen) {
    const Engine::Ref<MineMiniGameBase>& mine = seen.mine;
    MineMiniGame::Container& container = *mine->Container();
    frontEnd.Show(kMine, "the mine opens at " + mine->FieldView()->DepthText() + ", progress "
                             + mine->ProgressText() + "; tools: " + MineTools() + ".");
    frontEnd.Show(kMine, "the tool bar shows " + MineToolBar(*mine) + ".");
    // The blurred picture is optional: without a background or its render texture the line is left
    // out.
    if (const auto& background = mine->Background(); background && background->RenderTexture()) {
        frontEnd.Show(kMine, "the game behind it shows blurred ("
                                 + std::to_string(background->RenderTexture()->Width()) + " x "
                                 + std::to_string(background->RenderTexture()->Height()) + ").");
    }
    // Rows go from 0 to Height - 1 in the container's own order, one line each.
    for (int y = 0; y < MineMiniGame::Height; ++y) {
        frontEnd.Show(kMine, "row " + std::to_string(y) + ": " + MineRow(container, y));
    }
    std::string decor;
    for (int y = 0; y < MineMiniGame::Height; ++y) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            const std::string shown = mine->FieldView()->CellAt(x, y)->ShownDecor();
            if (!shown.empty()) {
                // Only cells that show decor are listed, row by row, with "; " between them
                // because the decor text itself may be longer than a word.
                decor += (decor.empty() ? "" : "; ") + MineCellText(x, y) + " " + shown;
            }
        }
    }
    frontEnd.Show(kMine, "decor in sight: " + (decor.empty() ? "none" : decor) + ".");
    for (const Engine::Ref<MineMinigameResourceIndicator>& counter :
         mine->Transform()
             .Parent()
             ->SceneObject()
             ->GetComponentsInChildren<MineMinigameResourceIndicator>()) {
        // This is the text on the counter itself, whereas the tools in the opening line come from
        // the save; printing both lets a reader compare them.
        frontEnd.Show(kMine, "the " + MineToolName(counter->GetResourceType()) + " counter reads "
                                 + counter->Counter()->Text() + ".");
    }
    const Engine::Ref<MineMiniGameField>& field = mine->Field();
    seen.heard.push_back(field->ToolUsed.Subscribe([&frontEnd](const MineToolUse& use) {
        frontEnd.Show(kMine, "the " + MineToolName(use.tool) + " strikes "
                                 + MineCellText(use.x, use.y) + ".");
    }));
    // This event belongs to the decor class, not to one field, so the handler prints a decor
    // played anywhere while the mine is open.
    seen.heard.push_back(MinegameDecor::Played().Subscribe([&frontEnd](const std::string& name) {
        frontEnd.Show(kMine, "the " + name + " decor plays as the blow lands.");
    }));
    seen.heard.push_back(field->CellNotAvailable.Subscribe([&frontEnd](int x, int y) {
        frontEnd.Show(kMine, "cell " + MineCellText(x, y) + " is out of reach.");
    }));
    // Tells of a missing tool by the type the event carries, not by the current selection.
    seen.heard.push_back(field->OnNotEnoughSelectedTool.Subscribe([&frontEnd](ResourceType tool) {
        frontEnd.Show(kMine, "no " + MineToolName(tool) + " left.");
    }));
    seen.heard.push_back(field->CellCollected.Subscribe([&frontEnd](const MineCellCollected& got) {
        frontEnd.Show(kMine, "cell " + MineCellText(got.x, got.y) + " gives up "
                                 + Runtime::EnumName(got.type) + " " + std::to_string(got.amount)
                                 + ".");
    }));
    seen.heard.push_back(
        MineMiniGameCollectResourceCounter::Shown().Subscribe([&frontEnd](const std::string& text) {
            frontEnd.Show(kMine, "\"" + text + "\" rises over the field.");
        }));
    seen.heard.push_back(field->ChestTaken.Subscribe([&frontEnd](const MineChestTaken& chest) {
        frontEnd.Show(kMine, "cell " + MineCellText(chest.x, chest.y) + " gives up its "
                                 + Runtime::EnumName(chest.type) + " '" + chest.chestId + "'.");
    }));
    // A class-wide event too: the mine's id is printed but not compared with the open mine's.
    seen.heard.push_back(
        MineMiniGameBase::FieldChestOpened().Subscribe([&frontEnd](const std::string& mineId) {
            frontEnd.Show(kMine, "a chest of " + mineId + " has shown its loot.");
        }));
    seen.heard.push_back(
        MineMiniGameBase::OnCellDestroy().Subscribe([&frontEnd](const MineCellDestroyData& data) {
            const MineMiniGame::Cell& cell = data.Cell;
            std::string holds = ".";
            // Only a resource with a real type adds to the line. A broken cell that holds a chest
            // ends in a plain full stop here, and the chest is told by ChestTaken instead.
            if (cell.ContentType == MineMiniGame::CellContentType::Resource
                && cell.ResourceType != ResourceType::None) {
                // A count below 1 is printed as 1, so a resource cell stored with count 0 still
                // reads as giving one.
                holds = ", gives " + Runtime::EnumName(cell.ResourceType) + " "
                        + std::to_string(std::max(cell.Count, 1)) + ".";
            }
            frontEnd.Show(kMine, "cell " + MineCellText(data.X, data.Y) + " ("
                                     + Runtime::EnumName(cell.Type) + ") broken" + holds);
        }));
    // Only the last argument, the new depth, is used; the id and the first number are passed over.
    seen.heard.push_back(
        MineMiniGameBase::DepthChanged().Subscribe([&frontEnd](const std::string&, int, int depth) {
            frontEnd.Show(kMine, "the field scrolls to depth " + std::to_string(depth) + ".");
        }));
    // Taken from this mine's own container, so rewards of another mine do not show up here.
    seen.heard.push_back(
        container.DistanceRewardAchieved.Subscribe([&frontEnd](int, int newTarget, int depth) {
            frontEnd.Show(kMine, "the distance reward of depth " + std::to_string(depth)
                                     + " is reached; the next comes in " + std::to_string(newTarget)
                                     + " lines.");
        }));
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        // Listens to the whole player storage, then keeps two kinds of change, told apart by
        // placement and direction. A rise from 9 to 12 placed by the field prints "+3 lands (now
        // 12)"; a fall from 12 to 9 placed by the locked chest screen prints 3 as the price. Other
        // changes are ignored.
        seen.heard.push_back(
            storage->GetStorage(std::string(PlayerStorage::kPlayerStorageId))
                .ResourceUpdated.Subscribe([&frontEnd](ResourceType type, int count, int previous,
                                                       const std::string& placement) {
                    if (placement == MineMiniGameField::Placement && count > previous) {
                        frontEnd.Show(kMine, Runtime::EnumName(type) + " +"
                                                 + std::to_string(count - previous) + " lands (now "
                                                 + std::to_string(count) + ").");
                    } else if (placement == MineMiniGameLockedChestScreen::Placement
                               && count < previous) {
                        frontEnd.Show(kMine, Runtime::EnumName(type) + " "
                                                 + std::to_string(previous - count)
                                                 + " unlocks the ancient chest (now "
                                                 + std::to_string(count) + ").");
                    }
                }));
    }
}

// The first visit's guidance: the info screen's page and button, the hand's cell.
void LookAtTheGuidance(const FrontEnd& frontEnd, MineSeen& seen) {
    const auto info = Loomwork::UI::UIScreenLayout::FindScreen<MineMiniGameInfoScreen>();
    // An info screen that is still opening or already closing counts as no page, -1, just like a
    // missing one.
    const int page = info && info->State() == Loomwork::UI::ScreenState::Active ? info->Step() : -1;
    // Going back to -1 is remembered without a line, so the same page is printed again when the
    // info is opened anew.
    if (page != seen.infoPage) {
        seen.infoPage = page;
        if (page >= 0) {
            // The button's label is worked out from the page number, not read from the button.
            // With three pages, indexes 0 and 1 give "Next" and index 2 gives "Got it".
            const bool last = page >= info->PageCount() - 1;
            frontEnd.Show(kMine, "the mine's info shows page " + std::to_string(page + 1) + " of "
                                     + std::to_string(info->PageCount()) + "; its button reads "
                                     + (last ? "\"Got it\"" : "\"Next\"") + ".");
        }
    }
    const std::optional<Engine::Vector2Int> finger =
        seen.mine ? seen.mine->FingerCell() : std::nullopt;
    // Two empty optionals are equal, so no hand on either frame prints nothing; appearing, moving
    // to another cell and vanishing each print a line.
    if (finger != seen.finger) {
        seen.finger = finger;
        frontEnd.Show(kMine,
                      finger ? "the hand points at cell " + MineCellText(finger->x, finger->y) + "."
                             : std::string("the hand goes."));
    }
}

// The mine of the live event's screen while its mine page shows.
Engine::Ref<MineMiniGameBase> EventMinePage() {
    const Engine::Ref<GameEventScreenBase> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
    const auto& pages = screen ? screen->PagesController() : nullptr;
    const auto& selected = pages ? pages->SelectedPage() : nullptr;
    // The selected page must be active along with all its parents, otherwise the event's mine
    // counts as closed even though its objects still exist.
    if (!selected || !selected->SceneObject()->ActiveInHierarchy()) {
        return nullptr;
    }
    for (const auto& page : selected->SceneObject()->GetComponentsInChildren<GameEventMinePage>()) {
        // The first initialized mine page wins. One still being set up is passed over and found on
        // a later frame.
        if (page->IsInitialized()) {
            return page->MiniGame();
        }
    }
    return nullptr;
}

// One frame's look. The gate, key and preview are checked whether or not a mine is open; the
// opening, progress and closing checks come next, and the per-frame details of an open mine follow
// them, so its opening lines are printed first.
void LookAtTheMine(const FrontEnd& frontEnd, MineSeen& seen) {
    const Engine::Ref<MineMiniGameEntrance>& entrance = MineMiniGameEntrance::Instance();
    // Compared by identity, so a gate built anew prints its state again, and assigning seen.opened
    // replaces the old gate's subscription.
    if (entrance.Get() != seen.entrance.Get()) {
        seen.entrance = entrance;
        if (entrance) {
            frontEnd.Show(kMine, std::string("the gate stands ")
                                     + (MineMiniGameEntrance::IsPurchased() ? "open" : "shut")
                                     + ".");
            seen.opened = entrance->Opened.Subscribe(
                [&frontEnd] { frontEnd.Show(kMine, "the gate opens."); });
        }
    }
    // No entrance counts as no button, so the button is also told as gone when the entrance itself
    // disappears.
    const bool button = entrance && entrance->HasButton();
    if (button != seen.button) {
        seen.button = button;
        frontEnd.Show(kMine, button ? "the enter button shows." : "the enter button goes.");
    }
    const bool arrow = entrance && entrance->HasHintArrow();
    if (arrow != seen.arrow) {
        seen.arrow = arrow;
        frontEnd.Show(kMine,
                      arrow ? "a hint arrow points at the gate." : "the gate's hint arrow goes.");
    }
    const bool key = MineMiniGameEntrance::PlayerHasKey();
    if (key != seen.key) {
        seen.key = key;
        frontEnd.Show(kMine, key ? "the player holds the mine's key." : "the player holds no key.");
    }
    // The research lab's celebration of a found key, with its text.
    const auto preview =
        Loomwork::UI::UIScreenLayout::FindScreen<ResearchLabBlueprintPurchasingPreviewScreen>();
    // Forgetting the preview once its screen is gone lets the next one print, even if the same
    // screen object is used again.
    if (!preview) {
        seen.preview = nullptr;
    } else if (preview.Get() != seen.preview.Get() && !preview->DescriptionKey().empty()) {
        seen.preview = preview;
        frontEnd.Show(
            kMine, "the preview reads \""
                       + Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                           preview->DescriptionKey())
                       + "\".");
    }
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<MineMiniGameScreen>();
    // The mine's own screen comes first; the live event's page is asked only when that screen is
    // not found.
    const Engine::Ref<MineMiniGameBase> mine = screen ? screen->MineBase() : EventMinePage();
    // A mine that is not initialized is treated as closed, which keeps HearTheMine from reaching
    // into parts not yet set up.
    const bool open = mine && mine->IsInitialized();
    if (open && mine.Get() != seen.mine.Get()) {
        seen.mine = mine;
        // Stored before the opening line, which already prints the progress; otherwise the next
        // frame would repeat it as a change of the bar.
        seen.progress = mine->ProgressText();
        HearTheMine(frontEnd, seen);
    } else if (open && mine->ProgressText() != seen.progress) {
        seen.progress = mine->ProgressText();
        frontEnd.Show(kMine, "the bar reads " + seen.progress + ".");
    } else if (!open && seen.mine.IsSet()) {
        // Everything tied to this visit is dropped, so the next opening prints its figure, fades
        // and scale afresh. Clearing heard also lets go of the class-wide events, which would
        // otherwise still print with no mine open.
        seen.mine = nullptr;
        seen.miner.clear();
        seen.fades.clear();
        seen.fieldScale.clear();
        seen.heard.clear();
        seen.progress.clear();
        // Reset here so that LookAtTheGuidance, which runs later in this same frame with no mine,
        // does not add "the hand goes." after the closing line.
        seen.finger.reset();
        frontEnd.Show(kMine, "the mine closes; tools: " + MineTools() + ".");
    }
    if (open) {
        // The remembered text starts empty, so a mine without a figure prints nothing. The layer
        // is looked up only when the shown parts change, not on every frame.
        if (std::string miner = MinerFigure(*mine); miner != seen.miner) {
            seen.miner = std::move(miner);
            frontEnd.Show(kMine, "the miner by the field shows " + seen.miner + ".");
            if (const std::string layer = MinerLayer(*mine); !layer.empty()) {
                frontEnd.Show(kMine, "the miner by the field stands on " + layer + ".");
            }
        }
        LookAtTheFades(frontEnd, *mine, seen);
        LookAtTheFieldScale(frontEnd, *mine, seen);
    }
    // Called even with no mine open, because the info screen is found on its own and its closing
    // has to be noticed too.
    LookAtTheGuidance(frontEnd, seen);
}

}  // namespace

void WatchMine(FrontEnd& frontEnd) {
    // The state is shared because the callback runs long after this function returns; the
    // callback's copy of the pointer keeps it alive. frontEnd is held by reference and must
    // outlive the callback.
    auto seen = std::make_shared<MineSeen>();
    frontEnd.EachFrame([&frontEnd, seen] { LookAtTheMine(frontEnd, *seen); });
}

}  // namespace Game
