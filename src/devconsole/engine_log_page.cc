/*
 * Shows captured log records as a scrolling list with filters, details on click, and error and
 * warning badges in an overlay. A routine started by Init takes records from the shared
 * LogRecordsCache frame by frame; AddRecord puts each on a line, updates counts and layout, and
 * shows the matching badge. The list holds at most Capacity lines and reuses the oldest when full.
 * Filtering only switches lines on and off, so a filtered record is still held and counted. The
 * overlay and its toolbar toggle exist only from Init on.
 */
#include "devconsole/engine_log_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "devconsole/console_state_data.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_view.h"
#include "devconsole/internal_resources.h"
#include "devconsole/nested_scroll_rect.h"
#include "devconsole/toolbar_toggle_button.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

namespace {

using Runtime::LogType;

// How stack traces print the log functions' own frames (Log, LogWarning, LogError, ...).
constexpr std::string_view kLogFunctionFrame = "Runtime.Console:Log";
constexpr std::string_view kGrey = "<color=#999999>";
// The largest horizontal position that still counts as scrolled to the left when autoscroll
// decides whether to resume.
constexpr float kScrolledLeft = 0.1f;

bool IsErrorKind(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

// Turns a type into its bit in the records filter: a type whose numeric value is 3 gives 8. The
// filter masks must be built from the same enum values.
int KindBit(LogType type) {
    return 1 << static_cast<int>(type);
}

Engine::Ref<Engine::UI::RectTransform> LogNode(const char* name, Engine::Transform& parent) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
}

// Anchors at opposite corners with a zero size delta make the node fill its parent and follow its
// size.
Engine::Ref<Engine::UI::RectTransform> Stretched(const char* name, Engine::Transform& parent) {
    auto rect = LogNode(name, parent);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

}  // namespace

// An empty result means no colour. Callers test for it to decide whether a closing tag is needed,
// so a new colour must be a complete opening tag.
std::string EngineLogUtils::GetRichTextColorTag(LogType type) {
    if (IsErrorKind(type)) {
        return "<color=red>";
    }
    return type == LogType::Warning ? "<color=yellow>" : "";
}

std::string EngineLogUtils::GetRecordTypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Info";
    case LogType::Exception:
        return "Exception";
    }
    // Reached only by a value outside the enum, which is then shown as its number.
    return std::to_string(static_cast<int>(type));
}

// The limit counts UTF-16 units while the string is UTF-8, so the text is walked character by
// character. The first character that would pass `keep` marks the cut, but the cut is used only if
// the whole text passes the limit. With a limit of 100, keep is 89: 95 units come back whole, 101
// become 89 plus the 11 of the marker. A character two units wide is never split; if it straddles
// the cut it is left out, giving 99.
std::string EngineLogUtils::TruncateMessageIfRequired(const std::string& message) {
    // Fewer bytes than the limit in units cannot exceed it.
    if (message.size() <= static_cast<std::size_t>(MaxMessageLength)) {
        return message;
    }
    constexpr int keep = MaxMessageLength - 11;  // room for "<truncated>"
    std::size_t cut = std::string::npos;
    int units = 0;
    for (std::size_t at = 0; at < message.size();) {
        const auto [length, width] = ConsoleUtils::Utf16CharacterAt(message, at);
        if (cut == std::string::npos && units + width > keep) {
            cut = at;
        }
        units += width;
        if (units > MaxMessageLength) {
            return message.substr(0, cut) + TruncatedMarker;
        }
        at += length;
    }
    return message;
}

// Returns the first non-empty line that is not a log function's own frame, so
// "Runtime.Console:LogError" followed by "Player:Jump" yields "Player:Jump". Without a newline the
// rest of the text is the last line, and start then moves past the size and ends the loop. An
// empty trace, or one of log frames only, gives an empty string.
std::string EngineLogUtils::GetTopMethodFromStackTrace(const std::string& stackTrace) {
    std::size_t start = 0;
    while (start <= stackTrace.size()) {
        std::size_t end = stackTrace.find('\n', start);
        if (end == std::string::npos) {
            end = stackTrace.size();
        }
        const std::string_view line(stackTrace.data() + start, end - start);
        if (!line.empty() && !line.starts_with(kLogFunctionFrame)) {
            return std::string(line);
        }
        start = end + 1;
    }
    return {};
}

