/*
 * Runs the dialog that picks a box and a pallet layout for a work's product and, in one
 * installation family, counts its export freight. Beallitas holds the work's rows of
 * munka_dobozok, the current one kept in edit or insert state; Betoltes carries that row into the
 * editors and Kiiras carries the editors back. An editor's change goes through Valtozas to
 * Kalkulacio, which writes the row, fills FSorok and Lista with the fitting boxes, then has the
 * gross weight and the freight cost recounted. Kivalaszt puts the listed box into the row.
 * FBetoltes silences the handlers while code fills the editors. Megnyitas has to run before the
 * form is shown, and the caller posts or cancels the row afterwards.
 */
#include "dispatch/pallets/rakhelydobozkalkform.h"

#include "dispatch/pallets/frmdobozok.h"
#include "dispatch/pallets/frmexportfuvar_lista.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "base/kxsystools.h"
#include "costing/engine/munkadobozok.h"
#include "framework/nyomdaprofil.h"
#include "partners/partcimek.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "ui/frmgetcountry.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/kxcountrytools.h"
#include "dispatch/pallets/frmraklapok.h"
#include "framework/dmskin.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "jobbag/taskamunkacsere.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/utf8.h"

namespace {

// One column of the box list. The same entry makes the dataset field and, when Felirat is not
// null, the grid column, so the two cannot drift apart. An empty Format leaves the field's display
// as it is.
struct TListaMezo {
    const char* Nev;
    TFieldType Tipus;
    const char* Felirat;
    const char* Format = "";
};

// The order here is the order of the grid columns. "kod" has no caption, so it stays out of the
// grid's columns and still serves as its key field. A name added here also needs a line in the
// fill loop of Kalkulacio.
const TListaMezo ListaMezok[] = {
    {"kod", ftInteger, nullptr},
    {"nev", ftString, "Doboznév"},
    {"dimenzio", ftString, "Dimenzió"},
    {"irany", ftString, "Dobozon belüli elrendezés"},
    {"oszlop", ftInteger, "Elférne oszlop"},
    {"sor", ftInteger, "Elférne sor"},
    {"fer", ftInteger, "Db / doboz"},
    {"raklapon", ftInteger, "Doboz / Raklap"},
    {"terfogat", ftFloat, "BR térfogat / Raklap (m3)", "#,##0.000"},
    {"ar1000", ftFloat, "HUF / 1000db", "#,##0.00"},
    {"ardoboz", ftFloat, "HUF / doboz", "#,##0.00"},
    {"termekkg", ftFloat, "Termék Kg / doboz", "#,##0.00"},
    {"raklapondb", ftInteger, "Db / Raklap"},
    {"nettokg", ftFloat, "Kg / Raklap (Nettó)", "#,##0.00"},
    {"szukseges", ftInteger, "Szükséges raklap (db)"},
};

// Reads a field as a double whatever its type, so callers wrap keys and counts in int().
double F(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsFloat(); }

void Naplo(const QString& Szoveg) { kxsystools::CallLogCallback(Szoveg, false); }

// Groups thousands and shows at most two decimals, dropping trailing zeros: 12.50 comes out as
// 12.5 and 12.00 as 12.
QString Tomeg(double Kg) { return FormatFloat(QStringLiteral(",0.##"), Kg); }

}  // namespace

