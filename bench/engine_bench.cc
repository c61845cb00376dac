// Costs of the engine layer's frame: the physics step, the behaviour passes, a path query and
// loading a scene file, each beside the baseline its goal compares with (docs/PERFORMANCE.md).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/engine/behaviour.h"
#include "platform/engine/component_types.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/process_resets.h"

namespace {

// A fresh process with the scene layer, on the manual clock.
class FreshEngine {
public:
    FreshEngine() {
        Runtime::ResetProcessState();
        Runtime::Clock::UseManualTime();
        ::Engine::SceneLoop::Install();
    }

    ~FreshEngine() { Runtime::ResetProcessState(); }
};

// --- Physics step: 1,000 colliders, 200 of them triggers, 50 of them on moving bodies --------

class CountingTrigger : public ::Engine::Component, public ::Engine::TriggerListener {
public:
    void OnTriggerEnter(::Engine::Collider&) override { ++count; }

    void OnTriggerStay(::Engine::Collider&) override { ++count; }

    long long count = 0;
};

void BM_PhysicsStep(benchmark::State& state) {
    using namespace ::Engine;
    const FreshEngine engine;
    auto ground = SceneObject::Create("Ground");
    ground->Transform().SetPosition({0, -1, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 2, 200});
    // 749 more static boxes on a grid, and 200 trigger zones among them.
    for (int i = 0; i < 749; ++i) {
        auto rock = SceneObject::Create("Rock");
        rock->Transform().SetPosition(
            {static_cast<float>(i % 28) * 7 - 95, 0.5f, static_cast<float>(i / 28) * 7 - 95});
        rock->AddComponent<BoxCollider>();
    }
    for (int i = 0; i < 200; ++i) {
        auto zone = SceneObject::Create("Zone");
        zone->Transform().SetPosition(
            {static_cast<float>(i % 20) * 9 - 90, 1, static_cast<float>(i / 20) * 9 - 90});
        auto box = zone->AddComponent<BoxCollider>();
        box->SetSize({4, 2, 4});
        box->SetIsTrigger(true);
        zone->AddComponent<CountingTrigger>();
    }
    std::vector<Ref<Rigidbody>> bodies;
    for (int i = 0; i < 50; ++i) {
        auto ball = SceneObject::Create("Ball");
        ball->AddComponent<SphereCollider>();
        bodies.push_back(ball->AddComponent<Rigidbody>());
    }
    // The balls are thrown across the zones again every second, so they never come to rest.
    auto throwBalls = [&bodies] {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const float x = static_cast<float>(i % 10) * 18 - 90;
            const float z = static_cast<float>(i / 10) * 18 - 90;
            bodies[i]->Transform().SetPosition({x, 3, z});
            bodies[i]->SetVelocity({4, 0, 3});
            bodies[i]->WakeUp();
        }
    };
    throwBalls();
    FrameLoop::Step(0.02f);
    int step = 0;
    for (auto _ : state) {
        if (++step % 50 == 0) {
            state.PauseTiming();
            throwBalls();
            state.ResumeTiming();
        }
        FrameLoop::Step(0.02f);
    }
}

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// --- A frame over 1,000 behaviours against a bare loop of the same virtual calls --------------

// The callbacks are public here so that the baseline can call them on the same objects.
class Counter : public ::Engine::Behaviour {
public:
    void FixedUpdate() override { ++calls; }

    void Update() override { ++calls; }

    void LateUpdate() override { ++calls; }

    long long calls = 0;
};

constexpr int kBehaviours = 1000;

std::vector<Counter*> MakeCounters() {
    std::vector<Counter*> counters;
    for (int i = 0; i < kBehaviours; ++i) {
        counters.push_back(::Engine::SceneObject::Create("Counter")->AddComponent<Counter>().Get());
    }
    return counters;
}

void BM_FrameOfBehaviours(benchmark::State& state) {
    const FreshEngine engine;
    MakeCounters();
    ::Engine::FrameLoop::Step(0.02f);
    for (auto _ : state) {
        // One fixed step per frame: FixedUpdate, Update and LateUpdate of each.
        ::Engine::FrameLoop::Step(0.02f);
    }
}

BENCHMARK(BM_FrameOfBehaviours)->Unit(benchmark::kMicrosecond);

