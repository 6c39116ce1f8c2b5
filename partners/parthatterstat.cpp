/*
 * Shows one partner at a time from a filterable list and brings its documents, rating buttons and
 * computed figures along. The list's open and scroll events lead to PartnerValtozas, which reopens
 * the documents for the focused partner and makes sure it has a row in the in-memory data set.
 * Order and payment figures are filled in only when a recalculation button is pressed, and they
 * vanish with the window. Rights are read in Megnyitas and decide which groups can be used. Edits
 * of the partner row stay pending until DoClose posts them.
 */
#include "partners/parthatterstat.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "partners/partminszerk.h"
#include "partners/partnerpenzugydoksi.h"
#include "partners/partnerstat2.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"
#include "ui/tervixcimkecombo.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

namespace PartHatterStat {

TJogok JogokBeolvasasa()
{
    TJogok j;
    j.MinositesModosit = GuiDatamodule::JogEllenorzes(70);
    j.PenzugyLathato = GuiDatamodule::JogEllenorzes(71);
    j.PenzugyModosit = GuiDatamodule::JogEllenorzes(72);
    return j;
}

// Both conditions are needed: with Ertekeles 0 the result is false even for a user holding the
// right, and with Ertekeles 1 it depends on PenzugyModosit alone. Viewing the panel
// (PenzugyLathato) plays no part here.
bool ErtekelesCsoportokEngedelyezve(int Ertekeles, const TJogok& Jogok)
{
    return Ertekeles != 0 && Jogok.PenzugyModosit;
}

// One statement serves both periods. With CsakIdei false the "not cast(...)" part is true and the
// date test no longer matters; with true the row's kelt must lie between the start of this year
// and now, so later dated rows drop out. Rows without a date count only in the unrestricted case.
TMegrendeles MegrendeltAllomany(int PartnerKod, bool CsakIdei)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select count(szam), coalesce(sum(szamlazni * ear), 0) from taska\n"
                                "where partner = :partner\n"
                                " and (not cast(:csakidei as boolean)\n"
                                "  or (kelt >= date_trunc('year', now()) and kelt <= now()))")));
    q->ParamByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    q->ParamByName(QStringLiteral("csakidei"))->SetAsBoolean(CsakIdei);
    q->Open();
    TMegrendeles m;
    // The fields are read by position, so the order of the select list matters: count first, sum
    // second. The coalesce turns the null sum of a partner without rows into 0. The sum is rounded
    // once at the end, not row by row: 1000.4 + 1000.4 gives 2001, whereas rounding each row first
    // would give 2000.
    m.Darab = q->Fields()[0]->AsInteger();
    m.Osszeg = std::round(q->Fields()[1]->AsFloat());
    return m;
}

// The average is taken and rounded in SQL: two invoices with 8 and 15 days give 11.5, returned as
// 12. Paid in full means netto + afa equals fizetett, so 100 + 27 needs 127. The coalesce calls
// make missing amounts count as 0, while a null in storno or stornozott leaves the invoice out,
// because "not null" is not true in SQL.
QVariant KesedelmesNapokAtlaga(int PartnerKod, bool CsakIdei)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select round(avg(fizetes - kelt)) as atlagnap, count(*) as db, sum(netto) as netto\n"
                                "from szamfo\n"
                                "where partner = :partner and not storno and not stornozott\n"
                                " and coalesce(netto, 0) + coalesce(afa, 0) = coalesce(fizetett, 0)\n"
                                " and (not cast(:csakidei as boolean)\n"
                                "  or (kelt >= date_trunc('year', now()) and kelt <= now()))")));
    q->ParamByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    q->ParamByName(QStringLiteral("csakidei"))->SetAsBoolean(CsakIdei);
    q->Open();
    TField* f = q->FieldByName(QStringLiteral("atlagnap"));
    // Without matching rows avg gives null. An invalid QVariant carries that to Ujraszamolas,
    // which clears the field, so that "no data" stays different from an average of 0 days.
    return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
}

}  // namespace PartHatterStat