// The order of the steps matters: the datasets come before the grid that shows them, and the combo
// boxes are filled before their signals are connected, so filling them starts no calculation. No
// work's row is loaded here; Megnyitas does that.
TRakhelyDobozKalkForm::TRakhelyDobozKalkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Beallitas = CreateTervixQuery(this, L("select * from munka_dobozok where munka = :munka order by kod"), true,
                                  QStringLiteral("kod"));
    Beallitas->setObjectName(QStringLiteral("Beallitas"));
    // An in-memory table that feeds the grid. Kalkulacio empties and refills it; nothing of it is
    // stored.
    Lista = new TClientDataSet(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    for (const TListaMezo& m : ListaMezok)
        Lista->FieldDefs().Add(QString::fromLatin1(m.Nev), m.Tipus, m.Tipus == ftString ? 100 : 0);
    // The fields come into being from the definitions here, so the display formats below can be
    // set only after this call.
    Lista->CreateDataSet();
    // The cells show the fields' own formats.
    for (const TListaMezo& m : ListaMezok)
        if (auto* n = qobject_cast<TNumericField*>(Lista->FieldByName(QString::fromLatin1(m.Nev))); n && *m.Format)
            n->SetDisplayFormat(QString::fromLatin1(m.Format));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    setupUi(this);
    // The position in this list is the value stored in "ragasztas" and the one handed to the
    // calculation. Reordering the texts would change the meaning of stored rows, and a fifth text
    // would need the upper limit in Betoltes raised.
    for (const char* r : {"Nincs", "1 pontos ( x3.6 )", "3 pontos ( x5 )", "Rigid"})
        cbRagasztas->addItem(L(r));
    RaklapokBetoltese();
    TGridColumns oszlopok;
    for (const TListaMezo& m : ListaMezok)
        if (m.Felirat != nullptr)
            oszlopok.push_back({.FieldName = QString::fromLatin1(m.Nev), .Caption = L(m.Felirat),
                                .DisplayFormat = QString::fromLatin1(m.Format)});
    tvLista = CreateGridView(cxgLista, QStringLiteral("tvLista"), dsLista, oszlopok,
                             {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    // Qt emits valueChanged for a setValue from code as well as for typing, which is why Valtozas
    // looks at FBetoltes first. The editor is captured so that Valtozas knows which one to mark.
    for (QDoubleSpinBox* e : {seSzelesseg, seMagassag, seVastagsag, seTomeg, seDarab})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, e](double v) { Valtozas(e, v); });
    for (QSpinBox* e : {seHosszaban, seSzelteben, seSorok, seRakhely})
        connect(e, &QSpinBox::valueChanged, this, [this, e](int v) { Valtozas(e, v); });
    // Goes straight to the calculation: index 0, no gluing, is a valid choice, while Valtozas
    // would mark a 0 as a wrong value.
    connect(cbRagasztas, &QComboBox::currentIndexChanged, this, [this] { Kalkulacio(); });
    // The constant 1 passes the check for a positive value, so a change of pallet kind goes on to
    // the recount of the usable height.
    connect(cbRaklap, &QComboBox::currentIndexChanged, this, [this] { Valtozas(cbRaklap, 1); });
    const bool szotarak = GuiDatamodule::JogEllenorzes(2);
    btnDobozok->setEnabled(szotarak);
    btnRaklapok->setEnabled(szotarak);
    // The list is recounted once the box dictionary returns, so that edits made there show up at
    // once.
    connect(btnDobozok, &QPushButton::clicked, this, [this] {
        frmDobozok::DobozSzotarMegnyitas();
        Kalkulacio();
    });
    // The combo box is refilled before the recount, because Kalkulacio takes the pallet kind from
    // it.
    connect(btnRaklapok, &QPushButton::clicked, this, [this] {
        frmRaklapok::RaklapSzotarMegnyitas();
        RaklapokBetoltese();
        Kalkulacio();
    });
    // Boxes within the wanted layout in green; a box of 25 kg or more marked.
    FZold = UjRaklapcimke::SkinStilus(this, "styleZold", QColor(192, 255, 192));
    FKozepKitty = UjRaklapcimke::SkinStilus(this, "styleKozepKitty", QColor(255, 160, 160));
    // The record index of a grid row is used as an index into FSorok, which holds the same boxes
    // in the order they were added to Lista. The range check covers a repaint while the two differ
    // in length, as FSorok is replaced before Lista is refilled. The weight mark is tested first,
    // so in the "termekkg" cell it wins over the green.
    tvLista->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* Oszlop,
                                        TcxStyle*& S) {
        const int i = R.IsData() ? R.RecordIndex() : -1;
        if (i < 0 || i >= FSorok.size())
            return;
        if (FSorok[i].Nehez && Oszlop && Oszlop->DataBinding.FieldName == QLatin1String("termekkg"))
            S = FKozepKitty;
        else if (FSorok[i].Illeszkedik)
            S = FZold;
    };
    connect(btnLegjobbSzelesseg, &QPushButton::toggled, this,
            [this](bool Be) { tvLista->OptionsView().SetColumnAutoWidth(Be); });

    // The export freight block.
    gbExport->setVisible(TNyomdaProfil::Aktualis().Csalad1());
    lblFuvarHiba->setVisible(false);
    lblFuvarHiba->setStyleSheet(QStringLiteral("color: #c00000"));
    FuvarTipusok();
    for (QCheckBox* c : {chkFuvarKell, chkAutomatikus, chkKulonar})
        connect(c, &QCheckBox::toggled, this, [this] { ExportValtozas(); });
    for (QLineEdit* e : {edOrszagkod, edIsz, edFuvarKtsgDev})
        connect(e, &QLineEdit::textChanged, this, [this, e](const QString& Szoveg) {
            // Turns typed text to upper case. The setText below fires this handler again with the
            // converted text, and that inner call does the ExportValtozas, so the outer one
            // returns. setText also moves the cursor to the end, hence the saved position: without
            // it, typing into the middle of a code would jump.
            if (Szoveg != Szoveg.toUpper()) {
                const int p = e->cursorPosition();
                e->setText(Szoveg.toUpper());
                e->setCursorPosition(p);
                return;
            }
            ExportValtozas();
        });
    for (QDoubleSpinBox* e : {seTomegBr, seTerfogat, seFuvarKtsg, seFuvarKtsgHuf})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { ExportValtozas(); });
    connect(cbFuvarTipus, &QComboBox::currentIndexChanged, this, [this] { ExportValtozas(); });
    connect(btnCimek, &QPushButton::clicked, this, [this] { Cimek(); });
    // Cancelling the country list leaves the code as it was. The explicit ExportValtozas also
    // covers picking the country already shown, when setText changes nothing and emits no signal.
    connect(btnOrszag, &QToolButton::clicked, this, [this] {
        QString kod2 = edOrszagkod->text(), kod3, nev;
        if (!frmGetCountry::SelectCountry(kod2, kod3, nev))
            return;
        edOrszagkod->setText(kod2.toUpper());
        ExportValtozas();
    });
    connect(btnLegjobbFuvarok, &QPushButton::clicked, this, [this] { LegjobbFuvarok(true); });
    connect(btnFuvarok, &QPushButton::clicked, this, [this] { Fuvarok(); });

    btnVastagsag->setMenu(new QMenu(btnVastagsag));
    connect(btnUjDoboz, &QPushButton::clicked, this, [this] { UjDoboz(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { Torles(); });
    connect(btnImportalas, &QPushButton::clicked, this, [this] { Importalas(); });
    // The entry's data is the key of the setting, or 0 for a row not yet posted, which Valasztas
    // ignores.
    connect(cbDoboz, &QComboBox::currentIndexChanged, this, [this] {
        if (!FBetoltes)
            Valasztas(cbDoboz->currentData().toInt());
    });
    connect(btnKalkulacio, &QPushButton::clicked, this, [this] { Kalkulacio(); });
    connect(btnKivalaszt, &QPushButton::clicked, this, [this] { Kivalaszt(); });
    // Closes the form but does not post: the row is posted by the function that opened the form,
    // after it sees mrOk.
    connect(btnRendben, &QPushButton::clicked, this, [this] {
        if (Rendben())
            SetModalResult(mrOk);
    });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TRakhelyDobozKalkForm::~TRakhelyDobozKalkForm() = default;

// Opens the work's first stored setting, or starts a new one from the arguments when the work has
// none. For a stored setting the sizes, weight and quantity passed in are ignored; Vastagsag still
// serves the thickness menu. Betoltes must come before Kalkulacio, which begins by writing the
// editors into the row and would otherwise overwrite it with their old contents.
void TRakhelyDobozKalkForm::Megnyitas(int Munka, double Szelesseg, double Magassag, int Partner,
                                      double RakhelyMagassag, double Darab, double DarabSuly, double Vastagsag)
{
    FMunkakod = Munka;
    FPartner = Partner;
    TervixQuery::ReopenByParam(Beallitas, QStringLiteral("munka"), Munka, true);
    if (!Beallitas->IsEmpty()) {
        Beallitas->First();
        // The form keeps the row editable throughout, since Kiiras and Kivalaszt assign its fields
        // at any moment. Each Post that the form goes on from is therefore followed by an Edit or
        // a new Append.
        Beallitas->Edit();
    } else {
        AddCalc(Munka, Szelesseg, Magassag, Vastagsag, DarabSuly, Darab, RakhelyMagassag);
    }
    Betoltes();
    VastagsagMenu(Vastagsag);
    Kalkulacio();
}

// Appends a setting and leaves it in insert state, unposted. The storage height is the partner's
// default, else the argument cut to a whole number, else 150: with no partner default, 180.7 gives
// 180 and 0 gives 150.
void TRakhelyDobozKalkForm::AddCalc(int Munka, double Szelesseg, double Magassag, double Vastagsag,
                                    double DarabSuly, double Darab, double RakhelyMagassag)
{
    TTervixPartnerData p;
    p.MegNyitas(FPartner);
    int rakhely = p.alapertelmezettRakhelyMagassag();
    if (rakhely == 0)
        rakhely = RakhelyMagassag > 0 ? int(RakhelyMagassag) : 150;
    Beallitas->Append();
    auto m = [this](const char* n) { return Beallitas->FieldByName(QString::fromLatin1(n)); };
    m("munka")->SetAsInteger(Munka);
    m("ragasztas")->SetAsInteger(0);
    m("termek_anyagvastagsag")->SetAsFloat(Vastagsag);
    m("exp_fuvarkell")->SetAsBoolean(true);
    m("termek_szelesseg")->SetAsFloat(Szelesseg);
    m("termek_magassag")->SetAsFloat(Magassag);
    m("termek_tomeg")->SetAsFloat(DarabSuly);
    m("termek_darab")->SetAsFloat(Darab);
    // A new setting starts with a wanted layout of three columns lengthwise, three across and
    // three layers.
    for (const char* n : {"oszlopok_hosszaban", "oszlopok_szelteben", "sorok_egymason"})
        m(n)->SetAsInteger(3);
    if (p.alapertelmezettRaklapKod() > 0)
        m("raklap_kod")->SetAsInteger(p.alapertelmezettRaklapKod());
    m("rakhely_magassag")->SetAsInteger(rakhely);
    // In this installation family the size comes from the work's own row when it is found. It
    // replaces the width and height passed in, including those UjDoboz takes from the editors.
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        // The product's size from the work's, without gluing.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select coalesce(meretx, 0) as x, coalesce(merety, 0) as y, coalesce(meretz, 0) as z,"
                       " coalesce(vastagsag, 0) as v from munka where kod = :munkakod")));
        q->ParamByName(QStringLiteral("munkakod"))->SetAsInteger(Munka);
        q->Open();
        if (!q->IsEmpty()) {
            const DobozKalkulacio::TTermekMeret t =
                DobozKalkulacio::TermekMeret(0, F(q.get(), "x"), F(q.get(), "y"), F(q.get(), "z"), F(q.get(), "v"));
            m("termek_szelesseg")->SetAsFloat(t.Szelesseg);
            m("termek_magassag")->SetAsFloat(t.Magassag);
        }
        // Reached with no pallet kind when the partner has no default one; the kind with key 2 is
        // then taken.
        if (m("raklap_kod")->AsInteger() <= 0)
            m("raklap_kod")->SetAsInteger(2);
        // The destination: the customer's default address.
        QString irsz, orszag;
        if (FPartner > 0 && PartCimek::PartnerAlapertelmezettCim(FPartner, irsz, orszag, false)) {
            m("exp_orszagkod2")->SetAsString(orszag.trimmed().toUpper());
            m("exp_orszagisz")->SetAsString(irsz.trimmed().toUpper());
        }
    }
}

