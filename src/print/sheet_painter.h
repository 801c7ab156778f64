#pragma once

#include <QByteArray>

#include "print/sheet.h"

class QPagedPaintDevice;

// The channel sheet on paper: one layout for the printer, the print preview and the PDF file,
// so the preview shows exactly what prints.
namespace tarvo::print {

enum class Paper { A4, Letter };

// The sheet's page on the device: the paper in landscape with 10 mm margins.
void setUpPage(QPagedPaintDevice& device, Paper paper);

// Paints the sheet on the device page by page, the header on every page; the number of pages.
int paintSheet(const Sheet& sheet, QPagedPaintDevice& device);

// The sheet as the bytes of a PDF file (the fonts it uses embedded); `pages` gets the number of
// pages when given.
QByteArray sheetPdf(const Sheet& sheet, Paper paper, int* pages = nullptr);

}  // namespace tarvo::print
