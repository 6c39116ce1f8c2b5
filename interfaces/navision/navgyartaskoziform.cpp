/*
 * Records the material used for one job bag and passes it on to NAV. Entered quantities become
 * rows of a temporary table, are shown for confirmation, are copied to navgyartaskozi in one
 * transaction and are then sent; labels can follow. The constructor prepares datasets, lists and
 * the temporary table, and Megnyitas must run before a scan is evaluated. The scan fills the item
 * fields and the unit price that UjSor stores later, so it has to come before saving. RendbenClick
 * drives the saving through UjSor, FeladasMegerositese and Feladas.
 */
#include "interfaces/navision/navgyartaskoziform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "interfaces/navision/navcikkek.h"
#include "interfaces/navision/navcimke.h"
#include "interfaces/navision/navfeladasok.h"
#include "interfaces/navision/navgyartaskozi.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <memory>

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

constexpr int FigyelmeztetoIkon = 48;

// A PostgreSQL temporary table belongs to one session, so whatever touches tempGyartaskozi depends
// on running over this same connection.
TPgConnection* Conn() { return GlobalPgConnection.data(); }

// The kind's name as the lists show it.
QString JogcimNevSql(const char* Oszlop)
{
    const QString o = QString::fromLatin1(Oszlop);
    // arg() replaces each %1, so one call fills both places. The column name goes into the SQL as
    // plain text, so pass only fixed names. Without the coalesce a null kind would turn the whole
    // "Ismeretlen" text into null.
    return L("cast(case %1 when '1' then 'Hasznos és leesés' when '2' then 'Színbeállítás és mintázás' "
             "when '3' then 'Selejt' when '4' then 'Maradék' when '5' then 'Hozott anyag' "
             "when 'L' then 'Tört tábla \"L\" méret' when 'M' then 'Tört tábla \"M\" méret' "
             "when 'S' then 'Tört tábla \"S\" méret' else 'Ismeretlen (' || coalesce(%1, '') || ')' end as varchar(30))")
        .arg(o);
}

// A table name cannot be a bound parameter, so the generated name is quoted and put into the
// statement text.
QString Tabla(const QString& Nev) { return TPgConnection::QuoteIdent(Nev); }

QString Szam(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

// Delete empties the cost centre.
class TTorlesSzuro : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            // Index 0 is the blank entry ListakEsMunkatabla adds first. The cast relies on the
            // filter being installed on a combo box only.
            static_cast<QComboBox*>(o)->setCurrentIndex(0);
            // Returning true consumes the key, so the combo box does not handle it as well.
            return true;
        }
        return false;
    }
};

}  // namespace

TfrmNavGyartaskoziFelhasznalas::TfrmNavGyartaskoziFelhasznalas(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // Has to come before the style handler is attached and before ListakEsMunkatabla, which use
    // the grid view and the queries created here.
    AdatkeszletekEsRacs();
    FZold = new TcxStyle(this);
    FZold->Color = QColor(201, 251, 196);
    FPiros = new TcxStyle(this);
    FPiros->Color = QColor(253, 225, 225);
    // Sent rows green, unsent red; remnants and brought material white.
    tvKorabbi->OnGetContentStyle = std::bind_front(&TfrmNavGyartaskoziFelhasznalas::on_tvKorabbi_GetContentStyle, this);

    ListakEsMunkatabla();

    // The size fields start locked and are opened through a chain: the scan writes the unit, unit
    // "T" enables cxTablaBontas, and ticking that enables the three fields.
    for (QDoubleSpinBox* e : {ceMeretL, ceMeretM, ceMeretS})
        e->setEnabled(false);
    cxTablaBontas->setEnabled(false);
    connect(cxTablaBontas, &QCheckBox::toggled, this, &TfrmNavGyartaskoziFelhasznalas::on_cxTablaBontas_toggled);
    connect(eVonalkod, &QLineEdit::textChanged, this, &TfrmNavGyartaskoziFelhasznalas::on_eVonalkod_textChanged);
    connect(cxButton3, &QPushButton::clicked, this, [this] { VonalkodKiertekeles(); });
    connect(eMertekegyseg, &QLineEdit::textChanged, this,
            &TfrmNavGyartaskoziFelhasznalas::on_eMertekegyseg_textChanged);
    // ceMaradek is left out on purpose: brought material does not count in the total that is
    // compared with the stock.
    for (QDoubleSpinBox* e : {ceHasznos, ceLeeses, ceSelejt})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { KeszletEllenorzes(); });
    connect(cxButton1, &QPushButton::clicked, this, &TfrmNavGyartaskoziFelhasznalas::on_cxButton1_clicked);
    connect(cxButton2, &QPushButton::clicked, this, &TfrmNavGyartaskoziFelhasznalas::on_cxButton2_clicked);
    connect(cxButton4, &QPushButton::clicked, this,
            [this] { tvKorabbi->FilterRow().SetVisible(!tvKorabbi->FilterRow().Visible()); });
    connect(b_MentesFeladas, &QPushButton::clicked, this, [this] { RendbenClick(); });
    b_Cancel->SetModalResult(mrCancel);
}

