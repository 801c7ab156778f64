// Start-up with the real options editor registered: step 16 opens it, and showing it changes
// no byte of the factory image.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "editors/editor_catalogue.h"
#include "editors/factory_image.h"
#include "editors/options/options_window.h"
#include "link/virtual_radio.h"
#include "shell_fixture.h"
#include "widget_test.h"

namespace tarvo::options {
namespace {

struct Startup : shell::test::ShellFixture {
    Startup() {
        for (const editors::CatalogueEntry& e : editors::editorCatalogue())
            window->registerEditor(e.id, e.make);
    }
    OptionsWindow* options() const { return window->findChild<OptionsWindow*>("frm_option"); }
};

TEST(OptionsStartup, OpensTheEditorAndLeavesTheFactoryImage) {
    Startup s;
    s.radioOn(8);
    s.state.image.fill(0x00);
    s.load();
    ASSERT_NE(s.options(), nullptr);
    EXPECT_TRUE(s.options()->isVisible());
    EXPECT_EQ(s.state.image, factoryImage());
    EXPECT_EQ(s.state.vfoLimits, (VfoLimits{{130, 179}, {400, 520}}));
    EXPECT_TRUE(s.prompt.messages.empty());
    auto* offset = s.options()->findChild<QComboBox*>("Combo_Offset_A");
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(offset->currentText(), "10.650MHZ");

    // The radio answers the poll: each group takes the radio's pair of the band it shows, and
    // still nothing is written.
    ASSERT_TRUE(s.identified());
    EXPECT_EQ(s.state.vfoLimits, (VfoLimits{{136, 174}, {400, 480}}));
    EXPECT_EQ(s.state.image, factoryImage());
    EXPECT_EQ(s.options()->findChild<QLineEdit*>("Text_Range_B")->text(), "400 - 480.9950");
}

TEST(OptionsStartup, TheMenuAndTheToolbarOpenIt) {
    Startup s;
    s.radioOn(8);
    s.load();
    ASSERT_TRUE(s.identified());
    s.options()->parentWidget()->close();
    tarvo::test::flushDeletes();
    s.trigger("sys_edit");
    ASSERT_NE(s.options(), nullptr);
    EXPECT_EQ(s.state.image, factoryImage());
}

}  // namespace
}  // namespace tarvo::options
