/*
 * Shows one transferred invoice read-only in a modal card: the head row in a table and a vertical
 * grid, its item and sub-item rows in two further tables. The constructor only wires queries, data
 * sources and views without columns. Prepare then builds the head statement, loads the row and
 * uses its type and id to open both item queries. The columns come from the constant lists below,
 * in the order they stand there, and are widened where a caption would not fit. Prepare has to run
 * before the form is shown, since until then the views have neither rows nor columns.
 */
#include "interfaces/nm/frm_nmszamlamegtekintes.h"

#include "interfaces/nm/dmzupfeladas.h"
#include "interfaces/nm/frm_nmszamlaklistaja.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxverticalgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

#include <memory>
#include <vector>

namespace {

// An entry may leave out its width and then starts at 64. Both texts are UTF-8, which is how
// Oszlopok decodes them.
struct TOszlop {
    const char* Nev;
    const char* Felirat;
    int Szelesseg = 64;
};

// The names must match the fields of the head query in Prepare. FIZETESI_MOD_NEV,
// szamla_statusz_nev, SZAMLA_TIPUS_NEV and kiegyenlites_nev are aliases computed by that
// statement, so renaming one there means renaming it here too.
const std::vector<TOszlop> FejOszlopok = {
    {"_kod", "T. kód"}, {"_beszurva", "T. beszúrva"}, {"_beszuro_user_kod", "T. felh. kód"}, {"_feladva", "T. feladva"},
    {"_feladas_allapot", "T. állapot", 80}, {"_feladasi_hiba", "T. hiba", 192}, {"_modositva", "T. módosítva"},
    {"_modosito_user_kod", "T. mód. felh. kód"}, {"SZAMLA_TIPUS", "Sz. típus kód."}, {"SZAMLA_FEJ_ID", "Sz. fej ID"},
    {"PARTNER_ID", "Partner ID"}, {"NYELV", "Nyelv", 48}, {"DEVIZA", "Dev", 48}, {"FIZETESIMOD", "Fiz. mód kód"},
    {"FIZETESI_MOD_NEV", "Fiz. mód név"}, {"SZAMLA_DATUM", "Sz. dátum"}, {"FIZETES_DATUM", "Fizetés"},
    {"TELJESITES_DATUM", "Teljesítés"}, {"TASKASZAM", "Táskaszám", 80}, {"ARFOLYAM", "Árfolyam"},
    {"NETTODEV", "Nettó deviza"}, {"BRUTTODEV", "Bruttó deviza"}, {"NETTOHUF", "Nettó HUF"}, {"BRUTTOHUF", "Bruttó HUF"},
    {"SZAMLA_MEGJEGYZES", "Sz. megjegyzés", 192}, {"FELELOS_NEV", "Felelős név", 92},
    {"ISNOT_PU_TELJESITES", "Pü. teljesítés"}, {"SZAMLA_IRANY", "Számla irány"}, {"VALLALKOZAS", "Vállalkozás"},
    {"INSERT_USER", "NM. besz. felh.", 80}, {"INSERT_DATUM", "NM. besz. idő"}, {"FELDOLGOZO_USER", "NM. feld. felh.", 80},
    {"FELDOLGOZO_DATUM", "NM. feld. idő"}, {"ISFELDOLGOZVA_NETMASTER", "NM feldolgozta?"},
    {"ISFELDOLGOZVA_TVPX", "Tq. feldolgozta?"}, {"MODOSITO_USER", "NM. mód. felh.", 80}, {"MODOSITAS_DATUM", "NM. mód. idő"},
    {"NetMaster_SZAMLA_ID", "NM számla ID"}, {"SZAMLA_STATUSZ_ID", "Sz. státusz ID"}, {"szamla_statusz_nev", "Sz. státusz név"},
    {"SZAMLA_TIPUS_ID", "Sz. típus ID"}, {"SZAMLA_TIPUS_NEV", "Sz. típus név"}, {"SZAMLASZAM", "Számlaszám"},
    {"BIZONYLATSZAM", "Bizonylatszám"}, {"SZTORNO_SZAMLA_ID", "Stornó szla. ID"}, {"kiegyenlites", "Kiegyenlítés ID"},
    {"kiegyenlites_nev", "Kiegyenlítés név"}, {"kiegyenlitettdev", "Kiegyenlített DEV"},
    {"kiegyenlitetthuf", "Kiegyenlített HUF"}, {"utolso_kiegyenlites", "Utolsó kiegyenlítés"},
};

// Prepare puts these in front of both the item and the sub-item columns, so a field added here
// must exist in nm_szamla_tetel and in nm_szamla_tetel_altaska.
const std::vector<TOszlop> TetelElejeOszlopok = {
    {"_kod", "T. kód"}, {"_beszurva", "T. beszúrva"}, {"_beszuro_user_kod", "Besz. felh. kód"}, {"_feladva", "Feladva"},
    {"_feladas_allapot", "Állapot", 92}, {"_feladasi_hiba", "Hiba", 192}, {"_modositva", "Módosítva"},
    {"_modosito_user_kod", "Mód. felh. kód"}, {"SZAMLA_TIPUS", "Számla típus"}, {"SZAMLA_FEJ_ID", "Számla fej ID"},
    {"SZAMLA_TETEL_ID", "Számla tétel ID"},
};

// Comes after the 11 leading columns, which gives the item view 32 in all.
const std::vector<TOszlop> TetelOszlopok = {
    {"JOGCIM_ID", "Jogcím ID"}, {"EGYSEG_TIPUS", "Egység típus", 48}, {"EGYSEG_DB", "Egység Db"},
    {"EGYSEG_ARDEV", "Egység ár dev"}, {"NETTODEV", "Nettó dev"}, {"BRUTTODEV", "Bruttó dev"},
    {"TETEL_MEGJEGYZES", "Megjegyzés", 192}, {"ALTASKASZAM", "Altáskaszám"}, {"INSERT_USER", "NM besz. felh.", 80},
    {"INSERT_DATUM", "NM. besz. idő"}, {"FELDOLGOZO_USER", "NM feld. felh.", 80}, {"FELDOLGOZO_DATUM", "NM. feld. idő"},
    {"ISFELDOLGOZVA_NETMASTER", "NM feldolgozta?"}, {"ISFELDOLGOZVA_TVPX", "Tq feldolgozta?"},
    {"MODOSITO_USER", "NM mód. felh.", 80}, {"MODOSITAS_DATUM", "NM. mód. idő"}, {"TERMEKDIJ_KATEGORIA", "Termékdíj kategória"},
    {"TERMEKDIJ_SULY", "Termékdíj súly"}, {"TERMEKDIJ_OSSZEG", "Termékdíj összeg"}, {"ZARADEK_SZOVEG", "Záradék szöveg", 192},
    {"NetMaster_SZAMLA_ID", "NM számla ID"},
};

// Comes after the same 11 leading columns, for 21 in all. Unlike the head and item lists, it has
// no ISFELDOLGOZVA_TVPX column.
const std::vector<TOszlop> AltetelOszlopok = {
    {"TASKASZAM", "Táskaszám"}, {"ALTASKASZAM", "Altáskaszám"}, {"KAPCSOLT_NETTODEV", "Kapcsolt nettó dev"},
    {"INSERT_USER", "NM besz. felh.", 80}, {"INSERT_DATUM", "NM. besz. idő"}, {"FELDOLGOZO_USER", "NM feld. felh.", 80},
    {"FELDOLGOZO_DATUM", "NM. feld. idő"}, {"ISFELDOLGOZVA_NETMASTER", "NM feldolgozta?"},
    {"MODOSITO_USER", "NM mód. felh.", 80}, {"MODOSITAS_DATUM", "NM. mód. idő"},
};

// Appends to the columns the view already has and removes none. Two calls in a row therefore join
// two lists, and a caller that refills a view has to call ClearItems first.
void Oszlopok(TcxGridDBTableView* V, const std::vector<TOszlop>& L)
{
    for (const TOszlop& o : L)
        Tfrm_NMSzamlaMegtekintes::OszlopHozzaadas(V, QString::fromUtf8(o.Nev), o.Szelesseg, QString::fromUtf8(o.Felirat));
}

// A column narrower than its caption is widened to it, so no caption is cut.
void FeliratraSzelesit(TcxGrid* Grid, TcxGridDBTableView* V)
{
    // The first header found under the grid lends its font and style for the measuring. Without
    // one, the columns keep their listed widths.
    QHeaderView* h = Grid->findChild<QHeaderView*>();
    if (!h)
        return;
    for (int i = 0; i < V->ColumnCount(); ++i) {
        TcxGridDBColumn* c = V->Columns(i);
        QStyleOptionHeader o;
        o.initFrom(h);
        o.orientation = Qt::Horizontal;
        o.text = c->Caption();
        o.fontMetrics = h->fontMetrics();
        // The style is asked for the size of the whole header section, so its margins count as
        // well as the text. If a caption needs 61, a column listed with 48 becomes 61, while one
        // listed with 80 stays at 80.
        const int kell = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h).width();
        if (c->Width() < kell)
            c->SetWidth(kell);
    }
}

}  // namespace