void TfrmNavGyartaskoziFelhasznalas::AdatkeszletekEsRacs()
{
    // Only active items are loaded, so the form reports an inactive item as an unknown code, while
    // NavGyartaskozi::Kiertekeles searches the whole of navcikk.
    qNavCikkLookup = CreateTervixQuery(this, QStringLiteral("select No, No2, Description, BaseUnitofMeasure, UnitCost, "
                                                            "ItemTrackingCode from navcikk where x_active='Y'"));
    // Created here but not opened: Megnyitas binds the job bag number first. Feladas later closes
    // and reopens it with the same parameter.
    qNavGyartaskozi = CreateTervixQuery(
        this, QStringLiteral("select kod, JobNo, LineNo, CostCenter, jogcim, ") + JogcimNevSql("jogcim")
                  + QStringLiteral(" as JogCimNev, PostingDate, DocumentNo, ItemNo, Description, Quantity, UnitofMeasure, "
                                   "Bar, CreatorName, x_if_date, locationcode from navgyartaskozi where JobNo = :taskaszam "
                                   "order by kod"));
    // Machines and cost centres share one list. The info column keeps two entries apart when a
    // machine and a cost centre have the same kod.
    qKoltseghely = CreateTervixQuery(
        this, L("select kod, cast(nev as varchar(50)) as nev, cast('Gép' as varchar(10)) as info from mgep union "
                "select kod, cast(nev as varchar(50)) as nev, cast('Ktg.hely' as varchar(10)) from ktghely order by kod"));
    dsNavGyartaskozi = new TDataSource(this);
    dsNavGyartaskozi->SetDataSet(qNavGyartaskozi);
    // The hidden jogcim column must stay in the list, because the style handler finds the kind of
    // a row through its grid column.
    const TGridColumns oszlopok = {
        {"JogCimNev", "Jogcím"},
        {"JobNo", "Táskaszám"},
        {"ItemNo", "Cikkszám"},
        {.FieldName = "Quantity", .Caption = "Mennyiség", .DisplayFormat = ",0.00"},
        {"UnitofMeasure", "Me.egység"},
        {"LineNo", "Sorszám"},
        {"PostingDate", "Könyvelési dátum"},
        {"DocumentNo", "Bizonylatszám"},
        {"Description", "Megnevezés"},
        {"Bar", "Vonalkód"},
        {"CreatorName", "Rögzítő neve"},
        {"CostCenter", "Költséghely"},
        {.FieldName = "x_if_date", .Caption = "Feladás időpontja", .DisplayFormat = "yyyy.mm.dd. hh:nn"},
        {"locationcode", "Raktárkód"},
        {.FieldName = "kod", .Visible = false},
        {.FieldName = "jogcim", .Visible = false},
    };
    tvKorabbi = CreateGridView(gridKorabbi, QStringLiteral("tvKorabbi"), dsNavGyartaskozi, oszlopok,
                               {.ReadOnly = true, .CellSelect = false});
}

void TfrmNavGyartaskoziFelhasznalas::ListakEsMunkatabla()
{
    qNavCikkLookup->Open();
    qKoltseghely->Open();
    Naploz(QStringLiteral("TfrmNavGyartaskoziFelhasznalas.FormCreate"));
    // The blank first entry carries no data, which is how RendbenClick recognises that no cost
    // centre was chosen.
    lcKoltseghely->addItem(QString());
    for (qKoltseghely->First(); !qKoltseghely->Eof(); qKoltseghely->Next())
        lcKoltseghely->addItem(qKoltseghely->FieldByName(QStringLiteral("kod"))->AsString() + QStringLiteral(" - ")
                                   + qKoltseghely->FieldByName(QStringLiteral("nev"))->AsString() + QStringLiteral(" (")
                                   + qKoltseghely->FieldByName(QStringLiteral("info"))->AsString() + QLatin1Char(')'),
                               qKoltseghely->FieldByName(QStringLiteral("kod"))->AsInteger());
    // The filter is a child of the combo box and is destroyed together with it.
    lcKoltseghely->installEventFilter(new TTorlesSzuro(lcKoltseghely));
    cbNAVRaktar->addItem(QString());
    TClientDataSet* raktarak = NavCikkek::aWSLocation(true);
    // The user sees the store's name, while its code is kept as item data; UjSor writes that code
    // to locationcode.
    for (raktarak->First(); !raktarak->Eof(); raktarak->Next())
        cbNAVRaktar->addItem(raktarak->FieldByName(QStringLiteral("Name"))->AsString(),
                             raktarak->FieldByName(QStringLiteral("Code"))->AsString());
    TervixQuery::UniqueTempTableNamePrefixed(QStringLiteral("nav"), tempGyartaskozi);
    // The filter on kod 0 is there to take over the columns and their types without rows. Defaults
    // and constraints are not copied by this statement, so kod is not generated in the temporary
    // table and UjSor has to supply it.
    Conn()->ExecSQL(QStringLiteral("create temporary table ") + Tabla(tempGyartaskozi)
                    + QStringLiteral(" as select * from navgyartaskozi where kod = 0 with data"));
    // The limit is read once per form, since the evaluation runs on each change of the code and
    // should not query for it every time.
    minLen_No = Conn()->QueryValue(QStringLiteral("select coalesce(min(length(no)), 0) as l_no from navcikk")).toInt();
}

