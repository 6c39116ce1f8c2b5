/*
 * Builds a quote letter, from picking the versions to registering and mailing it. The openers
 * reuse one TLevelForm, fill its in-memory tables for a new or copied letter and show it modally.
 * VerzioFelvetel turns the current quote version into a Levelfo row, with part, price, question
 * and material rows tied to it by kod. The current template and its dictionary supply wording
 * through Szo. LevelMentes copies the tables into the database and updates the quote versions in
 * one transaction, then mails or shows the letter. Steps are noted in a diary that is offered to
 * the user after an error.
 */
#include "quotes/letters/level.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "communication/letters/tervixlevel.h"
#include "communication/mail/tervixemail.h"
#include "communication/messages/tervixajanlatdata.h"
#include "costing/editor/kalklap.h"
#include "costing/editor/meret.h"
#include "costing/engine/gyekdata_leirasok.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/parts/flexotag.h"
#include "costing/parts/ktabla.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "partners/partnerracs.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "quotes/ajanlathivasok.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/letters/atfedesisablonform.h"
#include "quotes/letters/level2html.h"
#include "quotes/letters/levelarmodok.h"
#include "quotes/letters/levelcimzettek.h"
#include "quotes/letters/levelfo_csoportositasa.h"
#include "quotes/letters/levelkerdesek.h"
#include "quotes/letters/levelportal.h"
#include "quotes/letters/leveltagarak.h"
#include "quotes/letters/tervixleveldata.h"
#include "ui/cxtervixdevcombo.h"
#include "quotes/letters/ujtag.h"
#include "quotes/tolvenkajanlat.h"
#include "quotes/quotesadat.h"
#include "ui/frmshowanymemo.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"
#include "ui/tervixdbnevcombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include "hooks/quoteshooks.h"
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;

namespace {

using QuotesAdat::Mentes;
using QuotesAdat::Szerkesztesbe;
using TervixRovid::Nyit;

using TervixRovid::Fd;
QString S(const TDataSet* d, const char* n) { return Fd(d, n)->AsString(); }
int I(const TDataSet* d, const char* n) { return Fd(d, n)->AsInteger(); }
double D(const TDataSet* d, const char* n) { return Fd(d, n)->AsFloat(); }
bool B(const TDataSet* d, const char* n) { return Fd(d, n)->AsBoolean(); }
// An optional column: empty, 0 or false when the data set has no such field.
QString OS(const TDataSet* d, const char* n)
{
    const TField* f = d->FindField(L(n));
    return f ? f->AsString() : QString();
}
double OD(const TDataSet* d, const char* n)
{
    const TField* f = d->FindField(L(n));
    return f ? f->AsFloat() : 0;
}
int OI(const TDataSet* d, const char* n)
{
    const TField* f = d->FindField(L(n));
    return f ? f->AsInteger() : 0;
}
void SetS(TDataSet* d, const char* n, const QString& v) { Fd(d, n)->SetAsString(v); }
void SetI(TDataSet* d, const char* n, int v) { Fd(d, n)->SetAsInteger(v); }
void SetD(TDataSet* d, const char* n, double v) { Fd(d, n)->SetAsFloat(v); }
void SetB(TDataSet* d, const char* n, bool v) { Fd(d, n)->SetAsBoolean(v); }

// "Nincs" as a part type is no type on a letter.
QString TipusSzoveg(const QString& Tipus)
{
    return Tipus == CrossTrans(QStringLiteral("Nincs")) ? QString() : Tipus;
}

// Parts with these codes get no page count in TagSzovegek, and VerzioFelvetel adds a roll text
// about them to the version's remark.
bool RollTech(int t) { return t == 40 || t == 42 || t == 43 || t == 46; }

// Adds a part's plate cost to the version's "Klisé" price row (made when
// missing); nothing for a cost of 0.
void KliseArSor(TDataSet* Arak, int Verzio, double Koltseg)
{
    if (Koltseg <= 0)
        return;
    // Plate costs of several parts run into one row: parts costing 8000 and 5000 leave a single
    // "Klisé" row of 13000.
    for (Arak->First(); !Arak->Eof(); Arak->Next()) {
        if (I(Arak, "kod") == Verzio && S(Arak, "nev") == QStringLiteral("Klisé")) {
            Arak->Edit();
            SetD(Arak, "ar", D(Arak, "ar") + Koltseg);
            Arak->Post();
            return;
        }
    }
    Arak->Append();
    SetI(Arak, "kod", Verzio);
    SetS(Arak, "nev", QStringLiteral("Klisé"));
    SetD(Arak, "ar", Koltseg);
    SetS(Arak, "ft", QStringLiteral("Ft"));
    Arak->Post();
}

// The type text of a part (the shared part-type routine).
QString TagTipus(TDataSet* Tag)
{
    QString s;
    // Without the GUI data module the type text comes from the data set's own tipusnev column, and
    // is empty when that column is missing too.
    if (GuiAdatmodul)
        GuiAdatmodul->TagTipusLeiras(Tag, s);
    else
        s = OS(Tag, "tipusnev");
    return s;
}

// The one kept editor window. QPointer goes null by itself when the form is destroyed, which
// Szerkeszto takes as the sign to create a new one.
QPointer<TLevelForm> g_Form;

}  // namespace

// --- the letter diary ---------------------------------------------------------------

bool Ajanlatlevel::AjanlatiLevelEmailKuldesProc(int LevelKod)
{
    // Without a list of further recipients, the mail is addressed to the contact stored on the
    // letter alone.
    return Level::AjanlatiLevelEmailKuldes(LevelKod, nullptr, nullptr);
}

namespace Level {

namespace {
QStringList& Naplo()
{
    // One list serves the whole run, so the diary shown after an error also holds the steps of
    // letters opened earlier.
    static QStringList l;
    return l;
}
}  // namespace

const QStringList& LevelNaplo() { return Naplo(); }

// Filled by Initialization. LevelMentes tests it before the call, so a program that has set no
// uploader simply skips the upload.
std::function<bool(int LevelKod)> LevelPortalFeltoltesProc;

void NaploIdobelyeg(QString& Sor, const QString& Elotag)
{
    // Changes Sor in place to prefix, date and time, a space, then the old text.
    Sor = Elotag + kxsystools::DateTimeToStrSep(true, QLatin1Char('.'), QLatin1Char(':'), Now()) + QLatin1Char(' ') + Sor;
}

void NaploLepes(const QString& Szoveg)
{
    // The in-memory diary gets a stamped copy, while TervixNaplo receives the plain text.
    QString sor = Szoveg;
    NaploIdobelyeg(sor);
    Naplo() << sor;
    TervixNaplo::Naploz(Szoveg);
}

void NaploFunkcio(const QString& Nev, bool Kezdet)
{
    NaploLepes((Kezdet ? QStringLiteral("<[FUNKCIÓ KEZDET]>") : QStringLiteral("<[FUNKCIÓ VÉG]>")) + QLatin1Char(' ') + Nev);
}

void LevelNaploMegjelenites()
{
    frmShowAnyMemo::ShowAnyMemo(CrossTrans(QStringLiteral("Levél hibaüzenet")), Naplo().join(QStringLiteral("\r\n")), true);
}

void LevelHibaJelentes(const QString& Uzenet)
{
    // The error is added to the diary before the question, so the diary the user opens already
    // ends with it.
    TervixNaplo::NaplozHiba(Uzenet);
    QString sor = QStringLiteral("### HIBA TÖRTÉNT: ") + Uzenet;
    NaploIdobelyeg(sor);
    Naplo() << sor;
    if (frmTervixMsgDialog::TervixQuestion(
            CrossTrans(QStringLiteral("Levélgenerálási hiba történt. Szeretné megtekinteni a naplót?"))))
        LevelNaploMegjelenites();
}

QString SzotarSzo(const QString& Szo, const QStringList& Lista)
{
    // Lines look like "oldal=page"; this one gives "page" for "Oldal" as well, because case is
    // ignored. The split is at the first "=", so a translation may contain another one. Lines
    // without "=" are skipped, the first match wins, and an unknown word comes back unchanged.
    for (const QString& sor : Lista) {
        const qsizetype eq = sor.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (sor.left(eq).compare(Szo, Qt::CaseInsensitive) == 0)
            return sor.mid(eq + 1);
    }
    return Szo;
}

TTagSzovegek TagSzovegek(const TNyomdaProfil& Profil, const TDataSet* Tag, const QString& TipusLeiras,
                         const TLevelSzavak& Szavak, const std::function<QString(const QString&)>& Szo,
                         const QString& GepLevelre, const QString& Koteszet, const QStringList& Anyagok)
{
    // Everything that depends on the window or on other tables is passed in, and nothing is
    // written to Tag. Szo translates single words and may ask the user for a missing one, so the
    // words used for each part come ready in Szavak instead.
    TTagSzovegek t;
    const int tech = I(Tag, "techkod");
    const bool cs1 = Profil.Csalad1();
    t.Tipus = TipusSzoveg(Szo(TipusLeiras));
    // Colours.
    if (tech != 22 || Profil.LevelSzin22Tagkent()) {
        // In this family the second pair of columns is added to the first: szin1 4 with szin12 1,
        // and szin2 4 with szin22 0, read "5+4" and the word for colour.
        if (cs1) {
            t.Szin = QString::number(I(Tag, "szin1") + I(Tag, "szin12")) + QLatin1Char('+') +
                     QString::number(I(Tag, "szin2") + I(Tag, "szin22")) + QLatin1Char(' ') + Szavak.Szin;
            if (!GepLevelre.isEmpty())
                t.Egyeb = (t.Egyeb + QLatin1Char(' ') + GepLevelre).trimmed();
        } else if (I(Tag, "szin1") + I(Tag, "szin2") == 0) {
            t.Szin = Szo(QStringLiteral("Nyomatlan"));
        } else {
            // One colour in front and none on the back reads "1+0"; for Csoport5088 the "+0" is
            // left out and "1" remains. No colour on either side was handled above as unprinted.
            t.Szin = QString::number(I(Tag, "szin1"));
            if (!(Profil.Csoport5088() && I(Tag, "szin2") < 1))
                t.Szin += QLatin1Char('+') + QString::number(I(Tag, "szin2"));
            t.Szin += QLatin1Char(' ') + Szavak.Szin;
        }
    } else if (!cs1) {
        // Code 22 gets a fixed text here. For Csalad1 its colour text stays empty.
        t.Szin = QStringLiteral("4 ") + Szavak.Szin;
    }
    // The part's own colour note follows the numbers. The trim matters when either side is empty.
    if (!cs1 && !Profil.LevelOldalNelkul())
        t.Szin = (t.Szin + QLatin1Char(' ') + OS(Tag, "cszin")).trimmed();
    // Sides.
    if (!Profil.LevelOldalNelkul() && tech != 22 && !RollTech(tech))
        t.Oldal = QString::number(I(Tag, "oldal")) + QLatin1Char(' ') + Szavak.Oldal;
    // Added after the colour note, so that the varnish always closes the colour text.
    if (!cs1 && OI(Tag, "gepilakk1") != 0)
        t.Szin += QStringLiteral(" + ") + Szo(QStringLiteral("gépilakk"));
    // Stock.
    const QString levelen = OS(Tag, "papirlevelen");
    // The wording meant for letters goes before the stock's ordinary name, and whichever is used
    // gets translated.
    t.Papir = Szo(levelen.isEmpty() ? S(Tag, "papirnev") : levelen);
    if ((tech == 40 || tech == 46) && D(Tag, "volumen") > 0)
        t.Papir += QLatin1Char(' ') + FloatToStr(D(Tag, "volumen")) + QStringLiteral(" µm");
    // The weight follows the name and, for codes 40 and 46 with a volume, the thickness: name, "20
    // µm", "18 g/m2".
    t.Papir += QLatin1Char(' ') + FloatToStr(D(Tag, "papirsuly")) + QStringLiteral(" g/m2");
    // Other.
    if (cs1) {
        // The finishing text is joined to the machine text that the colour branch may already have
        // put into Egyeb, so it must not overwrite it.
        if (!Koteszet.isEmpty())
            t.Egyeb = (t.Egyeb + QLatin1Char(' ') + Koteszet).trimmed();
    } else if (!OS(Tag, "felulet").isEmpty()) {
        t.Egyeb = Szo(OS(Tag, "felulet"));
    }
    // Extra materials close the stock text, each after a " + ", behind the weight.
    for (const QString& a : Anyagok)
        t.Papir += QStringLiteral(" + ") + a;
    return t;
}

QString VerzioCim(const TNyomdaProfil& Profil, int Ajanlat, int Verzio, const QString& AjanlatCim,
                  const QString& VerzioCimSzoveg, QString* Leiras)
{
    // Quote 120 and version 2 give "120/2", four spaces and the quote's title. Normally " - " and
    // the version's title follow; where the profile describes versions separately, that title goes
    // to Leiras instead, if the caller passed one.
    const QString elo = QString::number(Ajanlat) + QLatin1Char('/') + QString::number(Verzio) + QStringLiteral("    ");
    if (Profil.LevelVerzioLeirassal()) {
        if (Leiras)
            *Leiras = VerzioCimSzoveg;
        return elo + AjanlatCim;
    }
    return elo + AjanlatCim + QStringLiteral(" - ") + VerzioCimSzoveg;
}

// --- openers --------------------------------------------------------------------------

TLevelForm* LevelForm() { return g_Form.data(); }

void LevelFormFelszabaditas()
{
    if (g_Form)
        TFormDeleter()(g_Form.data());
    g_Form = nullptr;
}

namespace {
TLevelForm* Szerkeszto()
{
    // The window outlives the letter, so each opener has to reset what the previous letter left in
    // it: partner, letter code, tables and texts.
    if (!g_Form) {
        TWaitCursor kurzor;
        NaploLepes(QStringLiteral("Levél ablak létrehozása."));
        g_Form = CreateForm<TLevelForm>(nullptr);
        Application()->OwnForm(g_Form);
        NaploLepes(QStringLiteral("Levél ablak létrehozva."));
    }
    return g_Form.data();
}
}  // namespace

bool AjanlatiLevelMegnyitas(bool Uj, int Partner, int Ajanlat, int Masolando, bool Gyors)
{
    NaploFunkcio(QStringLiteral("Init2"), true);
    NaploLepes(QStringLiteral("Levél létrehozás eljárás kezdete."));
    // The closing diary entries come from the guard, so they are written on an early return and on
    // an exception too.
    const auto vege = qScopeGuard([] {
        NaploFunkcio(QStringLiteral("Init2"), false);
        NaploLepes(QStringLiteral("Levél létrehozás eljárás vége."));
    });
    TLevelForm* f = Szerkeszto();
    // Set as the last step of the lambda. It stays false when the letter to copy gives no quote;
    // an exception doesn't come this way, because Muvelet throws it on to the caller.
    bool nyitva = false;
    f->Muvelet(QStringLiteral("Init2"), [&] {
        TWaitCursor kurzor;
        // The partner must be set first: AjanlatValasztas lists that partner's quotes and
        // LevelIrasInit looks up its template. The tables are emptied before a row goes into them.
        f->pkod = Partner;
        f->Levelkod = -1;
        f->TablakLetrehozasa();
        f->AjanlatValasztas(Ajanlat);
        f->LevelIrasInit();
        if (Uj) {
            f->UjLevelLetrehozas(Ajanlat);
        } else {
            // Returns the quote of the copied letter's first version. 0 means the letter was not
            // found or names no quote, and then the window is not shown.
            const int szam = f->LevelMasolas(Masolando);
            if (szam == 0)
                return;
            // A copy is opened on the quote it came from, whatever quote the caller named.
            f->AjanlatValasztas(szam);
        }
        f->cbNev->RefreshList();
        f->btnArak->setEnabled(!f->Levelfo->IsEmpty());
        f->MLTorol->setEnabled(!f->Levelfo->IsEmpty());
        f->Lapot_Valaszt(f->tsCimzett);
        // Comes after the head is filled, because the recipient list takes the head's email. It
        // also sets the material checkbox, which VerzioFelvetel reads below in the quick case.
        f->CimzettekFeltoltes();
        nyitva = true;
    });
    if (!nyitva)
        return false;
    if (Gyors) {
        NaploLepes(QStringLiteral("Gyors levél?"));
        NaploLepes(QStringLiteral("Igen, mehet."));
        f->Muvelet(QStringLiteral("Gyors levél"), [&] {
            // The quick letter takes the versions and shows the preview before the window itself
            // opens, so the user finds the letter ready on the versions' page.
            f->TetelekFelvetele(true);
            if (!f->Levelfo->IsEmpty()) {
                f->MegnezClick();
                f->Lapot_Valaszt(f->tsTagok);
            } else {
                frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("Nincs új verzió!")));
            }
        });
    }
    return f->ShowModal() == mrOk;
}

