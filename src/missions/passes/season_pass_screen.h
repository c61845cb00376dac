#pragma once

// The season pass screen: the season's daily tiers, each with its free, premium and super
// premium reward cells; every day since the start reaches the next tier, and the next tier can
// be bought early with gems through the unlock dialog. A reward is claimable once its tier is
// reached on a track the player owns; a track bought while the screen is open unlocks the cells
// of the reached tiers at once.
//
//     PassScreen::Show("", PassScreen::Parameters{season, &set});

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "missions/passes/pass_screen_slot_button.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"
#include "settings/pass_settings.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

class BattlePassSeason;

// The screen a season pass status cell reports to.
class BattlePassStatusCellHandler {
public:
    virtual ~BattlePassStatusCellHandler() = default;

    virtual void PremiumStatusWasPurchased(bool isSuperPremium) = 0;
    virtual BattlePassSeason& Season() = 0;
    virtual const std::string& SeasonID() const = 0;
};

class BattlePassScreenSlotButton final : public PassScreenSlotButton {
public:
    static constexpr const char* RewardEventName = "season_get_rewards";

    std::string RewardReceivedAnalyticsEvent() const override { return RewardEventName; }

    std::string ResourceReceivedPlacement() const override { return "battle_pass_slot"; }

    std::string NotAvailableKey() const override { return "active_day_not_reached_key"; }

    std::string BuyPremKey() const override { return "farm_pass_unlock_key"; }
};

// One track's cell of the header: its name and the crown while the track is owned.
class BattlePassStatusCell {
public:
    void Initialize(BattlePassStatusCellHandler* handler, bool isSuperPremium,
                    std::string productId, std::string nameKey);

    const std::string& NameKey() const { return _nameKey; }

    bool CrownShown() const { return _crownShown; }

    // The back's colour from the pass's colour set; none keeps the designer's colour.
    const std::optional<Engine::Color>& BackColor() const { return _backColor; }

    void SetBackColor(const Engine::Color& color) { _backColor = color; }

    // The player acquired the cell's track while the screen is open.
    void GiveReward();

private:
    BattlePassStatusCellHandler* _handler = nullptr;
    bool _isSuperPremium = false;
    std::string _productId;
    std::string _nameKey;
    bool _crownShown = false;
    std::optional<Engine::Color> _backColor;
};

// One tier: its number and its cells by track (0 free, 1 premium, 2 super premium).
class BattlePassScreenSlot {
public:
    BattlePassScreenSlot() = default;
    BattlePassScreenSlot(const BattlePassScreenSlot&) = delete;
    BattlePassScreenSlot& operator=(const BattlePassScreenSlot&) = delete;
    ~BattlePassScreenSlot();

    // Makes the owner mark of the tier's outfit cell on track `track`.
    using OwnerMarkMaker = std::function<Engine::Ref<OutfitOwnerIconSelector>(int track)>;

    // The free cells take their colours from `colors` (the pass's colour set), and so do the
    // reached backs; each outfit cell gets a mark from `ownerMark`, when given.
    void Initialize(int index, const SettingsRecords::BattlePassSet& set, BattlePassSeason& season,
                    const SettingsRecords::PassScreenData* colors,
                    const OwnerMarkMaker& ownerMark = {});

    int Index() const { return _index; }

    const std::string& NumberText() const { return _numberText; }

    bool ReachedBackShown() const { return _reachedBack; }

    // The two reached backs' colours once the tier is reached.
    const std::optional<std::pair<Engine::Color, Engine::Color>>& ReachedBackColors() const {
        return _reachedBackColors;
    }

    BattlePassScreenSlotButton& Button(int track) { return *_buttons.at(track); }

    const BattlePassScreenSlotButton& Button(int track) const { return *_buttons.at(track); }

    // Marks every cell reached and unlocks the free one and the owned tracks' ones.
    void SetAsReached(const BattlePassSeason& season);

    // A locked cell of track `track` becomes claimable (no flare).
    void UnlockButton(int track);

    void KillTweens();

private:
    void TakeReward(PassScreenSlotButton& button);
    void ShowReachedBack();

    int _index = 0;
    std::string _passId;
    BattlePassSeason* _season = nullptr;
    std::string _numberText;
    bool _reachedBack = false;
    const SettingsRecords::PassScreenData* _colors = nullptr;
    std::optional<std::pair<Engine::Color, Engine::Color>> _reachedBackColors;
    std::vector<std::unique_ptr<BattlePassScreenSlotButton>> _buttons;
};

struct PassScreenParameters {
    std::shared_ptr<BattlePassSeason> Season;
    const SettingsRecords::BattlePassSet* Set = nullptr;
};