// The work's settings in key order, the current one chosen.
void TRakhelyDobozKalkForm::DobozLista()
{
    // Betoltes calls this with the flag already on. Saving and restoring the old value, instead of
    // clearing it at the end, keeps the handlers silent for the rest of that load.
    const bool b = FBetoltes;
    FBetoltes = true;
    cbDoboz->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select md.kod, coalesce(d.megnevezes, '') as nev from munka_dobozok md left join dobozok d on"
                   " d.kod = md.doboz_kod where md.munka = :munka order by md.kod")));
    q->ParamByName(QStringLiteral("munka"))->SetAsInteger(FMunkakod);
    q->Open();
    for (int i = 1; !q->Eof(); q->Next(), ++i)
        cbDoboz->addItem(QStringLiteral("%1. %2").arg(i).arg(q->FieldByName(QStringLiteral("nev"))->AsString()),
                         q->FieldByName(QStringLiteral("kod"))->AsInteger());
    // A row in insert state is not in the table the query reads, so it gets an entry of its own
    // with key 0 and the next number: after two stored settings it is listed as "3.".
    if (Beallitas->State() == dsInsert)
        cbDoboz->addItem(QStringLiteral("%1.").arg(cbDoboz->count() + 1), 0);
    cbDoboz->setCurrentIndex(Beallitas->State() == dsInsert ? cbDoboz->count() - 1
                                                             : cbDoboz->findData(int(F(Beallitas, "kod"))));
    FBetoltes = b;
}

// Another setting of the work: the current one is posted, the chosen one edited.
void TRakhelyDobozKalkForm::Valasztas(int Kod)
{
    // Key 0 stands for the new row that is not posted yet, and the current key means there is
    // nothing to switch to.
    if (Kod <= 0 || Kod == int(F(Beallitas, "kod")))
        return;
    // The editors go into the row and the row is posted before Locate moves away from it. What was
    // entered for the setting being left is thus stored at the switch, before the form is
    // accepted.
    Kiiras();
    Beallitas->Post();
    Beallitas->Locate(QStringLiteral("kod"), Kod, {});
    Beallitas->Edit();
    Betoltes();
    Kalkulacio();
}

// Posts the current setting and starts another with its size, thickness, weight and quantity. The
// layout goes back to three by three by three, the gluing to none, and no box is chosen. The
// storage height in the editor is used only if the partner has no default, as AddCalc decides.
void TRakhelyDobozKalkForm::UjDoboz()
{
    Kiiras();
    Beallitas->Post();
    AddCalc(FMunkakod, seSzelesseg->value(), seMagassag->value(), seVastagsag->value(), seTomeg->value(),
            seDarab->value(), seRakhely->value());
    Betoltes();
    Kalkulacio();
}

// Copies the box settings of another work to this one, next to those it already has, and stays on
// the setting that was open.
void TRakhelyDobozKalkForm::Importalas()
{
    int forras = 0;
    {
        const std::unique_ptr<TTaskaMunkaCsereForm> v(CreateForm<TTaskaMunkaCsereForm>(this));
        if (v->ShowModal() != mrOk)
            return;
        forras = v->FMunkaszam;
    }
    // Copying from the work to itself would only duplicate its own settings.
    if (forras <= 0 || forras == FMunkakod)
        return;
    Kiiras();
    Beallitas->Post();
    TervixCommonTools::RowCopy(QStringLiteral("munka_dobozok"), QStringLiteral("munka"), QStringLiteral("kod"),
                               forras, FMunkakod);
    // The key is noted before the reopening, which is needed to bring in the copied rows but loses
    // the place in the dataset. Locate then finds the row again.
    const int kod = int(F(Beallitas, "kod"));
    TervixQuery::ReopenByParam(Beallitas, QStringLiteral("munka"), FMunkakod, true);
    Beallitas->Locate(QStringLiteral("kod"), kod, {});
    Beallitas->Edit();
    Betoltes();
    Kalkulacio();
}

void TRakhelyDobozKalkForm::Torles()
{
    if (!frmTervixMsgDialog::TervixConfirmDelete(L("Valóban törli a kijelölt sort?")))
        return;
    // The state is read before Cancel, which ends the insert. A new row vanishes with Cancel
    // alone; without this flag the Delete below would remove the stored setting the dataset falls
    // back on.
    const bool uj = Beallitas->State() == dsInsert;
    Beallitas->Cancel();
    if (!uj && !Beallitas->IsEmpty())
        Beallitas->Delete();
    // With no setting left there is nothing to edit, so the form closes as cancelled and its
    // opener returns false.
    if (Beallitas->IsEmpty()) {
        SetModalResult(mrCancel);
        return;
    }
    Beallitas->Edit();
    Betoltes();
    Kalkulacio();
}

