#pragma once

// A fresh main window for each test, under a comma-separator locale, with
// scripted dialogs installed before the window exists.

#include <gtest/gtest.h>
#include <memory>

#include "FakeDialogs.h"
#include "MainWindow.h"
#include "ScopedLocale.h"

class WindowTest : public testing::Test {
protected:
    WindowTest() { form = std::make_unique<TMainWindow>(); }

    TScopedLocale locale { TScopedLocale::Comma() };
    TFakeDialogs dialogs;
    std::unique_ptr<TMainWindow> form;
};
