/*
 * Translates regions to and from the names used by the command line and backup files, and picks
 * the region each editor window exchanges. Region::Whole has no name entry, so it only comes out
 * as the fallback of regionName and regionOf.
 */
#include "editors/regions/region.h"

#include <array>
#include <utility>

namespace tarvo::regions {

namespace {

constexpr std::array<std::pair<Region, const char*>, 7> kRegionNames{{
    {Region::Channels, "channels"},
    {Region::Options, "options"},
    {Region::Fm, "fm"},
    {Region::Dtmf, "dtmf"},
    {Region::TwoTone, "2tone"},
    {Region::FiveTone, "5tone"},
    {Region::Adjust, "adjust"},
}};

}  // namespace

// On no match, returns false and leaves region unchanged, so "whole" is not accepted here.
bool parseRegion(const std::string& text, Region& region) {
    for (const auto& [r, name] : kRegionNames) {
        if (text == name) {
            region = r;
            return true;
        }
    }
    return false;
}

const char* regionName(Region region) {
    for (const auto& [r, name] : kRegionNames) {
        if (r == region) return name;
    }
    return "whole";
}

Region regionOf(EditorId editor) {
    // An EditorId outside the seven cases falls through to Whole.
    switch (editor) {
        case EditorId::Channels: return Region::Channels;
        case EditorId::Options: return Region::Options;
        case EditorId::Fm: return Region::Fm;
        case EditorId::Dtmf: return Region::Dtmf;
        case EditorId::TwoTone: return Region::TwoTone;
        case EditorId::FiveTone: return Region::FiveTone;
        case EditorId::Adjust: return Region::Adjust;
    }
    return Region::Whole;
}

}  // namespace tarvo::regions
