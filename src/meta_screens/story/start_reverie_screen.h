#pragma once

// The story dialog: a conversation over the game, one bubble at a time, each said by a
// character on the left or the right; a tap anywhere goes on, and the dialog closes itself after
// the last line. A tap during the opening delay counts for the first line. Behind the bubbles
// the game shows blurred, drawn once the opening delay is over. The screen also owns
// the two conversations the story opens itself: the opening reverie and the story after the
// princess escaped, each shown once per save.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/start_reverie_message.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class BluredBackgroundImage;
class ChatLog;

struct StartReverieParameters {
    // Real seconds before the first line.
    float Delay = 0;
    std::vector<StartReverieMessage> Messages;
};

class StartReverieScreen final
    : public Loomwork::UI::UIScreen<StartReverieScreen, StartReverieParameters,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "StartReverieScreen";
    // The opening delay of the story's own conversations.
    static constexpr float kStoryDelay = 0.8f;

    // Opens the dialog; `closed` runs once when it closes, or when it goes without closing (a
    // scene reload).
    static void Show(StartReverieParameters parameters, std::function<void()> closed);

    // After the island "Level" loaded: the story after the princess escaped, when due.
    static void ShowIfRequired(const std::string& triggerSceneName);
    // Once per save, after the princess escaped; marked shown as the dialog starts loading.
    static void TryShowAfterCrakenBoss();
    // Once per save with the intro's switch on; marked shown as it starts loading, or at once
    // when the switch is off. `callback` runs when the dialog closes, or at once.
    static void TryShowStartReverie(std::function<void()> callback);

    static std::vector<StartReverieMessage> StartReverieMessages();
    static std::vector<StartReverieMessage> AfterCrakenBossMessages();

    // Each line as its bubble is posted, with its key (for the front end).
    static Runtime::Event<const StartReverieMessage&>& MessagePosted();

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    const Engine::Ref<BluredBackgroundImage>& Background() const { return _background; }

    template <class Self = StartReverieScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasBack", &Self::_canvasBack),
                          Field("_background", &Self::_background),
                          Field("_chatLog", &Self::_chatLog), Field("_button", &Self::_button),
                          Field("_tapToNextText", &Self::_tapToNextText)};
    }

protected:
    // The dialog opens without the screens' opening sound and haptic.
    void Awake() override;
    void OnLoaded(const StartReverieParameters& parameters) override;
    // Kills the tweens; a dialog that goes without closing gives the HUD its shadow back and
    // runs its opener's callback.
    void OnDestroy() override;

private:
    Engine::Routine RunMessages(StartReverieParameters parameters);
    void SetTransitShadow(bool enabled);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasBack;
    Engine::Ref<BluredBackgroundImage> _background;
    Engine::Ref<ChatLog> _chatLog;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::UIText> _tapToNextText;
    bool _next = false;
    bool _closed = false;
    bool _shadowOff = false;
    Runtime::ScopedSubscription _buttonClick;
};

RUNTIME_TYPE_NAME(StartReverieScreen, "Game.StartReverieScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StartReverieScreen);

// Registers the story dialog's component types, so that scene files can name them.
void RegisterStoryComponentTypes();

}  // namespace Game
