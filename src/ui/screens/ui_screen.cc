#include "ui/screens/ui_screen.h"

#include "extensions/sound/haptic_service.h"
#include "extensions/sound/sound_tarnger.h"
#include "host/framework/audio_library.h"
#include "platform/engine/missing_exceptions.h"
#include "platform/engine/resources.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "ui/screens/hud_manager.h"
#include "ui/screens/ui_camera.h"

namespace Loomwork::UI {

UIScreenBase::UIScreenBase()
    : _unloadUnusedAssetsAfterClose(UIScreenLayout::UnloadUnusedAssetsAfterClose()) {}

void UIScreenBase::SetInteractable(bool value) {
    _interactable = value;
    if (_parts.rootCanvasGroup) {
        _parts.rootCanvasGroup->SetInteractable(value);
    } else {
        Runtime::Console::LogWarning(SceneObject()->Name()
                                     + " doesn't have root CanvasGroup! Please, fix!");
    }
}

int UIScreenBase::Order() const {
    return _parts.canvas->SortingOrder();
}

void UIScreenBase::SetOrder(int order) {
    if (!_parts.lockSortingOrder) {
        _parts.canvas->SetSortingOrder(order);
    }
}

float UIScreenBase::PlaneDistance() const {
    return _parts.canvas->PlaneDistance();
}

void UIScreenBase::SetPlaneDistance(float distance) {
    if (!_parts.lockPlaneDistance) {
        _parts.canvas->SetPlaneDistance(distance);
    }
}

Engine::Scene UIScreenBase::Scene() const {
    return _screenHandle ? _screenHandle->Scene() : Engine::Scene();
}

void UIScreenBase::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    (void)args;
}

std::string UIScreenBase::ToString() const {
    return SceneObject()->Name() + " (" + ScreenType()->FullName() + ")";
}

void UIScreenBase::ForceRebuildLayoutImmediate() {
    if (!_parts.canvas) {
        _parts.canvas = SceneObject()->GetComponent<Engine::UI::Canvas>();
    }
    const auto rect = _parts.canvas
                          ? _parts.canvas->SceneObject()->GetComponent<Engine::UI::RectTransform>()
                          : Engine::Ref<Engine::UI::RectTransform>();
    if (!rect) {
        Runtime::Console::LogError("Failed to find canvas of screen '"
                                   + std::string(ScreenType()->Name()) + "' in scene '"
                                   + SceneObject()->Scene().Name() + "'.");
        return;
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIScreenBase::OnEnable() {
    const auto& object = SceneObject();
    if (!_parts.canvas) {
        _parts.canvas = object->GetComponent<Engine::UI::Canvas>();
    }
    if (!_parts.rootCanvasGroup) {
        _parts.rootCanvasGroup = object->GetComponent<Engine::UI::CanvasGroup>();
    }
    // A screen whose scene is still loading takes no taps: its buttons would close or use a
    // screen that is not open yet.
    if (_parts.rootCanvasGroup && !_interactable) {
        _parts.rootCanvasGroup->SetInteractable(false);
    }
    if (_parts.canvas) {
        _parts.canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
        if (const auto& camera = UICamera::Instance()) {
            _parts.canvas->SetWorldCamera(camera->Camera());
        }
    }
    if (!_parts.excludeFromLayout) {
        UIScreenLayout::AddScreen(AsScreen());
    }
}

void UIScreenBase::OnDisable() {
    if (!_parts.excludeFromLayout) {
        UIScreenLayout::RemoveScreen(AsScreen());
    }
}

void UIScreenBase::OnDestroy() {
    _state = ScreenState::Closed;
    Engine::Tweens::Kill(this);
}

void UIScreenBase::PlayOpenedFeedback() const {
    const auto sound = Tarn::SoundTarnger::SoundTarnger::Instance();
    if (sound && !_parts.muteOpenSfx) {
        Engine::Ref<Engine::AudioClip> clip = _parts.openedSfx;
        if (!clip) {
            if (const auto library = AudioLibrary::Instance()) {
                clip = library->DefaultScreenOpening();
            }
        }
        if (clip) {
            sound->PlaySfx(clip, Tarn::SoundTarnger::SoundTarnger::DuckType::MusicOnly);
        }
    }
    // The service ignores None; skipping it spares a host without haptics the lookup.
    if (_parts.openedHaptic != HapticFeedbackType::None) {
        HapticService::Instance()->DoFeedback(_parts.openedHaptic);
    }
}

void UIScreenBase::FinishClose() const {
    if (_unloadUnusedAssetsAfterClose) {
        Engine::Resources::UnloadUnusedAssets();
    }
}

void UIScreenBase::HideTransitShadow() {
    HudManager::Instance()->HideTransitShadow(nullptr, 0);
}

void UIScreenBase::ShowTransitShadow(std::function<void()> then) {
    HudManager::Instance()->ShowTransitShadow(std::move(then), 0);
}

void UIScreenBase::ReportOpenFailure(const std::exception_ptr& error, bool shadowShown) {
    if (shadowShown) {
        HideTransitShadow();
    }
    Runtime::Console::LogException(error);
}

std::exception_ptr UIScreenBase::MissingScreenError(const Engine::Scene& scene) {
    return std::make_exception_ptr(Engine::MissingComponentException(
        "Missing component derived from UIScreen on scene '" + scene.Name() + "'."));
}

std::shared_ptr<IUIScreen> UIScreenBase::AsScreen() {
    return std::static_pointer_cast<UIScreenBase>(shared_from_this());
}

}  // namespace Loomwork::UI
