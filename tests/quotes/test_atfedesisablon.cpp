// Lead-time templates: placeholders and their labels, the finished
// sentence, the dates carried forward, and the window on the test server.

#include "quotes/letters/atfedesisablonform.h"

#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/core/datetime.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace test_atfedesisablon {

using namespace AtfedesiSablonForm;

namespace {

// Three placeholders, each a pair of brackets. The second built-in template of the window gives
// this same sentence, so the window test below expects its wording too.
const QString kHarom =
    QStringLiteral("Ha a megrendelést kapjuk [DATUM] és az anyag érkezik [DATUM], akkor elkészül [DATUM]");

// Builds a row without its label, which the finished sentence and the carrying of dates do not
// need.
TParameter P(int Id, const QDate& d, const QString& Ido = QString())
{
    TParameter p;
    p.Id = Id;
    p.Datum = d;
    p.Ido = Ido;
    return p;
}

}  // namespace

TEST(AtfedesiSablon, PlaceholdersAndTheirLabels)
{
    // The day is handed in as a fixed date, so the expected rows do not depend on when the test
    // runs.
    const QDate ma(2026, 12, 17);
    const QList<TParameter> l = ParameterekEpitese(kHarom, {}, ma);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].Nev, QStringLiteral("Ha a megrendelést kapjuk"));
    EXPECT_EQ(l[1].Nev, QStringLiteral("és az anyag érkezik"));
    // A label is the text between the previous bracket and this one, without its outer blanks. The
    // comma after the second placeholder therefore opens the third label.
    EXPECT_EQ(l[2].Nev, QStringLiteral(", akkor elkészül"));
    for (int i = 0; i < 3; ++i) {
        // Rows are numbered from 1 in the order of the placeholders, and a rebuild finds the old
        // rows by this number.
        EXPECT_EQ(l[i].Id, i + 1);
        EXPECT_EQ(l[i].Datum, ma);
        EXPECT_TRUE(l[i].Ido.isEmpty());
    }

    // The label is taken from the text before a complete pair of brackets. Line breaks and tabs
    // are removed without a blank in their place, so "Első", a break and "sor" join to "Elsősor".
    // Two pairs side by side still give two rows, both with an empty label.
    struct {
        const char* Nev;
        QString Szoveg;
        QStringList Cimkek;
    } esetek[] = {
        {"no placeholder", QStringLiteral("Nincs dátum."), {}},
        {"a bracket without its end adds no row", QStringLiteral("Kész [DATUM] vagy [később"), {QStringLiteral("Kész")}},
        {"breaks and tabs leave the label", QStringLiteral("\r\n\tElső\r\nsor\t[x]"), {QStringLiteral("Elsősor")}},
        {"the bracket's text is not read", QStringLiteral("[][akármi]"), {QString(), QString()}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        QStringList cimkek;
        for (const TParameter& p : ParameterekEpitese(e.Szoveg, {}, ma))
            cimkek << p.Nev;
        EXPECT_EQ(cimkek, e.Cimkek);
    }

    // A rebuild keeps the dates and hours of the rows by their number.
    const QList<TParameter> ujra =
        ParameterekEpitese(QStringLiteral("A [1] B [2]"), {P(2, QDate(2027, 1, 5), QStringLiteral("10:00")), P(7, QDate(2020, 1, 1))}, ma);
    // The old list has rows 2 and 7 for two placeholders. Row 1 finds no old entry and takes the
    // given day, row 2 keeps its date and hour, and 7 has no placeholder left and disappears.
    ASSERT_EQ(ujra.size(), 2);
    EXPECT_EQ(ujra[0].Datum, ma);
    EXPECT_EQ(ujra[1].Datum, QDate(2027, 1, 5));
    EXPECT_EQ(ujra[1].Ido, QStringLiteral("10:00"));
}

