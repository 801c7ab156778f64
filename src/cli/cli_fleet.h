#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_link.h"
#include "cli/cli_save.h"

namespace tarvo::cli {

// One radio of a fleet: where its ports come from, the slot its exchanges open and how
// messages name it.
struct FleetRadio {
    link::LinkServices* services = nullptr;
    int slot = 1;
    std::string port;
    // How the command line named it; none: by `slot`.
    RadioPort named = {};
};

// The same command on several radios at once, one engine per port, all on the one event
// loop: a progress line each (redrawn together on a terminal), each radio's messages after
// the progress under its port, then a table of port, identity, result, time, the file each
// radio's data went to and the per-radio values each radio got. Every radio names its files through
// the fleet's one RunFileNames, so no radio's file replaces another's; `runTime` is the time backup
// names carry.
class Fleet {
public:
    Fleet(std::vector<FleetRadio> radios, Language language, JobStreams streams, bool terminal,
          std::function<std::int64_t()> nowMs, std::string runTime = fileTimestamp());
    ~Fleet();

    void startRead(const ReadRequest& request);
    void startWrite(const WriteRequest& request);

    bool finished() const;
    // 0 only when every radio succeeded.
    int exitCode() const;
    std::function<void()> onFinished;

    std::vector<RadioResult> results() const;
    static std::string table(const std::vector<RadioResult>& results);

private:
    struct Member;
    template <class Start>
    void startAll(Start start);
    void memberFinished();

    std::vector<std::unique_ptr<Member>> members_;
    JobStreams streams_;
    RunFileNames fileNames_;
    std::unique_ptr<ProgressBoard> board_;
    bool reported_ = false;
};

}  // namespace tarvo::cli
