// The comparison window `Form_compare`: the list is the command line's diff line for line, a
// line an editor shows asks for that editor at its row, and the list can be saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/address_map.h"
#include "editors/factory_image.h"
#include "shell/compare_window.h"
#include "temp_dir.h"
#include "widget_test.h"

namespace tarvo::shell::test {
namespace {

using compare::Differences;
using compare::Place;
using tarvo::test::child;

// The factory image and one unlike it in every editor: a byte of each editor's region flipped.
struct TwoImages {
    RadioImage a = factoryImage();
    RadioImage b = a;
    TwoImages() {
        const int blocks[] = {
            3,                              // channel 3
            map::kNameFirstBlock + 4,       // the name of channel 4
            map::kFmFirstBlock + 2,         // FM preset 3
            map::kOptionFirstBlock,         // optional features
            map::kDtmfFirstBlock,           // DTMF
            map::kTwoToneFirstBlock,        // 2-tone
            map::kFiveToneFirstBlock,       // 5-tone settings
            map::kFiveToneTableFirstBlock,  // 5-tone tone tables
            map::kChannelCount,             // the unused channel area, which no editor shows
        };
        for (int block : blocks)
            b.set(block, 1, static_cast<std::uint8_t>(~a.block(block)[1]));
    }
};

struct CompareWindowTest : ::testing::Test {
    RecordingPrompt prompt;
    AppState state{prompt};
    QWidget main;
    std::vector<Place> chosen;

