// The article-number submission dialog over the engine calls of
// vqnxcikkszamfeladas.
#include "interfaces/kzw/vqnxcikkszamfeladasform.h"

#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxtermeklap.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "interfaces/kzw/tervixapi.kzw.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"

#include <QPlainTextEdit>

#include <memory>

namespace {

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixShowMessage;
using VQNXCikkszamFeladas::TFelkesz;

// Runs the dialog that numbers a product, lists its semi-finished articles, creates the unknown
// ones in the engine and sends their documents and the order. VQNXCikkszamFeladasMegnyitas loads
// the job, prepares the shared line set of VQNXData and shows the form; each button then starts
// one step. The check step turns those lines into mdCikkszamok, which the document step reads, so
// it has to run before it. Engine calls go through Feladas, whose log lines come back into the
// memo. The job bag row belongs to the caller and is edited in place.
QString Sz(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsString(); }
int Eg(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsInteger(); }
double Fl(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsFloat(); }
bool Bo(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsBoolean(); }
void Ir(TDataSet* d, const char* n, const QVariant& v) { d->FieldByName(L(n))->SetAsVariant(v); }

// Name endings shared by the article record ("ck_" in front) and the two sets of ledger fields in
// the category row ("ck_" and "ck_F_").
const char* const Fokonyv[] = {"szallfksz", "vevofksz", "expfksz", "impfksz", "euexpfksz", "euimpfksz", "termkonyv"};

// The partner's engine id; null when it has none.
QVariant KZWAzonosito(int Partner)
{
    return DefaultPgConnection()->QueryValue(L("select kulsokonyv_partner_kod from partner where code = $1"),
                                             {Partner});
}

}  // namespace

TVQNXCikkszamFeladasForm::TVQNXCikkszamFeladasForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The data sets and their sources exist before the widgets; the two calls after setupUi then
    // bind the widgets to them.
    Adatkeszletek();

    setupUi(this);
    KategoriakEsMezok();
    TermeklapEsRacsok();

    // From here on every line that Feladas logs also lands in the memo, whether the form or an
    // engine call wrote it.
    Feladas.OnNaplo = std::bind_front(&TVQNXCikkszamFeladasForm::on_Feladas_Naplo, this);
    connect(cbTeszt, &QCheckBox::toggled, this, [this](bool b) { Feladas.Teszt = b; });
    connect(cbBizonylatTipus, &QComboBox::activated, this, &TVQNXCikkszamFeladasForm::on_cbBizonylatTipus_activated);
    connect(btnUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnMeglevo, &QPushButton::clicked, this, [this] { MeglevoClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { PrepareLista(); });
    // Checking and creating share one routine: false just looks the articles up, true also creates
    // the unknown ones and checks the materials.
    connect(btnEllenorzes, &QPushButton::clicked, this, [this] { DoCikkszamEllenorzesEsFeladas(false); });
    connect(btnFeladas, &QPushButton::clicked, this, [this] { DoCikkszamEllenorzesEsFeladas(true); });
    connect(btnDokuk, &QPushButton::clicked, this, [this] { DokukFeladasa(); });
    connect(btnMegrendeles, &QPushButton::clicked, this, [this] { MegrendelesFeladasa(); });
    btnBezaras->SetModalResult(mrCancel);
}