bool HalozatiAjanlatLevel(int KeroKod, int KeroKerokod, int Partner, int Ajanlat, int& LevelKod)
{
    TLevelForm* f = Szerkeszto();
    f->grdVerziok->setEnabled(false);
    f->chkEmailre->setEnabled(false);
    // The window is shared with the ordinary opener, so both controls have to be enabled again
    // however this function ends.
    const auto vissza = qScopeGuard([f] {
        f->grdVerziok->setEnabled(true);
        f->chkEmailre->setEnabled(true);
    });
    f->Muvelet(QStringLiteral("HalozatiAjanlatLevel"), [&] {
        f->pkod = Partner;
        f->Levelkod = -1;
        f->TablakLetrehozasa();
        f->LevelIrasInit();
        {
            TWaitCursor kurzor;
            f->AjanlatValasztas(Ajanlat);
        }
        f->UjLevelLetrehozas(Ajanlat);
        // The template step may have left the head in any state; it must be in edit before the
        // request's code is written.
        Szerkesztesbe(f->TaLevel);
        SetI(f->TaLevel, "qc_kerokod", KeroKerokod);
        TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Partner, true);
        // Must precede the loop: VerzioFelvetel reads this checkbox to decide on the material
        // rows.
        f->chkAnyagMennyiseggel->setChecked(p && p->Letezik() && B(p, "par_levelanyaggal"));
        auto tetelek = Nyit(QStringLiteral("select qckf_kod, qckf_munka from qc_kerofo"
                                           " where qckf_kerokod = :kod and qckf_munka > 0 order by qckf_kod"),
                            {QStringLiteral("kod")}, {KeroKod});
        for (; !tetelek->Eof(); tetelek->Next()) {
            // Finding the version also moves the Verziok cursor onto it, and that cursor is what
            // btnFelveszClick works from. A version outside the opened quote is left out.
            if (!f->VerzioKeres(I(tetelek.get(), "qckf_munka")))
                continue;
            f->btnFelveszClick();
            // Taking a version moves Verziok on but files the letter row under the version's code,
            // so the row is found by that code. This also holds when the version was already on
            // the letter.
            if (f->Levelfo->Locate(QStringLiteral("kod"), I(tetelek.get(), "qckf_munka"))) {
                f->Levelfo->Edit();
                SetI(f->Levelfo, "qc_kerofokod", I(tetelek.get(), "qckf_kod"));
                SetI(f->Levelfo, "qc_munkaszam", I(tetelek.get(), "qckf_munka"));
                f->Levelfo->Post();
            }
        }
        f->Lapot_Valaszt(f->tsTagok);
    });
    if (f->ShowModal() != mrOk)
        return false;
    // Set by LevelMentes during the modal run. The caller's variable stays as it was when the
    // window is cancelled.
    LevelKod = f->Levelkod;
    return true;
}

bool AjanlatiLevelEmailKuldes(int LevelKod, const QStringList* TovabbiCimzettek, TLevelForm* Form)
{
    Q_UNUSED(Form);
    NaploLepes(QStringLiteral("Ajánlat email küldés kezdete."));
    NaploLepes(QStringLiteral("Levél megnézés inicializálása: ") + QString::number(LevelKod));
    TTervixLevel html;
    html.LevelBetoltes(TervixLevelData::AjanlatLevelTipus(), LevelKod);
    TTervixLeveldata level;
    if (!level.Megnyitas(LevelKod)) {
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("A levél nem található")));
        return false;
    }
    // A stored text is mailed as it stands; the HTML is built from the letter's rows only when
    // none was stored.
    if (html.Text().isEmpty()) {
        TTervixLevelVerzio* v = level.dsLevelVerzio();
        TervixLevelData::LevelHTMLGeneralas(&html, &level, v, true, v->dsLevelAnyag(), v->dsLevelar(), v->dsLevelTag());
    }
    QString cimzettek = TervixUtils::EmailCimFormazas(S(&level, "usernev"), S(&level, "email"), QStringLiteral("TO:"));
    // Further recipients are appended to the one address line, each after "; ".
    if (TovabbiCimzettek)
        for (const QString& c : *TovabbiCimzettek)
            cimzettek += QStringLiteral("; ") + c;
    const bool kuldve = TervixEmail::EmailSzerkesztoMegnyitasa(
        html.Text(), QStringLiteral("LVL"), LevelKod, I(&level, "partner"), true, S(&level, "leveltargy"), cimzettek,
        GlobalOpcioTabla()->ReadOption(QStringLiteral("ajanlatpdf"), QString()).trimmed());
    NaploLepes(QStringLiteral("HTML objektum felszabadítás."));
    NaploLepes(QStringLiteral("Ajánlat email küldés vége."));
    return kuldve;
}

void Initialization()
{
    // Plugs this unit's functions into variables that other units call, so this has to run before
    // any of them opens or registers a letter.
    Ajanlatlevel::AjanlatiLevelMegnyitasProc = AjanlatiLevelMegnyitas;
    Ajanlatlevel::LevelHibaJelentesProc = LevelHibaJelentes;
    AjanlatHivasok::HalozatiAjanlatLevelProc = HalozatiAjanlatLevel;
    LevelPortalFeltoltesProc = LevelPortal::LevelPortalFeltoltes;
}

}  // namespace Level

// --- the form ---------------------------------------------------------------------

namespace {

TClientDataSet* Tabla(QObject* Owner, const char* Nev)
{
    // The form is the parent, so the table is deleted with it.
    auto* t = new TClientDataSet(Owner);
    t->setObjectName(QString::fromUtf8(Nev));
    return t;
}

TDataSource* Forras(QObject* Owner, const char* Nev, TDataSet* DS)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(QString::fromUtf8(Nev));
    s->SetDataSet(DS);
    return s;
}

struct TMezo {
    const char* Nev;
    TFieldType Tipus;
    int Meret;
};

void Mezok(TClientDataSet* T, std::initializer_list<TMezo> Lista)
{
    // Cleared first, so that the given list is the whole definition. Fields without a length are
    // listed with size 0.
    T->FieldDefs().Clear();
    for (const TMezo& m : Lista)
        T->FieldDefs().Add(QString::fromUtf8(m.Nev), m.Tipus, m.Meret);
}

}  // namespace

TLevelForm::TLevelForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    TaLevel = Tabla(this, "TaLevel");
    // Here kod is the code of the quote version (munka.kod), not the key of a stored letter row.
    // Version lookups and the links of the four child tables rest on that; LevelMentes swaps it
    // for the new key when storing.
    Levelfo = Tabla(this, "Levelfo");
    Levelal = Tabla(this, "Levelal");
    Levelarak = Tabla(this, "Levelarak");
    TLevelkerdes = Tabla(this, "TLevelkerdes");
    LevelAnyag = Tabla(this, "LevelAnyag");
    CimzettekCDS = Tabla(this, "CimzettekCDS");
    // leveltargy is cut to 200 in SetTargy and beosztas to 25 in NevValasztas, the widths given
    // here; change them together.
    Mezok(TaLevel, {{"kod", ftInteger, 0},        {"partner", ftInteger, 0},   {"ceg", ftInteger, 0},
                    {"nev", ftInteger, 0},        {"usernev", ftString, 40},   {"beosztas", ftString, 25},
                    {"cegnev", ftString, 150},    {"isz", ftString, 10},       {"varos", ftString, 30},
                    {"utca", ftString, 50},       {"telefon", ftString, 15},   {"fax", ftString, 15},
                    {"email", ftString, 50},      {"megszolit", ftString, 80}, {"udv", ftString, 50},
                    {"fej", ftMemo, 0},           {"memo", ftMemo, 0},         {"vege", ftMemo, 0},
                    {"memo2", ftMemo, 0},         {"kalkulator", ftMemo, 0},   {"alanev", ftString, 80},
                    {"alabeoszt", ftString, 80},  {"alanev2", ftString, 80},   {"alabeoszt2", ftString, 80},
                    {"kelt", ftDate, 0},          {"userkod", ftSmallint, 0},  {"fizmod", ftString, 80},
                    {"leveltargy", ftString, 200}, {"sablonkod", ftInteger, 0}, {"szotar", ftMemo, 0},
                    {"qc_kerokod", ftInteger, 0}});
    // kime is as wide as the stored column.
    Mezok(Levelfo, {{"kod", ftInteger, 0},          {"level", ftInteger, 0},       {"ajanlat", ftInteger, 0},
                    {"verzio", ftInteger, 0},       {"munkaszam", ftInteger, 0},   {"cim", ftString, 250},
                    {"lcim", ftBoolean, 0},         {"leiras", ftString, 150},     {"lleiras", ftBoolean, 0},
                    {"meret", ftString, 150},       {"lmeret", ftBoolean, 0},      {"terjedelem", ftString, 150},
                    {"lterjed", ftBoolean, 0},      {"pld", ftString, 150},        {"lpld", ftBoolean, 0},
                    {"hozott", ftString, 150},      {"lhozott", ftBoolean, 0},     {"koteszet", ftString, 200},
                    {"lkoteszet", ftBoolean, 0},    {"ltag", ftBoolean, 0},        {"ktotal", ftFloat, 0},
                    {"ktotal2", ftFloat, 0},        {"kmuv", ftFloat, 0},          {"kanyag", ftFloat, 0},
                    {"kalv", ftFloat, 0},           {"kmuv2", ftFloat, 0},         {"kanyag2", ftFloat, 0},
                    {"kalv2", ftFloat, 0},          {"kitotal", ftFloat, 0},       {"kimuv", ftFloat, 0},
                    {"kianyag", ftFloat, 0},        {"kialv", ftFloat, 0},         {"bontottar", ftBoolean, 0},
                    {"ft", ftString, 25},           {"dev", ftString, 10},         {"kime", ftString, 30},
                    {"kiarfolyam", ftFloat, 0},     {"kiegyeb", ftFloat, 0},       {"egyebar", ftString, 50},
                    {"ft2", ftString, 25},          {"afa", ftInteger, 0},         {"atfutas", ftMemo, 0},
                    {"netto", ftString, 15},        {"nettodb", ftFloat, 0},       {"tdkg", ftFloat, 0},
                    {"etd", ftFloat, 0},            {"td", ftFloat, 0},            {"zold", ftBoolean, 0},
                    {"memo", ftMemo, 0},            {"keplink", ftString, 200},    {"artipus", ftSmallint, 0},
                    {"fizetes", ftString, 50},      {"lapdobas", ftBoolean, 0},    {"EredetiPld", ftInteger, 0},
                    {"EredetiKg", ftFloat, 0},      {"Tovabbi1000", ftFloat, 0},   {"Ajanlatcim", ftString, 250},
                    {"FSCSzoveg", ftMemo, 0},       {"tekercsdb", ftFloat, 0},     {"qc_kerofokod", ftInteger, 0},
                    {"qc_munkaszam", ftInteger, 0}});
    // VerzioFelvetel cuts tipus to 40 and papir and egyeb to 150, to fit these widths. old keeps
    // the page count as a number, so that merged parts can be added up.
    Mezok(Levelal, {{"kod", ftInteger, 0}, {"tipus", ftString, 40}, {"oldal", ftString, 150}, {"szin", ftString, 150},
                    {"papir", ftString, 150}, {"egyeb", ftString, 150}, {"old", ftInteger, 0}});
    Mezok(Levelarak, {{"kod", ftInteger, 0}, {"nev", ftString, 100}, {"ar", ftFloat, 0}, {"ft", ftString, 10}});
    // The widths of tagnev and nev are the 50 and 100 to which VerzioFelvetel cuts them.
    Mezok(TLevelkerdes, {{"kod", ftInteger, 0}, {"kerdes", ftInteger, 0}, {"prior", ftInteger, 0}, {"tag", ftInteger, 0},
                         {"tagnev", ftString, 50}, {"nev", ftString, 100}});
    Mezok(LevelAnyag, {{"kod", ftInteger, 0}, {"lany_nev", ftString, 200}, {"lany_x", ftFloat, 0},
                       {"lany_y", ftFloat, 0}, {"lany_szi", ftString, 1}, {"lany_suly", ftFloat, 0},
                       {"lany_iv", ftFloat, 0}, {"lany_me", ftString, 5}});
    Mezok(CimzettekCDS, {{"nev", ftString, 150}, {"email", ftString, 150}, {"kod", ftInteger, 0}});

    dsLevel = Forras(this, "dsLevel", TaLevel);
    dsLevelfo = Forras(this, "dsLevelfo", Levelfo);
    dsLevelal = Forras(this, "dsLevelal", Levelal);
    dsLevelarak = Forras(this, "dsLevelarak", Levelarak);
    dsLevelkerdes = Forras(this, "dsLevelkerdes", TLevelkerdes);
    dsLevelAnyag = Forras(this, "dsLevelAnyag", LevelAnyag);
    dsCimzettek = Forras(this, "dsCimzettek", CimzettekCDS);
    // The four child tables follow the current version.
    for (TClientDataSet* t : {Levelal, Levelarak, TLevelkerdes, LevelAnyag}) {
        // The link shows just the rows whose kod equals that of the current Levelfo row. Loops
        // over a child table elsewhere in this file depend on it: they read, merge, delete or
        // store one version's rows without testing the code themselves.
        t->SetIndexFieldNames(QStringLiteral("kod"));
        t->SetMasterSource(dsLevelfo);
        t->SetMasterFields(QStringLiteral("kod"));
        // A row appended elsewhere (the part prices) belongs to the current version.
        t->OnNewRecord = [this](TDataSet* d) {
            // With no version on the letter there is no code to give, and the new row keeps its
            // own values.
            if (Levelfo->Active() && !Levelfo->IsEmpty())
                d->FieldByName(QStringLiteral("kod"))->SetAsInteger(Levelfo->FieldByName(QStringLiteral("kod"))->AsInteger());
        };
    }

    Ajanlatok = CreateTervixQuery(
        this, QStringLiteral("select szam, cim, left(szam::text || '. ' || coalesce(cim, ''), 200) as cim2, ceg, nev,"
                             " egyszerumod from ajanlat where partner = :partner order by szam"));
    Ajanlatok->setObjectName(QStringLiteral("Ajanlatok"));
    Verziok = CreateTervixQuery(
        this, QStringLiteral("select * from munka where ajanlat = :ajanlat and taska = -1 order by verzio"));
    Verziok->setObjectName(QStringLiteral("Verziok"));
    GyekDataModule::AddMunkaOszlopokEsMezok(Verziok, this);
    Sablonok = CreateTervixQuery(this, QStringLiteral("select * from levelsablon where tipus = 1 order by id"));
    Sablonok->setObjectName(QStringLiteral("Sablonok"));
    // Opened for writing with its key and sequence, because Szo appends the words the user
    // translates.
    Szotar = CreateTervixQuery(
        this, QStringLiteral("select * from szotaral where kod = :kod order by id"), true, QStringLiteral("id"),
        QStringLiteral("szotaral_id_seq"));
    Szotar->setObjectName(QStringLiteral("Szotar"));
    dsAjanlatok = Forras(this, "dsAjanlatok", Ajanlatok);
    dsVerziok = Forras(this, "dsVerziok", Verziok);
    // Comes last: Init binds editors and grids to the data sources made above.
    Init();
}

