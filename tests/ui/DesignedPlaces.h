#pragma once

// Every control of the window in its parent at the place of the form at its
// designed size: left, top, width, height in pixels. A window grown beyond
// that size gives the extra room to the journal and the chart.

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "MAIN.h"

struct TPlace {
    const char* name;
    const char* parent;
    QRect geometry;
    bool grows = false;     // takes the extra width and height
    bool movesDown = false; // keeps its distance from the bottom edge
};

inline const std::vector<TPlace>& DesignedPlaces()
{
    static const std::vector<TPlace> places = {
        { "Label3", "Form1", { 16, 8, 169, 17 } },
        { "cbbAst", "Form1", { 16, 27, 193, 21 } },
        { "Panel2", "Form1", { 10, 86, 211, 219 } },
        { "lbl1", "Panel2", { 20, 7, 169, 24 } },
        { "edtName", "Panel2", { 12, 30, 185, 21 } },
        { "lbl2", "Panel2", { 35, 56, 138, 21 } },
        { "edtM", "Panel2", { 35, 75, 140, 21 } },
        { "lbl3", "Panel2", { 32, 102, 138, 21 } },
        { "edtR", "Panel2", { 33, 123, 140, 21 } },
        { "lbl4", "Panel2", { 23, 150, 161, 29 } },
        { "edtGamma", "Panel2", { 34, 182, 140, 21 } },
        { "lbl8", "Form1", { 16, 309, 81, 44 } },
        { "Label5", "Form1", { 120, 309, 73, 44 } },
        { "edtAlpha", "Form1", { 13, 353, 100, 21 } },
        { "edtUpDn", "Form1", { 120, 353, 100, 21 } },
        { "PageControl1", "Form1", { 8, 393, 217, 160 } },
        { "lbl7", "TabSheet1", { 6, 8, 131, 25 } },
        { "btnRunSpeed", "TabSheet1", { 168, 8, 25, 25 } },
        { "edtRqSpeed", "TabSheet1", { 8, 40, 185, 21 } },
        { "lbl13", "TabSheet1", { 10, 65, 123, 25 } },
        { "edtCalcDist", "TabSheet1", { 8, 96, 185, 21 } },
        { "Label2", "TabSheet2", { 8, 8, 131, 25 } },
        { "btnRunDist", "TabSheet2", { 168, 8, 25, 25 } },
        { "edtRqDist", "TabSheet2", { 8, 40, 185, 21 } },
        { "Label9", "TabSheet2", { 7, 65, 135, 32 } },
        { "edtCalcSpeed", "TabSheet2", { 8, 96, 186, 21 } },
        { "PageControl2", "Form1", { 232, 8, 705, 545 }, true },
        { "MemReport", "TabSheet3", { 8, 8, 681, 465 }, true },
        { "btnRepClear", "TabSheet3", { 6, 483, 25, 25 }, false, true },
        { "btnRepOpen", "TabSheet3", { 118, 483, 25, 25 }, false, true },
        { "btnRepSave", "TabSheet3", { 158, 483, 25, 25 }, false, true },
        { "Panel1", "TabSheet4", { 8, 8, 681, 505 }, true },
        { "Img1", "Panel1", { 1, 1, 679, 504 }, true },
    };
    return places;
}

// The designed size of the window's inside, its smallest size.
inline const QSize DesignedWindowSize(958, 569);

inline void ExpectDesignedPlaces(const TForm1& form, QSize growth = QSize(0, 0))
{
    for (const TPlace& place : DesignedPlaces()) {
        const auto* widget = form.findChild<QWidget*>(QString::fromLatin1(place.name));
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(place.parent))
            << place.name;
        QRect expected = place.geometry;
        if (place.grows)
            expected.setSize(expected.size() + growth);
        if (place.movesDown)
            expected.translate(0, growth.height());
        EXPECT_EQ(widget->geometry(), expected) << place.name;
    }
}
