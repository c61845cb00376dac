/*
 * Builds the console's UI from a copy of its template and runs its opening, closing, paging and
 * per-frame layout. ConsoleView::Create puts the view, its overlay and its dashboard over one
 * copied tree; Init must follow, since it links the dashboard's CloseConsoleTriggered to
 * ConsoleView::Close. The dashboard keeps the pages and the selected index, which the scroll's
 * content position drives while the pages move. The view walks those pages and the widgets under
 * them to tell handlers of each stage; toolbar and overlay widgets sit in lists of their own,
 * outside these walks.
 */
#include "devconsole/console_view.h"

#include <utility>
#include <vector>

#include "devconsole/console_dashboard_scroll.h"
#include "devconsole/console_page.h"
#include "devconsole/console_prefabs.h"
#include "devconsole/dev_console_config.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Halden::DevConsole {

namespace {

// Sizes the view's root to the screen: every part keeps where its anchors put it (its anchored
// position), as the template lays the parts out for its own size.
void SizeToScreen(Engine::UI::RectTransform& root) {
    // Every position is recorded before the root changes size; one read after the resize could
    // already be a shifted one.
    std::vector<std::pair<Engine::Ref<Engine::UI::RectTransform>, Engine::Vector2>> parts;
    for (const Engine::Ref<Engine::UI::RectTransform>& part :
         root.SceneObject()->GetComponentsInChildren<Engine::UI::RectTransform>(true)) {
        parts.emplace_back(part, part->AnchoredPosition());
    }
    root.SetSizeDelta({static_cast<float>(Engine::Screen::Width()),
                       static_cast<float>(Engine::Screen::Height())});
    for (const auto& [part, position] : parts) {
        part->SetAnchoredPosition(position);
    }
}

// The widget is visited before its children are read, so children it adds to itself during its own
// visit are reached too. While the loop runs, the visitor must not add to that same container:
// growing the vector would invalidate the iteration. A container A holding B and C gives A, B, C.
void VisitForward(IConsoleWidget& widget, const std::function<void(IConsoleWidget&)>& visit) {
    visit(widget);
    if (auto* container = dynamic_cast<IConsoleContainerWidget*>(&widget)) {
        for (const std::shared_ptr<IConsoleWidget>& child : container->Widgets()) {
            VisitForward(*child, visit);
        }
    }
}

// The exact mirror of VisitForward: a container A holding B and C gives C, B, A, so a widget is
// told only after everything inside it.
void VisitBackward(IConsoleWidget& widget, const std::function<void(IConsoleWidget&)>& visit) {
    if (auto* container = dynamic_cast<IConsoleContainerWidget*>(&widget)) {
        const auto& children = container->Widgets();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            VisitBackward(**child, visit);
        }
    }
    visit(widget);
}

}  // namespace

// The handlers added below capture `this`, so the dashboard has to stay at one address while the
// buttons and the scroll can raise them; the view holds it through a unique_ptr and never moves
// the object.
ConsoleDashboard::ConsoleDashboard(Engine::SceneObject& view)
    : _frame(ConsolePrefabPart<Engine::UI::RectTransform>(view, "Dashboard"))
    , _toolbar(ConsolePrefabPart<Engine::UI::RectTransform>(view, "Dashboard/Toolbar"))
    , _pagesRoot(ConsolePrefabPart<Engine::UI::RectTransform>(view, "Dashboard/Pages/PagesRoot"))
    , _pageLeftButton(ConsolePrefabPart<Engine::UI::Button>(view, "Dashboard/PageLeftButton"))
    , _pageRightButton(ConsolePrefabPart<Engine::UI::Button>(view, "Dashboard/PageRightButton"))
    , _closeConsoleButton1(
          ConsolePrefabPart<Engine::UI::Button>(view, "Dashboard/CloseConsoleButton1"))
    , _closeConsoleButton2(
          ConsolePrefabPart<Engine::UI::Button>(view, "Dashboard/Toolbar/CloseConsoleButton2")) {
    Engine::SceneObject& scrollNode = ConsolePrefabPart(view, "Dashboard/Pages");
    _scroll = scrollNode.AddComponent<ConsoleDashboardScroll>();
    _scroll->Configure(ConsolePrefabPart<Engine::UI::ScrollRect>(scrollNode, ""),
                       ConsolePrefabPart<Engine::UI::GridLayoutGroup>(scrollNode, "PagesRoot"));
    _pagesRoot->SceneObject()->AddComponent<ConsoleDashboardScrollContent>()->SetScroll(_scroll);
    // The selected index follows the scroll, whatever moved it: an arrow, a call to MoveToPage or
    // another change of the content position. The cells lie in one row, so x alone is the page.
    _scroll->ContentPositionChanged.Add(
        [this] { _selectedPageIndex = _scroll->GetCellIndex(_scroll->ContentPosition()).x; });

    // No range check here: from page 0 the left arrow asks for -1, and the scroll clamps it.
    _pageLeftButton->OnClick.Add([this] { MoveToPage(_selectedPageIndex - 1, true); });
    _pageRightButton->OnClick.Add([this] { MoveToPage(_selectedPageIndex + 1, true); });
    _closeConsoleButton1->OnClick.Add([this] { CloseConsoleTriggered.Raise(); });
    _closeConsoleButton2->OnClick.Add([this] { CloseConsoleTriggered.Raise(); });
}

