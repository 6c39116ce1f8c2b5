/*
 * Reverses part of an issue for one package in a modal window. Loading a package fills the
 * quantity boxes and the lists of taskaszam values, cost centres and charges found through its
 * issue vouchers. KiadasStorno then checks the entries against a fresh read of the package, saves
 * a stock-increasing voucher for the difference and can lower the issued quantity of a charge in
 * the same transaction. FAkt and FEredeti hold the quantities as they were at loading; the
 * arithmetic and the check for changes made meanwhile both rest on them. FSzinkron is set while
 * code writes to the edits, so that their change handlers ignore those writes.
 */
#include "stock/packages/cikkcsomagvisszavet.h"

#include "framework/tervixrovid.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixterhelesek.h"
#include "stock/packages/cikkvalasztas.h"

#include "base/kxdstools.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {

using TervixRovid::R4;
void Naploz(const QString& s)
{
    TervixNaplo::Naploz(s);
}

// The issue vouchers of a package: line packages of vouchers whose movement
// takes stock away.
const char* const KiadasiBizonylatok = " from bizal_csomag join bizal on bizal.id = bizal_csomag.bizal_id"
                                       " join bizfo on bizfo.kod = bizal.kod join mozgas on mozgas.kod = bizfo.mozgas";

}  // namespace

namespace CikkCsomagVisszavet {

// The result of the first load is ignored on purpose of the flow: the window opens even for an
// unknown or empty identifier, and the user can type or pick another package there. Only a saved
// reversal sets mrOk, so closing the window in another way gives false.
bool Kiadas_Storno(const QString& aCsomag_Azonosito)
{
    std::unique_ptr<Tfrm_CsomagVisszavet, TFormDeleter> f(CreateForm<Tfrm_CsomagVisszavet>(nullptr));
    f->e_csom_azo->SetText(aCsomag_Azonosito.trimmed().toUpper());
    f->e_csom_azo->setFocus();
    f->Csomag_Betoltes(f->e_csom_azo->Text());
    return f->ShowModal() == mrOk;
}

}  // namespace CikkCsomagVisszavet

