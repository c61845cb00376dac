/*
 * Runs the season pass screen, with its tier rows and status cells, and the dialog that sells one
 * more day. Loading builds a row of three cells per tier from the pass set and the season's saved
 * progress, then starts the timer and the scroll. Buying a day goes from RunUnlockFlow to the
 * dialog's Pay and back through its result, which adds the day and animates the reached area.
 * Buying a premium status goes from the status cell through the season to
 * PremiumStatusWasPurchased. Animations are keyed by the address of what they change and are
 * killed before the objects they use go away.
 */
#include "missions/passes/season_pass_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "missions/passes/outfit_owner_icon_selector.h"
#include "missions/passes/pass_screen_scene_parts.h"
#include "missions/passes/pass_screen_services.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

// These durations are in seconds of unscaled time, so the screens keep animating while the game's
// time is slowed or paused.
constexpr float kSeasonScrollSeconds = 0.25f;
constexpr float kSeasonBandSeconds = 0.5f;
constexpr float kUnlockDialogInSeconds = 0.3f;
constexpr float kUnlockDialogOutSeconds = 0.2f;

// Tracks are numbered 0 free, 1 premium, 2 super premium throughout this file. The free track
// needs no purchase, so it falls to the default.
bool OwnsTrack(const BattlePassSeason& season, int track) {
    switch (track) {
    case 1:
        return season.IsPremiumPurchased();
    case 2:
        return season.IsSuperPremiumPurchased();
    default:
        return true;
    }
}

// "Tier2Free": the scene name of a tier's cell on a track.
std::string SeasonPassCellName(int index, int track) {
    // The track indexes this array unchecked, so it must be 0 to 2. Index 4 on track 2 gives
    // "Tier5SuperPremium".
    static constexpr const char* kTracks[] = {"Free", "Premium", "SuperPremium"};
    return "Tier" + std::to_string(index + 1) + kTracks[track];
}

}  // namespace

// The status cell.

void BattlePassStatusCell::Initialize(BattlePassStatusCellHandler* handler, bool isSuperPremium,
                                      std::string productId, std::string nameKey) {
    _handler = handler;
    _isSuperPremium = isSuperPremium;
    _nameKey = std::move(nameKey);
    _productId = std::move(productId);
    // Without a product or a handler there is no purchase to look up, so the crown keeps its
    // earlier value.
    if (_productId.empty() || _handler == nullptr) {
        return;
    }
    const BattlePassSeason& season = _handler->Season();
    _crownShown = isSuperPremium ? season.IsSuperPremiumPurchased() : season.IsPremiumPurchased();
}

// Shows the crown even without a handler; the purchase itself is recorded through the handler's
// season.
void BattlePassStatusCell::GiveReward() {
    _crownShown = true;
    if (_handler == nullptr) {
        return;
    }
    BattlePassSeason& season = _handler->Season();
    if (_isSuperPremium) {
        season.SuperPremiumPurchased(_handler->SeasonID(), _productId);
    } else {
        season.PremiumPurchased(_handler->SeasonID(), _productId);
    }
    // The handler is told last because it recolours the status cells by asking the season what is
    // owned, which must already include this purchase.
    _handler->PremiumStatusWasPurchased(_isSuperPremium);
}

// A tier row.

BattlePassScreenSlot::~BattlePassScreenSlot() {
    KillTweens();
}

