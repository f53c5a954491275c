#pragma once

// A real main window, offscreen, with scripted dialogs, under a chosen
// decimal separator; and the journal read back as lines.

#include <QLocale>
#include <QPlainTextEdit>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "FakeDialogs.h"
#include "MAIN.h"

// The journal's lines, without the empty line after the last line break.
inline QStringList JournalLinesOf(const QPlainTextEdit* journal)
{
    QStringList lines = journal->toPlainText().split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

class RunTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(Comma() ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
        form = std::make_unique<TForm1>();
        openingLines = JournalLinesOf(form->MemReport).size();
    }
    void TearDown() override
    {
        form.reset();
        QLocale::setDefault(QLocale::system());
    }

    bool Comma() const { return GetParam(); }
    // A decimal text written with a point, in the separator of the test.
    QString Decimal(const char* text) const
    {
        QString s = QString::fromLatin1(text);
        return Comma() ? s.replace(u'.', u',') : s;
    }

    // The lines the last run appended after the journal's opening line.
    QStringList RunLines() const { return JournalLinesOf(form->MemReport).mid(openingLines); }

    TFakeDialogs dialogs;
    std::unique_ptr<TForm1> form;
    qsizetype openingLines = 0;
};

inline std::string SeparatorName(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "Comma" : "Point";
}
