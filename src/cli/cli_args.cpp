/*
 * Parses the arguments after the program name into a command, its file names and its options,
 * checked against a table of commands the caller passes in. A fixed option table pairs each option
 * name with whether it takes a value, the command flag that admits it and a function that applies
 * its value to Options. Parsing runs in two passes. The first splits the arguments into positional
 * words and given options, so options may stand anywhere. The second applies the options once the
 * command is known, because the command's flag mask decides which options it admits, and then
 * checks the named radios together.
 */
#include "cli/cli_args.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "cli/cli_link.h"
#include "cli/cli_report.h"

namespace tarvo::cli {

namespace {

using Apply = std::function<std::optional<std::string>(Options&, const std::string& value)>;

// One option: its name, whether a value follows it, which command flag admits it and what it
// does to the options (an error text when its value is refused).
struct OptionSyntax {
    std::string_view name;
    bool takesValue;
    unsigned flag;  // 0: every command takes it
    // Called with an empty value for options that take none; those ignore it.
    Apply apply;
};

// Accepts only one or two decimal digits, so std::stoi cannot throw or overflow. "07" gives 7,
// while "007", "+7", "x" and "0" end up as 0 or out of range and are refused. Each accepted slot
// appends a radio with an empty device, so repeating --slot names several radios.
std::optional<std::string> applySlot(Options& o, const std::string& v) {
    const bool digits = !v.empty() && v.size() <= 2 && std::all_of(v.begin(), v.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    const int slot = digits ? std::stoi(v) : 0;
    if (slot < 1 || slot > 12) return "--slot takes a port slot from 1 to 12, not '" + v + "'";
    o.radios.push_back({slot, {}});
    return std::nullopt;
}

// Appends a radio with slot 0, the device-named form, so RadioPort::name shows the path itself.
std::optional<std::string> applyDevice(Options& o, const std::string& v) {
    if (v.empty()) return std::string("--device takes a device path, not an empty text");
    o.radios.push_back({0, v});
    return std::nullopt;
}

// Built once on first use and shared by commandWord and parseCommandLine. Names are compared
// exactly, so only the full option name matches, never a prefix.
const std::vector<OptionSyntax>& optionTable() {
    static const std::vector<OptionSyntax> table{
        {"--lang", true, 0,
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (parseLanguage(v, o.language)) return std::nullopt;
             return "--lang takes zh or en, not '" + v + "'";
         }},
        {"--slot", true, kTakesRadio, applySlot},
        {"--device", true, kTakesRadio, applyDevice},
        {"--region", true, kTakesRegion,
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (parseRegion(v, o.region)) return std::nullopt;
             return "--region takes channels, options, fm, dtmf, 2tone, 5tone or adjust, not '" +
                    v + "'";
         }},
        {"--json", false, kTakesJson,
         [](Options& o, const std::string&) -> std::optional<std::string> {
             o.json = true;
             return std::nullopt;
         }},
        {"--verify", false, kTakesVerify,
         [](Options& o, const std::string&) -> std::optional<std::string> {
             o.verify = true;
             return std::nullopt;
         }},
        {"--backup", true, kTakesBackup,
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--backup takes a folder, not an empty text");
             o.backupDir = v;
             return std::nullopt;
         }},
        {"--per-radio", true, kTakesValues,
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--per-radio takes a CSV file, not an empty text");
             o.perRadio = v;
             return std::nullopt;
         }},
        {"--report", true, kTakesReport,
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             // Only a file name that reportFormatOf recognises is stored; anything else is refused
             // before o.report changes.
             if (!reportFormatOf(v)) {
                 return "--report takes a file ending in .csv or .json, not '" + v + "'";
             }
             o.report = v;
             return std::nullopt;
         }},
    };
    return table;
}

// Wraps a message as a UsageError outcome and leaves the invocation empty.
ParseOutcome usage(std::string error) {
    ParseOutcome r;
    r.kind = ParseOutcome::Kind::UsageError;
    r.error = std::move(error);
    return r;
}

// The radios named are each named once, all by slot or all by device.
std::optional<std::string> checkRadios(const std::vector<RadioPort>& radios, int maxRadios,
                                       const std::string& command) {
    // A slot counts as given when it is nonzero, so slot-named radios are those with a slot other
    // than 0.
    const bool slots = std::any_of(radios.begin(), radios.end(), [](auto& r) { return r.slot; });
    const bool devices =
        std::any_of(radios.begin(), radios.end(), [](auto& r) { return !r.device.empty(); });
    // A mix is reported before duplicates or the count, so "--slot 1 --device X" gives this
    // message even for a one-radio command.
    if (slots && devices) {
        return std::string(
            "--slot and --device cannot be used together: name the radios either by slot or by "
            "device");
    }
    // Uses RadioPort's defaulted ==, so two radios match only when slot and device both agree;
    // "--slot 3 --slot 3" gives "COM3 is named twice".
    for (std::size_t i = 0; i < radios.size(); ++i) {
        for (std::size_t j = i + 1; j < radios.size(); ++j) {
            if (radios[i] == radios[j]) return radios[i].name() + " is named twice";
        }
    }
    // Checked last: with maxRadios 1, "--slot 1 --slot 2" passes the first two checks and fails
    // here.
    if (static_cast<int>(radios.size()) > maxRadios) {
        return command + " takes one radio (one --slot or --device)";
    }
    return std::nullopt;
}

}  // namespace

