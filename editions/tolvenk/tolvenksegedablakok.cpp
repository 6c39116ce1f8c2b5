/*
 * Runs four small dialogs of the costing: commissions, spine thickness, the price effect of
 * another paper weight, and the entry of an amount. The functions at the end create a form, fill
 * its public fields and only then show it, because the forms read those fields while loading or
 * showing. The arithmetic lies in TolvenkSegedek; the forms carry figures from the datasets to it
 * and the results to labels. The spine list is a working copy in memory, while the paper-weight
 * dialog can add a row to bemunka.
 */
#include "editions/tolvenk/tolvenksegedablakok.h"

#include "editions/tolvenk/tolvenkbemond.h"
#include "editions/tolvenk/tolvenksegedek.h"
#include "editions/tolvenk/tolvenkverzio.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QClipboard>
#include <QIntValidator>
#include <QRegularExpressionValidator>

#include <cmath>
#include <memory>

namespace {

QString Sga(const char* s) { return QString::fromUtf8(s); }
// The order of the tests matters: the pointer is checked before use, and emptiness is asked only
// of an open dataset.
bool SegedSora(TDataSet* d) { return d && d->Active() && !d->IsEmpty(); }
QString Ketto(double X) { return FormatFloat(QStringLiteral("0.00"), X); }
// Cuts the fraction off instead of rounding, so 1234.9 is shown as 1234 with its thousands
// grouped.
QString Egesz(double X) { return TolvenkVerzio::EzresTagolt(qint64(std::trunc(X))); }

}  // namespace

// ------------------------------------------------------------------ "Jutalékok"

TTolvenkJutalekForm::TTolvenkJutalekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Created and named before setupUi, so the data source already exists when the controls are
    // built.
    dsMunka = new TDataSource(this);
    dsMunka->setObjectName(Sga("dsMunka"));
    setupUi(this);
    edEgyeb->SetReadOnly(true);
    // The amounts are worked out again when one of the four rates is left, not at each keystroke.
    for (TcxDBTextEdit* e : {edCegesFix, edCegesValtozo, edMaganFix, edMaganValtozo})
        e->OnExit = [this](QObject*) { Szamitas(); };
    btnOK->SetModalResult(mrOk);
}

TTolvenkJutalekForm::~TTolvenkJutalekForm() = default;

void TTolvenkJutalekForm::DoShow()
{
    TTervixDevExForm::DoShow();
    TDataSet* m = dsMunka->DataSet();
    // The rates can be edited only on an existing job row whose ok is not set, and only by a user
    // holding the right asked for here. Otherwise the fields are disabled, but the amounts are
    // still calculated below.
    const bool szerkesztheto = SegedSora(m) && !m->FieldByName(Sga("ok"))->AsBoolean() && TervixJogok::VanJogosultsag(-1);
    for (TcxDBTextEdit* e : {edCegesFix, edCegesValtozo, edMaganFix, edMaganValtozo})
        e->setEnabled(szerkesztheto);
    Szamitas();
}

void TTolvenkJutalekForm::Szamitas()
{
    // This array, peldanyok and sorok below are read with the same index, so all three must list
    // the six items in the same order.
    QLabel* const osszegek[] = {lSajatOsszeg, lCegesFixOsszeg, lCegesValtozoOsszeg,
                                lMaganFixOsszeg, lMaganValtozoOsszeg, lKiajanlottOsszeg};
    QLabel* const peldanyok[] = {lSajatPeldany, lCegesFixPeldany, lCegesValtozoPeldany,
                                 lMaganFixPeldany, lMaganValtozoPeldany, lKiajanlottPeldany};
    // The labels are reset before the checks, so an early return shows zeros and not the figures
    // of an earlier calculation.
    for (QLabel* l : osszegek)
        l->setText(QStringLiteral("0"));
    for (QLabel* l : peldanyok)
        l->setText(QStringLiteral("0"));
    TDataSet* m = dsMunka->DataSet();
    if (!SegedSora(m))
        return;
    const auto f = [m](const char* n) { return m->FieldByName(Sga(n))->AsFloat(); };
    const double pld = f("pld");
    // Without a positive pld nothing is calculated and the zeros stay.
    if (pld <= 0)
        return;
    const TolvenkSegedek::TJutalekok j =
        TolvenkSegedek::JutalekSzamitas(SajatAr, f("jut1"), f("jut2"), f("jut3"), f("jut4"), pld, MaxJutalek);
    const TolvenkSegedek::TJutalekSor* const sorok[] = {&j.Sajat,   &j.CegesFix,     &j.CegesValtozo,
                                                        &j.MaganFix, &j.MaganValtozo, &j.Kiajanlott};
    for (int i = 0; i < 6; ++i) {
        osszegek[i]->setText(Egesz(sorok[i]->Osszeg));
        peldanyok[i]->setText(Ketto(sorok[i]->Peldany));
    }
}

