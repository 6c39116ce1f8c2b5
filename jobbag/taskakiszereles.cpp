/*
 * Runs the packing page of a job bag over one settings row that the caller hands in through
 * SetKiszereles. Check boxes are bound straight to the row's columns, while the six template names
 * are plain labels that SetTaskaAdatok and GetCimke fill by turning stored codes into names. The
 * page copes with having no dataset, a closed one or an empty one: the handlers then return
 * without doing anything. Picking a template and filling from the calculation leave the row in
 * edit state, and only the opening of the packing window posts it here.
 */
#include "jobbag/taskakiszereles.h"

#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/kalkmotor.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobbag/tekercskiszereles.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"

#include <QCheckBox>
#include <QLabel>
#include "hooks/dispatchhooks.h"

namespace {

QString TkL(const char* s) { return QString::fromUtf8(s); }

// Only a browsing dataset is switched to edit, so a row already being edited or inserted keeps its
// state and its pending values. The dataset must not be null, which the callers check first.
void TkSzerkesztes(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

// Accepts null, closed and browsing datasets and does nothing for them.
void TkPost(TDataSet* d)
{
    if (d && d->Active() && (d->State() == dsEdit || d->State() == dsInsert))
        d->Post();
}

}  // namespace

TTaskaKiszerelesForm::TTaskaKiszerelesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Created before the TCheckKotes bindings below, which take this pointer. It has no dataset
    // until SetKiszereles is called.
    dsKiszereles = new TDataSource(this);
    dsKiszereles->setObjectName(TkL("dsKiszereles"));
    setupUi(this);
    const struct {
        QCheckBox* Kapcsolo;
        QLabel* Nev;
        TButton* Gomb;
        const char* Kell;
        const char* Mezo;
        int Tipus;
    } sorok[] = {
        {chkNyito, lblNyito, btnNyito, "taskisz_nyitokell", "taskisz_nyito", 1},
        {chkDuda, lblDuda, btnDuda, "taskisz_dudakell", "taskisz_duda", 1},
        {chkZaro, lblZaro, btnZaro, "taskisz_zarokell", "taskisz_zaro", 1},
        {chkDobozNyito, lblDobozNyito, btnDobozNyito, "taskisz_doboznyitokell", "taskisz_doboznyito", 2},
        {chkDoboz1, lblDoboz1, btnDoboz1, "taskisz_doboz1kell", "taskisz_doboz1", 2},
        {chkDoboz2, lblDoboz2, btnDoboz2, "taskisz_doboz2kell", "taskisz_doboz2", 2},
    };
    // The column name, label and kind are copied into locals for the lambda, because the array
    // that s refers to is gone once the constructor returns.
    for (const auto& s : sorok) {
        new TCheckKotes(s.Kapcsolo, dsKiszereles, TkL(s.Kell));
        const QString mezo = TkL(s.Mezo);
        QLabel* nev = s.Nev;
        const int tipus = s.Tipus;
        connect(s.Gomb, &QPushButton::clicked, this, [this, mezo, nev, tipus] { GetCimke(mezo, nev, tipus); });
    }
    connect(cxButton7, &QPushButton::clicked, this, [this] { cxButton7Click(); });
    connect(btnKiszereles, &QPushButton::clicked, this, [this] { btnKiszerelesClick(); });
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
}

TTaskaKiszerelesForm::~TTaskaKiszerelesForm() = default;

void TTaskaKiszerelesForm::SetKiszereles(TDataSet* Kiszereles) { dsKiszereles->SetDataSet(Kiszereles); }

TDataSet* TTaskaKiszerelesForm::Kiszereles() const { return dsKiszereles->DataSet(); }

void TTaskaKiszerelesForm::SetTaskaAdatok()
{
    TDataSet* d = Kiszereles();
    const struct {
        QLabel* Nev;
        const char* Mezo;
        int Tipus;
    } sorok[] = {{lblNyito, "taskisz_nyito", 1},         {lblDuda, "taskisz_duda", 1},
                 {lblZaro, "taskisz_zaro", 1},           {lblDobozNyito, "taskisz_doboznyito", 2},
                 {lblDoboz1, "taskisz_doboz1", 2},       {lblDoboz2, "taskisz_doboz2", 2}};
    // Without a row the value stays a null QVariant, so CimkeNev sets each label anew and no name
    // of an earlier row remains. The code it hands back in kod is not used here.
    for (const auto& s : sorok) {
        int kod = -1;
        const QVariant v = d && d->Active() && !d->IsEmpty() ? d->FieldByName(TkL(s.Mezo))->AsVariant() : QVariant();
        s.Nev->setText(Tekercskiszereles::CimkeNev(v, s.Tipus, kod));
    }
}