TEST(AtfedesiSablon, TheFinishedSentence)
{
    const QList<TParameter> sorok{P(1, QDate(2026, 12, 17)), P(2, QDate(2027, 1, 4), QStringLiteral("08:00")),
                                  P(3, QDate(2027, 1, 11))};
    // The Hungarian letters é, h and n of a date picture stand for year, month and day; capital É
    // counts the same.
    EXPECT_EQ(DFormat(QStringLiteral("ÉÉÉÉ.hh.nn")), QStringLiteral("yyyy.mm.dd"));
    // The slash passes through unchanged here. It becomes the separator only when a date is
    // written with the picture.
    EXPECT_EQ(DFormat(QStringLiteral("nn/hh/éé")), QStringLiteral("dd/mm/yy"));
    struct {
        const char* Nev;
        QString Szoveg, Formatum;
        QList<TParameter> Sorok;
        QString Vart;
    } esetek[] = {
        {"three dates, one with its hour", kHarom, QStringLiteral("éééé.hh.nn"), sorok,
         QStringLiteral("Ha a megrendelést kapjuk 2026.12.17 és az anyag érkezik 2027.01.04 08:00, akkor elkészül 2027.01.11")},
        // As every date picture of the system, "/" stands for the date separator.
        {"a slash is the date separator", QStringLiteral("Kész: [D]."), QStringLiteral("nn/hh/éé"), sorok,
         QStringLiteral("Kész: 17.12.26.")},
        {"placeholders past the last row are dropped", QStringLiteral("[a] [b] [c] [d]!"), QStringLiteral("éééé.hh.nn"),
         sorok, QStringLiteral("2026.12.17 2027.01.04 08:00 2027.01.11 !")},
        {"a bracket without its end is dropped, its text kept", QStringLiteral("Ekkor [x] vagy [később"),
         QStringLiteral("éééé.hh.nn"), sorok, QStringLiteral("Ekkor 2026.12.17 vagy később")},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The first placeholder takes the first row, the second the second, and so on, with the
        // hour after a blank if the row has one. In the third case [d] has no row and vanishes,
        // but the blank before it stays, hence " !" at the end.
        EXPECT_EQ(KeszSzoveg(e.Szoveg, e.Formatum, e.Sorok), e.Vart);
    }
}

TEST(AtfedesiSablon, ALaterDateCarriesForward)
{
    QList<TParameter> l{P(1, QDate(2026, 12, 17)), P(2, QDate(2026, 12, 18)), P(3, QDate(2026, 12, 30))};
    // Moved past the second date, 18 December, but not past the third, 30 December, so only the
    // second has to follow.
    l[0].Datum = QDate(2026, 12, 20);
    // The second argument is the place in the list counted from 0, not the row's Id.
    DatumTovabbvitel(l, 0);
    EXPECT_EQ(l[1].Datum, QDate(2026, 12, 20));
    EXPECT_EQ(l[2].Datum, QDate(2026, 12, 30));   // later already
    // Now the last date lies before the two others. Dates are carried only to later rows, so
    // nothing changes.
    l[2].Datum = QDate(2026, 12, 1);
    DatumTovabbvitel(l, 2);                        // earlier rows stay
    EXPECT_EQ(l[0].Datum, QDate(2026, 12, 20));
    EXPECT_EQ(l[1].Datum, QDate(2026, 12, 20));
}

// Runs the real window. The window and the option table are global and outlive a call, so both are
// released before and after each test; otherwise a test would start with the templates and dates
// of the one before.
class AtfedesiSablonAblak : public tvxtest::BusinessSuite {
protected:
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    void SetUp() override
    {
        // The list of rights is global and the tests overwrite it, so a copy is kept for TearDown.
        FRegiJogok = TervixJogok::FelhasznaloJogai();
        FreeGlobalOpcioTabla();
        FormFelszabaditas();
    }
    void TearDown() override
    {
        FormFelszabaditas();
        FreeGlobalOpcioTabla();
        TervixJogok::FelhasznaloJogai() = FRegiJogok;
    }
    static TAtfedesiSablonForm* Ablak(TForm* f) { return qobject_cast<TAtfedesiSablonForm*>(f); }
    // The stored set as XML text, or an empty text when nothing is stored. For the window an empty
    // text means the two built-in templates.
    static QString TarolSablon()
    {
        return GlobalOpcioTabla()->ReadOptionAsLive(QString::fromLatin1(SablonOpcio), QString());
    }
    QList<int> FRegiJogok;
};