void TfrmNavGyartaskoziFelhasznalas::on_tvKorabbi_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                                  TcxGridDBColumn*, TcxStyle*& AStyle)
{
    // Rows of the grid that hold no record have no kind or date to read.
    if (!r.IsData())
        return;
    const QString jogcim = r.Values(v->GetColumnByFieldName(QStringLiteral("jogcim"))->Index()).toString();
    // Kinds 4 and 5 are not among those Feladas lists for sending, so a red "unsent" mark would
    // mislead.
    if (jogcim == QLatin1String("4") || jogcim == QLatin1String("5"))
        return;
    const QVariant feladva = r.Values(v->GetColumnByFieldName(QStringLiteral("x_if_date"))->Index());
    // x_if_date is set when NAV took the row, so a null here means that it is still waiting.
    AStyle = feladva.isValid() && !feladva.isNull() ? FZold : FPiros;
}

void TfrmNavGyartaskoziFelhasznalas::on_cxTablaBontas_toggled(bool Be)
{
    for (QDoubleSpinBox* e : {ceMeretL, ceMeretM, ceMeretS})
        e->setEnabled(Be);
}

void TfrmNavGyartaskoziFelhasznalas::on_eVonalkod_textChanged(const QString& s)
{
    if (s != s.toUpper()) {
        const int p = eVonalkod->cursorPosition();
        // setText raises textChanged again, and that nested call, now with upper-case text, does
        // the evaluation. The return below keeps the outer call from evaluating a second time. The
        // cursor is put back because setText moves it to the end, which would disturb typing in
        // the middle of a code.
        eVonalkod->setText(s.toUpper());
        eVonalkod->setCursorPosition(p);
        return;
    }
    VonalkodKiertekeles();
}

void TfrmNavGyartaskoziFelhasznalas::on_eMertekegyseg_textChanged(const QString& Me)
{
    const bool tabla = Me.toUpper() == QLatin1String("T");
    // The box is unticked before it is disabled, so that its toggled handler locks the size fields
    // too. A size typed earlier stays in its field but is not stored, because RendbenClick looks
    // at the box first.
    if (!tabla)
        cxTablaBontas->setChecked(false);
    cxTablaBontas->setEnabled(tabla);
}

void TfrmNavGyartaskoziFelhasznalas::on_cxButton1_clicked()
{
    // The label belongs to the current row of the dataset behind the grid, and an empty list has
    // none.
    if (qNavGyartaskozi->Active() && !qNavGyartaskozi->IsEmpty())
        NavGyartaskozi::CimkeNyomtatas(qNavGyartaskozi->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                       cxElonezettel->isChecked());
}

void TfrmNavGyartaskoziFelhasznalas::on_cxButton2_clicked()
{
    if (NavCimke::CimkeNyomtatoBeallitas())
        TervixShowMessage(L("Cimkenyomtató sikeresen beállítva!"));
}

TfrmNavGyartaskoziFelhasznalas::~TfrmNavGyartaskoziFelhasznalas()
{
    fKodok.clear();
    // Destructors are noexcept by default, so an exception leaving this one would end the program;
    // a failed drop is only logged.
    try {
        Conn()->ExecSQL(QStringLiteral("drop table if exists ") + Tabla(tempGyartaskozi));
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("TfrmNavGyartaskoziFelhasznalas.FormDestroy: ") + e.Message());
    }
    Naploz(QStringLiteral("TfrmNavGyartaskoziFelhasznalas.FormDestroy"));
}

// Prepares the form for one job bag and must be called before it is shown. The user code ends up
// in x_ins_user of the new rows, the name in CreatorName by way of eRogzitoNeve.
void TfrmNavGyartaskoziFelhasznalas::Megnyitas(const QString& Taskaszam, const QString& Cim, int UserKod,
                                               const QString& UserNev)
{
    fUserKod = UserKod;
    fUserNev = UserNev;
    qNavGyartaskozi->Close();
    qNavGyartaskozi->ParamByName(QStringLiteral("taskaszam"))->SetAsString(Taskaszam);
    qNavGyartaskozi->Open();
    // Until this is set VonalkodKiertekeles returns at once, so changes to the code field before
    // the job bag is loaded have no effect.
    FRogzites = true;
    eTaskaszam->setText(Taskaszam);
    eTaskaCim->setText(Cim);
    // Today is the one date for which RendbenClick asks no confirmation.
    deKonyvelesiDatum->setDate(QDate::currentDate());
    eRogzitoNeve->setText(UserNev);
}