TLevelForm::~TLevelForm() = default;

void TLevelForm::Init()
{
    setupUi(this);
    SetCaption(CrossTrans(QStringLiteral("Ajánlati levél")));
    // The calculated price is shown, not typed: every later price mode
    // starts from it.
    edKtotal->SetReadOnly(true);
    edDev->SetArfolyamMezo(QStringLiteral("kiarfolyam"));
    edKitotal->SetDisplayFormat(QStringLiteral(",0.00###;-,0.00###"));
    // All four editors take five decimals. edKitotal keeps the display format it was given just
    // before.
    for (TcxDBCurrencyEdit* e : {edKitotal, edKimuv, edKianyag, edKialv}) {
        e->SetDecimalPlaces(5);
        if (e != edKitotal)
            e->SetDisplayFormat(QStringLiteral("# ##0.00###"));
    }

    // The recipient contact: the partner's contacts, on the head's nev.
    cbNev = new TcxDBNevComboBox(wNev);
    cbNev->setObjectName(QStringLiteral("cbNev"));
    wNev->layout()->addWidget(cbNev);
    cbNev->SetPartnerSource(dsLevel);
    cbNev->SetPartnerCodeField(QStringLiteral("partner"));
    cbNev->DataBinding()->SetDataSource(dsLevel);
    cbNev->DataBinding()->SetDataField(QStringLiteral("nev"));
    cbNev->OnClick = [this](QObject*) { Kezelo(QStringLiteral("cbNevClick"), [this] { NevValasztas(); }); };

    tvVerziok = PartnerRacs::Nezet(grdVerziok, QStringLiteral("tvVerziok"), dsVerziok,
                                   {{"colVerzio", "verzio", "Verzió"}, {"colVerzioCim", "cim", "Verzió címe"},
                                    {"colPld", "pld", "Pld"}});
    // Versions neither approved nor closed stand out.
    {
        // Hidden columns, present so that the style callback can read the two flags from the grid
        // record.
        TcxGridDBColumn* okOszlop = AddGridColumns(tvVerziok, {{"ok", {}, {}, 0, false}, {"lezart", {}, {}, 0, false}});
        // Relies on both columns being added in one call, lezart directly after ok.
        TcxGridDBColumn* lezartOszlop = tvVerziok->Columns(okOszlop->Index() + 1);
        auto* kiemelt = new TcxStyle(this);
        kiemelt->Color = palette().color(QPalette::Highlight);
        kiemelt->TextColor = palette().color(QPalette::HighlightedText);
        tvVerziok->OnGetContentStyle = [kiemelt, okOszlop, lezartOszlop](TcxGridDBTableView*,
                                                                        const TcxCustomGridRecord& ARecord,
                                                                        TcxGridDBColumn*, TcxStyle*& AStyle) {
            // A missing value turns into false, so a version where neither flag was ever set is
            // highlighted as well.
            if (ARecord.IsData() && !ARecord.Values(okOszlop->Index()).toBool()
                && !ARecord.Values(lezartOszlop->Index()).toBool())
                AStyle = kiemelt;
        };
    }
    tvLevelVerziok = PartnerRacs::Nezet(grdLevelVerziok, QStringLiteral("tvLevelVerziok"), dsLevelfo,
                                        {{"colLCim", "cim", "Verziók"}});
    tvVerzioCimek = PartnerRacs::Nezet(grdVerzioCimek, QStringLiteral("tvVerzioCimek"), dsLevelfo,
                                       {{"colVCim", "cim", "Verziók"}});
    tvArak = PartnerRacs::Nezet(grdArak, QStringLiteral("tvArak"), dsLevelarak,
                                {{"colArNev", "nev", "Megnevezés"}, {"colAr", "ar", "Ár"}, {"colArFt", "ft", "M.e."}});
    tvAnyag = PartnerRacs::Nezet(grdAnyag, QStringLiteral("tvAnyag"), dsLevelAnyag,
                                 {{"colAnyagNev", "lany_nev", "Megnevezés"}, {"colAnyagX", "lany_x", "X"},
                                  {"colAnyagY", "lany_y", "Y"}, {"colAnyagSuly", "lany_suly", "g/m2"},
                                  {"colAnyagSzi", "lany_szi", "Sz.i."}, {"colAnyagIv", "lany_iv", "Szükséglet"}});
    tvTagok = PartnerRacs::Nezet(grdTagok, QStringLiteral("tvTagok"), dsLevelal,
                                 {{"colTipus", "tipus", "Típus"}, {"colOldal", "oldal", "Oldal"},
                                  {"colSzin", "szin", "Szín"}, {"colPapir", "papir", "Papír"}});

    // Sends every button wired through it via Kezelo, so an error in the action is reported and
    // the editor stays open. Nev is the name of the action.
    const auto gomb = [this](TButton* b, const char* Nev, std::function<void()> Fv) {
        connect(b, &QPushButton::clicked, this, [this, Nev, Fv] { Kezelo(QString::fromUtf8(Nev), Fv); });
    };
    gomb(btnFelvesz, "btnFelveszClick", [this] { btnFelveszClick(); });
    gomb(btnMind, "Button1Click", [this] { TetelekFelvetele(false); });
    gomb(btnCsakUj, "Button1Click", [this] { TetelekFelvetele(true); });
    gomb(MLTorol, "MLTorolClick", [this] { MLTorolClick(); });
    gomb(btnArak, "btnArakClick", [this] {
        // The head is posted before leaving its page, and the versions' page starts on the first
        // one.
        Mentes(TaLevel);
        Levelfo->First();
        Lapot_Valaszt(tsTagok);
    });
    gomb(btnVissza, "btnVisszaClick", [this] { Lapot_Valaszt(tsCimzett); });
    btnMegsem1->SetModalResult(mrCancel);
    btnMegsem2->SetModalResult(mrCancel);
    gomb(btnAlapertelmezett, "btnAlapertelmezettClick", [this] { AlapertelmezettClick(); });
    gomb(btnBeallitasMentese, "btnBeallitasMenteseClick", [this] { BeallitasMenteseClick(); });
    gomb(btnOsszesParameter, "btnOsszesParameterClick", [this] { OsszesParameterClick(); });
    gomb(btnKep, "btnKepClick", [this] { KepClick(); });
    gomb(btnAtfutas, "btnAtfutasClick", [this] { AtfutasClick(); });
    gomb(btnMegnez, "BitBtn18Click", [this] { MegnezClick(); });
    gomb(btnIktatas, "IktatBtnClick", [this] { IktatBtnClick(); });
    gomb(btnOsszesAr, "btnOsszesArClick", [this] { OsszesArFrissitesClick(); });
    gomb(btnTovabbiCimzettek, "btnTovabbiCimzettekClick", [this] { TovabbiCimzettekClick(); });
    gomb(btnMemoTorles, "btnMemoTorlesClick", [this] {
        Szerkesztesbe(Levelfo);
        Fd(Levelfo, "memo")->Clear();
    });
    gomb(btnMuvelethez, "btnMuvelethezClick", [this] { LevelArModok::AlvallalkozoAthelyezes(Levelfo, true); });
    gomb(btnAnyaghoz, "btnAnyaghozClick", [this] { LevelArModok::AlvallalkozoAthelyezes(Levelfo, false); });
    gomb(btnTermekdij, "btnTermekdijClick", [this] { LevelArModok::TermekdijHozzaadas(Levelfo); });
    gomb(btnTermekdijjal, "btnTermekdijjalClick", [this] { TermekdijjalClick(); });
    gomb(btnPelmos1000, "btnPelmos1000Click", [this] {
        LevelArModok::Tovabbi1000Ar(Levelfo, GyekDataModule::AdmParam.arfolyam);
    });
    gomb(btnUjSor, "btnUjSorClick", [this] {
        // The version has to be posted first, since the new price row is tied to its code. The
        // unit starts as "Ft".
        Mentes(Levelfo);
        Levelarak->Append();
        SetI(Levelarak, "kod", I(Levelfo, "kod"));
        SetS(Levelarak, "ft", QStringLiteral("Ft"));
        grdArak->setFocus();
    });
    gomb(btnArTorles, "btnArTorlesClick", [this] { TervixUtils::SorTorlesKerdessel(Levelarak); });
    gomb(btnTagTorles, "btnTagTorlesClick", [this] {
        try {
            if (!Levelal->IsEmpty())
                Levelal->Delete();
        } catch (const Exception&) {
        }
    });
    gomb(btnKalklap, "btnKalklapClick", [this] {
        if (!Levelfo->IsEmpty())
            RKalkLap::KalkulaciosLapNyomtatas(I(Levelfo, "kod"), false);
    });
    gomb(btnKezdoVege, "btnKezdoVegeClick", [this] { KezdoVegeClick(); });
    gomb(btnQWKerdes, "btnQWKerdesClick", [this] {
        Mentes(Levelfo);
        levelkerdesek::LevelKerdesekMegnyitas(TLevelkerdes);
    });
    gomb(btnTagArak, "btnTagArakClick", [this] {
        // The part price window gets the version's code and appends to Levelarak; the OnNewRecord
        // handler ties its rows to the current version.
        Mentes(Levelfo);
        if (!Levelfo->IsEmpty())
            LeveltagArak::LeveltagArakMegnyitas(I(Levelfo, "kod"), Levelarak);
    });
    gomb(btnArmatrix, "btnArmatrixClick", [this] {
        Mentes(Levelfo);
        Levelfo_Csoportositasa::CsoportositasBeallitas(FCsop_Opciok, 0, Levelfo, nullptr, nullptr, true);
    });
    gomb(btnUjTag, "btnUjTagClick", [this] {
        Mentes(Levelfo);
        if (!Levelfo->IsEmpty())
            UjTag::UjTagFelvetele(Levelal, I(Levelfo, "kod"));
    });
    // The version's description in English or German as its remark.
    const auto nyelven = [this](const QString& Nyelv) {
        if (Levelfo->IsEmpty())
            return;
        QString leiras, html;
        TolvenkAjanlat::VerzioLeirasNyelven(I(Levelfo, "kod"), Nyelv, leiras);
        TervixUtils::SzovegHTMLbe(leiras, true, QString(), html);
        Szerkesztesbe(Levelfo);
        // The whole remark is replaced, so the FSC sentence, kept apart in FSCSzoveg for this, is
        // added again behind the new text.
        SetS(Levelfo, "memo", html.trimmed() + QLatin1Char('\r') + S(Levelfo, "FSCSzoveg"));
    };
    gomb(btnAngol, "btnAngolClick", [nyelven] { nyelven(QStringLiteral("EN")); });
    gomb(btnNemet, "btnNemetClick", [nyelven] { nyelven(QStringLiteral("DE")); });
    tvVerziok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                       Qt::KeyboardModifiers, bool& Kesz) {
        // Marks the double click as handled; it then does the same as the take button.
        Kesz = true;
        Kezelo(QStringLiteral("btnFelveszClick"), [this] { btnFelveszClick(); });
    };

    // Price modes: the menu is built before it opens.
    auto* menu = new QMenu(btnKiajanlottAr);
    btnKiajanlottAr->setMenu(menu);
    // Rebuilt at each opening, because the entries depend on the current version and on the
    // exchange rates.
    connect(menu, &QMenu::aboutToShow, this, [this] { ArMenuFrissites(); });

    // activated fires on a choice by the user, not when code sets the index. LevelIrasInit can
    // therefore preselect a template without applying it, and UjLevelLetrehozas calls
    // cbSablonClick itself.
    connect(cbSablon, &QComboBox::activated, this, [this] { Kezelo(QStringLiteral("cbSablonClick"), [this] { cbSablonClick(); }); });
    connect(cbAjanlat, &QComboBox::activated, this, [this](int i) {
        if (FToltes)
            return;
        Kezelo(QStringLiteral("cbAjanlatClick"), [this, i] { AjanlatValasztas(cbAjanlat->itemData(i).toInt()); });
    });
    connect(cbAlairo, &QComboBox::activated, this, [this] { Kezelo(QStringLiteral("cbAlairoClick"), [this] { AlairoValasztas(); }); });
    connect(cbAfa, &QComboBox::activated, this, [this] {
        Szerkesztesbe(Levelfo);
        SetI(Levelfo, "afa", cbAfa->currentText().toInt());
    });
    connect(cbTd, &QComboBox::activated, this, [this] {
        Szerkesztesbe(Levelfo);
        SetD(Levelfo, "td", cbTd->currentText().toDouble());
    });
    // Ties each print flag to its checkbox and to the editor that is usable while the flag is on.
    // The last two flags have no editor.
    ParameterKapcsolo(chkLcim, "lcim", edCim);
    ParameterKapcsolo(chkLleiras, "lleiras", edLeiras);
    ParameterKapcsolo(chkLmeret, "lmeret", edMeret);
    ParameterKapcsolo(chkLterjed, "lterjed", edTerjedelem);
    ParameterKapcsolo(chkLhozott, "lhozott", edHozott);
    ParameterKapcsolo(chkLpld, "lpld", edPld);
    ParameterKapcsolo(chkLkoteszet, "lkoteszet", edKoteszet);
    ParameterKapcsolo(chkLtag, "ltag", grdTagok);
    ParameterKapcsolo(chkZold, "zold", nullptr);
    ParameterKapcsolo(chkBontott, "bontottar", nullptr);
    // The checkboxes are not data-bound, so they are brought in line with the row after each move
    // and each post.
    Levelfo->AfterScroll.AddListener([this](TDataSet*) { ParameterKapcsolokFrissitese(); });
    Levelfo->AfterPost.AddListener([this](TDataSet*) { ParameterKapcsolokFrissitese(); });
    TaLevel->AfterEdit.AddListener([](TDataSet*) { Level::NaploLepes(QStringLiteral("TaLevelAfterEdit")); });
    TaLevel->AfterPost.AddListener([](TDataSet*) { Level::NaploLepes(QStringLiteral("TaLevelAfterPost")); });
    TaLevel->AfterScroll.AddListener([](TDataSet*) { Level::NaploLepes(QStringLiteral("TaLevelAfterScroll")); });

    // Installation-dependent controls.
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Set once, when the window is made. The window is kept between letters, so a change by the
    // user lasts until it is dropped.
    chkEmailre->setChecked(!p.LevelEmailreNem());
    chkUjSzo->setChecked(!p.LevelSzotarKerdesNelkul());
    btnPelmos1000->setVisible(p.Csalad431());
    edTerjedelem->setVisible(!p.Csoport5088());
    chkLterjed->setVisible(!p.Csoport5088());
    if (TcxGridDBColumn* c = tvTagok->FindItemByName(QStringLiteral("colOldal")))
        c->SetVisible(!p.Csoport5088());
    btnTagArak->setVisible(p.LevelTagArak());
    btnAngol->setVisible(p.Csalad1());
    btnNemet->setVisible(p.Csalad1());
    btnArmatrix->setVisible(p.LevelArmatrixTeszt());
    AlairoListaFeltoltese();
    // Opens the tables, so the bound editors have fields to show before the first letter arrives.
    TablakLetrehozasa();
}

