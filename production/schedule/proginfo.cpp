/*
 * Shows the scheduled items of one job bag as a list and on a timeline, with the calculated
 * operations on request and two ways back to the schedule grid. The SQL query is the shared state:
 * the list shows it, its cursor is the current item, and EsemenyekToltese copies its rows into the
 * timeline. FEroforrasMezo and FFeliratMezo decide whether events are grouped by job part or by
 * machine; SetTagosra and SetGepesre set them together with the rows, then reload. Megnyitas comes
 * before the dialog is shown, since it sets the job bag and opens the query.
 */
#include "production/schedule/proginfo.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "production/schedule/idovonal.h"
#include "production/schedule/progfo.h"
#include "production/schedule/tervixintervalgrid.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSplitter>

#include <cmath>

namespace {

QString PiL(const char* s) { return QString::fromUtf8(s); }

QString PiTr(const char* s) { return TervixCommonTools::CrossTrans(QString::fromUtf8(s)); }

// The items of the job bag with the colour, the job part's colours and the
// machine's name; done items grey with a "*" before the machine.
const char* const ProgInfoSQL =
    "select\n"
    "cast((case when termel.ok then '10921638' else termel.szin end) as varchar(12)) as szin, tag.szin1 as tagszin1, "
    "tag.szin2,\n"
    "termel.*, cast((case when termel.ok then '*' else '' end) || program.nev as varchar(30)) as gepnev\n"
    ",0 as eventtype\n"
    ",0 as options\n"
    ",(termel.idopont + $interval$) as finish\n"
    "from termel\n"
    "inner join program on program.kod = termel.gep\n"
    "left join tag on tag.kod=termel.tag\n"
    "where termel.x_aktiv=true and termel.taska = :szam\n"
    "order by termel.idopont, termel.gep";

// The second half gives the product's own operations, recognised by tagnev. Their ids are negated
// so that they do not meet the positive id of a part's operation. UNION drops equal rows, and the
// id keeps operations apart that are otherwise alike.
const char* const ProgInfoKtgSQL =
    "select  cast('''' as varchar(50)) as tagnev, tag.kod as kod, cast(tag.megj as varchar(50)) as megj, tag.tipus,\n"
    "tagktg.nev, tagktg.mennyiseg, tagktg.me, ktg.beigido, ktg.gyartasido, tagktg.muvelet, tagktg.id  from tag\n"
    "inner join tagktg on tag.kod=tagktg.kod\n"
    "left join ktg on ktg.kod=tagktg.ktg\n"
    "where tag.munka=:kod and tagktg.taskan=true\n"
    "union\n"
    "select cast('Termék' as varchar(50)) as tagnev,0 as kod, cast('''' as varchar(50)) as megj, -1,\n"
    "munkaktg.nev, munkaktg.mennyiseg, munkaktg.me, ktg.beigido, ktg.gyartasido, munkaktg.muvelet, "
    "(munkaktg.id * -1) as id\n"
    " from munkaktg\n"
    "left join ktg on ktg.kod=munkaktg.ktg\n"
    "where munkaktg.kod=:kod and munkaktg.taskan=true";

// Every "$interval$", in any case, as the planned length in minutes.
QString IntervalCsere(QString Sql)
{
    // A hossza_perc of 90 becomes '90 minute'::interval, so finish lies an hour and a half after
    // idopont. Text without the placeholder comes back unchanged, so Megnyitas can run this on an
    // SQL it has already converted.
    return Sql.replace(QStringLiteral("$interval$"), QStringLiteral("((termel.hossza_perc||' minute')::interval)"),
                       Qt::CaseInsensitive);
}

}  // namespace

namespace ProgInfo {

void ProgInfoMegjelenites(int Szam, TTervixIntervalGrid* Grid)
{
    std::unique_ptr<TProgInfoForm> f(CreateForm<TProgInfoForm>(nullptr));
    // Megnyitas tells the user itself when the job bag has no items, so nothing more is shown
    // here.
    if (!f->Megnyitas(Szam, Grid))
        return;
    f->ShowModal();
}

}  // namespace ProgInfo

