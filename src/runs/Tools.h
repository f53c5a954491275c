#pragma once

// Input checks, number texts and journal lines shared by the runs; the file
// dialog routines of the journal commands; the rotated font of the chart.

#include <QString>
#include <QStringList>

#include "Real.h"

class QLineEdit;
class QPlainTextEdit;
class TCanvas;

// Background of a field whose text is not a number.
inline constexpr int ErrorColorRed = 240, ErrorColorGreen = 200, ErrorColorBlue = 200;

// Number text with the separator of the user's locale, read at each call.
QString NumberText(Real value);
// Reads a typed number with the user's locale separator.
bool TextToNumber(const QString& text, Real& value);

bool EditToFloat(QLineEdit* edit, Real& value);
Real RangeCheck(QLineEdit* edit, const QString& caption, Real low, Real high, Real value);
void JournalAdd(QPlainTextEdit* journal, const QString& line);
void JournalAddValue(QPlainTextEdit* journal, const QString& caption, Real value);

// The journal's separator: 40 minus signs.
QString SeparatorLine();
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