void TLevelForm::ParameterKapcsolo(QCheckBox* Chk, const char* Mezo, QWidget* Szerkeszto)
{
    connect(Chk, &QCheckBox::toggled, this, [this, Mezo, Szerkeszto](bool Be) {
        // Runs before the loading test on purpose: ParameterKapcsolokFrissitese relies on it to
        // enable or disable the editors while FToltes is set.
        if (Szerkeszto)
            Szerkeszto->setEnabled(Be);
        if (FToltes || !Levelfo->Active() || Levelfo->IsEmpty())
            return;
        // Without this test a toggle that changes nothing would still put the version into edit.
        if (B(Levelfo, Mezo) == Be)
            return;
        Szerkesztesbe(Levelfo);
        SetB(Levelfo, Mezo, Be);
    });
}

void TLevelForm::ParameterKapcsolokFrissitese()
{
    if (!Levelfo->Active())
        return;
    // The toggles below must not write back into Levelfo, which has just supplied the values. The
    // guard clears the flag on every way out.
    FToltes = true;
    const auto vege = qScopeGuard([this] { FToltes = false; });
    const bool ures = Levelfo->IsEmpty();
    const std::pair<QCheckBox*, const char*> kapcsolok[] = {
        {chkLcim, "lcim"},   {chkLleiras, "lleiras"},     {chkLmeret, "lmeret"}, {chkLterjed, "lterjed"},
        {chkLhozott, "lhozott"}, {chkLpld, "lpld"}, {chkLkoteszet, "lkoteszet"}, {chkLtag, "ltag"},
        {chkZold, "zold"},   {chkBontott, "bontottar"}};
    for (const auto& k : kapcsolok) {
        const bool be = !ures && B(Levelfo, k.second);
        k.first->setChecked(be);
        // setChecked signals only a change. The extra signal makes sure the editor is enabled or
        // disabled even when the box already had the right state.
        Q_EMIT k.first->toggled(be);
    }
    if (!ures) {
        // The row's value picks its item; a value outside the list shows none.
        cbAfa->setCurrentIndex(cbAfa->findText(QString::number(I(Levelfo, "afa"))));
        cbTd->setCurrentIndex(cbTd->findText(QString::number(D(Levelfo, "td"))));
    }
}

void TLevelForm::AlairoListaFeltoltese()
{
    cbAlairo->clear();
    auto q = Nyit(QStringLiteral("select nev from felhasznalo where not coalesce(torol, false) order by nev"), {}, {});
    for (; !q->Eof(); q->Next())
        cbAlairo->addItem(S(q.get(), "nev"));
}

void TLevelForm::Muvelet(const QString& Nev, const std::function<void()>& Fv)
{
    Q_UNUSED(Nev);
    try {
        Fv();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Level::LevelHibaJelentes(e.Message());
        throw;
    }
}

void TLevelForm::Kezelo(const QString& Nev, const std::function<void()>& Fv)
{
    try {
        Muvelet(Nev, Fv);
    } catch (const Exception&) {
        // Reported by Muvelet; the editor stays open with its tables.
    }
}

void TLevelForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // While the window is open, the technology controller translates through this form's
    // dictionary.
    if (GyekDataModule::TechKontroller)
        GyekDataModule::TechKontroller->SetForditofuggveny([this](const QString& s) { return Szo(s); });
}

void TLevelForm::DoClose(TCloseAction& Action)
{
    // The function set in DoShow holds a pointer to this form, so it is withdrawn before the
    // window goes.
    if (GyekDataModule::TechKontroller)
        GyekDataModule::TechKontroller->SetForditofuggveny(nullptr);
    // Drops edits left open on cancelling. After a registration there are none, as LevelMentes has
    // posted these tables.
    for (TDataSet* d : std::initializer_list<TDataSet*>{TaLevel, Levelfo, Levelal})
        if (d->Active() && d->State() != dsBrowse)
            d->Cancel();
    // Closed so that the next letter reads templates and dictionary afresh; LevelIrasInit opens
    // the templates and Szo opens the dictionary when needed.
    Sablonok->Close();
    Szotar->Close();
    TTervixDevExForm::DoClose(Action);
}

void TLevelForm::Lapot_Valaszt(QWidget* Lap)
{
    pcLapok->setCurrentWidget(Lap);
}

void TLevelForm::TablakLetrehozasa()
{
    // Closing and creating empties the tables, the child tables before Levelfo and the head.
    // Whatever an earlier letter left in the kept window is gone after this.
    for (TClientDataSet* t : {LevelAnyag, TLevelkerdes, Levelarak, Levelal, Levelfo, TaLevel}) {
        t->Close();
        t->CreateDataSet();
    }
    // Labels and formats are given again on each call, because the tables were created anew above.
    Fd(Levelarak, "ar")->SetDisplayLabel(QStringLiteral("Ár"));
    static_cast<TNumericField*>(Fd(Levelarak, "ar"))->SetDisplayFormat(QStringLiteral("# ### ##0.00##"));
    Fd(Levelarak, "nev")->SetDisplayLabel(QStringLiteral("Megnevezés"));
    Fd(Levelarak, "ft")->SetDisplayLabel(QStringLiteral("M.e."));
    static_cast<TNumericField*>(Fd(Levelfo, "kitotal"))->SetDisplayFormat(QStringLiteral(",0.00###;-,0.00###"));
    for (const char* m : {"kimuv", "kianyag", "kialv"})
        static_cast<TNumericField*>(Fd(Levelfo, m))->SetDisplayFormat(QStringLiteral("# ##0.00###"));
    ParameterKapcsolokFrissitese();
}

void TLevelForm::AjanlatValasztas(int Szam)
{
    // Filling and setting the combo must not count as choosing a quote; its handler returns while
    // the flag is set.
    FToltes = true;
    const auto vege = qScopeGuard([this] { FToltes = false; });
    TervixQuery::ReopenByParam(Ajanlatok, QStringLiteral("partner"), pkod, true);
    cbAjanlat->clear();
    for (Ajanlatok->First(); !Ajanlatok->Eof(); Ajanlatok->Next())
        cbAjanlat->addItem(S(Ajanlatok, "cim2"), I(Ajanlatok, "szam"));
    // Leaves Ajanlatok on the chosen quote, from which VerzioFelvetel reads the number, title and
    // mode. An unknown number shows no item, and Verziok is opened for quote -1.
    const bool van = Ajanlatok->Locate(QStringLiteral("szam"), Szam);
    cbAjanlat->setCurrentIndex(van ? cbAjanlat->findData(Szam) : -1);
    TervixQuery::ReopenByParam(Verziok, QStringLiteral("ajanlat"), van ? Szam : -1, true);
}

bool TLevelForm::VerzioKeres(int Munkakod)
{
    // Callers use the side effect: a hit leaves Verziok on that version.
    return Verziok->Active() && Verziok->Locate(QStringLiteral("kod"), Munkakod);
}

bool TLevelForm::SablonKeres(int Id)
{
    // A hit also makes the template the current row of Sablonok, which Szo, MegszolitasSzoveg and
    // cbSablonClick read.
    return Sablonok->Active() && Sablonok->Locate(QStringLiteral("id"), Id);
}

void TLevelForm::SablonokFeltoltese()
{
    QSignalBlocker b(cbSablon);
    cbSablon->clear();
    for (Sablonok->First(); !Sablonok->Eof(); Sablonok->Next())
        cbSablon->addItem(S(Sablonok, "nev"), I(Sablonok, "id"));
}

void TLevelForm::ElozoSzovegekTorlese()
{
    // These are the texts of the version taken last. Emptied, they make the next version count as
    // new throughout, so its filled-in details are printed.
    FElozoMeret.clear();
    FElozoKoteszet.clear();
    FElozoPld.clear();
    FElozoTerjedelem.clear();
    FElozoTagok.clear();
    FElozoHozott.clear();
}

void TLevelForm::LevelIrasInit()
{
    // Szo reopens the dictionary only when it is closed; left open, it would go on translating
    // with the previous letter's words.
    Szotar->Close();
    Sablonok->Close();
    Sablonok->Open();
    CimzettekCDS->Close();
    CimzettekCDS->CreateDataSet();
    SablonokFeltoltese();
    // The first template, else the default one, else the partner's own.
    Sablonok->First();
    int id = Sablonok->IsEmpty() ? 0 : I(Sablonok, "id");
    for (Sablonok->First(); !Sablonok->Eof(); Sablonok->Next())
        if (B(Sablonok, "default_")) {
            id = I(Sablonok, "id");
            break;
        }
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(pkod, true);
    const int sajat = p && p->Letezik() ? OI(p, "par_levelsablon") : 0;
    // The partner's choice counts only if that template still exists. As the searches move the
    // cursor, the chosen id is looked up once more below.
    if (sajat > 0 && SablonKeres(sajat))
        id = sajat;
    SablonKeres(id);
    cbSablon->setCurrentIndex(cbSablon->findData(id));
    ElozoSzovegekTorlese();
    chkAnyagMennyiseggel->setChecked(false);
    // Back to the default words for pieces, colour and page, until cbSablonClick takes the
    // template's own.
    Szavak = Level::TLevelSzavak();
    PartnerKerdesek();
}

void TLevelForm::PartnerKerdesek()
{
    // Read when a version is taken (its rows depend on the version too).
}

void TLevelForm::UjLevelLetrehozas(int Ajanlat)
{
    using namespace TervixCommonTools;
    Level::NaploFunkcio(QStringLiteral("TLevelForm.Init"), true);
    Level::NaploLepes(QStringLiteral("Levél rekord előkészítése."));
    TTervixAjanlatData* a = GetGyekData()->AjanlatData(Ajanlat, true);
    // Leaves the head in insert state, which cbSablonClick at the end needs in order to fill in
    // the template.
    TaLevel->Append();
    // -1 marks a letter not yet stored. LevelMentes leaves this code out when copying and uses the
    // one it gets from UjLevel.
    SetI(TaLevel, "kod", -1);
    SetI(TaLevel, "partner", pkod);
    Fd(TaLevel, "kelt")->SetAsDateTime(Date());
    SetI(TaLevel, "userkod", AktUserKod);
    TTervixPartnerData* p = GetPartnerData(pkod, true);
    if (p && p->Letezik()) {
        SetS(TaLevel, "varos", p->daVaros());
        SetS(TaLevel, "utca", p->daUtca());
        SetS(TaLevel, "isz", p->daIsz());
        SetS(TaLevel, "fax", OS(p, "fax"));
        SetS(TaLevel, "telefon", p->daTel());
        SetS(TaLevel, "cegnev", p->daCegnev());
        if (!TNyomdaProfil::Aktualis().Csalad1())
            SetS(TaLevel, "fizmod", OS(p, "cfizmod"));
    }
    // A setting decides whether the current user or a fixed signer signs. The title is translated
    // once more in cbSablonClick, with that template's dictionary.
    if (GyekDataModule::AdmParam.alairo) {
        SetS(TaLevel, "alanev", CurUserData.nev);
        SetS(TaLevel, "alabeoszt", CurUserData.beosztas);
    } else {
        SetS(TaLevel, "alanev", GyekDataModule::AdmParam.alanev);
        SetS(TaLevel, "alabeoszt", Szo(GyekDataModule::AdmParam.alabeoszt));
    }
    if (a && a->Letezik()) {
        SetI(TaLevel, "nev", a->daNevKod());
        SetI(TaLevel, "ceg", OI(a, "ceg"));
        // The email comes from the quote's contact record, the name and title from the person
        // named on the quote.
        if (TTervixNevData* k = a->dsKontakt(); k && k->Letezik())
            SetS(TaLevel, "email", k->daEmail());
        if (TTervixNevData* n = GetNevData(a->daNevKod()); n && n->Letezik()) {
            SetS(TaLevel, "usernev", n->daNev());
            SetS(TaLevel, "beosztas", OS(n, "beosztas"));
        }
    }
    cbAlairo->setCurrentText(S(TaLevel, "alanev"));
    // Applied last, because the salutation needs usernev and the signer's title must be there to
    // be translated.
    cbSablonClick();
    Level::NaploFunkcio(QStringLiteral("TLevelForm.Init"), false);
}

