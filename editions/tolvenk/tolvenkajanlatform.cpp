/*
 * Runs the quote editor, one reused modal window over a quote (Ajanlat), its versions (Munka),
 * their parts (Tag), the cost lines of both and the price lines (Joar). TolvenkAjanlatMegnyitas
 * checks the right, opens the quote, takes a record lock and then calls Betoltes, FormShow,
 * ShowModal and FormClose in that order. Moving in Munka runs VerzioValtas, which reopens what
 * belongs to the version; moving in Tag reopens that part's lines and files. Much of the work is
 * done by statements on the database, so pending edits are posted first and the version is re-read
 * afterwards, mostly through VerzioFrissites. Changes to parts and lines raise UjraszamolasKell,
 * which the F12 recalculation clears and CloseQuery asks about.
 */
#include "editions/tolvenk/tolvenkajanlatform.h"

#include "base/kxdstools.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlok.h"
#include "communication/events/autolog.h"
#include "costing/editor/kalklap.h"
#include "costing/editor/meret.h"
#include "costing/editor/munkatagok.h"
#include "costing/editor/nezetform.h"
#include "costing/editor/riportelemek.h"
#include "editions/tolvenk/tolvenkajanlattagok.h"
#include "editions/tolvenk/tolvenkbemond.h"
#include "editions/tolvenk/tolvenkchecktag.h"
#include "editions/tolvenk/tolvenkfajlok.h"
#include "editions/tolvenk/tolvenkkalkulacio.h"
#include "editions/tolvenk/tolvenkmondatok.h"
#include "editions/tolvenk/tolvenkmuvelet.h"
#include "editions/tolvenk/tolvenkpapirvalaszto.h"
#include "editions/tolvenk/tolvenksegedablakok.h"
#include "editions/tolvenk/tolvenksegedek.h"
#include "editions/tolvenk/tolvenktag2.h"
#include "editions/tolvenk/tolvenkvalasztok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "hooks/dispatchhooks.h"
#include "hooks/purchasinghooks.h"
#include "jobbag/taska.h"
#include "partners/crmlista.h"
#include "partners/partner.h"
#include "partners/partnerracs.h"
#include "partners/taskauzenetek.h"
#include "partners/ujcrm.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/editors/editors.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/ajanlattaska.h"
#include "quotes/jelzotorzs.h"
#include "quotes/letters/level.h"
#include "quotes/letters/atfedesisablonform.h"
#include "quotes/masol.h"
#include "quotes/partstat.h"
#include "quotes/pldmasol.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/register/cikkek.h"
#include "ui/frmgetvalue.h"
#include "ui/gridshelldraghelper.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QFileInfo>
#include <QMenu>
#include <QPalette>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// The source literals hold accented Hungarian letters as UTF-8, so field names, captions and
// messages all come through this one conversion.
QString Tvd(const char* s) { return QString::fromUtf8(s); }
TField* Mezo(TDataSet* d, const char* n) { return d->FieldByName(Tvd(n)); }
// The guard used before reading a row: a null pointer, a closed query and an empty result all
// count as no data.
bool VanAdat(TDataSet* d) { return d && d->Active() && !d->IsEmpty(); }
// Gives 0 when there is no row, so a caller cannot tell a stored 0 from an empty data set. Code
// that needs the difference asks VanAdat first.
int Egesz(TDataSet* d, const char* n) { return VanAdat(d) ? Mezo(d, n)->AsInteger() : 0; }
// Like Egesz, but an empty text stands for no row.
QString Szoveg(TDataSet* d, const char* n) { return VanAdat(d) ? Mezo(d, n)->AsString() : QString(); }

// Posts an edit or insert in progress and does nothing on a null, closed or browsing data set, so
// it can be called before any statement that reads the stored rows. The post runs the BeforePost
// handlers, and what they throw passes on to the caller.
void Mentes(TDataSet* d)
{
    if (d && d->Active() && (d->State() == dsEdit || d->State() == dsInsert))
        d->Post();
}

// With Tabla the query is built with a key, and with a sequence if one is given, and is told which
// table its edits go to. Without Tabla it is a plain select, and Kulcs and Sorozat are not looked
// at.
TTervixQuery* Lekerdezes(QObject* Szulo, const char* Nev, const char* Sql, const char* Tabla = nullptr,
                         const char* Kulcs = nullptr, const char* Sorozat = nullptr)
{
    TTervixQuery* q = Tabla ? CreateTervixQuery(Szulo, Tvd(Sql), true, Tvd(Kulcs), Sorozat ? Tvd(Sorozat) : QString())
                            : CreateTervixQuery(Szulo, Tvd(Sql));
    q->setObjectName(Tvd(Nev));
    if (Tabla)
        q->SetUpdatingTable(Tvd(Tabla));
    return q;
}

// Szulo owns the source, so nobody deletes it by hand.
TDataSource* Forras(QObject* Szulo, const char* Nev, TDataSet* d)
{
    auto* s = new TDataSource(Szulo);
    s->setObjectName(Tvd(Nev));
    s->SetDataSet(d);
    return s;
}

// A total as a whole number, grouped by thousands.
QString Osszeg(double X) { return TervixUtils::EzresTagoltEgesz(std::trunc(X + 0.01)); }
// The unit price to the hundredth, two decimals.
QString Egysegar(double X, double Pld)
{
    // The qualified name matters: plain Egysegar here would be this helper again, calling itself
    // without end.
    return TervixUtils::SzamFormazas(2, TolvenkVerzio::Egysegar(X, Pld));
}

// Sets both WindowText and Text, because labels draw with the first and input fields with the
// second, and the same helper serves both. With Igen false the application's own colours return
// and the bold goes, so a call undoes an earlier one.
void Piros(QWidget* W, bool Igen)
{
    QPalette p = W->palette();
    p.setColor(QPalette::WindowText, Igen ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    p.setColor(QPalette::Text, Igen ? QColor(Qt::red) : QApplication::palette().color(QPalette::Text));
    W->setPalette(p);
    QFont f = W->font();
    f.setBold(Igen);
    W->setFont(f);
}

// The single editor. A QPointer turns null by itself when the form is deleted, so
// GetTolvenkAjanlatForm then builds a new one instead of handing out a dead pointer.
QPointer<TTolvenkAjanlatForm> GForm;

}  // namespace

// Builds the form once; no quote is open yet when it ends. The steps depend on each other, so
// their order has to be kept.
TTolvenkAjanlatForm::TTolvenkAjanlatForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Comes first because the button and grid steps below hand the sources made here to combos and
    // views. setupUi must likewise run before any step that touches a widget.
    Adatkeszletek();
    setupUi(this);
    FelsoGombok();
    VerzioRacs();
    TagRacs();
    SorRacsok();
    AdatkeszletEsemenyek();
    AlsoGombok();
    // Signs the form up for the program-wide notifications, which arrive in TervixErtesites.
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TTolvenkAjanlatForm::TervixErtesites, Tvd("TervixErtesites")));
}

// The queries, their sources and the grids' styles.
void TTolvenkAjanlatForm::Adatkeszletek()
{
    // ajanlat is given its key but no sequence, while the other updatable tables below name the
    // sequence their new keys come from.
    Ajanlat = Lekerdezes(this, "Ajanlat", "select * from ajanlat where szam=:szam", "ajanlat", "szam");
    Munka = Lekerdezes(this, "Munka", "select * from munka where ajanlat=:szam order by kod", "munka", "kod",
                       "munka_kod_seq");
    Tag = Lekerdezes(this, "Tag", "select * from tag where munka=:kod order  by kod", "tag", "kod", "tag_kod_seq");
    // The subquery carries the cost type's kotelezo flag along with each line. Edits still go to
    // munkaktg alone, since that is the table named for updating; TagKtg below is built the same
    // way.
    MunkaKtg = Lekerdezes(this, "MunkaKtg",
                          "select munkaktg.*, (select ktg.kotelezo from ktg where ktg.kod=munkaktg.ktg) as kotelezo"
                          " from munkaktg where kod=:kod order by id",
                          "munkaktg", "id", "munkaktg_id_seq");
    TagKtg = Lekerdezes(this, "TagKtg",
                        "select tagktg.*, (select ktg.kotelezo from ktg where ktg.kod=tagktg.ktg) as kotelezo"
                        " from tagktg where kod=:kod order by id",
                        "tagktg", "id", "tagktg_id_seq");
    Joar = Lekerdezes(this, "Joar", "select * from joar where munka=:kod order by id", "joar", "id", "joar_id_seq");
    Nevek = Lekerdezes(this, "Nevek", "select kod, nev, beosztas from nev where partner=:partner order by nev, kod");
    // No updating table: file rows are added and deleted by statements elsewhere, and this list is
    // then refreshed.
    Fileok = Lekerdezes(this, "Fileok", "select * from fajlok where tipus='TAG' and kod=:kod order by id");
    Jelzo = Lekerdezes(this, "Jelzo", "select * from jelzo order by szam");
    // Both cost lists read ktg and differ in the flag they filter on: tag here, termek for
    // KtgMunka. A cost type with both flags set is offered in both lists.
    KtgTagos = Lekerdezes(this, "KtgTagos", "select * from ktg where tag order by nev");
    KtgMunka = Lekerdezes(this, "KtgMunka", "select * from ktg where termek order by nev");
    Taskateg = Lekerdezes(this, "dsTaskateg", "select * from taskateg order by nev");
    Gep = Lekerdezes(this, "Gep", "select * from gep where aktiv=true order by nev");
    Tagtipus = Lekerdezes(this, "Tagtipus", "select * from tagtip order by kod");
    // The rows are whole ktg rows in the order of the group's entries, so kod in this result is
    // the cost type's key and not the group's.
    KotCsopal = Lekerdezes(this, "KotCsopal",
                           "select ktg.* from kotcsopal inner join ktg on ktg.kod=kotcsopal.ktg"
                           " where kotcsopal.kod=:kod order by kotcsopal.id");
    // the good prices in their own format, quantities in the program's
    kxdstools::SetFieldFormatsOnOpen(Joar, {Tvd("ar=# ### ###"), Tvd("kiar=# ### ###")});
    kxdstools::SetFieldFormatsOnOpen(Munka, {Tvd("pld=,0.####")});
    for (TTervixQuery* q : {TagKtg, MunkaKtg})
        kxdstools::SetFieldFormatsOnOpen(q, {Tvd("mennyiseg=,0.####")});
    AjanlatSource = Forras(this, "AjanlatSource", Ajanlat);
    JelzoSource = Forras(this, "JelzoSource", Jelzo);
    MunkaSource = Forras(this, "MunkaSource", Munka);
    TagSource = Forras(this, "TagSource", Tag);
    MunkaKtgSource = Forras(this, "MunkaKtgSource", MunkaKtg);
    TagKtgSource = Forras(this, "TagKtgSource", TagKtg);
    JoarSource = Forras(this, "JoarSource", Joar);
    FileokSource = Forras(this, "FileokSource", Fileok);
    KtgTagosSource = Forras(this, "KtgTagosSource", KtgTagos);
    KtgMunkaSource = Forras(this, "KtgMunkaSource", KtgMunka);
    GepSource = Forras(this, "GepSource", Gep);
    // The list is the client data set that TolvenkAdatlap shares with the job-bag page; just the
    // source is made here.
    KilovesSource = Forras(this, "KilovesSource", TolvenkAdatlap::Kilovesnevek());
    stylePirosBold = new TcxStyle(this);
    stylePirosBold->TextColor = QColor(Qt::red);
    stylePirosBold->Font.setBold(true);
    stylePirosBold->HasFont = true;
    // Sets a background and leaves the font alone; the two bold styles also turn on HasFont for
    // their changed font.
    styleKozepKitty = new TcxStyle(this);
    styleKozepKitty->Color = QColor(255, 202, 205);
    styleSargaBold = new TcxStyle(this);
    styleSargaBold->Color = QColor(255, 255, 128);
    styleSargaBold->Font.setBold(true);
    styleSargaBold->HasFont = true;
}

// Wires the upper buttons and the two lookup combos. Most buttons run a method of the form; the
// short ones open another module's window directly.
void TTolvenkAjanlatForm::FelsoGombok()
{
    // The combo stores kod and shows nev and beosztas. Nevek is reopened for the quote's partner
    // in PartnerMegjelenites.
    cbNev->SetListSource(Forras(this, "NevekSource", Nevek));
    cbNev->SetKeyFieldNames(Tvd("kod"));
    cbNev->SetListFieldNames(Tvd("nev;beosztas"));
    connect(btnFajlok, &QPushButton::clicked, this, [this] { FajlokClick(); });
    connect(btnLevel, &QPushButton::clicked, this, [this] { LevelClick(false); });
    connect(btnGyorsLevel, &QPushButton::clicked, this, [this] { LevelClick(true); });
    connect(btnKeszlet, &QPushButton::clicked, this, [] { Cikkek::CikkekForm_Peldany()->ShowModal(); });
    connect(btnEselek, &QPushButton::clicked, this, [] { CikkKer::Cikk_Kereses(nullptr); });
    connect(btnLevelek, &QPushButton::clicked, this,
            [this] { Ajanlatlevel::AjanlatLevelekMegnyitas(Egesz(Ajanlat, "szam")); });
    connect(btnUjEsemeny, &QPushButton::clicked, this, [this] { UjEsemenyClick(); });
    // Events can come and go in the window opened here, so the button's visibility is worked out
    // again afterwards.
    connect(btnEsemenyek, &QPushButton::clicked, this, [this] {
        CrmLista::CRMEsemenyekMegnyitas(1, QString::number(Egesz(Ajanlat, "szam")));
        SetEsemenyGomb();
    });
    connect(btnUzenetKuldes, &QPushButton::clicked, this, [this] { UzenetKuldesClick(); });
    connect(btnUzenetek, &QPushButton::clicked, this,
            [this] { TaskaUzenetek::TaskaUzenetekMegnyitas(Tvd("AJ"), QString::number(Egesz(Ajanlat, "szam"))); });
    connect(btnTaska, &QPushButton::clicked, this, [this] { TaskaClick(); });
    connect(btnTaskak, &QPushButton::clicked, this, [this] { TaskakClick(); });
    connect(btnStatisztika, &QPushButton::clicked, this,
            [this] { PartStat::PartnerStatisztikaMegnyitas(Egesz(Ajanlat, "partner")); });
    connect(btnKalklap, &QPushButton::clicked, this, [this] { KalklapClick(false); });
    connect(btnKalklapNyomtatas, &QPushButton::clicked, this, [this] { KalklapClick(true); });
    connect(btnLogisztika, &QPushButton::clicked, this, [this] { LogisztikaClick(); });
    connect(btnDobozTorles, &QPushButton::clicked, this, [this] { DobozTorlesClick(); });
    // The quote is posted first so that the hook works from what is stored. The hook may be unset,
    // in which case the click has no further effect than the post.
    connect(btnAjanlatkeresek, &QPushButton::clicked, this, [this] {
        Mentes(Ajanlat);
        if (PurchasingHooks.AjanlatkeresekProc)
            PurchasingHooks.AjanlatkeresekProc(Egesz(Ajanlat, "szam"));
        // The quote is kept in edit state while the editor is open, and the post above has ended
        // that state. The same two lines follow the other posts of the quote.
        if (Ajanlat->State() == dsBrowse)
            Ajanlat->Edit();
    });
    // A label has no click signal, so the form watches its events instead; eventFilter turns a
    // left-button release into the partner selection.
    lPartner->installEventFilter(this);
    lPartner->setCursor(Qt::PointingHandCursor);
    cbMod->SetListSource(JelzoSource);
    cbMod->SetKeyFieldNames(Tvd("szam"));
    cbMod->SetListFieldNames(Tvd("nev"));
}

