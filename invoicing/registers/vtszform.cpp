/*
 * Runs the editable grid of the vtsz table, together with the small forms opened from it and the
 * helpers that decide which columns an installation sees. Profile flags, options and test switches
 * choose the columns while the form is built; opening it then fills the lookup lists before the
 * query. Edits go through the query's record handlers, which fix dependent values, take a text
 * snapshot of the row and pass it to the change log. The per-area NTAX values live as semicolon
 * lists in four fields, which a separate modal form unfolds into sixteen rows and folds back.
 * Construct a form first, then call its loading method, then show it.
 */
#include "invoicing/registers/vtszform.h"
#include "hooks/invoicinghooks.h"
#include "hooks/interfaceshooks.h"

#include "base/kxmsapptools.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QRegularExpression>

#include <memory>
#include "platform/core/utf8.h"


namespace {

// The four per-area columns: name, caption, width.
struct TIranyDevOszlop {
    const char *Mezo, *Felirat;
    int Szelesseg;
};
// The order matters: HUF types, HUF ledger codes, DEV types, DEV ledger codes. Loading and saving
// compute the index as dev * 2 for the types and dev * 2 + 1 for the ledger codes, and the bound
// editors follow the same order.
const TIranyDevOszlop IranyDevOszlopok[4] = {
    {"vtsz_ntax_afatip_huf", "NTAX HUF ÁFA típusok", 120},
    {"vtsz_ntax_kontir_huf", "NTAX HUF ÁFA kontírszámok", 240},
    {"vtsz_ntax_afatip_dev", "NTAX DEV ÁFA típusok", 120},
    {"vtsz_ntax_kontir_dev", "NTAX DEV ÁFA kontírszámok", 240},
};
// The position here is the position inside the semicolon lists, so reordering the names would
// relabel values already stored.
const char* const Teruletek[4] = {"belföldi", "EU", "EU-n kívüli", "belföldi magánszemély"};

// Brings a stored list to exactly four parts, so callers may index 0 to 3 without checking. "a;b"
// gives "a", "b" and two empty strings, an empty field gives four empty strings, and parts after
// the fourth are dropped. A semicolon is always a separator; there is no escaping.
QStringList NegyErtek(const QString& lista)
{
    QStringList e = lista.split(QLatin1Char(';'));
    while (e.size() < 4)
        e << QString();
    return e.mid(0, 4);
}

// Makes a column store the value of the kulcs field while showing nev from the list. The list may
// still be empty at this point, because only the data source is bound.
void Lookup(TcxGridDBColumn* c, TDataSource* lista, const QString& kulcs, const QString& nev)
{
    c->Properties.Kind = epkLookupCombo;
    c->Properties.ListSource = lista;
    c->Properties.KeyFieldNames = kulcs;
    c->Properties.ListFieldNames = nev;
}

// Builds an empty in-memory code and name list, ready for appending. The type of "kod" chosen here
// later steers AFADefBetoltes; kodMeret counts only for text codes, so integer lists pass 0. The
// owner frees the dataset.
TClientDataSet* KodNevLista(QObject* owner, const char* name, bool szovegKod, int kodMeret, int nevMeret)
{
    auto* ds = new TClientDataSet(owner);
    ds->setObjectName(QString::fromLatin1(name));
    if (szovegKod)
        ds->FieldDefs().Add(QStringLiteral("kod"), ftString, kodMeret);
    else
        ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("NEV"), ftString, nevMeret);
    ds->CreateDataSet();
    return ds;
}

}  // namespace

