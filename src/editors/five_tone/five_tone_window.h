#pragma once

#include "editors/editor_context.h"
#include "editors/five_tone/five_tone_defaults.h"
#include "editors/five_tone/five_tone_panels.h"
#include "editors/kit/editor_frame.h"
#include "link/region_exchange.h"

class QTabWidget;

namespace tarvo::signalling {

// The 5-tone editor `frm_5tone`, an MDI child of the main window: the tabs of the strip
// `TabStrip1` (the standards and the encode panel) over the buttons. Every control is a view of
// blocks 576..607; its own exchange reads those and writes blocks 512..607 with freshly built
// tone tables.
class FiveToneWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit FiveToneWindow(const EditorContext& context);

    link::RegionExchange& exchange() { return exchange_; }

public slots:
    void TabStrip1_Click(int index);

    void Command_read_Click() { exchange_.read(); }
    void Command_write_Click() { exchange_.write(); }
    void Command_def_Click() { fiveToneDefaults(state_.image); }
    void Command_save_Click() { showFileDialog(files::FileDialogKind::SaveImage, false); }
    void Command_open_Click() { showFileDialog(files::FileDialogKind::OpenImage, false); }
    void Command_close_Click() { closeWindow(); }

protected:
    // Both tabs show the image.
    void refresh() override;
    void layoutContent(const QRect& area) override;

private:
    link::RegionExchange& exchange_;
    QTabWidget* tabs_ = nullptr;
    five_tone::StandardsPanel* standards_ = nullptr;
    five_tone::EncodePanel* encode_ = nullptr;
};

}  // namespace tarvo::signalling
