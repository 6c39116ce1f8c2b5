// The job-bag, quote and fault-sheet picker on the test server: the rows of
// each mode, the row it opens on, "Aktív", the partner filter as a bound
// LIKE pattern matched literally, the number search, and the launchers.
#include "partners/taskakereses.h"

#include "framework/tervixquery.h"
#include "partners/tipkeres.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace test_taskakereses {

namespace {

using namespace Taskakereses;

class TaskakeresesTest : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, x_aktiv) values (1, '50% Nyomda', false), (2, '500 Papír', false),"
            " (3, 'O''Brien & Társa', false);"
            "insert into allapot (kod, nev) values (1, 'Gyártásban'), (98, 'Számlázva'), (99, 'Lezárva');"
            "insert into taska (szam, taskaszam, cim, partner, allapot, kelt, userkod, terv) values"
            " (101, 'A-0002', 'Plakát', 1, 1, '2026-02-01', 5, true),"
            " (102, 'A-0001', 'Szórólap', 1, 99, '2026-01-15', 5, false),"
            " (103, 'Z-0009', 'Naptár', 2, 98, '2025-12-20', 6, false),"
            " (104, 'B-0003', 'Könyv', 3, 1, '2026-03-01', 7, false),"
            " (105, 'C-0004', 'Partner nélkül', null, 1, '2026-03-02', 7, false);"
            "insert into jelzo (szam, nev, lezaras) values (1, 'Nyitott', false), (2, 'Elveszett', true);"
            "insert into ajanlat (szam, partner, cim, mod, kelt, userkod) values"
            " (7, 1, 'Prospektus', 1, '2026-01-10', 5), (12, 1, 'Katalógus', 2, '2026-01-11', 5),"
            " (8, 2, 'Boríték', null, '2025-06-01', 6);"
            "insert into isotetel (kod, taska, kelt, userkod) values"
            " (501, 'A-0002', '2026-02-05', 9), (502, 'Z-0009', '2026-01-02', 8)"));
    }

protected:
    static std::unique_ptr<TTaskakeresesForm, TFormDeleter> Kereso(int Mod, int PartnerKod, bool Aktiv, int Kod = 0)
    {
        std::unique_ptr<TTaskakeresesForm, TFormDeleter> f(CreateForm<TTaskakeresesForm>(nullptr));
        f->ModBeallitas(Mod);
        f->FPartnerKod = PartnerKod;
        f->FUtolso_Elem_Kod = Kod;
        {
            const QSignalBlocker b(f->cbAktiv);
            f->cbAktiv->setChecked(Aktiv);
        }
        if (PartnerKod > 0)
            f->edPartner->setText(Db().QueryValue(QStringLiteral("select company from partner where code=%1").arg(PartnerKod)));
        f->Szures();
        return f;
    }
    // The rows as "szam|taskaszam|company|cim|allapotnev|userkod|terv".
    static QStringList Sorok(TTaskakeresesForm& f)
    {
        QStringList l;
        for (f.qLista->First(); !f.qLista->Eof(); f.qLista->Next()) {
            QStringList s;
            for (const char* m : {"szam", "taskaszam", "company", "cim", "allapotnev", "userkod"})
                s << f.qLista->FieldByName(QString::fromLatin1(m))->AsString();
            s << (f.qLista->FieldByName(QStringLiteral("terv"))->AsBoolean() ? QStringLiteral("True") : QStringLiteral("False"));
            l << s.join(QLatin1Char('|'));
        }
        return l;
    }
    static int Aktualis(TTaskakeresesForm& f) { return f.qLista->FieldByName(QStringLiteral("szam"))->AsInteger(); }
};

