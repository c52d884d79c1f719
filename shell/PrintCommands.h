// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// File -> "Print...", "Print Preview..." and "Print Setup...": the TV list,
// the Radio list and every favourite group as numbered tables, under a
// title with the file name and the model, with page numbers.
#include <QCoreApplication>
#include <QString>
#include <memory>

class QMainWindow;
class QPrinter;

namespace sonvik {

class Document;
struct PrintedLists;

class PrintCommands {
    Q_DECLARE_TR_FUNCTIONS(PrintCommands)
public:
    PrintCommands(Document& doc, QMainWindow* frame);
    ~PrintCommands();

    void Print();
    void Preview();
    // The page set-up holds for the prints and previews that follow.
    void PageSetup();

    // Paints the lists on `printer`, one page after another; the number of
    // pages, 0 when the printer could not start (nothing was printed).
    static int PaintLists(QPrinter& printer, const PrintedLists& lists, const QString& title);

private:
    bool CheckLoaded() const;
    // Made on first use: finding the printers can take a moment.
    QPrinter& printer();
    QString Title() const;
    int PaintDocument(QPrinter& printer) const;

    Document& doc_;
    QMainWindow* frame_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace sonvik
