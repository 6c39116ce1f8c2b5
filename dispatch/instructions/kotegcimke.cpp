/*
 * Edits one label row of the cimke table in a modal dialog and, for a dispatch instruction, lays
 * out and prints labels from the values on screen. Betoltes must run before FormShow: it works out
 * the label key and the fallback template that FormShow then opens. The template, held in qEtikett
 * and qEtikettSorok, decides which free-text lines, picture and serial fields are shown. Preview
 * and print share CimkeLapElokeszites, which turns each cell's data code into text through
 * GetKotegCimkeAdat. Saving writes the label and its link in the instruction in one transaction,
 * and the key goes back to the caller through Eredmeny.
 */
#include "dispatch/instructions/kotegcimke.h"
#include "hooks/jobbaghooks.h"

#include "dispatch/instructions/diszpolistaform.h"
#include "dispatch/labels/etikettnyomtatas.h"
#include "dispatch/labels/etikettreport.h"
#include "dispatch/labels/kotegcimkeselect.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <QApplication>
#include <QFileInfo>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

using TervixRovid::Nyit;

// The readers below give an empty or zero value for a missing, closed or empty dataset, an unknown
// column and a null alike. The callers lean on this: without an article its fields read as blank
// instead of failing. A misspelt column name therefore shows up only as a missing value.
QString S(TDataSet* d, const char* n)
{
    if (d == nullptr || !d->Active() || d->IsEmpty())
        return QString();
    TField* f = d->FindField(QString::fromLatin1(n));
    return f != nullptr && !f->IsNull() ? f->AsString() : QString();
}

double D(TDataSet* d, const char* n)
{
    if (d == nullptr || !d->Active() || d->IsEmpty())
        return 0;
    TField* f = d->FindField(QString::fromLatin1(n));
    return f != nullptr && !f->IsNull() ? f->AsFloat() : 0;
}

int I(TDataSet* d, const char* n) { return static_cast<int>(D(d, n)); }

bool B(TDataSet* d, const char* n)
{
    if (d == nullptr || !d->Active() || d->IsEmpty())
        return false;
    TField* f = d->FindField(QString::fromLatin1(n));
    return f != nullptr && !f->IsNull() && f->AsBoolean();
}

// The codes whose cells take a free-text line, and their captions.
QString SzabadFelirat(int Kod, const QString& Cimke)
{
    if (Kod == 19)
        return L("Fix vonalkód");
    if (Kod == 24)
        return L("Gyűjtő vonalkód");
    return Cimke;
}

// A cell's code and fixed text in a template row.
int CellaKod(TDataSet* Sor, int n) { return I(Sor, QStringLiteral("adattipus%1").arg(n).toLatin1().constData()); }

}  // namespace

