/*
 * Edits a price table on two levels: zones in qFo, and for the focused zone its postcode ranges in
 * qIsz and prices in qAl. Scrolling or posting qFo runs Altetelek, which reopens both detail
 * queries with the zone's key, and UjSorok then decides which grid may take a new row. Row edits
 * are stored by posting the queries, while deleting a zone runs direct SQL in one transaction. A
 * detail row needs a stored zone, so the zone is posted before the row takes its key. PartnerLista
 * runs before btnStartClick, as it opens the lookup set for the carrier names.
 */
#include "dispatch/pallets/frmexportfuvar_lista.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxcountrytools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <memory>

#include "platform/core/utf8.h"

namespace {

// Gives 0 for a closed or empty set and also for a row still being inserted, which has no stored
// key yet. Callers treat 0 as "no row", so details and deletion stay off until the row is posted.
int Kulcs(const TDataSet* d)
{
    if (!d->Active() || d->IsEmpty() || d->State() == dsInsert)
        return 0;
    return d->FieldByName(QStringLiteral("kod"))->AsInteger();
}

// Throws when the field is null or holds only blanks. A numeric 0 passes, as its text is not
// empty.
void Kotelezo(TDataSet* d, const char* Mezo, const char* Uzenet)
{
    TField* f = d->FieldByName(QString::fromLatin1(Mezo));
    if (f->IsNull() || f->AsString().trimmed().isEmpty())
        throw Exception(L(Uzenet));
}

// Writes only when the text would really change, so a value already in capitals is not set again;
// null stays null.
void Nagybetus(TDataSet* d, const char* Mezo)
{
    TField* f = d->FieldByName(QString::fromLatin1(Mezo));
    if (!f->IsNull() && f->AsString() != f->AsString().toUpper())
        f->SetAsString(f->AsString().toUpper());
}

// Posts a pending edit or insert and leaves a closed or browsing set alone, so it can be called at
// any time. An exception from a BeforePost check goes on to the caller and stops what was to
// follow.
void Lezaras(TDataSet* d)
{
    if (d->Active() && (d->State() == dsEdit || d->State() == dsInsert))
        d->Post();
}

}  // namespace

