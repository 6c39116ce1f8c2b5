/*
 * Shows one partner's proofs that are marked for invoicing but not yet invoiced, and turns the
 * chosen ones into rows of table szamla. ProofokSzamlazasa creates the form, Megnyitas stores the
 * job bag and opens the list, and the buttons then work on it. The current row of Proofok is the
 * shared state: EgysorSzamlara takes its data from there, so whoever calls it must first stand on
 * the right proof. The bulk buttons get there through Mindegyik, and Frissites afterwards
 * requeries the list.
 */
#include "invoicing/proofszamlazas.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

#include "platform/core/utf8.h"

namespace {
using TervixRovid::Ford;
using TervixRovid::VanSor;
}  // namespace

namespace ProofSzamlazas {

void ProofokSzamlazasa(int Partner, int Taska)
{
    std::unique_ptr<TProofSzamlazasForm, TFormDeleter> f(CreateForm<TProofSzamlazasForm>(nullptr));
    f->Megnyitas(Partner, Taska);
    f->ShowModal();
}

}  // namespace ProofSzamlazas

TProofSzamlazasForm::TProofSzamlazasForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The left join keeps proofs without a job bag in the list, with cim and szam null. The two
    // flags in the where clause are the same ones EgysorSzamlara tests again when it marks a
    // proof, because the list may be out of date by then.
    Proofok = CreateTervixQuery(
        this, L("select proofcikk.megnevezes, proofcikk.vtsz, proofok.kod, proofok.taskaszam, proofok.darab, proofok.wlt,"
                " proofok.ar, proofok.megjegyzes, taska.cim, taska.szam, proofok.rogzitve,"
                " cast(proofok.szamlazando as boolean) szamlazando, proofok.szamlazva, proofok.rogzitette"
                " from proofok"
                " inner join proofcikk on proofcikk.kod = proofok.proof_kod"
                " left join taska on taska.taskaszam = proofok.taskaszam"
                " where partner_kod = :partner and szamlazando = true and szamlazva = false"
                " order by taskaszam, proofok.kod"));
    Proofok->setObjectName(L("Proofok"));
    dsProofok = new TDataSource(this);
    dsProofok->SetDataSet(Proofok);
    setupUi(this);
    tvProofok = CreateGridView(gProofok, L("tvProofok"), dsProofok,
                               {{"megnevezes", Ford("Megnevezés")},
                                {"ar", Ford("E.ár"), {}, 0, true, false, L(",0.00")},
                                {"darab", Ford("Mennyiség")},
                                {"vtsz", Ford("VTSz")},
                                {"taskaszam", Ford("Táskaszám")},
                                {"cim", Ford("Cím")},
                                {"megjegyzes", Ford("Megjegyzés")},
                                {"rogzitve", Ford("Rögzítve"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                                {"rogzitette", Ford("Rögzítette")},
                                {"szamlazando", Ford("Számlázni")},
                                {"szamlazva", Ford("Számlázva")}},
                               {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod")});
    connect(btnSor, &QPushButton::clicked, this, [this] { SorFelveteleClick(); });
    connect(btnTaskahoz, &QPushButton::clicked, this, [this] { TaskahozTartozokClick(); });
    connect(btnNemTaskas, &QPushButton::clicked, this, [this] { NemTaskasClick(); });
    connect(btnMind, &QPushButton::clicked, this, [this] { MindClick(); });
    connect(btnNemSzamlazando, &QPushButton::clicked, this, [this] { NemSzamlazandoClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TProofSzamlazasForm::~TProofSzamlazasForm() = default;

// Has to run before any button is used: the query needs its partner, and taskaszam is the bag for
// proofs that have none of their own.
void TProofSzamlazasForm::Megnyitas(int Partner, int Taska)
{
    taskaszam = Taska;
    TervixQuery::ReopenByParam(Proofok, L("partner"), Partner, true);
}

// Requeries with the partner set by Megnyitas, so rows whose flags have changed drop out. A Kod
// above 0 asks to return to that proof, which succeeds only if it is still listed; 0 asks for no
// position.
void TProofSzamlazasForm::Frissites(int Kod)
{
    Proofok->Close();
    Proofok->Open();
    if (Kod > 0)
        Proofok->Locate(L("kod"), Kod);
}

void TProofSzamlazasForm::EgysorSzamlara()
{
    if (!VanSor(Proofok))
        return;
    TPgConnection* c = DefaultPgConnection();
    const int kod = Proofok->FieldByName(L("kod"))->AsInteger();
    const int sajat = Proofok->FieldByName(L("szam"))->AsInteger();
    const QString vtsz = Proofok->FieldByName(L("vtsz"))->AsString();
    // The mark and the new item belong together: leaving before Commit, through the exception
    // below or a failed insert, keeps neither.
    TPgTransaction tr(c);
    // Marked first: a proof taken meanwhile by another workstation stops here.
    if (c->ExecSQL(L("update proofok set szamlazva = true where kod = $1 and szamlazando and not szamlazva"), {kod}) != 1)
        throw Exception(Ford("A proof már számlára került vagy nem számlázandó!"));
    // The outer select yields one row even when the tariff number is not in vtsz, so afa is then
    // null instead of the query returning no row.
    const QVariant afa = c->QueryValue(L("select (select afa from vtsz where kod = $1)"), {vtsz});
    // Title, proof name and remark are joined by spaces, and the trim removes those left at the
    // ends by empty parts: with no title and no remark, "Proof A3" stays "Proof A3".
    const QString nev = (Proofok->FieldByName(L("cim"))->AsString() + L(" ")
                         + Proofok->FieldByName(L("megnevezes"))->AsString() + L(" ")
                         + Proofok->FieldByName(L("megjegyzes"))->AsString())
                            .trimmed();
    // The proof's own bag wins over the form's: with szam 512 the item goes to bag 512, while a
    // proof without a bag reads below 1 and goes to taskaszam. Price and currency are written as
    // HUF at rate 1.
    PgInsertRow(c, L("szamla"),
                {{L("taska"), sajat >= 1 ? sajat : taskaszam},
                 {L("db"), Proofok->FieldByName(L("darab"))->AsInteger()},
                 {L("afa"), afa},
                 {L("netto"), Proofok->FieldByName(L("ar"))->Value()},
                 {L("nev"), nev},
                 {L("vtsz"), vtsz},
                 {L("me"), L("db")},
                 {L("dev"), L("HUF")},
                 {L("arfolyam"), 1}});
    tr.Commit();
}

// Works in two passes: the first collects the keys of the accepted rows, the second locates each
// one and invoices it. Kell takes no argument because it reads the current row of Proofok. The
// list is not requeried in between, so the collected keys can still be found. Each proof commits
// by itself, so an exception midway ends the run but keeps the proofs already done.
template <class F>
void TProofSzamlazasForm::Mindegyik(F Kell)
{
    const TDisableControls tiltas(Proofok);
    QList<int> kodok;
    for (Proofok->First(); !Proofok->Eof(); Proofok->Next())
        if (Kell())
            kodok << Proofok->FieldByName(L("kod"))->AsInteger();
    for (int k : kodok)
        if (Proofok->Locate(L("kod"), k))
            EgysorSzamlara();
}

void TProofSzamlazasForm::SorFelveteleClick()
{
    if (!VanSor(Proofok)
        || !frmTervixMsgDialog::TervixQuestion(Ford("Valóban felveszi a sort a számlázandó tételekhez?")))
        return;
    const int kod = Proofok->FieldByName(L("kod"))->AsInteger();
    EgysorSzamlara();
    Frissites(kod);
}

void TProofSzamlazasForm::TaskahozTartozokClick()
{
    if (!VanSor(Proofok)
        || !frmTervixMsgDialog::TervixQuestion(
            Ford("Valóban felveszi a táskához tartozó összes sort a számlázandó tételekhez?")))
        return;
    // The member taskaszam holds the bag's internal number, so it is compared with the field szam
    // and not with the field of its own name.
    Mindegyik([this] { return Proofok->FieldByName(L("szam"))->AsInteger() == taskaszam; });
    Frissites(0);
}

void TProofSzamlazasForm::NemTaskasClick()
{
    if (!VanSor(Proofok)
        || !frmTervixMsgDialog::TervixQuestion(
            Ford("Valóban felveszi az összes, nem táskás sort a számlázandó tételekhez?")))
        return;
    // A bag number of blanks only counts as none. EgysorSzamlara puts such proofs under the bag
    // the form was opened with.
    Mindegyik([this] { return Proofok->FieldByName(L("taskaszam"))->AsString().trimmed().isEmpty(); });
    Frissites(0);
}

// The modal result is set whatever the answer, so the dialog also closes after a refusal or with
// an empty list; the other invoicing buttons leave it open. An exception during the run skips that
// line and the dialog stays.
void TProofSzamlazasForm::MindClick()
{
    if (VanSor(Proofok)
        && frmTervixMsgDialog::TervixQuestion(
            Ford("Valóban felveszi az összes sort a számlázandó tételekhez?\r(Mindet az adott táskához, a nem táskás "
                 "sorokat az aktuálishoz.)"))) {
        Mindegyik([] { return true; });
        Frissites(0);
    }
    SetModalResult(mrOk);
}

// The proof row stays in the table. With szamlazando cleared it leaves the list, and the update in
// EgysorSzamlara no longer accepts it.
void TProofSzamlazasForm::NemSzamlazandoClick()
{
    if (!VanSor(Proofok)
        || !frmTervixMsgDialog::TervixQuestion(Ford("Valóban törli a sort a számlázandók tételekről?")))
        return;
    const int kod = Proofok->FieldByName(L("kod"))->AsInteger();
    DefaultPgConnection()->ExecSQL(L("update proofok set szamlazando = false where kod = $1"), {kod});
    Frissites(kod);
}