// Refills the pallet kinds and keeps the chosen one, whose key must be read before clear() drops
// it. If that kind is gone, findData gives -1 and the box stays unselected, which the rest of the
// form reads as key 0. A kind A of 800 by 1200 by 150 is listed as "A, 800x1200x150mm".
void TRakhelyDobozKalkForm::RaklapokBetoltese()
{
    const int kod = cbRaklap->currentData().toInt();
    const bool b = FBetoltes;
    FBetoltes = true;
    cbRaklap->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select kod, coalesce(megnevezes, '') || ', ' || coalesce(szelesseg, 0) || 'x' ||"
                   " coalesce(hosszusag, 0) || 'x' || coalesce(magassag, 0) || 'mm' as nev from raklapok"
                   " order by megnevezes, kod")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cbRaklap->addItem(q->FieldByName(QStringLiteral("nev"))->AsString(),
                          q->FieldByName(QStringLiteral("kod"))->AsInteger());
    cbRaklap->setCurrentIndex(cbRaklap->findData(kod));
    FBetoltes = b;
}

void TRakhelyDobozKalkForm::VastagsagMenu(double Termek)
{
    // Clearing the menu deletes the actions it owns together with their connections, so the menu
    // can be rebuilt for another work.
    QMenu* m = btnVastagsag->menu();
    m->clear();
    // Choosing an entry sets the thickness editor, whose change signal then recounts the list. The
    // value is kept in thousandths, so the product's 0.3 goes in as 300 and comes out as 0.3.
    const auto tetel = [this, m](const QString& Felirat, double Ezredmm) {
        connect(m->addAction(Felirat), &QAction::triggered, this,
                [this, Ezredmm] { seVastagsag->setValue(Ezredmm / 1000); });
    };
    tetel(L("Termék"), Termek * 1000);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select tipus, megj, oldal, papirsuly, volumen") +
                     (TNyomdaProfil::Aktualis().Csalad1() ? L(", tipusnev") : QString()) +
                     L(" from tag where munka = :munka order by kod")));
    q->ParamByName(QStringLiteral("munka"))->SetAsInteger(FMunkakod);
    q->Open();
    // The row's thickness is half of "oldal" times "volumen" times "papirsuly", rounded: 4, 1.2
    // and 100 give 2 x 1.2 x 100 = 240, which sets 0.24 in the editor.
    for (; !q->Eof(); q->Next()) {
        QString felirat;
        if (!GuiAdatmodul.isNull())
            GuiAdatmodul->TagTipusLeiras(q.get(), felirat);
        // The part's thickness in mm as costing counts it, carried in thousandths.
        tetel(felirat, std::round(F(q.get(), "oldal") / 2 * F(q.get(), "volumen") * F(q.get(), "papirsuly")));
    }
}

// Colours the editor's background when the value is 0 or below and tells whether the value is
// good. For a good value the palette stays default-constructed, and setting that removes an
// earlier mark.
bool TRakhelyDobozKalkForm::Ellenorzes(QWidget* Editor, double Ertek)
{
    QPalette p;
    if (Ertek <= 0) {
        // The colour comes from the skin's style when there is a skin, it has that style and the
        // colour is valid; otherwise a fixed pale red is used.
        const TStyle* st =
            dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L("styleKisKitty")) : nullptr;
        p = Editor->palette();
        p.setColor(QPalette::Base, st && st->Color.isValid() ? st->Color : QColor(255, 223, 225));
    }
    Editor->setPalette(p);
    return Ertek > 0;
}

// An editor's change: a wrong value is marked and stops; the storage place's
// height and the pallet kind recompute the usable height, which must be above 0.
void TRakhelyDobozKalkForm::Valtozas(QWidget* Editor, double Ertek)
{
    if (FBetoltes || !Beallitas->Active())
        return;
    // On a wrong value the row and the list keep their last good state until the editor is
    // corrected.
    if (!Ellenorzes(Editor, Ertek))
        return;
    // Kiiras recounts "hasznos_magassag", so it has to run before the field is read. The mark for
    // a height of 0 or less lands on the storage height editor even when the change of pallet kind
    // caused it.
    if (Editor == seRakhely || Editor == cbRaklap) {
        Kiiras();
        lblHasznos->setText(FloatToStr(F(Beallitas, "hasznos_magassag")));
        if (!Ellenorzes(seRakhely, F(Beallitas, "hasznos_magassag")))
            return;
    }
    Kalkulacio();
}

// Copies the row into the editors with the handlers off; otherwise the first setValue would start
// a calculation that writes the editors not yet loaded over the row. The flag is simply cleared at
// the end, so this must not be called from inside another load.
void TRakhelyDobozKalkForm::Betoltes()
{
    FBetoltes = true;
    // Keeps a stored value outside the four gluing kinds within the combo box: 7 selects the last
    // and -1 the first.
    cbRagasztas->setCurrentIndex(std::clamp(int(F(Beallitas, "ragasztas")), 0, 3));
    seSzelesseg->setValue(F(Beallitas, "termek_szelesseg"));
    seMagassag->setValue(F(Beallitas, "termek_magassag"));
    seVastagsag->setValue(F(Beallitas, "termek_anyagvastagsag"));
    seTomeg->setValue(F(Beallitas, "termek_tomeg"));
    seDarab->setValue(F(Beallitas, "termek_darab"));
    seHosszaban->setValue(int(F(Beallitas, "oszlopok_hosszaban")));
    seSzelteben->setValue(int(F(Beallitas, "oszlopok_szelteben")));
    seSorok->setValue(int(F(Beallitas, "sorok_egymason")));
    seRakhely->setValue(int(F(Beallitas, "rakhely_magassag")));
    cbRaklap->setCurrentIndex(cbRaklap->findData(int(F(Beallitas, "raklap_kod"))));
    DobozLista();
    ExportBetoltes();
    FBetoltes = false;
}

// Takes the storage height from the editor, not from the row, and the pallet's own height from the
// dictionary. With no pallet kind chosen, or one that is not found, the pallet counts as 0 high.
int TRakhelyDobozKalkForm::HasznosMagassag() const
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select coalesce(magassag, 0) as magassag from raklapok where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(cbRaklap->currentData().toInt());
    q->Open();
    return DobozKalkulacio::HasznosMagassag(seRakhely->value(),
                                            q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("magassag"))->AsInteger());
}

