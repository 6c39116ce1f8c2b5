/*
 * Loads one charge row of terhel into qTerhel, lets the dialog change it there and writes it to
 * the database after OK. The two openers drive the form: they open qTerhel and put it into edit or
 * insert state before ShowModal, because FormShow and the button handlers read and set its fields
 * directly. Cancelling the window is undone by Cancel on that pending row. An existing charge is
 * saved through Terheles_Mentes, which settles its package items in the same transaction; a new
 * one is posted by its own opener, which then logs its state and history.
 */
#include "stock/items/charges/ujterhel.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "production/schedule/proginfo.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixkeszlethibak.h"
#include "stock/engine/tervixterhelesek.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/register/cikkek.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include <cmath>
#include "jobbag/tagplallapot.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace UjTerhel {

int CikkValasztas(const TCikkkeresesRekord& Rekord, int CikkKod)
{
    // The search data goes onto the picker form before the picker runs, since the call below
    // passes just the article code.
    Cikkek::CikkekForm_Peldany()->FCikkKeresesRekord = Rekord;
    // kod goes in as the article to start on and comes back as the chosen one; a false result
    // turns into -1, so callers test for a value above 0.
    int kod = CikkKod;
    return Cikkek::Cikk_Valasztas_Nyilvantartasbol(kod, false) ? kod : -1;
}

double Frissites_Mennyiseg(int Techkod, double Biv, double Papirx, double Papiry, double Papirsuly, double Vagas)
{
    // Sheet count and sizes lose their fractions first, the weight keeps its own. Dividing the
    // sizes by 1000 turns millimetres into metres, dividing the weight turns grams into kilograms:
    // 1000 sheets of 707 x 1000 at 90 give 1000 * 0.707 * 1 * 0.09 = 63.63, rounded up to 64.
    if (Techkod == 10)
        return double(TervixUtils::FelfeleKerekit(std::trunc(Biv) * (std::trunc(Papirx) / 1000) *
                                                  (std::trunc(Papiry) / 1000) * (Papirsuly / 1000)));
    // Catches zero before the division below; here the quantity goes back unrounded.
    if (Vagas < 1)
        return Biv;
    // 1001 sheets at 4 cuts give 250.25, so 251 raw sheets are asked for.
    return double(TervixUtils::FelfeleKerekit(Biv / Vagas));
}

}  // namespace UjTerhel

namespace {

// A protected article goes on only when the user says so.
bool VedettCikkFigyelmeztetes(TDataSet* Cikk)
{
    // An unprotected article passes without a question; the memo is shown just for a protected
    // one.
    if (!Cikk->FieldByName(L("vedett"))->AsBoolean())
        return true;
    return TervixQuestion((L("Védett cikk!") + L("\r") + Cikk->FieldByName(L("vedettmemo"))->AsString() + L("\r") +
                           L("Folytatja?"))
                              .trimmed());
}

}  // namespace