// Builds the row's three cells, one per track, replacing earlier ones. The season and colours are
// kept by pointer and must outlive the row, while `ownerMark` is called only during this method.
void BattlePassScreenSlot::Initialize(int index, const GameSettings::BattlePassSet& set,
                                      BattlePassSeason& season,
                                      const GameSettings::PassScreenData* colors,
                                      const OwnerMarkMaker& ownerMark) {
    _index = index;
    _colors = colors;
    _passId = set.PassID();
    _season = &season;
    _numberText = std::to_string(index + 1);
    // The index is zero-based and the day count is not: with 3 days unlocked, tiers 0, 1 and 2 are
    // reached and tier 3 is not.
    const bool reached = index < season.DaysUnlocked();
    // Checked access: an index beyond the set's entries throws instead of reading past the end.
    const GameSettings::PremiumPassEntry& entry = set.Entries().at(index);
    const RewardSettings& defaultReward = GameSettings::Get().BattlePassDefaultReward();
    _buttons.clear();
    for (int t = 0; t < 3; ++t) {
        auto button = std::make_unique<BattlePassScreenSlotButton>();
        PassScreenSlotButton::Setup setup;
        // This may be null when the tier has nothing on the track; the cell then shows the default
        // reward.
        setup.reward = entry.GetReward(t);
        setup.defaultReward = defaultReward;
        setup.index = index;
        setup.rewardIndex = t;
        // A cell needs both conditions. With 3 days unlocked and just the premium bought, tier
        // index 2 is available on tracks 0 and 1 but not on 2, and tier index 3 on none.
        setup.availableReward = reached && OwnsTrack(season, t);
        setup.isReached = reached;
        setup.isPremium = t != 0;
        setup.isRewardTaken = season.IsRewardTaken(index, t);
        // The callback captures this row, so the row must stay at one address while its cells
        // live; the screen holds it by unique_ptr for that.
        setup.takeReward = [this](PassScreenSlotButton& claimed) {
            TakeReward(claimed);
        };
        // The pass's own button colours apply to the free track; the paid tracks get no scheme and
        // keep the designer's. Both top colours take the same value.
        if (t == 0 && colors != nullptr) {
            PassScreenSlotButton::SlotButtonColorScheme free;
            free.sideColor0 = colors->ButtonBackColor1();
            free.topColor0 = colors->ButtonBackColor2();
            free.topColor1 = colors->ButtonBackColor2();
            setup.colorScheme = free;
        }
        setup.isRewardDependedColorScheme = true;
        // The mark's scene objects are created just for a real outfit reward. A tier that falls
        // back to the default reward gets none.
        if (ownerMark && setup.reward != nullptr
            && setup.reward->RewardType() == RewardType::Outfit) {
            setup.outfitOwnerIconSelector = ownerMark(t);
        }
        button->Initialize(std::move(setup));
        _buttons.push_back(std::move(button));
    }
    if (reached) {
        ShowReachedBack();
    }
}

void BattlePassScreenSlot::ShowReachedBack() {
    _reachedBack = true;
    // Without pass colours the back is still flagged as reached, but no colours are set for it.
    if (_colors != nullptr) {
        _reachedBackColors.emplace(_colors->ReachedLevelBackColor1(),
                                   _colors->ReachedLevelBackColor2());
    }
}

// Runs when a cell is claimed. The season records the claim first, then the reward is given and
// its loot screen opened, and last the claim is reported with a tier number counted from 1, so
// index 4 is sent as 5.
void BattlePassScreenSlot::TakeReward(PassScreenSlotButton& button) {
    _season->TakeReward(button.Index(), button.RewardIndex());
    PassScreenSlotButton::GetReward(button);
    GameSaveServices::Current().TrackSeasonGetRewards(_passId, button.Index() + 1,
                                                      button.RewardIndex(),
                                                      BattlePassScreenSlotButton::RewardEventName);
}

// Turns a row into a reached one after a day is bought. All its cells learn that they are reached,
// but those on a track not owned stay locked until that status is bought.
void BattlePassScreenSlot::SetAsReached(const BattlePassSeason& season) {
    ShowReachedBack();
    for (int t = 0; t < static_cast<int>(_buttons.size()); ++t) {
        _buttons[t]->SetIsReached(true);
        if (OwnsTrack(season, t)) {
            UnlockButton(t);
        }
    }
}

void BattlePassScreenSlot::UnlockButton(int track) {
    // Moves a cell from Locked to Active and nothing else, so a reward already taken cannot become
    // claimable again. A track outside the row is ignored.
    if (track >= 0 && track < static_cast<int>(_buttons.size())
        && _buttons[track]->State() == SlotButtonState::Locked) {
        _buttons[track]->SetState(SlotButtonState::Active);
    }
}

void BattlePassScreenSlot::KillTweens() {
    for (const auto& button : _buttons) {
        button->KillTweens();
    }
}

