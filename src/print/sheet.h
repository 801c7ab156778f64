#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "core/radio_image.h"

// The channel sheet a dealer hands over with the radio: its contents as texts, without any
// layout. The channels come as the channel grid shows them, the settings as their windows show
// them; nothing is decoded a second way here.
namespace tarvo::print {

// The sections besides the channels, which every sheet has.
struct SheetSections {
    bool fm = false;
    bool options = false;
    bool signalling = false;  // DTMF, 2-tone and 5-tone
};

// Where the image came from: a radio read in this run (its model, serial and firmware), or a
// file (its name). Empty: neither is known, and the header names no source.
struct SheetSource {
    std::string model;
    std::string serial;
    std::string firmware;
    std::string fileName;
};

struct SheetRequest {
    Language language = Language::Chinese;
    SheetSections sections;
    SheetSource source;
    std::string date;  // as printed, "2026-12-13"
};

// A table: its column titles and its rows of cells.
struct SheetTable {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
};

// One part of the sheet under its heading: a table, a list of labelled values, or a note.
struct SheetSection {
    std::string heading;
    SheetTable table;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string note;
};

struct Sheet {
    Language language = Language::Chinese;
    std::string title;                // application name and sheet title
    std::vector<std::string> header;  // the source and the date, one item each
    std::vector<SheetSection> sections;
};

Sheet buildSheet(const RadioImage& image, const SheetRequest& request);

// "第 3 / 5 页" / "page 3 / 5".
std::string pageText(Language language, int page, int pages);

}  // namespace tarvo::print
