#pragma once

// The page "Точное решение" beside the journal, the chart and the
// comparison: after every speed-mode and distance-mode run, the run's
// journalled numbers beside the same model solved exactly and the flight
// over a round body of the same mass and radius, the differences in percent
// of the journalled values, the cheapest hop over the round body's range,
// the speeds that reach a requested range, and a picture of both paths.
//
// Data flow: the run's report, as the window shows it → CompareWithExact
// (src/runs) → the table, the texts and the picture → the clipboard or a
// CSV file, the same CSV as `ballistics exact`.

#include <QWidget>
#include <optional>

#include "ExactComparison.h"
#include "FileDialogs.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TExactPicture;

class TExactPage : public QWidget {
    Q_OBJECT

public:
    enum TColumn {
        QuantityColumn,
        JournalledColumn,
        ModelColumn,
        RoundBodyColumn,
        ModelDifferenceColumn,
        RoundBodyDifferenceColumn,
        ColumnCount
    };

    static QString Title();
    // A difference in percent as the table shows it: fixed notation, the
    // same number of decimals in every row, the locale's separator.
    static QString PercentText(Real percent);

    explicit TExactPage(QWidget* parent = nullptr);

    // Fills the page from a run's report; a failed, escaping or cancelled
    // run shows why instead of numbers.
    void ShowRun(const TRunReport& report, TRunMode mode, const TLaunchSite& site);

    // "Копировать": the comparison as CSV to the clipboard.
    void CopyTable() const;
    // "Сохранить CSV…": the same to a file chosen in the save dialog.
    void SaveTable();

    // The comparison shown, if any.
    const std::optional<TExactComparison>& Comparison() const { return comparison; }

    QLabel* Status;
    QTableWidget* Table;
    QLabel* Hop;
    QLabel* SpeedsForRange;
    TExactPicture* Picture;
    QPushButton* CopyButton;
    QPushButton* SaveButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNumbers(const TExactComparison& shown);
    void ShowHop(const TExactComparison& shown);
    void ShowNothing(const QString& why);
    // The table at the width it has: the numbers' columns to their texts,
    // the quantities' in the rest, every row in sight, a tool tip on each
    // cell whose text is cut.
    void FitTable();
    void FitColumns();
    void FitTableHeight();
    void MarkCutCells();

    std::optional<TExactComparison> comparison;
    TFileDialog saveDialog;
    int fittedWidth = -1;
    bool fitting = false;
};