// The version grid can be edited in place but does not delete rows itself. Versions are deleted
// through VerzioTorles, which VerzioBillentyu and VerzioTorlesClick call after their checks.
void TTolvenkAjanlatForm::VerzioRacs()
{
    TGridColumns o;
    for (auto [m, c] : std::initializer_list<std::pair<const char*, const char*>>{
             {"verzio", "Verzió"}, {"meretx", "X"}, {"merety", "Y"}, {"meretz", "Z"}, {"pld", "Pld"},
             {"cim", "Megjegyzés"}, {"oldal", "Terj."}, {"allapot", "Állapot"}})
        o.push_back({Tvd(m), Tvd(c), QString()});
    gvVerziok = CreateGridView(gridVerziok, Tvd("gvVerziok"), MunkaSource, o, {.Editing = true, .Deleting = false});
    gvVerziok->SetColumnsCustomized(true);
    // The version number is not typed in, and allapot changes through the hand-over, approval and
    // send-back buttons.
    for (const char* m : {"verzio", "allapot"})
        gvVerziok->GetColumnByFieldName(Tvd(m))->Properties.ReadOnly = true;
}

// The part grid. The machine and kiloves columns store a code and show a name through a lookup,
// and on_gvTagok_GetContentStyle colours the cells.
void TTolvenkAjanlatForm::TagRacs()
{
    TGridColumns o;
    for (auto [m, c] : std::initializer_list<std::pair<const char*, const char*>>{
             {"tipusnev", "Típus"}, {"oldal", "Old."},     {"szin1", "E."},    {"szin2", "H."},
             {"gep", "Gép"},        {"szin12", "E2"},      {"szin22", "H2"},   {"gep2", "Gép2"},
             {"papirsuly", "g/m2"}, {"papirnev", "Papír"}, {"papirar", "Ár"},  {"vagas", "V."},
             {"vagottx", "V.x."},   {"vagotty", "V.y."},   {"kiloves", "Kilövés"}, {"maxoldal", "Íven"},
             {"jel", ""},           {"bruttokg", "Papír súly"}, {"db", "Pld"}, {"ujranyomas", "Súly számít"}})
        o.push_back({Tvd(m), Tvd(c), Tvd("gvTagok") + Tvd(m)});
    gvTagok = CreateGridView(gridTagok, Tvd("gvTagok"), TagSource, o, {.Editing = true});
    gvTagok->SetColumnsCustomized(true);
    for (auto [m, d, k, l] : {std::tuple{"gep", GepSource, "kod", "nev"}, std::tuple{"gep2", GepSource, "kod", "nev"},
                              std::tuple{"kiloves", KilovesSource, "kod", "nev"}}) {
        // The column keeps the code as its value, and the combo looks the name up in the given
        // list. Gep is opened by VerzioValtas, so the names are there once a version is shown.
        TcxGridDBColumn* c = gvTagok->GetColumnByFieldName(Tvd(m));
        c->Properties.Kind = epkLookupCombo;
        c->Properties.ListSource = d;
        c->Properties.KeyFieldNames = Tvd(k);
        c->Properties.ListFieldNames = Tvd(l);
    }
    // No typing in these three; jel, for one, is a calculated field added in VerzioValtas and not
    // a column of tag.
    for (const char* m : {"jel", "bruttokg", "ujranyomas"})
        gvTagok->GetColumnByFieldName(Tvd(m))->Properties.ReadOnly = true;
    gvTagok->OnGetContentStyle = std::bind_front(&TTolvenkAjanlatForm::on_gvTagok_GetContentStyle, this);
}

// The cost lines, the prices, the cost lists and the files.
void TTolvenkAjanlatForm::SorRacsok()
{
    // One column list for both line grids, so part lines and version lines look alike and a column
    // added here appears in both.
    const std::initializer_list<PartnerRacs::TOszlop> sorok = {{"", "db", "x"},
                                                               {"", "nev", "Megnevezés"},
                                                               {"", "jel", ""},
                                                               {"", "mennyiseg", "Mennyiség"},
                                                               {"", "ar", "Ár"},
                                                               {"", "levelre", "Lev."},
                                                               {"", "tipus", "Típus"}};
    gvMunkaKtg = PartnerRacs::Nezet(gridMunkaKtg, Tvd("gvMunkaKtg"), MunkaKtgSource, sorok);
    gvTagKtg = PartnerRacs::Nezet(gridTagKtg, Tvd("gvTagKtg"), TagKtgSource, sorok);
    gvJoar = PartnerRacs::Nezet(gridJoar, Tvd("gvJoar"), JoarSource,
                                {{"", "nev", "Megnevezés"}, {"", "ar", "Kalkulált ár"}, {"", "kiar", "Kiajánlott ár"}});
    gvJoar->OnGetContentStyle = std::bind_front(&TTolvenkAjanlatForm::on_gvJoar_GetContentStyle, this);
    for (auto [v, so] : {std::pair{gvTagKtg, TSorok::Tag}, std::pair{gvMunkaKtg, TSorok::Munka}}) {
        // A named copy taken for the lambda. It is captured by value because the handler runs long
        // after this loop has ended.
        const TSorok sorok = so;
        // A double click edits the line in its own window, as Enter does in KeyDown. Kezelve tells
        // the grid that the click has been dealt with.
        v->OnCellDblClick = [this, sorok](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                          Qt::KeyboardModifiers, bool& Kezelve) {
            SorSzerkesztes(sorok);
            Kezelve = true;
        };
    }
    gvKtgTagos = PartnerRacs::Nezet(gridKtgTagos, Tvd("gvKtgTagos"), KtgTagosSource, {{"", "nev", "Tagos költség"}});
    gvKtgMunka = PartnerRacs::Nezet(gridKtgMunka, Tvd("gvKtgMunka"), KtgMunkaSource, {{"", "nev", "Munka költség"}});
    for (auto [v, d, s] : {std::tuple{gvKtgTagos, KtgTagos, TSorok::Tag}, std::tuple{gvKtgMunka, KtgMunka, TSorok::Munka}}) {
        TDataSet* lista = d;
        const TSorok sorok = s;
        // Shows the note of the cost type under the cursor. Both lists write to the same label, so
        // it holds the note of the list last moved in.
        v->OnFocusedRecordChanged = [this, lista](TcxGridDBTableView*, int, int) {
            lMegjegyzes->setText(Szoveg(lista, "megjegyzes"));
        };
        // Adds the cost type to the current part or version, the same call that Enter makes in
        // KeyDown.
        v->OnCellDblClick = [this, lista, sorok](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                                 Qt::KeyboardModifiers, bool& Kezelve) {
            if (VanAdat(lista))
                KtgFelvesz(sorok, Mezo(lista, "kod")->AsInteger());
            Kezelve = true;
        };
    }
    gvFajlok = PartnerRacs::Nezet(gridFajlok, Tvd("gvFajlok"), FileokSource, {{"", "nev", "Leírás"}, {"", "file", "Fájl"}});
    GridShellDragHelper::AttachShellDrag(nullptr, gvFajlok->Site()->findChild<QTableView*>(), Tvd("file"), true, false,
                                         FHuzas, nullptr);
    // Set on the object already handed to the drag helper above. The data is made when it is asked
    // for, so it belongs to the file row current at that moment.
    FHuzas->DataProc = [this] { return HuzasAdat(); };
    gvFajlok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& Kezelve) {
        MegnezClick();
        Kezelve = true;
    };
}

// Ties the data sets together. A version change loads the version, a part change loads its lines
// and files, and the Before handlers keep a closed version from being changed.
void TTolvenkAjanlatForm::AdatkeszletEsemenyek()
{
    Munka->AfterScroll = [this](TDataSet*) { VerzioValtas(); };
    // The setters go on after each open, onto whichever of the two size fields the open result
    // has. Typing a size then runs MeretBeiras, which offers the new size to the parts too.
    Munka->AfterOpen = [this](TDataSet* d) {
        for (const char* n : {"meretx", "merety"})
            if (TField* f = d->FindField(Tvd(n)))
                f->OnSetText = [this, n](TField* F, const QString& Text) { MeretBeiras(F, n, Text); };
    };
    // Ties a line typed into the price grid to the current version; no other default is set here.
    Joar->OnNewRecord = [this](TDataSet* d) { Mezo(d, "munka")->SetAsInteger(VerzioKod()); };
    // Abort stops the post without a message of its own, since KiarEllenorzes has already talked
    // to the user.
    Joar->BeforePost = [this](TDataSet* d) {
        if (!KiarEllenorzes(d))
            Abort();
    };
    Joar->AfterPost = [this](TDataSet*) { CalcJoar(); };
    MunkaSource->OnDataChange = std::bind_front(&TTolvenkAjanlatForm::on_MunkaSource_DataChange, this);
    Tag->AfterScroll = [this](TDataSet*) {
        // Without a part the key -1 is asked for, so that the lines and files of the part shown
        // before do not stay on the screen.
        TervixQuery::ReopenByParam(TagKtg, Tvd("kod"), VanAdat(Tag) ? Mezo(Tag, "kod")->AsInteger() : -1, true);
        TervixQuery::ReopenByParam(Fileok, Tvd("kod"), VanAdat(Tag) ? Mezo(Tag, "kod")->AsInteger() : -1, true);
    };
    // A closed version keeps its parts and lines.
    for (TDataSet* d : {static_cast<TDataSet*>(Tag), static_cast<TDataSet*>(MunkaKtg), static_cast<TDataSet*>(TagKtg)}) {
        // Abort raises an exception that stops the insert, edit or delete before it starts. Code
        // that calls Append or Edit itself, such as SzabadSor and TagBillentyu, catches EAbort
        // because the message has already been shown.
        const auto orzo = [this](TDataSet*) {
            if (Lezart()) {
                frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
                Abort();
            }
        };
        d->BeforeInsert = orzo;
        d->BeforeEdit = orzo;
        d->BeforeDelete = orzo;
        // Stays in force for the two line sets. Tag gets another AfterPost below, which takes the
        // place of this one.
        d->AfterPost = [this](TDataSet*) { UjraszamolasKell = true; };
    }
    // Parts: the defaults of a new one, the checks before a post, the rest
    // pages offered as a part of their own after it.
    Tag->OnNewRecord = [this](TDataSet* d) {
        // A new part asks for a recalculation as soon as it is begun, not just when it is posted.
        // Its defaults come from the version it belongs to.
        UjraszamolasKell = true;
        if (VanAdat(Munka))
            TolvenkAjanlatTagok::UjTag(d, Munka);
    };
    Tag->BeforePost = [this](TDataSet* d) { TolvenkAjanlatTagok::PostElott(d, Munka); };
    // Replaces the handler from the loop above, so posting a part does not by itself ask for a
    // recalculation. TagValtozas has already raised the flag for the fields that matter, and here
    // it is raised when a split was made.
    Tag->AfterPost = [this](TDataSet* d) {
        if (TolvenkAdatlap::BontasFelajanlas(d))
            UjraszamolasKell = true;
    };
    Tag->AfterDelete = [this](TDataSet*) { UjraszamolasKell = true; };
    // Runs for a change of record, with a null field, as well as for a change of one field;
    // TagValtozas handles both.
    TagSource->OnDataChange = [this](TDataSource*, TField* F) { TagValtozas(F); };
}

// Wires the lower buttons, the memos, the percentage menu and file dropping, and turns on the key
// preview that KeyDown depends on.
void TTolvenkAjanlatForm::AlsoGombok()
{
    // The checks are run again at the click, because the part may have changed since the indicator
    // appeared. With no warning left TagEllenorzes hides the indicator and no window opens.
    connect(Sugo, &QPushButton::clicked, this, [this] {
        if (TagEllenorzes().isEmpty())
            return;
        TTolvenkCheckTagForm* c = TolvenkCheckTag::GetCheckTagForm();
        c->show();
        c->raise();
    });

    connect(btnLezar, &QPushButton::clicked, this, [this] { LezarClick(); });
    connect(btnAtad, &QPushButton::clicked, this, [this] { AtadClick(); });
    connect(btnMindetAtad, &QPushButton::clicked, this, [this] { MindetAtadClick(); });
    connect(btnJova, &QPushButton::clicked, this, [this] { JovaClick(); });
    connect(btnMindetJova, &QPushButton::clicked, this, [this] { MindetJovaClick(); });
    connect(btnJoarRendezes, &QPushButton::clicked, this, [this] { JoarRendezes(); });
    connect(btnMindre, &QPushButton::clicked, this, [this] { MindreClick(); });
    connect(btnMindetVissza, &QPushButton::clicked, this, [this] { MindetVisszaClick(); });
    connect(btnVissza, &QPushButton::clicked, this, [this] { VisszaClick(); });
    connect(btnBemond, &QPushButton::clicked, this, [this] { BemondClick(); });
    connect(btnKamu, &QPushButton::clicked, this, [this] { KamuClick(false); });
    connect(btnTech, &QPushButton::clicked, this, [this] { KamuClick(true); });
    connect(btnVerzioTorles, &QPushButton::clicked, this, [this] { VerzioTorlesClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { VerzioMasolas2(); });
    connect(btnExportal, &QPushButton::clicked, this, [this] { ExportalClick(); });
    connect(btnJut, &QPushButton::clicked, this, [this] { JutClick(); });
    using TolvenkVerzio::TEuroMod;
    connect(btnEuro, &QPushButton::clicked, this, [this] { EuroClick(TEuroMod::Egesz); });
    connect(btnEuro1, &QPushButton::clicked, this, [this] { EuroClick(TEuroMod::Darab); });
    connect(btnEuro1000, &QPushButton::clicked, this, [this] { EuroClick(TEuroMod::Ezer); });
    connect(btnGerinc, &QPushButton::clicked, this, [this] {
        if (VanAdat(Munka))
            TolvenkSegedablakok::GerincvastagsagMegnyitas(VerzioKod());
    });
    connect(btnMentes, &QPushButton::clicked, this, [this] { ElrendezesMentes(); });
    connect(btnBetoltes, &QPushButton::clicked, this, [this] { ElrendezesBetoltes(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(edKereses, &QLineEdit::textEdited, this, [this](const QString& s) { Kereses(s); });
    // This text changes through the sentence functions and windows (KtgBemondas, BemClick,
    // BemondaniTorles), not by typing into the memo.
    memBemondani->SetReadOnly(true);
    connect(btnAtfut, &QPushButton::clicked, this, [this] { AtfutClick(); });
    connect(btnVerzioInfo, &QPushButton::clicked, this, [this] {
        if (VanAdat(Munka))
            frmTervixMsgDialog::TervixShowMessage(VerzioInfo());
    });
    connect(btnBelsoSablon, &QPushButton::clicked, this, [this] { BelsoSablonClick(); });
    // A double click opens the same text in a window of its own; false stands for memo1 and true
    // for memo2.
    memBemondani->OnDblClick = [this](QObject*) { MemoAblak(false); };
    memBelso->OnDblClick = [this](QObject*) { MemoAblak(true); };
    setAcceptDrops(true);
    pmSzazalek = new QMenu(this);
    // The plus sign in the format shows the sign of every entry, so 3 becomes "+3%" and -50
    // becomes "-50%". Each action keeps its own copy of the percentage.
    for (int p : {3, 5, 10, 15, 20, 25, 30, 50, -3, -5, -10, -15, -20, -25, -50})
        pmSzazalek->addAction(QString::asprintf("%+d%%", p), this, [this, p] { SzazalekSor(p); });
    QAction* torles = pmSzazalek->addAction(Tvd("Törlés"), this, [this] { SzazalekTorles(); });
    // Deleting is offered on price lines whose name starts with "Fa ". The test runs each time the
    // menu opens, since the current line may have changed; SzazalekTorles tests it again.
    connect(pmSzazalek, &QMenu::aboutToShow, this,
            [this, torles] { torles->setEnabled(Szoveg(Joar, "nev").startsWith(Tvd("Fa "))); });
    btnSzazalek->setMenu(pmSzazalek);
    connect(btnKotcsopTag, &QPushButton::clicked, this, [this] { KotcsopFelvesz(TSorok::Tag); });
    connect(btnKotcsopMunka, &QPushButton::clicked, this, [this] { KotcsopFelvesz(TSorok::Munka); });
    connect(btnBemondaniTorles, &QPushButton::clicked, this, [this] { BemondaniTorles(); });
    connect(btnBelsoTorles, &QPushButton::clicked, this, [this] { BelsoTorles(); });
    connect(btnBem, &QPushButton::clicked, this, [this] { BemClick(); });
    connect(btnTortenet, &QPushButton::clicked, this, [this] {
        if (VanAdat(Munka))
            Autolog::AutologMegjelenitese(-2, VerzioKod());
    });
    // The indicators can be edited in that window, so the list behind the cbMod combo is re-read
    // after it closes.
    connect(btnTorzsadatok, &QPushButton::clicked, this, [this] {
        JelzoTorzs::JelzoTorzsMegnyitas();
        Jelzo->Refresh();
    });
    connect(btnUjFajl, &QPushButton::clicked, this, [this] { UjFajlClick(); });
    connect(btnFajlTorles, &QPushButton::clicked, this, [this] { FajlTorlesClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { MegnezClick(); });
    // Lets the form's KeyDown see a key before the focused control does. Without it the grids and
    // cell editors would take F4, F8, Enter and the arrows first.
    SetKeyPreview(true);
}

// Chooses the style of one cell of the part grid. A cell that CellaStilus finds normal leaves S
// untouched and keeps the grid's own look.
void TTolvenkAjanlatForm::on_gvTagok_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R,
                                                     TcxGridDBColumn* C, TcxStyle*& S)
{
    if (!C || !R.IsData())
        return;
    const int sor = R.RecordIndex();
    // The values come from the grid's data controller by row number. The row being painted is
    // usually not the data set's current row, so reading fields of Tag would colour it by the
    // wrong part.
    const TcxGridDBDataController* d = gvTagok->DataController();
    const auto ertek = [d, sor](const char* M) { return d->Values(sor, Tvd(M)); };
    switch (TolvenkAjanlatTagok::CellaStilus(C->DataBinding.FieldName, ertek, Munka)) {
    case TolvenkAjanlatTagok::TCella::PirosBold: S = stylePirosBold; break;
    case TolvenkAjanlatTagok::TCella::Kitty: S = styleKozepKitty; break;
    case TolvenkAjanlatTagok::TCella::SargaBold: S = styleSargaBold; break;
    case TolvenkAjanlatTagok::TCella::Normal: break;
    }
}

// Colours the offered price by comparing it with the calculated price in the same row; the other
// columns are left as they are.
void TTolvenkAjanlatForm::on_gvJoar_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R,
                                                    TcxGridDBColumn* C, TcxStyle*& S)
{
    if (!C || !R.IsData() || C->DataBinding.FieldName != Tvd("kiar"))
        return;
    const TcxGridDBDataController* d = gvJoar->DataController();
    switch (TolvenkAjanlatTagok::KiarStilus(d->Values(R.RecordIndex(), Tvd("ar")).toDouble(),
                                            d->Values(R.RecordIndex(), Tvd("kiar")).toDouble())) {
    case TolvenkAjanlatTagok::TCella::PirosBold: S = stylePirosBold; break;
    case TolvenkAjanlatTagok::TCella::SargaBold: S = styleSargaBold; break;
    case TolvenkAjanlatTagok::TCella::Kitty:
    case TolvenkAjanlatTagok::TCella::Normal: break;
    }
}

// Called with a field when one value changed and with null when the record as a whole did. The
// first case protects a closed version, the second brings the close button and the margin colours
// up to date.
void TTolvenkAjanlatForm::on_MunkaSource_DataChange(TDataSource*, TField* F)
{
    // A closed version keeps its copies and its offered unit price.
    if (F && Lezart() && (Munka->State() == dsEdit || Munka->State() == dsInsert) &&
        (F->FieldName().compare(Tvd("pld"), Qt::CaseInsensitive) == 0 ||
         F->FieldName().compare(Tvd("kitotal"), Qt::CaseInsensitive) == 0)) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        // Drops the typed value, re-reads the stored row and then stops whatever was setting the
        // field, so no part of the change survives.
        Munka->Cancel();
        Munka->Refresh();
        Abort();
    }
    if (F)
        return;
    // The button names what a click would do next: reopen a closed version, close an open one.
    btnLezar->setText(Lezart() ? Tvd("Felold") : Tvd("Lezár"));
    const TAdmRecord& a = GyekDataModule::AdmParam;
    // A margin that differs from the general setting is shown red and bold, so a version with
    // margins of its own stands out. Without a version the three fields look normal.
    for (auto [w, m, alap] : {std::tuple{static_cast<QWidget*>(edFedezet), "fedezet", a.fedmuv},
                              std::tuple{static_cast<QWidget*>(edAfedezet), "afedezet", a.fedanyag},
                              std::tuple{static_cast<QWidget*>(edFedalv), "fedalv", a.fedalv}})
        Piros(w, VanAdat(Munka) && Mezo(Munka, m)->AsFloat() != alap);
}

// Reacts to one kind of notification, a change in the cost-type master data, by re-reading the two
// cost lists. A list that is not open yet is left alone, as its first opening reads fresh rows
// anyway.
void TTolvenkAjanlatForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    if (ATipus != seMuveletTorzs)
        return;
    for (TTervixQuery* q : {KtgTagos, KtgMunka})
        if (q->Active())
            q->Refresh();
}

TTolvenkAjanlatForm::~TTolvenkAjanlatForm() = default;

// Gives 0 without a version. Since most statements take this key, they are preceded by a VanAdat
// test.
int TTolvenkAjanlatForm::VerzioKod() const { return Egesz(Munka, "kod"); }

// Closed means that the version's ok flag is set. The separate field lezart is a different flag,
// which AtadClick and VisszaClick test directly, so the two must not be swapped.
bool TTolvenkAjanlatForm::Lezart() const { return VanAdat(Munka) && Mezo(Munka, "ok")->AsBoolean(); }

// The program's own Exception carries its text as a QString; any other exception gives bytes that
// are read as UTF-8.
void TTolvenkAjanlatForm::Hiba(const std::exception& E)
{
    if (const auto* x = dynamic_cast<const Exception*>(&E))
        frmTervixMsgDialog::TervixErrorMessage(x->Message());
    else
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(E.what()));
}