void TfrmNavGyartaskoziFelhasznalas::Jelzes(QWidget* Mezo, bool Hibas)
{
    // An empty style sheet gives the field back its normal look.
    Mezo->setStyleSheet(Hibas ? QStringLiteral("background-color: rgb(253, 225, 225);") : QString());
}

QString TfrmNavGyartaskoziFelhasznalas::Adagszam() const { return NavGyartaskozi::Bontas(eVonalkod->text()).Adagszam; }

double TfrmNavGyartaskoziFelhasznalas::Keszlet() const { return FKeszlet; }

void TfrmNavGyartaskoziFelhasznalas::AllapotKiiras(const QString& Szoveg)
{
    QString c = L("Gyártásközi felhasználás rögzítése");
    if (!Szoveg.isEmpty()) {
        c += QStringLiteral(" (") + Szoveg + QLatin1Char(')');
        Naploz(Szoveg);
    }
    setWindowTitle(c);
    // Lets the new title be painted before the caller goes on to a stock query on the same thread.
    QApplication::processEvents();
}

void TfrmNavGyartaskoziFelhasznalas::KeszletEllenorzes()
{
    // With 6, 3 and 2 entered the need is 11, so a stock of 10 turns the field red. The mark
    // appears only for a code with a batch and merely warns; RendbenClick asks NAV again and does
    // stop.
    const double kell = ceHasznos->value() + ceLeeses->value() + ceSelejt->value();
    Jelzes(eGYARTOKeszlet, !Adagszam().isEmpty() && FKeszlet < kell);
}

// Applies the rules of NavGyartaskozi::Kiertekeles to the already loaded item list and, for a
// usable code, fills the item fields and asks NAV for the stock. It runs on each change of the
// code as well as from the button.
void TfrmNavGyartaskoziFelhasznalas::VonalkodKiertekeles()
{
    if (!FRogzites)
        return;
    const NavGyartaskozi::TVonalkod v = NavGyartaskozi::Bontas(eVonalkod->text());
    // While a code is being typed its first characters arrive here too; they are only marked, with
    // no search and no NAV call.
    if (v.Cikkszam.size() < minLen_No) {
        Jelzes(eMegnevezes, true);
        eMegnevezes->setText(L("A vonalkód legalább %1 karakter").arg(minLen_No));
        return;
    }
    AllapotKiiras(L("Vonalkódkeresés: '%1' (Adagszám: '%2')").arg(v.Cikkszam, v.Adagszam));
    // Shows an error in the name field, the window title and the log. Keszlet marks the stock
    // field as well and is used for the batch errors.
    const auto hiba = [this](const QString& Uzenet, bool Keszlet) {
        Jelzes(eMegnevezes, true);
        if (Keszlet)
            Jelzes(eGYARTOKeszlet, true);
        eMegnevezes->setText(Uzenet);
        AllapotKiiras(Uzenet);
    };
    // The search leaves its result in the dataset's cursor, from which the fields below are read.
    // The current row is tried first, so scanning the same item again needs no walk through the
    // list.
    bool talalt = !qNavCikkLookup->IsEmpty()
                  && qNavCikkLookup->FieldByName(QStringLiteral("No"))->AsString().compare(v.Cikkszam, Qt::CaseInsensitive) == 0;
    if (!talalt)
        for (qNavCikkLookup->First(); !qNavCikkLookup->Eof(); qNavCikkLookup->Next())
            if (qNavCikkLookup->FieldByName(QStringLiteral("No"))->AsString().compare(v.Cikkszam, Qt::CaseInsensitive) == 0) {
                talalt = true;
                // Leaving before Next() keeps the cursor on the item that was found.
                break;
            }
    // talalt is tested first because after an unsuccessful walk the cursor stands on no matching
    // item.
    const bool adagos =
        talalt && qNavCikkLookup->FieldByName(QStringLiteral("ItemTrackingCode"))->AsString().toUpper() == QLatin1String("ADAG");
    if (!talalt)
        hiba(L("Ismeretlen vonalkód"), false);
    else if (!adagos && !v.Adagszam.isEmpty())
        hiba(L("Ehhez a cikkhez nem tartozhat adagszám, de a vonalkódban szerepel!"), true);
    else if (adagos && v.Adagszam.isEmpty())
        hiba(L("Ehhez a cikkhez adagszám megadása szükséges!"), true);
    else {
        Jelzes(eMegnevezes, false);
        eMegnevezes->setText(qNavCikkLookup->FieldByName(QStringLiteral("Description"))->AsString());
        eCikkszam->setText(qNavCikkLookup->FieldByName(QStringLiteral("No"))->AsString());
        eCikkszam2->setText(qNavCikkLookup->FieldByName(QStringLiteral("No2"))->AsString());
        // Setting the unit triggers on_eMertekegyseg_textChanged, which allows or forbids the
        // broken sheet entry for this item.
        eMertekegyseg->setText(qNavCikkLookup->FieldByName(QStringLiteral("BaseUnitofMeasure"))->AsString());
        fUnitAmount = qNavCikkLookup->FieldByName(QStringLiteral("UnitCost"))->AsFloat();
        AllapotKiiras(L("Készletlekérdezés..."));
        double q = 0, q2 = 0;
        QString adag;
        if (NavCikkek::ifTervixNav_GetItemQuantity(eCikkszam->text(), v.Adagszam, L("GYÁRTÓ"), q, q2, adag)) {
            FKeszlet = q;
            eGYARTOKeszlet->setText(FormatFloat(QStringLiteral(",0.00"), q));
        } else {
            // If the query fails the stock counts as 0 and its field is blank, so with a batch in
            // the code any quantity entered turns the field red.
            FKeszlet = 0;
            eGYARTOKeszlet->clear();
        }
        AllapotKiiras(L("Talált készlet: ") + eGYARTOKeszlet->text());
        Jelzes(eGYARTOKeszlet, false);
        KeszletEllenorzes();
    }
    // An empty text restores the plain title and is not logged.
    AllapotKiiras(QString());
    Naploz(L("  Találat: %1").arg(eMegnevezes->text()));
}

