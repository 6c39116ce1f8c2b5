// The registers' windows on the test server: the discount dialog's values,
// the extra item master's checks, audit columns and soft delete, and the
// tariff-code register's defaults, exemption kind, change log, columns by
// installation and the per-area tax-accounting editor.
#include "invoicing/registers/borvinta_szamla_cikktorzs.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/registers/szamlaengedmeny.h"
#include "invoicing/registers/tolvenk_logok.h"
#include "invoicing/registers/vtszform.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QCheckBox>
#include <QDoubleSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_registerablakok {

namespace {

// Returns the message of an Exception that f throws, and a fixed text when nothing is thrown. A
// missing refusal then fails the caller's EXPECT_EQ with a readable difference. A throw of another
// type isn't caught here and ends the test.
template <class F>
QString Raised(F f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return L("<nincs kivétel>");
}

// The base suite is built before these members, so Db() can already be used when the truncation
// member is set up. Tests that need another installation declare a further TInstallationScope of
// their own, which hides the 7 set here.
class RegiszterAblakok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    // Several tests count rows or select from these tables without a where clause, so a row left
    // by an earlier test would change their results. A test that writes to a further table needs
    // that table's name added here.
    tvxtest::TTruncateEachTest FUres{Db(), {"borvinta_szamla_cikktorzs", "vtsz", "altalanos_db_naplo", "revo_cikkszamok"}};
};

TEST_F(RegiszterAblakok, DiscountDialogGivesThePercentAtItsFourDecimalsAndTheFlag)
{
    {
        // A script has to exist before the call that opens the dialog, because the call returns
        // only after the dialog is answered. The block ends this script before the next one is
        // declared.
        TDialogScript script;
        script.ExpectForm(L("TSzamlaEngedmenyForm"), [](TForm* f) {
            auto* e = static_cast<TSzamlaEngedmenyForm*>(f);
            EXPECT_EQ(e->windowTitle(), L("Számla tétel"));
            // Five decimals tell rounding from cutting: 12.34567 rounded to four decimals is
            // 12.3457, cut it would be 12.3456. The expected text also fixes the point as decimal
            // sign.
            e->Eng->setValue(12.34567);
            e->cbMinden->setChecked(true);
            return mrOk;
        });
        QString eng;
        bool minden = false;
        ASSERT_TRUE(SzamlaEngedmeny::EngedmenyBekerese(eng, minden));
        EXPECT_EQ(eng, L("12.3457"));
        EXPECT_TRUE(minden);
    }
    TDialogScript script;
    // The second run names the cancel button instead of giving a handler. Only the false result is
    // checked, so a caller shouldn't count on the two output values after a cancel.
    script.ExpectForm(L("TSzamlaEngedmenyForm"), L("btnMegsem"));
    QString eng;
    bool minden = false;
    EXPECT_FALSE(SzamlaEngedmeny::EngedmenyBekerese(eng, minden));
}

