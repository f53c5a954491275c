#pragma once

// A fresh main window for each test, under a comma-separator locale, with
// scripted dialogs installed before the window exists.

#include <gtest/gtest.h>
#include <memory>

#include "FakeDialogs.h"
#include "MAIN.h"
#include "ScopedLocale.h"

class WindowTest : public testing::Test {
protected:
    WindowTest() { form = std::make_unique<TForm1>(); }

    TScopedLocale locale { TScopedLocale::Comma() };
    TFakeDialogs dialogs;
    std::unique_ptr<TForm1> form;
};