// Opens the message window addressed to Cimzett and tied to the current quote by type "AJ" and the
// quote number. The quote number is taken now, so the quote must still be open.
void TTolvenkAjanlatForm::Uzenet(const QString& Szoveg, int Cimzett)
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = Szoveg;
    p.CimzettUser = Cimzett;
    p.UzenetTipus = Tvd("AJ");
    p.Taskaszam = QString::number(Egesz(Ajanlat, "szam"));
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

// The general margins as the version-copying functions expect them. The order is fedmuv, fedanyag,
// fedalv, and it must match TAlapFedezet because the fields are filled by position.
TolvenkVerzio::TAlapFedezet TTolvenkAjanlatForm::AlapFedezet() const
{
    const TAdmRecord& a = GyekDataModule::AdmParam;
    return {double(a.fedmuv), double(a.fedanyag), double(a.fedalv)};
}

// Loads the quote already opened in Ajanlat and moves to version number Verzio; a negative number
// leaves the position as the open gave it. FormShow must follow, since it fills the partner block
// and shows the version.
void TTolvenkAjanlatForm::Betoltes(int Verzio)
{
    // the status indicators as they stand for each quote opened
    if (Jelzo->Active())
        Jelzo->Refresh();
    // The lists below are read for the first quote and kept, because the form is reused for later
    // ones. New cost groups or categories therefore do not appear in these combos until the form
    // is created anew.
    if (!FBetoltve) {
        for (TTervixQuery* q : {KtgMunka, KtgTagos, Jelzo, Taskateg})
            q->Open();
        for (auto [cb, termek] : {std::pair{cbKotcsopTag, false}, std::pair{cbKotcsopMunka, true}}) {
            cb->clear();
            // The empty first item carries 0, which KotcsopFelvesz takes as no group chosen.
            cb->addItem(QString(), 0);
            // One query brings the whole list as a single text: chr(31) parts key from name and
            // chr(30) parts the rows, control characters not used in ordinary names. Groups 4 (A)
            // and 7 (B) arrive as 4, chr(31), A, chr(30), 7, chr(31), B. No groups give an empty
            // text and so no items.
            const QString sorok =
                GlobalPgConnection
                    ->QueryValue(QStringLiteral("select string_agg(kod || chr(31) || coalesce(nev, ''), chr(30) order by kod)"
                                                " from kotcsopfo where termek=$1"),
                                 {termek})
                    .toString();
            for (const QString& sor : sorok.split(QChar(30), Qt::SkipEmptyParts)) {
                const QStringList m = sor.split(QChar(31));
                cb->addItem(m.value(1), m.value(0).toInt());
            }
        }
        // The empty item with 0 stands for no category, which CloseQuery does not let through.
        cbKateg->clear();
        cbKateg->addItem(QString(), 0);
        for (Taskateg->First(); !Taskateg->Eof(); Taskateg->Next())
            cbKateg->addItem(Mezo(Taskateg, "nev")->AsString(), Mezo(Taskateg, "kod")->AsInteger());
        FBetoltve = true;
    }
    if (Ajanlat->State() == dsBrowse)
        Ajanlat->Edit();
    TervixQuery::ReopenByParam(Munka, Tvd("szam"), Egesz(Ajanlat, "szam"), true);
    // The project label is filled through the shared GUI module, which need not exist.
    if (GuiAdatmodul)
        GuiAdatmodul->ProjektFelirat(lProjekt, Egesz(Ajanlat, "projectkod"));
    // Searches by version number, not by the key kod; a number the quote does not have leaves the
    // cursor where it was.
    if (Verzio >= 0)
        Munka->Locate(Tvd("verzio"), Verzio);
}

void TTolvenkAjanlatForm::PartnerMegjelenites()
{
    // The partner's warnings and name; its contacts for the contact combo.
    const int partner = Egesz(Ajanlat, "partner");
    // One query returns four parts joined by chr(31): the permission code, the delivery memo, the
    // name and a 0 or 1 for special terms. An unknown partner gives an empty text, which splits
    // into one part, so the size tests below blank the labels and switch the marks off.
    const QStringList m =
        GlobalPgConnection
            ->QueryValue(QStringLiteral("select coalesce((select concat_ws(chr(31), engedely, coalesce(szallengmemo, ''),"
                                        " coalesce(company, ''), (lfed or jut1 > 0 or jut3 > 0"
                                        " or exists (select 1 from parktg k where k.partner=p.code))::int)"
                                        " from partner p where code=$1), '')"),
                         {partner})
            .toString()
            .split(QChar(31));
    // Permission code 3 puts the permission warning in front of the memo and shows both stop
    // labels.
    const bool engedelyes = m.size() == 4 && m[0].toInt() == 3;
    const QString memo = m.size() == 4 ? m[1] : QString();
    // The trim removes the line break when the memo is empty, so the label does not gain a blank
    // second line.
    if (engedelyes)
        lFigyelmeztetes->setText((Tvd("A megrendelőnek ajánlatot csak engedéllyel adhat!") + QLatin1Char('\r') + memo).trimmed());
    else
        lFigyelmeztetes->setText(memo);
    lFigyelmeztetes->setVisible(!lFigyelmeztetes->text().isEmpty());
    for (QLabel* s : {lStop1, lStop2}) {
        s->setVisible(engedelyes);
        s->setToolTip(Tvd("Csak engedéllyel!"));
    }
    lPartner->setText(m.size() == 4 ? m[2] : QString());
    // Red when the query found one of the partner's special terms: lfed, a positive jut1 or jut3,
    // or a row of the partner in parktg.
    Piros(lPartner, m.size() == 4 && m[3] == QLatin1String("1"));
    TervixQuery::ReopenByParam(Nevek, Tvd("partner"), partner, true);
}

void TTolvenkAjanlatForm::SetFajlokGomb()
{
    Fajlok::FajlokGombBeallitasa(Tvd("AJ"), Egesz(Ajanlat, "szam"), btnFajlok, true);
}

// Hides the button when the quote has no event. The type 1 is the one under which UjEsemenyClick
// stores a quote's events, and adat holds the quote number as text, hence the conversion.
void TTolvenkAjanlatForm::SetEsemenyGomb()
{
    btnEsemenyek->setVisible(GlobalPgConnection
                                 ->QueryValue(QStringLiteral("select exists (select 1 from crm where adattipus=1 and adat=$1)"),
                                              {QString::number(Egesz(Ajanlat, "szam"))})
                                 .toBool());
}

void TTolvenkAjanlatForm::FajlokClick()
{
    Fajlok::FajlokMegjelenitese(Tvd("AJ"), Egesz(Ajanlat, "szam"), QString(), false);
    SetFajlokGomb();
}

void TTolvenkAjanlatForm::UjEsemenyClick()
{
    UjCRM::UjCRMBejegyzes(Egesz(Ajanlat, "partner"), Egesz(Ajanlat, "nev"), 1, QString::number(Egesz(Ajanlat, "szam")),
                          Szoveg(Ajanlat, "cim"), QString(), 0, QString(), QString(), 0);
    SetEsemenyGomb();
}

// Writes to the maker of the current version. The first line of the text names the quote, partner
// and title, and the second the version, for example "1204. " followed by the name, then "Verzió:
// 2".
void TTolvenkAjanlatForm::UzenetKuldesClick()
{
    if (!VanAdat(Munka))
        return;
    const QString ceg = GlobalPgConnection
                            ->QueryValue(QStringLiteral("select coalesce((select company from partner where code=$1), '')"),
                                         {Egesz(Ajanlat, "partner")})
                            .toString();
    Uzenet(QString::number(Egesz(Ajanlat, "szam")) + Tvd(". ") + ceg + Tvd(" - ") + Szoveg(Ajanlat, "cim") +
               QLatin1Char('\r') + Tvd("Verzió: ") + QString::number(Egesz(Munka, "verzio")) + QLatin1Char(' ') +
               Szoveg(Munka, "cim"),
           Egesz(Munka, "userkod"));
}

// Creates the quote letter through the registered procedure. The window's controls are disabled
// while it runs, and each stage is logged, so a failure can be placed.
void TTolvenkAjanlatForm::LevelClick(bool Gyors)
{
    if (!VanAdat(Ajanlat))
        return;
    if (GlobalPgConnection
            ->QueryValue(QStringLiteral("select coalesce((select x_aktiv from partner where code=$1), false)"),
                         {Egesz(Ajanlat, "partner")})
            .toBool()) {
        frmTervixMsgDialog::TervixErrorMessage(Tvd("Inaktív partner!"));
        return;
    }
    Level::NaploLepes(Tvd("Ajánlati levél létrehozás funkció kezdete."));
    // Remembers the widgets it disables, leaving out those already disabled. Enabling everything
    // afterwards would switch on buttons that FormShow turned off for lack of rights.
    QList<QWidget*> tiltott;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && w->isEnabled()) {
            w->setEnabled(false);
            tiltott << w;
        }
    {
        // Runs on every way out of the block, an exception included, so the editor cannot be left
        // disabled.
        TRestoreGuard engedes([&tiltott] {
            for (QWidget* w : tiltott)
                w->setEnabled(true);
            Level::NaploLepes(Tvd("Nézet frissítve."));
        });
        try {
            Level::NaploLepes(Tvd("Adathalmazok elmentése."));
            Level::NaploLepes(Tvd("Munka."));
            Mentes(Munka);
            Level::NaploLepes(Tvd("Tag."));
            Mentes(Tag);
            Level::NaploLepes(Tvd("Ajánlat."));
            Mentes(Ajanlat);
            // The post above ended the edit state, and the quote is put back into it before the
            // letter procedure starts.
            Ajanlat->Edit();
            // Taken before the letter is made, so that the refresh afterwards can return to the
            // same version.
            const int kod = VerzioKod();
            if (Ajanlatlevel::AjanlatiLevelMegnyitasProc)
                Ajanlatlevel::AjanlatiLevelMegnyitasProc(true, Egesz(Ajanlat, "partner"), Egesz(Ajanlat, "szam"), -1,
                                                         Gyors);
            Level::NaploLepes(Tvd("Munka frissítése."));
            VerzioFrissites(kod);
            Level::NaploLepes(Tvd("Szerkesztés be."));
            if (Ajanlat->State() == dsBrowse)
                Ajanlat->Edit();
            Level::NaploLepes(Tvd(" - kész."));
        } catch (const std::exception& e) {
            // The failure goes into the letter's error report as well as onto the screen.
            const auto* x = dynamic_cast<const Exception*>(&e);
            Level::LevelHibaJelentes(x ? x->Message() : QString::fromUtf8(e.what()));
            Hiba(e);
        }
    }
    Level::NaploLepes(Tvd("Ajánlati levél létrehozás funkció vége."));
}