// q_ktghely and q_terhelesek are only prepared here, because their :kod is the package;
// Csomag_Betoltes sets it and opens them. q_mozgas does not depend on the package and is opened
// once, below.
Tfrm_CsomagVisszavet::Tfrm_CsomagVisszavet(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    FCSD = new TTervixCikkCsomagData(this);
    q_mozgas =
        CreateTervixQuery(this, L("select * from mozgas where keszletmod = 1 and beszerzes = False order by nev"));
    // KiadasiBizonylatok starts with the from clause and ends after the join of mozgas, so the
    // column list goes before it and further joins and the where clause after it. The condition
    // keszletmod = -1 is what limits the rows to issues, and each user of the fragment has to add
    // it.
    q_ktghely = CreateTervixQuery(this, L("select distinct bizfo.ktghely, ktghely.nev") + L(KiadasiBizonylatok)
                                            + L(" left join ktghely on ktghely.kod = bizfo.ktghely"
                                                " where bizal_csomag.csomag_kod = :kod and mozgas.keszletmod = -1"
                                                " and bizfo.ktghely is not null order by bizfo.ktghely desc"));
    // Grouping folds several vouchers of one charge into a single row dated by the latest of them.
    // The cost centre is part of the group, so a charge issued under two cost centres gives two
    // rows with the same kod. The newest charge comes first, which is the one Csomag_Betoltes
    // preselects.
    q_terhelesek = CreateTervixQuery(
        this, L("select terhel.kod, terhel.db, terhel.dbok, terhel.allapot, terhel.taska,  taska.taskaszam,"
                " bizfo.ktghely, ktghely.nev as ktghely_nev, max(terhel.datum) as datum")
                  + L(KiadasiBizonylatok)
                  + L(" join terhel on terhel.kod = bizal.terhel_kod left join taska on taska.szam = terhel.taska"
                      " left join ktghely on ktghely.kod = bizfo.ktghely"
                      " where bizal_csomag.csomag_kod = :kod and mozgas.keszletmod = -1"
                      " group by terhel.kod, terhel.db, terhel.dbok, terhel.allapot, terhel.taska, taska.taskaszam,"
                      " bizfo.ktghely, ktghely.nev order by max(terhel.datum) desc, terhel.kod desc"));
    q_terhelesek->AddAllFields();
    q_terhelesek->AddCalcField(L("allapot_nev"), TStringField::Create, 100);
    // allapot_nev is not a column of the query: it is worked out here from the allapot code, and
    // the drop-down of earlier charges shows it by that name.
    q_terhelesek->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(L("allapot_nev"))
            ->SetAsString(dmKonstansok::IgenylesAllapotNev(d->FieldByName(L("allapot"))->AsInteger()));
    };
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    ds_csd = forras("ds_csd", FCSD);
    ds_mozgas = forras("ds_mozgas", q_mozgas);
    ds_ktghely = forras("ds_ktghely", q_ktghely);
    ds_terhelesek = forras("ds_terhelesek", q_terhelesek);

    setupUi(this);
    b_megsem->SetModalResult(mrCancel);
    for (TcxCurrencyEdit* e : std::initializer_list<TcxCurrencyEdit*>{ce_akt, ce_e_db, ce_uj, ce_novekmeny}) {
        e->SetDisplayFormat(L(",0.####"));
        e->SetDecimalPlaces(4);
    }
    ce_akt->SetReadOnly(true);
    ce_e_db->SetReadOnly(true);

    l_mozgas->SetListSource(ds_mozgas);
    l_mozgas->SetKeyFieldNames(L("kod"));
    l_mozgas->SetListFieldNames(L("nev"));
    lu_ktghely->SetListSource(ds_ktghely);
    lu_ktghely->SetKeyFieldNames(L("ktghely"));
    lu_ktghely->SetListFieldNames(L("nev"));
    luc_elozo_terhelesek->SetListSource(ds_terhelesek);
    luc_elozo_terhelesek->SetKeyFieldNames(L("kod"));
    luc_elozo_terhelesek->SetListFieldNames(L("kod;taskaszam;db;dbok;allapot_nev;ktghely_nev"));
    // The visibility set here also decides about data: with lu_ktghely hidden, Csomag_Betoltes
    // does not open its query and KiadasStorno writes no cost centre to the voucher.
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    l_ktghely->setVisible(tekercses);
    lu_ktghely->setVisible(tekercses);

    q_mozgas->Open();
    l_mozgas->SetEditValue(TervixCommonTools::KAdmParam.Csomag_Visszavetelezes_Mozgas_Tekercshez);

    // The two quantity boxes drive each other, and the radio buttons say which one leads. Both
    // handlers stay attached all the time and the one whose button is not checked does nothing.
    ce_novekmeny->OnEditValueChanged = [this](QObject*) { Novekmeny_Valtozott(); };
    ce_uj->OnEditValueChanged = [this](QObject*) { Uj_Valtozott(); };
    luc_elozo_terhelesek->OnEditValueChanged = [this](QObject*) { ElozoTerhelesValasztas(); };
    // Leaving the box reloads only when its text differs from the loaded package, compared trimmed
    // and in upper case. Without this test, merely tabbing through the box would discard the
    // quantities already typed.
    e_csom_azo->OnExit = [this](QObject*) {
        if (!FCSD->VanSor() || e_csom_azo->Text().trimmed().toUpper() != FCSD->daAzonosito())
            Csomag_Betoltes(e_csom_azo->Text());
    };
    connect(b_valaszt, &QPushButton::clicked, this, [this] { ValasztClick(); });
    connect(b_frissites, &QPushButton::clicked, this, [this] { FrissitesClick(); });
    connect(b_storno, &QPushButton::clicked, this, [this] { KiadasStorno(false); });
    connect(b_storno_terheles, &QPushButton::clicked, this, [this] { KiadasStorno(true); });
}

Tfrm_CsomagVisszavet::~Tfrm_CsomagVisszavet() = default;

// Brings the window to the state without a package. FSzinkron is held during the clearing, since
// emptying the edits would otherwise run their change handlers. The two lookup queries are closed
// so that the next load runs them again with the new package code.
void Tfrm_CsomagVisszavet::Mezok_Torlese()
{
    FSzinkron = true;
    FAkt = FEredeti = 0;
    for (TcxCurrencyEdit* e : {ce_uj, ce_novekmeny})
        e->SetEditValue(QVariant());
    l_cikk_info->clear();
    l_csomag_nev->clear();
    l_csomag_info->clear();
    e_taskaszam->SetItems({});
    e_taskaszam->SetEditValue(QVariant());
    q_ktghely->Close();
    lu_ktghely->SetEditValue(QVariant());
    q_terhelesek->Close();
    luc_elozo_terhelesek->SetEditValue(QVariant());
    FSzinkron = false;
    b_storno_terheles->setEnabled(false);
}

