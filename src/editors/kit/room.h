#pragma once

class QGridLayout;

// Sharing out an editor window's room, so that a window at its size shows no large empty area:
// rows of controls spread over a frame's height. (A grid's columns share its width through
// FloatingGrid::fillWidth.)
namespace tarvo::editors {

// Rows first..last of a grid share its height evenly; each control keeps its own height, in
// the middle of its row. (Call it once the controls are in the grid.)
void spreadRows(QGridLayout* grid, int first, int last);

}  // namespace tarvo::editors