int TLevelForm::LevelMasolas(int LevelKod)
{
    TTervixLeveldata level;
    if (!level.Megnyitas(LevelKod)) {
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("A levél nem található!")));
        return 0;
    }
    TaLevel->Append();
    kxdstools::CopyRecordFields(&level, TaLevel, QStringLiteral("kod"), false);
    // The copy is a new letter: it gets no code and today's date, and the rest of the head is kept
    // from the source.
    SetI(TaLevel, "kod", -1);
    Fd(TaLevel, "kelt")->SetAsDateTime(Date());
    const int sablon = I(TaLevel, "sablonkod");
    // Loads only the template's dictionaries. Applying the template through cbSablonClick would
    // replace the texts just copied.
    if (SablonKeres(sablon)) {
        cbSablon->setCurrentIndex(cbSablon->findData(sablon));
        SzotarSL = S(Sablonok, "szotar").split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        TervixQuery::ReopenByParam(Szotar, QStringLiteral("kod"), I(Sablonok, "szotarkod"), true);
    }
    int elso = 0;
    TTervixLevelVerzio* v = level.dsLevelVerzio();
    for (v->First(); !v->Eof(); v->Next()) {
        if (elso == 0)
            elso = I(v, "ajanlat");
        // A stored row has its own key in kod and the quote version in munkaszam. Inside the
        // window kod must be the version's code, so the key is left out of the copy and munkaszam
        // takes its place.
        const int vkod = I(v, "munkaszam");
        Levelfo->Append();
        kxdstools::CopyRecordFields(v, Levelfo, QStringLiteral("kod;level"), false);
        SetI(Levelfo, "kod", vkod);
        SetI(Levelfo, "level", I(TaLevel, "kod"));
        // Posted before the child rows are added, so that these tables already follow this
        // version.
        Levelfo->Post();
        TTervixQuery* tagok = v->dsLevelTag();
        for (tagok->First(); !tagok->Eof(); tagok->Next()) {
            Levelal->Append();
            kxdstools::CopyRecordFields(tagok, Levelal, QStringLiteral("azo;kod"), false);
            SetI(Levelal, "kod", vkod);
            Levelal->Post();
        }
        TTervixQuery* arak = v->dsLevelar();
        for (arak->First(); !arak->Eof(); arak->Next()) {
            Levelarak->Append();
            kxdstools::CopyRecordFields(arak, Levelarak, QStringLiteral("id;kod"), false);
            SetI(Levelarak, "kod", vkod);
            // Price names go through the dictionary, where the other child rows are copied as they
            // are.
            SetS(Levelarak, "nev", Szo(S(arak, "nev")));
            Levelarak->Post();
        }
        TTervixQuery* kerdesek = v->dsLevelKerdes();
        for (kerdesek->First(); !kerdesek->Eof(); kerdesek->Next()) {
            TLevelkerdes->Append();
            kxdstools::CopyRecordFields(kerdesek, TLevelkerdes, QStringLiteral("id;kod"), false);
            SetI(TLevelkerdes, "kod", vkod);
            TLevelkerdes->Post();
        }
    }
    // Returns to the first version and hands back its quote number, on which the opener positions
    // the window.
    Levelfo->First();
    return elso;
}

// --- versions -------------------------------------------------------------------------

void TLevelForm::btnFelveszClick()
{
    Level::NaploFunkcio(QStringLiteral("Verziórögzítés"), true);
    VerzioFelvetel();
    Level::NaploFunkcio(QStringLiteral("Verziórögzítés"), false);
}

namespace {

// The finishing text of cost items: the items marked for letters, each as
// the translation of its cost type's letter wording or of its own name.
QString KoteszetSzoveg(const QString& Tabla, int Kod, const std::function<QString(const QString&)>& Szo)
{
    // Tabla becomes part of the SQL text, so it must be a fixed table name; the callers pass
    // "munkaktg" or "tagktg". The left join keeps items that have no cost type, and those use
    // their own name.
    auto q = Nyit(QStringLiteral("select t.nev, k.levelen from ") + Tabla
                      + QStringLiteral(" t left join ktg k on k.kod = t.ktg where t.kod = :kod and t.levelre"
                                       " order by t.id"),
                  {QStringLiteral("kod")}, {Kod});
    QStringList l;
    for (; !q->Eof(); q->Next()) {
        const QString levelen = S(q.get(), "levelen");
        l << Szo(levelen.isEmpty() ? S(q.get(), "nev") : levelen);
    }
    return l.join(QStringLiteral(", "));
}

void ArSorHozzaadas(TDataSet* Arak, int Kod, const QString& Nev, double Osszeg)
{
    // Names are enough to tell the rows apart, as Arak shows the current version alone. Two items
    // of the same name, 1000 and 500, end up as one row of 1500.
    for (Arak->First(); !Arak->Eof(); Arak->Next())
        if (S(Arak, "nev") == Nev) {
            Arak->Edit();
            SetD(Arak, "ar", D(Arak, "ar") + Osszeg);
            Arak->Post();
            return;
        }
    Arak->Append();
    SetI(Arak, "kod", Kod);
    SetS(Arak, "nev", Nev);
    SetD(Arak, "ar", Osszeg);
    SetS(Arak, "ft", QStringLiteral("Ft"));
    Arak->Post();
}

}  // namespace

