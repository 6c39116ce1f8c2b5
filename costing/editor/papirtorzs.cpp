/*
 * Maintains the sheet paper master: paper kinds in tvxpapfo and, under each kind's kod, their size
 * and weight variants in tvxpapir. The free routines at the top do the price arithmetic and the
 * bulk SQL in transactions, and the window and its dialogs collect input and call them. The
 * window's two queries form a master and detail pair: moving in qPapFo reopens qPapir for that
 * kod. Because the bulk routines write past these open queries, the click handlers reopen them
 * afterwards. Single-record dialogs instead work on the window's own dataset, which the caller
 * puts into edit or insert state and then posts or cancels.
 */
#include "costing/editor/papirtorzs.h"

#include "costing/editor/anyagtorzsimport.h"
#include "costing/editor/meret.h"
#include "costing/editor/prepresstorzs.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

using TervixCommonTools::CrossTrans;

namespace PapirTorzs {

namespace {

// Ceil that keeps a whole value whole against the noise of binary fractions.
double Felfele(double v)
{
    // In binary 100 * 0.07 comes out as 7.000000000000001, which a bare ceil would turn into 8;
    // taking off 1e-9 first gives 7.
    return std::ceil(v - 1e-9);
}

// The number of size units in a metre, by which IvAr divides both sides of the sheet. A setting of
// zero or less falls back to 1000, meaning millimetres, so the division cannot be by zero.
double MeretValto()
{
    const int mv = TervixCommonTools::Nyomda.MeretValto;
    return mv > 0 ? mv : 1000;
}

// Shows the group names and keeps each kod as the item's data, so callers read the choice with
// currentData and set it with findData. Filling starts from an empty box, so the earlier selection
// is lost and callers must select again afterwards.
void CsoportokToltese(QComboBox* Combo)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from pcsoport order by kod")));
    q->Open();
    Combo->clear();
    for (q->First(); !q->Eof(); q->Next())
        Combo->addItem(q->FieldByName(QStringLiteral("nev"))->AsString(), q->FieldByName(QStringLiteral("kod"))->AsInteger());
}

}  // namespace

// The price of one sheet, rounded up to the number of decimals in Tizedes. For 80 g/m2 at 410 per
// kg on 700 x 1000 with M = 1000 the raw value is 32.8 * 0.7 * 1 = 22.96; Tizedes 0 gives 23, 1
// gives 23.0 and 2 keeps 22.96. M must not be zero.
double IvAr(double Suly, double KgAr, double X, double Y, double M, int Tizedes)
{
    // Grams per square metre times the kilogram price, over 1000, is the price of a square metre;
    // the two quotients are the sides in metres.
    const double v = Suly * KgAr / 1000 * (X / M) * (Y / M);
    switch (Tizedes) {
    // The added 0.01 lifts a raw value that is already whole to the next unit: 28 becomes 29,
    // while 22.96 still becomes 23.
    case 0: return Felfele(v + 0.01);
    case 1: return Felfele(10 * v) / 10;
    default: return Felfele(100 * v) / 100;
    }
}

// Works back from a sheet price to a whole kilogram price, with sizes in millimetres. A sheet
// price of 28 for 700 x 1000 at 100 g/m2 is 28 / (0.7 * 1 * 0.1) = 400.
std::optional<double> KgArIvArbol(double IvAr, double X, double Y, double Suly)
{
    const double r = std::nearbyint(IvAr / ((X / 1000) * (Y / 1000) * (Suly / 1000)));
    // A zero size or weight makes the division infinite or not a number, and a very small price
    // rounds to 0. The empty result tells the caller to leave the stored kilogram price alone.
    if (!std::isfinite(r) || r <= 0)
        return std::nullopt;
    return r;
}

// The opposite direction, rounded to the nearest hundredth where IvAr rounds up. 80 g/m2 at 332
// per kg on 700 x 1000 is 18.592, so this gives 18.59 and IvAr with two decimals 18.60.
std::optional<double> IvArKgArbol(double KgAr, double X, double Y, double Suly)
{
    const double w = std::nearbyint(Suly * KgAr / 1000 * (X / 1000) * (Y / 1000) * 100) / 100;
    // A missing price, size or weight makes the product 0, which is returned as empty so that it
    // does not overwrite an existing sheet price.
    if (!std::isfinite(w) || w <= 0)
        return std::nullopt;
    return w;
}

