#pragma once

// A push button of a page: its caption, its accessible name and
// description, and no default-button role (Enter stays with the fields).

#include <QPushButton>

inline QPushButton* PageButton(const QString& text, const char* name, const char* description)
{
    auto* button = new QPushButton(text);
    button->setAccessibleName(QString::fromUtf8(name));
    button->setAccessibleDescription(QString::fromUtf8(description));
    button->setAutoDefault(false);
    return button;
}
