// ResultTableModel: the core table's changes turned into the item model's signals.
#include "ui/resulttablemodel.h"

#include "ui/lkvform_text.h"

namespace linkvane {

// Puts a Qt item model over a core table without copying it: reads go to the table on demand, and
// the table's callbacks become the model's signals. Each Before call must be followed by its After
// call with the table changing in between, because views rely on that pairing to keep their row
// counts and selections right. A sort also parks the persistent indexes and their row handles in
// two members from BeforeSort to AfterSort.
ResultTableModel::ResultTableModel(ResultTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  table_.SetListener(this);
}

ResultTableModel::~ResultTableModel() {
  table_.SetListener(nullptr);
}

int ResultTableModel::rowCount(const QModelIndex& parent) const {
  // Rows have no children, so a valid parent counts zero; calls without an argument ask about the
  // root.
  return parent.isValid() ? 0 : static_cast<int>(table_.Count());
}

int ResultTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(ColumnCount);
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  switch (role) {
    case Qt::DisplayRole: {
      const ResultRow& row = table_.Row(static_cast<std::size_t>(index.row()));
      return DisplayText(row.Column(ResultColumns[static_cast<std::size_t>(index.column())].code));
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
      return {};
  }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The views show no header (the titles are in the window's picture); captions are still
  // offered for accessibility and for anything that asks.
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
    return {};
  return QString::fromLatin1(ResultColumns[static_cast<std::size_t>(section)].caption);
}

Qt::ItemFlags ResultTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ResultTableModel::BeforeClear() {
  beginResetModel();
}

void ResultTableModel::AfterClear() {
  endResetModel();
}

void ResultTableModel::BeforeAppendRow(std::size_t index) {
  // First and last are equal because one row is inserted; this must run while rowCount() still
  // gives the old count.
  beginInsertRows(QModelIndex(), static_cast<int>(index), static_cast<int>(index));
}

void ResultTableModel::AfterAppendRow(std::size_t) {
  endInsertRows();
}

void ResultTableModel::CellAppended(std::size_t rowIndex, std::size_t cellIndex) {
  // Appended cells start at view column 1: cellIndex 0 refreshes column 1, cellIndex 3 refreshes
  // column 4.
  const QModelIndex cell = index(static_cast<int>(rowIndex), static_cast<int>(cellIndex) + 1);
  emit dataChanged(cell, cell, {Qt::DisplayRole});
}

// A sort is a layout change: the persistent indexes (the selection, the current row) follow
// their rows through it by row handle.
void ResultTableModel::BeforeSort() {
  emit layoutAboutToBeChanged();
  // Taken after the signal, since selection models may create persistent indexes in response to
  // it.
  sortedIndexes_ = persistentIndexList();
  sortedRows_.clear();
  for (const QModelIndex& index : sortedIndexes_)
    sortedRows_.push_back(table_.IdAt(static_cast<std::size_t>(index.row())));
}

void ResultTableModel::AfterSort() {
  QModelIndexList moved;
  moved.reserve(sortedIndexes_.size());
  for (qsizetype i = 0; i < sortedIndexes_.size(); ++i) {
    const std::size_t row = table_.IndexOf(sortedRows_[static_cast<std::size_t>(i)]);
    moved.push_back(index(static_cast<int>(row), sortedIndexes_[i].column()));
  }
  // The two lists match by position: an index on row 5, column 2 whose row sorts to the top
  // becomes row 0, column 2.
  changePersistentIndexList(sortedIndexes_, moved);
  sortedIndexes_.clear();
  sortedRows_.clear();
  emit layoutChanged();
}

}  // namespace linkvane
