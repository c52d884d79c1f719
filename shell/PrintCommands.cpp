// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/PrintCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <QTextOption>
#include <array>

#include "database/ModelImage.h"
#include "database/Texts.h"
#include "shell/PrintedLists.h"
#include "shell/ShellDialogs.h"
#include "shell/Document.h"
#include "text/CodePageTextCodec.h"

namespace sonvik {
namespace {

// Where the columns No., Name, Satellite, Frequency and Service ID start, as
// parts of the width; the last stop is the right edge.
constexpr std::array<qreal, 6> kColumnStops = {0.0, 0.08, 0.42, 0.72, 0.88, 1.0};
// Prints the document's lists with Qt's painter. PaintDocument decodes the database with the
// document's code page through GatherPrintedLists. PaintLists measures the page and line height,
// asks PlanPages how many lines go on each page, and has PagePainter draw the header, each planned
// line one line-height lower than the last, and the footer. Print, Preview and PageSetup share one
// lazily made QPrinter, so page settings carry over between them. The six stops give five columns.
constexpr int kColumns = static_cast<int>(kColumnStops.size()) - 1;

// The same font draws the body and measures the line height in PaintLists, so the two agree.
QFont BodyFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    return font;
}

// Keeps references to the painter and the lists, which must outlive it; coordinates are device
// pixels within the page's paint rect.
class PagePainter {
public:
    // A quarter line of padding is trimmed from each side of every cell.
    PagePainter(QPainter& painter, const PrintedLists& lists, QSizeF page, qreal line)
        : painter_(painter),
          lists_(lists),
          page_(page),
          line_(line),
          padding_(line / 4),
          body_(BodyFont()),
          bold_(body_) {
        bold_.setBold(true);
    }

    void Header(const QString& title) {
        painter_.setFont(bold_);
        painter_.drawText(QRectF(0, 0, page_.width(), line_), title,
                          QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
        // The rule lies between the title line and the body, which starts at two lines.
        Rule(line_ * 1.5);
    }

    void Footer(int page, int pages) {
        painter_.setFont(body_);
        // The page number fills the last line of the paint rect.
        painter_.drawText(QRectF(0, page_.height() - line_, page_.width(), line_),
                          PrintCommands::tr("Page %1 of %2").arg(page).arg(pages),
                          QTextOption(Qt::AlignCenter));
    }

    void Line(const PrintedLine& line, qreal y) {
        // Every kind takes one line at `y`; kGap draws nothing and only takes the space.
        switch (line.kind) {
            case PrintedLine::kHeading:
                painter_.setFont(bold_);
                Cell(y, 0, ListTitle(line.list), Qt::AlignLeft, kColumns);
                return;
            case PrintedLine::kContinued:
                painter_.setFont(bold_);
                Cell(y, 0, PrintCommands::tr("%1 (continued)").arg(ListTitle(line.list)),
                     Qt::AlignLeft, kColumns);
                return;
            case PrintedLine::kColumns: {
                painter_.setFont(bold_);
                const QString titles[kColumns] = {
                    PrintCommands::tr("No."), PrintCommands::tr("Name"),
                    PrintCommands::tr("Satellite"), PrintCommands::tr("Frequency"),
                    PrintCommands::tr("Service ID")};
                for (int column = 0; column < kColumns; ++column) {
                    Cell(y, column, titles[column], Alignment(column));
                }
                // The rule underlines the column titles along the bottom of their line.
                Rule(y + line_);
                return;
            }
            case PrintedLine::kRow:
                Row(line, y);
                return;
            case PrintedLine::kNoEntries:
                painter_.setFont(body_);
                // Starts under Name and spans to the right edge, leaving the No. column blank.
                Cell(y, 1, PrintCommands::tr("No entries."), Qt::AlignLeft, kColumns - 1);
                return;
            case PrintedLine::kGap:
                return;
        }
    }

private:
    static Qt::Alignment Alignment(int column) {
        // No. and Service ID are numbers, so they align right.
        return column == 0 || column == kColumns - 1 ? Qt::AlignRight : Qt::AlignLeft;
    }

    // An empty stored name falls back by position: 0 is the TV list, 1 the Radio list, any other a
    // favourite group, matching the order GatherPrintedLists builds.
    QString ListTitle(int list) const {
        const std::string& title = lists_.lists[static_cast<size_t>(list)].title;
        if (!title.empty()) return QString::fromStdString(title);
        if (list == 0) return PrintCommands::tr("TV List");
        if (list == 1) return PrintCommands::tr("Radio List");
        return PrintCommands::tr("Favourite Group");
    }

    void Row(const PrintedLine& line, qreal y) {
        painter_.setFont(body_);
        // The row number counts from 1 and prints even for an entry with no program.
        Cell(y, 0, QString::number(line.row + 1), Alignment(0));
        const int program =
            lists_.lists[static_cast<size_t>(line.list)].programs[static_cast<size_t>(line.row)];
        if (program < 0) return;  // an entry naming no program in use
        const PrintedProgram& p = lists_.programs[static_cast<size_t>(program)];
        // Pointers in the order of columns 1 to 4, so `cells[column - 1]` matches the column.
        const std::string* cells[] = {&p.name, &p.satellite, &p.frequency, &p.serviceId};
        for (int column = 1; column < kColumns; ++column) {
            Cell(y, column, QString::fromStdString(*cells[column - 1]), Alignment(column));
        }
    }

    // Text in columns [column, column + span), cut with "..." when too long.
    void Cell(qreal y, int column, const QString& text, Qt::Alignment align, int span = 1) {
        // With stops 0.08 to 0.42 on a width of 1000 and a padding of 10, left is 90, right is
        // 410, and the cell is 320 wide.
        const qreal left = kColumnStops[static_cast<size_t>(column)] * page_.width() + padding_;
        const qreal right =
            kColumnStops[static_cast<size_t>(column + span)] * page_.width() - padding_;
        const QRectF rect(left, y, right - left, line_);
        painter_.drawText(
            rect,
            painter_.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(rect.width())),
            QTextOption(align | Qt::AlignVCenter));
    }

