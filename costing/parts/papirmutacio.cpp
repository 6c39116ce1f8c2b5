/*
 * Splits a roll-fed part's copies over several papers, each a row of tagpapir, and works out how
 * many sheets and copies a stock of kilograms gives. The namespace functions do the database work
 * and the arithmetic on the datasets handed to them; the two dialogs hold those datasets and route
 * the button clicks. Kotes has to run before ShowModal, because the click handlers work on the
 * part stored there. A variant can stay in edit between clicks, so copying, moving to the end,
 * costing and closing post it first.
 */
#include "costing/parts/papirmutacio.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;

namespace PapirMutacio {

std::function<bool(TDataSet* Variant, bool PapirModos)> TekPapirValasztasProc;

namespace {

// Start values of a freshly appended variant. With a part quantity of 10000 and saved variants of
// 4000 and 3500 copies, pld becomes 2500; if the saved variants exceed the quantity, the negative
// difference is raised to 0.
void VariansBeallitas(TTervixQuery* q, TDataSet* Tag)
{
    q->FieldByName(L("pld"))->SetAsInteger(std::max(0, PapirMutacioPldElteres(Tag)));
    q->FieldByName(L("tag"))->SetAsInteger(I(Tag, L("kod")));
    q->FieldByName(L("papiry"))->SetAsFloat(F(Tag, L("papiry")));
}

}  // namespace

// The parameter :kod is the part's key, matched against tagpapir.tag, while the key field kod is
// the variant's own. Nyitas supplies the parameter.
TTervixQuery* TagPapirQuery(QObject* Owner)
{
    return CreateTervixQuery(Owner, L("select tagpapir.* from tagpapir where tag=:kod order by kod"), true, L("kod"));
}

void Nyitas(TTervixQuery* TagPapir, int TagKod) { TervixQuery::ReopenByParam(TagPapir, L("kod"), TagKod, true); }

int PapirMutacioPldElteres(TDataSet* Tag)
{
    // The database does the sum, so a variant that is appended but not yet posted is not counted;
    // VariansBeallitas relies on this.
    const QVariant osszeg = GlobalPgConnection->QueryValue(
        L("select coalesce(sum(pld), 0) from tagpapir where tag=$1"), {I(Tag, L("kod"))});
    const double sum = osszeg.toDouble();
    // Without saved copies the result is 0 and not the whole quantity, so the first variant of a
    // part starts with pld 0.
    if (sum == 0)
        return 0;
    // GetTagMennyiseg wants the calculation's row beside the part, so it is loaded by the part's
    // munka key for this one call.
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, L("select * from munka where kod=:kod")));
    munka->ParamByName(L("kod"))->SetAsInteger(I(Tag, L("munka")));
    munka->Open();
    return GetGyekData()->GetTagMennyiseg(Tag, munka.get()) - int(std::nearbyint(sum));
}

// Sheets including both allowances, times the sheet's area in square metres, times its weight in
// kg per square metre. For 1000 + 50 + 30 sheets of 700 x 1000 mm at 100 g/m2 this is 1080 x 0.7 x
// 0.1 = 75.6, rounded up to 76.
double PapirKg(TDataSet* v)
{
    return double(Felfele((F(v, L("Niv")) + F(v, L("Nhozalek")) + F(v, L("Khozalek"))) * (F(v, L("PapirX")) / 1000) *
                          (F(v, L("PapirY")) / 1000) * (F(v, L("Papirsuly")) / 1000)));
}

bool UjVagyModositas(TTervixQuery* q, TDataSet* Tag, bool Modositas)
{
    // A modification asked for on an empty list falls through to the append branch, so the picker
    // then edits a new variant.
    if (Modositas && !q->IsEmpty()) {
        q->Edit();
    } else {
        q->Append();
        VariansBeallitas(q, Tag);
    }
    // With no picker assigned ok stays false, and the row is cancelled: an appended variant
    // disappears and an edited one keeps its old values.
    const bool ok = TekPapirValasztasProc && TekPapirValasztasProc(q, true);
    if (ok)
        q->Post();
    else
        q->Cancel();
    return ok;
}

// Takes the same start values as a new variant, but fills the paper's weight, name and price from
// the part and posts at once, without the picker.
void Maradek(TTervixQuery* q, TDataSet* Tag)
{
    q->Append();
    VariansBeallitas(q, Tag);
    for (const char* m : {"papirsuly", "papirnev", "papirar"})
        q->FieldByName(L(m))->SetAsVariant(Tag->FieldByName(L(m))->AsVariant());
    q->Post();
}

void Vegere(TTervixQuery* q)
{
    if (!q->Active() || q->IsEmpty())
        return;
    // Pending changes must reach the table before the update and the reopening, and the key is
    // read only after the post.
    if (q->State() == dsEdit || q->State() == dsInsert)
        q->Post();
    const int kod = q->FieldByName(L("kod"))->AsInteger();
    // A new key from the sequence puts the row last; one statement, so the
    // variant is never doubled nor lost.
    const int uj = GlobalPgConnection
                       ->QueryValue(L("update tagpapir set kod=nextval(pg_get_serial_sequence('tagpapir', 'kod'))"
                                      " where kod=$1 returning kod"),
                                    {kod})
                       .toInt();
    // The open query still holds the old key and order, so it is reopened and the cursor is put
    // back on the moved row by the key the update returned.
    q->Close();
    q->Open();
    q->Locate(L("kod"), uj);
}

