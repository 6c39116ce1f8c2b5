/*
 * Lists job bags for the invoice being edited and puts the chosen one, its waiting items or its
 * memo onto the in-memory head and items. SetSQL turns the filter controls into a statement,
 * reopens Taskak with it and then calls TaskaValtozas, which reloads the waiting items, the button
 * states and the detail fields. Scrolling in the list leads to the same refresh, except while
 * Betoltes is set during a reload. SzamlaFej and SzamlaTetel start as null and have to be set from
 * outside; until then the handlers that add to the invoice return without doing anything.
 */
#include "invoicing/sztaskaform.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "hooks/invoicinghooks.h"
#include "hooks/purchasinghooks.h"
#include "invoicing/sztaska.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/tervixtaskabtn.h"

#include <QDate>
#include <QFont>

#include <memory>

#include "platform/core/utf8.h"

namespace SzTaska {
}  // namespace SzTaska

namespace {

using TervixRovid::Ford;

using TervixRovid::VanSor;

// A missing field and a null value both give an empty text, so the detail boxes can be filled
// without testing each column first.
QString ErtekSzoveg(const TDataSet* d, const char* n)
{
    const TField* f = d->FindField(QString::fromLatin1(n));
    return f && !f->IsNull() ? f->AsString() : QString();
}

}  // namespace

