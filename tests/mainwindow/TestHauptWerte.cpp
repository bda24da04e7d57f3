// The values of the field boxes: a box shows the diary's value whole, however long, and gives it
// back only when the user changed it; what the user types or pastes stops at five characters.

#include "GuiTestMain.h"
#include "HauptTest.h"
#include "ModalHelfer.h"
#include "TFakePlattform.h"
#include "TestDateien.h"

#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventList>

using namespace Qt::StringLiterals;

namespace {

// Seventeen characters, as other programs and older versions write them.
const QString Lang = u"10000000000000002"_s;

// Thursday 1 January 2015 with two entries, Friday 2 January with one; a long value, values with
// blanks around them and one of exactly five characters among them.
TDaten Tagebuch()
{
    TDaten D;
    D.Felder = QStringList{u"Blutzucker"_s, u"Notiz"_s, u"Insulin"_s};
    TTag A(42005);
    A.Add(QStringList{u"95"_s, Lang, u"4"_s});
    A.Add(QStringList{u" 120 "_s, u"gut geschlafen"_s, u"12345"_s});
    D.Add(A);
    TTag B(42006);
    B.Add(QStringList{u"140"_s, u" abends "_s, u"6"_s});
    D.Add(B);
    return D;
}

QString Boxen(const TForm1& F)
{
    return QStringList{Feld(F, 1)->text(), Feld(F, 2)->text(), Feld(F, 3)->text()}.join(u'|');
}

void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
}

}

class TestHauptWerte : public THauptTest {
    Q_OBJECT

    QTemporaryDir Ordner;
    QString Datei;
    QByteArray Inhalt;

    // The diary written as a file and opened at the start, on show at its last entry.
    bool Oeffnen()
    {
        Datei = Ordner.filePath(u"Werte.MRV"_s);
        QFile::remove(Datei);
        if (!Tagebuch().SaveToFile(Datei))
            return false;
        QFile Gelesen(Datei);
        if (!Gelesen.open(QIODevice::ReadOnly))
            return false;
        Inhalt = Gelesen.readAll();
        F = std::make_unique<TForm1>(Datei);
        F->show();
        return QTest::qWaitForWindowActive(F.get()) && QTest::qWaitFor([this] { return THauptZugang::Gestartet(*F); });
    }

    // Down through the rows and back up, each box focused once, as a user reads an entry.
    void ZeilenLesen()
    {
        Feld(*F, 0)->setFocus();
        for (int k = 1; k <= 3; ++k)
            Taste(Qt::Key_Down);
        for (int k = 1; k <= 3; ++k)
            Taste(Qt::Key_Up);
    }

    // Back in the window after a dialog: the keys go where its focus is.
    bool Zurueck() const
    {
        return QTest::qWaitFor([this] { return F->isActiveWindow() && F->isAncestorOf(QApplication::focusWidget()); });
    }

