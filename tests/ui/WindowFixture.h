#pragma once

// A fresh main window for each test, under a comma-separator locale, with
// scripted dialogs installed before the window exists.

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "FakeDialogs.h"
#include "Journal.h"
#include "MAIN.h"

class WindowTest : public testing::Test {
protected:
    WindowTest()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        form = std::make_unique<TForm1>();
    }
    ~WindowTest() override
    {
        form.reset();
        QLocale::setDefault(savedLocale);
    }

    // The journal's lines, without the break that ends the last one.
    QStringList JournalLines() const
    {
        QString text = JournalText(form->MemReport);
        if (text.endsWith(u'\n'))
            text.chop(1);
        return text.split(u'\n');
    }

    const QLocale savedLocale;
    TFakeDialogs dialogs;
    std::unique_ptr<TForm1> form;
};
