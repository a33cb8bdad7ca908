// ResultTableModel: the Qt item model over one core ResultTable. It listens to the table, so
// rows appear and cells fill in while the search appends them; the table stays the one place
// that holds the rows.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "results/table.h"

namespace linkvane {

class ResultTableModel : public QAbstractTableModel, private ResultTableListener {
  Q_OBJECT

 public:
  // Becomes the table's listener for the model's lifetime; the table must outlive the model.
  explicit ResultTableModel(ResultTable& table, QObject* parent = nullptr);
  ~ResultTableModel() override;

  ResultTable& Table() { return table_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  void BeforeClear() override;
  void AfterClear() override;
  void BeforeAppendRow(std::size_t index) override;
  void AfterAppendRow(std::size_t index) override;
  void CellAppended(std::size_t rowIndex, std::size_t cellIndex) override;
  void BeforeSort() override;
  void AfterSort() override;

  ResultTable& table_;
  // Kept across a sort: the persistent indexes and the rows they stood on.
  QModelIndexList sortedIndexes_;
  std::vector<ResultTable::RowId> sortedRows_;
};

}  // namespace linkvane