// Makes a job bag from the current version and, if that succeeds, leaves the editor so that the
// new bag can be opened.
void TTolvenkAjanlatForm::TaskaClick()
{
    if (!VanAdat(Munka))
        return;
    for (TDataSet* d : {static_cast<TDataSet*>(Ajanlat), static_cast<TDataSet*>(Munka), static_cast<TDataSet*>(Tag)})
        Mentes(d);
    // A notice about plus or minus allowances on the parts; it does not stop the job bag from
    // being made.
    if (GlobalPgConnection
            ->QueryValue(QStringLiteral("select exists (select 1 from tag where munka=$1 and (plushoz2<>0 or plushoz<>0))"),
                         {VerzioKod()})
            .toBool())
        frmTervixMsgDialog::TervixShowMessage(Tvd("A kalkulációban plusz/mínusz hozzálék van!"));
    int uj = 0;
    try {
        if (!AjanlatTaska::TaskaAjanlatbol(Egesz(Ajanlat, "szam"), Egesz(Munka, "verzio"), uj, false, -1, false))
            return;
    } catch (const std::exception& e) {
        Hiba(e);
        return;
    }
    // The job-bag editor is not opened from here. The number is left in these two members and the
    // window closes; TolvenkAjanlatMegnyitas opens the bag once the quote's lock has been
    // released.
    TaskaNyitas = true;
    TaskaNyitasSzam = TervixCommonTools::SzambolTaskaszam(uj);
    SetModalResult(mrOk);
}