TUjTerhelForm::TUjTerhelForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The charge is the one dataset here created with a key field and a sequence, as it is the one
    // the form edits and posts.
    qTerhel = CreateTervixQuery(this, L("select * from terhel where kod=:kod"), true, L("kod"), L("terhel_kod_seq"));
    qTerhel->setObjectName(L("qTerhel"));
    dsTerhel = new TDataSource(this);
    dsTerhel->setObjectName(L("dsTerhel"));
    dsTerhel->SetDataSet(qTerhel);
    // The left join keeps a job part that has no machine; its gepnev is then null.
    qTagok = CreateTervixQuery(this, L("select tag.*, gep.nev as gepnev\n"
                                       "from munka\n"
                                       "inner join tag on tag.munka=munka.kod\n"
                                       "left join gep on gep.kod=tag.gep\n"
                                       "where munka.taska=:szam\n"
                                       "order by tag.kod"));
    qTagok->setObjectName(L("qTagok"));
    // A placeholder value; FormShow sets the charge's own job bag number and opens the query.
    qTagok->ParamByName(L("szam"))->SetAsInteger(0);
    qTagok->AddAllFields();
    // The type text is computed for each row and not selected, so that the lookup can list it
    // beside the stored columns.
    qTagok->AddCalcField(L("c_tipusnev"), DefaultFieldClass(ftString), 100);
    qTagok->OnCalcFields = [](TDataSet* d) {
        QString s;
        // Without the data module the type text stays empty and the rest of the row is still
        // shown.
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(d, s);
        d->FieldByName(L("c_tipusnev"))->SetAsString(s);
    };
    dsTagok = new TDataSource(this);
    dsTagok->setObjectName(L("dsTagok"));
    dsTagok->SetDataSet(qTagok);
    qCikk = CreateTervixQuery(this, L("select * from cikk where kod=:kod"));
    kxdstools::SetFieldFormatsOnOpen(qCikk, {L("raktar=,0.####")});
    qCikk->setObjectName(L("qCikk"));
    dsCikk = new TDataSource(this);
    dsCikk->setObjectName(L("dsCikk"));
    dsCikk->SetDataSet(qCikk);

    // The controls exist from here on; whatever is set on lcTag, the combos and the labels has to
    // come after this call.
    setupUi(this);

    for (TcxDBComboBox* c : {cmbSzalirany, cmbSzi2})
        for (const char* i : {"H", "K", "-"})
            c->AddItem(L(i));
    for (const char* i : {"ív", "kg", "m", "m2", "db"})
        cmbMe->AddItem(L(i));
    edDb->SetDecimalPlaces(2);
    // The order of the items carries meaning: index 0 is undecided, 1 stands for alap true and 2
    // for alap false. FormShow and btnOKClick both rely on it.
    cmbTipus->addItems({QString(), L("Alap"), L("Pót")});
    lcTag->SetListSource(dsTagok);
    lcTag->SetKeyFieldNames(L("kod"));
    // Five fields, in the same order as the five captions set below; a field added here needs its
    // caption at the same place.
    lcTag->SetListFieldNames(L("c_tipusnev;oldal;szin1;szin2;gepnev"));
    int i = 0;
    for (const char* f : {"Típus", "Oldal", "E", "H", "Gép"})
        lcTag->SetColumnCaption(i++, L(f));
    for (QLabel* l : {lblMm1, lblMm2})
        l->setText(L("mm"));
    const bool z = TervixCommonTools::IsCsomagoloNyomda();
    edZ->setVisible(z);
    lz->setVisible(z);
    lblCikkZ->setVisible(z);
    lcz->setVisible(z);
    // btnOKClick looks at this visibility again and leaves trhl_szabaditas alone when the group is
    // hidden.
    grpSzabaditas->setVisible(TNyomdaProfil::Aktualis().Csalad431());

    // Repaints the job-part field by TagHibas; the other branch puts the form's normal base colour
    // back, so a warning goes away once the part is found.
    auto tagSzin = [this] {
        QPalette p = lcTag->palette();
        p.setColor(QPalette::Base, TagHibas() ? QColor(0xFF, 0xE0, 0x99) : palette().color(QPalette::Base));
        lcTag->setPalette(p);
    };
    // TagHibas depends on the charge's part and on the list of parts, so a move in the first and a
    // reopening of the second both repaint the field.
    qTerhel->AfterScroll = [tagSzin](TDataSet*) { tagSzin(); };
    qTagok->AfterOpen = [tagSzin](TDataSet*) { tagSzin(); };

    connect(btnTagTorles, &QPushButton::clicked, this, [this] { btnTagTorlesClick(); });
    connect(btnFrissites, &QPushButton::clicked, this, [this] { btnFrissitesClick(); });
    connect(btnProgramban, &QPushButton::clicked, this, [this] { btnProgrambanClick(); });
    connect(btnCikk, &QPushButton::clicked, this, [this] { btnCikkClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Sets the result alone; the opener sees that it is not mrOk and cancels the pending row.
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnShow = [this](QObject*) { FormShow(); };
}

TUjTerhelForm::~TUjTerhelForm() = default;

void TUjTerhelForm::FormShow()
{
    edDb->setFocus();
    // Without a job part there is nothing to copy from, so the button is hidden for a part code of
    // 0.
    btnFrissites->setVisible(qTerhel->FieldByName(L("tag"))->AsInteger() > 0);
    CikkAdatok();
    // The list is closed before its parameter changes and then opened for this job bag; AfterOpen
    // repaints the job-part field at that moment.
    qTagok->Close();
    qTagok->ParamByName(L("szam"))->SetAsInteger(qTerhel->FieldByName(L("taska"))->AsInteger());
    qTagok->Open();
    TField* alap = qTerhel->FieldByName(L("alap"));
    // A null alap stays distinguishable as index 0, so an undecided charge is not shown as either
    // type.
    cmbTipus->setCurrentIndex(alap->IsNull() ? 0 : alap->AsBoolean() ? 1 : 2);
    cbSzabaditas->setChecked(qTerhel->FieldByName(L("trhl_szabaditas"))->AsBoolean());
    // Bringing the window forward waits until the event loop runs again after the show. With the
    // form as context the call is dropped if the form is destroyed within those 10 ms.
    QTimer::singleShot(10, this, [this] {
        raise();
        activateWindow();
    });
}

bool TUjTerhelForm::TagHibas() const
{
    // Guards the repaint calls that come while the charge is not open. A part code of 0 means no
    // part and gives no warning; code 57 in a job bag whose parts are 12 and 13 does.
    const int tag = qTerhel->Active() ? qTerhel->FieldByName(L("tag"))->AsInteger() : 0;
    return tag > 0 && lcTag->RecNoOfKey(tag) == 0;
}

void TUjTerhelForm::CikkAdatok()
{
    // Rereads the article by the code now in the charge, so it has to be called again after that
    // code changes; CikkKeresesTorzsbol does so at its end.
    qCikk->Close();
    qCikk->ParamByName(L("kod"))->SetAsInteger(qTerhel->FieldByName(L("cikk"))->AsInteger());
    qCikk->Open();
}

void TUjTerhelForm::btnTagTorlesClick()
{
    // Edit is entered from browse state alone; a new charge in insert state keeps that state.
    if (qTerhel->State() == dsBrowse)
        qTerhel->Edit();
    // The part is cleared to 0 and not to null; TagHibas and FormShow take a value above 0 as a
    // set part.
    qTerhel->FieldByName(L("tag"))->SetAsInteger(0);
}

void TUjTerhelForm::btnProgrambanClick()
{
    ProgInfo::ProgInfoMegjelenites(qTerhel->FieldByName(L("taska"))->AsInteger());
}

void TUjTerhelForm::btnFrissitesClick()
{
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from tag where kod=:kod")));
    t->ParamByName(L("kod"))->SetAsInteger(qTerhel->FieldByName(L("tag"))->AsInteger());
    t->Open();
    // Tested before Edit, so a part that no longer exists leaves the charge untouched.
    if (t->IsEmpty())
        return;
    if (qTerhel->State() == dsBrowse)
        qTerhel->Edit();
    auto T = [&t](const char* n) { return t->FieldByName(L(n)); };
    auto F = [this](const char* n) { return qTerhel->FieldByName(L(n)); };
    F("x")->SetAsFloat(T("papirx")->AsFloat());
    F("y")->SetAsFloat(T("papiry")->AsFloat());
    F("suly")->SetAsFloat(T("papirsuly")->AsFloat());
    F("nev")->SetAsString(T("papirnev")->AsString());
    F("vagottx")->SetAsFloat(T("vagottx")->AsFloat());
    F("vagotty")->SetAsFloat(T("vagotty")->AsFloat());
    // The field takes the whole part of the cut count, while the quantity below is worked out from
    // the unshortened value.
    F("vagas")->SetAsInteger(int(T("vagas")->AsFloat()));
    F("szalirany")->SetAsString(T("szi")->AsString());
    // Computed from the job part's own values and not from the charge's fields, so earlier hand
    // edits in the window do not influence it.
    F("db")->SetAsFloat(UjTerhel::Frissites_Mennyiseg(T("techkod")->AsInteger(), T("biv")->AsFloat(),
                                                      T("papirx")->AsFloat(), T("papiry")->AsFloat(),
                                                      T("papirsuly")->AsFloat(), T("vagas")->AsFloat()));
}

// Skips the search and opens the picker on the article the charge has now.
void TUjTerhelForm::btnCikkClick() { CikkKeresesTorzsbol(false); }

bool TUjTerhelForm::CikkKeresesTorzsbol(bool Keresessel)
{
    auto F = [this](const char* n) { return qTerhel->FieldByName(L(n)); };
    // The requested material as it stands in the pending row, unsaved changes included, becomes
    // the search criteria.
    TCikkkeresesRekord r;
    r.aktiv = true;
    r.x = F("x")->AsFloat();
    r.y = F("y")->AsFloat();
    r.z = F("z")->AsFloat();
    r.suly = F("suly")->AsFloat();
    r.mennyiseg = F("db")->AsFloat();
    r.nev = F("nev")->AsString();
    r.szi = F("szalirany")->AsString();

    int indulo = F("cikk")->AsInteger();
    if (Keresessel) {
        const int k = CikkKer::Cikk_Kereses_Rekorddal(nullptr, r);
        // Ends before anything in the charge is changed. Other results without a hit go on to the
        // picker with the present article.
        if (k == -2)
            return false;
        if (k > 0)
            indulo = k;
    }
    // Leaving the picker without a choice gives -1: the article stays and the method still returns
    // true, so a new charge can go on without one.
    const int valasztott = UjTerhel::CikkValasztas(r, indulo);
    if (valasztott > 0) {
        std::unique_ptr<TTervixQuery> c(CreateTervixQuery(nullptr, L("select * from cikk where kod=:kod")));
        c->ParamByName(L("kod"))->SetAsInteger(valasztott);
        c->Open();
        // Refusing a protected article skips the whole block, and the charge keeps the article it
        // had.
        if (!c->IsEmpty() && VedettCikkFigyelmeztetes(c.get())) {
            if (qTerhel->State() == dsBrowse)
                qTerhel->Edit();
            F("cikk")->SetAsInteger(valasztott);
            // The question comes up under these two profiles alone; answering no still keeps the
            // new article and leaves the requested material as it was.
            if ((TNyomdaProfil::Aktualis().Csalad1() || TNyomdaProfil::Aktualis().Csalad431()) &&
                TervixQuestion(L("Módosítja az igényelt anyag adatait is?"))) {
                F("nev")->SetAsString(c->FieldByName(L("nev"))->AsString());
                F("x")->SetAsFloat(c->FieldByName(L("x"))->AsFloat());
                F("y")->SetAsFloat(c->FieldByName(L("y"))->AsFloat());
                // The weight is taken over as a whole number, halves away from zero: 79.5 becomes
                // 80.
                F("suly")->SetAsFloat(std::round(c->FieldByName(L("suly"))->AsFloat()));
                F("szalirany")->SetAsString(c->FieldByName(L("szalirany"))->AsString());
            }
            // The unit follows the article whatever was answered above.
            if (TervixCommonTools::IsCsomagoloNyomda())
                F("me")->SetAsString(c->FieldByName(L("me"))->AsString());
        }
    }
    CikkAdatok();
    return true;
}

void TUjTerhelForm::btnOKClick()
{
    auto F = [this](const char* n) { return qTerhel->FieldByName(L(n))->AsFloat(); };
    // Compares the area of all cut sheets with that of the raw sheet. Four cuts of 350 x 500 from
    // 700 x 1000 are equal at 700000 and pass; with 360 x 500 they make 720000 and the user is
    // asked. Answering no keeps the window open. A zero size or cut count makes the left side 0,
    // so no question comes.
    if (F("vagottx") * F("vagotty") * F("vagas") > F("x") * F("y") &&
        !TervixQuestion(L("A vágott ív területe nagyobb, mint a nyers ív területe! Folytatja?"), 1))
        return;
    if (qTerhel->State() == dsBrowse)
        qTerhel->Edit();
    // Index 0 leaves alap as it is, so a null is not turned into false by pressing OK.
    if (cmbTipus->currentIndex() > 0)
        qTerhel->FieldByName(L("alap"))->SetAsBoolean(cmbTipus->currentIndex() == 1);
    // Asks whether the group itself is hidden inside the form, whatever the state of the window,
    // so a checkbox the user could not see does not overwrite the stored value.
    if (grpSzabaditas->isVisibleTo(this))
        qTerhel->FieldByName(L("trhl_szabaditas"))->SetAsBoolean(cbSzabaditas->isChecked());
    SetModalResult(mrOk);
}

// Expects qTerhel with its changes pending and FEredeti_Cikk_Kod set before the editing. Whether
// the items must go is decided first; then come, in this order, the locks, the charge, its items,
// the state check and the commit.
void TUjTerhelForm::Terheles_Mentes()
{
    TervixNaplo::Naploz(L("Terhelés mentés kezdete."));
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    const int cikk = qTerhel->FieldByName(L("cikk"))->AsInteger();
    bool torolni = false;
    if (alabontasos) {
        TervixNaplo::Naploz(L("Alábontásos készlet ág."));
        // Covers an article that was replaced and one that was cleared: from 12 to 15, or from 12
        // to 0. A charge that had no article before goes to the other branch.
        if (FEredeti_Cikk_Kod > 0 && cikk != FEredeti_Cikk_Kod) {
            TervixNaplo::Naploz(L("Cikk változás történt, törölni kell a tételeket róla."));
            torolni = true;
        } else if (cikk > 0) {
            TervixNaplo::Naploz(L("Cikk info lekérése."));
            std::unique_ptr<TTervixQuery> c(
                CreateTervixQuery(nullptr, L("select cikkszam, cikk_csomag_tipus from cikk where kod=:kod")));
            c->ParamByName(L("kod"))->SetAsInteger(cikk);
            c->Open();
            // The items also go when the article is gone, has a blank number or is of a type whose
            // packages are handled automatically.
            if (c->IsEmpty() || c->FieldByName(L("cikkszam"))->AsString().trimmed().isEmpty() ||
                TervixCikkData::Automatikus_Csomagkezeles_Tipus(
                    c->FieldByName(L("cikk_csomag_tipus"))->AsInteger())) {
                TervixNaplo::Naploz(L("Üres cikkszám, vagy automatikus, törölni kell a tételeket róla."));
                torolni = true;
            }
        }
        TervixNaplo::Naploz(L("Törölni kell a terhelés tételeit: ") + (torolni ? L("igen") : L("nem")));
    }
    // Declared outside the try block, because the state check fills it within the transaction and
    // the log reads it after the commit.
    TTerheles_AllapotValtozas_Rekord valtozas;
    try {
        TervixNaplo::Naploz(L("Tranzakció indítása."));
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::New);
        // The packages before the charge, as every charge routine locks them.
        if (torolni && qTerhel->State() == dsEdit)
            TervixBizonylatGenerator::Terheles_Csomagjainak_Zarolasa(qTerhel->FieldByName(L("kod"))->AsInteger());
        TervixNaplo::Naploz(L("Rekord mentése."));
        // The charge is posted before its items are deleted and its state examined, so both work
        // from the saved row.
        qTerhel->Post();
        const int kod = qTerhel->FieldByName(L("kod"))->AsInteger();
        if (torolni)
            TervixBizonylatGenerator::Terheles_Csomagok_Torlese(kod, false);
        if (cikk > 0)
            TervixBizonylatGenerator::Terheles_Allapotvaltozas_Vizsgalat(kod, valtozas);
        TervixNaplo::Naploz(L("Tranzakció lezárása."));
        tr.Commit();
        TervixNaplo::Naploz(L(" - kész."));
    } catch (const Exception& e) {
        TervixNaplo::Naploz(L("Tranzakció visszaállítása: ") + e.Message());
        try {
            TervixNaplo::Naploz(L("A terhelés rekord elvetése."));
            // A failure before or in Post can find the row still being edited, one after Post
            // finds it in browse state; either way Cancel runs on a row in editing state.
            if (qTerhel->State() == dsBrowse)
                qTerhel->Edit();
            qTerhel->Cancel();
        } catch (const Exception& e2) {
            // A failed discard is only logged, so that it does not hide the error that stopped the
            // save.
            TervixNaplo::NaplozHiba(e2.Message());
        }
        // The caller gets a new exception with a readable message, and the opener's history entry
        // is skipped.
        throw Exception(L("A terhelés mentése nem sikerült! A hibaüzenet: ") + TervixKeszletHibak::Uzenet(e));
    }
    // Reached after the commit alone, so a save that failed leaves no state entry.
    if (valtozas.Valtozas_Tortent)
        TervixCommonTools::TerhelesAllapotNaplo(valtozas.Terheles_Kod, valtozas.Uj_Allapot);
    TervixNaplo::Naploz(L("Terhelés mentés vége."));
}