TKotegcimkeForm::TKotegcimkeForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    for (TcxTextEdit* e : {edEtikett, edCim, edValtozhat})
        e->SetReadOnly(true);
    mmUtasitas->SetReadOnly(true);
    qEtikett = CreateTervixQuery(this, L("select * from etikettfo where kod = :kod"));
    qEtikettSorok = CreateTervixQuery(this, L("select * from etikettal where kod = :kod order by sor"));
    mdSzabad = new TClientDataSet(this);
    mdSzabad->setObjectName(QStringLiteral("mdSzabad"));
    mdSzabad->FieldDefs().Add(QStringLiteral("felirat"), ftString, 100);
    mdSzabad->FieldDefs().Add(QStringLiteral("szoveg"), ftString, 250);
    mdSzabad->CreateDataSet();
    FSzabadSource = new TDataSource(this);
    FSzabadSource->SetDataSet(mdSzabad);
    const TGridColumns oszlopok = {
        {QStringLiteral("felirat"), L("Mező"), {}, 160, true, true},
        {QStringLiteral("szoveg"), L("Szöveg"), {}, 0, true, false},
    };
    // Rows can't be added, inserted or deleted by hand, because a text belongs to its cell only by
    // its row position. An extra or lost row would shift every later text to the wrong cell.
    tvSzabad = CreateGridView(cxGrid1, QStringLiteral("tvSzabad"), FSzabadSource, oszlopok,
                              {.ColumnAutoWidth = true, .Appending = false, .Inserting = false, .Deleting = false,
                               .ColumnPrefix = QStringLiteral("tvSzabad")});
    if (GuiAdatmodul) {
        FDobozSource = new TDataSource(this);
        FDobozSource->SetDataSet(GuiAdatmodul->Dobozok);
        cbDoboz->SetListSource(FDobozSource);
        cbDoboz->SetKeyFieldNames(QStringLiteral("kod"));
        cbDoboz->SetListColumns({{QStringLiteral("megnevezes"), L("Megnevezés")}});
        cbDoboz->SetDropDownListStyle(lsFixedList);
    }
    connect(btnEtikett, &QPushButton::clicked, this, [this] { btnEtikettClick(); });
    connect(btnKep, &QPushButton::clicked, this, [this] {
        TOpenDialog d;
        const QFileInfo fi(edKepfajl->Text());
        d.InitialDir = fi.absolutePath();
        d.FileName = fi.fileName();
        d.Filter = L("Képek (*.bmp *.jpg *.jpeg *.png)|*.bmp;*.jpg;*.jpeg;*.png");
        if (d.Execute(this))
            edKepfajl->SetText(QFileInfo(d.FileName).absoluteFilePath());
    });
    connect(btnMentes, &QPushButton::clicked, this, [this] { btnMentesClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { btnNyomtatasClick(); });
    connect(btnElozo, &QPushButton::clicked, this, [this] { btnElozoClick(); });
    btnTaska->setVisible(static_cast<bool>(JobbagHooks.TaskaInfoMegnyitasProc));
    connect(btnTaska, &QPushButton::clicked, this, [this] {
        TaskaSzolgaltatas::TaskaInfoMegnyitas(TervixCommonTools::GetTaskaData(tsz, true)->daTaskaszam());
    });
}

TKotegcimkeForm::~TKotegcimkeForm()
{
    BeforeDestruction();
}