// The frame is activated before its toolbar is laid out, and _isOpen is set before MoveToPage,
// which would otherwise only record the index instead of scrolling.
void ConsoleDashboard::Open() {
    // Decided anew at each opening: one page hides both arrows, two pages show both.
    const bool arrows = _pages.size() > 1;
    _pageLeftButton->SceneObject()->SetActive(arrows);
    _pageRightButton->SceneObject()->SetActive(arrows);
    _frame->SceneObject()->SetActive(true);
    Engine::UI::LayoutRebuilder::LayOutImmediate(*_toolbar);
    _isOpen = true;
    // Only the first opening scrolls to the index recorded while closed. The canvases are brought
    // up to date first, so the snap, made without animation, works on current sizes.
    if (_isFirstOpen) {
        _isFirstOpen = false;
        Engine::UI::Canvas::ForceUpdateCanvases();
        MoveToPage(_selectedPageIndex, false);
    }
}

// Only pages that are a ConsolePage are laid out here; another implementer of IConsolePage is
// passed over and arranges its own content.
void ConsoleDashboard::LayOutPageWidgets() {
    for (const std::shared_ptr<IConsolePage>& page : _pages) {
        if (auto* widgets = dynamic_cast<ConsolePage*>(page.get())) {
            widgets->LayOut();
        }
    }
}

// Leaves _isFirstOpen and the selected index alone, so the call from ConsoleView::Create does not
// use up the first opening.
void ConsoleDashboard::Close() {
    _isOpen = false;
    _frame->SceneObject()->SetActive(false);
}

// A page's index is its place in the order of adding. The node is taken before `page` is moved
// into the list, and its scale is reset after it has its new parent.
void ConsoleDashboard::AddPage(std::shared_ptr<IConsolePage> page) {
    Engine::Transform& node = page->RectTransform()->Transform();
    node.SetParent(&_pagesRoot->Transform(), false);
    node.SetLocalScale(Engine::Vector3(1, 1, 1));
    _pages.push_back(std::move(page));
    LayOutPages();
}

// Places pages from the grid's own settings. With left padding 5, cell width 100 and spacing 10,
// page 2 starts at 5 + 2 * 110 = 225.
void ConsoleDashboard::LayOutPages() {
    const auto grid = _pagesRoot->SceneObject()->GetComponent<Engine::UI::GridLayoutGroup>();
    const Engine::Vector2 cell = grid->CellSize();
    const Engine::Vector2 spacing = grid->Spacing();
    const Engine::UI::RectOffset& padding = grid->Padding();
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        Engine::UI::RectTransform& rect = *_pages[i]->RectTransform();
        // Anchors and pivot all meet at the upper-left corner, so the size delta is the page's
        // whole size and the position is an offset from that corner; downward is negative, hence
        // the sign on the top padding.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(cell);
        rect.SetAnchoredPosition(
            {static_cast<float>(padding.left) + static_cast<float>(i) * (cell.x + spacing.x),
             -static_cast<float>(padding.top)});
    }
    // Three pages of width 100 with spacing 10 and 5 of padding on either side need 10 + 300 + 20
    // = 330. The maximum keeps the number of gaps from becoming -1 for an empty list.
    const auto count = static_cast<float>(_pages.size());
    _pagesRoot->SetSizeDelta({static_cast<float>(padding.left + padding.right) + count * cell.x
                                  + std::max(0.0f, count - 1) * spacing.x,
                              static_cast<float>(padding.top + padding.bottom) + cell.y});
}

// While open the index is not written here; it changes through ContentPositionChanged as the
// scroll moves. While closed it is stored as given, without a range check.
void ConsoleDashboard::MoveToPage(int index, bool animate) {
    if (_isOpen) {
        static_cast<void>(_scroll->SnapToCell({index, 0}, animate));
    } else {
        _selectedPageIndex = index;
    }
}

// Pages are compared by address, so the argument must be the very object that was added.
void ConsoleDashboard::MoveToPage(const IConsolePage& page, bool animate) {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (_pages[i].get() == &page) {
            MoveToPage(static_cast<int>(i), animate);
            return;
        }
    }
}

