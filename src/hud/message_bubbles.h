#pragma once

// Bubbles over the world, each a pooled product placed over an anchor of the world (projected
// through the tutorial layer's game camera into its factory's rectangle, again after every frame
// while the anchor lives and the point moved):
// - MessageInfo: an info bubble of one of three layouts with an optional icon, a name line and a
//   bold description line; the button layout points the camera at a target. It pops in on game
//   time (not while paused) and hides on real time; its button works only once popped in, and
//   the first button bubbles show a tap hint until the player has pressed one.
// - Message: a story bubble that pops in and types its localized text, one character a frame at
//   most (code points, rich-text tags kept whole), all on real time.
// Their factories: MessageInfoFactory (by layout, with the icon tables by upgrade and animal
// type) and MessageFactory.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/factories/factory.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_animal_type.h"
#include "settings/upgrade_type.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

enum class MessageInfoType : std::int32_t {
    Base = 0,
    Icon = 1,
    BaseButton = 2,
};
RUNTIME_TYPE_NAME(MessageInfoType, "Game.MessageInfoType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MessageInfoType);

// What a button bubble runs: the camera turned to where something is found.
class IMessageFocusAction {
public:
    virtual ~IMessageFocusAction() = default;

    virtual bool InProgress() const = 0;
    virtual void Execute() = 0;
};

struct MessageInfoData {
    using TextFormatter =
        std::function<std::string(const Runtime::CulturePtr&, const std::string&)>;

    std::string NameKey;
    std::string DescriptionKey;
    // Applied to the whole composed text.
    TextFormatter Formatter;
    Engine::Ref<Engine::Sprite> Icon;
    float IconScale = 1;
    std::weak_ptr<IMessageFocusAction> FocusCameraInfoAction;
};

// The bubble's text: the localized name, "\n" when both lines are there, then the description
// between "<b>" and "</b>" (the pair stays even when empty), formatted when a formatter is set
// and the text is not blank. With `keyFallback` a blank localization shows the key itself.
[[nodiscard]] std::string ComposeMessageInfoText(const MessageInfoData& data, bool keyFallback);

// A formatter that puts `value` in place of "{0}"; a localized pattern that cannot be formatted
// is shown as it is, and the fault logged.
[[nodiscard]] MessageInfoData::TextFormatter PlaceholderFormatter(std::string value);

class MessageInfo : public TypedFactoryProduct<MessageInfoType> {
public:
    static constexpr float ShowTime = 0.15f;

    // A shown bubble of the layout over `anchor` (the hero's message anchor when none); none
    // without a factory or a template of the layout.
    static Engine::Ref<MessageInfo> Create(MessageInfoType type, Engine::Transform* anchor,
                                           MessageInfoData data);

    void Initialize(MessageInfoType type, Engine::Transform* anchor, MessageInfoData data);
    void Show();
    // Hides the tutorial hints, disables the button and scales out on real time; then `callback`.
    void Hide(std::function<void()> callback);
    void HideAndDestroy();

    // The description key it shows (the front end's name for it).
    const std::string& Key() const { return _key; }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    const Engine::Ref<Engine::UI::Image>& IconImage() const { return _icon; }

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    Engine::Transform* Anchor() const { return _anchorObject ? _anchor : nullptr; }

    // Scene configuration, before the bubble wakes.
    void SetParts(Engine::Ref<Engine::UI::UIText> text, Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Loomwork::UI::LoomButton> button) {
        _text = std::move(text);
        _icon = std::move(icon);
        _button = std::move(button);
    }

    // The hero's message anchor, used by bubbles created without one; the composition sets it.
    static std::function<Engine::Transform*()>& DefaultAnchor();

    // Raised as a bubble starts showing and as it starts hiding; the headless front end follows.
    static Runtime::Event<const MessageInfo&>& Shown();
    static Runtime::Event<const MessageInfo&>& Hidden();

    template <class Self = MessageInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Field("_text", &Self::_text), Field("_icon", &Self::_icon),
                                         Field("_button", &Self::_button),
                                         Field("_canvasGroup", &Self::_canvasGroup)});
    }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Place();
    void SetButtonEnabled(bool enabled);
    void ShowTipTutorial();
    void MessageClick();

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    // Followed while its object lives.
    Engine::Transform* _anchor = nullptr;
    Engine::Ref<Engine::SceneObject> _anchorObject;
    std::optional<Engine::Vector2> _bubblePosition;
    MessageInfoType _messageInfoType = MessageInfoType::Base;
    std::weak_ptr<IMessageFocusAction> _focusCameraInfoAction;
    std::string _key;
    bool _shown = false;
};