// Works out which label row to open and which template to fall back on, but opens neither. Throws
// when the job bag or the instruction doesn't exist. For the job bag's own label it returns early,
// with the quantity, box and print controls hidden.
void TKotegcimkeForm::Betoltes(int Taska, int Diszpo, bool Mentes, bool Gyujto)
{
    tsz = Taska;
    FDiszpokod = Diszpo;
    FMentes = Mentes && Diszpo >= 0;
    FGyujto = Gyujto;
    diszpos = Diszpo >= 0;
    QObject o;
    TTervixQuery* taska = Nyit(&o, L("select * from taska where szam = :kod"), Taska);
    if (taska->IsEmpty())
        throw Exception(L("A táska nem található!"));
    FPartner = I(taska, "partner");
    TTervixPartnerData* partner = TervixCommonTools::GetPartnerData(FPartner, true);
    const int taskaCimke = I(taska, "cimke");
    // The subselect inside coalesce gives exactly one row even when no label matches. -1 stands
    // for both a missing label row and one without a template, so vanTaskaCimke is true only if
    // the job bag's label can pass a template on.
    const QVariant taskaEtikett =
        GlobalPgConnection->QueryValue(QStringLiteral("select coalesce((select etikett from cimke where kod = $1), -1)"),
                                       {taskaCimke});
    const bool vanTaskaCimke = taskaCimke > 0 && taskaEtikett.toInt() != -1;
    const int partnerEtikett = GlobalPgConnection
                                   ->QueryValue(QStringLiteral("select coalesce((select cimkekod from partner"
                                                               " where code = $1), 0)"),
                                                {FPartner})
                                   .toInt();
    for (QWidget* w : std::initializer_list<QWidget*>{btnMegnez, btnNyomtatas, lblPld, edPld}) {
        w->setEnabled(diszpos);
        w->setVisible(diszpos);
    }
    lblNyomtatasUzenet->setVisible(!diszpos);
    if (!diszpos) {
        edValtozhat->setVisible(false);
        lblDoboz->setVisible(false);
        cbDoboz->setVisible(false);
        Cimke_kod = taskaCimke;
        diszpoCeg = partner->daCegnev();
        diszpoCim = partner->dacim();
        DefaCimkeKod = vanTaskaCimke ? -1 : partnerEtikett;
        return;
    }
    TTervixQuery* d = Nyit(&o, L("select * from szallit where kod = :kod"), Diszpo);
    if (d->IsEmpty())
        throw Exception(L("A diszpo nem található!"));
    diszpopld = D(d, "pld");
    diszpokoteg = I(d, "koteg");
    edPld->SetText(QString::number(diszpopld, 'f', 0));
    edKoteg->SetText(QString::number(diszpokoteg));
    lezartdiszpo = B(d, "ok");
    tckod = I(d, "taskacikk");
    diszpoCeg = S(d, "ceg");
    diszpoCim = S(d, "isz") + L(" ") + S(d, "varos") + L(", ") + S(d, "utca");
    diszpoForgatas = S(d, "forgatas");
    diszpoAlap = S(d, "alap");
    diszpoSor = S(d, "sor");
    diszpoRaklapjel = S(d, "raklapjel");
    diszpoMegjegyzes = S(d, "megjegyzes");
    diszpoAzon1 = S(d, "azonosito1");
    diszpoAzon2 = S(d, "azonosito2");
    diszpoEkaersuly = D(d, "ekaer_suly");
    // A collecting label takes no template from the job bag or the partner: -1 makes
    // SablonMegnyitas choose the default one. An ordinary label tries the job bag's template
    // first, then the partner's; with 12 on the job bag's label and 5 on the partner, a new label
    // starts with 12.
    if (Gyujto) {
        Cimke_kod = I(d, "gyujtocimke");
        DefaCimkeKod = -1;
    } else {
        Cimke_kod = I(d, "cimke");
        DefaCimkeKod = vanTaskaCimke ? taskaEtikett.toInt() : partnerEtikett;
    }
    // A fixed bundle size is locked only once it is set; with 0 stored the field stays open so
    // that it can still be entered.
    if (B(d, "fixkoteg") && diszpokoteg > 0) {
        edKoteg->setEnabled(false);
        edKoteg->setToolTip(L("Nem változhat!"));
    }
    FVanValtozhat = d->FindField(QStringLiteral("valtozhat")) != nullptr;
    edValtozhat->setVisible(FVanValtozhat);
    if (FVanValtozhat)
        edValtozhat->SetText(S(d, "valtozhat"));
    if (!d->FieldByName(QStringLiteral("dobozkod"))->IsNull())
        cbDoboz->SetEditValue(I(d, "dobozkod"));
}

// Falls back to the default template with the lowest key when Kod is below 1 or isn't found.
// Etikett is taken from the row really opened: if 7 is asked for and missing and the default is 2,
// Etikett becomes 2 and that is what gets saved. With no default template either it is 0, which
// btnMentesClick stores as null.
void TKotegcimkeForm::SablonMegnyitas(int Kod)
{
    qEtikett->Close();
    // The fallback below replaces the query text by one without a parameter, so the text has to be
    // put back before the key is set.
    qEtikett->SetSQLText(L("select * from etikettfo where kod = :kod"));
    qEtikett->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    if (Kod >= 1)
        qEtikett->Open();
    if (Kod < 1 || qEtikett->IsEmpty()) {
        qEtikett->Close();
        qEtikett->SetSQLText(L("select * from etikettfo where alap order by kod"));
        qEtikett->Open();
    }
    Etikett = I(qEtikett, "kod");
    edEtikett->SetText(S(qEtikett, "nev"));
    qEtikettSorok->Close();
    qEtikettSorok->ParamByName(QStringLiteral("kod"))->SetAsInteger(Etikett);
    qEtikettSorok->Open();
}