    void Rule(qreal y) { painter_.drawLine(QPointF(0, y), QPointF(page_.width(), y)); }

    QPainter& painter_;
    const PrintedLists& lists_;
    QSizeF page_;
    qreal line_;
    qreal padding_;
    QFont body_;
    QFont bold_;
};

}  // namespace

PrintCommands::PrintCommands(Document& doc, QMainWindow* frame) : doc_(doc), frame_(frame) {}

PrintCommands::~PrintCommands() = default;

QPrinter& PrintCommands::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool PrintCommands::CheckLoaded() const {
    if (doc_.database().databaseLoaded) return true;
    ShellMessageBox::Information(frame_, tr("No database is loaded: there is nothing to print."));
    return false;
}

QString PrintCommands::Title() const {
    return doc_.title() + QStringLiteral(" - ") +
           QCoreApplication::translate(kTextContext, ModelName(doc_.database().activeModel));
}

int PrintCommands::PaintLists(QPrinter& printer, const PrintedLists& lists, const QString& title) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // Measured on the printer device so the height is in its pixels, plus a quarter for spacing.
    const qreal line = QFontMetricsF(BodyFont(), &printer).height() * 1.25;
    // The title and a gap above the body, a gap and the page number below it.
    const qreal top = 2 * line;
    // Four lines are kept for the title, the gap and the footer; a page of 6000 with a line of 100
    // gives (6000 - 400) / 100 = 56 body lines.
    const int linesPerPage = static_cast<int>((page.height() - 4 * line) / line);
    const std::vector<PrintedPage> pages = PlanPages(lists.lists, linesPerPage);

    PagePainter paint(painter, lists, page, line);
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        // Each page after the first needs newPage; a failure returns 0.
        if (p > 0 && !printer.newPage()) return 0;
        paint.Header(title);
        qreal y = top;
        for (const PrintedLine& printed : pages[static_cast<size_t>(p)]) {
            paint.Line(printed, y);
            y += line;
        }
        paint.Footer(p + 1, count);
    }
    // The count is returned only if the painter ends cleanly.
    return painter.end() ? count : 0;
}

int PrintCommands::PaintDocument(QPrinter& printer) const {
    const CodePageTextCodec codec(&doc_.core().codePage());
    return PaintLists(printer, GatherPrintedLists(doc_.database(), codec), Title());
}

void PrintCommands::Print() {
    if (!CheckLoaded()) return;
    QPrinter& target = printer();
    target.setDocName(Title());
    if (!ShellPrintDialog::Print(target, frame_)) return;
    const int pages = PaintDocument(target);
    // 0 covers a painter that would not begin, a page that would not start, or an end that failed.
    if (pages == 0) {
        ShellMessageBox::Information(frame_,
                                     tr("The lists could not be printed: the printer did not "
                                        "start."));
        return;
    }
    frame_->statusBar()->showMessage(tr("%n pages printed.", nullptr, pages));
}

void PrintCommands::Preview() {
    if (!CheckLoaded()) return;
    QPrinter& target = printer();
    target.setDocName(Title());
    // The preview calls back each time it needs pages, and the page count is dropped.
    ShellPrintDialog::Preview(target, frame_, [this](QPrinter* shown) { PaintDocument(*shown); });
}

void PrintCommands::PageSetup() {
    ShellPrintDialog::PageSetup(printer(), frame_);
}

}  // namespace sonvik
