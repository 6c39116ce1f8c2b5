/*
 * Reverses chosen lines or batches of an existing voucher, in full or in part, by creating a new
 * voucher with the opposite stock direction. The opener prepares the form from the original head,
 * which fixes the direction, the movement types on offer and the inputs required, and then fills
 * an in-memory list with the quantities still reversible. The user marks rows and may lower
 * quantities there; the save checks the marked rows against fresh batch data, hands them to the
 * generator and links the new voucher to the original in the same transaction. FBizfo_Kod and
 * FStornoIrany must be set before the list is loaded, since loading and the row handler depend on
 * them.
 */
#include "stock/documents/bizonylat_reszleges_stornozasa.h"

#include "framework/tervixrovid.h"
#include "platform/db/disablecontrols.h"
#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/documents/stornomaradek.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkonstansok.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QLabel>

using TervixCommonTools::Kerekit4Tizedes;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

using TervixRovid::CRLF;
using TervixRovid::S;

}  // namespace

Tfrm_Bizonylat_Reszleges_Stornozasa::Tfrm_Bizonylat_Reszleges_Stornozasa(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Left joins keep the voucher's row even when it has no bag, partner or cost centre. The m_
    // fields are settings of the movement type, the plain ones values of the voucher: m_partner
    // says whether a partner is used, partner holds its code.
    qFej = CreateTervixQuery(
        this,
        QStringLiteral("select \r\n bizfo.kod, bizfo.szam, bizfo.datum, bizfo.partner, bizfo.ktghely,  bizfo.szallito,"
                       " bizfo.szamla,  taska.taskaszam, ktghely.nev as ktghely_nev, \r\n bizfo.bfo_tipus, "
                       " bizfo.megjegyzes, \r\n partner.company, \r\n mozgas.kod as mozgas_kod, \r\n mozgas.beszerzes,"
                       " \r\n mozgas.belso as m_belso, \r\n mozgas.partner as m_partner, mozgas.nev as m_nev,"
                       " mozgas.keszletmod as m_irany,  mozgas.ktghely as m_ktghely, mozgas.belso as m_belso,"
                       " mozgas.taska as m_taska  from bizfo \r\n left join taska on taska.szam = bizfo.taska \r\n"
                       " left join mozgas on mozgas.kod = bizfo.mozgas \r\n left join partner on partner.code ="
                       " bizfo.partner \r\n left join ktghely on ktghely.kod = bizfo.ktghely \r\n where bizfo.kod = :kod"));
    qKtghely = CreateTervixQuery(this, QStringLiteral("select * from ktghely order by nev"));
    // Created without a query text: the selection depends on the original movement, so
    // Reszleges_Stornozas_Elokeszites writes it.
    qMozgasok = CreateTervixQuery(this, QString());
    qTetelek = CreateTervixQuery(
        this, QStringLiteral("select bizal.id, bizal.cikk, bizal.mennyiseg, bizal.ertek, \r\n cikk.cikkszam, cikk.nev,"
                             " cikk.cikk_csomag_tipus, cikk.x, cikk.suly, \r\n cikk.regicikkszam \r\n from bizal \r\n"
                             " left join cikk on cikk.kod = bizal.cikk \r\n where bizal.kod = :kod \r\n order by bizal.id "));
    // One row per batch of a voucher line. bcs.mennyiseg is what the line moved, cs_mennyiseg what
    // the batch holds now, and eredeti_mennyiseg the ceiling that a reversal may not exceed.
    qCsomagok = CreateTervixQuery(
        this, QStringLiteral("select cs.kod, cs.csomag_azonosito, cs.kulso_azo, bcs.mennyiseg, cs.mennyiseg as"
                             " cs_mennyiseg, cs.eredeti_mennyiseg, cs.allapot from bizal_csomag bcs left join"
                             " cikk_csomag cs on cs.kod = bcs.csomag_kod where bcs.bizal_id = :id order by bcs.kod"));
    cdsValaszthato = new TTervixClientDataSet(this);
    cdsValaszthato->setObjectName(QStringLiteral("cdsValaszthato"));
    auto forras = [this](TDataSet* ds) {
        auto* s = new TDataSource(this);
        s->SetDataSet(ds);
        return s;
    };
    dsKtghely = forras(qKtghely);
    dsMozgasok = forras(qMozgasok);
    dsValaszthato = forras(cdsValaszthato);

    // Creates the widgets, so everything that configures or connects them has to come after it.
    setupUi(this);
    e_szam->SetReadOnly(true);
    m_info->SetReadOnly(true);
    cb_ktghely->SetListSource(dsKtghely);
    cb_ktghely->SetKeyFieldNames(QStringLiteral("kod"));
    cb_ktghely->SetListFieldNames(QStringLiteral("nev"));
    cb_mozgas->SetListSource(dsMozgasok);
    cb_mozgas->SetKeyFieldNames(QStringLiteral("kod"));
    cb_mozgas->SetListFieldNames(QStringLiteral("nev"));

    // The two columns listed without the trailing flags, _val and mennyiseg, are the user's input
    // that Reszleges_Stornozas reads back. The limit stornozhato and the price ertek are in the
    // dataset but have no column.
    const TGridColumns tvTetelekOszlopok = {
        {"_val", "*"},
        {"csomag_azonosito", "Csomag azo", {}, 0, true, true},
        {"kulso_azo", "Külső azo", {}, 0, true, true},
        {"cikkszam", "Cikkszám", {}, 0, true, true},
        {"regicikkszam", "Külső cikkszám", {}, 0, true, true},
        {"nev", "Név", {}, 0, true, true},
        {"X", "X", {}, 0, true, true},
        {"suly", "Súly", {}, 0, true, true},
        {"mennyiseg", "Mennyiség (eltérés)"},
        {"csomag_akt_menny", "Csomag. akt. menny.", {}, 0, true, true},
        {"csomag_st_utan_menny", "Stornózás után", {}, 0, true, true},
        {"Csomag_allapot", "Csomag állapot", {}, 0, true, true},
        {"csomag_max_menny", "Csomag eredeti mennyiség", {}, 0, true, true},
    };
    tvTetelek = CreateGridView(cxGrid1, QStringLiteral("tvTetelek"), dsValaszthato, tvTetelekOszlopok);
    tvTetelek->GetColumnByFieldName(QStringLiteral("_val"))->Properties.Kind = epkCheckBox;

    // Wraps a method as a click handler that lets no Exception out into the Qt event loop: EAbort
    // ends the action silently, other errors are shown and the form stays open for correction.
    auto kezelt = [this](void (Tfrm_Bizonylat_Reszleges_Stornozasa::*f)()) {
        return [this, f] {
            try {
                (this->*f)();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        };
    };
    connect(cxButton1, &QPushButton::clicked, this, kezelt(&Tfrm_Bizonylat_Reszleges_Stornozasa::cxButton1Click));
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Reloading rebuilds the list from the database and so drops the marks and typed quantities,
    // hence the question.
    connect(b_frissites, &QPushButton::clicked, this, [this] {
        if (frmTervixMsgDialog::TervixQuestion(S("Biztosan frissíti a tételeket?")))
            Tetelek_Betoltese();
    });
    connect(b_jeloles_torles, &QPushButton::clicked, this, [this] { Jelolesek(false); });
    connect(b_mindent_jelol, &QPushButton::clicked, this, [this] {
        if (frmTervixMsgDialog::TervixQuestion(S("Valóban bejelöli az összes tételt?")))
            Jelolesek(true);
    });
    connect(b_partner, &QPushButton::clicked, this, [this] {
        // The picker works on a copy, so FPartner_Kod changes only when it returns true. A code
        // below 1 counts as no partner and empties the label.
        int kod = FPartner_Kod;
        if (Partner::PartnerValasztoMegnyitas(kod, this)) {
            FPartner_Kod = kod;
            l_partner->setText(kod < 1 ? QString() : TervixCommonTools::GetPartnerData(kod, true)->daCegnev());
        }
    });
}

Tfrm_Bizonylat_Reszleges_Stornozasa::~Tfrm_Bizonylat_Reszleges_Stornozasa() = default;

// Must run before the form is shown. It throws when the voucher does not exist or has a nonzero
// bfo_tipus, and returns false when the period check turns down its date; in these cases the form
// is not to be opened.
bool Tfrm_Bizonylat_Reszleges_Stornozasa::Reszleges_Stornozas_Elokeszites(int aBizfoKod)
{
    // Kept for later: the item list, the link on the new voucher and the recalculation of the
    // original all use this code.
    FBizfo_Kod = aBizfoKod;
    qKtghely->Open();
    qFej->Close();
    qFej->ParamByName(QStringLiteral("kod"))->SetAsInteger(aBizfoKod);
    qFej->Open();
    auto f = [this](const char* n) { return qFej->FieldByName(QString::fromLatin1(n)); };
    if (qFej->IsEmpty())
        throw Exception(S("Az adott bizonylat nem létezik (kód: ") + QString::number(aBizfoKod) + S(")!"));
    if (f("bfo_tipus")->AsInteger() != 0)
        throw Exception(S("Az adott bizonylat már stornó(zott)!"));
    // This tests the date of the original; the date chosen for the new voucher gets its own test
    // at saving.
    if (!KeszletDokumentumok::Nyitott_Idoszak(f("datum")->AsDateTime()))
        return false;
    e_szam->SetText(f("szam")->AsString());
    // Lower limit for the new voucher's date, which starts out equal to it.
    FEredeti_Datum = DateTimeToQDate(f("datum")->AsDateTime());
    de_datum->SetDate(FEredeti_Datum);

    // These flags do double duty. They enable the inputs here, and Reszleges_Stornozas later
    // treats an enabled input as mandatory, so changing the enabled state also changes what is
    // checked and written to the head.
    const bool taska = f("m_taska")->AsBoolean(), ktg = f("m_ktghely")->AsBoolean(), partner = f("m_partner")->AsBoolean();
    e_taska->setEnabled(taska);
    e_taska->SetText(taska ? f("taskaszam")->AsString() : QString());
    cb_ktghely->setEnabled(ktg);
    cb_ktghely->SetEditValue(ktg && !f("ktghely")->IsNull() ? QVariant(f("ktghely")->AsInteger()) : QVariant());
    b_partner->setEnabled(partner);
    FPartner_Kod = partner ? f("partner")->AsInteger() : 0;
    l_partner->setText(partner ? f("company")->AsString() : QString());
    QStringList info;
    if (!f("taskaszam")->AsString().isEmpty())
        info << S("Táska: ") + f("taskaszam")->AsString();
    if (!f("ktghely_nev")->AsString().isEmpty())
        info << S("Költséghely:") + S(" ") + f("ktghely_nev")->AsString();
    if (!f("company")->AsString().isEmpty())
        info << S("Partner: ") + f("company")->AsString();
    QString szoveg = info.join(S(" | "));
    const bool belso = f("m_belso")->AsBoolean();
    // On an internal movement the reversal touches just the chosen article. The counter-entry on
    // its pair stays, which is why the user is warned.
    if (belso)
        szoveg += CRLF + S("BELSŐ MOZGÁS! FONTOS: A STORNÓ CSAK AZ ADOTT CIKKEN KORRIGÁL, AZ ELLENTÉT PÁRJÁN NEM!");
    m_info->SetText(szoveg);

    // The opposite of the original movement's sign: an original with keszletmod -1 gives 1, so
    // reversing it adds stock, and one with 1 gives -1. The movement filter, the row handler and
    // the batch checks share this value.
    FStornoIrany = -f("m_irany")->AsInteger();
    // Offers movement types of the reversed direction that are not purchases. A flag is demanded
    // only when the original has it, so a type with additional flags can still be listed.
    QString sql = S(" select kod, nev from mozgas where (not beszerzes) and keszletmod = ") + QString::number(FStornoIrany);
    if (belso)
        sql += S(" and belso ");
    if (taska)
        sql += S(" and taska ");
    if (ktg)
        sql += S(" and ktghely ");
    if (partner)
        sql += S(" and partner ");
    sql += S(" order by nev ");
    qMozgasok->Close();
    qMozgasok->SQL()->SetText(sql);
    qMozgasok->Open();
    // A missing movement reads as 0 here. The tests against 0 keep it from matching a parameter
    // that is itself 0.
    const int mozgas = f("mozgas_kod")->AsInteger();
    int elore = 0;
    if (mozgas != 0 && mozgas == TervixCommonTools::KAdmParam.beszerez)
        elore = TervixCommonTools::KAdmParam.Bevet_Storno_Mozgasnem;
    else if (mozgas != 0 && mozgas == TervixCommonTools::KAdmParam.felhasznal)
        elore = TervixCommonTools::KAdmParam.Visszavet;
    // The suggested type is taken only if the filtered list contains it; otherwise the box stays
    // empty and saving demands a choice.
    cb_mozgas->SetEditValue(elore != 0 && qMozgasok->Locate(QStringLiteral("kod"), elore) ? QVariant(elore) : QVariant());
    // Comes last because the rows need FBizfo_Kod, and their handler needs FStornoIrany, both set
    // above.
    Tetelek_Betoltese();
    return true;
}

// Builds the list anew: one row per batch for articles of the Csomag_Tipus_Sarzs type, one row per
// voucher line for the others. Runs at preparation and again on each refresh.
void Tfrm_Bizonylat_Reszleges_Stornozasa::Tetelek_Betoltese()
{
    TTervixClientDataSet* v = cdsValaszthato;
    // The structure and the handler are set up on the first load only; a refresh would otherwise
    // add the same fields a second time.
    if (v->FieldDefs().Count() == 0) {
        v->FieldDefs().Add(QStringLiteral("_val"), ftBoolean);
        v->FieldDefs().Add(QStringLiteral("bizal_id"), ftInteger);
        v->FieldDefs().Add(QStringLiteral("cikk_kod"), ftInteger);
        v->FieldDefs().Add(QStringLiteral("csomag_kod"), ftInteger);
        v->FieldDefs().Add(QStringLiteral("csomag_azonosito"), ftWideString, 20);
        v->FieldDefs().Add(QStringLiteral("kulso_azo"), ftWideString, 50);
        v->FieldDefs().Add(QStringLiteral("regicikkszam"), ftWideString, 50);
        v->FieldDefs().Add(QStringLiteral("cikkszam"), ftWideString, 50);
        v->FieldDefs().Add(QStringLiteral("nev"), ftWideString, 200);
        v->FieldDefs().Add(QStringLiteral("X"), ftFloat);
        v->FieldDefs().Add(QStringLiteral("suly"), ftFloat);
        v->FieldDefs().Add(QStringLiteral("mennyiseg"), ftFloat);
        v->FieldDefs().Add(QStringLiteral("csomag_akt_menny"), ftFloat);
        v->FieldDefs().Add(QStringLiteral("Csomag_allapot_kod"), ftInteger);
        v->FieldDefs().Add(QStringLiteral("Csomag_allapot"), ftWideString, 100);
        v->FieldDefs().Add(QStringLiteral("csomag_max_menny"), ftFloat);
        v->FieldDefs().Add(QStringLiteral("csomag_st_utan_menny"), ftFloat);
        // What is left of the line after earlier partial reversals, and its unit price.
        v->FieldDefs().Add(QStringLiteral("stornozhato"), ftFloat);
        v->FieldDefs().Add(QStringLiteral("ertek"), ftFloat);
        // Recalculates the batch's stock after the reversal at each Post, so it follows every
        // change of quantity. With direction 1, a batch holding 40 and a quantity of 10 show 50;
        // with direction -1 they show 30. Rows without a batch get null.
        v->BeforePost = [this](TDataSet* DS) {
            TField* cs = DS->FieldByName(QStringLiteral("csomag_kod"));
            DS->FieldByName(QStringLiteral("csomag_st_utan_menny"))
                ->SetValue(!cs->IsNull() && cs->AsInteger() >= 1
                               ? QVariant(DS->FieldByName(QStringLiteral("mennyiseg"))->AsFloat() * FStornoIrany
                                          + DS->FieldByName(QStringLiteral("csomag_akt_menny"))->AsFloat())
                               : QVariant());
        };
    }
    // Closing and creating the dataset again empties it but keeps the field definitions.
    v->Close();
    v->CreateDataSet();
    // Quantities that earlier partial reversals of this voucher have already taken back, looked up
    // below by batch code for batch rows and by article code for the rest.
    StornoMaradek::TStornozott stornozott = StornoMaradek::Stornozott_Mennyisegek(FBizfo_Kod);
    qTetelek->Close();
    qTetelek->ParamByName(QStringLiteral("kod"))->SetAsInteger(FBizfo_Kod);
    qTetelek->Open();
    const TDisableControls tiltas(v);
    for (; !qTetelek->Eof(); qTetelek->Next()) {
        auto t = [this](const char* n) { return qTetelek->FieldByName(QString::fromLatin1(n)); };
        // Appends a row and fills the fields common to both kinds. It leaves the row unposted: the
        // caller adds the quantities and then has to call Post, which triggers the handler above.
        auto sor = [&] {
            v->Append();
            v->FieldByName(QStringLiteral("_val"))->SetAsBoolean(false);
            v->FieldByName(QStringLiteral("bizal_id"))->SetAsInteger(t("id")->AsInteger());
            v->FieldByName(QStringLiteral("cikk_kod"))->SetAsInteger(t("cikk")->AsInteger());
            v->FieldByName(QStringLiteral("cikkszam"))->SetAsString(t("cikkszam")->AsString());
            v->FieldByName(QStringLiteral("regicikkszam"))->SetAsString(t("regicikkszam")->AsString());
            v->FieldByName(QStringLiteral("nev"))->SetAsString(t("nev")->AsString());
            v->FieldByName(QStringLiteral("X"))->SetValue(t("x")->Value());
            v->FieldByName(QStringLiteral("suly"))->SetValue(t("suly")->Value());
            v->FieldByName(QStringLiteral("ertek"))->SetAsFloat(t("ertek")->AsFloat());
        };
        if (t("cikk_csomag_tipus")->AsInteger() == TervixCikkData::Csomag_Tipus_Sarzs) {
            qCsomagok->Close();
            qCsomagok->ParamByName(QStringLiteral("id"))->SetAsInteger(t("id")->AsInteger());
            // A line without any entry in bizal_csomag produces no row, since rows come only from
            // the batches found here.
            for (qCsomagok->Open(); !qCsomagok->Eof(); qCsomagok->Next()) {
                auto c = [this](const char* n) { return qCsomagok->FieldByName(QString::fromLatin1(n)); };
                sor();
                const int kod = c("kod")->AsInteger();
                const double maradek = StornoMaradek::Maradek(c("mennyiseg")->AsFloat(), stornozott.Csomagonkent[kod]);
                v->FieldByName(QStringLiteral("csomag_kod"))->SetAsInteger(kod);
                // The same figure goes into two fields: mennyiseg is the suggestion the user may
                // lower, stornozhato the fixed limit. If 6 is left, both start at 6, and typing 2
                // still leaves the limit at 6.
                v->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(maradek);
                v->FieldByName(QStringLiteral("stornozhato"))->SetAsFloat(maradek);
                v->FieldByName(QStringLiteral("csomag_akt_menny"))->SetAsFloat(c("cs_mennyiseg")->AsFloat());
                v->FieldByName(QStringLiteral("csomag_max_menny"))->SetAsFloat(c("eredeti_mennyiseg")->AsFloat());
                // Cut to the 20 characters the field was defined with.
                v->FieldByName(QStringLiteral("csomag_azonosito"))->SetAsString(c("csomag_azonosito")->AsString().left(20));
                v->FieldByName(QStringLiteral("kulso_azo"))->SetAsString(c("kulso_azo")->AsString());
                v->FieldByName(QStringLiteral("Csomag_allapot_kod"))->SetAsInteger(c("allapot")->AsInteger());
                v->FieldByName(QStringLiteral("Csomag_allapot"))
                    ->SetAsString(TervixCikkData::Csomag_Allapot_Lista_Nev(c("allapot")->AsInteger()));
                v->Post();
            }
        } else {
            // No batch fields are filled here, so csomag_kod stays null. That is how the handler
            // and the save recognise a row without a batch.
            sor();
            const double maradek = StornoMaradek::Maradek(t("mennyiseg")->AsFloat(), stornozott.Cikkenkent[t("cikk")->AsInteger()]);
            v->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(maradek);
            v->FieldByName(QStringLiteral("stornozhato"))->SetAsFloat(maradek);
            v->Post();
        }
    }
    v->First();
}

// Sets or clears the mark on every row. Quantities are left alone, so marking everything reverses
// whatever each row currently shows.
void Tfrm_Bizonylat_Reszleges_Stornozasa::Jelolesek(bool aJelolt)
{
    TTervixClientDataSet* v = cdsValaszthato;
    if (!v->Active())
        return;
    // A row still being edited is posted first, so that a half-typed quantity is not lost when the
    // loop moves the cursor.
    if (v->State() != dsBrowse)
        v->Post();
    const TDisableControls tiltas(v);
    for (v->First(); !v->Eof(); v->Next()) {
        v->Edit();
        v->FieldByName(QStringLiteral("_val"))->SetAsBoolean(aJelolt);
        v->Post();
    }
    v->First();
}

void Tfrm_Bizonylat_Reszleges_Stornozasa::cxButton1Click()
{
    if (!frmTervixMsgDialog::TervixQuestion(S("Valóban elkészíti a stornó bizonylatot?")))
        return;
    Reszleges_Stornozas();
}

// Works in three stages: check every marked row, fill the generator with head and lines, then save
// in one transaction. A failed check throws before the generator is asked to save, so no voucher
// is written.
void Tfrm_Bizonylat_Reszleges_Stornozasa::Reszleges_Stornozas()
{
    TTervixClientDataSet* v = cdsValaszthato;
    // The last cell typed in may not be posted yet; without this the checks could run on the old
    // quantity or mark.
    if (v->State() != dsBrowse)
        v->Post();
    const QDate datum = de_datum->Date();
    // The original's own day is allowed; only an earlier one is refused.
    if (datum < FEredeti_Datum)
        throw Exception(S("A bizonylat nem kerülhet az eredeti dátum elé!"));
    // Abort raises EAbort, which the click wrapper swallows, so no further error box appears and
    // the form stays open.
    if (!KeszletDokumentumok::Nyitott_Idoszak(QDateToDateTime(datum)))
        Abort();
    int jelolt = 0;
    for (v->First(); !v->Eof(); v->Next()) {
        if (!v->FieldByName(QStringLiteral("_val"))->AsBoolean())
            continue;
        ++jelolt;
        // Both sides of the comparison are rounded, so a floating-point tail such as
        // 0.30000000000000004 against 0.3 does not count as exceeding the limit.
        const double menny = Kerekit4Tizedes(v->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
        if (menny <= 0)
            throw Exception(S("A mennyiség nem lehet 0 v. kisebb!"));
        if (menny > Kerekit4Tizedes(v->FieldByName(QStringLiteral("stornozhato"))->AsFloat()))
            throw Exception(S("A mennyiség több, mint ami a tételből még stornózható (")
                            + FloatToStr(v->FieldByName(QStringLiteral("stornozhato"))->AsFloat()) + S(")!"));
        // A null code reads as 0, so rows without a batch stop here; the checks below concern
        // batches.
        const int csomag = v->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
        if (csomag < 1)
            continue;
        // The batch is read again because its stock or state may have changed since the list was
        // loaded.
        std::unique_ptr<TTervixQuery> cs(CreateTervixQuery(
            nullptr, QStringLiteral("select mennyiseg, eredeti_mennyiseg, allapot from cikk_csomag where kod = :kod")));
        cs->ParamByName(QStringLiteral("kod"))->SetAsInteger(csomag);
        cs->Open();
        const double most = cs->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        // Written back before the checks that may throw, so the grid shows the current stock, and
        // through the handler the recalculated result, alongside a refusal.
        v->Edit();
        v->FieldByName(QStringLiteral("csomag_akt_menny"))->SetAsFloat(most);
        v->Post();
        if (cs->IsEmpty() || !TervixCikkData::Csomag_Allapot_Hasznalhato(cs->FieldByName(QStringLiteral("allapot"))->AsInteger()))
            throw Exception(S("A csomag állapota inaktív!"));
        // The result must stay between 0 and the batch's original quantity. With direction -1, 4
        // in stock and 6 to reverse gives -2 and is refused; with direction 1, 40 and 6 gives 46,
        // refused if the batch began with 45.
        const double uj = Kerekit4Tizedes(most + menny * FStornoIrany);
        if (uj < 0)
            throw Exception(S("A csomag mennyisége 0 alá menne a módosítással!"));
        if (uj > Kerekit4Tizedes(cs->FieldByName(QStringLiteral("eredeti_mennyiseg"))->AsFloat()))
            throw Exception(S("A csomag mennyisége a maximum fölé menne a módosítással!"));
    }
    if (jelolt == 0)
        throw Exception(S("Nem jelölt ki tételt!"));
    const QVariant mozgasV = cb_mozgas->EditValue();
    if (mozgasV.isNull() || mozgasV.toInt() == 0)
        throw Exception(S("Nem választott mozgásnemet!"));
    const int mozgas = mozgasV.toInt();
    // The list already leaves purchases out; this asks the database again for the chosen code just
    // before it is used.
    if (TervixQuery::SQLHasRows(QStringLiteral("select kod from mozgas where kod = :kod and beszerzes"),
                                {QStringLiteral("kod")}, {mozgas}))
        throw Exception(S("Nem lehet beszerzés típusú mozgás!"));

    auto g = std::make_unique<TTervixBizonylatGenerator>();
    g->Uj_Bizonylat_Keszitese(mozgas);
    // An enabled input means the original movement uses that value, so it must be valid. A
    // disabled one is skipped and its head field is not set here.
    if (e_taska->isEnabled()) {
        TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(e_taska->Text().trimmed(), true);
        if (!t || !t->Letezik())
            throw Exception(S("Nem létező táskaszám!"));
        g->Taska_Kod_Mezo()->SetAsInteger(t->daSzam());
    }
    if (cb_ktghely->isEnabled()) {
        const int k = cb_ktghely->EditValue().isNull() ? 0 : cb_ktghely->EditValue().toInt();
        if (k < 1)
            throw Exception(S("Érvénytelen költséghely!"));
        g->KtgHely_Mezo()->SetAsInteger(k);
    }
    if (b_partner->isEnabled()) {
        if (FPartner_Kod < 1)
            throw Exception(S("Érvénytelen partner!"));
        g->Partner_Kod_Mezo()->SetAsInteger(FPartner_Kod);
    }
    // The remark names the reversed voucher's number and appends its own remark, if there is one,
    // after a dash.
    const QString megj = qFej->FieldByName(QStringLiteral("megjegyzes"))->AsString().trimmed();
    g->Megjegyzes_Mezo()->SetAsString(S("R. stornó: ") + qFej->FieldByName(QStringLiteral("szam"))->AsString()
                                      + (megj.isEmpty() ? QString() : S(" - ") + megj));
    g->Datum_Mezo()->SetAsDateTime(QDateToDateTime(datum));
    g->Szallito_Mezo()->SetAsString(qFej->FieldByName(QStringLiteral("szallito"))->AsString());
    g->Szamla_Mezo()->SetAsString(qFej->FieldByName(QStringLiteral("szamla"))->AsString());
    // The lines are worth what they were on the voucher reversed.
    g->Storno_Bizonylat_Generalasa = true;
    // Second pass over the same marks, run only after the first pass has accepted all of them.
    for (v->First(); !v->Eof(); v->Next()) {
        if (!v->FieldByName(QStringLiteral("_val"))->AsBoolean())
            continue;
        const int csomag = v->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
        int cikk = v->FieldByName(QStringLiteral("cikk_kod"))->AsInteger();
        QString kod;
        // For a batch row the article comes from the batch record, not from the voucher line, so
        // the two codes handed over belong together. Other rows pass an empty batch code.
        if (csomag >= 1) {
            kod = QString::number(csomag);
            cikk = GlobalPgConnection->QueryValue(QStringLiteral("select cikk_kod from cikk_csomag where kod = $1"), {csomag})
                       .toInt();
        }
        // The quantity goes in as the positive number from the list; FStornoIrany is not applied
        // here.
        g->Csomag_Hozzaadasa(cikk, Kerekit4Tizedes(v->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()),
                             v->FieldByName(QStringLiteral("ertek"))->AsFloat(), false, QString(), QString(), QString(),
                             QString(), kod);
    }

    TPgConnection* c = GlobalPgConnection;
    try {
        // The save and the link to the original share this transaction, so the new voucher is not
        // committed without its link.
        TPgTransaction tr(c);
        g->Bizonylat_Mentese(tr);
        Naploz(S("A hivatkozott bizonylat kód (") + QString::number(FBizfo_Kod));
        const int uj = g->Elkeszult_Bizonylat_Kod();
        // Confirms that the head can be read back under the new code before that row is updated.
        std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(nullptr, QStringLiteral("select kod from bizfo where kod = :kod")));
        fej->ParamByName(QStringLiteral("kod"))->SetAsInteger(uj);
        kxdstools::OpenAndCheckNotEmpty(fej.get(), S("Bizonylat (kód: ") + QString::number(uj) + S(")"));
        c->ExecSQL(QStringLiteral("update bizfo set bfo_reszstornozott_bizfo_kod = $2 where kod = $1"), {uj, FBizfo_Kod});
        Naploz(S(" - kész."));
        Naploz(S("Tr. mentése."));
        tr.Commit();
        Naploz(S(" - kész."));
        // Set only after the commit, and before the follow-up work, so the opener learns of the
        // new voucher even if that work fails.
        FUj_Bizfo_Kod = uj;
        try {
            g->Bizonylat_Elkeszulte_Utani_Muveletek(true);
            Naploz(S("Eredeti újrahalmozása."));
            // The hook is optional and is skipped when not set. It gets the original's code, not
            // the new one.
            if (KeszletDokumentumok::KeszletCikk().Bizonylat_Halmozas_Futtatas)
                KeszletDokumentumok::KeszletCikk().Bizonylat_Halmozas_Futtatas(FBizfo_Kod);
            Naploz(S(" - kész."));
        } catch (const Exception& e) {
            throw Exception(S("A bizonylat elkészült, de a befejező műveletek / újrahalmozások közben hiba történt:") + CRLF
                            + e.Message());
        }
    } catch (const Exception& e) {
        // Errors of the save and of the follow-up work both end up here: they are logged, then
        // thrown on to the click wrapper for display.
        NaplozHiba(e.Message());
        throw Exception(S("Bizonylat mentési hiba:") + CRLF + e.Message());
    }
    SetModalResult(mrOk);
}

namespace Bizonylat_Reszleges_Stornozasa {

// Returns true once a voucher has been committed. The stored code decides, not the dialog's
// result, so a failure after the commit followed by a cancel still counts as true. Exceptions from
// the preparation pass to the caller.
bool Reszleges_Stornozas_Megnyitasa(int aBizfoKod)
{
    std::unique_ptr<Tfrm_Bizonylat_Reszleges_Stornozasa, TFormDeleter> f(
        CreateForm<Tfrm_Bizonylat_Reszleges_Stornozasa>(nullptr));
    if (!f->Reszleges_Stornozas_Elokeszites(aBizfoKod))
        return false;
    f->ShowModal();
    return f->FUj_Bizfo_Kod > 0;
}

}  // namespace Bizonylat_Reszleges_Stornozasa