// Creates a kind together with one item for each pairing of a size and a weight, and returns the
// new kod. Two sizes and three weights give six items; if either list is empty, just the kind
// itself is inserted.
int UjFajta(const TUjFajta& f, const QList<TMeretSor>& Meretek, const QList<TSulySor>& Sulyok)
{
    TPgTransaction tr(GlobalPgConnection.data());
    QVariant kod;
    // The key is drawn before the insert because the items must carry the same kod as their kind,
    // and the caller needs it to find the new row.
    TervixQuery::GetSQLValue(QStringLiteral("select nextval('tvxpapfo_kod_seq')"), QString(), kod);
    TervixQuery::ExecSQLParams(
        QStringLiteral("insert into tvxpapfo (kod, nev, kgar, datum, megjegyzes, csoport, volumen, nyomasmod, hozmod) "
                       "values (:kod, :nev, :kgar, current_date, :megjegyzes, :csoport, :volumen, :nyomasmod, :hozmod)"),
        {QStringLiteral("kod"), QStringLiteral("nev"), QStringLiteral("kgar"), QStringLiteral("megjegyzes"),
         QStringLiteral("csoport"), QStringLiteral("volumen"), QStringLiteral("nyomasmod"), QStringLiteral("hozmod")},
        {kod.toInt(), f.Nev, f.KgAr, f.Megjegyzes, f.Csoport, f.Volumen, f.Nyomasmod, f.Hozmod});
    const double M = MeretValto();
    // The volume of an item comes from its weight entry, not from the kind, while the price, name,
    // group and modifiers are copied from the kind. The sheet price is worked out here for each
    // pairing.
    for (const TMeretSor& m : Meretek)
        for (const TSulySor& s : Sulyok)
            TervixQuery::ExecSQLParams(
                QStringLiteral("insert into tvxpapir (kod, kgar, nev, pcsoport, megjegyzes, volumen, x, y, suly, ivesar, "
                               "nyomasmod, hozmod, ivar) values (:kod, :kgar, :nev, :pcsoport, :megjegyzes, :volumen, :x, "
                               ":y, :suly, false, :nyomasmod, :hozmod, :ivar)"),
                {QStringLiteral("kod"), QStringLiteral("kgar"), QStringLiteral("nev"), QStringLiteral("pcsoport"),
                 QStringLiteral("megjegyzes"), QStringLiteral("volumen"), QStringLiteral("x"), QStringLiteral("y"),
                 QStringLiteral("suly"), QStringLiteral("nyomasmod"), QStringLiteral("hozmod"), QStringLiteral("ivar")},
                {kod.toInt(), f.KgAr, f.Nev, f.Csoport, f.Megjegyzes, s.Volumen, m.X, m.Y, s.Suly, f.Nyomasmod, f.Hozmod,
                 IvAr(s.Suly, f.KgAr, m.X, m.Y, M, f.Tizedes)});
    // Reached only when the kind and all its items went in, so a failed insert never commits a
    // kind with part of its items.
    tr.Commit();
    return kod.toInt();
}

// Sets a new kilogram price on the kind and on its items whose weight lies between Tol and Ig,
// both ends included, and returns how many items changed. With 80 and 100 an item of 90 g/m2 is
// repriced and one of 120 keeps its old prices, although the kind's own price changes in either
// case.
int Atarazas(int Kod, double UjKgAr, int Tizedes, const QString& Tol, const QString& Ig)
{
    // The bounds are converted before the transaction is opened, so a text that cannot be
    // converted stops the work before anything is written.
    const int tol = StrToInt(Tol.trimmed());
    const int ig = StrToInt(Ig.trimmed());
    const double M = MeretValto();
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
    TervixQuery::ExecSQLParams(QStringLiteral("update tvxpapfo set kgar = :kgar, datum = current_date where kod = :kod"),
                               {QStringLiteral("kgar"), QStringLiteral("kod")}, {UjKgAr, Kod});
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select id, suly, x, y from tvxpapir where kod = :kod and suly >= :tol and suly <= :ig "
                                "order by id")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->ParamByName(QStringLiteral("tol"))->SetAsInteger(tol);
    q->ParamByName(QStringLiteral("ig"))->SetAsInteger(ig);
    q->Open();
    int db = 0;
    // The sheet price depends on each item's own weight and size, so the items are read and
    // updated one by one through their id.
    for (q->First(); !q->Eof(); q->Next()) {
        const auto f = [&q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsFloat(); };
        TervixQuery::ExecSQLParams(QStringLiteral("update tvxpapir set kgar = :kgar, ivar = :ivar where id = :id"),
                                   {QStringLiteral("kgar"), QStringLiteral("ivar"), QStringLiteral("id")},
                                   {UjKgAr, IvAr(f("suly"), UjKgAr, f("x"), f("y"), M, Tizedes),
                                    q->FieldByName(QStringLiteral("id"))->AsInteger()});
        ++db;
    }
    tr.Commit();
    return db;
}

// The second sentence is added only when the kind has items. Without it the text would end in a
// bare carriage return, which the closing trim removes.
QString FajtaTorlesKerdes(bool VanTetel)
{
    QString s = CrossTrans(QStringLiteral("Valóban törli az összes tételt?")) + QLatin1Char('\r');
    if (VanTetel)
        s += CrossTrans(QStringLiteral("Megjegyzés: a csoporthoz tartozik altétel, így az altételek is törlésre kerülnek!"));
    return s.trimmed();
}