TfrmExportFuvar_Lista::TfrmExportFuvar_Lista(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The order matters: the data sources below take the queries made here, and Racsok needs both
    // these sources and the grid widgets that setupUi creates.
    Adatkeszletek();
    auto forras = [this](TDataSet* d, const char* Nev) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(Nev));
        s->SetDataSet(d);
        return s;
    };
    dsFo = forras(qFo, "dsFo");
    dsIsz = forras(qIsz, "dsIsz");
    dsAl = forras(qAl, "dsAl");
    TDataSource* dsOrszagok = forras(cdsOrszagok, "dsOrszagok");
    setupUi(this);

    Racsok(dsOrszagok);

    qFo->OnNewRecord = std::bind_front(&TfrmExportFuvar_Lista::on_qFo_NewRecord, this);
    qFo->BeforePost.AddListener(std::bind_front(&TfrmExportFuvar_Lista::on_qFo_BeforePost, this));
    // Both events lead to Altetelek: a scroll changes the key, and posting a new zone turns its
    // key from 0 into a real one, which opens the way for details.
    qFo->AfterScroll.AddListener([this](TDataSet*) { Altetelek(); });
    qFo->AfterPost.AddListener([this](TDataSet*) { Altetelek(); });
    // A range or a price belongs to the focused zone, which is stored first.
    qIsz->OnNewRecord = std::bind_front(&TfrmExportFuvar_Lista::on_qIsz_NewRecord, this);
    qAl->OnNewRecord = std::bind_front(&TfrmExportFuvar_Lista::on_qAl_NewRecord, this);
    qIsz->BeforePost.AddListener(std::bind_front(&TfrmExportFuvar_Lista::on_qIsz_BeforePost, this));
    // Remembers the currency of the last stored price, which on_qAl_NewRecord offers for the next
    // one.
    qAl->AfterPost.AddListener([this](TDataSet* d) { lastDEV = d->FieldByName(QStringLiteral("dev"))->AsString(); });
    for (TDataSet* d : {static_cast<TDataSet*>(qIsz), static_cast<TDataSet*>(qAl)}) {
        d->AfterPost.AddListener([this](TDataSet*) { UjSorok(); });
        d->AfterDelete.AddListener([this](TDataSet*) { UjSorok(); });
    }
    qFo->AfterDelete.AddListener([this](TDataSet*) { UjSorok(); });

    connect(cbPartner, &QComboBox::currentIndexChanged, this, &TfrmExportFuvar_Lista::on_cbPartner_currentIndexChanged);
    connect(chkRogzitett, &QCheckBox::toggled, this, [this] { PartnerLista(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnBeallitasok, &QToolButton::clicked, this, &TfrmExportFuvar_Lista::on_btnBeallitasok_clicked);
    connect(btnBezar, &QPushButton::clicked, this, &TfrmExportFuvar_Lista::on_btnBezar_clicked);
    // There is no zone to delete yet; Altetelek enables the button once a stored zone is focused.
    btnTorol->setEnabled(false);
}

// Creates the queries without opening them. The detail queries take the zone's key in :fo, which
// Altetelek sets before each opening.
void TfrmExportFuvar_Lista::Adatkeszletek()
{
    lastDEV = L("EUR");
    // Kept without a where or order by clause, so that btnStartClick can put its carrier filter
    // between this text and the ordering.
    baseSQL = L("select * from exportfuvarfo");
    qFo = CreateTervixQuery(this, baseSQL + L(" order by orszag, zona, kod"), true, QStringLiteral("kod"));
    qFo->setObjectName(QStringLiteral("qFo"));
    qIsz = CreateTervixQuery(this, L("select * from exportfuvarisz where fuvarfokod = :fo order by isztol, kod"), true,
                             QStringLiteral("kod"));
    qIsz->setObjectName(QStringLiteral("qIsz"));
    qAl = CreateTervixQuery(this, L("select * from exportfuvaral where fuvarfokod = :fo order by elszam_tomeg_kg, kod"),
                            true, QStringLiteral("kod"));
    qAl->setObjectName(QStringLiteral("qAl"));
    qPartnerek = CreateTervixQuery(this, L("select code, company from partner order by company, code"));
    // The carrier's name looked up from the partners.
    auto* partnernev = new TStringField(qFo);
    partnernev->SetFieldName(QStringLiteral("partnernev"));
    partnernev->SetFieldKind(fkLookup);
    partnernev->SetSize(200);
    partnernev->SetKeyFields(QStringLiteral("partner"));
    partnernev->SetLookupDataSet(qPartnerek);
    partnernev->SetLookupKeyFields(QStringLiteral("code"));
    partnernev->SetLookupResultField(QStringLiteral("company"));
    partnernev->SetDataSet(qFo);
    cdsOrszagok = new TClientDataSet(this);
    kxcountrytools::CopyCountryTable(cdsOrszagok, QStringLiteral("NEV"));
}

void TfrmExportFuvar_Lista::Racsok(TDataSource* dsOrszagok)
{
    tvFo = CreateGridView(gridZonak, QStringLiteral("tvFo"), dsFo,
                          {{QStringLiteral("orszagkod2"), L("Ország")},
                           {QStringLiteral("zona"), L("Zóna")},
                           {QStringLiteral("partnernev"), L("Partner"), {}, 0, true, true},
                           {QStringLiteral("terfogat_egyutthato"), L("Térfogat együttható"), {}, 0, true, false,
                            QStringLiteral(",0")},
                           {QStringLiteral("ladameter_kg"), L("1 Ládaméter (kg)"), {}, 0, true, false,
                            QStringLiteral(",0")}},
                          {.Appending = true, .ColumnPrefix = QStringLiteral("tvFo")});
    // Makes a column a drop-down list that shows the Nev field but stores the Kulcs field. For the
    // country, the user picks a name from NEV and orszagkod2 receives the KOD2 code.
    const auto lookup = [](TcxGridDBTableView* v, const char* Mezo, TDataSource* Lista, const char* Kulcs,
                           const char* Nev) {
        TcxGridDBColumn* c = v->GetColumnByFieldName(QString::fromLatin1(Mezo));
        c->Properties.Kind = epkLookupCombo;
        c->Properties.ListSource = Lista;
        c->Properties.KeyFieldNames = QString::fromLatin1(Kulcs);
        c->Properties.ListFieldNames = QString::fromLatin1(Nev);
    };
    lookup(tvFo, "orszagkod2", dsOrszagok, "KOD2", "NEV");
    tvIsz = CreateGridView(gridIranyitoszamok, QStringLiteral("tvIsz"), dsIsz,
                           {{QStringLiteral("isztol"), L("Irányítószámtól")},
                            {QStringLiteral("iszig"), L("Irányítószámig")},
                            {QStringLiteral("tranzitido"), L("Tranzit idő")}},
                           {.Appending = true, .ColumnPrefix = QStringLiteral("tvIsz")});
    tvAl = CreateGridView(gridArak, QStringLiteral("tvAl"), dsAl,
                          {{QStringLiteral("elszam_tomeg_kg"), L("Elszámolási mennyiség (kg)"), {}, 0, true, false, L(",0.####")},
                           {QStringLiteral("ar"), L("Ár"), {}, 0, true, false, L(",0.00")},
                           {QStringLiteral("dev"), L("Deviza")}},
                          {.Appending = true, .ColumnPrefix = QStringLiteral("tvAl")});
}

// A new zone belongs to the carrier chosen in the filter at that moment. The two numbers are only
// starting values; the user may change them, but on_qFo_BeforePost refuses to store them empty.
void TfrmExportFuvar_Lista::on_qFo_NewRecord(TDataSet* d)
{
    d->FieldByName(QStringLiteral("partner"))->SetAsInteger(cbPartner->currentData().toInt());
    d->FieldByName(QStringLiteral("terfogat_egyutthato"))->SetAsFloat(150);
    d->FieldByName(QStringLiteral("ladameter_kg"))->SetAsFloat(1000);
}

void TfrmExportFuvar_Lista::on_qFo_BeforePost(TDataSet* d)
{
    Kotelezo(d, "orszagkod2", "Az Ország értéke kitöltendő!");
    // Capitals come before the name lookup, so "hu" is looked up as "HU". The name found is stored
    // in orszag, the field by which the zone list is sorted.
    Nagybetus(d, "orszagkod2");
    QString nev;
    kxcountrytools::GetCountryName(d->FieldByName(QStringLiteral("orszagkod2"))->AsString(), nev);
    d->FieldByName(QStringLiteral("orszag"))->SetAsString(nev);
    Kotelezo(d, "zona", "A Zóna értéke kitöltendő!");
    Kotelezo(d, "terfogat_egyutthato", "A Térfogat együttható értéke kitöltendő!");
    Kotelezo(d, "ladameter_kg", "Az 1 Ládaméter (kg) értéke kitöltendő!");
}

void TfrmExportFuvar_Lista::on_qIsz_NewRecord(TDataSet* d)
{
    // Stores the zone first, since SelectedFoKey gives 0 while the zone is being inserted. Posting
    // runs Altetelek, which skips a detail list in edit or insert whose key is unchanged, so the
    // row being started is not closed.
    Lezaras(qFo);
    d->FieldByName(QStringLiteral("fuvarfokod"))->SetAsInteger(SelectedFoKey());
}

void TfrmExportFuvar_Lista::on_qAl_NewRecord(TDataSet* d)
{
    // Shares the zone posting and the key with the ranges, then adds the currency.
    on_qIsz_NewRecord(d);
    d->FieldByName(QStringLiteral("dev"))->SetAsString(lastDEV);
}

void TfrmExportFuvar_Lista::on_qIsz_BeforePost(TDataSet* d)
{
    Nagybetus(d, "isztol");
    Nagybetus(d, "iszig");
}

void TfrmExportFuvar_Lista::on_cbPartner_currentIndexChanged()
{
    // The rows shown belong to the former choice, so the lists stay empty until START is pressed.
    // PartnerLista blocks this signal while it refills the box.
    qFo->Close();
    qIsz->Close();
    qAl->Close();
    btnTorol->setEnabled(false);
}

void TfrmExportFuvar_Lista::on_btnBeallitasok_clicked()
{
    Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                           {gbSzures});
}

