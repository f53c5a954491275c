#pragma once

// The page "Угол и скорость" beside the journal, the chart, the comparison
// and the exact solution: range (or flight time, or apex height) against
// the launch angle, or against the launch speed, for the program's model
// (each point a speed-mode run) and for the round body (the closed form),
// with the best angle of each curve and the current value marked; below
// it, the family of paths for a handful of angles (or speeds).
//
// Data flow: the window's field texts → checked for numbers as a run checks
// them (the one message and the pink field) → the sweep (src/runs), computed
// on the thread pool as a long run (progress, cancel, run controls disabled)
// → the plots (Qt Charts) → a PNG of the plots, the CSV to a file or the
// clipboard, the same CSV as `ballistics sweep`.

#include <QWidget>
#include <optional>

#include "FileDialogs.h"
#include "Sweep.h"
#include "SweepPlots.h"

class QAction;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class TPageHost;

class TSweepPage : public QWidget {
    Q_OBJECT

public:
    static QString Title();

    explicit TSweepPage(TPageHost& host);

    // "Построить": checks the fields and starts the sweep.
    void ComputeSweep();
    void CopyTable() const;
    void SaveTable();
    void SaveImage();
    // The plots as one picture at the screen's resolution.
    QImage PlotsImage() const;

    const std::optional<TSweep>& Sweep() const { return sweep; }

    QComboBox* Over;
    QComboBox* Quantity;
    QPushButton* ComputeButton;
    QPushButton* ResetZoomButton;
    QPushButton* CopyButton;
    QPushButton* SaveButton;
    QPushButton* ImageButton;
    QLabel* Status;
    QChartView* CurvesView;
    QChartView* PathsView;
    QAction* ComputeAction;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowSweep(TSweep computed, Real current);
    void DrawCurves();
    void DrawPaths();
    void ApplyTheme();
    void SetRunning(bool running);

    TPageHost& host;
    std::optional<TSweep> sweep;
    Real currentValue = 0; // the angle or speed of the fields when the sweep began
    TFileDialog csvDialog;
    TFileDialog imageDialog;
};
