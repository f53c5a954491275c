#pragma once

// A real main window, offscreen, with scripted dialogs, under a chosen
// decimal separator; and the journal read back as lines.

#include <QImage>
#include <QPlainTextEdit>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "FakeDialogs.h"
#include "JournalMemo.h"
#include "LocaleNumbers.h"
#include "MainWindow.h"
#include "QtPrinting.h"
#include "RunWaiting.h"
#include "ScopedLocale.h"

inline const QString Separator = QString(40, u'-');

inline bool AllPixelsAre(const QImage& image, QColor color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != color.rgb())
                return false;
    return true;
}

// A value line as the runs write it.
inline QString Line(const char* caption, Real value)
{
    return QString::fromUtf8(caption) + QStringLiteral(" = ") + NumberText(value);
}

class RunTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        locale = std::make_unique<TScopedLocale>(
            Comma() ? TScopedLocale::Comma() : TScopedLocale::Point());
        form = std::make_unique<TMainWindow>();
        openingLines = JournalLines(form->journal).size();
    }
    void TearDown() override
    {
        form.reset();
        locale.reset();
    }

    bool Comma() const { return GetParam(); }
    // A decimal text written with a point, in the separator of the test.
    QString Decimal(const char* text) const
    {
        QString s = QString::fromLatin1(text);
        return Comma() ? s.replace(u'.', u',') : s;
    }

    // The lines the last run appended after the journal's opening line.
    QStringList RunLines() const { return JournalLines(form->journal).mid(openingLines); }

    std::unique_ptr<TScopedLocale> locale;
    TFakeDialogs dialogs;
    std::unique_ptr<TMainWindow> form;
    qsizetype openingLines = 0;
};

inline std::string SeparatorName(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "Comma" : "Point";
}