Tfrm_PartHatterStat::Tfrm_PartHatterStat(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Partner = CreateTervixQuery(this, QStringLiteral("select * from partner order by company, code"), true,
                                QStringLiteral("code"), QStringLiteral("partner_code_seq"));
    Partner->setObjectName(QStringLiteral("Partner"));
    PartnerSource = new TDataSource(this);
    PartnerSource->setObjectName(QStringLiteral("PartnerSource"));
    PartnerSource->SetDataSet(Partner);

    Doksi = CreateTervixQuery(this,
                              QStringLiteral("select * from penzugyi_stat_fajlok where partner_kod = :partner_kod"
                                             " order by datum, kod"),
                              true, QStringLiteral("kod"), QStringLiteral("penzugyi_stat_fajlok_kod_seq"));
    Doksi->setObjectName(QStringLiteral("Doksi"));
    DoksiSource = new TDataSource(this);
    DoksiSource->setObjectName(QStringLiteral("DoksiSource"));
    DoksiSource->SetDataSet(Doksi);

    // Holds the calculated figures in memory, one row per partner visited, keyed by partner_kod.
    // Coming back to a partner finds its earlier figures again, with mikori telling when they were
    // calculated. Nothing here is written to the database.
    Szamitott = new TClientDataSet(this);
    Szamitott->setObjectName(QStringLiteral("Szamitott"));
    Szamitott->FieldDefs().Add(QStringLiteral("partner_kod"), ftInteger);
    Szamitott->FieldDefs().Add(QStringLiteral("megrallomany"), ftFloat);
    Szamitott->FieldDefs().Add(QStringLiteral("megrallomanydb"), ftInteger);
    Szamitott->FieldDefs().Add(QStringLiteral("kesednapok"), ftFloat);
    Szamitott->FieldDefs().Add(QStringLiteral("mikori"), ftDateTime);
    Szamitott->CreateDataSet();
    kxdstools::SetNumericFieldsFormat(Szamitott, {QStringLiteral("megrallomany")}, QStringLiteral("# ### ##0"));
    kxdstools::SetNumericFieldsFormat(Szamitott, {QStringLiteral("kesednapok")}, QStringLiteral("0.##"));
    SzamitottSource = new TDataSource(this);
    SzamitottSource->setObjectName(QStringLiteral("SzamitottSource"));
    SzamitottSource->SetDataSet(Szamitott);

    MinTipus = CreateTervixQuery(this, QStringLiteral("select kod, minosites_kod, minosites_nev from part_mintipus"
                                                      " order by minosites_nev"));
    MinTipusSource = new TDataSource(this);
    MinTipusSource->SetDataSet(MinTipus);

    setupUi(this);
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(edMegrAllomany), static_cast<TcxCustomEdit*>(edMegrAllomanyDb),
                             static_cast<TcxCustomEdit*>(edKesedNapok), static_cast<TcxCustomEdit*>(edMikori)})
        e->SetReadOnly(true);

    cmbMinTipus->SetListSource(MinTipusSource);
    cmbMinTipus->SetKeyFieldNames(QStringLiteral("kod"));
    cmbMinTipus->SetListFieldNames(QStringLiteral("minosites_nev"));
    // A dictionary entry a partner uses cannot be deleted.
    const struct {
        TcxDBSzotarComboBox* Combo;
        const char* Szuro;
        const char* Mezo;
    } szotarak[] = {
        {cmbCegMin, "partcegmin", "partcegmin_kod"},
        {cmbEljMin, "partmineljaras", "parteljmin_kod"},
        {cmbCegtev, "partcegtev", "ps_cegtev_kod"},
        {cmbHonnan, "partceghonnantud", "ps_ceghonnantudrolunk_kod"},
        {cmbWebmin, "partcegwebmin", "ps_webminosites_kod"},
    };
    for (const auto& s : szotarak) {
        s.Combo->SetSzuro(QLatin1String(s.Szuro));
        s.Combo->TorlesEllenorzes() = QStringList{
            // sql-from-code: the partner column of the combo table
            QStringLiteral("select code from partner where %1 = :kod limit 1").arg(QLatin1String(s.Mezo))};
        s.Combo->RefreshList();
    }
    MinTipus->Open();

    PartnerView = CreateGridView(gridPartner, QStringLiteral("PartnerView"), PartnerSource, {},
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("code")});
    DoksiView = CreateGridView(gridDoksi, QStringLiteral("DoksiView"), DoksiSource, {},
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod")});
    AddGridColumns(PartnerView, {{"company", "Név"}}, QStringLiteral("col_"));
    AddGridColumns(DoksiView, {{"nev", "Név"}, {"datum", "Dátum"}}, QStringLiteral("col_"));
    for (TcxGridDBTableView* v : {PartnerView, DoksiView}) {
        v->OptionsView().SetGroupByBox(false);
        kxdevextools::SetGridViewReadOnly(v);
    }

    // Accepts names that begin with the typed text, ignoring case: "al" keeps "Alfa Kft." but not
    // "Metal Kft.". An empty text is a prefix of every name, so it would accept all rows.
    Partner->OnFilterRecord = [this](TDataSet* ds, bool& Accept) {
        const QString eleje = edNevSzuro->text();
        Accept = ds->FieldByName(QStringLiteral("company"))->AsString().startsWith(eleje, Qt::CaseInsensitive);
    };
    // Both events are needed: moving in the list reports a scroll, while opening must also set up
    // the detail data for the first row. They are attached before Megnyitas opens the query, so
    // the first opening is already covered.
    Partner->AfterScroll.AddListener([this](TDataSet*) { PartnerValtozas(); });
    Partner->AfterOpen.AddListener([this](TDataSet*) { PartnerValtozas(); });

    btnBezaras->SetModalResult(mrCancel);
    connect(edNevSzuro, &QLineEdit::textChanged, this, [this] { NevSzuroValtozas(); });
    connect(btnSzazalek, &QPushButton::clicked, this, [this] { edNevSzuro->clear(); });
    connect(btnErtekelesIgen, &QPushButton::clicked, this, [this] { ErtekelesBeallitas(1); });
    connect(btnErtekelesNem, &QPushButton::clicked, this, [this] { ErtekelesBeallitas(0); });
    connect(btnUjraszamolEv, &QPushButton::clicked, this, [this] { Ujraszamolas(true); });
    connect(btnUjraszamolOsszes, &QPushButton::clicked, this, [this] { Ujraszamolas(false); });
    connect(btnMinositesTipusok, &QPushButton::clicked, this, [this] { MinositesTipusokClick(); });
    connect(btnDokUj, &QPushButton::clicked, this, [this] { DokUjClick(); });
    connect(btnDokModosit, &QPushButton::clicked, this, [this] { DokModositClick(); });
    connect(btnDokTorol, &QPushButton::clicked, this, [this] { DokTorolClick(); });
    connect(btnDokMegtekint, &QPushButton::clicked, this, [this] { DokMegtekintClick(); });
    connect(btnStatisztika, &QPushButton::clicked, this, [this] { StatisztikaClick(); });
}