// One row of the factory's icon tables.
template <class T>
struct MessageInfoContainer {
    T Type{};
    Engine::Ref<Engine::Sprite> Icon;

    template <class Self = MessageInfoContainer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_type", &Self::Type),
                          Runtime::Field("_icon", &Self::Icon)};
    }
};

using MessageInfoResourceContainer = MessageInfoContainer<UpgradeType>;
using MessageInfoAnimalContainer = MessageInfoContainer<AIAnimalType>;

class MessageInfoFactory final
    : public TypedFactory<MessageInfoFactory, MessageInfo, MessageInfoType> {
public:
    // The first row's icon of the type, or none.
    Engine::Ref<Engine::Sprite> GetIcon(UpgradeType type) const;
    Engine::Ref<Engine::Sprite> GetIcon(AIAnimalType type) const;

    // Whether the type is in its table, as the table stood at the first question.
    bool IsMessageInfoResourceTypeAvailable(UpgradeType type);
    bool IsMessageInfoResourceTypeAvailable(AIAnimalType type);

    void SetIconTables(std::vector<MessageInfoResourceContainer> upgrades,
                       std::vector<MessageInfoAnimalContainer> animals) {
        _messageInfoResourceContainers = std::move(upgrades);
        _messageInfoAnimalContainers = std::move(animals);
    }

    template <class Self = MessageInfoFactory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactory, Self>(),
            std::tuple{
                Field("_messageInfoResourceContainers", &Self::_messageInfoResourceContainers),
                Field("_messageInfoAnimalContainers", &Self::_messageInfoAnimalContainers)});
    }

private:
    std::vector<MessageInfoResourceContainer> _messageInfoResourceContainers;
    std::vector<MessageInfoAnimalContainer> _messageInfoAnimalContainers;
    std::optional<std::vector<UpgradeType>> _upgradeType;
    std::optional<std::vector<AIAnimalType>> _animalTypes;
};

class Message : public FactoryProduct {
public:
    static constexpr float ShowTime = 0.15f;
    static constexpr float CharacterTime = 0.012f;
    static constexpr const char* HiddenColor = "#f5f3e6";

    // A shown bubble over `anchor` typing the localization of `text`; none without a factory.
    static Engine::Ref<Message> Create(Engine::Transform* anchor, const std::string& text);

    void Initialize(Engine::Transform* anchor, const std::string& text);
    void Show();
    void Hide(std::function<void()> callback);
    void HideAndDestroy();
    // Finishes the pop-in and the typing at once.
    void CompleteAnimation();

    bool AnimationInProgress() const { return _animationInProgress; }

    const std::string& MessageText() const { return _messageText; }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _message; }

    // `text` with everything from the code point `index` on (rich-text tags not counted, never
    // split) in the hidden colour.
    [[nodiscard]] static std::string HiddenFrom(const std::string& text, std::size_t index);

    // Raised as a bubble starts showing (with its key) and as it starts hiding.
    static Runtime::Event<const Message&>& Shown();
    static Runtime::Event<const Message&>& Hidden();

    // The key it was created with.
    const std::string& Key() const { return _key; }

    void SetParts(Engine::Ref<Engine::UI::UIText> message) { _message = std::move(message); }

    template <class Self = Message>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_message", &Self::_message)};
    }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Place();
    Engine::Routine Typing();

    Engine::Ref<Engine::UI::UIText> _message;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Transform* _anchor = nullptr;
    Engine::Ref<Engine::SceneObject> _anchorObject;
    std::string _key;
    std::string _messageText;
    std::string _messageInProgress;
    Engine::RoutineHandle _textRoutine;
    std::optional<Engine::Vector2> _bubblePosition;
    bool _animationInProgress = false;
    bool _typingEnds = false;
};

class MessageFactory final : public Factory<MessageFactory, Message> {
public:
    template <class Self = MessageFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("_template", &Self::Template, &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(MessageInfo, "Game.MessageInfo");
RUNTIME_TYPE_NAME(MessageInfoFactory, "Game.MessageInfoFactory");
RUNTIME_TYPE_NAME(Message, "Game.Message");
RUNTIME_TYPE_NAME(MessageFactory, "Game.MessageFactory");

// The conversions of these components' fields compile once, in message_bubbles.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfo);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MessageInfo);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MessageInfoFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Message);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Message);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MessageFactory);

}  // namespace Game
