/*
 * Opens, edits and views one cliché set in a modal dialog and does the arithmetic and cliché row
 * operations behind it. The functions in UjKliseSet create the form through Szerkeszto, which
 * loads the set, and then append, edit or lock the record before ShowModal. The form's constructor
 * wires queries, calculated fields, combos and grid, while the cliché list is loaded only in
 * showEvent, when the set already has its key. The set's own fields are posted by the caller after
 * OK; the cliché rows are written at once by the button handlers, which then reload the list
 * through KlisekNyitas.
 */
#include "production/cliches/ujkliseset.h"

#include "communication/events/autolog.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "partners/partner.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "production/cliches/iccprofil.h"
#include "production/cliches/klisesetimport.h"
#include "production/cliches/parflxgepek.h"
#include "production/cliches/ujsetklise.h"
#include "production/tools/stanclista.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QRegularExpression>

#include <cmath>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;

// Truncates towards zero after nudging by 0.01 away from it.
double TruncEltolva(double v) { return v >= 0 ? std::trunc(v + 0.01) : std::trunc(v - 0.01); }

}  // namespace

namespace UjKliseSet {

double KliseHosszFogbol(int Fog) { return Fog * FogOsztas; }

// The nudge of 0.01 absorbs floating point error: a length made by KliseHosszFogbol for 57 teeth
// may divide back to 56.9999999, which a plain truncation would turn into 56. A length between two
// teeth gives the lower count.
int FogKliseHosszbol(double KliseY) { return int(std::trunc(KliseY / FogOsztas + 0.01)); }

double Felepitmeny(double Lemez, double Alap) { return Lemez + Alap; }

std::optional<double> Torzitas(double KliseY, double Lemez, double Alap)
{
    if (KliseY <= 0)
        return std::nullopt;
    // Scaling by 1000 before the cut and dividing after it keeps three decimals, truncated and not
    // rounded; TruncEltolva keeps a value such as 980.9999999 from dropping to 980.
    return TruncEltolva((KliseY - (Lemez - Alap) * 2 * M_PI) / KliseY * 1000) / 1000;
}

// The space left in each of Prod equal divisions of the length, rounded up to three decimals: 400
// / 3 - 130 = 3.3333 gives 3.334. It turns negative when X is larger than the division, and is
// empty when either divisor or length is not positive.
std::optional<double> Gap(double KliseY, int Prod, double X)
{
    if (Prod <= 0 || KliseY <= 0)
        return std::nullopt;
    return std::ceil((KliseY / Prod - X) * 1000) / 1000;
}

// Text is compared exactly, numbers only by their whole part: 100.9 against 100.2 counts as equal,
// 99.9 against 100.1 as different.
bool KliseElter(const QVariant& Ertek, const QVariant& SetErtek, bool Szoveg)
{
    if (Szoveg)
        return Ertek.toString() != SetErtek.toString();
    return int(Ertek.toDouble()) != int(SetErtek.toDouble());
}

// The 19 is the record type of sets in the event log; the history button reads the log with the
// same number, so the two must change together.
void AllapotNaplo(int SetKod, int Allapot) { TervixCommonTools::AutologBeirasAktUser(19, SetKod, Allapot); }

namespace {

// Returns the form unshown with Kliseset open on Kod. A key that matches no row leaves the query
// open and empty, which the callers test with IsEmpty, or use for an append by passing -1.
std::unique_ptr<TUjKliseSetForm, TFormDeleter> Szerkeszto(int Kod)
{
    std::unique_ptr<TUjKliseSetForm, TFormDeleter> f(CreateForm<TUjKliseSetForm>(nullptr));
    f->Kliseset->Close();
    f->Kliseset->ParamByName(L("kod"))->SetAsInteger(Kod);
    f->Kliseset->Open();
    return f;
}

}  // namespace

// Kod is written only on success; on false it keeps the caller's value. Tag is optional and only
// supplies starting values that the user can still change in the dialog.
bool Uj_Kliseset(int& Kod, int Partner, TDataSet* Tag)
{
    // The partner is settled before the transaction starts, so giving up here leaves nothing to
    // undo.
    if (Partner <= 0 && !Partner::PartnerValasztoMegnyitas(Partner, nullptr))
        return false;
    // The clichés added in the editor carry the new set's key: they are
    // written in this transaction with the set, or not at all.
    TPgTransaction tr(GlobalPgConnection);
    auto f = Szerkeszto(-1);
    TDataSet* s = f->Kliseset;
    s->Append();
    F(s, "kset_x_ins_user")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(s, "kset_partner")->SetAsInteger(Partner);
    F(s, "kset_allapot")->SetAsInteger(0);
    if (Tag) {
        // A source field that Tag lacks is skipped, so datasets with only some of these columns
        // can be passed.
        const auto at = [&](const char* cel, const char* forras) {
            if (TField* t = Tag->FindField(QString::fromLatin1(forras)))
                F(s, cel)->SetAsFloat(t->AsFloat());
        };
        at("kset_palya", "palya");
        // The record is in insert state here, so this assignment also fires the OnChange handler
        // of kset_klisey, which fills kset_fog from a positive length.
        at("kset_klisey", "henger");
        at("kset_x", "meretx");
        at("kset_y", "merety");
        at("kset_prod", "prody");
        at("kset_palyakoz", "palyakoz");
    }
    if (f->ShowModal() != mrOk) {
        // The key has to be read before Cancel, which discards the appended record that holds it.
        const int kod = F(s, "kset_kod")->AsInteger();
        s->Cancel();
        TervixQuery::ExecSQLParams(L("delete from klise where klis_klisesetkod=:kod"), {L("kod")}, {kod});
        tr.Rollback();
        return false;
    }
    Kod = F(s, "kset_kod")->AsInteger();
    s->Post();
    // The log starts with state 0 even when the user picked another one in the dialog: a set saved
    // in state 3 gets the two entries 0 and 3, a set left at 0 gets one.
    AllapotNaplo(Kod, 0);
    const int allapot = F(s, "kset_allapot")->AsInteger();
    if (allapot != 0)
        AllapotNaplo(Kod, allapot);
    tr.Commit();
    return true;
}

// No transaction is opened here, unlike for a new set: Cancel takes back the set's own fields, but
// clichés copied, deleted or added from a template in the dialog stay as they were written.
bool Kliseset_Szerkesztes(int Kod)
{
    auto f = Szerkeszto(Kod);
    TDataSet* s = f->Kliseset;
    if (s->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A garnitúra nem található!"));
        return false;
    }
    // The state is remembered before editing so that only a real change is logged: 2 to 5 writes
    // an entry for 5, 2 to 2 writes none.
    const int regi = F(s, "kset_allapot")->AsInteger();
    s->Edit();
    if (f->ShowModal() != mrOk) {
        s->Cancel();
        return false;
    }
    s->Post();
    const int uj = F(s, "kset_allapot")->AsInteger();
    if (uj != regi)
        AllapotNaplo(Kod, uj);
    return true;
}

// Users holding right 2024 get the full editor and its result. For the others the dialog is
// read-only and the answer is false even after OK, as the set's record was not changed.
bool Kliseset_Megtekintes(int Kod)
{
    if (GuiDatamodule::JogEllenorzes(2024))
        return Kliseset_Szerkesztes(Kod);
    auto f = Szerkeszto(Kod);
    if (f->Kliseset->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A garnitúra nem található!"));
        return false;
    }
    // The read-only flag is set while the query is closed; the reopening reuses the kod parameter
    // that Szerkeszto has set.
    f->Kliseset->Close();
    f->Kliseset->SetReadOnly(true);
    f->Kliseset->Open();
    f->CsakOlvashato();
    f->ShowModal();
    return false;
}

// The row stays in the table: it is marked inactive with the user and the time. Klisek itself is
// not refreshed, so the caller has to reload it when true comes back.
bool KliseTorles(TDataSet* Klisek)
{
    if (!Klisek->Active() || Klisek->IsEmpty())
        return false;
    const QString kerdes = F(Klisek, "masholvan")->AsBoolean()
                               ? L("A klisét másik garnitúránál használja! Valóban törli a klisét?")
                               : L("Valóban töröltnek állítja a kijelölt klisét?");
    if (!frmTervixMsgDialog::TervixQuestion(kerdes))
        return false;
    TervixQuery::ExecSQLParams(
        L("update klise set klis_x_aktiv=false, klis_x_del_user=:user, klis_x_del_date=now() where klis_kod=:kod"),
        {L("user"), L("kod")}, {TervixCommonTools::AktUserKod, F(Klisek, "klis_kod")->AsInteger()});
    return true;
}

// Copies the current row of the list into the same set and returns the new key, or -1 when there
// is no current row. The copy is stored at once, before anyone edits it.
int KliseMasolas(TDataSet* Klisek)
{
    if (!Klisek->Active() || Klisek->IsEmpty())
        return -1;
    // The condition "where false" fetches the table's columns without rows, as the query serves
    // only for the insert; the key comes from the sequence.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from klise where false"), true,
                                                      L("klis_kod"), L("klise_klis_kod_seq")));
    q->Open();
    q->Append();
    F(q.get(), "klis_klisesetkod")->SetAsInteger(F(Klisek, "klis_klisesetkod")->AsInteger());
    // The values come from the view's columns x, y, racs and so on, not from klis_ fields, so the
    // copy receives what the list shows.
    F(q.get(), "klis_x")->SetAsFloat(F(Klisek, "x")->AsFloat());
    F(q.get(), "klis_y")->SetAsFloat(F(Klisek, "y")->AsFloat());
    F(q.get(), "klis_felepitmeny")->SetAsFloat(F(Klisek, "felepitmeny")->AsFloat());
    F(q.get(), "klis_torzitas")->SetAsFloat(F(Klisek, "torzitas")->AsFloat());
    F(q.get(), "klis_racs")->SetAsString(F(Klisek, "racs")->AsString());
    F(q.get(), "klis_masikset")->SetAsBoolean(F(Klisek, "klis_masikset")->AsBoolean());
    F(q.get(), "klis_masikkod")->SetAsInteger(F(Klisek, "klis_masikkod")->AsInteger());
    // An imported cliché is copied with its reference klis_masikkod but without name and note;
    // those are stored only for the set's own clichés.
    if (!F(Klisek, "klis_masikset")->AsBoolean()) {
        F(q.get(), "klis_nev")->SetAsString(F(Klisek, "nev")->AsString());
        F(q.get(), "klis_megjegyzes")->SetAsString(F(Klisek, "megjegyzes")->AsString());
    }
    F(q.get(), "klis_x_ins_user")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(q.get(), "klis_x_ins_date")->SetAsDateTime(TervixQuery::GetServerTime());
    q->Post();
    return F(q.get(), "klis_kod")->AsInteger();
}