void TfrmExportFuvar_Lista::on_btnBezar_clicked()
{
    // Saving comes first: when a mandatory field is empty the exception skips the next line and
    // the window stays open.
    Mentes();
    SetModalResult(mrOk);
}

TfrmExportFuvar_Lista::~TfrmExportFuvar_Lista() { BeforeDestruction(); }

void TfrmExportFuvar_Lista::Init()
{
    PartnerLista();
    btnStartClick();
}

int TfrmExportFuvar_Lista::SelectedFoKey() const { return Kulcs(qFo); }

int TfrmExportFuvar_Lista::SelectedAlKey() const { return Kulcs(qAl); }

void TfrmExportFuvar_Lista::PartnerLista()
{
    // The chosen carrier is kept by code, because its position may change when the list is
    // rebuilt.
    const int partner = cbPartner->currentData().toInt();
    QString sql = L("select code, company from partner");
    if (chkRogzitett->isChecked()) {
        // Only the carriers that have zones.
        QStringList kodok;
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select distinct partner from exportfuvarfo where partner is not null order by partner")));
        q->Open();
        for (; !q->Eof(); q->Next())
            kodok << QString::number(q->Fields()[0]->AsInteger());
        // With carriers 12 and 40 this adds "where (code in (12,40))". An empty list would give
        // invalid SQL, so 0 stands in for it.
        sql += L(" where (code in (") + (kodok.isEmpty() ? L("0") : kodok.join(u',')) + L("))");
    }
    qPartnerek->Close();
    qPartnerek->SetSQLText(sql + L(" order by company, code"));
    qPartnerek->Open();
    // Without the blocker, clearing and refilling the box would fire currentIndexChanged and close
    // the lists at each rebuild.
    const QSignalBlocker b(cbPartner);
    cbPartner->clear();
    // The blank first entry carries 0, which btnStartClick reads as "all carriers".
    cbPartner->addItem(QString(), 0);
    for (qPartnerek->First(); !qPartnerek->Eof(); qPartnerek->Next())
        cbPartner->addItem(qPartnerek->Fields()[1]->AsString(), qPartnerek->Fields()[0]->AsInteger());
    const int i = cbPartner->findData(partner);
    cbPartner->setCurrentIndex(i < 0 ? 0 : i);
    // The former carrier is no longer offered and the filter falls back to the blank entry, so its
    // zones must not stay on screen. A former choice of 0 is found as the blank entry and never
    // gets here.
    if (i < 0 && partner != 0) {
        qFo->Close();
        qIsz->Close();
        qAl->Close();
    }
}

