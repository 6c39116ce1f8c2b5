// "Ajánlat kérések", the search of every offer: its filters as bound
// conditions (the date range takes the whole last day), the state at
// opening, the buttons of a row, the saved filter sets, and the search as
// the picker of the price take-over.
#include "purchasing/rfq/kerokereso.h"

#include "communication/attachments/fajlok.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixquery.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/inifile.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/rfq/kerolist.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "tests/purchasing/levelfixture.h"
#include "ui/htmleditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTableView>
#include <QCoreApplication>
#include <QGroupBox>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_kerokereso {

namespace {

class AjanlatKeresok : public tvxtest::BeszerzesLevel {
protected:
    void SetUp() override
    {
        BeszerzesLevel::SetUp();
        PurchasingInit::Initialization();
        // Offer 1 falls a minute before March, 3 half an hour before its
        // end, 4 on the first moment of April; quote 902 has no quote row.
        Db().Exec("truncate ajanlatok, keroarak, keroanyag, tvxconuzenet restart identity cascade;"
                  "delete from ajanlat where szam in (900, 901);"
                  "delete from partner where code in (602, 701, 702);"
                  "insert into partner (code, company) values"
                  " (602, 'Alfa Kötészet'), (701, 'Megrendelő Bt.'), (702, 'Vevő Zrt.');"
                  "insert into ajanlat (szam, partner, cim) values (900, 701, 'Katalógus'), (901, 702, 'Plakát');"
                  "insert into ajanlatok (kod, ajanlat, partner, kelt, ar, dev, szam, ajk_token, qc_levelkod) values"
                  " (1, 900, 601, '2026-02-28 23:59', 125000, 'HUF', 'A-17', 'tok-1', 0),"
                  " (2, 900, 602, '2026-03-01 00:00', 99000, 'HUF', 'A-18', null, null),"
                  " (3, 901, 601, '2026-03-31 23:30', 410, 'EUR', 'B-1', 'tok-3', 44),"
                  " (4, 901, 602, '2026-04-01 00:00', 77000, 'HUF', 'B-2', '', null),"
                  " (5, 902, 601, '2026-03-15 12:00', 1, 'HUF', 'C-1', null, null);"
                  "insert into keroarak (kra_ajanlatokkod, kra_nev, kra_ar, kra_ft) values"
                  " (3, 'Szállítás', 40, 'EUR'), (3, 'Csomagolás', 12, 'EUR'), (1, 'Próbanyomat', 9000, 'Ft');"
                  "insert into tvxconuzenet (qcu_token, qcu_uzenet, qcu_olvasva) values"
                  " ('tok-1', 'megvan', true), ('tok-3', 'kérdés', false)");
    }
    // The keys the list holds, in its order.
    static QString Kodok(TDataSet* d)
    {
        QStringList k;
        for (d->First(); !d->Eof(); d->Next())
            k << d->FieldByName(L("kod"))->AsString();
        return k.join(u',');
    }
    static QString KraKodok(TDataSet* d)
    {
        QStringList k;
        for (d->First(); !d->Eof(); d->Next())
            k << d->FieldByName(L("kra_kod"))->AsString();
        return k.join(u',');
    }
    static void Datum(TKeroKeresoForm& f, const QDate& Tol, const QDate& Ig)
    {
        f.chkDatum->setChecked(true);
        f.dtol->SetDate(Tol);
        f.dig->SetDate(Ig);
    }
};

using TFormPtr = std::unique_ptr<TKeroKeresoForm>;
TFormPtr Ablak() { return TFormPtr(CreateForm<TKeroKeresoForm>(nullptr)); }

TEST_F(AjanlatKeresok, FiltersAsATableAndTheDateRangeTakesTheWholeLastDay)
{
    struct TEset {
        const char* Nev;
        int Alvallalkozo, Megrendelo;   // 0: unticked
        bool Datum;
        const char* Kodok;
    };
    const TEset esetek[] = {
        {"no filter", 0, 0, false, "1,2,3,4,5"},
        {"supplier", 601, 0, false, "1,3,5"},
        {"customer", 0, 701, false, "1,2"},
        {"March, last day to its end", 0, 0, true, "2,3,5"},
        {"supplier and customer", 602, 702, false, "4"},
        {"supplier and March", 601, 0, true, "3,5"},
        {"customer and March", 0, 702, true, "3"},
    };
    TFormPtr f = Ablak();
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        f->btnTorlesClick();
        if (e.Alvallalkozo) {
            f->chkAlvallalkozo->setChecked(true);
            f->AlvallalkozoCombo->SetEditValue(e.Alvallalkozo);
        }
        if (e.Megrendelo) {
            f->chkMegrendelo->setChecked(true);
            f->MegrendeloCombo->SetEditValue(e.Megrendelo);
        }
        if (e.Datum)
            Datum(*f, QDate(2026, 3, 1), QDate(2026, 3, 31));
        f->btnStartClick();
        EXPECT_EQ(Kodok(f->Lista), L(e.Kodok));
    }
    // A value ticked in but "Törlés" pressed: every filter is off again.
    f->chkAlvallalkozo->setChecked(true);
    Datum(*f, QDate(2026, 3, 1), QDate(2026, 3, 1));
    f->btnTorlesClick();
    EXPECT_FALSE(f->chkAlvallalkozo->isChecked() || f->chkMegrendelo->isChecked() || f->chkDatum->isChecked());
    f->btnStartClick();
    EXPECT_EQ(f->Lista->RecordCount(), 5);