// The old package is dropped before the new one is looked up, so after a failure no values of the
// previous package remain that a reversal could use. Errors are thrown as exceptions and caught at
// the end of this same method, which shows the message and returns false. An empty identifier
// returns false without a message.
bool Tfrm_CsomagVisszavet::Csomag_Betoltes(const QString& aAzonosito)
{
    Naploz(L("A visszavét ablak inicializálás kezdete."));
    Mezok_Torlese();
    FCSD->Close();
    const QString azo = aAzonosito.trimmed().toUpper();
    if (azo.isEmpty())
        return false;
    try {
        if (!FCSD->Megnyitas_Azonositoval(azo, true))
            throw Exception(L("Nem létező csomag!"));
        TTervixCCSIRekord ccsi;
        TervixCikkData::CCSI_Rekord_Kitoltese(FCSD->daCikk_Kod(), true, true, ccsi);
        l_cikk_info->setText(ccsi.Info);
        l_csomag_nev->setText(ccsi.Csomag_Nev);
        // Closing FCSD before the throw matters: KiadasStorno starts only with a loaded row, so an
        // article with automatic package handling cannot be reversed from this window.
        if (ccsi.Auto) {
            FCSD->Close();
            throw Exception(L("Az adott cikk nem kézi csomagkezelésű, így a visszavételezése nem támogatott!"));
        }
        // The starting point is no change: the new quantity equals the current one and the
        // increase is 0. Both are written under FSzinkron, so neither handler recalculates the
        // other box.
        FSzinkron = true;
        FAkt = FCSD->daMennyiseg();
        FEredeti = FCSD->daEredeti_Mennyiseg();
        ce_uj->SetValue(FAkt);
        ce_novekmeny->SetValue(0);
        FSzinkron = false;
        l_csomag_info->setText(L("Kód: ") + QString::number(FCSD->daKod()) + L(" Azo: ") + FCSD->daAzonosito()
                               + L(" Külső: ") + FCSD->daKulso_Azo());
        const int kod = FCSD->daKod();
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
            nullptr, L("select distinct taska.taskaszam") + L(KiadasiBizonylatok)
                         + L(" join taska on taska.szam = bizfo.taska where bizal_csomag.csomag_kod = :kod"
                             " and mozgas.keszletmod = -1 order by taska.taskaszam desc")));
        t->ParamByName(L("kod"))->SetAsInteger(kod);
        t->Open();
        QStringList taskak;
        for (; !t->Eof(); t->Next())
            taskak << t->Fields()[0]->AsString();
        // The preselections below are made under FSzinkron, so choosing the first charge does not
        // run ElozoTerhelesValasztas. The taskaszam and cost centre therefore come from their own
        // queries, the first row in descending order, until the user picks a charge.
        FSzinkron = true;
        e_taskaszam->SetItems(taskak);
        if (!taskak.isEmpty())
            e_taskaszam->SetEditValue(taskak.first());
        // isVisibleTo is needed here, because the first load runs before ShowModal. isVisible
        // would still be false then for a control that is going to be shown.
        if (lu_ktghely->isVisibleTo(this)) {
            q_ktghely->ParamByName(L("kod"))->SetAsInteger(kod);
            q_ktghely->Open();
            if (!q_ktghely->IsEmpty())
                lu_ktghely->SetEditValue(q_ktghely->FieldByName(L("ktghely"))->AsInteger());
        }
        q_terhelesek->ParamByName(L("kod"))->SetAsInteger(kod);
        q_terhelesek->Open();
        if (!q_terhelesek->IsEmpty())
            luc_elozo_terhelesek->SetEditValue(q_terhelesek->FieldByName(L("kod"))->AsInteger());
        FSzinkron = false;
        b_storno_terheles->setEnabled(!q_terhelesek->IsEmpty());
    } catch (const Exception& e) {
        // The exception may have come between setting and clearing the flag. Left set, it would
        // keep the quantity boxes and the charge list from reacting any more.
        FSzinkron = false;
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return false;
    }
    Naploz(L("A visszavét ablak inicializálás vége."));
    return true;
}