void TLevelForm::VerzioFelvetel()
{
    using namespace TervixCommonTools;
    if (!Verziok->Active() || Verziok->IsEmpty())
        return;
    const int vkod = I(Verziok, "kod");
    // A version is on the letter at most once. The cursor moves on all the same, otherwise the
    // loop in TetelekFelvetele would stand still.
    if (Levelfo->Locate(QStringLiteral("kod"), vkod)) {
        Verziok->Next();
        return;
    }
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool cs1 = p.Csalad1();
    const auto szo = [this](const QString& s) { return Szo(s); };
    // Here the author of the version goes into the letter's text. For Csalad1, cbSablonClick takes
    // the author of the quote's last version.
    if (!cs1)
        SetKeszitette(I(Verziok, "userkod"));
    Mentes(TaLevel);
    const int ajanlat = I(Ajanlatok, "szam");
    const double pld = D(Verziok, "pld");
    // The row stays open until the end of the method, while the child rows are filled. They get
    // vkod explicitly, so they belong to it from the start.
    Levelfo->Append();
    // Amounts start at 0 and flags off, as the stored row's defaults.
    for (TField* f : Levelfo->Fields()) {
        if (f->DataType() == ftFloat)
            f->SetAsFloat(0);
        else if (f->DataType() == ftBoolean)
            f->SetAsBoolean(false);
    }
    SetI(Levelfo, "ajanlat", ajanlat);
    SetI(Levelfo, "kod", vkod);
    SetI(Levelfo, "level", I(TaLevel, "kod"));
    SetB(Levelfo, "lcim", true);
    SetB(Levelfo, "lleiras", false);
    SetB(Levelfo, "bontottar", false);
    // nettodb, EredetiPld and EredetiKg keep the quantity and weight as quoted, apart from the
    // texts the user may rewrite.
    SetD(Levelfo, "nettodb", pld);
    SetI(Levelfo, "EredetiPld", int(pld));
    SetS(Levelfo, "leiras", QString());
    SetS(Levelfo, "ft", S(Verziok, "kift"));
    SetS(Levelfo, "atfutas", S(Verziok, "atfutas"));
    SetD(Levelfo, "kiarfolyam", 1);
    SetI(Levelfo, "afa", 27);
    if (Verziok->FindField(QStringLiteral("keplink")))
        SetS(Levelfo, "keplink", S(Verziok, "keplink"));
    // Size.
    QString meret = Fd(Verziok, "meretx")->DisplayText() + QLatin1Char('x') + Fd(Verziok, "merety")->DisplayText();
    // The third dimension appears only if the installation uses it and the version has one:
    // "210x297x30" rather than "210x297".
    if (Nyomda.MeretZ && D(Verziok, "meretz") > 0)
        meret += QLatin1Char('x') + Fd(Verziok, "meretz")->DisplayText();
    meret = (meret + QStringLiteral(" mm ")
             + GyekDataModule::GetFlexoTermekparameterek(Verziok, false, GyekDataModule::TermekTipusLista()))
                .trimmed();
    // A size with a known name gets it in brackets after the figures and the product parameters.
    const QString meretnev = Meret::GetMeretNev(D(Verziok, "meretx"), D(Verziok, "merety"));
    if (!meretnev.isEmpty())
        meret += QStringLiteral(" (") + meretnev + QLatin1Char(')');
    QString memo;
    if (cs1) {
        // Direction is given for flat products alone: 210x297 is "ÁLLÓ", 297x210 "FEKVŐ", and a
        // square counts as "ÁLLÓ".
        if (D(Verziok, "meretz") == 0)
            meret += QStringLiteral(" - ") + Szo(D(Verziok, "merety") >= D(Verziok, "meretx") ? QStringLiteral("ÁLLÓ")
                                                                                          : QStringLiteral("FEKVŐ"));
        TervixUtils::SzovegHTMLbe(S(Verziok, "memo1"), true, QString(), memo);
        const QString fsc = OS(Verziok, "fsctipus");
        // The sentence is stored twice: in the remark, and in FSCSzoveg, from where the language
        // buttons add it again after replacing the remark.
        if (!fsc.isEmpty() && fsc != QStringLiteral("nem") && fsc != QStringLiteral("PEFC")) {
            const QString mondat = QStringLiteral("A termék FSC ") + fsc +
                                   QStringLiteral(" minősített alapanyagra kalkulálva. Certificat: ") + Nyomda.FSCSzoveg +
                                   QLatin1Char('.');
            SetS(Levelfo, "FSCSzoveg", mondat);
            memo = (memo + QLatin1Char('\r') + mondat).trimmed();
        }
        SetS(Levelfo, "koteszet", KoteszetSzoveg(QStringLiteral("munkaktg"), vkod, szo));
        SetD(Levelfo, "ktotal2", D(Verziok, "kekar"));
        // A version of no quantity has no unit price.
        SetD(Levelfo, "ktotal", pld != 0 ? LevelArModok::ParosKerekites(D(Verziok, "kekar") / pld, 2) : 0);
    } else {
        // Outside Csalad1 the finishing text is the version's binding type, and the unit price is
        // taken as stored instead of being divided out.
        const QString kot = S(Verziok, "kottipus");
        SetS(Levelfo, "koteszet", kot.isEmpty() ? QString() : Szo(kot));
        SetD(Levelfo, "ktotal", D(Verziok, "ear"));
        SetD(Levelfo, "ktotal2", D(Verziok, "total"));
    }
    SetS(Levelfo, "meret", meret);
    SetS(Levelfo, "dev", S(Verziok, "dev"));
    const QString kime = Szo(S(Verziok, "kime"));
    SetS(Levelfo, "kime", kime);
    SetD(Levelfo, "kmuv", D(Verziok, "emuvfed2"));
    SetD(Levelfo, "kalv", D(Verziok, "ebralv2"));
    SetD(Levelfo, "kanyag", D(Verziok, "ebranyag2"));
    SetD(Levelfo, "kmuv2", D(Verziok, "muvfed2"));
    SetD(Levelfo, "kalv2", D(Verziok, "bralv2"));
    SetD(Levelfo, "kanyag2", D(Verziok, "branyag2"));
    SetD(Levelfo, "Tovabbi1000", D(Verziok, "valtMuv") + D(Verziok, "valtAnyag") + D(Verziok, "valtAlv"));
    SetB(Levelfo, "zold", B(Verziok, "zold"));
    // Parts of the version.
    auto tagok =
        Nyit(QStringLiteral("select * from tag where munka = :munka order by kod"), {QStringLiteral("munka")}, {vkod});
    // Quantity.
    QString pldSzoveg;
    // The mode and the first part's technology decide the quantity text here and the roll count
    // further down.
    const bool egyszeru = B(Ajanlatok, "egyszerumod");
    const int elsoTech = tagok->IsEmpty() ? 0 : I(tagok.get(), "techkod");
    if (egyszeru && (elsoTech == 40 || elsoTech == 46)) {
        const QString rendelt = TervixUtils::EzresTagoltEgesz(D(tagok.get(), "rendelt"));
        // Simple roll quotes state the ordered amount in its own unit: 0 metres, 1 pieces, 2
        // kilograms. Another value leaves the quantity text empty.
        switch (I(tagok.get(), "rendelesme")) {
        case 0: pldSzoveg = rendelt + QStringLiteral(" m"); break;
        case 1: pldSzoveg = rendelt + QLatin1Char(' ') + Szavak.Pld; break;
        case 2: pldSzoveg = rendelt + QStringLiteral(" kg"); break;
        default: break;
        }
    } else {
        // A unit containing "1000" is the basis of the price, not of the quantity, so the plain
        // word for pieces follows the number. Otherwise the price unit itself does.
        pldSzoveg = TervixUtils::EzresTagoltEgesz(pld) + QLatin1Char(' ') +
                    (kime.contains(QStringLiteral("1000")) ? Szavak.Pld : kime);
    }
    SetS(Levelfo, "pld", pldSzoveg);
    // Weight.
    const double suly = D(Verziok, "suly");
    // The weight is printed only if the installation wants it and there is one; EredetiKg below
    // gets it in any case.
    if (!p.LevelSulyNelkul() && suly > 0) {
        SetS(Levelfo, "netto", Fd(Verziok, "suly")->DisplayText() + QStringLiteral(" kg"));
        SetD(Levelfo, "tdkg", suly);
    }
    SetD(Levelfo, "EredetiKg", suly);
    // Weight of one piece: 250 kg for 5000 pieces gives 0.05. A version without a quantity keeps
    // the 0 set at the start.
    if (pld > 0)
        SetD(Levelfo, "etd", suly / pld);
    if (!FHozottLista.isEmpty())
        SetS(Levelfo, "hozott", FHozottLista.first());
    SetI(Levelfo, "munkaszam", vkod);
    double kitotal = D(Verziok, "kitotal");
    // Where the profile says so, a version without an offered price starts from the calculated
    // unit price.
    if (kitotal == 0 && p.LevelKalkulaltArKiajanlott())
        kitotal = D(Verziok, "ear");
    SetD(Levelfo, "kitotal", kitotal);
    SetD(Levelfo, "kimuv", OD(Verziok, "kimuv"));
    SetD(Levelfo, "kialv", OD(Verziok, "kialv"));
    SetS(Levelfo, "egyebar", OS(Verziok, "egyebar"));
    SetI(Levelfo, "verzio", I(Verziok, "verzio"));
    // Title.
    Level::NaploLepes(QStringLiteral("LevelFo rekord - nyomdai spec 1"));
    const QString ajanlatCim = p.LevelVerzioLeirassal() ? S(Ajanlatok, "cim") : Szo(S(Ajanlatok, "cim"));
    QString leiras;
    // leiras is filled only under the profile tested below; there the titles are used
    // untranslated.
    SetS(Levelfo, "cim", Level::VerzioCim(p, ajanlat, I(Verziok, "verzio"), ajanlatCim,
                                          p.LevelVerzioLeirassal() ? S(Verziok, "cim") : Szo(S(Verziok, "cim")), &leiras));
    if (p.LevelVerzioLeirassal()) {
        SetB(Levelfo, "lleiras", true);
        SetS(Levelfo, "leiras", leiras);
    }
    SetS(Levelfo, "Ajanlatcim", Szo(S(Ajanlatok, "cim")));
    if (egyszeru && (elsoTech == 40 || elsoTech == 42 || elsoTech == 43 || elsoTech == 45 || elsoTech == 46)) {
        // The first part stands for the whole version in the roll count.
        tagok->First();
        SetD(Levelfo, "tekercsdb", GetGyekData()->GetTekercsSzam(tagok.get(), int(pld)));
    }
    // Part rows.
    QString tagSzovegek;
    for (tagok->First(); !tagok->Eof(); tagok->Next()) {
        const int tkod = I(tagok.get(), "kod");
        const int tech = I(tagok.get(), "techkod");
        QString gepLevelre;
        // A part with no machine has nothing to look up; the machine's letter text is used by
        // Csalad1 alone.
        if (cs1 && !Fd(tagok.get(), "gep")->IsNull()) {
            QVariant v;
            TervixQuery::GetSQLValue(QStringLiteral("select levelre from gep where kod = :kod"), {QStringLiteral("kod")},
                                     {I(tagok.get(), "gep")}, QString(), v);
            gepLevelre = v.toString();
        }
        QStringList anyagok;
        if (GyekDataModule::AdmParam.levelenanyag) {
            auto a = Nyit(QStringLiteral("select nev from tagktg where kod = :kod and muvelet = 7 order by id"),
                          {QStringLiteral("kod")}, {tkod});
            for (; !a->Eof(); a->Next())
                anyagok << S(a.get(), "nev");
        }
        const Level::TTagSzovegek t =
            Level::TagSzovegek(p, tagok.get(), TagTipus(tagok.get()), Szavak, szo, gepLevelre,
                               cs1 ? KoteszetSzoveg(QStringLiteral("tagktg"), tkod, szo) : QString(), anyagok);
        // Collects the wording of all parts, also of those that get no row, to tell below whether
        // the parts differ from the previous version's.
        tagSzovegek += t.Tipus + t.Oldal + t.Papir + t.Szin + t.Egyeb;
        // Parts with this code get no row, and the roll, plate and technology steps below are
        // skipped for them too.
        if (tech == 12)
            continue;
        bool osszevonva = false;
        if (chkAzonosTagok->isChecked()) {
            // Parts equal in everything but their page count become one row: 16 pages and 8 pages
            // of the same kind read as 24. The count is added up in old, from which the text is
            // written again.
            for (Levelal->First(); !Levelal->Eof(); Levelal->Next()) {
                if (S(Levelal, "tipus").trimmed() == t.Tipus.trimmed() && S(Levelal, "szin").trimmed() == t.Szin.trimmed() &&
                    S(Levelal, "papir").trimmed() == t.Papir.trimmed() && S(Levelal, "egyeb").trimmed() == t.Egyeb.trimmed()) {
                    Levelal->Edit();
                    SetI(Levelal, "old", I(Levelal, "old") + I(tagok.get(), "oldal"));
                    if (!p.LevelOldalNelkul())
                        SetS(Levelal, "oldal", QString::number(I(Levelal, "old")) + QLatin1Char(' ') + Szavak.Oldal);
                    Levelal->Post();
                    osszevonva = true;
                    break;
                }
            }
        }
        if (!osszevonva) {
            Levelal->Append();
            SetI(Levelal, "kod", vkod);
            SetS(Levelal, "tipus", t.Tipus.left(40));
            SetS(Levelal, "oldal", t.Oldal);
            SetS(Levelal, "szin", t.Szin);
            SetS(Levelal, "papir", t.Papir.left(150));
            SetS(Levelal, "egyeb", t.Egyeb.left(150));
            // Kept as a number, so that a later identical part can be added to it.
            SetI(Levelal, "old", I(tagok.get(), "oldal"));
            Levelal->Post();
        }
        TechnologiaRegisztracio::TechnologiaLevelTetelek(tagok.get(), Levelal);
        if (RollTech(tech)) {
            // Roll parts add a paragraph to the remark, opened by the type of the part so that
            // several can be told apart.
            const QString info = GetGyekData()->TekercsesInfokLevelre(tagok.get(), int(pld), I(Verziok, "mun_termektipus"),
                                                                     I(Verziok, "mun_hegeszteskod"), szo);
            if (!info.isEmpty())
                memo += QStringLiteral("<P>") + t.Tipus + info + QStringLiteral("</P>");
        }
        // Plate costs of all such parts gather in one price row of the version.
        if (tech == 40 && TervixCommonTools::IsFlexoProgram())
            KliseArSor(Levelarak, vkod, FlexoTag::KliseKoltseg(tagok.get()));
    }
    KTabla::KTablaLevelTetelek(vkod, Levelal, chkAnyagMennyiseggel->isChecked());
    // Separate prices.
    Level::NaploLepes(QStringLiteral("Külön árak"));
    // Gathers the items priced apart, first those of the version itself, then those of its parts.
    // The left joins keep items without a cost type, for which the name columns come back empty.
    auto kulon = Nyit(
        QStringLiteral("select t.nev, t.total, t.kulonar, t.tktg_fixkulonar, t.ktg, t.tktg_muvelet, t.tktg_anyag,"
                       " t.tktg_alvall, k.ktg_fixmuvnev, k.ktg_fixanyagnev, k.ktg_fixalvnev from munkaktg t"
                       " left join ktg k on k.kod = t.ktg where t.kod = :munka and (t.kulonar or t.tktg_fixkulonar)"
                       " union all "
                       "select t.nev, t.total, t.kulonar, t.tktg_fixkulonar, t.ktg, t.tktg_muvelet, t.tktg_anyag,"
                       " t.tktg_alvall, k.ktg_fixmuvnev, k.ktg_fixanyagnev, k.ktg_fixalvnev from tagktg t"
                       " join tag g on g.kod = t.kod left join ktg k on k.kod = t.ktg"
                       " where g.munka = :munka and (t.kulonar or t.tktg_fixkulonar)"),
        {QStringLiteral("munka")}, {vkod});
    for (; !kulon->Eof(); kulon->Next()) {
        const TDataSet* k = kulon.get();
        const QString nev = S(k, "nev");
        // Builds "item - kind". An item "Lakk" without its own wording for the set-up gives "Lakk
        // - beállítás".
        const auto nevvel = [&](const char* mezo, const QString& alap) {
            const QString n = S(k, mezo);
            return nev + QStringLiteral(" - ") + (n.isEmpty() ? alap : n);
        };
        // One item can yield up to four rows: fixed work, its own total, fixed subcontracting and
        // fixed material. The total is added only for kulonar; the fixed amounts follow whenever
        // they are not 0.
        if (D(k, "tktg_muvelet") != 0)
            ArSorHozzaadas(Levelarak, vkod, nevvel("ktg_fixmuvnev", QStringLiteral("beállítás")), D(k, "tktg_muvelet"));
        if (B(k, "kulonar"))
            ArSorHozzaadas(Levelarak, vkod, nev, D(k, "total"));
        if (D(k, "tktg_alvall") != 0)
            ArSorHozzaadas(Levelarak, vkod, nevvel("ktg_fixalvnev", QStringLiteral("beállítás")), D(k, "tktg_alvall"));
        if (D(k, "tktg_anyag") != 0)
            ArSorHozzaadas(Levelarak, vkod, nevvel("ktg_fixanyagnev", QStringLiteral("anyag")), D(k, "tktg_anyag"));
    }
    // Material requirement.
    if (chkAnyagMennyiseggel->isChecked()) {
        // Sheets are rounded up for each part and then summed over parts on the same stock. A
        // vagas of 0 becomes null, which avoids a division by zero and is left out of the sum.
        auto a = Nyit(QStringLiteral("select techkod, papirnev, papirx, papiry, papirsuly, szi,"
                                     " sum(ceil(biv / nullif(vagas, 0))) as iv from tag where munka = :munka"
                                     " group by techkod, papirnev, papirx, papiry, papirsuly, szi"
                                     " order by papirnev, papirsuly"),
                      {QStringLiteral("munka")}, {vkod});
        for (; !a->Eof(); a->Next()) {
            LevelAnyag->Append();
            SetI(LevelAnyag, "kod", vkod);
            SetS(LevelAnyag, "lany_nev", Szo(S(a.get(), "papirnev")));
            SetD(LevelAnyag, "lany_x", D(a.get(), "papirx"));
            SetD(LevelAnyag, "lany_y", D(a.get(), "papiry"));
            SetS(LevelAnyag, "lany_szi", S(a.get(), "szi").left(1));
            SetD(LevelAnyag, "lany_suly", D(a.get(), "papirsuly"));
            SetD(LevelAnyag, "lany_iv", D(a.get(), "iv"));
            SetS(LevelAnyag, "lany_me", QStringLiteral("ív"));
            LevelAnyag->Post();
        }
    }
    // Other fields.
    Level::NaploLepes(QStringLiteral("Levél fő egyéb mezők"));
    const QString oldal = S(Verziok, "oldal");
    if (!oldal.isEmpty())
        SetS(Levelfo, "terjedelem", oldal + QLatin1Char(' ') + Szavak.Oldal);
    SetS(Levelfo, "ft2", Nyomda.dev);
    // Read back from the row, so the comparison below sees the texts as they were stored in it.
    const QString hozott = S(Levelfo, "hozott"), terjedelem = S(Levelfo, "terjedelem"),
                  koteszet = S(Levelfo, "koteszet");
    // A detail is printed only when it differs from the version taken before, so the letter
    // doesn't repeat itself. If version 2 has the size of version 1 but another quantity, lmeret
    // is off and lpld on. The profile can switch off hozott and terjedelem altogether.
    SetB(Levelfo, "lhozott", !p.LevelHozottRejtett() && hozott != FElozoHozott);
    SetB(Levelfo, "lmeret", meret != FElozoMeret);
    SetB(Levelfo, "lterjed", !p.LevelTerjedelemRejtett() && terjedelem != FElozoTerjedelem);
    SetB(Levelfo, "ltag", tagSzovegek.trimmed() != FElozoTagok.trimmed());
    SetB(Levelfo, "lkoteszet", koteszet != FElozoKoteszet);
    SetB(Levelfo, "lpld", pldSzoveg != FElozoPld);
    if (!cs1 && !Fd(Verziok, "memo2")->IsNull()) {
        QString m2;
        // Other installations add the version's second note to the remark; Csalad1 used memo1
        // above.
        TervixUtils::SzovegHTMLbe(S(Verziok, "memo2"), true, QString(), m2);
        memo += m2;
    }
    if (!memo.isEmpty())
        SetS(Levelfo, "memo", memo);
    // Remembered for the next version, after the flags above have been worked out from the old
    // values.
    FElozoMeret = meret;
    FElozoKoteszet = koteszet;
    FElozoPld = pldSzoveg;
    FElozoTerjedelem = terjedelem;
    FElozoTagok = tagSzovegek;
    FElozoHozott = hozott;
    // Portal questions.
    Level::NaploLepes(QStringLiteral("Kérdések"));
    // A question gets on the letter if it is general (tipus 0) or has a condition that fits: 2 the
    // partner, 4 the stock of a part, 3 a cost item of the version or of a part. Those found
    // through a part carry its code in tag; the others have 0.
    auto kerdesek = Nyit(
        QStringLiteral("select 0 as tag, q.kod, q.nev, q.prior from qw_kerdes q where q.tipus = 0 or exists"
                       " (select 1 from qw_feltetel f where f.kerdes = q.kod and f.feltetel = 2 and f.kod = :partner)"
                       " union all "
                       "select distinct g.kod as tag, q.kod, q.nev, q.prior from qw_kerdes q"
                       " join qw_feltetel f on f.kerdes = q.kod and f.feltetel = 4"
                       " join tag g on lower(g.papirnev) = lower(f.papirnev) where g.munka = :munka"
                       " union all "
                       "select distinct 0 as tag, q.kod, q.nev, q.prior from qw_kerdes q"
                       " join qw_feltetel f on f.kerdes = q.kod and f.feltetel = 3"
                       " join munkaktg m on m.ktg = f.kod where m.kod = :munka"
                       " union all "
                       "select distinct g.kod as tag, q.kod, q.nev, q.prior from qw_kerdes q"
                       " join qw_feltetel f on f.kerdes = q.kod and f.feltetel = 3"
                       " join tagktg t on t.ktg = f.kod join tag g on g.kod = t.kod where g.munka = :munka"),
        {QStringLiteral("partner"), QStringLiteral("munka")}, {pkod, vkod});
    for (; !kerdesek->Eof(); kerdesek->Next()) {
        const int tag = I(kerdesek.get(), "tag");
        QString tagnev;
        // The loop over the parts is over, so its cursor can be moved to the part the question
        // belongs to.
        if (tag > 0 && tagok->Locate(QStringLiteral("kod"), tag))
            tagnev = TipusSzoveg(Szo(TagTipus(tagok.get())));
        // TipusSzoveg compares with the translated word; this catches the untranslated one.
        if (tagnev == QStringLiteral("Nincs"))
            tagnev.clear();
        TLevelkerdes->Append();
        SetI(TLevelkerdes, "kod", vkod);
        SetI(TLevelkerdes, "kerdes", I(kerdesek.get(), "kod"));
        SetI(TLevelkerdes, "prior", I(kerdesek.get(), "prior"));
        SetI(TLevelkerdes, "tag", tag);
        SetS(TLevelkerdes, "tagnev", tagnev.left(50));
        SetS(TLevelkerdes, "nev", S(kerdesek.get(), "nev").left(100));
        TLevelkerdes->Post();
    }
    Level::NaploLepes(QStringLiteral("Mentés"));
    // Closes the row opened at the start; the listener on AfterPost then sets the checkboxes from
    // the new flags.
    Levelfo->Post();
    Verziok->Next();
    // The subject is composed from all rows of the letter, so it comes after this one is posted.
    SetTargy();
    MLTorol->setEnabled(true);
    btnArak->setEnabled(true);
}

void TLevelForm::TetelekFelvetele(bool CsakUj)
{
    Level::NaploFunkcio(QStringLiteral("Button1Click"), true);
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    QStringList arNelkul;
    const TDisableControls tiltas(Verziok);
    // The loop has no step of its own: each pass either takes the version, which moves the cursor,
    // or calls Next. Doing both would skip a version.
    for (Verziok->First(); !Verziok->Eof();) {
        bool felvesz;
        bool hozzaad = true;
        if (p.Csalad1()) {
            // Csalad1 takes approved versions not yet marked bemondva, whatever CsakUj says. One
            // without a price is named in the message and left out.
            felvesz = B(Verziok, "ok") && !OI(Verziok, "bemondva");
            if (felvesz && D(Verziok, "kitotal") == 0) {
                arNelkul << S(Verziok, "verzio");
                hozzaad = false;
            }
        } else {
            // Elsewhere CsakUj leaves out the closed versions. One without a price is taken all
            // the same and merely named in the message.
            felvesz = !(CsakUj && B(Verziok, "lezart"));
            if (felvesz && D(Verziok, "kitotal") == 0)
                arNelkul << S(Verziok, "verzio");
        }
        if (felvesz && hozzaad)
            VerzioFelvetel();   // moves to the next version itself
        else
            Verziok->Next();
    }
    if (!arNelkul.isEmpty() && !p.LevelArNelkulCsendes()) {
        QString s = CrossTrans(QStringLiteral("A következő verzió(k)nál nincs ár")) + QStringLiteral(":");
        for (const QString& v : arNelkul)
            s += QLatin1Char(' ') + v;
        frmTervixMsgDialog::TervixShowMessage(s);
    }
    Level::NaploFunkcio(QStringLiteral("Button1Click"), false);
}