namespace VTSzRegiszter {

bool PartnerKonyvelesiFeladasAktiv() { return TervixCommonTools::IsTesztKapcsolo(L("/korvadel_feladas")); }

bool KulcsSoftFeladasAktiv()
{
    return TNyomdaProfil::Aktualis().KulcsSoftFeladas()
           || TervixCommonTools::IsTesztKapcsolo(L("/KulcsSoft_feladas"));
}

bool MegaOraFeladasAktiv() { return TNyomdaProfil::Aktualis().MegaOraFeladas() || TervixCommonTools::IsTesztKapcsolo(L("/MegaORA_feladas")); }

// The first matching source decides: the command line switch turns NTAX on regardless of the
// profile, then a profile with NTAXOpcioval leaves it to the stored option (off when it is not
// set), and otherwise the profile's own flag counts.
bool NTAXAktiv()
{
    if (kxmsapptools::HasCmdLineParam(L("/ntax_teszt")))
        return true;
    if (TNyomdaProfil::Aktualis().NTAXOpcioval())
        return GlobalOpcioTabla()->ReadBool(L("NTAX_AKTIVALT"), false);
    return TNyomdaProfil::Aktualis().NTAXAktiv();
}

// When this is on, the per-area columns replace the per-company ones: NTAXCegOszlopBeallitas hides
// its columns and TovabbiOszlopok adds the four others.
bool NTAXIranyDevBontas()
{
    return TNyomdaProfil::Aktualis().NTAXIranyDevBontas() || TervixCommonTools::IsTesztKapcsolo(L("/ntax_irany_dev_bontas"));
}

// Refills the list from an option text holding one "code=name" pair per line. The list is emptied
// first, so calling it again after the definitions were edited leaves no old rows behind. For an
// integer list, "5 = Normal" becomes code 5 with the name "Normal".
void AFADefBetoltes(const QString& Opcio, TClientDataSet* Lista)
{
    Lista->EmptyDataSet();
    const QString szoveg = GlobalOpcioTabla()->ReadText(Opcio, QString()).trimmed();
    const bool szamKod = Lista->FieldByName(QStringLiteral("kod"))->DataType() == ftInteger;
    // Accepts all three line endings; the two-character one stands first so that it is matched as
    // a single break.
    for (const QString& sor : szoveg.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts)) {
        const qsizetype p = sor.indexOf(QLatin1Char('='));
        // Lines without an equals sign are skipped. The split is at the first one, so a name may
        // itself contain "=".
        if (p < 0)
            continue;
        const QString kod = sor.left(p).trimmed();
        bool ok = true;
        const int szam = kod.toInt(&ok);
        // An integer list also skips codes that do not parse, an empty code among them; a text
        // list takes the code as it is.
        if (szamKod && !ok)
            continue;
        Lista->Append();
        if (szamKod)
            Lista->FieldByName(QStringLiteral("kod"))->SetAsInteger(szam);
        else
            Lista->FieldByName(QStringLiteral("kod"))->SetAsString(kod);
        // Names are cut to 20 characters, the size both tax lists give their NEV field.
        Lista->FieldByName(QStringLiteral("NEV"))->SetAsString(sor.mid(p + 1).trimmed().left(20));
        Lista->Post();
    }
    Lista->First();
}

// Unfolds the four list fields of the row into Tabla[currency][area], where currency 0 is HUF and
// 1 is DEV. With "A;B" in the HUF type field, Tabla[0][1] gets the type "B" and areas 2 and 3 get
// empty types. The row is only read.
void NTAXIranyDevBetoltes(TDataSet* Sor, TNTAX_IDSZ_Tabla& Tabla)
{
    for (int dev = 0; dev < 2; ++dev) {
        const QStringList tipus = NegyErtek(Sor->FieldByName(L(IranyDevOszlopok[dev * 2].Mezo))->AsString());
        const QStringList kontir = NegyErtek(Sor->FieldByName(L(IranyDevOszlopok[dev * 2 + 1].Mezo))->AsString());
        for (int t = 0; t < 4; ++t)
            Tabla[size_t(dev)][size_t(t)] = {tipus.at(t), kontir.at(t)};
    }
}

// Adds the four per-area columns to a view and, if editors are passed, binds them to the same
// fields by position. The list must be empty or hold four editors in the order of
// IranyDevOszlopok; the check runs before the view is touched, so a wrong count adds no columns.
void NTAXIranyDevOszlopok(TcxGridDBTableView* View, const QList<TcxDBTextEdit*>& Editors, TDataSource* Source)
{
    if (!Editors.isEmpty() && Editors.size() != 4)
        throw Exception(L("Az NTAX speciális kontrollok száma nem egyezik a programban definiáltakkal!"));
    TGridColumns oszlopok;
    for (const TIranyDevOszlop& o : IranyDevOszlopok)
        oszlopok.push_back({L(o.Mezo), L(o.Felirat), L("col_") + L(o.Mezo), o.Szelesseg});
    AddGridColumns(View, oszlopok);
    for (int i = 0; i < Editors.size(); ++i) {
        Editors.at(i)->DataBinding()->SetDataSource(Source);
        Editors.at(i)->DataBinding()->SetDataField(L(IranyDevOszlopok[i].Mezo));
        Editors.at(i)->setToolTip(L(IranyDevOszlopok[i].Felirat));
    }
}

// Edits the per-area values of the given row in a modal form. On OK the row is left in edit or
// insert state with the new values and is not posted here; on cancel it is not changed. The form
// keeps a pointer to Sor, which must outlive this call.
void NTAXIranyDevSzerkesztes(TDataSet* Sor)
{
    std::unique_ptr<Tfrm_NTAX_IranyDev_Szerk, TFormDeleter> f(CreateForm<Tfrm_NTAX_IranyDev_Szerk>(nullptr));
    f->Betoltes(Sor);
    f->ShowModal();
}

