/*
 * Reads the per-radio values file into a table and checks all of it before any radio is touched. A
 * Reader parses the CSV, maps header titles to columns, then turns each later record into a
 * RadioValues row, collecting every refusal instead of stopping at the first, so one run lists all
 * problems. Each value is tried by storing it into a scratch image through the options editor and
 * showing it back; only a value that comes back unchanged, apart from upper case, is taken.
 * RadioValuesTable::find later picks a radio's row by serial first, then by port, and
 * applyRadioValues stores that row's non-blank values into the image to be written.
 */
#include "cli/cli_radio_values.h"

#include <algorithm>
#include <cctype>

#include "core/text_number.h"
#include "editors/options/identity_codes.h"
#include "files/channel_csv_refusal.h"
#include "files/csv_text.h"

namespace tarvo::cli {

namespace {

using options::CodeField;
using options::MessageLine;

constexpr std::string_view kSerialColumn = "serial";
constexpr std::string_view kPortColumn = "port";

// Message1 goes to the upper line and Message2 to the lower line; every other field is one of the
// three DTMF codes, so store and show split on this test alone.
bool isMessage(RadioField f) {
    return f == RadioField::Message1 || f == RadioField::Message2;
}
MessageLine lineOf(RadioField f) {
    return f == RadioField::Message1 ? MessageLine::Upper : MessageLine::Lower;
}
CodeField codeOf(RadioField f) {
    return f == RadioField::Ani        ? CodeField::Ani
           : f == RadioField::PttBegin ? CodeField::PttBegin
                                       : CodeField::PttEnd;
}

void store(RadioImage& image, RadioField f, std::string_view text) {
    if (isMessage(f)) {
        options::storeMessageLine(image, lineOf(f), text);
    } else {
        options::storeCode(image, codeOf(f), text);
    }
}
std::string show(const RadioImage& image, RadioField f) {
    return isMessage(f) ? options::showMessageLine(image, lineOf(f))
                        : options::showCode(image, codeOf(f));
}

// Why the options editor's rules do not take `value` for the field, or nothing: the ANI check,
// and for every field that the radio keeps the value as given (letters in either case), not
// cut short or without a character its set does not have.
std::optional<std::string> valueRefusal(RadioField f, const std::string& value, Language l) {
    const bool zh = l == Language::Chinese;
    // The ANI check runs first and its own message, trimmed, becomes the refusal; an ANI that
    // passes it still goes through the round trip below.
    if (f == RadioField::Ani) {
        if (const auto message = options::aniCheck(value)) {
            return std::string(trimmed(message->text.pick(l)));
        }
    }
    // The value is stored into a blank image and read back. When storing cuts the text or drops a
    // character the field cannot hold, the text shown back differs from the upper-cased value. A
    // message typed as "unit" is accepted only if it comes back as "UNIT".
    RadioImage scratch;
    store(scratch, f, value);
    const std::string kept = show(scratch, f);
    if (kept == asciiUpper(value)) return std::nullopt;
    // The refusal names what the radio would keep and the field's character set, so the user sees
    // both the loss and the rule.
    const std::string set = isMessage(f)
                                ? (zh ? "每行最多 6 个字符：0-9、A-Z、+、- 和空格"
                                      : "a line holds up to six of 0-9, A-Z, +, - and space")
                                : (zh ? "最多 16 个 DTMF 码：0-9、A-D、*、#"
                                      : "a code holds up to 16 of 0-9, A-D, * and #");
    return zh ? "对讲机将保存为“" + kept + "”（" + set + "）"
              : "the radio would keep \"" + kept + "\" (" + set + ")";
}

// A serial number counts as given when it has a letter or a digit (a radio fresh from the
// factory reports blanks and dashes).
bool serialGiven(std::string_view serial) {
    // A serial made only of blanks and dashes, such as "----", counts as not given, and the row is
    // then keyed by its port.
    return std::any_of(serial.begin(), serial.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// "COM3" or "3" as slot 3, anything else as a device path; false for a slot out of 1..12.
bool parsePort(const std::string& text, RadioPort& port) {
    // Worked cases: "COM3" and "3" give slot 3; "COM13" and "0" give slots out of range and return
    // false; "COM" and "COMX" return false because the text starts with COM but holds no number;
    // "/dev/ttyUSB0" becomes a device path with slot 0.
    std::string digits = text;
    // Only a text longer than three characters loses its prefix, so "COM" alone stays whole and is
    // refused below.
    if (digits.size() > 3 && sameWord(digits.substr(0, 3), "COM")) digits = digits.substr(3);
    const bool number = !digits.empty() && digits.size() <= 2 &&
                        std::all_of(digits.begin(), digits.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c)) != 0;
                        });
    // Text that is not one or two digits is a device path, unless it starts with COM, which marks
    // a malformed slot such as "COMX" or "COM123".
    if (!number) {
        if (sameWord(text.substr(0, 3), "COM")) return false;
        port = {0, text};
        return true;
    }
    // digits holds one or two decimal digits here, so stoi gets 0 to 99; the port is set even when
    // the range check then returns false.
    port = {std::stoi(digits), {}};
    return port.slot >= 1 && port.slot <= 12;
}

// Column indices found in the header, -1 for a column the file lacks; fields is indexed by
// RadioField's value and has one entry for each of the five fields.
struct Columns {
    int serial = -1;
    int port = -1;
    std::array<int, kRadioFields.size()> fields{-1, -1, -1, -1, -1};
};

// Used once for each file: load_ gathers the table and the refusals, and columns_ is filled by
// readHeader and then read by every readRow.
class Reader {
public:
    Reader(const std::filesystem::path& file, Language language)
        : language_(language), zh_(language == Language::Chinese) {
        load_.table.file = file;
    }

