#pragma once

#include <span>

#include "editors/editor_context.h"
#include "editors/editor_id.h"

class QWidget;

namespace tarvo::editors {

// An editor the application has: which one, and how its window is made (without a parent; the
// main window makes it a child window).
struct CatalogueEntry {
    EditorId id;
    QWidget* (*make)(const EditorContext& context);
};

// Every editor window there is; the application registers them all with the main window.
std::span<const CatalogueEntry> editorCatalogue();

}  // namespace tarvo::editors
