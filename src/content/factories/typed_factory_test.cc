/*
 * Checks factories that choose a template by key, whether the templates are their own, a library's
 * or those of a selected library set. The fixture captures the console, so the tests compare error
 * texts exactly as well as product handles. Lookups build the key index and the key set on first
 * use, so several cases look a key up, replace the template list, and look again to show that
 * neither cache outlives its list. Others return products in a known order and create again, which
 * reveals how the pool shared by all keys is searched.
 */
#include "content/factories/typed_factory.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/factories/factory_test_support.h"
#include "platform/runtime/console.h"

namespace {

enum class Fruit {
    Apple,
    Pear,
    Plum
};
// The member names appear in the expected error texts, as in "with index Plum".
RUNTIME_ENUM_MEMBERS(Fruit, Apple, Pear, Plum)
RUNTIME_TYPE_NAME(Fruit, "Tests.Fruit")

class FruitView final : public TypedFactoryProduct<Fruit> {};
RUNTIME_TYPE_NAME(FruitView, "Tests.FruitView")

class FruitFactory final : public TypedFactory<FruitFactory, FruitView, Fruit> {};
RUNTIME_TYPE_NAME(FruitFactory, "Tests.FruitFactory")

class Label final : public TypedFactoryProduct<std::string> {};
// Covers text keys, next to the enumeration keys of FruitView.
RUNTIME_TYPE_NAME(Label, "Tests.Label")

class LabelFactory final : public TypedFactory<LabelFactory, Label, std::string> {};
RUNTIME_TYPE_NAME(LabelFactory, "Tests.LabelFactory")

enum class Skin {
    Snow,
    Sand
};

// Fruit keys the products and Skin picks the library. Skin is only compared with ==, so it needs
// no registered names, unlike Fruit.
class SkinnedFactory final
    : public MultyLibraryTypedFactory<SkinnedFactory, FruitView, Fruit, Skin> {};
RUNTIME_TYPE_NAME(SkinnedFactory, "Tests.SkinnedFactory")

using FruitLibrary = TypedLibrary<FruitView, Fruit>;

class FruitLibraryFactory final
    : public LibraryTypedFactory<FruitLibraryFactory, FruitView, Fruit> {};
RUNTIME_TYPE_NAME(FruitLibraryFactory, "Tests.FruitLibraryFactory")

class TypedFactoryTest : public FactoryTesting::FactoryTest {
protected:
    // Inside the fixture and its tests this method's name hides the enumeration, which is why the
    // keys are written ::Fruit.
    Engine::Ref<FruitView> Fruit(const std::string& name, ::Fruit type) {
        auto view = Template<FruitView>(name);
        view->SetType(type);
        return view;
    }

    Engine::Ref<FruitFactory> AddFruitFactory(std::vector<Engine::Ref<FruitView>> templates,
                                              FactoryPoolType type = FactoryPoolType::Default) {
        return AddFactory<FruitFactory>("Fruit", [&](FruitFactory& factory) {
            factory.SetPoolType(type);
            factory.SetTemplates(templates);
        });
    }

    // Nothing is filtered out, so comparing with an exact list also fails on an unexpected extra
    // message.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& entry : _console.Entries()) {
            errors.push_back(entry.message);
        }
        return errors;
    }

    // Members are built in declaration order, so the capture is already running when the templates
    // below are made.
    Runtime::ConsoleCapture _console;
    Engine::Ref<FruitView> _apple = Fruit("Apple", ::Fruit::Apple);
    Engine::Ref<FruitView> _pear = Fruit("Pear", ::Fruit::Pear);
};

TEST_F(TypedFactoryTest, CreatesByKeyWithTheFirstTemplateOfAKeyAndReportsTheOthersOnce) {
    auto secondApple = Fruit("Second apple", ::Fruit::Apple);
    auto factory = AddFruitFactory({_apple, _pear, secondApple});
    EXPECT_EQ(factory->ProductCount(), 3);
    // Building the key set drops the duplicate silently; the report comes from building the index,
    // at the first Create below.
    EXPECT_EQ(factory->Types().size(), 2u);
    EXPECT_TRUE(factory->Types().Contains(::Fruit::Pear));

    auto apple = factory->Create(::Fruit::Apple);
    EXPECT_EQ(apple->SceneObject()->Name(), "Apple");
    EXPECT_EQ(apple->Type(), ::Fruit::Apple);  // the key is copied with the template
    EXPECT_EQ(factory->Create(::Fruit::Pear)->SceneObject()->Name(), "Pear");
    EXPECT_EQ(factory->GetTemplate(::Fruit::Apple), _apple);
    // Two Creates and a GetTemplate have run, but the index was built only once, so the second
    // apple is reported once.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Factory 'FruitFactory' already has item with type 'Apple'"}));
}