// Adds one cliché per non-blank line of the machine type's template and returns how many were
// added. An inactive or unknown machine type, or one that belongs to a partner, gives 0 and writes
// nothing.
int SablonKlisek(int SetKod, int GepTipus)
{
    QVariant nevek, foto;
    const QString sql = L("select pfg_sablonklise, pfg_sablonfoto from parflxgep"
                          " where pfg_kod=:kod and pfg_partner=-1 and pfg_x_aktiv");
    if (!TervixQuery::SQLHasRows(sql, {L("kod")}, {GepTipus}))
        return 0;
    TervixQuery::GetSQLValue(sql, {L("kod")}, {GepTipus}, L("pfg_sablonklise"), nevek);
    TervixQuery::GetSQLValue(sql, {L("kod")}, {GepTipus}, L("pfg_sablonfoto"), foto);
    QStringList sorok;
    // Blank lines are dropped before counting, so they do not use up a photo mark. Names are
    // stored untrimmed, as the trimming only serves the test.
    for (const QString& s : nevek.toString().split(QRegularExpression(L("\r\n|\n|\r"))))
        if (!s.trimmed().isEmpty())
            sorok << s;
    // The template button also works while a new set is being entered, when Uj_Kliseset already
    // holds a transaction open; the savepoint mode lets this one nest in it. A failing insert then
    // does not leave half a template behind.
    TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::SavepointIfOpen);
    // The first pfg_sablonfoto clichés get klis_fotojeles: with names A, B, C and the value 2, A
    // and B are marked and C is not.
    for (int i = 0; i < sorok.size(); ++i)
        TervixQuery::ExecSQLParams(L("insert into klise (klis_nev, klis_klisesetkod, klis_x_ins_user, klis_fotojeles)"
                                     " values (:nev, :set, :user, :foto)"),
                                   {L("nev"), L("set"), L("user"), L("foto")},
                                   {sorok[i], SetKod, TervixCommonTools::AktUserKod, i < foto.toInt()});
    tr.Commit();
    return int(sorok.size());
}

}  // namespace UjKliseSet