TEST_F(RegiszterAblakok, ItemMasterRefusesBlankFieldsStampsTheUserAndDeletesSoftly)
{
    // This is the one tariff code in the register during the test. The saved items refer to 2204
    // so that the list can show its name in vtsz_nev further down.
    Db().Exec(L("insert into vtsz (kod, nev, afa) values ('2204', 'Szőlőbor', 27)"));
    std::unique_ptr<Tfrm_Borvinta_Szamla_Cikktorzs, TFormDeleter> f(CreateForm<Tfrm_Borvinta_Szamla_Cikktorzs>(nullptr));
    f->Megnyitas();
    struct TCase {
        const char *Nev, *Cikkszam, *Vtsz, *Hiba;
    };
    // Each case leaves one field blank and fills the other two, so the message can be tied to that
    // field. The name and the tariff code are given as spaces, which must count as blank just like
    // the empty item number.
    const TCase cases[] = {
        {"  ", "C1", "4911", "Üres név!"},
        {"Bor", "C1", " ", "Üres VTSZ!"},
        {"Bor", "", "4911", "Üres cikkszám!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Hiba);
        f->b_ujClick();
        f->q_cikkek->FieldByName(L("nev"))->SetAsString(L(c.Nev));
        f->q_cikkek->FieldByName(L("cikkszam"))->SetAsString(L(c.Cikkszam));
        f->q_cikkek->FieldByName(L("vtsz"))->SetAsString(L(c.Vtsz));
        EXPECT_EQ(Raised([&] { f->q_cikkek->Post(); }), L(c.Hiba));
        // The refused row has to be dropped before the next round. b_ujClick posts a pending row
        // first, so it would raise for the old row, outside Raised.
        f->q_cikkek->Cancel();
    }
    EXPECT_EQ(Db().QueryValue(L("select count(*) from borvinta_szamla_cikktorzs")), L("0"));

    // "Módosítás" on an empty list starts a new row.
    f->b_modositasClick();
    // The refused rows were cancelled and nothing was saved, so there is no current row to edit
    // and the dataset must be inserting instead.
    EXPECT_EQ(f->q_cikkek->State(), dsInsert);
    f->q_cikkek->FieldByName(L("nev"))->SetAsString(L("Tokaji aszú"));
    f->q_cikkek->FieldByName(L("cikkszam"))->SetAsString(L("TA-5"));
    f->q_cikkek->FieldByName(L("vtsz"))->SetAsString(L("2204"));
    f->b_ujClick();   // posts the pending row first
    f->q_cikkek->FieldByName(L("nev"))->SetAsString(L("Egri bikavér"));
    f->q_cikkek->FieldByName(L("cikkszam"))->SetAsString(L("EB-1"));
    f->q_cikkek->FieldByName(L("vtsz"))->SetAsString(L("2204"));
    f->q_cikkek->Post();
    // In SQL a null operand makes the whole concatenation null, so the expected texts also prove
    // that both user columns are filled. 950 is the user set by the fixture, stamped as creator
    // and as modifier already on the insert.
    EXPECT_EQ(Db().QueryRows(L("select nev || '|' || x_ins_user || '|' || x_mod_user || '|' || (x_mod_date is not null)"
                               " || '|' || x_aktiv from borvinta_szamla_cikktorzs order by nev")),
              (QStringList{L("Egri bikavér|950|950|true|true"), L("Tokaji aszú|950|950|true|true")}));

    // "Törlés": asked, then marked deleted and gone from the list.
    f->q_cikkek->Close();
    f->Megnyitas();
    ASSERT_EQ(f->q_cikkek->RecordCount(), 2);
    // After reopening, Egri bikavér is the first row, and the delete below acts on the current
    // row. The name column is read from the register by code, 2204 giving Szőlőbor.
    f->q_cikkek->First();
    EXPECT_EQ(f->q_cikkek->FieldByName(L("vtsz_nev"))->AsString(), L("Szőlőbor"));
    {
        TDialogScript script;
        // The refusal comes first and the acceptance second. Had "Nem" deleted too, both rows
        // would be gone and the count of one below would fail.
        script.Expect(L("Valóban törli a tételt?"), L("Nem"), TDialogScript::Exact);
        f->b_torlesClick();
    }
    {
        TDialogScript script;
        script.Expect(L("Valóban törli a tételt?"), L("Igen"), TDialogScript::Exact);
        f->b_torlesClick();
    }
    EXPECT_EQ(f->q_cikkek->RecordCount(), 1);
    // The row is still in the table after the delete, with x_aktiv false and the deleting user and
    // time filled in. The live row has no deleting user, so coalesce is needed to keep its line
    // from turning into null.
    EXPECT_EQ(Db().QueryRows(L("select nev || '|' || x_aktiv || '|' || coalesce(x_del_user::text, '') || '|' || (x_del_date is not null)"
                               " from borvinta_szamla_cikktorzs order by nev")),
              (QStringList{L("Egri bikavér|false|950|true"), L("Tokaji aszú|true||false")}));

    // Closing with a row that cannot be saved asks; "Nem" keeps the window.
    f->b_ujClick();
    // Starting from true shows that the handler itself writes false. In the second call the
    // variable comes in as false, so the true expected there must be written as well.
    bool canClose = true;
    {
        TDialogScript script;
        script.Expect(L("Hiba történt a mentés során. Ennek ellenére bezárja az ablakot?"), L("Nem"));
        f->FormCloseQuery(nullptr, canClose);
    }
    EXPECT_FALSE(canClose);
    {
        TDialogScript script;
        // This matches another part of the closing question, the reason why the save failed. All
        // three fields of the new row are blank, and the name's message is the one expected, so
        // the name is checked before the other two.
        script.Expect(L("Üres név!"), L("Igen"));
        f->FormCloseQuery(nullptr, canClose);
    }
    EXPECT_TRUE(canClose);
}

TEST_F(RegiszterAblakok, TariffRegisterDefaultsTheRateAndKeepsTheExemptionKindOnlyForZero)
{
    // Change logging is tested under installation 1, so this scope replaces the fixture's 7 for
    // the part up to the delete.
    tvxtest::TInstallationScope nyomda{1};
    // Supplies the constants module whose exemption list is compared with the form's own copy, so
    // it is declared before the form.
    tvxtest::TKonstansScope konstans;
    std::unique_ptr<TVTSzForm, TFormDeleter> f(CreateForm<TVTSzForm>(nullptr));
    f->Megnyitas();
    // The exemption kinds are the constants module's list.
    ASSERT_GT(konstans.Data()->NAVAdomentes->RecordCount(), 0);
    EXPECT_EQ(f->cds_navid->RecordCount(), konstans.Data()->NAVAdomentes->RecordCount());
    f->q_vtsz->Append();
    // The default rate must be there right after Append, before any field is set.
    EXPECT_EQ(f->q_vtsz->FieldByName(L("afa"))->AsInteger(), 27);
    f->q_vtsz->FieldByName(L("kod"))->SetAsString(L("4911"));
    f->q_vtsz->FieldByName(L("nev"))->SetAsString(L("Nyomtatvány"));
    f->q_vtsz->FieldByName(L("afa"))->SetAsInteger(0);
    f->q_vtsz->Post();
    // No exemption kind was entered: posting with rate 0 filled in AAM by itself.
    EXPECT_EQ(Db().QueryValue(L("select afa::int || '|' || nav_adomentes_id from vtsz where kod = '4911'")), L("0|AAM"));
    f->q_vtsz->Edit();
    f->q_vtsz->FieldByName(L("afa"))->SetAsInteger(5);
    f->q_vtsz->Post();
    // With the rate raised from 0 to 5 the kind must be cleared. coalesce makes the null visible,
    // since it would otherwise swallow the rate in the concatenation as well.
    EXPECT_EQ(Db().QueryValue(L("select afa::int || '|' || coalesce(nav_adomentes_id, '<null>') from vtsz")), L("5|<null>"));

    // Installation 1 logs each change: new row, then the change with both states.
    const QStringList naplo = Db().QueryRows(L("select azonosito || '#' || naplo from altalanos_db_naplo"
                                               " where kategoria = 'VTSZ_MODOSITAS' order by kod"));
    // One insert and one edit were posted, hence two entries. ASSERT is needed because the lines
    // below index both of them.
    ASSERT_EQ(naplo.size(), 2);
    // The insert's entry carries a marker in place of the code, while the edit's entry is filed
    // under 4911. Lines inside the text are separated by a bare CR.
    EXPECT_TRUE(naplo.at(0).startsWith(L("<<<ÚJ REKORD>>>#Beszúrás\r\r\rÚj állapot:\rVTSz: 4911\rMegnevezés: Nyomtatvány")))
        << naplo.at(0).toStdString();
    EXPECT_TRUE(naplo.at(1).startsWith(L("4911#Módosítás\rVTSz: 4911\r"))) << naplo.at(1).toStdString();
    // The old state comes before "Új állapot:" and the new one after it, so this entry holds rate
    // 0 first and rate 5 at the end.
    EXPECT_TRUE(naplo.at(1).contains(L("ÁFA: 0\r"))) << naplo.at(1).toStdString();
    EXPECT_TRUE(naplo.at(1).contains(L("Új állapot:\rVTSz: 4911\rMegnevezés: Nyomtatvány\rLeírás: \rÁFA: 5")));

    // Elsewhere nothing is logged; "Törlés" asks first.
    tvxtest::TInstallationScope masik{7};
    // The form is still the one created under installation 1. The two log entries counted at the
    // end are those of the insert and the edit, so the delete under 7 must not add a third.
    TDialogScript script;
    script.Expect(L("Valóban törli a VTSZ-t?"), L("Igen"), TDialogScript::Exact);
    f->b_torlesClick();
    // Unlike the item master, this register removes the row itself, so a plain count without an
    // active flag gives zero.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from vtsz")), L("0"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from altalanos_db_naplo")), L("2"));
}

TEST_F(RegiszterAblakok, TariffRegisterColumnsFollowTheInstallation)
{
    // Columns in Lathato must exist and be visible. Those in Rejtett may be either hidden or
    // absent from the view.
    struct TCase {
        int Nyomda;
        QStringList Lathato, Rejtett;
        bool NtaxGomb;
    };
    const TCase cases[] = {
        {7, {L("col_kod"), L("col_kontir"), L("col_nav_adomentes_id")},
         {L("col_afakod"), L("col_eloleg"), L("col_kontir2"), L("col_kontirszam"), L("col_revo_cikkszam")}, false},
        {1, {L("col_afakod"), L("col_eloleg"), L("col_jogcim")}, {L("col_kontir2")}, false},
        {431, {L("col_kontir2"), L("col_kulcs_afa_nev")}, {L("col_afakod")}, false},
        {5099, {L("col_vtsz_ntax_afatip_huf"), L("col_vtsz_ntax_kontir_dev")}, {L("col_kontir"), L("col_kontirszam")}, true},
        {129, {L("col_kontirszam"), L("col_ntax_afakod")}, {L("col_kontirszam_2"), L("col_vtsz_ntax_afatip_huf")}, false},
        {114, {L("col_revo_cikkszam")}, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Nyomda);
        tvxtest::TInstallationScope nyomda{c.Nyomda};
        // Megnyitas is never called in this test, so the columns must already be arranged when the
        // form is created. That is why each installation gets a new form inside its own scope.
        std::unique_ptr<TVTSzForm, TFormDeleter> f(CreateForm<TVTSzForm>(nullptr));
        for (const QString& n : c.Lathato) {
            TcxGridDBColumn* col = f->cxGrid1DBTableView1->FindItemByName(n);
            // ASSERT stops here because the next line uses the pointer.
            ASSERT_NE(col, nullptr) << n.toStdString();
            EXPECT_TRUE(col->Visible()) << n.toStdString();
        }
        for (const QString& n : c.Rejtett) {
            TcxGridDBColumn* col = f->cxGrid1DBTableView1->FindItemByName(n);
            EXPECT_TRUE(!col || !col->Visible()) << n.toStdString();
        }
        // isVisibleTo tells whether the button would show once the form does, so the form needn't
        // be on screen.
        EXPECT_EQ(f->b_ntax_szerk->isVisibleTo(f.get()), c.NtaxGomb);
        if (c.Nyomda == 431) {
            EXPECT_EQ(f->cxGrid1DBTableView1->FindItemByName(L("col_kontir"))->Caption(), L("Kontírszám - IPC"));
        }
    }

    // Several invoicing companies: a column per company there is, its name
    // cut to ten characters and "..." beyond thirteen.
    tvxtest::TInstallationScope nyomda{129};
    // Both settings must be in place before the form is created, since the captions checked below
    // are made from them without a call to Megnyitas.
    TervixCommonTools::Nyomda.SzamlaTobbCeg = true;
    TervixCommonTools::Nyomda.CegNevekLista = {L("Első Kft."), L("Második Nyomdaipari Zrt."), L("Harmadik Bt.")};
    std::unique_ptr<TVTSzForm, TFormDeleter> f(CreateForm<TVTSzForm>(nullptr));
    EXPECT_EQ(f->cxGrid1DBTableView1->FindItemByName(L("col_kontirszam"))->Caption(), L("NTAX Kontírszámok (Első Kft.)"));
    // "Második Nyomdaipari Zrt." is longer than thirteen characters, so its first ten, "Második
    // Ny", are kept and "..." follows. "Első Kft." has nine and stays whole.
    EXPECT_EQ(f->cxGrid1DBTableView1->FindItemByName(L("col_kontirszam_2"))->Caption(), L("NTAX Kontírszámok (Második Ny...)"));
    // "Harmadik Bt." has twelve characters: over ten but not over thirteen, so it isn't cut.
    EXPECT_EQ(f->cxGrid1DBTableView1->FindItemByName(L("col_ntax_afakod_3"))->Caption(), L("NTAX ÁFA típus kód (Harmadik Bt.)"));
    EXPECT_TRUE(f->cxGrid1DBTableView1->FindItemByName(L("col_kontirszam_3"))->Visible());
}

TEST_F(RegiszterAblakok, PerAreaListsOpenWithFourValuesAndAreSavedWithFour)
{
    tvxtest::TInstallationScope nyomda{5099};
    // The stored lists are deliberately of the wrong length: two types, five account numbers and a
    // null, against the four values a list should have.
    Db().Exec(L("insert into vtsz (kod, nev, afa, vtsz_ntax_afatip_huf, vtsz_ntax_kontir_huf, vtsz_ntax_afatip_dev)"
                " values ('4911', 'Nyomtatvány', 27, 'A;B', '911;912;913;914;915', null)"));
    std::unique_ptr<TVTSzForm, TFormDeleter> f(CreateForm<TVTSzForm>(nullptr));
    f->Megnyitas();
    // The first index is the currency, 0 for HUF and 1 for foreign currency, and the second is the
    // area, 0 to 3. Missing values load as empty and a null list as four empty ones. The fourth
    // account number, 914, sits at index 3.
    TNTAX_IDSZ_Tabla t;
    VTSzRegiszter::NTAXIranyDevBetoltes(f->q_vtsz, t);
    EXPECT_EQ(t[0][1].Tipus_Kod, L("B"));
    EXPECT_EQ(t[0][2].Tipus_Kod, L(""));
    EXPECT_EQ(t[0][3].Kontirszamok, L("914"));
    EXPECT_EQ(t[1][0].Tipus_Kod, L(""));

    std::unique_ptr<Tfrm_NTAX_IranyDev_Szerk, TFormDeleter> e(CreateForm<Tfrm_NTAX_IranyDev_Szerk>(nullptr));
    e->Betoltes(f->q_vtsz);
    // Sixteen rows are two currencies times four areas times two values, the VAT code and the
    // account numbers. For an area the code's row comes directly before the accounts' row.
    ASSERT_EQ(e->cds_ertekek->RecordCount(), 16);
    e->cds_ertekek->First();
    EXPECT_EQ(e->cds_ertekek->FieldByName(L("megnevezes"))->AsString(), L("ÁFA kód - [HUF] belföldi"));
    e->cds_ertekek->Next();
    EXPECT_EQ(e->cds_ertekek->FieldByName(L("megnevezes"))->AsString(), L("Kontírszámok - [HUF] belföldi"));
    e->cds_ertekek->Next();   // [HUF] EU, type
    e->cds_ertekek->Edit();
    e->cds_ertekek->FieldByName(L("ertek"))->SetAsString(L("  EU1 "));
    // The edited row hasn't been posted, so OK has to take it over as it stands, and the blanks
    // around EU1 must be trimmed off.
    e->b_okClick();
    f->q_vtsz->Post();
    // Every list comes back with four values, that is three semicolons. B has given way to EU1,
    // the surplus 915 is dropped, and the null has become ";;;".
    EXPECT_EQ(Db().QueryRows(L("select vtsz_ntax_afatip_huf || '|' || vtsz_ntax_kontir_huf || '|' || vtsz_ntax_afatip_dev from vtsz")),
              QStringList{L("A;EU1;;|911;912;913;914|;;;")});

    // Three controls don't match the number the register defines, and the call must refuse them
    // rather than fill part of the list.
    QList<TcxDBTextEdit*> harom = {new TcxDBTextEdit(f.get()), new TcxDBTextEdit(f.get()), new TcxDBTextEdit(f.get())};
    EXPECT_EQ(Raised([&] { VTSzRegiszter::NTAXIranyDevOszlopok(f->cxGrid1DBTableView1, harom, f->ds_vtsz); }),
              L("Az NTAX speciális kontrollok száma nem egyezik a programban definiáltakkal!"));
}

TEST_F(RegiszterAblakok, VatCodeListsComeFromTheirOptionsAndTheChoosersOfTaxAccounting)
{
    tvxtest::TInstallationScope nyomda{986};
    // Each line holds a code and a name around an equals sign. The second line has blanks on both
    // sides of the sign, and the third has no sign at all, so two of the three lines make a row.
    GlobalOpcioTabla()->WriteText(L(VTSzRegiszter::KulcsAFADefOpcio), L("1=Általános 27%\r\n2 = Kedvezményes 5%\r\nrossz"));
    GlobalOpcioTabla()->WriteText(L(VTSzRegiszter::MegaOraAFADefOpcio), L("7=Mentes"));
    std::unique_ptr<TVTSzForm, TFormDeleter> f(CreateForm<TVTSzForm>(nullptr));
    EXPECT_TRUE(f->b_kulcs_afadef->isVisibleTo(f.get()));
    EXPECT_EQ(f->b_kulcs_afadef->text(), L("MegaOra ÁFA definíciók"));
    f->Megnyitas();
    ASSERT_EQ(f->cds_kulcs_afa->RecordCount(), 2);
    // Searching for the number 2 finds the row only if the blank after the code was ignored.
    EXPECT_TRUE(f->cds_kulcs_afa->Locate(L("kod"), 2, {}));
    EXPECT_EQ(f->cds_kulcs_afa->FieldByName(L("NEV"))->AsString(), L("Kedvezményes 5%"));

    // The editors belong to the tax-accounting link; unassigned, the button does nothing.
    f->b_kulcs_afadefClick();
    int hivasok = 0;
    // Stands in for the editor: it rewrites the option and returns true. The list must be read
    // again after that, going from two rows to the single code 3.
    InvoicingHooks.KulcsAFADefSzerkesztesProc = [&] {
        ++hivasok;
        GlobalOpcioTabla()->WriteText(L(VTSzRegiszter::KulcsAFADefOpcio), L("3=Fordított"));
        return true;
    };
    // Returns false, as for an editor left without a change. One click must call both hooks, which
    // the counter of two proves.
    InvoicingHooks.MegaOraAFADefSzerkesztesProc = [&] {
        ++hivasok;
        return false;
    };
    f->b_kulcs_afadefClick();
    // The hooks are global and their lambdas hold a reference to the local counter, so they must
    // not outlive the test. They are cleared ahead of the checks because a failing ASSERT returns
    // at once.
    InvoicingHooks.KulcsAFADefSzerkesztesProc = nullptr;
    InvoicingHooks.MegaOraAFADefSzerkesztesProc = nullptr;
    EXPECT_EQ(hivasok, 2);
    ASSERT_EQ(f->cds_kulcs_afa->RecordCount(), 1);
    EXPECT_EQ(f->cds_kulcs_afa->FieldByName(L("NEV"))->AsString(), L("Fordított"));
    EXPECT_EQ(f->cds_megaora_afa->RecordCount(), 1);
}

TEST_F(RegiszterAblakok, LogoHolderIsOneFormMadeAgainAfterItIsGone)
{
    Tfrm_Tolvenk_Logok* a = Tolvenk_Logok::TolvenkLogokPeldany();
    ASSERT_NE(a, nullptr);
    // A second call while the form exists must return the same form and not make another.
    EXPECT_EQ(Tolvenk_Logok::TolvenkLogokPeldany(), a);
    EXPECT_NE(a->img_tirvalesk_logo, nullptr);
    a->Free();
    // After Free the old pointer a is dangling and must not be used. b isn't compared with a,
    // because a new form may be given the same address.
    Tfrm_Tolvenk_Logok* b = Tolvenk_Logok::TolvenkLogokPeldany();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Tolvenk_Logok::TolvenkLogokPeldany(), b);
    b->Free();
}

}  // namespace

}  // namespace test_registerablakok