    // The row's joined columns and message state.
    struct TSor {
        int Kod;
        const char *Megrendelo, *Cim, *Alvallalkozo;
        int VanUzenet;
    };
    for (const TSor& s : {TSor{1, "Megrendelő Bt.", "Katalógus", "Papír <Ker> & Társa Kft.", 1},
                          TSor{3, "Vevő Zrt.", "Plakát", "Papír <Ker> & Társa Kft.", 2},
                          TSor{4, "Vevő Zrt.", "Plakát", "Alfa Kötészet", 0}, TSor{5, "", "", "Papír <Ker> & Társa Kft.", 0}}) {
        SCOPED_TRACE(s.Kod);
        ASSERT_TRUE(f->Lista->Locate(L("kod"), s.Kod));
        EXPECT_EQ(f->Lista->FieldByName(L("ajanlatpartner"))->AsString(), L(s.Megrendelo));
        EXPECT_EQ(f->Lista->FieldByName(L("ajanlatcim"))->AsString(), L(s.Cim));
        EXPECT_EQ(f->Lista->FieldByName(L("partnernev"))->AsString(), L(s.Alvallalkozo));
        EXPECT_EQ(f->Lista->FieldByName(L("vanuzenet"))->AsInteger(), s.VanUzenet);
    }
}

// At opening: nothing loaded, the year back to today, both partner combos
// on the first partner of the list; "START" again keeps the current offer;
// the other costs follow the row; "Szűrők" hides and shows the filters.
TEST_F(AjanlatKeresok, OpeningStateAndStartKeepsTheCurrentOffer)
{
    TFormPtr f = Ablak();
    EXPECT_FALSE(f->Lista->Active());
    EXPECT_FALSE(f->btnScUzenet->isEnabled());
    EXPECT_EQ(f->dtol->Date(), QDate::currentDate().addDays(-365));
    EXPECT_EQ(f->dig->Date(), QDate::currentDate());
    const QString elso = Db().QueryValue("select code from partner order by company limit 1");
    EXPECT_EQ(f->AlvallalkozoCombo->EditValue().toString(), elso);
    EXPECT_EQ(f->MegrendeloCombo->EditValue().toString(), elso);

    f->btnStartClick();
    ASSERT_TRUE(f->Lista->Locate(L("kod"), 3));
    EXPECT_EQ(KraKodok(f->Egyebek), L("1,2"));
    f->Lista->Locate(L("kod"), 3);
    f->chkAlvallalkozo->setChecked(true);
    f->AlvallalkozoCombo->SetEditValue(601);
    f->btnStartClick();
    EXPECT_EQ(f->Lista->FieldByName(L("kod"))->AsInteger(), 3);
    EXPECT_EQ(f->Egyebek->FieldByName(L("kra_nev"))->AsString(), L("Szállítás"));
    ASSERT_TRUE(f->Lista->Locate(L("kod"), 5));
    EXPECT_TRUE(f->Egyebek->IsEmpty());

    f->Show();
    f->btnSzurokClick();
    EXPECT_FALSE(f->gbSzurok->isVisible());
    f->btnSzurokClick();
    EXPECT_TRUE(f->gbSzurok->isVisible());
    f->Close();
}