    RadioValuesLoad read(std::string_view text) {
        const files::CsvReadResult csv = files::parseCsv(text);
        // A CSV syntax error refuses the whole file, and no row is read.
        if (csv.error) {
            refuse(csv.error->message(language_));
            return load_;
        }
        if (csv.records.empty()) {
            refuse(zh_ ? "文件没有标题行" : "the file has no header line");
            return load_;
        }
        // Any header refusal, including an unknown column, stops the read here, so no row is read
        // against a header that was not understood.
        if (!readHeader(csv.records.front())) return load_;
        // Record 0 is the header; each later record is one row.
        for (std::size_t i = 1; i < csv.records.size(); ++i)
            readRow(csv.records[i]);
        // Every row is either taken or refused, so this fires only for a file that has a header
        // and no rows.
        if (load_.table.rows.empty() && load_.refusals.empty()) {
            refuse(zh_ ? "文件没有任何对讲机的行" : "the file has no row for any radio");
        }
        return load_;
    }

private:
    void refuse(const std::string& why) {
        // Every refusal starts with the file's path, as in "values.csv: ...".
        load_.refusals.push_back(load_.table.file.string() + ": " + why);
    }
    void refuse(const files::CsvRefusal& r) {
        load_.refusals.push_back(load_.table.file.string() + ": " + r.text(language_));
    }

    bool readHeader(const files::CsvRecord& header) {
        for (std::size_t c = 0; c < header.fields.size(); ++c) {
            const std::string& title = header.fields[c];
            const int column = static_cast<int>(c);
            // Blank titles are skipped, so a trailing comma on the header does not count as an
            // unknown column.
            if (trimmed(title).empty()) continue;
            // A title that appears twice keeps the later column, because each match overwrites the
            // index.
            if (sameWord(title, kSerialColumn)) {
                columns_.serial = column;
                continue;
            }
            if (sameWord(title, kPortColumn)) {
                columns_.port = column;
                continue;
            }
            const auto field =
                std::find_if(kRadioFields.begin(), kRadioFields.end(),
                             [&](RadioField f) { return sameWord(title, radioFieldName(f)); });
            if (field == kRadioFields.end()) {
                // The unknown column is refused but the loop goes on, so every unknown title in
                // the header is listed.
                refuse({header.line,
                        0,
                        title,
                        {},
                        zh_ ? "未知的列（列为 serial、port、ani、ptt_begin、ptt_end、message_1、"
                              "message_2）"
                            : "an unknown column (the columns are serial, port, ani, ptt_begin, "
                              "ptt_end, message_1, message_2)"});
                continue;
            }
            // The field's offset in kRadioFields is its enum value, which indexes fields.
            columns_.fields[static_cast<std::size_t>(field - kRadioFields.begin())] = column;
        }
        // With neither key column, no row could ever be found for a radio.
        if (columns_.serial < 0 && columns_.port < 0) {
            refuse(
                {header.line,
                 0,
                 {},
                 {},
                 zh_ ? "没有 serial 列，也没有 port 列" : "no serial column and no port column"});
        }
        // Nothing was read before the header, so any refusal so far comes from it and makes read
        // stop.
        return load_.refusals.empty();
    }

    std::string cell(const files::CsvRecord& row, int column) const {
        // A column the header lacks (-1), or a record shorter than the header, yields a blank
        // cell; for a field that means the image keeps its value.
        if (column < 0 || static_cast<std::size_t>(column) >= row.fields.size()) return {};
        return std::string(trimmed(row.fields[static_cast<std::size_t>(column)]));
    }

