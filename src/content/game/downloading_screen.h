#pragma once

// The modal screen that downloads one content key while the player watches: a window over a
// shade with a progress bar and a percentage, an error view with the player's message while an
// attempt failed (back to the bar when the next attempt starts). The player may close it at any
// time; the opener hears whether the content got downloaded.
//
//     DownloadingScreen::WaitForDownloadComplete("Islands/Level3", [](bool downloaded) { ... });

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/service/operation_types.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"

struct DownloadingScreenParameters {
    // Required.
    std::string Key;
    // None: the download is reported under the key.
    std::string Tag;
};

struct DownloadingScreenResult {
    // True only when the download completed and closed the screen.
    bool IsDownloaded = false;
};

class DownloadingScreen final
    : public Loomwork::UI::UIScreen<DownloadingScreen, DownloadingScreenParameters,
                                    DownloadingScreenResult> {
public:
    using Parameters = DownloadingScreenParameters;
    using Result = DownloadingScreenResult;

    // The views of the screen's scene; each may be missing.
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> windowCanvasGroup;
        Engine::Ref<Engine::UI::CanvasGroup> downloadingCanvasGroup;
        Engine::Ref<Engine::UI::CanvasGroup> errorCanvasGroup;
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::Button> backgroundButton;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Image> progressBar;
        Engine::Ref<Engine::UI::UIText> progressValue;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> errorText;

        template <class Self = Views>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("windowCanvasGroup", &Self::windowCanvasGroup),
                              Field("downloadingCanvasGroup", &Self::downloadingCanvasGroup),
                              Field("errorCanvasGroup", &Self::errorCanvasGroup),
                              Field("shade", &Self::shade),
                              Field("backgroundButton", &Self::backgroundButton),
                              Field("closeButton", &Self::closeButton),
                              Field("progressBar", &Self::progressBar),
                              Field("progressValue", &Self::progressValue),
                              Field("errorText", &Self::errorText)};
        }
    };

    // The scene's views.
    template <class Self = DownloadingScreen>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_views", &Self::_views)};
    }

    // Before the screen's object wakes.
    void SetViews(Views views) { _views = std::move(views); }

    // `callback(true)` at once, opening nothing, for an empty key or content that is there (a
    // built-in screen's key counts); otherwise opens the screen and calls back when it closed.
    static void WaitForDownloadComplete(const std::string& key, std::function<void(bool)> callback);

    // Cancels the download and closes once the window has faded and shrunk.
    void Close(const Result& result) override;

    // Not interactable (opening or closing): the press ends here. Otherwise closes.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    // An empty key fails with an argument-null error naming "Key"; nothing is downloaded.
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    class OperationProgressWrapper;

    Runtime::Task<> DownloadAsync(std::string key, std::string tag,
                                  Runtime::CancellationToken token);
    void AnimateIn();

    Views _views;
    std::shared_ptr<Runtime::CancellationTokenSource> _cancellationTokenSource;
    std::shared_ptr<OperationProgressWrapper> _operationProgressWrapper;
    std::vector<Runtime::ScopedSubscription> _closeClicks;
};

RUNTIME_TYPE_NAME(DownloadingScreen, "DownloadingScreen")
RUNTIME_TYPE_NAME(DownloadingScreen::Views, "DownloadingScreen.Views")
// The conversions of the screen's views compile once, in downloading_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DownloadingScreen::Views);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DownloadingScreen);

// Registers the screen's component, which the shipped "DownloadingScreen" scene names.
void RegisterDownloadingScreenComponentTypes();
