/*
 * Runs one app::Game on a simulated clock and turns test calls or text commands into input events.
 * Nearly everything rests on frames(): an event is injected into the backend, then a frame runs so
 * that the game handles it. Positions are canvas units until press, release and moveTo convert
 * them to pixels. tap and drag first redraw, then check with reachable() that the object would
 * really receive the press, and command() maps a line of text onto the same methods, answering in
 * JSON.
 */
#include "harness.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

#include "engine/app.h"
#include "engine/backend.h"
#include "engine/downloads.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/scroll_view.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "engine/world.h"
#include "sdk/local_ads.h"
#include "sdk/services.h"

namespace testing_support {
namespace {

std::filesystem::path makeTempDir() {
    auto base = std::filesystem::temp_directory_path();
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        auto dir = base / ("vantor-run-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory is true only for a folder it has just made. A name that exists already
        // is passed over for another random one, so two runs never share a folder.
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("no temporary folder could be made");
}

bool within(const engine::Node* n, const engine::Node* ancestor) {
    // The walk starts at n itself, so a node counts as within itself; a null n gives false.
    for (; n != nullptr; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

std::int64_t nowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    // The driver and the tests never need a display or a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 leaves a value already set in the environment as it is, so another driver can be
    // chosen from outside.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::GameOptions o;
    o.edition = options_.edition;
    o.tablet = options_.tablet;
    o.size = options_.size;
    o.window = false;
    o.simulatedClock = true;
    // The starting wall time is the real one, so it differs between runs even when the seed is the
    // same.
    o.startWallMs = nowMillis();
    o.seed = options_.seed;
    o.locale = options_.locale;
    o.server = options_.server;
    o.demo = options_.demo;
    o.demoGames = options_.demoGames;
    o.scene = options_.scene;
    if (options_.dataDir.empty()) {
        // tempDir_ is set only for a folder made here; a folder given by the caller leaves it
        // empty, and the destructor then deletes nothing.
        tempDir_ = makeTempDir();
        o.dataDir = tempDir_;
    } else {
        o.dataDir = options_.dataDir;
    }
    o.contentDir = options_.contentDir.empty() ? std::filesystem::path(VANTOR_TEST_CONTENT_DIR)
                                               : options_.contentDir;
    game_ = std::make_unique<app::Game>(std::move(o));
    // Nobody looks at the frames: they are rasterised only for a picture.
    app().setRasterising(false);
    // Set before the first frame runs. The flag is the inverse of the option: with interstitials
    // false, as by default, the load hangs. Any other ads implementation is left alone.
    if (auto* ads = dynamic_cast<sdk::LocalAds*>(&sdk::Services::of(app()).ads()))
        ads->script().interstitialLoadHangs = !options_.interstitials;
    frames(1);
}

Harness::~Harness() {
    // The game goes first, because its data folder may be the one removed next. The error code
    // keeps a failed removal from throwing out of the destructor.
    game_.reset();
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

engine::App& Harness::app() {
    return game_->app();
}

void Harness::frames(int count) {
    // Of several clients in one test, the one being driven is the current run.
    for (int i = 0; i < count; ++i) game_->settledFrame();
}

void Harness::wait(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, while 0.005 s is 0.3 of a frame and runs
    // none.
    frames(static_cast<int>(std::lround(seconds * 60.0)));
}

void Harness::draw() {
    auto& world = app().world();
    world.markDirty();
    frames(1);
}

engine::Vec2 Harness::toPixels(engine::Vec2 p) {
    return app().renderer().canvasToPixels().apply(p);
}

engine::Vec2 Harness::centreOf(engine::Node& node) {
    engine::Rect r = node.rect().localRect();
    return node.localToCanvas().apply(r.center());
}

// Tests only the centre point, against the topmost graphic that takes taps there. `why` is written
// only when the answer is false.
bool Harness::reachable(engine::Node& node, std::string* why) {
    engine::Vec2 c = centreOf(node);
    engine::Vec2 canvas = app().world().canvasSize();
    if (c.x < 0 || c.y < 0 || c.x > canvas.x || c.y > canvas.y) {
        if (why) *why = "not on screen";
        return false;
    }
    engine::Graphic* hit = app().renderer().raycast(c);
    if (hit == nullptr) {
        if (why) *why = "nothing takes a tap there";
        return false;
    }
    // Both directions count. The hit may be a part of the node, such as a label on a button, or an
    // ancestor that takes the tap for a node with no tappable graphic of its own.
    if (!within(&hit->node(), &node) && !within(&node, &hit->node())) {
        if (why) *why = "covered by " + hit->node().path();
        return false;
    }
    return true;
}

void Harness::press(engine::Vec2 p) {
    // The move comes before the press so that the pointer is already at the point when it goes
    // down; both are handled in the same frame.
    app().backend().inject({engine::InputEvent::Type::PointerMove, toPixels(p), {}, {}, {}});
    app().backend().inject({engine::InputEvent::Type::PointerDown, toPixels(p), {}, {}, {}});
    frames(1);
}

void Harness::release(engine::Vec2 p) {
    app().backend().inject({engine::InputEvent::Type::PointerUp, toPixels(p), {}, {}, {}});
    frames(1);
}

void Harness::moveTo(engine::Vec2 p) {
    app().backend().inject({engine::InputEvent::Type::PointerMove, toPixels(p), {}, {}, {}});
    frames(1);
}

std::string Harness::tap(std::string_view path) {
    engine::Node* node = app().world().find(path);
    if (node == nullptr) return "not found: " + std::string(path);
    // The scrolling and the frame that draw() runs may destroy the node. The handle shows this,
    // where the bare pointer would dangle.
    engine::Handle<engine::Node> h(node);
    // Goes from the innermost scroll view outwards, so a node in nested lists is brought into view
    // in each of them.
    for (auto* n = node->parent(); n != nullptr; n = n->parent())
        if (auto* scroll = n->get<engine::ScrollView>()) scroll->scrollIntoView(*node);
    draw();
    if (!h) return "gone: " + std::string(path);
    std::string why;
    if (!reachable(*h, &why)) return why;
    // The centre is read after the redraw, since scrolling may have moved the node. Press and
    // release then take a frame each.
    engine::Vec2 c = centreOf(*h);
    press(c);
    release(c);
    return {};
}

// Unlike tap, this does not scroll the object into view first, so it must already be on screen.
std::string Harness::drag(engine::Vec2 delta, std::string_view path) {
    engine::Node* node = app().world().find(path);
    if (node == nullptr) return "not found: " + std::string(path);
    draw();
    std::string why;
    if (!reachable(*node, &why)) return why;
    engine::Vec2 start = centreOf(*node);
    press(start);
    const int steps = 12;
    // A delta of (120, 0) gives 12 moves of 10 units, one a frame, the last exactly at the release
    // point.
    for (int i = 1; i <= steps; ++i) moveTo(start + delta * (static_cast<float>(i) / steps));
    release(start + delta);
    return {};
}

void Harness::back() {
    app().backend().inject({engine::InputEvent::Type::Back, {}, {}, {}, {}});
    frames(1);
}

void Harness::pause() {
    app().backend().inject({engine::InputEvent::Type::Pause, {}, {}, {}, {}});
    frames(1);
}

void Harness::resume() {
    app().backend().inject({engine::InputEvent::Type::Resume, {}, {}, {}, {}});
    frames(1);
}

void Harness::type(const std::string& text) {
    app().backend().inject({engine::InputEvent::Type::Text, {}, {}, text, {}});
    frames(1);
}

nlohmann::json Harness::get(std::string_view path) {
    nlohmann::json out;
    engine::Node* node = app().world().find(path);
    out["shown"] = node != nullptr && node->activeInHierarchy();
    // A missing object answers with "shown" false and no other key.
    if (node == nullptr) return out;
    // Where a pointer would press it, in pixels of the window.
    engine::Vec2 at = toPixels(centreOf(*node));
    out["pixel"] = {static_cast<int>(at.x), static_cast<int>(at.y)};
    engine::Text* text = node->get<engine::Text>();
    // The object's own text wins; otherwise a text below it is taken, so asking for a button gives
    // its label.
    if (text == nullptr) text = node->getInChildren<engine::Text>();
    if (text != nullptr) out["text"] = text->text();
    if (auto* s = node->get<engine::Selectable>()) out["interactable"] = s->isInteractable();
    if (auto* t = node->get<engine::Toggle>()) out["on"] = t->isOn();
    return out;
}

nlohmann::json Harness::texts() {
    draw();
    nlohmann::json list = nlohmann::json::array();
    engine::Vec2 canvas = app().world().canvasSize();
    engine::Rect screen{0, 0, canvas.x, canvas.y};
    for (auto* t : app().world().findAll<engine::Text>()) {
        // Disabled, empty and fully transparent texts are left out, as are those with no width
        // inside the screen.
        if (!t->isActiveAndEnabled() || t->text().empty() || t->drawAlpha() <= 0) continue;
        engine::Rect r = t->node().canvasRect();
        if (r.intersect(screen).w <= 0) continue;
        std::string path = t->node().path();
        list.push_back({{"path", path.substr(1)}, {"text", t->text()}, {"fits", t->fits()}});
    }
    return list;
}

std::string Harness::shot(const std::filesystem::path& file) {
    return game_->shot(file);
}

engine::Pixels Harness::picture() {
    return game_->picture();
}

void Harness::monkey(int steps) {
    // The moves follow from the seed alone: seed 1 starts the generator at 7936, and a rerun with
    // the same seed draws the same sequence.
    std::mt19937_64 rng(options_.seed * 7919 + 17);
    engine::Vec2 canvas = app().world().canvasSize();
    auto point = [&] {
        std::uniform_real_distribution<float> x(0, canvas.x), y(0, canvas.y);
        // Braces evaluate from left to right, so x is always drawn before y. Function arguments
        // would not promise that order.
        return engine::Vec2{x(rng), y(rng)};
    };
    for (int i = 0; i < steps; ++i) {
        int kind = std::uniform_int_distribution<int>(0, 99)(rng);
        // Out of 100 draws, about 60 are taps, 15 drags, 7 back, 4 a pause with its resume, and 14
        // waits. Taps and drags go to bare points, with no check of what lies there.
        if (kind < 60) {
            engine::Vec2 p = point();
            press(p);
            release(p);
        } else if (kind < 75) {
            engine::Vec2 p = point();
            std::uniform_real_distribution<float> d(-400, 400);
            engine::Vec2 delta{d(rng), d(rng)};
            press(p);
            for (int s = 1; s <= 6; ++s) moveTo(p + delta * (static_cast<float>(s) / 6));
            release(p + delta);
        } else if (kind < 82) {
            back();
        } else if (kind < 86) {
            // Each pause is resumed within the same step, so the run never ends paused.
            pause();
            wait(0.5);
            resume();
        } else {
            wait(std::uniform_real_distribution<double>(0.1, 3.0)(rng));
        }
    }
}

nlohmann::json Harness::command(std::string_view line) {
    auto fail = [](const std::string& error) {
        return nlohmann::json{{"ok", false}, {"error", error}};
    };
    auto okay = [] { return nlohmann::json{{"ok", true}}; };
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    // Only the first space splits the line, so names keep theirs: "tap Roll Button" gives the verb
    // "tap" and the path "Roll Button".
    auto space = line.find(' ');
    std::string verb(line.substr(0, space));
    std::string rest = space == std::string_view::npos ? "" : std::string(line.substr(space + 1));
    // An exception from any command becomes a failed answer, so the caller can send the next line.
    try {
        if (verb == "wait") {
            char* end = nullptr;
            double s = std::strtod(rest.c_str(), &end);
            // end equals the start when no number was read. The upper limit alone already means
            // 5,184,000 frames.
            if (end == rest.c_str() || s < 0 || s > 86400) return fail("wait takes seconds");
            wait(s);
            return okay();
        }
        if (verb == "tap") {
            auto e = tap(rest);
            return e.empty() ? okay() : fail(e);
        }
        if (verb == "drag") {
            std::istringstream in(rest);
            float dx = 0, dy = 0;
            if (!(in >> dx >> dy)) return fail("drag takes DX DY PATH");
            std::string path;
            // Skips the blanks after the numbers, then takes the rest of the line, so a path may
            // hold spaces.
            std::getline(in >> std::ws, path);
            auto e = drag({dx, dy}, path);
            return e.empty() ? okay() : fail(e);
        }
        // The comma runs the action first and then returns the answer.
        if (verb == "back") return back(), okay();
        if (verb == "pause") return pause(), okay();
        if (verb == "resume") return resume(), okay();
        if (verb == "type") return type(rest), okay();
        if (verb == "get") {
            auto out = get(rest);
            out["ok"] = true;
            return out;
        }
        if (verb == "texts") return nlohmann::json{{"ok", true}, {"texts", texts()}};
        if (verb == "shot") {
            if (rest.empty()) return fail("shot takes a file");
            auto e = shot(rest);
            return e.empty() ? okay() : fail(e);
        }
        if (verb == "monkey") {
            int n = std::atoi(rest.c_str());
            if (n < 0) return fail("monkey takes a number of steps");
            monkey(n);
            return okay();
        }
        if (verb.empty()) return fail("empty command");
        return fail("unknown command: " + verb);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace testing_support
