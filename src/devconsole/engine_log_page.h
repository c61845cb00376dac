#pragma once

// The console's page of the engine's log: one line per record (time, message, first relevant
// stack line), coloured and iconed by kind, at most 256 lines (the oldest line is reused), a
// filter of error kinds (errors, asserts, exceptions), warnings and info, counts of everything
// received since the last clear in the filter buttons and, for errors and warnings, in two
// overlay counters that slide out whenever one arrives. Records come from the current
// LogRecordsCache, 256 a frame, so what the start-up logged shows once the page is built.
// Autoscroll follows the newest line until the list is touched or its button is switched off;
// scrolling back to the bottom-left turns it on again. A line's click opens its details, whose
// copy puts the whole record on the clipboard. The toolbar's "Log" shows or hides the overlay,
// kept across runs under "EngineLogOverlay.Visible".

#include <memory>
#include <string>

#include "devconsole/console_page.h"
#include "devconsole/log_records_cache.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class NestedScrollRect;
class ToolbarToggleButton;

class EngineLogUtils {
public:
    EngineLogUtils() = delete;

    static constexpr int MaxMessageLength = 15000;
    static constexpr const char* TruncatedMarker = "<truncated>";

    // "<color=red>" for the error kinds, "<color=yellow>" for warnings, empty otherwise.
    static std::string GetRichTextColorTag(Runtime::LogType type);
    // "Error", "Assert", "Warning", "Info", "Exception"; another value as its number.
    static std::string GetRecordTypeName(Runtime::LogType type);
    // Longer than 15000 characters (counted as the platform's strings count them, never
    // splitting a character): the first 14989 and "<truncated>".
    static std::string TruncateMessageIfRequired(const std::string& message);
    // The first non-empty line that is not the log function's own frame, or empty.
    static std::string GetTopMethodFromStackTrace(const std::string& stackTrace);
    // The time of day, "HH:mm:ss".
    static std::string FormatTime(const Runtime::DateTime& time);
    // What a line shows.
    static std::string LineText(const LogRecord& record);
    // What the details' copy puts on the clipboard.
    static std::string CopyText(const LogRecord& record);
};

// Bit sets over the record kinds (bit 1 << kind).
inline constexpr int ErrorRecordMask = 19;
inline constexpr int WarningRecordMask = 4;
inline constexpr int InfoRecordMask = 8;

// One line of the list.
class LogRecordView final : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    static constexpr float LineHeight = 40;
    static constexpr float TextLeftInset = 40;

    // A line under `parent`.
    static Engine::Ref<LogRecordView> Create(Engine::Transform& parent);

    const LogRecord& Record() const { return _record; }

    void SetRecord(LogRecord record);

    const std::string& Text() const;

    // Tinted by the record's kind with the console's built-in data (InternalResources).
    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    Runtime::Event<LogRecordView&> Click;

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

private:
    void UpdateView();
    void UpdateLayout();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _text;
    LogRecord _record;
};

RUNTIME_TYPE_NAME(LogRecordView, "Halden.DevConsole.EngineLog.LogRecordView")

// A badge that slides out of the overlay's left edge with a count, and a marker that stays once
// a count above 0 was shown, until the next clear.
class OverlayCounter final : public Engine::Behaviour {
public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float HoldSeconds = 1;

    // A counter under `parent`, its badge at height `y`.
    static Engine::Ref<OverlayCounter> Create(const char* name, Engine::Transform& parent, float y);

    void Init();
    void Show(int value);
    void Clear();

    bool MarkerVisible() const;
    bool BadgeVisible() const;
    const std::string& BadgeText() const;

private:
    Engine::Routine ShowRoutine(int value);
    Engine::Vector2 CollapsedPosition() const;

    Engine::Ref<Engine::UI::RectTransform> _indicator;
    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Vector2 _expandedPosition;
    Engine::RoutineHandle _showRoutine;
};

RUNTIME_TYPE_NAME(OverlayCounter, "Halden.DevConsole.EngineLog.OverlayCounter")

class EngineLogOverlay final : public IConsoleOverlayWidget {
public:
    EngineLogOverlay();
    ~EngineLogOverlay() override;
    EngineLogOverlay(const EngineLogOverlay&) = delete;
    EngineLogOverlay& operator=(const EngineLogOverlay&) = delete;

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override { return _rect; }

    bool Visible() const override;
    void SetVisible(bool visible) override;

    void Init();

    OverlayCounter& ErrorsCounter() const { return *_errorsCounter; }

    OverlayCounter& WarningsCounter() const { return *_warningsCounter; }

private:
    Engine::Ref<Engine::UI::RectTransform> _rect;
    Engine::Ref<OverlayCounter> _errorsCounter;
    Engine::Ref<OverlayCounter> _warningsCounter;
};

