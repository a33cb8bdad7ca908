// The look of the two result tables listIncoming and listOutgoing: a report-style list with
// grid lines, whole-row single selection, no editing, no header row and no border, in the
// window's 11-pixel font, with the five fixed column widths.
#pragma once

#include <QTableView>

namespace linkvane {

class ResultTableModel;

// QTableView rather than QTreeView: it draws the grid lines itself, and with fixed row heights
// it scrolls and paints 100,000 rows as quickly.
class ResultView : public QTableView {
  Q_OBJECT

 public:
  explicit ResultView(QWidget* parent = nullptr);

  // Sets the model and the column widths (which depend on the model's columns).
  void SetResultModel(ResultTableModel* model);
};

}  // namespace linkvane
