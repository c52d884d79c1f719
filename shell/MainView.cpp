// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/MainView.h"

#include <QFontMetrics>
#include <algorithm>

#include "shell/Sheet.h"
#include "ui/logic/CommandIds.h"
#include "ui_MainView.h"

namespace sonvik {

MainView::MainView(Document& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), ui_(std::make_unique<Ui::MainView>()) {
    ui_->setupUi(this);
    ui_->placeholder->setProperty(cmd::kControlProperty, cmd::kPlaceholder);
    resize(FormSize());
    LayOut();
}

QSize MainView::minimumSizeHint() const {
    // The form's margins around what the pages need, which may be less than
    // the form: a window on a small screen keeps every control in sight
    // without scrolling.
    const QPoint placeholder = DialogUnits(430, 400);
    const QSize margins = FormSize() - QSize(placeholder.x(), placeholder.y());
    return margins + (sheet_ ? sheet_->minimumSizeHint() : QSize(0, 0));
}

void MainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void MainView::LayOut() {
    // The form's layout in dialog units, so it scales with the font: the
    // placeholder at (6, 7), 430 x 400 in a form of 443 x 414, and whatever
    // the view has beyond the form.
    const QPoint origin = DialogUnits(6, 7);
    const QPoint placeholder = DialogUnits(430, 400);
    const QSize extra = size() - FormSize();
    const QSize hosted(std::max(0, placeholder.x() + extra.width()),
                       std::max(0, placeholder.y() + extra.height()));
    ui_->placeholder->setGeometry(QRect(origin, hosted));
    if (sheet_) sheet_->setGeometry(0, 0, hosted.width(), hosted.height());
}

MainView::~MainView() = default;

QWidget* MainView::placeholder() const {
    return ui_->placeholder;
}

QPoint MainView::DialogUnits(int x, int y) const {
    // A dialog unit is a quarter of the average character width across and
    // an eighth of the character height down.
    // The width is the Latin letters' when they are narrower than the font's
    // own average: a CJK font counts its full-width ideographs in that one,
    // which doubles a form made for Latin text.
    const QFontMetrics metrics(font());
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int letters = (metrics.horizontalAdvance(kLetters) + 26) / 52;
    const int baseX = std::max(1, std::min(metrics.averageCharWidth(), letters));
    const int baseY = std::max(1, metrics.height());
    return {x * baseX / 4, y * baseY / 8};
}

QSize MainView::FormSize() const {
    const QPoint size = DialogUnits(443, 414);
    return {size.x(), size.y()};
}

void MainView::RebuildSheet() {
    QWidget* host = ui_->placeholder;
    if (sheet_) {
        delete sheet_;
        sheet_ = nullptr;
    }
    sheet_ = new Sheet(doc_, host);
    sheet_->setGeometry(0, 0, host->width(), host->height());
    // Visit both pages so each has laid itself out before the user sees it.
    sheet_->setCurrentIndex(0);
    sheet_->setCurrentIndex(1);
    sheet_->setCurrentIndex(0);
    sheet_->show();
    updateGeometry();
}

}  // namespace sonvik