void ConsoleDashboard::AddToolbarWidget(std::shared_ptr<IConsoleDashboardWidget> widget) {
    widget->RectTransform()->Transform().SetParent(&_toolbar->Transform(), false);
    _toolbarWidgets.push_back(std::move(widget));
    // Lined up after the buttons before it (a closed dashboard does so at its next opening).
    Engine::UI::LayoutRebuilder::LayOutImmediate(*_toolbar);
}

ConsoleOverlay::ConsoleOverlay(Engine::SceneObject& view)
    : _transform(ConsolePrefabPart<Engine::UI::RectTransform>(view, "Overlay")) {}

// The node is hung before the move, which leaves `widget` empty; the list then keeps the widget,
// and with it the node, alive.
void ConsoleOverlay::AddWidget(std::shared_ptr<IConsoleOverlayWidget> widget) {
    widget->RectTransform()->Transform().SetParent(&_transform->Transform(), false);
    _widgets.push_back(std::move(widget));
}

// `root` holds the copy until Release, which comes last, after every part has been looked up.
// Close then hides the frame, whatever state the template gives it.
Engine::Ref<ConsoleView> ConsoleView::Create() {
    ConsolePrefabCopy root(InstantiateConsolePrefab("DevConsole"));
    SizeToScreen(*ConsolePrefabPart<Engine::UI::RectTransform>(*root, ""));
    auto view = root->AddComponent<ConsoleView>();
    view->_canvas = ConsolePrefabPart<Engine::UI::Canvas>(*root, "");
    view->_overlay = std::make_unique<ConsoleOverlay>(*root);
    view->_dashboard = std::make_unique<ConsoleDashboard>(*root);
    view->_dashboard->Close();
    root.Release();
    return view;
}

// The subscription is kept in a member because it lasts only as long as that object.
void ConsoleView::Init(const DevConsoleConfig& config) {
    _canvas->SetSortingOrder(config.Canvas.SortingOrder);
    _closeTriggered = _dashboard->CloseConsoleTriggered.Subscribe(this, &ConsoleView::Close);
}

// Reads the overlay's own flag, not whether the objects above it are active.
bool ConsoleView::IsOverlayVisible() const {
    return _overlay->Transform()->SceneObject()->ActiveSelf();
}

void ConsoleView::SetOverlayVisible(bool visible) {
    _overlay->Transform()->SceneObject()->SetActive(visible);
}

// Handlers run while the dashboard still counts as closed, so a page chosen by one during the
// first opening is recorded and then shown by Open.
void ConsoleView::Open() {
    if (_dashboard->IsOpen()) {
        return;
    }
    ConsoleOpening.Raise();
    ForEachForward([](IConsoleWidget& widget) {
        if (auto* handler = dynamic_cast<IConsoleOpeningHandler*>(&widget)) {
            handler->OnConsoleOpening();
        }
    });
    _dashboard->Open();
    _dashboard->LayOutPageWidgets();
}

void ConsoleView::LateUpdate() {
    // What the frame's handlers changed (rows shown or hidden, texts) is in place when drawn.
    if (_dashboard->IsOpen()) {
        _dashboard->LayOutPageWidgets();
    }
}

// The dashboard is closed before anyone is told, so handlers already see IsDashboardOpen as false
// and a nested call to Close returns at once.
void ConsoleView::Close() {
    if (!_dashboard->IsOpen()) {
        return;
    }
    _dashboard->Close();
    ForEachBackward([](IConsoleWidget& widget) {
        if (auto* handler = dynamic_cast<IConsoleClosedHandler*>(&widget)) {
            handler->OnConsoleClosed();
        }
    });
    ConsoleClosed.Raise();
}

// Reaches the widgets that are on the pages at the time of the call; a page added later is not
// told by it.
void ConsoleView::BroadcastConsoleInitialize(IDevConsoleDesigner& console) {
    ForEachForward([&console](IConsoleWidget& widget) {
        if (auto* handler = dynamic_cast<IConsoleInitializeHandler*>(&widget)) {
            handler->OnConsoleInitialize(console);
        }
    });
}

void ConsoleView::ForEachForward(const std::function<void(IConsoleWidget&)>& visit) const {
    for (const std::shared_ptr<IConsolePage>& page : _dashboard->Pages()) {
        VisitForward(*page, visit);
    }
}

// With pages P[A, B] and Q[C] the order is C, Q, B, A, P. The visitor must not add pages, since
// the walk runs over the dashboard's own list.
void ConsoleView::ForEachBackward(const std::function<void(IConsoleWidget&)>& visit) const {
    const auto& pages = _dashboard->Pages();
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        VisitBackward(**page, visit);
    }
}

// Ends the subscription made in Init, so the dashboard's close event no longer reaches Close.
void ConsoleView::OnDestroy() {
    _closeTriggered.Reset();
}

}  // namespace Halden::DevConsole
