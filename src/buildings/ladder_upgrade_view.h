#pragma once

// One upgrade row over a ladder of levels from the settings (the gem mines' tracks, a trade
// ship's capacity): the level, a description with the current value in red and the next in
// green (or MAX at the last level), an optional progress bar of the levels reached, and a priced
// button for the next level that is hidden, with a disabled button shown instead, at the last
// level. The saved level and what a purchase raises belong to the row's kind. A purchase is
// paid by the button before the row hears of it; short of the price the not-enough flow starts,
// and its start and end reach the row's HintStarted and HintCompleted.

#include <string>
#include <tuple>
#include <vector>

#include "hud/resource_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"
#include "settings/special_mine_upgrade_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class LadderUpgradeView : public Engine::Behaviour {
public:
    using Levels = std::vector<SettingsRecords::SpecialMineUpgradeSettings>;

    // The description at the last level, or without a ladder.
    static constexpr const char* MaxText = "<color=#f84a58>MAX</color>";

    Runtime::Event<bool> HintStarted;
    Runtime::Event<bool> HintCompleted;

    struct Parts {
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> description = {};
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> levelText = {};
        Engine::Ref<Engine::UI::Image> progressBar = {};
        Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> priceButton = {};
        Engine::Ref<Engine::SceneObject> disabledButton = {};
    };

    void SetParts(Parts parts);

    // The shown level index; the values of it and of the next level, and that level's price.
    int LevelIndex() const { return _idx; }

    float CurrentValue() const { return _currentValue; }

    float NextValue() const { return _nextValue; }

    const ResourceSet& Price() const { return _price; }

    bool IsAtLastLevel() const { return _idx + 1 >= LevelCount(); }

    // Whether the price button takes clicks.
    bool IsPriceButtonEnabled() const;

    // Reads the saved level and shows it with the next level's price.
    void UpdateView();

    // Refreshes the price button's affordability only.
    void UpdateButtonState();

    template <class Self = LadderUpgradeView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_description", &Self::_description),
                          Field("_levelText", &Self::_levelText),
                          Field("_progressbarView", &Self::_progressBar),
                          Field("_priceButtonModule", &Self::_priceButton),
                          Field("_disabledButton", &Self::_disabledButton)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Stores the ladder and the placement of the price, shows the price button, then UpdateView.
    void InitializeLadder(Levels levels, std::string placement);

    // Whether the row has a kind whose level it can read and raise.
    virtual bool HasLevelSource() const = 0;

    // The saved level index; -1 keeps the shown one.
    virtual int ReadLevelIndex() const = 0;

    // Raises the saved level after a paid purchase and reports it.
    virtual void OnPurchased() = 0;

    // Tells the row's listeners, once the row shows the new level.
    virtual void AnnouncePurchase() = 0;

    // The unit after both values ("h" for hours).
    virtual std::string ValueUnit() const { return {}; }

    // The not-enough flow's source.
    virtual std::string NotEnoughSource() const = 0;

    int LevelCount() const { return static_cast<int>(_levels.size()); }

private:
    void Subscribe();
    void Unsubscribe();
    void RedrawDescription();
    void SetPriceButtonShown(bool shown);
    void OnPricePaid();
    void OnNotEnough(ResourceType type, int missing);

    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _levelText;
    Engine::Ref<Engine::UI::Image> _progressBar;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButton;
    Engine::Ref<Engine::SceneObject> _disabledButton;

    Levels _levels;
    std::string _placement;
    int _idx = 0;
    float _currentValue = 0;
    float _nextValue = 0;
    ResourceSet _price;
    Runtime::ScopedSubscription _paid;
    Runtime::ScopedSubscription _notEnough;
};

}  // namespace Game