TEST_F(AtfedesiSablonAblak, TheBuiltInSetAndAFilledSentence)
{
    // Without any right the window still opens and fills in a sentence; only the editing of
    // templates is closed.
    TervixJogok::FelhasznaloJogai().clear();
    QString eredmeny;
    {
        TDialogScript s;
        // The handler runs while the window is open, and the value it returns closes the window as
        // a button would.
        s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [](TForm* f) {
            TAtfedesiSablonForm* a = Ablak(f);
            EXPECT_EQ(a->cmbSablon->count(), 2);
            EXPECT_EQ(a->cmbSablon->itemText(0), QStringLiteral("Egyszerű"));
            EXPECT_EQ(a->cmbSablon->itemText(1), QStringLiteral("Megrendelés és anyag"));
            EXPECT_FALSE(a->btnSzerkesztes->isEnabled());   // right 2 missing
            // Choosing a template rebuilds the parameter rows, one for each of its three
            // placeholders.
            a->cmbSablon->setCurrentIndex(1);
            EXPECT_EQ(a->cdsParam->RecordCount(), 3);
            // The first date after the others raises both.
            a->cdsParam->First();
            a->cdsParam->Edit();
            // The rows start with the current day, and only a later date is carried forward, so
            // the test needs a day well ahead.
            a->cdsParam->FieldByName(QStringLiteral("datum"))->SetAsDateTime(QDateToDateTime(QDate(2030, 5, 6)));
            a->cdsParam->Post();
            // Carrying the date writes to the rows below, yet the user must stay on the row just
            // edited.
            EXPECT_EQ(a->cdsParam->FieldByName(QStringLiteral("id"))->AsInteger(), 1);   // stays current
            a->cdsParam->Last();
            EXPECT_EQ(DateTimeToQDate(a->cdsParam->FieldByName(QStringLiteral("datum"))->AsDateTime()), QDate(2030, 5, 6));
            a->cdsParam->Edit();
            // The hour belongs to its own row: in the sentence only the third date is followed by
            // 14:00.
            a->cdsParam->FieldByName(QStringLiteral("Ido"))->SetAsString(QStringLiteral("14:00"));
            a->cdsParam->Post();
            return mrOk;
        });
        ASSERT_TRUE(AtfedesiSablonValasztas(eredmeny));
        // Ok tells whether the dialogs came as scripted, and Report gives the details when they
        // did not.
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(eredmeny, QStringLiteral("Ha a megrendelést kapjuk 2030.05.06 és az anyag érkezik 2030.05.06, "
                                       "akkor elkészül 2030.05.06 14:00"));
    // The window is kept: its template and dates are there at the next opening.
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [](TForm* f) {
            EXPECT_EQ(Ablak(f)->cmbSablon->currentIndex(), 1);
            return mrCancel;
        });
        // Filled beforehand, to show that cancelling leaves the caller's text as it was.
        QString marad = QStringLiteral("marad");
        EXPECT_FALSE(AtfedesiSablonValasztas(marad));
        EXPECT_EQ(marad, QStringLiteral("marad"));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(TarolSablon().isEmpty());   // nothing edited, nothing written
}