    Form_compare* open(Differences differences, Language language = Language::Chinese) {
        state.language = language;
        main.show();
        auto* window = new Form_compare(state, {"比较", "Compare"},
                                        {"打开的数据与 a.dat", "The open image and a.dat"},
                                        std::move(differences), &main);
        QObject::connect(window, &Form_compare::placeChosen,
                         [this](const Place& place) { chosen.push_back(place); });
        window->show();
        QApplication::setActiveWindow(window);
        return window;
    }
    static QListWidget* list(const Form_compare* window) {
        return child<QListWidget>(window, "List_differences");
    }
    static std::string lines(const Form_compare* window) {
        std::string text;
        for (int i = 0; i < list(window)->count(); ++i)
            text += list(window)->item(i)->text().toStdString() + "\n";
        return text;
    }
    // A double-click as the window system delivers it: press and release, then the double
    // click on the same line.
    static void doubleClick(const Form_compare* window, int row) {
        QListWidget* l = list(window);
        l->scrollToItem(l->item(row));
        const QPoint at = l->visualItemRect(l->item(row)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    static void enter(const Form_compare* window, int row) {
        list(window)->setCurrentRow(row);
        QTest::keyClick(list(window), Qt::Key_Return);
    }
};

TEST_F(CompareWindowTest, ListsTheDifferencesAsTheCommandLinePrintsThem) {
    const TwoImages images;
    const Differences differences = compare::imageDifferences(images.a, images.b);
    std::set<EditorId> editors;
    for (const auto& d : differences)
        if (d.place) editors.insert(d.place->editor);
    ASSERT_EQ(editors, (std::set<EditorId>{EditorId::Channels, EditorId::Options, EditorId::Fm,
                                           EditorId::Dtmf, EditorId::TwoTone, EditorId::FiveTone}));

    const struct {
        Language language;
        const char* title;
        const char* heading;
        const char* save;
        const char* close;
    } cases[] = {
        {Language::Chinese, "比较", "打开的数据与 a.dat", "保存列表…", "关闭"},
        {Language::English, "Compare", "The open image and a.dat", "Save list…", "Close"},
    };
    for (const auto& c : cases) {
        Form_compare* window = open(differences, c.language);
        EXPECT_EQ(window->objectName(), "Form_compare");
        EXPECT_FALSE(window->isModal());
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(window->parentWidget(), &main);
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(child<QLabel>(window, "Label_heading")->text(), c.heading);
        EXPECT_EQ(child<QPushButton>(window, "Command_save")->text(), c.save);
        EXPECT_EQ(child<QPushButton>(window, "Command_close")->text(), c.close);
        EXPECT_EQ(lines(window), compare::linesOf(differences));
        delete window;
    }
}

// Double-click and Enter on a line: a channel's line asks for the channel editor at the
// channel's row, an FM preset's for the FM editor at the preset's row, a line of the options
// for the options editor; a line no editor shows asks for nothing. Enter presses no button.
TEST_F(CompareWindowTest, ALineAnEditorShowsAsksForItsEditorAtItsRow) {
    const TwoImages images;
    const Differences differences = compare::imageDifferences(images.a, images.b);
    Form_compare* window = open(differences);
    const auto lineOf = [&](const std::optional<Place>& place) {
        for (std::size_t i = 0; i < differences.size(); ++i)
            if (differences[i].place == place) return static_cast<int>(i);
        ADD_FAILURE() << "no such line";
        return 0;
    };
    const std::optional<Place> places[] = {Place{EditorId::Channels, 3},
                                           Place{EditorId::Channels, 4}, Place{EditorId::Fm, 2},
                                           Place{EditorId::Options}, std::nullopt};
    for (const auto& place : places) {
        const std::vector<Place> expected =
            place ? std::vector<Place>{*place} : std::vector<Place>{};
        chosen.clear();
        doubleClick(window, lineOf(place));
        EXPECT_EQ(chosen, expected) << lineOf(place);
        chosen.clear();
        enter(window, lineOf(place));
        EXPECT_EQ(chosen, expected) << lineOf(place);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(CompareWindowTest, NoDifferencesIsOneLineWithNothingToOpenOrSave) {
    for (const Language language : {Language::Chinese, Language::English}) {
        Form_compare* window = open({}, language);
        EXPECT_EQ(lines(window),
                  language == Language::Chinese ? "没有不同之处。\n" : "No differences.\n");
        doubleClick(window, 0);
        enter(window, 0);
        EXPECT_TRUE(chosen.empty());
        EXPECT_FALSE(child<QPushButton>(window, "Command_save")->isEnabled());
        delete window;
    }
}

TEST_F(CompareWindowTest, SavesTheListAndAFailedSaveSaysWhyAndLeavesNothing) {
    const TwoImages images;
    const Differences differences = compare::imageDifferences(images.a, images.b);
    Form_compare* window = open(differences);
    const TempDir dir;
    EXPECT_TRUE(window->saveList(QString::fromStdString(dir.file("list.txt").string())));
    EXPECT_EQ(dir.read("list.txt"), compare::linesOf(differences));
    EXPECT_TRUE(prompt.messages.empty());

    // A folder stands at the name; a folder that is not there.
    std::filesystem::create_directory(dir.file("folder"));
    for (const std::filesystem::path& path : {dir.file("folder"), dir.file("none") / "list.txt"}) {
        SCOPED_TRACE(path.string());
        prompt.messages.clear();
        EXPECT_FALSE(window->saveList(QString::fromStdString(path.string())));
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
        EXPECT_EQ(prompt.messages[0].title, "操作提示");
        EXPECT_NE(prompt.messages[0].text.find(path.string()), std::string::npos);
        EXPECT_EQ(dir.entries(), 2);  // list.txt and the folder
        EXPECT_TRUE(std::filesystem::is_empty(dir.file("folder")));
    }
}

// Tab goes from the list to the buttons and round again; Escape and the Close button close
// the window, which goes away.
TEST_F(CompareWindowTest, TheKeyboardReachesEverythingAndClosesIt) {
    Form_compare* window = open(compare::imageDifferences(TwoImages().a, TwoImages().b));
    EXPECT_EQ(QApplication::focusWidget(), list(window));
    for (const char* name : {"Command_save", "Command_close", "List_differences"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }

    const std::function<void(Form_compare*)> closes[] = {
        [](Form_compare* w) { QTest::keyClick(list(w), Qt::Key_Escape); },
        [](Form_compare* w) { child<QPushButton>(w, "Command_close")->click(); },
    };
    for (const auto& close : closes) {
        QPointer<Form_compare> closing = open({});
        close(closing);
        tarvo::test::flushDeletes();
        EXPECT_TRUE(closing.isNull());
    }
    delete window;
}

}  // namespace
}  // namespace tarvo::shell::test