TEST_F(TypedFactoryTest, AKeyWithoutATemplateGivesNothingUnlessAProductOfItIsPooled) {
    struct Case {
        const char* name;
        FactoryPoolType poolType;
        // Whether a plum is made at all; when pooling is disabled it stays in use instead of going
        // to the pool.
        bool pooledPlum;
        bool expectProduct;
    };

    const Case cases[] = {
        {"empty pool", FactoryPoolType::Default, false, false},
        {"a plum kept in the pool", FactoryPoolType::Default, true, true},
        {"no pool, a plum in use", FactoryPoolType::Disabled, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is shared by the cases, so errors of the previous one must go before this
        // one's are compared.
        _console.Clear();
        auto factory = AddFruitFactory({_apple}, c.poolType);
        Engine::Ref<FruitView> plum;
        if (c.pooledPlum) {
            // A product whose key turned into one without a template.
            plum = factory->Create(::Fruit::Apple);
            if (c.poolType != FactoryPoolType::Disabled) {
                plum->Destroy();
            }
            // The key may change after the return because the pool stores no key: Create reads
            // Type() of each pooled product as it searches.
            plum->SetType(::Fruit::Plum);
        }
        const auto inUse = factory->ActiveProducts().size();
        auto product = factory->Create(::Fruit::Plum);
        if (c.expectProduct) {
            EXPECT_EQ(product, plum);
            EXPECT_TRUE(Errors().empty());
        } else {
            EXPECT_FALSE(product.IsSet());
            EXPECT_EQ(Errors(), (std::vector<std::string>{
                                    "Factory Tests.FruitFactory has no template with index Plum"}));
            // A failed Create returns before handing anything out. In the third case the plum in
            // use makes the count 1 both before and after.
            EXPECT_EQ(factory->ActiveProducts().size(), inUse);
        }
    }
}

TEST_F(TypedFactoryTest, ThePoolIsSharedByKeysAndSearchedFromTheFront) {
    auto factory = AddFruitFactory({_apple, _pear});
    auto a1 = factory->Create(::Fruit::Apple);
    auto b1 = factory->Create(::Fruit::Pear);
    auto a2 = factory->Create(::Fruit::Apple);
    a1->Destroy();
    b1->Destroy();
    a2->Destroy();
    // The pool holds a1, b1, a2. The first Apple takes a1, the second skips b1 and takes a2, and
    // b1 is still there for Pear.
    EXPECT_EQ(factory->Create(::Fruit::Apple), a1);
    EXPECT_EQ(factory->Create(::Fruit::Apple), a2);
    EXPECT_EQ(factory->Create(::Fruit::Pear), b1);
}

TEST_F(TypedFactoryTest, ADeadPooledProductIsDroppedAndTheNextOfItsKeyReused) {
    auto factory = AddFruitFactory({_apple});
    auto parent = Engine::SceneObject::Create("Parent");
    // Placed under a parent of its own, so that destroying the parent kills this product and not
    // the other.
    auto lost = factory->Create(::Fruit::Apple, &parent->Transform());
    auto kept = factory->Create(::Fruit::Apple);
    lost->Destroy();
    kept->Destroy();
    Engine::Object::Destroy(parent.Get());
    StepFrame();
    // The dead product was returned first and is ahead of this one in the pool, so the search must
    // drop it and go on.
    EXPECT_EQ(factory->Create(::Fruit::Apple), kept);
    auto fresh = factory->Create(::Fruit::Apple);
    EXPECT_TRUE(fresh);
    EXPECT_NE(fresh, lost);
}

TEST_F(TypedFactoryTest, TextKeysCompareExactly) {
    auto upper = Template<Label>("Upper");
    upper->SetType("Default");
    auto factory = AddFactory<LabelFactory>(
        "Labels", [&](LabelFactory& factory) { factory.SetTemplates({upper}); });
    EXPECT_TRUE(factory->Create("Default"));
    // Only the case of the first letter differs, which is enough to find no template and get an
    // unset handle.
    EXPECT_FALSE(factory->Create("default"));
    EXPECT_EQ(Errors().back(), "Factory Tests.LabelFactory has no template with index default");
}

TEST_F(TypedFactoryTest, SelectingALibrarySetFallsBackToTheFirstAndRebuildsTheCaches) {
    auto snow = std::make_shared<FruitLibrary>();
    snow->SetTemplates({_apple});
    auto sand = std::make_shared<FruitLibrary>();
    sand->SetTemplates({_pear});
    auto factory = AddFactory<SkinnedFactory>("Skinned", [&](SkinnedFactory& factory) {
        // Storing the sets selects none of them; the template list stays empty until
        // SelectLibrarySet is called.
        factory.SetLibrarySets({{Skin::Snow, snow}, {Skin::Sand, sand}});
    });
    EXPECT_EQ(factory->ProductCount(), 0);  // nothing selected yet

    factory->SelectLibrarySet(Skin::Sand);
    EXPECT_TRUE(factory->Create(::Fruit::Pear));
    // Fills the key set from the sand library, so the next selection has a cache to replace.
    EXPECT_TRUE(factory->Types().Contains(::Fruit::Pear));

    factory->SelectLibrarySet(Skin::Snow);
    // A key set left over from the sand library would still contain Pear.
    EXPECT_FALSE(factory->Types().Contains(::Fruit::Pear));
    EXPECT_TRUE(factory->Create(::Fruit::Apple));

    factory->SetLibrarySets({{Skin::Snow, snow}, {Skin::Sand, nullptr}});
    factory->SelectLibrarySet(Skin::Sand);  // its entry has no library: the first one
    EXPECT_EQ(factory->GetTemplate(::Fruit::Apple), _apple);

    // Clearing the sets leaves the selection alone. The factory holds a plain pointer to the
    // selected list, and the local snow handle keeps that library alive.
    factory->SetLibrarySets({});
    // With no sets the error is thrown before the list pointer or the caches are touched, so the
    // apple is still found afterwards.
    EXPECT_THROW(factory->SelectLibrarySet(Skin::Sand), Runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(factory->GetTemplate(::Fruit::Apple), _apple);  // unchanged
}

TEST_F(TypedFactoryTest, ANewTemplateListReplacesTheKeysLookedUpBefore) {
    auto plum = Fruit("Plum", ::Fruit::Plum);
    // UpdateFactoryProducts takes plain pointers; the plum handle gives access to the product as
    // the interface type.
    const std::vector<IBaseFactoryProduct*> inventory{plum.Get()};
    auto pearLibrary = std::make_shared<FruitLibrary>();
    pearLibrary->SetTemplates({_pear});
    auto appleLibrary = std::make_shared<FruitLibrary>();
    appleLibrary->SetTemplates({_apple});

    struct Case {
        const char* name;
        std::function<void(FruitFactory&)> replace;  // the apple template gives way to the plum
    };

    // Both ways of replacing a factory's own list must drop the caches: one moves in a new list,
    // the other refills the existing one from candidates.
    const Case cases[] = {
        {"new templates",
         [&](FruitFactory& f) {
             f.SetTemplates({plum});
         }},
        {"the inventory",
         [&](FruitFactory& f) {
             f.UpdateFactoryProducts(inventory);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto factory = AddFruitFactory({_apple});
        ASSERT_EQ(factory->GetTemplate(::Fruit::Apple), _apple);  // builds the caches
        // The key set is a separate cache from the index, so each is filled here to make a stale
        // one visible after the replacement.
        ASSERT_FALSE(factory->Types().Contains(::Fruit::Plum));
        c.replace(*factory);
        EXPECT_FALSE(factory->GetTemplate(::Fruit::Apple));
        EXPECT_TRUE(factory->Types().Contains(::Fruit::Plum));
        EXPECT_FALSE(factory->Types().Contains(::Fruit::Apple));
        EXPECT_TRUE(factory->Create(::Fruit::Plum));
    }

    auto library = AddFactory<FruitLibraryFactory>(
        "Library", [&](FruitLibraryFactory& f) { f.SetLibrary(pearLibrary); });
    ASSERT_TRUE(library->GetTemplate(::Fruit::Pear));
    // The same rule for a shared asset: changing the library must drop the index that was built
    // from the pear library.
    library->SetLibrary(appleLibrary);
    EXPECT_FALSE(library->GetTemplate(::Fruit::Pear));
    EXPECT_EQ(library->GetTemplate(::Fruit::Apple), _apple);
}

TEST_F(TypedFactoryTest, TheInventoryFillsTheTemplatesAndReportsDuplicatedKeys) {
    auto factory = AddFruitFactory({});
    auto secondPear = Fruit("Second pear", ::Fruit::Pear);
    std::vector<IBaseFactoryProduct*> candidates{_pear.Get(), _apple.Get(), secondPear.Get()};
    factory->UpdateFactoryProducts(candidates);
    // A duplicated key is reported but its template is kept, and the order of the candidates is
    // preserved.
    EXPECT_EQ(factory->Templates(), (std::vector{_pear, _apple, secondPear}));
    // This message comes from taking in the candidates. No lookup has built the index yet, so its
    // own duplicate message is absent.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Template Second pear type Pear duplication for Tests.FruitView factory."}));
    int visited = 0;
    factory->ProcessFactoryProducts([&](IBaseFactoryProduct*) { ++visited; });
    // The visit goes over the template list and not over the keys, so both pears count: 3 visits
    // for 2 keys.
    EXPECT_EQ(visited, 3);
}

}  // namespace