void TKotegcimkeForm::FormShow()
{
    QObject o;
    TTervixQuery* c = Nyit(&o, L("select * from cimke where kod = :kod"), Cimke_kod);
    QStringList szovegek;
    if (!c->IsEmpty()) {
        SablonMegnyitas(I(c, "etikett"));
        edKepfajl->SetText(S(c, "kepfajl"));
        edElotag->SetText(S(c, "elotag"));
        edSorszam->SetText(S(c, "sorszam"));
        edHelyette->SetText(S(c, "cim"));
        szovegek = S(c, "szabadszoveg").split(QLatin1Char('\n'));
        // Splitting an empty string gives one empty item, not an empty list; it is cleared so that
        // an empty column counts as no lines.
        if (szovegek == QStringList{QString()})
            szovegek.clear();
        for (QString& s : szovegek)
            s.remove(QLatin1Char('\r'));
    } else {
        // The key may point to no label row; it is reset to 0 so that saving inserts a new one.
        // The template's fixed picture is taken over only in this branch, because an existing
        // label keeps the picture stored with it.
        Cimke_kod = 0;
        SablonMegnyitas(DefaCimkeKod);
        if (B(qEtikett, "kep") && B(qEtikett, "fixkep"))
            edKepfajl->SetText(S(qEtikett, "kepfile"));
    }
    SzabadszovegRacs(szovegek);
    TTervixQuery* cikk = Nyit(&o, L("select nev from taskacikkek where kod = :kod"), tckod);
    TTervixTaskaData* taska = TervixCommonTools::GetTaskaData(tsz, true);
    const QString cikknev = S(cikk, "nev");
    edCim->SetText(tckod > 0 && !cikknev.isEmpty() ? taska->daTaskaszam() + L(". ") + cikknev : taska->daCim());
    const QVariant memo = GlobalPgConnection->QueryValue(
        QStringLiteral("select coalesce(p.szallmemo, '') || coalesce(t.szallmemo, '') from taska t"
                       " left join partner p on p.code = t.partner where t.szam = $1"),
        {tsz});
    mmUtasitas->SetText(memo.toString());
}

// Rebuilds the grid with one row for each cell that takes free text, in row and cell order, filled
// from Sorok by position. If the cells are 17, 3 and 24 and Sorok holds A and B, the first gets A
// and the third B; the 3 uses up no line. Missing texts come out empty and surplus ones are
// dropped.
void TKotegcimkeForm::SzabadszovegRacs(const QStringList& Sorok)
{
    mdSzabad->EmptyDataSet();
    bool sorszam = false;
    int n = 0;
    for (qEtikettSorok->First(); !qEtikettSorok->Eof(); qEtikettSorok->Next()) {
        const int cellak = std::min(3, I(qEtikettSorok, "cellaszam"));
        for (int i = 1; i <= cellak; ++i) {
            const int kod = CellaKod(qEtikettSorok, i);
            // One cell with a code from 7 to 10 is enough to show the prefix and serial fields.
            // Hiding them doesn't clear them, so their values are saved all the same.
            if (kod >= 7 && kod <= 10)
                sorszam = true;
            if (kod != 17 && kod != 19 && kod != 24)
                continue;
            mdSzabad->Append();
            mdSzabad->FieldByName(QStringLiteral("felirat"))
                ->SetAsString(SzabadFelirat(kod, S(qEtikettSorok, QStringLiteral("cimke%1").arg(i).toLatin1().constData())));
            mdSzabad->FieldByName(QStringLiteral("szoveg"))->SetAsString(Sorok.value(n++));
            mdSzabad->Post();
        }
    }
    mdSzabad->First();
    cxGrid1->setVisible(mdSzabad->RecordCount() > 0);
    lblKep->setVisible(B(qEtikett, "kep"));
    edKepfajl->setVisible(B(qEtikett, "kep"));
    btnKep->setVisible(B(qEtikett, "kep"));
    lblSorszamozas->setVisible(sorszam);
    edElotag->setVisible(sorszam);
    edSorszam->setVisible(sorszam);
}