// Copies the taskaszam and the cost centre of the chosen charge into the form. KiadasStorno(true)
// demands that the typed taskaszam equals that of the charge, and this makes them agree. A charge
// without a cost centre leaves the current choice as it is.
void Tfrm_CsomagVisszavet::ElozoTerhelesValasztas()
{
    if (FSzinkron || luc_elozo_terhelesek->EditValue().isNull())
        return;
    if (!q_terhelesek->Active() || !q_terhelesek->Locate(L("kod"), luc_elozo_terhelesek->EditValue())) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nem találom a terhelést!"));
        return;
    }
    e_taskaszam->SetEditValue(q_terhelesek->FieldByName(L("taskaszam"))->AsString());
    if (!q_terhelesek->FieldByName(L("ktghely"))->IsNull())
        lu_ktghely->SetEditValue(q_terhelesek->FieldByName(L("ktghely"))->AsInteger());
}

// Works out the new quantity from the increase: with 60 on the package, an increase of 15 gives
// 75. FSzinkron keeps the write to ce_uj from calling back, and R4 limits the sum to the four
// decimals of the edits.
void Tfrm_CsomagVisszavet::Novekmeny_Valtozott()
{
    if (FSzinkron || !rb_valtozas->isChecked())
        return;
    FSzinkron = true;
    ce_uj->SetValue(R4(FAkt + ce_novekmeny->Value()));
    FSzinkron = false;
}

// The reverse of Novekmeny_Valtozott: with 60 on the package, a new quantity of 75 gives an
// increase of 15. A quantity below the current one gives a negative increase here, which
// KiadasStorno rejects.
void Tfrm_CsomagVisszavet::Uj_Valtozott()
{
    if (FSzinkron || !rb_teljes->isChecked())
        return;
    FSzinkron = true;
    ce_novekmeny->SetValue(R4(ce_uj->Value() - FAkt));
    FSzinkron = false;
}

// Two pickers follow each other, first the article and then its package, starting from those now
// loaded. Both are function hooks and may be unassigned, in which case the click does nothing.
// Cancelling either one, or choosing no package, leaves the loaded package untouched.
void Tfrm_CsomagVisszavet::ValasztClick()
{
    int cikk = FCSD->VanSor() ? FCSD->daCikk_Kod() : 0;
    if (!StockItemsHooks.Cikk_Valasztas || !StockItemsHooks.Cikk_Valasztas(cikk, false))
        return;
    if (!TervixBizonylatGenerator::CikkCsomag_Valasztas)
        return;
    QStringList kodok;
    if (FCSD->VanSor())
        kodok << QString::number(FCSD->daKod());
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    if (!TervixBizonylatGenerator::CikkCsomag_Valasztas(cikk, true, QVariant(), 1, false, kodok, mennyisegek, false,
                                                        false, false, QVariant(), igeny, 0, false)
        || kodok.isEmpty())
        return;
    // The chosen code is opened in a separate object, so FCSD keeps the current package if that
    // fails. Only the identifier is taken from it; the real loading and its checks run in
    // Csomag_Betoltes.
    TTervixCikkCsomagData d;
    if (!d.Megnyitas_Koddal(kodok.first().toInt(), true))
        return;
    e_csom_azo->SetText(d.daAzonosito());
    Csomag_Betoltes(d.daAzonosito());
}

// Reloads even when the identifier has not changed, unlike leaving the box. Typed quantities are
// replaced by those in the database.
void Tfrm_CsomagVisszavet::FrissitesClick()
{
    Csomag_Betoltes(e_csom_azo->Text());
}