// The baseline: the same three virtual calls on the same behaviours, in plain loops.
void BM_BareVirtualCalls(benchmark::State& state) {
    const FreshEngine engine;
    const std::vector<Counter*> counters = MakeCounters();
    for (auto _ : state) {
        for (Counter* counter : counters) {
            counter->FixedUpdate();
        }
        for (Counter* counter : counters) {
            counter->Update();
        }
        for (Counter* counter : counters) {
            counter->LateUpdate();
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_BareVirtualCalls)->Unit(benchmark::kMicrosecond);

// --- A path across a 200 m island ---------------------------------------------------------

// The argument is the tile size in voxels (the island's own surfaces use 32).
void BM_PathAcrossIsland(benchmark::State& state) {
    using namespace ::Engine;
    const FreshEngine engine;
    auto island = SceneObject::Create("Island");
    auto surface = island->AddComponent<NavMeshSurface>();
    surface->SetOverrideTileSize(true);
    surface->SetTileSize(static_cast<int>(state.range(0)));
    auto ground = SceneObject::Create("Ground");
    ground->Transform().SetParent(&island->Transform());
    ground->Transform().SetPosition({0, -1, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 2, 200});
    // Rocks to walk round.
    for (int i = 0; i < 64; ++i) {
        auto rock = SceneObject::Create("Rock");
        rock->Transform().SetParent(&island->Transform());
        rock->Transform().SetPosition(
            {static_cast<float>(i % 8) * 22 - 77, 1, static_cast<float>(i / 8) * 22 - 77});
        rock->AddComponent<BoxCollider>()->SetSize({6, 2, 6});
    }
    surface->BuildNavMesh();
    NavMeshPath path;
    for (auto _ : state) {
        NavMesh::CalculatePath({-95, 0, -95}, {95, 0, 94}, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.Corners().data());
    }
    if (path.Status() != NavMeshPathStatus::PathComplete) {
        state.SkipWithError("no complete path");
    }
}

BENCHMARK(BM_PathAcrossIsland)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// --- Loading a scene of 2,000 objects against parsing its JSON -----------------------------

class Post : public ::Engine::Behaviour {
public:
    float height = 0;
    ::Engine::Vector3 offset;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("height", &Post::height),
                          Runtime::Field("offset", &Post::offset)};
    }
};
RUNTIME_TYPE_NAME(Post, "Bench.Post")

// 100 groups of a root and 19 children, each object with a component.
std::string SceneText() {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    int id = 1;
    for (int group = 0; group < 100; ++group) {
        const int root = id;
        for (int i = 0; i < 20; ++i) {
            nlohmann::ordered_json object = {
                {"id", id},
                {"name", "Post " + std::to_string(id)},
                {"layer", "Default"},
                {"position", {{"x", group}, {"y", 0}, {"z", i}}},
                {"rotation", {{"x", 0}, {"y", i * 15}, {"z", 0}}},
                {"components",
                 {{{"id", id + 100000},
                   {"type", "Bench.Post"},
                   {"fields", {{"height", i}, {"offset", {{"x", 1}, {"y", 2}, {"z", 3}}}}}}}}};
            if (i > 0) {
                object["parent"] = root;
            }
            objects.push_back(std::move(object));
            ++id;
        }
    }
    return nlohmann::ordered_json{{"objects", objects}}.dump();
}

void BM_ParseSceneJson(benchmark::State& state) {
    const std::string text = SceneText();
    for (auto _ : state) {
        auto document = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(document);
    }
}

BENCHMARK(BM_ParseSceneJson)->Unit(benchmark::kMicrosecond);

void BM_LoadScene(benchmark::State& state) {
    const FreshEngine engine;
    ::Engine::ComponentTypes::Register<Post>();
    const std::string text = SceneText();
    for (auto _ : state) {
        auto roots = ::Engine::SceneFile::Parse("Bench.json", text)
                         ->Instantiate(::Engine::SceneManager::GetActiveScene(), nullptr);
        state.PauseTiming();
        for (const auto& root : roots) {
            ::Engine::Object::Destroy(root.Get());
        }
        ::Engine::FrameLoop::Step(0.02f);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_LoadScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
