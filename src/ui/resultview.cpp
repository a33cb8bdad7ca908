// ResultView: the display properties of a result table.
#include "ui/resultview.h"

#include <QHeaderView>

#include "results/table.h"
#include "ui/fonts.h"
#include "ui/resulttablemodel.h"

namespace linkvane {

namespace {
// A report-style list row in an 11-pixel font: the text with a pixel of room above and below,
// plus the grid line.
constexpr int RowHeight = 15;
}  // namespace

ResultView::ResultView(QWidget* parent) : QTableView(parent) {
  setFont(ProgramFont(11));
  setFrameShape(QFrame::NoFrame);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  setCornerButtonEnabled(false);
  setSortingEnabled(false);  // sorting comes only from the click areas over the titles
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Fixed heights let the view place 100,000 rows without measuring any of them.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(RowHeight);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setMinimumSectionSize(1);
}

void ResultView::SetResultModel(ResultTableModel* model) {
  setModel(model);
  for (std::size_t column = 0; column < ResultColumns.size(); ++column)
    setColumnWidth(static_cast<int>(column), ResultColumns[column].width);
}

}  // namespace linkvane