// Gives the texts in grid order, empty ones included, so that each keeps its position. A row still
// being edited is posted first, so the text just typed is part of the result.
QStringList TKotegcimkeForm::Szabadszovegek() const
{
    if (mdSzabad->State() == dsEdit || mdSzabad->State() == dsInsert)
        mdSzabad->Post();
    QStringList l;
    for (mdSzabad->First(); !mdSzabad->Eof(); mdSzabad->Next())
        l << mdSzabad->FieldByName(QStringLiteral("szoveg"))->AsString();
    return l;
}

void TKotegcimkeForm::btnEtikettClick()
{
    int kod = Etikett;
    if (KotegCimkeSelect::EtikettValasztas(kod, 0))
        EtikettBeallitas(kod);
}

// The typed free texts are dropped because they belonged to the old template's cells, while the
// picture is replaced only when the new template has a fixed one. Nothing reaches the database
// before btnMentesClick.
void TKotegcimkeForm::EtikettBeallitas(int Kod)
{
    SablonMegnyitas(Kod);
    if (B(qEtikett, "kep") && B(qEtikett, "fixkep"))
        edKepfajl->SetText(S(qEtikett, "kepfile"));
    SzabadszovegRacs({});
}

// Text that isn't a number gives 0. The conversion expects a decimal point whatever the system
// language, and halves are rounded away from zero, so "2.5" gives 3.
int TKotegcimkeForm::Koteg() const
{
    return static_cast<int>(std::lround(edKoteg->Text().trimmed().toDouble()));
}

double TKotegcimkeForm::Pld() const
{
    return edPld->Text().trimmed().remove(QLatin1Char(' ')).toDouble();
}

// Saves the label row and then, with FMentes, links it to the instruction; one Commit covers both.
// Cimke_kod and Eredmeny change only after it, so a failure leaves the dialog with its earlier
// key. For a job bag's own label nothing is linked here and the key only goes back to the caller.
void TKotegcimkeForm::btnMentesClick()
{
    const QString szoveg = Szabadszovegek().join(QLatin1Char('\n'));
    const int koteg = Koteg();
    TPgTransaction tr(GlobalPgConnection);
    const QVariantList ertekek = {Etikett > 0 ? QVariant(Etikett) : QVariant(),
                                  edKepfajl->Text(),
                                  edElotag->Text(),
                                  edSorszam->Text(),
                                  szoveg,
                                  edHelyette->Text(),
                                  koteg};
    int kod = Cimke_kod;
    // A key whose row no longer exists is noticed here and the label saved as a new row, instead
    // of an update that would hit nothing.
    const bool van = kod > 0 && GlobalPgConnection
                                    ->QueryValue(QStringLiteral("select count(*) from cimke where kod = $1"), {kod})
                                    .toInt() > 0;
    if (van) {
        GlobalPgConnection->ExecSQL(
            QStringLiteral("update cimke set etikett = $1, kepfajl = $2, elotag = $3, sorszam = $4, szabadszoveg = $5,"
                           " cim = $6, koteg = $7 where kod = $8"),
            ertekek + QVariantList{kod});
    } else {
        kod = GlobalPgConnection
                  ->QueryValue(QStringLiteral("insert into cimke (etikett, kepfajl, elotag, sorszam, szabadszoveg, cim,"
                                              " koteg) values ($1, $2, $3, $4, $5, $6, $7) returning kod"),
                               ertekek)
                  .toInt();
    }
    if (FMentes) {
        const QVariant doboz = cbDoboz->EditValue();
        // The collecting label and the ordinary one have separate key columns, so saving one
        // leaves the other's link alone, but both write the same bundle size and box. An empty box
        // choice is stored as null.
        GlobalPgConnection->ExecSQL(
            FGyujto ? QStringLiteral("update szallit set gyujtocimke = $1, koteg = $2, dobozkod = $3 where kod = $4")
                    : QStringLiteral("update szallit set cimke = $1, koteg = $2, dobozkod = $3 where kod = $4"),
            {kod, koteg, doboz.isNull() || !doboz.isValid() ? QVariant() : doboz, FDiszpokod});
    }
    tr.Commit();
    Cimke_kod = kod;
    Eredmeny = kod;
    SetModalResult(mrOk);
}

