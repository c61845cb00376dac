#include "hero_screens/backpacks/backpacks_collection_screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/session_offer_services.h"
#include "hero_screens/backpacks/backpack_info_screen.h"
#include "hero_screens/backpacks/backpack_screen.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/backpacks/buy_backpack_screen.h"
#include "hero_screens/buy_product_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/adaptive_color_badge.h"
#include "hud/resource_button_module.h"
#include "hud/resource_set_price.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "player/equipment/equipment_component_types.h"
#include "save/current_save.h"
#include "save/offer_records.h"
#include "save/offers_area.h"
#include "save/pets_and_backpacks_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace backpacks_collection_test {

using Loomwork::UI::UIScreenLayout;
using State = CollectionBackpackCard::State;

// One backpack for each way of getting one.
constexpr const char* kCollectionSettings = R"({"_backpackSettings": {
    "_isCollectionEnabled": true,
    "_backpacks": [
        {"_id": "pouch", "_knownFromStart": true},
        {"_id": "bag_travel_starter_pack", "_rarity": "Rare", "_iap": "starter"},
        {"_id": "lantern_pack", "_rarity": "Epic", "_capacityBonus": 12,
         "_missionLock": "Mission_Lantern", "_availableForVideo": true},
        {"_id": "hidden", "_price": {"Type": "Wood", "Value": 5}},
        {"_id": "sack", "_capacityBonus": 5},
        {"_id": "basket", "_rarity": "Rare", "_capacityBonus": 10},
        {"_id": "gala", "_knownFromStart": true, "_iap": "gala_iap"},
        {"_id": "fair", "_knownFromStart": true, "_iap": "fair_iap"},
        {"_id": "spring", "_rarity": "Uncommon", "_capacityBonus": 4},
        {"_id": "autumn", "_knownFromStart": true, "_price": {"Type": "Wood", "Value": 20}},
        {"_id": "satchel", "_rarity": "Uncommon", "_capacityBonus": 8, "_knownFromStart": true,
         "_price": {"Type": "Wood", "Value": 30}},
        {"_id": "charm", "_knownFromStart": true, "_price": {"Type": "Wood", "Value": 5}},
        {"_id": "film", "_knownFromStart": true, "_availableForVideo": true},
        {"_id": "plain", "_knownFromStart": true, "_capacityBonus": 0}],
    "_defaultBackpack": "pouch",
    "_adsOrder": ["sack", "basket"],
    "_extendedCapacityLevels": [{"_level": 0, "_capacity": 5}, {"_level": 1, "_capacity": 7}]}})";

// The fixture starts an offer for this bundle, so its backpack "gala" is a BundlePart from the
// beginning.
constexpr IAPStoreBundleType kGalaBundle = IAPStoreBundleType::StarterPackNew;
// No offer is started for this one in the fixture, which leaves "fair" as LockedInactiveSource
// until a test starts it.
constexpr IAPStoreBundleType kFairBundle = IAPStoreBundleType::RaidStarterPack;

// The store's bundles and starter pack as the collection asks for them.
class StoreBackpacks final : public EquipmentServices {
public:
    // The answer depends on the id alone, not on whether the bundle is on offer. Whether an offer
    // runs is read from the save's OffersArea, so "gala" and "fair" differ by the offer data and
    // not by this lookup.
    std::optional<IAPStoreBundleType> FindBundleContainingBackpack(const std::string& id) override {
        if (id == "gala") {
            return kGalaBundle;
        }
        if (id == "fair") {
            return kFairBundle;
        }
        return std::nullopt;
    }

    bool IsStarterPackTraderEnabled() override { return true; }

    // Records the opening, then either answers inside the call or keeps the callback for the test
    // to run later.
    void ShowStarterPackScreen(const std::string& source,
                               std::function<void(bool bought)> closed) override {
        opened.push_back("starter pack " + source);
        // The callback runs before this method returns, so the collection hears of the purchase
        // while it is still opening the child. starterClosed stays unset on this path and must not
        // be called.
        if (closeAtOnce) {
            closed(true);
            return;
        }
        starterClosed = std::move(closed);
    }

    // The starter pack is bought as its screen opens.
    bool closeAtOnce = false;
    std::vector<std::string> opened;
    std::function<void(bool)> starterClosed;
};

