/*
 * Answers the seam's open and save dialogs from the Dateien queue, front first, and fails the test
 * when a dialog finds it empty or answers remain at destruction.
 */
#include "UiaPlattform.h"

#include <QTest>

TUiaPlattform::TUiaPlattform(int AHeute)
    : FHeute(AHeute)
    , FEinsetzen(*this)
{
}

TUiaPlattform::~TUiaPlattform()
{
    if (!Dateien.isEmpty())
        QTest::qFail("file dialog answers were left unused", __FILE__, __LINE__);
}

QString TUiaPlattform::Datei(const char* AWas)
{
    if (Dateien.isEmpty()) {
        QTest::qFail(AWas, __FILE__, __LINE__);
        return {};
    }
    return Dateien.takeFirst();
}

QString TUiaPlattform::OeffnenDialog(QWidget*, const TDateiDialog&)
{
    return Datei("unanswered open dialog");
}

QString TUiaPlattform::SpeichernDialog(QWidget*, TDateiDialog& ADialog)
{
    const QString Name = Datei("unanswered save dialog");
    // An empty answer stands for cancel, so the dialog keeps its own file name.
    if (!Name.isEmpty())
        ADialog.Dateiname = Name;
    return Name;
}
