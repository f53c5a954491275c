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

private:
    void ShowNumbers(const TExactComparison& shown);
    void ShowNothing(const QString& why);
    void FitTableHeight();

    std::optional<TExactComparison> comparison;
    TFileDialog saveDialog;
};