void TVQNXCikkszamFeladasForm::Adatkeszletek()
{
    qKategoriak = CreateTervixQuery(this, L("select * from vqnxkateg where vqnxk_tipus=0 order by vqnxk_kod"));
    qKategoriak->setObjectName(L("qKategoriak"));
    dsKategoriak = new TDataSource(this);
    dsKategoriak->setObjectName(L("dsKategoriak"));
    dsKategoriak->SetDataSet(qKategoriak);

    // The link's article record with the dialog's own columns around it.
    mdCikkszamok = new TClientDataSet(this);
    mdCikkszamok->setObjectName(L("mdCikkszamok"));
    mdCikkszamok->FieldDefs().Add(L("eredmeny"), ftWideString, 100);
    const std::unique_ptr<TClientDataSet> cikk = TervixAPI::KZW::CreateKZWCikkDataSet();
    // The columns are copied from the link's own article record, so the set can be handed to the
    // sending as it is; tvximport_id is left out.
    for (const TFieldDef& d : cikk->FieldDefs())
        if (d.Name != u"tvximport_id")
            mdCikkszamok->FieldDefs().Add(d.Name, d.DataType, d.Size);
    const struct {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
    } sajat[] = {{"felkeszkod", ftInteger, 0}, {"ktghely", ftInteger, 0},   {"mennyiseg", ftFloat, 0},
                 {"keszcikk", ftBoolean, 0},   {"vagott", ftBoolean, 0},    {"alapcikkszam", ftWideString, 25},
                 {"ugyf", ftInteger, 0},       {"alvar", ftFloat, 0}};
    // A column that the link's record already has is not added a second time under the same name.
    for (const auto& m : sajat)
        if (!cikk->FindField(L(m.Nev)))
            mdCikkszamok->FieldDefs().Add(L(m.Nev), m.Tipus, m.Meret);
    mdCikkszamok->CreateDataSet();
    dsCikkszamok = new TDataSource(this);
    dsCikkszamok->setObjectName(L("dsCikkszamok"));
    dsCikkszamok->SetDataSet(mdCikkszamok);
    dsVQNXCikkszamok = new TDataSource(this);
    dsVQNXCikkszamok->setObjectName(L("dsVQNXCikkszamok"));
    // The set is the shared one of VQNXData and not a copy: moving its cursor in the dialog moves
    // it for everyone who uses it.
    dsVQNXCikkszamok->SetDataSet(VQNXData::Global()->mdVQNXCikkszamok);
}

void TVQNXCikkszamFeladasForm::KategoriakEsMezok()
{
    qKategoriak->Open();
    lcbKategoria->SetListSource(dsKategoriak);
    lcbKategoria->SetKeyFieldNames(L("vqnxk_kod"));
    lcbKategoria->SetListFieldNames(L("vqnxk_jel;vqnxk_nev"));
    lcbKategoria->SetColumnCaption(0, L("Jel"));
    lcbKategoria->SetColumnCaption(1, L("Megnevezés"));
    lcbKategoria->SetShowHeader(true);
    // Attached before the first value is set, so a selection made from code goes through the same
    // handler as one made by the user.
    lcbKategoria->OnEditValueChanged =
        std::bind_front(&TVQNXCikkszamFeladasForm::on_lcbKategoria_EditValueChanged, this);
    if (!qKategoriak->IsEmpty())
        lcbKategoria->SetEditValue(qKategoriak->FieldByName(L("vqnxk_kod"))->AsInteger());
    edJel->SetReadOnly(true);
    edCikkNevbe->SetText(L("Termék"));
    mmNaplo->SetReadOnly(true);
}