// Deletes the items of a kind and, if FajtaIs is set, the kind as well, in one transaction. With
// FajtaIs false the kind stays in the list, ready for new items.
void FajtaTorles(int Kod, bool FajtaIs)
{
    TPgTransaction tr(GlobalPgConnection.data());
    TervixQuery::ExecSQLParams(QStringLiteral("delete from tvxpapir where kod = :kod"), {QStringLiteral("kod")}, {Kod});
    if (FajtaIs)
        TervixQuery::ExecSQLParams(QStringLiteral("delete from tvxpapfo where kod = :kod"), {QStringLiteral("kod")},
                                   {Kod});
    tr.Commit();
}

QString TorlesHibaSzoveg(const QString& Hiba)
{
    return CrossTrans(QStringLiteral("A törlés során hiba történt. A hibaüzenet: ")) + Hiba;
}

// Builds the list as a detail band over the kinds with a sub-detail band over the items. Nothing
// here filters the items: it relies on Tetelek following Fajtak, which TPapirForm arranges by
// reopening the items whenever the current kind changes.
void PapirLista(TQuickRep& Rep, TDataSet* Fajtak, TDataSet* Tetelek)
{
    Rep.ReportTitle = CrossTrans(QStringLiteral("Kalkulációs anyagok - íves papírok"));
    Rep.SetDataSet(Fajtak);
    TQRBand* cim = Rep.CreateBand(rbTitle);
    cim->Height = 30;
    auto* c = cim->Add<TQRLabel>();
    c->SetBounds(0, 0, 700, 24);
    c->Caption = Rep.ReportTitle;
    // Adds one field to a band and, if Utana is given, prints it after the value with a space,
    // such as "410 Ft/kg".
    const auto szoveg = [](TQRBand* Band, TDataSet* Ds, const char* Mezo, double Bal, double Szel, const QString& Utana) {
        auto* t = Band->Add<TQRDBText>();
        t->SetDataSet(Ds);
        t->DataField = QString::fromLatin1(Mezo);
        t->SetBounds(Bal, 0, Szel, 18);
        // The suffix is captured by value because the handler runs during printing, after this
        // routine and its local strings are gone.
        if (!Utana.isEmpty())
            t->OnPrint = [Utana](TQRPrintable*, QString& v) { v += QLatin1Char(' ') + Utana; };
        return t;
    };
    TQRBand* fajta = Rep.CreateBand(rbDetail);
    fajta->Height = 22;
    szoveg(fajta, Fajtak, "nev", 0, 250, QString());
    szoveg(fajta, Fajtak, "kgar", 260, 120, QStringLiteral("Ft/kg"));
    szoveg(fajta, Fajtak, "datum", 390, 100, QString());
    szoveg(fajta, Fajtak, "megjegyzes", 500, 200, QString());
    TQRSubDetail* tetel = Rep.CreateSubDetail();
    tetel->SetDataSet(Tetelek);
    tetel->Height = 20;
    szoveg(tetel, Tetelek, "nev", 20, 230, QString());
    auto* meret = tetel->Add<TQRLabel>();
    meret->SetBounds(260, 0, 110, 18);
    // The two sizes are read when the row prints, so the label shows the current item, for example
    // 700x1000. Reading them here while building would repeat a single size on every line.
    meret->OnPrint = [Tetelek](TQRPrintable*, QString& v) {
        v = Tetelek->FieldByName(QStringLiteral("x"))->AsString() + QStringLiteral("x") +
            Tetelek->FieldByName(QStringLiteral("y"))->AsString();
    };
    szoveg(tetel, Tetelek, "suly", 380, 80, QStringLiteral("g/m2"));
    szoveg(tetel, Tetelek, "kgar", 470, 110, QStringLiteral("Ft/kg"));
    szoveg(tetel, Tetelek, "ivar", 590, 110, QStringLiteral("Ft/ív"));
    TQRBand* vege = Rep.CreateBand(rbSummary);
    vege->Height = 24;
    auto* ido = vege->Add<TQRLabel>();
    ido->SetBounds(0, 4, 400, 18);
    ido->Caption = CrossTrans(QStringLiteral("Nyomtatva: ")) + FormatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn"), Now());
}

// Megnyitas must come before ShowModal, because the constructor leaves the queries closed. Both
// are closed again once the window has been dismissed.
void PapirTorzsMegnyitas()
{
    std::unique_ptr<TPapirForm, TFormDeleter> f(CreateForm<TPapirForm>(nullptr));
    f->Megnyitas();
    f->ShowModal();
    f->qPapir->Close();
    f->qPapFo->Close();
}

}  // namespace PapirTorzs

// --- The master ----------------------------------------------------------------