void RevoCikkekMegnyitas()
{
    std::unique_ptr<Tfrm_Revo_Cikkek, TFormDeleter> f(CreateForm<Tfrm_Revo_Cikkek>(nullptr));
    f->Megnyitas();
    f->ShowModal();
}

// The form reads nothing from the table until Megnyitas runs, so that call has to come before
// ShowModal.
void VTSzMegnyitas()
{
    std::unique_ptr<TVTSzForm, TFormDeleter> f(CreateForm<TVTSzForm>(nullptr));
    f->Megnyitas();
    f->ShowModal();
}

}  // namespace VTSzRegiszter

using VTSzRegiszter::AFADefBetoltes;
using VTSzRegiszter::KulcsAFADefOpcio;
using VTSzRegiszter::KulcsSoftFeladasAktiv;
using VTSzRegiszter::MegaOraAFADefOpcio;
using VTSzRegiszter::MegaOraFeladasAktiv;
using VTSzRegiszter::NTAXAktiv;
using VTSzRegiszter::NTAXIranyDevBetoltes;
using VTSzRegiszter::NTAXIranyDevBontas;
using VTSzRegiszter::NTAXIranyDevOszlopok;
using VTSzRegiszter::NTAXIranyDevSzerkesztes;
using VTSzRegiszter::PartnerKonyvelesiFeladasAktiv;
using VTSzRegiszter::RevoCikkekMegnyitas;

// Datasets and data sources are created first because the column setup binds to them, and setupUi
// must run before that setup because it provides the grid and the buttons. The query stays closed
// here.
TVTSzForm::TVTSzForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    q_vtsz = CreateTervixQuery(this, L("select * from vtsz"), true, L("kod"));
    q_vtsz->setObjectName(L("q_vtsz"));
    ds_vtsz = new TDataSource(this);
    ds_vtsz->SetDataSet(q_vtsz);
    cds_kulcs_afa = KodNevLista(this, "cds_kulcs_afa", false, 0, 20);
    cds_megaora_afa = KodNevLista(this, "cds_megaora_afa", false, 0, 20);
    cds_navid = KodNevLista(this, "cds_navid", true, 10, 250);
    ds_kulcs_afa = new TDataSource(this);
    ds_kulcs_afa->SetDataSet(cds_kulcs_afa);
    ds_megaora_afa = new TDataSource(this);
    ds_megaora_afa->SetDataSet(cds_megaora_afa);
    ds_navid = new TDataSource(this);
    ds_navid->SetDataSet(cds_navid);
    setupUi(this);

    FoOszlopok();
    TovabbiOszlopok();

    // The record handlers: defaults, the exemption kind of a 0 % rate and
    // the change log.
    q_vtsz->AfterInsert.AddListener(std::bind_front(&TVTSzForm::on_q_vtsz_AfterInsert, this));
    q_vtsz->BeforePost.AddListener(std::bind_front(&TVTSzForm::on_q_vtsz_BeforePost, this));
    q_vtsz->AfterEdit.AddListener(std::bind_front(&TVTSzForm::on_q_vtsz_AfterEdit, this));
    q_vtsz->AfterPost.AddListener(std::bind_front(&TVTSzForm::on_q_vtsz_AfterPost, this));
    q_vtsz->BeforeDelete.AddListener(std::bind_front(&TVTSzForm::on_q_vtsz_BeforeDelete, this));
    // Logging waits until the delete has succeeded; the text was gathered in BeforeDelete, while
    // the row still existed. A failed delete thus leaves no log entry.
    q_vtsz->AfterDelete.AddListener([this](TDataSet*) { _Log(); });

    connect(b_torles, &QPushButton::clicked, this, [this] { b_torlesClick(); });
    connect(b_export, &QPushButton::clicked, this, [this] { b_exportClick(); });
    connect(b_kulcs_afadef, &QPushButton::clicked, this, [this] { b_kulcs_afadefClick(); });
    connect(b_ntax_szerk, &QPushButton::clicked, this, &TVTSzForm::on_b_ntax_szerk_clicked);
    connect(b_revo, &QPushButton::clicked, this, [] { RevoCikkekMegnyitas(); });
    connect(b_kamsa, &QPushButton::clicked, this, &TVTSzForm::on_b_kamsa_clicked);
    connect(b_bezaras, &QPushButton::clicked, this, [this] { Close(); });
    OnCloseQuery = std::bind_front(&TVTSzForm::FormCloseQuery, this);
}