// The editors into the setting, with the pallet kind's usable sizes and price.
void TRakhelyDobozKalkForm::Kiiras()
{
    // Assigning fields needs the row in edit or insert state, so callers run this before their
    // Post, not after it.
    auto m = [this](const char* n) { return Beallitas->FieldByName(QString::fromLatin1(n)); };
    m("ragasztas")->SetAsInteger(cbRagasztas->currentIndex());
    m("termek_szelesseg")->SetAsFloat(seSzelesseg->value());
    m("termek_magassag")->SetAsFloat(seMagassag->value());
    m("termek_anyagvastagsag")->SetAsFloat(seVastagsag->value());
    m("termek_tomeg")->SetAsFloat(seTomeg->value());
    m("termek_darab")->SetAsFloat(seDarab->value());
    m("oszlopok_hosszaban")->SetAsInteger(seHosszaban->value());
    m("oszlopok_szelteben")->SetAsInteger(seSzelteben->value());
    m("sorok_egymason")->SetAsInteger(seSorok->value());
    m("rakhely_magassag")->SetAsInteger(seRakhely->value());
    const int raklap = cbRaklap->currentData().toInt();
    // With no pallet kind chosen the row keeps the sizes, load and price of the last one; the
    // usable height below is recounted in either case.
    if (raklap > 0) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select szelesseg, hosszusag, teherbiras_kg, ar from raklapok where kod = :kod")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(raklap);
        q->Open();
        m("raklap_kod")->SetAsInteger(raklap);
        m("hasznos_szelesseg")->SetAsInteger(int(F(q.get(), "szelesseg")));
        m("hasznos_hosszusag")->SetAsInteger(int(F(q.get(), "hosszusag")));
        m("hasznos_teherbiras")->SetAsFloat(F(q.get(), "teherbiras_kg"));
        m("raklap_ar")->SetAsFloat(F(q.get(), "ar"));
    }
    m("hasznos_magassag")->SetAsInteger(HasznosMagassag());
    // Boxes and pallets the quantity needs with the chosen box.
    if (m("doboz_kod")->AsInteger() > 0) {
        // The boxes are counted first, as the pallets follow from their number. Both use what
        // Kivalaszt stored for the chosen box, so a new quantity updates them without choosing
        // again.
        const int dobozok = DobozKalkulacio::Szukseges(seDarab->value(), m("dobozbafer_db")->AsInteger());
        if (m("kalk_db")->AsInteger() != dobozok)
            m("kalk_db")->SetAsInteger(dobozok);
        const int raklapok = DobozKalkulacio::Szukseges(dobozok, m("raklapon_doboz")->AsInteger());
        if (m("raklap_db")->AsInteger() != raklapok)
            m("raklap_db")->SetAsInteger(raklapok);
        lblSzukseges->setText(QStringLiteral("%1 / %2").arg(dobozok).arg(raklapok));
    }
    // Comes last and covers the freight fields; outside the installation family it returns at
    // once.
    ExportKiiras();
}

// Rebuilds the box list from the editors. The chosen box in the row is left alone: a new one gets
// there only through Kivalaszt.
void TRakhelyDobozKalkForm::Kalkulacio()
{
    if (FBetoltes || !Beallitas->Active())
        return;
    Naplo(L(" > RakhelyDobozKalkForm.Kalkulacio"));
    Kiiras();
    lblHasznos->setText(FloatToStr(F(Beallitas, "hasznos_magassag")));
    DobozKalkulacio::TBemenet b;
    b.Szelesseg = seSzelesseg->value();
    b.Magassag = seMagassag->value();
    b.Vastagsag = seVastagsag->value();
    b.Tomeg = seTomeg->value();
    b.Ragasztas = cbRagasztas->currentIndex();
    b.MaxHossz = seHosszaban->value();
    b.MaxSzel = seSzelteben->value();
    b.MaxSor = seSorok->value();
    b.Darab = seDarab->value();
    // Read from the row because Kiiras has just recounted it there; the editor holds the full
    // storage height.
    b.Hasznos = int(F(Beallitas, "hasznos_magassag"));
    b.RaklapKod = cbRaklap->currentData().toInt();
    if (b.RaklapKod > 0) {
        // The pallet's sizes are read anew at each run, so edits in the pallet dictionary count as
        // soon as the list is recalculated.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select coalesce(magassag, 0) as m, coalesce(szelesseg, 0) as sz, coalesce(hosszusag, 0) as h"
                       " from raklapok where kod = :kod")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(b.RaklapKod);
        q->Open();
        b.RaklapMagassag = F(q.get(), "m");
        b.RaklapSzelesseg = F(q.get(), "sz");
        b.RaklapHosszusag = F(q.get(), "h");
    }
    {
        // The values the list is computed from.
        const auto n4 = [](double v) { return QString::number(v, 'f', 4); };
        const bool raklap = b.RaklapKod >= 1;
        // The names are labels for the log only. ":rakhely_magassag" carries the usable height,
        // not the number in the storage height editor.
        const QList<std::pair<const char*, QString>> ertekek = {
            {":termek_tomeg", n4(b.Tomeg)},
            {":termek_anyagvastagsag", n4(b.Vastagsag)},
            {":termek_szelesseg", seSzelesseg->text()},
            {":termek_magassag", seMagassag->text()},
            {":sorok_egymason", seSorok->text()},
            {":oszlopok_hosszaban", seHosszaban->text()},
            {":oszlopok_szelteben", seSzelteben->text()},
            {":termek_darab", seDarab->text()},
            {":ragasztas_szorzo", QString::number(DobozKalkulacio::RagasztasSzorzo(b.Ragasztas))},
            {":rakhely_magassag", QString::number(b.Hasznos)},
            {":rakhely_szelesseg", QString::number(int(F(Beallitas, "hasznos_szelesseg")))},
            {":rakhely_hosszusag", QString::number(int(F(Beallitas, "hasznos_hosszusag")))},
            {":raklap_kod", raklap ? QString::number(b.RaklapKod) : QStringLiteral("0")},
            {":raklap_magassag", raklap ? n4(b.RaklapMagassag) : QStringLiteral("0")},
            {":raklap_szelesseg", raklap ? n4(b.RaklapSzelesseg) : QStringLiteral("0")},
            {":raklap_hosszusag", raklap ? n4(b.RaklapHosszusag) : QStringLiteral("0")},
        };
        QString naplo = L("TRakhelyDobozKalkForm.Kalkulacio");
        for (const auto& [token, ertek] : ertekek)
            naplo += QLatin1Char('\r') + QLatin1String(token) + L(" > ") + ertek;
        Naplo(naplo);
    }
    // FSorok and Lista must hold the same boxes in the same order: the colouring and Kivalaszt
    // find a box by its position alone. Sorting or filtering Lista would break that link.
    FSorok = DobozKalkulacio::Kalkulacio(b, DobozKalkulacio::Dobozok(b.RaklapKod));
    Lista->EmptyDataSet();
    for (const DobozKalkulacio::TSor& s : FSorok) {
        Lista->Append();
        auto m = [this](const char* n) { return Lista->FieldByName(QString::fromLatin1(n)); };
        m("kod")->SetAsInteger(s.Kod);
        m("nev")->SetAsString(s.Nev);
        m("dimenzio")->SetAsString(s.Dimenzio);
        m("irany")->SetAsString(s.Irany);
        m("oszlop")->SetAsInteger(s.Oszlop);
        m("sor")->SetAsInteger(s.Sor);
        // The list shows Fer, while Kivalaszt stores Szamolt of the same box, so the number in the
        // grid may differ from the one in the row.
        m("fer")->SetAsInteger(s.Fer);
        m("raklapon")->SetAsInteger(s.Raklapon);
        m("terfogat")->SetAsFloat(s.Terfogat);
        m("ar1000")->SetAsFloat(s.Ar1000);
        m("ardoboz")->SetAsFloat(s.ArDoboz);
        m("termekkg")->SetAsFloat(s.TermekKg);
        m("raklapondb")->SetAsInteger(int(s.RaklaponDb));
        m("nettokg")->SetAsFloat(s.NettoKg);
        m("szukseges")->SetAsInteger(s.Szukseges);
        Lista->Post();
    }
    // Puts the cursor on the first box, which is the one Kivalaszt takes if the user moves nowhere
    // else.
    Lista->First();
    // The form can be accepted once the row has a box, whether chosen now or stored earlier.
    btnRendben->setEnabled(F(Beallitas, "doboz_kod") > 0);
    BruttoTomegSzamitas();
    Naplo(L(" < RakhelyDobozKalkForm.Kalkulacio: ") +
          (btnRendben->isEnabled() ? QStringLiteral("True") : QStringLiteral("False")));
}

