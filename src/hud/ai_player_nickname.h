#pragma once

// The label over an AI rival that makes it look like another player: a made-up name that
// follows its target plus an offset on the screen, drawn beneath its siblings. Each time it is
// initialised it draws a new name: half the time one of the list's nicknames, otherwise
// "Player " with a number from 9900 to 998999. A missing or inactive target freezes it; disabled,
// it shows nothing.

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class AIPlayerNickname : public FactoryProduct {
public:
    static constexpr std::size_t NicknameCount = 474;

    static const std::array<std::string_view, NicknameCount>& Nicknames();

    // A label from the factory on `target`; none without a factory.
    static Engine::Ref<AIPlayerNickname> Create(Engine::Ref<Engine::SceneObject> target);

    void Initialize(Engine::Ref<Engine::SceneObject> target);

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    void SetParts(Engine::Ref<Engine::UI::UIText> text, Engine::Vector3 offset) {
        _text = std::move(text);
        _offset = offset;
    }

    template <class Self = AIPlayerNickname>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_offset", &Self::_offset)};
    }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Place();

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Vector3 _offset{};
    Engine::Ref<Engine::SceneObject> _target;
};

class AIPlayerNicknameFactory final : public Factory<AIPlayerNicknameFactory, AIPlayerNickname> {
public:
    template <class Self = AIPlayerNicknameFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("_template", &Self::Template, &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(AIPlayerNickname, "Game.AIPlayerNickname");
RUNTIME_TYPE_NAME(AIPlayerNicknameFactory, "Game.AIPlayerNicknameFactory");

// The conversions of these components' fields compile once, in ai_player_nickname.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIPlayerNickname);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AIPlayerNickname);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIPlayerNicknameFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AIPlayerNicknameFactory);

}  // namespace Game
