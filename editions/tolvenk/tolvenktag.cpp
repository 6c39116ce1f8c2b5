/*
 * Edits one part of a job in a single modal form that is kept and reused until the application
 * quits. TagSzerkesztes attaches the caller's part and job datasets to dsTag and dsMunka, and
 * showing the form then loads the die links and inks of that part. Changes go into the part's
 * fields and stay unposted unless the part is split, whereas die links are posted on their own as
 * soon as their text is left. The OK button checks the pages per sheet and can move a remainder of
 * pages into a copy of the part within one transaction.
 */
#include "editions/tolvenk/tolvenktag.h"

#include "costing/editor/checktag.h"
#include "costing/editor/setpapir.h"
#include "costing/parts/ujszitatag.h"
#include "editions/tolvenk/tolvenkadatlap.h"
#include "editions/tolvenk/tolvenkbemond.h"
#include "editions/tolvenk/tolvenksegedek.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "hooks/productionhooks.h"
#include "hooks/stockitemshooks.h"
#include "partners/partnerracs.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/utf8.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>

#include <cmath>

namespace {

TField* TMezo(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n)); }
// A missing dataset, a closed one and an empty one count alike as no row; the null test has to
// come first.
bool TVan(TDataSet* d) { return d && d->Active() && !d->IsEmpty(); }

// The stored colour (0x00BBGGRR) and back.
QColor SzinbolQ(int C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }
// Red sits in the low byte: red 255, green 128, blue 0 gives 33023. The top byte stays 0, so no
// colour collides with the -1 that stands for none.
int QbolSzin(const QColor& C) { return C.red() | (C.green() << 8) | (C.blue() << 16); }

// Posts the die link when its text is left.
class TElhagyas : public QObject {
public:
    TElhagyas(QObject* Szulo, std::function<void()> Kezelo) : QObject(Szulo), FKezelo(std::move(Kezelo)) {}
    bool eventFilter(QObject*, QEvent* E) override
    {
        if (E->type() == QEvent::FocusOut)
            FKezelo();
        return false;
    }

private:
    std::function<void()> FKezelo;
};

}  // namespace

TTolvenkTagForm::TTolvenkTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The data sources must exist before Valasztekok binds the grids to them, and Valasztekok must
    // run before Kezelok, which sets a handler on the tvFestek created there.
    Adatkeszletek();
    setupUi(this);
    Valasztekok();
    Kezelok();
    btnMegsem->SetModalResult(mrCancel);
}

void TTolvenkTagForm::Adatkeszletek()
{
    TagStanc = CreateTervixQuery(
        this,
        L("select *, (select nev from stanca where kod=tagstanc.szerszam) as nev,"
          " (select sorszam from stanca where kod=tagstanc.szerszam) as sorszam,"
          " (select allapot from stanca where kod=tagstanc.szerszam) as allapot,"
          " (select tervixszotar.nev from stanca"
          " inner join tervixszotar on tervixszotar.kod=stanca.stanc_tul_kod where stanca.kod=tagstanc.szerszam)"
          " as stanctipusnev from tagstanc where tag=:tagkod order by kod"),
        true, L("kod"), L("tagstanc_kod_seq"));
    TagStanc->setObjectName(L("TagStanc"));
    TagStanc->SetUpdatingTable(L("tagstanc"));
    Szitatag = CreateTervixQuery(this, L("select Szitatag.* from Szitatag where tag=:kod order by kod"), true, L("kod"),
                                 L("szitatag_kod_seq"));
    Szitatag->setObjectName(L("Szitatag"));
    Szitatag->SetUpdatingTable(L("szitatag"));
    Gep = CreateTervixQuery(this, L("select * from gep where aktiv=true order by nev"));
    Tagtipus = CreateTervixQuery(this, L("select * from tagtip order by kod"));
    dsTag = new TDataSource(this);
    dsTag->setObjectName(L("dsTag"));
    dsMunka = new TDataSource(this);
    dsMunka->setObjectName(L("dsMunka"));
    dsTagStanc = new TDataSource(this);
    dsTagStanc->setObjectName(L("dsTagStanc"));
    dsTagStanc->SetDataSet(TagStanc);
    dsSzitatag = new TDataSource(this);
    dsSzitatag->setObjectName(L("dsSzitatag"));
    dsSzitatag->SetDataSet(Szitatag);
    dsGep = new TDataSource(this);
    dsGep->SetDataSet(Gep);
}