// The screen.

int PassScreen::DaysUnlocked() const {
    // Reads the season without a check, so it is for use after OnLoaded has accepted the
    // parameters.
    return _parameters.Season->DaysUnlocked();
}

int PassScreen::DaysUnlockedWithEntries() const {
    // The day count can exceed the tiers: 33 days on a set of 30 count as 30, which keeps the band
    // and the first scroll within the rows.
    return std::clamp(DaysUnlocked(), 0, _set->Days());
}

void PassScreen::Awake() {
    // Views are optional, and the subscriptions are kept in `_clicks` for as long as the handlers
    // are needed.
    if (_views.backButton) {
        _clicks.push_back(_views.backButton->OnClick.Subscribe([this] { Close(nullptr); }));
    }
    if (_views.unlockButton) {
        _clicks.push_back(_views.unlockButton->OnClick.Subscribe([this] { RunUnlockFlow(); }));
    }
}

// Fills the screen from the season and the set. The order matters: colours are looked up before
// the cells that use them, and the rows exist before the scroll, whose limit depends on their
// number.
void PassScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _parameters = parameters;
    if (!_parameters.Season || _parameters.Set == nullptr) {
        Close(nullptr);
        return;
    }
    // From here on a filled `_set` marks the screen as loaded; RefreshUnlockButton and
    // RunUnlockFlow do nothing without it.
    _set = *_parameters.Set;
    BattlePassSeason& season = *_parameters.Season;
    // Remembers whether this screen set the context, so that Close resets it only then and leaves
    // one set by somebody else in place.
    _ownTrackingData = PassScreenServices::Current().TrySetPurchaseTrackingData(
        "BattlePass", ActionInitiator::User);
    _passScreenData =
        GameSettings::Get().GetBattlePassSettings().GetPassScreenData(_set->PassColorType());
    ApplyColors();
    _seasonNumber = std::to_string(GameSettings::Get().GetBattlePassNumber(_set->PassID()));
    if (_views.seasonNumberText) {
        _views.seasonNumberText->SetText(_seasonNumber);
    }
    // The cell index equals the track number. Cell 0 belongs to the free track and has no product,
    // so it is not initialized here.
    _statusCells[1].Initialize(this, false, _set->PassPremiumIapID(), _set->PassPremiumNameKey());
    _statusCells[2].Initialize(this, true, _set->PassSuperPremiumIapID(),
                               _set->PassPremiumNameKey());
    ColorStatusCells();
    for (int i = 0; i < _set->Days(); ++i) {
        auto slot = std::make_unique<BattlePassScreenSlot>();
        // Called for a track only when its reward is an outfit. The mark is named after its cell,
        // such as "Tier2FreeOwnerMark", and without a content root the returned reference is
        // empty.
        slot->Initialize(i, *_set, season, _passScreenData, [this, i](int track) {
            Engine::Ref<OutfitOwnerIconSelector> mark;
            if (_views.rootContent) {
                mark = PassScenes::OutfitOwnerMark(SeasonPassCellName(i, track) + "OwnerMark",
                                                   _views.rootContent->Transform());
            }
            return mark;
        });
        // The tap handlers keep a reference to the row. Moving the unique_ptr into the vector
        // afterwards leaves the row itself where it is.
        AddCellButtons(*slot);
        _passSlots.push_back(std::move(slot));
    }
    // With a band base of 100 and rows 200 high, 3 unlocked days give 100 + 200 * 3 = 700.
    _reachedBandHeight =
        _views.reachedBandY + _views.slotHeight * static_cast<float>(DaysUnlockedWithEntries());
    if (_views.timerView) {
        _views.timerView->Attach(_timer);
    }
    // The season lasts one day per tier, so a set of 30 tiers ends 30 days after its start.
    _timer->Start(season.StartTime() + Runtime::TimeSpan::FromDays(_set->Days()));
    // Aims one and a half rows above the end of the reached tiers, so the latest one is in view:
    // rows of 200 and 5 days give 700. With 1 day the result is -100, which ScrollTo raises to 0.
    ScrollTo(_views.slotHeight * (static_cast<float>(DaysUnlockedWithEntries()) - 1.5f), true);
    // The unlock button appears at the end of the header's entrance.
    Engine::Tweens::Sequence()
        .AppendInterval(0.35f)
        .AppendCallback([this] { RefreshUnlockButton(); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_unlockButtonShown);
    GameSaveServices::Current().TrackSeasonOpen(_set->PassID());
}

