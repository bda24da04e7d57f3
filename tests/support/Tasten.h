#pragma once
// Keys typed one by one into the widget that has the focus at that moment, as a user types them
// into an open dialog. The keys in a short form: "\r" Enter, "\x1b" Escape, "\t" Tab; the
// characters of AEigene their own keys; any other capital Alt with that letter; anything else
// typed as it is.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <initializer_list>
#include <utility>

inline void TastenTippen(const QString& AFolge, std::initializer_list<std::pair<QChar, Qt::Key>> AEigene = {})
{
    for (QChar c : AFolge) {
        QWidget* W = QApplication::focusWidget();
        const std::pair<QChar, Qt::Key>* Eigene = nullptr;
        for (const auto& E : AEigene) {
            if (E.first == c)
                Eigene = &E;
        }
        if (c == u'\r')
            QTest::keyClick(W, Qt::Key_Return);
        else if (c == u'\x1b')
            QTest::keyClick(W, Qt::Key_Escape);
        else if (c == u'\t')
            QTest::keyClick(W, Qt::Key_Tab);
        else if (Eigene)
            QTest::keyClick(W, Eigene->second);
        else if (c.isUpper())
            QTest::keyClick(W, char(c.toLower().unicode()), Qt::AltModifier);
        else
            QTest::keyClicks(W, QString(c));
    }
}