// The grids and the editors' lists.
void TTolvenkTagForm::Valasztekok()
{
    tvStanc = PartnerRacs::Nezet(gridStanc, L("tvStanc"), dsTagStanc,
                                 {{"", "stanctipusnev", "Típus"}, {"", "sorszam", "Szám"}, {"", "nev", "Megnevezés"},
                                  {"", "allapot", "Állapot"}});
    tvFestek = PartnerRacs::Nezet(gridFestek, L("tvFestek"), dsSzitatag, {{"", "nev", "Megnevezés"}, {"", "megjegyzes", "Megjegyzés"}});
    for (TcxDBLookupComboBox* g : {cbGep, cbGep2}) {
        g->SetListSource(dsGep);
        g->SetKeyFieldNames(L("kod"));
        g->SetListFieldNames(L("nev"));
    }
    cbFelulet->SetItems({L("1 old. fényes lakk"), L("2 old. fényes lakk"), L("1 old. matt lakk"), L("2 old. matt lakk"),
                         L("1 old. formalakk"), L("2 old. formalakk"), L("1 old. fényes fólia"), L("2 old. fényes fólia"),
                         L("1 old. matt fólia"), L("2 old. matt fólia"), L("1 old. UV formalakk"), L("2 old. UV formalakk"),
                         L("1 old. UV teli lakk"), L("2 old. UV teli lakk")});
    cbSzamszin->SetItems({L("Fekete"), L("Piros"), L("Kék"), L("Zöld")});
    cbSzamhely->SetItems({L("Mintán jelölve"), L("Nr.: után"), L("Előzőek szerint")});
    cbTipusnev->SetDropDownListStyle(lsEditList);
    edOldal->SetReadOnly(true);
}

