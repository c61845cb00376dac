/*
 * Follows the lottery page of the live event screen by polling it each frame and shows a line when
 * something on it has changed. LotteryWatch::Look finds the selected page, then hands its view to
 * the LookAt methods, each of which compares the current look with its own remembered value. When
 * the page is away, most of that memory is cleared so that its return is told anew. The rules
 * screen is looked at in every frame, with or without the page. WatchLottery sets up the frame
 * call and the watch on the lottery's placements.
 */
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events_ui/game_event_lottery_info_screen.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_screen_lottery_page.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/lottery_cell_views.h"
#include "events_ui/lottery_chances_view.h"
#include "events_ui/lottery_gift_progress.h"
#include "events_ui/lottery_view.h"
#include "events_ui/play_button_message.h"
#include "hud/game/preview_bubbles.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "resources/reward_settings.h"
#include "settings/lottery_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/loom_toggle.h"

namespace Game {
namespace {

constexpr const char* kLotteryTopic = "live event lottery";

// "Wood:20", "chest island_chest".
std::string CellRewardText(const RewardSettings* reward) {
    if (reward == nullptr) {
        return "nothing";
    }
    // Only a resource reward shows its amount; the others are told by type and id.
    if (reward->RewardType() == RewardType::Resource) {
        return Runtime::EnumName(reward->ResourceType()) + ":" + std::to_string(reward->Amount());
    }
    return Runtime::EnumName(reward->RewardType()) + " " + reward->Id();
}

// "Rare": the rarity whose colours the cell is painted in, "locked" for the locked colours.
std::string CellColorsText(const Lottery::LotteryCellViewBase& cell) {
    const Tarn::ColorScheme* painted = cell.PaintedColors();
    const Lottery::LotteryColorSchemeSelector* selector = cell.ColorSchemeSelector();
    // Without a painted scheme or a selector there is nothing to compare, and the caller's line
    // then reads "in the no colours".
    if (painted == nullptr || selector == nullptr) {
        return "no";
    }
    for (const LotteryRewardRarity rarity :
         {LotteryRewardRarity::Common, LotteryRewardRarity::Rare, LotteryRewardRarity::Epic,
          LotteryRewardRarity::Legend}) {
        // Schemes are matched by their colours, not by address. Should two rarities share the same
        // colours, the earlier one in the list is named; a scheme that matches none of the four is
        // taken for the locked one.
        if (selector->GetRarityColors(rarity).Colors() == painted->Colors()) {
            return Runtime::EnumName(rarity);
        }
    }
    return "locked";
}

// The shine over a cell is up.
bool Shining(const Lottery::LotteryCellViewBase& cell) {
    const auto& shine = cell.CoverShine();
    // The shine counts only above half opacity, so one fading in is noticed partway and one fading
    // out is dropped before its object is switched off.
    return shine && shine->SceneObject()->ActiveSelf() && shine->Color().a > 0.5f;
}

// "row 1": the line a border cell rewards.
std::string LineName(const Lottery::LotteryBorderCellView& cell, bool isColumn) {
    return (isColumn ? "column " : "row ") + std::to_string(cell.Id());
}

// The event screen's lottery page while it shows: its board (cells open, the buttons it offers,
// the counter, the animations switch) when it changes, each cell as it opens, and the lottery's
// rules screen.
class LotteryWatch {
public:
    explicit LotteryWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<GameEventScreenBase> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
        const auto& pages = screen ? screen->PagesController() : nullptr;
        const auto& selected = pages ? pages->SelectedPage() : nullptr;
        const auto page =
            selected ? selected->SceneObject()->GetComponent<Lottery::GameEventScreenLotteryPage>()
                     : nullptr;
        if (!page || !page->IsInitialized() || !page->View()
            || !page->SceneObject()->ActiveInHierarchy()) {
            // _open, _turned, _hintShown and _giftPreview are not cleared here, so cells that were
            // already told as open are not told again when the same views come back.
            _boardLine.clear();
            _giftLine.clear();
            _giftChestLook.clear();
            _allowanceCount.clear();
            _coversShown = false;
            _lineLooks.clear();
            _shining.clear();
        } else {
            // The covers are told once per showing of the page, and only when the view has cells;
            // until then the flag stays false and the next frame tries again.
            if (!_coversShown && !page->View()->Cells().empty()) {
                _coversShown = true;
                _frontEnd.Show(kLotteryTopic, CoversText(*page->View()));
            }
            // The cells come before the board line, so an opening is told ahead of the new count
            // of open cells that it causes.
            LookAtCells(*page->View());
            LookAtShines(*page->View());
            LookAtLineRewards(*page->View());
            const std::string line = BoardText(*page);
            if (line != _boardLine) {
                _boardLine = line;
                _frontEnd.Show(kLotteryTopic, line);
            }
            LookAtGift(*page);
            LookAtAllowance(*page);
            LookAtPlayHint(*page->View());
        }
        // Outside the branch above, because the rules screen is found on its own and its closing
        // must be noticed even when the page is no longer showing.
        LookAtInfoScreen();
    }

private:
    // "cell (0, 3) turns over and opens IronOre:10 in the Common colours": a cell seen turned
    // on its way to open.
    void LookAtCells(const Lottery::LotteryView& view) {
        for (const Engine::Ref<Lottery::LotteryFieldCellView>& cell : view.Cells()) {
            const bool open = cell->State() != Lottery::CellState::Locked;
            const Lottery::LotteryFieldCellView* key = cell.Get();
            const float angle = cell->SceneObject()->Transform().LocalEulerAngles().y;
            // The remainder brings the angle into -180 to 180, so a small tilt either way stays
            // small: 350 becomes -10 and is ignored, while 90 stays 90 and 200 becomes -160, which
            // both count as turned. Only locked cells are noted, and the note lasts until the cell
            // opens.
            if (!open && std::abs(std::remainder(angle, 360.0f)) > 30) {
                _turned.insert(key);
            }
            // The insertion succeeds only the first time a cell is seen open, so each opening is
            // told once. On the first look this includes the cells that were open already.
            if (open && _open.insert(key).second) {
                _frontEnd.Show(kLotteryTopic, "cell (" + std::to_string(cell->X()) + ", "
                                                  + std::to_string(cell->Y()) + ") "
                                                  + (_turned.contains(key) ? "turns over and " : "")
                                                  + "opens " + CellRewardText(cell->Reward())
                                                  + " in the " + CellColorsText(*cell)
                                                  + " colours");
                // The turn has been used up; a later opening of the same cell must be seen turning
                // again to be told so.
                _turned.erase(key);
            } else if (!open) {
                // A cell that is locked again is forgotten, so its next opening is told as a new
                // one.
                _open.erase(key);
            }
        }
    }