// Two digits each, so 7:05:09 is shown as 07:05:09 and the stamps line up.
std::string EngineLogUtils::FormatTime(const Runtime::DateTime& time) {
    return fmt::format("{:02}:{:02}:{:02}", time.Hour(), time.Minute(), time.Second());
}

std::string EngineLogUtils::LineText(const LogRecord& record) {
    const std::string tag = GetRichTextColorTag(record.LogType);
    std::string text =
        tag + "[" + FormatTime(record.Time) + "] " + TruncateMessageIfRequired(record.Message);
    // The calling method must begin on a new line; a message that brings its own final newline
    // does not get a second one.
    if (!text.ends_with('\n')) {
        text += '\n';
    }
    if (!tag.empty()) {
        text += "</color>";
    }
    text += std::string(kGrey) + GetTopMethodFromStackTrace(record.StackTrace) + "</color>";
    return text;
}

// Plain text for the clipboard: no colour tags, and message and stack trace in full, unlike the
// line and the details view, which shorten them.
std::string EngineLogUtils::CopyText(const LogRecord& record) {
    return "Type: " + GetRecordTypeName(record.LogType) + "\nTime: " + FormatTime(record.Time)
           + "\n\nMessage:\n" + record.Message + "\n\nStack Trace:\n" + record.StackTrace + "\n";
}

Engine::Ref<LogRecordView> LogRecordView::Create(Engine::Transform& parent) {
    auto rect = LogNode("LogRecordView", parent);
    // Anchors and pivot at the top left let LayOutLines place a line by a plain negative offset
    // from the content's top.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    auto view = rect->SceneObject()->AddComponent<LogRecordView>();
    view->_icon =
        LogNode("Icon", rect->Transform())->SceneObject()->AddComponent<Engine::UI::Image>();
    view->_text =
        LogNode("Text", rect->Transform())->SceneObject()->AddComponent<Engine::UI::UIText>();
    return view;
}

// Serves new and reused lines alike. The layout comes second because the width is measured from
// the text that UpdateView has just set.
void LogRecordView::SetRecord(LogRecord record) {
    _record = std::move(record);
    UpdateView();
    UpdateLayout();
}

const std::string& LogRecordView::Text() const {
    return _text->Text();
}

void LogRecordView::UpdateView() {
    _text->SetText(EngineLogUtils::LineText(_record));
    const InternalResources& resources = InternalResources::Instance();
    const bool error = IsErrorKind(_record.LogType);
    const bool warning = _record.LogType == LogType::Warning;
    _icon->SetSprite(error     ? resources.ErrorIcon()
                     : warning ? resources.WarningIcon()
                               : resources.InfoIcon());
    _icon->SetColor(error     ? resources.ErrorIconColor()
                    : warning ? resources.WarningIconColor()
                              : resources.InfoIconColor());
}

void LogRecordView::UpdateLayout() {
    auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({_text->PreferredWidth() + TextLeftInset, LineHeight});
}

void LogRecordView::OnPointerClick(const Engine::UI::PointerEventData& eventData) {
    static_cast<void>(eventData);
    // Hands over the view and not the record, so a listener reads whatever record the line holds
    // at the moment of the click.
    Click.Raise(*this);
}

// The position must be read before Clear, which moves the content to its collapsed place. It is
// the one that Create has set, and every later slide starts from it.
void OverlayCounter::Init() {
    _expandedPosition = _content->AnchoredPosition();
    Clear();
}

// One full width to the left at the same height: a badge 60 wide that rests at (0, -40) collapses
// to (-60, -40).
Engine::Vector2 OverlayCounter::CollapsedPosition() const {
    return {-_content->Rect().width, _expandedPosition.y};
}

// The routine is stopped first, or it would go on moving the badge after the reset. This is also
// the one place that takes the marker away again.
void OverlayCounter::Clear() {
    StopRoutine(_showRoutine);
    _showRoutine = {};
    _counter->SetText({});
    _content->SetAnchoredPosition(CollapsedPosition());
    _indicator->SceneObject()->SetActive(false);
    _content->SceneObject()->SetActive(false);
}

