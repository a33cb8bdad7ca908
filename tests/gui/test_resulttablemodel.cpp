// The item model over a result table, checked by QAbstractItemModelTester while rows and cells
// are appended, the table is sorted and cleared, and shown in a real view.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "ui/resulttablemodel.h"
#include "ui/resultview.h"

using namespace linkvane;

class TestResultTableModel : public QObject {
  Q_OBJECT

 private slots:
  void FollowsTheTable() {
    ResultTable table;
    ResultTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ResultView view;
    view.SetResultModel(&model);
    view.show();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(model.columnCount(), 5);
    const ResultTable::RowId first = table.AppendRow("www.b.example");
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("www.b.example"));
    QCOMPARE(model.index(0, 1).data().toString(), QString());  // not arrived yet
    table.AppendCell(first, "2");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toModelIndex(), model.index(0, 1));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("2"));

    const ResultTable::RowId second = table.AppendRow("www.a.example");
    view.selectRow(1);
    // A sort between two cells of a row: the later cells land on the row where it now stands.
    table.Sort([](const ResultRow& a, const ResultRow& b) { return CompareTextNoCase(a.link, b.link); });
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("www.a.example"));
    // The selection follows its row through the sort.
    QCOMPARE(view.selectionModel()->selectedRows().value(0).row(), 0);
    QCOMPARE(view.currentIndex().row(), 0);
    table.AppendCell(second, "1");
    table.AppendCell(second, "<b>owner@a.example</b>");
    QCOMPARE(changed.last().at(0).toModelIndex(), model.index(0, 2));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("<b>owner@a.example</b>"));  // as found

    QCOMPARE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable, Qt::ItemFlags());
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Alexa Rank"));
    table.Clear();
    QCOMPARE(model.rowCount(), 0);
    table.AppendRow("www.c.example");
    QCOMPARE(model.rowCount(), 1);
  }

  // Bytes that are not UTF-8 are still shown, one character each.
  void ShowsEveryByte() {
    ResultTable table;
    ResultTableModel model(table);
    table.AppendRow("caf\xe9.example");
    table.AppendRow("caf\xc3\xa9.example");
    QCOMPARE(model.index(0, 0).data().toString(), QString::fromUtf8("caf\xc3\xa9.example"));
    QCOMPARE(model.index(1, 0).data().toString(), QString::fromUtf8("caf\xc3\xa9.example"));
  }

  void ManyRows() {
    ResultTable table;
    ResultTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 300; ++i) {
      const ResultTable::RowId row = table.AppendRow("host" + std::to_string(i));
      table.AppendCell(row, std::to_string(300 - i));
    }
    table.Sort(
        [](const ResultRow& a, const ResultRow& b) { return CellNumber(a.Cell(0)) - CellNumber(b.Cell(0)); });
    QCOMPARE(model.rowCount(), 300);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("host299"));
  }
};

QTEST_MAIN(TestResultTableModel)
#include "test_resulttablemodel.moc"
