#pragma once

// Makes a locale the default one (the one the program reads through
// QLocale()) for the life of the object.

#include <QLocale>

class TScopedLocale {
public:
    explicit TScopedLocale(const QLocale& locale)
        : previous_(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~TScopedLocale() { QLocale::setDefault(previous_); }
    TScopedLocale(const TScopedLocale&) = delete;
    TScopedLocale& operator=(const TScopedLocale&) = delete;

    static QLocale Comma() { return QLocale(QLocale::Russian, QLocale::Russia); }
    static QLocale Point() { return QLocale::c(); }

private:
    QLocale previous_;
};