TProgInfoForm::TProgInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsTaska = new TDataSource(this);
    dsTaska->setObjectName(QStringLiteral("dsTaska"));
    setupUi(this);

    SQL = CreateTervixQuery(this, PiL(ProgInfoSQL));
    SQL->setObjectName(QStringLiteral("SQL"));
    SQLSource = new TDataSource(this);
    SQLSource->SetDataSet(SQL);

    TagSQL = CreateTervixQuery(this, PiL("select tag.*, tagtip.nev as tipnev\n from tag\n"
                                         "left join tagtip on tagtip.kod=tag.tipus\n where tag.munka=:munkakod"));
    TagSQL->setObjectName(QStringLiteral("TagSQL"));
    // The table's own tipusnev column gives way to the calculated caption.
    const QStringList kihagy{QStringLiteral("tipusnev")};
    TervixQuery::CreateFieldsFromSQL(TagSQL, TagSQL, TagSQL->SQL()->Text(), &kihagy);
    TagSQL->AddCalcField(QStringLiteral("tipusnev"), DefaultFieldClass(ftString), 50);
    TagSQL->OnCalcFields = [](TDataSet* D) { D->FieldByName(QStringLiteral("tipusnev"))->SetAsString(TagLeiras(D)); };

    Gepek = CreateTervixQuery(this, PiL("select * from program order by prior"));
    Gepek->setObjectName(QStringLiteral("Gepek"));

    ktgsql = CreateTervixQuery(this, PiL(ProgInfoKtgSQL));
    ktgsql->setObjectName(QStringLiteral("ktgsql"));
    ktgsql->AddAllFields();
    ktgsql->AddCalcField(QStringLiteral("tipusnev"), DefaultFieldClass(ftString), 50);
    ktgsql->AddCalcField(QStringLiteral("ido"), DefaultFieldClass(ftFloat), 0);
    ktgsql->OnCalcFields = [](TDataSet* D) {
        QString t;
        // Product rows are found by the word that ProgInfoKtgSQL writes into tagnev. It is
        // compared untranslated, so both places must keep the same spelling.
        if (D->FieldByName(QStringLiteral("tagnev"))->AsString() == PiL("Termék"))
            t = PiL("Termék");
        else if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(D, t);
        else
            t = D->FieldByName(QStringLiteral("megj"))->AsString();
        D->FieldByName(QStringLiteral("tipusnev"))->SetAsString(t);
        D->FieldByName(QStringLiteral("ido"))
            ->SetAsFloat(MuveletIdo(D->FieldByName(QStringLiteral("beigido"))->AsFloat(),
                                    D->FieldByName(QStringLiteral("gyartasido"))->AsFloat(),
                                    D->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()));
    };
    ktgsql->SetFilter(QStringLiteral("muvelet in (1, 2, 3, 8)"));
    ktgsql->SetFiltered(true);
    ktgSource = new TDataSource(this);
    ktgSource->SetDataSet(ktgsql);

    Taska = TervixTaskaData::UresTaskaData(this);
    dsTaska->SetDataSet(Taska);
    for (TcxDateEdit* d : std::initializer_list<TcxDateEdit*>{deAnyagle, deSzallitas, deImphatarido, deNyomasd})
        d->SetReadOnly(true);

    // The item list.
    const TGridColumns tvTetelekOszlopok = {
        {"idopont", "Dátum", {}, 0, true, false, "yyyy.mm.dd. hh:nn"}, {"gepnev", "Gép"},  {"hossza_perc", "Terv.idő"}, {"hints", "Megjegyzés"},
        {"ok", "Állapot"},    {"fordulat", "Fordulat"}, {"tagszin1", "E."}, {"szin2", "H."},
        {"kod", "kod", {}, 0, false},
    };
    tvTetelek = CreateGridView(cxGrid1, QStringLiteral("tvTetelek"), SQLSource, tvTetelekOszlopok,
                               {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col_")});
    kxdevextools::SetGridViewReadOnly(tvTetelek);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);

    // The calculated operations.
    const TGridColumns tvTagokOszlopok = {
        {"tipusnev", "Tag"}, {"nev", "Művelet"}, {"mennyiseg", "Mennyiség", {}, 0, true, false, "0.00"}, {"ido", "Idő"}};
    tvTagok = CreateGridView(cxGrid2, QStringLiteral("tvTagok"), ktgSource, tvTagokOszlopok,
                             {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col_")});
    kxdevextools::SetGridViewReadOnly(tvTagok);
    tvTagok->OptionsSelection.MultiSelect = true;
    pnlTagok->setVisible(false);

    // Read when the button asks, not now: szam gets its value later, in Megnyitas.
    TaskaBtn->onGetTaskaszam = [this] { return szam; };
    btnBezaras->SetModalResult(mrCancel);
    connect(cbKalkMuveletek, &QCheckBox::toggled, this, [this] { KalkMuveletekClick(); });
    connect(cbSkala, &QComboBox::currentIndexChanged, this, [this] { SkalaChange(); });
    connect(tbNagyitas, &QSlider::valueChanged, this, [this] { NagyitasChange(); });
    // Both groupings walk through SQL, so a change of the box while the query is closed is
    // ignored.
    connect(cbCsoport, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!SQL->Active())
            return;
        if (i == 0)
            SetTagosra();
        else
            SetGepesre();
    });
    connect(btnUgras, &QPushButton::clicked, this, [this] { UgrasClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { MegnezClick(); });
    tvTetelek->OnCellClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                    Qt::KeyboardModifiers, bool&) { TetelekKattintas(); };
    tvTetelek->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                       Qt::KeyboardModifiers, bool&) { TetelekKattintas(); };
    // The slider reports changes only, so its starting value is handed over here.
    Scheduler->SetMinorSzelesseg(tbNagyitas->value());
}

