#pragma once

// The main window. Data flow of a run: the input fields are read into the
// one flight record Flight, the engine integrates or searches on it, and the
// run writes the journal MemReport and has Graph draw the chart from Flight.
//
// The controls come from MAIN.ui (members of Ui::TForm1); the event handlers
// are here and in MAIN.cpp; the calculation methods live in src/runs.

#include <QWidget>

#include "CalcAsteroid.h"
#include "Tools.h"
#include "ui_MAIN.h"

class TAstGraph;

// The one flight record of the program.
extern TVtoH Flight;
// The one chart object, bound to Img1 and Flight while the window exists.
extern TAstGraph* Graph;

// Gives the window's font face, rarely installed outside Windows, faces with
// Cyrillic that are, and makes the chart's face known (ChartFaces.h);
// called once before the window is made.
void SubstituteWindowFonts();

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr); // FormCreate
    ~TForm1() override;                         // FormDestroy

    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;

    void ClearResults();
    void FillBodyList();

    // Calculation methods (src/runs).
    void CalcBodyParameters();
    void RunSpeedMode();
    void RunDistanceMode();

public slots:
    void cbbAstClick();
    void btnRunSpeedClick();
    void btnRunDistClick();
    void btnRepClearClick();
    void btnRepOpenClick();
    void btnRepSaveClick();

private:
    void FormCreate();
    void FormDestroy();

    void ShowBody(int index);
    void StartJournal();
    void LoadJournal(const QString& fileName);
    void SaveJournal(const QString& fileName);
};