    // "shine over (0, 4), (1, 4), row 5": the cells whose shine came up this frame.
    void LookAtShines(const Lottery::LotteryView& view) {
        std::string text;
        // Tells a cell only on the frame its shine comes up: the insertion fails while it keeps
        // shining, and the erase lets a later shine count again. The names gather in text, so
        // cells that light up together share one line.
        const auto look = [this, &text](const Lottery::LotteryCellViewBase& cell,
                                        const std::string& name) {
            if (!Shining(cell)) {
                _shining.erase(&cell);
            } else if (_shining.insert(&cell).second) {
                text += (text.empty() ? "shine over " : ", ") + name;
            }
        };
        for (const Engine::Ref<Lottery::LotteryFieldCellView>& cell : view.Cells()) {
            look(*cell, "(" + std::to_string(cell->X()) + ", " + std::to_string(cell->Y()) + ")");
        }
        for (const Engine::Ref<Lottery::LotteryBorderCellView>& cell : view.RowRewards()) {
            look(*cell, LineName(*cell, false));
        }
        for (const Engine::Ref<Lottery::LotteryBorderCellView>& cell : view.ColumnRewards()) {
            look(*cell, LineName(*cell, true));
        }
        if (!text.empty()) {
            _frontEnd.Show(kLotteryTopic, text);
        }
    }

