#include "CsvTabelle.h"
#include "Datumliste.h"
#include "Felder.h"
#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "KeinDialog.h"
#include "LuLayout.h"
#include "LuListBox.h"
#include "ModalHelfer.h"
#include "ReAnsicht.h"
#include "Suchen.h"
#include "TFakePlattform.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestHauptFinden : public THauptTest {
    Q_OBJECT

    void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
    }

    QStringList Zeilen(TListBox* AListe) const
    {
        QStringList Z;
        for (int i = 0; i < AListe->count(); ++i)
            Z << AListe->Item(i);
        return Z;
    }

    // Three days from Do., 01. Jänner 2015 with 1, 3 and 2 entries, the second on show at entry 1,
    // the focus in the first field.
    bool DreiTage()
    {
        if (!Zeigen(*F, *P, {u"Blutzucker"_s, u"Insulin"_s}, {1, 3, 2}, 2, 1))
            return false;
        THauptZugang::Daten(*F).Tag(0).Kommentar = QStringLiteral("Arzt, Zucker zu hoch\r\n");
        THauptZugang::Daten(*F).Tag(2).Kommentar = QStringLiteral("zuckerfrei gegessen\r\n");
        THauptZugang::SaveDaten(*F).Assign(THauptZugang::Daten(*F));
        THauptZugang::EditSetFocus(*F, 1);
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == Feld(*F, 1); });
    }

    // The days of the diary with these dates, in its order, as an overview holds them.
    TDaten Auswahl(const QList<int>& ATage) const
    {
        TDaten A;
        A.Felder = THauptZugang::Daten(*F).Felder;
        for (int i = 0; i < THauptZugang::Daten(*F).Count(); ++i)
            if (ATage.contains(THauptZugang::Daten(*F).Tag(i).Datum))
                A.Add(THauptZugang::Daten(*F).Tag(i));
        return A;
    }