void TfrmExportFuvar_Lista::btnStartClick()
{
    const int partner = cbPartner->currentData().toInt();
    // Pending edits are posted before the query is closed and its text replaced.
    Mentes();
    qFo->Close();
    qFo->SetSQLText(baseSQL + (partner > 0 ? L(" where partner = :partner") : QString()) +
                    L(" order by orszag, zona, kod"));
    // The parameter exists only when the where clause was added.
    if (partner > 0)
        qFo->ParamByName(QStringLiteral("partner"))->SetAsInteger(partner);
    qFo->Open();
    // With one carrier chosen the name would be the same in every row, so the column shows only in
    // the full list.
    tvFo->GetColumnByFieldName(QStringLiteral("partnernev"))->SetVisible(partner <= 0);
    // Called outright, so that the details and buttons also match a result without rows.
    Altetelek();
}

// The focused zone's ranges and prices.
void TfrmExportFuvar_Lista::Altetelek()
{
    const int fo = SelectedFoKey();
    for (TTervixQuery* q : {qIsz, qAl}) {
        // A detail row being typed for this same zone is left open; reopening would take it from
        // under the user. Any other list has its pending row posted and is then reopened with the
        // new key.
        if (q->Active() && q->ParamByName(QStringLiteral("fo"))->AsInteger() == fo &&
            (q->State() == dsEdit || q->State() == dsInsert))
            continue;
        Lezaras(q);
        q->Close();
        q->ParamByName(QStringLiteral("fo"))->SetAsInteger(fo);
        q->Open();
    }
    btnTorol->setEnabled(fo > 0);
    UjSorok();
}