// Puts one quantity into the temporary table as a row of the given kind; navgyartaskozi is not
// touched until Feladas. It takes item, unit and price from the form fields, and false means that
// the row was removed again.
bool TfrmNavGyartaskoziFelhasznalas::UjSor(const QString& Jogcim, int Entrytype, const QDate& Datum, double Mennyiseg)
{
    const bool tort = Jogcim == QLatin1String("L") || Jogcim == QLatin1String("M") || Jogcim == QLatin1String("S");
    // A broken sheet is booked under its own item number: from "1234-A" kind L makes "1234-L".
    // Name, unit and unit price remain those of the scanned item.
    const QString cikk = tort ? NavGyartaskozi::TorttablaCikkszam(eCikkszam->text(), Jogcim.at(0)) : eCikkszam->text();
    const QString adag = Adagszam();
    // Bar is rebuilt in the form Bontas reads, for example "1234-L;77", because the label printing
    // later takes the batch out of it.
    const QString bar = adag.isEmpty() ? cikk : cikk + QLatin1Char(';') + adag;
    // A provisional number, counted on even when the insert fails, so it is not used twice in one
    // form. The final kod is given when the row is copied to navgyartaskozi.
    const int kod = ++FSorok;
    const QString hely = cbNAVRaktar->currentData().toString().isEmpty() ? L("GYÁRTÓ") : cbNAVRaktar->currentData().toString();
    try {
        // The values must follow the order of the column list: x_ins_date is filled by the server,
        // so $15 is the user and $16 the store. Amount is quantity times unit price, for example
        // 12.5 at 4 gives 50.
        Conn()->ExecSQL(QStringLiteral("insert into ") + Tabla(tempGyartaskozi)
                            + QStringLiteral(" (kod, JobNo, Entrytype, PostingDate, ItemNo, Description, Quantity, "
                                             "UnitofMeasure, UnitAmount, Amount, Bar, CreatorName, CostCenter, jogcim, "
                                             "x_ins_date, x_ins_user, locationcode) values ($1, $2, $3, $4, $5, $6, $7, "
                                             "$8, $9, $10, $11, $12, $13, $14, current_timestamp, $15, $16)"),
                        {kod, eTaskaszam->text(), Entrytype, Datum, cikk, eMegnevezes->text(), Mennyiseg,
                         eMertekegyseg->text(), fUnitAmount, Mennyiseg * fUnitAmount, bar, eRogzitoNeve->text(),
                         lcKoltseghely->currentData().toString(), Jogcim, fUserKod, hely});
        Naploz(QStringLiteral("TfrmNavGyartaskoziFelhasznalas.UjSor(Jogcim: %1; Mennyiseg: %2; const aEntrytype: %3): %4")
                   .arg(Jogcim, FormatFloat(QStringLiteral(",0.00"), Mennyiseg))
                   .arg(Entrytype)
                   .arg(kod));
        Conn()->ExecSQL(QStringLiteral("update ") + Tabla(tempGyartaskozi)
                            + QStringLiteral(" set LineNo = kod, DocumentNo = cast(kod as varchar) where kod = $1"),
                        {kod});
        return true;
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("TfrmNavGyartaskoziFelhasznalas.UjSor: ") + e.Message());
        // The insert and the update are separate statements, so the row may already exist when the
        // second one fails. It is deleted here so that it does not show up in the confirmation.
        Conn()->ExecSQL(QStringLiteral("delete from ") + Tabla(tempGyartaskozi) + QStringLiteral(" where kod = $1"), {kod});
        return false;
    }
}