// ------------------------------------------------------------------ "Gerincvastagság számoló"

TGerincvastagsagForm::TGerincvastagsagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // A part with fixpld counts once, whatever its db holds. The casts give whole numbers that fit
    // the integer fields of mdTagok.
    qTagok = CreateTervixQuery(
        this, Sga("select tag.kod, tag.tipus, tag.tipusnev, tag.megj, cast(tag.oldal as integer) oldal, tag.papirsuly,"
                  " tag.volumen, cast( case when tag.fixpld then 1 else tag.db end as integer) db"
                  " from tag where munka=:munkakod order by kod"));
    // Rows can be added, changed and deleted here without touching the tag table. The fields have
    // to be defined before CreateDataSet builds the dataset from them.
    mdTagok = new TClientDataSet(this);
    mdTagok->FieldDefs().Add(Sga("tipusnev"), ftWideString, 50);
    mdTagok->FieldDefs().Add(Sga("oldal"), ftInteger);
    mdTagok->FieldDefs().Add(Sga("papirsuly"), ftFloat);
    mdTagok->FieldDefs().Add(Sga("volumen"), ftFloat);
    mdTagok->FieldDefs().Add(Sga("vastagsag"), ftFloat);
    mdTagok->FieldDefs().Add(Sga("db"), ftInteger);
    mdTagok->CreateDataSet();
    // Each row's thickness follows its figures.
    mdTagok->BeforePost = [](TDataSet* d) {
        // Runs before the row is stored, so the thickness is saved by the same Post. Code that
        // adds rows therefore does not set vastagsag itself.
        TolvenkSegedek::TGerincSor s;
        s.Oldal = d->FieldByName(Sga("oldal"))->AsInteger();
        s.Papirsuly = d->FieldByName(Sga("papirsuly"))->AsFloat();
        s.Volumen = d->FieldByName(Sga("volumen"))->AsFloat();
        s.Db = d->FieldByName(Sga("db"))->AsInteger();
        d->FieldByName(Sga("vastagsag"))->SetAsFloat(TolvenkSegedek::GerincVastagsag(s));
    };
    dsTagok = new TDataSource(this);
    dsTagok->SetDataSet(mdTagok);
    setupUi(this);
    tvTagok = PartnerRacs::Nezet(gridTagok, Sga("tvTagok"), dsTagok,
                                 {{"", "db", "Db"}, {"", "tipusnev", "Típus"}, {"", "oldal", "Oldal"},
                                  {"", "papirsuly", "g/m2"}, {"", "volumen", "Volumen"}, {"", "vastagsag", "mm"}});
    // Posting and deleting both change the sum, so they share this handler.
    const auto osszeg = [this](TDataSet*) { lOsszeg->setText(FormatFloat(Sga("0.####"), Osszeg())); };
    mdTagok->AfterPost = osszeg;
    mdTagok->AfterDelete = osszeg;
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSor(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { Torles(); });
    connect(btnUjratoltes, &QPushButton::clicked, this, [this] { Ujratoltes(); });
    connect(btnRagasztott, &QPushButton::clicked, this, [this] { RagasztottKotes(); });
    btnBezaras->SetModalResult(mrOk);
}

TGerincvastagsagForm::~TGerincvastagsagForm() = default;

// Discards what the user changed in the list and reads the parts of the job again. MunkaKod must
// be set before the call.
void TGerincvastagsagForm::Ujratoltes()
{
    TervixQuery::ReopenByParam(qTagok, Sga("munkakod"), MunkaKod, true);
    mdTagok->EmptyDataSet();
    for (qTagok->First(); !qTagok->Eof(); qTagok->Next()) {
        mdTagok->Append();
        // vastagsag is left out on purpose: the BeforePost handler fills it at the Post below.
        for (const char* m : {"tipusnev", "oldal", "papirsuly", "volumen", "db"})
            mdTagok->FieldByName(Sga(m))->SetAsVariant(qTagok->FieldByName(Sga(m))->AsVariant());
        mdTagok->Post();
    }
    mdTagok->First();
    // For a job without parts nothing is posted and AfterPost never runs, so the total has to be
    // refreshed here to show 0.
    lOsszeg->setText(FormatFloat(Sga("0.####"), Osszeg()));
}

// Leaves the new row open for typing; its thickness and the total follow when it is posted.
void TGerincvastagsagForm::UjSor() { mdTagok->Append(); }

