#include "cli/cli_link.h"

#include <ostream>

#include "files/image_file.h"
#include "link/link_texts.h"
#include "link/whole_radio.h"

namespace tarvo::cli {

void LinkJob::finish(int exitCode) {
    if (finished_) return;
    finished_ = true;
    exitCode_ = exitCode;
    if (onFinished) onFinished();
}

void StreamPrompt::show(const PromptMessage& message) {
    stream_ << message.text << "\n";
}

namespace {

link::ExchangeParams identifyParams() {
    link::ExchangeParams p;
    p.direction = link::Direction::Read;
    p.identityOnly = true;
    p.retries = 3;
    p.timing = link::kPollTiming;
    return p;
}

// The radio's identity as the status line shows it, a label and its value a line.
void printStatus(const AppState& state, std::ostream& out) {
    const Language l = state.language;
    const RadioStatus& s = state.status;
    namespace t = link::texts;
    out << t::kModelLabel.pick(l) << " " << s.model << "\n"
        << t::kSerialLabel.pick(l) << " " << s.serial << "\n"
        << t::kVersionLabel.pick(l) << " " << s.version << "\n"
        << t::kBandALabel.pick(l) << ": " << s.bandA << "\n"
        << t::kBandBLabel.pick(l) << ": " << s.bandB << "\n";
}

// Wakes the radio once to learn its identity; `then` runs after an accepted identity.
class IdentifyStep {
public:
    IdentifyStep(AppState& state, link::LinkServices& services, JobStreams streams)
        : state_(state), engine_(state, services), streams_(streams) {}

    // Starts; returns false (with the message printed) when the port cannot be opened.
    bool start(std::function<void()> succeeded, std::function<void()> failed) {
        engine_.hooks.done = std::move(succeeded);
        engine_.hooks.failed = [this, failed] {
            streams_.err << link::texts::kLinkFault.pick(state_.language) << "\n";
            failed();
        };
        // A retry that cannot open the port again (the device went away) ends the exchange.
        engine_.hooks.retryPortError = [this, failed] {
            state_.show(link::texts::kPortErrorMessage);
            streams_.err << engine_.portError() << "\n";
            failed();
        };
        engine_.hooks.timeout = [this](int left) {
            if (left > 0) {
                streams_.err << (state_.language == Language::Chinese ? "对讲机无应答，重试 ..."
                                                                      : "No answer, retrying ...")
                             << "\n";
            }
        };
        if (engine_.start(identifyParams()) != link::ExchangeEngine::StartResult::Started) {
            state_.show(link::texts::kPortErrorMessage);
            streams_.err << engine_.portError() << "\n";
            return false;
        }
        return true;
    }

private:
    AppState& state_;
    link::ExchangeEngine engine_;
    JobStreams streams_;
};

class IdentifyJob : public LinkJob {
public:
    IdentifyJob(AppState& state, link::LinkServices& services, JobStreams streams)
        : state_(state), step_(state, services, streams), streams_(streams) {}
    void start() {
        const bool started = step_.start(
            [this] {
                printStatus(state_, streams_.out);
                finish(0);
            },
            [this] { finish(1); });
        if (!started) finish(1);
    }

private:
    AppState& state_;
    IdentifyStep step_;
    JobStreams streams_;
};

// Why the port of a failed transfer could not be used, naming it ("COM8 (/dev/pts/3): ...").
void reportPort(const link::Transfer& transfer, std::ostream& err) {
    const std::string reason = transfer.portError();
    if (!reason.empty()) err << reason << "\n";
}

// Shows the progress of a whole-radio transfer as a percentage on one line.
void showProgress(const link::TransferView& view, std::ostream& err) {
    if (!view.progressVisible) return;
    err << "\r" << view.percent << "% " << view.label << "        " << std::flush;
}

class ReadJob : public LinkJob {
public:
    ReadJob(AppState& state, link::LinkServices& services, std::filesystem::path file,
            JobStreams streams)
        : state_(state), read_(state, services), file_(std::move(file)), streams_(streams) {
        read_.changed = [this] { showProgress(read_.view(), streams_.err); };
        read_.finished = [this](bool ok) {
            streams_.err << "\n";
            if (!ok) {
                reportPort(read_, streams_.err);
                finish(1);
                return;
            }
            if (auto error = files::saveImageFile(state_.image, file_)) {
                streams_.err << error->message(state_.language) << "\n";
                finish(1);
                return;
            }
            streams_.out << files::kImageSaved.pick(state_.language) << " " << file_.string()
                         << "\n";
            finish(0);
        };
    }
    void start() {
        read_.read();
        if (!read_.busy()) finish(1);
    }

private:
    AppState& state_;
    link::WholeRadioRead read_;
    std::filesystem::path file_;
    JobStreams streams_;
};

class WriteJob : public LinkJob {
public:
    WriteJob(AppState& state, link::LinkServices& services, std::filesystem::path file,
             JobStreams streams)
        : state_(state),
          step_(state, services, streams),
          write_(state, services),
          file_(std::move(file)),
          streams_(streams) {
        write_.changed = [this] { showProgress(write_.view(), streams_.err); };
        write_.finished = [this](bool ok) {
            streams_.err << "\n";
            if (!ok) reportPort(write_, streams_.err);
            finish(ok ? 0 : 1);
        };
    }
    void start() {
        if (auto error = files::loadImageFile(file_, state_.image)) {
            streams_.err << error->message(state_.language) << "\n";
            finish(1);
            return;
        }
        const bool started = step_.start(
            [this] {
                write_.write();
                // Refused (a channel out of the limits) or the port failed: nothing was sent.
                if (!write_.busy()) finish(1);
            },
            [this] { finish(1); });
        if (!started) finish(1);
    }

private:
    AppState& state_;
    IdentifyStep step_;
    link::WholeRadioWrite write_;
    std::filesystem::path file_;
    JobStreams streams_;
};

}  // namespace

std::unique_ptr<LinkJob> startIdentify(AppState& state, link::LinkServices& services,
                                       JobStreams streams) {
    auto job = std::make_unique<IdentifyJob>(state, services, streams);
    job->start();
    return job;
}

std::unique_ptr<LinkJob> startRead(AppState& state, link::LinkServices& services,
                                   std::filesystem::path file, JobStreams streams) {
    auto job = std::make_unique<ReadJob>(state, services, std::move(file), streams);
    job->start();
    return job;
}

std::unique_ptr<LinkJob> startWrite(AppState& state, link::LinkServices& services,
                                    std::filesystem::path file, JobStreams streams) {
    auto job = std::make_unique<WriteJob>(state, services, std::move(file), streams);
    job->start();
    return job;
}

}  // namespace tarvo::cli
