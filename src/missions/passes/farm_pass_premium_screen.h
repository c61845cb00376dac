#pragma once

// The farm pass's premium screen, opened from the farm pass screen when the settings use it: the
// pass name, the premium's benefit ("12.5%", hidden without one), the preview row of the pass's
// premium rewards and the purchase cell bound to the farm pass screen. The content grows in,
// then its flares and elements follow one after another; the shade, "not now" and the back
// button close it.
//
//     FarmPassPremiumScreen::Show(FarmPassPremiumScreen::Input{&farmPassScreen, set});

#include <string>
#include <utility>
#include <vector>

#include "missions/passes/farm_pass_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/reward_settings.h"
#include "settings/pass_settings.h"
#include "ui/screens/ui_screen.h"

namespace Game {

struct FarmPassPremiumScreenInput {
    // The open farm pass screen, told of a purchase made here.
    IFarmPassStatusCellHandler* Handler = nullptr;
    FarmPassSet Set;
};

// One premium reward of the preview row; its count stays hidden.
struct FarmPassPremiumPreviewCell {
    RewardSettings Reward;
    Engine::Ref<Engine::SceneObject> Object;
    // The first outline marks an outfit, equipment or chest, the second an outfit or chest.
    bool Outline1 = false;
    bool Outline2 = false;
};

class FarmPassPremiumScreen final
    : public Loomwork::UI::UIScreen<FarmPassPremiumScreen, FarmPassPremiumScreenInput> {
public:
    using Input = FarmPassPremiumScreenInput;

    static constexpr float ContentInSeconds = 0.2f;
    static constexpr float ElementStep = 0.05f;

    struct Views {
        Engine::Ref<Engine::UI::Button> shade;
        Engine::Ref<Engine::UI::Button> notNowButton;
        Engine::Ref<Engine::UI::Button> backButton;
        Engine::Ref<Engine::UI::UIText> passName;
        // "{0}%" of the pass's benefit size.
        Engine::Ref<Engine::UI::UIText> benefit;
        Engine::Ref<Engine::SceneObject> content;
        // Lit once the content has grown in.
        std::vector<Engine::Ref<Engine::SceneObject>> flares;
        // Shown one after another after the content (ElementStartSeconds).
        std::vector<Engine::Ref<Engine::SceneObject>> elements;
        // Where the preview cells are made.
        Engine::Ref<Engine::SceneObject> previewRow;
        // The purchase cell's object, shown while the premium can be bought, and its buy button.
        Engine::Ref<Engine::SceneObject> statusCell;
        Engine::Ref<Engine::UI::Button> buyPremium;
    };

    void SetViews(Views views) { _views = std::move(views); }

    // When element `index` starts to show: 0.25 s, 0.30 s, 0.35 s...
    [[nodiscard]] static float ElementStartSeconds(int index);

    [[nodiscard]] const FarmPassSet& Set() const { return _input.Set; }

    [[nodiscard]] bool BenefitShown() const;

    [[nodiscard]] const std::string& BenefitText() const;

    [[nodiscard]] const std::vector<FarmPassPremiumPreviewCell>& PreviewCells() const {
        return _cells;
    }

    FarmPassStatusCell& StatusCell() { return _statusCell; }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    void CreatePreviewCells();
    void PlayEntrance();

    Views _views;
    Input _input;
    FarmPassStatusCell _statusCell;
    std::vector<FarmPassPremiumPreviewCell> _cells;
    bool _closing = false;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(FarmPassPremiumScreen, "Game.FarmPassPremiumScreen");

}  // namespace Game