// A list offers its new-item row only while it is empty.
void TfrmExportFuvar_Lista::UjSorok()
{
    // For example, a zone with two prices and no ranges offers a new row in the range grid only.
    // Without a stored zone neither detail grid offers one.
    tvFo->OptionsData.Appending = !qFo->Active() || qFo->IsEmpty();
    tvIsz->OptionsData.Appending = SelectedFoKey() > 0 && qIsz->IsEmpty();
    tvAl->OptionsData.Appending = SelectedFoKey() > 0 && qAl->IsEmpty();
}

void TfrmExportFuvar_Lista::btnTorolClick()
{
    const int fo = SelectedFoKey();
    if (fo <= 0)
        return;
    if (!frmTervixMsgDialog::TervixQuestion(L("Biztosan törli ezt a bejegyzést?\rMinden altétele is törlődni fog!")))
        return;
    // Drops unfinished detail edits, as Altetelek would otherwise post them after their zone has
    // gone.
    qIsz->Cancel();
    qAl->Cancel();
    {
        // Prices and ranges go before the zone they point to, and the transaction makes the three
        // deletions succeed or fail together.
        TPgTransaction tr(GlobalPgConnection.data());
        tr.Connection()->ExecSQL(QStringLiteral("delete from exportfuvaral where fuvarfokod = $1"), {fo});
        tr.Connection()->ExecSQL(QStringLiteral("delete from exportfuvarisz where fuvarfokod = $1"), {fo});
        tr.Connection()->ExecSQL(QStringLiteral("delete from exportfuvarfo where kod = $1"), {fo});
        tr.Commit();
    }
    const int sor = qFo->RecNo();
    qFo->Close();
    qFo->Open();
    // Keeps the place in the list: deleting row 2 of 5 leaves the former row 3 focused, and
    // deleting row 5 moves to row 4.
    qFo->SetRecNo(std::min(sor, qFo->RecordCount()));
    Altetelek();
}

void TfrmExportFuvar_Lista::Mentes()
{
    // Details are posted before the zone, because posting the zone runs Altetelek, which reopens
    // the detail lists. Their zone is already stored, as on_qIsz_NewRecord saw to that.
    Lezaras(qAl);
    Lezaras(qIsz);
    Lezaras(qFo);
}

namespace ExportFuvarListForm {

void ExportFuvarListaMegnyitas(QObject* Owner)
{
    const std::unique_ptr<TfrmExportFuvar_Lista> f(CreateForm<TfrmExportFuvar_Lista>(Owner));
    f->Init();
    f->ShowModal();
    // Runs while the form still exists; if the box was checked, its toggled signal rebuilds the
    // partner list once more.
    f->chkRogzitett->setChecked(false);
}

}  // namespace ExportFuvarListForm
