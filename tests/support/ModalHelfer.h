#pragma once
// Answers the next modal dialog as soon as it shows and is active. A dialog nobody answers is
// rejected after ten seconds, and one left open by a failed check at once, so a
// test never hangs on it.
//
// An answer belongs to the test that gave it: one no dialog took fails that test when its
// cleanup() calls DialogAntwortenPruefen(), and it never answers a dialog of a later test (its
// captures may be gone by then). One a test class does not check is stopped at the next test
// and fails the program (MEROVAN_GUI_TEST_MAIN).

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

namespace ModalHelfer {

// The test function and data row now running.
inline QString Testname()
{
    QString Name = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* Zeile = QTest::currentDataTag(); Zeile && *Zeile)
        Name += u'(' + QString::fromLatin1(Zeile) + u')';
    return Name;
}

// The answers waiting for their dialog; each timer's object name is the test that gave it.
inline QList<QTimer*>& Offene()
{
    static QList<QTimer*> Liste;
    return Liste;
}

// The tests whose answer was still waiting when a later test ran.
inline QStringList& Liegengelassene()
{
    static QStringList Liste;
    return Liste;
}

inline void Beenden(QTimer* AUhr)
{
    Offene().removeOne(AUhr);
    AUhr->stop();
    AUhr->deleteLater();
}

}

inline void BeimNaechstenDialog(std::function<void(QWidget*)> AAktion)
{
    auto* Uhr = new QTimer;
    Uhr->setObjectName(ModalHelfer::Testname());
    ModalHelfer::Offene().append(Uhr);
    auto Start = std::make_shared<QElapsedTimer>();
    Start->start();
    QObject::connect(Uhr, &QTimer::timeout, [Uhr, Start, AAktion] {
        if (Uhr->objectName() != ModalHelfer::Testname()) {
            ModalHelfer::Liegengelassene().append(Uhr->objectName());
            qWarning("a dialog answer of %s was still waiting in %s; stopped", qPrintable(Uhr->objectName()),
                     qPrintable(ModalHelfer::Testname()));
            ModalHelfer::Beenden(Uhr);
            return;
        }
        QWidget* Dialog = QApplication::activeModalWidget();
        // Shown and active, so the focus is where the dialog put it (on a busy machine
        // the activation can come a little after the showing).
        if (Dialog && Dialog->isVisible() && (QApplication::activeWindow() == Dialog || Start->elapsed() > 3000)) {
            ModalHelfer::Beenden(Uhr);
            AAktion(Dialog);
            auto* D = qobject_cast<QDialog*>(Dialog);
            if (QTest::currentTestFailed() && D && D->isVisible())
                D->reject();
        } else if (Start->elapsed() > 10000) {
            ModalHelfer::Beenden(Uhr);
            if (auto* D = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                D->reject();
        }
    });
    Uhr->start(20);
}

// The answers given that no dialog has taken yet.
inline int OffeneDialogAntworten()
{
    return int(ModalHelfer::Offene().size());
}

// For a test class's cleanup(): an answer still waiting fails the test (unless it failed
// already, which is why the dialog never came), and is stopped.
inline void DialogAntwortenPruefen()
{
    const int Offen = OffeneDialogAntworten();
    while (!ModalHelfer::Offene().isEmpty())
        ModalHelfer::Beenden(ModalHelfer::Offene().constFirst());
    if (Offen > 0 && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("%1 dialog answer(s) given, but no dialog came").arg(Offen)), __FILE__,
                     __LINE__);
}

// For the end of a test program: the tests that left an answer waiting, each named on
// standard error; their number.
inline int LiegengelasseneDialogAntworten()
{
    QStringList Tests = ModalHelfer::Liegengelassene();
    for (QTimer* Uhr : ModalHelfer::Offene())
        Tests << Uhr->objectName();
    for (const QString& Test : Tests)
        std::fprintf(stderr, "FAIL!  : %s left a dialog answer that no dialog took\n", qPrintable(Test));
    return int(Tests.size());
}