void TVQNXCikkszamFeladasForm::TermeklapEsRacsok()
{
    Termeklap = new TVQNXTermeklapForm(this);
    // The product sheet is a form of its own; as a plain widget it can sit in this dialog's
    // layout, and its own close button is hidden because this dialog does the closing.
    Termeklap->setWindowFlags(Qt::Widget);
    Termeklap->btnBezaras->hide();
    vlTermeklap->addWidget(Termeklap);
    // The article record's fields as the list shows them.
    static const char* const Oszlopok[][2] = {
        {"eredmeny", "Eredmény"}, {"ck_code", "Cikkszám"}, {"ck_name", "Megnevezés"}, {"ck_type", "Típus"},
        {"ck_cikkcs", "Cikkcsoport"}, {"ck_cikkcs2", "Cikkcsop2"}, {"ck_cikkcs3", "Egyedi csoportosítás"},
        {"ck_cikkcs4", "Egyedi csoportosítás4"}, {"ck_btoszj", "SZJ kód"}, {"ck_btostat", "Statisztika BTO"},
        {"ck_mee", "Alap mértékegység"}, {"ck_szallfksz", "Szállító fokönyvi szám"},
        {"ck_vevofksz", "Vevoi fokönyvi szám"}, {"ck_expfksz", "Export fokönyvi szám"}, {"ck_impfksz", "Import fksz"},
        {"ck_euexpfksz", "Eus-Export fksz"}, {"ck_euimpfksz", "Eus-Import fksz"}, {"ck_comment", "Megjegyzés"},
        {"ck_norma", "Alapértelmezett mennyiség"}, {"ck_suly", "A cikk súlya"}, {"ck_nettosuly", "Nettó súlya"},
        {"ck_notes", "Megjegyzés"}, {"ck_stcode", "Alapértelmezett raktár"}, {"ck_karstcode", "Karantén raktár"},
        {"ck_veszelyes", "Veszélyes anyag"}, {"ck_status", "Állapot kód"}, {"ck_fazis", "Életgörbe fázis"},
        {"ck_tip", "Bonyolultság"}, {"ck_termkonyv", "Könyvelés típus termeléshez"}, {"ck_kezel", "Kezelés jellege"},
        {"ck_name2", "Másodlagos cikknév"}, {"ck_afacode", "ck_afacode"}, {"ck_kepszam", "ck_kepszam"},
        {"ck_cksp_fontosag", "ck_cksp_fontosag"}, {"ck_h", "ck_h"}, {"ck_w", "ck_w"},
        {"ck_cksp_gsuly", "CK_CKSP_GSULY"}, {"felkeszkod", "ID"}, {"vagott", "vagott"}};
    TGridColumns oszlopok;
    for (const auto& o : Oszlopok)
        oszlopok.push_back({.FieldName = L(o[0]), .Caption = L(o[1])});
    tvCikkszamok = CreateGridView(cxGridCikkszamok, L("tvCikkszamok"), dsCikkszamok, oszlopok, {.ReadOnly = true});
    TGridColumns seged;
    TDataSet* sorok = VQNXData::Global()->mdVQNXCikkszamok;
    // One column for each field the shared set has at this moment, with the field name in place of
    // a caption; the tab showing them is hidden below.
    for (int i = 0; i < sorok->FieldCount(); ++i)
        seged.push_back({.FieldName = sorok->Fields()[i]->FieldName()});
    tvSeged = CreateGridView(cxGridSeged, L("tvSeged"), dsVQNXCikkszamok, seged, {.ReadOnly = true});
    ElemzoGrid1->InitFrame(cxGridSeged, this, false);
    pcLapok->setTabVisible(pcLapok->indexOf(tabSeged), false);
}

void TVQNXCikkszamFeladasForm::on_lcbKategoria_EditValueChanged(QObject*)
{
    // Keeps the query on the chosen category. The article list takes its classification and ledger
    // numbers from the current row of this query and not from the combo box, so the two must stay
    // in step.
    if (!lcbKategoria->EditValue().isNull())
        qKategoriak->Locate(L("vqnxk_kod"), lcbKategoria->EditValue());
}

void TVQNXCikkszamFeladasForm::on_Feladas_Naplo(const QString& Sor)
{
    // Log lines use a carriage return for their breaks; the memo needs line feeds, and the
    // replacement works on a copy because the line is const.
    mmNaplo->Memo()->appendPlainText(QString(Sor).replace(u'\r', u'\n'));
}

void TVQNXCikkszamFeladasForm::on_cbBizonylatTipus_activated(int i)
{
    // Until Betoltes has run there is no job bag to write to.
    if (!Taska || !Taska->Active())
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    // The list counts from 0 and the stored type from 1: the first entry is stored as 1. Betoltes
    // subtracts the same 1.
    Ir(Taska, "tas_vqnxbiztip", i + 1);
    Taska->Post();
}

TVQNXCikkszamFeladasForm::~TVQNXCikkszamFeladasForm() = default;

void TVQNXCikkszamFeladasForm::Betoltes(int MunkaKod, const QString& ACim, TDataSet* ATaska)
{
    qMunka = CreateTervixQuery(this, L("select * from munka where kod = :kod"));
    TervixQuery::ReopenByParam(qMunka, L("kod"), MunkaKod, true);
    Cim = ACim;
    // The caller keeps ownership; the form just holds the pointer, so the data set has to outlive
    // the dialog.
    Taska = ATaska;
    edCikkszamElotag->SetText(Sz(Taska, "cikkszam"));
    const QString nevbe = Sz(Taska, "vqnx_cikknevhez");
    edCikkNevbe->SetText(nevbe.isEmpty() ? L("???????") : nevbe);
    // A type that is not filled in reads as 0 and gives index -1, which shows no selection.
    // Setting the index from code does not emit activated, so loading does not write to the job
    // bag.
    cbBizonylatTipus->setCurrentIndex(Eg(Taska, "tas_vqnxbiztip") - 1);
}