// Asks the user to accept the rows before anything permanent is written. False means that the
// temporary table has been emptied, so the next attempt builds its rows anew.
bool TfrmNavGyartaskoziFelhasznalas::FeladasMegerositese()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select JobNo, Quantity, UnitofMeasure, ") + JogcimNevSql("jogcim")
                     + QStringLiteral(" as JogCimNev, ItemNo, Bar from ") + Tabla(tempGyartaskozi)
                     + QStringLiteral(" where jogcim not in ('4', '5') order by jogcim, LineNo")));
    q->Open();
    bool ok = false;
    // The query leaves out brought material, so it is empty when only that was entered; the
    // quantity is then confirmed with a simple question instead of the list.
    if (!q->IsEmpty())
        ok = frmTervixSQLFuttatas::AdathalmazMutatasa(
                 QStringLiteral("gyartaskozimegerosites"), L("Gyártásközi feladás megerősítése"), q.get(), this,
                 width() + 50, height() - 100, true, L("Részletek"), L("Info"), {}, {}, {}, {}, {}, {}, false, QString(), {})
             == mrOk;
    else if (ceMaradek->value() != 0)
        ok = TervixQuestion(L("Csak %1 NM Hozott anyagot kíván rögzíteni?").arg(FormatFloat(QStringLiteral(",0.00"), ceMaradek->value())));
    else
        TervixShowMessage(L("Nem adott meg mennyiséget!"));
    if (!ok) {
        fKodok.clear();
        // Without this the refused rows would be stored together with those of the next attempt.
        Conn()->ExecSQL(QStringLiteral("delete from ") + Tabla(tempGyartaskozi));
    }
    return ok;
}

// Stores the confirmed rows, sends the unsent rows of the job bag and reports the outcome for
// each. Storing and sending are separate steps: a row NAV does not take remains in navgyartaskozi.
// The result is true only when nothing is left to send.
bool TfrmNavGyartaskoziFelhasznalas::Feladas()
{
    fKodok.clear();
    QString osszegzes = L("Navision feladás:\r");
    struct TSor {
        int Kod;
        QString Szoveg;
    };
    QList<TSor> kuldendo;
    bool eredmeny = false;
    try {
        // The rows stored all together; the temporary table is emptied with
        // them, so a second "Rendben" never stores them again.
        {
            // The transaction has its own block, so it is over before the sending starts and a
            // failed sending cannot undo the stored rows.
            TPgTransaction tr(Conn());
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
                nullptr, QStringLiteral("select kod, jogcim from ") + Tabla(tempGyartaskozi)
                             + QStringLiteral(" order by jogcim, LineNo")));
            q->Open();
            bool elsoCimke = false;
            for (; !q->Eof(); q->Next()) {
                const QString jogcim = q->FieldByName(QStringLiteral("jogcim"))->AsString();
                // kod is not in the column list, so navgyartaskozi supplies its own and hands it
                // back. The provisional number only selects the source row.
                const int k = Conn()->QueryValue(
                    QStringLiteral("insert into navgyartaskozi (locationcode, JobNo, Entrytype, PostingDate, ItemNo, "
                                   "Description, Quantity, UnitofMeasure, UnitAmount, Amount, Bar, CreatorName, CostCenter, "
                                   "jogcim, x_ins_date, x_ins_user) select locationcode, JobNo, Entrytype, PostingDate, "
                                   "ItemNo, Description, Quantity, UnitofMeasure, UnitAmount, Amount, Bar, CreatorName, "
                                   "CostCenter, jogcim, x_ins_date, x_ins_user from ")
                        + Tabla(tempGyartaskozi) + QStringLiteral(" where kod = $1 returning kod"),
                    {q->FieldByName(QStringLiteral("kod"))->AsInteger()}).toInt();
                // LineNo and DocumentNo are not copied because they held the provisional number,
                // which starts again in each form; here they take the final kod.
                Conn()->ExecSQL(QStringLiteral("update navgyartaskozi set LineNo = kod, DocumentNo = cast(kod as varchar) "
                                               "where kod = $1"),
                                {k});
                if (k <= 0)
                    continue;
                const bool tort = jogcim == QLatin1String("L") || jogcim == QLatin1String("M") || jogcim == QLatin1String("S");
                // Kinds 1, 2 and 3 share one item and batch, so the first of them gets the only
                // label, while each broken sheet has its own item number and label. Rows of kinds
                // 1, 3, 5 and L lead to labels for 1 and L.
                if (tort || (!elsoCimke && (jogcim == QLatin1String("1") || jogcim == QLatin1String("2")
                                            || jogcim == QLatin1String("3")))) {
                    fKodok << k;
                    elsoCimke = elsoCimke || !tort;
                }
            }
            Conn()->ExecSQL(QStringLiteral("delete from ") + Tabla(tempGyartaskozi));
            tr.Commit();
        }
        // What goes in this pack: the new rows and any an earlier sending left.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select kod, Quantity, UnitofMeasure, ") + JogcimNevSql("jogcim")
                         + QStringLiteral(" as JogCimNev, Bar, Description from navgyartaskozi where JobNo = :taskaszam "
                                          "and x_if_date is null and jogcim in ('1','2','3','L','M','S') "
                                          "order by jogcim, LineNo")));
        q->ParamByName(QStringLiteral("taskaszam"))->SetAsString(eTaskaszam->text());
        q->Open();
        for (; !q->Eof(); q->Next())
            kuldendo << TSor{q->FieldByName(QStringLiteral("kod"))->AsInteger(),
                             QStringLiteral("%1 %2 [%3] (%4) %5")
                                 .arg(Szam(q->FieldByName(QStringLiteral("Quantity"))->AsFloat()),
                                      q->FieldByName(QStringLiteral("UnitofMeasure"))->AsString(),
                                      q->FieldByName(QStringLiteral("JogCimNev"))->AsString(),
                                      q->FieldByName(QStringLiteral("Bar"))->AsString(),
                                      q->FieldByName(QStringLiteral("Description"))->AsString())};
        // The empty list asks for every unsent row of the job bag, not just those stored above.
        const NavFeladasok::TMozgasKuldes m = NavFeladasok::GyartaskoziKuldes(eTaskaszam->text(), {}, this, true);
        for (const TSor& s : kuldendo) {
            // The sending returns only totals, so the outcome of each row is read back from its
            // x_if_date.
            const bool ok = Conn()->QueryValue(QStringLiteral("select x_if_date is not null from navgyartaskozi where kod = $1"),
                                               {s.Kod}).toBool();
            osszegzes += (ok ? L("\rSikeres feladás: ") : L("\rHIBÁS feladás: ")) + s.Szoveg;
        }
        // If NAV took two of three rows, Hatra is 1 and the result false. The form then stays
        // open, with the rows already stored.
        eredmeny = m.Hatra == 0;
        // When nothing was sent or posted, as with brought material alone and no older rows
        // waiting, the summary says nothing about posting.
        if (m.Elkuldve > 0 || m.Konyvelve)
            osszegzes += m.Konyvelve ? L("\r\rSikeres könyvelés") : L("\r\rFenti feladások után a könyvelés nem sikerült!");
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("TfrmNavGyartaskoziFelhasznalas.Feladas: ") + e.Message());
        qNavGyartaskozi->Close();
        qNavGyartaskozi->Open();
        return false;
    }
    // Reopening brings the new rows and their sent state into the grid, and RendbenClick looks for
    // repeated items in this same dataset.
    qNavGyartaskozi->Close();
    qNavGyartaskozi->Open();
    // Labels are offered even when some rows failed to go, since they are printed from the stored
    // rows.
    if (TervixQuestion(osszegzes + L("\r\rIndulhat a cimkenyomtatás?"), -1, this, false, FigyelmeztetoIkon))
        CimkeNyomtatasListara();
    return eredmeny;
}