TEST_F(AtfedesiSablonAblak, EditingWritesTheSetAtClosing)
{
    // Right 2 is the one that opens the editing of templates.
    TervixJogok::FelhasznaloJogai() = {2};
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [](TForm* f) {
        TAtfedesiSablonForm* a = Ablak(f);
        // isVisibleTo asks whether the button would show if its window did, so the answer does not
        // depend on the window being on the screen.
        EXPECT_FALSE(a->btnUjSablon->isVisibleTo(a));
        a->btnSzerkesztes->click();
        EXPECT_TRUE(a->btnUjSablon->isVisibleTo(a));
        EXPECT_FALSE(a->btnSzerkesztes->isVisibleTo(a));
        // Deleting both templates asks at once for a new one.
        a->btnTorol->click();
        EXPECT_EQ(a->cmbSablon->count(), 1);
        a->btnTorol->click();
        // The count is 1 again and not 0: the second deletion emptied the list, and the name
        // accepted in the prompt made "Sablon 1" at once.
        EXPECT_EQ(a->cmbSablon->count(), 1);
        EXPECT_EQ(a->cmbSablon->itemText(0), QStringLiteral("Sablon 1"));
        // The outer blanks are there to be trimmed; neither the finished sentence nor the stored
        // template keeps them.
        a->memSablon->setPlainText(QStringLiteral("  Szállítás [X] után  "));
        a->cmbDatumFormatum->setCurrentText(QStringLiteral("nn/hh/éééé"));
        // Setting the text has already rebuilt the rows, so the single [X] gives one row.
        EXPECT_EQ(a->cdsParam->RecordCount(), 1);
        return mrOk;
    });
    s.Expect(QStringLiteral("Biztosan törölni kívánja ezt a sablont?"), QStringLiteral("Igen"));
    s.Expect(QStringLiteral("Biztosan törölni kívánja ezt a sablont?"), QStringLiteral("Igen"));
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), QStringLiteral("OK"));   // "Sablon 1" as proposed
    QString eredmeny;
    ASSERT_TRUE(AtfedesiSablonValasztas(eredmeny));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The picture was entered with slashes, but the sentence shows dots, as the slash stands for
    // the date separator.
    EXPECT_EQ(eredmeny, QStringLiteral("Szállítás ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                            QStringLiteral(" után"));
    // The picture is stored as entered, with its Hungarian letters and slashes, and is translated
    // only when a sentence is made.
    EXPECT_EQ(TarolSablon(), QStringLiteral("<atfedesisablon><sablon nev=\"Sablon 1\" dateformat=\"nn/hh/éééé\">"
                                            "Szállítás [X] után</sablon></atfedesisablon>"));
}

// "Mégsem" drops the edits of the set: nothing is written and the next
// opening shows the stored set again.
TEST_F(AtfedesiSablonAblak, CancelDropsTheEditsOfTheSet)
{
    TervixJogok::FelhasznaloJogai() = {2};
    // An empty option is written so that the window starts from two templates and the deletion
    // leaves one.
    GlobalOpcioTabla()->WriteOption(QString::fromLatin1(SablonOpcio), QString());   // the built-in pair
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [](TForm* f) {
        TAtfedesiSablonForm* a = Ablak(f);
        a->btnSzerkesztes->click();
        a->btnTorol->click();
        EXPECT_EQ(a->cmbSablon->count(), 1);
        return mrCancel;
    });
    s.Expect(QStringLiteral("Biztosan törölni kívánja ezt a sablont?"), QStringLiteral("Igen"));
    // Meant for the second opening. The window object is kept between calls, so after a cancel it
    // must take its templates from the stored set again and show two.
    s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [](TForm* f) {
        EXPECT_EQ(Ablak(f)->cmbSablon->count(), 2);
        return mrCancel;
    });
    QString eredmeny;
    EXPECT_FALSE(AtfedesiSablonValasztas(eredmeny));
    // The same call twice: the first drops an edited set, the second only looks at what is left.
    EXPECT_FALSE(AtfedesiSablonValasztas(eredmeny));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(TarolSablon().isEmpty());
}