// Stands in for the store's bundle screen: nothing is shown, the request is written down as text
// and the callback waits until a test runs it.
class StoreBundles final : public SessionOfferServices {
public:
    void ShowStoreBundleScreen(IAPStoreBundleType bundleType, const std::string& source,
                               ActionInitiator actionInitiator,
                               std::function<void(int)> closed) override {
        // The bundle type goes in as its number, so a press on "gala" reads "bundle 7
        // iap_item_from_bundle user". The last word tells a player's press from any other
        // initiator.
        opened.push_back("bundle " + std::to_string(static_cast<int>(bundleType)) + " " + source
                         + (actionInitiator == ActionInitiator::User ? " user" : " game"));
        bundleClosed = std::move(closed);
    }

    std::vector<std::string> opened;
    std::function<void(int)> bundleClosed;
};

// An event that awards a backpack, running or ended.
class EventSource final : public IRewardSource {
public:
    EventSource(bool active, std::string name) : _active(active), _name(std::move(name)) {}

    bool IsActive() const override { return _active; }

    std::string SourceLocalizedName() const override { return _name; }

    RewardSourceKind Kind() const override { return RewardSourceKind::Event; }

    // Answers true inside the call, as a source that opened at once, and keeps the id so a test
    // can check which backpack was asked for and how often.
    void TryOpenSource(const std::string& itemId, std::function<void(bool)> opened) override {
        asked.push_back(itemId);
        opened(true);
    }

    std::vector<std::string> asked;

private:
    bool _active;
    std::string _name;
};

class BackpacksCollectionScreenTest : public Testing::BuyProductTest {
protected:
    BackpacksCollectionScreenTest() {
        StartScreens(kCollectionSettings);
        Testing::StartShippedScreens();
        RegisterBackpackScreensComponentTypes();
        RegisterCharacterBackpackComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::PriceView>();
        Engine::ComponentTypes::Register<AdaptiveColorBadge>();
        Testing::AddShippedScreenScene<BackpacksCollectionScreen>("BackpacksCollectionScreen");
        Testing::AddShippedScreenScene<BuyBackpackScreen>("BuyBackpackScreen");
        Testing::AddShippedScreenScene<BackpackScreen>("BackpackScreen");
        Testing::AddShippedScreenScene<BackpackInfoScreen>("BackpackInfoScreen");
        EquipmentServices::SetCurrent(store);
        SessionOfferServices::SetCurrent(bundles);
        // Both backpacks have a source, and its activity decides the card: "spring" becomes
        // Locked, while "autumn" becomes LockedInactiveSource in spite of its Wood price.
        screens->rewardSources["spring"] = running;
        screens->rewardSources["autumn"] = ended;
        const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
        // "spring", "sack" and "basket" are not known from the start, so they are marked seen
        // here. "hidden" and "lantern_pack" get neither and are expected to be Unknown, even
        // though one has a price and the other a video option.
        for (const char* seen : {"spring", "sack", "basket", "plain"}) {
            save->MarkBackpackSeen(seen, false);
        }
        // The one card expected to carry the new mark. It is also an Unknown one, so a press that
        // opens nothing can be seen to clear the mark.
        save->MarkBackpackNewInCollection("lantern_pack");
        const auto offers = CurrentSaveArea<OffersArea>();
        // The offer has to be added before its data is fetched, since the next line dereferences
        // what the lookup returns.
        offers->AddIAPTimeLimitedOffer(kGalaBundle);
        offers->GetIAPTimeLimitedBundleData(kGalaBundle)->isActive = true;
    }

    ~BackpacksCollectionScreenTest() override {
        EquipmentServices::SetCurrent(nullptr);
        SessionOfferServices::SetCurrent(nullptr);
    }

    // Shows the collection and steps frames until its scene can be found. The returned reference
    // may be empty, so callers assert it before use. The callback writes into the fixture, and
    // counting the answers lets a test notice a second one.
    Engine::Ref<BackpacksCollectionScreen> Open() {
        BackpacksCollectionScreen::Show([this](const BackpacksCollectionResult& each) {
            result = each;
            ++results;
        });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<BackpacksCollectionScreen>();
    }

    // Gives an empty reference for an id without a card. Callers dereference the result directly,
    // so they must pass ids from the catalogue.
    static Engine::Ref<CollectionBackpackCard> Card(const BackpacksCollectionScreen& screen,
                                                    const std::string& id) {
        for (const auto& card : screen.Cards()) {
            if (*card->ID() == id) {
                return card;
            }
        }
        return {};
    }