// Creates the view with the basic columns and must run before TovabbiOszlopok, which appends to
// that view. Columns that do not apply to the profile are still created, just not visible.
void TVTSzForm::FoOszlopok()
{
    // Hidden by default; TovabbiOszlopok shows it again when the per-area split is in use.
    b_ntax_szerk->setVisible(false);
    const QStringList cegek = TervixCommonTools::Nyomda.CegNevekLista;
    const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
    const bool pelmos = TNyomdaProfil::Aktualis().Csalad431();
    TGridColumns oszlopok = {
        {"kod", "VTSz", L("col_kod"), 80, true, false, {}, epkText, soAscending},
        {"nev", "Megnevezés", L("col_nev"), 200},
        {"vtsz_leiras", "Leírás", L("col_vtsz_leiras"), 200},
        {"afa", "ÁFA", L("col_afa"), 50},
        {"kontir", pelmos ? L("Kontírszám - IPC") : L("Kontírszám"), L("col_kontir"), 100, !TNyomdaProfil::Aktualis().VtszKontirRejtett()},
        {"kontir2", "Kontírszám Pelmós", L("col_kontir2"), 100, pelmos},
        {"afakod", "ÁFA kód", L("col_afakod"), 70, csalad1},
        {"jogcim", "Jogcím", L("col_jogcim"), 80,
         TNyomdaProfil::Aktualis().VtszJogcim()},
        {.FieldName = L("eloleg"), .Caption = L("Előleg"), .Name = L("col_eloleg"), .Visible = csalad1, .Kind = epkCheckBox},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), ds_vtsz, oszlopok,
                                         {.Appending = true, .KeyFieldNames = L("kod"), .ColumnPrefix = L("col_")});

    for (int n = 1; n <= 3; ++n)
        NTAXCegOszlopBeallitas(n, cegek);
    if (NTAXAktiv())
        resize(width() + 320, height());
}