// Gathers what the data codes can print. Title, serial, free texts, quantity and bundle size come
// from the screen, so a preview shows edits not saved yet; the instruction's address and remarks
// are those read by Betoltes. The job bag is read again from the database.
KotegCimkeAdat::TAdatok TKotegcimkeForm::Adatok() const
{
    KotegCimkeAdat::TAdatok a;
    QObject o;
    // The lateral join takes one munka row, the one with the lowest kod, so several of them don't
    // multiply the job bag's row. With none the row still appears, and the values from munka read
    // as 0.
    TTervixQuery* t = Nyit(&o,
                           L("select t.*, p.company as megrendelo, m.pld as munkapld, m.suly as munkasuly,"
                             " m.meretx as munkameretx, m.merety as munkamerety from taska t left join partner p on"
                             " p.code = t.partner left join lateral (select pld, suly, meretx, merety from munka where"
                             " taska = t.szam order by kod limit 1) m on true where t.szam = :kod"),
                           tsz);
    a.Taskaszam = S(t, "taskaszam");
    a.TaskaCim = S(t, "cim");
    a.Megrendelo = S(t, "megrendelo");
    a.TaskaRendszam = S(t, "rendszam");
    a.TaskaCikkszam = S(t, "cikkszam");
    a.ISBN = S(t, "isbn");
    a.Grafikaszam = S(t, "tas_grafikaszam");
    a.FSC = B(t, "fsc");
    a.FSCTipus = S(t, "fsctipus");
    a.MeretX = D(t, "munkameretx");
    a.MeretY = D(t, "munkamerety");
    a.TaskaPld = D(t, "munkapld");
    a.TdSuly = D(t, "tdsuly");
    a.Suly = D(t, "munkasuly");
    TTervixQuery* c = Nyit(&o, L("select * from taskacikkek where kod = :kod"), tckod);
    a.VanCikk = tckod > 0 && !c->IsEmpty();
    a.CikkNev = S(c, "nev");
    a.CikkRendszam = S(c, "rendszam");
    a.CikkEan = S(c, "ean");
    a.CikkEan2 = S(c, "ean2");
    a.CikkCikkszam = S(c, "cikkszam");
    a.CikkInfo = S(c, "info");
    a.CikkMeret = S(c, "meret");
    a.CikkMeretX = D(c, "meretx");
    a.CikkMeretY = D(c, "merety");
    a.CikkMeretZ = D(c, "meretz");
    a.CimkeCim = edHelyette->Text();
    a.Sorszam = edSorszam->Text();
    // Empty lines at the end of the grid are no lines of the label.
    a.Szabadszoveg = Szabadszovegek();
    while (!a.Szabadszoveg.isEmpty() && a.Szabadszoveg.last().isEmpty())
        a.Szabadszoveg.removeLast();
    a.Pld = Pld();
    a.Koteg = Koteg();
    a.Ceg = diszpoCeg;
    a.CegCim = diszpoCim;
    a.Raklapjel = diszpoRaklapjel;
    a.Megjegyzes = diszpoMegjegyzes;
    a.Azonosito1 = diszpoAzon1;
    a.Azonosito2 = diszpoAzon2;
    a.EkaerSuly = diszpoEkaersuly;
    a.Felhasznalo = TervixCommonTools::CurUserData.nev;
    return a;
}

// The values are built at the first call and then kept, so later edits on screen show only after
// FErtekek is reset. FAdatok is replaced only while FErtekek is empty. For code 20 the text comes
// from the current row of qEtikettSorok, so the caller must have the cursor on the template row
// being filled.
QString TKotegcimkeForm::GetKotegCimkeAdat(int Kod, int Cella)
{
    if (!FErtekek) {
        FAdatok = std::make_unique<KotegCimkeAdat::TAdatok>(Adatok());
        FErtekek = std::make_unique<KotegCimkeAdat::TErtekek>(*FAdatok);
    }
    const QString df = TervixUtils::DatumFormatumMagyar(S(qEtikett, "datumformatum"), L("yy.mm.dd"));
    QString fix;
    if (Kod == 20)
        fix = S(qEtikettSorok, QStringLiteral("etal_fixszoveg%1").arg(Cella).toLatin1().constData());
    return FErtekek->Ertek(Kod, df, fix);
}

