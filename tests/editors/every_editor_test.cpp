// What every editor does the same way, as one table over the catalogue: each editor is there
// under its own name and caption, shows again whatever a file or a read changed while it is
// shown, and leaves the image as it was when there is no port or no radio; the grid editors
// open at the row a comparison names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <set>
#include <string>

#include "core/address_map.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/editor_catalogue.h"
#include "editors/factory_image.h"
#include "editors/kit/editor_frame.h"
#include "files/ui/file_dialog.h"
#include "link/virtual_radio.h"
#include "virtual_link.h"
#include "widget_test.h"

namespace tarvo::editors {
namespace {

struct Row {
    EditorId id;
    const char* name;
    Bilingual caption;
    const char* read;  // its Read button
    bool showsImage;   // it shows image blocks (the adjustment editor shows its own table)
};

const Row kRows[] = {
    {EditorId::Channels,
     "frm_chann",
     {"信道参数编辑", "Channel Information"},
     "Command_read",
     true},
    {EditorId::Options, "frm_option", {"可选参数编辑", "Optional Features"}, "Command_read", true},
    {EditorId::Fm, "frm_FM", {"FM 收音机频道编辑", "FM Radio Information"}, "Command_read", true},
    {EditorId::Dtmf,
     "frm_dtmf",
     {"DTMF 编解码参数编辑", "DTMF Encode/Decode "},
     "Command_read",
     true},
    {EditorId::TwoTone, "frm_2tone", {"2 TONE 编解码参数编辑", "2 TONE"}, "Command_read", true},
    {EditorId::FiveTone,
     "frm_5tone",
     {"5音信令编解码参数编辑", "5 Tone Encode/Decode "},
     "Command_read",
     true},
    {EditorId::Adjust, "frm_Adj_Txp", {"其他", "Other "}, "Command_read", false},
};

// An editor from the catalogue, in the MDI area of a main window, on a virtual line.
struct Editor : tarvo::test::VirtualLink {
    QMainWindow main;
    files::ui::FileDialogs dialogs{state, &main};
    QMdiArea* area = new QMdiArea;
    QWidget* window = nullptr;
    link::VirtualRadio radio;

    Editor(EditorId id, const RadioImage& image, Language language = Language::Chinese,
           link::RadioFaults faults = {})
        : radio({}, faults) {
        state.language = language;
        state.image = image;
        state.factoryAlignment = adjust::factoryAlignmentTable();
        state.workingAlignment = state.factoryAlignment;
        state.portNumber = 1;
        link::connectToLine(radio, line, 1);
        main.resize(1280, 1024);
        main.setCentralWidget(area);
        for (const CatalogueEntry& e : editorCatalogue()) {
            if (e.id == id) window = e.make(EditorContext{state, services, dialogs, &main});
        }
        area->addSubWindow(window)->show();
        main.show();
    }
};

// Every value the window shows, by control: texts, chosen entries, checks, grid cells.
std::map<std::string, std::string> shown(const QWidget* window) {
    std::map<std::string, std::string> values;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        if (name.empty() || name == "Label_tr_count") continue;
        if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            values[name] = box->text().toStdString();
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            values[name] =
                std::to_string(list->currentIndex()) + " " + list->currentText().toStdString();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->isCheckable()) values[name] = button->isChecked() ? "on" : "off";
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            values[name] = label->text().toStdString();
        } else if (const auto* grid = qobject_cast<const QTableWidget*>(w)) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const QTableWidgetItem* item = grid->item(r, c);
                    values[name + "[" + std::to_string(r) + "," + std::to_string(c) + "]"] =
                        item != nullptr ? item->text().toStdString() : "";
                }
            }
        }
    }
    return values;
}

// An image unlike the factory image in every region: a value at every address. (The band
// A/B frequency-mode blocks stay the factory's: a window that opens on a frequency outside its
// band puts the band's first frequency in its place, which a window already showing that band
// does not, by design.)
RadioImage patterned() {
    const RadioImage factory = factoryImage();
    RadioImage image;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        for (int j = 0; j < RadioImage::kBlockSize; ++j) {
            const int a = b * RadioImage::kBlockSize + j;
            image.set(b, j, static_cast<std::uint8_t>((a * 7 + a / 256) & 0x3F));
        }
    }
    for (int b = map::kVfoFirstBlock; b <= map::kVfoLastBlock; ++b)
        image.setBlock(b, factory.block(b));
    return image;
}

TEST(EveryEditor, TheCatalogueHasEachUnderItsNameAndCaption) {
    std::set<EditorId> seen;
    for (const CatalogueEntry& e : editorCatalogue())
        EXPECT_TRUE(seen.insert(e.id).second) << "twice: " << static_cast<int>(e.id);
    EXPECT_EQ(seen.size(), std::size(kRows));
    for (const Row& row : kRows) {
        for (const Language language : {Language::Chinese, Language::English}) {
            SCOPED_TRACE(row.name);
            Editor e(row.id, factoryImage(), language);
            ASSERT_NE(e.window, nullptr);
            EXPECT_EQ(e.window->objectName(), row.name);
            EXPECT_EQ(e.window->windowTitle().toStdString(), row.caption.str(language));
        }
    }
}

TEST(EveryEditor, AnEditorThatIsShownShowsWhatAFileOrAReadChangedAtOnce) {
    for (const Row& row : kRows) {
        if (!row.showsImage) continue;
        SCOPED_TRACE(row.name);
        Editor before(row.id, factoryImage());
        const auto factory = shown(before.window);
        // A file opened from the main window, while this editor is shown and active.
        before.state.image = patterned();
        before.state.imageChanged.notify();
        Editor fresh(row.id, patterned());
        const auto now = shown(before.window);
        EXPECT_NE(now, factory);
        const auto expected = shown(fresh.window);
        for (const auto& [name, value] : expected) {
            const auto it = now.find(name);
            EXPECT_TRUE(it != now.end() && it->second == value)
                << name << ": shows " << (it == now.end() ? "nothing" : it->second)
                << ", a window opened on the image shows " << value;
        }
    }
}