// Reverses the weight formula of PapirKg, with the same millimetre and gram divisors. The
// variant's current row supplies the sizes, the weight and the two allowances; on an error both
// counts stay 0 and only Hiba is filled.
TSzamolas PapirMutacioSzamolas(const QString& Mennyiseg, TDataSet* v, double Hatoldalzu, int Termekszam,
                               int Formaszam)
{
    TSzamolas r;
    double kg = 0;
    if (!TryStrToFloat(Mennyiseg.trimmed(), kg)) {
        r.Hiba = L("Érvénytelen mennyiség!");
        return r;
    }
    const double x = F(v, L("papirx")), y = F(v, L("papiry")), suly = F(v, L("papirSuly"));
    // These four values are divisors or factors of a divisor, so a zero has to stop the
    // calculation here. The first zero in this order gives the message; both sizes share one name.
    const struct {
        double Ertek;
        const char* Nev;
    } kell[] = {{x, "Papír méret"}, {y, "Papír méret"}, {suly, "Papír súly"}, {double(Formaszam), "Formaszám"}};
    for (const auto& k : kell)
        if (k.Ertek == 0) {
            r.Hiba = L("Érvénytelen érték: ") + L(k.Nev);
            return r;
        }
    // For 500 kg of 700 x 1000 mm paper at 100 g/m2 a sheet weighs 0.07 kg, which gives 7142.86
    // sheets; less a Hatoldalzu of 100 and truncated, Ivszam is 7042.
    r.Ivszam = qint64(std::trunc(kg / ((x / 1000) * (y / 1000) * (suly / 1000)) - Hatoldalzu));
    // The variant's own allowances come off next, never going below 0: with 30 and 12 the 7042
    // sheets leave 7000.
    const double netto = std::trunc(std::max(double(r.Ivszam) - F(v, L("nhozalek")) - F(v, L("Khozalek")), 0.0));
    // With several products on a sheet the sheets are multiplied, otherwise they are divided by
    // the forms a copy needs. From 7000 sheets, Termekszam 2 gives 14000 copies, while Termekszam
    // 1 with Formaszam 4 gives 1750.
    r.Pld = Termekszam > 1 ? qint64(netto) * Termekszam : qint64(std::trunc(netto / Formaszam));
    return r;
}

void PapirMutaciok(TDataSet* Tag)
{
    std::unique_ptr<TPapirMutacioForm, TFormDeleter> f(CreateForm<TPapirMutacioForm>(nullptr));
    f->Kotes(Tag);
    f->ShowModal();
}

void PapirMutacioSzamolo(TDataSet* Tag, TDataSet* Variant)
{
    std::unique_ptr<TPapirMutacio2Form, TFormDeleter> f(CreateForm<TPapirMutacio2Form>(nullptr));
    f->Kotes(Tag, Variant);
    f->ShowModal();
}

}  // namespace PapirMutacio