void TTolvenkAjanlatForm::KalklapClick(bool Nyomtat)
{
    if (!VanAdat(Munka))
        return;
    // The sheet is printed from the stored version, so the edit in progress is posted first.
    Mentes(Munka);
    try {
        RKalkLap::KalkulaciosLapNyomtatas(VerzioKod(), Nyomtat);
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Hands the version to the box calculation of the dispatch module. Without that module's hook the
// button does nothing.
void TTolvenkAjanlatForm::LogisztikaClick()
{
    if (!VanAdat(Munka) || !DispatchHooks.DobozKalkulacioProc)
        return;
    const int kod = VerzioKod();
    try {
        Mentes(Munka);
        // The version is costed and re-read first, because the weight and thickness passed below
        // are taken from its stored fields.
        TolvenkKalk::TolvenkKalkulacio(kod);
        VerzioFrissites(kod);
        const int partner = Egesz(Ajanlat, "partner");
        // The pallet height set for the partner, or 0 when the partner row is not found.
        const double magassag =
            GlobalPgConnection
                ->QueryValue(QStringLiteral("select coalesce((select raklapmagassag from partner where code=$1), 0)"),
                             {partner})
                .toDouble();
        const auto f = [this](const char* n) { return Mezo(Munka, n)->AsFloat(); };
        DispatchHooks.DobozKalkulacioProc(kod, f("meretx"), f("merety"), partner, magassag, f("pld"),
                                          MunkaTagok::PeldanySuly(f("suly"), f("pld")), f("vastagsag"));
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

void TTolvenkAjanlatForm::DobozTorlesClick()
{
    if (!VanAdat(Munka) || !DispatchHooks.DobozBeallitasokTorleseProc)
        return;
    try {
        DispatchHooks.DobozBeallitasokTorleseProc(VerzioKod());
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Lists the job bags made from the quote. Choosing one leaves the editor by the same route as
// TaskaClick.
void TTolvenkAjanlatForm::TaskakClick()
{
    QString taskaszam;
    if (!AjanlatTaska::AjanlatTaskakMegnyitas(Egesz(Ajanlat, "szam"), Munka, taskaszam))
        return;
    TaskaNyitas = true;
    TaskaNyitasSzam = taskaszam;
    SetModalResult(mrOk);
}

// Changes the quote's partner and stores it at once, then refreshes the warnings, name and contact
// list that depend on it. A cancelled selection changes nothing.
void TTolvenkAjanlatForm::PartnerValasztas()
{
    int partner = Egesz(Ajanlat, "partner");
    const int regi = partner;
    if (!Partner::PartnerValasztoMegnyitas(partner, this))
        return;
    // A field can be written just in an edit state, and the selection window may have been opened
    // after a post.
    if (Ajanlat->State() == dsBrowse)
        Ajanlat->Edit();
    Mezo(Ajanlat, "partner")->SetAsInteger(partner);
    // The contact belonged to the partner left.
    if (partner != regi)
        Mezo(Ajanlat, "nev")->Clear();
    try {
        // Posted here because PartnerMegjelenites and other steps look the partner up in the
        // database. A failed post is shown and the quote stays in edit with the new value.
        Ajanlat->Post();
    } catch (const std::exception& e) {
        Hiba(e);
    }
    if (Ajanlat->State() == dsBrowse)
        Ajanlat->Edit();
    PartnerMegjelenites();
}

// Prepares the reused window for the loaded quote. It is also called by ExportalClick when the
// editor moves on to another quote, so everything left from the quote before has to be reset here.
void TTolvenkAjanlatForm::FormShow()
{
    edKereses->clear();
    MondatosMasolat = false;
    // What happened to versions in this session. FormClose turns two of these marks into messages,
    // so they must not carry over from the last quote.
    Jovahagyott = Atadott = Visszakuldott = false;
    btnBem->setText(Tvd("Bem"));
    Piros(btnBem, false);
    PartnerMegjelenites();
    SetFajlokGomb();
    SetEsemenyGomb();
    // findData gives -1 for a category that is not in the list, and the maximum turns that into
    // item 0, the empty one.
    cbKateg->setCurrentIndex(std::max(0, cbKateg->findData(Egesz(Ajanlat, "kateg"))));
    SetCaption(QString::number(Egesz(Ajanlat, "szam")) + Tvd(". árajánlat"));
    // Rights.
    btnTorzsadatok->setEnabled(TervixJogok::VanJogosultsag(2));
    btnLezar->setVisible(TervixJogok::VanJogosultsag(-1));
    btnJut->setVisible(TervixJogok::VanJogosultsag(-3));
    // isVisibleTo is needed because the form itself is not on the screen yet: isVisible would be
    // false for each child and would switch off approval for everyone.
    btnJova->setEnabled(btnLezar->isVisibleTo(this));
    btnMindetJova->setEnabled(btnLezar->isVisibleTo(this));
    edKitotal->SetReadOnly(!btnLezar->isVisibleTo(this));
    // Called directly so the version is shown in full whether or not opening the versions has
    // fired the scroll event.
    VerzioValtas();
    // A null field asks for the record part of the handler, which sets the close button's caption
    // and the margin colours for the first version shown.
    if (MunkaSource->OnDataChange)
        MunkaSource->OnDataChange(MunkaSource, nullptr);
    if (Ajanlat->State() == dsBrowse)
        Ajanlat->Edit();
}

// Shows the current version: parts, lines, prices, totals, colours and caption. It runs on each
// move in Munka and after each refresh, and it clears UjraszamolasKell, so a caller that must keep
// the flag has to save it, as KtgBemondas does.
void TTolvenkAjanlatForm::VerzioValtas()
{
    if (!VanAdat(Munka))
        return;
    // Done once for each query, before it first opens for a version: a calculated field can be
    // added just to a closed data set whose stored fields are already defined. The key -1 serves
    // as a parameter value while the fields are listed.
    for (TTervixQuery* q : {TagKtg, MunkaKtg})
        if (!q->FindField(Tvd("jel"))) {
            q->Close();
            q->ParamByName(Tvd("kod"))->SetAsInteger(-1);
            q->AddAllFields();
            q->AddCalcField(Tvd("jel"), &TStringField::Create, 2);
            // Works out the mark of a line from its fix flag and its description each time a row
            // is read or changed.
            q->OnCalcFields = [](TDataSet* d) {
                Mezo(d, "jel")->SetAsString(
                    TolvenkAjanlatTagok::SorJel(Mezo(d, "fix")->AsBoolean(), Mezo(d, "leiras")->AsString()));
            };
        }
    // Likewise once for the parts. The calculated part fields depend on the version as well, so
    // the handler passes Munka along with the row.
    if (!Tag->FindField(Tvd("jel"))) {
        Tag->Close();
        Tag->ParamByName(Tvd("kod"))->SetAsInteger(VerzioKod());
        TolvenkAjanlatTagok::SzamitottMezok(Tag);
        Tag->OnCalcFields = [this](TDataSet* d) { TolvenkAjanlatTagok::Szamitas(d, Munka); };
    }
    // These two lists are opened with the first version shown and stay open; the machine columns
    // of the part grid and the part checks read Gep.
    for (TDataSet* d : std::initializer_list<TDataSet*>{Gep, Tagtipus})
        if (!d->Active())
            d->Open();
    TervixQuery::ReopenByParam(Tag, Tvd("kod"), VerzioKod(), true);
    TervixQuery::ReopenByParam(MunkaKtg, Tvd("kod"), VerzioKod(), true);
    TervixQuery::ReopenByParam(Joar, Tvd("kod"), VerzioKod(), true);
    Tag->First();
    // Called by hand so that the part's lines and files follow even if First did not move the
    // cursor, for example when the new version has no parts.
    if (Tag->AfterScroll)
        Tag->AfterScroll(Tag);
    CalcJoar();
    MemoSzinek(false);
    // A freshly read version counts as calculated. It is cleared after the reopening above, so
    // that nothing those steps raised is left standing.
    UjraszamolasKell = false;
    SetCaption(QString::number(Egesz(Ajanlat, "szam")) + QLatin1Char('/') + QString::number(Egesz(Munka, "verzio")) +
               QLatin1Char(' ') + Szoveg(Ajanlat, "cim") + QLatin1Char(' ') + Szoveg(Munka, "cim"));
    // The FSC label is hidden both for the value "nem" and for an empty one.
    lFsc->setVisible(Szoveg(Munka, "fsctipus") != Tvd("nem") && !Szoveg(Munka, "fsctipus").isEmpty());
}

// After a copy the memos that came over with text turn red, as a reminder to check them for the
// new version. With Masolat false each memo gets its normal colour again.
void TTolvenkAjanlatForm::MemoSzinek(bool Masolat)
{
    const QPalette p = QApplication::palette();
    const struct {
        TcxDBMemo* Memo;
        const char* Mezo;
        // The first memo is read-only and so has the button colour as its normal background; the
        // other two look like input fields.
        QColor Alap;
    } memok[] = {{memBemondani, "memo1", p.color(QPalette::Button)},
                 {memBelso, "memo2", p.color(QPalette::Base)},
                 {memLeiras, "memo3", p.color(QPalette::Base)}};
    for (const auto& m : memok)
        m.Memo->SetStyleColor(Masolat && VanAdat(Munka) && !Mezo(Munka, m.Mezo)->AsString().isEmpty() ? QColor(255, 128, 128) : m.Alap);
}

// Reads the version's totals and fills the three rows of the total panel. Osszegek is kept in the
// form, because SzazalekSor, JutClick and Ujraszamolas go on to use it.
void TTolvenkAjanlatForm::CalcJoar()
{
    Osszegek = VanAdat(Munka) ? TolvenkVerzio::Osszegek(VerzioKod()) : TolvenkVerzio::TOsszegek();
    const double pld = VanAdat(Munka) ? Mezo(Munka, "pld")->AsFloat() : 0;
    const struct {
        QLabel *Egyseg, *Ossz;
        double Ertek;
    } sorok[] = {{lMuvEgyseg, lMuvOssz, Osszegek.K}, {lAnyagEgyseg, lAnyagOssz, Osszegek.J}, {lAlvEgyseg, lAlvOssz, Osszegek.T}};
    for (const auto& s : sorok) {
        s.Ossz->setText(Osszeg(s.Ertek));
        // Without copies there is no unit price, and the field stays empty instead of dividing by
        // zero.
        s.Egyseg->setText(pld > 0 ? Egysegar(s.Ertek, pld) : QString());
    }
    // No commission: the third row says nothing.
    if (Osszegek.T == Osszegek.J) {
        lAlvEgyseg->clear();
        lAlvOssz->clear();
    }
}

// The commission window works on the version's own record, so the record is put into edit before
// it opens and is stored after it. The totals are then read again.
void TTolvenkAjanlatForm::JutClick()
{
    if (!VanAdat(Munka))
        return;
    if (Munka->State() == dsBrowse)
        Munka->Edit();
    TolvenkSegedablakok::JutalekSzamitas(Munka, Egesz(Ajanlat, "partner"), Osszegek.J);
    Mentes(Munka);
    CalcJoar();
}

// Adds a percentage line to the price list. The statement goes straight to the table and so does
// not pass through the price check in Joar's BeforePost.
void TTolvenkAjanlatForm::SzazalekSor(int Szazalek)
{
    if (!VanAdat(Munka) || Lezart())
        return;
    const int kod = VerzioKod();
    try {
        // The id returned by the insert is what lets the cursor be placed on the new line after
        // the refresh.
        const int id = GlobalPgConnection
                           ->QueryValue(QStringLiteral("insert into joar (munka, nev, kiar) values ($1, $2, $3) returning id"),
                                        {kod, TolvenkVerzio::SzazalekSorNev(Szazalek),
                                         TolvenkVerzio::SzazalekSorKiar(Szazalek, Osszegek.K)})
                           .toInt();
        Joar->Refresh();
        Joar->Locate(Tvd("id"), id);
    } catch (const std::exception& e) {
        Hiba(e);
    }
    CalcJoar();
}

// Lets a price line be posted when the offered price is acceptable against the calculated one.
// Otherwise the difference is shown and the price has to be typed a second time; false stops the
// post.
bool TTolvenkAjanlatForm::KiarEllenorzes(TDataSet* Sor)
{
    const double ar = Mezo(Sor, "ar")->AsFloat();
    const double kiar = Mezo(Sor, "kiar")->AsFloat();
    if (TolvenkVerzio::KiarElfogadhato(ar, kiar))
        return true;
    std::unique_ptr<TSetJoarForm, TFormDeleter> f(CreateForm<TSetJoarForm>(nullptr));
    f->lSzoveg->setText(Tvd("Az eltérés ") + QString::number(TolvenkVerzio::KiarElteres(ar, kiar)) + Tvd(" Ft"));
    // Leaving the window without OK gives up the change to the line altogether.
    if (f->ShowModal() != mrOk) {
        Sor->Cancel();
        return false;
    }
    const QString ujra = f->edAr->text().trimmed();
    // The price is compared as a whole number: an offered 1250.4 is confirmed by typing 1250. An
    // empty field counts as 0. On a mismatch the line stays in edit, so the price can be
    // corrected.
    if ((ujra.isEmpty() ? 0 : ujra.toLongLong()) != qint64(std::llround(kiar))) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Különböző értékek!"));
        return false;
    }
    return true;
}

// Removes the current line if its name starts with "Fa ", the lines of the percentage menu. The
// calculated price lines do not go this way.
void TTolvenkAjanlatForm::SzazalekTorles()
{
    if (!VanAdat(Munka) || Lezart() || !Szoveg(Joar, "nev").startsWith(Tvd("Fa ")))
        return;
    try {
        GlobalPgConnection->ExecSQL(QStringLiteral("delete from joar where id=$1"), {Mezo(Joar, "id")->AsInteger()});
    } catch (const std::exception& e) {
        Hiba(e);
    }
    Joar->Refresh();
    CalcJoar();
}

// Rebuilds the version's price lines from the engine's cost list. All earlier lines of the version
// go, percentage lines and changed offered prices included, so it is called after a recalculation
// and not as a plain refresh.
void TTolvenkAjanlatForm::SetJoAr()
{
    if (!VanAdat(Munka))
        return;
    const int kod = VerzioKod();
    TGyekData* g = GetGyekData();
    // Prepares the cost list TKtg for the version; the texts it returns are logged and do not stop
    // the work.
    for (const QString& h : g->PrepareTKtg(Munka))
        TervixNaplo::NaplozHiba(h);
    TPgConnection* c = GlobalPgConnection;
    // Delete and insert belong to one transaction, so other users do not see the version without
    // its prices in between.
    TPgTransaction tr(c);
    c->ExecSQL(QStringLiteral("delete from joar where munka=$1"), {kod});
    // The cost lines' prices by one insert, in their order.
    TDataSet* k = g->TKtg;
    // Two parallel columns: entry i of each belongs to the same new row, so both must be filled in
    // the same pass.
    std::vector<QByteArray> nevek;
    std::vector<double> arak;
    for (k->First(); !k->Eof(); k->Next()) {
        // Shortened to 100 characters before the conversion to UTF-8. Cutting the bytes instead
        // could split an accented letter.
        nevek.push_back((Mezo(k, "Leir")->AsString() + Tvd(" - ") + Mezo(k, "NEV")->AsString()).left(100).toUtf8());
        arak.push_back(Mezo(k, "TOTAL")->AsFloat());
    }
    TPgColumnRows sorok(nevek.size());
    sorok.Same(QStringLiteral("munka"), kod);
    sorok.Texts(QStringLiteral("nev"), nevek);
    sorok.Floats(QStringLiteral("ar"), arak);
    // The offered price starts equal to the calculated one, and the user changes it from there in
    // the grid.
    sorok.Floats(QStringLiteral("kiar"), arak);
    sorok.Insert(c, QStringLiteral("joar"));
    tr.Commit();
    Joar->Refresh();
    CalcJoar();
}

// Works out the offered price in euro for the whole, for one copy or for a thousand, as Mod says,
// from the stored total, the copies and the exchange rate.
void TTolvenkAjanlatForm::EuroClick(TolvenkVerzio::TEuroMod Mod)
{
    if (!VanAdat(Munka))
        return;
    // A closed version's offered price stays.
    if (Lezart()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        return;
    }
    TolvenkVerzio::TEuroAr ar;
    // A false result means no price could be made from these values, and the version is then left
    // as it is.
    if (!TolvenkVerzio::EuroAr(Mod, Mezo(Munka, "kekar")->AsFloat(), Mezo(Munka, "pld")->AsFloat(),
                               Mezo(Munka, "arfolyam")->AsFloat(), ar))
        return;
    if (Munka->State() == dsBrowse)
        Munka->Edit();
    Mezo(Munka, "kitotal")->SetAsFloat(ar.Kitotal);
    Mezo(Munka, "dev")->SetAsString(ar.Dev);
    Mezo(Munka, "kime")->SetAsString(ar.Kime);
    Mentes(Munka);
}

// The F12 recalculation of the current version. It posts what is open, costs the version in the
// database, re-reads it, rebuilds the price lines and stores the total. A failure is shown here
// and then thrown on, so callers can stop without showing it again.
void TTolvenkAjanlatForm::Ujraszamolas()
{
    if (!VanAdat(Munka))
        return;
    if (Lezart()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        return;
    }
    const int kod = VerzioKod();
    // The costing gets just the version's key and reads the rest from the database, so an edit not
    // posted would be left out of the result.
    for (TDataSet* d : {static_cast<TDataSet*>(Tag), static_cast<TDataSet*>(Munka), static_cast<TDataSet*>(TagKtg),
                        static_cast<TDataSet*>(MunkaKtg)})
        Mentes(d);
    try {
        TolvenkKalk::TolvenkKalkulacio(kod);
    } catch (const std::exception&) {
        frmTervixMsgDialog::TervixErrorMessage(Tvd("A kalkuláció során hiba történt!"));
        // Brings back what is stored after the failed run, so the grids do not go on showing
        // values from before it.
        VerzioFrissites(kod);
        throw;
    }
    VerzioFrissites(kod);
    // Must follow the refresh, because the cost list is prepared from Munka. It also renews
    // Osszegek, which the next step stores from.
    SetJoAr();
    // Only a recalculation stores the total; a closed version never.
    if (TolvenkVerzio::KekarIras(kod, Osszegek.T))
        VerzioFrissites(kod);
    // Cleared at the very end: when a step above throws, the wish for a recalculation is not
    // marked as done here.
    UjraszamolasKell = false;
}

// Switches the price lines between rising and falling id. An edited line is posted before the
// query closes, and the query is closed before its text is changed.
void TTolvenkAjanlatForm::JoarRendezes()
{
    JoarCsokkeno = !JoarCsokkeno;
    Mentes(Joar);
    Joar->Close();
    Joar->SetSQLText(Tvd("select * from joar where munka=:kod order by id") + (JoarCsokkeno ? Tvd(" desc") : QString()));
    TervixQuery::ReopenByParam(Joar, Tvd("kod"), VerzioKod(), true);
}

// Copies the current version's three margins to the quote's other open versions and recalculates
// each of them.
void TTolvenkAjanlatForm::MindreClick()
{
    if (!VanAdat(Munka) ||
        !frmTervixMsgDialog::TervixQuestion(Tvd("Valóban átállítja minden verzióban a fedezeti értéket?")))
        return;
    Mentes(Munka);
    // Version and margins are remembered now, because the loop moves the cursor and the same
    // fields would then belong to another version.
    const int regi = VerzioKod();
    const double fedezet = Mezo(Munka, "fedezet")->AsFloat(), afedezet = Mezo(Munka, "afedezet")->AsFloat(),
                 fedalv = Mezo(Munka, "fedalv")->AsFloat();
    // Closed versions and those marked alter are left out. The current version is in the list too
    // if it qualifies, so it is recalculated with the rest.
    const QString kodok = GlobalPgConnection
                              ->QueryValue(QStringLiteral("select string_agg(kod::text, ',' order by verzio) from munka"
                                                          " where ajanlat=$1 and not ok and not \"alter\""),
                                           {Egesz(Ajanlat, "szam")})
                              .toString();
    // back on the version that was current, whatever happens
    TRestoreGuard vissza([&] { VerzioFrissites(regi); });
    // The keys were collected before the loop because each recalculation refreshes Munka, which
    // would upset a walk through its rows.
    for (const QString& k : kodok.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A version deleted by someone else since the list was made is passed over.
        if (!Munka->Locate(Tvd("kod"), k.toInt()))
            continue;
        Munka->Edit();
        Mezo(Munka, "fedezet")->SetAsFloat(fedezet);
        Mezo(Munka, "afedezet")->SetAsFloat(afedezet);
        Mezo(Munka, "fedalv")->SetAsFloat(fedalv);
        Munka->Post();
        // Works on the current version, hence the Locate above. A failing version throws and ends
        // the loop, so the versions after it keep their old margins.
        Ujraszamolas();
    }
}

// Re-reads the versions and stands on version Kod again, or on the last one if it no longer
// exists. VerzioValtas then reloads the rest and clears UjraszamolasKell.
void TTolvenkAjanlatForm::VerzioFrissites(int Kod)
{
    Mentes(Munka);
    Munka->Refresh();
    if (!Munka->Locate(Tvd("kod"), Kod))
        Munka->Last();
    VerzioValtas();
}

// Sends each key to the grid that has the focus; a key that was used is set to 0 so that nothing
// else acts on it. The order of the tests counts: version and part grids come before the general
// F2, and what is left over goes to the base form.
void TTolvenkAjanlatForm::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F12) {
        // Used up before the work begins, so the key does not travel on even when the
        // recalculation throws.
        Key = 0;
        try {
            Ujraszamolas();
        } catch (const std::exception&) {
            // shown by the recalculation
        }
        return;
    }
    QWidget* fokusz = QApplication::focusWidget();
    // The focus may be on the grid itself or on something inside it, such as the editor of a cell,
    // and both count as being in the grid.
    const auto benne = [fokusz](QWidget* W) { return fokusz && (fokusz == W || W->isAncestorOf(fokusz)); };
    // F4 and F5 count here just without a modifier, while F8 counts with any. Delete needs Ctrl,
    // so plain Delete still works in a cell being edited.
    if (benne(gridVerziok) && (((Key == Qt::Key_F4 || Key == Qt::Key_F5) && Shift == Qt::NoModifier) ||
                               Key == Qt::Key_F8 || (Key == Qt::Key_Delete && Shift.testFlag(Qt::ControlModifier)))) {
        VerzioBillentyu(Key, Shift);
        Key = 0;
        return;
    }
    if ((Key == Qt::Key_Left || Key == Qt::Key_Right) && Shift == Qt::NoModifier) {
        // While a cell is edited the arrows go to the neighbouring column, except in the version's comment.
        const TcxGridDBColumn* c = gvVerziok->Controller()->FocusedColumn();
        // OszlopLepes returns false when no cell is being edited or there is no further column;
        // the arrow then keeps its usual effect.
        if ((benne(gridTagok) && OszlopLepes(gridTagok, Key == Qt::Key_Right)) ||
            (benne(gridVerziok) && !(c && c->DataBinding.FieldName.toLower() == Tvd("cim")) &&
             OszlopLepes(gridVerziok, Key == Qt::Key_Right))) {
            Key = 0;
            return;
        }
    }
    if (benne(gridVerziok) && (Key == Qt::Key_Return || Key == Qt::Key_Enter)) {
        const TcxGridDBColumn* c = gvVerziok->Controller()->FocusedColumn();
        const QString m = c ? c->DataBinding.FieldName.toLower() : QString();
        // Enter on a size column opens the size list; on the other columns of the version grid it
        // goes on to the grid.
        if (m == Tvd("meretx") || m == Tvd("merety")) {
            VerzioMeretValasztas();
            Key = 0;
            return;
        }
    }
    if (benne(gridTagok)) {
        // F4 is taken without a modifier here, so Alt+F4 still reaches the window.
        if (Key == Qt::Key_F2 || Key == Qt::Key_F8 || Key == Qt::Key_F9 || (Key == Qt::Key_F4 && Shift == Qt::NoModifier)) {
            TagBillentyu(Key, Shift);
            Key = 0;
            return;
        }
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            const TcxGridDBColumn* c = gvTagok->Controller()->FocusedColumn();
            const QString m = c ? c->DataBinding.FieldName.toLower() : QString();
            // The four columns whose value can be chosen in a window; Enter in any other column is
            // passed on.
            if (m == Tvd("papirsuly") || m == Tvd("papirnev") || m == Tvd("maxoldal") || m == Tvd("vagas")) {
                TagEnter(m);
                Key = 0;
                return;
            }
        }
    }
    // F2 elsewhere: the part checks while the indicator shows
    if (Key == Qt::Key_F2 && Sugo->isVisible()) {
        Key = 0;
        Sugo->click();
        return;
    }
    // The two line grids behave alike: F4 or F5 starts a free line and Enter edits the current
    // one. The loop pairs each grid with the kind of line its methods expect.
    for (auto [g, s] : {std::pair{gridTagKtg, TSorok::Tag}, std::pair{gridMunkaKtg, TSorok::Munka}}) {
        if (benne(g) && (Key == Qt::Key_F4 || Key == Qt::Key_F5) && Shift == Qt::NoModifier) {
            SzabadSor(s);
            Key = 0;
            return;
        }
        if (benne(g) && (Key == Qt::Key_Return || Key == Qt::Key_Enter)) {
            SorSzerkesztes(s);
            Key = 0;
            return;
        }
    }
    for (auto [g, s] : {std::pair{gridTagKtg, TSorok::Tag}, std::pair{gridMunkaKtg, TSorok::Munka}})
        if (benne(g) && (Key == Qt::Key_F8 || Key == Qt::Key_F9)) {
            SorBillentyu(s, Key, Shift);
            Key = 0;
            return;
        }
    for (auto [g, d, s] : {std::tuple{gridKtgTagos, KtgTagos, TSorok::Tag}, std::tuple{gridKtgMunka, KtgMunka, TSorok::Munka}}) {
        if (!benne(g))
            continue;
        // Enter on a cost type adds it; on an empty list the key is not used up.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && VanAdat(d)) {
            KtgFelvesz(s, Mezo(d, "kod")->AsInteger());
            Key = 0;
            return;
        }
        // The part list steps through the parts.
        if (s == TSorok::Tag && (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown) && VanAdat(Tag)) {
            // Lets the user add costs to one part after another without leaving the list. The move
            // fires AfterScroll, so the line grid follows the part.
            Tag->MoveBy(Key == Qt::Key_PageUp ? -1 : 1);
            Key = 0;
            return;
        }
    }
    if (Key == Qt::Key_F11 && VanAdat(Munka) && VanAdat(Tag)) {
        Key = 0;
        TolvenkSegedablakok::MasPapirsulyAr(Tag, Munka);
        return;
    }
    // Escape empties the search box when the box has the focus; anywhere else it keeps its usual
    // meaning.
    if (Key == Qt::Key_Escape && edKereses->hasFocus()) {
        edKereses->clear();
        Key = 0;
        return;
    }
    TTervixDevExForm::KeyDown(Key, Shift);
}

// Follows a change of part or of one of its fields: runs the checks, fills in dependent fields,
// notes whether a recalculation is needed and renews the description label.
void TTolvenkAjanlatForm::TagValtozas(TField* F)
{
    try {
        TagEllenorzes();
        if (!VanAdat(Tag))
            return;
        // Dependent fields are written while the user is changing a field, and not when the cursor
        // merely moves, since that would start edits nobody asked for.
        if (F && (Tag->State() == dsEdit || Tag->State() == dsInsert)) {
            // With szin12 at 4 and szin22 at -4, or with both at 0, the second machine is cleared.
            // Writing gep2 calls this handler again, and the test for more than 0 ends that after
            // one round.
            if (Mezo(Tag, "szin22")->AsInteger() == -Mezo(Tag, "szin12")->AsInteger() && Mezo(Tag, "gep2")->AsInteger() > 0)
                Mezo(Tag, "gep2")->SetAsInteger(0);
            // The cut size follows a new cut count unless ivesites is set on the part, in which
            // case vagottx and vagotty keep their values.
            if (F->FieldName().compare(Tvd("vagas"), Qt::CaseInsensitive) == 0 && !Mezo(Tag, "ivesites")->AsBoolean()) {
                double x = Mezo(Tag, "vagottx")->AsFloat(), y = Mezo(Tag, "vagotty")->AsFloat();
                // The sheet size goes in rounded to whole numbers with papiry before papirx. The
                // fields are written just when the function reports a size for this cut count.
                if (TolvenkSegedek::IvMeret(Mezo(Tag, "vagas")->AsInteger(), std::nearbyint(Mezo(Tag, "papiry")->AsFloat()),
                                            std::nearbyint(Mezo(Tag, "papirx")->AsFloat()), x, y)) {
                    Mezo(Tag, "vagottx")->SetAsFloat(x);
                    Mezo(Tag, "vagotty")->SetAsFloat(y);
                }
            }
            // Only a value that differs from the stored one asks for a recalculation.
            if (TolvenkAjanlatTagok::UjraszamolasMezo(F->FieldName())
                && (Tag->State() == dsInsert || F->AsVariant() != F->OldValue()))
                UjraszamolasKell = true;
        }
        lTagLeiras->setText(Mezo(Tag, "leiras")->AsString() + Mezo(Tag, "leiras2")->AsString());
        // A part wider than it is high gets a red label with white text, to make the lying format
        // stand out.
        const bool fekvo = Mezo(Tag, "meretx")->AsFloat() > Mezo(Tag, "merety")->AsFloat();
        QPalette p = lTagLeiras->palette();
        p.setColor(QPalette::Window, fekvo ? QColor(Qt::red) : QApplication::palette().color(QPalette::Window));
        p.setColor(QPalette::WindowText, fekvo ? QColor(Qt::white) : QColor(Qt::black));
        lTagLeiras->setPalette(p);
    } catch (const std::exception&) {
        // the steps on a changed part say nothing of their failure
    }
}

// Runs the part checks and shows or hides the indicator by their result. The returned warnings are
// empty for no part as well as for a part with nothing to report.
QStringList TTolvenkAjanlatForm::TagEllenorzes()
{
    TTolvenkCheckTagForm* c = TolvenkCheckTag::GetCheckTagForm();
    // The check window is shared, so it is told on each call which indicator belongs to it now.
    c->Jelzo(Sugo);
    const bool van = VanAdat(Tag) && c->Checktag(Tag, Gep);
    Sugo->setVisible(van);
    return van ? c->Figyelmeztetesek() : QStringList();
}

// The keys of the part grid: F4 adds a part, F2 opens its settings, F8 deletes it and F9 copies it
// with its lines.
void TTolvenkAjanlatForm::TagBillentyu(int Key, Qt::KeyboardModifiers Shift)
{
    try {
        // Tested before the check for a current part, because F4 must also work in a version that
        // has no parts yet.
        if (Key == Qt::Key_F4 && Shift == Qt::NoModifier) {
            if (VanAdat(Munka))
                Tag->Append();
            return;
        }
        if (!VanAdat(Tag))
            return;
        const int kod = Mezo(Tag, "kod")->AsInteger();
        if (Key == Qt::Key_F2) {
            Mentes(Tag);
            // A closed version's settings can still be looked at. Edit is skipped then, as the
            // BeforeEdit guard would refuse it with a message.
            const bool szerkesztheto = !Lezart();
            if (szerkesztheto)
                Tag->Edit();
            // A true result stores the part. Otherwise the edit started above is cancelled, so the
            // part does not stay in edit state.
            if (TolvenkTag2::TagBeallitas(Tag, szerkesztheto, Gep))
                Mentes(Tag);
            else if (Tag->State() != dsBrowse)
                Tag->Cancel();
        } else if (Key == Qt::Key_F8) {
            if (!frmTervixMsgDialog::TervixQuestion(Tvd("Valóban törölni kívánja a kiválasztott tagot?")))
                return;
            if (Lezart()) {
                frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
                return;
            }
            // An edit in progress is dropped, so that it is not posted to a row that the next line
            // deletes.
            Tag->Cancel();
            TolvenkAdatlap::TagTorles(kod);
            UjraszamolasKell = true;
            Tag->Refresh();
        } else if (Key == Qt::Key_F9) {
            if (Lezart()) {
                frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
                return;
            }
            // The copy is made in the database from the stored part, so the edit has to be posted
            // before it.
            Mentes(Tag);
            const int uj = TolvenkAdatlap::TagMasolas(kod);
            UjraszamolasKell = true;
            Tag->Refresh();
            Tag->Locate(Tvd("kod"), uj);
            // Opens the lines copied with the part, so the line grid belongs to the copy the
            // cursor now stands on.
            TervixQuery::ReopenByParam(TagKtg, Tvd("kod"), uj, true);
        }
    } catch (const EAbort&) {
        // refused with its own message (a closed version)
    } catch (const std::exception& e) {
        // a failed copy or delete is shown, and the grid shows what is stored
        Hiba(e);
        // Re-reads when no edit is open; a part still being edited after a failed post keeps what
        // the user typed.
        if (Tag->State() == dsBrowse)
            Tag->Refresh();
    }
}

// Opens the window that belongs to the column on which Enter was pressed.
void TTolvenkAjanlatForm::TagEnter(const QString& Mezo_)
{
    if (!VanAdat(Tag) || !VanAdat(Munka))
        return;
    const QString m = Mezo_.toLower();
    if (m == Tvd("papirsuly") || m == Tvd("papirnev")) {
        // On a closed version the paper window still opens, but the part is not put into edit.
        if (!Lezart() && Tag->State() == dsBrowse)
            Tag->Edit();
        TetPap::PapirValasztas(Tag, Szoveg(Ajanlat, "cim"));
    } else if (m == Tvd("maxoldal")) {
        nezetform::KilovesMegjelenites(Munka, Tag);
    } else if (m == Tvd("vagas")) {
        if (Lezart())
            return;
        std::unique_ptr<TinplaceVagasForm, TFormDeleter> f(CreateForm<TinplaceVagasForm>(nullptr));
        // The cutting window gets the part as its active data set and works on it, so the part
        // must be in edit beforehand. It starts from the sheet size of the part.
        if (Tag->State() == dsBrowse)
            Tag->Edit();
        f->ActiveDs = Tag;
        f->LoadVagas(Mezo(Tag, "papirx")->AsFloat(), Mezo(Tag, "papiry")->AsFloat());
        f->ShowModal();
    }
}

// Moves to the version whose number is typed, at each keystroke. Text that is not a number, an
// empty box included, leaves the cursor in place.
void TTolvenkAjanlatForm::Kereses(const QString& Szoveg)
{
    bool ok = false;
    const int v = Szoveg.trimmed().toInt(&ok);
    if (ok && VanAdat(Munka))
        Munka->Locate(Tvd("verzio"), v);
}

// ------------------------------------------------------------------ versions

void TTolvenkAjanlatForm::VerzioLepes(const std::function<void(int Kod)>& Lepes)
{
    if (!VanAdat(Munka))
        return;
    // The common frame of the version buttons: take the key, post, run the step, show a failure
    // and re-read. The key is taken first so that the step and the refresh work on the same
    // version.
    const int kod = VerzioKod();
    Mentes(Munka);
    try {
        Lepes(kod);
    } catch (const std::exception& e) {
        Hiba(e);
    }
    // Also runs after a failed step, so the grid shows what is really stored. Since the failure is
    // not passed on, a caller that must know the outcome sets a flag inside its step.
    VerzioFrissites(kod);
}

// One button for both directions: it reopens a closed version and approves an open one. The state
// is read before the step, because that is what the user saw on the button.
void TTolvenkAjanlatForm::LezarClick()
{
    const bool lezart = Lezart();
    VerzioLepes([this, lezart](int Kod) {
        if (lezart) {
            TolvenkVerzio::Feloldas(Kod, TervixCommonTools::AktUserKod);
        } else {
            TolvenkVerzio::Jovahagyas(Kod, TervixCommonTools::AktUserKod);
            // Follows the approval, so a version that could not be closed sends no message.
            LezarasErtesites(Kod);
        }
    });
    gridVerziok->setFocus();
}

// Prepares the message that version Kod was closed. It goes to the users attached to the partner
// in the role asked for below and to the partner's own administrator.
void TTolvenkAjanlatForm::LezarasErtesites(int Kod)
{
    TPgConnection* c = GlobalPgConnection;
    const int partner = Egesz(Ajanlat, "partner");
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    for (const QString& u : c->QueryValue(QStringLiteral("select string_agg(userkod::text, ',' order by kod) from partneruser"
                                                         " where partner=$1 and szerepkor=381 and userkod is not null"),
                                          {partner})
                                .toString()
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        p.Cimzettek << u.toInt();
    // Four parts joined by chr(31): administrator, partner name, version number and version title,
    // with empty values filled in so that none drops out. An unknown version gives an empty text,
    // hence the size test below.
    const QStringList m =
        c->QueryValue(QStringLiteral("select concat_ws(chr(31), coalesce((select ugyintezo from partner where code=$1), 0),"
                                     " coalesce((select company from partner where code=$1), ''),"
                                     " coalesce(m.verzio, 0), coalesce(m.cim, '')) from munka m where m.kod=$2"),
                      {partner, Kod})
            .toString()
            .split(QChar(31));
    // With no attached user and no administrator there is nobody to write to, so no window opens.
    if (m.size() != 4 || (p.Cimzettek.isEmpty() && m[0].toInt() <= 0))
        return;
    // -1 means that there is no single addressee and the list alone counts.
    p.CimzettUser = m[0].toInt() > 0 ? m[0].toInt() : -1;
    p.Szoveg = QString::number(Egesz(Ajanlat, "szam")) + QLatin1Char('/') + m[2] + QLatin1Char(' ') + m[1] + Tvd(" - ") +
               Szoveg(Ajanlat, "cim") + Tvd("- ") + m[3] + Tvd(" lezárták");
    p.UzenetTipus = Tvd("AJ");
    p.Taskaszam = QString::number(Egesz(Ajanlat, "szam"));
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

// Hands the version over or takes it back. State 0 or 5 becomes 1, state 1 returns to 0 after a
// question, and any other state is left unchanged.
void TTolvenkAjanlatForm::AtadClick()
{
    if (VanAdat(Munka) && Mezo(Munka, "lezart")->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió"));
        return;
    }
    // Read before the step, while the row is still the one the user clicked on.
    const int allapot = Egesz(Munka, "allapot");
    VerzioLepes([this, allapot](int Kod) {
        if (allapot == 0 || allapot == 5) {
            TolvenkVerzio::AllapotIras(Kod, 1, TervixCommonTools::AktUserKod);
            Atadott = true;
        } else if (allapot == 1 && frmTervixMsgDialog::TervixQuestion(Tvd("Visszavonja a verziót?"))) {
            TolvenkVerzio::AllapotIras(Kod, 0, TervixCommonTools::AktUserKod);
        }
    });
}

void TTolvenkAjanlatForm::MindetAtadClick()
{
    if (!VanAdat(Munka) || !frmTervixMsgDialog::TervixQuestion(Tvd("Valóban átadja az összes verziót?")))
        return;
    const int szam = Egesz(Ajanlat, "szam");
    VerzioLepes([this, szam](int) {
        // Versions in state 0 are handed over. One that was sent back (state 5) is not among them
        // and needs the single button.
        const QString kodok = GlobalPgConnection
                                  ->QueryValue(QStringLiteral("select string_agg(kod::text, ',' order by verzio) from munka"
                                                              " where ajanlat=$1 and allapot=0"),
                                               {szam})
                                  .toString();
        for (const QString& k : kodok.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            TolvenkVerzio::AllapotIras(k.toInt(), 1, TervixCommonTools::AktUserKod);
            Atadott = true;
        }
    });
}

void TTolvenkAjanlatForm::JovaClick()
{
    VerzioLepes([this](int Kod) {
        TolvenkVerzio::Jovahagyas(Kod, TervixCommonTools::AktUserKod);
        // Remembered until the window closes; FormClose then sends the message about the approval.
        Jovahagyott = true;
        LezarasErtesites(Kod);
    });
}

void TTolvenkAjanlatForm::MindetJovaClick()
{
    if (!VanAdat(Munka) || !frmTervixMsgDialog::TervixQuestion(Tvd("Valóban jóváhagyja az összes verziót?")))
        return;
    const int szam = Egesz(Ajanlat, "szam");
    VerzioLepes([this, szam](int) {
        // The list is made before the approval, because afterwards the versions are no longer in
        // the state this query looks for and nobody could be notified about them.
        const QString kodok = GlobalPgConnection
                                  ->QueryValue(QStringLiteral("select string_agg(kod::text, ',' order by verzio) from munka"
                                                              " where ajanlat=$1 and allapot=1 and not coalesce(lezart, false)"),
                                               {szam})
                                  .toString();
        if (TolvenkVerzio::MindetJovahagy(szam, TervixCommonTools::AktUserKod) > 0)
            Jovahagyott = true;
        for (const QString& k : kodok.split(QLatin1Char(','), Qt::SkipEmptyParts))
            LezarasErtesites(k.toInt());
    });
}

// Sends a version back by putting it in state 5 and writes to its maker.
void TTolvenkAjanlatForm::VisszaClick()
{
    if (VanAdat(Munka) && Mezo(Munka, "lezart")->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió"));
        return;
    }
    // Taken now, because the step re-reads the versions before the message is written.
    const int letrehozo = Egesz(Munka, "userkod");
    bool kesz = false;
    VerzioLepes([&](int Kod) {
        TolvenkVerzio::AllapotIras(Kod, 5, TervixCommonTools::AktUserKod);
        Visszakuldott = kesz = true;
    });
    // The frame shows a failure but does not pass it on, so this flag is what keeps a message from
    // going out about a version that was not sent back.
    if (kesz)
        Uzenet(Tvd("Ajánlat visszautasítva: ") + QString::number(Egesz(Ajanlat, "szam")) + Tvd(". ") +
                   Szoveg(Ajanlat, "cim"),
               letrehozo);
}

void TTolvenkAjanlatForm::MindetVisszaClick()
{
    if (!VanAdat(Munka) || !frmTervixMsgDialog::TervixQuestion(Tvd("Valóban visszaküldi az összes verziót?")))
        return;
    const int szam = Egesz(Ajanlat, "szam");
    QList<int> keszitok;
    // Concerns versions in state 2 that are not finally closed. Key and maker travel together as
    // text: "31:4,32:0" means version 31 made by user 4 and version 32 with no maker stored.
    VerzioLepes([&](int) {
        const QString sorok = GlobalPgConnection
                                  ->QueryValue(QStringLiteral("select string_agg(kod || ':' || coalesce(userkod, 0), ','"
                                                              " order by verzio) from munka where ajanlat=$1 and"
                                                              " allapot=2 and not coalesce(lezart, false)"),
                                               {szam})
                                  .toString();
        for (const QString& s : sorok.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            TolvenkVerzio::AllapotIras(s.section(QLatin1Char(':'), 0, 0).toInt(), 5, TervixCommonTools::AktUserKod);
            keszitok << s.section(QLatin1Char(':'), 1, 1).toInt();
            Visszakuldott = true;
        }
    });
    // One message for each version, so the maker of two versions gets two. They are opened after
    // the step, when all states have been written.
    for (int k : keszitok)
        Uzenet(Tvd("Ajánlat visszautasítva: ") + QString::number(szam) + Tvd(". ") + Szoveg(Ajanlat, "cim"), k);
}

// Marks the version as announced to the customer. Setting ok closes it at the same time, so from
// here on Lezart is true and parts and lines can no longer be changed.
void TTolvenkAjanlatForm::BemondClick()
{
    VerzioLepes([](int Kod) {
        GlobalPgConnection->ExecSQL(QStringLiteral("update munka set bemondva=true, ok=true where kod=$1"), {Kod});
        TolvenkVerzio::AllapotIras(Kod, 3, TervixCommonTools::AktUserKod);
    });
}

void TTolvenkAjanlatForm::KamuClick(bool Tech)
{
    VerzioLepes([Tech](int Kod) { TolvenkVerzio::BemondasNelkul(Kod, TervixCommonTools::AktUserKod, Tech); });
}

// Deletes the current version after a question. A failure keeps the user on the version, while
// success moves to the first one.
void TTolvenkAjanlatForm::VerzioTorlesClick()
{
    if (!VanAdat(Munka))
        return;
    if (Lezart()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(Tvd("Valóban törölni akarja a verziót?")))
        return;
    const int kod = VerzioKod();
    Mentes(Munka);
    try {
        TolvenkVerzio::VerzioTorles(kod);
    } catch (const std::exception& e) {
        Hiba(e);
        VerzioFrissites(kod);
        return;
    }
    // VerzioFrissites would look for the deleted key and end on the last version, so the refresh
    // is done by hand here.
    Munka->Refresh();
    Munka->First();
    VerzioValtas();
}

// Moves the cell focus one visible column to the side and reports whether it did. The caller uses
// up the arrow key just for a true result.
bool TTolvenkAjanlatForm::OszlopLepes(QWidget* Racs, bool Jobbra)
{
    auto* t = Racs->findChild<QTableView*>();
    QWidget* fokusz = QApplication::focusWidget();
    // The focus must be on a widget inside the table's viewport, that is, on the editor of a cell.
    // With the focus on the table itself the arrows already move between cells.
    if (!t || !fokusz || fokusz == t || !t->viewport()->isAncestorOf(fokusz) || !t->currentIndex().isValid())
        return false;
    const QModelIndex akt = t->currentIndex();
    const QHeaderView* h = t->horizontalHeader();
    // Counts by position on the screen and not by column number, so it follows columns the user
    // has dragged elsewhere, and it steps over hidden ones. At either edge the loop ends without a
    // move.
    for (int v = h->visualIndex(akt.column()) + (Jobbra ? 1 : -1); v >= 0 && v < h->count(); v += Jobbra ? 1 : -1) {
        const int l = h->logicalIndex(v);
        if (h->isSectionHidden(l))
            continue;
        t->setCurrentIndex(akt.sibling(akt.row(), l));
        return true;
    }
    return false;
}

// Offers a new size to the parts. A part whose field Nev shows the old text Regi is asked about,
// and Beiras then writes the new values into it. With 297 replaced by 210, parts that show 297 are
// asked about and a part of 148 is not.
void TTolvenkAjanlatForm::TagMeretek(const char* Nev, const QString& Regi, const std::function<void()>& Beiras)
{
    Mentes(Tag);
    for (Tag->First(); !Tag->Eof(); Tag->Next()) {
        if (Mezo(Tag, Nev)->Text() != Regi ||
            !frmTervixMsgDialog::TervixQuestion(Tvd("Átírja a méretet a(z) ") + Szoveg(Tag, "tipusnev") + Tvd(" tagnál is?")))
            continue;
        try {
            Tag->Edit();
            Beiras();
            Tag->Post();
        } catch (const std::exception& e) {
            // A part that fails is put back and reported, and the loop goes on with the next one;
            // leaving it in edit would make moving on try the post again.
            if (Tag->State() != dsBrowse)
                Tag->Cancel();
            Hiba(e);
        }
    }
    Tag->First();
}

// Runs when a size is typed into the version. The parts come first, while the field still holds
// the old value they are compared with; an unchanged text asks nothing.
void TTolvenkAjanlatForm::MeretBeiras(TField* F, const char* Nev, const QString& Text)
{
    const QString regi = F->Text();
    if (Text != regi && Tag->Active())
        TagMeretek(Nev, regi, [this, Nev, &Text] { Mezo(Tag, Nev)->SetText(Text); });
    F->SetAsString(Text);
}

// Takes both dimensions from the size list. Parts are matched by height alone, yet a part that is
// agreed to gets the new width as well.
void TTolvenkAjanlatForm::VerzioMeretValasztas()
{
    if (!VanAdat(Munka))
        return;
    if (Lezart()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        return;
    }
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return;
    // Must come before the version itself is changed, because the old height is read from Munka.
    // Setting the fields as numbers below does not go through the typing handler, so the parts are
    // not asked about twice.
    TagMeretek("merety", Mezo(Munka, "merety")->Text(), [this, x, y] {
        Mezo(Tag, "meretx")->SetAsFloat(x);
        Mezo(Tag, "merety")->SetAsFloat(y);
    });
    if (Munka->State() == dsBrowse)
        Munka->Edit();
    Mezo(Munka, "meretx")->SetAsFloat(x);
    Mezo(Munka, "merety")->SetAsFloat(y);
    Mentes(Munka);
}

// The keys of the version grid. F8 goes through the button's path with its message, while
// Ctrl+Delete is dropped in silence when the version may not be deleted.
void TTolvenkAjanlatForm::VerzioBillentyu(int Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F4 || Key == Qt::Key_F5) {
        VerzioMasolas2();
        return;
    }
    if (Key == Qt::Key_F8) {
        VerzioTorlesClick();
        return;
    }
    if (Key != Qt::Key_Delete || !Shift.testFlag(Qt::ControlModifier) || !VanAdat(Munka))
        return;
    // A closed or announced version: the key is dropped.
    if (Lezart() || Egesz(Munka, "allapot") >= 4 || !frmTervixMsgDialog::TervixQuestion(Tvd("Valóban törli a verziót?")))
        return;
    try {
        TolvenkVerzio::VerzioTorles(VerzioKod());
    } catch (const std::exception& e) {
        Hiba(e);
    }
    Munka->Refresh();
    Munka->First();
    VerzioValtas();
}

// Copies the current version, either once as it is or once for each number of copies in a list.
// False means that the window for the copies was cancelled; the refusals return true.
bool TTolvenkAjanlatForm::VerzioMasolas2()
{
    if (!VanAdat(Munka))
        return true;
    if (Mezo(Munka, "alter")->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("UV ár nem másolható!"));
        return true;
    }
    // Reminds the user that the texts of the last copy have not been looked at yet. BemClick and
    // BemondaniTorles clear the mark, and agreeing here does too.
    if (MondatosMasolat &&
        !frmTervixMsgDialog::TervixQuestion(Tvd("Az előző másolt verzióhoz értékes bemondandó sor tartozik! Folytatja?")))
        return true;
    MondatosMasolat = false;
    const QString pldSzoveg = Mezo(Munka, "pld")->Text();
    QString lista;
    if (!PldMasol::PldMasolas(pldSzoveg, lista))
        return false;
    lista = lista.trimmed();
    const int kod = VerzioKod();
    Mentes(Ajanlat);
    Mentes(Munka);
    QList<qint64> pldk;
    // An unchanged text means one copy with the same number of copies; anything else is read as a
    // list, and an error in it ends the copying before anything is written.
    bool egy = lista == pldSzoveg;
    if (!egy) {
        const TolvenkVerzio::TPldLista l = TolvenkVerzio::PldListaOlvas(lista);
        if (!l.Hiba.isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(l.Hiba);
            return true;
        }
        pldk = l.Pldk;
    }
    // The key of the version to stand on afterwards; -1 means that no copy was made.
    int utolso = -1;
    int fixTagok = 0;
    try {
        if (egy) {
            const TolvenkVerzio::TMasolasEredmeny e =
                TolvenkVerzio::VerzioMasolas(kod, Egesz(Ajanlat, "szam"), TervixCommonTools::AktUserKod, AlapFedezet());
            utolso = e.UjKod;
            fixTagok = e.FixTagok;
            MondatosMasolat = e.VanMondat;
            if (e.RegiKelt)
                frmTervixMsgDialog::TervixShowMessage(Tvd("Aktualizálja a papír árat!"));
        } else {
            // Each new version is costed by the callback. A failure there stays with that version
            // and does not stop the others from being made.
            const QList<int> ujak = TolvenkVerzio::PldListaMasolas(
                kod, pldk, TervixCommonTools::AktUserKod, AlapFedezet(), [](int Uj) {
                    try {
                        TolvenkKalk::TolvenkKalkulacio(Uj);
                    } catch (const std::exception&) {
                        // a copy's costing failing leaves it to be costed by hand
                    }
                });
            if (!ujak.isEmpty()) {
                utolso = ujak.back();
                // Counted on the version copied from, which has the same parts with a fixed number
                // of copies as its copies.
                fixTagok = GlobalPgConnection
                               ->QueryValue(QStringLiteral("select count(*) from tag where munka=$1 and fixpld"), {kod})
                               .toInt();
            }
            MondatosMasolat = !Szoveg(Munka, "memo1").isEmpty() && !ujak.isEmpty();
        }
    } catch (const std::exception& e) {
        Hiba(e);
    }
    btnBem->setText(MondatosMasolat ? Tvd("!") : Tvd("Bem"));
    Piros(btnBem, MondatosMasolat);
    // The quote was posted before the copying, so the cancel loses nothing, and the refresh picks
    // up what the copying may have changed in its row.
    if (Ajanlat->State() != dsBrowse)
        Ajanlat->Cancel();
    Ajanlat->Refresh();
    if (Ajanlat->State() == dsBrowse)
        Ajanlat->Edit();
    Munka->Refresh();
    if (utolso < 0 || !Munka->Locate(Tvd("kod"), utolso))
        Munka->Last();
    VerzioValtas();
    // Comes after VerzioValtas, which has just painted the memos in their normal colours.
    MemoSzinek(true);
    if (fixTagok > 0)
        FixTagokBeallitasa(fixTagok);
    return true;
}

// Opens the settings of each part with a fixed number of copies, because those numbers do not
// follow the copies of the new version, and then costs the version again.
void TTolvenkAjanlatForm::FixTagokBeallitasa(int Db)
{
    frmTervixMsgDialog::TervixShowMessage(Tvd("A kalkuláció ") + QString::number(Db) + Tvd(" db \"F2\"-s tagot tartalmaz."));
    const int kod = VerzioKod();
    for (Tag->First(); !Tag->Eof(); Tag->Next()) {
        if (!Mezo(Tag, "fixpld")->AsBoolean())
            continue;
        // Put into edit for the settings window; its result decides between storing and dropping,
        // as with F2 in the part grid.
        Tag->Edit();
        if (TolvenkTag2::TagBeallitas(Tag, true, Gep))
            Mentes(Tag);
        else if (Tag->State() != dsBrowse)
            Tag->Cancel();
    }
    try {
        TolvenkKalk::TolvenkKalkulacio(kod);
        VerzioFrissites(kod);
        SetJoAr();
    } catch (const std::exception&) {
        // the copy is costed again by F12
    }
    Joar->Refresh();
    CalcJoar();
    // The refresh above has reset the memo colours, so the mark of a copied text is put back.
    MemoSzinek(true);
}

// Copies the current version into a quote chosen by the user and carries on editing there. The
// target may be the same quote.
void TTolvenkAjanlatForm::ExportalClick()
{
    if (!VanAdat(Munka))
        return;
    const int szam = Egesz(Ajanlat, "szam");
    const int kod = VerzioKod();
    int cel = -1;
    if (!Masol::ExportCelValasztas(cel, Ajanlat) || cel < 0)
        return;
    Mentes(Ajanlat);
    Mentes(Munka);
    // The target's lock is held here until the copy has succeeded. When the copy fails, leaving
    // the method releases it, and the editor stays on its own quote with its own lock.
    std::unique_ptr<TTvxRekordZarolo> celZar;
    TolvenkVerzio::TMasolasEredmeny e;
    try {
        // The editor already holds the lock of its own quote, so asking for it a second time is
        // avoided.
        if (cel != szam)
            celZar = std::make_unique<TTvxRekordZarolo>(Tvd("ajánlat"), QString::number(cel));
        e = TolvenkVerzio::VerzioMasolas(kod, cel, TervixCommonTools::AktUserKod, AlapFedezet());
    } catch (const std::exception& x) {
        Hiba(x);
        return;
    }
    // The assignment releases the old quote's lock after the new one is already held, so the
    // editor is at no time without a lock.
    if (celZar)
        Zar = std::move(celZar);
    if (Ajanlat->State() != dsBrowse)
        Ajanlat->Cancel();
    TervixQuery::ReopenByParam(Ajanlat, Tvd("szam"), cel, true);
    // From here it is the normal opening again: load without a version number, find the copy by
    // its key, then let FormShow reset the window for the new quote.
    Betoltes(-1);
    Munka->Locate(Tvd("kod"), e.UjKod);
    FormShow();
}

// ------------------------------------------------------------------ cost lines

void TTolvenkAjanlatForm::KtgFelvesz(TSorok Sorok, int Ktg)
{
    if (!VanAdat(Munka))
        return;
    if (Lezart()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        return;
    }
    // The new line belongs to the part or to the version; part lines need a current part, which is
    // tested next.
    const int kod = Sorok == TSorok::Tag ? Egesz(Tag, "kod") : VerzioKod();
    if (Sorok == TSorok::Tag && !VanAdat(Tag))
        return;
    for (TDataSet* d : {static_cast<TDataSet*>(Munka), static_cast<TDataSet*>(TagKtg), static_cast<TDataSet*>(MunkaKtg)})
        Mentes(d);
    try {
        TolvenkAdatlap::KtgFelvetel(Sorok, kod, Ktg);
        const QString mondat =
            GlobalPgConnection
                ->QueryValue(QStringLiteral("select coalesce((select bemondani from ktg where kod=$1), '')"), {Ktg})
                .toString();
        // A cost type may bring a sentence to tell the customer, which is added to the version's
        // memo.
        if (!mondat.isEmpty())
            KtgBemondas(mondat);
    } catch (const std::exception& e) {
        Hiba(e);
    }
    TTervixQuery* sorok = Sorok == TSorok::Tag ? TagKtg : MunkaKtg;
    sorok->Refresh();
    // The lines are ordered by id, so the newest is the last one.
    sorok->Last();
    // Set after the sentence has been added and the lines re-read, since a refresh of the versions
    // would clear it.
    UjraszamolasKell = true;
}

// Adds each cost type of the chosen group in the group's order. They go through KtgFelvesz one by
// one, so each also brings its sentence.
void TTolvenkAjanlatForm::KotcsopFelvesz(TSorok Sorok)
{
    const int csoport = (Sorok == TSorok::Tag ? cbKotcsopTag : cbKotcsopMunka)->currentData().toInt();
    if (csoport <= 0)
        return;
    TervixQuery::ReopenByParam(KotCsopal, Tvd("kod"), csoport, true);
    QList<int> ktgk;
    for (KotCsopal->First(); !KotCsopal->Eof(); KotCsopal->Next())
        ktgk << Mezo(KotCsopal, "kod")->AsInteger();
    for (int k : ktgk)
        KtgFelvesz(Sorok, k);
}

// F9 copies the current line, Ctrl+F9 moves it to the end and F8 deletes it. The work is done by
// statements, so the closed-version guard of the data sets does not run and the state is tested
// here.
void TTolvenkAjanlatForm::SorBillentyu(TSorok Sorok, int Key, Qt::KeyboardModifiers Shift)
{
    TTervixQuery* sorok = Sorok == TSorok::Tag ? TagKtg : MunkaKtg;
    if (!VanAdat(sorok))
        return;
    if (Lezart()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        return;
    }
    Mentes(sorok);
    const int id = Mezo(sorok, "id")->AsInteger();
    // Stays the line's own id unless a copy is made, so the search below has a value to look for
    // in every case.
    int uj = id;
    try {
        if (Key == Qt::Key_F9)
            uj = TolvenkAdatlap::SorMasolas(Sorok, id, Shift.testFlag(Qt::ControlModifier));
        else if (Key == Qt::Key_F8)
            GlobalPgConnection->ExecSQL(Sorok == TSorok::Tag ? QStringLiteral("delete from tagktg where id=$1")
                                                              : QStringLiteral("delete from munkaktg where id=$1"),
                                        {id});
    } catch (const std::exception& e) {
        Hiba(e);
    }
    sorok->Refresh();
    // A copy returns to the line copied; a moved line is followed.
    if (!sorok->Locate(Tvd("id"), Shift.testFlag(Qt::ControlModifier) ? uj : id))
        sorok->First();
    UjraszamolasKell = true;
}

// Starts a line that belongs to no cost type, fills its first values and opens it for editing.
void TTolvenkAjanlatForm::SzabadSor(TSorok Sorok)
{
    TTervixQuery* sorok = Sorok == TSorok::Tag ? TagKtg : MunkaKtg;
    const int kod = Sorok == TSorok::Tag ? Egesz(Tag, "kod") : VerzioKod();
    if (!VanAdat(Munka) || (Sorok == TSorok::Tag && !VanAdat(Tag)) || !sorok->Active())
        return;
    // Append runs the guard for closed versions, so no test of Lezart is needed in front of it.
    try {
        Mentes(sorok);
        sorok->Append();
    } catch (const EAbort&) {
        return;  // a closed version, refused with its message
    }
    Mezo(sorok, "kod")->SetAsInteger(kod);
    // -1 in place of a cost type marks the line as a free one.
    Mezo(sorok, "ktg")->SetAsInteger(-1);
    Mezo(sorok, "levelre")->SetAsBoolean(true);
    Mezo(sorok, "tipus")->SetAsInteger(2);
    Mezo(sorok, "nev")->SetAsString(QString());
    Mezo(sorok, "perdb")->SetAsFloat(1);
    Mezo(sorok, "ar")->SetAsFloat(0);
    Mezo(sorok, "beig")->SetAsFloat(0);
    Mezo(sorok, "muvelet")->SetAsInteger(3);
    Mezo(sorok, "db")->SetAsFloat(1);
    if (TolvenkMuvelet::TolvenkMuveletSzerkeszt(sorok))
        UjraszamolasKell = true;
}

// The editing window puts the line into edit itself, and that is where a closed version is
// refused.
void TTolvenkAjanlatForm::SorSzerkesztes(TSorok Sorok)
{
    TTervixQuery* sorok = Sorok == TSorok::Tag ? TagKtg : MunkaKtg;
    if (!VanAdat(sorok))
        return;
    try {
        if (TolvenkMuvelet::TolvenkMuveletSzerkeszt(sorok))
            UjraszamolasKell = true;
    } catch (const EAbort&) {
        // a closed version, refused with its message
    }
}

// Tells in up to three lines who created, approved and announced the version, and when.
QString TTolvenkAjanlatForm::VerzioInfo() const
{
    const auto nev = [this](const char* M) { return RiportElemek::FelhasznaloNev(Egesz(Munka, M)); };
    QString s = Tvd("Létrehozva: ") + Szoveg(Munka, "kelt") + QLatin1Char(' ') + nev("userkod") + QLatin1Char('\r');
    if (Lezart())
        s += Tvd("Jóváhagyva: ") + Szoveg(Munka, "jova") + QLatin1Char(' ') + nev("jovahagyta") + QLatin1Char('\r');
    // Closed without an announcement comes first: if that flag is set, the announcement line is
    // not shown even when bemondva is set too.
    if (VanAdat(Munka) && Mezo(Munka, "kamuar")->AsBoolean())
        s += Tvd("Bemondás nélkül lezárva");
    else if (VanAdat(Munka) && Mezo(Munka, "bemondva")->AsBoolean())
        s += Tvd("Bemondva: ") + Szoveg(Munka, "bemond") + QLatin1Char(' ') + nev("bemondta");
    return s;
}

// Adds a chosen turnaround text to the version's memo in the same way as the sentence of a cost
// type.
void TTolvenkAjanlatForm::AtfutClick()
{
    QString szoveg;
    if (VanAdat(Munka) && AtfedesiSablonForm::AtfedesiSablonValasztas(szoveg))
        KtgBemondas(szoveg);
}

void TTolvenkAjanlatForm::BelsoSablonClick()
{
    if (!VanAdat(Munka))
        return;
    if (Lezart()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        return;
    }
    // The chosen text is written through MunkaSource into memo2, which needs the record in edit.
    if (Munka->State() == dsBrowse)
        Munka->Edit();
    TolvenkBemond::SablonSzovegValasztas(MunkaSource, Tvd("memo2"), 6);
}

void TTolvenkAjanlatForm::MemoAblak(bool Belso)
{
    // The last argument is true for memo1 in every case and for memo2 on a closed version, in
    // keeping with memBemondani, which is read-only in the form.
    if (VanAdat(Munka))
        frmGetValue::EditDBMemoValue(Belso ? Tvd("Belső info") : Tvd("Bemondani"), QString(), Munka,
                                     Belso ? Tvd("memo2") : Tvd("memo1"), !Belso || Lezart());
}

// Adds a sentence to the version's memo in the database and re-reads the versions if something was
// added.
void TTolvenkAjanlatForm::KtgBemondas(const QString& Szoveg)
{
    if (!VanAdat(Munka))
        return;
    const int kod = VerzioKod();
    Mentes(Munka);
    if (!TolvenkMondatok::KtgBemondas(kod, Szoveg))
        return;
    // Refresh and Locate move through the versions, and that runs VerzioValtas, which clears the
    // flag. It is saved and put back so that a cost line added just before still asks for its
    // recalculation.
    const bool kell = UjraszamolasKell;
    Munka->Refresh();
    Munka->Locate(Tvd("kod"), kod);
    UjraszamolasKell = kell;
}

// Opens the version's texts. Having been there counts as having looked at the texts of a copy, so
// the red mark on the button goes.
void TTolvenkAjanlatForm::BemClick()
{
    if (!VanAdat(Munka))
        return;
    const int kod = VerzioKod();
    Mentes(Munka);
    TolvenkBemond::MunkaSzovegek(Munka);
    Mentes(Munka);
    MondatosMasolat = false;
    btnBem->setText(Tvd("Bem"));
    Piros(btnBem, false);
    VerzioFrissites(kod);
}

// The shared gate of the two delete buttons: true when there is an open version and the user has
// agreed.
bool TTolvenkAjanlatForm::MemoTorlesKerdes(const QString& Memo)
{
    if (!VanAdat(Munka))
        return false;
    if (Lezart()) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Lezárt verzió!"));
        return false;
    }
    return frmTervixMsgDialog::TervixQuestion(Tvd("Valóban törli a \"") + Memo + Tvd("\" szöveget?"));
}

