#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_common.h"
#include "core/radio_image.h"

// The values each radio of a fleet gets on top of the image written to all of them: its own
// ANI, PTT-ID codes and power-on message, one row a radio in a comma-separated file:
//
//   serial,port,ani,ptt_begin,ptt_end,message_1,message_2
//   T08R20--240115--0001,,101,101,,UNIT,1
//   ,COM3,102,102,,UNIT,2
//
// A row is keyed by the radio's serial number or, when its serial is blank, by the port the
// radio is named by on the command line (COM3, 3 or a device path). A blank value leaves the
// image's value. Every value goes through the options editor's own rules.
namespace tarvo::cli {

// The fields a row may set, in the order of their columns.
enum class RadioField { Ani, PttBegin, PttEnd, Message1, Message2 };
inline constexpr std::array<RadioField, 5> kRadioFields{RadioField::Ani, RadioField::PttBegin,
                                                        RadioField::PttEnd, RadioField::Message1,
                                                        RadioField::Message2};
// The column title: "ani", "ptt_begin", "ptt_end", "message_1", "message_2".
std::string_view radioFieldName(RadioField field);

// One row of the file.
struct RadioValues {
    int line = 0;        // the row's line in the file
    std::string serial;  // blank: the row is keyed by its port
    RadioPort port;      // slot 0 and no device: the row is keyed by its serial
    std::array<std::string, kRadioFields.size()> values;  // trimmed; blank: keep the image's

    const std::string& value(RadioField f) const { return values[static_cast<std::size_t>(f)]; }
    // The values the row sets, as the fleet table shows them: "ani=101 message_1=UNIT".
    std::string describe() const;
};

// The rows of a file that was read and checked whole.
struct RadioValuesTable {
    std::filesystem::path file;
    std::vector<RadioValues> rows;

    // The row of the radio with `serial` named by `port` on the command line: the row of its
    // serial number, else the row of its port with a blank serial; nothing when it has none.
    const RadioValues* find(const std::string& serial, const RadioPort& port) const;
};

struct RadioValuesLoad {
    RadioValuesTable table;
    // One line for each refused row, field or file ("values.csv: line 3, column 3 (ani) "12":
    // ANI ID code length is 3 to 5 digit."); none when the table can be used.
    std::vector<std::string> refusals;
};
// Reads the file and checks every row; with any refusal the table is not to be used.
RadioValuesLoad loadRadioValues(const std::filesystem::path& file, Language language);
// The same for the file's text.
RadioValuesLoad parseRadioValues(std::string_view text, const std::filesystem::path& file,
                                 Language language);

// Stores the row's values into the image, as the options editor stores typed text.
void applyRadioValues(const RadioValues& row, RadioImage& image);

}  // namespace tarvo::cli