TPapirForm::TPapirForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qPapFo = CreateTervixQuery(this, QStringLiteral("select * from TvxPapFo order by nev"), true, QStringLiteral("kod"),
                               QStringLiteral("tvxpapfo_kod_seq"));
    qPapFo->setObjectName(QStringLiteral("qPapFo"));
    dsPapFo = new TDataSource(this);
    dsPapFo->setObjectName(QStringLiteral("dsPapFo"));
    dsPapFo->SetDataSet(qPapFo);
    // The :kod parameter is filled in by TetelekNyitasa. Items have their own key, id, since many
    // of them share one kod.
    qPapir = CreateTervixQuery(this, QStringLiteral("select * from TvxPapir where kod=:kod order by suly, x"), true,
                               QStringLiteral("id"), QStringLiteral("tvxpapir_id_seq"));
    qPapir->setObjectName(QStringLiteral("qPapir"));
    dsPapir = new TDataSource(this);
    dsPapir->setObjectName(QStringLiteral("dsPapir"));
    dsPapir->SetDataSet(qPapir);
    qCsoport = CreateTervixQuery(this, QStringLiteral("select kod, nev from pcsoport order by kod"));
    Init();
}

TPapirForm::~TPapirForm() = default;

// Builds the grids and connects the buttons. The profile decides the columns: with PapirArEgyseg
// the price is headed "Ár", the unit column appears and the sheet price column is hidden; the
// thickness column is for Csomagolo. Both grids are read-only, so changes go through the dialogs.
void TPapirForm::Init()
{
    setupUi(this);
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const struct Oszlop {
        const char *Nev, *Mezo, *Felirat;
        bool Lathato;
    } fajtak[] = {{"colFNev", "nev", "Név", true}, {"colFKgar", "kgar", "Ft/kg", true}, {"colFDatum", "datum", "Dátum", true},
                  {"colFMegjegyzes", "megjegyzes", "Megjegyzés", true}},
      tetelek[] = {{"colNev", "nev", "Név", true},
                   {"colX", "x", "X", true},
                   {"colY", "y", "Y", true},
                   {"colSuly", "suly", "g/m2", true},
                   {"colVolumen", "volumen", "Vol.", true},
                   {"colVastagsag", "z", "Vastagság", p.Csomagolo()},
                   {"colKgar", "kgar", p.PapirArEgyseg() ? "Ár" : "Ft/kg", true},
                   {"colIvar", "ivar", "Ft/ív", !p.PapirArEgyseg()},
                   {"colMe", "artipus", "Me", p.PapirArEgyseg()}};
    // Turns a range of the tables above into grid columns. The captions hold accented letters and
    // are decoded as UTF-8, while names and fields are plain ASCII.
    const auto oszlopok = [](const Oszlop* b, const Oszlop* e) {
        TGridColumns l;
        for (const Oszlop* o = b; o != e; ++o)
            l.push_back({QString::fromLatin1(o->Mezo), CrossTrans(QString::fromUtf8(o->Felirat)),
                         QString::fromLatin1(o->Nev), 0, o->Lathato});
        return l;
    };
    tvFajta = CreateGridView(gridFajta, QStringLiteral("tvFajta"), dsPapFo,
                             oszlopok(std::begin(fajtak), std::end(fajtak)), {.Editing = false});
    tvTetel = CreateGridView(gridTetel, QStringLiteral("tvTetel"), dsPapir,
                             oszlopok(std::begin(tetelek), std::end(tetelek)), {.Editing = false});
    btnJDEImport->setVisible(p.JDEPapirtorzs());
    // This listener is what ties the items to the current kind, for the grid as well as for the
    // printed list.
    qPapFo->AfterScroll.AddListener([this](TDataSet*) { TetelekNyitasa(); });
    // Both signals fire on the user's action only, so filling the group box from code does not
    // start a filtering.
    connect(cbCsoport, &QCheckBox::clicked, this, [this] { CsoportSzures(); });
    connect(lcCsoport, &QComboBox::activated, this, [this] { CsoportSzures(); });
    connect(btnUjAnyag, &QPushButton::clicked, this, [this] { UjAnyagClick(); });
    connect(btnFajtaModositas, &QPushButton::clicked, this, [this] { FajtaModositasClick(); });
    connect(btnFajtaTorles, &QPushButton::clicked, this, [this] { FajtaTorlesClick(); });
    connect(btnTetelekTorlese, &QPushButton::clicked, this, [this] { TetelekTorleseClick(); });
    connect(btnAtarazas, &QPushButton::clicked, this, [this] { AtarazasClick(); });
    connect(btnUjTetel, &QPushButton::clicked, this, [this] { UjTetelClick(); });
    connect(btnTetelModositas, &QPushButton::clicked, this, [this] { TetelModositasClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnTetelTorles, &QPushButton::clicked, this, [this] { TetelTorlesClick(); });
    connect(btnJDEImport, &QPushButton::clicked, this, [this] { JDEImportClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { NyomtatasClick(); });
}

void TPapirForm::NyomtatasClick()
{
    TQuickRep rep;
    PapirTorzs::PapirLista(rep, qPapFo, qPapir);
    rep.PreviewModal();
    // Printing walks through the kinds and moves the cursor the window shares with the report, so
    // the lists are reopened afterwards.
    CsoportSzures();
}

// The groups are loaded before the first filtering, which reads the selected one. The import
// button is only enabled or disabled here; Init has already decided whether it is visible.
void TPapirForm::Megnyitas()
{
    btnJDEImport->setEnabled(GuiDatamodule::JogEllenorzes(2));
    PapirTorzs::CsoportokToltese(lcCsoport);
    CsoportSzures();
}

// Rebuilds the query of the kinds with or without the group condition. It has to be closed while
// its text changes, and the :csoport parameter exists only when the box is checked, so it is set
// under the same test.
void TPapirForm::CsoportSzures()
{
    qPapFo->Close();
    QString sql = QStringLiteral("select * from TvxPapFo");
    if (cbCsoport->isChecked())
        sql += QStringLiteral(" where CSOPORT = :csoport");
    qPapFo->SetSQLText(sql + QStringLiteral(" order by nev"));
    if (cbCsoport->isChecked())
        qPapFo->ParamByName(QStringLiteral("csoport"))->SetAsInteger(lcCsoport->currentData().toInt());
    qPapFo->Open();
    // Called directly so that the items also match when the filter leaves no kind at all.
    TetelekNyitasa();
}

// Reopens the items for the current kind. With no kind to stand on the parameter becomes -1, meant
// to match nothing, so the list shows empty instead of keeping the items of the previous kind.
void TPapirForm::TetelekNyitasa()
{
    qPapir->Close();
    qPapir->ParamByName(QStringLiteral("kod"))
        ->SetAsInteger(qPapFo->Active() && !qPapFo->IsEmpty() ? qPapFo->FieldByName(QStringLiteral("kod"))->AsInteger()
                                                              : -1);
    qPapir->Open();
}

void TPapirForm::UjAnyagClick()
{
    std::unique_ptr<TUjPapFoForm, TFormDeleter> d(CreateForm<TUjPapFoForm>(this));
    PapirTorzs::CsoportokToltese(d->lcCsoport);
    // The index can be carried over because both boxes are filled by the same ordered query. The
    // new kind thus starts in the group selected in the window.
    d->lcCsoport->setCurrentIndex(lcCsoport->currentIndex());
    // OK with a blank name is treated like cancelling: nothing is inserted and no message appears.
    if (d->ShowModal() != mrOk || d->edNev->text().trimmed().isEmpty())
        return;
    try {
        const int kod = PapirTorzs::UjFajta(d->Fajta(), d->Meretek, d->Sulyok);
        qPapFo->Close();
        qPapFo->Open();
        // Reopening puts the cursor elsewhere, so the new kind is looked up by its key. With the
        // group filter on, a kind saved into another group is not in the list to be found.
        qPapFo->Locate(QStringLiteral("kod"), kod);
        TetelekNyitasa();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
    }
}

// Edits the current kind in place: the dialog's data source is pointed at the window's query,
// which is put into edit state first and is then either posted or cancelled. The group box is not
// tied to the record, so its value is copied in before the dialog and back on OK.
void TPapirForm::FajtaModositasClick()
{
    if (qPapFo->IsEmpty())
        return;
    std::unique_ptr<TPapFoModForm, TFormDeleter> d(CreateForm<TPapFoModForm>(this));
    PapirTorzs::CsoportokToltese(d->lcCsoport);
    d->lcCsoport->setCurrentIndex(d->lcCsoport->findData(qPapFo->FieldByName(QStringLiteral("csoport"))->AsInteger()));
    d->dsPapFo->SetDataSet(qPapFo);
    qPapFo->Edit();
    if (d->ShowModal() == mrOk) {
        qPapFo->FieldByName(QStringLiteral("csoport"))->SetAsInteger(d->lcCsoport->currentData().toInt());
        qPapFo->Post();
    } else {
        qPapFo->Cancel();
    }
    // Detached before the dialog is destroyed at the end of the block, as the query lives on with
    // the window.
    d->dsPapFo->SetDataSet(nullptr);
}

void TPapirForm::FajtaTorlesClick()
{
    if (qPapFo->IsEmpty())
        return;
    // The items are read afresh so that the question mentions them according to what the database
    // holds now.
    TetelekNyitasa();
    if (!frmTervixMsgDialog::TervixQuestion(PapirTorzs::FajtaTorlesKerdes(!qPapir->IsEmpty())))
        return;
    try {
        PapirTorzs::FajtaTorles(qPapFo->FieldByName(QStringLiteral("kod"))->AsInteger());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(PapirTorzs::TorlesHibaSzoveg(QString::fromUtf8(e.what())));
    }
    // The delete ran as separate SQL, so the open queries still hold the old rows. They are
    // reopened after a failure too.
    qPapFo->Close();
    qPapFo->Open();
    TetelekNyitasa();
}

// Empties the kind but keeps it, by passing false to FajtaTorles. The list of kinds is unchanged,
// so only the items are reopened.
void TPapirForm::TetelekTorleseClick()
{
    if (qPapFo->IsEmpty() ||
        !frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban törli az összes tételt?"))))
        return;
    try {
        PapirTorzs::FajtaTorles(qPapFo->FieldByName(QStringLiteral("kod"))->AsInteger(), false);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(PapirTorzs::TorlesHibaSzoveg(QString::fromUtf8(e.what())));
    }
    TetelekNyitasa();
}

// Asks for the new price, the rounding and the weight range, and lets Atarazas do the work. The
// position in cbTizedes is passed directly as the number of decimals, so the order of its entries
// must stay 0, 1, 2.
void TPapirForm::AtarazasClick()
{
    if (qPapFo->IsEmpty())
        return;
    std::unique_ptr<TUjArForm, TFormDeleter> d(CreateForm<TUjArForm>(this));
    d->edAr->setText(FormatFloat(QStringLiteral("0.##"), qPapFo->FieldByName(QStringLiteral("kgar"))->AsFloat()));
    if (d->ShowModal() != mrOk)
        return;
    // Remembered now because reopening the query loses the current position.
    const int kod = qPapFo->FieldByName(QStringLiteral("kod"))->AsInteger();
    // The price text is converted inside the block, so a bad number is reported in the same way as
    // a database error.
    try {
        PapirTorzs::Atarazas(kod, StrToFloat(d->edAr->text().trimmed()), d->cbTizedes->currentIndex(), d->edTol->text(),
                             d->edIg->text());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
    }
    qPapFo->Close();
    qPapFo->Open();
    qPapFo->Locate(QStringLiteral("kod"), kod);
    TetelekNyitasa();
}

// Starts a new item from the current kind's key, price and name, then hands it to
// TetelModositasClick while it is still in insert state. Nothing is stored until that dialog ends
// with OK.
void TPapirForm::UjTetelClick()
{
    if (qPapFo->IsEmpty())
        return;
    qPapir->Append();
    for (const char* n : {"kod", "kgar", "nev"})
        qPapir->FieldByName(QString::fromLatin1(n))->SetAsVariant(qPapFo->FieldByName(QString::fromLatin1(n))->AsVariant());
    // Copied apart from the loop above because the group column has a different name in the two
    // tables.
    qPapir->FieldByName(QStringLiteral("pcsoport"))->SetAsVariant(qPapFo->FieldByName(QStringLiteral("csoport"))->AsVariant());
    qPapir->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(false);
    TetelModositasClick();
}

// Serves both changing an item and finishing one begun by UjTetelClick. An empty list is therefore
// accepted if a new record is being inserted, and Edit is called only from browse state, so as not
// to disturb that insert.
void TPapirForm::TetelModositasClick()
{
    if (qPapir->IsEmpty() && qPapir->State() != dsInsert)
        return;
    if (qPapir->State() == dsBrowse)
        qPapir->Edit();
    std::unique_ptr<TUjPapirForm, TFormDeleter> d(CreateForm<TUjPapirForm>(this));
    d->SetPapir(qPapir);
    // OK with a blank name also ends in Cancel, which drops a new item or restores an existing
    // one.
    if (d->ShowModal() == mrOk && !qPapir->FieldByName(QStringLiteral("nev"))->AsString().trimmed().isEmpty())
        qPapir->Post();
    else
        qPapir->Cancel();
    // Releases the query before the dialog is destroyed.
    d->SetPapir(nullptr);
}

// The copy is posted at once without a dialog; its details can be altered afterwards as for any
// other item.
void TPapirForm::MasolasClick()
{
    if (qPapFo->IsEmpty() || qPapir->IsEmpty())
        return;
    qPapir->DupeRekord();
    qPapir->Post();
}

void TPapirForm::TetelTorlesClick()
{
    if (qPapir->IsEmpty())
        return;
    QString hiba;
    // A false result without a text is not reported, so a message appears only when there is an
    // error to show.
    if (!TervixUtils::SorTorlesKerdessel(qPapir, &hiba) && !hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(PapirTorzs::TorlesHibaSzoveg(hiba));
}

void TPapirForm::JDEImportClick()
{
    if (AnyagTorzs_Import::AnyagTorzsImport()) {
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("Frissítjük a nézetet!")));
        CsoportSzures();
    }
}

// --- The dialogs ---------------------------------------------------------------

TUjPapirForm::TUjPapirForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsPapir = new TDataSource(this);
    dsPapir->setObjectName(QStringLiteral("dsPapir"));
    setupUi(this);
    FPrepressLista = PrepressTorzs::KategoriaLista(edPrepress, this);
    connect(btnPrepress, &QPushButton::clicked, this, [this] { PrepressClick(); });
    const bool egyseg = TNyomdaProfil::Aktualis().PapirArEgyseg();
    lblArtipus->setVisible(egyseg);
    cbArtipus->setVisible(egyseg);
    // Writes the value of a control that is not bound to the data into the record. It is used from
    // clicked and activated, which do not fire when SetPapir sets the controls from code, so
    // loading a record does not write back to it.
    const auto iras = [this](const char* Mezo, const QVariant& Ertek) {
        if (TDataSet* d = dsPapir->DataSet())
            d->FieldByName(QString::fromLatin1(Mezo))->SetAsVariant(Ertek);
    };
    connect(cbNonsf, &QCheckBox::clicked, this, [iras](bool be) { iras("nonsf", be); });
    connect(lcCsoport, &QComboBox::activated, this, [this, iras] { iras("pcsoport", lcCsoport->currentData()); });
    // The position in the list is itself the stored value, so reordering the entries would change
    // the meaning of existing records.
    connect(cbArtipus, &QComboBox::activated, this, [this, iras] { iras("artipus", cbArtipus->currentIndex()); });
    lblMeret->setText(TervixCommonTools::MeretEgyseg.isEmpty() ? QStringLiteral("mm") : TervixCommonTools::MeretEgyseg);
    const bool csomagolo = TNyomdaProfil::Aktualis().Csomagolo();
    lblVastagsag->setVisible(csomagolo);
    edVastagsag->setVisible(csomagolo);
    // The two prices are kept in step when a field is left: leaving the sheet price or the minimum
    // recalculates the kilogram price, and leaving the kilogram price recalculates the sheet
    // price. At 80 g/m2 on 700 x 1000, 332 gives 18.59, and 18.59 / 0.056 rounds back to 332.
    edIvar->OnExit = [this](QObject*) { IvarKilepes(); };
    edMinimum->OnExit = [this](QObject*) { IvarKilepes(); };
    edKgar->OnExit = [this](QObject*) { KgarKilepes(); };
    connect(cbIvesar, &QCheckBox::clicked, this, [this](bool be) {
        if (TDataSet* d = dsPapir->DataSet())
            d->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(be);
    });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] {
        double x = 0, y = 0;
        // Only the two sizes are written; this handler leaves both prices as they were.
        if (dsPapir->DataSet() && Meret::MeretValasztas(x, y)) {
            dsPapir->DataSet()->FieldByName(QStringLiteral("x"))->SetAsFloat(x);
            dsPapir->DataSet()->FieldByName(QStringLiteral("y"))->SetAsFloat(y);
        }
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TUjPapirForm::~TUjPapirForm() = default;

// Attaches the record and loads the controls that do not follow it by themselves. The caller must
// already have it in edit or insert state, since the handlers write straight into it. Null
// detaches it again and leaves the other controls as they are.
void TUjPapirForm::SetPapir(TDataSet* Papir)
{
    dsPapir->SetDataSet(Papir);
    // The cikkszam column may be absent from the table, so it is looked for with FindField and its
    // label and edit are hidden when it is not there.
    const bool cikkszam = Papir && Papir->FindField(QStringLiteral("cikkszam"));
    lblCikkszam->setVisible(cikkszam);
    edCikkszam->setVisible(cikkszam);
    if (!Papir)
        return;
    cbIvesar->setChecked(Papir->FieldByName(QStringLiteral("ivesar"))->AsBoolean());
    cbNonsf->setChecked(Papir->FieldByName(QStringLiteral("nonsf"))->AsBoolean());
    cbArtipus->setCurrentIndex(Papir->FieldByName(QStringLiteral("artipus"))->AsInteger());
    // The box must be filled before the stored group can be found in it.
    PapirTorzs::CsoportokToltese(lcCsoport);
    lcCsoport->setCurrentIndex(lcCsoport->findData(Papir->FieldByName(QStringLiteral("pcsoport"))->AsInteger()));
}

// The list behind edPrepress is reopened after the prepress master closes, so that changes made
// there can be chosen at once.
void TUjPapirForm::PrepressClick()
{
    PrepressTorzs::PrepressTorzsMegnyitas();
    FPrepressLista->Close();
    FPrepressLista->Open();
}

// Stores the kilogram price that matches the sheet price in the record; if it cannot be worked
// out, the old one stays.
void TUjPapirForm::IvarKilepes()
{
    TDataSet* d = dsPapir->DataSet();
    if (!d)
        return;
    const auto f = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsFloat(); };
    if (const auto kg = PapirTorzs::KgArIvArbol(f("ivar"), f("x"), f("y"), f("suly")))
        d->FieldByName(QStringLiteral("kgar"))->SetAsFloat(*kg);
}

void TUjPapirForm::KgarKilepes()
{
    TDataSet* d = dsPapir->DataSet();
    if (!d)
        return;
    const auto f = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsFloat(); };
    if (const auto iv = PapirTorzs::IvArKgArbol(f("kgar"), f("x"), f("y"), f("suly")))
        d->FieldByName(QStringLiteral("ivar"))->SetAsFloat(*iv);
}

