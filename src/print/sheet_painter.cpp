/*
 * Lays out and paints a Sheet on a paged device such as a printer, a preview or a PDF writer.
 * SheetLayout measures every font against the device itself. It sizes each table's columns, then
 * breaks each section into Lines (heading, titles, row, fields or note) and places them on pages.
 * paint draws the header and then those lines, page by page. Pagination and painting both call
 * lineHeight, so the page breaks match what is drawn. sheetPdf renders the sheet into an in-memory
 * PDF at 300 dpi.
 */
#include "print/sheet_painter.h"

#include <algorithm>
#include <numeric>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace tarvo::print {

namespace {

// Text sizes in points. A landscape A4 page holds about 50 table rows.
constexpr double kTitlePt = 11;
constexpr double kInfoPt = 8;
constexpr double kHeadingPt = 9;
constexpr double kBodyPt = 6.5;
// Tables shrink their font in 0.5 pt steps down to this size; a table still too wide at it is
// scaled to fit the page.
constexpr double kSmallestPt = 4.5;
constexpr double kRowSpacing = 1.2;  // a table row is this many text heights
// A fields line holds this many label/value pairs, each in a quarter of the page width.
constexpr int kFieldColumns = 4;     // labelled values side by side

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The font the package depends on carries the Chinese characters; Qt embeds the glyphs used.
QFont sheetFont(double points, bool bold) {
    QFont font;
    // The families are tried in order; "sans-serif" is the last fallback.
    font.setFamilies({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "sans-serif"});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One line of a page: a section's heading, its column titles, a table row, a row of labelled
// values (from field `index` on) or its note.
struct Line {
    // `index` is the row number for Row and the first field's index for Fields; the other kinds
    // leave it 0.
    enum class Kind { Heading, Titles, Row, Fields, Note } kind;
    int section;
    int index = 0;
};

// How a section is drawn: its body font and, for a table, the column widths.
struct SectionLayout {
    QFont body;
    QFont bold;
    std::vector<double> widths;
};

class SheetLayout {
public:
    // All measuring and pagination happen here, against the device's current size in device units,
    // so the page layout must be set on the device first; setUpPage does this before sheetPdf
    // calls paintSheet.
    SheetLayout(const Sheet& sheet, QPaintDevice& device)
        : sheet_(sheet),
          device_(device),
          width_(device.width()),
          height_(device.height()),
          title_(sheetFont(kTitlePt, true)),
          info_(sheetFont(kInfoPt, false)),
          heading_(sheetFont(kHeadingPt, true)) {
        for (const SheetSection& s : sheet.sections)
            sections_.push_back(layOut(s));
        paginate();
    }

    int pages() const { return static_cast<int>(pages_.size()); }
    // newPage runs only between pages, since the device already holds a first page.
    void paint(QPainter& painter, QPagedPaintDevice& device) const {
        for (int p = 0; p < pages(); ++p) {
            if (p > 0) device.newPage();
            paintHeader(painter, p);
            double y = headerHeight();
            for (const Line& line : pages_[static_cast<std::size_t>(p)]) {
                paintLine(painter, line, y);
                y += lineHeight(line);
            }
        }
    }

private:
    double textHeight(const QFont& font) const { return QFontMetricsF(font, &device_).height(); }
    // The padding always comes from the 6.5 pt body font, whatever size a table shrank to.
    double pad() const { return textHeight(sheetFont(kBodyPt, false)) * 0.3; }
    double headerHeight() const {
        // Matches paintHeader: the title line and the info line at 1.3 text heights each, a rule
        // one pad below them, and two more pads of space.
        return textHeight(title_) * 1.3 + textHeight(info_) * 1.3 + pad() * 3;
    }
    double rowHeight(const SectionLayout& s) const { return textHeight(s.body) * kRowSpacing; }
    double lineHeight(const Line& line) const {
        const SectionLayout& s = sections_[static_cast<std::size_t>(line.section)];
        switch (line.kind) {
            case Line::Kind::Heading:
                // Headings and notes get 1.6 text heights of their own font, leaving space above
                // the bottom-aligned heading text.
                return textHeight(heading_) * 1.6;
            case Line::Kind::Note:
                return textHeight(info_) * 1.6;
            default:
                return rowHeight(s);
        }
    }

    // A table's columns as wide as their widest text; a table wider than the page gets a
    // smaller font, a wide one shares the spare width out.
    SectionLayout layOut(const SheetSection& section) const {
        SectionLayout layout{sheetFont(kBodyPt, false), sheetFont(kBodyPt, true), {}};
        // Sections without column titles (fields or a note) keep the 6.5 pt fonts and have no
        // widths.
        if (section.table.titles.empty()) return layout;
        // Tries 6.5, 6.0 … 4.5 pt and stops at the first size that fits the page width; at 4.5 the
        // next step, 4.0, is below kSmallestPt, so the loop ends even if the table does not fit.
        for (double pt = kBodyPt;; pt -= 0.5) {
            layout.body = sheetFont(pt, false);
            layout.bold = sheetFont(pt, true);
            const QFontMetricsF plain(layout.body, &device_);
            const QFontMetricsF bold(layout.bold, &device_);
            layout.widths.assign(section.table.titles.size(), 0.0);
            for (std::size_t c = 0; c < layout.widths.size(); ++c)
                layout.widths[c] = bold.horizontalAdvance(qs(section.table.titles[c]));
            for (const auto& row : section.table.rows) {
                // Cells beyond the number of titles are ignored, and a short row leaves the
                // remaining widths as they are.
                for (std::size_t c = 0; c < row.size() && c < layout.widths.size(); ++c)
                    layout.widths[c] =
                        std::max(layout.widths[c], plain.horizontalAdvance(qs(row[c])));
            }
            for (double& w : layout.widths)
                w += 2 * pad();
            if (total(layout) <= width_ || pt - 0.5 < kSmallestPt) break;
        }
        const double sum = total(layout);
        // Any table wider than half the page is scaled to exactly the page width: one 1.2× the
        // width is narrowed to fit, and one 0.6× the width has each column multiplied by 1/0.6.
        // Narrower tables keep their natural widths.
        if (sum > width_ || sum > width_ / 2) {
            for (double& w : layout.widths)
                w *= width_ / sum;
        }
        return layout;
    }
    static double total(const SectionLayout& layout) {
        return std::accumulate(layout.widths.begin(), layout.widths.end(), 0.0);
    }

    // Lines onto pages; a table going on on the next page repeats its titles there, and a
    // heading never stays alone at the foot of a page.
    void paginate() {
        pages_.emplace_back();
        double y = headerHeight();
        const auto place = [&](const Line& line, double keepWith) {
            // A line goes to a new page when it, plus the space `keepWith` reserves for what must
            // follow it, overflows the page. An empty page takes the line anyway, so an oversize
            // line cannot start endless new pages.
            if (y + lineHeight(line) + keepWith > height_ && !pages_.back().empty()) {
                pages_.emplace_back();
                y = headerHeight();
                // A row moved to a new page gets its table's titles first, so every page of a
                // table starts with its column titles.
                if (line.kind == Line::Kind::Row) {
                    const Line titles{Line::Kind::Titles, line.section};
                    pages_.back().push_back(titles);
                    y += lineHeight(titles);
                }
            }
            pages_.back().push_back(line);
            y += lineHeight(line);
        };
        for (int i = 0; i < static_cast<int>(sheet_.sections.size()); ++i) {
            const SheetSection& s = sheet_.sections[static_cast<std::size_t>(i)];
            const double row = rowHeight(sections_[static_cast<std::size_t>(i)]);
            // A heading reserves two rows, and titles reserve one row below, so neither ends a
            // page without content under it.
            place(Line{Line::Kind::Heading, i}, 2 * row);
            if (!s.note.empty()) place(Line{Line::Kind::Note, i}, 0);
            if (!s.table.titles.empty()) {
                place(Line{Line::Kind::Titles, i}, row);
                for (int r = 0; r < static_cast<int>(s.table.rows.size()); ++r)
                    place(Line{Line::Kind::Row, i, r}, 0);
            }
            // Fields go in groups of four: 10 fields give lines at indices 0, 4 and 8, with the
            // last holding two pairs.
            for (int f = 0; f < static_cast<int>(s.fields.size()); f += kFieldColumns)
                place(Line{Line::Kind::Fields, i, f}, 0);
        }
    }

    // `page` is 0-based, and the printed number adds 1; pages() already holds the total because
    // pagination finished in the constructor.
    void paintHeader(QPainter& painter, int page) const {
        const double h1 = textHeight(title_) * 1.3;
        const double h2 = textHeight(info_) * 1.3;
        painter.setPen(Qt::black);
        painter.setFont(title_);
        painter.drawText(QRectF(0, 0, width_, h1), Qt::AlignLeft | Qt::AlignVCenter,
                         qs(sheet_.title));
        painter.setFont(info_);
        painter.drawText(QRectF(0, 0, width_, h1), Qt::AlignRight | Qt::AlignVCenter,
                         qs(pageText(sheet_.language, page + 1, pages())));
        QString info;
        // The header items are joined by five spaces on one line.
        for (const std::string& item : sheet_.header)
            info += (info.isEmpty() ? "" : "     ") + qs(item);
        painter.drawText(QRectF(0, h1, width_, h2), Qt::AlignLeft | Qt::AlignVCenter, info);
        const double rule = h1 + h2 + pad();
        painter.drawLine(QPointF(0, rule), QPointF(width_, rule));
    }

    void paintLine(QPainter& painter, const Line& line, double y) const {
        const SheetSection& s = sheet_.sections[static_cast<std::size_t>(line.section)];
        const SectionLayout& layout = sections_[static_cast<std::size_t>(line.section)];
        const double h = lineHeight(line);
        const QRectF all(0, y, width_, h);
        switch (line.kind) {
            case Line::Kind::Heading:
                painter.setFont(heading_);
                painter.drawText(all, Qt::AlignLeft | Qt::AlignBottom, qs(s.heading));
                return;
            case Line::Kind::Note:
                painter.setFont(info_);
                painter.drawText(all, Qt::AlignLeft | Qt::AlignVCenter, qs(s.note));
                return;
            case Line::Kind::Titles:
                paintCells(painter, layout, layout.bold, s.table.titles, y, h);
                // The rule under the titles spans only the table's width, not the whole page.
                painter.drawLine(QPointF(0, y + h), QPointF(total(layout), y + h));
                return;
            case Line::Kind::Row:
                // Odd row numbers are shaded; numbering runs through the whole table, so the
                // stripes continue across page breaks.
                if (line.index % 2 == 1) painter.fillRect(QRectF(0, y, total(layout), h), kShade);
                paintCells(painter, layout, layout.body,
                           s.table.rows[static_cast<std::size_t>(line.index)], y, h);
                return;
            case Line::Kind::Fields:
                paintFields(painter, layout, s, line.index, y, h);
                return;
        }
    }

    void paintCells(QPainter& painter, const SectionLayout& layout, const QFont& font,
                    const std::vector<std::string>& cells, double y, double h) const {
        painter.setFont(font);
        const QFontMetricsF metrics(font, &device_);
        double x = 0;
        for (std::size_t c = 0; c < layout.widths.size() && c < cells.size(); ++c) {
            // Each cell's text has a pad on both sides and is cut with an ellipsis at that width.
            const double w = layout.widths[c] - 2 * pad();
            painter.drawText(QRectF(x + pad(), y, w, h), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(qs(cells[c]), Qt::ElideRight, w));
            x += layout.widths[c];
        }
    }

    // Labelled values side by side: the label, then its value in bold at the cell's end.
    void paintFields(QPainter& painter, const SectionLayout& layout, const SheetSection& s,
                     int first, double y, double h) const {
        const double cell = width_ / kFieldColumns;
        const QFontMetricsF plain(layout.body, &device_);
        const QFontMetricsF bold(layout.bold, &device_);
        // Every second fields line is shaded, counted by group: first index 4 is group 1 and
        // shaded, while 0 and 8 are not.
        if ((first / kFieldColumns) % 2 == 1) painter.fillRect(QRectF(0, y, width_, h), kShade);
        for (int k = 0; k < kFieldColumns; ++k) {
            const auto i = static_cast<std::size_t>(first + k);
            if (i >= s.fields.size()) break;
            const double x = k * cell + pad();
            const double w = cell - 3 * pad();
            // The value may use at most half the cell; the label gets the rest, less the value's
            // actual width and one pad.
            const QString value = bold.elidedText(qs(s.fields[i].second), Qt::ElideRight, w / 2);
            const double valueWidth = bold.horizontalAdvance(value);
            painter.setFont(layout.bold);
            painter.drawText(QRectF(x, y, w, h), Qt::AlignRight | Qt::AlignVCenter, value);
            painter.setFont(layout.body);
            painter.drawText(
                QRectF(x, y, w - valueWidth - pad(), h), Qt::AlignLeft | Qt::AlignVCenter,
                plain.elidedText(qs(s.fields[i].first), Qt::ElideRight, w - valueWidth - pad()));
        }
    }

    static inline const QColor kShade{0xEE, 0xEE, 0xEE};

    const Sheet& sheet_;
    QPaintDevice& device_;
    double width_;
    double height_;
    QFont title_;
    QFont info_;
    QFont heading_;
    std::vector<SectionLayout> sections_;
    std::vector<std::vector<Line>> pages_;
};

}  // namespace

// Margins are 10 mm on each side; the layout measures the page inside them.
void setUpPage(QPagedPaintDevice& device, Paper paper) {
    device.setPageLayout(
        QPageLayout(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                    QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

int paintSheet(const Sheet& sheet, QPagedPaintDevice& device) {
    // The layout is built before the painter begins, and ended painting happens before the page
    // count is returned.
    const SheetLayout layout(sheet, device);
    QPainter painter(&device);
    layout.paint(painter, device);
    painter.end();
    return layout.pages();
}

QByteArray sheetPdf(const Sheet& sheet, Paper paper, int* pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this block only, so it is gone before the buffer's bytes are
        // returned.
        QPdfWriter writer(&buffer);
        // At 300 dpi, device units are 1/300 inch; the fonts and widths are measured against this
        // device, so they scale with it.
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Tarvo CPS"));
        writer.setTitle(qs(sheet.title));
        setUpPage(writer, paper);
        const int n = paintSheet(sheet, writer);
        if (pages) *pages = n;
    }
    return bytes;
}

}  // namespace tarvo::print