void TLevelForm::MLTorolClick()
{
    Level::NaploFunkcio(QStringLiteral("MLTorolClick"), true);
    if (!Levelfo->IsEmpty()) {
        // The child rows must go before the version. They show the current version's rows alone,
        // and once that version is deleted the tables would show those of another one.
        for (TClientDataSet* t : {Levelal, Levelarak, TLevelkerdes, LevelAnyag}) {
            try {
                // The loop is inside the try, so a failing delete ends it instead of repeating for
                // ever.
                while (!t->IsEmpty())
                    t->Delete();
            } catch (const Exception&) {
            }
        }
        try {
            Levelfo->Delete();
        } catch (const Exception&) {
        }
    }
    const bool van = !Levelfo->IsEmpty();
    MLTorol->setEnabled(van);
    btnArak->setEnabled(van);
    SetTargy();
    // With no version left there is nothing to compare with, and the next one taken prints its
    // details in full.
    if (!van)
        ElozoSzovegekTorlese();
    Level::NaploFunkcio(QStringLiteral("MLTorolClick"), false);
}

// --- templates, dictionary and texts --------------------------------------------------

QString TLevelForm::Szo(const QString& SzoBe)
{
    QString eredmeny = SzoBe;
    // Translates through the dictionary of the current template. Without a template, or with one
    // that names no dictionary, the word comes back as it is.
    const bool vanSablon = Sablonok->Active() && !Sablonok->IsEmpty();
    const int szotarkod = vanSablon ? I(Sablonok, "szotarkod") : 0;
    if (szotarkod <= 0)
        return eredmeny;
    // Reopened only when closed, so whoever changes the template has to reopen or close it, as
    // cbSablonClick and LevelIrasInit do.
    if (!Szotar->Active())
        TervixQuery::ReopenByParam(Szotar, QStringLiteral("kod"), szotarkod, true);
    for (Szotar->First(); !Szotar->Eof(); Szotar->Next())
        if (S(Szotar, "magyar").compare(SzoBe, Qt::CaseInsensitive) == 0)
            return S(Szotar, "szotar");
    // The user is asked for a translation only if the word isn't blank, the option is on, the
    // template's date format isn't "éééé.hh.nn" and a dialog has been plugged in.
    if (!SzoBe.trimmed().isEmpty() && chkUjSzo->isChecked() && S(Sablonok, "datum") != QStringLiteral("éééé.hh.nn") &&
        QuotesHooks.UjSzotarSzoBekeresProc) {
        QString forditas;
        if (QuotesHooks.UjSzotarSzoBekeresProc(SzoBe, forditas)) {
            // The answer goes into the dictionary, so the word is not asked for again. If the user
            // declines, nothing is saved and the original word is used.
            Szotar->Append();
            SetI(Szotar, "kod", szotarkod);
            SetS(Szotar, "magyar", SzoBe);
            SetS(Szotar, "szotar", forditas);
            Szotar->Post();
            eredmeny = forditas;
        }
    }
    return eredmeny;
}

QString TLevelForm::KontaktInfo(int UserKod)
{
    TTervixUserData* u = TervixCommonTools::GetUserData(UserKod);
    // An unknown user gives an empty text, and the placeholder it stands for then disappears from
    // the letter.
    if (!u || !u->Letezik())
        return QString();
    QString resz;
    const QString email = u->daEmail();
    if (!email.isEmpty())
        resz = QStringLiteral("e-mail: <A HREF=\"mailto: ") + email + QStringLiteral("\">") + email + QStringLiteral("</A>");
    const QString tel = u->daTel();
    if (!tel.isEmpty())
        resz += (resz.isEmpty() ? QString() : QStringLiteral(",")) + QStringLiteral(" tel.: ") + tel;
    // With both details the result is the name and "(e-mail: ..., tel.: ...)". With neither, the
    // brackets are left out.
    if (!resz.isEmpty())
        resz = QLatin1Char('(') + resz + QLatin1Char(')');
    return u->daNev() + QLatin1Char(' ') + resz;
}

namespace {
void Csere(TDataSet* d, const QStringList& Minta, const QString& Mire)
{
    // Replaces all the given spellings in both texts, ignoring case. The data set must already be
    // in edit or insert, since the fields are written even when nothing matched.
    for (const char* mezo : {"memo", "fej"}) {
        QString s = S(d, mezo);
        for (const QString& m : Minta)
            s.replace(m, Mire, Qt::CaseInsensitive);
        SetS(d, mezo, s);
    }
}
}  // namespace

void TLevelForm::SetKeszitette(int UserKod)
{
    // The placeholder is gone after the first replacement. Later calls change nothing until a
    // template brings it back, so the author of the first version taken remains.
    Szerkesztesbe(TaLevel);
    Csere(TaLevel, {QStringLiteral("<KESZITETTE>"), QStringLiteral("{KESZITETTE}")}, KontaktInfo(UserKod));
}

void TLevelForm::SetTargy()
{
    const TDisableControls tiltas(Levelfo);
    const TBookmark hely = Levelfo->GetBookmark();
    // Declared after the disabled controls, so it runs first on leaving: the row is restored
    // before the grids wake up.
    TRestoreGuard vege([this, &hely] {
        if (!Levelfo->IsEmpty())
            Levelfo->GotoBookmark(hely);
    });
    // The word is taken from the template's own list, which never asks the user, and gets a
    // capital first letter and small ones after it.
    QString targy = kxtextfiles::CapitalizeFirst(Level::SzotarSzo(QStringLiteral("Árajánlat"), SzotarSL).toLower());
    if (Levelfo->RecordCount() == 1) {
        Levelfo->First();
        // A single version gives its whole title.
        targy += QStringLiteral(": ") + S(Levelfo, "cim");
    } else if (Levelfo->RecordCount() > 1) {
        targy += QStringLiteral(": ");
        bool elso = true;
        for (Levelfo->First(); !Levelfo->Eof(); Levelfo->Next()) {
            const QString t = S(Levelfo, "ajanlat") + QStringLiteral(". ") + S(Levelfo, "Ajanlatcim");
            // Several versions are listed by quote, such as "120. A, 121. B"; two versions of one
            // quote with the same title give one entry.
            if (targy.contains(t))
                continue;
            targy += (elso ? QString() : QStringLiteral(", ")) + t;
            elso = false;
        }
    }
    if (TaLevel->Active() && !TaLevel->IsEmpty()) {
        Szerkesztesbe(TaLevel);
        SetS(TaLevel, "leveltargy", targy.left(200));
    }
}

QString TLevelForm::MegszolitasSzoveg()
{
    QString s = Sablonok->Active() && !Sablonok->IsEmpty() ? S(Sablonok, "megszolitas") : QString();
    const QString nev = TaLevel->Active() && !TaLevel->IsEmpty() ? S(TaLevel, "usernev") : QString();
    // Both spellings are recognised in any case, the first occurrence of each. Without a contact
    // name the placeholder is removed.
    for (const QString& minta : {QStringLiteral("<név>"), QStringLiteral("{NÉV}")}) {
        const qsizetype i = s.indexOf(minta, 0, Qt::CaseInsensitive);
        if (i >= 0)
            s.replace(i, minta.size(), nev);
    }
    return s;
}

void TLevelForm::cbSablonClick()
{
    // Does nothing unless the head is being edited, which is why other methods take care to leave
    // it in edit.
    if (!TaLevel->Active() || (TaLevel->State() != dsEdit && TaLevel->State() != dsInsert))
        return;
    Level::NaploFunkcio(QStringLiteral("cbSablonClick"), true);
    const int id = cbSablon->currentData().toInt();
    if (!SablonKeres(id))
        return;
    // Splits on any kind of line end; the two-character one stands first, so that it doesn't
    // produce an empty line between.
    SzotarSL = S(Sablonok, "szotar").split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // The letter keeps its own copy of the words, with the date format as one more entry, so later
    // it doesn't depend on the template.
    SetS(TaLevel, "szotar", S(Sablonok, "szotar") + QLatin1Char('\r') + QStringLiteral("Dátum=") + S(Sablonok, "datum"));
    SetS(TaLevel, "udv", S(Sablonok, "udv"));
    // These texts replace what is on the letter. The contact placeholders come with them and can
    // be filled in only afterwards.
    SetS(TaLevel, "fej", S(Sablonok, "levstart"));
    SetS(TaLevel, "vege", S(Sablonok, "levend"));
    SetS(TaLevel, "memo", S(Sablonok, "levmemo"));
    SetI(TaLevel, "sablonkod", id);
    // Contact texts of the partner's account manager and internal user.
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(pkod);
    const int opcio = GyekDataModule::AdmParam.LevelenUgyintezo;
    int kapcs = p && p->Letezik() ? p->daKapcsolttarto() : 0;
    int belsos = p && p->Letezik() ? p->daBelsos() : 0;
    // A partner without an account manager or internal contact gets the person set in the options.
    if (kapcs < 1)
        kapcs = opcio;
    if (belsos < 1)
        belsos = opcio;
    Csere(TaLevel, {QStringLiteral("<KAPCSOLATTARTO>"), QStringLiteral("{KAPCSOLATTARTO}")}, KontaktInfo(kapcs));
    Csere(TaLevel, {QStringLiteral("<BELSOS>"), QStringLiteral("{BELSOS}")}, KontaktInfo(belsos));
    if (TNyomdaProfil::Aktualis().Csalad1() && Verziok->Active() && !Verziok->IsEmpty()) {
        // The last version is visited just for its author; the bookmark brings the user's
        // selection back.
        const TBookmark b = Verziok->GetBookmark();
        Verziok->Last();
        const int user = I(Verziok, "userkod");
        Verziok->GotoBookmark(b);
        SetKeszitette(user);
    }
    SetS(TaLevel, "megszolit", MegszolitasSzoveg());
    // SzotarSzo returns the Hungarian word when the template has no entry for it, so these are
    // never empty for lack of a translation.
    Szavak.Pld = Level::SzotarSzo(QStringLiteral("pld"), SzotarSL);
    Szavak.Szin = Level::SzotarSzo(QStringLiteral("szín"), SzotarSL);
    Szavak.Oldal = Level::SzotarSzo(QStringLiteral("oldal"), SzotarSL);
    // Must come before the next call of Szo, which would otherwise go on searching the previous
    // template's dictionary.
    TervixQuery::ReopenByParam(Szotar, QStringLiteral("kod"), I(Sablonok, "szotarkod"), true);
    SetS(TaLevel, "alabeoszt", Szo(S(TaLevel, "alabeoszt")));
    SetTargy();
    Level::NaploFunkcio(QStringLiteral("cbSablonClick"), false);
}

void TLevelForm::NevValasztas()
{
    // The contact's data is written only into a head that is already being edited.
    if (!TaLevel->Active() || TaLevel->State() == dsBrowse)
        return;
    TTervixQuery* l = cbNev->ListQuery();
    if (!l || !l->Active() || l->IsEmpty())
        return;
    SetS(TaLevel, "usernev", S(l, "nev"));
    SetS(TaLevel, "beosztas", OS(l, "beosztas").left(25));
    // Comes after usernev, which goes into the salutation.
    SetS(TaLevel, "megszolit", MegszolitasSzoveg());
    // Parts of the address and the email are replaced only when the contact has its own, so the
    // company's stay otherwise. The fax is taken over even when empty.
    for (const char* m : {"varos", "utca", "isz"})
        if (!OS(l, m).trimmed().isEmpty())
            SetS(TaLevel, m, OS(l, m));
    SetS(TaLevel, "fax", OS(l, "fax"));
    if (!OS(l, "email").trimmed().isEmpty())
        SetS(TaLevel, "email", OS(l, "email"));
}

void TLevelForm::AlairoValasztas()
{
    if (!TaLevel->Active() || TaLevel->IsEmpty())
        return;
    Szerkesztesbe(TaLevel);
    // The signer's title is looked up by name and translated, because the list holds names alone.
    SetS(TaLevel, "alanev", cbAlairo->currentText());
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select beosztas from felhasznalo where nev = :nev"), {QStringLiteral("nev")},
                             {cbAlairo->currentText()}, QString(), v);
    SetS(TaLevel, "alabeoszt", Szo(v.toString()));
}

void TLevelForm::AlapertelmezettClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(
            CrossTrans(QStringLiteral("Valóban beállítja a sablont a partner alapértelmezett sablonjának?"))))
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("update partner set par_levelsablon = :sablon where code = :code"),
                               {QStringLiteral("sablon"), QStringLiteral("code")}, {cbSablon->currentData().toInt(), pkod});
    TervixCommonTools::GetPartnerData(pkod, true);
}

void TLevelForm::BeallitasMenteseClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Elmenti a beállítást a partnerhez?"))))
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("update partner set par_levelanyaggal = :be where code = :code"),
                               {QStringLiteral("be"), QStringLiteral("code")}, {chkAnyagMennyiseggel->isChecked(), pkod});
    TervixCommonTools::GetPartnerData(pkod, true);
}

void TLevelForm::OsszesParameterClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban bekapcsol minden paramétert?"))))
        return;
    const bool terj = !TNyomdaProfil::Aktualis().Csoport5088();
    // The version being edited is posted first, so that the pass over all rows starts from its
    // latest values.
    Mentes(Levelfo);
    for (Levelfo->First(); !Levelfo->Eof(); Levelfo->Next()) {
        Levelfo->Edit();
        for (const char* m : {"lmeret", "lpld", "lkoteszet", "ltag"})
            SetB(Levelfo, m, true);
        // Csoport5088 has no visible control for this flag, so it is left alone there.
        if (terj)
            SetB(Levelfo, "lterjed", true);
        Levelfo->Post();
    }
    Levelfo->First();
}

void TLevelForm::KepClick()
{
    const QString link = S(Levelfo, "keplink");
    if (link.isEmpty())
        return;
    // The link is the user's text: it goes into the attribute escaped.
    HtmlEditor::HTMLMegtekintes(QStringLiteral("<img src=\"") + link.toHtmlEscaped() + QStringLiteral("\">"), QString());
}

void TLevelForm::KezdoVegeClick()
{
    if (!TaLevel->Active() || TaLevel->IsEmpty())
        return;
    // Posting first limits the later Cancel to the changes made in the text editor; what the user
    // typed before stays.
    Mentes(TaLevel);
    TaLevel->Edit();
    const bool van = Sablonok->Active() && !Sablonok->IsEmpty();
    if (Level2HTML::Level2HTMLMegnyitas(TaLevel, van ? S(Sablonok, "levstart") : QString(),
                                        van ? S(Sablonok, "levend") : QString()))
        TaLevel->Post();
    else
        TaLevel->Cancel();
    // Back into edit after either ending: template and contact choices do nothing on a head that
    // is only being browsed.
    TaLevel->Edit();
}

