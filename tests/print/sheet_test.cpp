/*
 * Checks what buildSheet makes from a radio image and a SheetRequest: the channel grid alone by
 * default, a title and header in the chosen language, and, when every optional section is asked
 * for, sections for FM presets, optional features and signalling with labelled fields in Chinese
 * or English. The helpers build requests with one fixed date, so header lines compare exactly.
 * They also find a section by its heading and test for one label/value pair. Expected cells and
 * fields come from the editors' own decoders (channels::decodeChannel, compare::settingFields), so
 * the sheet and the editors must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/channel_layout.h"
#include "editors/channels/channel_record.h"
#include "editors/compare/setting_fields.h"
#include "editors/factory_image.h"
#include "print/sheet.h"
#include "sheet_images.h"

namespace tarvo::print {
namespace {

// Turns on all three optional sections; with the channel grid, a sheet built with these has four
// sections.
constexpr SheetSections kEvery{true, true, true};

// Value-initialised sections and source give, as the tests below show, only the channel section
// and a header of just the date. The source is moved into the aggregate.
SheetRequest request(Language language, SheetSections sections = {}, SheetSource source = {}) {
    return {language, sections, std::move(source), "2026-12-13"};
}

// Returns the first section whose heading matches exactly, or nullptr, so callers ASSERT_TRUE
// before dereferencing. Headings are in the sheet's language, so a Chinese heading is not found in
// an English sheet.
const SheetSection* section(const Sheet& sheet, std::string_view heading) {
    for (const SheetSection& s : sheet.sections) {
        if (s.heading == heading) return &s;
    }
    return nullptr;
}

// True only when one field has both this label and this value. A label present with another value
// does not count, which lets EXPECT_FALSE rule out one exact pair.
bool hasField(const SheetSection& s, std::string_view label, std::string_view value) {
    return std::any_of(s.fields.begin(), s.fields.end(),
                       [&](const auto& f) { return f.first == label && f.second == value; });
}

// The full image gives 200 rows in channel order. Rows 0, 99, 100 and 199 cover both ends and both
// sides of 100. Each checked cell must equal what the channel editor's decoder yields for that
// index.
TEST(ChannelSheet, ChannelsAreTheGridsRowsInChannelOrderUnderItsTitles) {
    const RadioImage image = fullImage();
    for (Language lang : {Language::Chinese, Language::English}) {
        const Sheet sheet = buildSheet(image, request(lang));
        // No optional sections were requested, so the channel grid must be the only section.
        ASSERT_EQ(sheet.sections.size(), 1u);
        const SheetTable& table = sheet.sections[0].table;
        ASSERT_EQ(table.rows.size(), 200u);
        EXPECT_EQ(table.titles[channels::kColRxFreq],
                  lang == Language::Chinese ? "接收频率(MHZ)" : "RX Frequency");
        EXPECT_EQ(table.titles[channels::kColName],
                  lang == Language::Chinese ? "信 道 名 称" : "CH-Name");
        for (int n : {0, 99, 100, 199}) {
            const auto& row = table.rows[static_cast<std::size_t>(n)];
            const channels::RowCells cells = channels::decodeChannel(image, n);
            EXPECT_EQ(row[channels::kColNumber], cells[channels::kColNumber]);
            EXPECT_EQ(row[channels::kColRxFreq], cells[channels::kColRxFreq]);
            EXPECT_EQ(row[channels::kColName], cells[channels::kColName]);
        }
    }
}

// An image without programmed channels still yields one section. It carries a note in place of a
// table, so the table has no titles.
TEST(ChannelSheet, EmptyImageSaysItHasNoChannels) {
    const struct {
        Language lang;
        const char* note;
    } kCases[] = {{Language::Chinese, "没有已编程的信道。"},
                  {Language::English, "No programmed channels."}};
    for (const auto& c : kCases) {
        const Sheet sheet = buildSheet(emptyImage(), request(c.lang));
        ASSERT_EQ(sheet.sections.size(), 1u);
        EXPECT_EQ(sheet.sections[0].note, c.note);
        EXPECT_TRUE(sheet.sections[0].table.titles.empty());
    }
}

// A source with a model gives model, serial and firmware lines and ignores its file name. A source
// with only a file name gives a file line, and an empty source gives only the date. In every case
// the date line comes last, and the title depends only on the language.
TEST(ChannelSheet, HeaderNamesTheRadioReadInThisRunElseTheFile) {
    const SheetSource radio{"TM-8600", "A1234567", "V1.02", "ignored.dat"};
    const SheetSource file{"", "", "", "job-17.dat"};
    const struct {
        Language lang;
        SheetSource source;
        std::vector<std::string> header;
    } kCases[] = {
        {Language::English,
         radio,
         {"Model TM-8600", "Serial A1234567", "Firmware V1.02", "Date 2026-12-13"}},
        {Language::Chinese,
         radio,
         {"型号 TM-8600", "序列号 A1234567", "固件 V1.02", "日期 2026-12-13"}},
        {Language::English, file, {"File job-17.dat", "Date 2026-12-13"}},
        {Language::Chinese, {}, {"日期 2026-12-13"}},
    };
    for (const auto& c : kCases) {
        const Sheet sheet = buildSheet(factoryImage(), request(c.lang, {}, c.source));
        EXPECT_EQ(sheet.header, c.header);
        EXPECT_EQ(sheet.title,
                  c.lang == Language::Chinese ? "Tarvo CPS · 信道表" : "Tarvo CPS · Channel sheet");
    }
    // pageText puts the page number before the page count, here page 2 of 5.
    EXPECT_EQ(pageText(Language::Chinese, 2, 5), "第 2 / 5 页");
    EXPECT_EQ(pageText(Language::English, 2, 5), "page 2 / 5");
}

TEST(ChannelSheet, SectionsCarryTheWindowsLabelsAndValuesInTheLanguage) {
    const RadioImage image = factoryImage();
    const Sheet en = buildSheet(image, request(Language::English, kEvery));
    const Sheet zh = buildSheet(image, request(Language::Chinese, kEvery));
    // The three optional sections plus the channel grid.
    ASSERT_EQ(en.sections.size(), 4u);
    ASSERT_EQ(zh.sections.size(), 4u);

    // FM: the preset grid's titles, the programmed presets numbered as the grid numbers them.
    const SheetSection* fm = section(en, "FM presets");
    ASSERT_TRUE(fm);
    // Column 0 holds the preset number and column 1 the frequency; the first programmed preset is
    // numbered 1.
    EXPECT_EQ(fm->table.titles[1], "Receive Frequency (MHZ)");
    ASSERT_FALSE(fm->table.rows.empty());
    EXPECT_EQ(fm->table.rows[0][0], "1");
    ASSERT_TRUE(section(zh, "FM 收音机频道"));
    EXPECT_EQ(section(zh, "FM 收音机频道")->table.titles[1], "接  收  频  率 (MHZ)");

    // Options: the labels without the window's name, which heads the section, with the values
    // the window shows.
    const SheetSection* options = section(en, "Optional features");
    ASSERT_TRUE(options);
    EXPECT_TRUE(hasField(*options, "Squelch Level", "5"));
    EXPECT_TRUE(hasField(*options, "Power-On Message line 1", "WELCOM"));
    const SheetSection* optionsZh = section(zh, "可选参数");
    ASSERT_TRUE(optionsZh);
    EXPECT_TRUE(hasField(*optionsZh, "静噪电平", "5"));
    EXPECT_TRUE(hasField(*optionsZh, "开机显示字符 第 1 行", "WELCOM"));
    // Both languages list the same option fields, only labelled differently.
    EXPECT_EQ(optionsZh->fields.size(), options->fields.size());

    // Signalling: the programmed codes and the settings of DTMF, 2-tone and 5-tone; codes not
    // programmed and the tables that define the 5-tone standards and 2-tone responses are left
    // out.
    const SheetSection* signalling = section(en, "Signalling (DTMF / 2-tone / 5-tone)");
    ASSERT_TRUE(signalling);
    EXPECT_TRUE(hasField(*signalling, "DTMF Encode 1 Code", "20202"));
    EXPECT_TRUE(hasField(*signalling, "5-tone Encode 1 Frame 1", "12345"));
    EXPECT_TRUE(hasField(*signalling, "2-tone Encode 1 1st Frequency(HZ)", "1981.0"));
    // An entry with an empty value for DTMF code 2 must not appear.
    EXPECT_FALSE(hasField(*signalling, "DTMF Encode 2 Code", ""));
    // For each field flagged as detail in the comparison's field list, the value the image shows
    // must not appear under that name; the name is printed on failure to identify it.
    for (const compare::NamedField& f : compare::settingFields()) {
        if (f.detail) {
            EXPECT_FALSE(hasField(*signalling, f.name, f.shown(image))) << f.name;
        }
    }
    const SheetSection* signallingZh = section(zh, "信令（DTMF / 2 TONE / 5 TONE）");
    ASSERT_TRUE(signallingZh);
    EXPECT_TRUE(hasField(*signallingZh, "DTMF 编码 1 发送编码", "20202"));
}

}  // namespace
}  // namespace tarvo::print