void TTolvenkTagForm::Kezelok()
{
    // activated comes from a choice by the user and not from setCurrentIndex, so showing the part
    // in Betoltes does not write to it.
    connect(cbKiloves, &QComboBox::activated, this, [this](int i) { KilovesValasztas(i); });
    connect(btnMontirTorles, &QPushButton::clicked, this, [this] { SzovegTorles("montirmemo"); });
    connect(btnNyomasTorles, &QPushButton::clicked, this, [this] { SzovegTorles("nyomasmemo"); });
    for (auto [m, cs] : {std::pair{memMontir, 2}, std::pair{memNyomas, 3}, std::pair{memSorszam, 4}}) {
        const int csoport = cs;
        m->OnDblClick = [this, csoport](QObject*) { SablonSzoveg(csoport); };
    }
    connect(pnlColor, &QPushButton::clicked, this, [this] { SzinValasztas(); });
    connect(btnColorTorles, &QPushButton::clicked, this, [this] { SzinTorles(); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletValasztas(); });
    connect(btnUjSzerszam, &QPushButton::clicked, this, [this] { UjSzerszam(); });
    connect(btnSzerszamModositas, &QPushButton::clicked, this, [this] { SzerszamModositas(); });
    connect(btnSzerszamTorles, &QPushButton::clicked, this, [this] { SzerszamTorles(); });
    // The filter sits on the inner memo, whose focus events it has to see. The form owns it, so it
    // does not outlive the form its handler calls.
    memStanc->Memo()->installEventFilter(new TElhagyas(this, [this] { StancMentes(); }));
    connect(btnFestekUj, &QPushButton::clicked, this, [this] { FestekUj(); });
    connect(btnFestekModosit, &QPushButton::clicked, this, [this] { FestekModositas(); });
    connect(btnFestekTorol, &QPushButton::clicked, this, [this] { FestekTorles(); });
    tvFestek->OnCellDblClick = std::bind_front(&TTolvenkTagForm::on_tvFestek_CellDblClick, this);
    connect(btnSugo, &QPushButton::clicked, this, [] { Checktag::CheckTagMegjelenites(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(); });
}

// Clears a text of the part; one that cannot be edited stays as it is.
void TTolvenkTagForm::SzovegTorles(const char* Mezo)
{
    try {
        Szerkesztes();
        TMezo(dsTag->DataSet(), Mezo)->Clear();
    } catch (const std::exception&) {
        // clearing a text of a part that cannot be edited does nothing
    }
}

void TTolvenkTagForm::on_tvFestek_CellDblClick(TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&,
                                               Qt::MouseButton, Qt::KeyboardModifiers, bool& Kezelve)
{
    FestekModositas();
    Kezelve = true;
}

TTolvenkTagForm::~TTolvenkTagForm() = default;

int TTolvenkTagForm::TagKod() const
{
    TDataSet* t = dsTag->DataSet();
    return TVan(t) ? TMezo(t, "kod")->AsInteger() : -1;
}

QString TTolvenkTagForm::Taskaszam() const
{
    TDataSet* m = dsMunka->DataSet();
    if (!TVan(m))
        return QString();
    return GlobalPgConnection
        ->QueryValue(L("select coalesce((select taskaszam from taska where szam=$1), '')"), {TMezo(m, "taska")->AsInteger()})
        .toString();
}

// The quote is asked when the job bag is not found or has no partner of its own; -1 comes out when
// there is no job or neither knows a partner.
int TTolvenkTagForm::Partner() const
{
    TDataSet* m = dsMunka->DataSet();
    if (!TVan(m))
        return -1;
    // the job bag's partner, a quote version's the quote's
    return GlobalPgConnection
        ->QueryValue(L("select coalesce((select partner from taska where szam=$1),"
                       " (select partner from ajanlat where szam=$2), -1)"),
                     {TMezo(m, "taska")->AsInteger(), TMezo(m, "ajanlat")->AsInteger()})
        .toInt();
}

void TTolvenkTagForm::Szerkesztes()
{
    // Edit is called from browse alone, so calling this again on a part already in edit or insert
    // leaves what was typed untouched.
    if (TDataSet* t = dsTag->DataSet(); t && t->State() == dsBrowse)
        t->Edit();
}

// Rereads the die links of the current part. Reopening loses the row the user stood on, so a Kod
// above 0 puts the cursor back on that link; -1 skips this.
void TTolvenkTagForm::StancUjranyitas(int Kod)
{
    TervixQuery::ReopenByParam(TagStanc, L("tagkod"), TagKod(), true);
    if (Kod > 0)
        TagStanc->Locate(L("kod"), Kod);
}

void TTolvenkTagForm::Betoltes()
{
    // The form outlives its showings, so both lists are queried anew to pick up machines and part
    // types changed since the last one.
    for (TTervixQuery* q : {Gep, Tagtipus})
        q->Close(), q->Open();
    StancUjranyitas(-1);
    TervixQuery::ReopenByParam(Szitatag, L("kod"), TagKod(), true);
    // TagKod is asked when the row is made, so a new ink belongs to the part attached at that
    // moment.
    Szitatag->OnNewRecord = [this](TDataSet* d) { TMezo(d, "tag")->SetAsInteger(TagKod()); };
    QStringList tipusok;
    for (Tagtipus->First(); !Tagtipus->Eof(); Tagtipus->Next())
        tipusok << TMezo(Tagtipus, "nev")->AsString();
    cbTipusnev->SetItems(tipusok);
    TDataSet* t = dsTag->DataSet();
    if (!TVan(t))
        return;
    QString lemez = QString::number(TMezo(t, "lemez")->AsInteger() + TMezo(t, "lemez2")->AsInteger()) + L(" db");
    // sw is read just when Locate found the machine, as otherwise the cursor stands on some other
    // one. With lemez 4 and lemez2 1 the label reads "5 db", or "5 db S-W" with sw set.
    if (Gep->Locate(L("kod"), TMezo(t, "gep")->AsInteger()) && TMezo(Gep, "sw")->AsBoolean())
        lemez += L(" S-W");
    lLemez->setText(lemez);
    // A stored value outside 0 to 2 is shown as the nearest choice and is not written back.
    cbKiloves->setCurrentIndex(std::clamp(TMezo(t, "kiloves")->AsInteger(), 0, 2));
    SzinMutatas();
}

void TTolvenkTagForm::DoShow()
{
    TTervixDevExForm::DoShow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // The guard gives the cursor back even when Betoltes throws.
        TRestoreGuard kurzor([] { QApplication::restoreOverrideCursor(); });
        Betoltes();
    }
    edTerjedelem->setFocus();
}