class PassScreen final : public Loomwork::UI::UIScreen<PassScreen, PassScreenParameters>,
                         public BattlePassStatusCellHandler {
public:
    using Parameters = PassScreenParameters;

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> rootContent;
        Engine::Ref<Engine::UI::Button> backButton;
        Engine::Ref<Engine::UI::Button> unlockButton;
        // Shows the season's number among the passes.
        Engine::Ref<Engine::UI::UIText> seasonNumberText;
        // Shows the time left in the season.
        Engine::Ref<Loomwork::Timer::TimerView> timerView;
        float slotHeight = 200;
        float viewportHeight = 1200;
        // The reached band's authored anchored Y.
        float reachedBandY = 0;
        // The parts the pass's colour set colours.
        Engine::Ref<Engine::UI::Graphic> headBack;
        Engine::Ref<Engine::UI::Graphic> headShine;
        Engine::Ref<Engine::UI::Graphic> statusBack;
        Engine::Ref<Engine::UI::Graphic> reachedZoneBack;
        Engine::Ref<Engine::UI::Graphic> reachedZoneBackPattern;
        Engine::Ref<Engine::UI::Graphic> reachedZoneLine;
        Engine::Ref<Engine::UI::Graphic> reachedZoneLine2;
        Engine::Ref<Engine::UI::Graphic> reachedZoneLineDown;
        Engine::Ref<Engine::UI::Graphic> unlockButtonBack;
        Engine::Ref<Engine::UI::Graphic> lockedZoneBack;
        Engine::Ref<Engine::UI::Graphic> lockedZoneBackPatternUp;
        Engine::Ref<Engine::UI::Graphic> lockedZoneBackPatternDown;
        Engine::Ref<Engine::UI::Graphic> lockedZoneLine1;
        Engine::Ref<Engine::UI::Graphic> lockedZoneLine2;
        Engine::Ref<Engine::UI::Graphic> lockedZoneShine;
        Engine::Ref<Engine::UI::Graphic> bottomBack;
    };

    void SetViews(Views views) { _views = std::move(views); }

    // The reached tiers: the whole days since the start plus 1 plus the bought days, and the
    // same within the tiers.
    int DaysUnlocked() const;
    int DaysUnlockedWithEntries() const;

    const std::vector<std::unique_ptr<BattlePassScreenSlot>>& Slots() const { return _passSlots; }

    BattlePassScreenSlot& Slot(int index) { return *_passSlots.at(index); }

    BattlePassStatusCell& StatusCell(int track) { return _statusCells.at(track); }

    const std::string& SeasonNumberText() const { return _seasonNumber; }

    bool UnlockButtonShown() const { return _unlockButtonShown; }

    float ReachedBandHeight() const { return _reachedBandHeight; }

    float ScrollY() const { return _scrollY; }

    // The countdown to the season's end, on the device's clock.
    const Loomwork::Timer::TimerController& Timer() const { return *_timer; }

    // Opens the unlock dialog for the next tier; a paid day is counted and reaches its row.
    void RunUnlockFlow();

    // BattlePassStatusCellHandler.
    void PremiumStatusWasPurchased(bool isSuperPremium) override;

    BattlePassSeason& Season() override { return *_parameters.Season; }

    const std::string& SeasonID() const override { return _set->PassID(); }

    // The pass shown; none before the screen opened.
    const SettingsRecords::BattlePassSet* Set() const { return _set ? &*_set : nullptr; }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void ScrollTo(float y, bool animated);
    void UpdateReachedArea();
    void RefreshUnlockButton();
    void KillAllTweens();
    void ApplyColors();
    void ColorStatusCells();
    // A button per reward of the tier, under the content, for the player's taps.
    void AddCellButtons(BattlePassScreenSlot& slot);

    Views _views;
    Parameters _parameters;
    std::optional<SettingsRecords::BattlePassSet> _set;
    // The colour set of the pass's colour; none keeps the designer's colours.
    const SettingsRecords::PassScreenData* _passScreenData = nullptr;
    std::vector<std::unique_ptr<BattlePassScreenSlot>> _passSlots;
    std::vector<BattlePassStatusCell> _statusCells = std::vector<BattlePassStatusCell>(3);
    std::string _seasonNumber;
    bool _unlockButtonShown = false;
    float _reachedBandHeight = 0;
    float _scrollY = 0;
    // The screen took the purchase tracking context and gives it back when it closes.
    bool _ownTrackingData = false;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer =
        std::make_shared<Loomwork::Timer::TweenTimerController>();
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(PassScreen, "Game.PassScreen");

// The dialog that sells the next tier of the season pass for its price. Its first close wins:
// a paid day cannot be lost to a close that follows while the dialog is closing.
struct PassUnlockScreenInput {
    std::optional<ResourceSet> UnlockPrice;
};

struct PassUnlockScreenResult {
    bool UnlockPaid = false;
};

class PassUnlockScreen final
    : public Loomwork::UI::UIScreen<PassUnlockScreen, PassUnlockScreenInput,
                                    PassUnlockScreenResult> {
public:
    using Input = PassUnlockScreenInput;
    using Result = PassUnlockScreenResult;

    static constexpr const char* PricePlacement = "Passs_unlock_screen";
    static constexpr const char* StoreSource = "pass_unlock_screen";

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> panel;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::Button> priceButton;
        // Shows the price's count.
        Engine::Ref<Engine::UI::UIText> priceText;
    };

    void SetViews(Views views) { _views = std::move(views); }

    // The price button: pays when the player's storages hold the price, else opens the store.
    void Pay();

    void Close(const Result& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    Views _views;
    Input _input;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(PassUnlockScreen, "Game.PassUnlockScreen");

}  // namespace Game