    // Reads the object's own active flag, not that of its parents, from the first descendant with
    // the name. Inactive children are searched too, so a hidden part gives false while a missing
    // or renamed part fails the test instead of passing as hidden.
    static bool Shown(const CollectionBackpackCard& card, const std::string& name) {
        for (const auto& child :
             card.SceneObject()->GetComponentsInChildren<Engine::UI::RectTransform>(true)) {
            if (child->SceneObject()->Name() == name) {
                return child->SceneObject()->ActiveSelf();
            }
        }
        ADD_FAILURE() << "no " << name;
        return false;
    }

    // The pressed card's child screen, closed again; what opened, or "" for none.
    std::string PressAndClose(BackpacksCollectionScreen& screen, const std::string& id) {
        Testing::ClickShownButton("BackpackCard_" + id);
        StepFrames(4, 0.2f);
        std::string opened;
        if (const auto offer = UIScreenLayout::FindScreen<BackpackScreen>()) {
            opened = "offer " + offer->Offer().ID + " +" + std::to_string(offer->Offer().Places);
            offer->Close();
        } else if (const auto purchase = UIScreenLayout::FindScreen<BuyBackpackScreen>()) {
            opened = "purchase " + purchase->Module()->Product()->Id();
            purchase->Close();
        } else if (const auto info = UIScreenLayout::FindScreen<BackpackInfoScreen>()) {
            opened = "info " + info->Description()->Key();
            info->Close();
        } else if (!bundles->opened.empty()) {
            opened = bundles->opened.back();
            // The record is emptied so that it can't be taken for the next press. If the entry for
            // "gala" stayed, the following press on "bag_travel_starter_pack" would report the
            // bundle again and the starter pack's callback would never run.
            bundles->opened.clear();
            // Answers as a visit without a purchase, like the false given to the starter pack
            // below, so that closing leaves the player's backpacks as they were.
            bundles->bundleClosed(0);
        } else if (!store->opened.empty()) {
            opened = store->opened.back();
            store->opened.clear();
            store->starterClosed(false);
        }
        StepFrames(4, 0.2f);
        // Checked after each press, including those that open nothing: a lock left set would make
        // the collection ignore the presses that follow.
        EXPECT_FALSE(screen.IsChildPopupOpen()) << id;
        return opened;
    }

    // These initialisers run before the constructor's body, which hands the same objects to the
    // services and the reward sources.
    std::shared_ptr<StoreBackpacks> store = std::make_shared<StoreBackpacks>();
    std::shared_ptr<StoreBundles> bundles = std::make_shared<StoreBundles>();
    std::shared_ptr<EventSource> running = std::make_shared<EventSource>(true, "Spring Pass");
    std::shared_ptr<EventSource> ended = std::make_shared<EventSource>(false, "Autumn Fair");
    // Empty until the collection answers, so tests check the count before they dereference it.
    std::optional<BackpacksCollectionResult> result;
    int results = 0;
};