// A new value cancels the running slide and starts the hold again, so a burst of records keeps the
// badge out with the latest count. While the counter is inactive in the hierarchy no routine
// starts.
void OverlayCounter::Show(int value) {
    StopRoutine(_showRoutine);
    _showRoutine = {};
    if (SceneObject()->ActiveInHierarchy()) {
        _showRoutine = StartRoutine(ShowRoutine(value));
    }
}

// Puts the badge out with the count, holds it, then slides it away; the marker stays on until
// Clear. Both waiting and sliding use unscaled time, so they also run while the game's time scale
// is zero.
Engine::Routine OverlayCounter::ShowRoutine(int value) {
    if (value > 0) {
        _indicator->SceneObject()->SetActive(true);
    }
    _content->SceneObject()->SetActive(true);
    _content->SetAnchoredPosition(_expandedPosition);
    _counter->SetText(std::to_string(value));
    co_yield Engine::WaitForSecondsRealtime{HoldSeconds};
    const Engine::Vector2 collapsed = CollapsedPosition();
    for (float t = 0;;) {
        t += Engine::Time::UnscaledDeltaTime();
        // Fast at first, then slow: at half of ShowDuration the factor is 1 - 2^-5, about 0.97,
        // and at the full duration 1 - 2^-10, about 0.999. It reaches 1 only by float rounding,
        // near 2.5 times ShowDuration, and that ends the loop.
        const float factor = std::min(1.0f, std::max(0.0f, 1 - std::exp2(-10 * t / ShowDuration)));
        if (factor >= 1) {
            break;
        }
        _content->SetAnchoredPosition(_expandedPosition + (collapsed - _expandedPosition) * factor);
        co_yield nullptr;
    }
    // Sets the exact end position, since the loop leaves before applying a factor of 1.
    _content->SetAnchoredPosition(collapsed);
    _content->SceneObject()->SetActive(false);
}

bool OverlayCounter::MarkerVisible() const {
    return _indicator->SceneObject()->ActiveSelf();
}

bool OverlayCounter::BadgeVisible() const {
    return _content->SceneObject()->ActiveSelf();
}

const std::string& OverlayCounter::BadgeText() const {
    return _counter->Text();
}

Engine::Ref<OverlayCounter> OverlayCounter::Create(const char* name, Engine::Transform& parent,
                                                   float y) {
    auto rect = LogNode(name, parent);
    auto counter = rect->SceneObject()->AddComponent<OverlayCounter>();
    counter->_indicator = LogNode("Indicator", rect->Transform());
    counter->_content = LogNode("Content", rect->Transform());
    counter->_content->SetSizeDelta({60, 30});
    // This is the resting place that Init later records, so it has to be set before Init runs.
    counter->_content->SetAnchoredPosition({0, y});
    counter->_counter = counter->_content->SceneObject()->AddComponent<Engine::UI::UIText>();
    return counter;
}

EngineLogOverlay::EngineLogOverlay() {
    Engine::Ref<Engine::SceneObject> node = Engine::SceneObject::Create("EngineLogOverlay");
    _rect = node->AddComponent<Engine::UI::RectTransform>();
    _rect->SetAnchorMin({0, 0});
    _rect->SetAnchorMax({1, 1});
    _rect->SetSizeDelta({0, 0});
    _errorsCounter = OverlayCounter::Create("ErrorsCounter", node->Transform(), 0);
    // 40 below the errors badge; with badges 30 high that leaves a gap of 10.
    _warningsCounter = OverlayCounter::Create("WarningsCounter", node->Transform(), -40);
}

EngineLogOverlay::~EngineLogOverlay() {
    if (_rect) {
        // The overlay made this node itself, so it also has to destroy it; the counters are its
        // children and go with it.
        Engine::Object::Destroy(_rect->SceneObject().Get());
    }
}

bool EngineLogOverlay::Visible() const {
    return _rect->SceneObject()->ActiveSelf();
}