void TfrmNavGyartaskoziFelhasznalas::CimkeNyomtatasListara()
{
    // The list holds only rows stored by the last Feladas, so older rows sent along with them get
    // no label here.
    for (int k : fKodok)
        NavGyartaskozi::CimkeNyomtatas(k, cxElonezettel->isChecked());
}

// Checks the entries, builds the rows and has them confirmed and sent. Any check that fails, and
// any question answered with no, returns with the form open and the entries still in place.
void TfrmNavGyartaskoziFelhasznalas::RendbenClick()
{
    // The form may close only through the mrOk at the end.
    SetModalResult(mrNone);
    const double hasznos = ceHasznos->value(), leeses = ceLeeses->value(), selejt = ceSelejt->value(),
                 hozott = ceMaradek->value();
    // The broken sheet sizes are not considered: they accompany one of these four quantities and
    // cannot be recorded alone.
    if (hasznos == 0 && leeses == 0 && selejt == 0 && hozott == 0) {
        TervixShowMessage(L("Nem adott meg elszámolandó mennyiséget!"));
        return;
    }
    if (lcKoltseghely->currentData().toString().isEmpty()) {
        TervixShowMessage(L("Nem adott meg költséghelyet!"));
        return;
    }
    const QDate datum = deKonyvelesiDatum->date();
    // A date other than today is allowed but has to be confirmed.
    if (datum > QDate::currentDate()
        && !TervixQuestion(L("Jövőbeli könyvelési dátumot állított be, ennek ellenére folytatja?")))
        return;
    if (datum < QDate::currentDate()
        && !TervixQuestion(L("Múltbéli könyvelési dátumot állított be, ennek ellenére folytatja?")))
        return;
    double keszlet = 0, masod = 0;
    QString adag;
    // The stock is asked from NAV again instead of using FKeszlet, as it may have changed since
    // the scan.
    if (!NavCikkek::ifTervixNav_GetItemQuantity(eCikkszam->text(), Adagszam(), L("GYÁRTÓ"), keszlet, masod, adag)) {
        TervixErrorMessage(L("A keresett cikkszám készletlekérdezése során hiba lépett fel!"));
        return;
    }
    const double osszes = hasznos + leeses + selejt;
    // Brought material is not part of the total. A need equal to the stock passes: 10 of 10 is
    // accepted, 11 of 10 is refused.
    if (keszlet < osszes) {
        const QString me = eMertekegyseg->text();
        TervixErrorMessage(L("A rögzítendő összes mennyiség\r%1 %2\rNincs készleten!\r\rKészletmennyiség a GYÁRTÓ "
                             "raktárban: %3 %4")
                               .arg(FormatFloat(QStringLiteral(",0.00"), osszes), me,
                                    FormatFloat(QStringLiteral(",0.00"), keszlet), me));
        return;
    }
    bool volt = false;
    // Looks for the item among the rows already recorded for the job bag, regardless of case. A
    // repeated item is permitted, so this only asks.
    for (qNavGyartaskozi->First(); !volt && !qNavGyartaskozi->Eof(); qNavGyartaskozi->Next())
        if (qNavGyartaskozi->FieldByName(QStringLiteral("ItemNo"))->AsString().compare(eCikkszam->text(), Qt::CaseInsensitive) == 0)
            volt = true;
    if (volt && !TervixQuestion(L("Ilyen cikket már rögzített ehhez a táskához!\rEnnek ellenére folytatja a rögzítést?")))
        return;
    try {
        const struct {
            QDoubleSpinBox* Mezo;
            const char* Jogcim;
            const char* Hiba;
        } sorok[] = {{ceHasznos, "1", "Hasznos mennyiség rögzítése sikertelen"},
                     {ceLeeses, "2", "Leesés mennyiség rögzítése sikertelen"},
                     {ceSelejt, "3", "Selejt mennyiség rögzítése sikertelen"},
                     {ceMaradek, "5", "Hozott anyag mennyiség rögzítése sikertelen"}};
        // A zero quantity makes no row. The first row that fails throws its own message and ends
        // the saving before the confirmation.
        for (const auto& s : sorok)
            if (s.Mezo->value() != 0 && !UjSor(QString::fromLatin1(s.Jogcim), 0, datum, s.Mezo->value()))
                throw Exception(L(s.Hiba));
        // The box must be enabled as well as ticked, so sizes count only for an item whose unit is
        // "T". These rows get Entrytype 3, the four kinds above 0.
        if (cxTablaBontas->isEnabled() && cxTablaBontas->isChecked()) {
            const struct {
                QDoubleSpinBox* Mezo;
                const char* Jogcim;
            } tortek[] = {{ceMeretL, "L"}, {ceMeretM, "M"}, {ceMeretS, "S"}};
            for (const auto& t : tortek)
                if (t.Mezo->value() != 0 && !UjSor(QString::fromLatin1(t.Jogcim), 3, datum, t.Mezo->value()))
                    throw Exception(L("Tört tábla \"%1\" méret rögzítése sikertelen").arg(QString::fromLatin1(t.Jogcim)));
        }
        if (!FeladasMegerositese())
            return;
        // On false the temporary table may already be empty and the rows stored; what NAV has not
        // taken waits for a later sending.
        if (!Feladas())
            return;
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
        return;
    }
    SetModalResult(mrOk);
}