void TTolvenkTagForm::DoClose(TCloseAction& Action)
{
    // Text still being typed for a die is posted before closing, whatever the modal result.
    StancMentes();
    TTervixDevExForm::DoClose(Action);
}

// Paints the button in the part's colour; without a part, or with -1, it takes the application's
// button colour and the text "Nincs". SzinValasztas reads this painted colour back as its starting
// colour.
void TTolvenkTagForm::SzinMutatas()
{
    TDataSet* t = dsTag->DataSet();
    const int c = TVan(t) ? TMezo(t, "color")->AsInteger() : -1;
    QPalette p = pnlColor->palette();
    if (c == -1) {
        p.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
        pnlColor->setText(L("Nincs"));
    } else {
        p.setColor(QPalette::Button, SzinbolQ(c));
        pnlColor->setText(QString());
    }
    pnlColor->setPalette(p);
}

void TTolvenkTagForm::KilovesValasztas(int Index)
{
    Szerkesztes();
    TDataSet* t = dsTag->DataSet();
    TMezo(t, "kiloves")->SetAsInteger(Index);
    // sf follows kiloves: 0 clears it, 1 and 2 set it. The two have to change together, as they
    // also do when OkClick splits the part.
    TMezo(t, "sf")->SetAsBoolean(Index != 0);
}

void TTolvenkTagForm::SablonSzoveg(int Csoport)
{
    // Groups 2 and 3 have fields of their own; any other number goes to sorszamszoveg, which
    // Kezelok asks for with 4.
    const char* mezo = Csoport == 2 ? "montirmemo" : Csoport == 3 ? "nyomasmemo" : "sorszamszoveg";
    Szerkesztes();
    TolvenkBemond::SablonSzovegValasztas(dsTag, QString::fromLatin1(mezo), Csoport);
}

void TTolvenkTagForm::SzinValasztas()
{
    TDataSet* t = dsTag->DataSet();
    // The colour can be changed just on a part already in edit or insert; unlike KilovesValasztas,
    // this does not start an edit itself.
    if (!TVan(t) || t->State() == dsBrowse)
        return;
    const QColor c = dialogs::GetColor(pnlColor->palette().color(QPalette::Button), this);
    if (!c.isValid())
        return;
    TMezo(t, "color")->SetAsInteger(QbolSzin(c));
    SzinMutatas();
}

void TTolvenkTagForm::SzinTorles()
{
    TDataSet* t = dsTag->DataSet();
    if (!TVan(t) || t->State() == dsBrowse)
        return;
    TMezo(t, "color")->SetAsInteger(-1);
    SzinMutatas();
}

void TTolvenkTagForm::KeszletValasztas()
{
    TDataSet* t = dsTag->DataSet();
    if (!TVan(t) || !StockItemsHooks.KeszletCikkValasztasProc)
        return;
    SetPapir::TKeszletKereses k;
    k.Nev = TMezo(t, "papirnev")->AsString();
    k.X = TMezo(t, "papirx")->AsFloat();
    k.Y = TMezo(t, "papiry")->AsFloat();
    k.Suly = TMezo(t, "papirsuly")->AsFloat();
    const bool valasztott = StockItemsHooks.KeszletCikkValasztasProc(k, [this, t](const TDataSet& Cikk) {
        auto* c = const_cast<TDataSet*>(&Cikk);
        Szerkesztes();
        TMezo(t, "papirnev")->SetAsString(TMezo(c, "nev")->AsString());
        TMezo(t, "papirsuly")->SetAsFloat(TMezo(c, "suly")->AsFloat());
        TMezo(t, "papirx")->SetAsFloat(TMezo(c, "x")->AsFloat());
        TMezo(t, "papiry")->SetAsFloat(TMezo(c, "y")->AsFloat());
        TMezo(t, "szi")->SetAsString(TMezo(c, "szalirany")->AsString());
    });
    if (!valasztott)
        return;
    double x = TMezo(t, "vagottx")->AsFloat(), y = TMezo(t, "vagotty")->AsFloat();
    // The sides may go in either order since IvMeret sorts them: 1000 x 700 paper with vagas 4
    // gives a 498 x 348 cut sheet. For an unknown count the new paper stays in the part, and the
    // cut size keeps its old value until it is typed by hand.
    if (!TolvenkSegedek::IvMeret(TMezo(t, "vagas")->AsInteger(), std::nearbyint(TMezo(t, "papiry")->AsFloat()),
                                 std::nearbyint(TMezo(t, "papirx")->AsFloat()), x, y)) {
        frmTervixMsgDialog::TervixShowMessage(TolvenkSegedek::IsmeretlenVagasszam());
        return;
    }
    TMezo(t, "vagottx")->SetAsFloat(x);
    TMezo(t, "vagotty")->SetAsFloat(y);
}