void TTolvenkAjanlatForm::BemondaniTorles()
{
    if (!MemoTorlesKerdes(Tvd("Bemondani")))
        return;
    const int kod = VerzioKod();
    Mentes(Munka);
    // The sentences are deleted by key in the database and the version is re-read afterwards. The
    // copy mark is cleared just when the deletion went through.
    try {
        TolvenkMondatok::BemondandoTorles(kod);
        MondatosMasolat = false;
    } catch (const std::exception& e) {
        Hiba(e);
    }
    VerzioFrissites(kod);
}

// Clears the internal text through the data set itself, so unlike BemondaniTorles it needs no
// re-reading.
void TTolvenkAjanlatForm::BelsoTorles()
{
    if (!MemoTorlesKerdes(Tvd("Belső info")))
        return;
    if (Munka->State() == dsBrowse)
        Munka->Edit();
    Mezo(Munka, "memo2")->Clear();
    try {
        Munka->Post();
    } catch (const std::exception& e) {
        // Cancelled before the message, so the old text is back when the user reads it.
        Munka->Cancel();
        Hiba(e);
    }
}

// ------------------------------------------------------------------ files

void TTolvenkAjanlatForm::UjFajlClick()
{
    if (!VanAdat(Munka) || !VanAdat(Tag) || Lezart())
        return;
    TOpenDialog d;
    d.DefaultExt = Tvd("pdf");
    if (!d.Execute(this))
        return;
    // Stores the chosen file for the current part; the refresh then shows what was stored.
    TolvenkFajlok::UjTagFajl(VerzioKod(), Mezo(Tag, "kod")->AsInteger(), d.FileName);
    Fileok->Refresh();
}