void TVQNXCikkszamFeladasForm::PrepareLista()
{
    TVQNXData* d = VQNXData::Global();
    // The parts of the prefix and the name are placed in the shared data module before the
    // preparation is called. The job query must be open by now, so Betoltes comes first.
    const VQNXCikkszamFeladas::TElotag e = VQNXCikkszamFeladas::ElotagFelbontas(edCikkszamElotag->Text());
    d->TermekCikkszamEloElo = e.EloElo;
    d->TermekCikkszamElo = e.Elo;
    d->TermekCikkszam = e.Termek;
    d->TermekCikkNev = edCikkNevbe->Text();
    d->_PrepareVQNXTermeklap(qMunka, Cim);
    Termeklap->VQNXTermeklapKitoltes(d->mdVQNXCikkszamok, Eg(qMunka, "pld"));
}

void TVQNXCikkszamFeladasForm::Naplo(const QString& Sor) { Feladas.Log(Sor); }

void TVQNXCikkszamFeladasForm::NaploUrites()
{
    // Memo and Feladas.Naplo are two separate stores of the same lines, so both are emptied to
    // start a step with a clean log.
    pcLapok->setCurrentWidget(tabNaplo);
    mmNaplo->Memo()->clear();
    Feladas.Naplo.clear();
}

void TVQNXCikkszamFeladasForm::Hiba(const QString& Szoveg)
{
    Naplo(Szoveg);
    TervixErrorMessage(Szoveg);
}

bool TVQNXCikkszamFeladasForm::CheckCikkszam(const QString& Cikkszam)
{
    // No name of an earlier article (test mode asks nothing).
    Feladas.UtolsoNev.clear();
    return Feladas.CheckCikkszam(Cikkszam);
}

void TVQNXCikkszamFeladasForm::CikkszamBeiras(const QString& Szam)
{
    // Test mode keeps the job bag's number.
    if (Feladas.Teszt)
        return;
    edCikkszamElotag->SetText(Szam);
    // Already stored with the serial; the caller's row follows.
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    // The number is already in the database when UjCikkszam or MeglevoCikkszam returns one; this
    // brings the caller's open row to the same value, so that it does not keep the old number.
    Ir(Taska, "cikkszam", Szam);
    Taska->Post();
}

void TVQNXCikkszamFeladasForm::UjClick()
{
    NaploUrites();
    const QString szam = Feladas.UjCikkszam(lcbKategoria->EditValue().toInt(), Eg(Taska, "szam"));
    // An empty result means that the search gave up or that test mode is on; the job bag then
    // keeps its number and the reason is in the log.
    if (!szam.isEmpty())
        CikkszamBeiras(szam);
}

void TVQNXCikkszamFeladasForm::MeglevoClick()
{
    int n = 0;
    // Cancelling leaves before the log is emptied, so the lines of the previous step stay
    // readable.
    if (!frmGetValue::GetIntegerValue(L("Termék cikkszám"), L("Meglévő sorszám:"), n))
        return;
    NaploUrites();
    QString hiba;
    const QString szam = Feladas.MeglevoCikkszam(lcbKategoria->EditValue().toInt(), n, Eg(Taska, "szam"), hiba);
    if (szam.isEmpty())
        TervixShowMessage(hiba);
    else
        CikkszamBeiras(szam);
}