void TTolvenkTagForm::UjSzerszam()
{
    if (TagKod() < 0 || !ProductionHooks.StancValasztasTaghozProc)
        return;
    TDataSet* m = dsMunka->DataSet();
    QString cim = TVan(m) ? TMezo(m, "cim")->AsString() : QString();
    if (cim.isEmpty())
        cim = L("Új szerszám");
    int kod = -1;
    // kod goes in as -1, for no die yet, and is read back as the one chosen; a value not above 0
    // ends the method without a link.
    if (!ProductionHooks.StancValasztasTaghozProc(kod, Taskaszam(), cim, dsTag->DataSet(), Partner()) || kod <= 0)
        return;
    // the card may have linked the new die itself
    GlobalPgConnection->ExecSQL(L("insert into tagstanc (tag, szerszam) select $1, $2"
                                  " where not exists (select 1 from tagstanc where tag=$1 and szerszam=$2)"),
                                {TagKod(), kod});
    // The insert went past TagStanc, so the list has to be reread. The link's own kod is not known
    // here, so the row is found by its die.
    StancUjranyitas(-1);
    TagStanc->Locate(L("szerszam"), kod);
}

void TTolvenkTagForm::SzerszamModositas()
{
    if (TagKod() < 0 || !ProductionHooks.StancValasztasTaghozProc)
        return;
    StancMentes();
    const bool van = TVan(TagStanc);
    // With no link yet the hook gets -1 and the chosen die is appended as the first link;
    // otherwise the current link is pointed at the chosen die.
    int kod = van ? TMezo(TagStanc, "szerszam")->AsInteger() : -1;
    TDataSet* m = dsMunka->DataSet();
    if (!ProductionHooks.StancValasztasTaghozProc(kod, Taskaszam(), TVan(m) ? TMezo(m, "cim")->AsString() : QString(),
                                                  dsTag->DataSet(), Partner()) ||
        kod <= 0)
        return;
    if (van)
        TagStanc->Edit();
    else
        TagStanc->Append();
    TMezo(TagStanc, "szerszam")->SetAsInteger(kod);
    TMezo(TagStanc, "tag")->SetAsInteger(TagKod());
    TagStanc->Post();
    // Reopening refreshes the die's name, number and state, which the query looks up through
    // szerszam.
    StancUjranyitas(TMezo(TagStanc, "kod")->AsInteger());
}

void TTolvenkTagForm::SzerszamTorles()
{
    // a failed delete is shown, the list rereads what is stored
    QString hiba;
    // False with an empty hiba is passed over without a message or a reread.
    if (!TervixUtils::SorTorlesKerdessel(TagStanc, &hiba) && !hiba.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        StancUjranyitas(-1);
    }
}

void TTolvenkTagForm::StancMentes()
{
    // Leaving the text, OK and closing can follow one another; after the first Post the state is
    // browse again and the later calls do nothing.
    if (TagStanc->State() == dsEdit || TagStanc->State() == dsInsert)
        TagStanc->Post();
}

void TTolvenkTagForm::FestekUj()
{
    if (TagKod() < 0 || !Szitatag->Active())
        return;
    // A row appended to Szitatag gets its tag from the OnNewRecord handler set in Betoltes.
    UjSzitatag::UjFestekSor(Szitatag, UjSzitatag::szttCsakSzin, Partner());
}

