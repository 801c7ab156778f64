/*
 * Runs one read or write on several radios at once and reports them together. The constructor
 * builds a Member for each radio. Each Member has its own AppState, whose prompts go to a private
 * message buffer, and its own progress sink: a row of the one shared ProgressBoard on a terminal,
 * otherwise a ProgressLine prefixed with the port. startAll creates every job, then points each
 * job's onFinished at memberFinished. Once every job has finished, memberFinished prints each
 * radio's buffered messages under its port and then the result table, both just once. All members
 * claim their file names through the one fileNames_.
 */
#include "cli/cli_fleet.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace tarvo::cli {

// One radio's job and what it runs on. The declaration order is needed: prompt writes to messages
// and state prompts through prompt, so both must be constructed before the members that use them.
struct Fleet::Member {
    FleetRadio radio;
    std::ostringstream messages;
    StreamPrompt prompt{messages};
    AppState state{prompt};
    std::unique_ptr<ProgressSink> progress;
    std::unique_ptr<LinkJob> job;
    std::function<std::int64_t()> nowMs;

    // The job's error stream is the member's messages buffer, not the terminal, so its lines
    // appear only in the report after every radio finished; results go to the shared `out`.
    RadioSetup setup(std::ostream& out, RunFileNames& fileNames) {
        RadioSetup s{state, *radio.services, {out, messages}, *progress, radio.port, nowMs};
        s.fileNames = &fileNames;
        s.named = radio.named;
        return s;
    }
};

Fleet::Fleet(std::vector<FleetRadio> radios, Language language, JobStreams streams, bool terminal,
             std::function<std::int64_t()> nowMs, std::string runTime)
    : streams_(streams), fileNames_(std::move(runTime)) {
    // The progress board labels its rows with the ports, in the same order as `radios`, so row i
    // belongs to radio i.
    std::vector<std::string> names;
    for (const auto& r : radios)
        names.push_back(r.port);
    if (terminal) board_ = std::make_unique<ProgressBoard>(streams.err, names);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        auto m = std::make_unique<Member>();
        m->radio = radios[i];
        m->state.language = language;
        // The slot becomes the state's port number, which WriteJob uses when a radio was named by
        // neither slot nor device.
        m->state.portNumber = radios[i].slot;
        m->nowMs = nowMs;
        if (board_) {
            m->progress = std::make_unique<ProgressBoard::Row>(*board_, i);
        } else {
            m->progress = std::make_unique<ProgressLine>(streams.err, false, radios[i].port + ": ");
        }
        members_.push_back(std::move(m));
    }
}

Fleet::~Fleet() = default;

template <class Start>
void Fleet::startAll(Start start) {
    // Every job starts before any is watched, so that one that ends at once (a port that does
    // not open) does not report the fleet before the others began.
    for (auto& m : members_)
        m->job = start(*m);
    // A job that finished inside start() (a port that does not open) called finish before this
    // hook existed, so its end went unreported.
    for (auto& m : members_) {
        m->job->onFinished = [this] { memberFinished(); };
    }
    // Covers every job having ended during start: no hook will fire again, so the fleet checks
    // once itself and reports if all are done.
    memberFinished();
}

void Fleet::startRead(const ReadRequest& request) {
    startAll([&](Member& m) {
        ReadRequest r = request;
        // Only a fleet of two or more names files after serial numbers; a single radio writes
        // exactly the file it was given.
        r.nameAfterSerial = members_.size() > 1;
        return cli::startRead(m.setup(streams_.out, fileNames_), r);
    });
}

void Fleet::startWrite(const WriteRequest& request) {
    startAll(
        [&](Member& m) { return cli::startWrite(m.setup(streams_.out, fileNames_), request); });
}

// False while any member still lacks a job, which is the case while startAll is creating them, so
// no report can come out early.
bool Fleet::finished() const {
    return std::all_of(members_.begin(), members_.end(),
                       [](const auto& m) { return m->job && m->job->finished(); });
}

int Fleet::exitCode() const {
    for (const auto& m : members_) {
        // A member without a job counts as failed.
        if (!m->job || m->job->exitCode() != kExitOk) return kExitFailure;
    }
    return kExitOk;
}

std::vector<RadioResult> Fleet::results() const {
    std::vector<RadioResult> out;
    for (const auto& m : members_) {
        RadioResult r;
        r.port = m->radio.port;
        // A member without a job gets a row carrying only its port.
        out.push_back(m->job ? m->job->result() : r);
    }
    return out;
}

void Fleet::memberFinished() {
    // Every job's hook calls this; reported_ makes sure the messages and table are printed once,
    // by the call that sees the last job finished.
    if (reported_ || !finished()) return;
    reported_ = true;
    for (const auto& m : members_) {
        const std::string text = m->messages.str();
        if (text.empty()) continue;
        streams_.err << m->radio.port << ":\n";
        std::istringstream lines(text);
        // Each buffered line is indented two spaces under a "port:" heading.
        for (std::string line; std::getline(lines, line);)
            streams_.err << "  " << line << "\n";
    }
    streams_.out << table(results()) << std::flush;
    if (onFinished) onFinished();
}

std::string Fleet::table(const std::vector<RadioResult>& results) {
    // The file column when any radio's data went to a file.
    const bool files = std::any_of(results.begin(), results.end(),
                                   [](const RadioResult& r) { return !r.file.empty(); });
    // The values column when any radio got values of its own.
    const bool values = std::any_of(results.begin(), results.end(),
                                    [](const RadioResult& r) { return !r.values.empty(); });
    // FILE and VALUES are added only when at least one row has something for them, so a plain read
    // shows neither.
    std::vector<std::string> head{"PORT", "MODEL", "SERIAL", "RESULT", "TIME"};
    if (files) head.push_back("FILE");
    if (values) head.push_back("VALUES");
    std::vector<std::vector<std::string>> rows{head};
    for (const auto& r : results) {
        char time[32];
        // Milliseconds as seconds with one decimal: 12345 ms gives "12.3 s".
        std::snprintf(time, sizeof time, "%.1f s", static_cast<double>(r.ms) / 1000.0);
        rows.push_back({r.port, printable(r.model), printable(r.serial), r.result, time});
        if (files) rows.back().push_back(printable(r.file));
        if (values) rows.back().push_back(printable(r.values));
    }
    // Each column is as wide as its longest cell, header included.
    std::vector<std::size_t> width(head.size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], row[c].size());
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // Every column but the last is padded to its width plus two spaces: with "COM10" the
            // widest port, "PORT" gets three spaces after it and "COM10" two.
            if (c + 1 < row.size()) line += std::string(width[c] - row[c].size() + 2, ' ');
        }
        // A blank last column leaves no blanks at the end of the line.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

}  // namespace tarvo::cli