// "Kapott ajánlat" only with a received letter, "Üzenetek" only with a
// thread (bold while it has a message); the letter, the thread (file type
// "AJ", the quote as file home and key, the list refreshed on the same
// offer) and the offer's files.
TEST_F(AjanlatKeresok, TheButtonsOfARow)
{
    Db().Exec("insert into tervixlevel (leveltipus, levelkod, html) values ('qc_ajanlatkozlo', 44, '<p>Ajánlatunk: 410 EUR</p>')");
    TFormPtr f = Ablak();
    f->btnStartClick();
    struct TEset {
        int Kod;
        bool Level, Uzenet, Felkover;
    };
    for (const TEset& e : {TEset{1, false, true, true}, TEset{2, false, false, false}, TEset{3, true, true, true},
                           TEset{4, false, false, false}}) {
        SCOPED_TRACE(e.Kod);
        ASSERT_TRUE(f->Lista->Locate(L("kod"), e.Kod));
        EXPECT_EQ(f->btnSClevel->isEnabled(), e.Level);
        EXPECT_EQ(f->btnScUzenet->isEnabled(), e.Uzenet);
        EXPECT_EQ(f->btnScUzenet->font().bold(), e.Felkover);
    }

    ASSERT_TRUE(f->Lista->Locate(L("kod"), 3));
    TDialogScript s;
    s.ExpectForm(L("THTMLEditorForm"), [](TForm* Form) {
        EXPECT_TRUE(qobject_cast<THTMLEditorForm*>(Form)->FHTMLText.contains(L("Ajánlatunk: 410 EUR")));
        return TModalResult(mrCancel);
    });
    f->btnSClevelClick();
    s.ExpectForm(L("TTvxConUzenetForm"), [this](TForm* Form) {
        auto* u = qobject_cast<TTvxConUzenetForm*>(Form);
        EXPECT_EQ(u->FToken, L("tok-3"));
        EXPECT_EQ(u->FFajlTipus, L("AJ"));
        EXPECT_EQ(u->FFajlhome, L("901"));
        EXPECT_EQ(u->FFajlkod, 901);
        Db().Exec("update tvxconuzenet set qcu_olvasva = true where qcu_token = 'tok-3'");
        return TModalResult(mrCancel);
    });
    f->btnScUzenetClick();
    EXPECT_EQ(f->Lista->FieldByName(L("kod"))->AsInteger(), 3);
    EXPECT_EQ(f->Lista->FieldByName(L("vanuzenet"))->AsInteger(), 1) << "read now";
    EXPECT_EQ(KraKodok(f->Egyebek), L("1,2"));
    s.ExpectForm(L("TFajlokForm"), [](TForm* Form) {
        auto* fa = qobject_cast<TFajlokForm*>(Form);
        EXPECT_EQ(fa->tipus, L("ARK"));
        EXPECT_EQ(fa->kod, 3);
        EXPECT_EQ(fa->homedir, L("3"));
        return TModalResult(mrCancel);
    });
    f->btnfajlokClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// "Üzenet" shows the message state as a picture: nothing without a message,
// one picture when all are read, another while one is unread. The window
// with its rows is saved as screenshots/kerokereso.png.
TEST_F(AjanlatKeresok, TheMessageStateIsDrawnAsAPicture)
{
    TFormPtr f = Ablak();
    f->resize(1200, 600);
    f->Show();
    f->btnStartClick();
    ASSERT_TRUE(f->Lista->Locate(L("kod"), 5));   // the focus away from the rows looked at
    QApplication::processEvents();
    auto* body = f->tvLista->Site()->findChild<QTableView*>();
    ASSERT_NE(body, nullptr);
    int oszlop = -1;
    for (int c = 0; c < body->model()->columnCount(); ++c)
        if (body->model()->headerData(c, Qt::Horizontal).toString() == L("Üzenet"))
            oszlop = c;
    ASSERT_GE(oszlop, 0);
    // The columns are as wide as their texts: the last one may need scrolling to.
    body->scrollTo(body->model()->index(0, oszlop));
    const QImage kep = body->viewport()->grab().toImage();
    const auto cella = [&](int Sor) {
        const QRect r = body->visualRect(body->model()->index(Sor, oszlop)).adjusted(1, 1, -1, -1) & body->viewport()->rect();
        return kep.copy(QRect(r.topLeft() * kep.devicePixelRatio(), r.size() * kep.devicePixelRatio()));
    };
    const auto szinek = [](const QImage& k) {
        QSet<QRgb> s;
        for (int y = 0; y < k.height(); ++y)
            for (int x = 0; x < k.width(); ++x)
                s.insert(k.pixel(x, y));
        return s.size();
    };
    // Rows in key order: 1 all read, 2 none, 3 unread.
    EXPECT_EQ(szinek(cella(1)), 1) << "no message: the bare cell";
    EXPECT_GT(szinek(cella(0)), 1);
    EXPECT_GT(szinek(cella(2)), 1);
    EXPECT_NE(cella(0), cella(2)) << "read and unread look different";
    const QString path = QCoreApplication::applicationDirPath() + L("/screenshots/kerokereso.png");
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(f->grab().save(path));
    f->Close();
}

// "Beállítások" opens the saved filter sets on the filter group; a set
// brings back the ticked supplier and its partner.
TEST_F(AjanlatKeresok, SavedFilterSetsRestoreTheFilters)
{
    using namespace Tervix_Lekerdezes_Parameter_Kezelo;
    TFormPtr f = Ablak();
    f->chkAlvallalkozo->setChecked(true);
    f->AlvallalkozoCombo->SetEditValue(602);
    TIniFile& ini = *TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    const QString szekcio = SzekcioNev(QCoreApplication::applicationFilePath(), f.get(), QString());
    Mentes(ini, szekcio,
           {TLPK_Keszlet{L("Alfa"), false,
                         Kodolas(KeresoElemek({TLPK_KeresesParameter{QString(), f->gbSzurok}}), false, QDate::currentDate())}});
    f->btnTorlesClick();
    f->AlvallalkozoCombo->SetEditValue(601);
    f->btnBeallitasok->click();
    auto* d = f->findChild<Tfrm_LekerdParamKezeles*>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->cdsParams->RecordCount(), 1);
    d->btnOk->click();
    EXPECT_TRUE(f->chkAlvallalkozo->isChecked());
    EXPECT_EQ(f->AlvallalkozoCombo->EditValue().toInt(), 602);
    f->btnStartClick();
    EXPECT_EQ(Kodok(f->Lista), L("2,4"));
    ini.EraseSection(szekcio);
    ini.UpdateFile();
}

