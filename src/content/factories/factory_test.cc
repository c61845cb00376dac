/*
 * Checks how pooling factories hand out copies of a template and take them back. The fixture
 * supplies a coin template and a parent object, and AddCoinFactory wires a factory to that
 * template. The cases then tell a reused product from a new copy by comparing handles, and read
 * ActiveProducts to see what is in use. A product's own Destroy returns it to its factory, while
 * Engine::Object::Destroy followed by StepFrame removes an object without telling the factory. The
 * later cases extend this to several templates, groups of factories and a collection of products.
 */
#include "content/factories/factory.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "content/factories/factory_groups.h"
#include "content/factories/factory_product_collection.h"
#include "content/factories/factory_test_support.h"
#include "content/factories/multy_factory.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"

namespace {

using Engine::Vector3;

// Coin and CoinFactory add nothing to their bases, so the tests observe FactoryProduct and Factory
// alone.
class Coin final : public FactoryProduct {};
RUNTIME_TYPE_NAME(Coin, "Tests.Coin")

class CoinFactory final : public Factory<CoinFactory, Coin> {};
RUNTIME_TYPE_NAME(CoinFactory, "Tests.CoinFactory")

class Gem final : public MultyFactoryProduct {};
RUNTIME_TYPE_NAME(Gem, "Tests.Gem")

class GemFactory final : public MultyFactory<GemFactory, Gem> {};
RUNTIME_TYPE_NAME(GemFactory, "Tests.GemFactory")

class FactoryTest : public FactoryTesting::FactoryTest {
protected:
    // AddFactory runs the lambda while the factory's object is still inactive, so the pool type
    // and template are set before the factory wakes.
    Engine::Ref<CoinFactory> AddCoinFactory(FactoryPoolType type = FactoryPoolType::Default) {
        return AddFactory<CoinFactory>("Coins", [&](CoinFactory& factory) {
            factory.SetPoolType(type);
            factory.SetTemplate(_coin);
        });
    }