void TGerincvastagsagForm::Torles()
{
    // The question is asked only if there is a row to delete.
    if (SegedSora(mdTagok) && frmTervixMsgDialog::TervixConfirmDelete(Sga("Valóban törli a kiválasztott sort?")))
        mdTagok->Delete();
}

void TGerincvastagsagForm::RagasztottKotes()
{
    const TolvenkSegedek::TGerincSor r = TolvenkSegedek::RagasztottKotesSor();
    mdTagok->Append();
    mdTagok->FieldByName(Sga("tipusnev"))->SetAsString(r.Tipusnev);
    mdTagok->FieldByName(Sga("db"))->SetAsInteger(r.Db);
    mdTagok->FieldByName(Sga("oldal"))->SetAsInteger(r.Oldal);
    mdTagok->FieldByName(Sga("volumen"))->SetAsFloat(r.Volumen);
    mdTagok->FieldByName(Sga("papirsuly"))->SetAsFloat(r.Papirsuly);
    // Unlike UjSor, this row arrives complete and is posted at once, which fills its thickness and
    // refreshes the total.
    mdTagok->Post();
}

// Adds up the thickness column by walking the whole list, so rows of 1.2 and 3.45 give 4.65. A
// closed list gives 0.
double TGerincvastagsagForm::Osszeg() const
{
    double s = 0;
    if (!mdTagok->Active())
        return s;
    // The walk moves the cursor; the bookmark puts the user back on the row they were on.
    TBookmark b = mdTagok->GetBookmark();
    for (mdTagok->First(); !mdTagok->Eof(); mdTagok->Next())
        s += mdTagok->FieldByName(Sga("vastagsag"))->AsFloat();
    mdTagok->GotoBookmark(b);
    return s;
}

// ------------------------------------------------------------------ "Más papírsúly"

TMasSulyForm::TMasSulyForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // Only whole grammages can be typed. The field may still be left empty, and Start then reads
    // it as 0.
    edG->setValidator(new QIntValidator(0, 99999, edG));
    connect(btnStart, &QPushButton::clicked, this, [this] { Start(); });
    connect(btnBemondani, &QPushButton::clicked, this, [this] { Bemondani(); });
    btnKilepes->SetModalResult(mrOk);
}

TMasSulyForm::~TMasSulyForm() = default;

// Shows the paper the part has now and resets the results. The caller must set ATag first; without
// a row the labels stay as they are.
void TMasSulyForm::Betoltes()
{
    if (!SegedSora(ATag))
        return;
    lPapirsuly->setText(ATag->FieldByName(Sga("papirsuly"))->DisplayText());
    lPapirnev->setText(ATag->FieldByName(Sga("papirnev"))->AsString());
    lPapirar->setText(ATag->FieldByName(Sga("papirar"))->DisplayText());
    // papirar is either a sheet or a kilogram price, and ivesar decides which unit stands beside
    // it.
    lIvesar->setText(ATag->FieldByName(Sga("ivesar"))->AsBoolean() ? Sga("Ft/ív") : Sga("Ft/kg"));
    lFt->setText(QStringLiteral("0"));
    lFtPld->setText(QStringLiteral("0"));
}

void TMasSulyForm::Start()
{
    // The part supplies the paper and sheet figures, the job supplies afedezet and pld, so both
    // rows are needed.
    if (!SegedSora(ATag) || !SegedSora(AMunka))
        return;
    const auto t = [this](const char* n) { return ATag->FieldByName(Sga(n))->AsFloat(); };
    TolvenkSegedek::TMasSulyTag tag;
    tag.Biv = t("biv");
    tag.Vagas = t("vagas");
    tag.PapirX = t("papirx");
    tag.PapirY = t("papiry");
    tag.Papirsuly = t("papirsuly");
    tag.Papirar = t("papirar");
    const double g = edG->text().toDouble();
    const TolvenkSegedek::TMasSuly m = TolvenkSegedek::MasPapirsulyAr(
        tag, g, AMunka->FieldByName(Sga("afedezet"))->AsFloat(), AMunka->FieldByName(Sga("pld"))->AsFloat());
    lFt->setText(Egesz(m.Kulonbseg));
    if (m.VanPeldany) {
        // Kept unrounded for Bemondani, which stores it as ertek, while the label shows two
        // decimals.
        Peldany = m.Peldany;
        lFtPld->setText(Ketto(m.Peldany));
    }
    // For a part "Borító" with paper "Matt" at 150 and 170 typed in, the line starts "Borító:
    // Alapár Matt 150 számolva, 170 g-ra" and ends with the text of lFtPld.
    const QString sor = (ATag->FieldByName(Sga("tipusnev"))->AsString() + QLatin1Char(':')).trimmed() + Sga(" Alapár ") +
                        ATag->FieldByName(Sga("papirnev"))->AsString() + QLatin1Char(' ') +
                        ATag->FieldByName(Sga("papirsuly"))->DisplayText() + Sga(" számolva, ") + edG->text() +
                        Sga(" g-ra ") + lFtPld->text();
    Szoveg->setPlainText(sor);
    Szoveg->selectAll();
    // Replaces the clipboard content, so the line can be pasted elsewhere without copying it by
    // hand.
    QApplication::clipboard()->setText(sor);
}