void TTolvenkTagForm::FestekModositas()
{
    if (!Szitatag->Active())
        return;
    // With no ink to change, one is added instead.
    if (Szitatag->IsEmpty()) {
        FestekUj();
        return;
    }
    UjSzitatag::FestekSorModositas(Szitatag, UjSzitatag::szttCsakSzin, Partner());
}

void TTolvenkTagForm::FestekTorles()
{
    // a failed delete is shown, the list rereads what is stored
    QString hiba;
    if (!TervixUtils::SorTorlesKerdessel(Szitatag, &hiba) && !hiba.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        TervixQuery::ReopenByParam(Szitatag, L("kod"), TagKod(), true);
    }
}

void TTolvenkTagForm::OkClick()
{
    TDataSet* t = dsTag->DataSet();
    if (!TVan(t))
        return;
    const int maxoldal = TMezo(t, "maxoldal")->AsInteger();
    if (maxoldal == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem adott meg kilövést!"));
        return;
    }
    const int oldal = TMezo(t, "oldal")->AsInteger();
    // 40 pages at 16 a sheet give r = 8: the part keeps 32 and the copy takes 8. With 12 of 16, r
    // is 4 and 8 stay. Answering no closes the form with the part unsplit.
    const int r = TolvenkSegedek::BontasMaradek(maxoldal, oldal, false);
    if (r >= 1 && frmTervixMsgDialog::TervixQuestion(TolvenkAdatlap::BontasKerdes(r))) {
        const bool sf = TMezo(t, "sf")->AsBoolean();
        const int kiloves = TMezo(t, "kiloves")->AsInteger();
        // Posted before the transaction opens, so undoing the split does not take the die text
        // with it.
        StancMentes();
        // nothing stored on a failure: the part goes back to what was typed
        TRestoreGuard vissza([&] {
            // After a Post the part is back in browse, so it needs a new edit before the fields
            // can be set.
            Szerkesztes();
            TMezo(t, "oldal")->SetAsInteger(oldal);
            TMezo(t, "sf")->SetAsBoolean(sf);
            TMezo(t, "kiloves")->SetAsInteger(kiloves);
        });
        {
            // tr lives in the inner block, so on an exception it is destroyed before vissza runs,
            // and the typed values return to the fields after the transaction has ended.
            TPgTransaction tr(GlobalPgConnection);
            Szerkesztes();
            TMezo(t, "oldal")->SetAsInteger(oldal - r);
            // When the pages kept fill whole sheets, the part gives up sf and kiloves: 32 at 16 a
            // sheet clears them, 8 keeps them. The copy gets the values read before the change
            // either way.
            if ((oldal - r) % maxoldal == 0) {
                TMezo(t, "sf")->SetAsBoolean(false);
                TMezo(t, "kiloves")->SetAsInteger(0);
            }
            t->Post();
            TolvenkAdatlap::ReszformaMasolat(tr, TMezo(t, "kod")->AsInteger(), r, sf, kiloves);
            tr.Commit();
        }
        // From here the split is stored, and the guard must not put the old page count back.
        vissza.Dismiss();
    }
    SetModalResult(mrOk);
}

namespace TolvenkTag {

TTolvenkTagForm* GetTolvenkTagForm()
{
    // The pointer turns null when the form is deleted, so a later call would build a new one. The
    // form has no parent to delete it; aboutToQuit does so while the application object still
    // exists.
    static QPointer<TTolvenkTagForm> f;
    if (!f) {
        f = CreateForm<TTolvenkTagForm>(nullptr);
        f->setParent(nullptr);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, f.data(), [] { delete f.data(); });
    }
    return f;
}

bool TagSzerkesztes(TDataSet* Tag, TDataSet* Munka)
{
    TTolvenkTagForm* f = GetTolvenkTagForm();
    // Both datasets must be attached before ShowModal, because DoShow loads from them. Changes not
    // yet posted in Tag are left to the caller, whichever result comes back.
    f->dsTag->SetDataSet(Tag);
    f->dsMunka->SetDataSet(Munka);
    const bool ok = f->ShowModal() == mrOk;
    f->TagStanc->Close();
    return ok;
}

}  // namespace TolvenkTag