namespace NAV_JobMovementForm {

// Opens the form for one job bag. True means that the rows were stored and none was left unsent;
// false does not prove that nothing was stored, because a partial sending also keeps the form from
// ending with mrOk.
bool UjGyartaskoziFelhasznalas(const QString& Taskaszam, int UserKod, const QString& UserNev)
{
    Naploz(QStringLiteral("UjGyartaskoziFelhasznalas: %1 (%2 - %3)").arg(Taskaszam).arg(UserKod).arg(UserNev));
    QVariant cim;
    TervixQuery::GetSQLValue(QStringLiteral("select cim from taska where taskaszam = :tsz"), {QStringLiteral("tsz")},
                             {Taskaszam}, QStringLiteral("cim"), cim);
    // The existence of the job bag is asked separately, since an empty title alone does not show
    // that it is missing.
    if (!TervixQuery::SQLHasRows(QStringLiteral("select 1 from taska where taskaszam = :tsz"), {QStringLiteral("tsz")},
                                 {Taskaszam})) {
        TervixShowMessage(L("A keresett táska (%1) nem található!").arg(Taskaszam));
        return false;
    }
    std::unique_ptr<TfrmNavGyartaskoziFelhasznalas, TFormDeleter> f(CreateForm<TfrmNavGyartaskoziFelhasznalas>(nullptr));
    // The constructor has already opened the item list, so it can be tested before the form is
    // shown; without items no code could be recognised.
    if (f->qNavCikkLookup->IsEmpty()) {
        TervixShowMessage(L("A cikktörzs üres!"));
        return false;
    }
    f->Megnyitas(Taskaszam, cim.toString(), UserKod, UserNev);
    return f->ShowModal() == mrOk;
}

}  // namespace NAV_JobMovementForm