void TRakhelyDobozKalkForm::Kivalaszt()
{
    if (!Lista->Active() || Lista->IsEmpty())
        return;
    // RecNo counts from 1 and FSorok from 0, so the third record is FSorok[2]. The check below
    // drops a position outside the list.
    const int i = Lista->RecNo() - 1;
    if (i < 0 || i >= FSorok.size())
        return;
    const DobozKalkulacio::TSor& s = FSorok[i];
    auto m = [this](const char* n) { return Beallitas->FieldByName(QString::fromLatin1(n)); };
    m("doboz_kod")->SetAsInteger(s.Kod);
    m("doboz_irany")->SetAsString(s.Irany);
    // The counted products: what the box holds for costing.
    m("dobozbafer_db")->SetAsInteger(s.Szamolt);
    m("doboz_ar")->SetAsFloat(s.ArDoboz);
    m("raklapon_doboz")->SetAsInteger(s.Raklapon);
    // The volume is that of one pallet times the pallets needed: 1.2 cubic metres and 3 pallets
    // give 3.6.
    m("exp_terfogat")->SetAsFloat(s.Terfogat * s.Szukseges);
    const int dobozok = DobozKalkulacio::Szukseges(seDarab->value(), s.Szamolt);
    m("kalk_db")->SetAsInteger(dobozok);
    m("raklap_db")->SetAsInteger(DobozKalkulacio::Szukseges(dobozok, s.Raklapon));
    lblDoboz->setText(s.Nev + L(" (") + s.Irany + L(")"));
    lblSzukseges->setText(QStringLiteral("%1 / %2").arg(dobozok).arg(F(Beallitas, "raklap_db")));
    btnRendben->setEnabled(true);
    {
        // The volume editor is set with the handlers off, so the freight cost is not counted from
        // a row whose gross weight is still the old one. BruttoTomegSzamitas below does both in
        // the right order.
        const bool b = FBetoltes;
        FBetoltes = true;
        seTerfogat->setValue(F(Beallitas, "exp_terfogat"));
        FBetoltes = b;
    }
    BruttoTomegSzamitas();
}

// Checks the row, not the editors: a box must be chosen and its price must be above 0. It changes
// nothing and reports the first failure only.
bool TRakhelyDobozKalkForm::Rendben()
{
    if (F(Beallitas, "doboz_kod") <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nem választott dobozt!"));
        return false;
    }
    if (F(Beallitas, "doboz_ar") <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nem adott meg doboz árat!"));
        return false;
    }
    return true;
}

// ---- export freight

void TRakhelyDobozKalkForm::FuvarTipusok()
{
    const int kod = cbFuvarTipus->currentData().toInt();
    const bool b = FBetoltes;
    FBetoltes = true;
    cbFuvarTipus->clear();
    // The empty first entry with key 0 means no freight tariff. When the earlier choice is no
    // longer found, findData gives -1 and the selection falls back on this entry.
    cbFuvarTipus->addItem(QString(), 0);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select f.kod, cast(coalesce(f.orszag, '') || ' - ' || coalesce(f.zona, '') || ' - ' ||"
                   " coalesce(p.company, '') as varchar(100)) as nev from exportfuvarfo f left join partner p on"
                   " p.code = f.partner order by 2, 1")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cbFuvarTipus->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    cbFuvarTipus->setCurrentIndex(std::max(0, cbFuvarTipus->findData(kod)));
    FBetoltes = b;
}

// Shows the row's freight fields with the handlers off. It also runs after each cost calculation,
// to bring what the row then holds into the editors.
void TRakhelyDobozKalkForm::ExportBetoltes()
{
    const bool b = FBetoltes;
    FBetoltes = true;
    auto m = [this](const char* n) { return Beallitas->FieldByName(QString::fromLatin1(n)); };
    chkFuvarKell->setChecked(m("exp_fuvarkell")->AsBoolean());
    chkAutomatikus->setChecked(m("exp_autokalk")->AsBoolean());
    chkKulonar->setChecked(m("exp_kulonar")->AsBoolean());
    seTomegBr->setValue(m("exp_tomegbr")->AsFloat());
    seTerfogat->setValue(m("exp_terfogat")->AsFloat());
    edOrszagkod->setText(m("exp_orszagkod2")->AsString());
    edIsz->setText(m("exp_orszagisz")->AsString());
    cbFuvarTipus->setCurrentIndex(std::max(0, cbFuvarTipus->findData(m("exp_fuvarfejkod")->AsInteger())));
    seFuvarKtsg->setValue(m("exp_fuvarktsg")->AsFloat());
    edFuvarKtsgDev->setText(m("exp_fuvarktsg_dev")->AsString());
    seFuvarKtsgHuf->setValue(m("exp_fuvarktsg_huf")->AsFloat());
    QString nev;
    kxcountrytools::GetCountryName(edOrszagkod->text(), nev);
    edOrszagkod->setToolTip(nev);
    FBetoltes = b;
    // Runs after the boxes are ticked, since what can be edited follows from them.
    ExportEngedelyezes();
}