TSzTaskaForm::TSzTaskaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SzTaska::TTaskaSzuro sz;
    QVariantMap ertekek;
    // The default filter serves only to create the query with a statement. Nothing is opened or
    // bound here, because FormShow calls SetSQL, which builds the statement again from the
    // controls.
    Taskak = CreateTervixQuery(this, SzTaska::TaskaListaSQL(sz, ertekek));
    Taskak->setObjectName(L("Taskak"));
    Taskak->OnCalcFields = std::bind_front(&TSzTaskaForm::on_Taskak_CalcFields, this);
    Varakozok = CreateTervixQuery(this, L("select * from szamla where taska = :szam order by kod"));
    Varakozok->setObjectName(L("Varakozok"));
    dsTaskak = new TDataSource(this);
    dsTaskak->SetDataSet(Taskak);
    dsVarakozok = new TDataSource(this);
    dsVarakozok->SetDataSet(Varakozok);
    setupUi(this);
    tvTaskak = CreateGridView(gTaskak, L("tvTaskak"), dsTaskak,
                              {{"taskaszam", Ford("Táskaszám")},
                               {"partnernev", Ford("Megrendelő")},
                               {"cim", Ford("Cím")},
                               {"allapotnev", Ford("Állapot")},
                               {"kelt", Ford("Kelt"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                               {"utannev", Ford("Típus")}},
                              {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("szam")});
    tvVarakozok = CreateGridView(gVarakozok, L("tvVarakozok"), dsVarakozok,
                                 {{"nev", Ford("Megnevezés")},
                                  {"vtsz", Ford("VTSz")},
                                  {"afa", Ford("ÁFA")},
                                  {"db", Ford("Mennyiség"), {}, 0, true, false, L(",0.####")},
                                  {"me", Ford("M.e.")},
                                  {"netto", Ford("Egységár"), {}, 0, true, false, L(",0.00")},
                                  {"dev", Ford("Dev")},
                                  {"kg", Ford("kg")}},
                                 {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod")});
    deKelttol->SetDate(QDate::currentDate().addDays(-60));
    deKeltig->SetDate(QDate::currentDate());
    btnProofok->setVisible(false);
    btnAlvallalkozo->setEnabled(false);
    lblTermekkat->setVisible(SzTaska::SaldoSoftFeladasAktiv());
    Termekkat->setVisible(SzTaska::SaldoSoftFeladasAktiv());
    // Attached after setupUi because the handler ends in TaskaValtozas, which writes to the
    // widgets.
    Taskak->AfterScroll = std::bind_front(&TSzTaskaForm::on_Taskak_AfterScroll, this);
    connect(btnKereses, &QPushButton::clicked, this, [this] { SetSQL(); });
    connect(btnKereses2, &QPushButton::clicked, this, [this] { SetSQL(); });
    connect(edTaskaszam, &QLineEdit::returnPressed, this, [this] { SetSQL(); });
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { FelveszClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { EgySorClick(); });
    connect(btnMindenSor, &QPushButton::clicked, this, [this] { MindenSorClick(); });
    connect(btnMemoSzamlara, &QPushButton::clicked, this, [this] { MemoSzamlaraClick(); });
    connect(btnSzamlak, &QPushButton::clicked, this, &TSzTaskaForm::on_btnSzamlak_clicked);
    connect(btnSzallitasok, &QPushButton::clicked, this, &TSzTaskaForm::on_btnSzallitasok_clicked);
    connect(btnAlvallalkozo, &QPushButton::clicked, this, &TSzTaskaForm::on_btnAlvallalkozo_clicked);
    connect(btnProofok, &QPushButton::clicked, this, &TSzTaskaForm::on_btnProofok_clicked);
    // -1 tells the button that no job bag is current.
    TervixTaskaBtn1->onGetTaskaszam = [this] { return VanSor(Taskak) ? Taskak->FieldByName(L("szam"))->AsInteger() : -1; };
    btnBezaras->SetModalResult(mrCancel);
    OnShow = [this](QObject*) { FormShow(); };
    OnCloseQuery = std::bind_front(&TSzTaskaForm::FormCloseQuery, this);
    OnClose = [this](QObject*, TCloseAction&) { Varakozok->Close(); };
}

// Needs the calculated field utannev, which SetSQL adds by hand to the fields of the statement.
void TSzTaskaForm::on_Taskak_CalcFields(TDataSet* d)
{
    d->FieldByName(L("utannev"))->SetAsString(dmKonstansok::TaskaUtanNev(d->FieldByName(L("utan"))->AsInteger()));
}

void TSzTaskaForm::on_Taskak_AfterScroll(TDataSet*)
{
    if (!Betoltes)
        TaskaValtozas();
}

void TSzTaskaForm::on_btnSzamlak_clicked()
{
    if (VanSor(Taskak) && InvoicingHooks.TaskaSzamlaiMegjelenitesProc)
        InvoicingHooks.TaskaSzamlaiMegjelenitesProc(ErtekSzoveg(Taskak, "taskaszam"));
}

void TSzTaskaForm::on_btnSzallitasok_clicked()
{
    if (VanSor(Taskak) && InvoicingHooks.TaskaSzallitokMegjelenitesProc)
        InvoicingHooks.TaskaSzallitokMegjelenitesProc(ErtekSzoveg(Taskak, "taskaszam"));
}

void TSzTaskaForm::on_btnAlvallalkozo_clicked()
{
    if (VanSor(Taskak) && PurchasingHooks.AlvFoTaskahozProc)
        PurchasingHooks.AlvFoTaskahozProc(Taskak->FieldByName(L("szam"))->AsInteger());
}

void TSzTaskaForm::on_btnProofok_clicked()
{
    // Without a current job bag the number passed is 0. The refresh afterwards asks the database
    // again whether proofs are left to invoice, which decides whether the button stays visible.
    SzTaska::ProofokProc(Partner(), VanSor(Taskak) ? Taskak->FieldByName(L("szam"))->AsInteger() : 0);
    TaskaValtozas();
}

// The visible proof button serves as the sign that proofs are still to be invoiced, as
// TaskaValtozas last found it; hiding the button for another reason would also drop this question.
void TSzTaskaForm::FormCloseQuery(QObject*, bool& CanClose)
{
    if (TNyomdaProfil::Aktualis().ProofKerdesZaraskor() && btnProofok->isVisible())
        CanClose = frmTervixMsgDialog::TervixQuestion(
            Ford("A megrendelőnek számlázandó grafikai tételei vannak. Valóban bezárja az ablakot?"));
}

TSzTaskaForm::~TSzTaskaForm() = default;

// Gives 0 for a missing head, a missing field and a null value alike, so callers can't tell these
// cases apart.
int TSzTaskaForm::Partner() const
{
    const TField* f = SzamlaFej ? SzamlaFej->FindField(L("PARTNER")) : nullptr;
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TSzTaskaForm::FormShow() { SetSQL(); }

void TSzTaskaForm::SetSQL()
{
    SzTaska::TTaskaSzuro sz;
    sz.Nyitott = cbNyitott->isChecked();
    sz.Partner = cbPartner->isChecked() ? std::max(Partner(), 0) : 0;
    // In the filter 0 stands for every partner. With the box ticked and no partner on the invoice,
    // -1 goes in instead; leaving 0 would list the job bags of everybody.
    if (cbPartner->isChecked() && sz.Partner == 0)
        sz.Partner = -1;
    sz.Taskaszam = edTaskaszam->text();
    if (deKelttol->Date().isValid())
        sz.Tol = QDateToDateTime(deKelttol->Date());
    // The upper limit is the last second of the chosen day: the next midnight less 1/86400 of a
    // day. For 5 March it is 5 March 23:59:59, so job bags dated during that day are still
    // included.
    if (deKeltig->Date().isValid())
        sz.Ig = QDateToDateTime(deKeltig->Date().addDays(1)) - 1.0 / 86400;
    sz.SzamlanMar = cbSzamlan->currentIndex() == 1;
    QVariantMap ertekek;
    const QString sql = SzTaska::TaskaListaSQL(sz, ertekek);
    {
        // Closing and opening move the cursor, and AfterScroll would then refresh the details from
        // a half-loaded list. The guard clears the flag even when Open throws; after the block
        // TaskaValtozas runs once for the final row.
        Betoltes = true;
        TRestoreGuard vege([this] { Betoltes = false; });
        Taskak->Close();
        Taskak->SetSQLText(sql);
        // Fields are made only when there are none, so a later search doesn't add utannev twice.
        // The statements for different filters therefore have to return the same columns.
        if (!Taskak->HasFields()) {
            Taskak->AddAllFields();
            Taskak->AddCalcField(L("utannev"), DefaultFieldClass(ftString), 50);
        }
        // Values are bound by the names that TaskaListaSQL put in the map, after the new statement
        // is set and before it is opened.
        for (auto it = ertekek.cbegin(); it != ertekek.cend(); ++it)
            Taskak->ParamByName(it.key())->SetValue(it.value());
        Taskak->Open();
    }
    TaskaValtozas();
}

// One matching row is enough for the answer, hence the limit. Without a partner the search runs
// with partner 0.
bool TSzTaskaForm::ProofokVannak() const
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select kod from proofok where partner_kod = :p and szamlazando = true and szamlazva = false limit 1")));
    q->ParamByName(L("p"))->SetValue(Partner());
    q->Open();
    return !q->IsEmpty();
}

// Brings everything that depends on the current job bag up to date. With an empty list the detail
// boxes are emptied and the waiting items are asked for job bag 0.
void TSzTaskaForm::TaskaValtozas()
{
    const bool van = VanSor(Taskak);
    TervixQuery::ReopenByParam(Varakozok, L("szam"), van ? Taskak->FieldByName(L("szam"))->AsInteger() : 0, true);
    bool szamlan = false;
    if (van) {
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, L("select exists (select 1 from szamal where taska = :t) as van")));
        // The table szamal is searched by the job bag's number as text, while szamla.taska above
        // is matched with the internal number szam.
        q->ParamByName(L("t"))->SetValue(ErtekSzoveg(Taskak, "taskaszam"));
        q->Open();
        szamlan = q->FieldByName(L("van"))->AsBoolean();
    }
    QFont betu = btnSzamlak->font();
    // The bold font is more than decoration: FelveszClick reads it back to learn that the job bag
    // is on an invoice already.
    betu.setBold(szamlan);
    btnSzamlak->setFont(betu);
    btnSzamlak->setStyleSheet(szamlan ? L("color: red") : QString());
    btnAlvallalkozo->setEnabled(van && Taskak->FieldByName(L("alvkod"))->AsInteger() > 0);
    btnProofok->setVisible(ProofokVannak());
    Egysegar->setText(van ? ErtekSzoveg(Taskak, "ear") : QString());
    Szamlazando->setText(van ? ErtekSzoveg(Taskak, "szamlazni") : QString());
    Vtsz->setText(van ? ErtekSzoveg(Taskak, "vtsz") : QString());
    Afa->setText(van ? ErtekSzoveg(Taskak, "afa") : QString());
    Termekdij->setText(van ? ErtekSzoveg(Taskak, "td") + L(" Ft/kg ") + ErtekSzoveg(Taskak, "termekdijnev") : QString());
    Fizmod->setText(van ? ErtekSzoveg(Taskak, "fizmod") : QString());
    Deviza->setText(van ? ErtekSzoveg(Taskak, "dev") : QString());
    Arfolyam->setText(van ? ErtekSzoveg(Taskak, "szamlaarfolyam") : QString());
    Szamlame->setText(van ? ErtekSzoveg(Taskak, "tas_szamlame") : QString());
    EarMenny->setText(van ? ErtekSzoveg(Taskak, "tas_szamlaegyseg") : QString());
    Termekkat->setText(van ? ErtekSzoveg(Taskak, "kategnev") : QString());
    Szamlamemo->setPlainText(van ? ErtekSzoveg(Taskak, "szamlamemo") : QString());
}

void TSzTaskaForm::FelveszClick()
{
    if (!VanSor(Taskak) || !SzamlaFej || !SzamlaTetel)
        return;
    // Where the profile asks for it, the job bag's existing invoices are shown before it is added
    // again. Adding then goes on without a further question here.
    if (TNyomdaProfil::Aktualis().TaskaSzamlaiMegjelenites() && btnSzamlak->font().bold()
        && InvoicingHooks.TaskaSzamlaiMegjelenitesProc)
        InvoicingHooks.TaskaSzamlaiMegjelenitesProc(ErtekSzoveg(Taskak, "taskaszam"));
    // The -1 makes TaskaSzamlara ask for the quantity; the waiting items are handed over together
    // with the job bag.
    SzTaska::TaskaSzamlara(SzamlaFej, SzamlaTetel, Taskak, -1, Varakozok);
}

void TSzTaskaForm::EgySorClick()
{
    if (!VanSor(Taskak) || !SzamlaFej || !SzamlaTetel)
        return;
    SzTaska::VarakozoSzamlara(SzamlaFej, SzamlaTetel, Taskak, Varakozok);
}

void TSzTaskaForm::MindenSorClick()
{
    if (!VanSor(Taskak) || !SzamlaFej || !SzamlaTetel)
        return;
    // With no waiting items there is nothing to loop over, but the call is still made once, so
    // that VarakozoSzamlara deals with the empty set as it does for the single-line button.
    if (!VanSor(Varakozok)) {
        SzTaska::VarakozoSzamlara(SzamlaFej, SzamlaTetel, Taskak, Varakozok);
        return;
    }
    // The cursor of Varakozok itself walks the list, since VarakozoSzamlara gets the data set and
    // not a row. A refused item doesn't stop the rest.
    for (Varakozok->First(); !Varakozok->Eof(); Varakozok->Next())
        SzTaska::VarakozoSzamlara(SzamlaFej, SzamlaTetel, Taskak, Varakozok);
}

void TSzTaskaForm::MemoSzamlaraClick()
{
    if (!VanSor(Taskak) || !SzamlaFej)
        return;
    const QString m = ErtekSzoveg(Taskak, "szamlamemo").trimmed();
    TField* memo = SzamlaFej->FindField(L("memo"));
    if (m.isEmpty() || !memo)
        return;
    // Only a browsing head is switched to editing; one already being edited or inserted keeps its
    // pending values.
    if (SzamlaFej->State() == dsBrowse)
        SzamlaFej->Edit();
    // The job bag's memo goes after the text already there, parted by a carriage return. An empty
    // invoice memo would leave that separator at the front, and the trim takes it off.
    memo->SetAsString((memo->AsString() + L("\r") + m).trimmed());
}