void EngineLogOverlay::SetVisible(bool visible) {
    _rect->SceneObject()->SetActive(visible);
}

void EngineLogOverlay::Init() {
    _errorsCounter->Init();
    _warningsCounter->Init();
}

Engine::Ref<LogRecordDetailsView> LogRecordDetailsView::Create(Engine::Transform& parent) {
    auto rect = Stretched("LogRecordDetailsView", parent);
    return rect->SceneObject()->AddComponent<LogRecordDetailsView>();
}

void LogRecordDetailsView::Show(const LogRecord& record) {
    // A copy, because the clicked line may be reused for another record while the details are
    // open. Copy also needs the full text, whereas the fields below may be shortened.
    _record = record;
    const std::string tag = EngineLogUtils::GetRichTextColorTag(record.LogType);
    const std::string name = EngineLogUtils::GetRecordTypeName(record.LogType);
    _type = tag.empty() ? name : tag + name + "</color>";
    _time = EngineLogUtils::FormatTime(record.Time);
    _message = EngineLogUtils::TruncateMessageIfRequired(record.Message);
    _stackTrace = EngineLogUtils::TruncateMessageIfRequired(record.StackTrace);
    SceneObject()->SetActive(true);
}

void LogRecordDetailsView::Hide() {
    SceneObject()->SetActive(false);
}

bool LogRecordDetailsView::IsShown() const {
    return SceneObject()->ActiveSelf();
}

void LogRecordDetailsView::Copy() const {
    ConsoleUtils::SetClipboard(EngineLogUtils::CopyText(_record));
}

void LogRecordDetailsView::OnPointerClick(const Engine::UI::PointerEventData& eventData) {
    static_cast<void>(eventData);
    Hide();
}

EngineLogConsolePage::EngineLogConsolePage() : ConsolePage(false) {
    SetTitle("Log");
    Engine::Transform& root = ContentRoot()->Transform();
    Engine::Ref<Engine::UI::RectTransform> toolbar = LogNode("Toolbar", root);
    const auto addButton = [&toolbar](const char* text) {
        auto button = std::make_shared<ToolbarToggleButton>();
        button->SetTopText(text);
        button->RectTransform()->Transform().SetParent(&toolbar->Transform(), false);
        return button;
    };
    _errorsButton = addButton("Errors");
    _warningsButton = addButton("Warnings");
    _infoButton = addButton("Info");
    _clearButton = addButton("Clear");
    _autoscrollButton = addButton("Autoscroll");

    auto scrollNode = Stretched("Scroll", root);
    _scroll = scrollNode->SceneObject()->AddComponent<NestedScrollRect>();
    _scroll->SetViewport(Stretched("Viewport", scrollNode->Transform()));
    auto content = LogNode("Content", _scroll->Viewport()->Transform());
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    _scroll->SetContent(content);
    _details = LogRecordDetailsView::Create(root);

    // The buttons take the page's starting values before any handler is attached, so this cannot
    // trigger a filter change or a scroll.
    _errorsButton->SetValue(ShowErrors());
    _warningsButton->SetValue(ShowWarnings());
    _infoButton->SetValue(ShowInfo());
    _autoscrollButton->SetValue(_autoscroll == AutoscrollMode::Enabled);
    _details->Hide();
    for (ToolbarToggleButton* button :
         {_errorsButton.get(), _warningsButton.get(), _infoButton.get()}) {
        button->SetBottomText("0");
    }

    _subscriptions.push_back(_scroll->ScrollPositionChanged.Subscribe(
        this, &EngineLogConsolePage::OnScrollPositionChanged));
    // A press on the list is enough to stop autoscroll, before any real drag. The mode used here
    // is the one from which OnScrollPositionChanged may resume.
    _subscriptions.push_back(
        _scroll->InitializePotentialDrag.Subscribe([this](const Engine::UI::PointerEventData&) {
            SetAutoscroll(AutoscrollMode::DisabledByScroll);
        }));
    // The mask is captured by value because the helper's parameters are gone when the button is
    // pressed. The view is always updated, as a press concerns lines already on screen.
    const auto filterButton = [this](ToolbarToggleButton& button, int mask) {
        _subscriptions.push_back(
            button.ValueChanged.Subscribe([this, mask](ToolbarToggleButton& each) {
                ChangeRecordsFilter(mask, each.Value(), each, true);
            }));
    };
    filterButton(*_errorsButton, ErrorRecordMask);
    filterButton(*_warningsButton, WarningRecordMask);
    filterButton(*_infoButton, InfoRecordMask);
    _subscriptions.push_back(
        _clearButton->ValueChanged.Subscribe([this](ToolbarToggleButton& button) {
            // Clear acts as a push button: its toggle value goes straight back to off, so it never
            // looks switched on.
            button.SetValue(false);
            Clear();
        }));
    _subscriptions.push_back(
        _autoscrollButton->ValueChanged.Subscribe([this](ToolbarToggleButton& button) {
            // Switching off by button is a lasting choice: scrolling back to the end does not
            // resume this mode. Switching on jumps to the end at once without waiting for the next
            // record.
            SetAutoscroll(button.Value() ? AutoscrollMode::Enabled
                                         : AutoscrollMode::DisabledByButton);
            if (button.Value()) {
                _scroll->ScrollToEnd();
            }
        }));
}

