#include "demo.h"

#include <fmt/format.h>

#include <ostream>

#include "client_run.h"
#include "engine/node.h"
#include "match/game_field.h"

namespace dev {
namespace {

// Engine time of the whole performance is about 40 s; the run's time, with the time scale of the
// demo, less. A run that has not closed after this long has stalled.
constexpr double kLimitSeconds = 180;
// The closing screen is photographed once its fade-in has ended.
constexpr int kFadeFrames = 45;

}  // namespace

int runDemo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto flags = parseRunFlags(args, err);
    if (!flags) return 2;
    if (!flags->words.empty()) {
        err << "usage: vantor-dev demo " << kRunFlagsUsage << '\n';
        return 2;
    }
    ClientRun run(*flags, /*demo=*/true);
    const std::filesystem::path folder = flags->shot;

    int taps = 0;
    std::string pending;  // the picture to take after this frame
    bool hooked = false, closing = false, failed = false;
    int closingFrames = 0;
    auto step = [&]() -> bool {
        match::GameField* field = match::GameField::getInstance();
        if (field == nullptr) return false;
        if (!hooked) {
            hooked = true;
            field->onVideoBotTap = [&](engine::Node& target) {
                ++taps;
                out << fmt::format("tap {}: {}\n", taps, target.path());
                pending = fmt::format("{:02}-{}.png", taps, target.name());
            };
        }
        if (!run.offScreen()) return false;
        if (!pending.empty()) {
            failed |= !run.shot(folder / pending, err);
            pending.clear();
        }
        engine::Node* screen = field->find("For Video Final Screen");
        if (screen != nullptr && !closing) {
            closing = true;
            out << "closing screen\n";
        }
        if (closing && ++closingFrames == kFadeFrames)
            failed |= !run.shot(folder / fmt::format("{:02}-closing-screen.png", taps + 1), err);
        // GameField::find sees active objects only: the screen is gone again.
        return closing && closingFrames > kFadeFrames && screen == nullptr;
    };
    if (!run.run(step, kLimitSeconds)) {
        err << fmt::format("vantor-dev demo: stalled after {} taps{}\n", taps,
                           closing ? " on the closing screen" : "");
        return 1;
    }
    if (run.offScreen()) out << fmt::format("{} taps; pictures in {}\n", taps, folder.string());
    return failed ? 1 : 0;
}

}  // namespace dev