namespace NMSzamlaMegtekintes {

void NMSzamlaMegtekintes(int aTetel_Kod)
{
    // The form has no owner object, so this pointer frees it. When Prepare throws for an unknown
    // code, the form is destroyed without having been shown.
    std::unique_ptr<Tfrm_NMSzamlaMegtekintes> f(CreateForm<Tfrm_NMSzamlaMegtekintes>(nullptr));
    f->Prepare(aTetel_Kod);
    f->ShowModal();
}

}  // namespace NMSzamlaMegtekintes

Tfrm_NMSzamlaMegtekintes::Tfrm_NMSzamlaMegtekintes(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Starts without a statement, because the head's SQL is put together in Prepare. The display
    // formats take effect on opening, so they are registered before the first Open.
    q_fej = CreateTervixQuery(this, QString());
    kxdstools::SetFieldFormatsOnOpen(q_fej, NMSzamlakListaja::Formatumok());
    // Items are selected by invoice type and head id together: head 15 of type 1 and head 15 of
    // type 2 keep separate items. _kod settles the order when an item id occurs more than once.
    q_tetel = CreateTervixQuery(this, QStringLiteral("select * from nm_szamla_tetel where szamla_tipus = :tipus and"
                                                     " szamla_fej_id = :fej order by szamla_tetel_id, _kod"));
    q_altetel = CreateTervixQuery(this, QStringLiteral("select * from nm_szamla_tetel_altaska where szamla_tipus = :tipus and"
                                                       " szamla_fej_id = :fej order by szamla_tetel_id, _kod"));
    ds_fej = new TDataSource(this);
    ds_fej->setObjectName(QStringLiteral("ds_fej"));
    ds_fej->SetDataSet(q_fej);
    ds_tetel = new TDataSource(this);
    ds_tetel->setObjectName(QStringLiteral("ds_tetel"));
    ds_tetel->SetDataSet(q_tetel);
    ds_altetel = new TDataSource(this);
    ds_altetel->setObjectName(QStringLiteral("ds_altetel"));
    ds_altetel->SetDataSet(q_altetel);
    setupUi(this);
    // The memos exist only after setupUi, so this loop cannot move above it.
    for (TcxDBMemo* m : findChildren<TcxDBMemo*>())
        m->SetReadOnly(true);
    // The column lists are left empty here because Prepare fills them on each load.
    tv_fej = CreateGridView(g_fej, QStringLiteral("tv_fej"), ds_fej, {}, {.ReadOnly = true});
    tv_tetel = CreateGridView(g_tetel, QStringLiteral("tv_tetel"), ds_tetel, {}, {.ReadOnly = true});
    tv_altetel = CreateGridView(g_altetel, QStringLiteral("tv_altetel"), ds_altetel, {}, {.ReadOnly = true});
    vg_fej->SetDataSource(ds_fej);
    PageControl1->setCurrentIndex(0);
    connect(b_bezaras, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrm_NMSzamlaMegtekintes::~Tfrm_NMSzamlaMegtekintes() = default;

void Tfrm_NMSzamlaMegtekintes::OszlopHozzaadas(TcxGridDBTableView* View, const QString& Oszlop, int Szelesseg,
                                               const QString& Felirat)
{
    // A width of 0 or below also falls back to 64.
    AddGridColumns(View, {{.FieldName = Oszlop, .Caption = Felirat, .Width = Szelesseg > 0 ? Szelesseg : 64}});
}

void Tfrm_NMSzamlaMegtekintes::Prepare(int aTetel_Kod)
{
    // Collects the values that the four CASE fragments refer to by name. They can be bound only
    // once the text with those names is set, and must be bound before Open.
    dmZUPFeladas::TNMParameterek p;
    q_fej->Close();
    // The four fragments go into a single arg call, which replaces all the markers in one pass, so
    // a percent sign followed by a digit inside a fragment is not taken for a marker.
    q_fej->SetSQLText(
        QStringLiteral("select h.*, %1 as fizetesi_mod_nev, %2 as szamla_statusz_nev, %3 as szamla_tipus_nev,"
                       " %4 as kiegyenlites_nev, 0 as nulla from nm_szamla_fej h where h._kod = :kod")
            .arg(dmZUPFeladas::NMFizetesiModCase(p, QStringLiteral("h.fizetesimod")),  // sql-from-code: names bound in p
                 dmZUPFeladas::NMSzamlaStatuszCase(p, QStringLiteral("h.szamla_statusz_id"), QStringLiteral("h.szamla_irany")),
                 dmZUPFeladas::NMSzamlaTipusCase(p, QStringLiteral("h.szamla_tipus_id")),  // sql-from-code: names bound in p
                 dmZUPFeladas::NMKiegyenlitesCase(p, QStringLiteral("h.kiegyenlites"))));  // sql-from-code: names bound in p
    p.Bind(q_fej);
    q_fej->ParamByName(QStringLiteral("kod"))->SetAsInteger(aTetel_Kod);
    q_fej->Open();
    if (q_fej->Eof())
        throw Exception(QStringLiteral("Nem található az adott NM számla (kód: %1)").arg(aTetel_Kod));
    // Clearing first keeps a second Prepare on the same form from doubling the columns.
    tv_fej->ClearItems();
    Oszlopok(tv_fej, FejOszlopok);
    FeliratraSzelesit(g_fej, tv_fej);
    // The vertical grid is built from the table's columns, so this follows their creation and
    // widening.
    kxdevextools::ColumnsToVerticalGrid(tv_fej, vg_fej);
    // Both queries take their key from the head row just opened, so this must come after the Eof
    // check. Each is closed first, so that reopening it uses the new values.
    for (TTervixQuery* q : {q_tetel, q_altetel}) {
        q->Close();
        q->ParamByName(QStringLiteral("tipus"))->SetValue(q_fej->FieldByName(QStringLiteral("szamla_tipus"))->AsVariant());
        q->ParamByName(QStringLiteral("fej"))->SetValue(q_fej->FieldByName(QStringLiteral("szamla_fej_id"))->AsVariant());
        q->Open();
    }
    tv_tetel->ClearItems();
    Oszlopok(tv_tetel, TetelElejeOszlopok);
    Oszlopok(tv_tetel, TetelOszlopok);
    FeliratraSzelesit(g_tetel, tv_tetel);
    tv_altetel->ClearItems();
    Oszlopok(tv_altetel, TetelElejeOszlopok);
    Oszlopok(tv_altetel, AltetelOszlopok);
    FeliratraSzelesit(g_altetel, tv_altetel);
}
