/*
 * Runs an alert's life. Show stores the context, joins the active alerts and the back-button
 * chain, lets the subclass present itself and then raises the shared event; Close leaves both
 * lists at once and lets the subclass animate out. CommonAlert does the presenting with tweens on
 * unscaled time, and its last closing tween destroys the scene object, so a closed alert stays
 * visible for a moment after it has left the lists.
 */
#include "ui/screens/alert.h"

#include <utility>

#include "platform/engine/scene_references.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork {

namespace {

constexpr float kShadeFadeSeconds = 0.2f;
constexpr float kPanelSeconds = 0.3f;
constexpr float kPanelFadeOutSeconds = 0.35f;
constexpr float kHiddenDrop = 200;

// Keeps red, green and blue, so a fade to or from the result changes only the opacity.
Engine::Color Transparent(Engine::Color color) {
    color.a = 0;
    return color;
}

}  // namespace

// The event is a static that lives as long as the process, so its subscribers have to be dropped
// explicitly at a reset.
RUNTIME_PROCESS_RESET(Game, [] { Alert::Shown().Clear(); });

Runtime::Event<Alert&>& Alert::Shown() {
    static Runtime::Event<Alert&> shown;
    return shown;
}

void Alert::Show(std::shared_ptr<IAlertImpressionContext> context) {
    // The context has to be set first: Options() reads through it without a check, and OnShow,
    // clicks and the back button all use Options().
    _context = std::move(context);
    auto self = std::static_pointer_cast<Alert>(shared_from_this());
    _context->AddActiveAlert(self);
    if (const auto service = UserInputService::Instance()) {
        UserInputServiceExtensions::AddBackButtonHandler(*service, self);
    }
    OnShow();
    // Raised last, so subscribers get an alert that has its context and has already run OnShow.
    Shown().Raise(*this);
}

void Alert::Close() {
    if (_isClosed) {
        return;
    }
    // Set before anything else happens, so a second click during the fade-out returns above, and
    // OnDestroy after the fade does not leave the lists again.
    _isClosed = true;
    Leave();
    OnClose();
}

void Alert::Leave() {
    if (const auto service = UserInputService::Instance()) {
        UserInputServiceExtensions::RemoveBackButtonHandler(
            *service, std::static_pointer_cast<Alert>(shared_from_this()));
    }
    // There is no context when the object is destroyed without ever having been shown.
    if (_context) {
        _context->RemoveActiveAlert(*this);
    }
}

void Alert::OnPointerClick(const Engine::UI::PointerEventData& eventData) {
    (void)eventData;
    if (Options().allowCloseByClick) {
        Close();
    }
}

void Alert::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    if (Options().allowCloseByClick) {
        // The alert holds the press until it leaves the chain right after the walk.
        Close();
    } else {
        BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

std::string Alert::ToString() const {
    return SceneObject()->Name();
}

void Alert::OnDestroy() {
    if (!_isClosed) {
        Leave();
    }
}

void CommonAlert::SetParts(Parts parts) {
    _content = std::move(parts.content);
    _contentCanvasGroup = std::move(parts.contentCanvasGroup);
    _shade = std::move(parts.shade);
    _textView = std::move(parts.textView);
    _localizedText = std::move(parts.localizedText);
    _loadingIndicator = std::move(parts.loadingIndicator);
}

void CommonAlert::ShowText() {
    const AlertOptions& options = Options();
    if (options.localizationKey.empty()) {
        _localizedText->SetCustomText(options.message);
    } else {
        _localizedText->RemoveCustomText();
        _localizedText->SetKey(options.localizationKey, options.message, false);
    }
    _localizedText->UpdateView();
    // An alert without text, such as a bare loading indicator, hides its text object.
    _textView->SceneObject()->SetActive(!_localizedText->Text().empty());
}

void CommonAlert::OnShow() {
    const AlertOptions& options = Options();
    ShowText();
    _loadingIndicator->SetActive(options.showLoadingIndicator);

    // The template's shade colour is remembered before it is made transparent; it is the target of
    // the fade-in and the base of the fade-out in OnClose.
    _shadeColor = _shade->Color();
    if (options.showShade) {
        _shade->SetColor(Transparent(_shadeColor));
        Engine::UI::UiTweens::ToColor(*_shade, _shadeColor, kShadeFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(_shade.Get());
    } else {
        _shade->SetColor(Engine::Color{0, 0, 0, 0});
    }

    _contentCanvasGroup->SetAlpha(0);
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::UI::UiTweens::Fade(*_contentCanvasGroup, 1, kPanelSeconds)
                        .SetEase(Engine::Ease::OutCubic));
    // The timer starts after the fade-in: with a duration of 1, Close runs about 1.3 seconds after
    // Show (0.3 + 1). With 0 or less no callback is added and the alert waits to be closed.
    if (options.duration > 0) {
        sequence.AppendInterval(options.duration);
        sequence.AppendCallback([this] { Close(); });
    }
    // The sequence and the slide below share the content as their id, so OnClose can stop both
    // with one Kill. The link ties the sequence to this alert, whose raw pointer the callback
    // holds.
    sequence.SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_content.Get())
        .SetLink(Engine::Ref<Engine::Object>::From(this));

    Engine::Transform& panel = _content->Transform();
    _visiblePosition = panel.LocalPosition();
    // A panel resting at y = 50 starts at y = -150 and slides up while it fades in. OnClose sends
    // it back to the same point.
    _invisiblePosition = _visiblePosition - Engine::Vector3{0, kHiddenDrop, 0};
    panel.SetLocalPosition(_invisiblePosition);
    Engine::TransformTweens::LocalMove(panel, _visiblePosition, kPanelSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_content.Get());
}

void CommonAlert::OnClose() {
    // Stops the opening tweens and the pending timer first, so that an alert closed halfway
    // through its fade-in is not pulled both ways. The closing tweens then start from wherever the
    // panel and shade are.
    Engine::Tweens::Kill(_shade.Get());
    Engine::Tweens::Kill(_content.Get());
    if (Options().showShade) {
        Engine::UI::UiTweens::ToColor(*_shade, Transparent(_shadeColor), kShadeFadeSeconds)
            .SetEase(Engine::Ease::InCubic)
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    Engine::TransformTweens::LocalMove(_content->Transform(), _invisiblePosition, kPanelSeconds)
        .SetEase(Engine::Ease::InExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled);
    // At 0.35 seconds this is the longest closing tween (the shade takes 0.2, the slide 0.3), so
    // destroying the object on its completion cuts none of them short. A shorter time here would.
    Engine::UI::UiTweens::Fade(*_contentCanvasGroup, 0, kPanelFadeOutSeconds)
        .SetEase(Engine::Ease::InCubic)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .OnComplete([object = SceneObject()] { Engine::Object::Destroy(object.Get()); });
}

RUNTIME_RECORD_CONVERSIONS(CommonAlert)

}  // namespace Loomwork
