// The test popups open over the match screen once it shows its game with nothing loading and no
// other popup up; the test scenes open in place of the game. With --shot the run is off-screen:
// it settles for a second of run time after the popup (or, for the statistics scene, after the
// two buttons' answers) and writes the picture.

#include "test_screens.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string_view>

#include "client_run.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/input_event.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "services/orvane_stats.h"
#include "ui/popups.h"

namespace dev {
namespace {

constexpr double kStartLimitSeconds = 120;
constexpr double kSettleSeconds = 1;
// The match screen counts as ready once it has stood still, with no popup, this long.
constexpr double kQuietSeconds = 2;

struct PopupKind {
    std::string_view name;
    std::function<void(match::GameField&)> open;
};

const PopupKind kPopups[] = {
    {"rate", [](match::GameField& f) { f.TestRatePopup(); }},
    {"tournament-result", [](match::GameField& f) { f.TestTournamentResultPopup(); }},
    {"single-lost", [](match::GameField& f) { f.TestSingleResultPopup(0); }},
    {"single-won", [](match::GameField& f) { f.TestSingleResultPopup(1); }},
    {"single-draw", [](match::GameField& f) { f.TestSingleResultPopup(2); }},
    {"input-test", [](match::GameField& f) { f.showInputTest(); }},
    {"debug-console", [](match::GameField&) { ui::Popups::ShowDebugConsole({}); }},
};

struct SceneKind {
    std::string_view name;
    std::string_view file;
};

const SceneKind kScenes[] = {
    {"games-list", "scenes/dev/games_list.xml"},
    {"stats", "scenes/dev/stats.xml"},
};

template <class Kinds>
std::string namesOf(const Kinds& kinds) {
    std::string names;
    for (const auto& kind : kinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

// The kind of that name; nothing, with the names there are on `err`, when none is.
template <class Kind, std::size_t N>
const Kind* kindNamed(const Kind (&kinds)[N], const std::string& name, const char* what,
                      std::ostream& err) {
    for (const Kind& kind : kinds)
        if (kind.name == name) return &kind;
    err << fmt::format("vantor-dev: no {} \"{}\" ({})\n", what, name, namesOf(kinds));
    return nullptr;
}

// The one name among the flags; an error on `err` and nothing otherwise.
std::optional<RunFlags> flagsWithName(const std::vector<std::string>& args, const char* what,
                                      std::ostream& err) {
    auto flags = parseRunFlags(args, err);
    if (!flags) return std::nullopt;
    if (flags->words.size() != 1) {
        err << fmt::format("vantor-dev: name one {}\n", what);
        return std::nullopt;
    }
    return flags;
}

bool matchScreenQuiet() {
    match::GameField* f = match::GameField::getInstance();
    return f != nullptr && f->game != nullptr && !f->isGameLoading() && !f->isRollInProgress() &&
           !ui::Popups::loadingShown() && ui::Popups::shownCount() == 0 &&
           ui::Popups::queuedCount() == 0;
}

// A tap at a canvas point through the backend's input, as a finger would: down in one frame, up
// in the next.
class Tap {
public:
    explicit Tap(engine::App& app) : app_(app) {}
    void press(engine::Vec2 canvasPoint) {
        point_ = app_.renderer().canvasToPixels().apply(canvasPoint);
        app_.backend().inject({engine::InputEvent::Type::PointerMove, point_, {}, {}, {}});
        app_.backend().inject({engine::InputEvent::Type::PointerDown, point_, {}, {}, {}});
    }
    void release() {
        app_.backend().inject({engine::InputEvent::Type::PointerUp, point_, {}, {}, {}});
    }

private:
    engine::App& app_;
    engine::Vec2 point_;
};

int finish(ClientRun& run, bool done, const std::string& what, std::ostream& out,
           std::ostream& err) {
    if (!run.offScreen()) return 0;
    if (!done) {
        err << fmt::format("vantor-dev: {} did not come up in time\n", what);
        return 1;
    }
    if (!run.shot(run.flags().shot, err)) return 1;
    out << run.flags().shot.string() << '\n';
    return 0;
}

}  // namespace

int popupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto flags = flagsWithName(args, "popup", err);
    if (!flags) return 2;
    const std::string& name = flags->words.front();
    const PopupKind* kind = kindNamed(kPopups, name, "popup", err);
    if (kind == nullptr) return 2;
    ClientRun run(*flags, false);
    const double frame = 1.0 / 60.0;
    double quiet = 0, settling = -1;
    const bool done = run.run(
        [&] {
            if (settling >= 0) return (settling += frame) >= kSettleSeconds || !run.offScreen();
            quiet = matchScreenQuiet() ? quiet + frame : 0;
            if (quiet < kQuietSeconds) return false;
            kind->open(*match::GameField::getInstance());
            settling = 0;
            return !run.offScreen();
        },
        kStartLimitSeconds);
    return finish(run, done, fmt::format("the {} popup", name), out, err);
}

int sceneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto flags = flagsWithName(args, "scene", err);
    if (!flags) return 2;
    const std::string& name = flags->words.front();
    const SceneKind* kind = kindNamed(kScenes, name, "scene", err);
    if (kind == nullptr) return 2;
    RunFlags sceneFlags = *flags;
    sceneFlags.scene = std::string(kind->file);
    ClientRun run(sceneFlags, false);
    const double frame = 1.0 / 60.0;
    double elapsed = 0;
    std::function<bool()> step = [&] { return (elapsed += frame) >= kSettleSeconds; };

    // The statistics panel: both buttons pressed, and their answers awaited, before the picture.
    bool timeAnswered = false;
    std::shared_ptr<void> listening;
    if (name == "stats" && run.offScreen()) {
        listening = engine::log().listen([&](engine::LogLevel, const std::string& line) {
            if (line.starts_with("Now server time: ") || line.starts_with("Error from server: "))
                timeAnswered = true;
        });
        auto tap = std::make_shared<Tap>(run.game().app());
        int stage = 0;
        step = [&, tap]() mutable {
            services::NV::OrvaneStats* stats =
                run.game().app().world().findFirst<services::NV::OrvaneStats>();
            switch (stage) {
                case 0:  // the panel stands once the first frames ran and the clock is known
                    if ((elapsed += frame) < kSettleSeconds || stats == nullptr) return false;
                    tap->press({75, 15});
                    break;
                case 1: tap->release(); break;
                case 2:
                    if (!timeAnswered) return false;
                    tap->press({75, 55});
                    break;
                case 3: tap->release(); break;
                case 4:  // the event is cached, then goes up with the next upload
                    if (stats == nullptr || stats->eventCache().length() == 0) return false;
                    break;
                case 5:
                    if (stats == nullptr || stats->eventCache().length() > 0 || stats->uploading())
                        return false;
                    elapsed = 0;
                    break;
                default: return (elapsed += frame) >= kSettleSeconds;
            }
            ++stage;
            return false;
        };
    }
    const bool done = run.run(step, kStartLimitSeconds);
    return finish(run, done, fmt::format("the {} scene", name), out, err);
}

}  // namespace dev