    // The base constructor has already made the inactive holder that Template needs when this
    // initialiser runs.
    Engine::Ref<Coin> _coin = Template<Coin>("Coin", {1, 2, 3});
    // The offset makes local and world positions differ: a coin at local (1, 2, 3) under this
    // parent is at world (11, 2, 3).
    Engine::Ref<Engine::SceneObject> _parent = [] {
        auto parent = Engine::SceneObject::Create("Parent");
        parent->Transform().SetLocalPosition({10, 0, 0});
        return parent;
    }();
};

TEST_F(FactoryTest, ANewProductIsACopyOfTheTemplateWithItsLocalPoseUnderTheParentOrTheFactory) {
    auto factory = AddCoinFactory();
    auto coin = factory->Create(&_parent->Transform());
    EXPECT_NE(coin, _coin);
    // The template is inactive in the hierarchy because of its holder; a copy placed outside the
    // holder must not be.
    EXPECT_TRUE(coin->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(coin->Transform().Parent(), &_parent->Transform());
    EXPECT_EQ(coin->Transform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(factory->ActiveProducts(), (std::vector{coin}));

    EXPECT_EQ(factory->Create()->Transform().Parent(), &factory->Transform());
    Engine::Object::Destroy(_parent.Get());
    StepFrame();
    // A destroyed parent counts as an absent one, so the product goes under the factory.
    EXPECT_EQ(factory->Create(&_parent->Transform())->Transform().Parent(), &factory->Transform());
}

TEST_F(FactoryTest, AReturnedProductIsPooledWhereItIsAndReusedFirstInFirstOutKeepingItsWorldPose) {
    auto factory = AddCoinFactory();
    auto first = factory->Create(&_parent->Transform());
    auto second = factory->Create(&_parent->Transform());
    first->Destroy();
    second->Destroy();
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    // Pooling only switches the coin off and leaves it under its parent, so a pooled coin shares
    // the fate of that parent.
    EXPECT_EQ(first->Transform().Parent(), &_parent->Transform());
    EXPECT_TRUE(factory->ActiveProducts().empty());

    auto reused = factory->Create();
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(reused->SceneObject()->ActiveSelf());
    EXPECT_EQ(reused->Transform().Parent(), &factory->Transform());
    // The coin was pooled at world (10, 0, 0) + (1, 2, 3) = (11, 2, 3) and keeps that position
    // when it moves under the factory. Only a new copy takes the template's local pose.
    EXPECT_EQ(reused->Transform().Position(), (Vector3{11, 2, 3}));
    EXPECT_EQ(factory->Create(), second);
    EXPECT_NE(factory->Create(), second);  // the pool is empty: a new copy
}

TEST_F(FactoryTest, ASecondDestroyOfAPooledProductDoesNotPoolItTwice) {
    auto factory = AddCoinFactory();
    auto coin = factory->Create();
    coin->Destroy();
    // If this call added a second pool entry, both Creates below would return the same coin and
    // two owners would share it.
    coin->Destroy();
    EXPECT_EQ(factory->Create(), coin);
    EXPECT_NE(factory->Create(), coin);
}

TEST_F(FactoryTest, WithoutAPoolEveryCreateInstantiatesAndAReturnedProductIsDestroyed) {
    auto factory = AddCoinFactory(FactoryPoolType::Disabled);
    auto coin = factory->Create();
    coin->Destroy();
    EXPECT_TRUE(factory->ActiveProducts().empty());
    // The coin has left the active list already; the frame lets its destruction finish, after
    // which the handle tests false.
    StepFrame();
    EXPECT_FALSE(coin);
    EXPECT_NE(factory->Create(), coin);
}

TEST_F(FactoryTest, AnUnloadableFactoryListsPooledProductsUntilTheyAreHandedOutAgain) {
    auto factory = AddCoinFactory(FactoryPoolType::Unloadable);
    auto coin = factory->Create();
    coin->Destroy();
    EXPECT_EQ(factory->ProductsToUnload(), (std::vector{coin}));
    factory->Create();
    EXPECT_TRUE(factory->ProductsToUnload().empty());
}

TEST_F(FactoryTest, APooledProductDestroyedByOtherMeansIsDroppedNotHandedOut) {
    auto factory = AddCoinFactory();
    // Only this coin is under the parent, so destroying the parent kills it and spares the other,
    // which is under the factory.
    auto lost = factory->Create(&_parent->Transform());
    auto kept = factory->Create();
    lost->Destroy();
    kept->Destroy();
    Engine::Object::Destroy(_parent.Get());  // takes the pooled coin under it along
    StepFrame();
    // The dead coin was returned first and would be next in line; Create has to pass over it to
    // reach the live one.
    EXPECT_EQ(factory->Create(), kept);
    auto fresh = factory->Create();
    EXPECT_NE(fresh, lost);
    EXPECT_TRUE(fresh);
}

TEST_F(FactoryTest, ReturnAllProductsLeavesThePoolInReverseOrderOfCreation) {
    auto factory = AddCoinFactory();
    std::vector coins{factory->Create(), factory->Create(), factory->Create()};
    factory->ReturnAllProducts();
    EXPECT_TRUE(factory->ActiveProducts().empty());
    // The pool is first in, first out, so getting the last coin first shows that the products were
    // returned from last to first.
    EXPECT_EQ(factory->Create(), coins[2]);
    EXPECT_EQ(factory->Create(), coins[1]);
    EXPECT_EQ(factory->Create(), coins[0]);
}

TEST_F(FactoryTest, DestroyKillsTheProductsTweensAndLeavesAProductNoFactoryMadeInPlace) {
    auto factory = AddCoinFactory();
    auto coin = factory->Create();
    int before = Engine::Tweens::ActiveCount();
    // One tween is tied to the coin by target and the other by id; the return must end both, or a
    // reused coin would still be moved by its previous use.
    Engine::TransformTweens::LocalMove(coin->Transform(), {5, 5, 5}, 1).SetTarget(coin.Get());
    Engine::TransformTweens::Scale(coin->Transform(), 2.0f, 1).SetId(coin.Get());
    ASSERT_EQ(Engine::Tweens::ActiveCount(), before + 2);
    coin->Destroy();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), before);

    // This is the template itself, which no factory handed out, so there is nowhere to return it
    // and it stays active and alive.
    _coin->Destroy();
    EXPECT_TRUE(_coin->SceneObject()->ActiveSelf());
    StepFrame();
    EXPECT_TRUE(_coin);
}

TEST_F(FactoryTest, ADelayedReturnWaitsForScaledTimeAndIsLostWhenTheProductWentBackEarly) {
    auto factory = AddCoinFactory();
    auto coin = factory->Create();
    Engine::Time::SetTimeScale(0);
    // With false the delay runs on scaled time, so four frames at scale 0 do not use up any of it.
    coin->DestroyWithDelay(0.5f, false);
    StepFrames(4);
    EXPECT_EQ(factory->ActiveProducts().size(), 1u);
    Engine::Time::SetTimeScale(1);
    StepFrames(2);
    EXPECT_TRUE(factory->ActiveProducts().empty());

    // Returned early and reused: the old delayed return never fires.
    EXPECT_EQ(factory->Create(), coin);
    coin->DestroyWithDelay(5, true);
    StepFrame();
    coin->Destroy();
    EXPECT_EQ(factory->Create(), coin);
    // Two frames covered the delay of 0.5 above, so at the same frame length thirty cover at least
    // 7.5, past the delay of 5.
    StepFrames(30);
    EXPECT_EQ(factory->ActiveProducts(), (std::vector{coin}));
}

TEST_F(FactoryTest, ADelayedReturnOfAnInactiveProductIsImmediate) {
    auto factory = AddCoinFactory();
    auto coin = factory->Create();
    coin->SceneObject()->SetActive(false);
    coin->DestroyWithDelay(1, false);
    // No frame is stepped before this check, so the return has to happen inside the call.
    EXPECT_TRUE(factory->ActiveProducts().empty());
}

TEST_F(FactoryTest, ADestroyedFactoryReleasesItsProductsAndInstanceFindsTheNextOne) {
    auto first = AddCoinFactory();
    EXPECT_EQ(CoinFactory::Instance(), first);
    auto coin = first->Create(&_parent->Transform());
    Engine::Object::Destroy(first->SceneObject().Get());
    StepFrame();
    // The factory let go of the coin when it was destroyed, so this Destroy has no one to take the
    // coin back and changes nothing.
    coin->Destroy();
    EXPECT_TRUE(coin->SceneObject()->ActiveSelf());
    EXPECT_EQ(first->ActiveProducts(), (std::vector{coin}));
    EXPECT_FALSE(CoinFactory::Instance());

    auto second = AddCoinFactory();
    second->SceneObject()->SetActive(false);  // inactive factories are found too
    EXPECT_EQ(CoinFactory::Instance(), second);
}

TEST_F(FactoryTest, AMultyFactoryReusesOnlyProductsOfTheDrawnTemplate) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    auto gems = std::vector{Template<Gem>("Red"), Template<Gem>("Blue")};
    auto factory =
        AddFactory<GemFactory>("Gems", [&](GemFactory& factory) { factory.SetTemplates(gems); });
    // Each Create on a factory with templates uses up one draw: 1 gives Blue, 0 gives Red, 1 gives
    // Blue again.
    random->Ints({1, 0, 1});
    auto blue = factory->Create();
    EXPECT_EQ(blue->Index(), 1);
    EXPECT_EQ(blue->SceneObject()->Name(), "Blue");
    blue->Destroy();
    auto red = factory->Create();
    // A blue gem is pooled at this point, but pools are kept per index, so drawing 0 makes a new
    // red one.
    EXPECT_NE(red, blue);
    EXPECT_EQ(red->Index(), 0);
    EXPECT_EQ(factory->Create(), blue);