// Outside installations 1, 111 and 1111 the editors leave the row alone.
void TRakhelyDobozKalkForm::ExportKiiras()
{
    if (!TNyomdaProfil::Aktualis().Csalad1())
        return;
    // Writes a field only when its value differs. A null field is compared by nullness alone, so
    // null stays null for an empty value, and a filled field is set to null when its editor was
    // emptied.
    const auto ir = [this](const char* n, const QVariant& v) {
        TField* f = Beallitas->FieldByName(QString::fromLatin1(n));
        if (f->IsNull() ? !v.isNull() : f->AsVariant() != v)
            f->SetAsVariant(v);
    };
    const auto szoveg = [](const QLineEdit* e) {
        const QString t = e->text().trimmed();
        return t.isEmpty() ? QVariant() : QVariant(t);
    };
    ir("exp_fuvarkell", chkFuvarKell->isChecked());
    ir("exp_autokalk", chkAutomatikus->isChecked());
    ir("exp_kulonar", chkKulonar->isChecked());
    ir("exp_orszagkod2", szoveg(edOrszagkod));
    ir("exp_orszagisz", szoveg(edIsz));
    const int fej = cbFuvarTipus->currentData().toInt();
    ir("exp_fuvarfejkod", fej > 0 ? QVariant(fej) : QVariant());
    // While freight is not needed the weight, volume and cost fields keep what they had, so
    // ticking the box again brings them back.
    if (chkFuvarKell->isChecked()) {
        // A spin editor shows the value rounded: only a change of what it shows is written.
        const auto szam = [this](const char* n, const QDoubleSpinBox* e) {
            // With two decimals the limit is 0.005. A stored 1.234 is shown as 1.23 and, being
            // 0.004 away, stays as it is; an entered 1.24 is 0.006 away and is written. A null
            // field is filled only by a value other than 0.
            TField* f = Beallitas->FieldByName(QString::fromLatin1(n));
            if (f->IsNull() ? e->value() != 0
                            : std::abs(f->AsFloat() - e->value()) >= 0.5 * std::pow(10.0, -e->decimals()))
                f->SetAsFloat(e->value());
        };
        szam("exp_tomegbr", seTomegBr);
        szam("exp_terfogat", seTerfogat);
        szam("exp_fuvarktsg", seFuvarKtsg);
        ir("exp_fuvarktsg_dev", szoveg(edFuvarKtsgDev));
        szam("exp_fuvarktsg_huf", seFuvarKtsgHuf);
    }
}

void TRakhelyDobozKalkForm::ExportEngedelyezes()
{
    seTomegBr->setEnabled(chkFuvarKell->isChecked());
    // Asks the editor, not the check box, because isEnabled is also false when a parent of the
    // editor is disabled. The other freight editors then follow the same state.
    const bool e = seTomegBr->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{seTerfogat, gbCel, seFuvarKtsg, edFuvarKtsgDev, seFuvarKtsgHuf})
        w->setEnabled(e);
    // With the automatic choice on, the tariff cannot be picked by hand.
    cbFuvarTipus->setEnabled(gbCel->isEnabled() && !chkAutomatikus->isChecked());
    btnCimek->setEnabled(FPartner > 0);
}

void TRakhelyDobozKalkForm::ExportValtozas()
{
    if (FBetoltes || !Beallitas->Active())
        return;
    ExportEngedelyezes();
    QString nev;
    kxcountrytools::GetCountryName(edOrszagkod->text(), nev);
    edOrszagkod->setToolTip(nev);
    // The cost is counted from the row, so the editors have to be written there before
    // FuvarKalkHibaJelzes runs.
    ExportKiiras();
    FuvarKalkHibaJelzes();
}

// Counts the gross weight from the row: the products, their boxes and the pallets. The quantity
// and the chosen box must already be in it, which Kalkulacio and Kivalaszt see to. The freight
// cost depends on this weight and is counted right after.
void TRakhelyDobozKalkForm::BruttoTomegSzamitas()
{
    if (!TNyomdaProfil::Aktualis().Csalad1() || _expCalc || !Beallitas->Active()
        || (Beallitas->State() != dsEdit && Beallitas->State() != dsInsert))
        return;
    {
        _expCalc = true;
        // Clears the flag when the block is left, also by an exception from a query; otherwise a
        // single failed query would stop the weight from being counted again in this form.
        TRestoreGuard vege([this] { _expCalc = false; });
        // Reads one weight by key, giving 0 for no key or no such row, so a setting without a box
        // still gets a weight from its other parts.
        const auto ertek = [](const QString& Sql, int Kod) {
            if (Kod <= 0)
                return 0.0;
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
            q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
            q->Open();
            return q->IsEmpty() ? 0.0 : q->Fields()[0]->AsFloat();
        };
        const double doboz = ertek(L("select coalesce(suly, 0) from dobozok where kod = :kod"),
                                   int(F(Beallitas, "doboz_kod")));
        const double raklap = ertek(L("select coalesce(tomeg_g, 0) from raklapok where kod = :kod"),
                                    int(F(Beallitas, "raklap_kod")));
        const int dobozok = DobozKalkulacio::Szukseges(F(Beallitas, "termek_darab"), int(F(Beallitas, "dobozbafer_db")));
        const int raklapok = DobozKalkulacio::Szukseges(dobozok, int(F(Beallitas, "raklapon_doboz")));
        const DobozKalkulacio::TBrutto t =
            DobozKalkulacio::BruttoTomegReszek(F(Beallitas, "termek_darab"), F(Beallitas, "termek_tomeg"), doboz,
                                               raklap, dobozok, raklapok);
        // The field takes the unrounded weight. The editor shows it rounded, and ExportKiiras
        // later leaves the field alone as long as the shown value still matches.
        Beallitas->FieldByName(QStringLiteral("exp_tomegbr"))->SetAsFloat(t.Osszes());
        const bool b = FBetoltes;
        FBetoltes = true;
        seTomegBr->setValue(t.Osszes());
        FBetoltes = b;
        seTomegBr->setToolTip(L("Termék: %1 kg\rDoboz: %2 kg\rRaklap: %3 kg")
                                  .arg(Tomeg(t.Termek), Tomeg(t.Doboz), Tomeg(t.Raklap)));
    }
    FuvarKalkHibaJelzes();
}

void TRakhelyDobozKalkForm::FuvarKalkHibaJelzes()
{
    // isVisibleTo tells whether the block would show once the form does. Megnyitas counts before
    // the form is on screen, when a plain isVisible would be false and the first cost would be
    // left out.
    if (!gbExport->isVisibleTo(this) || !Beallitas->Active()
        || (Beallitas->State() != dsEdit && Beallitas->State() != dsInsert))
        return;
    if (!chkFuvarKell->isChecked()) {
        lblFuvarHiba->setVisible(false);
        return;
    }
    // Stays false when the calculation raises, so the error label appears in that case too, with
    // the message as its hint.
    bool van = false;
    lblFuvarHiba->setToolTip(QString());
    try {
        van = MunkaDobozok::ExportFuvarKalkulacio(Beallitas);
    } catch (const EAbort&) {
        // A silent abort must reach its caller. It has its own handler before the general one,
        // which would otherwise turn it into a hint.
        throw;
    } catch (const Exception& e) {
        // A missing exchange rate: no cost, the reason in the hint.
        lblFuvarHiba->setToolTip(e.Message());
    }
    lblFuvarHiba->setVisible(!van);
    ExportBetoltes();
}

void TRakhelyDobozKalkForm::Cimek()
{
    if (FPartner <= 0)
        return;
    QString irsz, orszag;
    if (!PartCimek::PartnerAlapertelmezettCim(FPartner, irsz, orszag, true))
        return;
    // Each changed text already runs ExportValtozas. The Kiiras below writes the row regardless,
    // so the Post holds the new address even if neither text changed.
    edOrszagkod->setText(orszag.trimmed().toUpper());
    edIsz->setText(irsz.trimmed().toUpper());
    Kiiras();
    // Stores the row at once and reopens it for editing. A later cancel of the form takes back
    // only what was changed after this Post.
    Beallitas->Post();
    Beallitas->Edit();
    Betoltes();
    Kalkulacio();
}