// ---------------------------------------------------------------------------

namespace {

// A code list in memory for a lookup combo (kod text, nev).
TClientDataSet* KodLista(QObject* Owner, const QList<std::pair<QString, QString>>& Sorok)
{
    auto* d = new TClientDataSet(Owner);
    d->FieldDefs().Add(L("kod"), ftString, 10);
    d->FieldDefs().Add(L("nev"), ftString, 50);
    d->CreateDataSet();
    for (const auto& [kod, nev] : Sorok) {
        d->Append();
        F(d, "kod")->SetAsString(kod);
        F(d, "nev")->SetAsString(nev);
        d->Post();
    }
    return d;
}

void LookupBeallitas(TcxLookupComboBox* c, TDataSource* Forras, const QString& Kulcs, const QString& Lista)
{
    c->SetListSource(Forras);
    c->SetKeyFieldNames(Kulcs);
    c->SetListFieldNames(Lista);
}

}  // namespace

TUjKliseSetForm::TUjKliseSetForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Kliseset = CreateTervixQuery(this, L("select * from kliseset where kset_kod=:kod"), true, L("kset_kod"),
                                 L("kliseset_kset_kod_seq"));
    Kliseset->SetDefaultValues(true);
    // The fields are created while the query is still closed, because the calculated fields and
    // the OnChange handlers below need them before Szerkeszto opens the set.
    Kliseset->AddAllFields();
    Kliseset->AddCalcField(L("gap"), TFloatField::Create, 0);
    Kliseset->AddCalcField(L("kepszam"), TIntegerField::Create, 0);
    Kliseset->AddCalcField(L("felepitmeny"), TFloatField::Create, 0);
    Kliseset->AddCalcField(L("torzitas"), TFloatField::Create, 0);
    Kliseset->OnCalcFields = [this](TDataSet* d) { Szamitas(d); };
    // Teeth and cliché length follow each other while the set is edited.
    F(Kliseset, "kset_klisey")->OnChange = [this](TField* f) {
        // FSzinkron stops the two handlers from calling each other. Without it a typed length of
        // 2.5 * FogOsztas would set 2 teeth, and the tooth handler would then overwrite the length
        // with 2 * FogOsztas. The state test keeps the handler to edits and inserts.
        if (FSzinkron || (Kliseset->State() != dsEdit && Kliseset->State() != dsInsert) || f->AsFloat() <= 0)
            return;
        FSzinkron = true;
        F(Kliseset, "kset_fog")->SetAsInteger(UjKliseSet::FogKliseHosszbol(f->AsFloat()));
        FSzinkron = false;
    };
    F(Kliseset, "kset_fog")->OnChange = [this](TField* f) {
        if (FSzinkron || (Kliseset->State() != dsEdit && Kliseset->State() != dsInsert) || f->AsInteger() < 1)
            return;
        FSzinkron = true;
        F(Kliseset, "kset_klisey")->SetAsFloat(UjKliseSet::KliseHosszFogbol(f->AsInteger()));
        FSzinkron = false;
    };
    // Left closed here, since the set has no key yet; KlisekNyitas supplies the parameter. The
    // order by klis_kod is what puts the newest cliché last.
    Klisek = CreateTervixQuery(this, L("select * from v_klise where klis_klisesetkod=:kod order by klis_kod"));
    Gepek = CreateTervixQuery(this, L("select parflxgep.*\nfrom parflxgep\nwhere pfg_partner=-1 and pfg_x_aktiv= true "
                                      "\norder by pfg_kod"));
    // The left join keeps profiles without a machine type in the list; BezarasEllenorzes accepts
    // those with any machine.
    Profilok = CreateTervixQuery(this, L("select iccprofil.*, parflxgep.pfg_nev as gepnev from iccprofil \n"
                                         "left join parflxgep on pfg_kod=icc_gepkod\n"
                                         "where icc_x_aktiv = true order by icc_kod"));
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsKliseset = forras("dsKliseset", Kliseset);
    dsKlisek = forras("dsKlisek", Klisek);
    dsGepek = forras("dsGepek", Gepek);
    dsProfilok = forras("dsProfilok", Profilok);
    auto* partnerek = CreateTervixQuery(this, L("select code, company from partner order by company"));
    partnerek->Open();
    Gepek->Open();
    Profilok->Open();

    // The widgets exist only from this call on, so everything that touches a button, an edit or a
    // combo has to follow it.
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(edKod), static_cast<TcxCustomEdit*>(edGepAlap),
                             static_cast<TcxCustomEdit*>(edGepMax), static_cast<TcxCustomEdit*>(edGepLemez),
                             static_cast<TcxCustomEdit*>(edGap), static_cast<TcxCustomEdit*>(edKepszam),
                             static_cast<TcxCustomEdit*>(edFelepitmeny), static_cast<TcxCustomEdit*>(edTorzitas)})
        e->SetReadOnly(true);
    // This has to come after Gepek is opened, when its fields exist; a missing or non-numeric
    // field is simply passed over.
    for (const char* n : {"pfg_ragvastagsag", "pfg_maxszel", "pfg_klisevastagsag"})
        if (auto* nf = qobject_cast<TNumericField*>(Gepek->FindField(QString::fromLatin1(n))))
            nf->SetDisplayFormat(L("# ### ##0.##"));

    LookupBeallitas(cbPartner, forras("dsPartnerek", partnerek), L("code"), L("company"));
    LookupBeallitas(cbGeptipus, dsGepek, L("pfg_kod"), L("pfg_nev"));
    LookupBeallitas(cbProfil, dsProfilok, L("icc_kod"), L("icc_nev;gepnev"));
    cbProfil->SetColumnCaption(0, L("Megnevezés"));
    cbProfil->SetColumnCaption(1, L("Gép típus"));
    // Without the global dictionary or its entry for set states the combo is left with no list and
    // the form still opens.
    if (TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar())
        if (TDataSource* a = sz->GetSzotarDS(L("klisesetallapot"), this))
            LookupBeallitas(cbAllapot, a, L("kod"), L("nev"));
    QList<std::pair<QString, QString>> tek{{QString(), L("??")}};
    for (int i = 1; i <= 8; ++i)
        tek.append({L("A%1").arg(i), L("A%1").arg(i)});
    LookupBeallitas(cbTekmod, forras("dsTekmod", KodLista(this, tek)), L("kod"), L("nev"));
    LookupBeallitas(cbFotojel,
                    forras("dsFotojel", KodLista(this, {{L("B"), L("Bal")},
                                                        {L("J"), L("Jobb")},
                                                        {L("BJ"), L("Mind")},
                                                        {L("K"), L("Közép")},
                                                        {QString(), L("Nincs")},
                                                        {L("-"), L("Nincs megadva")}})),
                    L("kod"), L("nev"));
    // The machine type's thicknesses beside the combo follow the set.
    dsKliseset->OnDataChange = [this](TDataSource*, TField*) {
        if (SetKod() > 0 && Gepek->Active())
            Gepek->Locate(L("pfg_kod"), F(Kliseset, "kset_geptipus")->AsInteger());
    };

    // The last three columns carry the set's own x, y and racs in every row; the style handler
    // below finds them by field name to compare with the cliché's values, so they must stay in the
    // view.
    const TGridColumns tvKlisekOszlopok = {
        {"nev", "Megnevezés"}, {"megjegyzes", "Megjegyzés"}, {"x", "X"}, {"y", "Y"}, {"racs", "Rács"},
        {"klis_fotojeles", "Fotójel"}, {"klis_masikset", "Importált"}, {"masiksetkod", "Import garn. szám"},
        {"masholvan", "Másik garnitúránál"}, {"kset_x", "", {}, 0, false}, {"kset_y", "", {}, 0, false},
        {"kset_racs", "", {}, 0, false}};
    tvKlisek = CreateGridView(cxGrid1, L("tvKlisek"), dsKlisek, tvKlisekOszlopok, {.ColumnPrefix = L("col_")});
    tvKlisek->SetColumnsCustomized(true);
    kxdevextools::SetGridViewReadOnly(tvKlisek);
    FBold = new TcxStyle(this);
    FBold->Font.setBold(true);
    FBold->HasFont = true;
    // Shows in bold a cliché value that differs from the set's: with kset_x 100 an x of 102 is
    // bold, while 100.4 is not, because KliseElter compares whole parts. Only racs is compared as
    // text.
    tvKlisek->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                         TcxStyle*& st) {
        if (!c || !r.IsData())
            return;
        const QString m = c->DataBinding.FieldName.toLower();
        const char* set = m == L("x") ? "kset_x" : m == L("y") ? "kset_y" : m == L("racs") ? "kset_racs" : nullptr;
        if (!set)
            return;
        TcxGridDBColumn* sc = v->GetColumnByFieldName(QString::fromLatin1(set));
        if (sc && UjKliseSet::KliseElter(r.Values(c->Index()), r.Values(sc->Index()), m == L("racs")))
            st = FBold;
    };
    tvKlisek->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& h) {
        h = true;
        ModositasClick();
    };

    connect(btnUjKlise, &QPushButton::clicked, this, [this] { UjKliseClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnImportalas, &QPushButton::clicked, this, [this] { ImportalasClick(); });
    connect(btnSablon, &QPushButton::clicked, this, [this] { SablonClick(); });
    connect(btnTortenet, &QPushButton::clicked, this, [this] { Autolog::AutologMegjelenitese(19, SetKod()); });
    connect(btnTaskak, &QPushButton::clicked, this, [this] { StancLista::KlisesetTaskak(SetKod()); });
    connect(btnProgramban, &QPushButton::clicked, this, [this] { StancLista::KlisesetProgramban(SetKod()); });
    // The machine types may have changed in their own window, so the lookup is reloaded with its
    // position kept by key; the profile button does the same.
    connect(btnGepTorzs, &QPushButton::clicked, this, [this] {
        ParflxGepek::GeptipusokMegnyitas();
        TervixUtils::FrissitesKulcsPozicioval(Gepek, QStringLiteral("pfg_kod"));
    });
    connect(btnProfilTorzs, &QPushButton::clicked, this, [this] {
        ICCProfil::SzinprofilokMegnyitas();
        TervixUtils::FrissitesKulcsPozicioval(Profilok, QStringLiteral("icc_kod"));
    });
}

