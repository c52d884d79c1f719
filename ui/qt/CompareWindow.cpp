// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/CompareWindow.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include "ui/qt/QtControls.h"
#include "ui_CompareWindow.h"

namespace sonvik {
namespace {

using Kind = CompareLogic::Kind;

// An index's internal id says its level: 0 a section; 1 to 63 an item of
// section id - 1; from 64 a detail, of item (id >> 6) - 1 of section (id & 63) - 1.
constexpr quintptr kSectionBits = 6;
// The low six bits hold section + 1 and the bits above hold item + 1. For example, detail row 1 of
// item 4 of section 2 has id (5 << 6) | 3 = 323; then 323 & 63 = 3 and 323 >> 6 = 5 give back
// section 2 and item 4.
constexpr quintptr kSectionMask = (quintptr{1} << kSectionBits) - 1;
// 3 + kMaxGroups must stay below the mask so that section + 1 always fits in the low bits and
// never reaches the item bits.
static_assert(3 + kMaxGroups < kSectionMask, "every section has an id");

// Colours dark enough to read on a light background; the sign says the same.
QColor KindColor(Kind kind) {
    switch (kind) {
        case Kind::kAdded:
            return {0x1a, 0x7f, 0x37};
        case Kind::kRemoved:
            return {0xcf, 0x22, 0x2e};
        case Kind::kChanged:
            return {0x9a, 0x67, 0x00};
        case Kind::kMoved:
            return {0x09, 0x69, 0xda};
    }
    // Reached only for a value outside the four kinds, which gets a default QColor.
    return {};
}

QString KindName(Kind kind) {
    switch (kind) {
        case Kind::kAdded:
            return CompareWindow::tr("Added");
        case Kind::kRemoved:
            return CompareWindow::tr("Removed");
        case Kind::kChanged:
            return CompareWindow::tr("Changed");
        case Kind::kMoved:
            return CompareWindow::tr("Moved");
    }
    return {};
}

}  // namespace

CompareTreeModel::CompareTreeModel(const CompareLogic& logic, QObject* parent)
    : QAbstractItemModel(parent), logic_(logic) {
    Reset();
}

// sections_ maps each row to the index of its section in the logic, so hidden sections take no
// row. For example, visibility {yes, no, yes} gives {0, 2}. The begin/end reset pair makes views
// drop indexes whose ids may no longer match.
void CompareTreeModel::Reset() {
    beginResetModel();
    sections_.clear();
    const std::vector<CompareLogic::Section>& sections = logic_.sections();
    for (size_t s = 0; s < sections.size(); ++s) {
        if (sections[s].visible) sections_.push_back(static_cast<int>(s));
    }
    endResetModel();
}

// Nothing is looked up here; a row's place comes only from its own row and the parent chain packed
// into its id.
CompareTreeModel::Place CompareTreeModel::PlaceOf(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    const quintptr id = index.internalId();
    if (id == 0) return {index.row(), -1, -1};
    if (id <= kSectionMask) return {static_cast<int>(id) - 1, index.row(), -1};
    return {static_cast<int>(id & kSectionMask) - 1, static_cast<int>(id >> kSectionBits) - 1,
            index.row()};
}

// Gives null for a place out of range. place.item is a position in section.shown, which holds
// indexes into section.items, so items that are filtered out take no row.
const CompareLogic::Item* CompareTreeModel::ItemAt(const Place& place) const {
    if (place.section < 0 || place.section >= static_cast<int>(sections_.size())) return nullptr;
    const CompareLogic::Section& section =
        logic_.sections()[static_cast<size_t>(sections_[static_cast<size_t>(place.section)])];
    if (place.item < 0 || place.item >= static_cast<int>(section.shown.size())) return nullptr;
    return &section.items[static_cast<size_t>(section.shown[static_cast<size_t>(place.item)])];
}

// A detail resolves to its item, so activating a detail line targets the same record as its item.
// A section gives a default-constructed target.
RecordTarget CompareTreeModel::TargetOf(const QModelIndex& index) const {
    const CompareLogic::Item* item = ItemAt(PlaceOf(index));
    return item ? item->target : RecordTarget{};
}

// Rows past rowCount are rejected, so no id is created for a row that does not exist. Top-level
// rows get id 0, a section's children get section + 1, and an item's children get the packed pair.
QModelIndex CompareTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0 || row >= rowCount(parent)) return {};
    const Place p = PlaceOf(parent);
    if (!parent.isValid()) return createIndex(row, 0, quintptr{0});
    if (p.item < 0) return createIndex(row, 0, static_cast<quintptr>(p.section) + 1);
    return createIndex(row, 0,
                       ((static_cast<quintptr>(p.item) + 1) << kSectionBits) |
                           (static_cast<quintptr>(p.section) + 1));
}

