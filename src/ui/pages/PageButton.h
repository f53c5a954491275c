#pragma once

// A push button of a page: its caption, its accessible name and
// description, and no default-button role (Enter stays with the fields).

#include <QPushButton>

inline QPushButton* PageButton(const QString& text, const QString& name, const QString& description)
{
    auto* button = new QPushButton(text);
    button->setAccessibleName(name);
    button->setAccessibleDescription(description);
    button->setAutoDefault(false);
    return button;
}