// Adds the columns of the active accounting integrations, then sets their lookups and the buttons
// that belong to them.
void TVTSzForm::TovabbiOszlopok()
{
    TGridColumns tovabbiak;
    // A hook that supplies the partner columns takes precedence over the built-in set below. Both
    // need the partner posting switch to be on.
    const bool partnerOszlopok = PartnerKonyvelesiFeladasAktiv() && InterfacesHooks.PartnerKontirOszlopokProc;
    if (partnerOszlopok) {
        int i = 0;
        // Widths alternate between 92 and 72, the same pattern as the ledger and tax code pairs of
        // the built-in set.
        for (const auto& [mezo, felirat] : InterfacesHooks.PartnerKontirOszlopokProc())
            tovabbiak.push_back({mezo, felirat, L("col_") + mezo, i++ % 2 == 0 ? 92 : 72});
    } else if (PartnerKonyvelesiFeladasAktiv()) {
        const char* const teruletek[3] = {"hu", "eu", "egyeb"};
        const char* const kontirNevek[3] = {"belföldi kontírszám", "EU kontírszám", "egyéb kontírszám"};
        const char* const afaNevek[3] = {"belföldi ÁFA kód", "EU  ÁFA kód", "egyéb  ÁFA kód"};
        // Two directions, three areas and two fields give twelve columns. For be = true and t = 1
        // the first field is "kd_be_kontir_eu", captioned "K. EU kontírszám [BE]", followed by
        // "kd_be_afakod_eu".
        for (const bool be : {false, true}) {
            for (int t = 0; t < 3; ++t) {
                const QString utotag = be ? L(" [BE]") : QString();
                const QString kontir = (be ? L("kd_be_kontir_") : L("kd_kontir_")) + L(teruletek[t]);
                const QString afakod = (be ? L("kd_be_afakod_") : L("kd_afakod_")) + L(teruletek[t]);
                tovabbiak.push_back({kontir, L("K. ") + L(kontirNevek[t]) + utotag, L("col_") + kontir, 92});
                tovabbiak.push_back({afakod, L("K. ") + L(afaNevek[t]) + utotag, L("col_") + afakod, 72});
            }
        }
    }
    if (KulcsSoftFeladasAktiv()) {
        tovabbiak.push_back({"kulcs_kontir", "Kulcs-Soft Kontír", L("col_kulcs_kontir"), 100});
        tovabbiak.push_back({"kulcs_afa_kontir", "Kulcs-Soft Áfa Kontír", L("col_kulcs_afa_kontir"), 100});
        tovabbiak.push_back({"kulcs_afa_kod", "Kulcs-Soft Áfa Kód", L("col_kulcs_afa_kod"), 100});
        // Shows the same field a second time: the column before it holds the raw code, while this
        // one becomes a lookup by name further down. The differing column names keep the two
        // apart, so the lookup has to be found by name and not by field.
        tovabbiak.push_back({"kulcs_afa_kod", "Kulcs-Soft ÁFA Név", L("col_kulcs_afa_nev"), 100});
    }
    if (MegaOraFeladasAktiv()) {
        tovabbiak.push_back({"konyv_kontir", "MegaOra Kontír", L("col_konyv_kontir"), 100});
        tovabbiak.push_back({"konyv_afa_kontir", "MegaOra Áfa Kontír", L("col_konyv_afa_kontir"), 100});
        tovabbiak.push_back({"konyv_afa_kod", "MegaOra Áfa Kód", L("col_konyv_afa_kod"), 100});
        tovabbiak.push_back({"konyv_afa_kod", "MegaOra ÁFA Név", L("col_konyv_afa_nev"), 100});
    }
    tovabbiak.push_back({"nav_adomentes_id", "NAV 0% Adónem", L("col_nav_adomentes_id"), 80});
    const bool revo = TNyomdaProfil::Aktualis().Csalad114();
    tovabbiak.push_back({"revo_cikkszam", "Revolution cikkszám", L("col_revo_cikkszam"), 120, revo});
    AddGridColumns(cxGrid1DBTableView1, tovabbiak);
    // The column exists only if its integration is active, so a null result is normal here. The
    // list itself is filled in Megnyitas.
    if (TcxGridDBColumn* c = cxGrid1DBTableView1->FindItemByName(L("col_kulcs_afa_nev")))
        Lookup(c, ds_kulcs_afa, L("kod"), L("NEV"));
    if (TcxGridDBColumn* c = cxGrid1DBTableView1->FindItemByName(L("col_konyv_afa_nev")))
        Lookup(c, ds_megaora_afa, L("kod"), L("NEV"));
    b_revo->setVisible(revo);
    b_kamsa->setVisible(partnerOszlopok && InterfacesHooks.PartnerCikkszamokProc);
    if (NTAXAktiv() && NTAXIranyDevBontas()) {
        // No editors are passed, so only grid columns are added; comfortable editing goes through
        // the b_ntax_szerk button.
        NTAXIranyDevOszlopok(cxGrid1DBTableView1, {}, ds_vtsz);
        b_ntax_szerk->setVisible(true);
    }
    b_kulcs_afadef->setVisible(KulcsSoftFeladasAktiv() || MegaOraFeladasAktiv());
    if (MegaOraFeladasAktiv())
        b_kulcs_afadef->setText(L("MegaOra ÁFA definíciók"));
}

// Starts a new row with a 27 % rate. The code is not yet known at this moment, so the log key is a
// fixed marker; the code typed later reaches the log through the description taken after posting.
void TVTSzForm::on_q_vtsz_AfterInsert(TDataSet* d)
{
    d->FieldByName(L("afa"))->SetAsInteger(27);
    FAllapot = L("Beszúrás");
    FKulcs = L("<<<ÚJ REKORD>>>");
}

// Keeps the exemption code in step with the rate on each post. A zero rate with no code gets
// "AAM", while a code the user chose stays; with any other rate the code is cleared, so changing 0
// to 27 drops it.
void TVTSzForm::on_q_vtsz_BeforePost(TDataSet* d)
{
    TField* nav = d->FieldByName(L("nav_adomentes_id"));
    if (d->FieldByName(L("afa"))->AsFloat() == 0) {
        if (nav->AsString().isEmpty())
            nav->SetAsString(L("AAM"));
    } else {
        nav->Clear();
    }
}

// Takes the snapshot as editing begins, before the user's changes reach the fields. Later the old
// values could no longer be read from the row.
void TVTSzForm::on_q_vtsz_AfterEdit(TDataSet* d)
{
    FAllapot = L("Módosítás");
    FKulcs = d->FieldByName(L("kod"))->AsString();
    FLeiras = _GetActRecInfo();
}

// Appends the new state to what AfterEdit stored, so one log entry of a modification holds both
// the old and the new values.
void TVTSzForm::on_q_vtsz_AfterPost(TDataSet*)
{
    FLeiras += L("\r\rÚj állapot:\r") + _GetActRecInfo();
    _Log();
}

// Key and description must be read now; by AfterDelete the query no longer stands on the deleted
// row.
void TVTSzForm::on_q_vtsz_BeforeDelete(TDataSet* d)
{
    FAllapot = L("Törlés");
    FKulcs = d->FieldByName(L("kod"))->AsString();
    FLeiras = _GetActRecInfo();
}

