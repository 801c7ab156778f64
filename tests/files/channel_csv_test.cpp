#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/channel_layout.h"
#include "files/channel_csv.h"
#include "files/channel_csv_common.h"

namespace tarvo::files {
namespace {

using namespace channels;
using Cell = std::optional<CsvCell>;

std::vector<std::string> refusalTexts(const std::vector<CsvRefusal>& refusals) {
    std::vector<std::string> out;
    for (const CsvRefusal& r : refusals)
        out.push_back(r.text(Language::English));
    return out;
}

const std::string kCommonHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment";

TEST(ChannelCsvFormat, HeadersOfBothLayouts) {
    EXPECT_EQ(csvHeader(CsvFormat::Grid),
              (std::vector<std::string>{"Channel", "Band", "RX Frequency", "TX Frequency",
                                        "CTCSS/DCS Dec", "CTCSS/DCS Enc", "TX Power", "W/N",
                                        "PTT-ID", "BusyLock", "Scan_Add", "SigCode", "Opisug",
                                        "Spmute", "SCR", "CH-Name"}));
    std::string common;
    for (const std::string& title : csvHeader(CsvFormat::Common))
        common += (common.empty() ? "" : ",") + title;
    EXPECT_EQ(common, kCommonHeader);
}

// The grid cells of a channel as the grid shows them (the band with its trailing blank).
RowCells cellsOf(const std::string& number, const std::string& rx, const std::string& tx,
                 const std::string& rxTone, const std::string& txTone) {
    return {number, "VHF/UHF ", rx,    tx,   rxTone, txTone, "LOW", "N",
            "BOTH", "ON",       "OFF", "12", "DTMF", "OR",   "ON",  "AB1"};
}

TEST(ChannelCsvFormat, WritesARowFromTheGridCells) {
    const RowCells cells = cellsOf("7", "145.00000", "145.60000", "D754I", "100.0");
    EXPECT_EQ(
        csvRow(CsvFormat::Grid, cells),
        (std::vector<std::string>{"7", "VHF/UHF", "145.00000", "145.60000", "D754I", "100.0", "LOW",
                                  "N", "BOTH", "ON", "OFF", "12", "DTMF", "OR", "ON", "AB1"}));
    EXPECT_EQ(csvRow(CsvFormat::Common, cells),
              (std::vector<std::string>{"7", "AB1", "145.000000", "+", "0.600000", "Cross", "100.0",
                                        "88.5", "023", "NR", "754", "Tone->DTCS", "NFM", "5.00",
                                        "S", "10W", ""}));
}

// The Power column as other programs write it: the level's name or a wattage, mapped to the
// radio's two levels at the threshold; the layout writes each level as its nominal wattage,
// which reads back as the same level.
TEST(ChannelCsvFormat, ReadsPowerAsALevelOrAWattage) {
    struct Case {
        const char* text;
        const char* item;  // nullptr: refused
    };
    const Case cases[] = {
        {"High", "HIGH"}, {"low", "LOW"},    {" LOW ", "LOW"}, {"", "HIGH"},
        {"50W", "HIGH"},  {"2.0W", "LOW"},   {"5.0W", "LOW"},  {"5W", "LOW"},
        {"0.5W", "LOW"},  {"25 W", "HIGH"},  {"20w", "HIGH"},  {"19.9W", "LOW"},
        {"W", nullptr},   {"-5W", nullptr},  {"5", nullptr},   {"Medium", nullptr},
        {"5WW", nullptr}, {"1e2W", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto item = common_csv::powerItem(c.text);
        if (c.item == nullptr) {
            EXPECT_FALSE(item);
        } else {
            ASSERT_TRUE(item);
            EXPECT_EQ(*item, c.item);
        }
    }
    for (const char* level : {"HIGH", "LOW"}) {
        RowCells cells = cellsOf("7", "145.00000", "145.60000", "OFF", "OFF");
        cells[kColPower] = level;
        const std::string written = csvRow(CsvFormat::Common, cells)[common_csv::kPower];
        EXPECT_EQ(common_csv::powerItem(written), std::string_view(level)) << written;
    }
}

TEST(ChannelCsvFormat, ReadsCommonCellsWithWhereTheyCameFrom) {
    const ChannelCsvRows file = readChannelCsv(
        kCommonHeader + "\r\n\r\n7, hill ,145.5,-,0.6,TSQL,,123.0,,,,,NFM,,S,,note\r\n",
        CsvFormat::Common, Language::English);
    ASSERT_EQ(refusalTexts(file.refusals), std::vector<std::string>{});
    ASSERT_EQ(file.rows.size(), 1u);
    const ChannelCsvRow& row = file.rows.front();
    EXPECT_EQ(refusalTexts(row.refusals), std::vector<std::string>{});
    EXPECT_EQ(row.line, 3);
    EXPECT_EQ(row.channel, 7);
    const Cell expected[kColumns] = {
        CsvCell{"7", 1, "Location", "7"},
        std::nullopt,  // the band: the grid sets it with the receive frequency
        CsvCell{"145.500000", 3, "Frequency", "145.5"},
        CsvCell{"144.900000", 5, "Offset", "0.6"},
        CsvCell{"123.0", 8, "cToneFreq", "123.0"},  // TSQL: cToneFreq both ways
        CsvCell{"123.0", 8, "cToneFreq", "123.0"},
        CsvCell{"HIGH", 16, "Power", ""},  // empty: the new-channel default
        CsvCell{"N", 13, "Mode", "NFM"},
        std::nullopt,  // PTT-ID, busy lock: not in the layout
        std::nullopt,
        CsvCell{"OFF", 15, "Skip", "S"},
        std::nullopt,  // signalling code .. scrambler: not in the layout
        std::nullopt,
        std::nullopt,
        std::nullopt,
        CsvCell{" hill ", 2, "Name", " hill "},  // as it stands: the grid trims and capitalises
    };
    for (int c = 0; c < kColumns; ++c)
        EXPECT_EQ(row.cells[static_cast<std::size_t>(c)], expected[c]) << "column " << c;
}

TEST(ChannelCsvFormat, ReadsGridCellsAsTheFileHasThem) {
    // Chinese titles in another order, an extra column, semicolons; the cells go to the grid
    // as they stand, titled as the file titles them.
    const ChannelCsvRows file = readChannelCsv(
        "Extra; 信 道 名 称 ;接收频率(MHZ);信道号;qt/dqt 解码\n"
        "x;ab12;436.5;5;d023n\n",
        CsvFormat::Grid, Language::English);
    ASSERT_EQ(refusalTexts(file.refusals), std::vector<std::string>{});
    ASSERT_EQ(file.rows.size(), 1u);
    const ChannelCsvRow& row = file.rows.front();
    EXPECT_EQ(row.channel, 5);
    EXPECT_EQ(row.cells[kColNumber], (CsvCell{"5", 4, "信道号", "5"}));
    EXPECT_EQ(row.cells[kColRxFreq], (CsvCell{"436.5", 3, "接收频率(MHZ)", "436.5"}));
    EXPECT_EQ(row.cells[kColRxTone], (CsvCell{"d023n", 5, "qt/dqt 解码", "d023n"}));
    EXPECT_EQ(row.cells[kColName], (CsvCell{"ab12", 2, "信 道 名 称", "ab12"}));
    for (int c : {kColBand, kColTxFreq, kColTxTone, kColPower, kColScrambler})
        EXPECT_EQ(row.cells[static_cast<std::size_t>(c)], std::nullopt) << "column " << c;
}

// A refused row keeps the rows around it; a file the layout cannot read has no rows.
TEST(ChannelCsvFormat, RefusesARowOrTheWholeFile) {
    struct Case {
        const char* name;
        CsvFormat format;
        std::string text;
        std::vector<std::string> fileRefusals;
        std::vector<std::vector<std::string>> rowRefusals;  // per row read
    };
    const Case cases[] = {
        {"a channel twice, and one out of range",
         CsvFormat::Grid,
         "Channel,RX Frequency\n1,145\n1,146\n200,147\n2,148\n",
         {},
         {{},
          {"line 3, column 1 (Channel) \"1\": the channel is already on line 2"},
          {"line 4, column 1 (Channel) \"200\": the channel number is 0 to 199"},
          {}}},
        {"a common cell that does not translate",
         CsvFormat::Common,
         "Location,Frequency,Duplex\n1,145,x\n2,146,\n",
         {},
         {{"line 2, column 3 (Duplex) \"x\": unknown Duplex: \"\", \"+\", \"-\", \"split\" or "
           "\"off\""},
          {}}},
        {"no frequency column",
         CsvFormat::Common,
         "Location,Name\n1,A\n",
         {"line 1 (Frequency): the file has no such column"},
         {}},
        {"blank lines only", CsvFormat::Grid, "\n\n", {"line 1: the file has no header row"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChannelCsvRows file = readChannelCsv(c.text, c.format, Language::English);
        EXPECT_EQ(refusalTexts(file.refusals), c.fileRefusals);
        std::vector<std::vector<std::string>> rows;
        for (const ChannelCsvRow& row : file.rows)
            rows.push_back(refusalTexts(row.refusals));
        EXPECT_EQ(rows, c.rowRefusals);
    }
}

}  // namespace
}  // namespace tarvo::files
