#pragma once

// Input checks, number texts and journal lines shared by the runs; the file
// dialog routines of the journal commands; the rotated font of the chart.

#include <QString>
#include <QStringList>

#include "Real.h"
#include "RunChecks.h"

class QLineEdit;
class QPlainTextEdit;
class TCanvas;

// Background of a field whose text is not a number.
inline constexpr int ErrorColorRed = 240, ErrorColorGreen = 200, ErrorColorBlue = 200;

// Reads the field's text as a number; see ShowFieldRead for the field.
bool EditToFloat(QLineEdit* edit, Real& value);
// A field that holds a number gets its normal colour; one that does not is
// coloured pink and the user is told so.
void ShowFieldRead(QLineEdit* edit, bool isNumber);
// The value held in [low, high]; a correction is shown (ShowCorrection).
Real RangeCheck(QLineEdit* edit, const QString& caption, Real low, Real high, Real value);
// Shows the five-line notice of a corrected value, then writes the shown
// value into the field.
void ShowCorrection(QLineEdit* edit, const QString& message, Real shown);
void JournalAdd(QPlainTextEdit* journal, const QString& line);
void JournalAddValue(QPlainTextEdit* journal, const QString& caption, Real value);

// The text with CR LF and every lone CR turned into '\n'.
QString WithLineFeeds(QString text);
// The memo's text exactly as it holds it, with '\n' as the only line break.
QString JournalText(const QPlainTextEdit* journal);
// The journal's lines as the user sees them; the empty line after the last
// line break (where the caret stands) is not one of them.
QStringList JournalLines(const QPlainTextEdit* journal);

// The file dialog of the program: its filter is set by the routines below.
struct TFileDialog {
    QString Filter;
};

void ExecuteOpenDialog(
    TFileDialog& dialog, const QString& description, const QString& extension, QString& fileName);
void ExecuteSaveDialog(
    TFileDialog& dialog, const QString& description, const QString& extension, QString& fileName);

// Gives the canvas a font of the given cell height in pixels, rotated
// counter-clockwise by angle degrees, until its next font change.
void SetRotatedFont(TCanvas& canvas, int height, const QString& face, float angle);