// A set another editor stored while this one was open is overwritten only
// after the question; "Nem" keeps it and the window reads it again.
TEST_F(AtfedesiSablonAblak, AnotherEditorsSetIsOverwrittenOnlyWhenAsked)
{
    TervixJogok::FelhasznaloJogai() = {2};
    // A complete set of its own, so the window can read it when the answer is "Nem".
    const QString masik = QStringLiteral("<atfedesisablon><sablon nev=\"Másik\" dateformat=\"éééé.hh.nn\">"
                                         "Kész [X]</sablon></atfedesisablon>");
    for (const bool felulir : {false, true}) {
        SCOPED_TRACE(felulir);
        GlobalOpcioTabla()->WriteOption(QString::fromLatin1(SablonOpcio), QString());
        // Without this the second round would get the window kept from the first one, with that
        // round's templates.
        FormFelszabaditas();
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [&](TForm* f) {
            TAtfedesiSablonForm* a = Ablak(f);
            a->btnSzerkesztes->click();
            // Makes the set an edited one; without a change there would be nothing to write at
            // closing and no question.
            a->memSablon->setPlainText(QStringLiteral("Saját [X]"));
            // Written after the window has read its set and before it closes, which is the moment
            // the question is for.
            GlobalOpcioTabla()->WriteOption(QString::fromLatin1(SablonOpcio), masik);   // the other editor
            return mrOk;
        });
        s.Expect(QStringLiteral("A sablonokat időközben más is módosította. Felülírja a módosításait?"),
                 felulir ? QStringLiteral("Igen") : QStringLiteral("Nem"));
        QString eredmeny;
        // True for both answers: "Nem" gives up the storing of the templates, not the sentence the
        // user asked for.
        EXPECT_TRUE(AtfedesiSablonValasztas(eredmeny));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        if (felulir) {
            // Only the edited text is looked for, because the stored set holds the other built-in
            // template as well.
            EXPECT_TRUE(TarolSablon().contains(QStringLiteral("Saját [X]"))) << TarolSablon().toStdString();
        } else {
            EXPECT_EQ(TarolSablon(), masik);
        }
    }
    FormFelszabaditas();
}

TEST_F(AtfedesiSablonAblak, AnUnreadableSetIsRefusedAndReadAgainNextTime)
{
    // Well-formed XML with a foreign root element, so the refusal comes from the check of the root
    // and its whole message is known.
    GlobalOpcioTabla()->WriteOption(QString::fromLatin1(SablonOpcio), QStringLiteral("<masik/>"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A sablon formátuma nem megfelelő!\r\nWrong XML Root"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        QString e;
        // Only the message is scripted: the call returns false without showing the window.
        EXPECT_FALSE(AtfedesiSablonValasztas(e));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Broken off in the middle of a tag. The parser's own words follow the first line of the
    // message, so the text is not compared exactly here.
    GlobalOpcioTabla()->WriteOption(QString::fromLatin1(SablonOpcio), QStringLiteral("<atfedesisablon><sablon"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A sablon formátuma nem megfelelő!\r\n"), QStringLiteral("OK"));
        QString e;
        EXPECT_FALSE(AtfedesiSablonValasztas(e));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // A readable set after two failures, to show that a failed reading is not remembered. The name
    // and the picture also carry accented letters through the XML.
    GlobalOpcioTabla()->WriteOption(QString::fromLatin1(SablonOpcio),
                                    QStringLiteral("<atfedesisablon><sablon nev=\"Ő\" dateformat=\"éééé\">Év: [x]</sablon></atfedesisablon>"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [](TForm* f) {
        EXPECT_EQ(Ablak(f)->cmbSablon->itemText(0), QStringLiteral("Ő"));
        return mrOk;
    });
    QString e;
    ASSERT_TRUE(AtfedesiSablonValasztas(e));
    // The picture "éééé" has only a year in it, so the placeholder becomes the bare year of the
    // current day.
    EXPECT_EQ(e, QStringLiteral("Év: ") + QString::number(QDate::currentDate().year()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace test_atfedesisablon