TUjKliseSetForm::~TUjKliseSetForm()
{
    // The datasets and their sources are all children of the form and are destroyed after this
    // body, the datasets partly first. Unhooking the sources here keeps them from pointing at a
    // dataset that is already gone.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

// The answer -1 means that there is no set to attach clichés to. IsEmpty alone would not do for
// the test, as an appended record is not posted yet.
int TUjKliseSetForm::SetKod() const
{
    // A new set has its key from the append on.
    if (!Kliseset->Active() || (Kliseset->IsEmpty() && Kliseset->State() != dsInsert))
        return -1;
    TField* k = F(Kliseset, "kset_kod");
    return k->IsNull() ? -1 : k->AsInteger();
}

// Runs as the OnCalcFields handler of Kliseset. When Torzitas or Gap has no result the field is
// not assigned, so no misleading zero is written. The count is a product: kset_palya 4 and
// kset_prod 3 give 12.
void TUjKliseSetForm::Szamitas(TDataSet* d)
{
    const double klisey = F(d, "kset_klisey")->AsFloat();
    const double lemez = F(d, "kset_klisevastagsag")->AsFloat();
    const double alap = F(d, "kset_ragvastagsag")->AsFloat();
    F(d, "felepitmeny")->SetAsFloat(UjKliseSet::Felepitmeny(lemez, alap));
    if (const auto t = UjKliseSet::Torzitas(klisey, lemez, alap))
        F(d, "torzitas")->SetAsFloat(*t);
    if (const auto g = UjKliseSet::Gap(klisey, F(d, "kset_prod")->AsInteger(), F(d, "kset_x")->AsFloat()))
        F(d, "gap")->SetAsFloat(*g);
    F(d, "kepszam")->SetAsInteger(F(d, "kset_palya")->AsInteger() * F(d, "kset_prod")->AsInteger());
}

// Cancel is hidden together with the editing buttons, which leaves OK to close the window;
// history, tasks and programme stay available.
void TUjKliseSetForm::CsakOlvashato()
{
    for (TButton* b : {btnUjKlise, btnModositas, btnTorles, btnMasolas, btnImportalas, btnSablon, btnMegsem,
                       btnGepTorzs, btnProfilTorzs})
        b->setVisible(false);
    cbTekmod->setEnabled(false);
    cbFotojel->setEnabled(false);
}

// Reloads the list and chooses the current row: the last one when Utolso is set, otherwise Kod,
// and without a Kod the row that was current before.
void TUjKliseSetForm::KlisekNyitas(int Kod, bool Utolso)
{
    // The current key has to be taken before Close, after which the row is no longer readable.
    if (Kod < 0 && !Utolso && Klisek->Active() && !Klisek->IsEmpty())
        Kod = F(Klisek, "klis_kod")->AsInteger();
    Klisek->Close();
    Klisek->ParamByName(L("kod"))->SetAsInteger(SetKod());
    Klisek->Open();
    if (Utolso)
        Klisek->Last();
    else if (Kod > 0)
        Klisek->Locate(L("klis_kod"), Kod);
}

void TUjKliseSetForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    KlisekNyitas();
}