// Needs a current row, since the editor writes straight into the query's fields. Those changes are
// saved by a later post, at the latest by the one in FormClose.
void TVTSzForm::on_b_ntax_szerk_clicked()
{
    if (q_vtsz->Active() && !q_vtsz->IsEmpty())
        NTAXIranyDevSzerkesztes(q_vtsz);
}

void TVTSzForm::on_b_kamsa_clicked()
{
    if (InterfacesHooks.PartnerCikkszamokProc)
        InterfacesHooks.PartnerCikkszamokProc();
}

// Closing is never refused here: a pending edit is saved instead of being asked about.
void TVTSzForm::FormCloseQuery(QObject*, bool& CanClose)
{
    FormClose();
    CanClose = true;
}

TVTSzForm::~TVTSzForm() = default;

// Adds the two NTAX columns of the nth company. The first company's fields have no suffix, the
// others end in their number, as in "kontirszam_2". A column shows only if its field exists in the
// table, NTAX is on and the per-area split is off.
void TVTSzForm::NTAXCegOszlopBeallitas(int n, const QStringList& cegek)
{
    const QString utotag = n > 1 ? L("_") + QString::number(n) : QString();
    const bool tobbCeg = TervixCommonTools::Nyomda.SzamlaTobbCeg;
    const struct {
        const char *Mezo, *Felirat;
    } par[2] = {{"kontirszam", "NTAX Kontírszámok"}, {"ntax_afakod", "NTAX ÁFA típus kód"}};
    for (const auto& p : par) {
        const QString mezo = L(p.Mezo) + utotag;
        bool lathato = TervixQuery::FieldExists(L("vtsz"), mezo) && NTAXAktiv() && !NTAXIranyDevBontas();
        QString felirat = L(p.Felirat);
        if (tobbCeg) {
            // With several companies, a number beyond the name list hides the column. This test
            // also guards the cegek.at(n - 1) below.
            if (cegek.size() < n)
                lathato = false;
            else {
                const QString nev = cegek.at(n - 1);
                // Names longer than 13 characters are cut to 10 plus three dots, so the shown name
                // never exceeds 13 characters.
                felirat += L(" (") + (nev.size() > 13 ? nev.left(10) + L("...") : nev) + L(")");
            }
        } else if (n > 1) {
            // With a single company only the columns without a suffix remain.
            lathato = false;
        }
        TGridColumn c{mezo, felirat, L("col_") + mezo, 0, lathato};
        AddGridColumns(cxGrid1DBTableView1, {c});
    }
}

// Loads the lookup lists and then reopens the query, so the names are ready when the rows appear.
// It can be called again, because the lists are emptied before they are filled.
void TVTSzForm::Megnyitas()
{
    if (KulcsSoftFeladasAktiv())
        AFADefBetoltes(L(KulcsAFADefOpcio), cds_kulcs_afa);
    if (MegaOraFeladasAktiv())
        AFADefBetoltes(L(MegaOraAFADefOpcio), cds_megaora_afa);
    cds_navid->EmptyDataSet();
    // Both the data module and its dataset may be null; the list then simply stays empty.
    if (TDataSet* kodok = dmKonstansok::KonstansData ? dmKonstansok::KonstansData->NAVAdomentes : nullptr) {
        for (kodok->First(); !kodok->Eof(); kodok->Next()) {
            cds_navid->Append();
            // The cuts to 10 and 250 match the field sizes given to cds_navid in the constructor.
            cds_navid->FieldByName(L("kod"))->SetAsString(kodok->FieldByName(L("NavID"))->AsString().left(10));
            cds_navid->FieldByName(L("NEV"))->SetAsString(kodok->FieldByName(L("Megnevezes"))->AsString().left(250));
            cds_navid->Post();
        }
    }
    // With an empty list the column keeps its plain editor, so the stored code remains readable
    // and can be typed in.
    if (!cds_navid->IsEmpty())
        if (TcxGridDBColumn* c = cxGrid1DBTableView1->FindItemByName(L("col_nav_adomentes_id")))
            Lookup(c, ds_navid, L("kod"), L("NEV"));
    q_vtsz->Close();
    q_vtsz->Open();
    // Asked after opening the query. If it cannot be modified, the grid is made read-only as well.
    if (!q_vtsz->CanModify())
        cxGrid1DBTableView1->OptionsData.Editing = false;
}