private Q_SLOTS:
    // A start builds none of the dialogs; a command builds its dialog when first used and opens
    // the same one again after.
    void DialogeBeiBedarf_data()
    {
        QTest::addColumn<int>("Kurztaste");
        QTest::addColumn<QString>("Klasse");
        QTest::newRow("Gehe zu Tag") << int(Qt::Key_G) << u"TDatumlisteForm"_s;
        QTest::newRow("Suche") << int(Qt::Key_F) << u"TSuchenForm"_s;
        QTest::newRow("Übersicht") << int(Qt::Key_T) << u"TReAnsichtForm"_s;
        QTest::newRow("Auswertung") << int(Qt::Key_R) << u"TZeitraumForm"_s;
        QTest::newRow("Feldbezeichnungen") << int(Qt::Key_B) << u"TFelderForm"_s;
    }
    void DialogeBeiBedarf()
    {
        QFETCH(int, Kurztaste);
        QFETCH(QString, Klasse);
        QVERIFY(DreiTage());
        QCOMPARE(F->findChildren<QDialog*>(), QList<QDialog*>{});
        QList<QWidget*> Geoeffnet;
        for (int i = 0; i < 2; ++i) {
            BeimNaechstenDialog([&](QWidget* D) {
                Geoeffnet << D;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            Taste(Qt::Key(Kurztaste));
            QTRY_VERIFY(F->isAncestorOf(QApplication::focusWidget()));
        }
        QCOMPARE(Geoeffnet.size(), 2);
        QCOMPARE(Geoeffnet[1], Geoeffnet[0]);
        QCOMPARE(QString::fromLatin1(Geoeffnet[0]->metaObject()->className()), Klasse);
        QCOMPARE(F->findChildren<QDialog*>(), QList<QDialog*>{qobject_cast<QDialog*>(Geoeffnet[0])});
    }

    // Ctrl+G lists the days newest first with the day on show selected; the line picked is shown at its
    // last entry with the focus on the date line. Enter without a move shows the same day again.
    void GeheZuTag_data()
    {
        QTest::addColumn<int>("Hinauf");
        QTest::addColumn<int>("TagNr");
        QTest::addColumn<QString>("Anzeige");
        QTest::newRow("dritter Tag") << 1 << 3 << "Tag: 3/3|2/2";
        QTest::newRow("derselbe Tag") << 0 << 2 << "Tag: 2/3|3/3";
    }
    void GeheZuTag()
    {
        QFETCH(int, Hinauf);
        QFETCH(int, TagNr);
        QFETCH(QString, Anzeige);
        QVERIFY(DreiTage());
        QStringList Gezeigt;
        int Zeile = -1;
        QWidget* Fokus = nullptr;
        BeimNaechstenDialog([&](QWidget* D) {
            QCOMPARE(D, Dialogfenster<TDatumlisteForm>(*F));
            Gezeigt = Zeilen(Dialogfenster<TDatumlisteForm>(*F)->findChild<TListBox*>(QStringLiteral("ListBox1")));
            Zeile = Dialogfenster<TDatumlisteForm>(*F)->findChild<TListBox*>(QStringLiteral("ListBox1"))->currentRow();
            Fokus = QApplication::focusWidget();
            for (int i = 0; i < Hinauf; ++i)
                QTest::keyClick(Fokus, Qt::Key_Up);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        Taste(Qt::Key_G);
        QCOMPARE(Gezeigt,
                 (QStringList{u"Sa., 03. Jänner 2015"_s, u"Fr., 02. Jänner 2015"_s, u"Do., 01. Jänner 2015"_s}));
        QCOMPARE(Zeile, 1);
        QCOMPARE(Fokus, Dialogfenster<TDatumlisteForm>(*F)->findChild<TListBox*>(QStringLiteral("ListBox1")));
        QCOMPARE(THauptZugang::TagNr(*F), TagNr);
        QCOMPARE(Position(*F), Anzeige);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
    }

    // Escape changes nothing: the same entry, the focus back where it was, no sound.
    void GeheZuTagAbgebrochen()
    {
        QVERIFY(DreiTage());
        P->Klaenge.clear();
        BeimNaechstenDialog([](QWidget* D) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        Taste(Qt::Key_G);
        QCOMPARE(Position(*F), QStringLiteral("Tag: 2/3|1/3"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QVERIFY(P->Klaenge.isEmpty());
    }

    // No line selected gives one day past the last, which is clamped to the last day.
    void GeheZuTagOhneZeile()
    {
        QVERIFY(DreiTage());
        BeimNaechstenDialog([this](QWidget*) {
            Dialogfenster<TDatumlisteForm>(*F)->findChild<TListBox*>(QStringLiteral("ListBox1"))->setCurrentRow(-1);
            Dialogfenster<TDatumlisteForm>(*F)->Button1->click();
        });
        F->MenuSprungGeheZuTagClick();
        QCOMPARE(Position(*F), QStringLiteral("Tag: 3/3|2/2"));
    }

    // The context menu's item opens the same list.
    void KontextmenueGeheZuTag()
    {
        QVERIFY(DreiTage());
        BeimNaechstenDialog([this](QWidget*) {
            QTest::keyClick(Dialogfenster<TDatumlisteForm>(*F)->findChild<TListBox*>(QStringLiteral("ListBox1")),
                            Qt::Key_End);
            QTest::keyClick(Dialogfenster<TDatumlisteForm>(*F)->findChild<TListBox*>(QStringLiteral("ListBox1")),
                            Qt::Key_Return);
        });
        F->PopupMenu1Popup();
        QVERIFY(Befehl(*F, "PuGeheZuTag")->isEnabled());
        Befehl(*F, "PuGeheZuTag")->trigger();
        QCOMPARE(Position(*F), QStringLiteral("Tag: 1/3|1/1"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
    }

    // Ctrl+F, typed text, Enter searches, Enter in the hit list shows the day: its last entry, the date line.
    // The search text and the check box are there again at the next Ctrl+F.
    void Suche()
    {
        QVERIFY(DreiTage());
        QStringList Treffer;
        BeimNaechstenDialog([&](QWidget* D) {
            QCOMPARE(D, Dialogfenster<TSuchenForm>(*F));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zucker"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Treffer = Zeilen(Dialogfenster<TSuchenForm>(*F)->findChild<TListBox*>(QStringLiteral("ListBox1")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        Taste(Qt::Key_F);
        QCOMPARE(Treffer, (QStringList{u"Do., 01. Jänner 2015"_s, u"Sa., 03. Jänner 2015"_s}));
        QCOMPARE(Position(*F), QStringLiteral("Tag: 3/3|2/2"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));

        QString Text;
        BeimNaechstenDialog([&](QWidget* D) {
            Text = Dialogfenster<TSuchenForm>(*F)->Edit1->selectedText();
            Dialogfenster<TSuchenForm>(*F)->CheckBox1->click();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        Taste(Qt::Key_F);
        QCOMPARE(Text, QStringLiteral("zucker"));
        QVERIFY(Dialogfenster<TSuchenForm>(*F)->CheckBox1->isChecked());
        QCOMPARE(Position(*F), QStringLiteral("Tag: 3/3|2/2"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
    }

    // Nothing found, then Schließen: the message, and the position and focus unchanged.
    void SucheOhneTreffer()
    {
        QVERIFY(DreiTage());
        bool OkS = true;
        BeimNaechstenDialog([&](QWidget*) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Insulin"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            OkS = Dialogfenster<TSuchenForm>(*F)->Button2->isEnabled();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        });
        Taste(Qt::Key_F);
        QTRY_VERIFY(!Dialogfenster<TSuchenForm>(*F)->isVisible());
        QVERIFY(!OkS);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information),
                 QStringList{u"Der Kommentar \"Insulin\" wurde nicht gefunden!"_s});
        QCOMPARE(Position(*F), QStringLiteral("Tag: 2/3|1/3"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
    }

    // Without a day neither command opens, nor the context menu's item; a value typed before either
    // command is in the diary when it runs.
    void Freigaben()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {}, 0, 0));
        Taste(Qt::Key_G);
        Taste(Qt::Key_F);
        QVERIFY(!Dialogfenster<TDatumlisteForm>(*F)->isVisible() && !Dialogfenster<TSuchenForm>(*F)->isVisible());
        F->PopupMenu1Popup();
        QVERIFY(!Befehl(*F, "PuGeheZuTag")->isEnabled());

        F = std::make_unique<TForm1>();
        QVERIFY(DreiTage());
        Feld(*F, 1)->selectAll();
        QTest::keyClicks(Feld(*F, 1), QStringLiteral("99"));
        BeimNaechstenDialog([](QWidget* D) { QTest::keyClick(D, Qt::Key_Escape); });
        Taste(Qt::Key_G);
        QCOMPARE(THauptZugang::Daten(*F).Tag(1).TagDaten()[0][0], QStringLiteral("99"));
    }

    // The overviews: the day on show, its week from Monday to Sunday, all days; the title, the text,
    // the user font; the position and the focus unchanged afterwards.
    void Uebersichten_data()
    {
        QTest::addColumn<int>("Kurztaste");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QList<int>>("Tage");
        // Sunday 4 January 2015 … Monday 12 January; on show: Sunday 11 January.
        QTest::newRow("Tag") << int(Qt::Key_T) << "Übersicht von So., 11. Jänner 2015" << QList<int>{42015};
        QTest::newRow("Woche") << int(Qt::Key_W) << "Übersicht einer Woche" << QList<int>{42009, 42012, 42015};
        QTest::newRow("alle") << int(Qt::Key_A) << "Übersicht aller Tage"
                              << QList<int>{42008, 42009, 42012, 42015, 42016};
    }
    void Uebersichten()
    {
        QFETCH(int, Kurztaste);
        QFETCH(QString, Titel);
        QFETCH(QList<int>, Tage);
        const QList<int> Alle{42008, 42009, 42012, 42015, 42016};
        QVERIFY(Zeigen(*F, *P, {u"Blutzucker"_s, u"Insulin"_s}, {1, 2, 1, 2, 1}, 4, 1, Alle));
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Sans"), 17);
        Feld(*F, 2)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 2));
        QString Gesehen, Text;
        int Punkte = 0;
        BeimNaechstenDialog([&](QWidget* D) {
            QCOMPARE(D, Dialogfenster<TReAnsichtForm>(*F));
            Gesehen = D->windowTitle();
            Text = Dialogfenster<TReAnsichtForm>(*F)->Text();
            Punkte = Dialogfenster<TReAnsichtForm>(*F)->RichEdit1->font().pointSize();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        Taste(Qt::Key(Kurztaste));  // Ctrl+A too reaches the menu, not the field box
        const TDaten Erwartet = Auswahl(Tage);
        QCOMPARE(Gesehen, Titel);
        QCOMPARE(Text, Erwartet.TabellenStr());
        QCOMPARE(Punkte, 17);
        QCOMPARE(Position(*F), QStringLiteral("Tag: 4/5|1/2"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 2));
    }

    // The overview saved as a table holds the same days, taken from the diary: a value changed in
    // the view's text is not in it. The view lets the days go when it closes.
    void UebersichtAlsTabelle_data() { Uebersichten_data(); }
    void UebersichtAlsTabelle()
    {
        QFETCH(int, Kurztaste);
        QFETCH(QList<int>, Tage);
        QVERIFY(Zeigen(*F, *P, {u"Blutzucker"_s, u"Insulin"_s}, {1, 2, 1, 2, 1}, 4, 1,
                       {42008, 42009, 42012, 42015, 42016}));
        THauptZugang::Daten(*F).Tag(3).Kommentar = QStringLiteral("Sport;\r\nabends\r\n");
        THauptZugang::SaveDaten(*F).Assign(THauptZugang::Daten(*F));
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("uebersicht.CSV"));
        P->Dateien << Datei;
        P->Filter << int(TBerichtFilter::Csv);
        bool TageS = false;
        BeimNaechstenDialog([&](QWidget* D) {
            TageS = Dialogfenster<TReAnsichtForm>(*F)->Tage() != nullptr;
            QTest::keyClick(Dialogfenster<TReAnsichtForm>(*F)->RichEdit1, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(Dialogfenster<TReAnsichtForm>(*F)->RichEdit1, QStringLiteral("999"));
            QTest::keyClick(Dialogfenster<TReAnsichtForm>(*F)->RichEdit1, Qt::Key_U, Qt::ControlModifier);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        Taste(Qt::Key(Kurztaste));
        QVERIFY(TageS);
        const TDaten Erwartet = Auswahl(Tage);
        QFile Gespeichert(Datei);
        QVERIFY(Gespeichert.open(QIODevice::ReadOnly));
        const QByteArray Inhalt = Gespeichert.readAll();
        QCOMPARE(Inhalt, CsvTabelle(Erwartet));
        QVERIFY(!Inhalt.contains("999"));
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler), QStringList{});
        QCOMPARE(Dialogfenster<TReAnsichtForm>(*F)->Tage(), nullptr);
    }

    // A day without entries still has its overview: the date line and the comment.
    void UebersichtOhneEintraege()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {0}, 1, 0));
        THauptZugang::Daten(*F).Tag(0).Kommentar = QStringLiteral("nur ein Kommentar\r\n");
        QString Text;
        BeimNaechstenDialog([&](QWidget* D) {
            Text = Dialogfenster<TReAnsichtForm>(*F)->Text();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        Taste(Qt::Key_T);
        QVERIFY2(Text.contains(QStringLiteral("Do., 01. Jänner 2015")), qPrintable(Text));
        QVERIFY2(Text.contains(QStringLiteral("[nur ein Kommentar]")), qPrintable(Text));
    }

    // "Datei" → "Drucken": its three items open the same overviews; without a day the submenu is off.
    void DruckenUntermenue()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {}, 0, 0));
        QVERIFY(!Freigegeben(*F, "MenuDatei", Menu(*F, "MenuDateiDrucken")->menuAction()));
        {
            TKeinDialog Keiner;
            Befehl(*F, "MenuDateiDruckenTagesansicht")->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(Keiner.Geoeffnet, QStringList{});
        }

        F = std::make_unique<TForm1>();
        QVERIFY(DreiTage());
        QStringList Eintraege;
        for (QAction* A : Menu(*F, "MenuDateiDrucken")->actions())
            Eintraege << A->text();
        QCOMPARE(
            Eintraege,
            (QStringList{u"Übersicht des &Tages..."_s, u"Übersicht einer &Woche..."_s, u"Übersicht &aller Tage..."_s}));
        QStringList Titel;
        for (QAction* A : Menu(*F, "MenuDateiDrucken")->actions()) {
            BeimNaechstenDialog([&](QWidget* D) {
                Titel << D->windowTitle();
                QTest::keyClick(D, Qt::Key_Escape);
            });
            A->trigger();
        }
        QCOMPARE(Titel,
                 (QStringList{u"Übersicht von Fr., 02. Jänner 2015"_s, u"Übersicht einer Woche"_s,
                              u"Übersicht aller Tage"_s}));
    }
};

MEROVAN_GUI_TEST_MAIN(TestHauptFinden)
#include "TestHauptFinden.moc"