    auto empty = AddFactory<GemFactory>("No gems", [](GemFactory&) {});
    // With no templates the index stays 0 without a draw, and 0 >= 0 throws.
    EXPECT_THROW(empty->Create(), Runtime::ArgumentOutOfRangeException);
}

TEST_F(FactoryTest, GroupsReturnTheProductsOfTheirLiveFactories) {
    auto set = Engine::SceneObject::Create("Set");
    auto factory = AddCoinFactory();
    factory->Transform().SetParent(&set->Transform());
    auto manager = factory->SceneObject()->AddComponent<FactoryManager>();
    auto group = set->AddComponent<FactorySet>();
    EXPECT_EQ(group->Factories().size(), 1u);

    factory->Create();
    manager->ReturnAllProducts();
    EXPECT_TRUE(factory->ActiveProducts().empty());
    factory->Create();
    FactorySet::Instance()->ReturnAllProducts();
    EXPECT_TRUE(factory->ActiveProducts().empty());

    // Only the component is destroyed; its object and the group remain, and the group must cope
    // with the missing factory.
    Engine::Object::Destroy(factory.Get());
    StepFrame();
    EXPECT_NO_THROW(group->ReturnAllProducts());
}

TEST_F(FactoryTest, AProductCollectionForgetsProductsThatGoBack) {
    auto factory = AddCoinFactory();
    auto coin = factory->Create();
    {
        FactoryProductCollection<FactoryProduct> products;
        products.Add(coin);
        products.Add(factory->Create());
        // The coin goes back without any call to the collection, which has to notice by itself and
        // drop from two products to one.
        coin->Destroy();
        EXPECT_EQ(products.Products().size(), 1u);
    }
    // The collection is gone and took its handler along; the factory still listens.
    factory->ActiveProducts().front()->Destroy();
    EXPECT_TRUE(factory->ActiveProducts().empty());
}

}  // namespace