    // "the play hint shows" when its bubble has popped in, "the play hint goes" when it is away.
    void LookAtPlayHint(const Lottery::LotteryView& view) {
        const auto& hint = view.PlayHint();
        const auto& bubble = hint ? hint->Bubble() : nullptr;
        // The bubble must be more than half opaque, so the line comes when it can be seen and not
        // when its object is merely switched on.
        const bool shown =
            bubble && bubble->SceneObject()->ActiveInHierarchy() && bubble->Alpha() > 0.5f;
        if (shown != _hintShown) {
            _hintShown = shown;
            _frontEnd.Show(kLotteryTopic, shown ? "the play hint shows" : "the play hint goes");
        }
    }

    // "row 1's reward Icons/Resources/Gold x10 in the Rare colours: lock" ("rays, badge,
    // bouncing", "ticked"), as it looks, when its look changes; not while it shines.
    void LookAtLineRewards(const Lottery::LotteryView& view) {
        const auto look = [this](const Lottery::LotteryBorderCellView& cell, bool isColumn) {
            const auto& shine = cell.CoverShine();
            // Tests the object alone and not its opacity, unlike Shining, so the reward is left
            // alone for the whole of the shine, faint start and end included. The look it settles
            // into is compared on the first frame after.
            if (shine && shine->SceneObject()->ActiveSelf()) {
                return;
            }
            const auto& count = cell.Count();
            // Each part brings its own leading comma. Below, substr(1) drops the first one and
            // keeps the space after it: ", rays, badge, bouncing" is shown as ": rays, badge,
            // bouncing". With no parts the colon is left out too.
            std::string parts = std::string(cell.IsCoverShown() ? ", covered" : "")
                                + (cell.IsLockShown() ? ", lock" : "")
                                + (cell.IsClaimShown() ? ", rays, badge" : "")
                                + (cell.IsBouncing() ? ", bouncing" : "")
                                + (cell.IsCollectedIconShown() ? ", ticked" : "");
            const std::string line =
                LineName(cell, isColumn) + "'s reward "
                + (cell.IconName().empty() ? std::string("no icon") : cell.IconName())
                + (count && !count->Text().empty() ? " " + count->Text() : "") + " in the "
                + CellColorsText(cell) + " colours" + (parts.empty() ? "" : ":" + parts.substr(1));
            // A cell not yet in the map gets an empty string here, which never equals a built
            // line, so each line reward is told on its first look after the page appears.
            std::string& shown = _lineLooks[&cell];
            if (line != shown) {
                shown = line;
                _frontEnd.Show(kLotteryTopic, line);
            }
        };
        for (const Engine::Ref<Lottery::LotteryBorderCellView>& cell : view.ColumnRewards()) {
            look(*cell, true);
        }
        for (const Engine::Ref<Lottery::LotteryBorderCellView>& cell : view.RowRewards()) {
            look(*cell, false);
        }
    }

