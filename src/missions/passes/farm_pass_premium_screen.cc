/*
 * Runs the premium offer screen from loading to closing. Awake wires the closing buttons; OnLoaded
 * stores the input, binds the purchase cell, fills the texts and preview row, then starts a timed
 * entrance that ends by enabling input. Every close made here goes through Close, whose _closing
 * flag lets only the first call through and keeps the entrance from enabling input again. The
 * entrance sequence carries this as its id, which is how Close and OnDestroy stop it.
 */
#include "missions/passes/farm_pass_premium_screen.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

// Adding one to the index puts element 0 a full step after the content has grown in, so it does
// not coincide with the flares.
float FarmPassPremiumScreen::ElementStartSeconds(int index) {
    return ContentInSeconds + static_cast<float>(index + 1) * ElementStep;
}

bool FarmPassPremiumScreen::BenefitShown() const {
    return _views.benefit && _views.benefit->SceneObject()->ActiveSelf();
}

// Returns a reference, so the empty fallback is static and outlives the call.
const std::string& FarmPassPremiumScreen::BenefitText() const {
    static const std::string kNone;
    return _views.benefit ? _views.benefit->Text() : kNone;
}

void FarmPassPremiumScreen::Awake() {
    for (const Engine::Ref<Engine::UI::Button>& button :
         {_views.shade, _views.notNowButton, _views.backButton}) {
        if (button) {
            _clicks.push_back(button->OnClick.Subscribe([this] { Close(nullptr); }));
        }
    }
}

void FarmPassPremiumScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _input = input;
    // The purchase cell needs a handler to bind to; without one the screen closes before any cell
    // or tween is made.
    if (_input.Handler == nullptr) {
        Close(nullptr);
        return;
    }
    _statusCell.Initialize(_input.Handler, _input.Set.PassPremiumIapID(), _views.buyPremium);
    // ButtonShown is read only after Initialize has bound the cell to its handler and product.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.statusCell,
                                                                  _statusCell.ButtonShown());
    if (_views.passName) {
        _views.passName->SetText(_input.Set.GetPassName());
    }
    if (_views.benefit) {
        ShowFarmPassBenefit(*_views.benefit, _input.Set.BenefitSize());
    }
    CreatePreviewCells();
    PlayEntrance();
}

void FarmPassPremiumScreen::CreatePreviewCells() {
    if (!_views.previewRow) {
        return;
    }
    const auto& rewards = _input.Set.PremiumPreviewRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        FarmPassPremiumPreviewCell cell;
        cell.Reward = rewards[i];
        const RewardType type = cell.Reward.RewardType();
        // An outfit or chest gets both outlines, an item only the first, and other reward types
        // neither.
        cell.Outline2 = type == RewardType::Outfit || type == RewardType::Chest;
        cell.Outline1 = cell.Outline2 || type == RewardType::Item;
        cell.Object = Engine::SceneObject::Create("PreviewCell" + std::to_string(i),
                                                  _views.previewRow->Transform());
        Engine::SceneObject::Create("Outline1", cell.Object->Transform())->SetActive(cell.Outline1);
        Engine::SceneObject::Create("Outline2", cell.Object->Transform())->SetActive(cell.Outline2);
        // The row previews what the premium gives, not how much.
        Engine::SceneObject::Create("Count", cell.Object->Transform())->SetActive(false);
        _cells.push_back(std::move(cell));
    }
}

void FarmPassPremiumScreen::PlayEntrance() {
    // Input waits for the whole entrance: the last element is the last to show.
    SetInteractable(false);
    for (const Engine::Ref<Engine::SceneObject>& each : _views.flares) {
        if (each) {
            each->SetActive(false);
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& each : _views.elements) {
        if (each) {
            each->SetActive(false);
        }
    }
    // Unscaled time keeps the entrance at the same pace when the game's time scale changes or is
    // zero.
    Engine::Sequence sequence =
        Engine::Tweens::Sequence().SetId(this).SetTimeMode(Engine::TimeMode::Unscaled);
    if (_views.content) {
        Engine::Transform& content = _views.content->Transform();
        // The tween grows from the current scale to 1, so the content must be at zero first.
        content.SetLocalScale({0, 0, 0});
        sequence.Insert(0, Engine::TransformTweens::Scale(content, 1.0f, ContentInSeconds)
                               .SetEase(Engine::Ease::OutBack));
    }
    sequence.InsertCallback(ContentInSeconds, [this] {
        for (const Engine::Ref<Engine::SceneObject>& each : _views.flares) {
            if (each) {
                each->SetActive(true);
            }
        }
    });
    // Ends up as the last element's start: three elements give 0.35 s, while an empty list leaves
    // 0.2 s, when the content is in.
    float last = ContentInSeconds;
    for (std::size_t i = 0; i < _views.elements.size(); ++i) {
        last = ElementStartSeconds(static_cast<int>(i));
        // Captures its own copy of the reference, so the callback does not depend on the loop
        // index.
        sequence.InsertCallback(last, [element = _views.elements[i]] {
            if (element) {
                element->SetActive(true);
            }
        });
    }
    sequence.InsertCallback(last, [this] {
        if (!_closing) {
            SetInteractable(true);
        }
    });
}

void FarmPassPremiumScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (_closing) {
        return;
    }
    // Set before the remaining steps, so a nested or repeated call returns at once.
    _closing = true;
    SetInteractable(false);
    Engine::Tweens::Kill(this);
    UIScreen::Close(result);
}

void FarmPassPremiumScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // A press during the entrance is suppressed, since input is still off then.
    if (Interactable() && !_closing) {
        Close(nullptr);
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void FarmPassPremiumScreen::OnDestroy() {
    // Covers destruction without a prior Close: the sequence's callbacks capture this and must not
    // run afterwards.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

}  // namespace Game