TProgInfoForm::~TProgInfoForm() = default;

// The note or, failing that, the type's name leads the caption; the type name "Nincs" counts as
// none. With megj "Borító", oldal 4 and colours 4 and 0 the untranslated result is "Borító 4 old.
// 4 + 0 szín".
QString TProgInfoForm::TagLeiras(TDataSet* Tag)
{
    QString s = Tag->FieldByName(QStringLiteral("megj"))->AsString();
    if (s.isEmpty()) {
        s = Tag->FieldByName(QStringLiteral("tipnev"))->AsString();
        if (s == PiTr("Nincs"))
            s.clear();
    }
    return s + u' ' + Tag->FieldByName(QStringLiteral("oldal"))->AsString() + u' ' + PiTr("old.") + u' ' +
           Tag->FieldByName(QStringLiteral("szin1"))->AsString() + QStringLiteral(" + ") +
           Tag->FieldByName(QStringLiteral("szin2"))->AsString() + u' ' + PiTr("szín");
}

// The quotient is rounded up to hundredths: Beigido 0.5, Gyartasido 1000 and Mennyiseg 3341 give
// 3.341, then 3.35, in all 3.85. A Gyartasido of 0 or less leaves Beigido alone, which also avoids
// a division by zero.
double TProgInfoForm::MuveletIdo(double Beigido, double Gyartasido, double Mennyiseg)
{
    if (Gyartasido <= 0)
        return Beigido;
    // The quotient is rounded first so that 3.34 of a binary 3.3399999 is
    // not taken up to 3.35.
    const double szazad = std::round(Mennyiseg / Gyartasido * 100.0 * 1e6) / 1e6;
    return Beigido + std::ceil(szazad) / 100.0;
}

// Returns false with the query closed when the job bag has no items; the caller then shows no
// dialog. The interval is put into the SQL before the opening, as the database could not run the
// placeholder.
bool TProgInfoForm::Megnyitas(int Szam, TTervixIntervalGrid* Grid)
{
    szam = Szam;
    SQL->SetSQLText(IntervalCsere(SQL->SQL()->Text()));
    TermGrid = Grid;
    btnUgras->setVisible(TermGrid != nullptr);
    btnMegnez->setVisible(TermGrid != nullptr);
    SQL->Close();
    SQL->ParamByName(QStringLiteral("szam"))->SetAsInteger(szam);
    // Persistent fields keep their display texts over the reopenings.
    if (!SQL->HasFields()) {
        SQL->AddAllFields();
        // Changes the shown text alone; the field's value stays in minutes.
        SQL->FieldByName(QStringLiteral("hossza_perc"))->OnGetText = [](TField* Sender, QString& Text, bool) {
            Text = kxsystools::MinutesToHHMM(Sender->AsInteger());
        };
        SQL->FieldByName(QStringLiteral("ok"))->OnGetText = [](TField* Sender, QString& Text, bool) {
            Text = Sender->AsBoolean() ? PiL("Kész") : PiL("Aktív");
        };
    }
    SQL->Open();
    if (SQL->Eof()) {
        SQL->Close();
        frmTervixMsgDialog::TervixShowMessage(PiTr("A táska nincs a programban!"));
        return false;
    }
    EsemenyekToltese();
    // The earliest item, read now because SetTagosra runs the cursor to the end of the query.
    const int elso = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    ElemKijelolese(elso);
    SetTagosra();
    // Selected again, because SetTagosra has put new rows and events into the timeline and the
    // item's row can now lie on another page.
    ElemKijelolese(elso);

    tvTetelek->ApplyBestFit();
    Taska->Betoltes(szam);
    const bool imp = Taska->FieldByName(QStringLiteral("imprimalas"))->AsBoolean();
    lImprimalas->setVisible(imp);
    deImphatarido->setVisible(imp);
    return true;
}