    // "gift 3/10, chest": the bar's text and its chest while it waits; "gift done" once the
    // chain's last chest is open.
    void LookAtGift(const Lottery::GameEventScreenLotteryPage& page) {
        const auto& gift = page.GiftProgress();
        const auto& view = gift ? gift->ProgressView() : nullptr;
        if (!view) {
            return;
        }
        const auto& text = view->ProgressText();
        // A hidden or missing text is what stands for a finished chain; the chest is not consulted
        // in that case.
        const bool textShown = text && text->SceneObject()->ActiveSelf();
        const bool chestShown = view->Chest() && view->Chest()->SceneObject()->ActiveSelf();
        const std::string line =
            !textShown ? "gift done"
                       : "gift " + text->Text() + (chestShown ? ", chest" : ", chest opening");
        if (line != _giftLine) {
            _giftLine = line;
            _frontEnd.Show(kLotteryTopic, line);
        }
        // The conditional yields a temporary, and binding it to this const reference keeps it
        // alive to the end of the method.
        const Engine::Ref<Engine::Sprite>& chest =
            view->Chest() ? view->Chest()->Sprite() : Engine::Ref<Engine::Sprite>();
        const std::string chestLook = chest ? chest->Name() : std::string();
        // The remembered name starts out empty, so a chest without a picture is told only after
        // one with a picture has been seen.
        if (chestLook != _giftChestLook) {
            _giftChestLook = chestLook;
            _frontEnd.Show(kLotteryTopic, "the gift bar's chest shows "
                                              + (chestLook.empty() ? "no picture" : chestLook));
        }
        const auto& bubble = gift->ChestPreview();
        // The bubble counts as soon as it is at all visible, with an active object and an opacity
        // above zero; otherwise the description stays empty.
        const std::string preview = bubble && bubble->SceneObject()->ActiveInHierarchy()
                                            && bubble->CanvasGroup()
                                            && bubble->CanvasGroup()->Alpha() > 0
                                        ? DescribeChestPreviewBubble(*bubble)
                                        : std::string();
        if (preview != _giftPreview && !preview.empty()) {
            _frontEnd.Show(kLotteryTopic, "the gift chest holds " + preview);
        }
        // Stored even when empty, so closing the bubble passes silently and opening it again on
        // the same contents is told again.
        _giftPreview = preview;
    }

    // "steps left 99, renewed in 23:59:58": when the count changes.
    void LookAtAllowance(const Lottery::GameEventScreenLotteryPage& page) {
        const auto& chances = page.ChancesView();
        // All three parts are needed before anything is read, and the remembered count is left as
        // it is when one is missing.
        if (!chances || !chances->ChancesToday() || !chances->ChancesReset()) {
            return;
        }
        const std::string& count = chances->ChancesToday()->Text();
        // Only the count is compared. The time to renewal is shown with it but takes no part in
        // the test, since a running countdown would otherwise bring a new line at each tick.
        if (!count.empty() && count != _allowanceCount) {
            _allowanceCount = count;
            _frontEnd.Show(kLotteryTopic, "steps left " + count + ", renewed in "
                                              + chances->ChancesReset()->Text());
        }
    }

    // "0 of 25 open, free spin, Stone x0, animations on".
    static std::string BoardText(const Lottery::GameEventScreenLotteryPage& page) {
        const Lottery::LotteryView& view = *page.View();
        int open = 0;
        for (const Engine::Ref<Lottery::LotteryFieldCellView>& cell : view.Cells()) {
            // Any state but Locked counts as open, the same test that LookAtCells uses.
            open += cell->State() != Lottery::CellState::Locked ? 1 : 0;
        }
        // The counter's text is part of the line, so a change in the resource held is told even
        // when no cell or button changes.
        const auto& counter = view.ResourceCounter();
        const auto& toggle = page.AnimationsToggle();
        return std::to_string(open) + " of " + std::to_string(view.Cells().size()) + " open"
               + (ButtonShown(view.FreeOpenCellButton()) ? ", free spin" : "")
               + (ButtonShown(view.OpenCellButton()) ? ", spin" : "")
               + (ButtonShown(view.OutOfChancesButton()) ? ", out of chances" : "")
               + (ButtonShown(view.NewRoundButton()) ? ", new round" : "") + ", "
               + Runtime::EnumName(view.LotteryResource()) + " "
               + (counter ? counter->Text() : std::string("?"))
               + (toggle && toggle->IsOn() ? ", animations skipped" : ", animations on")
               + LinesText(view);
    }

    // "the covers, top row first: CellCover CellCoverAlternative ...; ...": each cell's cover.
    static std::string CoversText(const Lottery::LotteryView& view) {
        std::string text = "the covers, top row first:";
        // -1 marks that no cell has been written yet. After that a change of Y starts a new group,
        // so cells with Y 0, 0, 1 read "A B; C". This relies on the view listing its cells row by
        // row.
        int row = -1;
        for (const Engine::Ref<Lottery::LotteryFieldCellView>& cell : view.Cells()) {
            const Engine::Transform* cover = cell->SceneObject()->Transform().Find("Cover");
            const auto image = cover != nullptr
                                   ? cover->SceneObject()->GetComponent<Engine::UI::Image>()
                                   : nullptr;
            // When there is no picture the reference binds to a temporary empty string, which
            // lives until the end of the loop's turn.
            const std::string& name = image && image->Sprite() ? image->Sprite()->Name() : "";
            // Only the part after the last slash is shown: "a/b/CellCover" gives "CellCover". For
            // a name without a slash rfind returns npos, and adding 1 wraps it to 0, which keeps
            // the whole name.
            text += std::string(row == -1          ? " "
                                : row != cell->Y() ? "; "
                                                   : " ")
                    + (name.empty() ? std::string("none") : name.substr(name.rfind('/') + 1));
            row = cell->Y();
        }
        return text + ".";
    }