// Job bags by year of kelt, then number; only those with a partner.
TEST_F(TaskakeresesTest, JobBagsOfEveryPartnerByYearThenNumber)
{
    auto f = Kereso(kmTaska, 0, false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Táska keresés"));
    EXPECT_EQ(Sorok(*f), (QStringList{"103|Z-0009|500 Papír|Naptár|Számlázva|6|False",
                                      "102|A-0001|50% Nyomda|Szórólap|Lezárva|5|False",
                                      "101|A-0002|50% Nyomda|Plakát|Gyártásban|5|True",
                                      "104|B-0003|O'Brien & Társa|Könyv|Gyártásban|7|False"}));
    EXPECT_TRUE(f->TableView1->FilterRow().Visible());
    EXPECT_TRUE(f->TableView1->FindItemByName(QStringLiteral("colAllapot"))->Visible());
}

// The row it opens on: the handed-in job bag, else the last row; "Aktív"
// drops states of 99 and above and keeps the row shown when it can.
TEST_F(TaskakeresesTest, OpensOnTheGivenJobBagAndActiveDropsClosedOnes)
{
    const struct {
        int Kod;
        int Sor;
    } esetek[] = {{101, 101}, {102, 102}, {999, 104}, {0, 104}};
    for (const auto& e : esetek)
        EXPECT_EQ(Aktualis(*Kereso(kmTaska, 0, false, e.Kod)), e.Sor) << e.Kod;

    auto f = Kereso(kmTaska, 0, true, 103);
    EXPECT_EQ(Sorok(*f).size(), 3);
    EXPECT_FALSE(Sorok(*f).join(' ').contains(QStringLiteral("A-0001"))) << "state 99 is closed";
    ASSERT_TRUE(f->qLista->Locate(QStringLiteral("szam"), 104));
    f->cbAktiv->setChecked(false);
    EXPECT_EQ(Sorok(*f).size(), 4);
    EXPECT_EQ(Aktualis(*f), 104) << "the refill stays on the row shown";
}

// The partner's name is a bound LIKE pattern matched literally: "50%"
// does not take in "500 Papír"; a quote in the name is harmless. Dropping
// the filter lists everyone's rows and clears the field.
TEST_F(TaskakeresesTest, PartnerFilterIsABoundLiteralPattern)
{
    auto f = Kereso(kmTaska, 1, false);
    EXPECT_EQ(Sorok(*f), (QStringList{"102|A-0001|50% Nyomda|Szórólap|Lezárva|5|False",
                                      "101|A-0002|50% Nyomda|Plakát|Gyártásban|5|True"}));
    EXPECT_EQ(Sorok(*Kereso(kmTaska, 3, false)).size(), 1);

    const TipKeres::TParameteresSQL s = KeresesSQL(kmTaska, QStringLiteral("O'Brien"), false);
    EXPECT_FALSE(s.SQL.contains(QStringLiteral("Brien")));
    EXPECT_EQ(s.Ertekek, (QVariantList{QStringLiteral("%O'Brien%")}));
    EXPECT_EQ(KeresesSQL(kmTaska, QStringLiteral("50%_"), false).Ertekek, (QVariantList{QStringLiteral("%50\\%\\_%")}));

    f->btnPartnerSzuresKi->click();
    EXPECT_EQ(f->FPartnerKod, 0);
    EXPECT_EQ(f->edPartner->text(), QString());
    EXPECT_EQ(Sorok(*f).size(), 4);

    // The partner button: the picker's choice filters the list.
    PartnerValasztoMegnyitasProc = [](int& Kod) {
        EXPECT_EQ(Kod, 0);
        Kod = 2;
        return true;
    };
    f->btnPartner->click();
    PartnerValasztoMegnyitasProc = nullptr;
    EXPECT_EQ(f->edPartner->text(), QStringLiteral("500 Papír"));
    EXPECT_EQ(Sorok(*f), (QStringList{"103|Z-0009|500 Papír|Naptár|Számlázva|6|False"}));
}

// Quotes: the number as text, the state's name, "Aktív" without closed
// states (a quote with no state counts as open).
TEST_F(TaskakeresesTest, QuotesByClosedStateAndAQuoteWithoutAStateCountsAsOpen)
{
    auto f = Kereso(kmAjanlat, 0, false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ajánlat keresés"));
    EXPECT_EQ(Sorok(*f), (QStringList{"8|8|500 Papír|Boríték||6|False", "12|12|50% Nyomda|Katalógus|Elveszett|5|False",
                                      "7|7|50% Nyomda|Prospektus|Nyitott|5|False"}));
    f->cbAktiv->setChecked(true);
    EXPECT_EQ(Sorok(*f), (QStringList{"8|8|500 Papír|Boríték||6|False", "7|7|50% Nyomda|Prospektus|Nyitott|5|False"}));
}

// Fault sheets: the sheet's code and date, the job bag's number, title and
// partner, the sheet's user; no state column and no "Aktív".
TEST_F(TaskakeresesTest, FaultSheetsCarryTheirJobBagsData)
{
    auto f = Kereso(kmHibalap, 0, false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Hibalap keresés"));
    EXPECT_EQ(Sorok(*f), (QStringList{"501|A-0002|50% Nyomda|Plakát||9|False", "502|Z-0009|500 Papír|Naptár||8|False"}));
    EXPECT_FALSE(f->TableView1->FindItemByName(QStringLiteral("colAllapot"))->Visible());
    EXPECT_TRUE(f->cbAktiv->isHidden());
}

TEST_F(TaskakeresesTest, TypedNumberFindsTheFirstRowBeginningWithItAnyCase)
{
    auto f = Kereso(kmTaska, 0, false);
    f->edKeresett->setText(QString());
    const struct {
        const char* Szoveg;
        int Sor;
    } esetek[] = {{"a-000", 102}, {"a-0002", 101}, {"z", 103}, {"nincs", 103}};
    for (const auto& e : esetek) {
        f->KeresettChange(QString::fromLatin1(e.Szoveg));
        EXPECT_EQ(Aktualis(*f), e.Sor) << e.Szoveg;
    }
}

// The launchers: OK returns the current row's szam; OK on an empty list
// and "Mégsem" return false and leave the code alone.
TEST_F(TaskakeresesTest, LaunchersReturnTheChosenRow)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTaskakeresesForm"), [](TForm* form) {
        auto* f = static_cast<TTaskakeresesForm*>(form);
        EXPECT_EQ(f->edPartner->text(), QStringLiteral("50% Nyomda"));
        EXPECT_TRUE(f->cbAktiv->isChecked());
        EXPECT_EQ(f->qLista->FieldByName(QStringLiteral("szam"))->AsInteger(), 101);
        f->btnOk->click();
        return f->ModalResult();
    });
    int kod = 101;
    EXPECT_TRUE(TaskaValasztas(kod, 1, true));
    EXPECT_EQ(kod, 101);

    script.ExpectForm(QStringLiteral("TTaskakeresesForm"), [](TForm* form) {
        auto* f = static_cast<TTaskakeresesForm*>(form);
        EXPECT_TRUE(f->qLista->Locate(QStringLiteral("szam"), 12));
        return mrOk;
    });
    int szam = 0;
    EXPECT_TRUE(AjanlatValasztas(szam, 1));
    EXPECT_EQ(szam, 12);

    script.ExpectForm(QStringLiteral("TTaskakeresesForm"), [](TForm* form) {
        EXPECT_TRUE(static_cast<TTaskakeresesForm*>(form)->qLista->IsEmpty());
        return mrOk;
    });
    kod = 77;
    EXPECT_FALSE(HibalapValasztas(kod, 3)) << "OK on an empty list";
    EXPECT_EQ(kod, 77);

    script.ExpectForm(QStringLiteral("TTaskakeresesForm"), QStringLiteral("Mégsem"));
    EXPECT_FALSE(TaskaValasztas(kod, 0, false));
    EXPECT_EQ(kod, 77);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_taskakereses