void TTaskaKiszerelesForm::GetCimke(const QString& Mezo, QLabel* Nev, int Tipus)
{
    TDataSet* d = Kiszereles();
    if (!d || !d->Active() || d->IsEmpty() || !DispatchHooks.TekercskiszerelesEtikettValasztasProc)
        return;
    // This first CimkeNev call serves only to get the current code, which the picker receives in
    // kod. A picker returning false leaves the row and the label untouched.
    int kod = -1;
    Tekercskiszereles::CimkeNev(d->FieldByName(Mezo)->AsVariant(), Tipus, kod);
    if (!DispatchHooks.TekercskiszerelesEtikettValasztasProc(Tipus, kod))
        return;
    TkSzerkesztes(d);
    d->FieldByName(Mezo)->SetAsInteger(kod);
    int hasznalt = -1;
    // The label is not bound to the column, so it has to be set by hand after each change of the
    // code.
    Nev->setText(Tekercskiszereles::CimkeNev(kod, Tipus, hasznalt));
}

void TTaskaKiszerelesForm::btnKiszerelesClick()
{
    TDataSet* d = Kiszereles();
    if (!d || !d->Active() || d->IsEmpty())
        return;
    // Pending edits are stored before the packing window opens, as it works on the same row and
    // the reload afterwards would start from the stored values. The key is read now because
    // closing the dataset loses the position.
    TkPost(d);
    const int taska = d->FieldByName(TkL("taskisz_taska"))->AsInteger();
    const int kod = d->FieldByName(TkL("taskisz_kod"))->AsInteger();
    Tekercskiszereles::TekercsKiszerelesMegnyitas(taska);
    // The packing window writes the same row: read it again.
    d->Close();
    d->Open();
    d->Locate(TkL("taskisz_kod"), kod);
    SetTaskaAdatok();
}

void TTaskaKiszerelesForm::btnUjClick()
{
    TDataSet* d = Kiszereles();
    if (d && d->Active() && !d->IsEmpty() && DispatchHooks.TaskaTekercsekMegnyitasProc)
        DispatchHooks.TaskaTekercsekMegnyitasProc(d->FieldByName(TkL("taskisz_taska"))->AsInteger(), -1);
}

void TTaskaKiszerelesForm::cxButton7Click()
{
    TDataSet* d = Kiszereles();
    if (!d || !d->Active() || d->IsEmpty())
        return;
    // The work's own weight and copies: the part has a weight column too.
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
        nullptr, TkL("select tag.*, dudak.suly as dudasuly, munka.pld as munkapld, munka.suly as munkasuly from munka"
                     " left join tag on tag.munka=munka.kod left join dudak on dudak.kod = tag.dudakod"
                     " where munka.taska=:taska order by tag.kod desc limit 1")));
    // The query takes the part with the highest kod. Its left join returns a row even for a work
    // without parts, with the part's columns null, so an empty result and a null kod are both
    // checked.
    TervixQuery::ReopenByParam(t.get(), TkL("taska"), d->FieldByName(TkL("taskisz_taska"))->AsInteger(), true);
    if (t->IsEmpty() || t->FieldByName(TkL("kod"))->IsNull())
        return;
    std::unique_ptr<TTervixQuery> dudak(CreateTervixQuery(nullptr, TkL("select * from dudak")));
    dudak->Open();
    const auto f = [&t](const char* n) { return t->FieldByName(TkL(n))->AsFloat(); };
    const GyekDataModule::TTekercsMennyisegek m =
        GyekDataModule::TekercsMennyisegek(t.get(), t->FieldByName(TkL("db"))->AsInteger(), 0, dudak.get());
    TkSzerkesztes(d);
    d->FieldByName(TkL("taskisz_kiszereles"))->SetAsFloat(f("palya"));
    d->FieldByName(TkL("taskisz_tekdb"))->SetAsInteger(m.k_tek_pld);
    // Weight per copy divided by 1000 and cut, not rounded, to two decimals: 123456 for 100 copies
    // gives 123.456, truncated to 123, stored as 1.23. With no copies the column keeps its old
    // value.
    const double pld = f("munkapld");
    if (pld > 0)
        d->FieldByName(TkL("taskisz_tomeg"))
            ->SetAsFloat(double(TervixUtils::BiztonsagosTrunc(f("munkasuly") / pld / 10)) / 100);
    // Read back from the row just written, and checked because it is the divisor below. With equal
    // palya and kiszereles, dudasuly 37, palyakoz 3 and y 82, the result is 37 * 85 / 1000 =
    // 3.145, stored as 3.14.
    const double kiszereles = d->FieldByName(TkL("taskisz_kiszereles"))->AsFloat();
    if (kiszereles > 0) {
        const double y = KalkMotor::TagMeretYTechSzerint(t.get());
        d->FieldByName(TkL("taskisz_dudatomeg"))
            ->SetAsFloat(double(TervixUtils::BiztonsagosTrunc(f("palya") * f("dudasuly") / kiszereles *
                                                              (f("palyakoz") + y) / 1000 * 100)) /
                         100);
    }
}