Tfrm_PartHatterStat::~Tfrm_PartHatterStat() = default;

// The order matters. Opening the query already runs PartnerValtozas, but with FJogok still at its
// defaults, where every right is false. The name filter is emptied before Locate so that it cannot
// hide the requested partner. The closing PartnerValtozas call sets the rating groups again with
// the rights now known, even if Locate did not move the cursor.
void Tfrm_PartHatterStat::Megnyitas(int PartnerKod)
{
    Partner->Open();
    FJogok = PartHatterStat::JogokBeolvasasa();
    tsMinosites->setEnabled(FJogok.MinositesModosit);
    grpPenzugy->setVisible(FJogok.PenzugyLathato);
    grpPenzugy->setEnabled(FJogok.PenzugyModosit);
    edNevSzuro->clear();
    Partner->Locate(QStringLiteral("code"), PartnerKod);
    PartnerValtozas();
}

void Tfrm_PartHatterStat::NevSzuroValtozas()
{
    // An empty search box switches filtering off altogether instead of running the callback for
    // each row. The cursor then goes to the first row of the new selection, so the previously
    // focused partner is not kept.
    Partner->SetFiltered(!edNevSzuro->text().isEmpty());
    Partner->First();
}

// Brings everything that depends on the focused partner in line with it. It may run with the list
// closed or filtered down to nothing; the key is then -1, so that the document query is still
// opened, for a key meant to match no partner, and the previous partner's documents do not stay on
// screen.
void Tfrm_PartHatterStat::PartnerValtozas()
{
    const bool van = Partner->Active() && !Partner->IsEmpty();
    const int kod = van ? Partner->FieldByName(QStringLiteral("code"))->AsInteger() : -1;
    Doksi->Close();
    Doksi->ParamByName(QStringLiteral("partner_kod"))->SetAsInteger(kod);
    Doksi->Open();
    ErtekelesGombokFrissitese();
    // Locate also does the positioning: if the partner has a row, the cursor of Szamitott moves to
    // it and the figures shown change with it. Only a missing row is appended, which keeps one row
    // per partner, with empty figures until Ujraszamolas fills them.
    if (van && !Szamitott->Locate(QStringLiteral("partner_kod"), kod)) {
        Szamitott->Append();
        Szamitott->FieldByName(QStringLiteral("partner_kod"))->SetAsInteger(kod);
        Szamitott->Post();
    }
}