// Finds the current item again by its kod. With the cursor at the end, as after a full walk
// through the rows, kod is 0 and the reopened query stays on its first row. The events are built
// last from the fields set by then, so callers choose the fields first.
void TProgInfoForm::SQLUjranyitas()
{
    const int kod = SQL->Active() && !SQL->Eof() ? SQL->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    SQL->Close();
    SQL->Open();
    if (kod != 0)
        SQL->Locate(QStringLiteral("kod"), kod, {});
    EsemenyekToltese();
}

void TProgInfoForm::EsemenyekToltese()
{
    // Megnyitas calls this before SetTagosra has chosen the fields, so grouping by part is the
    // default.
    if (FEroforrasMezo.isEmpty()) {
        FEroforrasMezo = QStringLiteral("TAG");
        FFeliratMezo = QStringLiteral("gepnev");
    }
    QList<TIdovonalEsemeny> l;
    const int kod = SQL->Eof() ? 0 : SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    {
        // Keeps the list from following the walk. The cursor is put back inside this block, before
        // the controls are switched on again.
        const TDisableControls tiltas(SQL);
        for (SQL->First(); !SQL->Eof(); SQL->Next()) {
            TIdovonalEsemeny e;
            e.ID = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
            // The number must equal the ID of a row set by SetTagosra or SetGepesre; the timeline
            // draws an event without such a row in every row.
            e.ResourceID = SQL->FieldByName(FEroforrasMezo)->AsInteger();
            e.Start = SQL->FieldByName(QStringLiteral("IDOPONT"))->AsDateTime();
            e.Finish = SQL->FieldByName(QStringLiteral("finish"))->AsDateTime();
            e.Caption = SQL->FieldByName(FFeliratMezo)->AsString();
            // The query gives the colour as text, '10921638' for a done item; text that is no
            // number gives 0.
            e.LabelColor = TColor(SQL->FieldByName(QStringLiteral("SZIN"))->AsString().toLongLong());
            l << e;
        }
        if (kod != 0)
            SQL->Locate(QStringLiteral("kod"), kod, {});
        else
            SQL->First();
    }
    Scheduler->SetEsemenyek(l);
}

// A Kod that no event has matches in neither loop, so selection and position stay as they are.
void TProgInfoForm::ElemKijelolese(int Kod)
{
    if (!Scheduler->LathatoEsemenyek().contains(Kod)) {
        // Not on screen yet: the timeline first goes to the item's day.
        for (const TIdovonalEsemeny& e : Scheduler->Esemenyek())
            if (e.ID == Kod)
                Scheduler->GoToDate(DateOf(e.Start));
    }
    for (const TIdovonalEsemeny& e : Scheduler->Esemenyek()) {
        if (e.ID != Kod)
            continue;
        Scheduler->SetKijeloltEsemeny(Kod);
        // GoToDate puts the day's midnight at the left edge: at 20 pixels an hour an item at 22:00
        // starts 440 pixels to the right and may be out of view. EsemenyLathatova therefore comes
        // after it, and also turns to the page with the item's row.
        Scheduler->GoToDate(DateOf(e.Start));
        Scheduler->EsemenyLathatova(Kod);
        return;
    }
}

