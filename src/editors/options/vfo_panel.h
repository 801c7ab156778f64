#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "editors/kit/controls.h"
#include "editors/options/vfo_settings.h"

class QAbstractItemModel;
class QComboBox;
class QLineEdit;

namespace tarvo::options {

// The entries of a group's lists, which both groups share (an offset list has 2000 entries, a
// tone list 261).
struct VfoModels {
    QAbstractItemModel* bands = nullptr;
    QAbstractItemModel* offsets = nullptr;
    QAbstractItemModel* tones = nullptr;
    std::array<QAbstractItemModel*, kVfoLists> lists{};
};

// One frequency-mode group, `Frame_A` or `Frame_B`: the working frequency with its band and
// valid range, the offset, the two tones and the eight lists of the settings block, in three
// columns of five. Each handler is one line into the group's rules. After a frequency check or
// a band change the window shows the whole image again (`decodeAll`); after any other edit it
// notes what it shows (`shown`).
class VfoPanel : public QWidget {
public:
    struct Window {
        std::function<void()> decodeAll;
        std::function<void()> shown;
    };
    static constexpr int kRows = 5;

    VfoPanel(QWidget* parent, editors::Controls& controls, VfoEditing& vfo, Group group,
             const VfoModels& models, Window window);

    // The group's part of Opt_Decode (with the band change where the band shown changes).
    void decode();
    void showRange(const LimitPair& pair);

    int Text_Freq_KeyPress(int key) { return frequencyKeyAccepted(frequency(), key) ? key : 0; }
    void Text_Freq_Change();
    void Text_Freq_LostFocus();
    void Combo_Band_Click(int index);
    void Combo_Offset_Click(int i) {
        act([&] { vfo_.chooseOffset(group_, i); });
    }
    void Combo_Tone_Click(ToneKind k, int i) {
        act([&] { vfo_.chooseTone(group_, k, i); });
    }
    void Combo_Vfo_Click(VfoList l, int i) {
        act([&] { vfo_.chooseSetting(group_, l, i); });
    }

private:
    // A user's edit, run once (FieldHooks::act); the window then notes what it shows.
    template <class Action>
    void act(Action&& action) {
        controls_.fields().act(std::forward<Action>(action));
        window_.shown();
    }
    std::string frequency() const;
    // The frequency field holds the checked text, and gets the focus back when the check says.
    void showField(const FieldResult& result);

    editors::Controls& controls_;
    VfoEditing& vfo_;
    Group group_;
    Window window_;
    QLineEdit* frequency_ = nullptr;
    QComboBox* band_ = nullptr;
    QLineEdit* range_ = nullptr;
    QComboBox* offset_ = nullptr;
    std::array<QComboBox*, 2> tones_{};
    std::array<QComboBox*, kVfoLists> lists_{};
};

}  // namespace tarvo::options