    // A dialog answered with Escape.
    static void Abbrechen(QWidget*) { Taste(Qt::Key_Escape); }

private Q_SLOTS:
    // Opened, every entry and box looked at, every command that changes nothing run and its dialog
    // left: the diary is as the file holds it. Closing asks nothing, and saved under another name
    // it gives the same bytes.
    void NurAnsehen_data()
    {
        QTest::addColumn<bool>("SpeichernUnterS");
        QTest::newRow("schließen") << false;
        QTest::newRow("speichern unter") << true;
    }
    void NurAnsehen()
    {
        QFETCH(bool, SpeichernUnterS);
        QVERIFY(Oeffnen());
        QStringList Gesehen{Boxen(*F)};
        ZeilenLesen();
        for (const QKeyCombination Sprung :
             {Qt::CTRL | Qt::Key_Down, Qt::CTRL | Qt::Key_Left, Qt::CTRL | Qt::Key_End, Qt::CTRL | Qt::Key_Up}) {
            Taste(Sprung.key(), Sprung.keyboardModifiers());
            QTRY_VERIFY(QApplication::focusWidget() != Kommentarknopf(*F));
            Gesehen << Boxen(*F);
            ZeilenLesen();
        }
        // Whole, blanks and all.
        QCOMPARE(Gesehen,
                 (QStringList{u"140| abends |6"_s, u" 120 |gut geschlafen|12345"_s, u"95|%1|4"_s.arg(Lang),
                              u" 120 |gut geschlafen|12345"_s, u"140| abends |6"_s}));

        for (const Qt::Key Uebersicht : {Qt::Key_T, Qt::Key_W, Qt::Key_A}) {
            BeimNaechstenDialog(Abbrechen);
            Taste(Uebersicht, Qt::ControlModifier);
            QVERIFY(Zurueck());
        }
        for (const Qt::Key Auswertung : {Qt::Key_R, Qt::Key_H}) {
            BeimNaechstenDialog([](QWidget*) {
                BeimNaechstenDialog(Abbrechen);
                Taste(Qt::Key_Return);
            });
            Taste(Auswertung, Qt::ControlModifier);
            QVERIFY(Zurueck());
        }
        for (const Qt::Key Suche : {Qt::Key_G, Qt::Key_F}) {
            BeimNaechstenDialog(Abbrechen);
            Taste(Suche, Qt::ControlModifier);
            QVERIFY(Zurueck());
        }
        P->Schriften << std::nullopt;
        Befehl(*F, "MenuAnsSchriftart")->trigger();
        BeimNaechstenDialog(Abbrechen);
        Befehl(*F, "MenuAnsHintergrund")->trigger();
        QVERIFY(Zurueck());
        QCOMPARE(OffeneDialogAntworten(), 0);
        QCOMPARE(Position(*F), u"Tag: 2/2|1/1"_s);
        QCOMPARE(Boxen(*F), u"140| abends |6"_s);
        QVERIFY(!Freigegeben(*F, "MenuDatei", Befehl(*F, "MenuDateiSpeichern")));

        if (SpeichernUnterS) {
            const QString Kopie = Ordner.filePath(u"Kopie.MRV"_s);
            P->Dateien << Kopie;
            Taste(Qt::Key_U, Qt::ControlModifier);
            QFile Gespeichert(Kopie);
            QVERIFY(Gespeichert.open(QIODevice::ReadOnly));
            QCOMPARE(Gespeichert.readAll(), Inhalt);
        } else {
            QVERIFY(F->close());  // a question would find no answer and fail
            QFile Unveraendert(Datei);
            QVERIFY(Unveraendert.open(QIODevice::ReadOnly));
            QCOMPARE(Unveraendert.readAll(), Inhalt);
        }
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage), QStringList{});
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler), QStringList{});
    }

    // What the user types or pastes stops at five characters, into a short value as into a long
    // one; a long value is replaced by what was typed, shortened, or left whole by keys it refused.
    // Only a value the user changed goes back into the diary, trimmed.
    void Eingeben_data()
    {
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QTestEventList>("Tasten");
        QTest::addColumn<QString>("Gezeigt");
        QTest::addColumn<QString>("Gespeichert");
        const auto Tasten = [](std::initializer_list<QKeyCombination> AVorher, const QString& AText = QString()) {
            QTestEventList L;
            for (const QKeyCombination T : AVorher)
                L.addKeyClick(T.key(), T.keyboardModifiers());
            L.addKeyClicks(AText);
            return L;
        };
        const QKeyCombination Ende(Qt::Key_End);
        const QKeyCombination Zurueck(Qt::Key_Backspace);
        const QKeyCombination Einfuegen(Qt::ShiftModifier, Qt::Key_Insert);  // Ctrl+V moves a day here
        QTest::newRow("leer, getippt") << u""_s << Tasten({}, u"1234567"_s) << u"12345"_s << u"12345"_s;
        QTest::newRow("leer, eingefügt") << u""_s << Tasten({Einfuegen}) << u"98765"_s << u"98765"_s;
        QTest::newRow("fünf, angehängt") << u"12345"_s << Tasten({Ende}, u"6"_s) << u"12345"_s << u"12345"_s;
        QTest::newRow("lang, ersetzt") << Lang << Tasten({}, u"88"_s) << u"88"_s << u"88"_s;
        QTest::newRow("lang, eingefügt") << Lang << Tasten({Einfuegen}) << u"98765"_s << u"98765"_s;
        QTest::newRow("lang, angehängt") << Lang << Tasten({Ende}, u"9"_s) << Lang << Lang;
        QTest::newRow("lang, in der Mitte eingefügt")
            << Lang << Tasten({Ende, QKeyCombination(Qt::Key_Left), Einfuegen}) << Lang << Lang;
        QTest::newRow("lang, gekürzt") << Lang << Tasten({Ende, Zurueck}) << Lang.chopped(1) << Lang.chopped(1);
        QTest::newRow("lang, gekürzt und getippt")
            << Lang << Tasten({Ende, Zurueck, Zurueck}, u"77"_s) << Lang.chopped(2) << Lang.chopped(2);
        QTest::newRow("lang, gekürzt und zurückgenommen")
            << Lang << Tasten({Ende, Zurueck, QKeyCombination(Qt::ControlModifier, Qt::Key_Z)}) << Lang << Lang;
        QTest::newRow("Leerzeichen, ersetzt") << u" 120 "_s << Tasten({}, u" 130 "_s) << u" 130 "_s << u"130"_s;
        QTest::newRow("Leerzeichen, angesehen") << u" 120 "_s << Tasten({}) << u" 120 "_s << u" 120 "_s;
    }
    void Eingeben()
    {
        QFETCH(QString, Wert);
        QFETCH(QTestEventList, Tasten);
        QFETCH(QString, Gezeigt);
        QFETCH(QString, Gespeichert);
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
        TDaten& D = THauptZugang::Daten(*F);
        D.Tag(0).TagDaten()[0] = QStringList{Wert};
        THauptZugang::SaveDaten(*F).Assign(D);
        THauptZugang::EditZuweisen(*F);
        QGuiApplication::clipboard()->setText(u"9876543"_s);
        Feld(*F, 1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QCOMPARE(Feld(*F, 1)->selectedText(), Wert);  // the whole value, so typing replaces it
        Tasten.simulate(Feld(*F, 1));
        QCOMPARE(Feld(*F, 1)->text(), Gezeigt);
        THauptZugang::EditInDaten(*F);
        QCOMPARE(D.Tag(0).Eintrag(0), QStringList{Gespeichert});
        QCOMPARE(D.Ident(THauptZugang::SaveDaten(*F)), Gespeichert == Wert);
    }

    // An entry with fewer lines than rows stays so while it is only looked at; a value typed into a
    // row beyond its lines pads it up to that row.
    void KurzerEintrag()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s, u"C"_s}, {1}, 1, 1));
        TDaten& D = THauptZugang::Daten(*F);
        D.Tag(0).TagDaten()[0] = QStringList{u"95"_s};
        THauptZugang::SaveDaten(*F).Assign(D);
        THauptZugang::EditZuweisen(*F);
        QCOMPARE(Boxen(*F), u"95||"_s);
        THauptZugang::EditInDaten(*F);
        QCOMPARE(D.Tag(0).Eintrag(0), QStringList{u"95"_s});
        Feld(*F, 2)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 2));
        QTest::keyClicks(Feld(*F, 2), u"4"_s);
        THauptZugang::EditInDaten(*F);
        QCOMPARE(D.Tag(0).Eintrag(0), (QStringList{u"95"_s, u"4"_s}));
    }
};

MEROVAN_GUI_TEST_MAIN(TestHauptWerte)
#include "TestHauptWerte.moc"
