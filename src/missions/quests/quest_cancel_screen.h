#pragma once

// The confirmation popup for cancelling the running quest (the scene "QuestCancelScreen"),
// opened by the quest screen without a callback: cancelling costs a ticket or a rewarded ad, the
// close button and the touch button keep the quest. The screen that asked hears the answer only
// through OnCloseResult, raised after each close with the asking screen, which is compared and
// never followed. The popup fades in on real time and takes input once it stands; a failed or
// skipped ad closes it without cancelling.
//
//     QuestCancelScreen::Show(QuestCancelScreen::SceneName, {this});

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class QuestScreen;
class TicketRewardedVideoButtonModule;

struct QuestCancelScreenInput {
    const QuestScreen* ParentScreen = nullptr;
};

class QuestCancelScreen final
    : public Loomwork::UI::UIScreen<QuestCancelScreen, QuestCancelScreenInput, bool> {
public:
    static constexpr const char* SceneName = "QuestCancelScreen";
    static constexpr const char* AdPlacement = "ad_rewarded_cancel_quest";
    static constexpr const char* TicketPlacement = "cancel_quest_ticket";

    // (the asking screen, whether the quest was cancelled), after each close.
    static Runtime::Event<const QuestScreen*, bool>& OnCloseResult();

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<TicketRewardedVideoButtonModule> cancelQuestButton;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchButton;
        // Shown one after another as the popup opens; inactive ones are skipped.
        std::vector<Engine::Ref<Engine::UI::CanvasGroup>> animatedCanvasGroups;
        // Bounce in after the groups.
        std::vector<Engine::Ref<Engine::UI::RectTransform>> items;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views views) { _views = std::move(views); }

    const Views& GetViews() const { return _views; }

    const QuestScreen* Owner() const { return _owner; }

    // Once, while open and taking input.
    void Close(const bool& isCanceled) override;

protected:
    void Awake() override;
    void OnLoaded(const QuestCancelScreenInput& input) override;
    void OnDestroy() override;

private:
    void OnCancelQuestDone(bool isTicketUsed, bool isRewardedVideoWatched);
    void PrepareElements();
    void AnimateIn();
    void KillElementTweens();

    Views _views;
    const QuestScreen* _owner = nullptr;
    std::vector<Runtime::ScopedSubscription> _clicks;
    Runtime::ScopedSubscription _cancelDone;
    bool _input = false;
};

RUNTIME_TYPE_NAME(QuestCancelScreen, "Game.QuestCancelScreen")

}  // namespace Game