    void readRow(const files::CsvRecord& row) {
        RadioValues v;
        v.line = row.line;
        v.serial = cell(row, columns_.serial);
        const std::string port = cell(row, columns_.port);
        bool ok = true;
        // A blank port is allowed. Only a port that is given and fails to parse is refused, with
        // its column shown counting from 1.
        if (!port.empty() && !parsePort(port, v.port)) {
            refuse({row.line, columns_.port + 1, std::string(kPortColumn), port,
                    zh_ ? "端口为 COM1 至 COM12 或设备路径"
                        : "a port is COM1 to COM12 or a device path"});
            ok = false;
        }
        // A serial that is not given is cleared, so every later comparison treats it as blank:
        // "--" becomes "" and the row is keyed by its port.
        if (!serialGiven(v.serial)) {
            v.serial.clear();
            if (port.empty()) {
                refuse({row.line,
                        0,
                        {},
                        {},
                        zh_ ? "该行既没有序列号也没有端口"
                            : "the row names neither a serial number nor a port"});
                ok = false;
            }
        }
        // Every field is checked even after an earlier refusal, so all faults of a row are
        // reported together; a refused row is never kept.
        for (const RadioField f : kRadioFields) {
            const int column = columns_.fields[static_cast<std::size_t>(f)];
            const std::string value = cell(row, column);
            if (value.empty()) continue;
            if (auto why = valueRefusal(f, value, language_)) {
                refuse({row.line, column + 1, std::string(radioFieldName(f)), value, *why});
                ok = false;
            }
            v.values[static_cast<std::size_t>(f)] = value;
        }
        // The duplicate check runs only on a row that passed every other check, so a refused row
        // never blocks a later one.
        if (ok && !alone(v)) ok = false;
        if (ok) load_.table.rows.push_back(std::move(v));
    }

    // A radio finds one row at most: no serial number twice, no port twice among the rows
    // keyed by port.
    bool alone(const RadioValues& v) {
        // Serials are compared with sameWord. Ports are compared only when both rows have blank
        // serials, so a serial-keyed row and a port-keyed row naming COM3 can stand together. The
        // refusal names the line of the earlier row.
        for (const RadioValues& other : load_.table.rows) {
            const bool sameSerial = !v.serial.empty() && sameWord(v.serial, other.serial);
            const bool samePort = v.serial.empty() && other.serial.empty() && v.port == other.port;
            if (!sameSerial && !samePort) continue;
            const std::string what = sameSerial ? v.serial : v.port.name();
            refuse({v.line,
                    0,
                    {},
                    {},
                    zh_ ? "“" + what + "”已在第 " + std::to_string(other.line) + " 行"
                        : "\"" + what + "\" has a row already (line " + std::to_string(other.line) +
                              ")"});
            return false;
        }
        return true;
    }

    RadioValuesLoad load_;
    Columns columns_;
    Language language_;
    bool zh_;
};

}  // namespace

std::string_view radioFieldName(RadioField field) {
    switch (field) {
        case RadioField::Ani:
            return "ani";
        case RadioField::PttBegin:
            return "ptt_begin";
        case RadioField::PttEnd:
            return "ptt_end";
        case RadioField::Message1:
            return "message_1";
        case RadioField::Message2:
            return "message_2";
    }
    // Reached only for a value outside the enum's five names.
    return {};
}

std::string RadioValues::describe() const {
    std::string out;
    // Fields appear in column order, blank ones left out, joined by single spaces; a row that sets
    // nothing gives "".
    for (const RadioField f : kRadioFields) {
        if (value(f).empty()) continue;
        if (!out.empty()) out += ' ';
        out += std::string(radioFieldName(f)) + "=" + value(f);
    }
    return out;
}

const RadioValues* RadioValuesTable::find(const std::string& serial, const RadioPort& port) const {
    // A given serial is looked up first. When no row has it, or the serial is blank or dashes,
    // only rows with a blank serial are tried by port, so a radio fresh from the factory on COM3
    // finds the ",COM3,..." row.
    if (serialGiven(serial)) {
        for (const RadioValues& row : rows) {
            if (!row.serial.empty() && sameWord(row.serial, serial)) return &row;
        }
    }
    for (const RadioValues& row : rows) {
        if (row.serial.empty() && row.port == port) return &row;
    }
    return nullptr;
}

RadioValuesLoad loadRadioValues(const std::filesystem::path& file, Language language) {
    std::string text;
    // A file that cannot be read gives one refusal, the read error, and an empty table with its
    // file set.
    if (const files::FileResult error = files::readTextFile(file, text)) {
        RadioValuesLoad load;
        load.table.file = file;
        load.refusals.push_back(error->message(language));
        return load;
    }
    return parseRadioValues(text, file, language);
}

RadioValuesLoad parseRadioValues(std::string_view text, const std::filesystem::path& file,
                                 Language language) {
    // A fresh Reader for each call, so nothing carries over from one file to the next.
    return Reader(file, language).read(text);
}

void applyRadioValues(const RadioValues& row, RadioImage& image) {
    for (const RadioField f : kRadioFields) {
        // Blank values are skipped, so the image keeps its own value for those fields.
        if (!row.value(f).empty()) store(image, f, row.value(f));
    }
}

}  // namespace tarvo::cli
