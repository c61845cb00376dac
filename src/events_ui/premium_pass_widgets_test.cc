#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "events/game_event_screens.h"
#include "events_ui/game_event_golden_ticket_button.h"
#include "events_ui/product_view_item.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/ui_text.h"
#include "resources/resource_type.h"
#include "store/rewards/products.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using State = ProductViewItem::ProductViewState;
using Object = Engine::Ref<Engine::SceneObject>;

// The running event's premium pass, owned or not.
class PremiumPassSwitch final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsActiveEventPremiumPurchased() const override { return owned; }

    bool owned = false;
};

// An item with every optional part, each a child object that starts shown.
class ProductViewItemTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ProductViewItemTest() {
        Engine::Tweens::Install();
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        _manager->SetGameEventsController(pass);
        root = Engine::SceneObject::Create("Item");
        item = root->AddComponent<ProductViewItem>();
        ProductViewItem::Parts parts;
        parts.isUseMutiplylSign = true;
        parts.icon = Part("Icon")->AddComponent<Engine::UI::Image>();
        parts.counter = Part("Counter")->AddComponent<Engine::UI::UIText>();
        parts.countItem = count = Part("Count");
        parts.commonState = common = Part("Common");
        parts.premiumState = premium = Part("Premium");
        parts.hiddenState = hidden = Part("Hidden");
        parts.hiddenStateCommon = hiddenCommon = Part("HiddenCommon");
        parts.hiddenStatePremium = hiddenPremium = Part("HiddenPremium");
        parts.lockedState = locked = Part("Locked");
        parts.receivedState = received = Part("Received");
        parts.lockedLayer = lockedLayer = Part("LockedLayer");
        parts.backgroundPremiumLock = premiumLock = Part("PremiumLock");
        parts.rays = Part("Rays");
        parts.lockedStateButton = lockButton = locked->AddComponent<Loomwork::UI::LoomButton>();
        item->SetParts(std::move(parts));
    }

    ~ProductViewItemTest() override { _manager->SetGameEventsController(nullptr); }

    Object Part(const std::string& name) const {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetParent(&root->Transform());
        return object;
    }

    static std::shared_ptr<const IProduct> Wood(int amount) {
        return std::make_shared<ResourceProduct>(ResourceType::Wood, amount);
    }

    std::string CounterText() const { return item->Counter()->Text(); }

    std::shared_ptr<PremiumPassSwitch> pass = std::make_shared<PremiumPassSwitch>();
    Engine::Ref<GameManager> _manager;
    Object root, count, common, premium, hidden, hiddenCommon, hiddenPremium, locked, received,
        lockedLayer, premiumLock;
    Engine::Ref<Loomwork::UI::LoomButton> lockButton;
    Engine::Ref<ProductViewItem> item;
};

// Each state shows its own view object and is locked, shown received and marked with the
// premium lock as the event's premium pass decides.
TEST_F(ProductViewItemTest, EachStateShowsItsViewLockAndReceivedMark) {
    struct Case {
        State state;
        bool owned;
        bool locked;
        bool isLocked;
        bool received;
    };

    const Case cases[] = {
        {State::Common, false, false, false, true},
        {State::Common, true, false, false, true},
        {State::Premium, false, true, true, false},
        {State::Premium, true, false, false, true},
        // The hidden premium item shows the lock but does not count as locked, so it goes on to
        // the received step, which hides its locked layer yet shows no received mark.
        {State::HiddenPremium, false, true, false, false},
        {State::HiddenCommon, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.owned);
        pass->owned = c.owned;
        for (const Object& part : {received, lockedLayer, locked}) {
            part->SetActive(true);
        }
        received->SetActive(false);
        item->Init(Wood(5), c.state);
        EXPECT_EQ(common->ActiveSelf(), c.state == State::Common);
        EXPECT_EQ(premium->ActiveSelf(), c.state == State::Premium);
        const bool isHidden = c.state == State::HiddenCommon || c.state == State::HiddenPremium;
        EXPECT_EQ(hidden->ActiveSelf(), isHidden);
        EXPECT_EQ(hiddenCommon->ActiveSelf(), c.state == State::HiddenCommon);
        EXPECT_EQ(hiddenPremium->ActiveSelf(), c.state == State::HiddenPremium);
        EXPECT_EQ(locked->ActiveSelf(), c.locked);
        EXPECT_EQ(item->IsLocked(), c.isLocked);
        EXPECT_EQ(received->ActiveSelf(), c.received);
        EXPECT_EQ(lockedLayer->ActiveSelf(), c.isLocked);
        EXPECT_EQ(premiumLock->ActiveSelf(), !c.owned);
    }
}

