/*
 * Tests CSV export and import of the channel table in two layouts: Grid, which uses the editor's
 * own columns, and Common, which has Location, Frequency, Duplex, Tone columns and the like. Each
 * test starts from a RadioImage, usually factoryImage() or richImage(), and runs importChannelCsv
 * through the import helper. It then checks the refusal and notice texts, the decoded cells, the
 * raw blocks, or a fresh export. Across the tests, a refused import leaves the image equal to its
 * start, and an export imported back changes no byte. CsvImportOptions decides which channels the
 * rows land in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <initializer_list>
#include <string>
#include <vector>

#include "editors/channels/channel_csv_export.h"
#include "editors/channels/channel_csv_import.h"
#include "editors/channels/channel_record.h"
#include "editors/factory_image.h"
#include "files/csv_text.h"

namespace tarvo::channels {
namespace {

using Block = RadioImage::Block;
using files::CsvFormat;
using files::CsvRefusal;

// These band limits are passed to every import. The cases below show receive frequencies of 300,
// 520 and 175.000000 MHz refused, and a transmit frequency of 999 MHz refused.
constexpr BandLimits kLimits{136, 174, 400, 480};

// Common layout header with 17 columns. Row strings built below give one field per column in this
// order, except where a test reorders the columns on purpose.
const std::string kCommonHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment";
// Grid layout header with 16 columns. They follow the same order as decodeChannel's cells after
// the number, so a decoded row can be compared with a grid row.
const std::string kGridHeader =
    "Channel,Band,RX Frequency,TX Frequency,CTCSS/DCS Dec,CTCSS/DCS Enc,TX Power,W/N,PTT-ID,"
    "BusyLock,Scan_Add,SigCode,Opisug,Spmute,SCR,CH-Name";

// Lines joined as a spreadsheet ends them.
std::string csv(std::initializer_list<std::string> lines) {
    // Every line gets CR LF, the last one included. An expected export therefore ends with a line
    // ending, and an empty list gives an empty string.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Keeps the image the import wrote into together with its result, so a test can check both bytes
// and messages.
struct Import {
    RadioImage image;
    CsvImportResult result;
    // Renders each refusal in the given language, so tests compare plain strings. An empty vector
    // means the import was accepted.
    std::vector<std::string> refusals(Language language = Language::English) const {
        std::vector<std::string> out;
        for (const CsvRefusal& r : result.refusals)
            out.push_back(r.text(language));
        return out;
    }
};

Import import(const std::string& text, CsvFormat format, const RadioImage& start = RadioImage(),
              Language language = Language::English, const CsvImportOptions& options = {}) {
    // The image starts as a copy of start, and the import writes into it by reference. After a
    // refused import it should still equal start.
    Import i{start, {}};
    i.result = importChannelCsv(text, format, i.image, kLimits, language, options);
    return i;
}

// Receive 145.00000, transmit 145.60000, tones 67.0 / 100.0, signalling code 3, DTMF, squelch
// OR, low power, scrambler on, PTT-ID BOTH, scan add off, busy lock on, narrow.
constexpr Block kRich = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14,
                         0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x11, 0x4B};
// Receive-only 438.50000 with receive tone D754I (no transmit frequency, no transmit tone).
constexpr Block kReceiveOnly = {0x00, 0x00, 0x85, 0x43, 0xFF, 0xFF, 0xFF, 0xFF,
                                0xD2, 0x00, 0xFF, 0xFF, 0x0E, 0x03, 0x00, 0x05};
// 146.52000 simplex with an unlisted CTCSS tone 100.5 both ways, defaults otherwise.
constexpr Block kUnlisted = {0x00, 0x20, 0x65, 0x14, 0x00, 0x20, 0x65, 0x14,
                             0xED, 0x03, 0xED, 0x03, 0x00, 0x00, 0x00, 0x04};

// Builds a name block the way the name tests expect it stored: filled with 0xFF, with the name's
// bytes at the front. The name must fit in the block.
Block nameBlockOf(std::string_view name) {
    Block b;
    b.fill(0xFF);
    for (std::size_t i = 0; i < name.size(); ++i)
        b[i] = static_cast<std::uint8_t>(name[i]);
    return b;
}

// Channel 10 holds kRich with the name AB, channel 11 holds kReceiveOnly with its name, and
// channel 199 holds kUnlisted with no name. That makes three programmed channels, which is why the
// round trip counts 3.
RadioImage richImage() {
    RadioImage image;
    image.setBlock(channelBlock(10), kRich);
    image.setBlock(nameBlock(10), nameBlockOf("AB"));
    image.setBlock(channelBlock(11), kReceiveOnly);
    image.setBlock(nameBlock(11), nameBlockOf("RX0NLY"));
    image.setBlock(channelBlock(199), kUnlisted);
    return image;
}

// Only the programmed factory channels 0 to 6 and 199 appear. In the Common rows, a channel
// without a tone gets an empty Tone with 88.5 in both tone columns. A D754I tone is written as
// DTCS with code 754 and polarity RR.
TEST(ChannelCsv, ExportsTheFactoryChannels) {
    const RadioImage factory = factoryImage();
    EXPECT_EQ(
        exportChannelCsv(factory, CsvFormat::Grid),
        csv({kGridHeader, "0,VHF/UHF,155.02500,155.02500,67.0,67.0,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
             "1,VHF/UHF,136.10000,136.10000,100.0,100.0,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
             "2,VHF/UHF,173.95000,173.95000,127.3,127.3,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
             "3,VHF/UHF,400.02500,400.02500,203.5,203.5,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
             "4,VHF/UHF,479.95000,479.95000,OFF,OFF,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
             "5,VHF/UHF,436.50000,436.50000,250.3,250.3,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
             "6,VHF/UHF,155.50000,155.50000,D754I,D754I,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
             "199,VHF/UHF,480.62500,480.62500,OFF,OFF,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,"}));
    EXPECT_EQ(exportChannelCsv(factory, CsvFormat::Common),
              csv({kCommonHeader,
                   "0,,155.025000,,0.000000,TSQL,67.0,67.0,023,NN,023,Tone->Tone,FM,5.00,,50W,",
                   "1,,136.100000,,0.000000,TSQL,100.0,100.0,023,NN,023,Tone->Tone,FM,5.00,,50W,",
                   "2,,173.950000,,0.000000,TSQL,127.3,127.3,023,NN,023,Tone->Tone,FM,5.00,,50W,",
                   "3,,400.025000,,0.000000,TSQL,203.5,203.5,023,NN,023,Tone->Tone,FM,5.00,,50W,",
                   "4,,479.950000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,",
                   "5,,436.500000,,0.000000,TSQL,250.3,250.3,023,NN,023,Tone->Tone,FM,5.00,,50W,",
                   "6,,155.500000,,0.000000,DTCS,88.5,88.5,754,RR,754,Tone->Tone,FM,5.00,,50W,",
                   "199,,480.625000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,"}));
}

// Adds two records beside richImage's channels. Channel 12 is a cross-band pair, which the export
// writes as split with the transmit frequency in Offset. Channel 13 transmits below its receive
// frequency in the same band, which is written as "-" with the 5.000000 difference.
TEST(ChannelCsv, ExportsSettingsDuplexAndCrossTonesInTheCommonLayout) {
    RadioImage image = richImage();
    // 145.00000 receive, 435.00000 transmit: a cross-band pair is a split.
    image.setBlock(channelBlock(12), {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x50, 0x43, 0x00, 0x00,
                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x04});
    // Transmit below receive in the same band, transmit D023N and receive D025I.
    image.setBlock(channelBlock(13), {0x00, 0x00, 0x50, 0x44, 0x00, 0x00, 0x00, 0x44, 0x6B, 0x00,
                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x04});
    // Channel 10 differs by +0.6 MHz and has different tones each way, giving Cross. Its narrow,
    // skipped and low-power settings are written as NFM, S and 10W. The receive-only channel 11
    // shows "off" and ->DTCS.
    EXPECT_EQ(exportChannelCsv(image, CsvFormat::Common),
              csv({kCommonHeader,
                   "10,AB,145.000000,+,0.600000,Cross,100.0,67.0,023,NN,023,Tone->Tone,NFM,5.00,S,"
                   "10W,",
                   "11,RX0NLY,438.500000,off,0.000000,Cross,88.5,88.5,023,NR,754,->DTCS,FM,5.00,,"
                   "50W,",
                   "12,,145.000000,split,435.000000,Cross,88.5,88.5,023,NN,023,DTCS->,FM,5.00,,"
                   "50W,",
                   "13,,445.000000,-,5.000000,Cross,88.5,88.5,023,NR,025,DTCS->DTCS,FM,5.00,,"
                   "50W,",
                   "199,,146.520000,,0.000000,TSQL,100.5,100.5,023,NN,023,Tone->Tone,FM,5.00,,"
                   "50W,"}));
}

// Each case fills the Common columns from Duplex through CrossMode for channel 10, receiving at
// 145.000000, and checks the transmit frequency and both tones. For example, "-,0.600000" gives
// 145.0 − 0.6 = 144.40000. Tone sets only the transmit tone from rToneFreq, while TSQL uses
// cToneFreq both ways. Under DTCS, RxDtcsCode is ignored. The first polarity letter sets the
// transmit tone and the second sets the receive tone, so "RN" gives a D023I transmit and a D023N
// receive. Keywords match in any case.
TEST(ChannelCsv, ImportsEveryDuplexToneAndCrossMode) {
    struct Case {
        const char* fields;  // Duplex .. CrossMode
        const char* tx;
        const char* rxTone;
        const char* txTone;
    };
    const Case cases[] = {
        // Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,
        // CrossMode
        {",0,,88.5,88.5,023,NN,023,", "145.00000", "OFF", "OFF"},
        {"+,0.6,,,,,,,", "145.60000", "OFF", "OFF"},
        {"-,0.600000,,,,,,,", "144.40000", "OFF", "OFF"},
        {"split,435.000000,,,,,,,", "435.00000", "OFF", "OFF"},
        {"off,0,,,,,,,", "", "OFF", ""},
        {"off,0,TSQL,,100.0,,,,", "", "100.0", ""},
        {",,Tone,88.5,67.0,,,,", "145.00000", "OFF", "88.5"},
        {",,TSQL,88.5,67.0,,,,", "145.00000", "67.0", "67.0"},
        {",,tsql,,100.5,,,,", "145.00000", "100.5", "100.5"},
        {",,DTCS,,,023,NN,754,", "145.00000", "D023N", "D023N"},
        {",,DTCS,,,23,RN,,", "145.00000", "D023N", "D023I"},
        {",,DTCS,,,754,NR,,", "145.00000", "D754I", "D754N"},
        {",,DTCS,,,754,rr,,", "145.00000", "D754I", "D754I"},
        {",,Cross,88.5,100.0,,,,Tone->Tone", "145.00000", "100.0", "88.5"},
        {",,Cross,88.5,,,NR,754,Tone->DTCS", "145.00000", "D754I", "88.5"},
        {",,Cross,,67.0,023,RN,,DTCS->Tone", "145.00000", "67.0", "D023I"},
        {",,Cross,,67.0,,,,->Tone", "145.00000", "67.0", "OFF"},
        {",,Cross,,,,NN,025,->DTCS", "145.00000", "D025N", "OFF"},
        {",,Cross,,,031,NN,,DTCS->", "145.00000", "OFF", "D031N"},
        {",,Cross,,,023,NR,754,DTCS->DTCS", "145.00000", "D754I", "D023N"},
        {",,Cross,88.5,,,,,Tone->", "145.00000", "OFF", "88.5"},
        {",,cross,88.5,,,nn,025,tone->dtcs", "145.00000", "D025N", "88.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Every field after CrossMode is fixed, so only the case's columns vary between imports.
        const Import i = import(
            csv({kCommonHeader, std::string("10,,145.000000,") + c.fields + ",FM,5.00,,High,"}),
            CsvFormat::Common);
        // ASSERT returns from the whole test, so one refused case also skips the cases after it.
        // Decoding a refused import would only show the untouched start anyway.
        ASSERT_EQ(i.refusals(), std::vector<std::string>{});
        const RowCells cells = decodeChannel(i.image, 10);
        EXPECT_EQ(cells[kColRxFreq], "145.00000");
        EXPECT_EQ(cells[kColTxFreq], c.tx);
        EXPECT_EQ(cells[kColRxTone], c.rxTone);
        EXPECT_EQ(cells[kColTxTone], c.txTone);
    }
}

// One Common row is imported and compared byte for byte. Fields the Common layout has no column
// for take the values of a new channel, as the comment below lists.
TEST(ChannelCsv, ImportsACommonRowIntoTheRecordBytes) {
    const Import i = import(
        csv({kCommonHeader,
             "10,rpt1,145.000000,+,0.600000,Cross,67.0,88.5,023,NR,023,Tone->DTCS,NFM,12.50,S,"
             "Low,a comment"}),
        CsvFormat::Common);
    ASSERT_EQ(i.refusals(), std::vector<std::string>{});
    // channels counts the rows written, and one row was accepted.
    EXPECT_EQ(i.result.channels, 1);
    // Receive tone D023I (word 106), transmit tone 67.0 (word 670); signalling code "1",
    // optional signalling off, QT, scrambler off, PTT-ID off and busy lock off as a new
    // channel; low power, scan add off, narrow from the row.
    EXPECT_EQ(i.image.block(channelBlock(10)),
              (Block{0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x6A, 0x00, 0x9E, 0x02, 0x00,
                     0x00, 0x01, 0x40}));
    // The grid upper-cases the name.
    EXPECT_EQ(i.image.block(nameBlock(10)), nameBlockOf("RPT1"));
}

// A name is stored as the grid cell shows it once typed (in capitals, without blanks around
// it), or the row is refused with the characters the radio cannot hold and what the record
// would make of the name.
TEST(ChannelCsv, StoresANameAsTypedOrRefusesItsRow) {
    struct Case {
        std::string name;
        std::string stored;   // the name the channel gets; empty when the row is refused
        std::string refusal;  // after the cell's place and text, in English
    };
    // Every character refusal shares this English prefix. The offending characters and the name as
    // it would be stored follow it.
    const std::string only =
        "a channel name holds only digits and the letters A to Z; the radio cannot hold ";
    // An empty refusal means the row is accepted. In that case stored is what decodeName must
    // return.
    const Case cases[] = {
        {"AB12CD", "AB12CD", ""},
        {"rpt1", "RPT1", ""},
        {" HILL ", "HILL", ""},
        {"", "", ""},
        // A record whose first byte holds no character holds no name at all.
        {"=AB1", "", only + "\"=\" (the name would be stored as \"\")"},
        {"@SUM", "", only + "\"@\" (the name would be stored as \"\")"},
        {"中文", "", only + "\"中\", \"文\" (the name would be stored as \"\")"},
        {"a b", "", only + "\" \" (the name would be stored as \"AB\")"},
        {"1+1", "", only + "\"+\" (the name would be stored as \"11\")"},
        {"A-B-C", "", only + "\"-\" (the name would be stored as \"ABC\")"},
        {"Äb", "", only + "\"Ä\" (the name would be stored as \"\")"},
    };
    // A factory image as the start makes "nothing written" checkable as equality with start.
    const RadioImage start = factoryImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Channel 3 receives at 145 and every other cell is empty. The name is quoted, so blanks
        // and commas around it reach the importer unchanged.
        const Import i = import(csv({kGridHeader, "3,,145,,,,,,,,,,,,,\"" + c.name + "\""}),
                                CsvFormat::Grid, start);
        if (c.refusal.empty()) {
            EXPECT_EQ(i.refusals(), std::vector<std::string>{});
            EXPECT_EQ(decodeName(i.image, 3), c.stored);
        } else {
            EXPECT_EQ(i.refusals(), std::vector<std::string>{"line 2, column 16 (CH-Name) \"" +
                                                             c.name + "\": " + c.refusal});
            // A refused name refuses its whole row, so the image must be unchanged.
            EXPECT_EQ(i.image, start);
        }
    }
    // A name longer than the radio keeps is cut as the window cuts it, with a notice.
    const Import cut =
        import(csv({kGridHeader, "3,,145,,,,,,,,,,,,,abcdefgh"}), CsvFormat::Grid, start);
    EXPECT_EQ(cut.refusals(), std::vector<std::string>{});
    EXPECT_EQ(decodeName(cut.image, 3), "ABCDEF");
    ASSERT_EQ(cut.result.notices().size(), 1u);
    EXPECT_EQ(cut.result.notices()[0].text(Language::English),
              "line 2, column 16 (CH-Name) \"abcdefgh\": the name is longer than 6 characters and "
              "was cut to \"abcdef\"");
    const Import zh =
        import(csv({kCommonHeader, "3,1+=1,145"}), CsvFormat::Common, start, Language::Chinese);
    EXPECT_EQ(zh.refusals(Language::Chinese),
              std::vector<std::string>{"第 2 行第 2 列（Name）“1+=1”：信道名称只能由数字和字母 "
                                       "A - Z 组成，电台无法存储“+”、“=”（名称将存为“11”）"});
}

// Each case has one fault, and the whole import is refused because of it. The image stays equal to
// start and no channel is counted.
TEST(ChannelCsv, RefusesABadCellWithItsLineFieldAndTheGridsMessage) {
    struct Case {
        const char* name;
        CsvFormat format;
        std::string text;
        std::string refusal;
    };
    // The header with its line ending, so each case can append its row text directly.
    const std::string common = kCommonHeader + "\r\n";
    const std::string grid = kGridHeader + "\r\n";
    const std::string good =
        "0,VHF/UHF,145.00000,145.00000,OFF,OFF,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,";
    const Case cases[] = {
        {"receive frequency outside the limits", CsvFormat::Common, common + "3,,300,,,,,,,,,,,,,,",
         "line 2, column 3 (Frequency) \"300\": Over the range of receive frequency ."},
        {"transmit frequency outside the limits", CsvFormat::Common,
         common + "3,,145.5,+,200,,,,,,,,,,,,",
         "line 2, column 5 (Offset) \"200\": Over the range of transmit frequency ."},
        {"leaving a cell takes the whole MHz above the VHF upper limit, not more",
         CsvFormat::Common, common + "3,,175.000000,,,,,,,,,,,,,,",
         "line 2, column 3 (Frequency) \"175.000000\": Over the range of receive frequency ."},
        {"not a frequency", CsvFormat::Common, common + "3,,145,5,,,,,,,,,,,,,,",
         "line 2, column 4 (Duplex) \"5\": unknown Duplex: \"\", \"+\", \"-\", \"split\" or "
         "\"off\""},
        {"frequency text", CsvFormat::Common, common + "3,,abc,,,,,,,,,,,,,,",
         "line 2, column 3 (Frequency) \"abc\": not a frequency in MHz"},
        {"unknown Tone mode", CsvFormat::Common, common + "3,,145,,,DCS,,,,,,,,,,,",
         "line 2, column 6 (Tone) \"DCS\": unknown Tone mode: \"\", \"Tone\", \"TSQL\", "
         "\"DTCS\" or \"Cross\""},
        {"unknown CrossMode", CsvFormat::Common, common + "3,,145,,,Cross,,,,,,Tone->Foo,,,,,",
         "line 2, column 12 (CrossMode) \"Tone->Foo\": unknown CrossMode: Tone->Tone, "
         "Tone->DTCS, DTCS->Tone, DTCS->DTCS, ->Tone, ->DTCS, Tone-> or DTCS->"},
        {"a CTCSS frequency the grid does not take", CsvFormat::Common,
         common + "3,,145,,,Tone,300.0,,,,,,,,,,",
         "line 2, column 7 (rToneFreq) \"300.0\": unknown tone: a CTCSS frequency from 60.0 to "
         "259.9 Hz, a DCS code such as D023N or D023I, or OFF"},
        {"a DCS code outside the list", CsvFormat::Common, common + "3,,145,,,DTCS,,,017,NN,,,,,,,",
         "line 2, column 9 (DtcsCode) \"017\": unknown tone: a CTCSS frequency from 60.0 to "
         "259.9 Hz, a DCS code such as D023N or D023I, or OFF"},
        {"not a DCS code", CsvFormat::Common, common + "3,,145,,,DTCS,,,089,NN,,,,,,,",
         "line 2, column 9 (DtcsCode) \"089\": not a DCS code (three octal digits)"},
        {"DCS polarity", CsvFormat::Common, common + "3,,145,,,DTCS,,,023,NX,,,,,,,",
         "line 2, column 10 (DtcsPolarity) \"NX\": the DCS polarity is NN, NR, RN or RR"},
        {"Mode", CsvFormat::Common, common + "3,,145,,,,,,,,,,AM,,,,",
         "line 2, column 13 (Mode) \"AM\": the Mode is FM (wide) or NFM (narrow)"},
        {"Location", CsvFormat::Common, common + "200,,145,,,,,,,,,,,,,,",
         "line 2, column 1 (Location) \"200\": the channel number is 0 to 199"},
        {"a setting outside its list", CsvFormat::Grid,
         grid + "0,VHF/UHF,145.00000,145.00000,OFF,OFF,MEDIUM,W,OFF,OFF,ON,1,OFF,QT,OFF,",
         "line 2, column 7 (TX Power) \"MEDIUM\": not one of HIGH, LOW"},
        {"a band the grid does not offer", CsvFormat::Grid,
         grid + "0,UHF,145.00000,145.00000,OFF,OFF,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
         "line 2, column 2 (Band) \"UHF\": not one of VHF/UHF"},
        {"an unknown tone", CsvFormat::Grid,
         grid + "0,VHF/UHF,145.00000,145.00000,D999N,OFF,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
         "line 2, column 5 (CTCSS/DCS Dec) \"D999N\": unknown tone: a CTCSS frequency from 60.0 "
         "to 259.9 Hz, a DCS code such as D023N or D023I, or OFF"},
        {"a transmit tone without transmit frequency", CsvFormat::Grid,
         grid + "0,VHF/UHF,145.00000,,OFF,67.0,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,",
         "line 2, column 6 (CTCSS/DCS Enc) \"67.0\": a channel without transmit frequency has no "
         "transmit tone"},
        {"a transmit frequency without receive frequency", CsvFormat::Grid,
         grid + "0,,,145.00000,,,,,,,,,,,,",
         "line 2, column 4 (TX Frequency) \"145.00000\": Please input the receive frequency in "
         "advance."},
        {"a channel twice", CsvFormat::Grid, grid + good + "\r\n" + good,
         "line 3, column 1 (Channel) \"0\": the channel is already on line 2"},
        {"no channel column", CsvFormat::Grid, "Band,RX Frequency\r\nVHF/UHF,145\r\n",
         "line 1 (Channel): the file has no such column"},
        {"no header", CsvFormat::Common, "\r\n", "line 1: the file has no header row"},
        {"an unclosed quote", CsvFormat::Grid, grid + "0,\"VHF/UHF,145",
         "line 2: The quoted field that starts on line 2 has no closing quote."},
    };
    const RadioImage start = factoryImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same factory image, so the check against start is the same
        // for all of them.
        const Import i = import(c.text, c.format, start);
        // Each case expects exactly one refusal. A second refusal, such as a repeat for a
        // dependent cell, would fail the comparison.
        EXPECT_EQ(i.refusals(), std::vector<std::string>{c.refusal});
        EXPECT_EQ(i.image, start);
        EXPECT_EQ(i.result.channels, 0);
    }
}

TEST(ChannelCsv, ListsEveryRefusedRowAndWritesNothing) {
    const RadioImage start = factoryImage();
    // Two of the four rows are bad, and both are listed in Chinese. The good rows 1 and 3 are not
    // written either, since a refusal rejects the whole file.
    const Import i = import(csv({kCommonHeader, "1,,145,,,,,,,,,,,,,,", "2,,520,,,,,,,,,,,,,,",
                                 "3,,146,,,,,,,,,,,,,,", "4,,147,,,Foo,,,,,,,,,,,"}),
                            CsvFormat::Common, start, Language::Chinese);
    EXPECT_EQ(
        i.refusals(Language::Chinese),
        (std::vector<std::string>{
            "第 3 行第 3 列（Frequency）“520”：接收频率超出范围 ！",
            "第 5 行第 6 列（Tone）“Foo”：未知的 Tone 方式：应为 空、Tone、TSQL、DTCS 或 Cross"}));
    EXPECT_EQ(i.image, start);
}

// One import names every refused cell of every row, so a file is mended in one round; a cell
// that hangs on a refused one (anything on a refused receive frequency) is not named again.
TEST(ChannelCsv, NamesEveryRefusedCellOfEveryRow) {
    struct Case {
        const char* name;
        CsvFormat format;
        std::string text;
        std::vector<std::string> refusals;
    };
    // In the first case, the 7-character name ABCDEFG would only be cut with a notice, so it adds
    // no refusal. The Duplex, Tone, Mode and Power cells are each named, and so is the next row's
    // frequency. In the grid case, the transmit tone 67.0 hangs on the refused transmit frequency
    // and is not named. DCS code 017 feeds both tones but is named only once.
    const Case cases[] = {
        {"four faults in one common row, one in the next",
         CsvFormat::Common,
         csv({kCommonHeader, "1,ABCDEFG,145,x,,Foo,,,,,,,AM,,,Medium,", "2,,520,,,,,,,,,,,,,,"}),
         {"line 2, column 4 (Duplex) \"x\": unknown Duplex: \"\", \"+\", \"-\", \"split\" or "
          "\"off\"",
          "line 2, column 6 (Tone) \"Foo\": unknown Tone mode: \"\", \"Tone\", \"TSQL\", \"DTCS\" "
          "or \"Cross\"",
          "line 2, column 13 (Mode) \"AM\": the Mode is FM (wide) or NFM (narrow)",
          "line 2, column 16 (Power) \"Medium\": the Power is High, Low or a power in watts "
          "(50W, 0.5W)",
          "line 3, column 3 (Frequency) \"520\": Over the range of receive frequency ."}},
        {"a bad channel number and a bad frequency in one row",
         CsvFormat::Common,
         csv({kCommonHeader, "200,,abc,,,,,,,,,,,,,,"}),
         {"line 2, column 1 (Location) \"200\": the channel number is 0 to 199",
          "line 2, column 3 (Frequency) \"abc\": not a frequency in MHz"}},
        {"grid cells after a refused transmit frequency",
         CsvFormat::Grid,
         csv({kGridHeader,
              "0,VHF/UHF,145.00000,999.00000,OFF,67.0,MEDIUM,W,OFF,OFF,ON,1,OFF,QT,OFF,AB"}),
         {"line 2, column 4 (TX Frequency) \"999.00000\": Over the range of transmit frequency .",
          "line 2, column 7 (TX Power) \"MEDIUM\": not one of HIGH, LOW"}},
        {"one DCS code refused once",
         CsvFormat::Common,
         csv({kCommonHeader, "3,,145,,,DTCS,,,017,NN,,,,,,,"}),
         {"line 2, column 9 (DtcsCode) \"017\": unknown tone: a CTCSS frequency from 60.0 to "
          "259.9 Hz, a DCS code such as D023N or D023I, or OFF"}},
    };
    const RadioImage start = factoryImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case lists all expected refusals in order: by line, then by column.
        const Import i = import(c.text, c.format, start);
        EXPECT_EQ(i.refusals(), c.refusals);
        EXPECT_EQ(i.image, start);
        EXPECT_EQ(i.result.channels, 0);
    }
}

TEST(ChannelCsv, ReadsASpreadsheetFile) {
    // Byte order mark, CR LF, quoted fields (one with a comma and an embedded quote), columns
    // in another order with other capitals, blanks around cells, extra columns, a blank line.
    const std::string text =
        "\xEF\xBB\xBF"
        "\"Location\",\"Notes\",\"frequency\",\"Name\",\"Duplex\",\"Offset\",\"Tone\","
        "\"rToneFreq\",\"cToneFreq\",\"DtcsCode\",\"DtcsPolarity\",\"Mode\",\"Power\","
        "\"Skip\",\"Extra\"\r\n"
        "\"7\",\"Hilltop, \"\"north\"\"\",\" 145.500000 \",\"HILL\",\"-\",\"0.600000\","
        "\"TSQL\",\"88.5\",\"123.0\",\"023\",\"NN\",\"NFM\",\"Low\",\"\",\"x\"\r\n"
        "\r\n"
        "8,,439.000000,,split,144.000000,DTCS,,,411,RN,FM,High,S,\r\n";
    const Import i = import(text, CsvFormat::Common);
    ASSERT_EQ(i.refusals(), std::vector<std::string>{});
    EXPECT_EQ(i.result.channels, 2);
    RowCells seven = decodeChannel(i.image, 7);
    EXPECT_EQ(
        std::vector<std::string>(seven.begin() + 1, seven.end()),
        (std::vector<std::string>{"VHF/UHF ", "145.50000", "144.90000", "123.0", "123.0", "LOW",
                                  "N", "OFF", "OFF", "ON", "1", "OFF", "QT", "OFF", "HILL"}));
    RowCells eight = decodeChannel(i.image, 8);
    EXPECT_EQ(
        std::vector<std::string>(eight.begin() + 1, eight.end()),
        (std::vector<std::string>{"VHF/UHF ", "439.00000", "144.00000", "D411N", "D411I", "HIGH",
                                  "W", "OFF", "OFF", "OFF", "1", "OFF", "QT", "OFF", ""}));
}

TEST(ChannelCsv, ReadsAGridFileWithChineseTitlesAndMissingColumns) {
    // The separator is a semicolon and the header titles are not the English ones. Only channel,
    // receive frequency, receive tone and name are given.
    const Import i =
        import(csv({"信道号;接收频率(MHZ);QT/DQT 解码;信 道 名 称", "5;436.5;D023N;ab12"}),
               CsvFormat::Grid);
    ASSERT_EQ(i.refusals(), std::vector<std::string>{});
    const RowCells cells = decodeChannel(i.image, 5);
    // A missing transmit frequency takes the receive one, and a missing power falls back to HIGH.
    EXPECT_EQ(cells[kColTxFreq], "436.50000");
    EXPECT_EQ(cells[kColTxTone], "D023N");  // the transmit tone follows the receive tone
    EXPECT_EQ(cells[kColPower], "HIGH");
    EXPECT_EQ(cells[kColName], "AB12");
}

// A rich image is exported, imported into a factory image and exported again, and both texts must
// match. Since an import replaces the channel table, the factory channels do not reappear.
TEST(ChannelCsv, RoundTripsKeepEveryCell) {
    const RadioImage rich = richImage();
    for (CsvFormat format : {CsvFormat::Grid, CsvFormat::Common}) {
        SCOPED_TRACE(format == CsvFormat::Grid ? "grid" : "common");
        const std::string text = exportChannelCsv(rich, format);
        const Import i = import(text, format, factoryImage());
        ASSERT_EQ(i.refusals(), std::vector<std::string>{});
        EXPECT_EQ(i.result.channels, 3);
        EXPECT_EQ(exportChannelCsv(i.image, format), text);
        // Only the grid round trip compares raw bytes and names. The Common layout has no column
        // for several fields.
        if (format == CsvFormat::Grid) {
            // The grid shows every field of these records.
            for (int n = 0; n < 200; ++n) {
                EXPECT_EQ(i.image.block(channelBlock(n)), rich.block(channelBlock(n))) << n;
                EXPECT_EQ(decodeName(i.image, n), decodeName(rich, n)) << n;
            }
        }
    }
}

// A cell whose text the channel already shows stores nothing: an export imported back into
// the image it came from changes no byte, in both layouts (a tone shown as OFF stays stored as
// the radio had it, 0xFFFF, and the fields the common layout lacks stay as they were).
TEST(ChannelCsv, AnExportImportedBackChangesNoByte) {
    // Channel 4's receive tone is set to 0xFFFF, which still shows as OFF. Importing that OFF back
    // must leave 0xFFFF in place.
    RadioImage offAsFfff = factoryImage();
    encodeRxTone(offAsFfff, 4, 0xFFFF);
    // Three start images, each checked in both layouts, for six imports in all.
    for (const RadioImage& start : {factoryImage(), richImage(), offAsFfff}) {
        for (CsvFormat format : {CsvFormat::Grid, CsvFormat::Common}) {
            SCOPED_TRACE(format == CsvFormat::Grid ? "grid" : "common");
            const Import i = import(exportChannelCsv(start, format), format, start);
            ASSERT_EQ(i.refusals(), std::vector<std::string>{});
            // Every block of the image is compared, not only channel blocks. This catches any
            // write outside the changed cells.
            for (int b = 0; b < RadioImage::kBlocks; ++b)
                ASSERT_EQ(i.image.block(b), start.block(b)) << "block " << b;
        }
    }
}

// Where the rows go, and rows the radio cannot hold: by default such a row refuses the file;
// skipping, the rows that pass are taken and the others listed. Placed from a channel or into
// the empty channels, the file's own channel numbers do not count and the other channels stay;
// rows that find no channel refuse the import, skipping or not.
TEST(ChannelCsv, PlacesRowsAndSkipsTheOnesTheRadioCannotHold) {
    using P = CsvPlacement;
    struct Case {
        const char* name;
        CsvImportOptions options;
        RadioImage start;
        std::vector<int> programmed;  // the channels that changed, when taken
        std::vector<std::string> refusals;
        std::vector<std::string> notices;
    };
    // The rows are channel 1, a second channel 1 with 520 MHz, channel 7 with Mode AM, and channel
    // 150. Only the first and last rows can be held.
    const std::string text =
        csv({kCommonHeader, "1,ONE,145.5,,,,,,,,,,,,,,", "1,BAD,520,,,,,,,,,,,,,,",
             "7,AM,146,,,,,,,,,,AM,,,,", "150,TWO,147.5,,,,,,,,,,,,,,"});
    const std::string bad520 =
        "line 3, column 3 (Frequency) \"520\": Over the range of receive "
        "frequency .";
    const std::string badAm =
        "line 4, column 13 (Mode) \"AM\": the Mode is FM (wide) or NFM (narrow)";
    // Channels 0 to 197 are filled, 198 stays empty and 199 keeps its factory record. A merge
    // therefore finds room for exactly one row.
    RadioImage full = factoryImage();
    for (int n = 0; n < 198; ++n)  // channel 198 stays empty, 199 is programmed
        full.setBlock(channelBlock(n), factoryImage().block(channelBlock(0)));
    const Case cases[] = {
        // (A row whose channel is taken is not tried further.)
        {"replace, refused",
         {},
         factoryImage(),
         {},
         {"line 3, column 1 (Location) \"1\": the channel is already on line 2", badAm},
         {}},
        {"replace, skipping",
         {P::Replace, 0, true},
         factoryImage(),
         {0, 1, 2, 3, 4, 5, 6, 150, 199},
         {},
         {"line 3, column 1 (Location) \"1\": the channel is already on line 2", badAm}},
        {"from channel 10, skipping",
         {P::At, 10, true},
         factoryImage(),
         {10, 11},
         {},
         {bad520, badAm}},
        {"from channel 10, refused", {P::At, 10, false}, factoryImage(), {}, {bad520, badAm}, {}},
        {"from channel 199, no room",
         {P::At, 199, true},
         factoryImage(),
         {},
         {"line 5: this row would go past the last channel (199)"},
         {bad520, badAm}},
        {"into the empty channels, skipping",
         {P::Merge, 0, true},
         factoryImage(),
         {7, 8},
         {},
         {bad520, badAm}},
        {"into the empty channels, one left",
         {P::Merge, 0, true},
         full,
         {},
         {"line 5: no empty channel is left for this row"},
         {bad520, badAm}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Import i = import(text, CsvFormat::Common, c.start, Language::English, c.options);
        EXPECT_EQ(i.refusals(), c.refusals);
        std::vector<std::string> notices;
        for (const CsvRefusal& n : i.result.notices())
            notices.push_back(n.text(Language::English));
        EXPECT_EQ(notices, c.notices);
        // When anything is refused, nothing is written, whatever the options.
        if (!c.refusals.empty()) {
            EXPECT_EQ(i.image, c.start);
            continue;
        }
        // Collects every channel whose block differs from the start, to match the expected list in
        // ascending order.
        std::vector<int> changed;
        for (int n = 0; n < 200; ++n) {
            if (i.image.block(channelBlock(n)) != c.start.block(channelBlock(n)))
                changed.push_back(n);
        }
        EXPECT_EQ(changed, c.programmed);
        // Each accepted case writes the two good rows and skips the two bad ones.
        EXPECT_EQ(i.result.channels, 2);
        EXPECT_EQ(i.result.skipped, 2);
    }
}

// Files in the common layout as other programs write it, in its current form (21 columns,
// Power as watts) and its older one (17 columns, no Power, no RxDtcsCode, no CrossMode).
TEST(ChannelCsv, ImportsBothCommonLayoutsOfOtherPrograms) {
    struct Case {
        const char* file;
        std::vector<std::string> grid;  // the grid export of the channels imported
    };
    const Case cases[] = {
        {"common-21-columns.csv",
         {"0,VHF/UHF,146.52000,146.52000,OFF,OFF,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,SIMPLE",
          "1,VHF/UHF,146.94000,146.34000,OFF,100.0,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,RPT1",
          "2,VHF/UHF,445.50000,445.50000,123.0,123.0,LOW,N,OFF,OFF,OFF,1,OFF,QT,OFF,LOW",
          "3,VHF/UHF,446.00000,451.00000,D754N,D754I,LOW,W,OFF,OFF,ON,1,OFF,QT,OFF,DCS",
          "4,VHF/UHF,145.50000,435.00000,D065N,67.0,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,XBAND"}},
        {"common-17-columns.csv",
         {"0,VHF/UHF,146.52000,146.52000,OFF,OFF,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,SIMPLE",
          "1,VHF/UHF,146.94000,146.34000,OFF,100.0,HIGH,W,OFF,OFF,ON,1,OFF,QT,OFF,RPT1",
          "2,VHF/UHF,445.50000,445.50000,123.0,123.0,HIGH,N,OFF,OFF,OFF,1,OFF,QT,OFF,LOW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The files come from the TARVO_TEST_DATA directory. Binary mode passes their bytes and
        // line endings on unchanged.
        std::ifstream in(std::string(TARVO_TEST_DATA) + "/data/" + c.file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        // An empty text means the file was not read, and the checks after it would be meaningless.
        ASSERT_FALSE(text.empty());
        const Import i = import(text, CsvFormat::Common, factoryImage());
        EXPECT_EQ(i.refusals(), std::vector<std::string>{});
        // In both files, the name Simplex is longer than six characters and gets cut, which gives
        // the single notice.
        ASSERT_EQ(i.result.notices().size(), 1u);  // "Simplex" cut to six characters
        std::vector<std::string> lines;
        // Comparing a grid export checks every channel's cells in one go. The header line is
        // skipped and each CR is stripped before comparing.
        std::istringstream exported(exportChannelCsv(i.image, CsvFormat::Grid));
        std::string line;
        std::getline(exported, line);  // the header
        while (std::getline(exported, line))
            lines.push_back(line.substr(0, line.find('\r')));
        EXPECT_EQ(lines, c.grid);
    }
}

// A grid import that names only channel 50 still empties every other channel. It also clears
// channel 3's name, which was set in the start image.
TEST(ChannelCsv, ImportReplacesTheChannelTableAndKeepsTheRest) {
    RadioImage start = factoryImage();
    start.setBlock(nameBlock(3), nameBlockOf("OLD"));
    const Import i = import(csv({kGridHeader,
                                 "50,VHF/UHF,145.12500,145.12500,OFF,OFF,HIGH,W,OFF,OFF,ON,1,"
                                 "OFF,QT,OFF,NEW"}),
                            CsvFormat::Grid, start);
    ASSERT_EQ(i.refusals(), std::vector<std::string>{});
    for (int n = 0; n < 200; ++n)
        EXPECT_EQ(isEmptyChannel(i.image, n), n != 50) << n;
    EXPECT_EQ(decodeName(i.image, 3), "");
    EXPECT_EQ(decodeName(i.image, 50), "NEW");
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        // The test treats blocks below 200 and the name block range as the channel table. Every
        // block outside them must be unchanged.
        const bool channelTable = b < 200 || (b >= nameBlock(0) && b <= nameBlock(199));
        if (!channelTable) {
            EXPECT_EQ(i.image.block(b), start.block(b)) << b;
        }
    }
}

}  // namespace
}  // namespace tarvo::channels