namespace {

// Tells whether the row is being edited or inserted; the dialogs test it before Post so that a row
// at rest is left alone.
bool Szerkesztes(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

TPapirMutacioForm::TPapirMutacioForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    TagPapir = PapirMutacio::TagPapirQuery(this);
    TagPapir->AddAllFields();
    TagPapir->AddCalcField(L("papirkg"), TFloatField::Create, 0);
    // The kilograms are calculated for the grid from the other fields of the row and are not a
    // stored value.
    TagPapir->OnCalcFields = [](TDataSet* d) { d->FieldByName(L("papirkg"))->SetAsFloat(PapirMutacio::PapirKg(d)); };
    dsTag = new TDataSource(this);
    dsTag->setObjectName(L("dsTag"));
    dsTagPapir = new TDataSource(this);
    dsTagPapir->setObjectName(L("dsTagPapir"));
    dsTagPapir->SetDataSet(TagPapir);
    setupUi(this);
    const TGridColumns TableView1Oszlopok = {
        {"pld", "Példányszám"},         {"papirnev", "Megnevezés", {}, 0, true, true}, {"papirsuly", "g/m2"},
        {"papirx", "Tekercsszélesség"}, {"papirar", "Ár", {}, 0, true, true},          {"nhozalek", "Gépt.hoz."},
        {"khozalek", "Köt.hoz."},       {"papirkg", "Kg", {}, 0, true, true},          {"raktaronkg", "Raktáron kg"}};
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), dsTagPapir, TableView1Oszlopok, {.ColumnPrefix = L("col")});
    connect(btnUj, &QPushButton::clicked, this, [this] { UjClick(false); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { UjClick(true); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnMaradek, &QPushButton::clicked, this, [this] { MaradekClick(); });
    connect(btnVegere, &QPushButton::clicked, this, [this] { VegereClick(); });
    connect(btnSzamol, &QPushButton::clicked, this, [this] { SzamolClick(); });
    connect(btnTPapirx, &QPushButton::clicked, this, [this] { TPapirxClick(); });
    connect(btnSzamolo, &QPushButton::clicked, this, [this] {
        // The calculator reads the current variant, so it opens only when there is one.
        if (FTag && !TagPapir->IsEmpty())
            PapirMutacio::PapirMutacioSzamolo(FTag, TagPapir);
    });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

TPapirMutacioForm::~TPapirMutacioForm() = default;

// The part's dataset is only referenced, not owned: the caller has to keep it alive while the
// dialog is in use. The computed roll width becomes the caption of the button that copies it into
// a variant.
void TPapirMutacioForm::Kotes(TDataSet* Tag)
{
    FTag = Tag;
    dsTag->SetDataSet(Tag);
    const bool fixzu = B(Tag, L("fixzu"));
    edNhozalek->setEnabled(fixzu);
    edKhozalek->setEnabled(fixzu);
    btnTPapirx->setText(QString::number(GetGyekData()->GetTagTPapirx(Tag)) + L(" mm"));
    PapirMutacio::Nyitas(TagPapir, I(Tag, L("kod")));
}

void TPapirMutacioForm::UjClick(bool Modositas)
{
    if (FTag)
        PapirMutacio::UjVagyModositas(TagPapir, FTag, Modositas);
}

void TPapirMutacioForm::MasolasClick()
{
    if (TagPapir->IsEmpty())
        return;
    if (Szerkesztes(TagPapir))
        TagPapir->Post();
    TagPapir->DupeRekord();
    TagPapir->Post();
}

void TPapirMutacioForm::TorlesClick()
{
    if (!TagPapir->IsEmpty() && frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        TagPapir->Delete();
}

void TPapirMutacioForm::MaradekClick()
{
    if (FTag)
        PapirMutacio::Maradek(TagPapir, FTag);
}

void TPapirMutacioForm::VegereClick() { PapirMutacio::Vegere(TagPapir); }

void TPapirMutacioForm::SzamolClick()
{
    if (!FTag)
        return;
    // Szamol gets nothing but the calculation's key, so changes still pending in the two datasets
    // have to be posted before it runs.
    if (Szerkesztes(FTag))
        FTag->Post();
    if (Szerkesztes(TagPapir))
        TagPapir->Post();
    // Both keys are read before the part is closed, since they are needed afterwards to find its
    // row and reopen the variants.
    const int munka = I(FTag, L("munka"));
    const int kod = I(FTag, L("kod"));
    GetGyekData()->Szamol(munka);
    // Costing may have changed the stored part, so a query is reopened to show it; a dataset of
    // another type is not reopened.
    if (auto* q = dynamic_cast<TTervixQuery*>(FTag)) {
        q->Close();
        q->Open();
        q->Locate(L("kod"), kod);
    }
    FTag->Edit();
    PapirMutacio::Nyitas(TagPapir, kod);
}

// Leaves the variant in edit, so the width can still be changed; a later post, at the latest the
// one in DoClose, saves it.
void TPapirMutacioForm::TPapirxClick()
{
    if (!FTag || TagPapir->IsEmpty())
        return;
    if (!Szerkesztes(TagPapir))
        TagPapir->Edit();
    TagPapir->FieldByName(L("papirX"))->SetAsInteger(GetGyekData()->GetTagTPapirx(FTag));
}

void TPapirMutacioForm::DoClose(TCloseAction& Action)
{
    if (Szerkesztes(TagPapir))
        TagPapir->Post();
    TTervixDevExForm::DoClose(Action);
}

TPapirMutacio2Form::TPapirMutacio2Form(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    connect(btnSzamol, &QPushButton::clicked, this, [this] { SzamolClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

TPapirMutacio2Form::~TPapirMutacio2Form() = default;

void TPapirMutacio2Form::Kotes(TDataSet* Tag, TDataSet* Variant)
{
    FTag = Tag;
    FVariant = Variant;
}

// The labels are cleared first, so that after an error no result of an earlier quantity stays on
// the window.
void TPapirMutacio2Form::SzamolClick()
{
    lblIvszam->clear();
    lblPld->clear();
    if (!FTag || !FVariant)
        return;
    double hatoldalzu = 0;
    // The spoilage comes from the part's machine in the local machine list. It stays 0 when there
    // is no list or the machine is not in it. Locate moves the cursor of that list.
    if (TClientDataSet* g = GetGyekData()->localGep) {
        if (!g->Active())
            g->Open();
        if (g->Locate(L("kod"), I(FTag, L("gep"))))
            hatoldalzu = F(g, L("hatoldalzu"));
    }
    const PapirMutacio::TSzamolas r = PapirMutacio::PapirMutacioSzamolas(
        edMennyiseg->text(), FVariant, hatoldalzu, GetGyekData()->GetTagProdszam(FTag), TervixCommonTools::IvSzam(FTag));
    if (!r.Hiba.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(r.Hiba);
        return;
    }
    lblIvszam->setText(TervixUtils::EzresTagoltEgesz(double(r.Ivszam)));
    lblPld->setText(TervixUtils::EzresTagoltEgesz(double(r.Pld)));
}