// Describes the current row as "caption: value" lines separated by carriage returns, following the
// grid's columns. A new grid column therefore also appears in the log text.
QString TVTSzForm::_GetActRecInfo() const
{
    QStringList sorok;
    for (int i = 0; i < cxGrid1DBTableView1->ColumnCount(); ++i) {
        const TcxGridDBColumn* c = cxGrid1DBTableView1->Columns(i);
        // A column may name a field the table does not have, such as a further company's hidden
        // NTAX field; those are left out.
        const TField* f = q_vtsz->FindField(c->DataBinding.FieldName);
        if (f)
            sorok << c->Caption() + L(": ") + f->DisplayText();
    }
    return sorok.join(QLatin1Char('\r')).trimmed();
}

// Writes an entry only for Csalad1 profiles, using the action, key and description the record
// handlers have gathered. Key and description are emptied afterwards so that they do not run into
// the next entry; the action is set anew by the insert, edit and delete handlers.
void TVTSzForm::_Log()
{
    if (!TNyomdaProfil::Aktualis().Csalad1())
        return;
    Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, L("VTSZ_MODOSITAS"), FKulcs,
                                                    FAllapot + L("\r") + FLeiras);
    FKulcs.clear();
    FLeiras.clear();
}

void TVTSzForm::b_torlesClick()
{
    if (!q_vtsz->Active() || q_vtsz->IsEmpty() || !q_vtsz->CanModify())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a VTSZ-t?"), -1, nullptr, false, 48))
        return;
    try {
        q_vtsz->Delete();
    } catch (const Exception& e) {
        // A code still in use stays; the failure is only logged.
        TervixNaplo::NaplozHiba(L("VTSZ törlési hiba: ") + e.Message());
        // Returns the query to browsing if the failed delete left it in another state, so the user
        // can go on working in the grid.
        if (q_vtsz->State() != dsBrowse)
            q_vtsz->Cancel();
    }
}

void TVTSzForm::b_exportClick()
{
    QString fajl;
    TervixUtils::ExportHTMLFajlba(q_vtsz, true, fajl);
}

// Opens the definition editor of each active integration whose hook is set. A list is reloaded
// only when its editor returns true.
void TVTSzForm::b_kulcs_afadefClick()
{
    if (KulcsSoftFeladasAktiv() && InvoicingHooks.KulcsAFADefSzerkesztesProc && InvoicingHooks.KulcsAFADefSzerkesztesProc())
        AFADefBetoltes(L(KulcsAFADefOpcio), cds_kulcs_afa);
    if (MegaOraFeladasAktiv() && InvoicingHooks.MegaOraAFADefSzerkesztesProc && InvoicingHooks.MegaOraAFADefSzerkesztesProc())
        AFADefBetoltes(L(MegaOraAFADefOpcio), cds_megaora_afa);
}

// Saves the row still being edited or inserted. The post runs the same handlers as any other, so
// the exemption code is adjusted and the change is logged here too.
void TVTSzForm::FormClose()
{
    if (q_vtsz->State() == dsEdit || q_vtsz->State() == dsInsert)
        q_vtsz->Post();
}

// Shows the values in an in-memory table instead of the row itself, so nothing reaches the row
// before OK. Appending and deleting are off because saving relies on the fixed number and order of
// the rows.
Tfrm_NTAX_IranyDev_Szerk::Tfrm_NTAX_IranyDev_Szerk(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    cds_ertekek = new TClientDataSet(this);
    cds_ertekek->setObjectName(L("cds_ertekek"));
    cds_ertekek->FieldDefs().Add(L("megnevezes"), ftString, 100);
    cds_ertekek->FieldDefs().Add(L("ertek"), ftString, 400);
    cds_ertekek->CreateDataSet();
    ds_ertekek = new TDataSource(this);
    ds_ertekek->SetDataSet(cds_ertekek);
    setupUi(this);
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), ds_ertekek,
                                         {{"megnevezes", "Megnevezés", L("col_megnevezes"), 300, true, true},
                                          {"ertek", "Érték", L("col_ertek"), 300}},
                                         {.Appending = false, .Deleting = false, .ColumnPrefix = L("col_")});
    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    b_megsem->SetModalResult(mrCancel);
}

Tfrm_NTAX_IranyDev_Szerk::~Tfrm_NTAX_IranyDev_Szerk() = default;