// Adds a row to bemunka from the figures on the form. It does not calculate: the weight comes from
// edG, the amounts from lFtPld and Peldany as Start left them.
void TMasSulyForm::Bemondani()
{
    if (!SegedSora(ATag) || !SegedSora(AMunka))
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sga("select * from bemunka where munka=:munka order by id"),
                                                      true, Sga("id"), Sga("bemunka_id_seq")));
    q->SetUpdatingTable(Sga("bemunka"));
    q->ParamByName(Sga("munka"))->SetAsInteger(AMunka->FieldByName(Sga("kod"))->AsInteger());
    q->Open();
    q->Append();
    // The query parameter only selects the rows of the job; a new row does not take its munka from
    // it, so it is set here.
    q->FieldByName(Sga("munka"))->SetAsInteger(AMunka->FieldByName(Sga("kod"))->AsInteger());
    q->FieldByName(Sga("szoveg"))
        ->SetAsString(TolvenkSegedek::MasSulyMondat(ATag->FieldByName(Sga("tipusnev"))->AsString(),
                                                    ATag->FieldByName(Sga("papirnev"))->AsString(),
                                                    ATag->FieldByName(Sga("papirsuly"))->DisplayText(), edG->text(),
                                                    lFtPld->text()));
    q->FieldByName(Sga("ertek"))->SetAsFloat(Peldany);
    q->FieldByName(Sga("ft"))->SetAsString(AMunka->FieldByName(Sga("kift"))->AsString());
    // The user can change the prepared text first. If the editor is not accepted, Cancel drops the
    // appended row and nothing is stored.
    if (!TolvenkBemond::BemondasSzerkesztes(q.get())) {
        q->Cancel();
        return;
    }
    q->Post();
    // Comes after Post, so the new row is already stored when the text of the job is refreshed.
    TolvenkBemond::MunkaSzovegFrissites(AMunka);
}

// ------------------------------------------------------------------ "Jelentős eltérés"

TSetJoarForm::TSetJoarForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // Limits typing to digits and the minus sign, so negative amounts can be entered. Empty text
    // passes too.
    edAr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9]*")), edAr));
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TSetJoarForm::~TSetJoarForm() = default;

void TSetJoarForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // Each showing starts with an empty, focused field, so an amount from an earlier showing is
    // not carried over.
    edAr->clear();
    edAr->setFocus();
}

namespace TolvenkSegedablakok {

void JutalekSzamitas(TDataSet* Munka, int Partner, double Sajat)
{
    std::unique_ptr<TTolvenkJutalekForm, TFormDeleter> f(CreateForm<TTolvenkJutalekForm>(nullptr));
    f->dsMunka->SetDataSet(Munka);
    f->SajatAr = Sajat;
    // The inner select gives null both for an unknown partner and for one without maxjutalek;
    // coalesce turns either into 0. The limit has to be set before ShowModal, since DoShow already
    // calculates with it.
    f->MaxJutalek =
        GlobalPgConnection->QueryValue(QStringLiteral("select coalesce((select maxjutalek from partner where code=$1), 0)"),
                                       {Partner})
            .toDouble();
    f->ShowModal();
}

void GerincvastagsagMegnyitas(int MunkaKod)
{
    std::unique_ptr<TGerincvastagsagForm, TFormDeleter> f(CreateForm<TGerincvastagsagForm>(nullptr));
    f->MunkaKod = MunkaKod;
    // Loads the list with the MunkaKod set just above; swapping the two would query the wrong job.
    f->Ujratoltes();
    f->ShowModal();
}

void MasPapirsulyAr(TDataSet* Tag, TDataSet* Munka)
{
    std::unique_ptr<TMasSulyForm, TFormDeleter> f(CreateForm<TMasSulyForm>(nullptr));
    // The form only borrows both datasets and reads their current rows at each button press, so
    // they must stay open and on the same row while it is shown.
    f->ATag = Tag;
    f->AMunka = Munka;
    f->Betoltes();
    f->ShowModal();
}

}  // namespace TolvenkSegedablakok