// Finds the command before any parsing by skipping each option and, for options the table marks as
// taking a value and for --format, also the argument after it. In "--lang zh show" it skips
// "--lang zh" and returns "show". A "--name=value" argument matches no table name, so only that
// argument is skipped. A lone "-" is returned as a word.
std::string commandWord(const std::vector<std::string>& args) {
    const auto& table = optionTable();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-') {
            // The channel CSV commands' --format takes a value too.
            const bool takesValue =
                a == "--format" || std::any_of(table.begin(), table.end(), [&](auto& o) {
                    return o.takesValue && o.name == a;
                });
            if (takesValue) ++i;
            continue;
        }
        return a;
    }
    return {};
}

ParseOutcome parseCommandLine(const std::vector<std::string>& args,
                              std::span<const CommandSyntax> commands) {
    Invocation inv;
    std::vector<std::string> positional;
    // Options are only recorded here, pointing into the static table, because whether the command
    // admits them is known only after the positional words are read.
    struct Given {
        const OptionSyntax* option;
        std::string value;
    };
    std::vector<Given> given;
    // Help comes first, whatever else the command line holds.
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        ParseOutcome r;
        r.kind = ParseOutcome::Kind::Help;
        const std::string word = commandWord(args);
        if (std::any_of(commands.begin(), commands.end(),
                        [&](const CommandSyntax& c) { return c.name == word; })) {
            r.invocation.command = word;
        }
        return r;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --version returns as soon as it is reached, so errors in later arguments are never seen.
        // An earlier unknown option or missing value still returns its usage error first.
        if (a == "--version") {
            ParseOutcome r;
            r.kind = ParseOutcome::Kind::Version;
            return r;
        }
        // A lone "-" stays a positional word, so it can serve as a file name.
        if (a.size() > 1 && a[0] == '-' && a != "-") {
            // "--name=value" or "--name value".
            const auto eq = a.find('=');
            const std::string name = a.substr(0, eq);
            const auto& table = optionTable();
            const auto option = std::find_if(table.begin(), table.end(),
                                             [&](const OptionSyntax& s) { return s.name == name; });
            if (option == table.end()) return usage("unknown option " + name);
            std::string value;
            if (option->takesValue) {
                if (eq != std::string::npos) {
                    value = a.substr(eq + 1);
                } else if (i + 1 < args.size()) {
                    // The next argument is taken as the value whatever it looks like, so "--device
                    // --json" sets the device to "--json".
                    value = args[++i];
                } else {
                    return usage(name + " needs a value");
                }
            } else if (eq != std::string::npos) {
                return usage(name + " takes no value");
            }
            given.push_back({&*option, value});
            continue;
        }
        positional.push_back(a);
    }
    if (positional.empty()) return usage("no command given");
    const auto command =
        std::find_if(commands.begin(), commands.end(),
                     [&](const CommandSyntax& c) { return c.name == positional[0]; });
    if (command == commands.end()) return usage("unknown command " + positional[0]);
    inv.command = positional[0];
    // Everything after the command word, in order, is a file name, and the count must equal the
    // command's file list exactly.
    inv.files.assign(positional.begin() + 1, positional.end());
    if (inv.files.size() != command->files.size()) {
        std::string wants;
        for (auto f : command->files) {
            wants += ' ';
            wants += f;
        }
        // A command whose file list is empty gets "takes no file name"; otherwise the expected
        // names are listed in order.
        return usage(inv.command + " takes" + (wants.empty() ? " no file name" : wants));
    }
    // Options apply in command-line order, so a later --lang or --region overrides an earlier one,
    // while each --slot or --device adds a radio. The first refused option ends parsing.
    for (const Given& g : given) {
        // A flag of 0 admits the option for every command; any other flag must be in the command's
        // mask.
        if (g.option->flag != 0 && (command->options & g.option->flag) == 0) {
            return usage(inv.command + " does not take " + std::string(g.option->name));
        }
        if (auto error = g.option->apply(inv.options, g.value)) return usage(*error);
    }
    if (auto error = checkRadios(inv.options.radios, command->maxRadios, inv.command)) {
        return usage(*error);
    }
    // Checked only after all options are applied, so --region may stand before or after
    // --per-radio.
    if (!inv.options.perRadio.empty() && !regionTakesRadioValues(inv.options.region)) {
        return usage(
            "--per-radio sets values of the options region: write the whole radio or "
            "--region options");
    }
    ParseOutcome r;
    r.kind = ParseOutcome::Kind::Run;
    r.invocation = std::move(inv);
    return r;
}

}  // namespace tarvo::cli