// Works in two stages. The first try block only validates and leaves the form as typed on an
// error, so the user can correct it. The second builds and saves the voucher, and on an error
// reloads the package, because what the form shows may no longer match the database.
bool Tfrm_CsomagVisszavet::KiadasStorno(bool aTerhelessel)
{
    Naploz(L("Kiadás stornó funkció kezdete."));
    if (!FCSD->VanSor())
        return false;
    const int csomag = FCSD->daKod();
    const QString azo = FCSD->daAzonosito();
    const double uj = R4(ce_uj->Value());
    const double novekmeny = R4(ce_novekmeny->Value());
    int mozgas = 0, taska = 0;
    bool taskatKer = false;
    double kulonbozet = 0;
    try {
        // The new quantity must be above the current one and at most the original one. With 100
        // originally and 60 now, 75 and 100 pass, while 60 and 101 are refused. Rounding both
        // sides to four decimals keeps floating-point residue from deciding at the limits.
        if (uj < 0 || uj > R4(FEredeti) || !(uj > R4(FAkt)))
            throw Exception(L("Érvénytelen mennyiség!"));
        mozgas = l_mozgas->EditValue().toInt();
        TTervixMozgasData md;
        // The movement is checked again although the list offers only suitable ones: the preset
        // comes from a parameter and need not be in that list, and an empty choice arrives as 0.
        if (!md.Megnyitas_Koddal(mozgas, true) || md.daIrany() != 1 || md.daBeszerzes())
            throw Exception(L("A mozgás iránya rossz, vagy beszerzés jellegű!"));
        // Only a movement that asks for a task has the typed taskaszam looked up; otherwise the
        // text is ignored and no task is written to the voucher.
        taskatKer = md.daTaskat_Ker();
        if (taskatKer) {
            // The typed number travels as a bound value.
            QVariant szam;
            TervixQuery::GetSQLValue(L("select szam from taska where taskaszam = :taskaszam"), {L("taskaszam")},
                                     {e_taskaszam->Text().trimmed()}, L("szam"), szam);
            if (szam.isNull())
                throw Exception(L("Hibás táskaszám!"));
            taska = szam.toInt();
        }
        FCSD->Megnyitas_Koddal2(csomag, true);
        TervixBizonylatGenerator::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(csomag);
        // FCSD has just been read again, while FAkt and FEredeti date from the loading. If another
        // user took 10 from the 60 meanwhile, 50 differs from 60 and the form is reloaded instead
        // of saving a difference counted from an outdated quantity.
        if (R4(FCSD->daMennyiseg()) != R4(FAkt) || R4(FCSD->daEredeti_Mennyiseg()) != R4(FEredeti)) {
            frmTervixMsgDialog::TervixShowMessage(L("A csomag adatai időközben megváltoztak, frissítem őket!"));
            Csomag_Betoltes(azo);
            return false;
        }
        if (TervixCikkData::Automatikus_Csomagkezeles_Tipus(FCSD->daCsomag_Tipus()))
            throw Exception(L("Nem használható automatikus csomagtípus!"));
        // The difference follows the box the user was working in. It has to be positive, as it
        // becomes the quantity of a stock-increasing voucher.
        kulonbozet = rb_teljes->isChecked() ? R4(uj - FAkt) : novekmeny;
        if (!(kulonbozet > 0))
            throw Exception(L("Érvénytelen mennyiség!"));
        Naploz(L("Differencia: ") + FloatToStr(kulonbozet));
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return false;
    }

    try {
        TTervixBizonylatGenerator g;
        // The new voucher has to exist before its header fields can be filled, and the package
        // line is added before saving.
        g.Uj_Bizonylat_Keszitese(mozgas);
        g.Datum_Mezo()->SetAsDateTime(Now());
        if (lu_ktghely->isVisibleTo(this) && !lu_ktghely->EditValue().isNull())
            g.KtgHely_Mezo()->SetAsInteger(lu_ktghely->EditValue().toInt());
        if (taskatKer)
            g.Taska_Kod_Mezo()->SetAsInteger(taska);
        int terhel = 0;
        // terhel stays 0 unless a charge is to be corrected, and the save callback below tests
        // exactly that. The checks stand before the transaction, so a wrong charge stops the work
        // with nothing written.
        if (aTerhelessel && q_terhelesek->Active() && !q_terhelesek->IsEmpty()) {
            if (luc_elozo_terhelesek->EditValue().isNull()
                || !q_terhelesek->Locate(L("kod"), luc_elozo_terhelesek->EditValue()))
                throw Exception(L("Nem találom a kiválasztott terhelést!"));
            if (!taskatKer)
                throw Exception(L("A kiadás stornó bizonylat mozgásneme nem kér táskaszámot, így nem használható"
                                  " terheléshez!"));
            if (q_terhelesek->FieldByName(L("taskaszam"))->AsString() != e_taskaszam->Text().trimmed())
                throw Exception(L("A terhelésen szereplő és beírt táskaszám eltér!"));
            // A trial calculation on the row loaded earlier: 40 issued and 15 taken back leaves
            // 25, while 10 issued would give -5 and is refused. The value stored later is counted
            // from a fresh read.
            const double dbok = R4(q_terhelesek->FieldByName(L("dbok"))->AsFloat() - kulonbozet);
            Naploz(L("Terhelés kiadva új értéke: ") + FloatToStr(dbok));
            if (dbok < 0)
                throw Exception(L("A terhelésen a kiadott mennyiség nem lehet negatív (") + FloatToStr(dbok) + L(")!"));
            terhel = q_terhelesek->FieldByName(L("kod"))->AsInteger();
        }
        TTervixCCSIRekord ccsi;
        TervixCikkData::CCSI_Rekord_Kitoltese(FCSD->daCikk_Kod(), true, true, ccsi);
        // A parameter chooses the value of the line: the last purchase price of the article or the
        // unit price of the package itself.
        const double ertek = TervixCommonTools::KAdmParam.Bizonylat_Tetel_Ar_Az_UBEARbol ? ccsi.Utolso_Beszerzesi_Ar
                                                                                         : FCSD->daEgysegAr();
        QString kod = QString::number(csomag);
        g.Csomag_Hozzaadasa(FCSD->daCikk_Kod(), kulonbozet, ertek, c_bontott_marad->isChecked(), QString(), QString(),
                            QString(), QString(), kod);
        // Declared outside the transaction block, because the callback fills it and the state
        // change is logged only after the commit.
        TTerheles_AllapotValtozas_Rekord allapot;
        // The charge correction stands or falls with the voucher.
        {
            TPgTransaction tr(GlobalPgConnection.data());
            // The callback runs as part of saving the voucher, within tr. An exception from it
            // skips the Commit below.
            g.Bizonylat_Mentese(tr, [&] {
                if (terhel > 0) {
                    Naploz(L("A terhelés kiadva mennyiség korrekció."));
                    Naploz(L("Terhelés kód: ") + QString::number(terhel));
                    std::unique_ptr<TTervixQuery> t(
                        CreateTervixQuery(nullptr, L("select * from terhel where kod =  :kod"), true, L("kod")));
                    t->ParamByName(L("kod"))->SetAsInteger(terhel);
                    kxdstools::OpenAndCheckNotEmpty(t.get(), L("terhelés (kód: ") + QString::number(terhel) + L(")"));
                    // The issued quantity is read again inside the transaction, since it may have
                    // changed after the list was loaded. If it has dropped below the difference by
                    // now, 0 is stored instead of a negative number.
                    const double regi = t->FieldByName(L("dbok"))->AsFloat();
                    Naploz(L("DB Ok: ") + FloatToStr(regi));
                    double dbok = R4(regi - kulonbozet);
                    if (dbok < 0)
                        dbok = 0;
                    Naploz(L("Új DB Ok: ") + FloatToStr(dbok));
                    Naploz(L("Átírás."));
                    t->Edit();
                    t->FieldByName(L("dbok"))->SetAsFloat(dbok);
                    t->Post();
                    // Must follow the Post, as the state of the charge is examined with the
                    // lowered quantity already in place.
                    TervixBizonylatGenerator::Terheles_Allapotvaltozas_Vizsgalat(terhel, allapot);
                    TervixBizonylatGenerator::Terheles_Papir_Allapot_Modositas(terhel);
                }
            });
            Naploz(L("Tranzakció zárása."));
            tr.Commit();
        }
        if (allapot.Valtozas_Tortent)
            TervixCommonTools::TerhelesAllapotNaplo(allapot.Terheles_Kod, allapot.Uj_Allapot);
        g.Bizonylat_Elkeszulte_Utani_Muveletek(false);
        Naploz(L("Bizonylat funkciók vége."));
        Naploz(L("Biz. száma: ") + g.Elkeszult_Bizonylat_Szam());
        Naploz(L("Csomag ellenőrzése, frissítés."));
        FCSD->Megnyitas_Koddal2(csomag, true);
        // Confirms the outcome from the database: the voucher should have raised the package to
        // exactly the quantity entered, compared at four decimals.
        if (R4(FCSD->daMennyiseg()) != uj)
            throw Exception(Format(L("A módosítás után nem a megadott mennyiség szerepel a csomagon (%f <> %f)!"),
                                   {uj, FCSD->daMennyiseg()}));
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(L("A művelet során hiba történt. A hibaüzenet: ") + e.Message());
        Csomag_Betoltes(azo);
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(L("A művelet sikerült!"));
    TervixBizonylatGenerator::Cimkenyomtatas_Es_Betarolas(this, c_betarol->isChecked(), {QString::number(csomag)});
    Mezok_Torlese();
    e_csom_azo->SetText(QString());
    Naploz(L("Az ablak bezáródik."));
    Naploz(L("Kiadás stornó funkció vége."));
    SetModalResult(mrOk);
    return true;
}