void PassScreen::ApplyColors() {
    const GameSettings::PassScreenData* colors = _passScreenData;
    // A pass without colour data keeps the look its views were designed with.
    if (colors == nullptr) {
        return;
    }
    const std::pair<Engine::Ref<Engine::UI::Graphic>, Engine::Color> parts[] = {
        {_views.headBack, colors->HeadBackColor()},
        {_views.headShine, colors->HeadShineColor()},
        {_views.statusBack, colors->StatusBackColor()},
        {_views.reachedZoneBack, colors->ReachedZoneBackColor()},
        {_views.reachedZoneBackPattern, colors->ReachedZoneBackColor2()},
        {_views.reachedZoneLine, colors->ReachedZoneLineColor()},
        {_views.reachedZoneLine2, colors->ReachedZoneLineColor()},
        {_views.reachedZoneLineDown, colors->ReachedZoneLineColor2()},
        {_views.unlockButtonBack, colors->ReachedZoneLineColor2()},
        {_views.lockedZoneBack, colors->LockedZoneBackColor()},
        {_views.lockedZoneBackPatternUp, colors->LockedZoneBackColor2()},
        {_views.lockedZoneBackPatternDown, colors->LockedZoneBackColor2()},
        {_views.lockedZoneLine1, colors->LockedZoneLineColor()},
        {_views.lockedZoneLine2, colors->LockedZoneLineColor()},
        {_views.lockedZoneShine, colors->LockedZoneShineColor()},
        {_views.bottomBack, colors->BottomBackColor()},
    };
    for (const auto& [graphic, color] : parts) {
        // Each view is optional, so the missing ones are skipped.
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

void PassScreen::ColorStatusCells() {
    if (_passScreenData == nullptr) {
        return;
    }
    const BattlePassSeason& season = Season();
    for (int track = 0; track < static_cast<int>(_statusCells.size()); ++track) {
        // OwnsTrack answers true for track 0, so the extra test keeps the free cell from getting
        // the purchased colour.
        _statusCells[track].SetBackColor(track > 0 && OwnsTrack(season, track)
                                             ? _passScreenData->StatusCellPurchasedBackColor()
                                             : _passScreenData->StatusCellBackColor());
    }
}

void PassScreen::ScrollTo(float y, bool animated) {
    const float content = _views.slotHeight * static_cast<float>(_passSlots.size());
    // Keeps the target between the top and the last full viewport: 30 rows of 200 in a viewport of
    // 1000 stop at 5000. When the content is shorter than the viewport, the limit becomes 0.
    y = std::min(std::max(y, 0.0f), std::max(0.0f, content - _views.viewportHeight));
    // The address of `_scrollY` is the animation's id, so a new scroll stops the running one
    // instead of competing with it for the value.
    Engine::Tweens::Kill(&_scrollY);
    if (!animated) {
        _scrollY = y;
        return;
    }
    Engine::Tweens::To([this] { return _scrollY; }, [this](float value) { _scrollY = value; }, y,
                       kSeasonScrollSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_scrollY);
}

void PassScreen::RefreshUnlockButton() {
    if (!_set) {
        return;
    }
    // With every tier unlocked there is nothing more to buy, and the button goes away.
    _unlockButtonShown = DaysUnlocked() < _set->Days();
    if (_views.unlockButton) {
        _views.unlockButton->SceneObject()->SetActive(_unlockButtonShown);
    }
}

// Opens the dialog for buying the next day and applies the purchase when it reports a payment. The
// dialog takes the price itself; this method only adds the day.
void PassScreen::RunUnlockFlow() {
    if (!_set || IsClosing()) {
        return;
    }
    // Prices are looked up from the unlocked count minus one, so with 3 days unlocked the index is
    // 2.
    const ResourceSet* price =
        GameSettings::Get().GetBattlePassSettings().GetDayUnlockPrice(DaysUnlocked() - 1);
    PassUnlockScreen::Input input;
    // With no price found the input stays empty, and the dialog closes itself at once without a
    // payment.
    if (price != nullptr) {
        input.UnlockPrice = *price;
    }
    PassUnlockScreen::Show(
        "", std::move(input),
        [self = Engine::Ref<PassScreen>::From(this)](const PassUnlockScreen::Result& result) {
            // The dialog answers later, so the screen is checked again before it is touched; a
            // dismissed dialog ends here.
            if (!result.UnlockPaid || !self || self->IsClosing()) {
                return;
            }
            BattlePassSeason& season = self->Season();
            // The day is added before UpdateReachedArea, which reads the new count from the
            // season.
            season.SetAdditionalDaysUnlocked(season.AdditionalDaysUnlocked() + 1);
            self->UpdateReachedArea();
            GameSaveServices::Current().TrackSeasonUnlockDay(self->_set->PassID(),
                                                             self->DaysUnlocked());
        });
}

// Animates the newly unlocked tier. The band starts to grow after 0.15 s, the row turns reached at
// 0.40 s, and the unlock button returns at 0.65 s, just as the band's 0.5 s growth ends.
void PassScreen::UpdateReachedArea() {
    // Hiding the button keeps another day from being bought through it while this animation runs.
    _unlockButtonShown = false;
    if (_views.unlockButton) {
        _views.unlockButton->SceneObject()->SetActive(false);
    }
    // The callbacks capture this count by value, so they keep aiming at the tier this call
    // unlocked.
    const int reached = DaysUnlocked();
    // The sequence and the band growth it starts share this id, so one kill stops both.
    Engine::Tweens::Kill(&_reachedBandHeight);
    Engine::Tweens::Sequence()
        .AppendInterval(0.15f)
        .AppendCallback([this, reached] {
            Engine::Tweens::To([this] { return _reachedBandHeight; },
                               [this](float height) { _reachedBandHeight = height; },
                               _views.reachedBandY
                                   + _views.slotHeight * static_cast<float>(reached),
                               kSeasonBandSeconds)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(&_reachedBandHeight);
        })
        .AppendInterval(0.25f)
        .AppendCallback([this, reached] {
            // The count becomes a row index by taking one off: 4 unlocked days change
            // `_passSlots[3]`. Counts with no row are skipped.
            if (reached > 0 && reached <= static_cast<int>(_passSlots.size())) {
                _passSlots[reached - 1]->SetAsReached(Season());
            }
        })
        .AppendInterval(0.25f)
        .AppendCallback([this] { RefreshUnlockButton(); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_reachedBandHeight);
}

void PassScreen::PremiumStatusWasPurchased(bool isSuperPremium) {
    for (const auto& slot : _passSlots) {
        // Tiers not reached yet stay locked; SetAsReached checks ownership again when their day
        // comes.
        if (slot->Index() < DaysUnlocked()) {
            slot->UnlockButton(isSuperPremium ? 2 : 1);
        }
    }
    ColorStatusCells();
}

// Covers the three ids this screen animates under, then the rows' cells. The callbacks capture the
// screen, so this must run before it goes away.
void PassScreen::KillAllTweens() {
    Engine::Tweens::Kill(&_reachedBandHeight);
    Engine::Tweens::Kill(&_scrollY);
    Engine::Tweens::Kill(&_unlockButtonShown);
    for (const auto& slot : _passSlots) {
        slot->KillTweens();
    }
}

void PassScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // Only the first close gets through, so the cleanup below runs once.
    if (!BeginClosing()) {
        return;
    }
    if (_views.rootContent) {
        _views.rootContent->SetInteractable(false);
    }
    SetInteractable(false);
    if (_ownTrackingData) {
        _ownTrackingData = false;
        PassScreenServices::Current().ResetPurchaseTrackingData();
    }
    // Stops pending callbacks, such as the delayed return of the unlock button, before the base
    // class finishes the close.
    KillAllTweens();
    UIScreen::Close(result);
}

void PassScreen::AddCellButtons(BattlePassScreenSlot& slot) {
    // The tap targets hang under the content root; without one, the cells exist but cannot be
    // tapped through the scene.
    if (!_views.rootContent) {
        return;
    }
    for (int track = 0; track < 3; ++track) {
        // The tap on a tier's reward of a track.
        auto cell = PassScenes::Element(SeasonPassCellName(slot.Index(), track),
                                        _views.rootContent->Transform());
        _clicks.push_back(cell->AddComponent<Engine::UI::Button>()->OnClick.Subscribe(
            [&slot, track] { slot.Button(track).Tap(); }));
    }
}

void PassScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // While the screen is closing or its input is off, the press is swallowed here rather than
    // closing anything.
    if (Interactable() && !IsClosing()) {
        Close(nullptr);
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void PassScreen::OnDestroy() {
    // The animations go first because KillAllTweens walks the rows, which are cleared afterwards.
    KillAllTweens();
    _timer->Dispose();
    _passSlots.clear();
    UIScreen::OnDestroy();
}

// The unlock dialog.

void PassUnlockScreen::Awake() {
    if (_views.closeButton) {
        // Dismissing by the close button or by a tap outside reports a default Result, unlike Pay,
        // which sets UnlockPaid.
        _clicks.push_back(_views.closeButton->OnClick.Subscribe([this] { Close(Result{}); }));
    }
    if (_views.touchBlocker) {
        _clicks.push_back(_views.touchBlocker->OnClick.Subscribe([this] { Close(Result{}); }));
    }
    if (_views.priceButton) {
        _clicks.push_back(_views.priceButton->OnClick.Subscribe([this] { Pay(); }));
    }
}

void PassUnlockScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _input = input;
    // Without a price there is nothing to offer, so the dialog ends unpaid before its entrance
    // starts.
    if (!_input.UnlockPrice) {
        Close(Result{});
        return;
    }
    if (_views.priceText) {
        _views.priceText->SetText(std::to_string(_input.UnlockPrice->Count()));
    }
    // The panel takes input once it has grown in.
    SetInteractable(false);
    Engine::Tweens::Sequence()
        .AppendInterval(kUnlockDialogInSeconds)
        .AppendCallback([this] {
            // A close may begin during the entrance, and input must then stay off.
            if (!IsClosing()) {
                SetInteractable(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Takes the price from the player's storages and closes the dialog as paid. Nothing is taken when
// the balance is too small.
void PassUnlockScreen::Pay() {
    if (IsClosing() || !_input.UnlockPrice) {
        return;
    }
    const ResourceSet& price = *_input.UnlockPrice;
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    // A balance equal to the price is enough: with a price of 50, 50 pays and 49 opens the store.
    // A missing save is treated like too small a balance.
    if (!save || save->GetResourceForPlayer(price.Type()) < price.Count()) {
        PassScreenServices::Current().ShowGemsStore(StoreSource);
        // The dialog stays open behind the store, so the player can come back and press the price
        // again.
        return;
    }
    save->RemoveResourceFromPlayer(price.Type(), price.Count(), PricePlacement);
    Close(Result{.UnlockPaid = true});
}

void PassUnlockScreen::Close(const Result& result) {
    // The first close wins: a later one (the close button after a payment) changes nothing.
    if (!BeginClosing()) {
        return;
    }
    SetInteractable(false);
    // Drops the entrance callback if it is still waiting; the exit sequence then reuses the same
    // id.
    Engine::Tweens::Kill(this);
    // The result is copied into the callback because the caller's object may be gone when it is
    // delivered, 0.2 s later.
    Engine::Tweens::Sequence()
        .AppendInterval(kUnlockDialogOutSeconds)
        .AppendCallback([this, result] { UIScreen::Close(result); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void PassUnlockScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Input is off during the 0.3 s entrance, so a back press in that time is swallowed and the
    // dialog stays.
    if (Interactable() && !IsClosing()) {
        Close(Result{});
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void PassUnlockScreen::OnDestroy() {
    // Both sequences capture this dialog, so neither may fire once it is destroyed.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

}  // namespace Game