void Tfrm_PartHatterStat::ErtekelesBeallitas(int Ertekeles)
{
    if (!Partner->Active() || Partner->IsEmpty())
        return;
    TField* f = Partner->FieldByName(QStringLiteral("partmintipus_cegmin"));
    // The null test matters because a missing value reads as 0 in the button display: choosing
    // "no" on an unrated partner must still store an explicit 0. An unchanged value does not put
    // the row into edit state. The change is not posted here; DoClose does that for a row still
    // being edited.
    if (f->IsNull() || f->AsInteger() != Ertekeles) {
        Partner->Edit();
        f->SetAsInteger(Ertekeles);
    }
    // Runs even when the value did not change. The buttons are checkable, so clicking the one
    // already selected has just unchecked it, and this call checks it again.
    ErtekelesGombokFrissitese();
}

void Tfrm_PartHatterStat::ErtekelesGombokFrissitese()
{
    const bool van = Partner->Active() && !Partner->IsEmpty();
    const int ertek = van ? Partner->FieldByName(QStringLiteral("partmintipus_cegmin"))->AsInteger() : 0;
    const bool engedely = van && PartHatterStat::ErtekelesCsoportokEngedelyezve(ertek, FJogok);
    grpCegertekeles->setEnabled(engedely);
    grpEljaras->setEnabled(engedely);
    // The two buttons act as a pair, with exactly one of them checked. Without a partner the value
    // counts as 0, so "no" looks selected while the rating groups are disabled.
    for (auto [gomb, valasztott] : {std::pair{btnErtekelesIgen, ertek != 0}, std::pair{btnErtekelesNem, ertek == 0}}) {
        gomb->setCheckable(true);
        gomb->setChecked(valasztott);
        QFont f = gomb->font();
        f.setBold(valasztott);
        f.setUnderline(valasztott);
        gomb->setFont(f);
        gomb->setCursor(valasztott ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
}

void Tfrm_PartHatterStat::Ujraszamolas(bool AdottEv)
{
    if (!Partner->Active() || Partner->IsEmpty())
        return;
    const int kod = Partner->FieldByName(QStringLiteral("code"))->AsInteger();
    // Makes sure that Szamitott stands on this partner's row before it is edited. If the row is
    // missing, PartnerValtozas creates it; otherwise Locate has already moved there.
    if (!Szamitott->Locate(QStringLiteral("partner_kod"), kod))
        PartnerValtozas();
    // "adott év" takes this year's job bags and every invoice, "összes" the
    // other way round.
    const PartHatterStat::TMegrendeles m = PartHatterStat::MegrendeltAllomany(kod, AdottEv);
    Szamitott->Edit();
    Szamitott->FieldByName(QStringLiteral("megrallomany"))->SetAsFloat(m.Osszeg);
    Szamitott->FieldByName(QStringLiteral("megrallomanydb"))->SetAsInteger(m.Darab);
    Szamitott->FieldByName(QStringLiteral("mikori"))->SetAsDateTime(QDateTimeToDateTime(QDateTime::currentDateTime()));
    // The order figures are posted before the invoice query runs, so they and their time are kept
    // even if that second query fails. The payment days then go in with a separate edit of the
    // same row.
    Szamitott->Post();
    const QVariant napok = PartHatterStat::KesedelmesNapokAtlaga(kod, !AdottEv);
    Szamitott->Edit();
    if (napok.isValid())
        Szamitott->FieldByName(QStringLiteral("kesednapok"))->SetAsFloat(napok.toDouble());
    else
        Szamitott->FieldByName(QStringLiteral("kesednapok"))->Clear();
    Szamitott->Post();
}

void Tfrm_PartHatterStat::MinositesTipusokClick()
{
    if (frmPartMinSzerk::PartnerMinositesTipusok()) {
        // The lookup list is read again only when a type was saved or deleted, so that the combo
        // offers the current names.
        MinTipus->Close();
        MinTipus->Open();
    }
}

void Tfrm_PartHatterStat::DokUjClick()
{
    if (!Partner->Active() || Partner->IsEmpty())
        return;
    // The dialog works on the Doksi data set of this window, so there is no separate reload here.
    // The last argument tells a new document (true) from a change to the focused one (false).
    frmPartnerPenzugyDoksi::PenzugyiDokumentumSzerkesztes(Doksi, Partner->FieldByName(QStringLiteral("code"))->AsInteger(),
                                                          true);
}

void Tfrm_PartHatterStat::DokModositClick()
{
    if (Doksi->IsEmpty())
        return;
    frmPartnerPenzugyDoksi::PenzugyiDokumentumSzerkesztes(Doksi, Partner->FieldByName(QStringLiteral("code"))->AsInteger(),
                                                          false);
}

void Tfrm_PartHatterStat::DokTorolClick()
{
    if (Doksi->IsEmpty())
        return;
    if (frmTervixMsgDialog::TervixConfirmDelete(QStringLiteral("az aktuális tételt")))
        Doksi->Delete();
}

void Tfrm_PartHatterStat::DokMegtekintClick()
{
    if (Doksi->IsEmpty())
        return;
    QString hiba;
    // The stored bytes and file name of the focused row are passed on together. On failure hiba
    // carries the reason, which is shown to the user as it is.
    if (!PartnerPenzugyDoksi::Megtekintes(Doksi->FieldByName(QStringLiteral("fajl"))->AsBytes(),
                                          Doksi->FieldByName(QStringLiteral("fajlnev"))->AsString(), hiba))
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

void Tfrm_PartHatterStat::StatisztikaClick()
{
    frmPartnerStat2Szuro::PartnerStatSzuroMegnyitas();
}

// A pending partner edit, such as a changed evaluation, is saved on closing, whichever way the
// window is closed. Once that has succeeded, the loop cancels edits still open in the other data
// sets, so an unfinished row there is dropped rather than saved.
void Tfrm_PartHatterStat::DoClose(TCloseAction& Action)
{
    try {
        if (Partner->State() == dsEdit || Partner->State() == dsInsert)
            Partner->Post();
        for (TDataSet* ds : std::initializer_list<TDataSet*>{Partner, Doksi, Szamitott})
            if (ds->State() == dsEdit || ds->State() == dsInsert)
                ds->Cancel();
    } catch (const std::exception&) {
        // Closing goes on whatever a pending edit says.
    }
    TTervixDevExForm::DoClose(Action);
}

namespace frmPartHatterStat {
void PartnerHatterStatisztika(int PartnerKod)
{
    std::unique_ptr<Tfrm_PartHatterStat> f(CreateForm<Tfrm_PartHatterStat>(nullptr));
    f->Megnyitas(PartnerKod);
    f->ShowModal();
}
}  // namespace frmPartHatterStat