    // ", lines column 2 Gold:10 unlocked, row 0 Money:500 collected": the open lines' rewards.
    static std::string LinesText(const Lottery::LotteryView& view) {
        std::string text;
        const auto add =
            [&text](const std::vector<Engine::Ref<Lottery::LotteryBorderCellView>>& cells,
                    const char* kind) {
                for (const Engine::Ref<Lottery::LotteryBorderCellView>& cell : cells) {
                    // Locked lines are skipped, so with none open the text stays empty and the
                    // board line ends after the animations part. The ", lines " heading comes only
                    // with the first entry, whether that is a column or a row.
                    if (cell->State() != Lottery::CellState::Locked) {
                        text += (text.empty() ? ", lines " : ", ") + std::string(kind) + " "
                                + std::to_string(cell->Id()) + " " + CellRewardText(cell->Reward())
                                + (cell->State() == Lottery::CellState::Unlocked ? " unlocked"
                                                                                 : " collected");
                    }
                }
            };
        add(view.ColumnRewards(), "column");
        add(view.RowRewards(), "row");
        return text;
    }

    void LookAtInfoScreen() {
        const Engine::Ref<GameEventLotteryInfoScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GameEventLotteryInfoScreen>();
        // Nothing to do while the screen is the one already told, which covers none before and
        // none now. A new screen that is not active yet is left for a later frame, and _infoScreen
        // stays unchanged so that it is still seen as new then.
        if (screen.Get() == _infoScreen || (screen && !screen->IsActive())) {
            return;
        }
        const std::string topic = kLotteryTopic + std::string(" info");
        // Reached when the screen has gone or another has taken its place; in the second case
        // "closed" and the new screen's line are shown in the same frame.
        if (_infoScreen != nullptr) {
            _frontEnd.Show(topic, "closed");
        }
        _infoScreen = screen.Get();
        if (screen) {
            _frontEnd.Show(topic, "\"" + screen->SpendLine() + "\"");
        }
    }

    FrontEnd& _frontEnd;
    // The texts last taken from the page; a line is shown when the newly built one differs, so an
    // empty value makes the next one count as new.
    std::string _boardLine;
    std::string _giftLine;
    std::string _giftChestLook;
    std::string _giftPreview;
    std::string _allowanceCount;
    bool _coversShown = false;
    bool _hintShown = false;
    // The cell pointers here and below serve only as keys and are never followed, so they do not
    // keep the views alive and may outlast them.
    std::set<const Lottery::LotteryFieldCellView*> _open;
    std::set<const Lottery::LotteryFieldCellView*> _turned;
    std::set<const Lottery::LotteryCellViewBase*> _shining;
    std::map<const Lottery::LotteryBorderCellView*, std::string> _lineLooks;
    // Compared by address to tell one rules screen from another, and never dereferenced; null
    // means that none has been told as open.
    const GameEventLotteryInfoScreen* _infoScreen = nullptr;
};

}  // namespace

void WatchLottery(FrontEnd& frontEnd) {
    WatchPlacementChanges(frontEnd, kLotteryTopic,
                          {Lottery::LotteryView::kPlacement, Lottery::LotteryView::kRarePlacement});
    // The frame closure shares ownership of the watch, so its memory lasts from frame to frame.
    // The watch keeps a plain reference to frontEnd, which has to outlive it.
    auto watch = std::make_shared<LotteryWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