void TUjKliseSetForm::UjKliseClick()
{
    if (UjSetKlise::Uj_Klise(SetKod()))
        KlisekNyitas(-1, true);
}

// Serves both the button and the double click in the grid. An imported cliché is refused with a
// message, as it belongs to another set.
void TUjKliseSetForm::ModositasClick()
{
    if (!Klisek->Active() || Klisek->IsEmpty())
        return;
    if (F(Klisek, "klis_masikset")->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(L("Importált klisé!"));
        return;
    }
    const int kod = F(Klisek, "klis_kod")->AsInteger();
    if (UjSetKlise::Klise_Szerkesztes(kod))
        KlisekNyitas(kod);
}

void TUjKliseSetForm::TorlesClick()
{
    if (UjKliseSet::KliseTorles(Klisek))
        KlisekNyitas();
}

// The copy is already stored when the editor opens, so cancelling the editor keeps it; that is why
// the list is reloaded whatever the editor returns.
void TUjKliseSetForm::MasolasClick()
{
    const int uj = UjKliseSet::KliseMasolas(Klisek);
    if (uj < 0)
        return;
    UjSetKlise::Klise_Szerkesztes(uj);
    KlisekNyitas(uj);
}

void TUjKliseSetForm::ImportalasClick()
{
    if (KlisesetImport::Klise_Importalas(SetKod()))
        KlisekNyitas(-1, true);
}