// Every way of getting a backpack, in collection order, with what its card shows: the places in
// the rarity's light colour, a price or a video marker when it adds none, and the masks.
TEST_F(BackpacksCollectionScreenTest, EachCardShowsHowItsBackpackIsGot) {
    // The flags are positional and follow the order of the checks in the loop below. The mask
    // covers a backpack locked behind a source, and the overlay is added when that source or
    // bundle is inactive.
    struct Case {
        const char* id;
        State state;
        const char* capacity;  // none: hidden
        bool price, video, owned, mask, overlay, icon, stars;
    };

    // A capacity bonus takes the place of the price: "satchel" costs 30 Wood but shows "+8", while
    // "charm" has no bonus and shows its price. "film" shows the video marker for the same reason,
    // and "plain", with a bonus of 0 and no price, shows none of the three. An Unknown card keeps
    // its bonus back: "lantern_pack" has 12 and shows nothing.
    const Case cases[] = {
        {"pouch", State::Owned, nullptr, false, false, true, false, false, true, false},
        {"bag_travel_starter_pack", State::StarterPack, nullptr, false, false, false, false, false,
         true, true},
        {"lantern_pack", State::Unknown, nullptr, false, false, false, false, false, true, false},
        {"hidden", State::Unknown, nullptr, false, false, false, false, false, true, false},
        {"sack", State::ADsRotation, "+5", false, false, false, false, false, true, true},
        {"basket", State::ADsRotation, "+10", false, false, false, false, false, true, true},
        {"gala", State::BundlePart, nullptr, false, false, false, false, false, true, true},
        {"fair", State::LockedInactiveSource, nullptr, false, false, false, true, true, true,
         false},
        {"spring", State::Locked, "+4", false, false, false, true, false, true, true},
        {"autumn", State::LockedInactiveSource, nullptr, false, false, false, true, true, true,
         false},
        {"satchel", State::AvailableForPurchase, "+8", false, false, false, false, false, true,
         true},
        {"charm", State::AvailableForPurchase, nullptr, true, false, false, false, false, true,
         true},
        {"film", State::AvailableForPurchase, nullptr, false, true, false, false, false, true,
         true},
        {"plain", State::AvailableForPurchase, nullptr, false, false, false, false, false, true,
         true},
    };
    const Engine::Ref<BackpacksCollectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    // Unknown backpacks have cards as well, so the count equals the whole catalogue. It is
    // asserted because the loop indexes the cards by the position of the case.
    ASSERT_EQ(screen->Cards().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        const CollectionBackpackCard& card = *screen->Cards()[i];
        // Matching ids position by position is what proves the collection order. A mismatch ends
        // the test, as the remaining checks would compare the wrong card.
        ASSERT_EQ(*card.ID(), c.id);
        EXPECT_EQ(card.CurrentState(), c.state);
        EXPECT_EQ(Shown(card, "Capacity"), c.capacity != nullptr);
        if (c.capacity) {
            const auto text = card.SceneObject()->GetComponentsInChildren<Engine::UI::UIText>(true);
            const std::string light = "<color=#";
            // Without this flag a card lacking a "Capacity" text would pass, since the loop would
            // compare nothing.
            bool found = false;
            for (const auto& each : text) {
                if (each->SceneObject()->Name() == "Capacity") {
                    found = true;
                    EXPECT_TRUE(each->Text().starts_with(light)) << each->Text();
                    // The colour tag closes right after the plus sign, so the number keeps the
                    // text's own colour. Adding 1 to the pointer skips the plus of the expected
                    // value: "+5" must end in "+</color>5".
                    EXPECT_TRUE(each->Text().ends_with(std::string("+</color>") + (c.capacity + 1)))
                        << each->Text();
                }
            }
            EXPECT_TRUE(found);
        }
        EXPECT_EQ(Shown(card, "Price"), c.price);
        EXPECT_EQ(Shown(card, "VideoIcon"), c.video);
        EXPECT_EQ(Shown(card, "OwnedMark"), c.owned);
        EXPECT_EQ(Shown(card, "AvailabilityMask"), c.mask);
        EXPECT_EQ(Shown(card, "AvailabilityMaskOverlay"), c.overlay);
        EXPECT_EQ(Shown(card, "Icon"), c.icon);
        EXPECT_EQ(Shown(card, "Star"), c.stars);
        // "pouch" is the default backpack, and nothing else has been equipped yet.
        EXPECT_EQ(card.IsEquipped(), std::string(c.id) == "pouch");
        EXPECT_EQ(card.IsNew(), std::string(c.id) == "lantern_pack");
    }
    // Compares pointers: the card must hold the very source that was registered, not an equal one.
    EXPECT_EQ(Card(*screen, "spring")->LockSource(), running);
    // The card knows its bundle even while no offer for it runs.
    EXPECT_EQ(Card(*screen, "fair")->ConnectedBundle(), kFairBundle);
}