// Turns one line F into an article record. K is the category row and may be null: classification
// and ledger numbers are then empty, and the warning at the end appears.
void TVQNXCikkszamFeladasForm::FelkeszSorFeltoltes(TDataSet* F, TDataSet* K)
{
    Naplo(L("Félkész hozzáadása a segédtáblához"));
    TDataSet* c = mdCikkszamok;
    c->Append();
    Ir(c, "vagott", false);
    Ir(c, "ck_cksp_fontosag", 0);
    Ir(c, "felkeszkod", Eg(F, "felkeszszam"));
    Ir(c, "ck_code", Sz(F, "cikkszam"));
    Ir(c, "ck_name", Sz(F, "nev"));
    Ir(c, "ugyf", Eg(F, "alvkod"));
    Ir(c, "alvar", Fl(F, "alvar"));
    Ir(c, "vagott", Bo(F, "vagott"));
    if (Bo(F, "vagott"))
        Ir(c, "alapcikkszam", Sz(F, "alapcikkszam"));
    Naplo(L(" RAKTÁR: ") + Sz(F, "raktar"));
    // Store 0 becomes 701 here. DokuFeladas later gets this value, so its own replacement for 0
    // does not apply to a row that keeps it.
    Ir(c, "ck_stcode", Eg(F, "raktar") == 0 ? 701 : Eg(F, "raktar"));
    Ir(c, "ktghely", Eg(F, "ktghely"));
    Ir(c, "mennyiseg", Fl(F, "mennyiseg"));
    // Each of the three factors is divided by 1000: x 700, y 1000 and suly 300 give 0.7 * 1.0 *
    // 0.3 = 0.21.
    Ir(c, "ck_nettosuly", (Fl(F, "x") / 1000) * (Fl(F, "y") / 1000) * (Fl(F, "suly") / 1000));
    Ir(c, "ck_h", Fl(F, "y"));
    Ir(c, "ck_w", Fl(F, "x"));
    Ir(c, "CK_CKSP_GSULY", Fl(F, "suly"));
    for (const char* n : {"ck_cikkcs", "ck_cikkcs2", "ck_cikkcs3", "ck_cikkcs4"})
        Ir(c, n, K ? Sz(K, n) : QString());
    Ir(c, "ck_kepszam", Eg(F, "kepszam"));
    const bool kesz = Bo(F, "keszcikkszam");
    for (const char* n : Fokonyv) {
        // A line marked keszcikkszam reads for example ck_vevofksz from the category, another line
        // ck_F_vevofksz; the target is ck_vevofksz in both cases.
        const QByteArray forras = (kesz ? "ck_" : "ck_F_") + QByteArray(n);
        const QString ertek = K ? Sz(K, forras.constData()) : QString();
        Ir(c, ("ck_" + QByteArray(n)).constData(), QByteArray(n) == "termkonyv" ? ertek.trimmed() : ertek);
    }
    TDataSet* me = TervixAPI::KZW::KZWMertekegysegek();
    // The unit is looked up by its name; a name the engine's list does not have falls back to code
    // 1.
    Ir(c, "ck_mee", me->Locate(L("me_name"), Sz(F, "me")) ? Eg(me, "me_code") : 1);
    Ir(c, "ck_status", 0);
    Ir(c, "ck_type", 0);
    Ir(c, "ck_kezel", L("3"));
    Ir(c, "ck_fazis", L("1"));
    Ir(c, "ck_tip", kesz ? L("50") : L("40"));
    Ir(c, "keszcikk", false);
    c->Post();
    // Checked after the Post, so the row stays in the list even with a ledger number missing. The
    // break keeps it to one message for each article.
    for (const char* n : Fokonyv)
        if (Sz(c, ("ck_" + QByteArray(n)).constData()).isEmpty()) {
            Hiba(Sz(c, "ck_code") + L(" üres főkönyvi szám!"));
            break;
        }
}

