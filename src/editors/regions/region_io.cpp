/*
 * Builds the transfers that run a region's exchange, and judges a write by its read back. Each
 * maker wraps the right exchange object together with the method that starts it. The plan regions
 * share RegionExchange over their RegionPlan, while the whole radio, the channels and the
 * adjustment region use their own exchanges. After a write and its read back, writeDifferences and
 * firstMismatch compare only what the write sent. The adjustment region lives in an adjustment
 * file and AppState::workingAlignment; every other region works on AppState::image, and the file
 * helpers choose by that split.
 */
#include "editors/regions/region_io.h"

#include <cstdio>

#include "core/address_map.h"
#include "core/five_tone.h"
#include "editors/adjust/adjust_exchange.h"
#include "editors/adjust/adjust_plan.h"
#include "editors/adjust/adjust_texts.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/frequency_limits.h"
#include "editors/channels/channel_exchange.h"
#include "editors/dtmf/dtmf_plan.h"
#include "editors/factory_image.h"
#include "editors/five_tone/five_tone_plan.h"
#include "editors/fm/fm_plan.h"
#include "editors/options/options_plan.h"
#include "editors/two_tone/two_tone_plan.h"
#include "files/adjust_file.h"
#include "files/file_name_rules.h"
#include "files/image_file.h"
#include "files/safe_file.h"
#include "link/region_exchange.h"
#include "link/whole_radio.h"