// Each press opens the screen its state leads to, with its input: the offer only for the
// rotation's current backpack; the info screen for a source or an inactive bundle; nothing for
// an unknown backpack, whose new mark the press still clears.
TEST_F(BackpacksCollectionScreenTest, EachPressOpensTheScreenThatLeadsToItsBackpack) {
    struct Case {
        const char* id;
        const char* opened;
    };

    // "sack" and "basket" share the ADsRotation state, but "sack" comes first in _adsOrder and is
    // the current offer, so "basket" leads to the purchase screen. "pouch" is owned and already
    // worn, so its press opens nothing.
    const Case cases[] = {
        {"sack", "offer sack +5"},
        {"basket", "purchase basket"},
        {"satchel", "purchase satchel"},
        {"spring", "info event_now_backpack_key"},
        {"autumn", "info event_backpack_key"},
        {"fair", "info offer_backpack_key"},
        {"gala", "bundle 7 iap_item_from_bundle user"},
        {"bag_travel_starter_pack", "starter pack hero_screen"},
        {"lantern_pack", ""},
        {"pouch", ""},
    };
    const Engine::Ref<BackpacksCollectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    // One collection serves all the presses, so each case also relies on the one before having
    // left it unlocked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PressAndClose(*screen, c.id), c.opened);
    }
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // The mark must go from the save and from the card on screen; either could be cleared without
    // the other.
    EXPECT_FALSE(save->IsBackpackNewInCollection("lantern_pack"));
    EXPECT_FALSE(Card(*screen, "lantern_pack")->IsNew());
    screen->Close();
    StepFrames(4, 0.2f);
    ASSERT_EQ(results, 1);
    // Every child was closed without a purchase and the worn "pouch" was pressed again, and
    // neither counts as a change.
    EXPECT_FALSE(result->ShouldUpdateBackpacks);
    EXPECT_FALSE(result->WasBackpackChangeManual);
}

// Pressing another owned card equips it by hand; buying through a child screen equips the
// bought backpack by itself and asks the opener to update.
TEST_F(BackpacksCollectionScreenTest, OwnedCardsEquipByHandAndPurchasesEquipByThemselves) {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // Collected before the collection opens, so the card starts as Owned and its press equips
    // instead of opening a purchase.
    ASSERT_TRUE(save->TryCollectBackpack("charm", false));
    // Exactly the price of "satchel", so the purchase below leaves 30 - 30 = 0.
    Give(ResourceType::Wood, 30);
    const Engine::Ref<BackpacksCollectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    Testing::ClickShownButton("BackpackCard_charm");
    // No frames are stepped after the press: equipping takes effect within it, and the badge moves
    // from the old card to the new one.
    EXPECT_EQ(save->GetActivePlayerBackpack(), "charm");
    EXPECT_TRUE(Card(*screen, "charm")->IsEquipped());
    EXPECT_FALSE(Card(*screen, "pouch")->IsEquipped());
    Testing::ClickShownButton("BackpackCard_satchel");
    StepFrames(4, 0.2f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<BuyBackpackScreen>());
    Testing::ClickShownButton("PriceButton");
    StepFrames(6, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<BuyBackpackScreen>());
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_EQ(save->GetActivePlayerBackpack(), "satchel");
    EXPECT_EQ(Card(*screen, "satchel")->CurrentState(), State::Owned);
    EXPECT_TRUE(Card(*screen, "satchel")->IsEquipped());
    EXPECT_FALSE(Card(*screen, "charm")->IsEquipped());
    screen->Close();
    StepFrames(4, 0.2f);
    ASSERT_EQ(results, 1);
    EXPECT_TRUE(result->ShouldUpdateBackpacks);
    // The manual flag comes from the press on "charm" and stays set, although the last backpack
    // was equipped by the purchase.
    EXPECT_TRUE(result->WasBackpackChangeManual);
}

// The offer taken from the collection is the rotation's: the save collects it, counts it and
// moves the rotation on, and the card equips it.
TEST_F(BackpacksCollectionScreenTest, TheRotationOfferTakenInTheCollectionIsEquipped) {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    const Engine::Ref<BackpacksCollectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    Testing::ClickShownButton("BackpackCard_sack");
    StepFrames(4, 0.2f);
    const auto offer = UIScreenLayout::FindScreen<BackpackScreen>();
    ASSERT_TRUE(offer);
    // Ends the offer's ad as a success, which is how this offer is paid for; the frames after it
    // let the screen close and report back.
    Testing::EndAd(*offer->TicketAdModule(), true);
    StepFrames(6, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<BackpackScreen>());
    EXPECT_TRUE(save->IsBackpackOwned("sack"));
    EXPECT_EQ(save->PlayerBackpackCapacityBonusAdsCount(), 1);
    // The next entry of _adsOrder after "sack".
    EXPECT_EQ(save->CurrentAdsOfferBackpack(), std::optional<std::string>("basket"));
    EXPECT_EQ(save->GetActivePlayerBackpack(), "sack");
    EXPECT_EQ(Card(*screen, "sack")->CurrentState(), State::Owned);
}

