/*
 * Edits the package settings, which live in two places: the shared option table holds the stores,
 * the size limit and the forbidden ids, and the local ini file holds a printer for each label
 * type. A label type number becomes a print target key, the key becomes an ini section, and the
 * grid shows what that section contains. Betoltes has to run after construction to fill the
 * controls. The stores and the limit are written by MentesClick, whereas printer removals and the
 * forbidden ids are stored at once by their own buttons, so cancelling the window does not take
 * those back.
 */
#include "stock/items/packages/frmcikkcsomagbeallitasok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/inifile.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/packages/qrpkomissiovonalkodok.h"
#include "ui/frmgetvalue.h"
#include "ui/kxdevextools.h"
#include "ui/kxquickreptools.h"

#include <QMenu>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <tuple>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace {

const char* const cTiltottAzonositok = "KESZLET.CSOMAG.TILTOTT_AZONOSITOK";

// The package label types and their names.
const char* const cCimkeTipusok[] = {"Alap (nagy)", "Kisméretű", "Tekercs"};

TIniFile* Ini() { return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni(); }

// The prefix keeps these sections apart from others in the same ini file; label type 2 ends up in
// "Egyedi.Nyomtato.Talca.Keszlet.Cikk_Csomag.Cimke.2".
QString Szekcio(const QString& aKulcs) { return L("Egyedi.Nyomtato.Talca.") + aKulcs; }

QString AktualisNyomtato()
{
    QString nev;
    kxquickreptools::GetPrinterName(kxquickreptools::CurrentPrinterIndex(), nev);
    return nev;
}

// A store look-up's code; an empty one is 0.
int Kod(const TcxLookupComboBox* c)
{
    const QVariant v = c->EditValue();
    return v.isNull() || !v.isValid() ? 0 : v.toInt();
}

}  // namespace

