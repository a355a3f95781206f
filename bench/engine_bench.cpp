// Speed of the engine's hot paths on the real client, off-screen: a still frame, a frame that
// draws, loading the first scene, and reading a large JSON answer.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/app.h"
#include "engine/content.h"
#include "engine/json.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "support/harness.h"

namespace {

void StillFrame(benchmark::State& state) {
    testing_support::Harness harness;
    // Only the loop is timed: building the harness and this wait come before it and stay out of
    // the result.
    harness.wait(1);
    for (auto _ : state) harness.frames(1);
}
BENCHMARK(StillFrame);

void DrawFrame(benchmark::State& state) {
    testing_support::Harness harness;
    harness.wait(1);
    auto& world = harness.app().world();
    for (auto _ : state) {
        // Marked again on each pass, inside the timing; this call is the only difference from
        // StillFrame.
        world.markDirty();
        harness.frames(1);
    }
}
BENCHMARK(DrawFrame);

void BuildDrawList(benchmark::State& state) {
    testing_support::Harness harness;
    harness.wait(1);
    auto& app = harness.app();
    for (auto _ : state) {
        // Calls the renderer directly, without running a frame. Reading the vertex count below
        // gives the built list a use the compiler must keep.
        app.renderer().build(app.world());
        benchmark::DoNotOptimize(app.renderer().drawList().vertexCount());
    }
}
BENCHMARK(BuildDrawList);

void LoadPhoneScene(benchmark::State& state) {
    testing_support::Harness harness;
    auto& app = harness.app();
    for (auto _ : state) {
        // Each pass empties the world first, so that loads do not pile up on one another. The
        // clock is not paused, so clearing and collecting count towards the measured time.
        app.world().clearScene();
        app.world().collectGarbage();
        app.content().loadScene(app.world(), "scenes/phone.xml");
    }
}
BENCHMARK(LoadPhoneScene);

void ParseGamesList(benchmark::State& state) {
    std::string text = "{\"games\":[";
    for (int i = 0; i < 1000; ++i) {
        if (i) text += ",";
        // Ids run from 100000 to 100999, all six digits, so every entry has the same length.
        text += "{\"id\":\"" + std::to_string(100000 + i) +
                "\",\"state\":\"1\",\"rival\":{\"name\":\"Marta\",\"level\":\"5\"},"
                "\"lastMoveTime\":\"2026-12-29 10:00:00\"}";
    }
    text += "]}";
    for (auto _ : state) {
        auto json = engine::Json::parse(text);
        benchmark::DoNotOptimize(json->get("games").size());
    }
    // Passes times text length, from which the library reports bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseGamesList);

}  // namespace

BENCHMARK_MAIN();
