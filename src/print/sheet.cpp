/*
 * Builds the printed channel sheet's contents as plain texts from a radio image and a request,
 * with no layout. buildSheet sets the title and a header taken from the source and the date. It
 * then adds the channel section, which every sheet has, and the FM, options and signalling
 * sections only when the request asks for them. Channel rows reuse the cells of the grid CSV
 * export, and settings reuse the labels and shown values of the compare fields, so the sheet shows
 * nothing the editors would show differently.
 */
#include "print/sheet.h"

#include "core/address_map.h"
#include "core/channel_layout.h"
#include "core/text_number.h"
#include "editors/channels/channel_record.h"
#include "editors/compare/setting_fields.h"
#include "editors/fm/fm_preset.h"
#include "editors/fm/fm_texts.h"
#include "files/channel_csv.h"
#include "print/print_texts.h"

namespace tarvo::print {

namespace {

// Takes the column titles gridTitles gives for the grid format and trims the spaces around each.
std::vector<std::string> titlesOf(std::string_view format) {
    std::vector<std::string> titles;
    for (const std::string& t : gridTitles(format))
        titles.emplace_back(trimmed(t));
    return titles;
}

// The programmed channels in channel order, each row the cells the channel list export
// writes, under the grid's own column titles.
SheetSection channelSection(const RadioImage& image, Language lang) {
    // Titles are set only when some channel is programmed, so an empty image gives a heading and a
    // note with no table; the painter draws a titles line only when there are titles.
    SheetSection section{texts::kChannels.str(lang), {}, {}, {}};
    for (int n = 0; n < map::kChannelCount; ++n) {
        if (channels::isEmptyChannel(image, n)) continue;
        section.table.rows.push_back(
            files::csvRow(files::CsvFormat::Grid, channels::decodeChannel(image, n)));
    }
    if (section.table.rows.empty())
        section.note = texts::kNoChannels.str(lang);
    else
        section.table.titles = titlesOf(channels::kGridFormat.pick(lang));
    return section;
}

// The programmed FM presets as the preset grid shows them.
SheetSection fmSection(const RadioImage& image, Language lang) {
    // The titles are set even when no preset is programmed, so that case prints the heading and
    // the title line with no rows under it.
    SheetSection section{
        texts::kFm.str(lang), {titlesOf(fm::texts::kGridFormat.pick(lang)), {}}, {}, {}};
    // Presets are numbered from 1 to fm::kPresets inclusive, and that number becomes each row's
    // first cell; a preset with an empty frequency counts as unprogrammed.
    for (int p = 1; p <= fm::kPresets; ++p) {
        const fm::FmRow row = fm::Fm_DecodeRow(image, p);
        if (row.frequency.empty()) continue;
        section.table.rows.push_back({std::to_string(p), row.frequency, row.name});
    }
    return section;
}

// The settings of the given windows as their labels and shown values; a setting that shows
// nothing (a code not programmed) is left out. The options window's labels go without its
// name, which heads the section.
SheetSection fieldSection(const RadioImage& image, Language lang, const Bilingual& heading,
                          const std::vector<compare::NamedField>& all, bool options) {
    SheetSection section{heading.str(lang), {}, {}, {}};
    // Labels in the options window begin with that window's name and a space; for example "<name>
    // Squelch" prints as "Squelch", since the name already heads the section.
    const std::string prefix = compare::kOptionsName.str(lang) + " ";
    for (const compare::NamedField& f : all) {
        // Detail fields are always left out; `options` picks either only the options editor's
        // fields or every other field, so the signalling section takes all non-detail fields
        // outside the options window.
        if (f.detail || (f.editor == EditorId::Options) != options) continue;
        std::string name = f.name;
        if (options && name.starts_with(prefix)) name.erase(0, prefix.size());
        std::string value = f.shown(image);
        // The blank test uses the trimmed value, but the value is stored untrimmed.
        if (!trimmed(value).empty()) section.fields.emplace_back(std::move(name), std::move(value));
    }
    return section;
}

}  // namespace

// For example, English, page 3 of 5 gives "page 3 / 5".
std::string pageText(Language language, int page, int pages) {
    return texts::kPageBefore.str(language) + std::to_string(page) + " / " + std::to_string(pages) +
           texts::kPageAfter.str(language);
}

Sheet buildSheet(const RadioImage& image, const SheetRequest& request) {
    const Language lang = request.language;
    Sheet sheet;
    sheet.language = lang;
    sheet.title = texts::kAppName.str(lang) + " · " + texts::kSheetTitle.str(lang);
    const SheetSource& s = request.source;
    const auto item = [lang](const Bilingual& label, const std::string& value) {
        return label.str(lang) + " " + value;
    };
    // A known model or serial gives all three radio items, even empty ones; otherwise the file
    // name is used if known. Because the date is always added, the header has 1, 2 or 4 items.
    if (!s.model.empty() || !s.serial.empty()) {
        sheet.header.push_back(item(texts::kModel, s.model));
        sheet.header.push_back(item(texts::kSerial, s.serial));
        sheet.header.push_back(item(texts::kFirmware, s.firmware));
    } else if (!s.fileName.empty()) {
        sheet.header.push_back(item(texts::kFile, s.fileName));
    }
    sheet.header.push_back(item(texts::kDate, request.date));

    sheet.sections.push_back(channelSection(image, lang));
    if (request.sections.fm) sheet.sections.push_back(fmSection(image, lang));
    if (request.sections.options || request.sections.signalling) {
        // The setting list is built only once, and only when one of the two field sections is
        // requested, because both sections filter the same list.
        const std::vector<compare::NamedField> all = compare::settingFields(lang);
        if (request.sections.options)
            sheet.sections.push_back(fieldSection(image, lang, texts::kOptions, all, true));
        if (request.sections.signalling)
            sheet.sections.push_back(fieldSection(image, lang, texts::kSignalling, all, false));
    }
    return sheet;
}

}  // namespace tarvo::print