TEST(EveryEditor, NoPortAndASilentRadioLeaveTheImageAsItWas) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        {
            Editor portless(row.id, factoryImage());
            portless.state.portNumber = 9;
            const RadioImage image = portless.state.image;
            const AlignmentTable table = portless.state.workingAlignment;
            tarvo::test::child<QPushButton>(portless.window, row.read)->click();
            ASSERT_EQ(portless.prompt.messages.size(), 1u);
            EXPECT_EQ(portless.prompt.messages[0].text, "通讯端口打开错误，请正确设置通讯端口 ！");
            EXPECT_EQ(portless.state.image, image);
            EXPECT_EQ(portless.state.workingAlignment, table);
        }
        {
            Editor silent(row.id, factoryImage(), Language::Chinese, {.silent = true});
            const RadioImage image = silent.state.image;
            const AlignmentTable table = silent.state.workingAlignment;
            tarvo::test::child<QPushButton>(silent.window, row.read)->click();
            silent.clock.advanceMs(120'000);  // past the last retry of every editor
            EXPECT_EQ(silent.state.image, image);
            EXPECT_EQ(silent.state.workingAlignment, table);
            EXPECT_GE(silent.radio.log().size(), 2u);  // it tried, and tried again
        }
    }
}

// The keyboard policy of every editor, on every list and text box it shows: a key never changes
// a closed list and F4 opens it; Tab leaves every text box; every control has a name for a
// screen reader.
TEST(EveryEditor, ListsTextBoxesAndNamesFollowTheOnePolicy) {
    for (const Row& row : kRows) {
        for (const Language language : {Language::Chinese, Language::English}) {
            SCOPED_TRACE(row.name);
            Editor e(row.id, factoryImage(), language);
            e.main.activateWindow();
            QApplication::setActiveWindow(&e.main);
            const RadioImage before = e.state.image;
            int lists = 0;
            for (QComboBox* list : e.window->findChildren<QComboBox*>()) {
                if (!list->isVisible() || !list->isEnabled()) continue;
                SCOPED_TRACE(list->objectName().toStdString());
                ++lists;
                EXPECT_FALSE(list->accessibleName().isEmpty());
                list->setFocus();
                const int index = list->currentIndex();
                for (const Qt::Key key : {Qt::Key_A, Qt::Key_Down, Qt::Key_End, Qt::Key_PageUp})
                    QTest::keyClick(list, key);
                EXPECT_EQ(list->currentIndex(), index);
                QTest::keyClick(list, Qt::Key_F4);
                EXPECT_TRUE(list->view()->isVisible());
                list->hidePopup();
            }
            for (QLineEdit* box : e.window->findChildren<QLineEdit*>()) {
                if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
                if (qobject_cast<QComboBox*>(box->parentWidget()) != nullptr) continue;
                SCOPED_TRACE(box->objectName().toStdString());
                EXPECT_FALSE(box->accessibleName().isEmpty());
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Tab);
                EXPECT_FALSE(box->hasFocus());
            }
            for (const QAbstractButton* button : e.window->findChildren<QAbstractButton*>()) {
                if (button->isVisible() && !button->text().isEmpty()) {
                    EXPECT_FALSE(button->accessibleName().isEmpty())
                        << button->objectName().toStdString();
                }
            }
            EXPECT_EQ(e.state.image, before);  // no key changed a value
            // (The channel and FM editors' lists are their grids' floating ones; the adjustment
            // editor opens on its frequency page.)
            if (row.id != EditorId::Channels && row.id != EditorId::Fm &&
                row.id != EditorId::Adjust) {
                EXPECT_GT(lists, 0);
            }
        }
    }
}

// A comparison opens the channel and FM editors at a row (counted from 0): the row becomes the
// grid's current row, in view and with the keyboard; a name still being typed on another row is
// committed first, as leaving its cell commits it.
TEST(EveryEditor, AGridEditorShowsTheRowAComparisonNames) {
    const struct {
        EditorId id;
        int row;
        int nameColumn;
    } cases[] = {
        {EditorId::Channels, 0, 15}, {EditorId::Channels, 137, 15}, {EditorId::Channels, 199, 15},
        {EditorId::Fm, 0, 2},        {EditorId::Fm, 15, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.id)) + " row " + std::to_string(c.row));
        Editor e(c.id, factoryImage());
        auto* grid = tarvo::test::child<QTableWidget>(e.window, "MSF_Chann");
        const int other = c.row == 0 ? 1 : 0;
        tarvo::test::keyboardOn(&e.main, grid, other, c.nameColumn);
        tarvo::test::typeKeys("AB");
        const RadioImage before = e.state.image;

        QCoreApplication::processEvents();  // the window is laid out, as a shown window is
        static_cast<EditorFrame*>(e.window)->showRow(c.row);
        EXPECT_EQ(grid->currentRow(), c.row);
        EXPECT_TRUE(grid->hasFocus());
        const QRect cell = grid->visualRect(grid->model()->index(c.row, grid->currentColumn()));
        EXPECT_TRUE(grid->viewport()->rect().contains(cell));
        EXPECT_EQ(grid->item(other, c.nameColumn)->text(), "AB");
        EXPECT_NE(e.state.image, before);
        EXPECT_TRUE(e.prompt.messages.empty());
    }
}

}  // namespace
}  // namespace tarvo::editors
