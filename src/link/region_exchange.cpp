/*
 * Reads or writes one region of the radio through the Transfer base, taking the frame base, frame
 * count, retries and timing from a RegionPlan. The engine's hooks store each answer by its number,
 * report progress, give each frame's bytes to write and call complete when the exchange ends. A
 * read changes nothing until complete, which takes all answers at once or reports failure; a write
 * only reports that it finished.
 */
#include "link/region_exchange.h"

namespace tarvo::link {

ExchangeParams RegionExchange::readParams(const RegionPlan& plan) {
    // Answers are numbered from 2, the same first number complete hands to copyAnswersToImage.
    return {.direction = Direction::Read,
            .base = plan.readBase,
            .frameLimit = plan.readFrames,
            .firstAnswerNumber = 2,
            .retries = plan.retries,
            .timing = plan.timing};
}

ExchangeParams RegionExchange::writeParams(const RegionPlan& plan) {
    return {.direction = Direction::Write,
            .base = plan.writeBase,
            .frameLimit = plan.writeFrames,
            .retries = plan.retries,
            .timing = plan.timing};
}

RegionExchange::RegionExchange(AppState& state, LinkServices& services, const RegionPlan& plan)
    : Transfer(state, services, plan.texts, plan.failure), plan_(plan) {
    ExchangeHooks& h = engine_.hooks;
    h.answer = [this](int number, std::span<const std::uint8_t> bytes) {
        answers_.store(number, bytes.data(), static_cast<int>(bytes.size()));
    };
    // After answer n the request for the next frame has gone out: c = n + 1.
    h.readProgress = [this](int n) { readProgress(n + 1, plan_.readRange()); };
    h.writeProgress = [this](int c) { writeProgress(c, plan_.writeFrames); };
    h.frameData = [this](int counter) {
        // A writeData function set by the owner replaces the frames taken from the engine's write
        // source.
        if (writeData) return writeData(counter);
        const int block = writeFrameBlock(plan_.writeBase, counter);
        return engine_.writeSource().block(block);
    };
    h.done = [this] { complete(); };
}

void RegionExchange::read() {
    if (refuseWhileBusy()) return;
    reading_ = true;
    begin(readParams(plan_));
}

void RegionExchange::write() {
    if (refuseWhileBusy()) return;
    // beforeWrite may refuse the write; then nothing starts and the last direction stays recorded.
    if (beforeWrite && !beforeWrite()) return;
    reading_ = false;
    ExchangeParams params = writeParams(plan_);
    // The owner's writeCounterStart replaces whatever counter start the plan gives.
    params.counterStart = writeCounterStart;
    begin(params);
}

void RegionExchange::complete() {
    // A write leaves nothing to take.
    if (!reading_) {
        writeCompleted();
        return;
    }
    // The image (or the editor's table) changes only now, in one step, and only with data
    // that every kept answer actually carried.
    const bool taken = takeAnswers ? takeAnswers(answers_)
                                   : copyAnswersToImage(answers_, 2, plan_.keptAnswers(),
                                                        state_.image, plan_.keptFirstBlock);
    // When the answers cannot be taken, the failure path runs instead of loaded and the completion
    // message.
    if (!taken) {
        failed();
        return;
    }
    // loaded runs before the completion message.
    if (loaded) loaded();
    readCompleted();
}

}  // namespace tarvo::link
