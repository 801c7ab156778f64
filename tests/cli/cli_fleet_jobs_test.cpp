/*
 * Tests the fleet's per-radio values: parsing a values CSV into a table, finding a radio's row,
 * applying each row during a fleet write, and saving the run's results as a CSV or JSON report.
 * The write tests save a factory image with block 300 filled, then run a FleetFixture's four
 * radios through Fleet::startWrite and the fixture's run. They then check each radio's memory, the
 * results list, and the text on the fixture's out and err streams. The report test saves both
 * formats and reads them back, matching every CSV column against the JSON field of the same name.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

#include "cli/cli_fleet.h"
#include "cli/cli_radio_values.h"
#include "cli/cli_report.h"
#include "cli_files.h"
#include "editors/options/identity_codes.h"
#include "files/csv_text.h"
#include "fleet_fixture.h"
#include "temp_dir.h"

namespace tarvo::cli {
namespace {

using options::CodeField;
using options::MessageLine;

// Parses as an English values.csv and expects no refusals; gtest evaluates the streamed message
// only on failure, so front() is read only when a refusal exists.
RadioValuesTable valuesOf(const std::string& text) {
    RadioValuesLoad load = parseRadioValues(text, "values.csv", Language::English);
    EXPECT_TRUE(load.refusals.empty()) << load.refusals.front();
    return load.table;
}

// Each radio gets its own row: by serial number, or by port when the row's serial is blank.
// A radio without a row fails alone and keeps its memory; the others are written.
TEST(CliFleetJobs, EachRadioGetsItsOwnValuesAndARadioWithoutARowIsNotWritten) {
    TempDir dir;
    const RadioImage image = savedImage(dir, "in.dat", 0x5A);
    // Radio 1 matches its serial. The lower-case 0002 serial matches radio 2 even though that row
    // names COM4. Radio 3 matches by port COM3. Radio 4 (COM4, serial 0004) matches nothing,
    // because COM4's row is keyed by radio 2's serial.
    const RadioValuesTable values = valuesOf(
        "serial,port,ani,ptt_begin,ptt_end,message_1,message_2\n"
        "T08R20--240115--0001,,101,101,,UNIT,1\n"
        "t08r20--240115--0002,COM4,102,,*2#,unit,2\n"
        ",COM3,103,,,,\n");
    FleetFixture f;
    f.allAnswerEachTheirOwn();
    Fleet fleet = f.fleet();
    WriteRequest request{dir.file("in.dat")};
    request.values = &values;
    fleet.startWrite(request);
    f.run(fleet);
    // Exit code 1 because one radio, COM4, was left unwritten; the three written radios still
    // report ok.
    EXPECT_EQ(fleet.exitCode(), 1);

    // Blank cells keep the image's own values, as row 3 shows (12345, 98765, WELCOM, KR4470).
    // Messages are stored upper-cased, while the values text keeps each non-blank cell exactly as
    // written (message_1=unit).
    const struct {
        const char* ani;
        const char* pttBegin;
        const char* pttEnd;
        const char* line1;
        const char* line2;
        const char* values;
    } expected[] = {
        {"101", "101", "98765", "UNIT", "1", "ani=101 ptt_begin=101 message_1=UNIT message_2=1"},
        {"102", "12345", "*2#", "UNIT", "2", "ani=102 ptt_end=*2# message_1=unit message_2=2"},
        {"103", "12345", "98765", "WELCOM", "KR4470", "ani=103"},
    };
    const auto results = fleet.results();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RadioImage got = f.radios[i]->image();
        const auto& e = expected[i];
        EXPECT_TRUE(results[i].ok) << f.err.str();
        EXPECT_EQ(options::showCode(got, CodeField::Ani), e.ani);
        EXPECT_EQ(options::showCode(got, CodeField::PttBegin), e.pttBegin);
        EXPECT_EQ(options::showCode(got, CodeField::PttEnd), e.pttEnd);
        EXPECT_EQ(options::showMessageLine(got, MessageLine::Upper), e.line1);
        EXPECT_EQ(options::showMessageLine(got, MessageLine::Lower), e.line2);
        // Block 300 still equals the file's image, so the values are applied on top of the file's
        // data rather than replacing it.
        EXPECT_EQ(got.block(300), image.block(300));
        EXPECT_EQ(results[i].values, e.values);
    }
    // COM4's serial has no row, and the row of its port is keyed by another serial.
    EXPECT_EQ(results[3].result, "no per-radio values");
    // The unwritten radio keeps its own memory: 0x13 is 0x10 plus its index 3, not the file's
    // 0x5A.
    EXPECT_EQ(f.radios[3]->image().get(300, 0), 0x13);
    EXPECT_NE(f.err.str().find("COM4: values.csv has no row for serial T08R20--240115--0004 (nor "
                               "for port COM4); nothing was written"),
              std::string::npos)
        << f.err.str();
    EXPECT_NE(f.out.str().find("VALUES"), std::string::npos) << f.out.str();
    EXPECT_NE(f.out.str().find("T08R20--240115--0003  ok                   29.9 s  ani=103\n"),
              std::string::npos)
        << f.out.str();
    // The failed radio's row shows only the result and a short time.
    EXPECT_NE(f.out.str().find("no per-radio values  0.1 s\n"), std::string::npos) << f.out.str();
}

// Every value goes through the options editor's rules; a refusal names the line, the column
// and the value, and the table is not to be used.
TEST(CliFleetJobs, RefusedValuesNameTheirLineAndField) {
    // Each case pairs a table's text with a substring of its single expected refusal. The cases
    // cover bad codes, text the radio would shorten or filter, unknown or missing key columns, a
    // bad port, and duplicate keys compared case-insensitively. A bare "3" in the port column
    // counts as COM3.
    const struct {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"serial,ani\nA1,12\n",
         "values.csv: line 2, column 2 (ani) \"12\": ANI ID code length is 3 to 5 digit."},
        {"serial,ani\nA1,#12\n",
         "values.csv: line 2, column 2 (ani) \"#12\": Available ANI ID code from 00000 to 99999."},
        {"serial,ani\nA1,1X2\n", "line 2, column 2 (ani) \"1X2\": the radio would keep \"12\""},
        {"serial,ptt_end\nA1,12345678901234567\n",
         "line 2, column 2 (ptt_end) \"12345678901234567\": the radio would keep "
         "\"1234567890123456\" (a code holds up to 16 of 0-9, A-D, * and #)"},
        {"serial,message_2\nA1,SEVENCH\n",
         "(message_2) \"SEVENCH\": the radio would keep \"SEVENC\""},
        {"serial,message_1\nA1,Ä\n", "(message_1) \"Ä\": the radio would keep \"\""},
        {"serial,colour\nA1,red\n", "line 1 (colour): an unknown column"},
        {"ani\n101\n", "line 1: no serial column and no port column"},
        {"serial,port,ani\n,,101\n", "line 2: the row names neither a serial number nor a port"},
        {"serial,port,ani\n,COM13,101\n", "line 2, column 2 (port) \"COM13\": a port is COM1"},
        {"serial,ani\nA1,101\na1,102\n", "line 3: \"a1\" has a row already (line 2)"},
        {"port,ani\n3,101\nCOM3,102\n", "line 3: \"COM3\" has a row already (line 2)"},
        {"\xFF\xFEs\0", "values.csv: The file is UTF-16 text"},
        {"serial,ani\n", "the file has no row for any radio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RadioValuesLoad load = parseRadioValues(c.text, "values.csv", Language::English);
        // Exactly one refusal per case, so a bad table is neither accepted nor reported twice.
        ASSERT_EQ(load.refusals.size(), 1u);
        EXPECT_NE(load.refusals[0].find(c.refusal), std::string::npos) << load.refusals[0];
    }
    // Chinese messages come from the editor's own texts.
    const RadioValuesLoad zh = parseRadioValues("serial,ani\nA1,12\n", "v.csv", Language::Chinese);
    ASSERT_EQ(zh.refusals.size(), 1u);
    EXPECT_NE(zh.refusals[0].find("身份码长度为 3 - 5 位 ！"), std::string::npos) << zh.refusals[0];
}

TEST(CliFleetJobs, ARowIsFoundByItsSerialElseByItsPort) {
    const RadioValuesTable t = valuesOf(
        "serial,port,ani\n"
        "T08R20--240115--0001,,101\n"
        ",COM3,103\n"
        ",/dev/ttyUSB0,104\n");
    // Looks up the row by serial and port and yields "none" when find returns null.
    const auto aniOf = [&](const std::string& serial, RadioPort port) -> std::string {
        const RadioValues* row = t.find(serial, port);
        return row ? row->value(RadioField::Ani) : "none";
    };
    // Serial hit: row 1, even though port 3 also has a row.
    EXPECT_EQ(aniOf("T08R20--240115--0001", {3, {}}), "101");
    // An unknown serial falls back to port 3, giving COM3's row.
    EXPECT_EQ(aniOf("T08R20--240115--0009", {3, {}}), "103");
    // A blank serial on a port given by path finds the /dev/ttyUSB0 row.
    EXPECT_EQ(aniOf("      --      --    ", {0, "/dev/ttyUSB0"}), "104");
    // An unknown serial on a port with no row finds nothing.
    EXPECT_EQ(aniOf("T08R20--240115--0009", {4, {}}), "none");
}

// The report of a fleet with one silent radio: a row a radio, in both formats, each read back.
TEST(CliFleetJobs, TheReportHasARowForEveryRadioInBothFormats) {
    // The fixture's third radio (COM3) is silent by default; verify and backups are on so every
    // report column gets filled.
    TempDir dir;
    const RadioImage image = savedImage(dir, "in.dat", 0x5A);
    std::filesystem::create_directory(dir.file("backups"));
    const RadioValuesTable values = valuesOf("port,ani\nCOM1,101\nCOM2,102\nCOM3,103\nCOM4,104\n");
    FleetFixture f;
    Fleet fleet = f.fleet();
    WriteRequest request{dir.file("in.dat")};
    request.verify = true;
    request.backupDir = dir.file("backups");
    request.values = &values;
    fleet.startWrite(request);
    f.run(fleet);
    ASSERT_EQ(fleet.exitCode(), 1);
    const std::vector<RadioResult> results = fleet.results();
    // 2024-01-15T12:00:00Z
    const std::int64_t zero = 1'705'320'000'000;

    // saveReport returns false on success; the extension picks the format.
    ASSERT_FALSE(saveReport(dir.file("report.csv"), results, zero));
    ASSERT_FALSE(saveReport(dir.file("report.json"), results, zero));

    // The CSV, by column title.
    const files::CsvReadResult csv = files::parseCsv(dir.read("report.csv"));
    ASSERT_FALSE(csv.error);
    // One header record plus one record per radio.
    ASSERT_EQ(csv.records.size(), 5u);
    const std::vector<std::string>& head = csv.records[0].fields;
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        rows.emplace_back();
        // Keys each cell by its column title; at() throws if a row is shorter than the header.
        for (std::size_t c = 0; c < head.size(); ++c)
            rows.back()[head[c]] = csv.records[r].fields.at(c);
    }
    // The JSON, the same rows.
    const QJsonDocument json =
        QJsonDocument::fromJson(QByteArray::fromStdString(dir.read("report.json")));
    const QJsonArray radios = json.object().value("radios").toArray();
    ASSERT_EQ(radios.size(), 4);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto& row = rows[static_cast<std::size_t>(i)];
        const QJsonObject object = radios[i].toObject();
        // Every CSV column appears in the JSON as a string field with the same text.
        for (const auto& [column, value] : row)
            EXPECT_EQ(object.value(QString::fromStdString(column)).toString().toStdString(), value)
                << column;
        // In the JSON, ok is a boolean rather than a string.
        EXPECT_EQ(object.value("ok").toBool(), i != 2);
        EXPECT_EQ(row["port"], "COM" + std::to_string(i + 1));
        // The start keeps a fractional second after the fixed instant, and must sort before the
        // end.
        EXPECT_EQ(row["start"].substr(0, 20), "2024-01-15T12:00:00.");
        EXPECT_LT(row["start"], row["end"]);
        if (i == 2) {
            // Silent: it gave no serial number to find its values by.
            EXPECT_EQ(row["values"], "");
            EXPECT_EQ(row["result"], "no answer");
            EXPECT_EQ(row["serial"], "");
            EXPECT_EQ(row["verify"], "");
            EXPECT_EQ(row["sha256"], "");
            EXPECT_EQ(row["backup"], "");
            continue;
        }
        EXPECT_EQ(row["result"], "ok");
        EXPECT_EQ(row["values"], "ani=10" + std::to_string(i + 1));
        EXPECT_EQ(row["model"], "TV-8R2");
        EXPECT_EQ(row["serial"], "T08R20--240115--000" + std::to_string(i + 1));
        EXPECT_FALSE(row["firmware"].empty());
        EXPECT_EQ(row["verify"], "passed");
        EXPECT_TRUE(std::filesystem::exists(row["backup"])) << row["backup"];
        // The digest of the image the radio was written from: its own values applied.
        RadioImage sent = image;
        options::storeCode(sent, CodeField::Ani, "10" + std::to_string(i + 1));
        EXPECT_EQ(row["sha256"], imageDigest(sent));
    }
    // Radios with different values got different images.
    EXPECT_NE(rows[0]["sha256"], rows[1]["sha256"]);
}

// The digest of a default-constructed image, which is all 0xFF.
TEST(CliFleetJobs, TheDigestIsTheSha256OfTheImage) {
    // 16400 bytes of 0xFF.
    EXPECT_EQ(imageDigest(RadioImage{}),
              "2c0f8c3884ea95d62ff7031cde15bf15e3c42b4029365d3a03cd4596edc8e86a");
}

TEST(CliFleetJobs, AReportFileNamesItsFormat) {
    // The extension is matched without regard to case; an unknown or missing extension yields no
    // format.
    EXPECT_EQ(reportFormatOf("jobs/report.CSV"), ReportFormat::Csv);
    EXPECT_EQ(reportFormatOf("report.json"), ReportFormat::Json);
    EXPECT_FALSE(reportFormatOf("report.txt"));
    EXPECT_FALSE(reportFormatOf("report"));
}

}  // namespace
}  // namespace tarvo::cli
