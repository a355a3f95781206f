/*
 * Turns the command line into a RunFlags and drives an app::Game with it, in a window or, when a
 * picture path was given, off-screen. A ClientRun makes its own temporary data folder, builds the
 * game on it, and takes both down in its destructor. Callers parse first, construct the run, then
 * hand run() a step function that is called once a frame until it returns true and may itself call
 * shot().
 */
#include "client_run.h"

#include <fmt/format.h>
#include <unistd.h>

#include <random>

#include "engine/app.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"

namespace dev {
namespace {

// Runs a function in every frame of a run in a window, where the run's own loop turns the frames.
class FrameHook : public engine::Component {
public:
    std::function<bool()> step;
    // Set by the first true from step, which is then not called again; the game's loop runs on
    // regardless.
    bool done = false;
    void update(float) override {
        if (!done && step) done = step();
    }
    const char* typeName() const override { return "FrameHook"; }
};

std::optional<app::EditionId> editionNamed(const std::string& name) {
    for (app::EditionId e :
         {app::EditionId::Blue, app::EditionId::Green, app::EditionId::Quillmoor})
        if (name == app::editionName(e)) return e;
    return std::nullopt;
}

// The process id keeps concurrent runs apart, and the random part avoids a folder left by an
// earlier process with the same id.
std::filesystem::path freshFolder() {
    std::random_device entropy;
    auto dir = std::filesystem::temp_directory_path() /
               fmt::format("vantor-dev-{}-{:08x}", ::getpid(), entropy());
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

std::optional<RunFlags> parseRunFlags(const std::vector<std::string>& args, std::ostream& err) {
    RunFlags flags;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so that the loop does not read it again as a flag. Whatever
        // follows is taken: "--locale --tablet" sets the locale to "--tablet" and leaves tablet
        // false.
        auto value = [&]() -> const std::string* {
            if (i + 1 < args.size()) return &args[++i];
            err << fmt::format("vantor-dev: {} takes a value\n", arg);
            return nullptr;
        };
        if (arg == "--tablet") {
            flags.tablet = true;
        } else if (arg == "--edition") {
            const std::string* name = value();
            if (name == nullptr) return std::nullopt;
            auto edition = editionNamed(*name);
            if (!edition) {
                err << fmt::format("vantor-dev: no edition \"{}\" (blue, green, quillmoor)\n",
                                   *name);
                return std::nullopt;
            }
            flags.edition = *edition;
        } else if (arg == "--locale") {
            const std::string* locale = value();
            if (locale == nullptr) return std::nullopt;
            flags.locale = *locale;
        } else if (arg == "--shot") {
            const std::string* path = value();
            if (path == nullptr) return std::nullopt;
            flags.shot = *path;
        } else if (arg.starts_with("--")) {
            err << fmt::format("vantor-dev: unknown option {}\n", arg);
            return std::nullopt;
        } else {
            flags.words.push_back(arg);
        }
    }
    return flags;
}

std::filesystem::path contentBesideProgram() {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    // /opt/v/bin/tool gives /opt/v/content. Links are resolved first, so a link to the program
    // from elsewhere finds the same folder. If the lookup fails, exe is empty and the result is
    // the relative path "content".
    return exe.parent_path().parent_path() / "content";
}

ClientRun::ClientRun(const RunFlags& flags, bool demo) : flags_(flags), dataDir_(freshFolder()) {
    app::GameOptions o;
    o.edition = flags.edition;
    o.tablet = flags.tablet;
    o.locale = flags.locale;
    o.window = !offScreen();
    o.simulatedClock = offScreen();
    o.startWallMs = 1'767'225'600'000;  // 2026-01-01, so that pictures repeat
    o.contentDir = contentBesideProgram();
    o.dataDir = dataDir_;
    o.demo = demo;
    o.demoGames = true;
    o.scene = flags.scene;
    game_ = std::make_unique<app::Game>(std::move(o));
    // Off-screen, frames are rasterised only for the pictures.
    if (offScreen()) game_->app().setRasterising(false);
}

ClientRun::~ClientRun() {
    // Left to its own destruction as a member, the game would still be alive while its folder is
    // removed.
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

bool ClientRun::run(const std::function<bool()>& step, double limitSeconds) {
    if (!offScreen()) {
        auto node = std::make_unique<engine::Node>("Developer Run");
        node->setPersistent(true);
        // The hook keeps a copy of step, but what step captures by reference must live until
        // game_->run() returns.
        node->add<FrameHook>()->step = step;
        game_->app().world().addRoot(std::move(node));
        game_->run();
        return true;
    }
    // The limit counts frames, 60 to the second, and not real time: 180 seconds are 10800 frames.
    // Zero or less runs no frame and returns false.
    const auto frames = static_cast<long>(limitSeconds * 60.0);
    for (long i = 0; i < frames; ++i) {
        game_->settledFrame();
        if (step()) return true;
    }
    return false;
}

bool ClientRun::shot(const std::filesystem::path& file, std::ostream& err) {
    std::string error = game_->shot(file);
    if (error.empty()) return true;
    err << "vantor-dev: " << error << '\n';
    return false;
}

}  // namespace dev
