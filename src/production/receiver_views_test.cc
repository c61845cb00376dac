/*
 * Checks what a player sees of resource receivers and storages: building pieces, price canvases,
 * counters, fill views and search buttons. The helpers and many of the tests build an object
 * inactive, add and wire its components, and then activate it, so that the components wake with
 * their parts in place. A test then changes a storage, the save or an event and reads back active
 * flags, counts, animator values or mesh draws. State lives in the save that the fixture shares
 * with the production code, so tests that loop over cases restart between them. Some tests put
 * their own production services in place of the fixture's recorder.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/rendering/static_batch.h"
#include "platform/engine/animator.h"
#include "platform/engine/graphics.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "production/header_resource_counters_controller.h"
#include "production/limited_resource_receiver.h"
#include "production/loot_resource_indicator.h"
#include "production/multy_stage_resource_receiver.h"
#include "production/price_view_gate.h"
#include "production/product_unlock_progress.h"
#include "production/production_test_support.h"
#include "production/resource_indicator.h"
#include "production/search_button_handlers.h"
#include "production/storage_fill_views.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using Testing::InstallSettings;
using Testing::ProductionTest;

// A page of the built-in island prices: "Level_House_1" asks for 40 wood.
constexpr const char* kHouse = "Level_House_1";

// A price zone that shows or hides the canvas when told, as the canvas view trigger does for a
// hero walking in and out.
class TestPriceGate final : public ResourceCollectorTrigger, public PriceViewGate {
public:
    // Starts out of view, so a receiver wired to a new gate hides its price.
    bool inView = false;

    bool IsPriceInView() const override { return inView; }

    // The field changes before the event, because listeners ask IsPriceInView while handling it.
    // The event is raised even when the value stays the same.
    void Show(bool shown) {
        inView = shown;
        PriceViewChanged.Raise();
    }
};

class ReceiverViewsTest : public ProductionTest {
protected:
    // Runs before the base destructor clears the current services, so destroy callbacks in the
    // scene still find them.
    ~ReceiverViewsTest() override { DestroyActiveScene(); }

    // The scene is destroyed first because the base's reset runs no destroy callbacks. This hides
    // the base method rather than overriding it, so a test can still call ProductionTest::Restart
    // to get the bare reset.
    void Restart() {
        DestroyActiveScene();
        ProductionTest::Restart();
    }

    // The header's four counters on an inactive header.
    struct HeaderCounters {
        // The order has to match both SetCounters and the structured bindings in the tests. Gems
        // are counted as ResourceType::Gold.
        std::array<Engine::Ref<ResourceIndicator>, 4> indicators;  // tickets, scrolls, gems, money
        Engine::Ref<Engine::SceneObject> header;
        Engine::Ref<HeaderResourceCountersController> controller;
    };

    // The header is left inactive so that a test chooses when the controller starts. The
    // indicators are root objects rather than children of the header, so switching the header does
    // not by itself change whether they are active.
    static HeaderCounters NewHeaderCounters() {
        HeaderCounters made{{NewIndicator<ResourceIndicator>("Tickets", ResourceType::Ticket),
                             NewIndicator<ResourceIndicator>("Scrolls", ResourceType::Scroll),
                             NewIndicator<ResourceIndicator>("Gems", ResourceType::Gold),
                             NewIndicator<ResourceIndicator>("Money", ResourceType::Money)},
                            Engine::SceneObject::Create("Header"),
                            {}};
        made.header->SetActive(false);
        made.controller = made.header->AddComponent<HeaderResourceCountersController>();
        const auto& [tickets, scrolls, gems, money] = made.indicators;
        made.controller->SetCounters(tickets, scrolls, gems, money);
        return made;
    }

    // Parts and type are set while the object is inactive, so the indicator wakes complete. It is
    // activated at the end even under an inactive parent, where it stays asleep until something
    // copies or moves it to an active place.
    template <class T>
    static Engine::Ref<T> NewIndicator(const std::string& name, ResourceType type,
                                       Engine::Transform* parent = nullptr) {
        auto object = parent != nullptr ? Engine::SceneObject::Create(name, *parent)
                                        : Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        auto icon = Engine::SceneObject::Create("Icon", object->Transform())
                        ->AddComponent<Engine::UI::Image>();
        auto text = Engine::SceneObject::Create("Count", object->Transform())
                        ->AddComponent<Engine::UI::UIText>();
        auto indicator = object->AddComponent<T>();
        indicator->SetParts(icon, text);
        indicator->SetResourceType(type);
        object->SetActive(true);
        return indicator;
    }

    // The receiver counters' factory with a Simple template, so receivers show their price.
    static void AddCounterTemplates() {
        auto templates = Engine::SceneObject::Create("CounterTemplates");
        // NewIndicator leaves its object's own flag on, so it is this inactive parent that keeps
        // the template from waking. The template has no resource type of its own.
        templates->SetActive(false);
        auto counter = NewIndicator<ResourceReceiverCounter>("Counter", ResourceType::None,
                                                             &templates->Transform());
        counter->SetType(ResourceIndicatorType::Simple);
        Engine::SceneObject::Create("Factories")
            ->AddComponent<ResourceReceiverCounterFactory>()
            ->SetTemplates({counter});
    }

    // An enabled receiver of `product`, with a price canvas unless told otherwise.
    static Engine::Ref<LimitedResourceReceiver>
    NewReceiver(const std::string& id, const std::string& product, bool withCanvas = true) {
        // The id names the object and the storage's entity, and purchases are recorded under it;
        // the product picks the price. The two may differ, as with "Site" selling "Hut".
        auto storage = NewStorage(id);
        // The storage has already woken by now; the object is switched off so that the receiver,
        // added next, wakes only once its product, storage and canvases are set.
        storage->SceneObject()->SetActive(false);
        Engine::Ref<Engine::UI::Canvas> canvas;
        if (withCanvas) {
            canvas = Engine::SceneObject::Create("Canvas", storage->Transform())
                         ->AddComponent<Engine::UI::Canvas>();
        }
        auto receiver = storage->SceneObject()->AddComponent<LimitedResourceReceiver>();
        receiver->SetProductId(product);
        receiver->SetResourceStorage(storage);
        // Without a canvas the first reference is null as well, and the receiver has to cope with
        // having neither.
        receiver->SetCanvases(canvas, nullptr);
        storage->SceneObject()->SetActive(true);
        return receiver;
    }

    // The views start active, so a count of 0 from Shown proves that the fill view hid them.
    static std::vector<Engine::Ref<Engine::SceneObject>> NewViews(int count) {
        std::vector<Engine::Ref<Engine::SceneObject>> views;
        for (int i = 0; i < count; ++i) {
            views.push_back(Engine::SceneObject::Create("View" + std::to_string(i)));
        }
        return views;
    }

    // A resource search handler of the receiver, on an object of its own.
    static Engine::Ref<SearchResourceButtonHandler>
    NewSearchHandler(const Engine::Ref<LimitedResourceReceiver>& receiver) {
        auto object = Engine::SceneObject::Create("SearchButtons");
        // The handler must have its receiver before it wakes, hence the switch off and on around
        // SetReceiver.
        object->SetActive(false);
        auto handler = object->AddComponent<SearchResourceButtonHandler>();
        handler->SetReceiver(receiver);
        object->SetActive(true);
        return handler;
    }

    static int Shown(const std::vector<Engine::Ref<Engine::SceneObject>>& views) {
        int shown = 0;
        for (const auto& view : views) {
            // Reads the object's own flag, which is what the fill views switch, and not whether
            // its parents are active.
            shown += view->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ReceiverViewsTest, TheBuiltInIslandSellsACellAHouseAndAThreeStageMonument) {
    auto cell = NewReceiver("Level_Cell_1", "Level_Cell_1");
    auto house = NewReceiver("House", kHouse);
    // The monument is wired by hand because NewReceiver makes a plain LimitedResourceReceiver.
    auto monumentStorage = NewStorage("BigMonument");
    monumentStorage->SceneObject()->SetActive(false);
    auto monument = monumentStorage->SceneObject()->AddComponent<MultyStageResourceReceiver>();
    monument->SetProductId("Level_BigMonument_1");
    monument->SetResourceStorage(monumentStorage);
    monumentStorage->SceneObject()->SetActive(true);
    EXPECT_EQ(cell->ResourcesRequired(), 40);
    EXPECT_EQ(house->GetCount(ResourceType::Wood), 40);
    EXPECT_EQ(monument->TotalStages(), 3);
    EXPECT_EQ(monument->ResourcesRequired(), 10);
    const GameSettings& settings = GameSettings::Get();
    EXPECT_EQ(settings.GetXPForProduct(kHouse), 15);
    // The cell experience is compared by order and the monument's by sign, so retuning the numbers
    // does not break the test as long as a small cell stays worth less than a big one.
    EXPECT_LT(settings.SmallCellXP(), settings.BigCellXP());
    EXPECT_GT(settings.MonumentXP(), 0);
}

TEST_F(ReceiverViewsTest, BuildingPiecesShowInTheirRangeOfProgress) {
    auto building = Engine::SceneObject::Create("Building")->AddComponent<BuildingUnlockProgress>();
    std::vector<Engine::Ref<BuildingUnlockProgressPart>> parts;
    // The ranges meet end to end. A value of 0.5 falls in the middle one alone, and the full value
    // of 1 belongs to the last, whose upper limit is included.
    const float limits[][2] = {{0, 0.3f}, {0.3f, 0.6f}, {0.6f, 1}};
    for (const auto& range : limits) {
        auto part = Engine::SceneObject::Create("Part", building->Transform())
                        ->AddComponent<BuildingUnlockProgressPart>();
        part->SetLimits(range[0], range[1]);
        // Pieces start hidden, so an "x" in the pattern can come only from SetValue showing them.
        part->SceneObject()->SetActive(false);
        parts.push_back(part);
    }
    building->SetParts(parts);
    // Writes one character per piece in order, "x" for shown and "-" for hidden, so a failure
    // prints the whole state at once.
    const auto shown = [&] {
        std::string pattern;
        for (const auto& part : parts) {
            pattern += part->SceneObject()->ActiveSelf() ? "x" : "-";
        }
        return pattern;
    };
    building->SetValue(0.5f);
    EXPECT_EQ(shown(), "-x-");
    // Going on to 1 must also hide the middle piece again: pieces replace each other, they do not
    // add up.
    building->SetValue(1);
    EXPECT_EQ(shown(), "--x");
    // A piece scales up after it is shown, so its size is checked once the growing is over.
    StepFrames(4);
    EXPECT_FLOAT_EQ(parts[2]->Transform().LocalScale().x, 1) << "grown in 0.5 s";
}

// A flashing piece draws its meshes once more in white as it shows, fading out over a second;
// once grown it switches its navigation obstacle off and on (here: on), so agents walk around
// the new shape.
TEST_F(ReceiverViewsTest, AShowingPieceFlashesItsMeshesAndRefreshesItsObstacleOnceGrown) {
    auto object = Engine::SceneObject::Create("Roof");
    object->SetActive(false);
    // An empty mesh will do, as the test compares just which mesh is drawn and where.
    auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    auto tiles = Engine::SceneObject::Create("Tiles", object->Transform());
    // The offset from the roof's origin lets the draw matrix be checked: a matrix that ignored the
    // child's place would not give a height of 3.
    tiles->Transform().SetPosition({2, 3, 4});
    tiles->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    auto obstacle = object->AddComponent<Engine::NavMeshObstacle>();
    // Switched off beforehand, so finding it on later proves that the piece refreshed it.
    obstacle->SetEnabled(false);
    auto part = object->AddComponent<BuildingUnlockProgressPart>();
    part->SetShowFlash(true);
    part->SetNavMeshObstacle(obstacle);
    (void)Engine::Graphics::TakeMeshDraws();

    // Draws left from earlier were taken just before, so what is collected from here on comes from
    // this piece. Show also has to activate the object, which is still inactive.
    part->Show();
    ASSERT_TRUE(part->FlashMaterial());
    StepFrame(0.1f);
    std::vector<Engine::Graphics::MeshDraw> draws = Engine::Graphics::TakeMeshDraws();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].mesh, mesh);
    EXPECT_EQ(draws[0].material, part->FlashMaterial());
    EXPECT_FLOAT_EQ(draws[0].color.a, 1);
    EXPECT_FLOAT_EQ(draws[0].color.r, 1);
    EXPECT_FALSE(obstacle->Enabled()) << "still growing";

    // Brings the time since Show to 0.6 s: past the half second of growth, and far enough into the
    // one-second fade for the last draw to be at 0.55 alpha or less.
    StepFrames(5, 0.1f);
    draws = Engine::Graphics::TakeMeshDraws();
    ASSERT_FALSE(draws.empty());
    EXPECT_LE(draws.back().color.a, 0.55f);
    EXPECT_TRUE(obstacle->Enabled()) << "grown in 0.5 s";
    // At 1.1 s the list still holds the draws of the flash's last frames. The roof stands at the
    // origin, so at full size the tiles' own origin maps to a height of 3; a draw at half size
    // would give 1.5.
    StepFrames(5, 0.1f);
    draws = Engine::Graphics::TakeMeshDraws();
    ASSERT_FALSE(draws.empty());
    EXPECT_NEAR(draws.back().matrix.MultiplyPoint3x4({0, 0, 0}).y, 3, 1e-4f)
        << "drawn where the grown piece's mesh stands";
    // TakeMeshDraws emptied the list at 1.1 s, so an empty list now means that these three frames
    // drew nothing.
    StepFrames(3, 0.1f);
    EXPECT_TRUE(Engine::Graphics::TakeMeshDraws().empty()) << "a second of flash";
}

TEST_F(ReceiverViewsTest, TheIconShadeCoversWhatIsMissing) {
    auto object = Engine::SceneObject::Create("Progress");
    auto icon =
        Engine::SceneObject::Create("Icon", object->Transform())->AddComponent<Engine::UI::Image>();
    auto shade = Engine::SceneObject::Create("Shade", object->Transform())
                     ->AddComponent<Engine::UI::Image>();
    auto progress = object->AddComponent<ProductUnlockProgress>();
    // The third part is optional and left out here.
    progress->SetParts(icon, shade, nullptr);
    // The shade covers one minus the value, held between 0 and 1: a value of 0.25 leaves 0.75
    // covered, 1.2 would give -0.2 and ends at 0, and -0.5 would give 1.5 and ends at 1.
    for (auto [value, expected] : {std::pair{0.25f, 0.75f}, {1.2f, 0.0f}, {-0.5f, 1.0f}}) {
        progress->SetValue(value);
        EXPECT_FLOAT_EQ(shade->FillAmount(), expected) << value;
    }
}

TEST_F(ReceiverViewsTest, AChestChanceOf100AlwaysDropsAChest) {
    auto receiver = NewReceiver("Site", kHouse);
    auto spawner = Engine::SceneObject::Create("Chest")->AddComponent<ProductUnlockSpawnChest>();
    int drops = 0;

    struct Services final : ProductionServices {
        int* drops;

        int ChestOfferDropChance() override { return 100; }

        void DropChestOffer(const Engine::Vector3&, const std::string& placement) override {
            EXPECT_EQ(placement, "product_unlock_spawn_chest");
            ++*drops;
        }
    };

    auto services = std::make_shared<Services>();
    services->drops = &drops;
    // The fixture's recorder is no longer current after this, so its vectors stay untouched for
    // the rest of the test.
    ProductionServices::SetCurrent(services);
    spawner->SetReceiver(receiver);
    // The roll is scripted to 1, the top of the range, which is the hardest case for a chance of
    // 100 to win. It has to be in place before the receiver fills and the roll is made.
    Engine::Testing::ScriptedRandom::Install()->Floats({1.0f});
    receiver->InvokeFull();
    // Three steps reach 0.75 s, before the delay of a second is over; the next two reach 1.25 s,
    // after it.
    StepFrames(3, 0.25f);
    EXPECT_EQ(drops, 0) << "a second later";
    StepFrames(2, 0.25f);
    EXPECT_EQ(drops, 1);
    // The generator is global, so the script is removed before another test draws random numbers.
    Engine::Random::SetGenerator(nullptr);
}

TEST_F(ReceiverViewsTest, HeaderCountersShowTicketsWhileHeldAndGemsOnceOwned) {
    const HeaderCounters counters = NewHeaderCounters();
    const auto& [tickets, scrolls, gems, money] = counters.indicators;
    counters.header->SetActive(true);
    // Builds one letter for each visible counter, in the header's order, so "TGM" means that
    // tickets, gems and money show and scrolls do not.
    const auto shown = [&] {
        return std::string(tickets->SceneObject()->ActiveSelf() ? "T" : "")
               + (scrolls->SceneObject()->ActiveSelf() ? "S" : "")
               + (gems->SceneObject()->ActiveSelf() ? "G" : "")
               + (money->SceneObject()->ActiveSelf() ? "M" : "");
    };
    // Nothing is owned yet: money shows even at 0, while the other three wait for something to
    // count.
    EXPECT_EQ(shown(), "M");
    const std::string player = "PlayerStorage";
    (void)SaveArea<ResourceStorageArea>(save)->AddResource(player, ResourceType::Ticket, 1, "test");
    (void)SaveArea<ResourceStorageArea>(save)->AddResource(player, ResourceType::Gold, 2, "test");
    EXPECT_EQ(shown(), "TGM");
    SaveArea<ResourceStorageArea>(save)->RemoveResource(player, ResourceType::Ticket, 1, "test");
    SaveArea<ResourceStorageArea>(save)->RemoveResource(player, ResourceType::Gold, 2, "test");
    // The two counters differ once emptied: tickets hide again at 0, while owning gems sets a flag
    // in the save that keeps their counter on.
    EXPECT_EQ(shown(), "GM") << "gems stay once owned";
    EXPECT_TRUE(SaveArea<ResourceStorageArea>(save)->GemsCounterEnabled());

    // A later session shows the gems at 0 too.
    counters.header->SetActive(false);
    // Hidden by hand, so that it can come back only if the next controller reads the saved flag;
    // the gem balance is 0 by now.
    gems->SceneObject()->SetActive(false);
    // A second controller over the same four indicators plays the part of the header in a later
    // session, with the save carried over.
    auto next = Engine::SceneObject::Create("NextHeader");
    next->SetActive(false);
    next->AddComponent<HeaderResourceCountersController>()->SetCounters(tickets, scrolls, gems,
                                                                        money);
    next->SetActive(true);
    EXPECT_EQ(shown(), "GM");
}

TEST_F(ReceiverViewsTest, AHeldHeaderCounterKeepsItsNumberUntilItsLastRelease) {
    const HeaderCounters made = NewHeaderCounters();
    const auto& [tickets, scrolls, gems, money] = made.indicators;
    const auto& header = made.header;
    const auto& counters = made.controller;
    // The controller has not woken yet, and this early hold must leave no trace once it does.
    counters->Hold(ResourceType::Money, 5);  // before Init: nothing to hold
    header->SetActive(true);
    EXPECT_FALSE(counters->IsHolding());
    const std::string player = "PlayerStorage";
    auto storage = SaveArea<ResourceStorageArea>(save);
    (void)storage->AddResource(player, ResourceType::Money, 40, "test");
    ASSERT_EQ(money->Count(), 40);

    // Two flights on their way: the number from before both gains until the second lands.
    (void)storage->AddResource(player, ResourceType::Money, 10, "test");
    // The save already says 50. The hold pins the display to the number passed in, 40, and the
    // next gain takes the save to 55 behind it.
    counters->Hold(ResourceType::Money, 40);
    (void)storage->AddResource(player, ResourceType::Money, 5, "test");
    counters->Hold(ResourceType::Money, 40);
    (void)storage->AddResource(player, ResourceType::Gold, 2, "test");
    EXPECT_EQ(money->Count(), 40);
    EXPECT_EQ(gems->Count(), 2) << "the other counters follow the save";
    // Holds are counted by resource: after two holds the first release leaves one, so the display
    // stays at 40, and the second lets it jump to the save's 55.
    counters->Release(ResourceType::Money);
    EXPECT_EQ(money->Count(), 40);
    counters->Release(ResourceType::Money);
    EXPECT_FALSE(counters->IsHolding());
    EXPECT_EQ(money->Count(), 55);
    counters->Release(ResourceType::Money);  // an extra release changes nothing
    EXPECT_EQ(money->Count(), 55);
    counters->Hold(ResourceType::Wood, 1);
    EXPECT_FALSE(counters->IsHolding()) << "no header counter shows wood";

    // A hold the icons never come back for ends with the header: the next start shows the save.
    counters->Hold(ResourceType::Money, 0);
    // Deactivating the header drops its holds, so the pinned 0 must not survive into the next
    // activation.
    header->SetActive(false);
    EXPECT_FALSE(counters->IsHolding());
    header->SetActive(true);
    EXPECT_EQ(money->Count(), 55);
}

TEST_F(ReceiverViewsTest, APercentFillShowsStepsInProportionToThePrice) {
    struct Case {
        int wood;
        int expectedShown;
    };

    // Four steps over a price of 40 wood.
    const std::vector<Case> cases{{0, 0}, {4, 1}, {10, 1}, {15, 1}, {20, 2}, {25, 3}, {40, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wood);
        // The receiver has the same id in each case, so without a new save the wood of the
        // previous case would still be in its storage.
        Restart();
        auto receiver = NewReceiver("Pen", kHouse);
        (void)receiver->GetResourceStorage()->AddResource(ResourceType::Wood, c.wood);
        auto views = NewViews(4);
        auto view = Engine::SceneObject::Create("Fill")->AddComponent<PercentFillStorageView>();
        view->Set(receiver, receiver->GetResourceStorage(), ResourceType::Wood);
        view->SetViews(views);
        // This view woke before it was given a storage and views, so the filling is asked for
        // directly instead of coming from activation.
        view->UpdateFilling(false);
        EXPECT_EQ(Shown(views), c.expectedShown);
    }
}

TEST_F(ReceiverViewsTest, APercentFillWithoutAFullAmountShowsNothingUntilTheReceiverIsFull) {
    auto receiver = NewReceiver("Pen", kHouse);
    (void)receiver->GetResourceStorage()->AddResource(ResourceType::Stone, 30);
    auto views = NewViews(3);
    auto object = Engine::SceneObject::Create("Fill");
    object->SetActive(false);
    auto view = object->AddComponent<PercentFillStorageView>();
    // The house asks for wood alone, so there is no full amount of stone to measure 30 against,
    // and the view cannot work out a share.
    view->Set(receiver, receiver->GetResourceStorage(), ResourceType::Stone);
    view->SetViews(views);
    object->SetActive(true);
    EXPECT_EQ(Shown(views), 0);
    // The purchase is recorded under the receiver's id, not its product, and marks it as full
    // without any resources being delivered.
    SaveArea<PurchasesArea>(save)->PurchaseProduct("Pen", false);
    // Switching the view off and on makes it read the receiver's state again.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Shown(views), 3);
}

TEST_F(ReceiverViewsTest, ADiscreteFillShowsOneViewPerUnit) {
    auto storage = NewStorage("Pile");
    auto views = NewViews(5);
    auto object = Engine::SceneObject::Create("Fill");
    object->SetActive(false);
    auto view = object->AddComponent<ResourceStorageDiscreteFillView>();
    // This view follows a storage alone and needs no receiver.
    view->Set(nullptr, storage, ResourceType::Wood);
    view->SetViews(views);
    object->SetActive(true);
    EXPECT_EQ(Shown(views), 0);
    (void)storage->AddResource(ResourceType::Wood, 8);
    // Eight units exceed the five views, so the count stops at five. Removing six leaves two units
    // and two views, which shows that the limit applies to the display and not to the stored
    // amount.
    EXPECT_EQ(Shown(views), 5);
    storage->RemoveResource(ResourceType::Wood, 6);
    EXPECT_EQ(Shown(views), 2);
}

// A triangle mesh the static batcher can read.
Engine::Ref<Engine::Mesh> Triangle() {
    auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // One triangle per mesh makes the batch's triangle count equal to the number of logs merged
    // into it.
    mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

// The pile's static batch is rebuilt at every redraw, over the views shown then; the fill level's
// batch a frame after its redraw.
TEST_F(ReceiverViewsTest, TheFillViewsBatchTheirStaticGeometryAgainAfterARedraw) {
    auto storage = NewStorage("Pile");
    auto pile = Engine::SceneObject::Create("PileViews");
    std::vector<Engine::Ref<Engine::SceneObject>> views;
    // The logs share a single material so that they merge into one submesh, the one that
    // batchedTriangles reads.
    const Engine::Ref<Engine::Material> bark = Engine::Material::Create("Bark");
    for (int i = 0; i < 3; ++i) {
        auto log = Engine::SceneObject::Create("Log", pile->Transform());
        log->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Triangle());
        log->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({bark});
        views.push_back(log);
    }
    auto batchObject = Engine::SceneObject::Create("Batch");
    auto batch = batchObject->AddComponent<StaticBatch>();
    batch->SetSourcesRoot(pile);
    auto object = Engine::SceneObject::Create("Fill");
    object->SetActive(false);
    auto view = object->AddComponent<ResourceStorageDiscreteFillView>();
    view->Set(nullptr, storage, ResourceType::Wood);
    view->SetViews(views);
    view->SetStaticBatch(batch);
    object->SetActive(true);
    // A batch that has not been built may lack the filter, the mesh or a submesh, and each of
    // these counts as 0. Otherwise three indices make a triangle, so two logs give 6 / 3 = 2.
    const auto batchedTriangles = [&batchObject]() -> std::size_t {
        const auto filter = batchObject->GetComponent<Engine::MeshFilter>();
        const Engine::Ref<Engine::Mesh> mesh = filter ? filter->SharedMesh() : nullptr;
        return mesh && mesh->SubMeshCount() > 0 ? mesh->GetTriangles(0).size() / 3 : 0;
    };
    EXPECT_EQ(batchedTriangles(), 0u);
    (void)storage->AddResource(ResourceType::Wood, 2);
    // No frame is stepped between adding the wood and this check: the pile's batch has to be
    // rebuilt within the storage change itself, after the views were switched.
    EXPECT_EQ(batchedTriangles(), 2u);
    (void)storage->AddResource(ResourceType::Wood, 1);
    EXPECT_EQ(batchedTriangles(), 3u);

    auto level = NewStorage("Tank");
    // The fill level is measured against the limit, so the tank needs one, unlike the pile, which
    // counts units.
    level->SetResourceLimit(10);
    auto tank = Engine::SceneObject::Create("TankView");
    auto tankPart = Engine::SceneObject::Create("Water", tank->Transform());
    tankPart->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Triangle());
    tankPart->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
        {Engine::Material::Create("Water")});
    auto tankBatchObject = Engine::SceneObject::Create("TankBatch");
    auto tankBatch = tankBatchObject->AddComponent<StaticBatch>();
    tankBatch->SetSourcesRoot(tank);
    auto fillObject = Engine::SceneObject::Create("TankFill");
    fillObject->SetActive(false);
    auto fill = fillObject->AddComponent<ResourceStorageFillView>();
    fill->SetResourceStorage(level);
    fill->SetStaticBatch(tankBatch);
    fillObject->SetActive(true);
    (void)level->AddResource(ResourceType::Wood, 4);
    // Batching switches off the renderers of the sources it merges. The water's renderer being on
    // therefore means that the batch has not been built yet, and its being off a frame later means
    // that it has.
    EXPECT_TRUE(tankPart->GetComponent<Engine::MeshRenderer>()->Enabled()) << "not in this frame";
    StepFrame(0.02f);
    EXPECT_FALSE(tankPart->GetComponent<Engine::MeshRenderer>()->Enabled());
    EXPECT_TRUE(tankBatchObject->GetComponent<Engine::MeshFilter>()->SharedMesh());
}

TEST_F(ReceiverViewsTest, TheFillLevelStaysBelowOneAndTheBackpackFollowsTheLimit) {
    auto storage = NewStorage("Backpack");
    // With a limit of 20, one unit is worth 0.05 of the level, which makes the steps below easy to
    // follow.
    storage->SetResourceLimit(20);
    auto object = Engine::SceneObject::Create("Fill");
    object->SetActive(false);
    auto animator = object->AddComponent<Engine::Animator>();
    auto hero = Engine::SceneObject::Create("Hero")->AddComponent<CharacterAnimator>();
    auto heroAnimator = hero->SceneObject()->AddComponent<Engine::Animator>();
    // The hero's animator component is added after CharacterAnimator, so it is handed over
    // explicitly; this is the animator that the backpack value is read from.
    hero->ReplaceAnimator(heroAnimator);
    auto view = object->AddComponent<ResourceStorageFillView>();
    view->SetResourceStorage(storage);
    view->SetAnimators(animator, hero);
    object->SetActive(true);
    const int value = Engine::Animator::StringToHash("Value");
    const int backpack = Engine::Animator::StringToHash("FullBackpack");
    (void)storage->AddResource(ResourceType::Wood, 20);
    // A level of 20 / 20 would be 1 but is held at 0.999, so the animator value never reaches the
    // end of its range. One unit less gives 19 / 20 = 0.95, which passes unchanged.
    EXPECT_FLOAT_EQ(animator->GetFloat(value), 0.999f);
    // The backpack value is a switch rather than a level: 1 at the limit, and back to 0 with a
    // single unit missing.
    EXPECT_FLOAT_EQ(heroAnimator->GetFloat(backpack), 1);
    storage->RemoveResource(ResourceType::Wood, 1);
    EXPECT_FLOAT_EQ(animator->GetFloat(value), 0.95f);
    EXPECT_FLOAT_EQ(heroAnimator->GetFloat(backpack), 0);

    auto root = Engine::SceneObject::Create("Root");
    auto scaled = Engine::SceneObject::Create("Scaled");
    scaled->SetActive(false);
    auto scale = scaled->AddComponent<ResourceStorageScaleFillView>();
    auto half = NewStorage("Half");
    half->SetResourceLimit(10);
    (void)half->AddResource(ResourceType::Wood, 5);
    // The storage is half full before the view wakes, so the scale has to be set on activation,
    // with no storage change to trigger it.
    scale->SetResourceStorage(half);
    // The scaled root is a separate object from the one that carries the view.
    scale->SetRoot(root);
    scaled->SetActive(true);
    EXPECT_FLOAT_EQ(root->Transform().LocalScale().x, 1.15f);
}

TEST_F(ReceiverViewsTest, ALuckyLootIndicatorTakesTheLuckyColours) {
    auto indicator = NewIndicator<LootResourceIndicator>("Loot", ResourceType::Wood);
    auto outline = Engine::SceneObject::Create("Outline")->AddComponent<Engine::UI::Image>();
    auto back = Engine::SceneObject::Create("Back")->AddComponent<Engine::UI::Image>();
    auto lucky = Engine::SceneObject::Create("Lucky");
    // Hidden first, so that seeing it active afterwards proves that SetUpLuckySkin showed it.
    lucky->SetActive(false);
    const Engine::Color gold{1, 0.8f, 0, 1};
    const Engine::Color red{1, 0, 0, 1};
    // The order of colours matters: the first goes to the back and the second to the outline. Two
    // clearly different colours make a swap visible.
    indicator->SetLuckyParts(outline, back, lucky, Tarn::ColorScheme({gold, red}));
    indicator->SetUpLuckySkin();
    EXPECT_EQ(back->Color(), gold);
    EXPECT_EQ(outline->Color(), red);
    EXPECT_TRUE(lucky->ActiveSelf());
}

// Writes the making and the hiding of search buttons into one list, so a test can check their
// order as well as their number.
class RecordingSearchServices final : public ProductionServices {
public:
    class Button final : public ISearchButton {
    public:
        // The button writes into the services' own list and does not own it, so it must not
        // outlive the services. Restart and the fixture's destructor keep to this by destroying
        // the scene before the current services are replaced or cleared.
        explicit Button(std::vector<std::string>* log) : _log(log) {}

        void HideAndDestroy() override { _log->push_back("hidden"); }

    private:
        std::vector<std::string>* _log;
    };

    std::vector<std::string> log;

    // Missions count as completed whatever their id, so none of them can hold a button back.
    bool IsMissionCompleted(const std::string&) override { return true; }

    std::shared_ptr<ISearchButton> CreateSearchButton(SearchButtonType type,
                                                      LimitedResourceReceiverBase&,
                                                      Engine::Transform&,
                                                      const Engine::Vector3&) override {
        log.push_back(type == SearchButtonType::Resource ? "resource" : "quest");
        // A new button is made on each call, so a button that returns after being hidden adds
        // another entry to the log.
        return std::make_shared<Button>(&log);
    }
};

TEST_F(ReceiverViewsTest, TheResourceSearchButtonShowsWhileSomethingUnignoredIsShort) {
    struct Case {
        const char* name;
        const char* ignoreList;
        bool expectedShown;
    };

    const std::vector<Case> cases{
        {"wood is short", "[]", true},
        {"only wood asked, and ignored", R"(["Wood"])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Installed after the restart and before the receiver is made, since the price of 5 wood
        // for "Hut" comes from these settings. The two cases differ just in the ignore list.
        InstallSettings(std::string(R"({"_resourceHintSettings": {"_searchResourceIgnoreList": )")
                        + c.ignoreList + R"(, "_searchButtonSettings": [{"_type": "Building",
                             "_isShowSearchResourcesButtonEnabled": true}]},
                           "_productsSettings": {"_priceDescriptorsOverrides": [
                             {"_id": "Hut", "_price": [{"_type": "Wood", "_count": 5}]}]}})");
        auto services = std::make_shared<RecordingSearchServices>();
        ProductionServices::SetCurrent(services);
        AddCounterTemplates();
        auto receiver = NewReceiver("Site", "Hut");
        // The price has one resource, so one counter is expected. This fails early if the
        // templates were not in place when the receiver woke.
        ASSERT_EQ(receiver->Counters().size(), 1u);
        auto handler = NewSearchHandler(receiver);
        handler->SetIsPlayerInView(true);
        EXPECT_EQ(handler->IsButtonShown(), c.expectedShown);
        // With its wood ignored the receiver has nothing to search for, so there is no button to
        // follow through the steps below.
        if (!c.expectedShown) {
            continue;
        }
        (void)SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Wood,
                                                               5, "test");
        // The wood goes to the player's storage and not to the receiver: the button depends on
        // whether the player could pay the missing 5, not on what was delivered.
        EXPECT_FALSE(handler->IsButtonShown()) << "gaining the wood removes it";
        SaveArea<ResourceStorageArea>(save)->RemoveResource("PlayerStorage", ResourceType::Wood, 5,
                                                            "test");
        EXPECT_TRUE(handler->IsButtonShown());
        handler->SetIsPlayerInView(false);
        EXPECT_FALSE(handler->IsButtonShown()) << "leaving the zone removes it";
        // Two full rounds: the button is hidden and dropped when the wood arrives, a new one is
        // made when it is gone again, and leaving the zone hides that one.
        EXPECT_EQ(services->log,
                  (std::vector<std::string>{"resource", "hidden", "resource", "hidden"}));
    }
}

TEST_F(ReceiverViewsTest, TheResourceSearchButtonWaitsForTheBlueprint) {
    InstallSettings(R"({"_resourceHintSettings": {"_searchButtonSettings": [{"_type": "Building",
                          "_isShowSearchResourcesButtonEnabled": true}]},
                        "_productsSettings": {"_priceDescriptorsOverrides": [
                          {"_id": "Shed", "_price": [{"_type": "Wood", "_count": 5}],
                           "_blueprintRequired": true}]}})");
    ProductionServices::SetCurrent(std::make_shared<RecordingSearchServices>());
    AddCounterTemplates();
    // The blueprint is bought but not yet used, which is not enough for the button. The player has
    // no wood at any point, so the blueprint is the one condition that changes in this test.
    SaveArea<PurchasesArea>(save)->PurchaseBlueprintProduct("Shed");
    auto receiver = NewReceiver("Site", "Shed");
    auto handler = NewSearchHandler(receiver);
    handler->SetIsPlayerInView(true);
    EXPECT_FALSE(handler->IsButtonShown());
    SaveArea<PurchasesArea>(save)->UseBlueprintProduct("Shed");
    // The save is changed directly here, so the receiver's event is raised by hand to make the
    // handler look again.
    receiver->BlueprintUsed.Raise();
    EXPECT_TRUE(handler->IsButtonShown());
}

// The receiver owns its counters and they stand in its tree, under its price canvas or under
// the receiver itself: a process reset, which runs no destroy callbacks, frees them all.
TEST_F(ReceiverViewsTest, AReceiverAndItsCountersAreFreedTogether) {
    for (const bool withCanvas : {true, false}) {
        SCOPED_TRACE(withCanvas ? "with a price canvas" : "without one");
        // Added in each round, because the reset at the end of the previous one removed the
        // factory along with the scene.
        AddCounterTemplates();
        // Weak pointers watch the two objects without keeping them alive.
        std::weak_ptr<LimitedResourceReceiver> heldReceiver;
        std::weak_ptr<ResourceReceiverCounter> heldCounter;
        {
            // The strong references end with this scope, so that afterwards only the scene and the
            // objects themselves can hold on to the receiver and its counter.
            const auto receiver = NewReceiver("House", kHouse, withCanvas);
            ASSERT_EQ(receiver->Counters().size(), 1u);
            const Engine::Ref<ResourceReceiverCounter>& counter = receiver->Counters().front();
            EXPECT_TRUE(counter->Transform().IsChildOf(receiver->Transform()));
            EXPECT_EQ(counter->Count(), 40) << "the whole price is missing";
            heldReceiver = receiver.Shared();
            heldCounter = counter.Shared();
        }
        // Calls the base's restart on purpose: the fixture's own would destroy the scene first and
        // break any cycle between the receiver and its counter, and the check below would then
        // pass regardless.
        ProductionTest::Restart();
        EXPECT_TRUE(heldReceiver.expired());
        EXPECT_TRUE(heldCounter.expired());
    }
}

TEST_F(ReceiverViewsTest, ACanvasViewGateShowsThePriceOnlyWhileItsCanvasIsInView) {
    AddCounterTemplates();
    auto gate = Engine::SceneObject::Create("PriceView")->AddComponent<TestPriceGate>();
    // Given before the receiver wakes, as a scene does; a zone that is no gate counts as none.
    auto withGate = [](const std::string& id, Engine::Ref<ResourceCollectorTrigger> trigger) {
        auto receiver = NewReceiver(id, kHouse);
        // NewReceiver returns an active receiver, so it is put to sleep again to receive its
        // trigger and wake with it.
        receiver->SceneObject()->SetActive(false);
        receiver->SetCanvasViewTrigger(std::move(trigger));
        receiver->SceneObject()->SetActive(true);
        return receiver;
    };
    auto ungated = NewReceiver("Plain", kHouse);
    auto notAGate = withGate(
        "Other", Engine::SceneObject::Create("Zone")->AddComponent<ResourceCollectorTrigger>());
    auto gated = withGate("Site", gate);
    // A receiver with no gate has nothing to wait for, so its price is visible from the start.
    EXPECT_TRUE(ungated->IsPriceVisible());
    EXPECT_TRUE(notAGate->IsPriceVisible());
    EXPECT_FALSE(gated->IsPriceVisible()) << "the canvas is out of view";

    // Keeps the visibility as read inside the handler, so the test also proves that the receiver's
    // answer has changed by the time it announces the change.
    std::vector<bool> heard;
    auto listen =
        gated->PriceVisibilityChanged.Add([&heard](LimitedResourceReceiverBase& receiver) {
            heard.push_back(receiver.IsPriceVisible());
        });
    gate->Show(true);
    EXPECT_TRUE(gated->IsPriceVisible());
    gate->Show(false);
    EXPECT_FALSE(gated->IsPriceVisible());
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "hiding is announced as well";

    // The gate raises its event for an inactive receiver here. Two entries in the list mean that
    // the receiver stopped listening when it was switched off.
    gated->SceneObject()->SetActive(false);
    gate->Show(true);
    EXPECT_EQ(heard.size(), 2u) << "an inactive receiver no longer listens";
    // The listener refers to the local `heard`, while the receiver lives on until the fixture
    // destroys the scene, so it is removed before the list goes out of scope.
    gated->PriceVisibilityChanged.Remove(listen);
}

}  // namespace
}  // namespace Game
