#pragma once

// The open and save dialogs of the journal and of the program's other files:
// the filter text, the extension a saved name gets, and the questions before
// a folder or an existing file would be written over.

#include <QString>

// The file dialog of the program: its filter is set by the routines below.
struct TFileDialog {
    QString Filter;
};

void ExecuteOpenDialog(
    TFileDialog& dialog, const QString& description, const QString& extension, QString& fileName);
void ExecuteSaveDialog(
    TFileDialog& dialog, const QString& description, const QString& extension, QString& fileName);