// Collects a new kind with its sizes and weights in memory. Meretek and Sulyok hold the data and
// the list boxes merely display them, so each change is made in the lists first and then redrawn
// by Lista. The three size buttons add fixed sheets: 610 x 860, 640 x 900 and 700 x 1000.
TUjPapFoForm::TUjPapFoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // Index 2 selects rounding up to hundredths in IvAr.
    cbTizedes->setCurrentIndex(2);
    lblArEgyseg->setText(TNyomdaProfil::Aktualis().EuroAnyagar() ? QStringLiteral("EUR/kg") : QStringLiteral("Ft/kg"));
    connect(btnA1, &QPushButton::clicked, this, [this] { MeretHozzaadas(610, 860); });
    connect(btnBA1, &QPushButton::clicked, this, [this] { MeretHozzaadas(640, 900); });
    connect(btnB1, &QPushButton::clicked, this, [this] { MeretHozzaadas(700, 1000); });
    connect(btnMeretHozzaad, &QPushButton::clicked, this, [this] {
        double x = 0, y = 0;
        if (TryStrToFloat(edX->text(), x) && TryStrToFloat(edY->text(), y))
            MeretHozzaadas(x, y);
    });
    connect(btnSulyHozzaad, &QPushButton::clicked, this, [this] {
        double v = 0;
        // The volume typed for the kind is tried first, and one typed beside the weight then takes
        // its place.
        TryStrToFloat(edVolumen->text(), v);
        TryStrToFloat(edSulyVolumen->text(), v);
        bool ok = false;
        // Weights are whole grams: a text such as 80.5 does not convert, and nothing is added.
        const int s = edSuly->text().trimmed().toInt(&ok);
        if (ok)
            SulyHozzaadas(s, v);
    });
    connect(btnMeretTorles, &QPushButton::clicked, this, [this] {
        // With no row selected currentRow is -1, which removeAt must not get. The row can be used
        // as an index because Lista shows the entries in list order.
        if (lbMeretek->currentRow() >= 0)
            Meretek.removeAt(lbMeretek->currentRow());
        Lista();
    });
    connect(btnMeretMindTorles, &QPushButton::clicked, this, [this] {
        Meretek.clear();
        Lista();
    });
    connect(btnSulyTorles, &QPushButton::clicked, this, [this] {
        if (lbSulyok->currentRow() >= 0)
            Sulyok.removeAt(lbSulyok->currentRow());
        Lista();
    });
    connect(btnSulyMindTorles, &QPushButton::clicked, this, [this] {
        Sulyok.clear();
        Lista();
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TUjPapFoForm::~TUjPapFoForm() = default;

void TUjPapFoForm::MeretHozzaadas(double X, double Y)
{
    Meretek.append({X, Y});
    Lista();
}

void TUjPapFoForm::SulyHozzaadas(int Suly, double Volumen)
{
    Sulyok.append({Suly, Volumen});
    Lista();
}

// Redraws both boxes in the order of the lists; the delete buttons depend on rows and entries
// having the same positions.
void TUjPapFoForm::Lista()
{
    lbMeretek->clear();
    for (const auto& m : Meretek)
        lbMeretek->addItem(FormatFloat(QStringLiteral("0.##"), m.X) + QStringLiteral(" x ") +
                           FormatFloat(QStringLiteral("0.##"), m.Y));
    lbSulyok->clear();
    for (const auto& s : Sulyok)
        lbSulyok->addItem(QString::number(s.Suly) + QStringLiteral(" g/m2, ") + FormatFloat(QStringLiteral("0.##"), s.Volumen));
}

// Gathers the edits into the record that UjFajta takes. A number that cannot be read raises no
// error here, and the sizes and weights are passed separately.
PapirTorzs::TUjFajta TUjPapFoForm::Fajta() const
{
    PapirTorzs::TUjFajta f;
    f.Csoport = lcCsoport->currentData().toInt();
    f.Nev = edNev->text().trimmed();
    f.Megjegyzes = edMegjegyzes->text().trimmed();
    TryStrToFloat(edAr->text(), f.KgAr);
    TryStrToFloat(edVolumen->text(), f.Volumen);
    TryStrToFloat(edNyomasmod->text(), f.Nyomasmod);
    TryStrToFloat(edHozmod->text(), f.Hozmod);
    f.Tizedes = cbTizedes->currentIndex();
    return f;
}

// Its data source starts empty: FajtaModositasClick attaches the kind before showing the dialog
// and detaches it afterwards. The buttons only set the result, and posting or cancelling is up to
// the caller.
TPapFoModForm::TPapFoModForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsPapFo = new TDataSource(this);
    dsPapFo->setObjectName(QStringLiteral("dsPapFo"));
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TPapFoModForm::~TPapFoModForm() = default;

// Only takes in the new price, the rounding and the weight range as typed. AtarazasClick reads and
// converts them after OK, while the dialog still exists.
TUjArForm::TUjArForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    cbTizedes->setCurrentIndex(2);
    lblArEgyseg->setText(TNyomdaProfil::Aktualis().EuroAnyagar() ? QStringLiteral("EUR/kg") : QStringLiteral("Ft/kg"));
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TUjArForm::~TUjArForm() = default;