void TTolvenkAjanlatForm::FajlTorlesClick()
{
    if (!VanAdat(Fileok) || Lezart() ||
        !frmTervixMsgDialog::TervixQuestion(
            Tvd("Valóban törli a kiválasztott bejegyzést? (Az eredeti file nem törlődik.)")))
        return;
    // Deletes the entry in fajlok by its id. The file on disk is left alone, as the question says.
    try {
        GlobalPgConnection->ExecSQL(QStringLiteral("delete from fajlok where id=$1"), {Mezo(Fileok, "id")->AsInteger()});
    } catch (const std::exception& e) {
        Hiba(e);
    }
    Fileok->Refresh();
}

void TTolvenkAjanlatForm::MegnezClick()
{
    if (VanAdat(Fileok))
        Fajlok::FajlMegnezes(Mezo(Fileok, "file")->AsString());
}

// Makes the data for dragging the current file out of the window. The stored path is turned into a
// local one first, and a null result means that there is nothing to drag. The caller owns what is
// returned.
std::unique_ptr<QMimeData> TTolvenkAjanlatForm::HuzasAdat() const
{
    if (!VanAdat(Fileok))
        return nullptr;
    return GridShellDragHelper::ShellDataObject(fajl_csatolas_funkciok::HelyiUtvonal(Szoveg(Fileok, "file").trimmed()));
}