// The panel of one record's details over the list.
class LogRecordDetailsView final : public Engine::Behaviour,
                                   public Engine::UI::IPointerClickHandler {
public:
    static Engine::Ref<LogRecordDetailsView> Create(Engine::Transform& parent);

    void Show(const LogRecord& record);
    void Hide();

    bool IsShown() const;

    const std::string& TypeText() const { return _type; }

    const std::string& TimeText() const { return _time; }

    const std::string& MessageText() const { return _message; }

    const std::string& StackTraceText() const { return _stackTrace; }

    // The copy button: the record on the clipboard.
    void Copy() const;

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

private:
    LogRecord _record;
    std::string _type;
    std::string _time;
    std::string _message;
    std::string _stackTrace;
};

RUNTIME_TYPE_NAME(LogRecordDetailsView, "Halden.DevConsole.EngineLog.LogRecordDetailsView")

class EngineLogConsolePage final : public ConsolePage {
public:
    static constexpr int Capacity = 256;
    static constexpr const char* OverlayVisibleKey = "EngineLogOverlay.Visible";

    enum class AutoscrollMode {
        Enabled = 0,
        DisabledByButton = 1,
        DisabledByScroll = 2
    };

    EngineLogConsolePage();
    ~EngineLogConsolePage() override;

    bool ShowErrors() const { return (_recordsFilter & ErrorRecordMask) != 0; }

    bool ShowWarnings() const { return (_recordsFilter & WarningRecordMask) != 0; }

    bool ShowInfo() const { return (_recordsFilter & InfoRecordMask) != 0; }

    EngineLogConsolePage& SetShowErrors(bool value);
    EngineLogConsolePage& SetShowWarnings(bool value);
    EngineLogConsolePage& SetShowInfo(bool value);
    // Applies while nothing is stored under "EngineLogOverlay.Visible".
    EngineLogConsolePage& SetOverlayVisibleByDefault(bool value);

    bool OverlayVisible() const { return _overlayVisible; }

    void SetOverlayVisible(bool value) { SetOverlayVisible(value, false); }

    // Counts, lines and queued records go; the filter and the autoscroll mode stay.
    void Clear();

    // The overlay, the "Log" button, the stored overlay visibility, a cache reference and the
    // reading of records; an initialize action.
    void Init(IDevConsoleDesigner& console);

    int ErrorsCount() const { return _errorsCount; }

    int WarningsCount() const { return _warningsCount; }

    int InfoCount() const { return _infoCount; }

    AutoscrollMode Autoscroll() const { return _autoscroll; }

    // The lines, oldest first.
    std::vector<Engine::Ref<LogRecordView>> Lines() const;

    ToolbarToggleButton& ErrorsButton() const { return *_errorsButton; }

    ToolbarToggleButton& WarningsButton() const { return *_warningsButton; }

    ToolbarToggleButton& InfoButton() const { return *_infoButton; }

    ToolbarToggleButton& ClearButton() const { return *_clearButton; }

    ToolbarToggleButton& AutoscrollButton() const { return *_autoscrollButton; }

    const std::shared_ptr<ToolbarToggleButton>& ToolbarToggle() const { return _toolbarToggle; }

    const std::shared_ptr<EngineLogOverlay>& Overlay() const { return _overlay; }

    NestedScrollRect& Scroll() const;

    LogRecordDetailsView& Details() const { return *_details; }

    // Takes what the cache holds, at most 256 records; what the reading routine does each frame.
    void DequeueRecordsOnce();

private:
    void AddRecord(LogRecord record);
    void ChangeRecordsFilter(int mask, bool enable, ToolbarToggleButton& button, bool updateView);
    void SetOverlayVisible(bool value, bool keep);
    void SetAutoscroll(AutoscrollMode mode);
    void OnScrollPositionChanged(Engine::Vector2 position);
    void OnContentChanged();
    void LayOutLines();

    Engine::Ref<NestedScrollRect> _scroll;
    Engine::Ref<LogRecordDetailsView> _details;
    std::shared_ptr<ToolbarToggleButton> _errorsButton;
    std::shared_ptr<ToolbarToggleButton> _warningsButton;
    std::shared_ptr<ToolbarToggleButton> _infoButton;
    std::shared_ptr<ToolbarToggleButton> _clearButton;
    std::shared_ptr<ToolbarToggleButton> _autoscrollButton;
    std::shared_ptr<EngineLogOverlay> _overlay;
    std::shared_ptr<ToolbarToggleButton> _toolbarToggle;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    // One per line, dropped with the lines.
    std::vector<Runtime::ScopedSubscription> _lineClicks;
    Engine::RoutineHandle _dequeueRoutine;
    bool _initialized = false;
    bool _holdsReference = false;
    bool _overlayVisible = true;
    int _recordsFilter = ErrorRecordMask;
    int _errorsCount = 0;
    int _warningsCount = 0;
    int _infoCount = 0;
    AutoscrollMode _autoscroll = AutoscrollMode::Enabled;
};

class EngineLogConsolePageExtensions {
public:
    EngineLogConsolePageExtensions() = delete;

    // The page added to the console, initialised once the console is built.
    static std::shared_ptr<EngineLogConsolePage> AddEngineLogPage(IDevConsoleDesigner& console);
};

}  // namespace Halden::DevConsole