// Checks the quantity and bundle size first, so a failure there leaves Lap untouched. Then come
// the sheet's parameters, the list of values for all the data codes and, last, the text of each
// cell.
bool TKotegcimkeForm::CimkeLapElokeszites(TEtikettReportForm* Lap)
{
    KotegCimkeAdat::TKotegek k;
    try {
        k = KotegCimkeAdat::Kotegek(Pld(), Koteg());
    } catch (const Exception& e) {
        TervixShowMessage(e.Message());
        return false;
    }
    TWaitCursor homokora;
    qEtikettSorok->Close();
    qEtikettSorok->Open();
    Lap->SetCimkeParameterek(qEtikett);
    Lap->DB = 0;
    Lap->Osszes = 10;
    Lap->Sorszam = 1;
    Lap->kotegszam = 100;
    const QString sorszam = edSorszam->Text().trimmed();
    if (!sorszam.isEmpty()) {
        bool ok = false;
        const qint64 s = sorszam.toLongLong(&ok);
        if (ok)
            Lap->Sorszam = s;
        else
            guitools::Beep();
    }
    Lap->Osszes = k.Osszes;
    Lap->OsszesCimke = k.OsszesCimke;
    Lap->kotegszam = Koteg();
    // As a number the serial loses its leading zeros, so the length of the typed text is passed
    // along: "0012" gives Sorszam 12 and BCHossz 4.
    Lap->BCHossz = static_cast<int>(edSorszam->Text().size());
    Lap->BCElotag = edElotag->Text();
    Lap->KepFajl = edKepfajl->Text();
    // The values afresh, the free-text lines from the first.
    FErtekek.reset();
    // Called only to build FErtekek again; the text it returns isn't needed. Without it the
    // Elolrol call below would go through an empty pointer.
    GetKotegCimkeAdat(0, 1);
    TDataSet* adatok = dmKonstansok::KonstansData->EtikettAdatok();
    Lap->Cimkeadatok->EmptyDataSet();
    FErtekek->Elolrol();
    for (adatok->First(); !adatok->Eof(); adatok->Next()) {
        const int kod = adatok->FieldByName(QStringLiteral("kod"))->AsInteger();
        Lap->Cimkeadatok->Append();
        Lap->Cimkeadatok->FieldByName(QStringLiteral("tipus"))->SetAsInteger(kod);
        Lap->Cimkeadatok->FieldByName(QStringLiteral("ertek"))->SetAsString(GetKotegCimkeAdat(kod, 1));
        Lap->Cimkeadatok->Post();
    }
    Lap->SorokBetoltese(qEtikettSorok);
    // The loop above asked for every code once and may have used up free-text lines, so the cells
    // have to start again from the first one.
    FErtekek->Elolrol();
    int sor = 0;
    // Rows and frames are walked in step, the first row with the first frame, and the loop ends
    // with the shorter. The cursor of qEtikettSorok has to move along, since code 20 reads its
    // fixed text from the current row.
    for (qEtikettSorok->First(); !qEtikettSorok->Eof() && sor < Lap->FrameList.size(); qEtikettSorok->Next(), ++sor) {
        TEtikettFrameRekord& r = Lap->FrameList[sor].Data;
        for (int n = 0; n < r.cellaszam && n < 3; ++n) {
            TEtikettCella& c = r.cellak[size_t(n)];
            c.text = GetKotegCimkeAdat(c.adattipus, n + 1);
        }
    }
    if (!B(qEtikett, "etfo_prnbol"))
        Lap->CreateEtikett();
    Lap->Report->PrintIfEmpty = true;
    return true;
}