// Attaches files dropped on the window to the current part. Everything the work needs is gathered
// in one structure, with the question and the message passed as functions so that the dialogs stay
// here.
void TTolvenkAjanlatForm::FajlokEjtese(const QStringList& Utak)
{
    if (Utak.isEmpty() || !VanAdat(Tag))
        return;
    TolvenkFajlok::TEjtes e;
    e.Tag = Mezo(Tag, "kod")->AsInteger();
    e.AktualisFajl = Szoveg(Fileok, "file");
    e.Ajanlat = Egesz(Ajanlat, "szam");
    e.Usernev = TervixCommonTools::CurUserData.nev;
    e.Kerdes = [](const QString& K) { return frmTervixMsgDialog::TervixQuestion(K); };
    e.Uzenet = [](const QString& U) { frmTervixMsgDialog::TervixErrorMessage(U); };
    try {
        // Without a folder for quotes a copy says the folder cannot be made.
        QString hiba, alkonyvtarak;
        Fajlok::CsatolasiMappaElokeszites(Tvd("AJ"), e.Ajanlat, e.Mappa, hiba, alkonyvtarak);
    } catch (const std::exception&) {
        // An empty folder is the sign that there is nowhere to copy to; the drop itself still goes
        // ahead.
        e.Mappa.clear();
    }
    try {
        TolvenkFajlok::FajlokEjtese(Utak, e);
    } catch (const std::exception& x) {
        Hiba(x);
    }
    // Runs after a failure as well, since some of the files may have been attached before it.
    Fileok->Refresh();
    SetFajlokGomb();
}

// Watches the partner label. The type is tested first, so the cast to a mouse event is reached
// just for mouse events. Returning true ends the click here.
bool TTolvenkAjanlatForm::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched == lPartner && E->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(E)->button() == Qt::LeftButton) {
        PartnerValasztas();
        return true;
    }
    return TTervixDevExForm::eventFilter(Watched, E);
}

void TTolvenkAjanlatForm::dragEnterEvent(QDragEnterEvent* E)
{
    // A part's file dragged out is not dropped back onto its own editor.
    if (E->mimeData()->hasUrls() && !GridShellDragHelper::IsShellDragging())
        E->acceptProposedAction();
}

void TTolvenkAjanlatForm::dropEvent(QDropEvent* E)
{
    // Links to other places than the local file system are skipped; if nothing is left,
    // FajlokEjtese returns at once.
    QStringList utak;
    for (const QUrl& u : E->mimeData()->urls())
        if (u.isLocalFile())
            utak << u.toLocalFile();
    E->acceptProposedAction();
    FajlokEjtese(utak);
}

// ------------------------------------------------------------------ layout

QString TTolvenkAjanlatForm::ElrendezesFajl()
{
    // The layout is kept in the program's local folder, one file for the whole editor.
    QString special, app;
    TervixLocalAppStore::GetLocalAppPaths(tsifp_LocalApplication, special, app);
    return app + Tvd("/ajanlatformlayout.ini");
}

// Saves the layout of six grids in one file, told apart by the object names of the views. Renaming
// a view would cut it off from its saved layout.
void TTolvenkAjanlatForm::ElrendezesMentes()
{
    // The folder need not exist at the first save.
    QDir().mkpath(QFileInfo(ElrendezesFajl()).absolutePath());
    for (TcxGridDBTableView* v : {gvVerziok, gvJoar, gvFajlok, gvTagok, gvMunkaKtg, gvTagKtg})
        v->StoreToIniFile(ElrendezesFajl(), false, gsoUseFilter | gsoUseSummary, v->objectName());
}

// Without a saved file the grids stay as they are. The views must be the same six that
// ElrendezesMentes writes.
void TTolvenkAjanlatForm::ElrendezesBetoltes()
{
    if (!QFileInfo::exists(ElrendezesFajl()))
        return;
    for (TcxGridDBTableView* v : {gvVerziok, gvJoar, gvFajlok, gvTagok, gvMunkaKtg, gvTagKtg})
        v->RestoreFromIniFile(ElrendezesFajl(), false, false, gsoUseFilter | gsoUseSummary, v->objectName());
}

// ------------------------------------------------------------------ closing

bool TTolvenkAjanlatForm::CloseQuery()
{
    // Decides whether the window may close: a category is required, texts of a copy not yet looked
    // at are asked about, and so is an outstanding recalculation.
    const int kateg = cbKateg->currentData().toInt();
    if (kateg <= 0) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("A kategória kitöltése kötelező!"));
        cbKateg->setFocus();
        return false;
    }
    if (MondatosMasolat &&
        !frmTervixMsgDialog::TervixQuestion(
            Tvd("Az előző másolt verzióhoz \"értékes\" bemondandó sor tartozik! Bezárja az ablakot?")))
        return false;
    // After a yes the window stays open even when the recalculation worked, so that the user sees
    // the new prices. After a no the closing goes on without it.
    if (!Lezart() && UjraszamolasKell &&
        frmTervixMsgDialog::TervixQuestion(Tvd("Művelet/tag módosítása után ki akarja számoltatni F12-vel?"))) {
        try {
            Ujraszamolas();
        } catch (const std::exception&) {
            // shown by the recalculation
        }
        return false;
    }
    return TTervixDevExForm::CloseQuery();
}

// Finishes the session after the window has gone: stores the category, sends the messages about
// approvals and returns, posts what is open and closes the detail queries. It must run while the
// lock is still held, because it writes to the quote.
void TTolvenkAjanlatForm::FormClose()
{
    if (Ajanlat->Active()) {
        // The category combo is filled by hand and not bound to the quote, so its value is written
        // into the record here.
        if (Ajanlat->State() == dsBrowse)
            Ajanlat->Edit();
        if (Ajanlat->State() == dsEdit)
            Mezo(Ajanlat, "kateg")->SetAsInteger(cbKateg->currentData().toInt());
    }
    const QString cim = QString::number(Egesz(Ajanlat, "szam")) + Tvd(". ") + Szoveg(Ajanlat, "cim");
    // The message goes to the maker of the last version, however many were approved.
    if (Jovahagyott && VanAdat(Munka)) {
        Munka->Last();
        Uzenet(Tvd("Ajánlat jóváhagyva: ") + cim, Egesz(Munka, "userkod"));
    }
    if (Visszakuldott && VanAdat(Munka))
        Uzenet(Tvd("Ajánlat visszaküldve: ") + cim, Egesz(Munka, "userkod"));
    // The form lives on for the next quote, so the marks are cleared as soon as they have been
    // used.
    Jovahagyott = Atadott = Visszakuldott = MondatosMasolat = false;
    btnBem->setText(Tvd("Bem"));
    Piros(btnBem, false);
    // Posted from the part up to the quote, while the details are still open. Joar and the line
    // sets are closed next.
    for (TDataSet* d : {static_cast<TDataSet*>(Tag), static_cast<TDataSet*>(Munka), static_cast<TDataSet*>(Ajanlat)})
        Mentes(d);
    for (TDataSet* d : {static_cast<TDataSet*>(Joar), static_cast<TDataSet*>(Fileok), static_cast<TDataSet*>(MunkaKtg),
                        static_cast<TDataSet*>(TagKtg)})
        d->Close();
}

// ------------------------------------------------------------------ the launcher

namespace TolvenkAjanlatSzerkeszto {

// Creates the form at the first request and hands out the same one later. The application object
// owns it, so callers must not delete it.
TTolvenkAjanlatForm* GetTolvenkAjanlatForm()
{
    if (!GForm) {
        GForm = CreateForm<TTolvenkAjanlatForm>(nullptr);
        Application()->OwnForm(GForm.data());
    }
    return GForm;
}

// Deleting a null pointer does nothing, so this can be called when the editor was not created. The
// pointer turns null by itself and a later request builds a new form.
void Felszabaditas() { delete GForm.data(); }

// Tells whether this editor serves the current print shop. The test for more than 0 keeps an unset
// code from matching another unset one.
bool SajatSzerkeszto()
{
    const int kod = TervixCommonTools::Nyomda.kod;
    return kod > 0 && kod == TervixCommonTools::Nyomda1Kod();
}

// Opens quote Szam on version Verzio, waits until the editor is closed and then opens the job bag
// asked for in it, if there was one. It returns false on every path, so the result says nothing
// about what happened.
bool TolvenkAjanlatMegnyitas(int Szam, int Verzio)
{
    TTolvenkAjanlatForm* f = GetTolvenkAjanlatForm();
    // Cleared first, so that a request left from an earlier session cannot open a job bag now.
    f->TaskaNyitas = false;
    f->TaskaNyitasSzam.clear();
    if (!TervixJogok::VanJogosultsag(7)) {
        frmTervixMsgDialog::TervixShowMessage(Tvd("Nincs jogosultsága ajánlatot módosítani!"));
        return false;
    }
    // An edit left open would stand in the way of loading another quote and is dropped, not
    // stored.
    if (f->Ajanlat->Active() && f->Ajanlat->State() != dsBrowse)
        f->Ajanlat->Cancel();
    if (!TervixQuery::ReopenByParam(f->Ajanlat, Tvd("szam"), Szam, true)) {
        frmTervixMsgDialog::TervixErrorMessage(Tvd("Az ajánlat nem található!"));
        return false;
    }
    // Tells the rest of the program that the quote is being loaded; it is sent before the lock is
    // taken.
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seAjanlatSzerkesztoBetoltes, QString::number(Szam));
    // Held exactly as long as the modal editor is open.
    f->Zar = std::make_unique<TTvxRekordZarolo>(Tvd("ajánlat"), QString::number(Szam));
    {
        // Releases the lock when the block ends, after an exception too. It resets whatever lock
        // the form holds by then, which is the target's lock if ExportalClick moved to another
        // quote.
        TRestoreGuard elenged([f] { f->Zar.reset(); });
        // Data first, then the window's state, then the modal run, then the closing work, all of
        // it under the lock.
        f->Betoltes(Verzio);
        f->FormShow();
        f->ShowModal();
        f->FormClose();
    }
    // Comes after the block, so the quote is no longer locked while the job bag is being edited.
    // The number is copied and the request cleared before that editor opens.
    if (f->TaskaNyitas) {
        f->TaskaNyitas = false;
        const QString szam = f->TaskaNyitasSzam;
        f->TaskaNyitasSzam.clear();
        Taska::TaskaSzerkesztoMegnyitas(szam);
    }
    return false;
}

}  // namespace TolvenkAjanlatSzerkeszto