// Sections have no parent. An item's parent is its section's row with id 0, and a detail's parent
// is its item's row with the section's id.
QModelIndex CompareTreeModel::parent(const QModelIndex& index) const {
    const Place p = PlaceOf(index);
    if (!index.isValid() || p.item < 0) return {};
    if (p.detail < 0) return createIndex(p.section, 0, quintptr{0});
    return createIndex(p.item, 0, static_cast<quintptr>(p.section) + 1);
}

// Only column 0 has children, and details have none.
int CompareTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(sections_.size());
    if (parent.column() != 0) return 0;
    const Place p = PlaceOf(parent);
    if (p.detail >= 0) return 0;
    if (p.item < 0) {
        if (p.section >= static_cast<int>(sections_.size())) return 0;
        return static_cast<int>(
            logic_.sections()[static_cast<size_t>(sections_[static_cast<size_t>(p.section)])]
                .shown.size());
    }
    const CompareLogic::Item* item = ItemAt(p);
    return item ? static_cast<int>(item->details.size()) : 0;
}

int CompareTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

// A section shows its title and the count of its shown items in bold, for example "Title (3)";
// items and details show their own text.
QVariant CompareTreeModel::data(const QModelIndex& index, int role) const {
    const Place p = PlaceOf(index);
    if (p.item < 0) {
        if (p.section < 0 || p.section >= static_cast<int>(sections_.size())) return {};
        const CompareLogic::Section& section =
            logic_.sections()[static_cast<size_t>(sections_[static_cast<size_t>(p.section)])];
        if (role == Qt::DisplayRole) {
            return QStringLiteral("%1 (%2)")
                .arg(ToQString(section.title))
                .arg(section.shown.size());
        }
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    const CompareLogic::Item* item = ItemAt(p);
    if (!item) return {};
    const QString text =
        ToQString(p.detail < 0 ? item->text : item->details[static_cast<size_t>(p.detail)]);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return text;
        case Qt::ForegroundRole:
            // Only item rows are coloured by kind; details keep the default colour.
            return p.detail < 0 ? QVariant(QBrush(KindColor(item->kind))) : QVariant();
        // A screen reader says the kind in words rather than its sign.
        case Qt::AccessibleTextRole:
            // The kind name takes the place of the text's first two characters.
            return p.detail < 0 ? KindName(item->kind) + QStringLiteral(": ") + text.mid(2) : text;
        default:
            return {};
    }
}

// logic_ is built on *codec_, so codec_ must be declared before logic_ to be initialised first.
CompareWindow::CompareWindow(std::unique_ptr<const TextCodec> codec,
                             CompareLogic::DocumentSide documentSide, QWidget* parent)
    : QWidget(parent, Qt::Window),
      codec_(std::move(codec)),
      logic_(*codec_, documentSide),
      ui_(std::make_unique<Ui::CompareWindow>()) {
    ui_->setupUi(this);
    // Parented to the window, so Qt deletes the model along with it.
    model_ = new CompareTreeModel(logic_, this);
    ui_->differencesTree->setModel(model_);
    // Every change to the filter text rebuilds the whole tree through Show.
    connect(ui_->filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        logic_.SetFilter(text.toStdString());
        Show();
    });
    connect(ui_->differencesTree, &QTreeView::activated, this, [this](const QModelIndex& index) {
        const RecordTarget target = model_->TargetOf(index);
        // Activating a section, or any index without a record, emits nothing.
        if (target.what != RecordTarget::What::kNone) emit targetActivated(target);
    });
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::Compare(const ChannelDatabase& a, const ChannelDatabase& b) {
    // Compared again after an edit, the tree stays where the user scrolled it.
    QScrollBar* scroll = ui_->differencesTree->verticalScrollBar();
    const int scrolled = scroll->value();
    logic_.Compare(a, b);
    Show();
    // Restored only after Show, since the model reset and expandAll move the scroll bar.
    scroll->setValue(scrolled);
}

void CompareWindow::Show() {
    model_->Reset();
    // A model reset leaves every row collapsed, so the tree is expanded again after each one.
    ui_->differencesTree->expandAll();
    ui_->summaryLabel->setText(ToQString(logic_.summary()));
}

QTreeView* CompareWindow::tree() const {
    return ui_->differencesTree;
}

QLineEdit* CompareWindow::filterField() const {
    return ui_->filterEdit;
}

QString CompareWindow::summary() const {
    return ui_->summaryLabel->text();
}

}  // namespace sonvik