namespace tarvo::regions {

namespace {

const link::RegionPlan* planOf(Region region) {
    // Only the plan regions have a plan. Whole, Channels and Adjust get nullptr, and the callers
    // here dereference the result only for the other regions.
    switch (region) {
        case Region::Options:
            return &options::kPlan;
        case Region::Fm:
            return &fm::kPlan;
        case Region::Dtmf:
            return &signalling::kDtmfPlan;
        case Region::TwoTone:
            return &signalling::kTwoTonePlan;
        case Region::FiveTone:
            return &signalling::kFiveTonePlan;
        default:
            return nullptr;
    }
}

// A transfer and the button that starts it.
template <class T>
RegionTransfer transferOf(std::unique_ptr<T> transfer, void (T::*button)()) {
    RegionTransfer t;
    // The raw pointer is taken before the move empties transfer. The closure then calls the button
    // on the object that t.transfer owns, so t must keep that object alive while start is used.
    T* x = transfer.get();
    t.transfer = std::move(transfer);
    t.start = [x, button] { (x->*button)(); };
    return t;
}

using BlockRanges = std::vector<std::pair<int, int>>;

// The image blocks a write of the region sends (none for the limits, which are no image
// blocks).
BlockRanges writtenBlocks(Region region) {
    switch (region) {
        case Region::Whole:
            return {{0, map::kWholeWriteLastBlock}};
        // Channels send two ranges, the channel records and their names, with kChannelCount blocks
        // in each.
        case Region::Channels:
            return {{map::kChannelFirstBlock, map::kChannelFirstBlock + map::kChannelCount - 1},
                    {map::kNameFirstBlock, map::kNameFirstBlock + map::kChannelCount - 1}};
        case Region::Adjust:
            return {};
        default: {
            const link::RegionPlan& plan = *planOf(region);
            // A plan region sends one block per write frame, starting at the block of its first
            // write frame.
            const int first = writeFrameBlock(plan.writeBase, 0);
            return {{first, first + plan.writeFrames - 1}};
        }
    }
}

// An editor's plan that reads back exactly the blocks its write sends (four to a frame).
link::RegionPlan readBackPlan(const link::RegionPlan& plan) {
    link::RegionPlan back = plan;
    const int first = writeFrameBlock(plan.writeBase, 0);
    back.readBase = plan.writeBase;
    // Reads come four blocks to a frame, so the frame count rounds up. For example, 5 write frames
    // need 2 read frames, which is eight blocks, and the kept range keeps only the first five.
    back.readFrames = (plan.writeFrames + 3) / 4;
    back.keptFirstBlock = first;
    back.keptLastBlock = first + plan.writeFrames - 1;
    return back;
}

RegionTransfer planTransfer(AppState& state, link::LinkServices& services, Region region,
                            bool write) {
    const link::RegionPlan& plan = *planOf(region);
    auto exchange = std::make_unique<link::RegionExchange>(state, services, plan);
    // The hook is set whenever the region is FiveTone, and it captures state by reference, so the
    // state must outlive the exchange.
    if (region == Region::FiveTone) {
        // As the 5-tone window does: the radio gets tone tables computed afresh.
        exchange->beforeWrite = [&state] {
            buildToneTables(state.image);
            return true;
        };
    }
    RegionTransfer t = transferOf(
        std::move(exchange), write ? &link::RegionExchange::write : &link::RegionExchange::read);
    t.writeFrames = plan.writeFrames;
    return t;
}

// The adjustment region: the limits row of the working alignment table.
RegionTransfer adjustTransfer(AppState& state, link::LinkServices& services, bool write) {
    auto exchange = std::make_unique<adjust::AdjustExchange>(state, services);
    // The AdjustExchange is held as a RegionExchange, and start calls RegionExchange's read or
    // write on it.
    RegionTransfer t =
        transferOf(std::unique_ptr<link::RegionExchange>(std::move(exchange)),
                   write ? &link::RegionExchange::write : &link::RegionExchange::read);
    t.writeFrames = adjust::kPlan.writeFrames;
    return t;
}

// What a read back holds where a write sent `sent`, everywhere else the same as `sent`: the
// images (or tables) compare as the differences of the write alone.
RadioImage asReadBack(const RadioImage& sent, const RadioImage& back, const BlockRanges& blocks) {
    // Blocks outside the written ranges stay as sent, so they can never show up as differences.
    RadioImage out = sent;
    for (const auto& range : blocks) {
        for (int b = range.first; b <= range.second; ++b)
            out.setBlock(b, back.block(b));
    }
    return out;
}

// The limits a write sent, in the table it was sent from, and the row the read back got.
std::pair<AlignmentTable, AlignmentTable> limitsSentAndBack(const link::Transfer& writer,
                                                            const AppState& back) {
    // A writer that is not an AdjustExchange makes this reference cast throw std::bad_cast.
    const auto& x = dynamic_cast<const adjust::AdjustExchange&>(writer);
    // Both tables start as the table read back. Only sent has its limits row replaced by the frame
    // the write sent, so every other row compares equal.
    AlignmentTable sent = back.workingAlignment;
    AlignmentTable got = back.workingAlignment;
    const RadioImage::Block& frame = x.sentFrame();
    std::copy(frame.begin(), frame.end(), sent[adjust::kLimitsRow].begin());
    return {sent, got};
}

}  // namespace

RegionTransfer makeReader(AppState& state, link::LinkServices& services, Region region) {
    switch (region) {
        case Region::Whole:
            return transferOf(std::make_unique<link::WholeRadioRead>(state, services),
                              &link::WholeRadioRead::read);
        case Region::Channels:
            return transferOf(std::make_unique<channels::ChannelExchange>(state, services),
                              &channels::ChannelExchange::read);
        case Region::Adjust:
            return adjustTransfer(state, services, false);
        default:
            return planTransfer(state, services, region, false);
    }
}

RegionTransfer makeWriter(AppState& state, link::LinkServices& services, Region region) {
    RegionTransfer t;
    switch (region) {
        case Region::Whole:
            t = transferOf(std::make_unique<link::WholeRadioWrite>(state, services),
                           &link::WholeRadioWrite::write);
            // Blocks 0 through the last one, so the count is one more than the last block number.
            t.writeFrames = map::kWholeWriteLastBlock + 1;
            return t;
        case Region::Channels:
            t = transferOf(std::make_unique<channels::ChannelExchange>(state, services),
                           &channels::ChannelExchange::write);
            // A record and a name for every channel.
            t.writeFrames = 2 * map::kChannelCount;
            return t;
        case Region::Adjust:
            return adjustTransfer(state, services, true);
        default:
            return planTransfer(state, services, region, true);
    }
}

RegionTransfer makeReadBack(AppState& state, link::LinkServices& services, Region region) {
    // These regions read back with their ordinary reader. A plan region instead reads back its
    // write range rather than its usual read range.
    if (region == Region::Whole || region == Region::Channels || region == Region::Adjust)
        return makeReader(state, services, region);
    return transferOf(
        std::make_unique<link::RegionExchange>(state, services, readBackPlan(*planOf(region))),
        &link::RegionExchange::read);
}

compare::Differences writeDifferences(Region region, const link::Transfer& writer,
                                      const AppState& back) {
    // The adjustment region compares alignment tables; the other regions compare images.
    if (keptInAdjustFile(region)) {
        const auto [sent, got] = limitsSentAndBack(writer, back);
        return compare::alignmentDifferences(sent, got);
    }
    const RadioImage& sent = writer.engine().writeSource();
    return compare::imageDifferences(sent, asReadBack(sent, back.image, writtenBlocks(region)));
}

std::optional<Mismatch> firstMismatch(Region region, const link::Transfer& writer,
                                      const AppState& back) {
    char where[64];
    if (keptInAdjustFile(region)) {
        const auto [sent, got] = limitsSentAndBack(writer, back);
        // Columns are scanned in order and the first differing one is reported, with its address
        // counted from the adjust plan's write base.
        for (int c = 0; c < RadioImage::kBlockSize; ++c) {
            const std::uint8_t want = sent[adjust::kLimitsRow][static_cast<std::size_t>(c)];
            const std::uint8_t have = got[adjust::kLimitsRow][static_cast<std::size_t>(c)];
            if (want == have) continue;
            std::snprintf(where, sizeof where, "limits row %d, column %d (address 0x%04X)",
                          adjust::kLimitsRow, c, adjust::kPlan.writeBase.value() + c);
            return Mismatch{where, "limits row", have, want};
        }
        return std::nullopt;
    }
    const RadioImage& sent = writer.engine().writeSource();
    // Ranges, blocks and bytes are scanned in order, so the lowest differing byte of the first
    // differing range is reported. Its address is the block number times kBlockSize plus the byte.
    for (const auto& range : writtenBlocks(region)) {
        for (int b = range.first; b <= range.second; ++b) {
            for (int i = 0; i < RadioImage::kBlockSize; ++i) {
                const std::uint8_t want = sent.get(b, i);
                const std::uint8_t have = back.image.get(b, i);
                if (want == have) continue;
                std::snprintf(where, sizeof where, "block %d, byte %d (address 0x%04X)", b, i,
                              b * RadioImage::kBlockSize + i);
                return Mismatch{where, "block " + std::to_string(b), have, want};
            }
        }
    }
    return std::nullopt;
}

bool keptInAdjustFile(Region region) {
    return region == Region::Adjust;
}

std::string_view regionFileSuffix(Region region) {
    return keptInAdjustFile(region) ? files::kAdjustSuffix : files::kImageSuffix;
}

std::optional<std::string> regionFileProblem(Region region, const std::filesystem::path& file) {
    // A file whose kind does not fit the region is refused in either direction: an adjustment file
    // outside --region adjust, or a non-adjustment file with it.
    const bool adj = files::isAdjustFileName(file);
    if (keptInAdjustFile(region) && !adj) {
        return "--region adjust reads into and writes from an adjustment file (.adj), not '" +
               file.string() + "'";
    }
    if (!keptInAdjustFile(region) && adj) {
        return "'" + file.string() + "' is an adjustment file: it takes --region adjust";
    }
    return std::nullopt;
}

void startRegionData(Region region, AppState& state) {
    // Only the data that the region's file holds is reset to factory values; the other data stays.
    if (keptInAdjustFile(region)) {
        state.workingAlignment = adjust::factoryAlignmentTable();
    } else {
        state.image = factoryImage();
    }
}

files::FileResult loadRegionFile(Region region, const std::filesystem::path& file,
                                 AppState& state) {
    return keptInAdjustFile(region) ? files::loadAdjustFile(file, state.workingAlignment)
                                    : files::loadImageFile(file, state.image);
}

files::FileResult saveRegionFile(Region region, const std::filesystem::path& file,
                                 const AppState& state) {
    // Saving uses regionFileText, so the saved file holds the same text that function returns.
    return files::writeFileReplacing(file, regionFileText(region, state));
}

std::string regionFileText(Region region, const AppState& state) {
    return keptInAdjustFile(region) ? files::formatAdjustFile(state.workingAlignment)
                                    : files::formatImageFile(state.image);
}

const Bilingual& regionSavedText(Region region) {
    return keptInAdjustFile(region) ? files::kAdjustSaved : files::kImageSaved;
}

const BilingualMessage* regionWriteRefusal(Region region, const AppState& state) {
    // nullptr means the write may go ahead; only the adjustment region with invalid limits in its
    // working table is refused.
    if (keptInAdjustFile(region) && !adjust::limitsValid(state.workingAlignment)) {
        return &adjust::texts::kLimitsInvalid;
    }
    return nullptr;
}

bool writeNeedsRadioRead(Region region) {
    return keptInAdjustFile(region);
}

void takeRadioRead(Region region, const AppState& read, AppState& state) {
    // Only the adjustment region needs a radio read before writing, and it takes only
    // radioCarriedCells from that read into the working state.
    if (keptInAdjustFile(region)) state.radioCarriedCells = read.radioCarriedCells;
}

}  // namespace tarvo::regions