// While a child screen is open, other presses, the close button and the back button do
// nothing; a source the player asked for opens itself and the card is synced.
TEST_F(BackpacksCollectionScreenTest, AChildScreenHoldsTheCollectionUntilItCloses) {
    const Engine::Ref<BackpacksCollectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    Testing::ClickShownButton("BackpackCard_spring");
    StepFrames(4, 0.2f);
    // Asserted first, because the ignored presses below mean nothing unless the child really holds
    // the lock.
    ASSERT_TRUE(screen->IsChildPopupOpen());
    Testing::ClickShownButton("BackpackCard_satchel");
    Testing::ClickShownButton("CollectionCloseButton");
    Loomwork::BackButtonPressedEventArgs back;
    // Calls the handler directly, so the screen's own refusal is tested and not the routing of the
    // back button.
    screen->OnBackButtonPressed(back);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<BuyBackpackScreen>());
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(UIScreenLayout::FindScreen<BackpacksCollectionScreen>());
    const auto info = UIScreenLayout::FindScreen<BackpackInfoScreen>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->FindShown());
    // Following the source goes through its TryOpenSource(), which answers true at once; the info
    // screen then closes and the collection is free again.
    Testing::ClickShownButton("FindEventButton");
    StepFrames(4, 0.2f);
    EXPECT_FALSE(screen->IsChildPopupOpen());
    EXPECT_EQ(running->asked, std::vector<std::string>{"spring"});
    Testing::ClickShownButton("CollectionCloseButton");
    StepFrames(4, 0.2f);
    ASSERT_EQ(results, 1);
    // Nothing was bought, yet the opener must update because the player followed the source.
    // Closing the same info screen without doing so leaves this false, as the test of all presses
    // shows.
    EXPECT_TRUE(result->ShouldUpdateBackpacks);
    EXPECT_FALSE(result->WasBackpackChangeManual);
}

// A child that answers as it opens leaves the collection free, and its purchase equips.
TEST_F(BackpacksCollectionScreenTest, AChildThatAnswersAtOnceLeavesTheCollectionFree) {
    store->closeAtOnce = true;
    const Engine::Ref<BackpacksCollectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    // The store's purchase gives the backpack before the screen answers.
    ASSERT_TRUE(CurrentSaveArea<PetsAndBackpacksArea>()->TryCollectBackpack(
        "bag_travel_starter_pack", false));
    // The backpack was collected after the collection opened, so this card was built as
    // StarterPack and not as Owned.
    Testing::ClickShownButton("BackpackCard_bag_travel_starter_pack");
    // Checked without stepping frames. The answer arrives during the opening call, so a lock set
    // after that call returned would never be released, and the close button below would be
    // ignored.
    EXPECT_FALSE(screen->IsChildPopupOpen());
    EXPECT_EQ(CurrentSaveArea<PetsAndBackpacksArea>()->GetActivePlayerBackpack(),
              "bag_travel_starter_pack");
    Testing::ClickShownButton("CollectionCloseButton");
    StepFrames(4, 0.2f);
    ASSERT_EQ(results, 1);
    EXPECT_TRUE(result->ShouldUpdateBackpacks);
}

// A limited bundle offer that starts while the collection is open turns its card into a part
// of the bundle; an offer of another kind leaves it.
TEST_F(BackpacksCollectionScreenTest, ALimitedOfferStartingTurnsItsCardIntoABundlePart) {
    const Engine::Ref<BackpacksCollectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    const auto offers = CurrentSaveArea<OffersArea>();
    // The offer is active in the save from here on, but the card is expected to change on the
    // event and not on the data alone.
    offers->AddIAPTimeLimitedOffer(kFairBundle);
    offers->GetIAPTimeLimitedBundleData(kFairBundle)->isActive = true;
    // The list names another bundle, so "fair" keeps its state even though its own offer already
    // runs.
    store->LimitedOffersChanged.Raise({kGalaBundle});
    EXPECT_EQ(Card(*screen, "fair")->CurrentState(), State::LockedInactiveSource);
    // Now the list includes the bundle of "fair", so the card reads its state again, finds the
    // offer active and drops the mask of the inactive state.
    store->LimitedOffersChanged.Raise({kGalaBundle, kFairBundle});
    EXPECT_EQ(Card(*screen, "fair")->CurrentState(), State::BundlePart);
    EXPECT_FALSE(Shown(*Card(*screen, "fair"), "AvailabilityMask"));
}

}  // namespace backpacks_collection_test
}  // namespace Game