// Rebuilds the article list from the product's lines, adds the finished product as the last row
// and looks each one up. With Letrehozas the unknown articles are created and the materials
// checked as well. False means that a partner without an engine id or an unknown material stopped
// the run.
bool TVQNXCikkszamFeladasForm::DoCikkszamEllenorzesEsFeladas(bool Letrehozas)
{
    NaploUrites();
    pcLapok->setCurrentWidget(tabCikkszamok);
    TDataSet* sorok = VQNXData::Global()->mdVQNXCikkszamok;
    TDataSet* c = mdCikkszamok;
    // Both sets are walked from end to end; with their controls disabled the grids do not follow
    // each step, and the guards end this on every return.
    const TDisableControls tiltas(sorok), tiltas2(c);
    mdCikkszamok->EmptyDataSet();
    Naplo(L("**************Cikkszámok feltöltése**************"));
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        const QString tipus = Sz(sorok, "tipus");
        // Lines of type "sor" and "cim" stand for articles; the "anyagsor" lines are materials,
        // which are looked up further down but not created.
        if ((tipus != u"sor" && tipus != u"cim") || Bo(sorok, "nemfeladott"))
            continue;
        Naplo(L(" "));
        Naplo(L(" Félkész cikkszám: ") + Sz(sorok, "cikkszam"));
        FelkeszSorFeltoltes(sorok, qKategoriak->IsEmpty() ? nullptr : qKategoriak);
    }
    Naplo(L("\r\r**************K cikkszám**************"));
    // The last article's values are saved before Append, because the new record becomes the
    // current one and the old values could no longer be read. With no articles the list stays
    // empty and the product row starts blank.
    QVariantList utolso;
    if (!c->IsEmpty()) {
        c->Last();
        for (int i = 0; i < c->FieldCount(); ++i)
            utolso << c->Fields()[i]->AsVariant();
    }
    c->Append();
    for (int i = 0; i < utolso.size(); ++i)
        c->Fields()[i]->SetAsVariant(utolso[i]);
    Ir(c, "ck_code", edCikkszamElotag->Text());
    // This mark makes DokukFeladasa pass over the row: the finished product is created as an
    // article but gets no document from there.
    Ir(c, "keszcikk", true);
    c->Post();
    Naplo(L("**************Cikkszámok feltöltés vége**************"));
    Naplo(L("**************Cikkszámok ellenőrzése**************"));
    for (c->First(); !c->Eof(); c->Next()) {
        Naplo(L(" Félkész cikkszám: ") + Sz(c, "ck_code"));
        Naplo(L("      Ellenőrzés...."));
        c->Edit();
        if (CheckCikkszam(Sz(c, "ck_code"))) {
            Ir(c, "eredmeny", L("Létező: ") + Feladas.UtolsoNev);
            Naplo(L("      --Létező--"));
        } else {
            Naplo(L("      --Nincs ilyen--"));
            const int ugyf = Eg(c, "ugyf");
            if (ugyf > 0) {
                const QVariant azon = KZWAzonosito(ugyf);
                // A subcontractor without an engine id stops the whole run, even when just
                // checking. Cancel drops the edit opened for this row, while the results of the
                // earlier rows remain.
                if (azon.isNull()) {
                    c->Cancel();
                    Hiba(L("A partnernek nincs KZW azonosítója!"));
                    return false;
                }
                Naplo(L("A partner KZW azonosító: ") + azon.toString());
            }
            if (Letrehozas) {
                QString hiba;
                // The row is posted first, because FelkeszCikkLetrehozas works on the stored
                // record and opens its own edit for a cut article.
                c->Post();
                // The sending steps past the record it sent.
                const TBookmark hely = c->GetBookmark();
                const bool ok = Feladas.FelkeszCikkLetrehozas(c, Bo(c, "vagott"), Sz(c, "alapcikkszam"), hiba);
                c->GotoBookmark(hely);
                // Opened again because the creation leaves the row outside the edit begun above;
                // the result fields and the common Post at the end of the loop need it.
                c->Edit();
                if (ok) {
                    Ir(c, "eredmeny", L("Sikeres létrehozás"));
                    // With the mark cleared, DokukFeladasa treats the row like an uncut article
                    // and sends its document whether or not cbVagottDoku is checked.
                    Ir(c, "vagott", false);
                } else {
                    TervixErrorMessage(hiba);
                    Naplo(L("      --nem sikerült létrehozni--"));
                    // The failure is noted in the row and the loop goes on, so the remaining
                    // articles are still tried.
                    Ir(c, "eredmeny", L("Sikertelen létrehozás"));
                }
            }
        }
        c->Post();
    }
    if (!Letrehozas)
        return true;
    Naplo(L("**************Cikkszámok ellenőrzése VÉGE **************"));
    Naplo(L("\r\r**************Anyagok ellenőrzése**************"));
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        if (Sz(sorok, "tipus") != u"anyagsor")
            continue;
        const QString cikkszam = Sz(sorok, "cikkszam");
        Naplo(L(" Anyag: ") + cikkszam);
        // Materials have to exist in the engine already. The first unknown one ends the run, since
        // a document listing it could not be sent.
        if (!CheckCikkszam(cikkszam)) {
            TervixErrorMessage(cikkszam + L(" - Ismeretlen anyag cikkszám!"));
            Naplo(L("  --Nincs ilyen anyag cikkszám, nem lehet feladni!--"));
            return false;
        }
        Naplo(L("  --Létező--"));
    }
    Naplo(L("\r\r******************************************"));
    Naplo(L("         Cikkszámok ellenőrizve"));
    Naplo(L("******************************************"));
    return true;
}

