#pragma once

// The choice between the device's save and the cloud save when they differ, and its warning.
//
// The selection shows the later save (a higher island level, else a later time; a full tie
// favours the cloud save) and the earlier one; keeping the later one is one press, keeping the
// earlier one asks the warning first, whose decline leaves the choice open. The back button does
// nothing on the selection and declines the warning. The answer (true: the cloud save) reaches
// the opener's OnChosen once: a selection that ends without a choice answers false. Both screens
// open and close on real time, the tutorial hidden behind them.

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "game/liveops/cloud_save_screens.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

// One save's level, date and time.
class SavePreview final : public Engine::Behaviour {
public:
    // The level in "lv_key", the date and time in the invariant short forms, in local time.
    void Initialize(const SavePreviewData& data);

    template <class Self = SavePreview>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_levelText", &Self::_levelText),
                          Field("_dateText", &Self::_dateText),
                          Field("_timeText", &Self::_timeText)};
    }

private:
    Engine::Ref<Engine::UI::UIText> _levelText;
    Engine::Ref<Engine::UI::UIText> _dateText;
    Engine::Ref<Engine::UI::UIText> _timeText;
};

RUNTIME_TYPE_NAME(SavePreview, "Game.SavePreview");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SavePreview);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SavePreview);

// The opening and closing both screens share: the shade, the root group and its scale; the
// group takes input once it is in.
template <class TScreen, class TInput>
class SaveChoiceWindow : public Loomwork::UI::UIScreen<TScreen, TInput, bool> {
protected:
    using Base = Loomwork::UI::UIScreen<TScreen, TInput, bool>;

    // Non-interactive, in front at `order` and `distance`, then in.
    void Open(int order, float distance);
    // Out, then `done` and the framework's close with `result`; once.
    void CloseAnimated(bool result, std::function<void()> done);
    void OnDestroy() override;

    // The scene's shade and root group.
    virtual const Engine::Ref<Engine::UI::Image>& Shade() const = 0;
    virtual const Engine::Ref<Engine::UI::CanvasGroup>& Root() const = 0;
};

struct SaveSelectionInput {
    SavePreviewData LocalSave;
    SavePreviewData CloudSave;
    std::function<void(bool cloud)> OnChosen;
};

class SaveSelectionScreen final : public SaveChoiceWindow<SaveSelectionScreen, SaveSelectionInput> {
public:
    static constexpr const char* SceneName = "SaveSelectionScreen";
    static constexpr int SortingOrder = 50;
    static constexpr float Distance = 400;

    // Below 0: the device save is the later one; else the cloud save.
    [[nodiscard]] static int CompareSaves(const SavePreviewData& local,
                                          const SavePreviewData& cloud);

    const SavePreviewData& LaterSave() const { return _laterSave; }

    // Closes at once without answering (the sync that asked was cancelled).
    void Dismiss();

    void Close(const bool& cloud) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = SaveSelectionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_root", &Self::_root),
                          Field("_earlierPreview", &Self::_earlierPreview),
                          Field("_laterPreview", &Self::_laterPreview),
                          Field("_earlierButton", &Self::_earlierButton),
                          Field("_laterButton", &Self::_laterButton)};
    }

protected:
    void OnLoaded(const SaveSelectionInput& input) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

    const Engine::Ref<Engine::UI::CanvasGroup>& Root() const override { return _root; }

private:
    void Answer(bool cloud);
    void ChooseEarlier();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<SavePreview> _earlierPreview;
    Engine::Ref<SavePreview> _laterPreview;
    Engine::Ref<Loomwork::UI::LoomButton> _earlierButton;
    Engine::Ref<Loomwork::UI::LoomButton> _laterButton;

    SavePreviewData _earlierSave;
    SavePreviewData _laterSave;
    std::function<void(bool)> _onChosen;
    // What the selection's analytics report besides the saves: the account when it opened.
    std::optional<std::string> _trackedUserId;
    bool _localLater = false;
    bool _warningOpen = false;
    Runtime::ScopedSubscription _earlier;
    Runtime::ScopedSubscription _later;
};

RUNTIME_TYPE_NAME(SaveSelectionScreen, "Game.SaveSelectionScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SaveSelectionScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SaveSelectionScreen);

// Asks whether to keep the earlier save: true to accept.
class SaveSelectionWarningScreen final
    : public SaveChoiceWindow<SaveSelectionWarningScreen, Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "SaveSelectionWarningScreen";
    static constexpr int SortingOrder = 51;
    static constexpr float Distance = 390;

    void Close(const bool& accepted) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = SaveSelectionWarningScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade), Field("_root", &Self::_root),
                          Field("_acceptButton", &Self::_acceptButton),
                          Field("_declineButton", &Self::_declineButton)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& input) override;

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

    const Engine::Ref<Engine::UI::CanvasGroup>& Root() const override { return _root; }

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Loomwork::UI::LoomButton> _acceptButton;
    Engine::Ref<Loomwork::UI::LoomButton> _declineButton;
    Runtime::ScopedSubscription _accept;
    Runtime::ScopedSubscription _decline;
};

RUNTIME_TYPE_NAME(SaveSelectionWarningScreen, "Game.SaveSelectionWarningScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SaveSelectionWarningScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SaveSelectionWarningScreen);

}  // namespace Game
