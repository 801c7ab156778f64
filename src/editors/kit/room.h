#pragma once

class QGridLayout;
class QTableWidget;

// Sharing out an editor window's room, so that a window at its size shows no large empty area:
// rows of controls spread over a frame's height, a grid's columns over its width.
namespace tarvo::editors {

// Rows first..last of a grid share its height evenly; each control keeps its own height, in
// the middle of its row. (Call it once the controls are in the grid.)
void spreadRows(QGridLayout* grid, int first, int last);

// Widens a table's columns in proportion to what they hold, so that they fill the table's width
// (a table whose rows share its height has no vertical scroll bar). A table too narrow for its
// texts keeps its columns as they are. (Call it whenever the table's width may have changed.)
void fillWidth(QTableWidget* table);

}  // namespace tarvo::editors
