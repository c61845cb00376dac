/*
 * Runs the two kinds of speech bubble: MessageInfo, with text, icon and an optional button, and
 * Message, which types its text out letter by letter. For both, Create asks a factory for the
 * bubble and calls Initialize, which stores the anchor and the text and starts Show; LateUpdate
 * then keeps the content on the anchor, and HideAndDestroy shrinks the bubble before destroying
 * it. A bubble's tweens carry the bubble as their id, so Hide can cancel a pop that is still
 * running. Shown and Hidden are static events shared by all bubbles of a kind.
 */
#include "hud/message_bubbles.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <utf8.h>

#include "hud/tutorial_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(MessageInfoType, Base, Icon, BaseButton)

namespace {

using Loomwork::Localization::LocalizationService;

// The localization of a key; before the service is ready, the key itself.
std::string Localize(const std::string& key) {
    const auto& service = LocalizationService::SharedInstance();
    if (!service || !service->IsReady()) {
        return key;
    }
    return service->GetLocalizedString(key);
}

bool IsBlankMessage(const std::string& text) {
    // Empty text counts as blank too, since all_of holds for an empty range. The unsigned char
    // matters: std::isspace is undefined for negative values, which the bytes of UTF-8 text can
    // be.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

Runtime::CulturePtr CurrentCulture() {
    const auto& service = LocalizationService::SharedInstance();
    return service ? service->CurrentCulture() : Runtime::CulturePtr{};
}

// Where the anchor's world point falls in the rectangle of the bubble's parent; none when it is
// behind the camera or off the plane.
std::optional<Engine::Vector2> ProjectAnchor(const Engine::Transform& anchor,
                                             const Engine::Transform& bubble) {
    const Engine::Transform* parent = bubble.Parent();
    // Without a parent, or with one that has no RectTransform, there is no plane to project onto,
    // and FollowAnchor leaves the content where it is.
    if (parent == nullptr) {
        return std::nullopt;
    }
    const Engine::Ref<Engine::UI::RectTransform> area =
        parent->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (!area) {
        return std::nullopt;
    }
    return TutorialController::GameCameraToSurfacePoint(anchor.Position(), area.Get());
}

// Moves the content to the anchor's point when it moved (by a squared distance of 1e-10 or more).
void FollowAnchor(const Engine::Transform& anchor, const Engine::Transform& bubble,
                  Engine::Transform& content, std::optional<Engine::Vector2>& last) {
    const std::optional<Engine::Vector2> point = ProjectAnchor(anchor, bubble);
    // The comparison is with the last point written, not with the last frame's, so a slow drift
    // adds up until it passes the limit of 1e-5 units and is then applied.
    if (!point || (last && (*point - *last).SqrMagnitude() < 1e-10f)) {
        return;
    }
    last = point;
    content.SetLocalPosition({point->x, point->y, 0});
}

// The object that is moved and scaled: the canvas group's own, or the bubble itself when it has no
// group. In that case the pop only scales and does not fade.
Engine::Transform& ContentOf(const Engine::Ref<Engine::UI::CanvasGroup>& group,
                             Engine::Transform& fallback) {
    return group ? group->Transform() : fallback;
}

void HideTutorialHints() {
    if (const Engine::Ref<TutorialController>& controller = TutorialController::Instance()) {
        controller->HideAll();
    }
}

// Scale and alpha together, the pop's way.
void AppendPop(Engine::Sequence& sequence, Engine::Transform& content,
               const Engine::Ref<Engine::UI::CanvasGroup>& group, float to, Engine::Ease ease,
               float time) {
    sequence.Append(Engine::TransformTweens::Scale(content, to, time).SetEase(ease));
    // Join runs the fade alongside the scale just appended; Append would start it only after the
    // scale had ended.
    if (group) {
        sequence.Join(Engine::UI::UiTweens::Fade(*group, to, time).SetEase(ease));
    }
}

void SetPopState(Engine::Transform& content, const Engine::Ref<Engine::UI::CanvasGroup>& group,
                 float value) {
    content.SetLocalScale(Engine::Vector3::One() * value);
    if (group) {
        group->SetAlpha(value);
    }
}

}  // namespace

// The events and the default anchor are function-local statics that outlive the bubbles, so
// subscribers would otherwise carry over past a reset.
RUNTIME_PROCESS_RESET(Game, [] {
    MessageInfo::Shown().Clear();
    MessageInfo::Hidden().Clear();
    MessageInfo::DefaultAnchor() = {};
    Message::Shown().Clear();
    Message::Hidden().Clear();
});

// Puts the name on the first line and the description in bold on the second; the line break is
// left out when either is blank. With keyFallback, a key whose localization is blank is shown
// itself instead of nothing.
std::string ComposeMessageInfoText(const MessageInfoData& data, bool keyFallback) {
    const auto line = [keyFallback](const std::string& key) {
        if (IsBlankMessage(key)) {
            return std::string();
        }
        std::string text = Localize(key);
        return keyFallback && IsBlankMessage(text) ? key : text;
    };
    const std::string name = line(data.NameKey);
    const std::string description = line(data.DescriptionKey);
    const std::string separator = !IsBlankMessage(name) && !IsBlankMessage(description) ? "\n" : "";
    std::string text = name + separator + "<b>" + description + "</b>";
    if (data.Formatter && !IsBlankMessage(text)) {
        // Runs on the joined text, so a placeholder works in the name as well as in the
        // description. The culture is null while there is no localization service.
        text = data.Formatter(CurrentCulture(), text);
    }
    return text;
}

MessageInfoData::TextFormatter PlaceholderFormatter(std::string value) {
    return [value = std::move(value)](const Runtime::CulturePtr&, const std::string& text) {
        try {
            // The pattern is known only at run time, hence fmt::runtime. With the value "5", "Need
            // {0} wood" becomes "Need 5 wood"; "{1}" throws because there is just one argument,
            // and the text is then shown unformatted.
            return fmt::format(fmt::runtime(text), value);
        } catch (const fmt::format_error&) {
            Runtime::Console::LogError("The bubble text \"" + text + "\" is no format pattern.");
            return text;
        }
    };
}

// ---- MessageInfo

Runtime::Event<const MessageInfo&>& MessageInfo::Shown() {
    static Runtime::Event<const MessageInfo&> event;
    return event;
}

Runtime::Event<const MessageInfo&>& MessageInfo::Hidden() {
    static Runtime::Event<const MessageInfo&> event;
    return event;
}

std::function<Engine::Transform*()>& MessageInfo::DefaultAnchor() {
    static std::function<Engine::Transform*()> anchor;
    return anchor;
}

Engine::Ref<MessageInfo> MessageInfo::Create(MessageInfoType type, Engine::Transform* anchor,
                                             MessageInfoData data) {
    const Engine::Ref<MessageInfoFactory>& factory = MessageInfoFactory::Instance();
    // Checked before creating, so a missing template gives a warning and an empty reference, which
    // callers have to expect.
    if (!factory || !factory->GetTemplate(type)) {
        Runtime::Console::LogWarning("MessageInfo: no template for bubbles of type "
                                     + std::string(Runtime::EnumName(type)));
        return {};
    }
    Engine::Ref<MessageInfo> bubble = factory->Create(type, nullptr);
    if (bubble) {
        bubble->Initialize(type, anchor, std::move(data));
    }
    return bubble;
}

void MessageInfo::Awake() {
    if (!_canvasGroup) {
        _canvasGroup = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    }
    if (_button) {
        _button->OnClick.Add(this, &MessageInfo::MessageClick);
    }
}

void MessageInfo::OnDestroy() {
    // The sequences' callbacks hold a plain pointer to the bubble, so none may be left to run
    // after it is gone.
    Engine::Tweens::Kill(this);
    if (_button) {
        _button->OnClick.Remove(this, &MessageInfo::MessageClick);
    }
}

void MessageInfo::Initialize(MessageInfoType type, Engine::Transform* anchor,
                             MessageInfoData data) {
    // Set before Show, because SetButtonEnabled reads the type.
    _messageInfoType = type;
    _focusCameraInfoAction = data.FocusCameraInfoAction;
    if (anchor == nullptr && DefaultAnchor()) {
        anchor = DefaultAnchor()();
    }
    _anchor = anchor;
    // The anchor itself is kept as a plain pointer. Place tests this reference to its object
    // before using that pointer, so a bubble whose anchor has been destroyed stays at its last
    // point.
    _anchorObject = anchor != nullptr ? anchor->SceneObject() : Engine::Ref<Engine::SceneObject>{};
    // Forgetting the last point makes the next placement write the position even if the anchor has
    // not moved.
    _bubblePosition.reset();
    _key = !data.DescriptionKey.empty() ? data.DescriptionKey : data.NameKey;
    if (_icon) {
        _icon->SceneObject()->SetActive(static_cast<bool>(data.Icon));
        if (data.Icon) {
            _icon->SetSprite(data.Icon);
        }
        _icon->Transform().SetLocalScale(Engine::Vector3::One() * data.IconScale);
    }
    if (_text) {
        _text->SetText(ComposeMessageInfoText(data, false));
    }
    Show();
}

void MessageInfo::Place() {
    if (_anchorObject) {
        FollowAnchor(*_anchor, Transform(), ContentOf(_canvasGroup, Transform()), _bubblePosition);
    }
}

void MessageInfo::LateUpdate() {
    Place();
}

void MessageInfo::Show() {
    Engine::Tweens::Kill(this);
    Place();
    Engine::Transform& content = ContentOf(_canvasGroup, Transform());
    SetPopState(content, _canvasGroup, 0);
    // Besides hiding the tutorial hints and disabling the button, this kills every tween with this
    // id, so it has to come before the sequence below is built. Its own shrink runs from 0 to 0
    // during the interval that the new sequence waits out, and the growing starts after that.
    Hide({});
    _shown = true;
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.AppendInterval(ShowTime);
    AppendPop(sequence, content, _canvasGroup, 1, Engine::Ease::OutBack, ShowTime);
    sequence
        .AppendCallback([this] {
            // ShowTipTutorial does nothing unless the button is interactable, so the button is
            // enabled first.
            SetButtonEnabled(true);
            ShowTipTutorial();
        })
        .SetId(this);
    // Raised as the sequence starts, while the bubble is still at scale 0.
    Shown().Raise(*this);
}

void MessageInfo::Hide(std::function<void()> callback) {
    // Without the tutorial layer only the hints are skipped: a bubble asked to go still goes.
    HideTutorialHints();
    SetButtonEnabled(false);
    // Also drops a pending Show, whose last callback would enable the button again.
    Engine::Tweens::Kill(this);
    Engine::Transform& content = ContentOf(_canvasGroup, Transform());
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    AppendPop(sequence, content, _canvasGroup, 0, Engine::Ease::InBack, ShowTime);
    sequence
        .AppendCallback([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void MessageInfo::HideAndDestroy() {
    // Hidden is raised once for each Show. A second call raises nothing; it restarts the shrink
    // with a new Destroy callback in place of the one that was killed.
    if (_shown) {
        _shown = false;
        Hidden().Raise(*this);
    }
    Hide([this] { Destroy(); });
}

void MessageInfo::SetButtonEnabled(bool enabled) {
    // Only bubbles of type BaseButton have their button switched; for the other types it is left
    // as it is.
    if (_messageInfoType == MessageInfoType::BaseButton && _button) {
        _button->SetInteractable(enabled);
    }
}

// Points the click tutorial at the bubble's button. The saved flag is set in MessageClick, not
// here, so the hint comes back with later bubbles until one of them has been clicked.
void MessageInfo::ShowTipTutorial() {
    const auto save = CurrentSaveArea<ExperienceArea>();
    if (!save || save->IsResourceTipTutorialWasShown()
        || _messageInfoType != MessageInfoType::BaseButton || !_button
        || !_button->IsInteractable()) {
        return;
    }
    const Engine::Ref<TutorialController>& controller = TutorialController::Instance();
    if (!controller) {
        return;
    }
    controller->HideAll();
    if (const Engine::Ref<ClickTutorial> click = controller->GetClick(this)) {
        ClickTutorialExtensions::ShowBindedToUiObject(*click, _button->SceneObject(), {0, 60, 0});
    }
}

void MessageInfo::MessageClick() {
    // The action is held weakly, so the bubble does not keep it alive; once it is gone, or while
    // it is in progress, a click does nothing.
    const std::shared_ptr<IMessageFocusAction> action = _focusCameraInfoAction.lock();
    if (_messageInfoType != MessageInfoType::BaseButton || !action || action->InProgress()) {
        return;
    }
    HideTutorialHints();
    if (const auto save = CurrentSaveArea<ExperienceArea>()) {
        save->SetIsResourceTipTutorialWasShown(true);
    }
    action->Execute();
}

// ---- MessageInfoFactory

namespace {

template <class T>
Engine::Ref<Engine::Sprite> FindIcon(const std::vector<MessageInfoContainer<T>>& table, T type) {
    // When a type is listed twice, the first row wins; an unlisted type gives an empty reference.
    for (const MessageInfoContainer<T>& row : table) {
        if (row.Type == type) {
            return row.Icon;
        }
    }
    return {};
}

template <class T>
bool Listed(std::optional<std::vector<T>>& types, const std::vector<MessageInfoContainer<T>>& table,
            T type) {
    // The list is built on the first query and then kept, so later changes to the table are not
    // seen. The optional tells a list not yet built from one built out of an empty table.
    if (!types) {
        types.emplace();
        for (const MessageInfoContainer<T>& row : table) {
            types->push_back(row.Type);
        }
    }
    return std::find(types->begin(), types->end(), type) != types->end();
}

}  // namespace

Engine::Ref<Engine::Sprite> MessageInfoFactory::GetIcon(UpgradeType type) const {
    return FindIcon(_messageInfoResourceContainers, type);
}

Engine::Ref<Engine::Sprite> MessageInfoFactory::GetIcon(AIAnimalType type) const {
    return FindIcon(_messageInfoAnimalContainers, type);
}

bool MessageInfoFactory::IsMessageInfoResourceTypeAvailable(UpgradeType type) {
    return Listed(_upgradeType, _messageInfoResourceContainers, type);
}

bool MessageInfoFactory::IsMessageInfoResourceTypeAvailable(AIAnimalType type) {
    return Listed(_animalTypes, _messageInfoAnimalContainers, type);
}

// ---- Message

Runtime::Event<const Message&>& Message::Shown() {
    static Runtime::Event<const Message&> event;
    return event;
}

Runtime::Event<const Message&>& Message::Hidden() {
    static Runtime::Event<const Message&> event;
    return event;
}

// Keeps the whole text in the string but wraps everything after the first `index` characters in
// the hidden color, so the layout does not shift while typing. Tags do not count as characters.
// Take a three-byte opening tag, "Hi" and a four-byte closing tag: index 1 splits after byte 4,
// while index 2 reaches byte 5 and then takes the closing tag along, to byte 9.
std::string Message::HiddenFrom(const std::string& text, std::size_t index) {
    std::size_t visible = 0;
    auto at = text.begin();
    while (at != text.end() && visible < index) {
        // A "<" that is never closed is no tag; it falls through and counts as an ordinary
        // character.
        if (*at == '<') {
            const auto close = std::find(at, text.end(), '>');
            if (close != text.end()) {
                at = close + 1;
                continue;
            }
        }
        // A broken sequence counts as one character rather than stopping the typing.
        try {
            utf8::next(at, text.end());
        } catch (const utf8::exception&) {
            ++at;
        }
        ++visible;
    }
    // Tags that follow the last shown character stay with it.
    while (at != text.end() && *at == '<') {
        const auto close = std::find(at, text.end(), '>');
        if (close == text.end()) {
            break;
        }
        at = close + 1;
    }
    const auto split = static_cast<std::size_t>(at - text.begin());
    return text.substr(0, split) + "<color=" + HiddenColor + ">" + text.substr(split) + "</color>";
}

Engine::Ref<Message> Message::Create(Engine::Transform* anchor, const std::string& text) {
    const Engine::Ref<MessageFactory>& factory = MessageFactory::Instance();
    if (!factory) {
        Runtime::Console::LogWarning("Message: no bubble factory");
        return {};
    }
    Engine::Ref<Message> bubble = factory->Create(nullptr);
    if (bubble) {
        bubble->Initialize(anchor, text);
    }
    return bubble;
}

void Message::Awake() {
    _canvasGroup = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
}

void Message::OnDestroy() {
    Engine::Tweens::Kill(this);
}

void Message::Initialize(Engine::Transform* anchor, const std::string& text) {
    // Show needs the group at once, so it is looked up here if Awake has not already provided it.
    if (!_canvasGroup) {
        _canvasGroup = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    }
    _anchor = anchor;
    _anchorObject = anchor != nullptr ? anchor->SceneObject() : Engine::Ref<Engine::SceneObject>{};
    _bubblePosition.reset();
    _key = text;
    _messageText = Localize(text);
    Show();
}

void Message::Place() {
    if (_anchorObject) {
        FollowAnchor(*_anchor, Transform(), ContentOf(_canvasGroup, Transform()), _bubblePosition);
    }
}

void Message::LateUpdate() {
    Place();
}

void Message::Show() {
    _animationInProgress = true;
    Place();
    Engine::Transform& content = ContentOf(_canvasGroup, Transform());
    SetPopState(content, _canvasGroup, 0);
    if (_message) {
        _message->SetText(_messageText);
    }
    // Has to precede the new sequence, since it kills everything with this id. When its shrink
    // ends, its callback swaps the full text for the fully hidden form, so the bubble grows at its
    // final size with no letters showing.
    Hide({});
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.AppendInterval(ShowTime);
    AppendPop(sequence, content, _canvasGroup, 1, Engine::Ease::OutBack, ShowTime);
    sequence
        .AppendCallback([this] {
            // Typing begins only when the pop has ended, two ShowTime spans after Show: one
            // waiting and one growing.
            _messageInProgress = _messageText;
            _typingEnds = false;
            _textRoutine = StartRoutine(Typing());
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Shown().Raise(*this);
}

Engine::Routine Message::Typing() {
    // A copy in the coroutine's own frame, so a change of the member between two waits cannot
    // alter the text being typed.
    const std::string text = _messageInProgress;
    const std::size_t length =
        utf8::distance(text.begin(), utf8::find_invalid(text.begin(), text.end()));
    for (std::size_t index = 1; index <= length; ++index) {
        if (_message) {
            _message->SetText(HiddenFrom(text, index));
        }
        // Waits after every step, the last included: with a length of 5, the end comes after five
        // waits. Real time keeps the typing going when the time scale is 0.
        co_yield Engine::WaitForSecondsRealtime{CharacterTime};
    }
    // The end runs from inside the routine: it must only forget it, never stop it.
    _typingEnds = true;
    CompleteAnimation();
}

// Jumps to the fully shown text, whether called by Typing at its end or from outside in the middle
// of it. Once the animation is over, another call only drops the routine handle.
void Message::CompleteAnimation() {
    if (_animationInProgress) {
        Engine::Tweens::Kill(this, true);
        // Tested after the Kill, so that a routine started by the pop's last callback is stopped
        // as well.
        if (!_typingEnds && _textRoutine.IsRunning()) {
            StopRoutine(_textRoutine);
        }
        if (_message) {
            // Nothing is in progress until the pop has ended; the localized text is used before
            // that.
            _message->SetText(_messageInProgress.empty() ? _messageText : _messageInProgress);
        }
        _animationInProgress = false;
    }
    _textRoutine = {};
}

void Message::Hide(std::function<void()> callback) {
    Engine::Tweens::Kill(this);
    Engine::Transform& content = ContentOf(_canvasGroup, Transform());
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    AppendPop(sequence, content, _canvasGroup, 0, Engine::Ease::InBack, ShowTime);
    sequence
        .AppendCallback([this, callback = std::move(callback)] {
            if (_message) {
                _message->SetText(HiddenFrom(_messageText, 0));
            }
            if (callback) {
                callback();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void Message::HideAndDestroy() {
    Hidden().Raise(*this);
    // Cleared so that a later CompleteAnimation neither kills the shrink that ends in Destroy nor
    // brings the text back.
    _animationInProgress = false;
    if (_textRoutine.IsRunning()) {
        // Left running, the routine would go on writing text into the shrinking bubble.
        StopRoutine(_textRoutine);
        _textRoutine = {};
    }
    Hide([this] { Destroy(); });
}

RUNTIME_RECORD_CONVERSIONS(MessageInfo)
ENGINE_COMPONENT_TYPE(MessageInfo)
RUNTIME_RECORD_CONVERSIONS(MessageInfoFactory)
ENGINE_COMPONENT_TYPE(MessageInfoFactory)
RUNTIME_RECORD_CONVERSIONS(Message)
ENGINE_COMPONENT_TYPE(Message)
RUNTIME_RECORD_CONVERSIONS(MessageFactory)
ENGINE_COMPONENT_TYPE(MessageFactory)

}  // namespace Game