NestedScrollRect& EngineLogConsolePage::Scroll() const {
    return *_scroll;
}

EngineLogConsolePage::~EngineLogConsolePage() {
    // The handlers capture this page, so they are dropped before anything else is taken down.
    _subscriptions.clear();
    _lineClicks.clear();
    // Only a reference that Init really took is given back; a page that was never inited, or found
    // no cache then, must not lower the count.
    if (_holdsReference) {
        if (const std::shared_ptr<LogRecordsCache> cache = LogRecordsCache::Current()) {
            cache->ReleaseReference();
        }
    }
}

EngineLogConsolePage& EngineLogConsolePage::SetShowErrors(bool value) {
    // Before Init only the filter and the button change, as no record has been taken from the
    // cache yet; afterwards the existing lines are switched too.
    ChangeRecordsFilter(ErrorRecordMask, value, *_errorsButton, _initialized);
    return *this;
}

EngineLogConsolePage& EngineLogConsolePage::SetShowWarnings(bool value) {
    ChangeRecordsFilter(WarningRecordMask, value, *_warningsButton, _initialized);
    return *this;
}

EngineLogConsolePage& EngineLogConsolePage::SetShowInfo(bool value) {
    ChangeRecordsFilter(InfoRecordMask, value, *_infoButton, _initialized);
    return *this;
}

EngineLogConsolePage& EngineLogConsolePage::SetOverlayVisibleByDefault(bool value) {
    // Init uses this only when no saved choice exists, so it has to be set before the initialize
    // actions run.
    _overlayVisible = value;
    return *this;
}

// Order matters: the overlay and the toolbar toggle must exist before _initialized is set, because
// SetOverlayVisible uses both from then on. Without an overlay or dashboard designer the widgets
// are still made, only not attached.
void EngineLogConsolePage::Init(IDevConsoleDesigner& console) {
    _overlay = std::make_shared<EngineLogOverlay>();
    if (IConsoleOverlayDesigner* overlay = console.Overlay()) {
        overlay->AddWidget(_overlay);
    }
    _overlay->Init();
    _toolbarToggle = ConsoleUtils::CreateToolbarToggleButton("Log", {});
    _subscriptions.push_back(_toolbarToggle->ValueChanged.Subscribe(
        [this](ToolbarToggleButton& button) { SetOverlayVisible(button.Value(), true); }));
    if (IConsoleDashboardDesigner* dashboard = console.Dashboard()) {
        dashboard->AddToolbarWidget(_toolbarToggle);
    }
    _initialized = true;
    // The value has just been read from the saved state or the default, so it is not written back;
    // a default stays a default until the user presses the toggle.
    SetOverlayVisible(ConsoleStateData::GetBool(OverlayVisibleKey, _overlayVisible), false);
    if (const std::shared_ptr<LogRecordsCache>& cache = LogRecordsCache::Current()) {
        // Taken while the module still holds its own reference, so the count goes 1, 2, 1 and
        // capture does not stop between the two.
        cache->AddReference();
        _holdsReference = true;
    }
    // The page is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, while captures would live in this temporary lambda, which is gone after the
    // statement.
    _dequeueRoutine = ConsoleUtils::StartRoutine([](EngineLogConsolePage& page) -> Engine::Routine {
        for (;;) {
            page.DequeueRecordsOnce();
            co_yield nullptr;
        }
    }(*this));
}