namespace UjTerhel {

bool TerhelesSzerkesztes(int Kod, bool MeretekSzerkeszthetok, int MaxAllapot, QWidget* PopupSzulo)
{
    std::unique_ptr<TUjTerhelForm> f(CreateForm<TUjTerhelForm>(qApp));
    if (PopupSzulo) {
        // Passing the flags again keeps the form a window of its own; setParent without them would
        // embed it in the parent.
        f->setParent(PopupSzulo, f->windowFlags());
    }
    f->grpIgenyelt->setEnabled(MeretekSzerkeszthetok);
    f->grpNyomott->setEnabled(MeretekSzerkeszthetok);
    f->qTerhel->ParamByName(L("kod"))->SetAsInteger(Kod);
    f->qTerhel->Open();
    if (f->qTerhel->IsEmpty()) {
        TervixShowMessage(L("A terhelés nem található!"));
        return false;
    }
    // The limit itself is still editable: with MaxAllapot 2 a charge in state 2 opens and one in
    // state 3 is refused. Where IsAlabontasosNyomda holds, the state sets no limit.
    if (!TervixCommonTools::IsAlabontasosNyomda() &&
        f->qTerhel->FieldByName(L("allapot"))->AsInteger() > MaxAllapot) {
        TervixShowMessage(L("Az igénylés már nem módosítható!"));
        return false;
    }
    // Read before the user can change it, since Terheles_Mentes compares against it to find an
    // article change.
    f->FEredeti_Cikk_Kod = f->qTerhel->FieldByName(L("cikk"))->AsInteger();
    f->qTerhel->Edit();
    if (f->ShowModal() != mrOk) {
        f->qTerhel->Cancel();
        return false;
    }
    f->Terheles_Mentes();
    TervixDataSetHistoryLog::LogRecordHistory(L("terhel"), L("kod"), Kod, TervixCommonTools::AktUserKod, false, 0);
    return true;
}

bool UjTerheles_Kalkulaciobol(TDataSet* Lista, int Taska, bool CikkKereses, const QDateTime& Datum)
{
    std::unique_ptr<TUjTerhelForm> f(CreateForm<TUjTerhelForm>(qApp));
    TTervixQuery* t = f->qTerhel;
    // Opens the query for its fields, as the new row is appended and not looked up.
    t->ParamByName(L("kod"))->SetAsInteger(-1);
    t->Open();
    t->Append();
    // The copy comes first, so that the assignments below override what the requisition row
    // brought with it.
    TervixUtils::MezokMasolasa(Lista, t, L("kod"), true);
    auto F = [t](const char* n) { return t->FieldByName(L(n)); };
    TField* cikkkod = Lista->FindField(L("cikkkod"));
    // The row may lack the cikkkod column or have it empty; the article is then cleared and not
    // left at a copied value.
    if (cikkkod && !cikkkod->IsNull())
        F("cikk")->SetAsInteger(cikkkod->AsInteger());
    else
        F("cikk")->Clear();
    F("taska")->SetAsInteger(Taska);
    // An invalid date leaves the field as the copy made it.
    if (Datum.isValid())
        F("datum")->SetAsDateTime(QDateTimeToDateTime(Datum));
    F("ok")->SetAsBoolean(false);
    F("allapot")->SetAsInteger(0);
    F("alap")->SetAsBoolean(true);
    F("dbok")->SetAsFloat(0);
    // Closing the search gives up the new charge before the window is shown.
    if (CikkKereses && !f->CikkKeresesTorzsbol(true)) {
        t->Cancel();
        return false;
    }
    if (f->ShowModal() != mrOk) {
        t->Cancel();
        return false;
    }
    // Read after the window closed, because the user may have assigned or changed the article in
    // it.
    const bool cikkel = F("cikk")->AsInteger() > 0;
    const bool n369 = TNyomdaProfil::Aktualis().Csalad369();
    if (n369 && cikkel)
        F("allapot")->SetAsInteger(TervixBizonylatGenerator::TerhelesAllapotUtalvanyozott);
    t->Post();
    const int kod = F("kod")->AsInteger();
    // Logs the same state as was just stored, under the key read after Post.
    TervixCommonTools::TerhelesAllapotNaplo(kod, n369 && cikkel ? TervixBizonylatGenerator::TerhelesAllapotUtalvanyozott
                                                                : 0);
    TervixDataSetHistoryLog::LogRecordHistory(L("terhel"), L("kod"), kod, TervixCommonTools::AktUserKod, false, 0);

    TField* tag = Lista->FindField(L("tag"));
    const int tagkod = tag ? tag->AsInteger() : 0;
    if (tagkod > 0) {
        // Brings a row only when the part's material state is above 0, so nothing is asked for a
        // null or 0 state. The charge is already posted here, and answering no does not affect it.
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, L("select pallapot from tag where kod=:kod and coalesce(pallapot,0)>0")));
        q->ParamByName(L("kod"))->SetAsInteger(tagkod);
        q->Open();
        if (!q->IsEmpty() && TervixQuestion(L("Visszaállítja a tag anyag állapotát is alap értékre?")))
            TagPLAllapot::TagPapirAllapotModositas(tagkod, 0, L("?"));
    }
    return true;
}

}  // namespace UjTerhel