void TLevelForm::AtfutasClick()
{
    QString mondat;
    // Cancelling the sentence window leaves the version's present lead time untouched.
    if (!AtfedesiSablonForm::AtfedesiSablonValasztas(mondat))
        return;
    Szerkesztesbe(Levelfo);
    SetS(Levelfo, "atfutas", mondat);
}

void TLevelForm::MegnezClick()
{
    Level::NaploFunkcio(QStringLiteral("BitBtn18Click"), true);
    // The preview reads the tables, so open edits are posted first. It works from the window's
    // data and needs no stored letter.
    Mentes(TaLevel);
    Mentes(Levelfo);
    TTervixLevel html;
    TervixLevelData::LevelHTMLGeneralas(&html, TaLevel, Levelfo, false, LevelAnyag, Levelarak, Levelal);
    HtmlEditor::HTMLMegtekintes(html.Text(), QString());
    Level::NaploFunkcio(QStringLiteral("BitBtn18Click"), false);
}

// --- prices ---------------------------------------------------------------------------

void TLevelForm::ArMenuFrissites()
{
    QMenu* menu = btnKiajanlottAr->menu();
    // Clearing deletes the old actions that belong to the menu, and with them their connections.
    menu->clear();
    if (!Levelfo->Active() || Levelfo->IsEmpty())
        return;
    for (const LevelArModok::TArMenuPont& p :
         LevelArModok::ArMenu(Levelfo, GyekDataModule::AdmParam.arfolyam, GyekDataModule::AdmParam.arfolyamd,
                              TNyomdaProfil::Aktualis())) {
        if (p.Elvalaszto)
            menu->addSeparator();
        QAction* a = menu->addAction(p.Felirat);
        // Hidden and disabled entries are still added; the price mode unit decides which of them
        // can be seen or chosen.
        a->setVisible(p.Lathato);
        a->setEnabled(p.Engedelyezett);
        a->setData(p.Mod);
        // Copied out because p is a loop reference that is gone by the time the entry is clicked.
        const int mod = p.Mod;
        connect(a, &QAction::triggered, this, [this, mod] { Kezelo(QStringLiteral("ArMod"), [this, mod] { ArModValasztas(mod); }); });
    }
}

void TLevelForm::ArModValasztas(int Mod)
{
    LevelArModok::ArModBeallitas(Levelfo, Mod, GyekDataModule::AdmParam.arfolyam, TNyomdaProfil::Aktualis());
}

void TLevelForm::OsszesArFrissitesClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(
            CrossTrans(QStringLiteral("Valóban felülírja minden tételnél a kiajánlott árat?"))))
        return;
    Mentes(Levelfo);
    // Applies the piece price mode to version after version and overwrites prices typed by hand,
    // hence the question above.
    for (Levelfo->First(); !Levelfo->Eof(); Levelfo->Next())
        ArModValasztas(LevelArModok::amDarabar);
    Levelfo->First();
}

void TLevelForm::TermekdijjalClick()
{
    // The price call reports false when it could not be worked out, and the user then learns that
    // the product fee is missing.
    if (!LevelArModok::TermekdijjalAr(Levelfo))
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("A termékdíj nincs megadva!")));
}

// --- recipients -----------------------------------------------------------------------

void TLevelForm::CimzettekFeltoltes()
{
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(pkod);
    // The partner's saved setting replaces whatever the previous letter left in the box.
    // VerzioFelvetel reads it when taking versions.
    chkAnyagMennyiseggel->setChecked(p && p->Letezik() && OI(p, "par_levelanyaggal"));
    if (p && p->Letezik())
        LevelCimzettek::CimzettekFeltoltese(CimzettekCDS, p, S(TaLevel, "email"));
}

void TLevelForm::TovabbiCimzettekClick()
{
    LevelCimzettek::TovabbiCimzettekMegnyitas(CimzettekCDS, pkod);
}

// --- registering ----------------------------------------------------------------------

void TLevelForm::IktatBtnClick()
{
    if (TervixCommonTools::UserParams.IktatasRakerdez &&
        !frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Iktatja az ajánlatközlő levelet?"))))
        return;
    Level::NaploLepes(QStringLiteral("Levél ellenőrzés kezdete."));
    Mentes(Levelfo);
    {
        const TDisableControls tiltas(Levelfo);
        for (Levelfo->First(); !Levelfo->Eof(); Levelfo->Next()) {
            // A version needs an offered price, and with an itemised price also a sum of its three
            // parts: a total of 12 with parts 0, 0 and 0 still brings up the question.
            bool van = D(Levelfo, "kitotal") != 0;
            if (B(Levelfo, "bontottar"))
                van = van && D(Levelfo, "kimuv") + D(Levelfo, "kianyag") + D(Levelfo, "kialv") != 0;
            // Answering no ends the registering with the cursor on the version in question, so its
            // price can be entered right away.
            if (!van && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("A ") + S(Levelfo, "cim") +
                                                            QStringLiteral(" verziónál nincs ár! Így is iktatja a levelet?")))
                return;
        }
    }
    Level::NaploLepes(QStringLiteral("Levél ellenőrzés vége."));
    LevelMentes();
}

void TLevelForm::LevelMentes()
{
    using namespace TervixCommonTools;
    Level::NaploLepes(QStringLiteral("Levél iktatás kezdete."));
    int levelkod = -1;
    {
        TWaitCursor kurzor;
        Level::NaploLepes(QStringLiteral("Mentés előkészítés."));
        // The copying below reads posted rows, so edits still open in the grids and fields are
        // closed first.
        for (TDataSet* d : std::initializer_list<TDataSet*>{TaLevel, Levelfo, Levelal, LevelAnyag, Levelarak})
            Mentes(d);
        // The head, the versions with their rows and the quote versions'
        // states change together or not at all.
        TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::New);
        TTervixLeveldata level;
        // Creates the stored letter and gives its code, to which the versions and the subject
        // refer.
        levelkod = level.UjLevel();
        Level::NaploLepes(QStringLiteral("A levél szerkesztése és másolása."));
        level.Edit();
        // The code is left out, since the head in the window still carries -1.
        kxdstools::CopyRecordFields(TaLevel, &level, QStringLiteral("kod"), false);
        // The letter is dated on the day of registering, even if it was begun earlier.
        Fd(&level, "kelt")->SetAsDateTime(Date());
        Level::NaploLepes(QStringLiteral("Rekord mentés."));
        if (GyekDataModule::AdmParam.LevelTargybaIktszam || Nyomda.LegyenRobotEmail)
            SetS(&level, "leveltargy", S(&level, "leveltargy") + QStringLiteral(" [") + CrossTrans(QStringLiteral("ikt.sz.")) +
                                           QStringLiteral(" L:") + QString::number(levelkod) + QLatin1Char(']'));
        level.Post();
        Level::NaploLepes(QStringLiteral(" - kész."));
        TTervixLevelVerzio* v = level.dsLevelVerzio();
        std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod = :kod"),
                                                              true, QStringLiteral("kod")));
        // Each step of this loop also moves the child tables to the rows of that version, which
        // the inner loops then copy whole.
        for (Levelfo->First(); !Levelfo->Eof(); Levelfo->Next()) {
            Level::NaploLepes(QStringLiteral("Levél verzió beszúrása."));
            v->Append();
            Level::NaploLepes(QStringLiteral("Másolás."));
            kxdstools::CopyRecordFields(Levelfo, v, QStringLiteral("kod"), false);
            Level::NaploLepes(QStringLiteral("Egyéb mezők."));
            SetI(v, "level", levelkod);
            // An itemised price is stored with the sum of its parts as the total: 10, 5 and 2 give
            // 17, whatever kitotal says in the window.
            if (B(Levelfo, "bontottar"))
                SetD(v, "kitotal", D(Levelfo, "kimuv") + D(Levelfo, "kianyag") + D(Levelfo, "kialv"));
            const double tdkg = D(Levelfo, "tdkg");
            // The weight text is written again from tdkg, as the user may have changed the number;
            // 0 empties it.
            SetS(v, "netto", tdkg != 0 ? TervixUtils::SzamFormazas(1, tdkg) + QStringLiteral(" kg") : QString());
            Level::NaploLepes(QStringLiteral("Mentés."));
            v->Post();
            // The key exists only after the post. It replaces the quote version's code in all the
            // child rows below.
            const int vkod = v->daKod();
            Level::NaploLepes(QStringLiteral("Levél altételek másolása."));
            TTervixQuery* tagok = v->dsLevelTag();
            for (Levelal->First(); !Levelal->Eof(); Levelal->Next()) {
                Level::NaploLepes(QStringLiteral("Altétel beszúrás, módosítás."));
                tagok->Append();
                kxdstools::CopyRecordFields(Levelal, tagok, QStringLiteral("azo;kod"), false);
                SetI(tagok, "kod", vkod);
                tagok->Post();
            }
            if (!Levelarak->IsEmpty()) {
                Level::NaploLepes(QStringLiteral("Levél árak másolása."));
                TTervixQuery* arak = v->dsLevelar();
                for (Levelarak->First(); !Levelarak->Eof(); Levelarak->Next()) {
                    Level::NaploLepes(QStringLiteral("Levél ár beszúrása."));
                    arak->Append();
                    kxdstools::CopyRecordFields(Levelarak, arak, QStringLiteral("id;kod"), false);
                    SetI(arak, "kod", vkod);
                    arak->Post();
                }
            }
            if (!LevelAnyag->IsEmpty()) {
                Level::NaploLepes(QStringLiteral("Levél anyagszükséglet másolása."));
                TTervixQuery* anyag = v->dsLevelAnyag();
                for (LevelAnyag->First(); !LevelAnyag->Eof(); LevelAnyag->Next()) {
                    anyag->Append();
                    // These rows are tied by lany_levelfokod and not by kod, so the fields are
                    // copied one by one.
                    for (const char* m : {"lany_nev", "lany_szi", "lany_me", "lany_x", "lany_y", "lany_suly", "lany_iv"})
                        Fd(anyag, m)->SetValue(Fd(LevelAnyag, m)->Value());
                    SetI(anyag, "lany_levelfokod", vkod);
                    anyag->Post();
                }
            }
            Level::NaploLepes(QStringLiteral("Levél kérdés másolása."));
            TTervixQuery* kerdesek = v->dsLevelKerdes();
            for (TLevelkerdes->First(); !TLevelkerdes->Eof(); TLevelkerdes->Next()) {
                Level::NaploLepes(QStringLiteral("Levél kérdés beszúrása."));
                kerdesek->Append();
                kxdstools::CopyRecordFields(TLevelkerdes, kerdesek, QStringLiteral("id;kod"), false);
                SetI(kerdesek, "kod", vkod);
                kerdesek->Post();
            }
            // From here on the quote version behind the letter row is updated. A version that no
            // longer exists is passed over.
            TervixQuery::ReopenByParam(munka.get(), QStringLiteral("kod"), I(Levelfo, "munkaszam"), true);
            if (!munka->IsEmpty()) {
                Level::NaploLepes(QStringLiteral("Munka módosítás kezdete."));
                const int mkod = I(munka.get(), "kod");
                munka->Edit();
                // The state is set and logged only when it changes, so registering again leaves no
                // second entry.
                if (I(munka.get(), "allapot") != 3) {
                    SetI(munka.get(), "allapot", 3);
                    AutologBeirasAktUser(-2, mkod, 3);
                }
                // Where registering also closes the version, the state goes on to 4 with a log
                // entry of its own.
                if (GyekDataModule::AdmParam.lezaras) {
                    SetB(munka.get(), "lezart", true);
                    if (I(munka.get(), "allapot") != 4) {
                        SetI(munka.get(), "allapot", 4);
                        AutologBeirasAktUser(-2, mkod, 4);
                    }
                }
                if (!TNyomdaProfil::Aktualis().Csalad1()) {
                    // The terms agreed in the letter are written back to the version, so the quote
                    // shows what was offered.
                    SetD(munka.get(), "kitotal", D(Levelfo, "kitotal"));
                    SetS(munka.get(), "kift", S(Levelfo, "ft"));
                    SetS(munka.get(), "egyebar", S(Levelfo, "egyebar"));
                    SetS(munka.get(), "dev", S(Levelfo, "dev"));
                    SetS(munka.get(), "kime", S(Levelfo, "kime"));
                    SetS(munka.get(), "atfutas", S(Levelfo, "atfutas"));
                } else if (!B(munka.get(), "bemondva")) {
                    // Done once per version: the date and the person of the first registering stay
                    // when it is sent again.
                    SetB(munka.get(), "bemondva", true);
                    Fd(munka.get(), "bemond")->SetAsDateTime(Now());
                    SetI(munka.get(), "bemondta", AktUserKod);
                    SetB(munka.get(), "ok", true);
                }
                Level::NaploLepes(QStringLiteral("Rekord mentése."));
                munka->Post();
            }
        }
        tr.Commit();
        // Set after the commit, so an opener never hands out the code of a letter that was rolled
        // back.
        Levelkod = levelkod;
        Level::NaploLepes(QStringLiteral("Lezárások."));
    }
    // The block above has ended by now, so its transaction and queries are released before the
    // mail window opens. Whatever happens from here on, the letter is stored.
    Levelfo->First();
    if (chkEmailre->isChecked()) {
        Level::NaploLepes(QStringLiteral("Emailre kerül."));
        Level::NaploLepes(QStringLiteral("Címzettek."));
        QStringList cimzettek;
        LevelCimzettek::CimzettekListaba(CimzettekCDS, cimzettek);
        Level::NaploLepes(QStringLiteral("Küldés."));
        const bool kuldve = Level::AjanlatiLevelEmailKuldes(levelkod, &cimzettek, this);
        TTervixPartnerData* p = GetPartnerData(pkod);
        // The upload follows a sent mail only, and then either the general setting or the
        // partner's own is enough.
        if (kuldve && (GyekDataModule::AdmParam.VIDidoMegrendeles || (p && p->Letezik() && p->daQorVanta()))) {
            Level::NaploLepes(QStringLiteral("QorVantá kapcsolat."));
            // A failed upload is told and queued by the upload itself; the
            // letter stays registered.
            if (Level::LevelPortalFeltoltesProc)
                Level::LevelPortalFeltoltesProc(levelkod);
            Level::NaploLepes(QStringLiteral("Küldés kész."));
        }
    } else {
        Level::NaploLepes(QStringLiteral("Megtekintés."));
        // Without mailing, the registered letter is shown from its stored form.
        TervixLevelData::AjanlatiLevelMegtekintes(levelkod, false);
        Level::NaploLepes(QStringLiteral("Megtekintés kész."));
    }
    Level::NaploLepes(QStringLiteral("Levél iktatás vége."));
    Level::NaploLepes(QStringLiteral("Eredmény: ok."));
    // Closes the window with OK even when the mail was not sent, since the letter has been
    // registered; the openers return true.
    SetModalResult(mrOk);
}