// The machine type is read from the record being edited, so a type just chosen in the combo counts
// before the set is posted.
void TUjKliseSetForm::SablonClick()
{
    UjKliseSet::SablonKlisek(SetKod(), F(Kliseset, "kset_geptipus")->AsInteger());
    KlisekNyitas(-1, true);
}

// True lets the window close. The question comes only when both sides name a machine type and they
// differ: type 5 with a profile for 7 asks, a profile with no machine type passes.
bool TUjKliseSetForm::BezarasEllenorzes()
{
    if (SetKod() < 0)
        return true;
    const int gep = F(Kliseset, "kset_geptipus")->AsInteger();
    const int icc = F(Kliseset, "kset_icckod")->AsInteger();
    if (gep <= 0 || icc <= 0)
        return true;
    QVariant iccgep;
    TervixQuery::GetSQLValue(L("select icc_gepkod from iccprofil where icc_kod=:kod"), {L("kod")}, {icc},
                             L("icc_gepkod"), iccgep);
    if (iccgep.toInt() <= 0 || iccgep.toInt() == gep)
        return true;
    return frmTervixMsgDialog::TervixQuestion(
        L("A garnitúra és a színprofil gép típusa különbözik! Bezárja az ablakot?"));
}

bool TUjKliseSetForm::CloseQuery()
{
    // The base class decides first; if it refuses, the question about the machine type is not
    // asked.
    return TTervixDevExForm::CloseQuery() && BezarasEllenorzes();
}