namespace frmCikkCsomagBeallitasok {

void CikkCsomagBeallitasokMegnyitasa()
{
    std::unique_ptr<Tfrm_CikkCsomagBeallitasok, TFormDeleter> f(CreateForm<Tfrm_CikkCsomagBeallitasok>(nullptr));
    f->Betoltes();
    f->ShowModal();
}

// The result is used as a storage key, so changing its form would orphan the printers already
// saved under the old one.
QString CsomagCimkeNyomtatasiCel(int aTipus)
{
    const QString alap = L("Keszlet.Cikk_Csomag.Cimke");
    return aTipus < 1 ? alap : alap + L(".") + QString::number(aTipus);
}

bool NyomtatoBeallitasBetoltese(const QString& aKulcs, TTervixEgyediTalcaInfoRec& vCel)
{
    // The record is reset before the look-up, so a caller that gets false still holds defined
    // values and nothing from an earlier use.
    vCel = TTervixEgyediTalcaInfoRec();
    vCel.TalcaKod = -1;
    const QString sz = Szekcio(aKulcs);
    if (!Ini()->SectionExists(sz))
        return false;
    // The current printer stands in when the section exists but has no printer name; a missing
    // section has already returned false.
    vCel.NyomtatoNev = Ini()->ReadString(sz, L("PrinterName"), AktualisNyomtato());
    vCel.TalcaKod = Ini()->ReadInteger(sz, L("BinCode"), -1);
    vCel.DuplexMod = Ini()->ReadInteger(sz, L("DuplexMode"), 0);
    return true;
}

void EgyediTalcaInfoMentes(const QString& aKulcs, const TTervixEgyediTalcaInfoRec& aCel)
{
    const QString sz = Szekcio(aKulcs);
    Ini()->WriteString(sz, L("PrinterName"), aCel.NyomtatoNev);
    // Every negative tray code is stored as -1, the value that reading also uses for no tray. Code
    // 0 is a real tray and is kept.
    Ini()->WriteInteger(sz, L("BinCode"), aCel.TalcaKod < 0 ? -1 : aCel.TalcaKod);
    Ini()->WriteInteger(sz, L("DuplexMode"), aCel.DuplexMod);
    Ini()->UpdateFile();
}

bool EgyediTalcaInfoTorles(const QString& aKulcs)
{
    const QString sz = Szekcio(aKulcs);
    if (!Ini()->SectionExists(sz))
        return false;
    Ini()->EraseSection(sz);
    Ini()->UpdateFile();
    return true;
}

QString EgyediTalcaInfoSzoveg(const TTervixEgyediTalcaInfoRec& aCel)
{
    QString s = aCel.NyomtatoNev;
    // Tray 0 counts as a tray of its own: printer "Iroda" with code 0 gives "Iroda (tálca kód:
    // 0)", while with -1 it gives just "Iroda".
    if (aCel.TalcaKod >= 0)
        s += L(" (tálca kód: ") + QString::number(aCel.TalcaKod) + L(")");
    return s;
}

QString TiltottAzonositokSzovege(const QString& aSzoveg)
{
    // The two-character break stands first in the pattern so that it counts as one break and does
    // not produce an extra empty line.
    QStringList sorok = aSzoveg.trimmed().split(QRegularExpression(L("\r\n|\r|\n")));
    std::stable_sort(sorok.begin(), sorok.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // Empty lines have sorted to the front, so this trim removes them: "b2", "" and "A1" sort to
    // "", "A1", "b2" and end as "A1" and "B2". Duplicate ids are kept.
    return sorok.join(L("\r\n")).trimmed().toUpper();
}

}  // namespace frmCikkCsomagBeallitasok

Tfrm_CikkCsomagBeallitasok::Tfrm_CikkCsomagBeallitasok(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qRaktarak = CreateTervixQuery(this, L("select kod, nev from mrraktar order by nev"));
    dsRaktarak = new TDataSource(this);
    dsRaktarak->SetDataSet(qRaktarak);
    qRaktarak->Open();
    // An in-memory table feeds the label grid. Its kod field has no grid column, but the handlers
    // read it from the current row to know the selected label type.
    cdsCimkek = new TTervixClientDataSet(this);
    cdsCimkek->FieldDefs().Add(L("kod"), ftInteger);
    cdsCimkek->FieldDefs().Add(L("nev"), ftString, 100);
    cdsCimkek->FieldDefs().Add(L("nyomtato"), ftString, 200);
    cdsCimkek->CreateDataSet();
    dsCimkek = new TDataSource(this);
    dsCimkek->SetDataSet(cdsCimkek);

    setupUi(this);
    for (TcxLookupComboBox* c : {lu_nem_bonthato, lu_bonthato}) {
        c->SetListSource(dsRaktarak);
        c->SetKeyFieldNames(L("kod"));
        c->SetListFieldNames(L("nev"));
    }
    ce_limit->SetDecimalPlaces(4);
    const TGridColumns tv_cimkekOszlopok = {{"nev", "Címke", {}, 140}, {"nyomtato", "Nyomtató", {}, 380}};
    tv_cimkek = CreateGridView(g_cimkek, L("tv_cimkek"), dsCimkek, tv_cimkekOszlopok, {.ReadOnly = true});
    connect(b_nyomtato, &QPushButton::clicked, this, [this] { NyomtatoClick(); });
    connect(b_beallit, &QPushButton::clicked, this, [this] { BeallitClick(); });
    connect(b_tiltott, &QPushButton::clicked, this, [this] { TiltottAzonositokClick(); });
    connect(b_mentes, &QPushButton::clicked, this, [this] { MentesClick(); });
    auto* komissio = new QMenu(this);
    miKomissioAlap = komissio->addAction(L("Alapértelmezett"));
    miKomissioEgyedi = komissio->addAction(L("Egyedi"));
    b_komissio->setMenu(komissio);
    connect(miKomissioAlap, &QAction::triggered, this, [this] { KomissioVonalkodok(false); });
    connect(miKomissioEgyedi, &QAction::triggered, this, [this] { KomissioVonalkodok(true); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
}

Tfrm_CikkCsomagBeallitasok::~Tfrm_CikkCsomagBeallitasok() = default;

// A stored code of 0 or less becomes a null edit value, so the look-up is blank; on saving, Kod
// turns that blank back into 0.
void Tfrm_CikkCsomagBeallitasok::Betoltes()
{
    const auto raktar = [](TcxLookupComboBox* c, const char* opcio) {
        const int kod = GlobalOpcioTabla()->ReadInt(L(opcio), 0);
        c->SetEditValue(kod > 0 ? QVariant(kod) : QVariant());
    };
    raktar(lu_nem_bonthato, TervixBizonylatGenerator::cOpcio_Nem_Bonthato_Cikk_Raktarkod);
    raktar(lu_bonthato, TervixBizonylatGenerator::cOpcio_Bonthato_Cikk_Raktarkod);
    ce_limit->SetValue(TervixBizonylatGenerator::Vagolap_Csomag_Minimum_Meret());
    CimkekFrissitese();
}

void Tfrm_CikkCsomagBeallitasok::CimkekFrissitese()
{
    // The selection is read before the table is emptied. On the first fill there is no row yet, so
    // type 0 is selected.
    const int valasztott = cdsCimkek->IsEmpty() ? 0 : cdsCimkek->FieldByName(L("kod"))->AsInteger();
    // Keeps the grid from following each emptied and appended row; it lasts until the method
    // returns, so it covers the final Locate too.
    const TDisableControls tiltas(cdsCimkek);
    cdsCimkek->EmptyDataSet();
    // The loop number is at once the row's kod, the index into cCimkeTipusok and the suffix of the
    // print target, so the bound must match the length of that array.
    for (int t = 0; t < 3; ++t) {
        TTervixEgyediTalcaInfoRec cel;
        const bool van =
            frmCikkCsomagBeallitasok::NyomtatoBeallitasBetoltese(frmCikkCsomagBeallitasok::CsomagCimkeNyomtatasiCel(t), cel);
        cdsCimkek->Append();
        cdsCimkek->FieldByName(L("kod"))->SetAsInteger(t);
        cdsCimkek->FieldByName(L("nev"))->SetAsString(L(cCimkeTipusok[t]));
        cdsCimkek->FieldByName(L("nyomtato"))
            ->SetAsString(L("Címke nyomtató: ") +
                          (van ? frmCikkCsomagBeallitasok::EgyediTalcaInfoSzoveg(cel) : L("[ALAPÉRTELMEZETT NYOMTATÓ]")));
        cdsCimkek->Post();
    }
    cdsCimkek->Locate(L("kod"), valasztott, {});
}

void Tfrm_CikkCsomagBeallitasok::NyomtatoClick()
{
    // The print target window comes through a hook that may be unset, in which case the button
    // does nothing.
    if (cdsCimkek->IsEmpty() || !DispatchHooks.NyomtatasiCelValasztasProc)
        return;
    const QString kulcs = frmCikkCsomagBeallitasok::CsomagCimkeNyomtatasiCel(cdsCimkek->FieldByName(L("kod"))->AsInteger());
    TTervixEgyediTalcaInfoRec cel;
    // Whether a printer is stored is the starting state handed to the hook; its value after the
    // call decides below if the stored section is erased.
    bool egyedi = frmCikkCsomagBeallitasok::NyomtatoBeallitasBetoltese(kulcs, cel);
    int peldany = 1;
    bool csakElonezet = false;
    if (!DispatchHooks.NyomtatasiCelValasztasProc(AktualisNyomtato(), false, peldany, csakElonezet, false, cel,
                                                     L("Címke"), kulcs, egyedi))
        return;
    // Back to the default printer means removing the section, since its absence is what the grid
    // shows as default. For a custom printer this method writes nothing itself.
    if (!egyedi)
        frmCikkCsomagBeallitasok::EgyediTalcaInfoTorles(kulcs);
    CimkekFrissitese();
}

void Tfrm_CikkCsomagBeallitasok::BeallitClick()
{
    if (!cdsCimkek->IsEmpty() && DispatchHooks.CsomagCimkeMeretBeallitasProc)
        DispatchHooks.CsomagCimkeMeretBeallitasProc(cdsCimkek->FieldByName(L("kod"))->AsInteger());
}

void Tfrm_CikkCsomagBeallitasok::TiltottAzonositokClick()
{
    QString szoveg = GlobalOpcioTabla()->ReadText(L(cTiltottAzonositok), QString());
    // Cancelling leaves the stored list untouched; otherwise the text is normalised before it is
    // written, so the next opening shows it sorted and in upper case.
    if (!frmGetValue::GetMemoValue(L("Tiltott azonosítók"), L("Csomag azonosító lista"), szoveg, true))
        return;
    GlobalOpcioTabla()->WriteText(L(cTiltottAzonositok), frmCikkCsomagBeallitasok::TiltottAzonositokSzovege(szoveg));
    frmTervixMsgDialog::TervixShowMessage(L("Tiltott azonosítók elmentve!"));
}

void Tfrm_CikkCsomagBeallitasok::KomissioVonalkodok(bool aEgyedi)
{
    if (!aEgyedi) {
        // A null list asks for the default sheet, a non-null one for the typed codes.
        qrpKomissioVonalkodok::KomissioVonalkodokNyomtatasa(nullptr);
        return;
    }
    QString szoveg;
    if (!frmGetValue::GetStringValue(L("Egyedi vonalkódok megadása"), L("Vonalkódok, vesszővel elválasztva"), szoveg))
        return;
    // Typing "A1,B2" gives the entries "A1" and "B2". The list is passed by address and lives
    // until this method returns.
    const QStringList lista = szoveg.split(u',');
    qrpKomissioVonalkodok::KomissioVonalkodokNyomtatasa(&lista);
}

// A blank store is written as 0 and not skipped, so clearing a look-up really removes the earlier
// choice.
void Tfrm_CikkCsomagBeallitasok::MentesClick()
{
    GlobalOpcioTabla()->WriteInt(L(TervixBizonylatGenerator::cOpcio_Nem_Bonthato_Cikk_Raktarkod), Kod(lu_nem_bonthato));
    GlobalOpcioTabla()->WriteInt(L(TervixBizonylatGenerator::cOpcio_Bonthato_Cikk_Raktarkod), Kod(lu_bonthato));
    TervixBizonylatGenerator::Vagolap_Csomag_Minimum_Meret_Iras(ce_limit->Value());
    SetModalResult(mrOk);
}

void Tfrm_CikkCsomagBeallitasok::MegsemClick() { SetModalResult(mrCancel); }
