#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "cli/cli_common.h"
#include "core/app_state.h"
#include "link/exchange_engine.h"

namespace tarvo::cli {

// A command that talks to the radio. It runs on the event loop of whoever drives it (the
// application's loop, or a virtual clock in tests) and says when it has finished.
class LinkJob {
public:
    virtual ~LinkJob() = default;
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    // Called once, when the job has finished.
    std::function<void()> onFinished;

protected:
    void finish(int exitCode);

private:
    bool finished_ = false;
    int exitCode_ = 1;
};

// The output streams of a job: results on `out`, progress and messages on `err`.
struct JobStreams {
    std::ostream& out;
    std::ostream& err;
};

// Wakes the radio and prints its identity (model, serial number, version, band limits).
std::unique_ptr<LinkJob> startIdentify(AppState& state, link::LinkServices& services,
                                       JobStreams streams);

// Reads the whole radio and, only when the read completed, writes the image file.
std::unique_ptr<LinkJob> startRead(AppState& state, link::LinkServices& services,
                                   std::filesystem::path file, JobStreams streams);

// Loads the image file, identifies the radio (its band limits are the ones the channels are
// checked against), then writes the whole radio. A channel outside the limits is named and
// nothing is written.
std::unique_ptr<LinkJob> startWrite(AppState& state, link::LinkServices& services,
                                    std::filesystem::path file, JobStreams streams);

// Message boxes become lines on a stream.
class StreamPrompt : public PromptService {
public:
    explicit StreamPrompt(std::ostream& stream) : stream_(stream) {}
    void show(const PromptMessage& message) override;

private:
    std::ostream& stream_;
};

}  // namespace tarvo::cli