void EngineLogConsolePage::DequeueRecordsOnce() {
    const std::shared_ptr<LogRecordsCache> cache = LogRecordsCache::Current();
    if (cache == nullptr) {
        return;
    }
    // More than Capacity records in one frame would only overwrite lines just filled, and the
    // bound ends the loop even if records keep arriving. The rest waits for the next frame.
    for (int taken = 0; taken < Capacity; ++taken) {
        std::optional<LogRecord> record = cache->TryDequeue();
        if (!record) {
            return;
        }
        AddRecord(std::move(*record));
    }
}

// A snapshot in child order, oldest first. Clear relies on the copy, since it detaches the
// children while going through them.
std::vector<Engine::Ref<LogRecordView>> EngineLogConsolePage::Lines() const {
    std::vector<Engine::Ref<LogRecordView>> lines;
    const Engine::Transform& content = _scroll->Content()->Transform();
    lines.reserve(static_cast<std::size_t>(content.ChildCount()));
    for (int i = 0; i < content.ChildCount(); ++i) {
        lines.push_back(content.GetChild(i).SceneObject()->GetComponent<LogRecordView>());
    }
    return lines;
}

void EngineLogConsolePage::AddRecord(LogRecord record) {
    Engine::Transform& content = _scroll->Content()->Transform();
    Engine::Ref<LogRecordView> line;
    if (content.ChildCount() < Capacity) {
        line = LogRecordView::Create(content);
        // Subscribed once per line object. A reused line keeps its subscription, and the handler
        // reads the record at the click, so it opens the details of the newest content.
        _lineClicks.push_back(line->Click.Subscribe(
            [this](LogRecordView& clicked) { _details->Show(clicked.Record()); }));
    } else {
        // Child order is age order, so child 0 is the oldest record; moving it to the end makes it
        // the newest line without creating an object.
        Engine::Transform& oldest = content.GetChild(0);
        oldest.SetAsLastSibling();
        line = oldest.SceneObject()->GetComponent<LogRecordView>();
    }
    // Read before the record is moved from on the next line.
    const LogType type = record.LogType;
    line->SetRecord(std::move(record));
    line->SceneObject()->SetActive((_recordsFilter & KindBit(type)) != 0);
    // The counts cover all records received since the last Clear, also those filtered out or
    // already overwritten, so they may exceed the number of lines.
    if (IsErrorKind(type)) {
        _errorsButton->SetBottomText(std::to_string(++_errorsCount));
        if (_overlay != nullptr) {
            _overlay->ErrorsCounter().Show(_errorsCount);
        }
    } else if (type == LogType::Warning) {
        _warningsButton->SetBottomText(std::to_string(++_warningsCount));
        if (_overlay != nullptr) {
            _overlay->WarningsCounter().Show(_warningsCount);
        }
    } else if (type == LogType::Log) {
        _infoButton->SetBottomText(std::to_string(++_infoCount));
    }
    OnContentChanged();
}

// Places lines by child index: with a line height of 40 three lines stand at 0, -40 and -80 in a
// content 120 high. The content is as wide as its widest line, which gives the horizontal scroll
// its range; an empty list gives a zero size.
void EngineLogConsolePage::LayOutLines() {
    Engine::Transform& content = _scroll->Content()->Transform();
    float width = 0;
    for (int i = 0; i < content.ChildCount(); ++i) {
        auto rect = content.GetChild(i).SceneObject()->GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition({0, -LogRecordView::LineHeight * static_cast<float>(i)});
        width = std::max(width, rect->SizeDelta().x);
    }
    _scroll->Content()->SetSizeDelta(
        {width, LogRecordView::LineHeight * static_cast<float>(content.ChildCount())});
}