void TRakhelyDobozKalkForm::Fuvarok()
{
    // The tariffs may have been edited in the list, so the combo box is refilled before the cost
    // is counted again.
    ExportFuvarListForm::ExportFuvarListaMegnyitas(this);
    FuvarTipusok();
    FuvarKalkHibaJelzes();
}

// Offers the best tariffs for the row's weight, volume and destination and puts the chosen one
// into the row. Interaktiv decides whether an error is shown or the method just returns; the list
// of offers opens in both cases.
void TRakhelyDobozKalkForm::LegjobbFuvarok(bool Interaktiv)
{
    // The offers are counted from the row, so the editors are written and posted first; the Edit
    // makes the row writable again for the chosen offer.
    Kiiras();
    Beallitas->Post();
    Beallitas->Edit();
    const double brutto = F(Beallitas, "exp_tomegbr");
    const QString orszag = Beallitas->FieldByName(QStringLiteral("exp_orszagkod2"))->AsString().trimmed().toUpper();
    const QString isz = Beallitas->FieldByName(QStringLiteral("exp_orszagisz"))->AsString().trimmed().toUpper();
    QList<DobozKalkulacio::TAjanlat> ajanlatok;
    try {
        ajanlatok = DobozKalkulacio::LegjobbFuvarok(brutto, F(Beallitas, "exp_terfogat"), orszag, isz);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        if (Interaktiv)
            frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return;
    }
    TClientDataSet ds;
    // Describes the columns of the offers. The one without a caption is the tariff's key: it is
    // hidden from the user but read back after the choice.
    struct {
        const char* Nev;
        TFieldType Tipus;
        const char* Felirat;
    } const mezok[] = {{"kod", ftInteger, nullptr},        {"partner", ftString, "Partner"},
                       {"orszag", ftString, "Ország"},     {"zona", ftString, "Zóna"},
                       {"tomeg", ftFloat, "Elszámolt tömeg (kg)"}, {"ar", ftFloat, "Ár"},
                       {"dev", ftString, "Deviza"},        {"tranzit", ftInteger, "Tranzit idő"}};
    for (const auto& m : mezok)
        ds.FieldDefs().Add(QString::fromLatin1(m.Nev), m.Tipus, m.Tipus == ftString ? 100 : 0);
    ds.CreateDataSet();
    for (const auto& m : mezok) {
        TField* f = ds.FieldByName(QString::fromLatin1(m.Nev));
        if (m.Felirat)
            f->SetDisplayLabel(L(m.Felirat));
        else
            f->SetVisible(false);
    }
    for (const DobozKalkulacio::TAjanlat& a : ajanlatok) {
        ds.Append();
        ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(a.Fej);
        ds.FieldByName(QStringLiteral("partner"))->SetAsString(a.Partner);
        ds.FieldByName(QStringLiteral("orszag"))->SetAsString(a.Orszag);
        ds.FieldByName(QStringLiteral("zona"))->SetAsString(a.Zona);
        ds.FieldByName(QStringLiteral("tomeg"))->SetAsFloat(a.Tomeg);
        ds.FieldByName(QStringLiteral("ar"))->SetAsFloat(a.Ar);
        ds.FieldByName(QStringLiteral("dev"))->SetAsString(a.Dev);
        ds.FieldByName(QStringLiteral("tranzit"))->SetAsInteger(a.Tranzit);
        ds.Post();
    }
    ds.First();
    // The title shows only the first two characters of the postal code: 1234 appears as 12.
    const QString cim = L("Legjobb fuvar ajánlatok (%1) [%2-%3, %4 kg]")
                            .arg(windowTitle(), orszag, isz.left(2), Tomeg(brutto));
    const int mr = frmTervixSQLFuttatas::AdathalmazMutatasa(QStringLiteral("DobozKalkFormLegjobbFuvarok"), cim, &ds, this,
                                                          0, 0, true, L("Részletek"), L("Info"), {}, {}, {}, {}, {},
                                                          {}, false, QString(), {});
    // The dataset's current record is the chosen offer, so an empty list has nothing to read even
    // when the window was accepted.
    if (mr != mrOk || ds.IsEmpty())
        return;
    const double ar = ds.FieldByName(QStringLiteral("ar"))->AsFloat();
    const QString dev = ds.FieldByName(QStringLiteral("dev"))->AsString().trimmed();
    // The forint price is worked out from the offer's own currency and its rate, and all three
    // values are stored together so that they agree.
    const double huf = DobozKalkulacio::ForintAr(ar, dev, DobozKalkulacio::Arfolyam(dev));
    auto m = [this](const char* n) { return Beallitas->FieldByName(QString::fromLatin1(n)); };
    m("exp_fuvarfejkod")->SetAsInteger(ds.FieldByName(QStringLiteral("kod"))->AsInteger());
    m("exp_fuvarktsg")->SetAsFloat(ar);
    m("exp_fuvarktsg_dev")->SetAsString(dev);
    m("exp_fuvarktsg_huf")->SetAsFloat(huf);
    Beallitas->Post();
    Beallitas->Edit();
    // Shows the chosen offer without counting the cost anew, so the editors hold the price just
    // picked.
    ExportBetoltes();
}

namespace RakhelyDobozKalk {

// Opens the form for a work and returns true when it was accepted. The settings are loaded before
// ShowModal, so the form appears already counted.
bool DobozKalkulacio(int Munka, double Szelesseg, double Magassag, QObject* Owner, int Partner,
                     double RakhelyMagassag, double Darab, double DarabSuly, double Vastagsag)
{
    const std::unique_ptr<TRakhelyDobozKalkForm> f(CreateForm<TRakhelyDobozKalkForm>(Owner));
    f->Megnyitas(Munka, Szelesseg, Magassag, Partner, RakhelyMagassag, Darab, DarabSuly, Vastagsag);
    if (f->ShowModal() != mrOk) {
        // Drops the changes since the last Post. Settings stored on the way, by switching, adding,
        // importing or taking an address, remain, so false does not mean that the table is
        // unchanged.
        f->Beallitas->Cancel();
        return false;
    }
    // The accepted row is still in edit or insert state, as the form's own button only checks it;
    // without this Post the last changes would be lost.
    f->Beallitas->Post();
    return true;
}

// Deletes the work's box settings in one statement after a question; false means that the user
// refused. A work without settings also gives true.
bool DobozBeallitasokTorlese(int Munka)
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a doboz beállításokat?")))
        return false;
    GlobalPgConnection->ExecSQL(QStringLiteral("delete from munka_dobozok where munka = $1"), {Munka});
    return true;
}

}  // namespace RakhelyDobozKalk