bool TVQNXCikkszamFeladasForm::DokukFeladasa()
{
    pcLapok->setCurrentWidget(tabNaplo);
    const QString keret = L("******************************************");
    Naplo(L("\r\r") + keret);
    Naplo(L("         Dokuk feladása"));
    Naplo(keret);
    TDataSet* c = mdCikkszamok;
    const TDisableControls tiltas(c);
    // Works on the list left by the last check. If none has run, the list is empty and no document
    // is sent.
    for (c->First(); !c->Eof(); c->Next()) {
        if (Bo(c, "keszcikk") || (Bo(c, "vagott") && !cbVagottDoku->isChecked()))
            continue;
        // Filled by position, so the order must follow the fields of TFelkesz: id, code, name,
        // store, cost centre, subcontractor and its price.
        const TFelkesz f{Eg(c, "felkeszkod"), Sz(c, "ck_code"), Sz(c, "ck_name"), Eg(c, "ck_stcode"),
                         Eg(c, "ktghely"),    Eg(c, "ugyf"),    Fl(c, "alvar")};
        // The first failed document ends the step; documents already sent for earlier articles
        // stay in the engine.
        if (!Feladas.DokuFeladas(f, VQNXData::Global()->mdVQNXCikkszamok))
            return false;
    }
    Naplo(L("\r\r") + keret);
    Naplo(L("         Dokuk feladása - KÉSZ"));
    Naplo(keret);
    return true;
}

bool TVQNXCikkszamFeladasForm::MegrendelesFeladasa()
{
    pcLapok->setCurrentWidget(tabNaplo);
    QStringList cikkszamok;
    TDataSet* sorok = VQNXData::Global()->mdVQNXCikkszamok;
    {
        const TDisableControls tiltas(sorok);
        for (sorok->First(); !sorok->Eof(); sorok->Next())
            cikkszamok << Sz(sorok, "cikkszam");
    }
    QString hiba;
    // The product number comes from the edit box, including what the user typed there, and is
    // refused unless one of the collected lines carries it.
    if (Feladas.MegrendelesFeladas(Eg(Taska, "szam"), edCikkszamElotag->Text(), cikkszamok, Fl(qMunka, "pld"), hiba))
        return true;
    // A failed order is shown, not only logged.
    TervixErrorMessage(hiba);
    return false;
}

namespace VQNXCikkszamFeladasForm {

void VQNXCikkszamFeladasMegnyitas(int MunkaKod, const QString& Cim, TDataSet* Taska)
{
    std::unique_ptr<TVQNXCikkszamFeladasForm> f(CreateForm<TVQNXCikkszamFeladasForm>(nullptr));
    // The order matters: Betoltes opens the job query and fills the edit boxes that PrepareLista
    // reads.
    f->Betoltes(MunkaKod, Cim, Taska);
    f->PrepareLista();
    f->ShowModal();
    // Runs however the dialog was closed. The row is left in edit state without a Post, so the
    // caller decides whether to keep the changes.
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    Ir(Taska, "vqnx_cikknevhez", f->edCikkNevbe->Text());
    // A number assigned by the buttons is already in the row; this catches one typed by hand and
    // leaves an unchanged number untouched.
    if (f->edCikkszamElotag->Text() != Sz(Taska, "cikkszam"))
        Ir(Taska, "cikkszam", f->edCikkszamElotag->Text());
}

}  // namespace VQNXCikkszamFeladasForm