// The rows are the job parts that have items here, in TagSQL's order, with the product (tag 0)
// last. The fields must be set before SQLUjranyitas, which builds the events from them.
void TProgInfoForm::SetTagosra()
{
    TagSQL->Close();
    TagSQL->ParamByName(QStringLiteral("munkakod"))->SetAsInteger(TervixCommonTools::TaskaElsoMunka(szam));
    TagSQL->Open();
    QSet<int> tagok;
    for (SQL->First(); !SQL->Eof(); SQL->Next())
        tagok.insert(SQL->FieldByName(QStringLiteral("tag"))->AsInteger());
    QList<TIdovonalEroforras> r;
    for (TagSQL->First(); !TagSQL->Eof(); TagSQL->Next()) {
        const int kod = TagSQL->FieldByName(QStringLiteral("kod"))->AsInteger();
        if (tagok.contains(kod))
            r << TIdovonalEroforras{kod, TagSQL->FieldByName(QStringLiteral("tipusnev"))->AsString()};
    }
    if (tagok.contains(0))
        r << TIdovonalEroforras{0, PiL("Termék")};
    Scheduler->SetEroforrasok(r);
    FEroforrasMezo = QStringLiteral("TAG");
    FFeliratMezo = QStringLiteral("gepnev");
    SQLUjranyitas();
}

// Works like SetTagosra, by machine: rows follow the order of prior and are limited to machines
// with items here. The row already carries the machine's name, and the events show hints.
void TProgInfoForm::SetGepesre()
{
    Gepek->Close();
    Gepek->Open();
    QSet<int> gepek;
    for (SQL->First(); !SQL->Eof(); SQL->Next())
        gepek.insert(SQL->FieldByName(QStringLiteral("gep"))->AsInteger());
    QList<TIdovonalEroforras> r;
    for (Gepek->First(); !Gepek->Eof(); Gepek->Next()) {
        const int kod = Gepek->FieldByName(QStringLiteral("KOD"))->AsInteger();
        if (gepek.contains(kod))
            r << TIdovonalEroforras{kod, Gepek->FieldByName(QStringLiteral("NEV"))->AsString()};
    }
    Scheduler->SetEroforrasok(r);
    FEroforrasMezo = QStringLiteral("gep");
    FFeliratMezo = QStringLiteral("hints");
    SQLUjranyitas();
}

// The operations are read anew at each checking, with Close first so that the parameter goes into
// a closed query. Unchecking hides the panel and leaves the query open.
void TProgInfoForm::KalkMuveletekClick()
{
    if (cbKalkMuveletek->isChecked()) {
        ktgsql->Close();
        ktgsql->ParamByName(QStringLiteral("kod"))->SetAsInteger(TervixCommonTools::TaskaElsoMunka(szam));
        ktgsql->Open();
    }
    pnlTagok->setVisible(cbKalkMuveletek->isChecked());
}

void TProgInfoForm::SkalaChange()
{
    // An index of -1, a box with nothing chosen, is taken as 0 and gives days; anything above 2
    // gives months.
    const TIdovonalSkala s[] = {isNap, isHet, isHonap};
    Scheduler->SetMajorSkala(s[qBound(0, cbSkala->currentIndex(), 2)]);
}

void TProgInfoForm::NagyitasChange() { Scheduler->SetMinorSzelesseg(tbNagyitas->value()); }

void TProgInfoForm::TetelekKattintas()
{
    if (SQL->Active() && !SQL->Eof())
        ElemKijelolese(SQL->FieldByName(QStringLiteral("kod"))->AsInteger());
}

// Moves the schedule grid to the start of the current item's day; its number of days stays as it
// is.
void TProgInfoForm::UgrasClick()
{
    if (!TermGrid || !SQL->Active() || SQL->Eof())
        return;
    TermGrid->SetStartDate(DateOf(SQL->FieldByName(QStringLiteral("IDOPONT"))->AsDateTime()));
}

// Loads without the machine list and from 1000 days back, so that items of past days come too. A
// grid outside a programme view leads to no load. The dialog stays open.
void TProgInfoForm::MegnezClick()
{
    if (!TermGrid)
        return;
    if (TProgFoForm* v = ProgFo::GridProgramnezete(TermGrid))
        ProgFo::Taska_Programba_Toltese(v, szam, false, false);
}

void TProgInfoForm::DoClose(TCloseAction& action)
{
    SQL->Close();
    TTervixDevExForm::DoClose(action);
}