TEST_F(ProductViewItemTest, TheCountShowsAboveOneAndStaysOnceShown) {
    item->Init(Wood(1), State::Common);
    EXPECT_FALSE(count->ActiveSelf());
    EXPECT_EQ(CounterText(), "x1");
    // A resource's icon is drawn smaller, and breathes around that size.
    EXPECT_FLOAT_EQ(item->Icon()->Transform().LocalScale().x, 0.8f);

    item->Init(Wood(1500), State::Common);
    EXPECT_TRUE(count->ActiveSelf());
    EXPECT_EQ(CounterText(), "x1.5K");
    item->SetCounterValue(1);
    EXPECT_TRUE(count->ActiveSelf());
    EXPECT_EQ(CounterText(), "x1");

    item->Init(nullptr, State::Common);
    EXPECT_FALSE(item->Icon()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(item->Counter()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(count->ActiveSelf());
    EXPECT_TRUE(common->ActiveSelf());
}

// Bought while the item shows: the lock goes and the item is received; bought while it is out of
// the scene, the lock stays (it is set again at the next Init) and only the premium mark goes.
TEST_F(ProductViewItemTest, APremiumBoughtLaterUnlocksOnlyAShownItem) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        pass->owned = false;
        root->SetActive(true);
        item->Init(Wood(2), State::Premium);
        ASSERT_TRUE(locked->ActiveSelf());
        // A tap on the lock only bounces the item: no event runs here to offer its pass.
        lockButton->Engine::UI::Button::OnPointerClick(Engine::UI::PointerEventData{});
        StepFrames(4, 0.1f);
        EXPECT_FLOAT_EQ(item->Transform().LocalScale().x, 1);
        root->SetActive(shown);
        pass->owned = true;
        pass->PremiumPurchased.Raise();
        EXPECT_EQ(locked->ActiveSelf(), !shown);
        EXPECT_TRUE(received->ActiveSelf());
        EXPECT_FALSE(premiumLock->ActiveSelf());
        EXPECT_EQ(lockButton->Interactable(), !shown);
        // Heard once: a second purchase report changes nothing.
        locked->SetActive(true);
        pass->PremiumPurchased.Raise();
        EXPECT_TRUE(locked->ActiveSelf());
    }
}

TEST_F(ProductViewItemTest, TheAnimationsEndWhereTheyStarted) {
    item->Init(Wood(3), State::Common);
    item->SetShineActive(true);
    item->PlayAppearAnimation(0.5f);
    EXPECT_FLOAT_EQ(item->Transform().LocalScale().x, 1.5f);
    StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(item->Transform().LocalScale().x, 1);
    EXPECT_GT(item->Icon()->Transform().LocalScale().x, 0.8f);
    item->KillAnimations();
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(item->Icon()->Transform().LocalScale().x, 0.8f);
}

// The golden-ticket screen, counted as it opens.
class GoldenTicketScreens final : public GameEventScreens {
public:
    bool ShowGoldenTicketScreen() override {
        ++opened;
        return true;
    }

    bool IsGoldenTicketScreenOpen() const override { return open; }

    int opened = 0;
    bool open = false;
};

// Owned before or bought while it stands, the pass shows the premium state; only a purchase the
// button hears stops it opening the screen, which never opens twice.
TEST_F(ProductViewItemTest, TheGoldenTicketOpensItsScreenUntilThePassIsBoughtWhileItStands) {
    auto screens = std::make_shared<GoldenTicketScreens>();
    GameEventScreens::SetCurrent(screens);
    for (const bool ownedBefore : {false, true}) {
        SCOPED_TRACE(ownedBefore);
        screens->opened = 0;
        pass->owned = ownedBefore;
        auto object = Engine::SceneObject::Create("GoldenTicket");
        object->SetActive(false);
        auto button = object->AddComponent<GameEventGoldenTicketButton>();
        const auto tap = object->AddComponent<Loomwork::UI::LoomButton>();
        const auto animator = object->AddComponent<Engine::Animator>();
        const Object normal = Part("Normal");
        const Object premiumState = Part("Premium");
        button->SetParts(tap, animator, normal, premiumState);
        object->SetActive(true);
        StepFrame(0);
        EXPECT_EQ(premiumState->ActiveSelf(), ownedBefore);
        EXPECT_EQ(normal->ActiveSelf(), !ownedBefore);

        const int pressed = Engine::Animator::StringToHash("IsPressed");
        tap->PressedDown.Raise(Engine::UI::PointerEventData{});
        EXPECT_TRUE(animator->GetBool(pressed));
        tap->GoesUp.Raise(Engine::UI::PointerEventData{});
        EXPECT_FALSE(animator->GetBool(pressed));
        tap->Engine::UI::Button::OnPointerClick(Engine::UI::PointerEventData{});
        EXPECT_EQ(screens->opened, 1);
        screens->open = true;
        tap->Engine::UI::Button::OnPointerClick(Engine::UI::PointerEventData{});
        EXPECT_EQ(screens->opened, 1);
        screens->open = false;

        pass->owned = true;
        pass->PremiumPurchased.Raise();
        EXPECT_TRUE(premiumState->ActiveSelf());
        EXPECT_FALSE(normal->ActiveSelf());
        tap->Engine::UI::Button::OnPointerClick(Engine::UI::PointerEventData{});
        EXPECT_EQ(screens->opened, 1);
        Engine::Object::Destroy(object.Get());
        StepFrame(0);
    }
    GameEventScreens::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Game
