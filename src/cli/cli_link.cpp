#include "cli/cli_link.h"

#include <QCryptographicHash>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/cli_save.h"
#include "core/address_map.h"
#include "core/freq_codec.h"
#include "core/text_number.h"
#include "editors/regions/region_io.h"
#include "files/safe_file.h"
#include "link/link_texts.h"
#include "link/whole_radio.h"

namespace tarvo::cli {

using namespace regions;

namespace fs = std::filesystem;
namespace t = link::texts;

LinkJob::LinkJob(RadioSetup setup)
    : setup_(std::move(setup)), state_(setup_.state), ownFileNames_(fileTimestamp()) {
    result_.port = setup_.port;
    startedMs_ = setup_.nowMs();
    result_.startMs = startedMs_;
}

void LinkJob::finish(int exitCode) {
    if (finished_) return;
    finished_ = true;
    exitCode_ = exitCode;
    result_.ms = setup_.nowMs() - startedMs_;
    if (onFinished) onFinished();
}

void LinkJob::succeed() {
    result_.ok = true;
    result_.result = "ok";
    finish(kExitOk);
}

void LinkJob::fail(std::string why) {
    result_.ok = false;
    result_.result = std::move(why);
    finish(kExitFailure);
}

void LinkJob::say(const std::string& line) {
    setup_.progress.interrupt();
    setup_.streams.err << printable(line) << "\n" << std::flush;
}

void LinkJob::noteIdentity(const RadioStatus& radio) {
    result_.model = radio.model;
    result_.serial = radio.serial;
    result_.firmware = radio.version;
}

void LinkJob::noteFile(const fs::path& file) {
    if (!result_.file.empty()) result_.file += ", ";
    result_.file += file.string();
}

void StreamPrompt::show(const PromptMessage& message) {
    if (progress_) progress_->interrupt();
    stream_ << printable(message.text) << "\n" << std::flush;
}

namespace {

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The identity in plain labelled lines (not the status bar's padded captions): model, serial
// number, firmware and the band limits in MHz as the radio reports them.
void printStatus(const AppState& state, std::ostream& out) {
    const bool zh = state.language == Language::Chinese;
    const RadioStatus& s = state.status;
    const BandLimits& b = state.bandLimits;
    out << (zh ? "机型: " : "Model: ") << printable(std::string(trimmed(s.model))) << "\n"
        << (zh ? "序列号: " : "Serial: ") << printable(std::string(trimmed(s.serial))) << "\n"
        << (zh ? "固件版本: " : "Firmware: ") << printable(std::string(trimmed(s.version))) << "\n"
        << (zh ? "A 段: " : "Band A: ") << number(b.vhfLower) << "-" << number(b.vhfUpper)
        << " MHz\n"
        << (zh ? "B 段: " : "Band B: ") << number(b.uhfLower) << "-" << number(b.uhfUpper)
        << " MHz\n";
}

// The identity as one JSON object: model, serial, version, band limits in MHz, port.
void printJson(const AppState& state, const std::string& port, std::ostream& out) {
    const RadioStatus& s = state.status;
    const BandLimits& b = state.bandLimits;
    out << "{\"model\":" << jsonString(trimmed(s.model))
        << ",\"serial\":" << jsonString(trimmed(s.serial))
        << ",\"version\":" << jsonString(trimmed(s.version))
        << ",\"bandA\":{\"lower\":" << number(b.vhfLower) << ",\"upper\":" << number(b.vhfUpper)
        << "},\"bandB\":{\"lower\":" << number(b.uhfLower) << ",\"upper\":" << number(b.uhfUpper)
        << "},\"port\":" << jsonString(port) << "}\n";
}

// A job made of steps on the radio: it runs transfers one after another with their progress
// and reports their failures naming the port. Every step must meet the radio the first step
// met: an exchange answered by another radio (a device path that now leads elsewhere) ends
// the job.
class StepJob : public LinkJob {
public:
    using LinkJob::LinkJob;

protected:
    // Wakes the radio once to learn its identity; `then` runs after an accepted identity.
    void identify(std::function<void()> then) {
        identifier_ = std::make_unique<link::ExchangeEngine>(state_, setup_.services);
        auto& e = *identifier_;
        e.hooks.done = [this, then = std::move(then)] {
            noteIdentity(state_.status);
            // Every exchange that follows must meet this radio.
            radio_ = state_.status;
            then();
        };
        e.hooks.failed = [this] {
            state_.show(t::kFailConnect);
            noAnswer();
        };
        // A retry that cannot open the port again (the device went away) ends the exchange.
        e.hooks.retryPortError = [this] { portFailed(identifier_->portError()); };
        e.hooks.timeout = [this](int left) {
            if (left > 0) {
                say(setup_.port + ": " +
                    (state_.language == Language::Chinese ? "对讲机无应答，重试 ..."
                                                          : "no answer, retrying ..."));
            }
        };
        if (e.start(link::identityPollParams()) != link::ExchangeEngine::StartResult::Started) {
            portFailed(e.portError());
        }
    }

    // Runs a transfer; `then(true)` after it completed. A failure is reported here and ends
    // the job, unless `onFailure` takes it.
    void run(RegionTransfer& x, std::function<void()> then, std::function<void()> onFailure = {}) {
        link::Transfer& tr = *x.transfer;
        if (radio_) tr.expectRadio(*radio_);
        tr.changed = [this, &tr] {
            if (tr.view().progressVisible)
                setup_.progress.update(tr.view().percent, tr.view().label);
        };
        tr.finished = [this, &tr, then = std::move(then),
                       onFailure = std::move(onFailure)](bool ok) {
            setup_.progress.finish(ok, tr.view().label);
            if (tr.engine().firstRadio()) {
                noteIdentity(*tr.engine().firstRadio());
                if (!radio_) radio_ = tr.engine().firstRadio();
            }
            if (ok) {
                then();
                return;
            }
            if (onFailure) {
                onFailure();
                return;
            }
            fail(explainFailure(tr));
        };
        x.start();
        if (!tr.busy() && !finished()) {
            // Nothing started: the port could not be opened, or the transfer refused with its
            // own message.
            setup_.progress.finish(false, {});
            if (tr.portError().empty()) {
                say(setup_.port + pick("：未发送任何数据", ": nothing was sent"));
                fail("refused");
            } else {
                portFailed(tr.portError());
            }
        }
    }

    // Says what stopped a transfer that failed; the fleet table's result for it.
    std::string explainFailure(const link::Transfer& tr) {
        // A refusal and another radio have been named by the transfer's own messages.
        if (refused_) return "refused";
        if (tr.engine().otherRadioSeen()) return "another radio answered";
        // Each transfer has a port of its own: an error on it means that a retry could not
        // open the port again (the device went away).
        if (const std::string reason = tr.portError(); !reason.empty()) {
            sayPortError(reason);
            return "port error";
        }
        sayNoAnswer();
        return "no answer";
    }

    void portFailed(const std::string& reason) {
        sayPortError(reason);
        fail("port error");
    }
    // The system's reason a port failed; in Chinese after the application's own message.
    void sayPortError(const std::string& reason) {
        const std::string why =
            reason.empty() ? setup_.port + pick("：无法打开端口", ": the port cannot be opened")
                           : reason;
        say(pick(t::kPortErrorMessage.text.str(Language::Chinese) + " " + why, why));
    }
    void sayNoAnswer() {
        say(setup_.port + ": " + t::kCommFault.str(state_.language) + " (" +
            pick("对讲机无应答", "the radio did not answer") + ")");
    }
    void noAnswer() {
        sayNoAnswer();
        fail("no answer");
    }

    // A step refused the radio that answered (its own messages said why).
    bool refused_ = false;

private:
    std::unique_ptr<link::ExchangeEngine> identifier_;
    // The radio the job's first exchange met.
    std::optional<RadioStatus> radio_;
};

class IdentifyJob : public StepJob {
public:
    IdentifyJob(RadioSetup setup, bool json) : StepJob(std::move(setup)), json_(json) {}
    void start() {
        identify([this] {
            if (json_) {
                printJson(state_, setup_.port, setup_.streams.out);
            } else {
                printStatus(state_, setup_.streams.out);
            }
            succeed();
        });
    }

private:
    bool json_;
};

class ReadJob : public StepJob {
public:
    ReadJob(RadioSetup setup, ReadRequest request)
        : StepJob(std::move(setup)), request_(std::move(request)) {}

    void start() {
        if (auto refusal = saveRefusal(saved::kRead, request_.file, state_.language)) {
            say(*refusal);
            fail("cannot save");
            return;
        }
        const Region region = request_.region;
        if (region == Region::Whole || !fs::exists(request_.file)) {
            startRegionData(region, state_);
        } else if (auto error = loadRegionFile(region, request_.file, state_)) {
            // A region read changes only its region of the file.
            say(error->message(state_.language));
            fail("bad file");
            return;
        }
        read_ = makeReader(state_, setup_.services, request_.region);
        run(read_, [this] { save(); });
    }

private:
    void save() {
        report().sha256 = imageDigest(request_.region, state_);
        if (request_.nameAfterSerial) {
            request_.file = fileNames().readFile(request_.file, state_.status.serial, setup_.port);
        }
        const Region region = request_.region;
        // Asked again: a fleet's file has its name only now, and any file may have changed
        // during the read.
        std::optional<std::string> problem =
            saveRefusal(saved::kRead, request_.file, state_.language);
        if (!problem) {
            auto error = saveRegionFile(region, request_.file, state_);
            if (!error) {
                setup_.streams.out << regionSavedText(region).pick(state_.language) << " "
                                   << printable(request_.file.string()) << "\n";
                noteFile(request_.file);
                succeed();
                return;
            }
            problem = error->message(state_.language);
        }
        say(*problem);
        const auto saveHere = [this, region](const fs::path& file) {
            return saveRegionFile(region, file, state_);
        };
        if (auto where =
                saveToTemporaryFolder("read", request_.file.extension().string(), saveHere)) {
            say(pick("从对讲机读出的数据已改存到 " + where->string() + "。",
                     "The data read from the radio was saved to " + where->string() + " instead."));
            noteFile(*where);
        } else {
            say(pick("从对讲机读出的数据无法保存到任何地方。",
                     "The data read from the radio could not be saved anywhere."));
        }
        fail("cannot save");
    }

    ReadRequest request_;
    RegionTransfer read_;
};

// The band limits a write command checks its channels against before the radio answered:
// none. The command line does not know the radio's limits until the radio reports them; the
// write checks every channel against them then, before the first frame.
constexpr BandLimits kLimitsNotYetKnown{0, 999, 999, 999};

class WriteJob : public StepJob {
public:
    WriteJob(RadioSetup setup, WriteRequest request)
        : StepJob(std::move(setup)),
          request_(std::move(request)),
          backupState_(state_.prompt()),
          radioReadState_(state_.prompt()),
          verifyState_(state_.prompt()) {}

    void start() {
        const Region region = request_.region;
        startRegionData(region, state_);
        if (auto error = loadRegionFile(region, request_.file, state_)) {
            say(error->message(state_.language));
            fail("bad file");
            return;
        }
        if (const BilingualMessage* refusal = regionWriteRefusal(region, state_)) {
            state_.show(*refusal);
            say(setup_.port + pick("：未写入任何数据", ": nothing was written"));
            fail("refused");
            return;
        }
        if (!request_.backupDir.empty()) {
            if (auto problem = folderProblem(request_.backupDir, state_.language)) {
                say(pick("无法备份对讲机：" + *problem + "；未写入任何数据",
                         "cannot back the radio up: " + *problem + "; nothing was written"));
                fail("backup failed");
                return;
            }
        }
        state_.bandLimits = kLimitsNotYetKnown;
        if (request_.values) {
            // The radio's own values need its serial number before anything is read or
            // written.
            identify([this] {
                if (takeRadioValues()) backupAndWrite();
            });
            return;
        }
        backupAndWrite();
    }

private:
    void backupAndWrite() {
        if (request_.backupDir.empty()) {
            write();
        } else {
            backup();
        }
    }

    // Applies the row of the radio that answered to the image it gets; false (the job has
    // failed, nothing was written) when the radio has no row.
    bool takeRadioValues() {
        const bool zh = state_.language == Language::Chinese;
        RadioPort named = setup_.named;
        if (named.slot == 0 && named.device.empty()) named.slot = state_.portNumber;
        const RadioValues* row = request_.values->find(state_.status.serial, named);
        const std::string file = request_.values->file.string();
        if (!row) {
            say(setup_.port +
                (zh ? "：" + file + " 中没有序列号 " + state_.status.serial + "（或端口 " +
                          named.name() + "）的行；未写入任何数据"
                    : ": " + file + " has no row for serial " + state_.status.serial +
                          " (nor for port " + named.name() + "); nothing was written"));
            fail("no per-radio values");
            return false;
        }
        applyRadioValues(*row, state_.image);
        report().values = row->describe();
        say(setup_.port +
            (zh ? "：" + file + " 第 " + std::to_string(row->line) + " 行的值：" + row->describe()
                : ": the values of line " + std::to_string(row->line) + " of " + file + ": " +
                      row->describe()));
        return true;
    }

    // The radio's whole memory into a file named after its serial number, before anything
    // is written.
    void backup() {
        prepare(backupState_);
        backupRead_ = makeReader(backupState_, setup_.services, Region::Whole);
        run(
            backupRead_,
            [this] {
                backupStem_ = fileNames().backupStem(request_.backupDir, backupState_.status.serial,
                                                     setup_.port);
                if (saveBackup(Region::Whole, backupState_)) write();
            },
            [this] {
                const std::string why = explainFailure(*backupRead_.transfer);
                say(setup_.port + pick("：备份读出失败；未写入任何数据",
                                       ": the backup read failed; nothing was written"));
                fail(why);
            });
    }

    // Saves what a read gave into a new backup file of the region's kind, which never
    // replaces an existing file; false (the job has failed) when it cannot be saved.
    bool saveBackup(Region region, const AppState& read) {
        fs::path file = backupStem_;
        file += regionFileSuffix(region);
        const files::NewFileResult saved = files::writeNewFile(file, regionFileText(region, read));
        if (saved.error) {
            say(saved.error->message(state_.language));
            say(setup_.port + pick("：备份无法保存；未写入任何数据",
                                   ": the backup could not be saved; nothing was written"));
            fail("backup failed");
            return false;
        }
        // A numbered name (a file was there already) is kept for the backup that follows.
        backupStem_ = fs::path(saved.path).replace_extension();
        say(setup_.port + pick("：备份已保存到 ", ": backup saved to ") + saved.path.string());
        noteFile(saved.path);
        if (!report().backup.empty()) report().backup += ", ";
        report().backup += saved.path.string();
        return true;
    }

    // A write that sends back bytes of the radio's own reads them first; that read also
    // backs up what the write replaces (the whole-memory backup does not hold it).
    void write() {
        if (!writeNeedsRadioRead(request_.region)) {
            writeNow();
            return;
        }
        prepare(radioReadState_);
        startRegionData(request_.region, radioReadState_);
        radioRead_ = makeReader(radioReadState_, setup_.services, request_.region);
        run(radioRead_, [this] {
            if (!request_.backupDir.empty() && !saveBackup(request_.region, radioReadState_)) {
                return;
            }
            takeRadioRead(request_.region, radioReadState_, state_);
            writeNow();
        });
    }

    void writeNow() {
        write_ = makeWriter(state_, setup_.services, request_.region);
        if (regionHasChannels(request_.region)) {
            link::Transfer& tr = *write_.transfer;
            tr.identityCheck = [this, &tr] { return channelsInRadioLimits(tr); };
        }
        run(
            write_,
            [this] {
                report().sha256 = imageDigest(request_.region, state_);
                request_.verify ? verify() : succeed();
            },
            [this] {
                const link::Transfer& tr = *write_.transfer;
                const std::string why = explainFailure(tr);
                const std::size_t sent = tr.engine().framesSent().size();
                if (sent > 0) report().sha256 = imageDigest(request_.region, state_);
                if (sent == 0) {
                    say(setup_.port + pick("：未写入任何数据；对讲机未改变",
                                           ": nothing was written; the radio is unchanged"));
                    fail(why);
                    return;
                }
                // The transfer's message has named the blocks that may have changed.
                const std::string frames =
                    std::to_string(sent) + " of " + std::to_string(write_.writeFrames);
                say(setup_.port +
                    pick("：写入在发出 " + std::to_string(sent) + " / " +
                             std::to_string(write_.writeFrames) +
                             " 帧后中断；对讲机只写入了一部分，请重新写入",
                         ": the write stopped after " + frames +
                             " frames went out; the radio is partly programmed — write it again"));
                fail("partly written (" + frames + ")");
            });
    }

    // Every channel against the band limits of the radio that answered the write, before the
    // first frame goes to it: each one outside is named, and nothing is written.
    bool channelsInRadioLimits(const link::Transfer& tr) {
        const auto outside = channelsOutsideLimits(tr.engine().writeSource(), state_.bandLimits);
        if (outside.empty()) return true;
        for (int c : outside) {
            state_.prompt().show({PromptIcon::Warning, titles::kPromptLower.str(state_.language),
                                  t::kChannelOutOfRange.str(state_.language, c)});
        }
        const std::string bands =
            printable(state_.status.bandA) + " /" + printable(state_.status.bandB);
        say(setup_.port + pick("：" + std::to_string(outside.size()) +
                                   " 个信道超出对讲机的频段范围（" + bands + "）",
                               ": " + std::to_string(outside.size()) +
                                   " channel(s) outside the radio's band limits (" + bands + ")"));
        refused_ = true;
        return false;
    }

    // Reads the region back and compares everything written with what was sent.
    void verify() {
        prepare(verifyState_);
        verifyRead_ = makeReadBack(verifyState_, setup_.services, request_.region);
        run(
            verifyRead_,
            [this] {
                if (const auto m = firstMismatch(request_.region, *write_.transfer, verifyState_)) {
                    char values[80];
                    std::snprintf(values, sizeof values,
                                  zh() ? "：对讲机中为 0x%02X，写入的是 0x%02X"
                                       : ": the radio holds 0x%02X, 0x%02X was written",
                                  m->got, m->want);
                    say(setup_.port + pick("：校验失败，位置 ", ": verify failed at ") + m->where +
                        values);
                    report().verify = "failed";
                    fail("verify failed (" + m->brief + ")");
                    return;
                }
                say(setup_.port + pick("：校验通过", ": verified"));
                report().verify = "passed";
                succeed();
            },
            [this] {
                report().verify = "not completed";
                fail(explainFailure(*verifyRead_.transfer));
            });
    }

    void prepare(AppState& other) {
        other.language = state_.language;
        other.portNumber = state_.portNumber;
    }

    WriteRequest request_;
    fs::path backupStem_;  // DIR/<serial>-<time>
    AppState backupState_;
    AppState radioReadState_;
    AppState verifyState_;
    RegionTransfer backupRead_;
    RegionTransfer radioRead_;
    RegionTransfer write_;
    RegionTransfer verifyRead_;
};

}  // namespace

bool regionTakesRadioValues(Region region) {
    return region == Region::Whole || region == Region::Options;
}

std::string imageDigest(const RadioImage& image) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        const RadioImage::Block block = image.block(b);
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(block.data()),
                                    static_cast<qsizetype>(block.size())));
    }
    return hash.result().toHex().toStdString();
}

std::string imageDigest(Region region, const AppState& state) {
    if (!keptInAdjustFile(region)) return imageDigest(state.image);
    const std::string text = regionFileText(region, state);
    return QCryptographicHash::hash(
               QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
               QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::unique_ptr<LinkJob> startIdentify(RadioSetup setup, bool json) {
    auto job = std::make_unique<IdentifyJob>(std::move(setup), json);
    job->start();
    return job;
}

std::unique_ptr<LinkJob> startRead(RadioSetup setup, ReadRequest request) {
    auto job = std::make_unique<ReadJob>(std::move(setup), std::move(request));
    job->start();
    return job;
}

std::unique_ptr<LinkJob> startWrite(RadioSetup setup, WriteRequest request) {
    auto job = std::make_unique<WriteJob>(std::move(setup), std::move(request));
    job->start();
    return job;
}

}  // namespace tarvo::cli