void TKotegcimkeForm::btnMegnezClick()
{
    if (B(qEtikett, "etfo_prnbol")) {
        TervixShowMessage(L("PRN címkéhez nincs előnézet"));
        return;
    }
    setEnabled(false);
    TEtikettReportForm lap;
    if (CimkeLapElokeszites(&lap))
        kxquickreptools::PreviewReportModal(lap.Report);
    setEnabled(true);
}

// A closed instruction prints only after a yes. The print dialog works on the sheet through a
// plain pointer, so lap has to outlive it; f is declared later, in the inner block, and is
// destroyed first.
void TKotegcimkeForm::btnNyomtatasClick()
{
    if (lezartdiszpo &&
        !TervixQuestion(L("Lezárt szállítás! Biztosan ebből kíván címként nyomtatni?"), -1, nullptr, false, 32))
        return;
    setEnabled(false);
    TEtikettReportForm lap;
    if (CimkeLapElokeszites(&lap)) {
        std::unique_ptr<TEtikettNyomtatasForm> f(CreateForm<TEtikettNyomtatasForm>(nullptr));
        const bool prn = B(qEtikett, "etfo_prnbol");
        f->Etikett = &lap;
        f->pld = static_cast<int>(Pld());
        f->lapon = prn ? 1 : I(qEtikett, "cimkeperlap");
        f->koteg = Koteg();
        f->NyomtatoNev = S(qEtikett, "nyomtato");
        f->FDiszpokod = FDiszpokod;
        f->FTaska = tsz;
        f->PRNText = S(qEtikett, "etfo_prnfile");
        f->PRNBol = prn;
        f->Konvertstring = B(qEtikett, "etfo_konvertstring");
        f->kezdo = 0;
        bool ok = false;
        const qint64 s = edSorszam->Text().trimmed().toLongLong(&ok);
        f->kezdosorszam = ok ? s : 0;
        f->Osszes = lap.Osszes;
        f->ShowModal();
    }
    setEnabled(true);
}

void TKotegcimkeForm::btnElozoClick()
{
    // The earlier job bag is the one whose number stands in utannyomas of this one; if several
    // match, the lowest szam wins. No match comes back as 0, which brings the message.
    const QVariant elozo = GlobalPgConnection->QueryValue(
        QStringLiteral("select coalesce((select e.szam from taska t join taska e on e.taskaszam = t.utannyomas"
                       " where t.szam = $1 order by e.szam limit 1), 0)"),
        {tsz});
    if (elozo.toInt() <= 0) {
        TervixShowMessage(L("Az előzmény táska nem található!"));
        return;
    }
    Diszpolista::DiszpolistaMegnyitas(elozo.toInt());
}

namespace Kotegcimke {

// FormShow is called by hand after Betoltes, since it needs the keys worked out there. An
// exception from either passes to the caller before the dialog is shown.
int KotegcimkeMegnyitas(int Taska, int Diszpo, bool Mentes, bool Gyujto)
{
    std::unique_ptr<TKotegcimkeForm> f(CreateForm<TKotegcimkeForm>(nullptr));
    f->Betoltes(Taska, Diszpo, Mentes, Gyujto);
    f->FormShow();
    if (f->ShowModal() != mrOk)
        return -1;
    return f->Eredmeny;
}

int DiszpoKotegcimke(int Diszpo, bool Gyujto)
{
    // The value in szallit.taskaszam is used as the job bag's key, which Betoltes looks up in
    // taska.szam. 0 means that there is no such instruction or that it names no job bag, and both
    // throw.
    const QVariant taska = GlobalPgConnection->QueryValue(
        QStringLiteral("select coalesce((select taskaszam from szallit where kod = $1), 0)"), {Diszpo});
    if (taska.toInt() <= 0)
        throw Exception(L("A diszpo nem található!"));
    return KotegcimkeMegnyitas(taska.toInt(), Diszpo, true, Gyujto);
}

}  // namespace Kotegcimke