// Fills the sixteen rows: for each currency the four areas, and for each area the type before the
// ledger codes. b_okClick counts on exactly this order. The row pointer is kept for saving and is
// not owned.
void Tfrm_NTAX_IranyDev_Szerk::Betoltes(TDataSet* Sor)
{
    FSor = Sor;
    TNTAX_IDSZ_Tabla t;
    NTAXIranyDevBetoltes(Sor, t);
    cds_ertekek->EmptyDataSet();
    for (int dev = 0; dev < 2; ++dev) {
        const QString jel = dev == 0 ? L("[HUF] ") : L("[DEV] ");
        for (int ter = 0; ter < 4; ++ter) {
            for (int k = 0; k < 2; ++k) {
                cds_ertekek->Append();
                cds_ertekek->FieldByName(L("megnevezes"))
                    ->SetAsString((k == 0 ? L("ÁFA kód - ") : L("Kontírszámok - ")) + jel + L(Teruletek[ter]));
                const TNTAX_IDSZ_Rekord& r = t[size_t(dev)][size_t(ter)];
                cds_ertekek->FieldByName(L("ertek"))->SetAsString(k == 0 ? r.Tipus_Kod : r.Kontirszamok);
                cds_ertekek->Post();
            }
        }
    }
    cds_ertekek->First();
}

// Folds the rows back into the four fields. With no target row, or a row count other than sixteen,
// nothing is written, but the form still closes with OK.
void Tfrm_NTAX_IranyDev_Szerk::b_okClick()
{
    // Ends an edit still open in the grid before the rows are walked from the start.
    if (cds_ertekek->State() == dsEdit)
        cds_ertekek->Post();
    QStringList ertekek;
    cds_ertekek->First();
    while (!cds_ertekek->Eof()) {
        ertekek << cds_ertekek->FieldByName(L("ertek"))->AsString().trimmed();
        cds_ertekek->Next();
    }
    if (FSor && ertekek.size() == 16) {
        // A row already being edited or inserted keeps its state and its other unsaved changes.
        if (FSor->State() != dsEdit && FSor->State() != dsInsert)
            FSor->Edit();
        // Rows come per currency and area as type, ledger codes.
        for (int dev = 0; dev < 2; ++dev) {
            QStringList tipus, kontir;
            for (int ter = 0; ter < 4; ++ter) {
                // Eight rows per currency and two per area: DEV (1) and area 2 give 8 + 4 = 12 for
                // the type and 13 for the ledger codes. Empty values are joined as well, so the
                // positions hold: a single type in area 1 is stored as ";X;;".
                tipus << ertekek.at(dev * 8 + ter * 2);
                kontir << ertekek.at(dev * 8 + ter * 2 + 1);
            }
            FSor->FieldByName(L(IranyDevOszlopok[dev * 2].Mezo))->SetAsString(tipus.join(QLatin1Char(';')));
            FSor->FieldByName(L(IranyDevOszlopok[dev * 2 + 1].Mezo))->SetAsString(kontir.join(QLatin1Char(';')));
        }
    }
    SetModalResult(mrOk);
}

Tfrm_Revo_Cikkek::Tfrm_Revo_Cikkek(QObject* AOwner) : Tfrm_Revo_Cikkek(AOwner, L("revo_cikkszamok"), QString()) {}

// Edits a table of item numbers; the table needs a "cikkszam" column, which serves as key, sort
// order and only grid column. The table name goes into the SQL as a quoted identifier, since a
// name cannot be passed as a parameter. An empty title keeps the form's own.
Tfrm_Revo_Cikkek::Tfrm_Revo_Cikkek(QObject* AOwner, const QString& Tabla, const QString& Cim)
    : TTervixDevExForm(AOwner)
{
    q_revo = CreateTervixQuery(this, L("select * from ") + TPgConnection::QuoteIdent(Tabla) + L(" order by cikkszam"), true,
                               L("cikkszam"));
    q_revo->setObjectName(L("q_revo"));
    ds_revo = new TDataSource(this);
    ds_revo->SetDataSet(q_revo);
    setupUi(this);
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), ds_revo, {{"cikkszam", "Cikkszám", L("col_cikkszam"), 200}},
                                         {.Appending = true, .KeyFieldNames = L("cikkszam"), .ColumnPrefix = L("col_")});
    connect(b_bezaras, &QPushButton::clicked, this, [this] { b_bezarasClick(); });
    if (!Cim.isEmpty())
        setWindowTitle(Cim);
}

Tfrm_Revo_Cikkek::~Tfrm_Revo_Cikkek() = default;

void Tfrm_Revo_Cikkek::Megnyitas()
{
    q_revo->Close();
    q_revo->Open();
}

// Saves a pending row before closing. The modal result says nothing about that: it is mrCancel
// even after a successful post.
void Tfrm_Revo_Cikkek::b_bezarasClick()
{
    if (q_revo->State() == dsEdit || q_revo->State() == dsInsert)
        q_revo->Post();
    SetModalResult(mrCancel);
}
