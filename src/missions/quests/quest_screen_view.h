#pragma once

// The quest screen as the player sees it: a screen of its own (the scene "QuestScreen") over
// QuestScreen, which decides what it shows. The caption and the info are the sequence's name and
// description keys; "get" takes the quest, "no" and the touch blocker leave it, and on the
// owner's running quest "continue" shows instead of both and leaves it as well. A back press
// leaves it while the screen takes input; on a generated or keeper sequence's running quest
// "cancel" opens the cancel popup, whose answer cancels the quest and closes the screen. The
// result is whether the quest was taken.
//
//     QuestScreenView::Show(QuestScreenView::SceneName, {quest, owner},
//                           [](bool accepted) { ... });

#include <memory>
#include <string>
#include <vector>

#include "missions/quests/quest_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

struct QuestScreenInput {
    QuestScreen::Descriptor Quest;
    // The quest giver's owner id.
    std::string Owner;
};

class QuestScreenView final
    : public Loomwork::UI::UIScreen<QuestScreenView, QuestScreenInput, bool> {
public:
    static constexpr const char* SceneName = "QuestScreen";

    struct Views {
        Engine::Ref<Engine::UI::Button> noButton;
        Engine::Ref<Engine::UI::Button> getButton;
        Engine::Ref<Engine::UI::Button> continueButton;
        // Opens the cancel popup; only on the owner's running generated or keeper quest.
        Engine::Ref<Engine::UI::Button> cancelButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> caption;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> info;
    };

    void SetViews(Views views) { _views = std::move(views); }

    const Views& GetViews() const { return _views; }

    // What the open screen shows; none before it opened.
    const QuestScreen* Shown() const { return _screen.get(); }

    // Once, while open.
    void Close(const bool& accepted) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const QuestScreenInput& input) override;

private:
    std::vector<Runtime::ScopedSubscription> _clicks;
    void Leave();

    Views _views;
    std::unique_ptr<QuestScreen> _screen;
};

RUNTIME_TYPE_NAME(QuestScreenView, "Game.QuestScreenView")

}  // namespace Game
