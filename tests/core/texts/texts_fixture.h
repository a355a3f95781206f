#pragma once
// A run for the text and picture tests: off-screen, on a simulated clock, with a scripted
// transport that answers only when the test says so, and a content folder of the test's choosing
// (the build's content by default; `withLanguage` makes a small one with one language file).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/sdl/sdl_backend.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace texts_test {

// Keeps every request; answers a transfer when the test calls answer().
class ScriptedTransport final : public engine::Transport {
public:
    std::map<Id, engine::Request> submitted;  // under way
    std::vector<std::string> urls;            // every address asked for, in order
    std::vector<Finished> answers;

    void submit(Id id, const engine::Request& request) override {
        submitted[id] = request;
        urls.push_back(request.url);
    }
    std::vector<Finished> poll() override { return std::exchange(answers, {}); }
    void cancel(Id id) override { submitted.erase(id); }
    bool waitForActivity(int) override { return !answers.empty(); }

    // Answers the oldest transfer under way for `url`; false when there is none.
    bool answer(const std::string& url, std::string body, int status = 200) {
        for (auto& [id, request] : submitted) {
            if (request.url != url) continue;
            engine::Response r;
            r.ok = status >= 200 && status < 300;
            r.status = status;
            r.body = std::move(body);
            if (status == 0) r.failure = engine::Failure::NoConnection;
            answers.push_back({id, std::move(r)});
            submitted.erase(id);
            return true;
        }
        return false;
    }
};

struct RunOptions {
    std::filesystem::path contentDir;  // empty: the build's content
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    const char* scene = nullptr;  // Main's active scene for detection ("MobileScene", ...)
};

class TextsRun {
public:
    explicit TextsRun(RunOptions options = {}) : run_(runOptions(options, transport_)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        if (options.scene != nullptr) {
            core::Main::setActiveScene(options.scene);
            core::Platform::detect(nullptr);
        }
    }
    TextsRun(const TextsRun&) = delete;
    TextsRun& operator=(const TextsRun&) = delete;

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    engine::sdl::SdlBackend& backend() { return run_.backend(); }
    ScriptedTransport& transport() { return *transport_; }
    testing_support::LogWatch& log() { return *watch_; }
    const std::filesystem::path& dataDir() const { return run_.dataDir(); }

    void frames(int count = 1) { run_.frames(count); }
    // Lets the run make templates from its content folder.
    void useContent() {
        registry_ = std::make_unique<engine::ContentRegistry>();
        engine::registerEngineContent(*registry_);
        app().setContent(std::make_unique<engine::Content>(app().resources(), *registry_,
                                                           engine::ContentOptions{}));
    }

private:
    static testing_support::TestRunOptions runOptions(const RunOptions& options,
                                                      ScriptedTransport*& transport) {
        testing_support::TestRunOptions o;
        o.contentDir = options.contentDir;
        o.size = {375, 667};
        o.wallStartMs = 1714550400000;
        auto scripted = std::make_unique<ScriptedTransport>();
        transport = scripted.get();
        o.transport = std::move(scripted);
        return o;
    }
    // In this order: the registry outlives the run's content, the log watch ends first.
    ScriptedTransport* transport_ = nullptr;
    std::unique_ptr<engine::ContentRegistry> registry_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
};

// A content folder of the test's own files (name to text); removed with the object.
class ContentFolder {
public:
    explicit ContentFolder(const std::map<std::string, std::string>& files) {
        dir_ = testing_support::makeTempDir("vantor-content");
        for (const auto& [name, text] : files) {
            std::filesystem::path file = dir_ / name;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << text;
        }
    }
    ~ContentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// A content folder holding only the English language file, with this text.
class LanguageFolder : public ContentFolder {
public:
    explicit LanguageFolder(const std::string& english)
        : ContentFolder(std::map<std::string, std::string>{
              {std::string(core::Localization::FILE_PREFIX) + "en", english}}) {}
};

}  // namespace texts_test