// A quote without offers: the take-over falls back to the search, whose
// choice fills the cost line and marks the offer taken.
TEST_F(AjanlatKeresok, TakeOverWithoutOffersChoosesFromTheSearch)
{
    TClientDataSet koltseg;
    koltseg.FieldDefs().Add(L("taskara"), ftWideString, 50);
    koltseg.FieldDefs().Add(L("ar"), ftFloat);
    koltseg.CreateDataSet();
    koltseg.Append();
    koltseg.Post();
    TDialogScript s;
    s.ExpectForm(L("TKeroKeresoForm"), [](TForm* Form) {
        auto* f = qobject_cast<TKeroKeresoForm*>(Form);
        f->chkAlvallalkozo->setChecked(true);
        f->AlvallalkozoCombo->SetEditValue(602);
        f->btnStartClick();
        EXPECT_TRUE(f->Lista->Locate(L("kod"), 4));
        f->btnOK->click();
        return f->ModalResult();
    });
    s.Expect(L("Valóban frissíti az árat?"), L("Igen"));
    ASSERT_TRUE(Kerolist::AlvallalkozoiArAtvetel(903, &koltseg, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(koltseg.FieldByName(L("taskara"))->AsString(), L("Alfa Kötészet B-2"));
    EXPECT_EQ(koltseg.FieldByName(L("ar"))->AsFloat(), 77000);
    EXPECT_EQ(Db().QueryValue("select string_agg(kod::text, ',') from ajanlatok where kiajanlva"), "4");

    // Mégsem, or OK on an empty result, chooses nothing.
    s.ExpectForm(L("TKeroKeresoForm"), L("Mégsem"));
    EXPECT_FALSE(Kerolist::AlvallalkozoiArAtvetel(903, &koltseg, nullptr));
    s.ExpectForm(L("TKeroKeresoForm"), [](TForm* Form) {
        auto* f = qobject_cast<TKeroKeresoForm*>(Form);
        f->chkMegrendelo->setChecked(true);
        f->MegrendeloCombo->SetEditValue(602);   // a supplier, never a customer
        f->btnStartClick();
        f->btnOKClick();
        EXPECT_EQ(f->ModalResult(), mrNone);
        return TModalResult(mrOk);
    });
    EXPECT_FALSE(Kerolist::AlvallalkozoiArAtvetel(903, &koltseg, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The cost line's "Alvállalkozói ajánlat" reaches the take-over through the
// start-up wiring: the offer chosen in the search, after "Valóban frissíti az
// árat?", is stored on the line; a line of another operation asks first.
TEST_F(AjanlatKeresok, ACostLineTakesOverTheChosenOffersPrice)
{
    Db().Exec("delete from munka where kod = 9701;"
              "insert into munka (kod) values (9701); insert into tag (kod, munka) values (9701, 9701);"
              "insert into tagktg (kod, ktg, nev, muvelet, ar, taskara) values"
              " (9701, 0, 'Kötészet', 8, 5, 'régi'), (9701, 0, 'Nyomás', 1, 6, 'régi')");
    TKtgListaAdatok a(L("tag"), L("TagKtg"));
    a.Megnyitas(9701);
    ASSERT_TRUE(a.KtgQuery()->Locate(L("muvelet"), 8));
    const auto sorok = [] { return Db().QueryRows("select nev, ar, taskara from tagktg where kod = 9701 order by id"); };
    const auto kereses = [](int Kod) {
        return [Kod](TForm* Form) {
            auto* f = qobject_cast<TKeroKeresoForm*>(Form);
            f->chkAlvallalkozo->setChecked(true);
            f->AlvallalkozoCombo->SetEditValue(602);
            f->btnStartClick();
            EXPECT_TRUE(f->Lista->Locate(L("kod"), Kod));
            f->btnOK->click();
            return f->ModalResult();
        };
    };
    TDialogScript s;
    s.ExpectForm(L("TKeroKeresoForm"), kereses(4));
    s.Expect(L("Valóban frissíti az árat?"), L("Nem"));
    EXPECT_FALSE(a.AlvallalkozoiAjanlat(false));
    EXPECT_EQ(sorok(), (QStringList{L("Kötészet|5|régi"), L("Nyomás|6|régi")}));
    s.ExpectForm(L("TKeroKeresoForm"), kereses(4));
    s.Expect(L("Valóban frissíti az árat?"), L("Igen"));
    EXPECT_TRUE(a.AlvallalkozoiAjanlat(false));
    EXPECT_EQ(sorok(), (QStringList{L("Kötészet|77000|Alfa Kötészet B-2"), L("Nyomás|6|régi")}));
    EXPECT_EQ(Db().QueryValue("select string_agg(kod::text, ',') from ajanlatok where kiajanlva"), "4");
    ASSERT_TRUE(a.KtgQuery()->Locate(L("muvelet"), 1));
    s.Expect(L("Nem alvállalkozói művelet! Folytatja?"), L("Nem"));
    EXPECT_FALSE(a.AlvallalkozoiAjanlat(false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Db().Exec("delete from munka where kod = 9701");
}

// The list's "Keresés": in picker mode the search's choice closes the list
// with that offer; in browse mode the list stays open.
TEST_F(AjanlatKeresok, TheListsSearchHandsOnItsChoiceOnlyInPickerMode)
{
    const auto kereses = [](TDialogScript& s, int Kod) {
        return [&s, Kod](TForm* Form) {
            auto* l = qobject_cast<TKerolistForm*>(Form);
            s.ExpectForm(L("TKeroKeresoForm"), [Kod](TForm* k) {
                auto* f = qobject_cast<TKeroKeresoForm*>(k);
                f->btnStartClick();
                EXPECT_TRUE(f->Lista->Locate(L("kod"), Kod));
                f->btnOKClick();
                return f->ModalResult();
            });
            l->cxButton2->click();
            return l->ModalResult() == mrNone ? TModalResult(mrCancel) : l->ModalResult();
        };
    };
    TDialogScript s;
    s.ExpectForm(L("TKerolistForm"), kereses(s, 3));
    int kod = -1;
    EXPECT_TRUE(Kerolist::AlvallalkozoiArValasztas(900, kod));
    EXPECT_EQ(kod, 3) << "an offer of another quote";
    s.ExpectForm(L("TKerolistForm"), kereses(s, 4));
    EXPECT_FALSE(Kerolist::Kerolista_Ajanlathoz(900));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_kerokereso