void EngineLogConsolePage::OnContentChanged() {
    // Comes first, because the end to scroll to depends on the new content height.
    LayOutLines();
    if (_autoscroll == AutoscrollMode::Enabled) {
        _scroll->ScrollToEnd();
    }
}

void EngineLogConsolePage::ChangeRecordsFilter(int mask, bool enable, ToolbarToggleButton& button,
                                               bool updateView) {
    // Adds or removes all bits of the mask together: with filter 12, disabling mask 4 leaves 8.
    const int filter = enable ? _recordsFilter | mask : _recordsFilter & ~mask;
    if (filter == _recordsFilter) {
        return;
    }
    // Stored before the button is set, so a handler that came back here with the same value would
    // stop at the comparison above.
    _recordsFilter = filter;
    button.SetValue(enable);
    if (!updateView) {
        return;
    }
    for (const Engine::Ref<LogRecordView>& line : Lines()) {
        line->SceneObject()->SetActive((_recordsFilter & KindBit(line->Record().LogType)) != 0);
    }
}

// `keep` tells a user's choice, which is saved for later runs, from a value that Init applies.
// Before Init only the field changes, since there is no overlay or toggle yet.
void EngineLogConsolePage::SetOverlayVisible(bool value, bool keep) {
    _overlayVisible = value;
    if (keep) {
        ConsoleStateData::SetBool(OverlayVisibleKey, value);
    }
    if (_initialized) {
        _overlay->SetVisible(value);
        _toolbarToggle->SetValue(value);
    }
}

void EngineLogConsolePage::SetAutoscroll(AutoscrollMode mode) {
    _autoscroll = mode;
    _autoscrollButton->SetValue(mode == AutoscrollMode::Enabled);
}

void EngineLogConsolePage::OnScrollPositionChanged(Engine::Vector2 position) {
    // Autoscroll resumes by itself only after a scroll had stopped it, the finger or pointer has
    // let go, and the list stands at y 0 or below and within 0.1 of the left. Anyone reading
    // further up or to the right is not pulled away.
    if (!_scroll->IsDragging() && _autoscroll == AutoscrollMode::DisabledByScroll && position.y <= 0
        && position.x <= kScrolledLeft) {
        SetAutoscroll(AutoscrollMode::Enabled);
        _scroll->ScrollToEnd();
    }
}

void EngineLogConsolePage::Clear() {
    // Records still waiting in the cache go too, or they would reappear in the emptied list on the
    // next frame.
    if (const std::shared_ptr<LogRecordsCache>& cache = LogRecordsCache::Current()) {
        cache->Clear();
    }
    _errorsCount = 0;
    _warningsCount = 0;
    _infoCount = 0;
    // The click subscriptions are dropped before the lines they belong to are destroyed.
    _lineClicks.clear();
    // Destruction waits for the frame's end; the lines leave the list at once.
    for (const Engine::Ref<LogRecordView>& line : Lines()) {
        // Detaching at once keeps ChildCount right for the layout below and for records that
        // arrive before the frame ends.
        line->Transform().SetParent(nullptr, false);
        Engine::Object::Destroy(line->SceneObject().Get());
    }
    for (ToolbarToggleButton* button :
         {_errorsButton.get(), _warningsButton.get(), _infoButton.get()}) {
        button->SetBottomText("0");
    }
    if (_overlay != nullptr) {
        _overlay->ErrorsCounter().Clear();
        _overlay->WarningsCounter().Clear();
    }
    LayOutLines();
}

std::shared_ptr<EngineLogConsolePage>
EngineLogConsolePageExtensions::AddEngineLogPage(IDevConsoleDesigner& console) {
    auto page = std::make_shared<EngineLogConsolePage>();
    console.AddPage(page);
    // The page is added now but inited in a later pass, so the caller can still use the returned
    // page to set filters and the overlay default. The captured pointer keeps the page alive until
    // then.
    console.AddInitializeAction([page](IDevConsoleDesigner& designer) { page->Init(designer); });
    return page;
}

}  // namespace Halden::DevConsole
